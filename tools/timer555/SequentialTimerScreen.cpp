#include "tools/timer555/SequentialTimerScreen.h"

#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "platform/foundation/ScreenTimer.h"
#include "platform/ui/LastingPalette.h"
#include "platform/ui/PageKit.h"
#include "tools/timer555/Timer555Led.h"
#include "tools/timer555/formulas/Timer555Formulas.h"

namespace {

constexpr double kW = 720, kH = 330;
const char* const kDash = "–";

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C4S10";
    s.heading = {"Sequential Timer", "Sequentieller Timer"};
    auto part = [](KeyboardClass k, const char* caption, int unitTag, int eTag) {
        FieldDecl f = FieldDecl::component(k, caption, 0);
        f.unitTag = unitTag;
        f.eTag = eTag;
        f.tolerance = true;  // no tolerance page, but the example copies the preferred one
        return f;
    };
    s.fields = {part(KeyboardClass::Resistor, "R<sub>1</sub>", 1, 2), part(KeyboardClass::Capacitor, "C<sub>1</sub>", 3, 4),
                part(KeyboardClass::Resistor, "R<sub>2</sub>", 5, 6), part(KeyboardClass::Capacitor, "C<sub>2</sub>", 7, 8)};
    s.results = {{Quantity::Time, "T<sub>1</sub> (LED1)", false, {}}, {Quantity::Time, "T<sub>2</sub> (LED2)", false, {}}};
    auto ex = [](const char* d, const char* u, double r, double rF, int snd) {
        return ExampleDecl{.dVal = d, .dUnit = u, .rVal = r, .rUnit = u, .eVal1 = {}, .eVal2 = "10-100", .maxVal = {},
                           .dF = 10, .rF = rF, .sndVal = snd};
    };
    s.example = {ex("68", "kΩ", 68000, 1000, 10), ex("10", "µF", 1e-5, 1e-6, 0), ex("47", "kΩ", 47000, 1000, 8),
                 ex("10", "µF", 1e-5, 1e-6, 0)};
    s.pictures = {{.name = "Calc4_sub10_pic01", .resistors = true, .schematic = true, .labels = {}},
                  {.name = "Calc4_sub10_pic02", .labels = {}}};
    s.resultTexts = {{kDash}};
    return s;
}

// Always two decimals in the automatic unit, the unit in the title.
QString timeText(double t) {
    if (!std::isfinite(t)) return QString::fromUtf8(kDash);
    return resultTextFor(Quantity::Time, t, 0).value_or(QString::fromUtf8(kDash));
}

QString title(int stage, const QString& unit) {
    return QString("T<sub>%1</sub> (LED%1)").arg(stage) + (unit.isEmpty() ? QString() : " [" + unit + "]");
}

QString title(int stage, double t) { return title(stage, std::isfinite(t) ? autoUnitFor(Quantity::Time, t) : QString()); }

}  // namespace

Calc4ViewControllerSub10IPAD::Calc4ViewControllerSub10IPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {
    timer_ = makeTimer([this] { enter(stage_ == 1 ? 2 : 0); });
}

void Calc4ViewControllerSub10IPAD::viewDidLoad() {
    CalculatorScreen::viewDidLoad();
    led1_ = Timer555Led::make("led1");
    led2_ = Timer555Led::make("led2");
    addOverPicture(0, led1_, 350 / kW, 205 / kH);
    addOverPicture(0, led2_, 660 / kW, 205 / kH);
    // The titles name the times' units: their column is as wide as the widest
    // unit makes it, and a new unit moves no field.
    for (int stage : {1, 2}) {
        QStringList forms{title(stage, QString())};
        for (const QString& u : autoUnitsFor(Quantity::Time)) forms << title(stage, u);
        if (QLabel* l = tLabel(stage - 1)) ohm::PageKit::holdWidestText(l, forms);
    }
    tact_ = ohm::lastingButton(QStringLiteral("S"));
    tact_->setObjectName("tactButton");
    tact_->setFixedSize(34, 26);
    tact_->setCursor(Qt::PointingHandCursor);
    connect(tact_, &QPushButton::pressed, this, [this] { tactButtonPressed(); });
    addOverPicture(0, tact_, 60 / kW, 205 / kH);
    enter(0);
    doCalculation();
}

bool Calc4ViewControllerSub10IPAD::ledLit(int stage) const { return stage_ == stage; }

void Calc4ViewControllerSub10IPAD::enter(int stage) {
    stage_ = stage;
    Timer555Led::show(led1_, stage == 1);
    Timer555Led::show(led2_, stage == 2);
    if (!timer_) return;
    if (stage == 0) timer_->stop();
    // Each stage runs the time of the last calculation when it starts.
    else timer_->start(stage == 1 ? t1_ : t2_, false);
}

void Calc4ViewControllerSub10IPAD::tactButtonPressed() { enter(1); }

void Calc4ViewControllerSub10IPAD::doCalculation() {
    // A running stage keeps the time it started with.
    t1_ = Timer555Formulas::pulseTime(value(1), value(2));
    t2_ = Timer555Formulas::pulseTime(value(3), value(4));
    setResultText(0, timeText(t1_));
    setResultText(1, timeText(t2_));
    if (QLabel* l = tLabel(0)) ohm::PageKit::setTextInPlace(l, title(1, t1_));
    if (QLabel* l = tLabel(1)) ohm::PageKit::setTextInPlace(l, title(2, t2_));
}

// A screen that leaves ends its sequence, so it never comes back with a lit
// LED and nothing to darken it.
void Calc4ViewControllerSub10IPAD::viewWillDisappear(bool animated) {
    CalculatorScreen::viewWillDisappear(animated);
    enter(0);
}

void Calc4ViewControllerSub10IPAD::hideEvent(QHideEvent* e) {
    CalculatorScreen::hideEvent(e);
    enter(0);
}

OHM_SCREEN(Calc4ViewControllerSub10IPAD, 4, 10);
