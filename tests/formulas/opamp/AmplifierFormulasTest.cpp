#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tools/opamp/formulas/AmplifierFormulas.h"

using namespace AmplifierFormulas;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Equal within 1e-6 relative, and the same special value where one is special.
void expectValue(double got, double want, const char* what) {
    if (std::isnan(want)) {
        EXPECT_TRUE(std::isnan(got)) << what << " = " << got;
    } else if (std::isinf(want)) {
        EXPECT_EQ(got, want) << what;
    } else {
        EXPECT_NEAR(got, want, 1e-6 * std::max(1.0, std::fabs(want))) << what;
    }
}

struct AmpCase {
    double r1, t1, r2, t2, vin;
    double gain, gainMin, gainMax, vout, voutMin, voutMax;
};

void expectResult(const Result& r, const AmpCase& c) {
    SCOPED_TRACE(testing::Message() << "R1 " << c.r1 << " R2 " << c.r2 << " VIN " << c.vin);
    expectValue(r.gain, c.gain, "gain");
    expectValue(r.vout, c.vout, "vout");
    // The rows name the two corner values, of gains and voltages alike;
    // "Min." is the lower of them by value.
    expectValue(r.gainMin, std::fmin(c.gainMin, c.gainMax), "gainMin");
    expectValue(r.gainMax, std::fmax(c.gainMin, c.gainMax), "gainMax");
    expectValue(r.voutMin, std::fmin(c.voutMin, c.voutMax), "voutMin");
    expectValue(r.voutMax, std::fmax(c.voutMin, c.voutMax), "voutMax");
}

}  // namespace

TEST(AmplifierFormulas, SpanNamesTheLowestAndHighestValue) {
    struct Case { double a, b, min, max; };
    const Case cases[] = {
        {4.5, 5.5, 4.5, 5.5},
        {-4.5, -5.5, -5.5, -4.5},     // negative: Min. is the lower value, the larger magnitude
        {-5.5, 14.5, -5.5, 14.5},     // across zero both ends stay
        {14.5, -5.5, -5.5, 14.5},
        {0.5, -0.6, -0.6, 0.5},
        {-kInf, -kInf, -kInf, -kInf},
    };
    for (const auto& c : cases) {
        const Span s = spanOf({c.a, c.b});
        EXPECT_EQ(s.min, c.min) << c.a << " " << c.b;
        EXPECT_EQ(s.max, c.max) << c.a << " " << c.b;
    }
    const Span n = spanOf({1.0, std::nan(""), 2.0});
    EXPECT_TRUE(std::isnan(n.min) && std::isnan(n.max));
}

TEST(AmplifierFormulas, InvertingGainsAndBounds) {
    const double nan = std::nan("");
    const AmpCase cases[] = {
        {10e3, 0.05, 10e3, 0.05, 5, -1, -0.95 / 1.05, -1.05 / 0.95, -5, -5 * 0.95 / 1.05, -5 * 1.05 / 0.95},
        {1e3, 0.01, 4.7e3, 0.01, 0.2, -4.7, -4.7 * 0.99 / 1.01, -4.7 * 1.01 / 0.99, -0.94, -0.94 * 0.99 / 1.01,
         -0.94 * 1.01 / 0.99},
        // A negative input gives positive outputs; the bounds follow the magnitude.
        {10e3, 0.05, 10e3, 0.05, -2, -1, -0.95 / 1.05, -1.05 / 0.95, 2, 2 * 0.95 / 1.05, 2 * 1.05 / 0.95},
        {10e3, 0.05, 10e3, 0.05, 0, -1, -0.95 / 1.05, -1.05 / 0.95, 0, 0, 0},
        // R1 = 0: unbounded gains; with VIN = 0 or R2 = 0 as well, 0/0.
        {0, 0.05, 10e3, 0.05, 5, -kInf, -kInf, -kInf, -kInf, -kInf, -kInf},
        {0, 0.05, 10e3, 0.05, 0, -kInf, -kInf, -kInf, nan, nan, nan},
        {0, 0.05, 0, 0.05, 5, nan, nan, nan, nan, nan, nan},
    };
    for (const auto& c : cases) expectResult(inverting(c.r1, c.t1, c.r2, c.t2, c.vin), c);
}

TEST(AmplifierFormulas, NonInvertingGainsBoundsAndDecibels) {
    const AmpCase cases[] = {
        {10e3, 0.05, 10e3, 0.05, 5, 2, 1 + 0.95 / 1.05, 1 + 1.05 / 0.95, 10, 5 + 5 * 0.95 / 1.05, 5 + 5 * 1.05 / 0.95},
        {10e3, 0.05, 10e3, 0.05, -5, 2, 1 + 0.95 / 1.05, 1 + 1.05 / 0.95, -10, -5 - 5 * 0.95 / 1.05,
         -5 - 5 * 1.05 / 0.95},
        {10e3, 0.05, 0, 0.05, 3, 1, 1, 1, 3, 3, 3},  // R2 = 0 is the buffer
        {0, 0.05, 10e3, 0.05, 5, kInf, kInf, kInf, kInf, kInf, kInf},
    };
    for (const auto& c : cases) expectResult(nonInverting(c.r1, c.t1, c.r2, c.t2, c.vin), c);
    EXPECT_NEAR(gainDecibels(2), 6.0206, 1e-4);
    EXPECT_EQ(gainDecibels(1), 0);
    EXPECT_EQ(gainDecibels(kInf), kInf);
}

