#include <gtest/gtest.h>

#include <cmath>

#include "tools/basics/formulas/TargetSearchFormulas.h"

using namespace TargetSearch;

namespace {

void expectRel(double actual, double expected, double rel, const std::string& what) {
    EXPECT_NEAR(actual, expected, rel * std::fabs(expected)) << what;
}

}  // namespace

TEST(ClosestSeries, NeighboursAndDeviationsOfEverySeries) {
    // 36 Ω: its own series E24 is named, the neighbours are strictly below and above.
    const double lower[] = {33, 33, 33, 34.8, 35.7};
    const double higher[] = {47, 39, 39, 36.5, 36.5};
    for (size_t i = 0; i < kAllSeries.size(); ++i) {
        const Neighbour n = neighbour(Component::Resistor, 36, kAllSeries[i]);
        expectRel(n.lower, lower[i], 1e-12, kAllSeries[i]);
        expectRel(n.higher, higher[i], 1e-12, kAllSeries[i]);
    }
    const Neighbour e6 = neighbour(Component::Resistor, 36, "E6");
    EXPECT_NEAR(*e6.lowerDeviation, 8.3333, 1e-4);
    EXPECT_NEAR(*e6.higherDeviation, 30.5556, 1e-4);

    const Neighbour k = neighbour(Component::Resistor, 1000, "E6");
    EXPECT_DOUBLE_EQ(k.lower, 680);
    EXPECT_DOUBLE_EQ(k.higher, 1500);
    EXPECT_NEAR(*k.lowerDeviation, 32.0, 1e-9);
    EXPECT_NEAR(*k.higherDeviation, 50.0, 1e-9);
}

TEST(ClosestSeries, AvailabilityLists) {
    EXPECT_EQ(availability(36, 5), "E24");
    EXPECT_EQ(availability(1000, 5), "E6, E12, E24, E48, E96");
    EXPECT_EQ(availability(1000, 3), "E6, E12, E24");
    EXPECT_EQ(availability(1234, 5), "");
    EXPECT_EQ(availability(0, 5), "");
    EXPECT_EQ(availability(-1000, 5), "");
    EXPECT_EQ(availability(INFINITY, 5), "");
    // Reached by arithmetic rather than typed: still the series value.
    EXPECT_EQ(availability(18 * 1e-6, 3), "E12, E24");
}

TEST(ClosestSeries, MissingNeighbourIsNoneNotMinusHundredPercent) {
    // The series go on in every decade; past 1.5e308 the next E12 value, 1.8e308, is no double.
    const Neighbour top = neighbour(Component::Resistor, 1.7e308, "E12");
    EXPECT_GT(top.lower, 0);
    EXPECT_EQ(top.higher, 0);
    EXPECT_FALSE(top.higherDeviation);
    ASSERT_TRUE(top.lowerDeviation);
    EXPECT_NEAR(*top.lowerDeviation, 100 - 100 * 1.5 / 1.7, 1e-9);

    for (double x : {0.0, -5.0, double(INFINITY), double(NAN)}) {
        const Neighbour n = neighbour(Component::Resistor, x, "E12");
        EXPECT_EQ(n.lower, 0) << x;
        EXPECT_EQ(n.higher, 0) << x;
        EXPECT_FALSE(n.lowerDeviation || n.higherDeviation) << x;
    }
}

