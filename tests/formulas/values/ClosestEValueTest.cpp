#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "core/values/ClosestEValue.h"
#include "core/values/ESeriesTables.h"

namespace {

const char* const kSeries[] = {"E6", "E12", "E24", "E48", "E96"};

// Relative comparison for results that pass through a scaling step.
void expectNear(double actual, double expected) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-12) << "expected " << expected;
}

TEST(ClosestEValueList, SizesBoundsAndOrder) {
    const size_t counts[] = {241, 481, 961, 1921, 3841};
    for (size_t s = 0; s < 5; ++s) {
        SCOPED_TRACE(kSeries[s]);
        const auto list = ClosestEValue::allValuesForSeries(kSeries[s]);
        ASSERT_TRUE(list.has_value());
        ASSERT_EQ(list->size(), counts[s]);
        EXPECT_EQ(list->front(), 1e-20);
        EXPECT_EQ(list->back(), 1e20);
        for (size_t i = 1; i < list->size(); ++i) ASSERT_LT((*list)[i - 1], (*list)[i]);
    }
}

TEST(ClosestEValueList, ValuesAreTheComputedProducts) {
    const auto e12 = ClosestEValue::allValuesForSeries("E12");
    ASSERT_TRUE(e12.has_value());
    // Decade 1..10 sits at 20 decades x 12 values from the start.
    const double decade[] = {1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};
    for (size_t i = 0; i < 12; ++i) EXPECT_EQ((*e12)[240 + i], decade[i]);
    EXPECT_EQ((*e12)[240 + 12 + 12 + 4], 100.0 * 2.2);  // 220.00000000000003, as computed
    EXPECT_EQ((*e12)[240 - 12 * 9 + 8], 1e-9 * 4.7);

    // E48 is every other E96 value.
    const auto e48 = ClosestEValue::allValuesForSeries("E48");
    const auto e96 = ClosestEValue::allValuesForSeries("E96");
    ASSERT_TRUE(e48 && e96);
    for (size_t i = 0; i < e48->size(); ++i) ASSERT_EQ((*e48)[i], (*e96)[2 * i]);
}

TEST(ClosestEValueList, TablesAreTheIecValues) {
    // E48/E96 follow round(10^(i/n), 2 decimals) without exception.
    for (const char* name : {"E48", "E96"}) {
        const auto list = ClosestEValue::allValuesForSeries(name);
        const int n = std::string(name) == "E48" ? 48 : 96;
        for (int i = 0; i < n; ++i) {
            const double v = (*list)[static_cast<size_t>(20 * n + i)];
            EXPECT_NEAR(v, std::round(std::pow(10.0, i / double(n)) * 100.0) / 100.0, 1e-12) << name << " " << i;
        }
    }
}

TEST(ClosestEValueList, UnknownNamesHaveNoList) {
    for (const char* name : {"e12", "0.1", "", "E192", "E 12", "E12 "}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ClosestEValue::allValuesForSeries(name).has_value());
        EXPECT_EQ(ClosestEValue::closestHigherEValue(4700, name), 0.0);
        EXPECT_EQ(ClosestEValue::closestLowerEValue(4700, name), 0.0);
        EXPECT_FALSE(ClosestEValue::isValueAvailable(4700, name));
        EXPECT_EQ(ClosestEValueCapacitor::closestLowerEValueCapacitor(4.7e-9, name), 0.0);
        EXPECT_EQ(ClosestEValueInductor::closestHigherEValueInductor(4.7e-9, name), 0.0);
    }
}

