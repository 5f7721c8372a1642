#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <limits>
#include <vector>

#include "core/values/NearestSearcher.h"
#include "tools/frequency/formulas/FrequencyFormulas.h"

using namespace FrequencyFormulas;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
}

TEST(FrequencyFormulas, CutOffAndTimeConstant) {
    const CutOff ex = cutOff(220, 47e-9);
    EXPECT_NEAR(ex.fc, 15392.16, 0.01);
    EXPECT_NEAR(ex.tau, 10.34e-6, 1e-9);
    const CutOff k = cutOff(1000, 1e-6);
    EXPECT_NEAR(k.fc, 159.1549, 1e-4);
    EXPECT_DOUBLE_EQ(k.tau, 1e-3);
    // No R or no C: τ is 0, fc has no value; a negative part has neither.
    for (auto [r, c] : {std::pair{0.0, 1e-6}, {1e3, 0.0}, {0.0, 0.0}}) {
        const CutOff z = cutOff(r, c);
        EXPECT_TRUE(std::isnan(z.fc) && z.tau == 0) << r << " " << c;
    }
    for (auto [r, c] : {std::pair{-5.0, 1e-6}, {1e3, -1e-9}}) {
        const CutOff z = cutOff(r, c);
        EXPECT_TRUE(std::isnan(z.fc) && std::isnan(z.tau)) << r << " " << c;
    }
}

TEST(FrequencyFormulas, WavelengthInEachMedium) {
    // Expected: c / (f·√εr) worked by hand.
    struct Case { int medium; double f, eps, lambda; };
    const Case cases[] = {{2, 300e6, 1, 0.99930819333}, {0, 1e3, 1, 0.343}, {1, 1e3, 1, 1.497},
                          {2, 1e9, 4, 0.149896229}};
    for (const Case& c : cases) {
        const Wavelength w = wavelength(*mediumVelocity(c.medium), c.f, 1, c.eps, 1);
        EXPECT_NEAR(w.lambda.value, c.lambda, 1e-9) << c.medium;
        EXPECT_NEAR(w.threeQuarters.value, 0.75 * c.lambda, 1e-9);
        EXPECT_NEAR(w.fiveEighths.value, 0.625 * c.lambda, 1e-9);
        EXPECT_NEAR(w.quarter.value, 0.25 * c.lambda, 1e-9);
    }
    EXPECT_NEAR(wavelength(299792458, 300e6, 1, 1, 1).frequency.value, 299792458, 1e-6);
    EXPECT_FALSE(mediumVelocity(3));
    EXPECT_FALSE(mediumVelocity(-1));
    // A zero frequency, εr 0 or a negative εr: no value, in its section only.
    for (auto [f, eps] : {std::pair{0.0, 1.0}, {1e3, 0.0}, {1e3, -2.0}}) {
        const Wavelength w = wavelength(343, f, 2, eps, 1);
        EXPECT_TRUE(std::isnan(w.lambda.value) && std::isnan(w.half.value)) << f << " " << eps;
        EXPECT_NEAR(w.frequency.value, 171.5, 1e-9);
    }
    EXPECT_TRUE(std::isnan(wavelength(343, 1e3, 0, 1, 1).frequency.value));
    EXPECT_TRUE(std::isnan(wavelength(343, 1e3, 1, 1, -1).frequency.value));
    // εr below 1 in either section: no value there, with the reason; 1 is vacuum.
    struct Er { double epsF, epsL; bool lambda, frequency; };
    for (const Er e : {Er{0.5, 1, false, true}, Er{1, 0.5, true, false}, Er{0.999, 0.999, false, false}, Er{1, 1, true, true}}) {
        const Wavelength w = wavelength(299792458, 100e6, 1, e.epsF, e.epsL);
        for (const Checked* c : {&w.lambda, &w.threeQuarters, &w.fiveEighths, &w.half, &w.quarter}) {
            EXPECT_EQ(c->warning, e.lambda ? nullptr : &Domain::kPermittivityBelowOne) << e.epsF;
        }
        EXPECT_EQ(w.frequency.warning, e.frequency ? nullptr : &Domain::kPermittivityBelowOne) << e.epsL;
    }
}

