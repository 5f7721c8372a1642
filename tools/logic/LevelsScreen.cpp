#include "tools/logic/LevelsScreen.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

#include "core/services/ScreenFactory.h"
#include "platform/store/Settings.h"
#include "platform/ui/WheelPicker.h"
#include "tools/logic/LogicKit.h"

namespace {

// The row picked in each column of the wheel; a damaged family row shows the first.
constexpr ohm::schema::IntKey kFamilyRow{"C34S1_LastSavedRow_0", 0, 0, LogicCircuits::kFamilyCount - 1};
constexpr ohm::schema::IntFamily kRows{"C34S1_LastSavedRow_", ""};
constexpr int kDissolveMs = 300;

QFont labelFont(double px) {
    QFont f(QStringLiteral("Nimbus Sans"));
    f.setWeight(QFont::Light);
    f.setPixelSize(int(px));
    return f;
}

}  // namespace

VoltageRangeView::VoltageRangeView(QWidget* parent) : QWidget(parent), padding_(LogicKit::phone() ? 40 : 50) {
    setObjectName("rangeView");
    setMinimumSize(LogicKit::phone() ? 280 : 400, LogicKit::phone() ? 280 : 420);
}

void VoltageRangeView::setVoltageRange(const LogicCircuits::Levels* levels) {
    // Every choice redraws with the dissolve, the family shown already too.
    if (isVisible() && width() > 0 && height() > 0) {
        previous_ = QPixmap(size());
        previous_.fill(Qt::transparent);
        QPainter p(&previous_);
        paintChart(p);
    }
    levels_ = levels;
    if (!anim_) {
        anim_ = new QVariantAnimation(this);  // goes with the view
        anim_->setStartValue(0.0);
        anim_->setEndValue(1.0);
        anim_->setDuration(kDissolveMs);
        connect(anim_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            dissolve_ = v.toDouble();
            update();
        });
        connect(anim_, &QVariantAnimation::finished, this, [this] {
            previous_ = QPixmap();
            dissolve_ = 1.0;
            update();
        });
    }
    anim_->stop();
    if (previous_.isNull()) {
        dissolve_ = 1.0;
    } else {
        dissolve_ = 0.0;
        anim_->start();
    }
    update();
}

void VoltageRangeView::endDissolve() {
    if (!dissolving()) return;
    anim_->stop();
    previous_ = QPixmap();
    dissolve_ = 1.0;
    update();
}

bool VoltageRangeView::dissolving() const { return anim_ && anim_->state() == QAbstractAnimation::Running; }

double VoltageRangeView::yOf(double volts) const {
    const double c = std::max(0.0, height() - 2 * padding_);
    return padding_ + c - LogicCircuits::levelHeight(*levels_, volts, c);
}

std::vector<QRectF> VoltageRangeView::fills() const {
    if (!levels_) return {};
    const auto& l = *levels_;
    const auto r = LogicCircuits::rails(l);
    const double left = padding_, w = std::max(0.0, width() - 2 * padding_), bottom = yOf(r.bottomVolts);
    std::vector<QRectF> out;
    for (double v : {r.topVolts, l.voh, l.vih, l.vil, l.vol}) {
        const double top = yOf(v);
        out.emplace_back(left, top, w, bottom - top);
    }
    return out;
}

double VoltageRangeView::thresholdY() const { return levels_ ? yOf(levels_->vt) : NAN; }

void VoltageRangeView::drawLabel(QPainter& p, const QString& name, double volts, const QColor& colour) const {
    const bool phone = LogicKit::phone();
    const double px = phone ? 12 : 18, m = phone ? 5 : 10;
    const QFont f = labelFont(px);
    const QFontMetricsF fm(f);
    const double y = yOf(volts);
    const double top = y - m - fm.height();  // m above the level's line
    p.setPen(colour);
    p.setFont(f);
    const QString value = QString::fromStdString(LogicCircuits::voltsText(volts));
    p.drawText(QPointF(padding_ - fm.horizontalAdvance(value) - m, top + fm.ascent()), value);
    const double x = width() - padding_ + m;
    if (name == QLatin1String("GND")) {
        p.drawText(QPointF(x, top + fm.ascent()), name);
        return;
    }
    const QString first = name.left(1), rest = name.mid(1);
    p.drawText(QPointF(x, top + fm.ascent()), first);
    QFont sub = QFont();
    sub.setPixelSize(int(px * 0.8));
    p.setFont(sub);
    p.drawText(QPointF(x + fm.horizontalAdvance(first), top + m + fm.ascent()), rest);
}