TEST(ClosestEValue, NeighboursAndAvailability) {
    struct Case {
        const char* series;
        double x, lower, higher;
        bool available;
    };
    const Case cases[] = {
        {"E12", 4700, 3900, 5600, true},
        {"E6", 4700, 3300, 6800, true},
        {"E24", 4700, 4300, 5100, true},
        {"E48", 4700, 4640, 4870, false},
        {"E96", 4700, 4640, 4750, false},
        {"E6", 1000, 680, 1500, true},
        {"E6", 999.99, 680, 1000, false},
        {"E12", 5000, 4700, 5600, false},
        {"E96", 9.8, 9.76, 10, false},
        {"E24", 1e20, 1e19 * 9.1, 1e20 * 1.1, true},
        {"E24", 1e-20, 0.0, 1e-20 * 1.1, true},
        {"E6", 0, 0.0, 1e-20, false},
        {"E6", -3, 0.0, 1e-20, false},
        {"E6", 1e21, 1e20 * 6.8, 1e21 * 1.5, true},
        // Every series repeats in each decade, also above the list.
        {"E6", 1.1e25, 1e25, 1.5e25, false},
        {"E12", 4.7e33, 3.9e33, 5.6e33, true},
        {"E96", 9.8e200, 9.76e200, 1e201, false},
        {"E6", 1.7e308, 1.5e308, 0.0, false},  // 2.2e308 is no double
        {"E6", 1e-21, 0.0, 1e-20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.series) + " x=" + std::to_string(c.x));
        expectNear(ClosestEValue::closestLowerEValue(c.x, c.series), c.lower);
        expectNear(ClosestEValue::closestHigherEValue(c.x, c.series), c.higher);
        EXPECT_EQ(ClosestEValue::isValueAvailable(c.x, c.series), c.available);
    }
}

TEST(ClosestEValue, NotANumberAndInfinities) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ClosestEValue::closestHigherEValue(nan, "E12"), 0.0);
    EXPECT_EQ(ClosestEValue::closestLowerEValue(nan, "E12"), 0.0);
    EXPECT_FALSE(ClosestEValue::isValueAvailable(nan, "E12"));
    EXPECT_EQ(ClosestEValue::closestHigherEValue(inf, "E12"), 0.0);
    EXPECT_EQ(ClosestEValue::closestLowerEValue(inf, "E12"), 0.0);
    EXPECT_EQ(ClosestEValue::closestHigherEValue(-inf, "E12"), 1e-20);
    EXPECT_FALSE(ClosestEValue::isValueAvailable(inf, "E12"));
    EXPECT_EQ(ClosestEValueCapacitor::closestLowerEValueCapacitor(nan, "E12"), 0.0);
    EXPECT_EQ(ClosestEValueCapacitor::closestHigherEValueCapacitor(nan, "E12"), 0.0);
}

// A series value matches however it was reached, and its neighbours are the
// values next to it in the list, never the value itself.
TEST(ClosestEValue, ComputedSeriesValuesMatchTheirTypedForm) {
    struct Case {
        const char* series;
        double computed;
        double typed;
    };
    const Case cases[] = {
        {"E12", 2.2 * 1e2, 220},
        {"E12", 2.2 * 100.0, 220},
        {"E6", 1e-9 * 1000, 1e-6},
        {"E96", 4.99 * 1e3, 4990},
        {"E24", 0.1 + 0.2, 0.3},
        {"E24", 0.1 * 3, 0.3},
        {"E12", 6.8e-12 * 1000 * 1000 * 1000 * 1000, 6.8},
        {"E48", 1.1 * 1.1, 1.21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.series) + " " + std::to_string(c.typed));
        EXPECT_EQ(ClosestEValue::isValueAvailable(c.computed, c.series), ClosestEValue::isValueAvailable(c.typed, c.series));
        EXPECT_EQ(ClosestEValue::closestLowerEValue(c.computed, c.series), ClosestEValue::closestLowerEValue(c.typed, c.series));
        EXPECT_EQ(ClosestEValue::closestHigherEValue(c.computed, c.series), ClosestEValue::closestHigherEValue(c.typed, c.series));
    }
    EXPECT_TRUE(ClosestEValue::isValueAvailable(2.2 * 1e2, "E12"));
    EXPECT_TRUE(ClosestEValue::isValueAvailable(220, "E12"));
    EXPECT_EQ(ClosestEValue::closestLowerEValue(6.800000000000001, "E12"), 5.6);
    EXPECT_TRUE(ClosestEValue::isValueAvailable(0.1 + 0.2, "E24"));
    EXPECT_TRUE(ClosestEValue::isValueAvailable(1e-9 * 1000, "E6"));
    EXPECT_FALSE(ClosestEValue::isValueAvailable(4.70001, "E6"));
}