TEST(FrequencyFormulas, PartsPerMillion) {
    const Ppm ex = ppm(100e3, 100, 10000, 10000.1);
    EXPECT_NEAR(ex.deltaF, 10, 1e-9);
    EXPECT_NEAR(ex.fMin, 99990, 1e-9);
    EXPECT_NEAR(ex.fMax, 100010, 1e-9);
    EXPECT_NEAR(ex.t1, 1 / 99990.0 - 1 / 100010.0, 1e-18);
    EXPECT_NEAR(ex.ppm, 10, 1e-6);
    EXPECT_NEAR(ex.deltaX, 0.1, 1e-9);
    EXPECT_NEAR(ex.t2, 2e-9, 1e-12);
    // A measured value below f0 gives the mirrored one's figures.
    const Ppm below = ppm(100e3, 100, 10000, 9999.9);
    EXPECT_NEAR(below.ppm, ex.ppm, 1e-6);
    EXPECT_NEAR(below.t2, ex.t2, 1e-15);
    // No period where a range reaches zero or below; no ppm without f0.
    const Ppm zero = ppm(0, 100, 0, 5);
    EXPECT_TRUE(std::isnan(zero.t1));
    EXPECT_TRUE(std::isnan(zero.ppm) && std::isnan(zero.deltaX) && std::isnan(zero.t2));
    EXPECT_TRUE(std::isnan(ppm(1e3, 1e6, 1, 1).t1));  // fMIN = 0
    EXPECT_TRUE(std::isnan(ppm(1e3, 2e6, 1, 1).t1));  // fMIN < 0
    for (double fx : {0.0, 20000.0, 25000.0}) EXPECT_TRUE(std::isnan(ppm(1, 1, 10000, fx).t2)) << fx;
    EXPECT_EQ(ppm(1e3, 0, 1e3, 1e3).t1, 0);
    EXPECT_EQ(ppm(1e3, 0, 1e3, 1e3).t2, 0);
}

TEST(FrequencyFormulas, FrequencyAndTime) {
    const FrequencyTime ex = frequencyTime(1e6, 3, 0.5);
    EXPECT_DOUBLE_EQ(ex.period, 1e-6);
    EXPECT_DOUBLE_EQ(ex.cyclesTime, 3e-6);
    EXPECT_DOUBLE_EQ(ex.frequency, 2);
    EXPECT_EQ(frequencyTime(1e6, 0, 1).cyclesTime, 0);
    const FrequencyTime z = frequencyTime(0, 3, 0);
    EXPECT_TRUE(std::isnan(z.period) && std::isnan(z.cyclesTime) && std::isnan(z.frequency));
}

TEST(FrequencyFormulas, CentreFrequencyBlocks) {
    const Centre ex = centre(1000, 5000, 1500, 100);
    EXPECT_NEAR(ex.centre, std::sqrt(5e6), 1e-9);
    EXPECT_DOUBLE_EQ(ex.bandwidth, 4000);
    EXPECT_NEAR(ex.q1, std::sqrt(5e6) / 4000, 1e-12);
    EXPECT_DOUBLE_EQ(ex.q2, 15);
    EXPECT_NEAR(ex.lower, 1450.8331, 1e-4);  // √(1500² + 50²) ∓ 50
    EXPECT_NEAR(ex.upper, 1550.8331, 1e-4);
    EXPECT_FALSE(ex.cornersSwapped || ex.bandInvalid);
    // The first block's results give its corners back.
    const Centre back = centre(1, 1, std::sqrt(5e6), 4000);
    EXPECT_NEAR(back.lower, 1000, 1e-9);
    EXPECT_NEAR(back.upper, 5000, 1e-9);
    // Corners swapped: the centre stays, bandwidth and Q go.
    const Centre sw = centre(5000, 1000, 1, 1);
    EXPECT_TRUE(sw.cornersSwapped);
    EXPECT_NEAR(sw.centre, std::sqrt(5e6), 1e-9);
    EXPECT_TRUE(std::isnan(sw.bandwidth) && std::isnan(sw.q1));
    EXPECT_TRUE(std::isnan(centre(2000, 2000, 1, 1).q1));  // equal corners: no Q
}

// A bandwidth wider than twice f0 still has two band edges (r ∓ B/2).
TEST(FrequencyFormulas, CentreBandEdgesForAnyPositiveBandwidth) {
    struct Case { double f0, b, lower, upper; };
    const Case cases[] = {{1000, 2500, 350.78, 2850.78}, {1000, 2000, 414.21, 2414.21}, {1, 1e9, 1e-9, 1e9}};
    for (const Case& c : cases) {
        const Centre r = centre(1, 2, c.f0, c.b);
        EXPECT_FALSE(r.bandInvalid);
        EXPECT_NEAR(r.lower, c.lower, c.lower * 1e-4) << c.b;
        EXPECT_NEAR(r.upper, c.upper, c.upper * 1e-4) << c.b;
        EXPECT_NEAR(r.upper - r.lower, c.b, c.b * 1e-9);
        EXPECT_NEAR(std::sqrt(r.upper * r.lower), c.f0, c.f0 * 1e-9);
    }
    for (auto [f0, b] : {std::pair{1000.0, 0.0}, {0.0, 100.0}, {0.0, 0.0}, {kInf, 1.0}}) {
        const Centre r = centre(1, 2, f0, b);
        EXPECT_TRUE(r.bandInvalid) << f0 << " " << b;
        EXPECT_TRUE(std::isnan(r.lower) && std::isnan(r.upper));
    }
    EXPECT_TRUE(std::isnan(centre(1, 2, 1000, 0).q2));
}

