#include "tools/timer555/TurnOnDelayScreen.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/foundation/Lang.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/ButtonName.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "tools/timer555/Timer555Led.h"
#include "tools/timer555/formulas/Timer555Formulas.h"
#include "platform/ui/SharedIcons.h"

namespace {

constexpr double kW = 500, kH = 350;
// The supply switch's two faces.
constexpr const char* kSupplyOn = "Calc33_sub02_pic02";
constexpr const char* kSupplyOff = "Calc33_sub02_pic03";

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C4S11";
    s.heading = {"Turn On Delay", "Einschaltverzögerung"};
    FieldDecl r = FieldDecl::component(KeyboardClass::Resistor, "R", 1);   // tags 1, 2
    FieldDecl c = FieldDecl::component(KeyboardClass::Capacitor, "C", 3);  // tags 3, 4
    r.tolerance = c.tolerance = true;
    s.fields = {r, c};
    s.results = {{Quantity::Time, {"Turn On Time", "Einschaltzeit"}}};
    // 2.2 is position 4 of E12, 1.0 position 0.
    s.example = {{.dVal = "220", .dUnit = "kΩ", .rVal = 220000, .rUnit = "kΩ", .eVal2 = "100-1000", .dF = 100, .rF = 1000, .sndVal = 4},
                 {.dVal = "10", .dUnit = "µF", .rVal = 1e-5, .rUnit = "µF", .eVal2 = "10-100", .dF = 10, .rF = 1e-6, .sndVal = 0}};
    s.pictures = {{.name = "Calc4_sub11_pic01", .resistors = true, .schematic = true,
                   .labels = {{0, 215 / kW, 262 / kH}, {1, 215 / kW, 110 / kH}}},
                  {.name = "Calc4_sub11_pic02"}};
    return s;
}

}  // namespace

Calc4ViewControllerSub11IPAD::Calc4ViewControllerSub11IPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {
    timer_ = makeTimer([this] { setLED(true); });
}

// The switch's faces and the LED, over the circuit, as the declared pictures are.
void Calc4ViewControllerSub11IPAD::decodePicturesAhead() const {
    CalculatorScreen::decodePicturesAhead();
    for (const char* name : {kSupplyOn, kSupplyOff}) ohm::Resources::decodeAhead(name, {});
    Timer555Led::decodeAhead();
}

void Calc4ViewControllerSub11IPAD::viewDidLoad() {
    CalculatorScreen::viewDidLoad();
    led_ = Timer555Led::make("ledView");
    addOverPicture(0, led_, 480 / kW, 100 / kH);  // beside the LED
    switch_ = new QPushButton;
    switch_->setObjectName("switchButton");
    ohm::nameButton(switch_, ::Lang::text("Switch", "Schalter"));
    switch_->setFlat(true);
    switch_->setIconSize(QSize(48, 26));
    switch_->setFixedSize(52, 30);
    connect(switch_, &QPushButton::clicked, this, [this] { SwitchButtonTouchUpInside(); });
    addOverPicture(0, switch_, 80 / kW, 75 / kH);  // below the supply switch
    if (QVBoxLayout* area = extraArea()) {
        warning_ = new QLabel(LangText{"Warning: too high a value for the capacitor! This results in a longer discharge "
                                       "time for the capacitor after switching off the supply voltage and must be taken "
                                       "into account when switching on again.",
                                       "Achtung: zu großer Wert für den Kondensator! Dies hat eine längere Entladezeit des "
                                       "Kondensators nach Abschalten der Versorgungsspannung zur Folge und muss bei "
                                       "erneutem Einschalten berücksichtigt werden."}
                                  .text());
        warning_->setObjectName("warningLabel");
        warning_->setWordWrap(true);
        warning_->setStyleSheet("color: red;");
        ohm::PageKit::keepsPlaceWhenHidden(warning_);
        area->addWidget(warning_);
    }
    doCalculation();
}

void Calc4ViewControllerSub11IPAD::doCalculation() {
    // Every recalculation switches the supply off and cancels the delay.
    setSupply(false);
    timing01_ = Timer555Formulas::pulseTime(value(1), value(2));
    if (warning_) warning_->setVisible(Timer555Formulas::largeCapacitor(value(2)));
    setResult(0, Domain::finiteOrBeyond(timing01_));  // R·C·ln 3: any "∞" is beyond doubles
    setRLabel(0, repeatText(2));
    setRLabel(1, repeatText(1));
}

void Calc4ViewControllerSub11IPAD::SwitchButtonTouchUpInside() {
    const bool on = !on_;
    setSupply(on);
    // Waits past a timer's range are capped by the timer, never wrapped.
    if (on) timer_->start(timing01_, false);
}

void Calc4ViewControllerSub11IPAD::setSupply(bool on) {
    on_ = on;
    timer_->stop();
    setLED(false);
    // Each recalculation switches off a supply that is off already.
    if (!switch_ || switchShows_ == int(on)) return;
    switchShows_ = int(on);
    static const QImage onImage = ohm::Resources::image(kSupplyOn);
    static const QImage offImage = ohm::Resources::image(kSupplyOff);
    switch_->setIcon(ohm::SharedIcons::ofPicture(on ? onImage : offImage));
}

void Calc4ViewControllerSub11IPAD::setLED(bool on) {
    ledLit_ = on;
    Timer555Led::show(led_, on);
}

// A one-shot demonstration at rest once the screen leaves: supply off, LED dark.
void Calc4ViewControllerSub11IPAD::rest() { setSupply(false); }

void Calc4ViewControllerSub11IPAD::viewWillDisappear(bool animated) {
    CalculatorScreen::viewWillDisappear(animated);
    rest();
}

void Calc4ViewControllerSub11IPAD::hideEvent(QHideEvent* e) {
    CalculatorScreen::hideEvent(e);
    rest();
}

OHM_SCREEN(Calc4ViewControllerSub11IPAD, 4, 11);
