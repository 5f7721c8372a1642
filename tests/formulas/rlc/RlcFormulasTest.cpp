#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tools/rlc/formulas/RlcFormulas.h"

using namespace RlcFormulas;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Relative closeness that also matches infinities, zeros and NaN with themselves.
void expectValue(double got, double want, const char* what) {
    if (std::isnan(want)) {
        EXPECT_TRUE(std::isnan(got)) << what << " = " << got;
    } else if (std::isinf(want) || want == 0) {
        EXPECT_EQ(got, want) << what;
    } else {
        EXPECT_NEAR(got, want, 1e-6 * std::fabs(want)) << what;
    }
}
}  // namespace

TEST(RlcTwoPart, ResultsAndImpedanceAngles) {
    // The angle is the impedance's on both connections: capacitive negative,
    // inductive positive.
    struct Case { bool inductor; Connection c; double r, part, f, z, x, fc, tau, phi; };
    const Case cases[] = {
        {false, Connection::Series, 33, 68e-9, 1e6, 33.082865, 2.3405139, 70924.663, 2.244e-6, -4.0569},
        {false, Connection::Parallel, 33, 68e-9, 1e3, 32.996716, 2340.5139, 70924.663, 2.244e-6, -0.80779},
        {false, Connection::Parallel, 33, 68e-9, 70924.66269692306, 33 / std::sqrt(2.0), 33, 70924.663, 2.244e-6, -45},
        {false, Connection::Parallel, 33, 68e-9, 1e6, 2.3346492, 2.3405139, 70924.663, 2.244e-6, -85.9431},
        {true, Connection::Series, 33, 47e-6, 1e3, 33.001321, 0.29530971, 111747.09, 1.4242424e-6, 0.5127136},
        {true, Connection::Parallel, 33, 47e-6, 1e6, 32.795868, 295.30971, 111747.09, 1.4242424e-6, 6.3761836},
        {true, Connection::Parallel, 33, 47e-6, 111747.09, 33 / std::sqrt(2.0), 33, 111747.09, 1.4242424e-6, 45},
    };
    for (const auto& k : cases) {
        const TwoPart t = k.inductor ? rl(k.c, k.r, k.part, k.f) : rc(k.c, k.r, k.part, k.f);
        EXPECT_NEAR(t.z, k.z, 1e-6 * k.z) << k.f;
        EXPECT_NEAR(t.x, k.x, 1e-6 * k.x) << k.f;
        EXPECT_NEAR(t.fc, k.fc, 1e-6 * k.fc) << k.f;
        EXPECT_NEAR(t.tau, k.tau, 1e-6 * k.tau) << k.f;
        EXPECT_NEAR(t.phiDeg, k.phi, 1e-4) << k.f;
    }
}

