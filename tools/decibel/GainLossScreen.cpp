#include "tools/decibel/GainLossScreen.h"

#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "tools/decibel/formulas/DecibelFormulas.h"

using namespace DecibelFormulas;

namespace {

const QStringList kVolts = {" ", " ", "µV", "mV", "V", "kV", " ", " ", " "};
const QStringList kWatts = {" ", " ", "µW", "mW", "W", "kW", "MW", " ", " "};
const QStringList kNone = {" ", " ", " ", " ", " ", " ", " ", " ", " "};

ScreenDecl declare() {
    const bool v = ohm::settings().get(ohm::Key::VoltageCharacterType) == "V";
    const std::string u = v ? "V" : "U";
    ScreenDecl s;
    s.prefix = "C32S2";
    s.heading = {"Gain / Loss Calculator", "Verstärkung / Dämpfung Rechner"};
    s.fields = {
        FieldDecl::generic({"Voltage 1 (" + u + "1)", "Spannung 1 (" + u + "1)"}, kVolts, "V", 1),
        FieldDecl::generic({"Voltage 2 (" + u + "2)", "Spannung 2 (" + u + "2)"}, kVolts, "V", 2),
        FieldDecl::generic({"Power 1 (P1)", "Leistung 1 (P1)"}, kWatts, "W", 3),
        FieldDecl::generic({"Power 2 (P2)", "Leistung 2 (P2)"}, kWatts, "W", 4),
        // A loss is a negative gain: this field alone takes a sign.
        FieldDecl::generic({"Gain or Loss (dB)", "Verstärkung/Dämpfung (dB)"}, kNone, "", 0, true),
    };
    const LangText gain{"Gain or Loss", "Verstärkung/Dämpfung"};
    const LangText vRatio{"Voltage Ratio", "Spannungsverhältnis"};
    const LangText pRatio{"Power Ratio", "Leistungsverhältnis"};
    const LangText dB{"dB", "dB"};
    s.results = {{Quantity::None, gain, false, dB},    {Quantity::None, vRatio, false, {}},
                 {Quantity::None, gain, false, dB},    {Quantity::None, pRatio, false, {}},
                 {Quantity::None, vRatio, false, {}},  {Quantity::None, pRatio, false, {}}};
    s.example = {{.dVal = "12", .dUnit = "V", .rVal = 12, .rUnit = "V", .rF = 1, .sndVal = std::nullopt},
                 {.dVal = "6", .dUnit = "V", .rVal = 6, .rUnit = "V", .rF = 1, .sndVal = std::nullopt},
                 {.dVal = "10", .dUnit = "W", .rVal = 10, .rUnit = "W", .rF = 1, .sndVal = std::nullopt},
                 {.dVal = "5", .dUnit = "W", .rVal = 5, .rUnit = "W", .rF = 1, .sndVal = std::nullopt},
                 {.dVal = "3", .rVal = 3, .rF = 1, .sndVal = std::nullopt}};
    s.pictures = {{.name = "Calc32Sub2_pic01", .voltageLetter = true}, {.name = "Calc32Sub2_pic02"}};
    // 0/0 and the logarithm of a negative ratio have no value.
    return s;
}

}  // namespace

Calc32ViewControllerSub2IPAD::Calc32ViewControllerSub2IPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {}

void Calc32ViewControllerSub2IPAD::doCalculation() {
    // A ratio has no bound over a true zero only; any other "∞" is beyond doubles.
    using Domain::finiteOrBeyond;
    setResult(0, voltageGainDb(value(1), value(2)));
    setResult(1, finiteOrBeyond(value(1) / value(2), value(2) == 0));
    setResult(2, powerGainDb(value(3), value(4)));
    setResult(3, finiteOrBeyond(value(3) / value(4), value(4) == 0));
    setResult(4, finiteOrBeyond(voltageRatioOfGain(value(5))));
    setResult(5, finiteOrBeyond(powerRatioOfGain(value(5))));
}

OHM_SCREEN(Calc32ViewControllerSub2IPAD, 32, 2);
