#include "tools/opamp/IdealStageScreen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/store/Settings.h"

#include "tools/opamp/formulas/IdealStageFormulas.h"

namespace {

FieldDecl component(KeyboardClass keyboard, const char* caption, int firstTag, bool tolerance) {
    FieldDecl f = FieldDecl::component(keyboard, caption, firstTag);
    // The example writes the preferred tolerance into R and C, though no result uses it.
    f.tolerance = tolerance;
    return f;
}

ScreenDecl declare(StageKind kind) {
    const bool integrator = kind == StageKind::Integrator;
    ScreenDecl s;
    s.prefix = integrator ? "C3S6" : "C3S7";
    s.heading = integrator ? LangText{"Integrator", "Integrierer"} : LangText{"Differentiator", "Differenzierer"};
    // These captions keep V whatever the letter.
    s.fields = {component(KeyboardClass::Resistor, "R", 1, true), component(KeyboardClass::Capacitor, "C", 3, true),
                component(KeyboardClass::Frequency, "f", 5, false),
                FieldDecl::generic("V<sub>IN</sub>", OpAmpTexts::voltageUnits(), "V", 7, true)};
    // An ideal stage shifts a sine by 90°: the output is an amplitude with
    // that phase, not the inverted input.
    s.results = {{Quantity::Voltage,
                  integrator ? LangText{"V<sub>OUT</sub> amplitude, leading V<sub>IN</sub> by 90°",
                                        "V<sub>OUT</sub> Amplitude, 90° vor V<sub>IN</sub>"}
                             : LangText{"V<sub>OUT</sub> amplitude, lagging V<sub>IN</sub> by 90°",
                                        "V<sub>OUT</sub> Amplitude, 90° nach V<sub>IN</sub>"},
                  true, {}},
                 {Quantity::Time, {"Time constant τ", "Zeitkonstante τ"}, true, {}}};
    s.example = {{.dVal = "22", .dUnit = "kΩ", .rVal = 22000, .rUnit = "Ω", .eVal2 = "10-100", .dF = 10, .rF = 1000, .sndVal = 4},
                 {.dVal = "4.7", .dUnit = "µF", .rVal = 4.7e-6, .rUnit = "F", .eVal2 = "1-10", .dF = 1, .rF = 1e-6, .sndVal = 8},
                 {.dVal = "1", .dUnit = "kHz", .rVal = 1000, .rUnit = "Hz", .eVal1 = "0.1", .eVal2 = "1-10", .maxVal = 89,
                  .dF = 1, .rF = 1000, .sndVal = 0},
                 {.dVal = "6", .dUnit = "V", .rVal = 6, .rUnit = "V", .rF = 1, .sndVal = std::nullopt}};
    // The input element's value sits below it, the feedback element's below that one.
    s.pictures = {{.name = integrator ? "Calc3_sub06_pic01" : "Calc3_sub07_pic01", .resistors = true, .schematic = true,
                   .labels = {{0, 115 / 480.0, 120 / 255.0}, {1, 300 / 480.0, 58 / 255.0}}},
                  {.name = integrator ? "Calc3_sub06_pic02" : "Calc3_sub07_pic02", .voltageLetter = true}};
    return s;
}

}  // namespace

IdealStageScreen::IdealStageScreen(StageKind kind, QWidget* parent) : OpAmpScreen(declare(kind), parent), kind_(kind) {}

QStringList IdealStageScreen::voltagePictures() const {
    return {kind_ == StageKind::Integrator ? QStringLiteral("Calc3_sub06_pic04") : QStringLiteral("Calc3_sub07_pic04")};
}

void IdealStageScreen::viewDidLoad() {
    OpAmpScreen::viewDidLoad();
    layVoltagePicture(0, voltagePictures().front());
    if (auto* area = extraArea()) {
        auto* hint = new QLabel(LangText{"Values of an ideal op-amp: a real stage stops at its supply voltages.",
                                         "Werte eines idealen OPV: eine reale Stufe endet an ihren Versorgungsspannungen."}
                                    .text());
        hint->setObjectName("idealHint");
        hint->setWordWrap(true);
        area->addWidget(hint);
    }
}

void IdealStageScreen::loadScreenKeys() {
    OpAmpScreen::loadScreenKeys();
    // The frequency keyboard has the 0.1 steps only; a global series change
    // may have written another series and a longer range into this field.
    ohm::ScreenSettings own = keys();
    if (own.has(ohm::FieldKey::EVal1, 3) && own.get(ohm::FieldKey::EVal1, 3) != "0.1") own.set(ohm::FieldKey::EVal1, 3, "0.1");
    if (own.has(ohm::SliderKey::MaxVal, 3) && own.get(ohm::SliderKey::MaxVal, 3) > 89) own.set(ohm::SliderKey::MaxVal, 3, 89);
}

void IdealStageScreen::doCalculation() {
    const double r = value(1), c = value(2), f = value(3), vin = value(4);
    const auto stage = kind_ == StageKind::Integrator ? IdealStageFormulas::integrator(r, c, f, vin)
                                                      : IdealStageFormulas::differentiator(r, c, f, vin);
    // The integrator's gain has no bound at DC or with no R or C; any other
    // infinity is beyond doubles.
    const bool open = kind_ == StageKind::Integrator && (r == 0 || c == 0 || f == 0);
    show(0, Domain::finiteOrBeyond(stage.vout, open));
    show(1, Domain::finiteOrBeyond(stage.tau));
    // The value of the part at the input first, then the one in the feedback.
    const bool integrator = kind_ == StageKind::Integrator;
    setRLabel(0, repeatText(integrator ? 1 : 2));
    setRLabel(1, repeatText(integrator ? 2 : 1));
}

OHM_SCREEN(Calc3ViewControllerSub6IPAD, 3, 6);
OHM_SCREEN(Calc3ViewControllerSub7IPAD, 3, 7);
