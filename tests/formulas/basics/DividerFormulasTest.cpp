#include <gtest/gtest.h>

#include <cmath>

#include "tools/basics/formulas/DividerFormulas.h"

using namespace DividerFormulas;

namespace {

void near(double actual, double expected, double rel, const char* what) {
    EXPECT_NEAR(actual, expected, rel * std::fabs(expected)) << what;
}

}  // namespace

TEST(VoltageDivider, ResultsAndToleranceBand) {
    struct Case { double r1, t1, r2, t2, vin, vout, vmin, vmax, i, p1, p2, db; };
    const Case cases[] = {
        // The example, then the same pair swapped with each field's tolerance kept.
        {12e3, 0.05, 10e3, 0.05, 5, 2.27273, 2.14932, 2.39726, 227.273e-6, 619.835e-6, 516.529e-6, -6.8485},
        {10e3, 0.05, 12e3, 0.01, 5, 2.72727, 2.65416, 2.80295, 227.273e-6, 516.529e-6, 619.835e-6, -5.2648},
    };
    for (const auto& c : cases) {
        const Divider d = divider(c.r1, c.t1, c.r2, c.t2, c.vin);
        near(d.vout, c.vout, 1e-5, "vout");
        near(d.vmin, c.vmin, 1e-5, "vmin");
        near(d.vmax, c.vmax, 1e-5, "vmax");
        near(d.current, c.i, 1e-5, "current");
        near(d.p1, c.p1, 1e-5, "p1");
        near(d.p2, c.p2, 1e-5, "p2");
        near(d.ptot, c.p1 + c.p2, 1e-5, "ptot");
        near(d.db, c.db, 1e-4, "db");
    }
}

TEST(VoltageDivider, ShortedTopResistorStillCarriesVinOverR2) {
    const Divider d = divider(0, 0.05, 10e3, 0.05, 5);
    EXPECT_DOUBLE_EQ(d.vout, 5);
    EXPECT_DOUBLE_EQ(d.current, 5 / 10e3);
    EXPECT_DOUBLE_EQ(d.p1, 0);
    EXPECT_DOUBLE_EQ(d.db, 0);
    // Both shorted: unbounded current, undefined output; never a finite lie.
    const Divider z = divider(0, 0, 0, 0, 5);
    EXPECT_TRUE(std::isinf(z.current));
    EXPECT_TRUE(std::isnan(z.vout));
}

TEST(VoltageDivider, LevelAdjustmentFindsTheResistor) {
    const double vref = 5 * 10e3 / 22e3;  // the example's Vout taken as 0 dB
    struct Case { double db; bool changeR2; double expected; };
    const Case cases[] = {
        {3, true, 21525.4},
        {-10, true, 2014.43},
        {3, false, 5574.8},
    };
    for (const auto& c : cases) {
        const auto r = resistorForLevel(vref, c.db, 5, 12e3, 10e3, c.changeR2);
        ASSERT_TRUE(r) << c.db;
        near(*r, c.expected, 1e-5, "resistor");
        // With it the divider lands on the target.
        const Divider d = c.changeR2 ? divider(12e3, 0, *r, 0, 5) : divider(*r, 0, 10e3, 0, 5);
        near(d.vout, vref * std::pow(10, c.db / 20), 1e-12, "vout");
    }
    // Out of range: above Vin, a reference of 0 V for R1, the target equal to Vin for R2.
    EXPECT_FALSE(resistorForLevel(vref, 10, 5, 12e3, 10e3, true));
    EXPECT_FALSE(resistorForLevel(vref, 10, 5, 12e3, 10e3, false));
    EXPECT_FALSE(resistorForLevel(0, 3, 5, 12e3, 10e3, false));
    EXPECT_FALSE(resistorForLevel(5, 0, 5, 12e3, 10e3, true));
    EXPECT_FALSE(resistorForLevel(NAN, 0, 5, 12e3, 10e3, true));
}

