#include "tools/basics/dividers/LoadedDividerScreen.h"

#include "core/services/ScreenFactory.h"
#include "platform/foundation/DeviceProfile.h"
#include "tools/basics/dividers/DividerTexts.h"
#include "tools/basics/formulas/DividerFormulas.h"

using namespace DividerTexts;

namespace {

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C1S20";
    s.heading = {"Loaded voltage divider", "Belasteter Spannungsteiler"};
    // R1 and R2: units 1, 2, E-series 3, 4, tolerances 5, 6; Vin 7; RL 8, 9, 10.
    s.fields = {resistor("R<sub>1</sub>", 1, 2), resistor("R<sub>2</sub>", 2, 2), voltage(voltageSymbol("IN"), 7),
                resistor("R<sub>L</sub>", 8, 1)};
    s.example = {kiloOhms("12"), kiloOhms("10"), volts("5"), kiloOhms("10")};
    const std::string out = voltageSymbol("OUT");
    s.results = {{Quantity::Voltage, out},
                 {Quantity::Voltage, {"Min. " + out + " including tolerances", "Min. " + out + " inklusive Toleranzen"}},
                 {Quantity::Voltage, {"Max. " + out + " including tolerances", "Max. " + out + " inklusive Toleranzen"}},
                 {Quantity::Current, "I<sub>R1</sub>"},
                 {Quantity::Current, "I<sub>R2</sub>"},
                 {Quantity::Current, "I<sub>RL</sub>"},
                 {Quantity::Power, "P<sub>R1</sub>"},
                 {Quantity::Power, "P<sub>R2</sub>"},
                 {Quantity::Power, "P<sub>RL</sub>"},
                 {Quantity::Power, "P<sub>tot</sub>"},
                 {Quantity::None, "20*log(" + voltageWord("out") + "/" + voltageWord("in") + ")", false, "dB"}};
    // Values over the circuit: R1, R2, RL, Vin, Vout, the three currents.
    s.pictures = {{.name = "Calc1_sub03c_pic01", .resistors = true, .schematic = true,
                   .labels = {{0, 0.60, 0.36}, {1, 0.60, 0.75}, {2, 0.88, 0.75}, {3, 0.11, 0.45},
                              {4, 0.90, 0.56}, {5, 0.26, 0.0}, {6, 0.30, 0.62}, {7, 0.69, 0.92}}}};
    if (!ohm::DeviceProfile::current().isPhone())
        s.pictures.push_back({.name = "Calc1_sub03c_pic02", .voltageLetter = true});
    s.resultTexts = {{"∞"}, {"-∞"}};
    return s;
}

}  // namespace

Calc1ViewControllerSub3cIPAD::Calc1ViewControllerSub3cIPAD(QWidget* parent) : DividerScreen(declare(), parent) {}

void Calc1ViewControllerSub3cIPAD::doCalculation() {
    const auto l = DividerFormulas::loaded(value(1), tol(1), value(2), tol(2), value(3), value(4), tol(4));
    const double values[] = {l.vout, l.vmin, l.vmax, l.i1, l.i2, l.iL, l.p1, l.p2, l.pL, l.ptot, l.db};
    for (int t = 0; t < 11; ++t) showValue(t, values[t]);
    setRLabel(0, repeatText(1));
    setRLabel(1, repeatText(2));
    setRLabel(2, repeatText(4));
    setRLabel(3, repeatText(3));
    setRLabel(4, voltageLabel(l.vout));
    setRLabel(5, currentLabel(l.i1));
    setRLabel(6, currentLabel(l.i2));
    setRLabel(7, currentLabel(l.iL));
}

OHM_SCREEN_LAYOUT(Calc1ViewControllerSub3cIPAD, "Calc1ViewSub3c_iphone");