TEST(AmplifierFormulas, DifferentialBoundsOfFourSeparateResistors) {
    const double gMin = 0.95 / 1.05, gMax = 1.05 / 0.95;
    const AmpCase cases[] = {
        // The matched-pair product alone would give 4.52 .. 5.53; the input
        // divider's own mismatch lowers the smallest value.
        {10e3, 0.05, 10e3, 0.05, 5, 1, gMin, gMax, 5, 4.75 - 0.25 * gMax, 5.25 + 0.25 * gMax},
        // The same difference at a high common-mode level: the mismatch of the
        // pairs lets the output leave the nominal's sign.
        {10e3, 0.05, 10e3, 0.05, 100, 1, gMin, gMax, 5, 49.875 - 50.125 * gMax, 55.125 - 44.875 * gMin},
        {10e3, 0.05, 10e3, 0.05, 10, 1, gMin, gMax, -5, 2.625 - 7.375 * gMin, 2.375 - 7.625 * gMax},
        // Equal inputs: nominally 0, but a mismatched pair passes common mode.
        {10e3, 0.05, 10e3, 0.05, 5, 1, gMin, gMax, 0, 2.625 - 2.375 * gMin, 2.375 - 2.625 * gMax},
        // Exact parts: the bounds meet the nominal.
        {10e3, 0, 22e3, 0, 1, 2.2, 2.2, 2.2, 2.2 * 1.5, 2.2 * 1.5, 2.2 * 1.5},
    };
    const double vin2[] = {10, 105, 5, 5, 2.5};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        expectResult(differential(c.r1, c.t1, c.r2, c.t2, c.vin, vin2[i]), c);
    }
    // 100 V and 105 V with 5 % parts reach about -5.5 .. +14.5 V.
    const Result wide = differential(10e3, 0.05, 10e3, 0.05, 100, 105);
    EXPECT_NEAR(wide.voutMin, -5.53, 0.01);
    EXPECT_NEAR(wide.voutMax, 14.52, 0.01);
    // Matched pairs reduce the four-resistor output to β·(VIN2 - VIN1).
    EXPECT_NEAR(differentialOutput(4.7e3, 47e3, 4.7e3, 47e3, 1.2, 1.5), 3.0, 1e-12);
}

TEST(AmplifierFormulas, SummingOverEightCornersWithMixedSigns) {
    struct Case { double v1, v2; double vout, vmin, vmax; };
    const double lo = 9.5e3, hi = 10.5e3;
    const Case cases[] = {
        {5, 5, -10, -10 * lo / hi, -10 * hi / lo},
        // Inputs of opposite sign: the corners, not the product of the bounds.
        {5, -4, -1, -(lo * 5 / hi - 4), -(hi * 5 / lo - 4)},
        {-4, 5, -1, -(lo * 5 / hi - 4), -(hi * 5 / lo - 4)},
        // One input alone is the inverting amplifier of that input.
        {5, 0, -5, -5 * lo / hi, -5 * hi / lo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "V1 " << c.v1 << " V2 " << c.v2);
        const SummingResult s = summing(10e3, 0.05, 10e3, 0.05, 10e3, 0.05, c.v1, c.v2);
        expectValue(s.beta1, -1, "beta1");
        // By value: Min. is the gain of larger magnitude.
        expectValue(s.beta1Min, -hi / lo, "beta1Min");
        expectValue(s.beta1Max, -lo / hi, "beta1Max");
        expectValue(s.beta2Min, -hi / lo, "beta2Min");
        expectValue(s.beta2Max, -lo / hi, "beta2Max");
        expectValue(s.vout, c.vout, "vout");
        expectValue(s.voutMin, std::fmin(c.vmin, c.vmax), "voutMin");
        expectValue(s.voutMax, std::fmax(c.vmin, c.vmax), "voutMax");
    }
    // The mixed-sign case named in the fault: -1.526 .. -0.524 V.
    const SummingResult mixed = summing(10e3, 0.05, 10e3, 0.05, 10e3, 0.05, 5, -4);
    EXPECT_NEAR(mixed.voutMin, -1.526, 1e-3);
    EXPECT_NEAR(mixed.voutMax, -0.524, 1e-3);
    // Nominally cancelling inputs: the corners lie on both sides of zero.
    const SummingResult cancel = summing(10e3, 0.05, 10e3, 0.05, 10e3, 0.05, -5, 5);
    EXPECT_LT(cancel.voutMin * cancel.voutMax, 0);
    EXPECT_NEAR(std::fabs(cancel.voutMin), std::fabs(cancel.voutMax), 1e-12);
    // Only R3's tolerance changed: nominals stay, bounds move.
    const SummingResult t3 = summing(10e3, 0.05, 10e3, 0.05, 10e3, 0.2, 5, 5);
    expectValue(t3.vout, -10, "vout");
    expectValue(t3.beta1Min, -12e3 / 9.5e3, "beta1Min");
    // Zero resistors: infinite where an input feeds it, 0/0 where none does.
    const SummingResult r1zero = summing(0, 0.05, 10e3, 0.05, 10e3, 0.05, 5, 5);
    expectValue(r1zero.beta1, -kInf, "beta1");
    expectValue(r1zero.vout, -kInf, "vout");
    const SummingResult r1zeroIdle = summing(0, 0.05, 10e3, 0.05, 10e3, 0.05, 0, 5);
    EXPECT_TRUE(std::isnan(r1zeroIdle.vout));
    EXPECT_TRUE(std::isnan(r1zeroIdle.voutMin));
    const SummingResult r3zero = summing(10e3, 0.05, 10e3, 0.05, 0, 0.05, 5, 5);
    expectValue(r3zero.vout, 0, "vout");
    expectValue(r3zero.beta2Min, 0, "beta2Min");
}
