#include "tools/wire/PropagationDelayScreen.h"

#include "tools/wire/formulas/WireFormulas.h"

namespace {

const QStringList kLength = {" ", "µm", "mm", "cm", "m", "mil", "inch", "foot", " "};
const QStringList kNone = {" ", " ", " ", " ", " ", " ", " ", " ", " "};

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C7S1";
    s.heading = {"Signal Propagation Delay", "Signallaufzeit"};
    s.fields = {
        FieldDecl::generic({"Trace length, inner layer", "Leiterbahnlänge, Innenlage"}, kLength, "m", 1),
        FieldDecl::generic({"Trace length, outer layer", "Leiterbahnlänge, Außenlage"}, kLength, "m", 2),
        FieldDecl::generic({"Length in the medium", "Länge im Medium"}, kLength, "m", 3),
        FieldDecl::generic({"Relative permittivity ε<sub>r</sub>", "Relative Permittivität ε<sub>r</sub>"}, kNone, "", 0),
    };
    const LangText delay{"Propagation delay", "Laufzeit"};
    s.results = {{Quantity::Time, delay}, {Quantity::Time, delay}, {Quantity::Time, delay}};
    s.example = {{.dVal = "100", .dUnit = "mm", .rVal = 0.1, .rUnit = "mm", .rF = 0.001, .sndVal = std::nullopt},
                 {.dVal = "100", .dUnit = "mm", .rVal = 0.1, .rUnit = "mm", .rF = 0.001, .sndVal = std::nullopt},
                 {.dVal = "10", .dUnit = "mm", .rVal = 0.01, .rUnit = "mm", .rF = 0.001, .sndVal = std::nullopt},
                 {.dVal = "4.2", .rVal = 4.2, .rF = 1, .sndVal = std::nullopt}};
    s.pictures = {{.name = "Calc7_formula01"}, {.name = "Calc7_formula02"}, {.name = "Calc7_formula03"}};
    s.resultTexts = {{"NaN", "NaN"}};
    return s;
}

}  // namespace

Calc7ViewControllerIPAD::Calc7ViewControllerIPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {}

void Calc7ViewControllerIPAD::doCalculation() {
    setResult(0, PropagationDelay::innerLayerDelay(value(1)));
    setResult(1, PropagationDelay::outerLayerDelay(value(2)));
    setResult(2, PropagationDelay::delay(value(3), value(4)));
}

OHM_SCREEN(Calc7ViewControllerIPAD, 7, 1);
