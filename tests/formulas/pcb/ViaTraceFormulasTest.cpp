#include <gtest/gtest.h>

#include <cmath>

#include "tools/pcb/formulas/TraceFormulas.h"
#include "tools/pcb/formulas/ViaFormulas.h"

using namespace ViaFormulas;
using namespace TraceFormulas;

TEST(ViaFormulas, ViaExampleAndWhatEachInputMoves) {
    const Via v = via(0.3e-3, 43e-6, 1.5e-3, 0.6e-3, 0.8e-3, 4.2);
    EXPECT_NEAR(v.area, 4.6335e-8, 1e-12);
    EXPECT_NEAR(v.resistance, 0.5581e-3, 1e-7);
    EXPECT_NEAR(v.inductance.value, 1.1987e-9, 1e-13);
    // The pad capacitance takes the board thickness, not the antipad twice.
    EXPECT_NEAR(v.capacitance.value, 1.04895e-12, 1e-16);
    EXPECT_NEAR(via(0.3e-3, 43e-6, 3e-3, 0.6e-3, 0.8e-3, 4.2).capacitance.value, 2 * v.capacitance.value, 1e-18);
    // d = 4h: the logarithm vanishes.
    EXPECT_NEAR(via(4e-3, 43e-6, 1e-3, 0.6e-3, 0.8e-3, 4.2).inductance.value, 200e-9 * 1e-3, 1e-18);
}

// Outside the domain no value and its reason; at the boundary the limit.
TEST(ViaFormulas, DomainEdges) {
    struct Case { const char* name; Checked r; const DomainWarning* why; double limit; };
    const double inf = HUGE_VAL;
    const Case cases[] = {
        {"antipad = pad", via(0.3e-3, 43e-6, 1.5e-3, 0.8e-3, 0.8e-3, 4.2).capacitance, nullptr, inf},
        {"antipad < pad", via(0.3e-3, 43e-6, 1.5e-3, 0.9e-3, 0.8e-3, 4.2).capacitance, &kAntipadNotLarger, 0},
        {"εr below 1", via(0.3e-3, 43e-6, 1.5e-3, 0.6e-3, 0.8e-3, 0).capacitance, &kPermittivityBelowOne, 0},
        {"h below d/(4e)", via(20e-3, 43e-6, 1e-3, 0.6e-3, 0.8e-3, 4.2).inductance, &kBoardTooThin, 0},
        {"no board", via(0.3e-3, 43e-6, 0, 0.6e-3, 0.8e-3, 4.2).inductance, nullptr, 0},
        {"equal diameters: C", coax(1, 1, 4.2).capPerFoot, nullptr, inf},
        {"equal diameters: Z", coax(1, 1, 4.2).z0, nullptr, 0},
        {"inner wider", coax(2, 1, 4.2).z0, &kInnerNotSmaller, 0},
        {"inner wider: L", coax(2, 1, 4.2).indPerFoot, &kInnerNotSmaller, 0},
        {"both zero", coax(0, 0, 4.2).z0, &kInnerNotSmaller, 0},
        {"εr 0.5", coax(1, 10, 0.5).z0, &kPermittivityBelowOne, 0},
        {"huge ratio stays finite", coax(1e-300, 1e300, 1).z0, nullptr, 138 * 600},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.r.warning, c.why) << c.name;
        if (c.why) continue;
        if (std::isinf(c.limit)) EXPECT_EQ(c.r.value, c.limit) << c.name;
        else EXPECT_NEAR(c.r.value, c.limit, 1e-9) << c.name;
    }
}

TEST(ViaFormulas, PlanePair) {
    const PlanePair p = planePair(0.01, 0.01, 0.001, 4.2, 1);
    EXPECT_NEAR(p.capacitance.value, 3.7188e-12, 1e-16);
    EXPECT_NEAR(p.inductance, 1.2566e-9, 1e-13);
    // Longer and narrower: more inductance; doubled height halves C, doubles L.
    EXPECT_NEAR(planePair(0.005, 0.02, 0.001, 4.2, 1).inductance, 4 * p.inductance, 1e-15);
    const PlanePair twice = planePair(0.01, 0.01, 0.002, 4.2, 1);
    EXPECT_NEAR(twice.capacitance.value, p.capacitance.value / 2, 1e-18);
    EXPECT_NEAR(twice.inductance, 2 * p.inductance, 1e-18);
    EXPECT_TRUE(std::isinf(planePair(0.01, 0.01, 0, 4.2, 1).capacitance.value));
    // εr below 1: no capacitance, with the reason; L does not depend on it.
    const PlanePair belowOne = planePair(0.01, 0.01, 0.001, 0.5, 1);
    EXPECT_EQ(belowOne.capacitance.warning, &kPermittivityBelowOne);
    EXPECT_NEAR(belowOne.inductance, p.inductance, 1e-18);
    EXPECT_TRUE(planePair(0.01, 0.01, 0.001, 1, 1).capacitance.hasValue());
}

TEST(ViaFormulas, Coax) {
    const Coax c = coax(1, 10, 4.2);
    EXPECT_NEAR(c.z0.value, 67.337, 1e-3);
    EXPECT_NEAR(c.capPerFoot.value, 30.887, 1e-3);
    EXPECT_NEAR(c.indPerFoot.value, 140.4, 1e-9);
    EXPECT_NEAR(coax(0.04 * 25.4, 2.54, 1).z0.value, 138 * std::log10(2.5), 1e-9);
}

