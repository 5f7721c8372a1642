#include <gtest/gtest.h>

#include <cmath>

#include "tools/led/formulas/LedFormulas.h"

using namespace LedFormulas;

TEST(LedSeriesResistor, ChainTable) {
    struct Row {
        double vin, vf, iF;
        int n;
        const char* series;
        double r, re, ia, pr, pled, pt;
    };
    const Row rows[] = {
        // One LED: the example with each series.
        {10, 3.3, 0.02, 1, "E6", 335, 470, 6.7 / 470, 6.7 * 6.7 / 470, 3.3 * 6.7 / 470, 10 * 6.7 / 470},
        {10, 3.3, 0.02, 1, "E12", 335, 390, 6.7 / 390, 6.7 * 6.7 / 390, 3.3 * 6.7 / 390, 10 * 6.7 / 390},
        {10, 3.3, 0.02, 1, "E24", 335, 360, 6.7 / 360, 6.7 * 6.7 / 360, 3.3 * 6.7 / 360, 10 * 6.7 / 360},
        // A series value itself gives the next one.
        {11, 1, 0.5, 1, "E24", 20, 22, 10.0 / 22, 100.0 / 22, 10.0 / 22, 110.0 / 22},
        // Two LEDs.
        {10, 3.3, 0.02, 2, "E6", 170, 220, 3.4 / 220, 3.4 * 3.4 / 220, 3.3 * 3.4 / 220, 10 * 3.4 / 220},
        {10, 3.3, 0.02, 2, "E12", 170, 180, 3.4 / 180, 3.4 * 3.4 / 180, 3.3 * 3.4 / 180, 10 * 3.4 / 180},
        // Three: 6.8 Ω, a value with a decimal.
        {10, 3.3, 0.02, 3, "E6", 5, 6.8, 0.1 / 6.8, 0.01 / 6.8, 0.33 / 6.8, 1.0 / 6.8},
        // No LED: the supply alone; the LED power is still IA·VF, the total PR.
        {10, 3.3, 0.02, 0, "E6", 500, 680, 10.0 / 680, 100.0 / 680, 33.0 / 680, 100.0 / 680},
    };
    for (const Row& w : rows) {
        SCOPED_TRACE(testing::Message() << w.n << " × " << w.vf << " V from " << w.vin << " V, " << w.series);
        const auto s = seriesResistor(w.vin, w.vf, w.iF, w.n, w.series);
        EXPECT_FALSE(s.warning);
        EXPECT_NEAR(s.r, w.r, 1e-9 * w.r);
        EXPECT_NEAR(s.re, w.re, 1e-9 * w.re);
        EXPECT_NEAR(s.ia, w.ia, 1e-12);
        EXPECT_NEAR(s.pr, w.pr, 1e-12);
        EXPECT_NEAR(s.pled, w.pled, 1e-12);
        EXPECT_NEAR(s.pt, w.pt, 1e-12);
    }
}

TEST(LedSeriesResistor, HeadroomThresholdIsExact) {
    // VIN typed in mV (3300 × 0.001) against 3.3 V, and chains that fill VIN
    // exactly: no headroom, no current, no warning; strictly 0, not 1e-16.
    struct Row {
        double vin, vf;
        int n;
    };
    for (const Row& w : {Row{3300 * 0.001, 3.3, 1}, Row{3.3, 3.3, 1}, Row{7.2, 2.4, 3}, Row{9.6, 3.2, 3},
                         Row{6.6, 3.3, 2}, Row{13200 * 0.001, 3.3, 4}}) {
        SCOPED_TRACE(testing::Message() << w.n << " × " << w.vf << " from " << w.vin);
        const auto s = seriesResistor(w.vin, w.vf, 0.02, w.n, "E6");
        EXPECT_FALSE(s.warning);
        EXPECT_EQ(s.r, 0.0);
        EXPECT_EQ(s.ia, 0.0);
        EXPECT_EQ(s.pr, 0.0);
        EXPECT_EQ(s.pled, 0.0);
        EXPECT_EQ(s.pt, 0.0);
        EXPECT_EQ(s.re, 1e-20);  // the smallest series value above 0
    }
    // Above VIN by more than rounding: the warning, and no result (no resistor does it).
    for (auto [vin, vf, n] : {std::tuple{6.0, 3.3, 2}, {10.0, 3.3, 4}, {3.29, 3.3, 1}}) {
        const auto s = seriesResistor(vin, vf, 0.02, n, "E6");
        EXPECT_TRUE(s.warning);
        EXPECT_TRUE(std::isnan(s.r));
        EXPECT_TRUE(std::isnan(s.re));
        EXPECT_TRUE(std::isnan(s.pt));
    }
}

