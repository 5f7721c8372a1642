#include "tools/frequency/FilterView.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <map>

#include "platform/foundation/AppState.h"
#include "platform/foundation/Lang.h"
#include "platform/ui/PlainLines.h"
#include "tools/frequency/formulas/FilterCurve.h"

namespace {
// One font per size, shared by every paint: a font made anew resolves its
// family and engine again for each text drawn or measured with it, and a
// key draws and measures the cut-off label in both views.
QFont light(double px) {
    static std::map<int, QFont> kept;
    if (kept.empty()) qAddPostRoutine([] { kept.clear(); });  // fonts go before the application
    const int size = std::max(1, int(std::lround(px)));
    auto it = kept.find(size);
    if (it == kept.end()) {
        QFont f("Nimbus Sans");
        f.setPixelSize(size);
        it = kept.emplace(size, f).first;
    }
    return it->second;
}
const QString kMinus3 = QStringLiteral("-3dB");
QString yTitle() { return Lang::text("Gain [dB]", "Verstärkung [dB]"); }
}  // namespace

FilterView::FilterView(QWidget* parent) : QWidget(parent) {
    setObjectName("FilterView");
    setMinimumSize(160, 100);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

FilterView::~FilterView() = default;

void FilterView::setupFilterView() {
    // Mouse presses are the zero-duration long press: nothing to install.
    setCursor(Qt::CrossCursor);
}

FilterView::AxisLabels FilterView::axisLabels() const {
    const auto g = FilterCurve::geometry(width(), height());
    const double s = g.s;
    const QFontMetricsF fm(light(14 * s));
    const auto m = FilterCurve::marker(g);
    AxisLabels a;
    const double w3 = fm.horizontalAdvance(kMinus3);
    a.minus3 = QRectF(g.x0 - w3 - 5 * s, m.y - fm.height() / 2, w3, fm.height());
    // Centred on the axis between the -3 dB text and the frequency axis; a
    // title longer than that room (German on a low view) is set smaller
    // rather than run through the axis.
    const double from = a.minus3.bottom() + 5 * s, to = g.yB - 5 * s;
    const double room = std::max(1.0, to - from);
    a.yTitlePx = 14 * s;
    double len = fm.horizontalAdvance(yTitle());
    if (len > room) {
        // Small sizes do not scale evenly: step down until it fits.
        a.yTitlePx = std::floor(a.yTitlePx * room / len) + 1;
        do len = QFontMetricsF(light(--a.yTitlePx)).horizontalAdvance(yTitle());
        while (len > room && a.yTitlePx > 1);
    }
    const QFontMetricsF tm(light(a.yTitlePx));
    const double top = std::max(from, (from + to - len) / 2);
    a.yTitle = QRectF(g.x0 - tm.height() - 5 * s, top, tm.height(), len);
    return a;
}

void FilterView::setValues(double r, double c) {
    const QString before = labelText();
    R_ = r;
    C_ = c;
    if (touchX_ >= 0) return update();
    const QString after = labelText();
    if (after == before) return;
    // The label shown was measured when it was set, at this size: a text is
    // shaped anew for each measure.
    const QRect was = areaText_ == before && areaSize_ == size() ? area_ : labelArea(before);
    area_ = labelArea(after);
    areaText_ = after;
    areaSize_ = size();
    update(was | area_);
}

// The pixels the cut-off label may cover, as the paint places it, with a
// margin for antialiasing.
QRect FilterView::labelArea(const QString& label) const {
    if (label.isEmpty()) return {};
    const auto g = FilterCurve::geometry(width(), height());
    const auto m = FilterCurve::marker(g);
    const QFontMetricsF fm(light(14 * g.s));
    const QPointF at(m.x + 10 * g.s, m.y - 10 * g.s + fm.ascent());
    return fm.boundingRect(label).translated(at).toAlignedRect().adjusted(-2, -2, 2, 2) & rect();
}

QString FilterView::labelText() const { return QString::fromStdString(FilterCurve::label(R_, C_)); }

QString FilterView::readOut() const {
    const auto k = FilterCurve::cursor(FilterCurve::geometry(width(), height()), touchX_, R_, C_, isLowPass_);
    return k ? QString::fromStdString(k->text) : QString();
}

void FilterView::handleLongPress(double x, bool down) {
    touchX_ = down ? x : -1;
    update();
}
void FilterView::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) handleLongPress(e->position().x(), true);
    e->accept();  // the press belongs to the cursor, not to a page swipe
}
void FilterView::mouseMoveEvent(QMouseEvent* e) {
    if (e->buttons() & Qt::LeftButton) handleLongPress(e->position().x(), true);
    e->accept();
}
void FilterView::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) handleLongPress(-1, false);
    e->accept();
}

