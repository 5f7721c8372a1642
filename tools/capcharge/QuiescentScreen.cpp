#include "tools/capcharge/QuiescentScreen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/foundation/ValuesContext.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/PageKit.h"
#include "tools/capcharge/CapChargeTexts.h"
#include "tools/capcharge/QuiescentGraphView.h"
#include "tools/capcharge/formulas/CapChargeFormulas.h"
#include "tools/capcharge/formulas/QuiescentFormulas.h"

namespace {

const LangText kEnergyTitle{"Energy (full charge)", "Energie (voll geladen)"};

ScreenDecl declare() {
    using namespace CapChargeTexts;
    ScreenDecl s;
    s.prefix = "C35S6";
    s.heading = {"Quiescent Current", "Ruhestrom"};
    s.fields = {component(KeyboardClass::Capacitor, "C", 1, 2),
                FieldDecl::generic(voltageSymbol("i"), voltageUnits(), "V", 3),
                FieldDecl::generic(voltageSymbol("f"), voltageUnits(), "V", 4),
                FieldDecl::generic(voltageSymbol("full"), voltageUnits(), "V", 5),
                FieldDecl::generic("Δt", timeUnits(), "Time", 6)};
    // The results with a unit first, so their selectors are US_0 and US_1.
    s.results = {{Quantity::Current, {"Quiescent Current I<sub>q</sub>", "Ruhestrom I<sub>q</sub>"}},
                 {Quantity::Power, {"Mean Power", "Mittlere Leistung"}},
                 {Quantity::None, kEnergyTitle, false, {}}};
    const auto volts = [](const char* d, double v) {
        ExampleDecl e;
        e.dVal = d;
        e.dUnit = "V";
        e.rVal = v;
        e.rUnit = "V";
        e.rF = 1;
        e.sndVal = std::nullopt;
        return e;
    };
    s.example = {{.dVal = "10", .dUnit = "F", .rVal = 10, .rUnit = "F", .eVal2 = "10-100", .dF = 10, .rF = 1},
                 volts("3.2", 3.2), volts("3.1", 3.1), volts("3.3", 3.3),
                 {.dVal = "10", .dUnit = "hrs", .rVal = 36000, .rUnit = "s", .rF = 3600, .sndVal = std::nullopt}};
    s.pictures = {{.name = "Calc35Sub6_pic01", .voltageLetter = true}};
    s.resultTexts = {"∞", "-∞"};
    return s;
}

}  // namespace

Calc35ViewControllerSub6IPAD::Calc35ViewControllerSub6IPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {}

void Calc35ViewControllerSub6IPAD::viewDidLoad() {
    CalculatorScreen::viewDidLoad();
    // The energy's title names its unit: its column is as wide as the widest
    // prefix makes it, and a new prefix moves no field.
    if (QLabel* l = tLabel(2)) {
        QStringList forms{kEnergyTitle.text()};
        for (const char* prefix : {"n", "µ", "m", "", "k"})
            forms << CapChargeTexts::titleWithUnit(kEnergyTitle, 1, prefix, "J");
        ohm::PageKit::holdWidestText(l, forms);
    }
    if (QVBoxLayout* area = extraArea()) {
        // Laid out, so it follows the window's width.
        graph_ = new QuiescentGraphView;
        area->addWidget(graph_);
        auto* caption = new ohm::WrapLabel(LangText{"The graph shows a discharge through a resistive load that passes the final "
                                            "voltage at Δt; the current above is the constant one of a straight fall.",
                                            "Das Diagramm zeigt die Entladung über eine ohmsche Last, die die "
                                            "Endspannung bei Δt erreicht; der Strom oben ist der konstante eines "
                                            "geraden Abfalls."}
                                       .text());
        caption->setObjectName("graphCaption");
        area->addWidget(caption);
    }
    doCalculation();
}

void Calc35ViewControllerSub6IPAD::doCalculation() {
    const double c = value(1), vi = value(2), vf = value(3), vfull = value(4), dt = value(5);
    if (graph_) graph_->drawCapacitorDischarge(vi, vf, vfull, dt, c);
    const auto r = QuiescentFormulas::results(c, vi, vf, vfull, dt);
    setResult(0, r.iq);
    setResult(1, r.power);
    const auto e = CapChargeFormulas::energyPrefix(r.energy, ohm::ValuesContext::decimalPoints());
    setResult(2, Domain::finiteOrBeyond(e.value));
    ohm::PageKit::setTextInPlace(tLabel(2), CapChargeTexts::titleWithUnit(kEnergyTitle, e.value, e.prefix, "J"));
}

OHM_SCREEN(Calc35ViewControllerSub6IPAD, 35, 6);
