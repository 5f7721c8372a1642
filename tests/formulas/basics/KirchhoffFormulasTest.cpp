#include <gtest/gtest.h>

#include <cmath>

#include "tools/basics/formulas/KirchhoffFormulas.h"

using namespace KirchhoffFormulas;

namespace {

void expectLawsHold(const Network& n, double u, const char* what) {
    const auto& i = n.current;
    const auto& v = n.voltage;
    const double scale = std::fabs(i[RIN]) + 1e-30;
    EXPECT_NEAR(i[RIN], i[R1] + i[R2], 1e-12 * scale) << what;
    EXPECT_NEAR(i[R2], i[R3] + i[RL], 1e-12 * scale) << what;
    EXPECT_EQ(i[R2], i[R4]) << what;
    EXPECT_NEAR(v[RIN] + v[R1], u, 1e-12 * std::fabs(u)) << what;
    EXPECT_NEAR(v[R2] + v[R3] + v[R4], v[R1], 1e-12 * std::fabs(u)) << what;
    EXPECT_EQ(v[R3], v[RL]) << what;
    for (int e = 0; e < ElementCount; ++e) {
        EXPECT_TRUE(std::isfinite(v[e]) && std::isfinite(i[e]) && std::isfinite(n.power[e])) << what << " " << e;
    }
}

}  // namespace

TEST(KirchhoffFormulas, TheExampleNetwork) {
    const Network n = solve(47e3, 68e3, 68e3, 47e3, 5);
    // The values as the screens show them: two decimals in their prefix.
    constexpr double u = 1e-6, m = 1e-3, nano = 1e-9;
    struct Shown { double number, prefix; };
    struct Want { Element e; Shown current, voltage, power; };
    const Want want[] = {
        {RIN, {146.75, u}, {1.47, m}, {215.37, nano}}, {R1, {106.35, u}, {5.00, 1}, {531.60, u}},
        {R2, {40.40, u}, {2.75, 1}, {111.00, u}},      {R3, {5.18, u}, {352.23, m}, {1.82, u}},
        {R4, {40.40, u}, {1.90, 1}, {76.72, u}},       {RL, {35.22, u}, {352.23, m}, {12.41, u}},
    };
    for (const auto& w : want) {
        EXPECT_NEAR(n.current[w.e] / w.current.prefix, w.current.number, 0.005) << w.e;
        EXPECT_NEAR(n.voltage[w.e] / w.voltage.prefix, w.voltage.number, 0.005) << w.e;
        EXPECT_NEAR(n.power[w.e] / w.power.prefix, w.power.number, 0.005) << w.e;
    }
    EXPECT_NEAR(n.voltage[R1], 4.99853, 1e-5);  // shown as 4998.53 mV
    expectLawsHold(n, 5, "example");
}

TEST(KirchhoffFormulas, LawsHoldAcrossValues) {
    struct Case { double r1, r2, r3, r4, u; };
    const Case cases[] = {
        {1e3, 68e3, 68e3, 47e3, 5},  // the fixed 10 Ω of RIN shows
        {10, 10, 10, 10, 12},
        {1e6, 1e3, 1e9, 1, 230},
        {47e3, 68e3, 68e3, 47e3, 1e-6},
    };
    for (const auto& c : cases) expectLawsHold(solve(c.r1, c.r2, c.r3, c.r4, c.u), c.u, "case");
    const Network low = solve(1e3, 68e3, 68e3, 47e3, 5);
    EXPECT_NEAR(low.current[RIN], 4.99e-3, 0.005e-3);
    EXPECT_NEAR(low.current[R1], 4.95e-3, 0.005e-3);
    EXPECT_NEAR(low.voltage[RIN], 49.90e-3, 0.005e-3);
}