TEST(ClosestSeries, SliderPositionsInThePreferredSeries) {
    struct Case { double m; const char* series; int position; };
    const Case cases[] = {
        {1.2, "E12", 1}, {1.0, "E12", 0}, {4.7, "E12", 8}, {3.3, "E12", 6},
        {1.2, "E6", 0},  {1.2, "E24", 2}, {1.2, "E96", 8}, {4.7, "E6", 4},
        {1.2, "0.1", 2}, {6.0, "0.1", 50}, {9.9, "0.1", 89}, {12, "0.1", 89},
        {1.2, "E7", 0},  {double(NAN), "E12", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(seriesPosition(c.m, c.series), c.position) << c.m << " " << c.series;
}

TEST(ClosestSeries, DamagedPickerIsE6) {
    EXPECT_STREQ(seriesForPicker(0), "E6");
    EXPECT_STREQ(seriesForPicker(3), "E48");
    EXPECT_STREQ(seriesForPicker(4), "E96");
    EXPECT_STREQ(seriesForPicker(-1), "E6");
    EXPECT_STREQ(seriesForPicker(7), "E6");
}

TEST(MissingPart, ResistorsInductorsAndCapacitors) {
    struct Case {
        Component c;
        double part, total;
        const char* series;
        bool sumOk, recOk;
        double value, lower, lowerDev, higher, higherDev;  // of the buildable side
    };
    const Case cases[] = {
        // Find Rx: the series side.
        {Component::Resistor, 10, 12, "E6", true, false, 2, 1.5, 25.0, 2.2, 10.0},
        // Find Rx: the parallel side; 100 Ω itself is no neighbour.
        {Component::Resistor, 100, 50, "E12", false, true, 100, 82, 18.0, 120, 20.0},
        // 2.2 - 1 = 1.2000000000000002: still the series value 1.2, not its own neighbour.
        {Component::Resistor, 1, 2.2, "E12", true, false, 1.2, 1.0, 16.6667, 1.5, 25.0},
        {Component::Inductor, 12e-6, 47e-6, "E6", true, false, 35e-6, 33e-6, 5.7143, 47e-6, 34.2857},
        {Component::Inductor, 12e-6, 47e-6, "E12", true, false, 35e-6, 33e-6, 5.7143, 39e-6, 11.4286},
        {Component::Inductor, 47e-6, 12e-6, "E6", false, true, 16.1143e-6, 15e-6, 6.9149, 22e-6, 36.5248},
        // Capacitors: the sum is the parallel circuit.
        {Component::Capacitor, 12e-9, 68e-9, "E6", true, false, 56e-9, 47e-9, 16.0714, 68e-9, 21.4286},
        {Component::Capacitor, 12e-9, 68e-9, "E12", true, false, 56e-9, 47e-9, 16.0714, 68e-9, 21.4286},
        {Component::Capacitor, 68e-9, 12e-9, "E6", false, true, 14.5714e-9, 10e-9, 31.3725, 15e-9, 2.9412},
        // Exactly on a decade: 1 µF has neighbours, not 0.
        {Component::Capacitor, 1e-6, 2e-6, "E12", true, false, 1e-6, 820e-9, 18.0, 1.2e-6, 20.0},
    };
    for (const auto& c : cases) {
        const MissingPart m = findMissing(c.c, c.part, c.total, c.series);
        const std::string what = std::to_string(c.part) + "/" + std::to_string(c.total) + " " + c.series;
        EXPECT_EQ(m.sum.buildable, c.sumOk) << what;
        EXPECT_EQ(m.reciprocal.buildable, c.recOk) << what;
        const MissingSide& side = c.sumOk ? m.sum : m.reciprocal;
        expectRel(side.value, c.value, 1e-5, what);
        expectRel(side.neighbours.lower, c.lower, 1e-9, what);
        expectRel(side.neighbours.higher, c.higher, 1e-9, what);
        ASSERT_TRUE(side.neighbours.lowerDeviation && side.neighbours.higherDeviation) << what;
        EXPECT_NEAR(*side.neighbours.lowerDeviation, c.lowerDev, 1e-3) << what;
        EXPECT_NEAR(*side.neighbours.higherDeviation, c.higherDev, 1e-3) << what;
    }
}

TEST(MissingPart, EqualAndEmptyTotals) {
    // Rtot = R1: the series Rx is 0 (no warning) with no neighbours; parallel warns.
    const MissingPart r = findMissing(Component::Resistor, 47, 47, "E6");
    EXPECT_TRUE(r.sum.buildable);
    EXPECT_EQ(r.sum.value, 0);
    EXPECT_FALSE(r.sum.neighbours.lowerDeviation || r.sum.neighbours.higherDeviation);
    EXPECT_EQ(r.sum.neighbours.higher, 0);
    EXPECT_FALSE(r.reciprocal.buildable);

    // Ctot = C1: both capacitor circuits warn.
    const MissingPart c = findMissing(Component::Capacitor, 1e-6, 1e-6, "E6");
    EXPECT_FALSE(c.sum.buildable);
    EXPECT_FALSE(c.reciprocal.buildable);

    // An empty L1: Lx equals Ltot.
    const MissingPart l = findMissing(Component::Inductor, 0, 47e-6, "E6");
    EXPECT_TRUE(l.sum.buildable);
    EXPECT_DOUBLE_EQ(l.sum.value, 47e-6);
    EXPECT_FALSE(l.reciprocal.buildable);

    // Rtot = 0 with R1 > 0: the parallel Rx is 0 and has no deviations to divide by.
    const MissingPart z = findMissing(Component::Resistor, 10, 0, "E6");
    EXPECT_TRUE(z.reciprocal.buildable);
    EXPECT_EQ(z.reciprocal.value, 0);
    EXPECT_FALSE(z.reciprocal.neighbours.lowerDeviation || z.reciprocal.neighbours.higherDeviation);
}

TEST(PairSearch, WindowsOfTheTarget) {
    struct Case { double target; std::vector<Window> expected; };
    const Case cases[] = {
        {4700, {{3, 4.7}}},
        {35.7, {{1, 3.57}}},
        {10, {{0, 10}, {1, 1}}},
        {1, {{-1, 10}, {0, 1}}},
        {1000, {{2, 10}, {3, 1}}},
        {100 * 1e-9, {{-8, 10}, {-7, 1}}},
        {0.1 * 1e-6, {{-8, 10}, {-7, 1}}},
        {0, {}},
        {-3, {}},
        {INFINITY, {}},
        {NAN, {}},
    };
    for (const auto& c : cases) {
        const auto w = windows(c.target);
        ASSERT_EQ(w.size(), c.expected.size()) << c.target;
        for (size_t i = 0; i < w.size(); ++i) {
            EXPECT_EQ(w[i].exponent, c.expected[i].exponent) << c.target;
            EXPECT_NEAR(w[i].mantissa, c.expected[i].mantissa, 1e-9) << c.target;
        }
    }
}

TEST(PairSearch, BestPairs) {
    struct Case {
        Combination c;
        const char* series;
        double target, value, error;
        double a, b;  // the two parts, in either order
    };
    const Case cases[] = {
        {Combination::Sum, "E6", 35.7, 35.2, 1.4006, 2.2, 33},
        {Combination::Sum, "E12", 35.7, 35.7, 0, 2.7, 33},
        {Combination::Sum, "E24", 35.7, 35.7, 0, 2.7, 33},
        {Combination::Reciprocal, "E6", 35.7, 35.7868, 0.2431, 47, 150},
        {Combination::Reciprocal, "E12", 35.7, 35.7868, 0.2431, 47, 150},
        {Combination::Reciprocal, "E24", 35.7, 35.7011, 0.0031, 36, 4300},
        {Combination::Sum, "E12", 10, 10, 0, 1.8, 8.2},
        {Combination::Sum, "E24", 4700, 4700, 0, 0, 0},
        // Capacitors in farads: the sum is the parallel circuit.
        {Combination::Sum, "E6", 18e-6, 18.3e-6, 1.6667, 3.3e-6, 15e-6},
        {Combination::Reciprocal, "E6", 18e-6, 18.0328e-6, 0.1821, 22e-6, 100e-6},
        {Combination::Sum, "E12", 18e-6, 18.2e-6, 1.1111, 8.2e-6, 10e-6},
        {Combination::Reciprocal, "E12", 18e-6, 18.0328e-6, 0.1821, 22e-6, 100e-6},
        {Combination::Sum, "E24", 18e-6, 18e-6, 0, 0, 0},
        {Combination::Reciprocal, "E24", 18e-6, 18e-6, 0, 0, 0},
        // The parallel tables reach E96.
        {Combination::Reciprocal, "E96", 1234, 1234, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto best = bestPair(c.c, c.series, c.target);
        const std::string what = std::string(c.series) + " " + std::to_string(c.target);
        ASSERT_TRUE(best) << what;
        expectRel(best->value, c.value, 1e-5, what);
        EXPECT_NEAR(best->error, c.error, 1e-3) << what;
        if (c.a > 0) {
            const double lo = std::min(best->a, best->b), hi = std::max(best->a, best->b);
            expectRel(lo, std::min(c.a, c.b), 1e-9, what);
            expectRel(hi, std::max(c.a, c.b), 1e-9, what);
        }
    }
}

TEST(PairSearch, SplitDoesNotDependOnHowTheTargetWasTyped) {
    // 100 nF typed in nF or as 0.1 µF, and an exact decade reached by rounding.
    for (const char* s : {"E6", "E12", "E24"}) {
        for (auto c : {Combination::Sum, Combination::Reciprocal}) {
            const auto a = bestPair(c, s, 100 * 1e-9);
            const auto b = bestPair(c, s, 0.1 * 1e-6);
            ASSERT_TRUE(a && b);
            EXPECT_NEAR(a->value, b->value, 1e-12 * a->value) << s;
            EXPECT_EQ(errorText(a->error), errorText(b->error)) << s;
        }
    }
    // The E12 sum for 100 nF: 0.12 % from the finer window, never the 1.0 % of the coarse one.
    EXPECT_LT(bestPair(Combination::Sum, "E12", 0.1 * 1e-6)->error, 0.2);
}

TEST(PairSearch, NoPairsWithoutAUsableTarget) {
    for (double t : {0.0, -47.0, double(INFINITY), double(NAN)}) {
        EXPECT_FALSE(bestPair(Combination::Sum, "E12", t)) << t;
        EXPECT_TRUE(furtherPairs(Combination::Reciprocal, "E12", t).empty()) << t;
    }
    // Sums over E48/E96 have no table; a name of no series neither.
    EXPECT_FALSE(bestPair(Combination::Sum, "E96", 100));
    EXPECT_FALSE(bestPair(Combination::Reciprocal, "E7", 100));
}

TEST(FurtherPairs, RowsOfTheLists) {
    struct Case {
        Combination c;
        const char* series;
        double target;
        std::vector<double> values;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {Combination::Sum, "E6", 4700, {4800, 4850, 4920}, {"2.13", "3.19", "4.68"}},
        {Combination::Reciprocal, "E6", 4700, {4678.8991, 4667.7377, 4653.4653}, {"0.45", "0.69", "0.99"}},
        {Combination::Sum, "E6", 18e-6, {18.3e-6, 17.2e-6, 16.8e-6}, {"1.67", "4.44", "6.67"}},
        {Combination::Reciprocal, "E6", 18e-6, {18.0328e-6, 19.1860e-6, 16.6222e-6}, {"0.18", "6.59", "7.65"}},
    };
    for (const auto& c : cases) {
        const auto rows = furtherPairs(c.c, c.series, c.target);
        const std::string what = std::string(c.series) + " " + std::to_string(c.target);
        ASSERT_EQ(rows.size(), c.values.size()) << what;
        for (size_t i = 0; i < rows.size(); ++i) {
            expectRel(rows[i].value, c.values[i], 1e-5, what);
            EXPECT_EQ(errorText(rows[i].error), c.errors[i]) << what << " row " << i;
        }
    }
}

TEST(FurtherPairs, FirstRowIsTheScreensCircuitAndTextsRepeatNever) {
    const double targets[] = {35.7, 4700, 10, 1, 1000, 18e-6, 10e-6, 100e-9, 0.47, 2.2e6, 3.3e-12};
    for (const char* s : {"E6", "E12", "E24"}) {
        for (auto c : {Combination::Sum, Combination::Reciprocal}) {
            for (double t : targets) {
                const auto rows = furtherPairs(c, s, t);
                const auto best = bestPair(c, s, t);
                ASSERT_TRUE(best && !rows.empty()) << s << " " << t;
                EXPECT_EQ(rows.front().value, best->value) << s << " " << t;
                EXPECT_EQ(rows.front().a, best->a) << s << " " << t;
                EXPECT_LE(rows.size(), 3u);
                for (size_t i = 1; i < rows.size(); ++i)
                    EXPECT_NE(errorText(rows[i].error), errorText(rows[i - 1].error)) << s << " " << t;
            }
        }
    }
    // Exact circuits: one 0.00 row, then other error texts.
    const auto exact = furtherPairs(Combination::Sum, "E24", 18e-6);
    ASSERT_EQ(exact.size(), 3u);
    EXPECT_EQ(errorText(exact[0].error), "0.00");
    EXPECT_NE(errorText(exact[1].error), "0.00");
}

TEST(FurtherPairs, ErrorTexts) {
    EXPECT_EQ(errorText(2.1276), "2.13");
    EXPECT_EQ(errorText(-0.004), "0.00");
    EXPECT_EQ(errorText(12.5), "12.50");
    EXPECT_EQ(errorText(INFINITY), "∞");
    EXPECT_EQ(errorText(NAN), "");
}