void VoltageRangeView::paintChart(QPainter& p) const {
    if (!levels_ || height() <= 2 * padding_ || width() <= 2 * padding_) return;
    const bool dark = LogicKit::dark();
    const QColor fillColours[5] = {Qt::red, Qt::darkGray, Qt::lightGray, Qt::darkGray, dark ? LogicKit::accent() : QColor(Qt::blue)};
    const auto rects = fills();
    for (size_t i = 0; i < rects.size(); ++i) p.fillRect(rects[i], fillColours[i]);
    const QColor thresholdColour = dark ? QColor(Qt::yellow) : QColor(Qt::blue);
    p.fillRect(QRectF(padding_, thresholdY(), width() - 2 * padding_, 1), thresholdColour);
    const auto& l = *levels_;
    const auto r = LogicCircuits::rails(l);
    const QColor grey = dark ? QColor(Qt::lightGray) : QColor(Qt::darkGray);
    drawLabel(p, r.top, r.topVolts, Qt::red);
    drawLabel(p, "VOH", l.voh, grey);
    drawLabel(p, "VIH", l.vih, grey);
    drawLabel(p, "VIL", l.vil, grey);
    drawLabel(p, "Vt", l.vt, thresholdColour);
    drawLabel(p, "VOL", l.vol, dark ? LogicKit::accent() : QColor(Qt::blue));
    drawLabel(p, r.bottom, r.bottomVolts, dark ? Qt::white : Qt::black);
}

void VoltageRangeView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (dissolve_ < 1.0 && !previous_.isNull()) {
        p.setOpacity(1.0 - dissolve_);
        p.drawPixmap(0, 0, previous_);
        p.setOpacity(dissolve_);
    }
    paintChart(p);
}

// ---- the screen ---------------------------------------------------------------

Calc34ViewControllerSub1IPAD::Calc34ViewControllerSub1IPAD(QWidget* parent) : ViewController(parent) {
    setObjectName("Calc34ViewControllerSub1IPAD");
}

void Calc34ViewControllerSub1IPAD::viewDidLoad() {
    const bool dark = LogicKit::dark(), phone = LogicKit::phone();
    auto* v = LogicKit::pageColumn(this);
    v->setContentsMargins(8, 8, 8, 8);
    picker_ = new ohm::WheelPicker(this);
    picker_->setObjectName("pickerView");
    QStringList titles;
    for (int i = 0; i < LogicCircuits::kFamilyCount; ++i) titles << QString::fromLatin1(LogicCircuits::family(i).title);
    picker_->setWheels({titles});
    picker_->setFixedHeight(phone ? 120 : 150);
    if (QListWidget* w = picker_->wheel(0)) {
        QFont f(QStringLiteral("Nimbus Sans"));
        f.setBold(true);
        f.setPixelSize(phone ? 18 : 22);
        w->setFont(f);
        // The rows are light blue on black in both appearances: blue on black would not read.
        w->setStyleSheet(QString("QListWidget { background: %1; color: %2; } QListWidget::item { background: black; min-height: 30px; }")
                             .arg(dark ? "rgb(85,85,85)" : "transparent", QColor::fromRgbF(0.28f, 0.77f, 1.0f).name()));
    }
    if (!phone) v->addSpacing(4);
    v->addWidget(picker_);
    header_ = new QLabel(this);
    header_->setObjectName("headerLabel");
    header_->setAlignment(Qt::AlignCenter);
    QFont hf(QStringLiteral("Nimbus Sans"));
    hf.setWeight(QFont::Light);
    hf.setPixelSize(phone ? 18 : 24);
    header_->setFont(hf);
    header_->setStyleSheet(dark ? "color: white;" : "color: black;");
    v->addWidget(header_);
    chart_ = new VoltageRangeView(this);
    v->addWidget(chart_, 1, Qt::AlignHCenter);

    picker_->selectRow(int(ohm::settings().get(kFamilyRow)), 0, true);
    connect(picker_, &ohm::WheelPicker::didSelectRow, this, [this](int r, int column) {
        ohm::settings().set(kRows, column, r);
        showResult();
    });
    showResult();
}

void Calc34ViewControllerSub1IPAD::viewWillDisappear(bool) {
    chart_->endDissolve();
    picker_->selectRow(int(ohm::settings().get(kFamilyRow)), 0, true);
}

void Calc34ViewControllerSub1IPAD::showResult() {
    int r = picker_->selectedRow(0);
    if (r < 0 || r >= LogicCircuits::kFamilyCount) r = 0;
    chart_->setVoltageRange(&LogicCircuits::family(r));
    header_->setText(QString::fromLatin1(LogicCircuits::family(r).title));
}

OHM_SCREEN(Calc34ViewControllerSub1IPAD, 34, 1);
