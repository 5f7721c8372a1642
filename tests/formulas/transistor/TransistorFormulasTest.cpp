#include <gtest/gtest.h>

#include <cmath>

#include "tools/transistor/formulas/TransistorFormulas.h"

using namespace TransistorFormulas;

TEST(TransistorStage, ExampleSaturationAndBoundary) {
    const Stage ex = stage(15e3, 15e3, 10, 1, 50);
    EXPECT_NEAR(ex.ve, 0.3, 1e-12);
    EXPECT_NEAR(ex.ie, 20e-6, 1e-15);
    EXPECT_NEAR(ex.alpha, 50.0 / 51, 1e-15);
    EXPECT_NEAR(ex.ic, 19.608e-6, 1e-9);
    EXPECT_NEAR(ex.ib, 0.39216e-6, 1e-10);
    EXPECT_NEAR(ex.vc, 9.7059, 1e-4);
    EXPECT_NEAR(ex.p, 184.70e-6, 1e-8);
    EXPECT_FALSE(ex.saturated);
    EXPECT_NEAR(ex.vR1, 0.294, 1e-3);
    EXPECT_NEAR(ex.vCE, 9.406, 1e-3);

    const Stage sat = stage(15e3, 15e3, 10, 8, 50);
    EXPECT_TRUE(sat.saturated);
    EXPECT_NEAR(sat.ie, 486.67e-6, 1e-8);
    EXPECT_NEAR(sat.ic, 133.33e-6, 1e-8);
    EXPECT_NEAR(sat.ib, 353.33e-6, 1e-8);
    EXPECT_DOUBLE_EQ(sat.vc, 8);
    EXPECT_NEAR(sat.p, 340.67e-6, 1e-8);
    EXPECT_NEAR(sat.vR1, 2.0, 1e-12);
    EXPECT_NEAR(sat.vCE, 0.7, 1e-12);

    // VB = VC exactly (R1 = 0, VB = VSS) is not saturated.
    const Stage edge = stage(0, 15e3, 5, 5, 50);
    EXPECT_DOUBLE_EQ(edge.vc, 5);
    EXPECT_FALSE(edge.saturated);
    EXPECT_EQ(edge.outside, nullptr);

    // Below the base-emitter drop the transistor is off; above the supply the
    // model gives a negative IC: neither stands.
    EXPECT_EQ(stage(15e3, 15e3, 10, 0.5, 50).outside, &kBaseBelowDrop);
    EXPECT_EQ(stage(15e3, 15e3, 10, 0.7, 50).outside, nullptr);
    EXPECT_EQ(stage(15e3, 15e3, 10, 11, 50).outside, &kBaseAboveSupply);
    EXPECT_EQ(ex.outside, nullptr);
}

TEST(TransistorStage, DegenerateInputsGiveNaNNotInfinity) {
    for (const Stage& s : {stage(15e3, 0, 10, 1, 50), stage(15e3, 15e3, 10, 1, -1)}) {
        EXPECT_FALSE(std::isinf(s.ie) || std::isinf(s.alpha) || std::isinf(s.vc) || std::isinf(s.p));
        EXPECT_FALSE(s.saturated);
    }
    EXPECT_TRUE(std::isnan(stage(15e3, 0, 10, 1, 50).ie));
}

TEST(TransistorSwitch, NpnAndPnpExamples) {
    struct Case { double vbe; double rb; double rbDrawn; };
    // NPN (VBE 0.7 V) and PNP (0.9 V) examples: 12 V, 100 Ω, 5 mA, 5 V, VCE 0.6 V.
    for (const Case c : {Case{0.7, 860, 820}, Case{0.9, 820, 680}}) {
        const Switch s = bjtSwitch(12, 100, 5e-3, 5, c.vbe, 0.6, 2.0);
        EXPECT_NEAR(s.ic, 0.12, 1e-15);
        EXPECT_NEAR(s.gain, 24, 1e-12);
        EXPECT_NEAR(s.gain5, 120, 1e-12);
        EXPECT_NEAR(s.rb, c.rb, 1e-9);
        EXPECT_NEAR(s.rbe, 10 * c.rb, 1e-8);
        EXPECT_NEAR(diagramResistor(s.rb, true), c.rbDrawn, 1e-9);
        EXPECT_NEAR(diagramResistor(s.rbe, true), 10 * c.rbDrawn, 1e-8);
        // The worst-case 0.12 A through the load's 11.4 V.
        EXPECT_NEAR(s.pLoad, 1.368, 1e-12);
        EXPECT_NEAR(s.icRated, 0.24, 1e-15);
        EXPECT_NEAR(s.pTransistor, 0.072, 1e-15);
        EXPECT_EQ(warningLine(s, false), "   ");
    }
    EXPECT_NEAR(bjtSwitch(12, 100, 5e-3, 5, 0.7, 0.6, 1.5).icRated, 0.18, 1e-15);
}

