#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/values/NearestSearcher.h"

namespace {

using Pairs = std::vector<NearestSearcher::Pair>;

TEST(NearestSearcherTables, SizesPerSeriesAndTopology) {
    const struct {
        const char* name;
        size_t series, parallel;
    } rows[] = {
        {"E6", 324, 324}, {"E12", 1296, 1296}, {"E24", 5184, 5184},
        {"E48", 0, 20736}, {"E96", 0, 82944}, {"0.1", 0, 0}, {"e6", 0, 0}, {"", 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(NearestSearcher::getResistorMatrixForSeriesCalculationOf(r.name).size(), r.series);
        EXPECT_EQ(NearestSearcher::getSeriesResistorMatrixFor(r.name).size(), r.series);
        EXPECT_EQ(NearestSearcher::getResistorMatrixForParallelCalculationOf(r.name).size(), r.parallel);
        EXPECT_EQ(NearestSearcher::getParallelResistorMatrixFor(r.name).size(), r.parallel);
    }
}

TEST(NearestSearcherTables, SeriesPairsOfE6) {
    const Pairs& pairs = NearestSearcher::getResistorMatrixForSeriesCalculationOf("E6");
    const std::vector<double>& sums = NearestSearcher::getSeriesResistorMatrixFor("E6");
    const double list[] = {1.0 / 10, 1.5 / 10, 2.2 / 10, 3.3 / 10, 4.7 / 10, 6.8 / 10,
                           1.0, 1.5, 2.2, 3.3, 4.7, 6.8,
                           1.0 * 10, 1.5 * 10, 2.2 * 10, 3.3 * 10, 4.7 * 10, 6.8 * 10};
    for (size_t i = 0; i < 18; ++i) {
        for (size_t j = 0; j < 18; ++j) {
            const size_t k = i * 18 + j;
            ASSERT_EQ(pairs[k][0], list[i]);
            ASSERT_EQ(pairs[k][1], list[j]);
            ASSERT_EQ(sums[k], list[i] + list[j]);
        }
    }
    EXPECT_EQ(pairs[0], (NearestSearcher::Pair{0.1, 0.1}));
    EXPECT_EQ(pairs[1], (NearestSearcher::Pair{0.1, 0.15}));
    EXPECT_EQ(pairs[18], (NearestSearcher::Pair{0.15, 0.1}));
}

TEST(NearestSearcherTables, ParallelValuesAreComputedAsWritten) {
    const Pairs& pairs = NearestSearcher::getResistorMatrixForParallelCalculationOf("E96");
    const std::vector<double>& values = NearestSearcher::getParallelResistorMatrixFor("E96");
    ASSERT_EQ(pairs.size(), values.size());
    for (size_t k = 0; k < pairs.size(); ++k)
        ASSERT_EQ(values[k], 1.0 / (1.0 / pairs[k][0] + 1.0 / pairs[k][1]));
    EXPECT_EQ(pairs.front(), (NearestSearcher::Pair{1.0, 1.0}));
    EXPECT_EQ(pairs.back(), (NearestSearcher::Pair{9.76 * 100.0, 9.76 * 100.0}));
    EXPECT_EQ(pairs[96], (NearestSearcher::Pair{1.0, 10.0}));
    EXPECT_EQ(pairs[288], (NearestSearcher::Pair{1.02, 1.0}));

    const std::vector<double>& e6 = NearestSearcher::getParallelResistorMatrixFor("E6");
    EXPECT_EQ(e6[0], 0.5);
    EXPECT_EQ(NearestSearcher::getResistorMatrixForParallelCalculationOf("E6")[17],
              (NearestSearcher::Pair{1.0, 6.8 * 100.0}));
}

TEST(NearestSearcherTables, CachedTablesAreTheSameObject) {
    EXPECT_EQ(&NearestSearcher::getParallelResistorMatrixFor("E24"), &NearestSearcher::getParallelResistorMatrixFor("E24"));
    EXPECT_EQ(&NearestSearcher::getResistorMatrixForSeriesCalculationOf("E12"),
              &NearestSearcher::getResistorMatrixForSeriesCalculationOf("E12"));
}

TEST(NearestSearcherSearch, TiesComeOutInIndexOrder) {
    const std::vector<double>& sums = NearestSearcher::getSeriesResistorMatrixFor("E6");
    const auto ten = NearestSearcher::searchNearestValuesOf(4.7, sums, 10);
    ASSERT_EQ(ten.size(), 10u);
    // 4.8 from four entries, then 4.85 from two (0.15 + 4.7, 4.7 + 0.15).
    EXPECT_EQ(std::vector<int>(ten.begin(), ten.begin() + 4), (std::vector<int>{10, 135, 169, 180}));
    for (int i : {ten[4], ten[5]}) EXPECT_NEAR(sums[static_cast<size_t>(i)], 4.85, 1e-12);
    EXPECT_LT(ten[4], ten[5]);
    // Each later index is at least as far, ties ascending.
    for (size_t k = 1; k < ten.size(); ++k) {
        const double a = std::fabs(sums[static_cast<size_t>(ten[k - 1])] - 4.7);
        const double b = std::fabs(sums[static_cast<size_t>(ten[k])] - 4.7);
        ASSERT_TRUE(a < b || (a == b && ten[k - 1] < ten[k]));
    }
    EXPECT_EQ(NearestSearcher::searchNearestValuesOf(4.7, sums, 1), std::vector<int>{10});

    const std::vector<double>& par = NearestSearcher::getParallelResistorMatrixFor("E6");
    const auto two = NearestSearcher::searchNearestValuesOf(2.0, par, 2);
    EXPECT_EQ(two, (std::vector<int>{44, 146}));
    EXPECT_EQ(par[44], 2.0);
    EXPECT_EQ(par[146], 2.0);
}

// The first k of the full ordering are the answer for size k.
TEST(NearestSearcherSearch, PrefixesAgreeWithTheFullOrder) {
    const std::vector<double>& values = NearestSearcher::getParallelResistorMatrixFor("E12");
    for (double target : {1.234, 3.3, 47.0, 100.0, 0.2}) {
        const auto all = NearestSearcher::searchNearestValuesOf(target, values, static_cast<int>(values.size()));
        ASSERT_EQ(all.size(), values.size());
        for (int size : {1, 10, 37}) {
            const auto part = NearestSearcher::searchNearestValuesOf(target, values, size);
            ASSERT_EQ(part, std::vector<int>(all.begin(), all.begin() + size)) << target << " " << size;
        }
    }
}

// Every series and topology: the short lists and the single nearest index
// (what the finders take) are the full order's first entries.
TEST(NearestSearcherSearch, ShortListsAndTheNearestAgreeOverEverySeries) {
    for (const char* series : {"E6", "E12", "E24", "E48", "E96"})
        for (bool parallel : {false, true}) {
            const auto& values = parallel ? NearestSearcher::getParallelResistorMatrixFor(series)
                                          : NearestSearcher::getSeriesResistorMatrixFor(series);
            if (values.empty()) continue;
            for (double target : {1.0, 1.234, 2.2, 4.321, 7.77, 9.999, 10.0}) {
                SCOPED_TRACE(testing::Message() << series << (parallel ? " parallel " : " series ") << target);
                const auto all = NearestSearcher::searchNearestValuesOf(target, values, 200);
                ASSERT_EQ(NearestSearcher::nearestIndexOf(target, values), all[0]);
                for (int size : {1, 2, 10, 64})
                    ASSERT_EQ(NearestSearcher::searchNearestValuesOf(target, values, size),
                              std::vector<int>(all.begin(), all.begin() + size));
            }
        }
    EXPECT_EQ(NearestSearcher::nearestIndexOf(1.0, {}), -1);
}

// The row-by-row search over a pair table finds the index the full scan
// does: on the table's own values (each pair's mirror ties with it), a step
// beside them, between them, outside every row and for no number at all.
TEST(NearestSearcherSearch, PairSearchFindsTheFullScansIndex) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (const char* series : {"E6", "E12", "E24", "E48", "E96"})
        for (bool parallel : {false, true}) {
            const auto& values = parallel ? NearestSearcher::getParallelResistorMatrixFor(series)
                                          : NearestSearcher::getSeriesResistorMatrixFor(series);
            if (values.empty()) continue;
            std::vector<double> targets{0.0, -1.0, 1e-3, 1.0, 10.0, 1e6, inf, -inf, std::nan("")};
            for (size_t i = 0; i < values.size(); i += 211) {
                const double v = values[i];
                targets.insert(targets.end(), {v, std::nextafter(v, inf), std::nextafter(v, -inf), v * 1.0007,
                                               (v + values[(i + 1) % values.size()]) / 2});
            }
            for (double x : targets) {
                const int full = NearestSearcher::nearestIndexOf(x, values);
                ASSERT_EQ(NearestSearcher::nearestPairIndexOf(x, values), full)
                    << series << (parallel ? " parallel " : " series ") << x;
                // From the parts alone, as the table's values were worked out.
                ASSERT_EQ(parallel ? NearestSearcher::nearestParallelPairIndexOf(x, series)
                                   : NearestSearcher::nearestSeriesPairIndexOf(x, series),
                          full)
                    << series << (parallel ? " parallel, from its parts, " : " series, from its parts, ") << x;
            }
        }
    // Not a pair table: searched in full.
    EXPECT_EQ(NearestSearcher::nearestPairIndexOf(2.2, {3.0, 1.0, 2.0}), 2);
    EXPECT_EQ(NearestSearcher::nearestPairIndexOf(1.0, {}), -1);
}

TEST(NearestSearcherSearch, SizeIsClampedAndNegativeGivesNothing) {
    const std::vector<double> values{3.0, 1.0, 2.0};
    EXPECT_EQ(NearestSearcher::searchNearestValuesOf(2.1, values, 10), (std::vector<int>{2, 0, 1}));
    EXPECT_TRUE(NearestSearcher::searchNearestValuesOf(2.1, values, 0).empty());
    EXPECT_TRUE(NearestSearcher::searchNearestValuesOf(2.1, values, -1).empty());
    EXPECT_TRUE(NearestSearcher::searchNearestValuesOf(2.1, {}, 0).empty());
    EXPECT_TRUE(NearestSearcher::searchNearestValuesOf(2.1, {}, 5).empty());
    EXPECT_TRUE(NearestSearcher::searchNearestValuesOf(2.1, NearestSearcher::getSeriesResistorMatrixFor("E96"), 1).empty());
}

TEST(NearestSearcherSearch, NotANumberSortsLast) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> values{nan, 5.0, nan, 1.0, inf, 1.0, nan, 3.0};
    EXPECT_EQ(NearestSearcher::searchNearestValuesOf(1.2, values, 8), (std::vector<int>{3, 5, 7, 1, 4, 0, 2, 6}));
    // A NaN target makes every distance NaN: plain index order.
    EXPECT_EQ(NearestSearcher::searchNearestValuesOf(nan, values, 4), (std::vector<int>{0, 1, 2, 3}));
    // Many NaNs among many values: still a valid ordering with the NaNs at the end.
    std::vector<double> big(5000);
    for (size_t i = 0; i < big.size(); ++i) big[i] = i % 3 == 0 ? nan : double(i % 97);
    const auto order = NearestSearcher::searchNearestValuesOf(40.0, big, static_cast<int>(big.size()));
    ASSERT_EQ(order.size(), big.size());
    size_t firstNaN = 0;
    while (firstNaN < order.size() && !std::isnan(big[static_cast<size_t>(order[firstNaN])])) ++firstNaN;
    for (size_t k = firstNaN; k < order.size(); ++k) ASSERT_TRUE(std::isnan(big[static_cast<size_t>(order[k])]));
    for (size_t k = firstNaN + 1; k < order.size(); ++k) ASSERT_LT(order[k - 1], order[k]);
}