TEST(LedSeriesResistor, NoCurrentOrNoSeries) {
    const auto z = seriesResistor(10, 3.3, 0, 1, "E6");
    EXPECT_FALSE(z.warning);
    for (double v : {z.r, z.re, z.ia, z.pr, z.pled, z.pt}) EXPECT_TRUE(std::isnan(v));
    // A voltage without a value (a field emptied or unreadable), or a resistor
    // past the series' largest value: nothing is worked out from a stand-in.
    const double nan = std::nan("");
    for (auto [vin, vf, iF, all] : {std::tuple{nan, 3.3, 0.02, true}, {10.0, nan, 0.02, true}, {nan, nan, 0.02, true},
                                    {10.0, 3.3, nan, true}, {10.0, 3.3, 1e-310, false}}) {
        SCOPED_TRACE(testing::Message() << vin << " V, " << vf << " V, " << iF << " A");
        const auto s = seriesResistor(vin, vf, iF, 1, "E6");
        EXPECT_FALSE(s.warning);
        EXPECT_EQ(std::isnan(s.r), all);
        for (double v : {s.re, s.ia, s.pr, s.pled, s.pt}) EXPECT_TRUE(std::isnan(v));
    }
    // A stored choice outside 0..2: no series, R still shown, the rest 0.
    EXPECT_EQ(seriesName(5), "");
    EXPECT_EQ(seriesName(-1), "");
    EXPECT_EQ(seriesName(2), "E24");
    const auto n = seriesResistor(10, 3.3, 0.02, 1, seriesName(5));
    EXPECT_NEAR(n.r, 335, 1e-9);
    EXPECT_EQ(n.re, 0.0);
    EXPECT_EQ(n.ia, 0.0);
    EXPECT_EQ(n.pt, 0.0);
}

TEST(LedSeriesResistor, TitleValueKeepsItsDigits) {
    EXPECT_EQ(seriesValueText(1500), "1.5");
    EXPECT_EQ(seriesValueText(6.8), "6.8");
    EXPECT_EQ(seriesValueText(470), "470");
    EXPECT_EQ(seriesValueText(2.2e6), "2.2");
    EXPECT_EQ(seriesValueText(0.47), "470");  // 470 mΩ
    EXPECT_EQ(seriesValueText(1e-20), "0");
    EXPECT_EQ(seriesValueText(std::nan("")), "");
}

TEST(LedConstantCurrentAndPwm, CurrentsAndWarning) {
    EXPECT_NEAR(constantCurrent(36, true), 0.7 / 36, 1e-15);
    EXPECT_EQ(constantCurrent(36, false), 0.0);
    EXPECT_EQ(constantCurrent(0, false), 0.0);
    EXPECT_TRUE(std::isnan(constantCurrent(0, true)));

    struct Row {
        double s, rset, d, vfb, i;
        bool warning;
    };
    const Row rows[] = {
        {0, 3, 0.5, 0.1, 0.1 / 3, false},
        {-1, 3, 0, 0, 0, false},
        {1, 3, 1, 0.2, 0.2 / 3, false},
        {-0.5, 1, 0.25, 0.05, 0.05, false},
        {1, 0.2 / 1.2, 1, 0.2, 1.2, false},  // exactly 1.2 A: no warning
        {1, 0.16, 1, 0.2, 1.25, true},
        {5, 3, 1, 0.2, 0.2 / 3, false},      // clamped into -1..1
        {-7, 3, 0, 0, 0, false},
        {std::nan(""), 3, 0.5, 0.1, 0.1 / 3, false},
        {-1, 0, 0, 0, 0, false},             // no resistor, no duty: nothing flows
    };
    for (const Row& w : rows) {
        SCOPED_TRACE(testing::Message() << "s " << w.s << ", RSET " << w.rset);
        const auto p = pwm(w.s, w.rset);
        EXPECT_DOUBLE_EQ(p.d, w.d);
        EXPECT_DOUBLE_EQ(p.vfb, w.vfb);
        EXPECT_NEAR(p.i, w.i, 1e-12);
        EXPECT_EQ(p.warning, w.warning);
    }
    const auto open = pwm(0.2, 0);
    EXPECT_TRUE(std::isnan(open.i));
    EXPECT_TRUE(open.warning);
}