TEST(VoltageDivider, LevelAgainstReference) {
    EXPECT_NEAR(*levelAgainstReference(2.5, 5, 10), -6.0206, 1e-4);
    EXPECT_NEAR(*levelAgainstReference(1.5, 1.5, 5), 0, 1e-12);
    EXPECT_FALSE(levelAgainstReference(0, 5, 10));
    EXPECT_FALSE(levelAgainstReference(2, 0, 10));
    EXPECT_FALSE(levelAgainstReference(2, 5, 0));
    EXPECT_FALSE(levelAgainstReference(-2, 5, 10));
}

TEST(ExtendedDivider, EveryModeSolvesItsQuantity) {
    struct Case { int mode; double r1, r2, vin, vout, solved, i, p1, p2, db; };
    const Case cases[] = {
        {0, 33, 33, 12, 6, 6, 181.818e-3, 1.09091, 1.09091, -6.0206},
        {1, 33, 33, 12, 6, 12, 181.818e-3, 1.09091, 1.09091, -6.0206},
        {2, 33, 33, 12, 6, 33, 181.818e-3, 1.09091, 1.09091, -6.0206},
        {3, 33, 33, 12, 6, 33, 181.818e-3, 1.09091, 1.09091, -6.0206},
        {2, 10e3, 0, 5, 2, 6666.67, 300e-6, 900e-6, 600e-6, -7.9588},
        {3, 0, 10e3, 5, 2, 15e3, 200e-6, 600e-6, 400e-6, -7.9588},
    };
    for (const auto& c : cases) {
        const Solved s = solve(c.mode, c.r1, c.r2, c.vin, c.vout);
        EXPECT_TRUE(s.valid && s.known) << c.mode;
        near(s.solved, c.solved, 1e-5, "solved");
        near(s.current, c.i, 1e-5, "current");
        near(s.p1, c.p1, 1e-5, "p1");
        near(s.p2, c.p2, 1e-5, "p2");
        near(s.ptot, c.p1 + c.p2, 1e-5, "ptot");
        near(s.db, c.db, 1e-4, "db");
    }
}

TEST(ExtendedDivider, ImpossibleOutputsWarnAndBlankTheSolvedResistor) {
    struct Case { int mode; double vin, vout; };
    const Case cases[] = {
        {2, 12, 13}, {2, 12, 12}, {2, 12, -1},
        {3, 12, 13}, {3, 12, 12}, {3, 12, 0}, {3, 12, -1},
        {2, 12, NAN},
    };
    for (const auto& c : cases) {
        const Solved s = solve(c.mode, 33, 33, c.vin, c.vout);
        EXPECT_FALSE(s.valid) << c.mode << " " << c.vout;
        EXPECT_TRUE(std::isnan(s.solved)) << "never -429 Ω or ∞";
        EXPECT_TRUE(std::isnan(s.current) && std::isnan(s.ptot) && std::isnan(s.db));
    }
    // Modes 0 and 1 make no such test; R1 = 0 still gives Vin/R2.
    const Solved s0 = solve(0, 0, 10e3, 5, 99);
    EXPECT_TRUE(s0.valid);
    EXPECT_DOUBLE_EQ(s0.current, 5 / 10e3);
    const Solved bad = solve(7, 33, 33, 12, 6);
    EXPECT_FALSE(bad.known);
    EXPECT_EQ(bad.current, 0);
    EXPECT_EQ(bad.db, 0);
}

