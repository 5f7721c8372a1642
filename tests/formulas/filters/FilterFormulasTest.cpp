#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>

#include "tools/filters/formulas/FilterFormulas.h"

using namespace FilterFormulas;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
}

// Each first-order filter takes its cut-off from the right pair: the
// inverting low-pass from the feedback R2, the high-passes from R1.
TEST(FilterFormulas, FirstOrderCornersAndGains) {
    struct Case { const char* name; FirstOrder r; double fc, gain; };
    const Case cases[] = {
        {"inverting low-pass", invertingLowPass(68e3, 10e-9, 47e3), 338.6275, -0.691176},
        {"inverting high-pass", invertingHighPass(68e3, 10e-9, 47e3), 234.0514, -0.691176},
        {"inverting, R1 = R2", invertingLowPass(10e3, 10e-9, 10e3), 1591.549, -1.0},
        {"non-inverting", nonInverting(68e3, 10e-9, 47e3, 10e3), 234.0514, 1.212766},
        {"non-inverting follower", nonInverting(1e3, 1e-6, 1e3, 0), 159.1549, 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.r.fc, c.fc, 1e-3) << c.name;
        EXPECT_NEAR(c.r.gain, c.gain, 1e-6) << c.name;
        EXPECT_NEAR(c.r.gainAtCutOff, c.gain / std::sqrt(2.0), 1e-6) << c.name;
    }
    // fc of the low-pass does not depend on R1, nor the high-pass's on R2.
    EXPECT_EQ(invertingLowPass(1, 10e-9, 47e3).fc, invertingLowPass(1e6, 10e-9, 47e3).fc);
    EXPECT_EQ(invertingHighPass(68e3, 10e-9, 1).fc, invertingHighPass(68e3, 10e-9, 1e6).fc);
}

TEST(FilterFormulas, ZeroInputsGiveLimitsOrNoValue) {
    EXPECT_EQ(cornerFrequency(0, 10e-9), kInf);
    EXPECT_EQ(cornerFrequency(1e3, 0), kInf);
    EXPECT_EQ(invertingLowPass(0, 10e-9, 47e3).gain, -kInf);
    EXPECT_TRUE(std::isnan(invertingLowPass(0, 10e-9, 0).gain));
    EXPECT_EQ(nonInverting(1e3, 1e-9, 0, 10e3).gain, kInf);
    EXPECT_TRUE(std::isnan(nonInverting(1e3, 1e-9, 0, 0).gain));
}

// The gains of the whole transfer function against a direct evaluation of
// |H(jω)| at the band centre and at the corners.
TEST(FilterFormulas, BandPassGainsFollowTheTransferFunction) {
    auto hInv = [](double r1, double c1, double r2, double c2, double f) {
        const double w = 2 * M_PI * f;
        return r2 * w * c1 / (std::hypot(1, w * r1 * c1) * std::hypot(1, w * r2 * c2));
    };
    struct Case { double r1, c1, r2, c2; };
    for (const Case c : {Case{47e3, 10e-9, 68e3, 10e-9}, Case{10e3, 1e-6, 10e3, 1e-9}, Case{1e3, 1e-6, 100e3, 10e-9}}) {
        const auto b = invertingBandPass(c.r1, c.c1, c.r2, c.c2);
        EXPECT_NEAR(-b.gain, hInv(c.r1, c.c1, c.r2, c.c2, std::sqrt(b.lower * b.upper)), 1e-9);
        EXPECT_NEAR(-b.gainAtCorners, hInv(c.r1, c.c1, c.r2, c.c2, b.lower), 1e-9);
        EXPECT_NEAR(-b.gainAtCorners, hInv(c.r1, c.c1, c.r2, c.c2, b.upper), 1e-9);
    }
    // Non-inverting, from the circuit's impedances as built (ideal op-amp):
    // C2 in series, R2 to ground, then R1 in series and C1 to ground.
    auto hNon = [](double r1, double c1, double r2, double c2, double a, double f) {
        using C = std::complex<double>;
        const C jw(0, 2 * M_PI * f);
        const C zc1 = 1.0 / (jw * c1), zc2 = 1.0 / (jw * c2);
        const C tail = r1 + zc1, node = r2 * tail / (r2 + tail);
        return std::abs(a * node / (node + zc2) * zc1 / tail);
    };
    struct NonCase { double r1, c1, r2, c2, r3, r4; };
    for (const NonCase c : {NonCase{47e3, 10e-9, 68e3, 10e-9, 47e3, 47e3}, NonCase{1e3, 1e-9, 100e3, 1e-6, 10e3, 0},
                            NonCase{10e3, 10e-9, 10e3, 10e-9, 1e3, 9e3}}) {
        const auto b = nonInvertingBandPass(c.r1, c.c1, c.r2, c.c2, c.r3, c.r4);
        const double a = 1 + c.r4 / c.r3;
        EXPECT_NEAR(b.gain, hNon(c.r1, c.c1, c.r2, c.c2, a, std::sqrt(b.lower * b.upper)), 1e-9);
        EXPECT_NEAR(b.gainAtCorners, hNon(c.r1, c.c1, c.r2, c.c2, a, b.lower), 1e-9);
        EXPECT_NEAR(b.gainAtCorners, hNon(c.r1, c.c1, c.r2, c.c2, a, b.upper), 1e-9);
    }
    // Corners three decades apart: the plain -R2/R1 and -R2/R1/√2.
    const auto wide = invertingBandPass(10e3, 1e-6, 10e3, 1e-9);
    EXPECT_NEAR(wide.gain, -1.0, 2e-3);
    EXPECT_NEAR(wide.gainAtCorners, -1 / std::sqrt(2.0), 2e-3);
}