TEST(TraceFormulas, Temperatures) {
    EXPECT_DOUBLE_EQ(celsius(77, "F"), 25);
    EXPECT_DOUBLE_EQ(celsius(298.15, "K"), 25);
    EXPECT_DOUBLE_EQ(celsius(25, "°C"), 25);
    EXPECT_DOUBLE_EQ(celsius(25, nullptr), 25);
    EXPECT_DOUBLE_EQ(riseCelsius(36, "F"), 20);
    EXPECT_DOUBLE_EQ(riseCelsius(20, "K"), 20);
}

TEST(TraceFormulas, WidthExamplesTraceRunsAtAmbientPlusRise) {
    const double hMil = 43e-6 / kMetresPerMil;
    const Width ext = traceWidth(Layer::External, 0.5, 43e-6, hMil, 20, 25, 0.1, 24, 0.0168);
    EXPECT_NEAR(ext.width.value, 6.17124e-5, 1e-9);
    EXPECT_NEAR(ext.resistance.value, 0.681995, 1e-5);  // at 45 °C
    EXPECT_NEAR(ext.drop.value, 0.340997, 1e-5);
    EXPECT_NEAR(ext.loss.value, 0.170499, 1e-5);
    EXPECT_DOUBLE_EQ(ext.spacing, 1e-4);
    const Width in = traceWidth(Layer::Internal, 0.5, 43e-6, hMil, 20, 25, 0.1, 24, 0.0168);
    EXPECT_NEAR(in.width.value / ext.width.value, std::pow(2, 1 / 0.725), 1e-9);
    EXPECT_DOUBLE_EQ(in.spacing, 5e-5);
    // A negative rise counts by its size; one ounce is 1.378 mil.
    EXPECT_DOUBLE_EQ(traceWidth(Layer::External, 0.5, 43e-6, hMil, -20, 25, 0.1, 24, 0.0168).width.value, ext.width.value);
    EXPECT_NEAR(minWidth(Layer::External, 1, 10, kMilPerOunce), 0.3004e-3, 1e-6);  // the familiar 11.8 mil
    EXPECT_TRUE(std::isinf(minWidth(Layer::External, 1, 0, kMilPerOunce)));
}

// No width without a current, a rise or copper, and none beyond the charts the relation
// was fitted to; the spacing does not depend on them.
TEST(TraceFormulas, WidthOnlyWithinTheCharts) {
    const double hMil = 43e-6 / kMetresPerMil;
    struct Case { Layer layer; double amps, hMil, rise; const DomainWarning* why; };
    const Case cases[] = {
        {Layer::External, 0.5, hMil, 0, &kNoRise},       {Layer::External, 0.5, 0, 20, &kNoCopper},
        {Layer::External, 0, hMil, 20, &kNoCurrent},      {Layer::Internal, 0, hMil, 0, &kNoCurrent},
        {Layer::External, 1e19, hMil, 20, &kBeyondCharts}, {Layer::External, 35, 4 * hMil, 100, nullptr},
        {Layer::External, 35.1, 4 * hMil, 100, &kBeyondCharts}, {Layer::Internal, 17.6, 4 * hMil, 100, &kBeyondCharts},
        {Layer::External, 0.5, hMil, 101, &kBeyondCharts}, {Layer::External, 20, 0.1, 10, &kBeyondCharts},  // too wide
    };
    for (const Case& c : cases) {
        const Width w = traceWidth(c.layer, c.amps, 43e-6, c.hMil, c.rise, 25, 0.1, 24, 0.0168);
        EXPECT_EQ(w.width.warning, c.why) << c.amps << " A, rise " << c.rise;
        EXPECT_EQ(w.loss.warning, c.why);
        EXPECT_DOUBLE_EQ(w.spacing, c.layer == Layer::External ? 1e-4 : 5e-5);
    }
}

TEST(TraceFormulas, ResistanceAboutTwentyFive) {
    EXPECT_NEAR(resistance(0.0168, 0.1, 1e-3, 43e-6, 25), 39.07e-3, 1e-5);
    EXPECT_NEAR(resistance(0.0168, 0.1, 1e-3, 43e-6, 85), 48.12e-3, 1e-5);
    EXPECT_NEAR(resistance(0.0168, 0.1, 1e-3, 43e-6, -40), 29.26e-3, 1e-5);
    EXPECT_NEAR(resistance(0.0168, 0.0254, 0.254e-3, 34.798e-6, 25), 48.28e-3, 1e-5);
}

TEST(TraceFormulas, SpacingRowEdges) {
    struct {
        double v, external, internal;  // mm
    } rows[] = {
        {30, 0.1, 0.05},     {30.5, 0.6, 0.1},    {100, 0.6, 0.1},   {100.5, 0.6, 0.2}, {150, 0.6, 0.2},
        {150.5, 1.25, 0.2},  {300, 1.25, 0.2},    {300.5, 2.5, 0.25}, {500, 2.5, 0.25}, {501, 2.505, 0.2525},
        {1000, 5, 1.5},      {0, 0.1, 0.05},
    };
    for (const auto& r : rows) {
        EXPECT_NEAR(minSpacing(Layer::External, r.v), r.external / 1000, 1e-12) << r.v;
        EXPECT_NEAR(minSpacing(Layer::Internal, r.v), r.internal / 1000, 1e-12) << r.v;
    }
    // No voltage (a field emptied or unreadable) is no row's.
    EXPECT_TRUE(std::isnan(minSpacing(Layer::External, std::nan(""))));
    EXPECT_TRUE(std::isnan(minSpacing(Layer::Internal, std::nan(""))));
}
