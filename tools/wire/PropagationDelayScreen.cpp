#include "tools/wire/PropagationDelayScreen.h"

#include "tools/wire/formulas/WireFormulas.h"

namespace {

const QStringList kLength = {" ", "µm", "mm", "cm", "m", "mil", "inch", "foot", " "};
const QStringList kNone = {" ", " ", " ", " ", " ", " ", " ", " ", " "};

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C7S1";
    s.heading = {"Signal Propagation Delay", "Signallaufzeit"};
    const LangText length{"Length", "Länge"}, delay{"Signal propagation delay", "Signallaufzeit"};
    s.parts = {{"Inner PCB Layer", "Leitung auf PCB Innenlage"},
               {"Outer PCB Layer", "Leitung auf PCB Außenlage"},
               {"Variable ɛ<sub>r</sub> value", "Variabler ɛ<sub>r</sub> Wert"}};
    s.fields = {
        inPart(1, FieldDecl::generic(length, kLength, "m", 1)),
        inPart(2, FieldDecl::generic(length, kLength, "m", 2)),
        inPart(3, FieldDecl::generic(length, kLength, "m", 3)),
        inPart(3, FieldDecl::generic({"Dielectric Value (ε<sub>r</sub>)", "Dielektrischer Wert (ε<sub>r</sub>)"}, kNone, "", 0)),
    };
    s.results = {inPart(1, {Quantity::Time, delay}), inPart(2, {Quantity::Time, delay}), inPart(3, {Quantity::Time, delay})};
    s.example = {{.dVal = "100", .dUnit = "mm", .rVal = 0.1, .rUnit = "mm", .rF = 0.001, .sndVal = std::nullopt},
                 {.dVal = "100", .dUnit = "mm", .rVal = 0.1, .rUnit = "mm", .rF = 0.001, .sndVal = std::nullopt},
                 {.dVal = "10", .dUnit = "mm", .rVal = 0.01, .rUnit = "mm", .rF = 0.001, .sndVal = std::nullopt},
                 {.dVal = "4.2", .rVal = 4.2, .rF = 1, .sndVal = std::nullopt}};
    s.pictures = {
        {.name = "Calc7_formula01", .caption = {"Propagation Speed on Inner PCB Layers", "Laufzeitverzögerung auf PCB Innenlagen"}},
        {.name = "Calc7_formula02", .caption = {"Propagation Speed on Outer PCB Layers", "Laufzeitverzögerung auf PCB Außenlagen"}},
        {.name = "Calc7_formula03",
         .caption = {"Propagation Delay on a PCB Formula", "Formel Laufzeitverzögerung auf einem PCB"}}};
    return s;
}

}  // namespace

Calc7ViewControllerIPAD::Calc7ViewControllerIPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {}

void Calc7ViewControllerIPAD::doCalculation() {
    setResult(0, Domain::finiteOrBeyond(PropagationDelay::innerLayerDelay(value(1))));
    setResult(1, Domain::finiteOrBeyond(PropagationDelay::outerLayerDelay(value(2))));
    setResult(2, PropagationDelay::checkedDelay(value(3), value(4)));
}

OHM_SCREEN(Calc7ViewControllerIPAD, 7, 1);
