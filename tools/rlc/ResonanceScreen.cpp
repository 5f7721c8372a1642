#include "tools/rlc/ResonanceScreen.h"

using RlcFormulas::Connection;

namespace {

ScreenDecl declare(const ResonanceDecl& d) {
    ScreenDecl s;
    s.prefix = d.prefix;
    s.heading = d.heading;
    s.fields = {RlcScreen::componentField(KeyboardClass::Resistor, "R", 1),
                RlcScreen::componentField(KeyboardClass::Capacitor, "C", 3),
                RlcScreen::componentField(KeyboardClass::Inductor, "L", 5),
                FieldDecl::component(KeyboardClass::Frequency, "f", 7)};
    const bool series = d.connection == Connection::Series;
    // The results with a unit come first, so that their unit keys run
    // US_0 .. US_6 as the saved calculations carry them.
    s.results = {
        {Quantity::Resistance, {"Impedance (Z)", "Impedanz (Z)"}},
        {Quantity::Resistance, series ? LangText{"Capacitive Reactance (X<sub>c</sub>)", "Kapazitive Reaktanz (X<sub>c</sub>)"}
                                      : LangText{"Capacitive Reactance (X<sub>C</sub>)", "Kapazitive Reaktanz (X<sub>C</sub>)"}},
        {Quantity::Resistance, {"Inductive Reactance (X<sub>L</sub>)", "Induktive Reaktanz (X<sub>L</sub>)"}},
        {Quantity::Frequency, {"Center Frequency (f<sub>R</sub>)", "Mittenfrequenz (f<sub>R</sub>)"}},
        {Quantity::Frequency, {"Bandwidth (BW)", "Bandbreite (BW)"}},
        {Quantity::Frequency, {"Low Band Edge (f<sub>L</sub>)", "Untere Grenzf. (f<sub>L</sub>)"}},
        {Quantity::Frequency, {"High Band Edge (f<sub>H</sub>)", "Obere Grenzf. (f<sub>H</sub>)"}},
        {Quantity::None, {"Phase Angle (φ)", "Phasenverschiebung (φ)"}, false, {"Degrees", "Grad"}},
        {Quantity::None, {"Quality Factor (Q)", "Güte (Q)"}, false},
    };
    s.example = {
        {.dVal = "33", .dUnit = "Ω", .rVal = 33, .rUnit = "Ω", .eVal2 = "10-100", .dF = 10, .rF = 1, .sndVal = std::nullopt},
        {.dVal = "68", .dUnit = "nF", .rVal = 6.8e-8, .rUnit = "F", .eVal2 = "10-100", .dF = 10, .rF = 1e-9, .sndVal = std::nullopt},
        {.dVal = "47", .dUnit = "µH", .rVal = 4.7e-5, .rUnit = "H", .eVal2 = "10-100", .dF = 10, .rF = 1e-6, .sndVal = std::nullopt},
        {.dVal = "1", .dUnit = "kHz", .rVal = 1000, .rUnit = "Hz", .eVal1 = "0.1", .eVal2 = "1-10", .maxVal = 89, .dF = 1,
         .rF = 1000, .sndVal = 0}};
    // Values below the parts R, L, C (series) or right of the branches
    // (parallel); the frequency beside the source.
    PictureDecl circuit{.name = d.picture, .resistors = true, .schematic = true};
    if (series)
        circuit.labels = {{0, 0.373, 0.31}, {1, 0.594, 0.31}, {2, 0.815, 0.31}, {3, 0.28, 0.45}};
    else
        circuit.labels = {{0, 0.446, 0.46}, {1, 0.685, 0.46}, {2, 0.924, 0.46}, {3, 0.22, 0.68}};
    s.pictures = {circuit, {.name = d.formulaPictures[0]}, {.name = d.formulaPictures[1]}};
    s.resultTexts = {"∞", "-∞"};
    return s;
}

}  // namespace

ResonanceScreen::ResonanceScreen(const ResonanceDecl& decl, QWidget* parent)
    : RlcScreen(declare(decl), {{1, 3.3}, {2, 6.8}, {3, 4.7}}, parent), resonance_(decl) {}

void ResonanceScreen::doCalculation() {
    const double res = value(1), c = value(2), l = value(3), f = value(4);
    const bool series = resonance_.connection == RlcFormulas::Connection::Series;
    const auto r = RlcFormulas::rlc(resonance_.connection, res, c, l, f);
    // "∞" only where a true zero divides: X_C with no C or at DC, f0 with no
    // L or C, Q and the band with no R or C in their denominators. Any other
    // infinity is beyond doubles.
    using Domain::finiteOrBeyond;
    const bool openC = c == 0 || f == 0, noQ = !series && res == 0;
    const Checked shown[] = {finiteOrBeyond(r.z, series && openC),
                             finiteOrBeyond(r.xc, openC),
                             finiteOrBeyond(r.xl),
                             finiteOrBeyond(r.f0, c == 0 || l == 0),
                             finiteOrBeyond(r.bw, noQ),
                             r.fl,
                             finiteOrBeyond(r.fh, noQ),
                             r.phiDeg,
                             finiteOrBeyond(r.q, series ? res == 0 || c == 0 : l == 0)};
    for (int t = 0; t < 9; ++t) showResult(t, shown[t]);
    // The labels run R, L, C as the parts do.
    setRLabel(0, repeatText(1));
    setRLabel(1, repeatText(3));
    setRLabel(2, repeatText(2));
    setRLabel(3, "f = " + repeatText(4));
}
