#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tools/capcharge/formulas/NtcInrushFormulas.h"

using namespace NtcInrushFormulas;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
const Inputs kExample{.vin = 9, .c = 4.7e-3, .r0 = 4.7, .rhot = 0.1, .tauTh = 20};
}  // namespace

TEST(NtcInrushFormulas, ExampleSpanPeaksAndTicks) {
    const Model m = model(kExample);
    ASSERT_EQ(m.refusal, Refusal::None);
    EXPECT_DOUBLE_EQ(m.timeMax, 0.136);
    EXPECT_DOUBLE_EQ(peakWithout(kExample), 9);
    EXPECT_NEAR(peakWith(kExample), 1.5789, 1e-4);
    EXPECT_DOUBLE_EQ(m.currentMax, 9.9);
    const double times[] = {0, 0.0272, 0.0544, 0.0816, 0.1088, 0.136};
    for (int k = 0; k <= 5; ++k) EXPECT_NEAR(m.timeTick(k), times[k], 1e-12) << k;
    EXPECT_DOUBLE_EQ(m.currentTick(5), m.currentMax);  // the last tick is always there
    EXPECT_NEAR(currentWithout(kExample, 0.01), 1.07, 0.01);
    EXPECT_NEAR(currentWith(kExample, 0.01), 1.09, 0.01);
}

TEST(NtcInrushFormulas, RefusalsInOrder) {
    struct Case { Inputs in; Refusal expected; };
    const Case cases[] = {
        {{.vin = 0, .c = 0, .r0 = 4.7, .rhot = 0.1, .tauTh = 20}, Refusal::Voltage},
        {{.vin = 9, .c = 0, .r0 = 4.7, .rhot = 0.1, .tauTh = 20}, Refusal::Capacitance},
        {{.vin = 9, .c = 1e-3, .r0 = 150, .rhot = 200, .tauTh = 20}, Refusal::ColdTooHigh},
        {{.vin = 9, .c = 1e-3, .r0 = 4.7, .rhot = 5, .tauTh = 20}, Refusal::HotAboveCold},
        {{.vin = -9, .c = 1e-3, .r0 = 4.7, .rhot = 0.1, .tauTh = 20}, Refusal::Invalid},
        {{.vin = 9, .c = -1e-3, .r0 = 4.7, .rhot = 0.1, .tauTh = 20}, Refusal::Invalid},
        {{.vin = 9, .c = 1e-3, .r0 = -3, .rhot = -4, .tauTh = 20}, Refusal::Invalid},
        {{.vin = 9, .c = 1e-3, .r0 = 4.7, .rhot = 0.1, .tauTh = -1}, Refusal::Invalid},
        {{.vin = kInf, .c = 1e-3, .r0 = 4.7, .rhot = 0.1, .tauTh = 20}, Refusal::Invalid},
        {{.vin = 9, .c = 1e-3, .r0 = 4.7, .rhot = 0.1, .tauTh = std::nan("")}, Refusal::Invalid},
        // 10 mV over 5.7 Ω starts below 10 mA: no span, which used to hang the tick loop.
        {{.vin = 0.01, .c = 1e-3, .r0 = 4.7, .rhot = 0.1, .tauTh = 20}, Refusal::NoSpan},
        {{.vin = 9, .c = 1e-3, .r0 = 100, .rhot = 0.1, .tauTh = 20}, Refusal::None},
        {{.vin = 9, .c = 1e-3, .r0 = 4.7, .rhot = 4.7, .tauTh = 20}, Refusal::None},
    };
    for (const Case& c : cases) {
        const Model m = model(c.in);
        EXPECT_EQ(m.refusal, c.expected) << c.in.vin << " " << c.in.c << " " << c.in.r0 << " " << c.in.rhot;
        if (m.refusal != Refusal::None) {
            EXPECT_TRUE(curveWith(c.in, m).empty());
        }
    }
}

TEST(NtcInrushFormulas, LimitsAndSampling) {
    // τth = 0: hot at once, also at t = 0 (no 0/0).
    const Inputs hot{.vin = 9, .c = 4.7e-3, .r0 = 4.7, .rhot = 0.1, .tauTh = 0};
    EXPECT_DOUBLE_EQ(currentWith(hot, 0), 9 / 1.1);
    // A current that stays above 10 mA for a second spans exactly 1 s.
    const Inputs big{.vin = 9, .c = 1, .r0 = 4.7, .rhot = 0.1, .tauTh = 20};
    const Model m = model(big);
    EXPECT_DOUBLE_EQ(m.timeMax, 1);
    // Samples relative to the span: a 10 µF curve still has every sample.
    const Inputs small{.vin = 9, .c = 10e-6, .r0 = 4.7, .rhot = 0.1, .tauTh = 20};
    const Model ms = model(small);
    ASSERT_EQ(ms.refusal, Refusal::None);
    const auto without = curveWithout(small, ms);
    EXPECT_GT(without.size(), 1000u);
    for (const auto& s : curveWith(small, ms)) {
        EXPECT_TRUE(std::isfinite(s.t) && std::isfinite(s.i));
        EXPECT_LE(s.i, ms.currentMax);
    }
    // The running-sum case that used to lose its last label: five steps reach the end.
    const Model m47 = model({.vin = 4.7, .c = 4.7e-3, .r0 = 4.7, .rhot = 0.1, .tauTh = 20});
    EXPECT_DOUBLE_EQ(m47.currentTick(5), m47.currentMax);
}
