#include <gtest/gtest.h>

#include "tools/basics/formulas/NetworkFormulas.h"

using namespace NetworkFormulas;

TEST(NetworkFormulas, TotalsAndToleranceBounds) {
    struct Case { Combination c; double v1, t1, v2, t2, total, min, max; };
    const Case cases[] = {
        {Combination::Sum, 10, 0.05, 10, 0.05, 20, 19, 21},
        {Combination::Sum, 10, 0.2, 10, 0.2, 20, 16, 24},
        {Combination::Reciprocal, 10, 0.05, 10, 0.05, 5, 4.75, 5.25},
        {Combination::Reciprocal, 10, 0.2, 10, 0.2, 5, 4, 6},
        // Each tolerance acts on its own part only.
        {Combination::Reciprocal, 10e-6, 0.05, 10e-6, 0.2, 5e-6, 1 / (1 / 9.5e-6 + 1 / 8e-6), 5.6e-6},
        {Combination::Reciprocal, 10e-6, 0.0005, 10e-6, 0.2, 5e-6, 1 / (1 / 9.995e-6 + 1 / 8e-6),
         1 / (1 / 10.005e-6 + 1 / 12e-6)},
        // An empty part: nothing is added, or the pair is shorted; never a division fault.
        {Combination::Sum, 0, 0.05, 0, 0.05, 0, 0, 0},
        {Combination::Reciprocal, 10, 0.05, 0, 0.05, 0, 0, 0},
        {Combination::Reciprocal, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const Totals t = totals(c.c, c.v1, c.t1, c.v2, c.t2);
        EXPECT_NEAR(t.total.value, c.total, 1e-12 * c.total) << c.v1 << " " << c.v2;
        EXPECT_NEAR(t.min.value, c.min, 1e-12 * c.min) << c.v1 << " " << c.v2;
        EXPECT_NEAR(t.max.value, c.max, 1e-12 * c.max) << c.v1 << " " << c.v2;
    }
    // A sum past the largest double is no number, with the reason, not "∞";
    // just below it the bounds that fit keep their values.
    const Totals huge = totals(Combination::Sum, 1e308, 0.05, 1e308, 0.05);
    EXPECT_EQ(huge.total.warning, &Domain::kBeyondDoubles);
    EXPECT_EQ(huge.max.warning, &Domain::kBeyondDoubles);
    EXPECT_EQ(huge.min.warning, &Domain::kBeyondDoubles);
    const Totals edge = totals(Combination::Sum, 0.8e308, 0.05, 0.8e308, 0.2);
    EXPECT_TRUE(edge.total.hasValue() && edge.min.hasValue());
    EXPECT_EQ(edge.max.warning, &Domain::kBeyondDoubles);
    EXPECT_NEAR(totals(Combination::Reciprocal, 1e308, 0, 1e308, 0).total.value, 0.5e308, 1e294);
    // Reciprocals of parts this small overflow: the pair is still half of one.
    EXPECT_DOUBLE_EQ(combine(Combination::Reciprocal, 1e-308, 1e-308), 0.5e-308);
    EXPECT_DOUBLE_EQ(combine(Combination::Reciprocal, 1e-300, 1e300), 1e-300);
}

TEST(NetworkFormulas, NeighboursNeverTheValueItself) {
    struct Case { Component c; double total; const char* series; double lower, higher; };
    const Case cases[] = {
        {Component::Resistor, 20, "E6", 15, 22},
        {Component::Resistor, 5, "E12", 4.7, 5.6},
        {Component::Resistor, 220, "E12", 180, 270},            // exactly a series value
        {Component::Resistor, 100.1 + 119.9, "E6", 150, 330},   // the same reached by a sum
        {Component::Resistor, 1 / (1 / 0.44 + 1 / 0.44), "E12", 0.18, 0.27},  // 0.22000000000000003
        {Component::Capacitor, 10 * (1e-6 * 1.0), "E12", 8.2e-6, 12e-6},     // 9.999999999999999e-06
        {Component::Capacitor, 1e-6, "E12", 820e-9, 1.2e-6},    // on a prefix boundary
        {Component::Capacitor, 1 / (1 / 22e-6 + 1 / 22e-6), "E24", 10e-6, 12e-6},
        {Component::Inductor, 1e-3, "E12", 820e-6, 1.2e-3},
        {Component::Inductor, 5e-6, "E6", 4.7e-6, 6.8e-6},
        {Component::Resistor, 0, "E6", 0, 0},                   // zero is no series value: none beside it
        {Component::Capacitor, 0, "E12", 0, 0},
    };
    for (const auto& c : cases) {
        const Neighbours n = neighbours(c.c, c.total, c.series);
        EXPECT_NEAR(n.lower, c.lower, 1e-9 * c.lower) << c.total << " " << c.series;
        EXPECT_NEAR(n.higher, c.higher, 1e-9 * c.higher) << c.total << " " << c.series;
    }
}

TEST(NetworkFormulas, SeriesRowsHeldWithinTheList) {
    EXPECT_STREQ(seriesForRow(0), "E6");
    EXPECT_STREQ(seriesForRow(2), "E24");
    EXPECT_STREQ(seriesForRow(4), "E96");
    EXPECT_STREQ(seriesForRow(-3), "E6");
    EXPECT_STREQ(seriesForRow(17), "E96");
}