TEST(LedPlanner, StringsTable) {
    struct Row {
        double vin, vf;
        long long n;
        int k, S, r;
    };
    const Row rows[] = {
        {12, 1.8, 33, 6, 5, 3},   // the example
        {12, 1.8, 5, 5, 1, 0},    // fits in one string
        {12, 1.8, 12, 6, 2, 0},   // a multiple of k
        {12, 1.8, 8, 6, 1, 2},    // one full string and a shorter one
        {12, 2, 6, 6, 1, 0},      // VIN exactly k·VF
        {7.2, 2.4, 3, 3, 1, 0},   // k·VF equal to VIN up to rounding
        {9.6, 3.2, 7, 3, 2, 1},
        {12, 1.8, 0, 0, 1, 0},    // no LEDs
        {12, 0, 7, 7, 1, 0},      // VF 0: every LED fits
        {12, 1.8, 100000, 6, 10, 0},  // clamped to 60
        {12, 1.8, -4, 0, 1, 0},
        {1, 1.8, 5, -1, -1, -1},  // VIN below VF
        {0, 1.8, 5, -1, -1, -1},
        {-3, 0, 5, -1, -1, -1},
    };
    for (const Row& w : rows) {
        SCOPED_TRACE(testing::Message() << w.n << " × " << w.vf << " V from " << w.vin << " V");
        const Plan p = plan(w.vin, w.vf, w.n);
        EXPECT_EQ(p.k, w.k);
        EXPECT_EQ(p.S, w.S);
        EXPECT_EQ(p.r, w.r);
    }
    EXPECT_EQ(clampLedCount(75), 60);
    EXPECT_EQ(clampLedCount(-1), 0);
}

TEST(LedPlanner, ResistorsAndPower) {
    const auto s = strings(12, 1.8, 0.02, 33, "E12");
    EXPECT_NEAR(s.rFull, 60, 1e-9);
    EXPECT_NEAR(s.rLast, 330, 1e-9);
    EXPECT_NEAR(s.eFull, 68, 1e-9);
    EXPECT_NEAR(s.eLast, 390, 1e-9);  // 330 is itself E12: the next one
    EXPECT_NEAR(s.pLed, 0.036, 1e-12);
    EXPECT_NEAR(s.pTotal, 1.44, 1e-12);
    // The series changes only the E values.
    const auto e6 = strings(12, 1.8, 0.02, 33, "E6");
    EXPECT_NEAR(e6.eFull, 68, 1e-9);
    EXPECT_NEAR(e6.eLast, 470, 1e-9);
    EXPECT_EQ(e6.pTotal, s.pTotal);
    // VIN = k·VF: exact 0, and no series value (the list's 1e-20 Ω is none to fit).
    const auto full = strings(12, 2, 0.02, 6, "E12");
    EXPECT_EQ(full.rFull, 0.0);
    EXPECT_TRUE(std::isnan(full.eFull));
    // No current: nothing to divide by.
    const auto none = strings(12, 1.8, 0, 33, "E12");
    EXPECT_TRUE(std::isnan(none.rFull));
    EXPECT_TRUE(std::isnan(none.pTotal));
    EXPECT_EQ(none.pLed, 0.0);
    // No series: E values 0.
    EXPECT_EQ(strings(12, 1.8, 0.02, 33, "").eFull, 0.0);
}