TEST(LoadedDivider, ExampleAndTheCircuitsOwnExtremes) {
    const Loaded l = loaded(12e3, 0.05, 10e3, 0.05, 5, 10e3, 0.05);
    near(l.vout, 1.470588, 1e-6, "vout");
    near(l.db, -10.6296, 1e-4, "db");
    // R1 high with R2 and RL low, and the opposite: 1.37 V and 1.58 V, not 1.27 and 1.69.
    near(l.vmin, 1.368876, 1e-6, "vmin");
    near(l.vmax, 1.576577, 1e-6, "vmax");
    near(l.i1, 294.1176e-6, 1e-6, "i1");
    near(l.i2, 147.0588e-6, 1e-6, "i2");
    near(l.iL, 147.0588e-6, 1e-6, "iL");
    near(l.p1, 1.038062e-3, 1e-6, "p1");
    near(l.p2, 216.263e-6, 1e-5, "p2");
    near(l.pL, 216.263e-6, 1e-5, "pL");
    near(l.ptot, 1.470588e-3, 1e-6, "ptot");

    // The band holds every corner of the tolerances.
    for (int m = 0; m < 8; ++m) {
        const double r1 = 12e3 * (m & 1 ? 1.05 : 0.95), r2 = 10e3 * (m & 2 ? 1.05 : 0.95),
                     rl = 10e3 * (m & 4 ? 1.05 : 0.95);
        const double v = loaded(r1, 0, r2, 0, 5, rl, 0).vout;
        EXPECT_GE(v, l.vmin - 1e-12);
        EXPECT_LE(v, l.vmax + 1e-12);
    }
}

TEST(LoadedDivider, ZeroToleranceHugeLoadAndShortedBranch) {
    const Loaded z = loaded(12e3, 0, 10e3, 0, 5, 10e3, 0);
    EXPECT_DOUBLE_EQ(z.vmin, z.vout);
    EXPECT_DOUBLE_EQ(z.vmax, z.vout);

    const Loaded open = loaded(12e3, 0, 10e3, 0, 5, 1e15, 0);
    near(open.vout, 5 * 10e3 / 22e3, 1e-9, "unloaded");
    EXPECT_LT(open.iL, 1e-12);

    // R2 shorts the output: all of the current in R2, none in RL, nothing undefined.
    const Loaded s = loaded(12e3, 0, 0, 0, 5, 10e3, 0);
    EXPECT_DOUBLE_EQ(s.vout, 0);
    EXPECT_DOUBLE_EQ(s.i2, s.i1);
    EXPECT_DOUBLE_EQ(s.iL, 0);
    EXPECT_FALSE(std::isnan(s.ptot));
}

TEST(CurrentDivider, ExampleBoundsAndShorts) {
    const CurrentDivider c = currentDivider(12e3, 0.05, 10e3, 0.05, 5);
    near(c.itot, 916.667e-6, 1e-5, "itot");
    near(c.i1, 416.667e-6, 1e-5, "i1");
    near(c.i2, 500e-6, 1e-9, "i2");
    near(c.imin, 873.016e-6, 1e-5, "imin");
    near(c.imax, 964.912e-6, 1e-5, "imax");
    near(c.p1, 2.08333e-3, 1e-5, "p1");
    near(c.p2, 2.5e-3, 1e-9, "p2");
    near(c.ptot, 4.58333e-3, 1e-5, "ptot");

    // R = 0: unbounded currents and power, never 0 x infinity.
    const CurrentDivider s = currentDivider(0, 0.05, 10e3, 0.05, 5);
    EXPECT_TRUE(std::isinf(s.i1) && std::isinf(s.itot));
    EXPECT_TRUE(std::isinf(s.p1) && std::isinf(s.ptot));
    EXPECT_DOUBLE_EQ(s.i2, 5e-4);
}

TEST(ResistanceDisplay, ByRange) {
    struct Case { double r, value; const char* unit; double factor; };
    const Case cases[] = {
        {12e3, 12, "kΩ", 1e3},     {0.47, 470, "mΩ", 1e-3}, {2.5e9, 2.5, "GΩ", 1e9},
        {1e12, 1e12, "Ω", 1},      {5e-4, 0.5, "mΩ", 1e-3},    {21525.4, 21.5254, "kΩ", 1e3},
        {999.9, 999.9, "Ω", 1},    {1e6, 1, "MΩ", 1e6},     {0.001, 1, "mΩ", 1e-3},
    };
    for (const auto& c : cases) {
        const ResistanceDisplay d = resistanceDisplay(c.r);
        near(d.value, c.value, 1e-12, c.unit);
        EXPECT_STREQ(d.unit, c.unit) << c.r;
        EXPECT_EQ(d.factor, c.factor) << c.r;
    }
}
