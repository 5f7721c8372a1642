#include "platform/foundation/ScreenTimer.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace ohm {

namespace {
constexpr int kFrameMs = 16;
bool gManual = false;
long long gNow = 0;
// Never destroyed: timers of objects that die at exit (the settings store's)
// leave it after the other statics are gone.
std::vector<ScreenTimer*>& live() {
    static auto* all = new std::vector<ScreenTimer*>;
    return *all;
}

// Qt's animations step only when advance() says so, by the manual clock.
class ManualAnimationDriver final : public QAnimationDriver {
public:
    qint64 elapsed() const override { return isRunning() ? gNow - startedAt_ : 0; }
    void step() {
        if (isRunning()) advance();
    }
    // The clock starts again at 0: the time the animations have seen goes on.
    void rewind(long long by) { startedAt_ -= by; }

protected:
    void start() override {
        startedAt_ = gNow;
        QAnimationDriver::start();
    }

private:
    long long startedAt_ = 0;
};

ManualAnimationDriver* gDriver = nullptr;  // installed while the clock is manual

// Animations start and stop through queued calls; a few rounds take in
// those that these calls queue in turn.
void deliverQueued() {
    for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}
}  // namespace

ScreenTimer::ScreenTimer(QObject* owner, std::function<void()> onTimeout)
    : QObject(owner), onTimeout_(std::move(onTimeout)) {
    live().push_back(this);
}

ScreenTimer::~ScreenTimer() { std::erase(live(), this); }

void ScreenTimer::once(QObject* owner, double seconds, std::function<void()> action) {
    if (!owner || !action) return;
    auto* t = new ScreenTimer(owner, {});
    t->setBackground(true);  // a step that ends by itself, no timer a screen must stop on leaving
    t->onTimeout_ = [t, action = std::move(action)]() mutable {
        auto run = std::move(action);  // the action may delete the owner, and with it this timer
        t->deleteLater();
        run();
    };
    t->start(seconds, false);
}

int ScreenTimer::clampInterval(double seconds) {
    if (!(seconds * 1000.0 >= kFrameMs)) return kFrameMs;  // NaN too
    if (seconds * 1000.0 >= double(INT_MAX)) return INT_MAX;
    return int(std::lround(seconds * 1000.0));
}

void ScreenTimer::setMinimumInterval(int ms) { minimumMs_ = std::max(1, ms); }

long long ScreenTimer::manualNow() { return gManual ? gNow : 0; }

long long ScreenTimer::now() {
    if (gManual) return gNow;
    static QElapsedTimer real;
    if (!real.isValid()) real.start();
    return real.elapsed();
}

void ScreenTimer::start(double seconds, bool repeats) {
    stop();
    intervalMs_ = clampInterval(seconds);
    if (minimumMs_ > 0 && seconds * 1000.0 >= minimumMs_ && seconds * 1000.0 < kFrameMs)
        intervalMs_ = int(std::lround(seconds * 1000.0));
    else if (minimumMs_ > 0 && !(seconds * 1000.0 >= minimumMs_))
        intervalMs_ = minimumMs_;
    repeats_ = repeats;
    active_ = true;
    if (gManual) {
        due_ = gNow + intervalMs_;
        return;
    }
    if (!timer_) {
        timer_ = new QTimer(this);
        timer_->setTimerType(Qt::PreciseTimer);
        connect(timer_, &QTimer::timeout, this, [this] { fire(); });
    }
    timer_->setSingleShot(!repeats);
    timer_->start(intervalMs_);
}

void ScreenTimer::stop() {
    active_ = false;
    if (timer_) timer_->stop();
}

void ScreenTimer::fire() {
    if (!active_) return;
    if (!repeats_) active_ = false;
    else if (gManual) due_ += intervalMs_;
    if (onTimeout_) onTimeout_();  // may restart, stop or delete others
}

void ScreenTimer::setManualClock(bool manual) {
    for (auto* t : live()) t->stop();
    if (manual && !gDriver) gDriver = new ManualAnimationDriver;
    if (manual && !gManual) gDriver->install();
    if (!manual && gManual) gDriver->uninstall();
    if (gDriver) gDriver->rewind(gNow);
    gManual = manual;
    gNow = 0;
}

bool ScreenTimer::manualClock() { return gManual; }

void ScreenTimer::advance(int ms) {
    const long long end = gNow + std::max(0, ms);
    for (;;) {
        deliverQueued();
        const long long frameEnd = std::min(end, gNow + kFrameMs);
        for (;;) {
            // The earliest due timer within the frame; callbacks may change the list.
            ScreenTimer* next = nullptr;
            for (auto* t : live())
                if (t->active_ && t->due_ <= frameEnd && (!next || t->due_ < next->due_)) next = t;
            if (!next) break;
            gNow = std::max(gNow, next->due_);
            next->fire();
        }
        gNow = frameEnd;
        if (gDriver && gManual) gDriver->step();
        if (gNow >= end) break;
    }
    deliverQueued();
}

std::vector<const ScreenTimer*> ScreenTimer::active() {
    std::vector<const ScreenTimer*> out;
    for (auto* t : live())
        if (t->active_ && !t->background_) out.push_back(t);
    return out;
}

int ScreenTimer::activeCount() { return int(active().size()); }

}  // namespace ohm