TEST(RlcTwoPart, ZeroInputsGiveLimitsNotFaults) {
    struct Case { bool inductor; Connection c; double r, part, f, z, x, fc, tau, phi; };
    const Case cases[] = {
        // RC series: an empty R, C or f.
        {false, Connection::Series, 0, 68e-9, 1e6, 2.3405139, 2.3405139, kInf, 0, -90},
        {false, Connection::Series, 33, 0, 1e6, kInf, kInf, kInf, 0, -90},
        {false, Connection::Series, 33, 68e-9, 0, kInf, kInf, 70924.663, 2.244e-6, -90},
        // RC parallel: R shorts the pair, an open C leaves R; never "-0".
        {false, Connection::Parallel, 0, 68e-9, 1e3, 0, 2340.5139, kInf, 0, 0},
        {false, Connection::Parallel, 33, 0, 1e3, 33, kInf, kInf, 0, 0},
        {false, Connection::Parallel, 33, 68e-9, 0, 33, kInf, 70924.663, 2.244e-6, 0},
        // RL series.
        {true, Connection::Series, 0, 47e-6, 1e3, 0.29530971, 0.29530971, 0, kInf, 90},
        {true, Connection::Series, 33, 0, 1e3, 33, 0, kInf, 0, 0},
        {true, Connection::Series, 0, 0, 1e3, 0, 0, kNaN, kNaN, kNaN},
        {true, Connection::Series, 0, 47e-6, 0, 0, 0, 0, kInf, kNaN},
        // RL parallel: an inductor of no reactance shorts the pair.
        {true, Connection::Parallel, 0, 47e-6, 1e6, 0, 295.30971, 0, kInf, 0},
        {true, Connection::Parallel, 33, 0, 1e6, 0, 0, kInf, 0, 90},
        {true, Connection::Parallel, 33, 47e-6, 0, 0, 0, 111747.09, 1.4242424e-6, 90},
        {true, Connection::Parallel, 0, 47e-6, 0, 0, 0, 0, kInf, kNaN},
    };
    for (const auto& k : cases) {
        const TwoPart t = k.inductor ? rl(k.c, k.r, k.part, k.f) : rc(k.c, k.r, k.part, k.f);
        SCOPED_TRACE(testing::Message() << (k.inductor ? "RL " : "RC ") << int(k.c) << " r=" << k.r
                                        << " part=" << k.part << " f=" << k.f);
        expectValue(t.z, k.z, "Z");
        expectValue(t.x, k.x, "X");
        expectValue(t.fc, k.fc, "fc");
        expectValue(t.tau, k.tau, "tau");
        expectValue(t.phiDeg, k.phi, "phi");
        if (k.phi == 0) {
            EXPECT_FALSE(std::signbit(t.phiDeg));
        }
    }
}

TEST(RlcResonance, ExamplesWithTrueBandEdges) {
    const Resonance s = rlc(Connection::Series, 33, 68e-9, 47e-6, 1e3);
    EXPECT_NEAR(s.xc, 2340.513868998461, 1e-9);
    EXPECT_NEAR(s.xl, 0.2953097094374405, 1e-12);
    EXPECT_NEAR(s.f0, 89025.9765612599, 1e-6);
    EXPECT_NEAR(s.z, 2340.45, 0.01);
    EXPECT_NEAR(s.phiDeg, -89.19, 0.005);
    EXPECT_NEAR(s.q, 0.7967, 1e-4);
    EXPECT_NEAR(s.bw, 111747.09, 0.01);
    EXPECT_NEAR(s.fl, 49230, 5);   // not f0 - BW/2 = 33.15 kHz
    EXPECT_NEAR(s.fh, 160980, 5);  // not f0 + BW/2 = 144.9 kHz

    const Resonance p = rlc(Connection::Parallel, 33, 68e-9, 47e-6, 1e3);
    EXPECT_NEAR(p.z, 0.29533514619535395, 1e-12);
    EXPECT_NEAR(p.phiDeg, 89.48722171779396, 1e-9);  // inductive below resonance
    EXPECT_NEAR(p.q, 1.2552188924984784, 1e-12);
    EXPECT_NEAR(p.bw, 70924.66269692306, 1e-6);
    EXPECT_NEAR(p.fl, 60366.69, 0.01);
    EXPECT_NEAR(p.fh, 131291.35, 0.01);
}

TEST(RlcResonance, EdgesAreTheMinus3dBPoints) {
    // At either edge |Z| is sqrt(2) R (series) or R / sqrt(2) (parallel) and
    // the angle is 45 degrees, for high and low Q alike (Q < 0.5 included).
    struct Case { Connection c; double r; };
    const Case cases[] = {{Connection::Series, 33},   {Connection::Series, 1},  {Connection::Series, 200},
                          {Connection::Parallel, 33}, {Connection::Parallel, 5}, {Connection::Parallel, 2000}};
    for (const auto& k : cases) {
        const Resonance s = rlc(k.c, k.r, 68e-9, 47e-6, 1e3);
        ASSERT_GT(s.fl, 0) << k.r;
        EXPECT_NEAR(s.fh - s.fl, s.bw, 1e-9 * s.bw) << k.r;
        EXPECT_NEAR(s.fl * s.fh, s.f0 * s.f0, 1e-9 * s.f0 * s.f0) << k.r;
        const double edgeZ = k.c == Connection::Series ? k.r * std::sqrt(2.0) : k.r / std::sqrt(2.0);
        for (double f : {s.fl, s.fh}) {
            const Resonance at = rlc(k.c, k.r, 68e-9, 47e-6, f);
            EXPECT_NEAR(at.z, edgeZ, 1e-8 * edgeZ) << k.r << " at " << f;
            EXPECT_NEAR(std::fabs(at.phiDeg), 45, 1e-7) << k.r << " at " << f;
        }
    }
}