TEST(FrequencyFormulas, CrystalMessagesNeighboursAndPair) {
    struct Case {
        double cl, cs;
        int series;
        CrystalMessage msg;
        double sym, lower, higher, c1, c2;
    };
    const double p = 1e-12;
    const Case cases[] = {
        {18 * p, 2.7 * p, 0, CrystalMessage::None, 30.6 * p, 22 * p, 33 * p, 47 * p, 22 * p},
        {18 * p, 2.7 * p, 1, CrystalMessage::None, 30.6 * p, 27 * p, 33 * p, 47 * p, 22 * p},
        {18 * p, 2.7 * p, 2, CrystalMessage::None, 30.6 * p, 30 * p, 33 * p, 51 * p, 22 * p},
        // The nearest accepted candidate, not the last of the ten.
        {14 * p, 3 * p, 1, CrystalMessage::None, 22 * p, 18 * p, 27 * p, 22 * p, 22 * p},
        {150 * p, 8 * p, 0, CrystalMessage::LoadHigh, 284 * p, 220 * p, 330 * p, 0, 0},
        {33 * p, 8 * p, 0, CrystalMessage::StrayHigh, 50 * p, 47 * p, 68 * p, 47 * p, 47 * p},
        {100 * p, 5 * p, 0, CrystalMessage::None, 190 * p, 150 * p, 220 * p, 0, 0},
        {500 * p, 0, 0, CrystalMessage::LoadHigh, 1000 * p, 680 * p, 1500 * p, 0, 0},
    };
    for (const Case& c : cases) {
        const Crystal r = crystal(c.cl, c.cs, c.series);
        EXPECT_EQ(r.message, c.msg) << c.cl;
        EXPECT_TRUE(r.searched);
        EXPECT_NEAR(r.symmetric, c.sym, 1e-16) << c.cl;
        EXPECT_NEAR(r.lower, c.lower, 1e-16) << c.cl;
        EXPECT_NEAR(r.higher, c.higher, 1e-16) << c.cl;
        if (c.c1 > 0) {
            EXPECT_NEAR(r.c1, c.c1, 1e-16) << c.cl;
            EXPECT_NEAR(r.c2, c.c2, 1e-16) << c.cl;
        }
    }
}

TEST(FrequencyFormulas, CrystalPairIsNearestAndWithinRatio) {
    // Against a search of our own over every E12 pair of three decades: a
    // pair found is the nearest of those within the ratio; none found means
    // ten or more pairs outside the ratio lie nearer.
    const double e12[] = {1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};
    int found = 0;
    for (double t = 1.05; t < 9.9; t += 0.37) {
        const Crystal r = crystal(t * 1e-12 + 1e-12, 1e-12, 1);
        double best = 1e9;
        std::vector<double> all;
        for (int da = 0; da < 3; ++da)
            for (int db = 0; db < 3; ++db)
                for (double a0 : e12)
                    for (double b0 : e12) {
                        const double a = a0 * std::pow(10, da), b = b0 * std::pow(10, db);
                        const double d = std::fabs(a * b / (a + b) - t);
                        all.push_back(d);
                        if (std::fabs(a - b) < 2 * std::min(a, b)) best = std::min(best, d);
                    }
        if (r.c1 > 0) {
            ++found;
            const double got = r.c1 * r.c2 / (r.c1 + r.c2) * 1e12;
            EXPECT_NEAR(std::fabs(got - t), best, 1e-9) << t;
            EXPECT_GE(r.c1, r.c2);
            EXPECT_LT(r.c1, 3 * r.c2);
        } else {
            EXPECT_GE(std::count_if(all.begin(), all.end(), [&](double d) { return d < best - 1e-9; }), 10) << t;
        }
    }
    EXPECT_GT(found, 15);
}

