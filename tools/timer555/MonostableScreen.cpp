#include "tools/timer555/MonostableScreen.h"

#include <QLabel>
#include <QPushButton>

#include "platform/foundation/ScreenTimer.h"
#include "platform/ui/LastingPalette.h"
#include "tools/timer555/Timer555Led.h"
#include "tools/timer555/formulas/Timer555Formulas.h"

namespace {

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C4S1";
    s.heading = {"Monostable Operation", "Monostabile Kippstufe"};
    FieldDecl r = FieldDecl::component(KeyboardClass::Resistor, "R", 1);     // tags 1, 2
    FieldDecl c = FieldDecl::component(KeyboardClass::Capacitor, "C", 3);    // tags 3, 4
    // No tolerance page, but the example copies the preferred tolerance.
    r.tolerance = c.tolerance = true;
    s.fields = {r, c};
    s.results = {{Quantity::Time, {"Time (ON)", "Zeit (EIN)"}}};
    s.example = {{.dVal = "47", .dUnit = "kΩ", .rVal = 47000, .rUnit = "kΩ", .eVal2 = "10-100", .dF = 10, .rF = 1000, .sndVal = 8},
                 {.dVal = "33", .dUnit = "µF", .rVal = 3.3e-05, .rUnit = "µF", .eVal2 = "10-100", .dF = 10, .rF = 1e-06, .sndVal = 6}};
    // Circuit 500 × 350: the values below the names right of R and C.
    s.pictures = {{.name = "Calc4_sub01_pic01", .resistors = true, .schematic = true,
                   .labels = {{0, 205 / 500.0, 263 / 350.0}, {1, 205 / 500.0, 72 / 350.0}}},
                  {.name = "Calc4_sub01_pic02", .voltageLetter = true},
                  {.name = "Calc4_sub01_pic03"}};
    return s;
}

}  // namespace

Calc4ViewControllerSub1IPAD::Calc4ViewControllerSub1IPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {
    pulse_ = makeTimer([this] { setLED(false); });
}

void Calc4ViewControllerSub1IPAD::viewDidLoad() {
    CalculatorScreen::viewDidLoad();
    led_ = Timer555Led::make("ledView");
    addOverPicture(0, led_, 472 / 500.0, 220 / 350.0);  // beside the LED symbol
    trigger_ = ohm::lastingButton(LangText{"Trigger", "Auslösen"}.text());
    trigger_->setObjectName("tactButton");
    connect(trigger_, &QPushButton::clicked, this, [this] { tactButtonPressed(); });
    // Below the push button it stands for.
    addOverPicture(0, trigger_, 90 / 500.0, 325 / 350.0);
    setLED(false);
    doCalculation();
}

void Calc4ViewControllerSub1IPAD::doCalculation() {
    // A running pulse keeps the length it started with.
    timing01_ = Timer555Formulas::pulseTime(value(1), value(2));
    setResult(0, Domain::finiteOrBeyond(timing01_));  // R·C·ln 3: any "∞" is beyond doubles
    setRLabel(0, repeatText(2));
    setRLabel(1, repeatText(1));
}

void Calc4ViewControllerSub1IPAD::exampleButtonPressed() {
    CalculatorScreen::exampleButtonPressed();
    setLED(false);
}

void Calc4ViewControllerSub1IPAD::tactButtonPressed() {
    setLED(true);
    pulse_->start(timing01_, false);
}

void Calc4ViewControllerSub1IPAD::setLED(bool on) {
    ledLit_ = on;
    Timer555Led::show(led_, on);
}

// A screen that leaves stops its pulse, so it must not come back lit.
void Calc4ViewControllerSub1IPAD::rest() {
    pulse_->stop();
    setLED(false);
}

void Calc4ViewControllerSub1IPAD::viewWillDisappear(bool animated) {
    CalculatorScreen::viewWillDisappear(animated);
    rest();
}

void Calc4ViewControllerSub1IPAD::hideEvent(QHideEvent* e) {
    CalculatorScreen::hideEvent(e);
    rest();
}

OHM_SCREEN(Calc4ViewControllerSub1IPAD, 4, 1);