TEST(TransistorSwitch, WarningLine) {
    struct Case { double vsw, vbe, vce; const char* en; const char* de; };
    const Case cases[] = {
        {5, 1.0, 0.6, "   ", "   "},
        {5, 1.01, 0.6, "Error: Realistic Ube values are in the range of 0.6 - 0.7V!  ",
         "Fehler: Realistische Ube Werte liegen im Bereich von 0.6 - 0.7V!  "},
        {0.7, 0.7, 12, "   ", "   "},
        {0.5, 0.7, 0.6, "Error:  Ube cannot be higher than Usw! ", "Fehler:  Ube kann nicht größer als Usw sein! "},
        {5, 0.7, 13, "Error:   Uce cannot be higher than Uss!", "Fehler:   Uce kann nicht größer als Uss sein!"},
        {1.0, 1.2, 13,
         "Error: Realistic Ube values are in the range of 0.6 - 0.7V! Ube cannot be higher than Usw! Uce cannot be "
         "higher than Uss!",
         "Fehler: Realistische Ube Werte liegen im Bereich von 0.6 - 0.7V! Ube kann nicht größer als Usw sein! Uce "
         "kann nicht größer als Uss sein!"},
    };
    for (const auto& c : cases) {
        const Switch s = bjtSwitch(12, 100, 5e-3, c.vsw, c.vbe, c.vce, 2);
        EXPECT_EQ(warningLine(s, false), c.en) << c.vbe << " " << c.vsw << " " << c.vce;
        EXPECT_EQ(warningLine(s, true), c.de);
    }
    const Switch forced = bjtSwitch(12, 100, 5e-3, 0.5, 0.7, 13, 2);
    EXPECT_TRUE(std::isnan(forced.rb));
    EXPECT_TRUE(std::isnan(forced.rbe));
    EXPECT_EQ(forced.pLoad, 0);
    EXPECT_NEAR(forced.pTransistor, 0.12 * 13, 1e-12);
}

// Every figure uses the one collector current the base is sized for: the
// powers over IC agree with the voltages the screen was given.
TEST(TransistorSwitch, EveryFigureUsesTheOneCollectorCurrent) {
    struct Case { double vss, rLoad, vce; };
    for (const Case c : {Case{12, 100, 2}, Case{12, 100, 0}, Case{5, 47, 0.3}, Case{24, 1e3, 12}}) {
        const Switch s = bjtSwitch(c.vss, c.rLoad, 5e-3, 5, 0.7, c.vce, 2);
        EXPECT_NEAR(s.pLoad / s.ic, c.vss - c.vce, 1e-12) << c.vss << " " << c.vce;
        EXPECT_NEAR(s.pTransistor / s.ic, c.vce, 1e-12);
        EXPECT_NEAR(s.gain * 5e-3, s.ic, 1e-15);
    }
}

TEST(TransistorSwitch, DiagramResistorsRoundDownToE12) {
    struct Case { double vsw, vbe, ib; bool e12; double drawn; };
    const double exact = (2.0 - 1.0) / 1e-3;
    const Case cases[] = {
        {2, 1, 1e-3, true, 820},                       // exactly 1 kΩ
        {1.8, 0.6, 1e-3, true, 1000},                  // 1200.0000000000002: still E12 1.2 kΩ, one step down
        {2, 1, 1e-3 * (1 + 1e-12), true, 820},         // a bit below 1 kΩ
        {2, 1, 1e-3, false, exact},                    // switch off: unrounded
    };
    for (const auto& c : cases) {
        const Switch s = bjtSwitch(12, 100, c.ib, c.vsw, c.vbe, 0.6, 2);
        EXPECT_NEAR(diagramResistor(s.rb, c.e12), c.drawn, 1e-9) << c.vsw << " " << c.ib;
        EXPECT_NEAR(diagramResistor(s.rbe, c.e12), 10 * c.drawn, 1e-8);
    }
    EXPECT_GT((1.8 - 0.6) / 1e-3, 1200.0);  // the case really is one bit above
    EXPECT_EQ(diagramResistor(0, true), 0);
}

TEST(TransistorSwitch, ZeroLoadOrBaseCurrentGivesNaN) {
    const Switch noLoad = bjtSwitch(12, 0, 5e-3, 5, 0.7, 0.6, 2);
    EXPECT_TRUE(std::isnan(noLoad.ic));
    EXPECT_TRUE(std::isnan(noLoad.pLoad));
    const Switch noBase = bjtSwitch(12, 100, 0, 5, 0.7, 0.6, 2);
    EXPECT_TRUE(std::isnan(noBase.rb));
    EXPECT_TRUE(std::isnan(noBase.gain));
    EXPECT_TRUE(std::isnan(diagramResistor(noBase.rb, true)));
}

