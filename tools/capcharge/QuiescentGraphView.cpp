#include "tools/capcharge/QuiescentGraphView.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/calculator/CalculatorScreen.h"
#include "platform/foundation/AppState.h"
#include "platform/ui/PlainLines.h"
#include "tools/capcharge/CapChargeTexts.h"

using QuiescentFormulas::Refusal;

namespace {

constexpr double kMargin = 50, kTop = 30;

}  // namespace

QuiescentGraphView::QuiescentGraphView(QWidget* parent) : QWidget(parent) {
    setObjectName("quiescentGraphView");
    setMinimumHeight(250);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void QuiescentGraphView::drawCapacitorDischarge(double vi, double vf, double vfull, double deltaT,
                                                double capacitance) {
    const auto m = QuiescentFormulas::discharge(capacitance, vi, vf, vfull, deltaT);
    const bool same = haveInputs_ && m.refusal == model_.refusal && m.tau == model_.tau &&
                      m.maxTime == model_.maxTime && m.vi == model_.vi && m.vfull == model_.vfull;
    if (same) return;
    model_ = m;
    haveInputs_ = true;
    builtFor_ = {};
    markerX_ = -1;
    readOut_.clear();
    update();
}

QString QuiescentGraphView::message() const {
    const QString v = CapChargeTexts::voltageLetter();
    switch (model_.refusal) {
        case Refusal::None: return {};
        case Refusal::Capacitance:
            return LangText{"C is zero. Diagram cannot be created.", "C ist Null. Diagramm kann nicht erstellt werden."}
                .text();
        case Refusal::Time:
            return LangText{"Δt is zero. Diagram cannot be created.",
                            "Δt ist Null. Diagramm kann nicht erstellt werden."}
                .text();
        case Refusal::Order:
            return LangText{"%1i is smaller or equal %1f. Diagram cannot be created.",
                            "%1i ist kleiner oder gleich %1f. Diagramm kann nicht erstellt werden."}
                .text()
                .arg(v);
        case Refusal::Final:
            return LangText{"%1f is zero or negative. Diagram cannot be created.",
                            "%1f ist Null oder negativ. Diagramm kann nicht erstellt werden."}
                .text()
                .arg(v);
        case Refusal::Full:
            return LangText{"%1full is zero or negative. Diagram cannot be created.",
                            "%1full ist Null oder negativ. Diagramm kann nicht erstellt werden."}
                .text()
                .arg(v);
    }
    return {};
}

QStringList QuiescentGraphView::timeLabels() const {
    QStringList l;
    if (model_.refusal != Refusal::None) return l;
    for (int k = 0; k <= 5; ++k) l << CapChargeTexts::axisNumber(Quantity::Time, model_.timeTick(k), 1, "0 s");
    return l;
}

QStringList QuiescentGraphView::voltageLabels() const {
    QStringList l;
    if (model_.refusal != Refusal::None) return l;
    for (int k = 0; k <= 5; ++k) l << CapChargeTexts::axisNumber(Quantity::Voltage, model_.voltageTick(k), 1, "0 V");
    return l;
}

void QuiescentGraphView::buildCurve() {
    curve_ = QPainterPath();
    builtFor_ = size();
    if (model_.refusal != Refusal::None) return;
    ++builds_;
    const double w = width() - 2 * kMargin, h = height() - kMargin - kTop;
    const double bottom = height() - kMargin;
    const auto pts = QuiescentFormulas::curve(model_);
    for (size_t i = 0; i < pts.size(); ++i) {
        const QPointF p(kMargin + w * pts[i].t / model_.maxTime, bottom - h * pts[i].v / model_.vfull);
        if (!std::isfinite(p.x()) || !std::isfinite(p.y())) continue;
        if (curve_.elementCount() == 0) curve_.moveTo(p);
        else curve_.lineTo(p);
    }
}

void QuiescentGraphView::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    kept_.shown();
}

void QuiescentGraphView::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    kept_.hidden(this);
}

