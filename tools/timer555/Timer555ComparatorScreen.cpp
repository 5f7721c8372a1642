#include "tools/timer555/Timer555ComparatorScreen.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

#include "core/values/ValueConvert.h"
#include "platform/store/Settings.h"
#include "platform/ui/PageKit.h"
#include "tools/timer555/Timer555Led.h"
#include "tools/timer555/formulas/Timer555Formulas.h"

namespace {

// The trigger held low.
constexpr ohm::schema::ScreenBool kHeld{{"TriggerBitSet"}};

std::string letter() { return ohm::settings().get(ohm::Key::VoltageCharacterType) == "V" ? "V" : "U"; }
std::string symbol(const std::string& rest) { return letter() + "<sub>" + rest + "</sub>"; }

FieldDecl resistor(int k, int unitTag, int eTag) {
    FieldDecl f = FieldDecl::component(KeyboardClass::Resistor, "R<sub>" + std::to_string(k) + "</sub>", 0);
    f.unitTag = unitTag;
    f.eTag = eTag;
    f.tolerance = true;  // no tolerance page, but the example copies the preferred one
    return f;
}

ExampleDecl ohms() {
    return {.dVal = "10", .dUnit = "Ω", .rVal = 10, .rUnit = "Ω", .eVal2 = "10-100", .dF = 10, .rF = 1, .sndVal = 0};
}

// Picture 500 × 350; labels: 0 R1, 1 R2 (values below their names), 2 the
// divider voltage, 3 VIN's value and 4 its name at the supply terminal, 5
// the divider's name at its node.
constexpr double kW = 500, kH = 350;

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C4S5";
    s.heading = {"Comparator", "Komparator"};
    s.fields = {resistor(1, 1, 3), resistor(2, 2, 4),
                FieldDecl::generic(symbol("IN"), {" ", " ", "µV", "mV", "V", "kV", " ", " ", " "}, "V", 5)};
    s.results = {{Quantity::Voltage, symbol("DIV")}};
    s.example = {ohms(), ohms(), {.dVal = "5", .dUnit = "V", .rVal = 5, .rUnit = "V", .rF = 1, .sndVal = std::nullopt}};
    s.pictures = {{.name = "Calc4_sub05_pic01", .resistors = true, .schematic = true,
                   .labels = {{0, 85 / kW, 108 / kH}, {1, 85 / kW, 228 / kH}, {2, 360 / kW, 325 / kH},
                              {3, 105 / kW, 18 / kH}, {4, 32 / kW, 18 / kH}, {5, 172 / kW, 188 / kH}}},
                  {.name = "Calc4_sub05_pic02", .voltageLetter = true},
                  {.name = "Calc4_sub05_pic03", .voltageLetter = true}};
    return s;
}

}  // namespace

Calc4ViewControllerSub5IPAD::Calc4ViewControllerSub5IPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {}

void Calc4ViewControllerSub5IPAD::loadScreenKeys() {
    held_ = keys().get(kHeld);
    if (supplyWarning_ || !inputNotes()) return;
    supplyWarning_ = new QLabel;
    supplyWarning_->setObjectName("warningMessage");
    supplyWarning_->setWordWrap(true);
    supplyWarning_->setAlignment(Qt::AlignCenter);
    supplyWarning_->setStyleSheet("color: red;");
    supplyWarning_->hide();
    ohm::PageKit::keepsPlaceWhenHidden(supplyWarning_);
    inputNotes()->addWidget(supplyWarning_);
}

void Calc4ViewControllerSub5IPAD::viewDidLoad() {
    CalculatorScreen::viewDidLoad();
    led_ = Timer555Led::make("led1View");
    addOverPicture(0, led_, 472 / kW, 230 / kH);  // beside the LED symbol
    showLED();
    doCalculation();
}

void Calc4ViewControllerSub5IPAD::doCalculation() {
    const double vin = value(3);
    const double vdiv = Timer555Formulas::dividerVoltage(vin, value(1), value(2));
    held_ = Timer555Formulas::comparatorStep(held_, vdiv, vin);
    keys().set(kHeld, held_);
    showLED();
    if (supplyWarning_) {
        supplyWarning_->setText(LangText{"The NE555 is specified for a supply of 4.5 V to 16 V (datasheet); this one is "
                                         "outside that range.",
                                         "Der NE555 ist laut Datenblatt für eine Versorgung von 4,5 V bis 16 V "
                                         "ausgelegt; diese liegt außerhalb."}
                                    .text());
        supplyWarning_->setVisible(Timer555Formulas::outsideNe555Supply(vin));
    }
    setResult(0, vdiv);
    const bool valid = std::isfinite(vdiv);
    if (!valid) setResultText(0, QString());
    setRLabel(0, repeatText(1));
    setRLabel(1, repeatText(2));
    // Always two decimals here, whatever the global setting.
    const QString v = valid ? labelFor(Quantity::Voltage, vdiv, 2, 2) : QStringLiteral("–");
    setRLabel(2, QString::fromStdString(symbol("DIV")) + " = " + v);
    setRLabel(3, repeatText(3));
    setRLabel(4, QString::fromStdString(symbol("IN")));
    setRLabel(5, QString::fromStdString(symbol("DIV")));
}

void Calc4ViewControllerSub5IPAD::showLED() {
    Timer555Led::show(led_, held_);
}

OHM_SCREEN(Calc4ViewControllerSub5IPAD, 4, 5);