TEST(RlcResonance, AtResonanceTheCircuitIsResistive) {
    for (Connection c : {Connection::Series, Connection::Parallel}) {
        const double f0 = rlc(c, 33, 68e-9, 47e-6, 1).f0;
        const Resonance at = rlc(c, 33, 68e-9, 47e-6, f0);
        EXPECT_NEAR(at.phiDeg, 0, 1e-9);
        EXPECT_NEAR(at.z, 33, 1e-9);
        // Both show the same sign on the same side of resonance.
        EXPECT_GT(rlc(c, 33, 68e-9, 47e-6, f0 * 2).phiDeg * (c == Connection::Series ? 1 : -1), 0);
    }
}

TEST(RlcResonance, BandEdgeRule) {
    struct Case { double f0, q, low, high; };
    const Case cases[] = {
        {1000, 1e12, 1000, 1000},                  // very sharp: both at f0
        {1000, kInf, 1000, 1000},
        {1000, 0.5, 1000 / (1 + std::sqrt(2.0)), 1000 * (1 + std::sqrt(2.0))},
        {1000, 0.1, 1000 / (5 + std::sqrt(26.0)), 1000 * (5 + std::sqrt(26.0))},  // Q < 0.5: fL stays positive
        {1000, 0, 0, kInf},
        {kInf, 2, kNaN, kNaN},                     // no finite resonance, no band
        {kNaN, 2, kNaN, kNaN},
    };
    for (const auto& k : cases) {
        const BandEdges e = bandEdges(k.f0, k.q);
        SCOPED_TRACE(testing::Message() << "f0=" << k.f0 << " q=" << k.q);
        expectValue(e.low, k.low, "low");
        expectValue(e.high, k.high, "high");
    }
}

TEST(RlcResonance, ZeroInputs) {
    struct Case { Connection c; double r, cap, l, f; double z, phi, q, bw, fl, fh; };
    const Case cases[] = {
        // Series: R = 0 has an infinitely sharp band at f0.
        {Connection::Series, 0, 68e-9, 47e-6, 1e3, 2340.218559289, -90, kInf, 0, 89025.9765612599, 89025.9765612599},
        {Connection::Series, 33, 0, 47e-6, 1e3, kInf, -90, kInf, kNaN, kNaN, kNaN},
        {Connection::Series, 33, 68e-9, 0, 1e3, 2340.746497, -89.1922, 0, kNaN, kNaN, kNaN},
        {Connection::Series, 33, 68e-9, 47e-6, 0, kInf, -90, 0.7967, 111747.09, 49234, 160981},
        {Connection::Series, 0, 0, 0, 0, kInf, -90, kNaN, kNaN, kNaN, kNaN},
        // Series at resonance with R = 0: the angle is undefined.
        {Connection::Series, 0, 1e-6, 1e-6, 1 / (2 * kPi * 1e-6), 0, kNaN, kInf, 0, 159154.9430918953, 159154.9430918953},
        // Parallel: R = 0 shorts the circuit.
        {Connection::Parallel, 0, 68e-9, 47e-6, 1e3, 0, 0, 0, kInf, 0, kInf},
        {Connection::Parallel, 33, 68e-9, 47e-6, 0, 0, 90, 1.2552189, 70924.663, 60366.69, 131291.35},
        {Connection::Parallel, 33, 0, 47e-6, 1e3, 0.29530971, 89.4872, 0, kNaN, kNaN, kNaN},
        {Connection::Parallel, 33, 68e-9, 0, 1e3, 0, 90, kInf, kNaN, kNaN, kNaN},
    };
    for (const auto& k : cases) {
        const Resonance s = rlc(k.c, k.r, k.cap, k.l, k.f);
        SCOPED_TRACE(testing::Message() << int(k.c) << " r=" << k.r << " c=" << k.cap << " l=" << k.l << " f=" << k.f);
        if (std::isnan(k.z) || std::isinf(k.z) || k.z == 0) expectValue(s.z, k.z, "Z");
        else EXPECT_NEAR(s.z, k.z, 1e-4 * k.z);
        if (std::isnan(k.phi)) EXPECT_TRUE(std::isnan(s.phiDeg));
        else EXPECT_NEAR(s.phiDeg, k.phi, 1e-3);
        if (std::isfinite(k.q) && k.q != 0) EXPECT_NEAR(s.q, k.q, 1e-4);
        else expectValue(s.q, k.q, "Q");
        for (auto [got, want, what] : {std::tuple{s.bw, k.bw, "BW"}, {s.fl, k.fl, "fL"}, {s.fh, k.fh, "fH"}}) {
            if (std::isfinite(want) && want != 0) EXPECT_NEAR(got, want, 1e-4 * want) << what;
            else expectValue(got, want, what);
        }
    }
}