void QuiescentGraphView::paintEvent(QPaintEvent*) {
    ++paints_;
    // Shown again as it was left, it copies what it drew then.
    QPoint offset;
    QPaintDevice* device = redirected(&offset);
    const auto describe = [this](ohm::KeptPaint::Key& k) {
        k << ohm::AppState::useDarkMode() << QStringView(font().key()) << haveInputs_ << int(model_.refusal)
          << model_.tau << model_.maxTime << model_.vi << model_.vfull << markerX_ << QStringView(readOut_)
          << QStringView(message()) << QStringView(LangText{"Time (s)", "Zeit (s)"}.text())
          << QStringView(CapChargeTexts::voltageLetter()) << QStringView(LangText{"Voltage (%1)", "Spannung (%1)"}.text());
        for (const QString& t : timeLabels() + voltageLabels()) k << QStringView(t);
    };
    if (kept_.copied(this, device, offset, sharedPainter(), describe)) return;
    paintGraph();
    kept_.drawn();
}

void QuiescentGraphView::paintGraph() {
    if (builtFor_ != size()) buildCurve();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = ohm::AppState::useDarkMode();
    const QColor axis = dark ? Qt::white : Qt::black, line = dark ? Qt::yellow : Qt::blue;
    QFont f = p.font();
    f.setPixelSize(12);
    p.setFont(f);
    if (model_.refusal != Refusal::None || !haveInputs_) {
        p.setPen(Qt::red);
        ohm::drawPlainText(p, rect(), Qt::AlignCenter | Qt::TextWordWrap, message());
        return;
    }
    const double W = width(), H = height(), bottom = H - kMargin;
    p.setPen(QPen(axis, 2));
    p.drawLine(QPointF(kMargin, bottom), QPointF(W - kMargin, bottom));
    p.drawLine(QPointF(kMargin, kTop), QPointF(kMargin, bottom));
    p.drawLine(QPointF(W - kMargin, bottom), QPointF(W - 60, bottom - 5));
    p.drawLine(QPointF(W - kMargin, bottom), QPointF(W - 60, bottom + 5));
    p.drawLine(QPointF(kMargin, kTop), QPointF(45, 40));
    p.drawLine(QPointF(kMargin, kTop), QPointF(55, 40));
    ohm::drawPlainText(p, QPointF(W / 2, H - 18), LangText{"Time (s)", "Zeit (s)"}.text());
    ohm::drawPlainText(p, QPointF(5, 20), LangText{"Voltage (%1)", "Spannung (%1)"}.text().arg(CapChargeTexts::voltageLetter()));
    const QStringList tl = timeLabels(), vl = voltageLabels();
    for (int k = 0; k <= 5; ++k) {
        const double x = kMargin + k * (W - 2 * kMargin) / 5;
        ohm::drawPlainText(p, QRectF(x - 25, H - 45, 60, 15), Qt::AlignHCenter, tl[k]);
        const double y = bottom - (H - kMargin - kTop) * k / 5;
        ohm::drawPlainText(p, QRectF(-15, y - 10, 60, 15), Qt::AlignRight, vl[k]);
    }
    p.setPen(QPen(line, 3));
    p.drawPath(curve_);
    if (markerX_ >= 0) {
        p.setPen(QPen(Qt::red, 2));
        p.drawLine(QPointF(markerX_, bottom), QPointF(markerX_, kTop));
        p.setPen(axis);
        const double lx = std::min(markerX_ + 10, W - 120);
        ohm::drawPlainText(p, QRectF(lx, kTop, 120, 34), Qt::AlignLeft, readOut_);
    }
}

void QuiescentGraphView::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (e->oldSize() == e->size()) return;
    markerX_ = -1;
    readOut_.clear();
}

void QuiescentGraphView::readAt(double x) {
    if (model_.refusal != Refusal::None || !haveInputs_) return;
    const double W = width();
    markerX_ = std::clamp(x, kMargin, std::max(kMargin, W - kMargin));
    const double t = (markerX_ - kMargin) / std::max(1.0, W - 2 * kMargin) * model_.maxTime;
    readOut_ = CapChargeTexts::axisNumber(Quantity::Voltage, model_.voltageAt(t), 3, "0 V") + "\n(" +
               CapChargeTexts::axisNumber(Quantity::Time, t, 1, "0 s") + ")";
    update();
}

void QuiescentGraphView::mousePressEvent(QMouseEvent* e) {
    dragging_ = true;
    readAt(e->position().x());
}
void QuiescentGraphView::mouseMoveEvent(QMouseEvent* e) {
    if (dragging_) readAt(e->position().x());
}
void QuiescentGraphView::mouseReleaseEvent(QMouseEvent*) {
    dragging_ = false;
    markerX_ = -1;
    readOut_.clear();
    update();
}