void FilterView::paintEvent(QPaintEvent*) {
    ++paints_;
    const bool dark = ohm::AppState::useDarkMode();
    const auto g = FilterCurve::geometry(width(), height());
    scaleFactor_ = g.s;
    const double s = g.s;
    const QColor ink = dark ? Qt::white : Qt::black;
    const QColor red(255, 0, 0);
    // The curve is the same for every R and C: it, the axes and the titles
    // are drawn once per size, appearance, language and kind; a key draws
    // the cut-off label over them.
    const qreal dpr = devicePixelRatioF();
    const QString key = QStringLiteral("%1x%2@%3 %4%5 ").arg(width()).arg(height()).arg(dpr).arg(int(dark)).arg(int(isLowPass_)) + yTitle();
    if (!plot_ || plotKey_ != key) {
        plot_ = std::make_unique<QImage>(size() * dpr, QImage::Format_ARGB32_Premultiplied);
        plot_->setDevicePixelRatio(dpr);
        plot_->fill(Qt::transparent);
        QPainter q(plot_.get());
        paintPlot(q, dark);
        plotKey_ = key;
        ++plotDraws_;
    }
    QPainter p(this);
    p.drawImage(QPointF(0, 0), *plot_);
    p.setRenderHint(QPainter::Antialiasing);

    const auto m = FilterCurve::marker(g);
    const QFont title = light(14 * s);
    p.setFont(title);
    const QFontMetricsF fm(title);
    p.setPen(ink);
    const QString label = labelText();
    if (!label.isEmpty()) ohm::drawPlainText(p, QPointF(m.x + 10 * s, m.y - 10 * s + fm.ascent()), label);

    if (const auto k = FilterCurve::cursor(g, touchX_, R_, C_, isLowPass_)) {
        p.setPen(QPen(red, 2 * s));
        p.drawLine(QPointF(k->t, g.yB), QPointF(k->t, k->yt));
        QFont bold = light(12 * s);
        bold.setBold(true);
        p.setFont(bold);
        const QFontMetricsF bm(bold);
        const QString text = QString::fromStdString(k->text);
        p.setPen(ink);
        ohm::drawPlainText(p, QPointF(k->t - bm.horizontalAdvance(text) / 2, k->yt - 5 * s - bm.height() + bm.ascent()), text);
    }
}

void FilterView::paintPlot(QPainter& p, bool dark) const {
    p.setRenderHint(QPainter::Antialiasing);
    const auto g = FilterCurve::geometry(width(), height());
    const double s = g.s;
    const QColor curve = dark ? QColor(255, 255, 0) : QColor(0, 0, 255);
    const QColor ink = dark ? Qt::white : Qt::black;
    const QColor dashed = dark ? QColor::fromRgbF(2.0 / 3, 2.0 / 3, 2.0 / 3) : QColor::fromRgbF(1.0 / 3, 1.0 / 3, 1.0 / 3);
    const QColor red(255, 0, 0);

    // One path of 499 segments: the same picture as single strokes, drawn at once.
    QPainterPath path;
    for (int i = 0; i < FilterCurve::kPoints; ++i) {
        const auto pt = FilterCurve::curvePoint(g, i, isLowPass_);
        if (i == 0) path.moveTo(pt.x, pt.y);
        else path.lineTo(pt.x, pt.y);
    }
    p.setPen(QPen(curve, 2 * s, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(path);

    p.setPen(QPen(ink, 2 * s));
    const QPointF tip(g.x0 + g.w, g.yB);
    p.drawLine(QPointF(g.x0, g.yB), tip);
    p.drawLine(tip, tip + QPointF(-10 * s, -5 * s));
    p.drawLine(tip, tip + QPointF(-10 * s, 5 * s));
    const QPointF top(g.x0, g.top);
    p.drawLine(top, QPointF(g.x0, g.yB));
    p.drawLine(top, top + QPointF(-5 * s, 10 * s));
    p.drawLine(top, top + QPointF(5 * s, 10 * s));

    const auto m = FilterCurve::marker(g);
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawEllipse(QPointF(m.x, m.y), 2.5 * s, 2.5 * s);
    p.setBrush(Qt::NoBrush);

    const QFont title = light(14 * s);
    p.setFont(title);
    const QFontMetricsF fm(title);
    p.setPen(ink);
    const QString xTitle = Lang::text("Frequency [Hz]", "Frequenz [Hz]");
    ohm::drawPlainText(p, QPointF(g.x0 + (g.w - fm.horizontalAdvance(xTitle)) / 2, height() - 20 * s + fm.ascent()), xTitle);
    const AxisLabels axis = axisLabels();
    p.save();
    const QFont upright = light(axis.yTitlePx);
    p.setFont(upright);
    p.translate(axis.yTitle.left(), axis.yTitle.bottom());
    p.rotate(-90);
    ohm::drawPlainText(p, QPointF(0, QFontMetricsF(upright).ascent()), yTitle());
    p.restore();

    QPen dash(dashed, 2 * s);
    dash.setDashPattern({4 / (2 * s), 2 / (2 * s)});  // 4 points drawn, 2 apart, not scaled
    p.setPen(dash);
    p.drawLine(QPointF(m.x, m.y), QPointF(g.x0, m.y));
    p.setPen(ink);
    ohm::drawPlainText(p, QPointF(axis.minus3.left(), axis.minus3.top() + fm.ascent()), kMinus3);
}