TEST(RlcFinders, ComponentForCutOff) {
    // Each finder gives the pair back its cut-off frequency.
    EXPECT_NEAR(capacitanceForRc(33, 1e6), 4.8228771e-9, 1e-15);
    EXPECT_NEAR(resistanceForRc(68e-9, 1e6), 2.3405139, 1e-6);
    EXPECT_NEAR(rc(Connection::Series, 1e3, capacitanceForRc(1e3, 250), 1).fc, 250, 1e-9);
    EXPECT_NEAR(inductanceForRl(33, 1e6), 5.2521131e-6, 1e-12);
    EXPECT_NEAR(resistanceForRl(68e-9, 1e6), 0.4272566, 1e-7);
    EXPECT_NEAR(rl(Connection::Series, resistanceForRl(10e-3, 1e3), 10e-3, 1).fc, 1e3, 1e-9);
    EXPECT_NEAR(inductanceForLc(68e-9, 1e6), 372.50e-9, 0.01e-9);
    EXPECT_NEAR(rlc(Connection::Series, 1, capacitanceForLc(47e-6, 5e4), 47e-6, 1).f0, 5e4, 1e-6);
    // Zero inputs give infinity, never a fault.
    EXPECT_EQ(capacitanceForRc(0, 1e6), kInf);
    EXPECT_EQ(inductanceForRl(33, 0), kInf);
    EXPECT_EQ(inductanceForLc(68e-9, 0), kInf);
    EXPECT_EQ(resistanceForRl(0, 1e6), 0);
}