// Every value of every decade, typed as its decimal text and computed along
// two other paths, gives the same match and the same neighbours: the list
// entries just before and after it.
TEST(ClosestEValue, RoundTripOverAllDecades) {
    for (const char* series : kSeries) {
        SCOPED_TRACE(series);
        const auto list = *ClosestEValue::allValuesForSeries(series);
        const size_t perDecade = (list.size() - 1) / 40;
        for (size_t i = 0; i < list.size(); ++i) {
            const int k = static_cast<int>(i / perDecade) - 20;
            char text[32];
            std::snprintf(text, sizeof text, "%.2fe%d", list[i] / std::pow(10.0, k), k);
            const double typed = std::strtod(text, nullptr);
            const double viaMilli = (typed * 1000.0) / 1000.0;
            const double viaSteps = std::strtod(text, nullptr) * 10.0 * 0.1;
            const double lower = i > 0 ? list[i - 1] : 0.0;
            // Above the list the next decade goes on.
            const double higher = i + 1 < list.size() ? list[i + 1] : 1e20 * ESeriesTables::table(ESeriesTables::seriesIndex(series))[1];
            for (double x : {typed, viaMilli, viaSteps, list[i]}) {
                ASSERT_TRUE(ClosestEValue::isValueAvailable(x, series)) << text;
                ASSERT_EQ(ClosestEValue::closestLowerEValue(x, series), lower) << text;
                ASSERT_EQ(ClosestEValue::closestHigherEValue(x, series), higher) << text;
            }
            // Values between two entries are not available and their
            // neighbours are the entries around them.
            if (i + 1 < list.size()) {
                const double between = std::sqrt(list[i] * list[i + 1]);
                ASSERT_FALSE(ClosestEValue::isValueAvailable(between, series)) << text;
                ASSERT_EQ(ClosestEValue::closestLowerEValue(between, series), list[i]);
                ASSERT_EQ(ClosestEValue::closestHigherEValue(between, series), list[i + 1]);
            }
        }
    }
}

TEST(ClosestEValueCapacitor, WindowSearch) {
    struct Case {
        const char* series;
        double x, lower, higher;
    };
    const Case cases[] = {
        {"E12", 2.2e-6, 1.8e-6, 2.7e-6},
        {"E6", 1.5, 1.0, 2.2},
        {"E12", 1e-6, 0.82e-6, 1.2e-6},
        {"E12", 4.7e-9, 3.9e-9, 5.6e-9},
        {"E12", 6.8e-12, 5.6e-12, 8.2e-12},
        {"E12", 1e-9, 820e-12, 1.2e-9},
        {"E24", 330e-6, 300e-6, 360e-6},
        {"E6", 5e-13, 0.47e-12, 0.68e-12},
        {"E6", 50, 47, 68},
        {"E96", 0.5, 0.499, 0.511},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.series) + " x=" + std::to_string(c.x));
        expectNear(ClosestEValueCapacitor::closestLowerEValueCapacitor(c.x, c.series), c.lower);
        expectNear(ClosestEValueCapacitor::closestHigherEValueCapacitor(c.x, c.series), c.higher);
        expectNear(ClosestEValueInductor::closestLowerEValueInductor(c.x, c.series), c.lower);
        expectNear(ClosestEValueInductor::closestHigherEValueInductor(c.x, c.series), c.higher);
    }
    // 1 µF: the same doubles the three-decade window gives (100 x 8.2 is 819.9999999999999).
    EXPECT_EQ(ClosestEValueCapacitor::closestLowerEValueCapacitor(1e-6, "E12"), (100.0 * 8.2) * 1e-9);
    EXPECT_EQ(ClosestEValueCapacitor::closestLowerEValueCapacitor(0, "E12"), 0.0);
    EXPECT_EQ(ClosestEValueCapacitor::closestHigherEValueCapacitor(0, "E12"), 1e-20 * 1e-12);
    EXPECT_EQ(ClosestEValueCapacitor::closestLowerEValueCapacitor(-1e-6, "E12"), 0.0);
    EXPECT_EQ(ClosestEValueInductor::closestHigherEValueInductor(-1e-6, "E12"), 1e-20 * 1e-12);
}

