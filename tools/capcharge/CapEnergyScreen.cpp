#include "tools/capcharge/CapEnergyScreen.h"

#include <QLabel>

#include "platform/foundation/ValuesContext.h"
#include "tools/capcharge/CapChargeTexts.h"
#include "tools/capcharge/formulas/CapChargeFormulas.h"

namespace {

const LangText kChargeTitle{"Charge Q", "Ladung Q"};
const LangText kEnergyTitle{"Energy E", "Energie E"};

ScreenDecl declare() {
    using namespace CapChargeTexts;
    ScreenDecl s;
    s.prefix = "C35S2";
    s.heading = {"Capacitor Energy Calculator", "Energie eines Kondensators"};
    s.fields = {component(KeyboardClass::Resistor, {"Resistance R", "Widerstand R"}, 1, 3),
                component(KeyboardClass::Capacitor, {"Capacitance C", "Kapazität C"}, 2, 4),
                FieldDecl::generic({"Voltage", "Spannung"}, voltageUnits(), "V", 5),
                FieldDecl::generic({"Charge Time", "Ladezeit"}, timeUnits(), "Time", 6)};
    // The results with a unit come first, so their selectors are US_0 .. US_3.
    s.results = {{Quantity::Current, {"Initial Current", "Anfangsstrom"}},
                 {Quantity::Time, {"τ (Tau)", "τ (Tau)"}},
                 {Quantity::Power, {"Power", "Leistung"}},
                 {Quantity::Voltage, {"Inst. Voltage", "Mom. Spannung"}},
                 {Quantity::None, kChargeTitle, false},
                 {Quantity::None, kEnergyTitle, false}};
    s.example = {{.dVal = "10", .dUnit = "Ω", .rVal = 10, .rUnit = "Ω", .eVal2 = "10-100", .dF = 10, .rF = 1},
                 {.dVal = "10", .dUnit = "mF", .rVal = 0.01, .rUnit = "F", .eVal2 = "10-100", .dF = 10, .rF = 0.001},
                 {.dVal = "12", .dUnit = "V", .rVal = 12, .rUnit = "V", .rF = 1, .sndVal = std::nullopt},
                 {.dVal = "5", .dUnit = "ms", .rVal = 0.005, .rUnit = "s", .rF = 0.001, .sndVal = std::nullopt}};
    s.pictures = {{.name = "Calc35Sub2_pic01", .resistors = true, .schematic = true},
                  {.name = "Calc35Sub2_pic02", .voltageLetter = true},
                  {.name = "Calc35Sub2_pic03", .voltageLetter = true}};
    s.resultTexts = {"∞", "-∞"};
    return s;
}

}  // namespace

Calc35ViewControllerSub2IPAD::Calc35ViewControllerSub2IPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {}

void Calc35ViewControllerSub2IPAD::doCalculation() {
    const auto e = CapChargeFormulas::energy(value(1), value(2), value(3), value(4));
    // "∞" only through a shorted resistor; any other infinity is beyond doubles.
    using Domain::finiteOrBeyond;
    const bool shorted = value(1) == 0;
    setResult(0, finiteOrBeyond(e.i0, shorted));
    setResult(1, finiteOrBeyond(e.tau));
    setResult(2, finiteOrBeyond(e.p0, shorted));
    setResult(3, e.vt);
    const auto q = CapChargeFormulas::chargePrefix(e.q, ohm::ValuesContext::decimalPoints());
    const auto w = CapChargeFormulas::energyPrefix(e.e, ohm::ValuesContext::decimalPoints());
    // The prefix goes into the title: the result fields hold numbers only.
    setResult(4, finiteOrBeyond(q.value));
    setResult(5, finiteOrBeyond(w.value));
    tLabel(4)->setText(CapChargeTexts::titleWithUnit(kChargeTitle, q.value, q.prefix, "C"));
    tLabel(5)->setText(CapChargeTexts::titleWithUnit(kEnergyTitle, w.value, w.prefix, "J"));
}

OHM_SCREEN(Calc35ViewControllerSub2IPAD, 35, 2);