// Which corner is which, and the order check: below, equal, above, a zero.
TEST(FilterFormulas, BandPassCornersAndOrder) {
    // Inverting: R1·C1 the lower corner, R2·C2 the upper one. The example
    // (R1 47k, R2 68k, 10 nF each) has its upper corner below its lower one.
    const auto inv = invertingBandPass(47e3, 10e-9, 68e3, 10e-9);
    EXPECT_NEAR(inv.lower, 338.6275, 1e-3);
    EXPECT_NEAR(inv.upper, 234.0514, 1e-3);
    EXPECT_TRUE(inv.wrongOrder);
    EXPECT_FALSE(invertingBandPass(68e3, 10e-9, 47e3, 10e-9).wrongOrder);
    EXPECT_FALSE(invertingBandPass(47e3, 10e-9, 47e3, 10e-9).wrongOrder);  // equal
    // Non-inverting: R2·C2 the lower corner, R1·C1 the upper one.
    const auto non = nonInvertingBandPass(47e3, 10e-9, 68e3, 10e-9, 47e3, 47e3);
    EXPECT_NEAR(non.lower, 234.0514, 1e-3);
    EXPECT_NEAR(non.upper, 338.6275, 1e-3);
    EXPECT_FALSE(non.wrongOrder);
    // The example's corners lie close and its sections load each other: 0.74
    // at the centre and at the corners, not 2 and 1.41 (nor 1.18 and 1.16).
    EXPECT_NEAR(non.gain, 0.743169, 1e-6);
    EXPECT_NEAR(non.gainAtCorners, 0.738324, 1e-6);
    EXPECT_TRUE(nonInvertingBandPass(68e3, 10e-9, 47e3, 10e-9, 1, 1).wrongOrder);
    // A zero R2: the lower corner at infinity lies above the upper one.
    EXPECT_TRUE(nonInvertingBandPass(47e3, 10e-9, 0, 10e-9, 47e3, 47e3).wrongOrder);
    // No value, no order.
    EXPECT_FALSE(invertingBandPass(0, 0, 0, 0).wrongOrder);
}

TEST(FilterFormulas, BandPassZeroInputs) {
    // A zero R1 is a pure differentiator into R2 ∥ C2: -C1/C2, not -∞.
    const auto shorted = invertingBandPass(0, 20e-9, 68e3, 10e-9);
    EXPECT_EQ(shorted.lower, kInf);
    EXPECT_NEAR(shorted.gain, -2.0, 1e-12);
    EXPECT_TRUE(std::isnan(invertingBandPass(0, 0, 0, 0).gain));
    EXPECT_EQ(nonInvertingBandPass(47e3, 10e-9, 68e3, 10e-9, 0, 47e3).gain, kInf);
}
