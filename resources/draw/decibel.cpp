// Draws the pictures of the Decibel Tools: the formula of each source of the
// cross converter, gain and loss, VSWR and bit depth, and the two nomogram
// scales (for the info texts; the screens draw them at their shown size).
// Black on a transparent ground; "-v" variants write V for voltages.
//
//   g++ -std=c++20 -fPIC -I../.. decibel.cpp ../../tools/decibel/NomogramDrawing.cpp \
//       $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_decibel
//   QT_QPA_PLATFORM=offscreen /tmp/draw_decibel ..
#include <QGuiApplication>

#include <cmath>

#include "formula_kit.h"
#include "tools/decibel/NomogramDrawing.h"

namespace {

// The nomograms as a phone scrolls them: a margin of half a 320-point screen
// on each side, so the value under a centred reading line is the offset's.
bool nomogramPicture(const QString& dir, const QString& name, nomogram::Kind kind, double pointsPerStep, QChar letter) {
    nomogram::Layout l;
    l.kind = kind;
    l.margin = 160;
    l.letter = letter;
    l.width = 2 * l.margin + nomogram::steps(kind) * pointsPerStep;
    schem::Sheet s(int(std::ceil(l.width)), int(nomogram::kHeight));
    nomogram::draw(s.p(), l, Qt::black);
    return s.save(dir, name);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    struct F { const char* name; QStringList text; };
    const F formulas[] = {
        // Cross converter, one per source field (power, dBW, dBm, RMS, peak-to-peak, dBµV, dBV, dBu).
        {"Calc32Sub1_pic01", {"%_{eff} = √(P · Z)", "dBm = 10 · log₁₀(P / 1 mW)"}},
        {"Calc32Sub1_pic02", {"P = 10^(dBW / 10) · 1 W", "%_{eff} = √(P · Z)"}},
        {"Calc32Sub1_pic03", {"P = 10^(dBm / 10) · 1 mW", "%_{eff} = √(P · Z)"}},
        {"Calc32Sub1_pic04", {"P = %_{eff}² / Z", "%_{pp} = 2 · √2 · %_{eff}"}},
        {"Calc32Sub1_pic05", {"%_{eff} = %_{pp} / (2 · √2)", "P = %_{eff}² / Z"}},
        {"Calc32Sub1_pic06", {"%_{eff} = 10^((dBµV − 120) / 20) · 1 V", "P = %_{eff}² / Z"}},
        {"Calc32Sub1_pic07", {"%_{eff} = 10^(dBV / 20) · 1 V", "P = %_{eff}² / Z"}},
        {"Calc32Sub1_pic08", {"%_{eff} = 10^(dBu / 20) · 0.7746 V", "0.7746 V = √(1 mW · 600 Ω)"}},
        // Gain and loss.
        {"Calc32Sub2_pic01", {"G = 20 · log₁₀(%_{1} / %_{2}) dB", "%_{1} / %_{2} = 10^(G / 20)"}},
        {"Calc32Sub2_pic02", {"G = 10 · log₁₀(P1 / P2) dB", "P1 / P2 = 10^(G / 10)"}},
        // VSWR four ways.
        {"Calc32Sub5_pic01", {"Γ = (S − 1) / (S + 1)", "RL = −20 · log₁₀ Γ", "ML = −10 · log₁₀(1 − Γ²)"}},
        {"Calc32Sub5_pic02", {"S = (1 + Γ) / (1 − Γ)"}},
        {"Calc32Sub5_pic03", {"Γ = 10^(−RL / 20)"}},
        {"Calc32Sub5_pic04", {"Γ = √(P_rev / P_fwd)", "S = (1 + Γ) / (1 − Γ)"}},
        // Bits.
        {"Calc32Sub6_pic01", {"DR = 20 · log₁₀(2ⁿ) dB ≈ 6.02 · n dB"}},
    };
    for (const F& f : formulas) {
        QStringList t = f.text;
        for (QString& l : t) l.replace("P_rev", "P_{rev}").replace("P_fwd", "P_{fwd}");
        if (!formula::save(dir, f.name, t)) return 1;
    }
    using nomogram::Kind;
    if (!nomogramPicture(dir, "Calc32Sub3_pic01", Kind::Levels, 4.15, 'U')) return 1;
    if (!nomogramPicture(dir, "Calc32Sub4_pic01", Kind::Ratios, 597.0 / 26.0, 'U')) return 1;
    if (!nomogramPicture(dir, "Calc32Sub4_pic01-v", Kind::Ratios, 597.0 / 26.0, 'V')) return 1;
    return 0;
}