TEST(FrequencyFormulas, CrystalPairAsAFullSearchOfEverySeriesPicksIt) {
    // The pair is the first within the ratio of the ten nearest combinations
    // (nearest first, ties by index) that a pass over the whole table finds;
    // mirrored pairs tie everywhere.
    const double p = 1e-12;
    for (int series = 0; series < int(kCrystalSeries.size()); ++series) {
        const auto& pairs = NearestSearcher::getResistorMatrixForParallelCalculationOf(kCrystalSeries[size_t(series)]);
        const auto& combos = NearestSearcher::getParallelResistorMatrixFor(kCrystalSeries[size_t(series)]);
        std::vector<double> targets = {1.0, 5.0, 9.99, combos[7], combos[combos.size() / 2], combos.back()};
        for (double t = 1.01; t < 10; t += 0.173) targets.push_back(t);
        for (double t : targets) {
            const Crystal r = crystal(t * 1e-11 + 2 * p, 2 * p, series);
            ASSERT_TRUE(r.searched);
            const double given = (t * 1e-11 + 2 * p) - 2 * p;
            const double scale = std::pow(10.0, NumberFormatter::returnPowerOfTenForValue(given));
            double c1 = 0, c2 = 0;
            for (int i : NearestSearcher::searchNearestValuesOf(NumberFormatter::returnFormattedValueForValue(given), combos, 10)) {
                const double a = pairs[size_t(i)][0] * scale, b = pairs[size_t(i)][1] * scale;
                if (std::fabs(a - b) < 2 * std::min(a, b)) {
                    c1 = std::max(a, b);
                    c2 = std::min(a, b);
                    break;
                }
            }
            EXPECT_EQ(r.c1, c1) << series << " " << t;
            EXPECT_EQ(r.c2, c2) << series << " " << t;
        }
    }
}

TEST(FrequencyFormulas, CrystalRefusals) {
    const double p = 1e-12;
    const Crystal err = crystal(10 * p, 12 * p, 0);
    EXPECT_EQ(err.message, CrystalMessage::StrayAboveLoad);
    EXPECT_FALSE(err.searched);
    const Crystal eq = crystal(12 * p, 12 * p, 0);
    EXPECT_EQ(eq.message, CrystalMessage::None);
    EXPECT_FALSE(eq.searched);
    EXPECT_EQ(eq.symmetric, 0);
    EXPECT_EQ(eq.c1, 0);
    const Crystal huge = crystal(1.7e308, -1.7e308, 0);
    EXPECT_FALSE(huge.searched);
    EXPECT_TRUE(std::isnan(huge.symmetric));
    EXPECT_EQ(huge.c1, 0);
    const Crystal inf = crystal(kInf, 1 * p, 0);
    EXPECT_FALSE(inf.searched);
    EXPECT_EQ(inf.c1, 0);
    for (long long v : {-1LL, 5LL, 99LL}) EXPECT_EQ(crystalSeriesIndex(v), 0) << v;
    EXPECT_EQ(crystalSeriesIndex(4), 4);
}

TEST(FrequencyFormulas, StrobeRangeTimesAndDuty) {
    using namespace Strobe;
    struct Case { double on, off; bool ok; };
    const Case cases[] = {{0.025, 60, true}, {60, 0.025, true}, {1, 0.5, true}, {0.024, 1, false},
                          {1, 60.001, false}, {0, 1, false},     {-1, 1, false}, {kInf, 1, false}};
    for (const Case& c : cases) EXPECT_EQ(inRange(c.on, c.off), c.ok) << c.on << " " << c.off;
    EXPECT_NEAR(frequency(1, 0.5), 0.6667, 1e-4);
    EXPECT_NEAR(dutyCycle(1, 0.5), 2.0 / 3, 1e-12);
    EXPECT_NEAR(frequency(0.025, 0.025), 20, 1e-9);
    EXPECT_TRUE(std::isnan(frequency(0, 0)) && std::isnan(dutyCycle(0, 0)));
    EXPECT_NEAR(onInterval(0.025), 0.021, 1e-12);
    EXPECT_NEAR(offInterval(0.025), 0.011, 1e-12);
}

TEST(FrequencyFormulas, StrobePwmParameter) {
    struct Case { double duty, d; };
    const Case cases[] = {{0, -1}, {0.5, 0}, {2.0 / 3, 1.0 / 3}, {1, 1}, {1.5, 1}};
    for (const Case& c : cases) EXPECT_NEAR(Strobe::pwmParameter(c.duty), c.d, 1e-12) << c.duty;
    EXPECT_EQ(Strobe::pwmParameter(std::nan("")), -1.0);
}