TEST(KirchhoffFormulas, ZeroResistorsAreShorts) {
    // R1 = 0 shorts the terminals: the whole source current flows in R1.
    const Network r1 = solve(0, 68e3, 68e3, 47e3, 5);
    expectLawsHold(r1, 5, "R1 = 0");
    EXPECT_EQ(r1.voltage[R1], 0);
    EXPECT_NEAR(r1.current[R1], 0.5, 1e-12);
    EXPECT_EQ(r1.current[R2], 0);

    // A short inside the chain carries the chain current with no voltage.
    const Network r3 = solve(47e3, 68e3, 0, 47e3, 5);
    expectLawsHold(r3, 5, "R3 = 0");
    EXPECT_EQ(r3.voltage[R3], 0);
    EXPECT_EQ(r3.current[RL], 0);
    EXPECT_NEAR(r3.current[R3], r3.voltage[R1] / (68e3 + 47e3), 1e-15);

    for (const auto& c : {std::array<double, 4>{47e3, 0, 68e3, 47e3}, {47e3, 68e3, 68e3, 0}, {47e3, 0, 0, 0}}) {
        expectLawsHold(solve(c[0], c[1], c[2], c[3], 5), 5, "chain short");
    }
    // The whole chain shorted: it takes all of IRIN, R1 none.
    const Network chain = solve(47e3, 0, 0, 0, 5);
    EXPECT_EQ(chain.current[R1], 0);
    EXPECT_NEAR(chain.current[R2], 0.5, 1e-12);
}

TEST(KirchhoffFormulas, UndefinedAndZeroSource) {
    // R1 and the chain both shorted: the split is undefined.
    const Network n = solve(0, 0, 0, 0, 5);
    for (int e = 0; e < ElementCount; ++e) {
        EXPECT_TRUE(std::isnan(n.current[e]) && std::isnan(n.voltage[e]) && std::isnan(n.power[e])) << e;
    }
    const Network off = solve(47e3, 68e3, 68e3, 47e3, 0);
    for (int e = 0; e < ElementCount; ++e) {
        EXPECT_EQ(off.current[e], 0);
        EXPECT_EQ(off.voltage[e], 0);
        EXPECT_EQ(off.power[e], 0);
    }
    const Network offShort = solve(0, 68e3, 0, 47e3, 0);
    for (int e = 0; e < ElementCount; ++e) EXPECT_EQ(offShort.power[e], 0);
}

// A positive source drives every element one way: rounding of a tiny or a
// huge resistor gives no current or voltage of the other sign.
TEST(KirchhoffFormulas, NoElementRunsBackwards) {
    const double rs[] = {1e-300, 1e-20, 1, 4.7e3, 1e20, 1e300};
    for (double a : rs)
        for (double b : rs) {
            const Network n = solve(a, b, b, a, 5);
            for (int e = 0; e < ElementCount; ++e) {
                EXPECT_FALSE(n.current[size_t(e)] < 0) << a << " " << b << " element " << e;
                EXPECT_FALSE(n.voltage[size_t(e)] < 0) << a << " " << b << " element " << e;
            }
        }
}

// A source or resistors near the largest double: every current and voltage
// stays finite and runs the source's way (the products used to overflow,
// IRIN read -inf for 1e308 V).
TEST(KirchhoffFormulas, HugeSourceOrResistorsStayFinite) {
    const std::array<double, 5> cases[] = {
        {100, 100, 100, 100, 1e308}, {1e308, 1e308, 1e308, 1e308, 5}, {1e308, 1, 1e308, 1, 1e308}, {47e3, 0, 1e308, 0, 5}};
    for (const auto& c : cases) {
        const Network n = solve(c[0], c[1], c[2], c[3], c[4]);
        for (int e = 0; e < ElementCount; ++e) {
            EXPECT_TRUE(std::isfinite(n.current[size_t(e)])) << c[0] << " " << c[4] << " element " << e;
            EXPECT_TRUE(std::isfinite(n.voltage[size_t(e)])) << c[0] << " " << c[4] << " element " << e;
            EXPECT_FALSE(n.current[size_t(e)] < 0) << e;
        }
    }
    // 1e308 V into 10 Ω and 50 Ω: nearly all of it across the pair.
    const Network big = solve(100, 100, 100, 100, 1e308);
    EXPECT_NEAR(big.current[RIN] / 1e308, solve(100, 100, 100, 100, 1).current[RIN], 1e-15);
}