// Exact decades, typed or computed, have true neighbours in every series:
// never 0 and never the value itself, and the same doubles both ways.
TEST(ClosestEValueCapacitor, ExactDecadesHaveTrueNeighbours) {
    const double decades[] = {1, 1e-3, 1e-6, 1e-9, 1e-12};
    const double computed[] = {1e-3 * 1000, 1e-6 * 1000, 1e-9 * 1000, 1e-12 * 1000, 1e-15 * 1000};
    for (const char* series : kSeries) {
        const auto list = *ClosestEValue::allValuesForSeries(series);
        const double below = list[list.size() / 2 - 1];  // the entry just below 1.0
        const double above = list[list.size() / 2 + 1];  // the entry just above 1.0
        for (size_t d = 0; d < 5; ++d) {
            SCOPED_TRACE(std::string(series) + " decade " + std::to_string(decades[d]));
            for (double x : {decades[d], computed[d]}) {
                const double lo = ClosestEValueCapacitor::closestLowerEValueCapacitor(x, series);
                const double hi = ClosestEValueCapacitor::closestHigherEValueCapacitor(x, series);
                EXPECT_GT(lo, 0.0);
                EXPECT_LT(lo, x * (1 - 1e-6));
                EXPECT_GT(hi, x * (1 + 1e-6));
                expectNear(lo, below * decades[d]);
                expectNear(hi, above * decades[d]);
            }
            EXPECT_EQ(ClosestEValueCapacitor::closestLowerEValueCapacitor(decades[d], series),
                      ClosestEValueCapacitor::closestLowerEValueCapacitor(computed[d], series));
            EXPECT_EQ(ClosestEValueInductor::closestHigherEValueInductor(decades[d], series),
                      ClosestEValueInductor::closestHigherEValueInductor(computed[d], series));
        }
    }
}

// Every capacitor value of E6..E96 from 1 pF to 1 F: typed and computed
// forms give the same doubles, and the neighbours lie strictly around it.
TEST(ClosestEValueCapacitor, RoundTripOverComponentDecades) {
    for (const char* series : kSeries) {
        SCOPED_TRACE(series);
        const auto list = *ClosestEValue::allValuesForSeries(series);
        const size_t perDecade = (list.size() - 1) / 40;
        for (int k = -12; k <= 0; ++k) {
            for (size_t j = 0; j < perDecade; ++j) {
                const double v = list[20 * perDecade + j];  // 1.0 .. 9.x
                char text[32];
                std::snprintf(text, sizeof text, "%.2fe%d", v, k);
                const double typed = std::strtod(text, nullptr);
                const double computed = v * std::pow(10.0, k + 3) / 1000.0;
                const double lo = ClosestEValueCapacitor::closestLowerEValueCapacitor(typed, series);
                const double hi = ClosestEValueCapacitor::closestHigherEValueCapacitor(typed, series);
                ASSERT_EQ(ClosestEValueCapacitor::closestLowerEValueCapacitor(computed, series), lo) << text;
                ASSERT_EQ(ClosestEValueCapacitor::closestHigherEValueCapacitor(computed, series), hi) << text;
                const double prev = list[20 * perDecade + j - 1];
                const double next = list[20 * perDecade + j + 1];
                ASSERT_NEAR(lo, prev * std::pow(10.0, k), typed * 1e-9) << text;
                ASSERT_NEAR(hi, next * std::pow(10.0, k), typed * 1e-9) << text;
            }
        }
    }
}

}  // namespace