TEST(NumberFormatter, PowerOfTenAndMantissa) {
    struct Case {
        double x;
        int p;
        double mantissa;
    };
    const Case cases[] = {
        {10, 0, 10},          {1000, 2, 10},          {4700, 3, 4.7},       {10.000001, 1, 1.0000001},
        {9.999, 0, 9.999},    {1, 0, 1},              {0.1, -1, 1},         {0.0047, -3, 4.7},
        {0.999, -1, 9.99},    {2.2e-11, -11, 2.2},    {1e-11, -11, 1},      {1e-12, -12, 1},
        {1e30, 29, 10},       {3.3e100, 100, 3.3},    {1e300, 299, 10},     {5e-324, -324, 4.94065645841247},
        {1.7976931348623157e308, 308, 1.7976931348623157},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(NumberFormatter::returnPowerOfTenForValue(c.x), c.p);
        EXPECT_NEAR(NumberFormatter::returnFormattedValueForValue(c.x), c.mantissa, c.mantissa * 1e-12);
    }
}

// Every decade from 1e-300 to 1e300: above 1 the mantissa lies in (1, 10],
// below 1 in [1, 10), whether the value was typed or computed.
TEST(NumberFormatter, MantissaStaysInItsRangeOverAllDecades) {
    for (int k = -300; k <= 300; ++k) {
        for (double v : {1.0, 4.7, 9.99}) {
            const double x = std::stod(std::to_string(v) + "e" + std::to_string(k));
            const double m = NumberFormatter::returnFormattedValueForValue(x);
            if (x > 1) {
                ASSERT_GT(m, 1.0) << x;
                ASSERT_LE(m, 10.0 * (1 + 1e-15)) << x;
            } else if (x < 1) {
                ASSERT_GE(m, 1.0 * (1 - 1e-15)) << x;
                ASSERT_LT(m, 10.0) << x;
            }
        }
    }
}

TEST(NumberFormatter, NonPositiveAndNonFiniteReturnAtOnce) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double x : {0.0, -0.0, -5.0, -1e-5, inf, -inf, nan}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(NumberFormatter::returnPowerOfTenForValue(x), 0);
        const double m = NumberFormatter::returnFormattedValueForValue(x);
        if (std::isnan(x)) {
            EXPECT_TRUE(std::isnan(m));
        } else {
            EXPECT_EQ(m, x);
        }
    }
}

}  // namespace
