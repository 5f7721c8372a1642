#include "audio/generator/ZelkTimerLabel.h"

#include <QDateTime>
#include <QLabel>

#include <cmath>

#include "audio/generator/GeneratorModel.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"

namespace {
constexpr double kTick = 0.1;
}

ZelkTimerLabel::ZelkTimerLabel(QObject* owner, QLabel* timeLabel) : label_(timeLabel) {
    timer_ = new ohm::ScreenTimer(owner, [this] {
        // On the tests' manual clock the count follows the ticks.
        if (ohm::ScreenTimer::manualClock()) manualClock_ += kTick;
        updateLabel();
    });
}

ZelkTimerLabel::~ZelkTimerLabel() = default;

double ZelkTimerLabel::now() const {
    if (ohm::ScreenTimer::manualClock()) return manualClock_;
    return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

void ZelkTimerLabel::setCountDownTime(double seconds) {
    timeUserValue_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    updateLabel();
}

double ZelkTimerLabel::getTimeCounted() const {
    if (!started_) return 0;
    const double end = pausedAt_ >= 0 ? pausedAt_ : now();
    return end - startAt_;
}

void ZelkTimerLabel::start() {
    timer_->stop();
    if (!started_) {
        startAt_ = now();
        started_ = true;
    }
    if (pausedAt_ >= 0) {
        startAt_ = now() - (pausedAt_ - startAt_);
        pausedAt_ = -1;
    }
    counting_ = true;
    timer_->start(kTick, true);
    updateLabel();
}

void ZelkTimerLabel::pause() {
    if (!counting_) return;
    timer_->stop();
    counting_ = false;
    pausedAt_ = now();
}

void ZelkTimerLabel::reset() {
    pausedAt_ = -1;
    if (counting_) {
        startAt_ = now();
    } else {
        started_ = false;
        timer_->stop();
    }
    updateLabel();
}

QString ZelkTimerLabel::timeFormat() const {
    const bool hours = ohm::settings().get(ohm::Key::TimedPlayBackHours) != 0 || timeUserValue_ >= 3600;
    return hours ? QStringLiteral("HH:mm:ss") : QStringLiteral("mm:ss");
}

QString ZelkTimerLabel::formatTime(double seconds, const QString& pattern) {
    if (!(seconds > 0)) seconds = 0;
    const long long s = (long long)std::floor(seconds + 1e-9);
    const long long h = (s / 3600) % 24, m = (s / 60) % 60, sec = s % 60;
    if (pattern.startsWith("HH")) return QString::asprintf("%02lld:%02lld:%02lld", h, m, sec);
    return QString::asprintf("%02lld:%02lld", m, sec);
}

QString ZelkTimerLabel::text() const {
    double shown = timeUserValue_;
    if (counting_ || started_) shown = std::max(0.0, timeUserValue_ - getTimeCounted());
    QString caption;
    const bool delayedStart = ohm::settings().get(ohm::Key::QovAppDelayedPlaybackStartSwitch);
    if (!delayedStart) caption = QStringLiteral("Stop In\n");
    else if (Generator::state().page <= 2) caption = Generator::state().delayedStartDone ? "Stop In\n" : "Start In\n";
    else if (Generator::state().page == 3 && (tag == 0 || tag == 1))
        caption = (tag == 0 ? Generator::state().delayedStartDoneLeft : Generator::state().delayedStartDoneRight) ? "Stop In\n" : "Start In\n";
    return caption + formatTime(shown, timeFormat());
}

void ZelkTimerLabel::updateLabel() {
    bool done = false;
    if (counting_ && getTimeCounted() >= timeUserValue_) {
        pause();
        started_ = false;
        done = true;
    }
    if (label_) label_->setText(text());
    if (done) {
        if (resetTimerAfterFinish) reset();
        if (finished) finished(timeUserValue_);
    }
}
