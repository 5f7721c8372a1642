#include "tools/capcharge/ChargingCurveView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/calculator/CalculatorScreen.h"
#include "core/values/ResultConvert.h"
#include "core/values/ValueConvert.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/ui/PlainLines.h"
#include "tools/capcharge/CapChargeTexts.h"
#include "tools/capcharge/formulas/ChargingCurveFormulas.h"

using namespace ChargingCurveFormulas;

namespace {

constexpr double kLeft = 50, kEdge = 50;
// The percentages end this far from the right edge, which leaves room to
// lead a label moved off its line back to it.
constexpr double kPercentRight = 12;

QString timeNumber(double t) { return CapChargeTexts::axisNumber(Quantity::Time, t, 1, "0 s"); }
QString voltNumber(double v) { return CapChargeTexts::axisNumber(Quantity::Voltage, v, 1, "0 V"); }

QFont labelFont() {
    QFont f("Nimbus Sans");
    f.setPixelSize(12);
    return f;
}

QFont emphasisFont() {
    QFont f("Nimbus Sans");
    f.setBold(true);
    f.setPixelSize(ohm::DeviceProfile::current().isPhone() ? 12 : 16);
    return f;
}

// Percentage labels stand a line and a pixel apart.
double percentLine() { return QFontMetricsF(labelFont()).height() + 1; }

}  // namespace