TEST(TransistorBiasing, ExampleInEveryTemperatureUnit) {
    for (const auto& [t, unit] : {std::pair{25.0, TemperatureUnit::Celsius}, std::pair{77.0, TemperatureUnit::Fahrenheit},
                                  std::pair{298.15, TemperatureUnit::Kelvin}}) {
        const double tc = celsius(t, unit);
        EXPECT_NEAR(tc, 25, 1e-12);
        const Biasing b = biasing(12, 5e-3, 100, 0.1, 5, 1e-16, tc);
        EXPECT_NEAR(b.ib, 50e-6, 1e-18);
        EXPECT_NEAR(b.ie, 5.05e-3, 1e-15);
        EXPECT_NEAR(b.ibias, 250e-6, 1e-15);
        EXPECT_NEAR(b.vc, 6 + 1.2 / 2.2, 1e-12);
        EXPECT_NEAR(b.rc, (12 - b.vc) / 5e-3, 1e-9);
        EXPECT_NEAR(b.re, 0.1 * b.rc, 1e-9);
        EXPECT_NEAR(b.ve, b.ie * b.re, 1e-12);
        EXPECT_NEAR(b.vbe, 298.15 * kBoltzmannOverCharge * std::log(5e-3 / 1e-16 + 1), 1e-12);
        EXPECT_NEAR(b.vbe, 0.8104, 1e-4);
        EXPECT_NEAR(b.vb, b.vbe + b.ve, 1e-12);
        EXPECT_NEAR(b.r1, (12 - b.vb) / 250e-6, 1e-6);
        EXPECT_NEAR(b.r2, b.vb / 200e-6, 1e-6);
        EXPECT_FALSE(b.belowAbsoluteZero);
    }
}

TEST(TransistorBiasing, DamagedInputs) {
    for (const auto& [t, unit] : {std::pair{-300.0, TemperatureUnit::Celsius}, std::pair{-600.0, TemperatureUnit::Fahrenheit},
                                  std::pair{-5.0, TemperatureUnit::Kelvin}}) {
        const Biasing b = biasing(12, 5e-3, 100, 0.1, 5, 1e-16, celsius(t, unit));
        EXPECT_TRUE(b.belowAbsoluteZero);
        EXPECT_TRUE(std::isnan(b.vbe) && std::isnan(b.vb) && std::isnan(b.r1) && std::isnan(b.r2));
        EXPECT_FALSE(std::isnan(b.rc));
    }
    EXPECT_FALSE(std::isnan(celsius(0, TemperatureUnit::Kelvin)));
    for (double beta : {0.0, -1.0}) {
        const Biasing b = biasing(12, 5e-3, beta, 0.1, 5, 1e-16, 25);
        EXPECT_TRUE(std::isnan(b.ib) && std::isnan(b.vbe) && std::isnan(b.r1));
    }
    EXPECT_TRUE(std::isnan(biasing(12, 5e-3, 100, 0.1, 5, 0, 25).vbe));
    EXPECT_TRUE(std::isnan(biasing(12, 5e-3, 100, 0.1, 1, 1e-16, 25).r2));
}

TEST(MosfetSwitch, BothChannelsOnAndOff) {
    const Mosfet n = nChannel(100, 0.5, 12, true);
    EXPECT_NEAR(n.i, 12 / 100.5, 1e-15);
    EXPECT_NEAR(n.vout, 12 * 0.5 / 100.5, 1e-15);
    EXPECT_NEAR(n.pR, 100 * n.i * n.i, 1e-15);
    EXPECT_NEAR(n.pFet, 0.5 * n.i * n.i, 1e-15);
    const Mosfet p = pChannel(100, 0.5, 12, true);
    EXPECT_NEAR(p.vout, 12 * 100 / 100.5, 1e-12);
    EXPECT_NEAR(p.i, n.i, 1e-15);
    const Mosfet nOff = nChannel(100, 0.5, 12, false), pOff = pChannel(100, 0.5, 12, false);
    EXPECT_EQ(nOff.i, 0);
    EXPECT_EQ(nOff.vout, 12);
    EXPECT_EQ(pOff.vout, 0);
    EXPECT_EQ(pOff.pFet, 0);
    for (const Mosfet& m : {nChannel(0, 0, 12, true), pChannel(0, 0, 12, true)}) {
        EXPECT_TRUE(std::isnan(m.i) && std::isnan(m.vout) && std::isnan(m.pR));
    }
}

TEST(Multivibrators, HalfPeriods) {
    EXPECT_NEAR(halfPeriod(22e3, 47e-6), 22e3 * 47e-6 * 0.6931471805599453, 1e-15);
    EXPECT_NEAR(halfPeriod(2.2e3, 4.7e-6), 7.1671e-3, 1e-7);
    EXPECT_EQ(halfPeriod(0, 1e-6), 0);
    EXPECT_TRUE(std::isnan(halfPeriod(1e300, 1e300)));
}
