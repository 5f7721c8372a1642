#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/rectifiers/formulas/RectifierFormulas.h"

using namespace RectifierFormulas;

TEST(RectifierFormulas, HalfWaveMeanAndRipple) {
    const Plain p = halfWave(12, 0.7, 100);
    EXPECT_NEAR(p.voutPeak.value, 11.3, 1e-12);
    EXPECT_NEAR(p.vdc.value, 3.5969, 1e-4);
    EXPECT_NEAR(p.vripple.value, 4.3523, 1e-4);
    EXPECT_NEAR(p.idc.value, 0.035969, 1e-6);
    EXPECT_NEAR(p.power.value, 0.12938, 1e-5);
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
        // Full wave: half a period between recharges.
        {Kind::Bridge, 12, 470, 22e-6, 1000, 10.6, 6.7482, 0.51257, 10.3437, 0.022553, 0.23906},
        {Kind::CentreTap, 12, 470, 22e-6, 1000, 5.3, 3.3741, 0.25629, 5.1719, 0.011277, 0.059766},
    };
    for (const auto& c : cases) {
        const Smoothed s = smoothed(c.kind, c.vin, 0.7, c.r, c.c, c.f);
        SCOPED_TRACE(int(c.kind));
        EXPECT_NEAR(s.voutPeak.value, c.vout, 1e-9);
        EXPECT_NEAR(s.vdcNoC.value, c.vdcNoC, 1e-4);
        EXPECT_NEAR(s.vpp.value, c.vpp, c.vpp * 1e-4);
        EXPECT_NEAR(s.vdc.value, c.vdc, c.vdc * 1e-4);
        EXPECT_NEAR(s.current.value, c.i, c.i * 1e-4);
        EXPECT_NEAR(s.power.value, c.p, c.p * 1e-4);
    }
}

// Below the drop no output and the reason; at it 0 V; a ripple beyond the
// peak (too small a capacitor, none at all) no DC level, never -∞ V; a short
// an unbounded current and power.
TEST(RectifierFormulas, DomainEdges) {
    const double inf = HUGE_VAL;
    struct Case { const char* name; Checked r; const DomainWarning* why; double limit; };
    const Case cases[] = {
        {"half wave below the drop", halfWave(0.5, 0.7, 100).vdc, &kBelowDiodeDrop, 0},
        {"half wave at the drop", halfWave(0.7, 0.7, 100).vdc, nullptr, 0},
        {"half wave at the drop: power", halfWave(0.7, 0.7, 100).power, nullptr, 0},
        {"half wave short", halfWave(12, 0.7, 0).power, nullptr, inf},
        {"bridge below two drops", smoothed(Kind::Bridge, 1, 0.7, 470, 22e-6, 1000).voutPeak, &kBelowDiodeDrop, 0},
        {"bridge below two drops: DC", smoothed(Kind::Bridge, 1, 0.7, 470, 22e-6, 1000).vdc, &kBelowDiodeDrop, 0},
        {"centre tap at the drop", smoothed(Kind::CentreTap, 1.4, 0.7, 100, 22e-6, 1000).voutPeak, nullptr, 0},
        {"1 µF on 220 Ω: ripple", smoothed(Kind::HalfWave, 12, 0.7, 220, 1e-6, 1000).vpp, &kRippleAbovePeak, 0},
        {"1 µF on 220 Ω: DC", smoothed(Kind::HalfWave, 12, 0.7, 220, 1e-6, 1000).vdc, &kRippleAbovePeak, 0},
        {"no capacitor: DC", smoothed(Kind::Bridge, 12, 0.7, 470, 0, 1000).vdc, &kRippleAbovePeak, 0},
        {"no capacitor: DC without C", smoothed(Kind::Bridge, 12, 0.7, 470, 0, 1000).vdcNoC, nullptr, 6.74817},
        {"short: power", smoothed(Kind::Bridge, 12, 0.7, 0, 22e-6, 1000).power, nullptr, inf},
        {"1e300 V stays finite", smoothed(Kind::Bridge, 1e300, 0.7, 1e300, 1, 1000).power, nullptr, 1e300},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.r.warning, c.why) << c.name;
        if (c.why) continue;
        if (std::isinf(c.limit)) EXPECT_EQ(c.r.value, c.limit) << c.name;
        else EXPECT_NEAR(c.r.value, c.limit, 1e-5 * std::max(1.0, c.limit)) << c.name;
    }
}
