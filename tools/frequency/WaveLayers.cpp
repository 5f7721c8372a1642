#include "tools/frequency/WaveLayers.h"

#include <QDateTime>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "tools/frequency/formulas/WaveformFormulas.h"

namespace {
constexpr int kFrameMs = 16;
}  // namespace

WaveLayerBase::WaveLayerBase(QWidget* parent) : QWidget(parent) {
    frame_ = new ohm::ScreenTimer(this, [this] { tick(); });
    setMinimumHeight(120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

double WaveLayerBase::now() const {
    if (ohm::ScreenTimer::manualClock()) return manualNow_;
    return double(QDateTime::currentMSecsSinceEpoch() - realStart_);
}

void WaveLayerBase::setProperty(Property p, double value) {
    if (p < 0 || p >= kCount || !std::isfinite(value)) return;
    if (!isAnimating()) {
        manualNow_ = 0;
        realStart_ = QDateTime::currentMSecsSinceEpoch();
    }
    Glide& g = props_[p];
    // From what is on screen now, so a retarget never jumps.
    g.from = g.shown;
    g.to = value;
    g.start = now();
    g.running = g.from != g.to;
    if (!g.running) g.shown = value;
    if (isAnimating() && !frame_->isActive()) frame_->start(kFrameMs / 1000.0, true);
}

bool WaveLayerBase::isAnimating() const {
    for (const Glide& g : props_)
        if (g.running) return true;
    return false;
}

void WaveLayerBase::tick() {
    manualNow_ += frame_->intervalMs();
    const double t = now();
    for (Glide& g : props_) {
        if (!g.running) continue;
        const double k = std::clamp((t - g.start) / (kDuration * 1000.0), 0.0, 1.0);
        g.shown = g.from + (g.to - g.from) * k;
        if (k >= 1) {
            g.shown = g.to;
            g.running = false;
        }
    }
    if (!isAnimating()) frame_->stop();
    update();  // every frame, and once more for the end values
}

void WaveLayerBase::stopAnimations() {
    for (Glide& g : props_) {
        g.shown = g.to;
        g.running = false;
    }
    frame_->stop();
    update();
}

void WaveLayerBase::startOver() {
    props_ = {};
    frame_->stop();
    update();
}

void WaveLayerBase::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    stopAnimations();
}

void WaveLayerBase::paintEvent(QPaintEvent*) {
    ++paints_;
    if (width() <= 0 || height() <= 0) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(0, height() / 2.0);
    drawWave(p);
}

void drawDoubleArrow(QPainter& p, QPointF a, QPointF b) {
    const double ang = std::atan2(a.y() - b.y(), a.x() - b.x());
    const QPointF u(std::cos(ang), std::sin(ang)), n(-u.y(), u.x());
    p.drawLine(a - 10 * u, b + 10 * u);
    p.drawPolygon(QPolygonF{a, a - 10 * u + 2.5 * n, a - 10 * u - 2.5 * n});
    p.drawPolygon(QPolygonF{b, b + 10 * u + 2.5 * n, b + 10 * u - 2.5 * n});
}

namespace {
QPainterPath pathOf(const std::vector<double>& y) {
    QPainterPath path;
    for (size_t i = 0; i < y.size(); ++i) {
        if (i == 0) path.moveTo(0, y[0]);
        else path.lineTo(double(i), y[i]);
    }
    return path;
}
}  // namespace

void MySineWaveView::drawWave(QPainter& p) {
    using namespace WaveformFormulas;
    const bool dark = ohm::AppState::useDarkMode();
    const double A = float(presentation(Amplitude)), f = float(presentation(Frequency));
    const int k = kindOf((long long)std::trunc(presentation(Type)));
    const int W = width();
    const auto y = scrollingCurve(k, A, f, W);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(dark ? Qt::white : Qt::black, 3, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(pathOf(y));

    const Periods per = detectPeriods(y);
    m_ = per.m;
    o_ = per.o;
    e_ = per.e;
    const double m = per.m, o = per.o, u = per.u;
    const bool edges = k == Square || k == Sawtooth;
    p.setPen(QPen(dark ? QColor::fromRgbF(0.28, 0.77, 1.0) : QColor(0, 0, 255), 1));
    auto marker = [&](double x) {
        if (edges) p.drawLine(QPointF(x, u - 1.5 * A), QPointF(x, -(A + 20)));
        else p.drawLine(QPointF(x, u - 20), QPointF(x, 20 - A));
    };
    marker(m);
    label_.clear();
    if (per.o == 0) return;
    marker(o);
    drawDoubleArrow(p, {m + 1, -(A + 10)}, {o - 1, -(A + 10)});
    const int P = per.o - per.m;
    const double dv = edges ? per.e + P / 8 : per.e;
    const double dq = per.e + P / 4;
    const bool vp = ohm::settings().get(ohm::Key::Calc6Sub6VpSwitch);
    const bool vpp = ohm::settings().get(ohm::Key::Calc6Sub6VppSwitch);
    if (vpp) p.drawLine(QPointF(o - 1, -A), QPointF(dq + 10, -A));
    if (vp) p.drawLine(QPointF(o - 1, -A), QPointF(dv + 10, -A));
    if (vp) drawDoubleArrow(p, {dv, -1}, {dv, 1 - A});
    if (vpp) drawDoubleArrow(p, {dq, A - 1}, {dq, 1 - A});
    if (k == Sawtooth && vpp) p.drawLine(QPointF(o - 1, A), QPointF(dq + 10, A));
    p.drawLine(QPointF(0, 0), QPointF(W, 0));

    QFont font("Nimbus Sans");
    font.setPixelSize(ohm::DeviceProfile::current().isPad() ? 22 : 16);
    p.setFont(font);
    p.setPen(dark ? QColor(255, 0, 0) : QColor::fromRgbF(0.58, 0.11, 0.11));
    label_ = QString::fromStdString(periodText(f, ohm::settings().get(ohm::Key::Calc6Sub6SegControl)));
    const QRectF periodBox = edges ? QRectF(m + 5, -(A + 45), 400, 30) : QRectF(m + 5, u - 45, 400, 30);
    p.drawText(periodBox, Qt::AlignLeft | Qt::AlignTop, label_);
    if (vp) p.drawText(QRectF(dv + 5, -A / 2 - 15, 100, 30), Qt::AlignLeft | Qt::AlignTop, "Vp");
    if (vpp) p.drawText(QRectF(dq + 5, 5, 100, 30), Qt::AlignLeft | Qt::AlignTop, "Vpp");
}

void FourierWaveView::drawWave(QPainter& p) {
    const bool dark = ohm::AppState::useDarkMode();
    const double A = float(presentation(Amplitude)), f = float(presentation(Frequency));
    const int k = WaveformFormulas::kindOf((long long)std::trunc(presentation(Type)));
    drawn_ = int(std::trunc(presentation(FourierFactor)));
    const auto y = WaveformFormulas::fourierCurve(k, A, f, drawn_, width());
    p.setPen(QPen(dark ? Qt::white : Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pathOf(y));
}