TEST(RlcFinders, WriteBackRows) {
    struct Case { Component c; double v; const char* text; const char* unit; double rF; const char* decade; double dF; };
    const Case cases[] = {
        {Component::Capacitance, capacitanceForRc(33, 1e6), "4.82", "nF", 1e-9, "1-10", 1},
        {Component::Resistance, resistanceForRc(68e-9, 1e6), "2.34", "Ω", 1, "1-10", 1},
        {Component::Inductance, inductanceForRl(33, 1e6), "5.25", "µH", 1e-6, "1-10", 1},
        {Component::Resistance, resistanceForRl(68e-9, 1e6), "427.26", "mΩ", 1e-3, "100-1000", 100},
        {Component::Inductance, inductanceForRl(1e3, 1e3), "159.15", "mH", 1e-3, "100-1000", 100},
        {Component::Resistance, resistanceForRl(10e-3, 1e3), "62.83", "Ω", 1, "10-100", 10},
        {Component::Resistance, resistanceForRl(1, 1e6), "6.28", "MΩ", 1e6, "1-10", 1},
        {Component::Inductance, inductanceForRl(1, 1e9), "159.15", "pH", 1e-12, "100-1000", 100},
        {Component::Inductance, inductanceForLc(68e-9, 1e6), "372.50", "nH", 1e-9, "100-1000", 100},
        {Component::Resistance, 0.5, "500.00", "mΩ", 1e-3, "100-1000", 100},
        {Component::Resistance, 2.5e9, "2.50", "GΩ", 1e9, "1-10", 1},
        {Component::Resistance, 999.99e9, "999.99", "GΩ", 1e9, "100-1000", 100},
        // Row edges.
        {Component::Capacitance, 1e-12, "1.00", "pF", 1e-12, "1-10", 1},
        {Component::Inductance, 1e-9, "1.00", "nH", 1e-9, "1-10", 1},
        {Component::Inductance, 1, "1.00", "H", 1, "1-10", 1},
        {Component::Capacitance, 999.99, "999.99", "F", 1, "100-1000", 100},
        // The row and decade follow the rounded number.
        {Component::Inductance, 0.99999999e-3, "1.00", "mH", 1e-3, "1-10", 1},
        {Component::Capacitance, 0.99999999e-9, "1.00", "nF", 1e-9, "1-10", 1},
        {Component::Resistance, 9.999, "10.00", "Ω", 1, "10-100", 10},
        {Component::Resistance, 99.999e3, "100.00", "kΩ", 1e3, "100-1000", 100},
        {Component::Capacitance, 0.996e-12, "1.00", "pF", 1e-12, "1-10", 1},
    };
    for (const auto& k : cases) {
        const auto w = writeBack(k.c, k.v);
        ASSERT_TRUE(w.has_value()) << k.v;
        EXPECT_EQ(w->text, k.text) << k.v;
        EXPECT_EQ(w->unit, k.unit) << k.v;
        EXPECT_EQ(w->unitFactor, k.rF) << k.v;
        EXPECT_EQ(w->decade, k.decade) << k.v;
        EXPECT_EQ(w->decadeFactor, k.dF) << k.v;
        EXPECT_EQ(w->baseUnit, k.c == Component::Resistance ? "Ω" : k.c == Component::Capacitance ? "F" : "H");
    }
}

TEST(RlcFinders, WriteBackOutOfRange) {
    struct Case { Component c; double v; };
    const Case cases[] = {
        {Component::Capacitance, 1000},       {Component::Capacitance, 999.996},  // rounds to 1000.00
        {Component::Inductance, 1000},        {Component::Inductance, 0.994e-12},
        {Component::Inductance, 1.59e-13},    {Component::Resistance, 1e12},
        {Component::Resistance, 0.9e-3},      {Component::Resistance, 0},
        {Component::Capacitance, -4.7e-9},    {Component::Resistance, -33},
        {Component::Capacitance, kInf},       {Component::Resistance, kNaN},
        {Component::Resistance, 1e300},       {Component::Inductance, -kInf},
    };
    for (const auto& k : cases) EXPECT_FALSE(writeBack(k.c, k.v).has_value()) << k.v;
}

// Huge and tiny inputs where the true result is finite stay finite: no r²
// or C·L on the way overflows or underflows.
TEST(RlcResonance, HugeInputsStayFinite) {
    EXPECT_DOUBLE_EQ(rlc(Connection::Series, 1e300, 68e-9, 47e-6, 1e3).z, 1e300);
    EXPECT_DOUBLE_EQ(rc(Connection::Series, 1e300, 68e-9, 1e3).z, 1e300);
    EXPECT_DOUBLE_EQ(rl(Connection::Parallel, 1e-300, 1, 1e3).z, 1e-300);
    EXPECT_NEAR(rlc(Connection::Series, 33, 1e-200, 1e-200, 1).f0 * 2 * kPi * 1e-200, 1, 1e-12);
    EXPECT_NEAR(rlc(Connection::Parallel, 1, 1e-300, 1e300, 1).q, 1e-300, 1e-310);
}
