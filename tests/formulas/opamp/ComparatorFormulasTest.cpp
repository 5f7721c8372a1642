#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tools/opamp/formulas/ComparatorFormulas.h"

using namespace ComparatorFormulas;

TEST(ComparatorFormulas, ReferenceAndDecisionInBothConfigurations) {
    EXPECT_EQ(reference(10e3, 10e3, 5), 2.5);
    EXPECT_EQ(reference(10e3, 0, 5), 0);
    EXPECT_EQ(reference(0, 10e3, 5), 5);
    EXPECT_TRUE(std::isnan(reference(0, 0, 5)));

    EXPECT_EQ(configurationOf(0), Configuration::Inverting);
    EXPECT_EQ(configurationOf(1), Configuration::NonInverting);
    EXPECT_EQ(configurationOf(7), Configuration::NonInverting);

    const double nan = std::nan("");
    struct Case { Configuration c; double vin, vref; bool high; };
    const Case cases[] = {
        {Configuration::Inverting, 1, 2.5, true},     {Configuration::Inverting, 3, 2.5, false},
        {Configuration::Inverting, 2.5, 2.5, true},   {Configuration::Inverting, 1, nan, true},
        {Configuration::NonInverting, 1, 2.5, false}, {Configuration::NonInverting, 3, 2.5, true},
        {Configuration::NonInverting, 2.5, 2.5, true}, {Configuration::NonInverting, 1, nan, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(comparatorHigh(c.c, c.vin, c.vref), c.high) << int(c.c) << " " << c.vin << " " << c.vref;
}

TEST(ComparatorFormulas, InputRangeNeverInverted) {
    EXPECT_EQ(inputMaximum(5), 5.0f);
    EXPECT_EQ(inputMaximum(-5), 0.0f);
    EXPECT_EQ(inputMaximum(std::nan("")), 0.0f);
    EXPECT_EQ(clampInput(7, 5), 5.0f);
    EXPECT_EQ(clampInput(-1, 5), 0.0f);
    EXPECT_EQ(clampInput(3, -5), 0.0f);
    EXPECT_EQ(clampInput(std::nanf(""), 5), 0.0f);
    EXPECT_EQ(clampInput(1, 5), 1.0f);
}

TEST(ComparatorFormulas, NonInvertingThresholdsAndClamps) {
    const Thresholds ex = nonInvertingThresholds(100e3, 100e3, 470e3, 2.2e6, 5);
    EXPECT_NEAR(ex.high, 3.034091, 1e-6);
    EXPECT_NEAR(ex.low, 1.965909, 1e-6);
    EXPECT_FALSE(ex.clamped);
    // R3 = R4 puts VH on V+ and VL on 0 exactly: no clamp.
    const Thresholds edge = nonInvertingThresholds(100e3, 100e3, 470e3, 470e3, 5);
    EXPECT_EQ(edge.high, 5);
    EXPECT_EQ(edge.low, 0);
    EXPECT_FALSE(edge.clamped);
    const Thresholds both = nonInvertingThresholds(100e3, 100e3, 2.2e6, 470e3, 5);
    EXPECT_EQ(both.high, 5);
    EXPECT_EQ(both.low, 0);
    EXPECT_TRUE(both.clamped);
    const Thresholds lowOnly = nonInvertingThresholds(100e3, 10e3, 470e3, 470e3, 5);  // VREF 0.45 V
    EXPECT_EQ(lowOnly.low, 0);
    EXPECT_LT(lowOnly.high, 5);
    EXPECT_TRUE(lowOnly.clamped);
    // R3 = 0: no hysteresis. R4 = 0: both at their limits.
    const Thresholds none = nonInvertingThresholds(100e3, 100e3, 0, 2.2e6, 5);
    EXPECT_EQ(none.high, 2.5);
    EXPECT_EQ(none.low, 2.5);
    const Thresholds open = nonInvertingThresholds(100e3, 100e3, 470e3, 0, 5);
    EXPECT_EQ(open.high, 5);
    EXPECT_EQ(open.low, 0);
    EXPECT_TRUE(open.clamped);
    // 0/0 passes neither clamp test.
    const Thresholds undefined = nonInvertingThresholds(100e3, 100e3, 0, 0, 5);
    EXPECT_TRUE(std::isnan(undefined.high) && std::isnan(undefined.low));
    EXPECT_FALSE(undefined.clamped);
}

TEST(ComparatorFormulas, InvertingThresholdsOfZeroResistors) {
    const Thresholds ex = invertingThresholds(100e3, 100e3, 470e3, 5);
    EXPECT_NEAR(ex.low, 2.259615, 1e-6);
    EXPECT_NEAR(ex.high, 2.740385, 1e-6);
    EXPECT_NEAR(ex.high - ex.low, 0.4808, 1e-4);
    struct Case { double r1, r2, r3, low, high; };
    const Case cases[] = {
        {0, 100e3, 470e3, 5, 5},
        {100e3, 0, 470e3, 0, 0},
        {100e3, 100e3, 0, 0, 5},
    };
    for (const auto& c : cases) {
        const Thresholds t = invertingThresholds(c.r1, c.r2, c.r3, 5);
        EXPECT_EQ(t.low, c.low) << c.r1 << " " << c.r2 << " " << c.r3;
        EXPECT_EQ(t.high, c.high) << c.r1 << " " << c.r2 << " " << c.r3;
    }
    const Thresholds undefined = invertingThresholds(0, 0, 470e3, 5);
    EXPECT_TRUE(std::isnan(undefined.low) && std::isnan(undefined.high));
    EXPECT_TRUE(invertingStep(false, undefined, 1).high);
    const Thresholds flat = invertingThresholds(100e3, 100e3, 470e3, 0);
    EXPECT_TRUE(invertingStep(true, flat, 0).high);
}

namespace {

// The output after each input of a sweep, starting from `high`.
template <class Step>
std::vector<bool> sweep(Step step, bool high, const Thresholds& t, const std::vector<double>& inputs) {
    std::vector<bool> out;
    for (double v : inputs) {
        high = step(high, t, v).high;
        out.push_back(high);
    }
    return out;
}

}  // namespace

TEST(ComparatorFormulas, SchmittSweepsUpAndDown) {
    const Thresholds t{2.0, 3.0, false};
    const double justAboveH = std::nextafter(3.0, 4.0), justBelowL = std::nextafter(2.0, 1.0);
    const std::vector<double> up{0, 1, 2, 2.5, 3, justAboveH, 4}, down{4, 3, 2.5, 2, justBelowL, 0};

    // Non-inverting: low until the input reaches VH, high until it drops below VL.
    EXPECT_EQ(sweep(nonInvertingStep, false, t, up),
              (std::vector<bool>{false, false, false, false, true, true, true}));
    EXPECT_EQ(sweep(nonInvertingStep, true, t, down), (std::vector<bool>{true, true, true, true, false, false}));
    // Inverting: high up to and including VH, low until the input is back at VL.
    EXPECT_EQ(sweep(invertingStep, true, t, up), (std::vector<bool>{true, true, true, true, true, false, false}));
    EXPECT_EQ(sweep(invertingStep, false, t, down),
              (std::vector<bool>{false, false, false, true, true, true}));
    // Between the thresholds each keeps whatever state it had.
    for (bool high : {false, true}) {
        EXPECT_EQ(nonInvertingStep(high, t, 2.5).high, high);
        EXPECT_EQ(invertingStep(high, t, 2.5).high, high);
    }
}

TEST(ComparatorFormulas, SwitchReportsTheThresholdNowInEffect) {
    const Thresholds t{2.0, 3.0, false};
    const Decision up = nonInvertingStep(false, t, 3.5);
    EXPECT_TRUE(up.high);
    EXPECT_EQ(up.comparedWith, 3.0);
    EXPECT_EQ(up.inEffect, 2.0);
    const Decision inv = invertingStep(true, t, 3.5);
    EXPECT_FALSE(inv.high);
    EXPECT_EQ(inv.comparedWith, 3.0);
    EXPECT_EQ(inv.inEffect, 2.0);
    const Decision stay = invertingStep(true, t, 1.0);
    EXPECT_EQ(stay.inEffect, 3.0);
}

TEST(ComparatorFormulas, GraphLinesOnTheScaleOfThePicture) {
    const GraphFrame g{20, 100, 500, 300};
    EXPECT_FLOAT_EQ(lineHeight(g, 0, 5), 7);
    EXPECT_FLOAT_EQ(lineHeight(g, 5, 5), 300 - 48);
    EXPECT_FLOAT_EQ(lineHeight(g, 2.5, 5), 7 + 245 * 0.5f);
    EXPECT_FLOAT_EQ(lineY(g, 5, 5), 100 + 48);
    // 0/0 and a NaN reference lie on the bottom edge.
    EXPECT_FLOAT_EQ(lineHeight(g, 0, 0), 0);
    EXPECT_FLOAT_EQ(lineY(g, std::nan(""), 5), 400);
    // Nothing leaves the picture.
    EXPECT_FLOAT_EQ(lineHeight(g, 50, 5), 300);
    EXPECT_FLOAT_EQ(lineHeight(g, -5, 5), 0);
    const GraphFrame half{0, 0, 250, 150};
    EXPECT_FLOAT_EQ(lineHeight(half, 0, 5), 3.5f);
    EXPECT_FLOAT_EQ(lineHeight(half, 5, 5), 150 - 24);
}