ChargingCurveView::ChargingCurveView(QWidget* parent) : QWidget(parent) {
    setObjectName("chargeCurveView");
    setMinimumHeight(280);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ChargingCurveView::setCurve(double tau, double vin, bool rampDown) {
    if (tau == tau_ && vin == vin_ && rampDown == rampDown_) return;
    // The lines and the curve stand for every τ and V0 of one direction: a
    // new value repaints the labels that carry it, not the whole plot.
    const bool whole = rampDown != rampDown_ || !message().isEmpty() || touchX_ >= 0;
    // Only the labels of what changed: a new R or C gives another τ and the
    // same voltages.
    const bool times = tau != tau_, volts = vin != vin_;
    const QRegion before = whole ? QRegion() : valueLabelArea(times, volts);
    tau_ = tau;
    vin_ = vin;
    rampDown_ = rampDown;
    if (whole || !message().isEmpty()) update();
    else update(before | valueLabelArea(times, volts));
}

QRegion ChargingCurveView::valueLabelArea(bool times, bool volts) const {
    // The time labels below the axis, the supply above the top line and the
    // voltages left of the axis, as wide as their longest could be drawn.
    QRegion area;
    const int w = width(), h = height(), top = int(kEdge) - 1;
    if (times) area |= QRegion(0, h - 41, w, 41);
    if (volts) {
        static const double widest = QFontMetricsF(labelFont()).maxWidth();
        qsizetype longest = 0;
        for (const QString& t : voltageLabels()) longest = std::max(longest, t.size());
        const int right = int(std::ceil(std::max(40.0, 2 + widest * double(longest)))) + 2;
        area |= QRegion(0, 0, w, top) | QRegion(0, 0, right, h);
    }
    return area;
}

QString ChargingCurveView::message() const {
    switch (refusal(vin_, tau_)) {
        case Refusal::None: return {};
        case Refusal::Voltage:
            return LangText{"%1 is zero. Diagram cannot be created.", "%1 ist Null. Diagramm kann nicht erstellt werden."}
                .text()
                .arg(CapChargeTexts::voltageLetter() + "in");
        case Refusal::Tau:
            return LangText{"τ is zero. Diagram cannot be created.", "τ ist Null. Diagramm kann nicht erstellt werden."}
                .text();
    }
    return {};
}

QStringList ChargingCurveView::timeLabels() const {
    QStringList l;
    // One unit along the axis, 1τ's: each tick in the unit of its own size
    // put "1000 ms" (0.99999 s) beside "2 s".
    const ValueConvert::Scaled first = ValueConvert::scaled(Quantity::Time, tau_);
    const double factor = tau_ > 0 && std::isfinite(tau_) && !first.beyond ? first.value / tau_ : 0;
    for (int k = 1; k <= 5; ++k) {
        const QString t = factor > 0 ? QString::fromStdString(ResultConvert::numberText(k * tau_ * factor, false, 1e15, 1, 1, 0) +
                                                             " " + first.unit)
                                     : timeNumber(k * tau_);
        l << QString("%1τ\n%2").arg(k).arg(t);
    }
    return l;
}

QStringList ChargingCurveView::voltageLabels() const {
    QStringList l;
    for (int i = 0; i < 6; ++i) {
        const double v = levelLine(i, rampDown_);
        l << (v == 0 ? QStringLiteral("0 V") : voltNumber(v * vin_));
    }
    return l;
}

QStringList ChargingCurveView::percentLabels() const {
    const LevelLayout lay = levelLayout(kEdge, height() - kEdge, rampDown_, percentLine());
    QStringList l;
    for (int i = 0; i < 7; ++i) l << QString::number(lay.percent[size_t(i)], 'g', 4) + "%";
    return l;
}

std::vector<QRectF> ChargingCurveView::percentBoxes() const {
    // The same for every τ and V0: measured again for another size or direction only.
    if (boxesFor_ == size() && boxesRampDown_ == rampDown_ && !boxes_.empty()) return boxes_;
    const QFontMetricsF fm(labelFont());
    const LevelLayout lay = levelLayout(kEdge, height() - kEdge, rampDown_, percentLine());
    const QStringList texts = percentLabels();
    std::vector<QRectF> boxes;
    for (int i = 0; i < 7; ++i) {
        const double w = fm.horizontalAdvance(texts[i]);
        boxes.emplace_back(width() - kPercentRight - w, lay.percentY[size_t(i)] - fm.height() / 2, w, fm.height());
    }
    boxes_ = boxes;
    boxesFor_ = size();
    boxesRampDown_ = rampDown_;
    return boxes;
}

QString ChargingCurveView::readOut() const {
    const double w = plotWidth();
    if (!message().isEmpty() || touchX_ < kLeft || touchX_ > width() - 60 || w <= 0) return {};
    const double u = (touchX_ - kLeft) / w;
    return QString("%1\n(%2)").arg(voltNumber(level(u, rampDown_) * vin_), timeNumber(5 * tau_ * u));
}

void ChargingCurveView::paintLines(QPainter& p, bool dark) const {
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = dark ? Qt::white : Qt::black, curve = dark ? Qt::yellow : Qt::blue;
    const double w = width(), h = height(), W = plotWidth();
    auto x = [&](double u) { return kLeft + W * u; };
    auto y = [&](double v) { return (h - kEdge) - (h - 2 * kEdge) * v; };
    p.setPen(QPen(ink, 1));
    p.drawLine(QPointF(kLeft, h - kEdge), QPointF(w - kEdge, h - kEdge));
    for (int k = 0; k <= 5; ++k) {
        const double gx = kLeft + W * k / 5;
        p.drawLine(QPointF(gx, h - kEdge), QPointF(gx, kEdge));
    }
    const LevelLayout lay = levelLayout(kEdge, h - kEdge, rampDown_, percentLine());
    const std::vector<QRectF> percentBox = percentBoxes();
    for (int i = 0; i < 7; ++i) {
        const double yi = lay.y[size_t(i)], bi = lay.label[size_t(i)];
        const QRectF& box = percentBox[size_t(i)];
        p.drawLine(QPointF(kLeft, yi), QPointF(w - 60, yi));
        // A label moved off its crowded line is led back to it, as the voltages are.
        if (std::fabs(box.center().y() - yi) > 0.5) p.drawLine(QPointF(w - 60, yi), QPointF(box.left() - 3, box.center().y()));
        if (i < 6) p.drawLine(QPointF(40, bi), QPointF(kLeft, yi));
    }
    QPainterPath path(QPointF(kLeft, rampDown_ ? kEdge : h - kEdge));
    for (int n = 0; n <= 50; ++n) path.lineTo(x(n / 50.0), y(level(n / 50.0, rampDown_)));
    p.setPen(QPen(curve, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void ChargingCurveView::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    kept_.shown();
}

void ChargingCurveView::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    kept_.hidden(this);
}

void ChargingCurveView::paintEvent(QPaintEvent* e) {
    // Shown again as it was left, it copies what it drew then.
    QPoint offset;
    QPaintDevice* device = redirected(&offset);
    const auto describe = [this](ohm::KeptPaint::Key& k) {
        k << ohm::AppState::useDarkMode() << QStringView(labelFont().key()) << QStringView(emphasisFont().key()) << tau_
          << vin_ << rampDown_ << touchX_ << QStringView(message()) << QStringView(readOut()) << QStringView(voltNumber(vin_));
        for (const QString& t : timeLabels() + voltageLabels() + percentLabels()) k << QStringView(t);
    };
    if (kept_.copied(this, device, offset, sharedPainter(), describe)) return;
    paintCurve(e);
    kept_.drawn();
}

void ChargingCurveView::paintCurve(QPaintEvent* e) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = ohm::AppState::useDarkMode();
    const QColor ink = dark ? Qt::white : Qt::black;
    const double w = width(), h = height(), W = plotWidth();
    p.setFont(labelFont());
    const QString refused = message();
    if (!refused.isEmpty() || W <= 0) {
        p.setPen(Qt::red);
        ohm::drawPlainText(p, rect(), Qt::AlignCenter | Qt::TextWordWrap, refused);
        return;
    }
    // The lines and the curve depend on the size and the direction alone:
    // drawn once, then copied into what a key leaves to repaint.
    const qreal dpr = devicePixelRatioF();
    if (lines_.size() != size() * dpr || linesDark_ != dark || linesRampDown_ != rampDown_) {
        lines_ = QImage(size() * dpr, QImage::Format_ARGB32_Premultiplied);
        lines_.setDevicePixelRatio(dpr);
        lines_.fill(Qt::transparent);
        QPainter q(&lines_);
        paintLines(q, dark);
        linesDark_ = dark;
        linesRampDown_ = rampDown_;
    }
    p.drawImage(QPointF(0, 0), lines_);
    p.setPen(ink);
    const QFontMetricsF fm(labelFont());
    // A label outside what is painted is not shaped: a new τ repaints the
    // time labels alone, a new V0 the voltages alone. Each is looked for in
    // the whole row it may take.
    const QRegion& exposed = e->region();
    const auto rowShown = [&exposed, w](double y, double height) {
        return exposed.intersects(QRectF(0, y - 2, w, height + 4).toAlignedRect());
    };
    const QStringList times = rowShown(h - 40, 40) ? timeLabels() : QStringList();
    // No glyph of these labels is wider than two ems.
    const double widest = std::max(fm.maxWidth(), 2.0 * labelFont().pixelSize());
    for (int k = 1; k <= int(times.size()); ++k) {
        const double gx = kLeft + W * k / 5;
        const QString& t = times[k - 1];
        // Beside its line, the last one held inside the view. Measured only
        // where the edge could hold it back: shaping its two lines once more
        // for their width was a fifth of a key.
        qsizetype longest = 0;
        for (const QStringView line : QStringView(t).split(u'\n')) longest = std::max(longest, line.size());
        const double room = w - 2 - (gx - 10);
        double x0 = gx - 10, across = room;
        if (widest * double(longest) >= room) {
            const QRectF box = fm.boundingRect(QRectF(0, 0, w, 40), Qt::AlignLeft | Qt::AlignTop, t);
            x0 = std::min(gx - 10, w - box.width() - 2);
            across = box.width() + 1;
        }
        ohm::drawPlainText(p, QRectF(x0, h - 40, across, 40), Qt::AlignLeft | Qt::AlignTop, t);
    }
    const LevelLayout lay = levelLayout(kEdge, h - kEdge, rampDown_, percentLine());
    const QStringList volts = voltageLabels(), percents = percentLabels();
    const std::vector<QRectF> percentBox = percentBoxes();
    for (int i = 0; i < 7; ++i) {
        const QRectF& box = percentBox[size_t(i)];
        // Unchanged by a key, and shaping them is most of a label's cost.
        if (e->region().intersects(box.toAlignedRect())) ohm::drawPlainText(p, QPointF(box.left(), box.top() + fm.ascent()), percents[i]);
        if (i < 6 && rowShown(lay.label[size_t(i)] - 7, fm.height())) {
            const QString t = volts[i];
            ohm::drawPlainText(p, QPointF(std::max(2.0, 40 - fm.horizontalAdvance(t)), lay.label[size_t(i)] - 7 + fm.ascent()), t);
        }
    }
    const QFontMetricsF bold(emphasisFont());
    const double supplyBase = std::min(lay.y[6], percentBox[6].center().y()) - fm.height() / 2 - 2 - bold.descent();
    if (!rampDown_ && rowShown(supplyBase - bold.ascent(), bold.height())) {
        // The supply above the top percentage, right-aligned, in its own font's width.
        const QString t = voltNumber(vin_);
        p.save();
        p.setFont(emphasisFont());
        ohm::drawPlainText(p, QPointF(w - bold.horizontalAdvance(t) - 10, supplyBase), t);
        p.restore();
    }
    const QString read = readOut();
    if (!read.isEmpty()) {
        p.setPen(QPen(Qt::red, 2));
        p.drawLine(QPointF(touchX_, h - kEdge), QPointF(touchX_, kEdge - 5));
        p.setPen(ink);
        p.setFont(emphasisFont());
        const QRectF box = p.boundingRect(QRectF(0, 0, W, 1000), Qt::AlignHCenter | Qt::TextWordWrap, read);
        ohm::drawPlainText(p, QRectF(touchX_ - box.width() / 2, 5, box.width(), box.height()), Qt::AlignHCenter, read);
    }
}

void ChargingCurveView::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
    touchX_ = e->position().x();
    update();
}

void ChargingCurveView::mouseMoveEvent(QMouseEvent* e) {
    if (!(e->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(e);
    touchX_ = e->position().x();
    update();
}

void ChargingCurveView::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(e);
    touchX_ = -1;
    update();
}
