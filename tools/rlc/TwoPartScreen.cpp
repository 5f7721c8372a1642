#include "tools/rlc/TwoPartScreen.h"

using RlcFormulas::Connection;

namespace {

ScreenDecl declare(const TwoPartDecl& d) {
    ScreenDecl s;
    s.prefix = d.prefix;
    s.heading = d.heading;
    const std::string part = d.inductor ? "L" : "C";
    s.fields = {RlcScreen::componentField(KeyboardClass::Resistor, "R", 1),
                RlcScreen::componentField(d.inductor ? KeyboardClass::Inductor : KeyboardClass::Capacitor, part, 3),
                FieldDecl::component(KeyboardClass::Frequency, "f", 5)};
    const LangText reactance = d.inductor
        ? LangText{"Inductive Reactance (X<sub>L</sub>)", "Induktive Reaktanz (X<sub>L</sub>)"}
        : LangText{"Capacitive Reactance (X<sub>c</sub>)", "Kapazitive Reaktanz (X<sub>c</sub>)"};
    s.results = {{Quantity::Resistance, {"Impedance (Z)", "Impedanz (Z)"}},
                 {Quantity::Resistance, reactance},
                 {Quantity::Frequency, {"Cut-Off Frequency (f<sub>c</sub>)", "Grenzfrequenz (f<sub>c</sub>)"}},
                 {Quantity::Time, {"Tau (τ)", "Zeitkonstante (τ)"}},
                 {Quantity::None, {"Phase Angle (φ)", "Phasenverschiebung (φ)"}, false, {"Degrees", "Grad"}}};
    s.example = {
        {.dVal = "33", .dUnit = "Ω", .rVal = 33, .rUnit = "Ω", .eVal2 = "10-100", .dF = 10, .rF = 1, .sndVal = std::nullopt},
        d.inductor ? ExampleDecl{.dVal = "47", .dUnit = "µH", .rVal = 4.7e-5, .rUnit = "H", .eVal2 = "10-100", .dF = 10,
                                 .rF = 1e-6, .sndVal = std::nullopt}
                   : ExampleDecl{.dVal = "68", .dUnit = "nF", .rVal = 6.8e-8, .rUnit = "F", .eVal2 = "10-100", .dF = 10,
                                 .rF = 1e-9, .sndVal = std::nullopt},
        {.dVal = "1", .dUnit = d.frequencyUnit, .rVal = d.frequency, .rUnit = "Hz", .eVal1 = "0.1", .eVal2 = "1-10",
         .maxVal = 89, .dF = 1, .rF = d.frequency, .sndVal = 0}};
    // The values go below the parts (series) or right of them (parallel),
    // the frequency beside the source.
    PictureDecl circuit{.name = d.picture, .resistors = true, .schematic = true};
    if (d.connection == Connection::Series)
        circuit.labels = {{0, 0.43, 0.31}, {2, 0.76, 0.31}, {1, 0.28, 0.45}};
    else
        circuit.labels = {{0, 0.56, 0.46}, {2, 0.845, 0.46}, {1, 0.28, 0.46}};
    s.pictures = {circuit, {.name = d.formulaPicture}};
    s.resultTexts = {"∞", "-∞"};
    return s;
}

}  // namespace

TwoPartScreen::TwoPartScreen(const TwoPartDecl& decl, QWidget* parent)
    : RlcScreen(declare(decl), {{1, 3.3}, {2, decl.inductor ? 4.7 : 6.8}}, parent), twoPart_(decl) {}

void TwoPartScreen::doCalculation() {
    const double res = value(1), part = value(2), f = value(3);
    const auto r = twoPart_.inductor ? RlcFormulas::rl(twoPart_.connection, res, part, f)
                                     : RlcFormulas::rc(twoPart_.connection, res, part, f);
    // "∞" only where a true zero divides: no capacitance or DC for X_C, no
    // L or C for the cut-off, no R for L/R. Any other is beyond doubles.
    using Domain::finiteOrBeyond;
    const bool openC = !twoPart_.inductor && (part == 0 || f == 0);
    showResult(0, finiteOrBeyond(r.z, openC));
    showResult(1, finiteOrBeyond(r.x, openC));
    showResult(2, finiteOrBeyond(r.fc, part == 0 || (!twoPart_.inductor && res == 0)));
    showResult(3, finiteOrBeyond(r.tau, twoPart_.inductor && res == 0));
    showResult(4, r.phiDeg);
    setRLabel(0, repeatText(1));
    setRLabel(1, "f = " + repeatText(3));
    setRLabel(2, repeatText(2));
}
