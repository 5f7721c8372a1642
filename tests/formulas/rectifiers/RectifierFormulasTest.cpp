#include <gtest/gtest.h>

#include <cmath>

#include "tools/rectifiers/formulas/RectifierFormulas.h"

using namespace RectifierFormulas;

TEST(RectifierFormulas, HalfWaveExampleAndEqualForwardVoltage) {
    const Plain p = halfWave(12, 0.7, 100);
    EXPECT_NEAR(p.voutPeak, 11.3, 1e-12);
    EXPECT_NEAR(p.vdc, 3.5969, 1e-4);
    EXPECT_NEAR(p.vripple, 4.3523, 1e-4);
    EXPECT_NEAR(p.idc, 0.035969, 1e-6);
    EXPECT_NEAR(p.power, 0.12938, 1e-5);

    const Plain zero = halfWave(0.7, 0.7, 100);
    EXPECT_EQ(zero.vdc, 0);
    EXPECT_EQ(zero.power, 0);
    // No load resistance: the voltages stand, the current does not.
    const Plain shorted = halfWave(12, 0.7, 0);
    EXPECT_NEAR(shorted.vdc, 3.5969, 1e-4);
    EXPECT_TRUE(std::isinf(shorted.idc));
    EXPECT_TRUE(std::isnan(shorted.power));
}

struct SmoothedCase {
    Kind kind;
    double vin, r, c, f;
    double vout, vdcNoC, vpp, vdc, i, p;
};

TEST(RectifierFormulas, SmoothedRechargesOncePerPeriodForHalfWaveTwiceForFullWave) {
    const SmoothedCase cases[] = {
        // Half wave: the capacitor carries the load for a whole period.
        {Kind::HalfWave, 12, 220, 22e-6, 1000, 11.3, 3.5969, 2.3347, 10.1326, 0.051364, 0.58041},
        {Kind::HalfWave, 12, 220, 1e-6, 1000, 11.3, 3.5969, 51.364, -14.382, 0.051364, 0.58041},
        // Full wave: half a period between recharges.
        {Kind::Bridge, 12, 470, 22e-6, 1000, 10.6, 6.7482, 0.51257, 10.3437, 0.022553, 0.23906},
        {Kind::CentreTap, 12, 470, 22e-6, 1000, 5.3, 3.3741, 0.25629, 5.1719, 0.011277, 0.059766},
        // Below the diode drops everything but the power turns negative.
        {Kind::Bridge, 1, 470, 22e-6, 1000, -0.4, -0.25465, -0.019342, -0.39033, -8.5106e-4, 3.4042e-4},
    };
    for (const auto& c : cases) {
        const Smoothed s = smoothed(c.kind, c.vin, 0.7, c.r, c.c, c.f);
        SCOPED_TRACE(int(c.kind));
        EXPECT_NEAR(s.voutPeak, c.vout, 1e-9);
        EXPECT_NEAR(s.vdcNoC, c.vdcNoC, 1e-4);
        EXPECT_NEAR(s.vpp, c.vpp, std::fabs(c.vpp) * 1e-4);
        EXPECT_NEAR(s.vdc, c.vdc, std::fabs(c.vdc) * 1e-4);
        EXPECT_NEAR(s.current, c.i, std::fabs(c.i) * 1e-4);
        EXPECT_NEAR(s.power, c.p, c.p * 1e-4);
    }
}

TEST(RectifierFormulas, SmoothedWithoutCapacitorOrLoad) {
    const Smoothed noC = smoothed(Kind::Bridge, 12, 0.7, 470, 0, 1000);
    EXPECT_TRUE(std::isinf(noC.vpp) && noC.vpp > 0);
    EXPECT_TRUE(std::isinf(noC.vdc) && noC.vdc < 0);
    EXPECT_NEAR(noC.vdcNoC, 6.7482, 1e-4);
    const Smoothed noLoad = smoothed(Kind::CentreTap, 1.4, 0.7, 0, 22e-6, 1000);
    EXPECT_TRUE(std::isnan(noLoad.current));
    EXPECT_EQ(noLoad.voutPeak, 0);
}
