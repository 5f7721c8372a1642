#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tools/capcharge/formulas/ChargingCurveFormulas.h"

using namespace ChargingCurveFormulas;

TEST(ChargingCurveFormulas, PercentagesBothDirections) {
    // The sixth line is 99.75 % (0.25 %): never the full 100 % (0 %).
    const double charging[] = {0, 63, 86, 95, 98, 99, 99.8};
    const double discharging[] = {100, 37, 14, 5, 2, 1, 0.2};
    const LevelLayout c = levelLayout(50, 350, false), d = levelLayout(50, 350, true);
    for (int i = 0; i < 7; ++i) {
        EXPECT_DOUBLE_EQ(c.percent[i], charging[i]) << i;
        EXPECT_DOUBLE_EQ(d.percent[i], discharging[i]) << i;
    }
    EXPECT_DOUBLE_EQ(c.y[0], 350);
    EXPECT_NEAR(c.y[1], 350 - 300 * (1 - std::exp(-1.0)), 1e-9);
    EXPECT_NEAR(level(0.2, false), 1 - std::exp(-1.0), 1e-12);  // u = 0.2 is 1τ
    EXPECT_DOUBLE_EQ(level(0, true), 1);
}

// The close upper lines: labels step 20 apart, upwards when charging and
// downwards when discharging. Every percentage stays, a line apart at least,
// at its line or pushed off the end where the curve settles (its first
// label there at its line): 98% and 99% are no longer left out.
TEST(ChargingCurveFormulas, LabelStepping) {
    for (bool discharging : {false, true}) {
        SCOPED_TRACE(discharging);
        const LevelLayout l = levelLayout(50, 350, discharging, 15);
        for (int i = 1; i < 7; ++i) {
            EXPECT_GE(std::fabs(l.label[i] - l.label[i - 1]), 20 - 1e-9) << i;
            if (std::fabs(l.y[i] - l.label[i - 1]) < 20) {
                EXPECT_DOUBLE_EQ(l.label[i], l.label[i - 1] + (discharging ? 20 : -20));
            } else {
                EXPECT_DOUBLE_EQ(l.label[i], l.y[i]);
            }
        }
        EXPECT_DOUBLE_EQ(l.percentY[6], l.y[6]);
        for (int i = 0; i < 6; ++i) {
            EXPECT_GE(std::fabs(l.percentY[i] - l.percentY[i + 1]), 15 - 1e-9) << i;
            // Moved only away from the settled end, and only as far as it must.
            const double moved = (l.percentY[i] - l.y[i]) * (discharging ? -1 : 1);
            EXPECT_GE(moved, 0) << i;
            if (moved > 0) {
                EXPECT_NEAR(std::fabs(l.percentY[i] - l.percentY[i + 1]), 15, 1e-9) << i;
            }
        }
    }
    // 300 pt: charging 95% (y 65), 98% (y 56) and 99% (y 52) under 100% (y 51).
    const LevelLayout c = levelLayout(50, 350, false, 15);
    EXPECT_NEAR(c.percentY[5], c.y[6] + 15, 1e-9);
    EXPECT_NEAR(c.percentY[4], c.y[6] + 30, 1e-9);
    EXPECT_NEAR(c.percentY[3], c.y[6] + 45, 1e-9);
    EXPECT_DOUBLE_EQ(c.percentY[1], c.y[1]);
    EXPECT_DOUBLE_EQ(c.percentY[0], c.y[0]);
}

TEST(ChargingCurveFormulas, Refusals) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(refusal(0, 0), Refusal::Voltage);  // V0 first
    EXPECT_EQ(refusal(inf, 1), Refusal::Voltage);
    EXPECT_EQ(refusal(5, 0), Refusal::Tau);
    EXPECT_EQ(refusal(5, inf), Refusal::Tau);
    EXPECT_EQ(refusal(5, std::nan("")), Refusal::Tau);
    EXPECT_EQ(refusal(-5, -1), Refusal::None);  // drawn like positive values
}
