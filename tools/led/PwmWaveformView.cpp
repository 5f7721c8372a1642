#include "tools/led/PwmWaveformView.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/foundation/ScreenTimer.h"

namespace {
constexpr qint64 kGlideMs = qint64(PwmWaveformView::kGlideSeconds * 1000);
constexpr double kFrameSeconds = 0.016;  // one frame
}  // namespace

PwmWaveformView::PwmWaveformView(QWidget* parent) : QWidget(parent) {
    setObjectName("PwmWaveformView");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    clock_.start();
    frameTimer_ = new ohm::ScreenTimer(this, [this] { tick(); });
}

PwmWaveformView::~PwmWaveformView() = default;

void PwmWaveformView::setAmplitude(double a) { set(0, a); }
void PwmWaveformView::setFrequency(double f) { set(1, f); }
void PwmWaveformView::setPhase(double phi) { set(2, phi); }
void PwmWaveformView::setDutycycle(double d) { set(3, d); }

double& PwmWaveformView::targetOf(int index) {
    switch (index) {
    case 0: return target_.amplitude;
    case 1: return target_.frequency;
    case 2: return target_.phase;
    default: return target_.dutycycle;
    }
}

qint64 PwmWaveformView::now() const { return ohm::ScreenTimer::manualClock() ? manualMs_ : clock_.elapsed(); }

double PwmWaveformView::valueOf(int index, qint64 t) const {
    const Glide& g = glides_[index];
    if (!g.running) return g.to;
    const double f = std::clamp(double(t - g.startMs) / double(kGlideMs), 0.0, 1.0);
    return g.from + (g.to - g.from) * f;
}

PwmWaveformView::Params PwmWaveformView::shown() const {
    const qint64 t = now();
    return {valueOf(0, t), valueOf(1, t), valueOf(2, t), valueOf(3, t)};
}

bool PwmWaveformView::isGliding() const {
    return std::any_of(std::begin(glides_), std::end(glides_), [](const Glide& g) { return g.running; });
}

void PwmWaveformView::set(int index, double value) {
    if (!std::isfinite(value)) value = 0;
    const qint64 t = now();
    Glide& g = glides_[index];
    const double from = valueOf(index, t);  // what the user sees now
    targetOf(index) = value;
    g = {from, value, t, from != value};
    hasContent_ = true;
    if (!isVisible()) {
        // Nothing to watch: no frames while hidden, the last state at once.
        finish();
        return;
    }
    if (g.running && !frameTimer_->isActive()) frameTimer_->start(kFrameSeconds, true);
    if (!isGliding()) {
        frameTimer_->stop();  // the glide just called off was the last one
        ++frames_;
        update();
    }
}

void PwmWaveformView::tick() {
    if (ohm::ScreenTimer::manualClock()) manualMs_ += frameTimer_->intervalMs();
    const qint64 t = now();
    for (Glide& g : glides_)
        if (g.running && t - g.startMs >= kGlideMs) g.running = false;
    ++frames_;
    update();
    if (!isGliding()) frameTimer_->stop();  // the repaint above draws the final values
}

void PwmWaveformView::finish() {
    for (Glide& g : glides_) g.running = false;
    frameTimer_->stop();
    update();
}

void PwmWaveformView::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // Also when the last glide was just called off: its frame timer would run one frame more.
    if (isGliding() || frameTimer_->isActive()) finish();
}

double PwmWaveformView::upperShare(double threshold) {
    if (!(threshold == threshold)) return 0.5;
    return (std::clamp(threshold, -1.0, 1.0) + 1) / 2;
}

bool PwmWaveformView::isUpper(const Params& p, double x) {
    // Comparing with sin(π·D/2) makes the upper share (D + 1) / 2, the duty
    // cycle the users print beside the wave.
    const double d = std::clamp(p.dutycycle, -1.0, 1.0);
    const double level = std::sin(std::numbers::pi * d / 2);
    if (d >= 1) return true;
    if (d <= -1) return false;
    return std::sin((p.frequency + p.phase) * x) <= level;
}

std::vector<QPointF> PwmWaveformView::trace(const Params& p, int width) {
    std::vector<QPointF> pts;
    const int n = std::max(0, width);
    const double a = p.amplitude;
    auto y = [&](int x) { return isUpper(p, x) ? -a : a; };
    double last = y(0);
    pts.emplace_back(0, last);
    for (int x = 1; x <= n; ++x) {
        const double v = y(x);
        if (v != last) {
            pts.emplace_back(x - 1, last);
            pts.emplace_back(x, v);
            last = v;
        }
    }
    if (n > 0 && pts.back().x() != n) pts.emplace_back(n, last);
    return pts;
}

void PwmWaveformView::paintEvent(QPaintEvent*) {
    if (!hasContent_) return;
    const auto pts = trace(shown(), width());
    if (pts.size() < 2) return;
    QPainter p(this);
    // Level lines and one-point steps only: sharp without antialiasing, and
    // several times cheaper per frame.
    p.translate(0, height() / 2.0);
    p.setPen(QPen(QColor(85, 85, 85), 2.0));
    p.drawPolyline(pts.data(), int(pts.size()));
}
