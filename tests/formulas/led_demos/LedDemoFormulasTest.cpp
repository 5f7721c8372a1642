#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/led/demos/formulas/LedDemoFormulas.h"

using namespace LedDemoFormulas;

TEST(LedSpectrum, MarkerAtTheEndsAndTextClamped) {
    EXPECT_EQ(markerX(20, 340, 400), 20);
    EXPECT_EQ(markerX(20, 340, 740), 360);
    EXPECT_EQ(markerX(0, 710, 550), 313);  // 150 × 2.088… truncated
    // Out of range or no number: the slider's range first.
    EXPECT_EQ(markerX(0, 340, 900), 340);
    EXPECT_EQ(markerX(0, 340, NAN), 0);
    EXPECT_EQ(wavelengthText(550), "550.0 nm");
    EXPECT_EQ(wavelengthText(NAN), "400.0 nm");
    EXPECT_EQ(wavelengthText(-3), "400.0 nm");
}

TEST(LedBarrier, TruthTableAndNoDivider) {
    struct Case {
        double r1, r2, sat;
        bool ir, barrier;
        double vce;
        bool led;
    };
    const Case cases[] = {
        {47e3, 47e3, 0.4, true, false, 0.4, false},  // beam reaches the transistor
        {47e3, 47e3, 0.4, true, true, 12, true},     // blocked
        {47e3, 47e3, 0.4, false, false, 12, true},   // IR LED off
        {47e3, 47e3, 0.4, false, true, 12, true},
        {47e3, 47e3, 7, true, false, 7, true},       // saturation above the reference
        {0, 47e3, 0.4, false, false, 12, false},     // VREF 12: 12 is not above 12
        {47e3, 0, 0.4, true, false, 0.4, true},      // VREF 0
    };
    for (const auto& c : cases) {
        const Barrier b = lightBarrier(c.r1, c.r2, c.sat, c.ir, c.barrier);
        EXPECT_DOUBLE_EQ(b.vce, c.vce) << c.r1 << " " << c.ir << c.barrier;
        EXPECT_EQ(b.ledOn, c.led) << c.r1 << " " << c.r2 << " " << c.sat << " " << c.ir << c.barrier;
    }
    EXPECT_DOUBLE_EQ(lightBarrier(47e3, 47e3, 0.4, true, false).vref, 6);
    const Barrier none = lightBarrier(0, 0, 0.4, false, false);
    EXPECT_TRUE(std::isnan(none.vref));
    EXPECT_FALSE(none.ledOn);
}

TEST(LedWaterLevel, LedsDigitAndPercentFromSinglePrecision) {
    struct Case {
        float v;
        std::array<bool, 4> leds;
        int digit, percent;
    };
    const Case cases[] = {
        {0.0f, {false, false, false, false}, 0, 0},
        {0.2f, {false, false, false, false}, 1, 20},  // 0.2f lies just above 0.2
        {0.37f, {true, false, false, false}, 3, 37},  // stored 0.37 is above 0.37
        {0.5f, {true, false, false, false}, 4, 50},
        {0.65f, {true, true, false, false}, 5, 65},   // stored 0.65 is below 0.65
        {0.725f, {true, true, true, false}, 6, 73},   // LED 3 before digit 7
        {0.82f, {true, true, true, false}, 7, 82},    // stored 0.82 is below 0.82
        {1.0f, {true, true, true, true}, 9, 100},
        // Damaged stored levels: clamped.
        {NAN, {false, false, false, false}, 0, 0},
        {-1.0f, {false, false, false, false}, 0, 0},
        {7.5f, {true, true, true, true}, 9, 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(levelLEDs(c.v), c.leds) << c.v;
        EXPECT_EQ(levelDigit(c.v), c.digit) << c.v;
        EXPECT_EQ(levelPercent(c.v), c.percent) << c.v;
    }
}

TEST(LedSevenSegment, PicturesAndBinaryForEveryCode) {
    for (int code = 0; code <= 15; ++code) {
        const std::string name = digitPicture(code);
        EXPECT_EQ(name, code <= 9 ? "Calc33_sub06_number" + std::to_string(code) : "Calc33_sub06_number_blank");
        char want[5];
        for (int i = 0; i < 4; ++i) want[i] = (code >> (3 - i)) & 1 ? '1' : '0';
        want[4] = 0;
        EXPECT_EQ(decToBinary(unsigned(code)), want);
    }
    EXPECT_EQ(decToBinary(0x35), "0101");  // higher bits ignored
    EXPECT_EQ(clampCode(-3), 0);
    EXPECT_EQ(clampCode(99), 15);
    EXPECT_EQ(clampCode(9.9), 9);
    EXPECT_EQ(clampCode(NAN), 0);
}

TEST(LedBarDisplay, BarAndDotOverTheHalfVoltSteps) {
    auto count = [](const std::array<bool, kBarLEDs>& a) { return int(std::count(a.begin(), a.end(), true)); };
    for (int step = 0; step <= 10; ++step) {
        const float v = 0.5f * float(step);
        const auto bar = barLEDs(v, true), dot = barLEDs(v, false);
        EXPECT_EQ(count(bar), step) << v;
        for (int i = 0; i < step; ++i) EXPECT_TRUE(bar[size_t(i)]) << v;
        EXPECT_EQ(count(dot), step == 0 ? 0 : 1) << v;
        if (step > 0) { EXPECT_TRUE(dot[size_t(step - 1)]) << v; }
    }
    EXPECT_EQ(count(barLEDs(0.4f, true)), 0);
    EXPECT_EQ(count(barLEDs(0.4f, false)), 0);
    EXPECT_EQ(count(barLEDs(2.3f, true)), 4);
    EXPECT_TRUE(barLEDs(2.3f, false)[3]);
    EXPECT_EQ(count(barLEDs(5.1f, true)), 10);
    EXPECT_TRUE(barLEDs(5.1f, false)[9]);
    // Stored values outside the range: within it first.
    EXPECT_EQ(count(barLEDs(50.0f, true)), 10);
    EXPECT_EQ(count(barLEDs(NAN, true)), 0);
}

TEST(LedOffDelay, WorkedExampleTickByTick) {
    const double v0 = chargedVoltage(10e3);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.2f", v0);
    EXPECT_STREQ(buf, "11.88");
    const double t5 = 5 * 10e3 * 100e-6;  // 5 s
    double opacity = 1;
    int last = -1;
    for (int n = 0; n < 60; ++n) {
        const DischargeTick t = dischargeTick(n, v0, t5);
        if (!t.computes) break;
        last = n;
        if (t.setsOpacity) opacity = t.opacity;
        if (n == 0) { EXPECT_DOUBLE_EQ(t.voltage, v0); }
        if (n == 8) { EXPECT_DOUBLE_EQ(opacity, 1); }  // 5.34 V: still full
        if (n == 9) {
            EXPECT_NEAR(t.voltage, 4.83, 0.005);
            EXPECT_NEAR(opacity, 0.93, 0.005);
        }
        if (n == 15) { EXPECT_GT(opacity, 0); }
        if (n == 16) {
            EXPECT_NEAR(t.voltage, 2.40, 0.005);
            EXPECT_EQ(opacity, 0);
        }
        if (n == 50) { EXPECT_NEAR(t.voltage, 0.08, 0.005); }
    }
    EXPECT_EQ(last, 50);
}

TEST(LedOffDelay, ShortAndDamagedChains) {
    // Below one tick, and no number or negative: dark at the first tick, then the end.
    for (double t5 : {0.0, 0.05, -1.0, double(NAN)}) {
        const DischargeTick first = dischargeTick(0, 11.88, t5);
        EXPECT_TRUE(first.computes) << t5;
        EXPECT_EQ(first.voltage, 0) << t5;
        EXPECT_TRUE(first.setsOpacity);
        EXPECT_EQ(first.opacity, 0);
        EXPECT_FALSE(dischargeTick(1, 11.88, t5).computes) << t5;
    }
    // V0 below 5 V dims at the first tick; below 2.5 V it is dark.
    EXPECT_NEAR(dischargeTick(0, chargedVoltage(50), 5).opacity, (4 - 2.5) / 2.5, 1e-12);
    EXPECT_EQ(dischargeTick(0, chargedVoltage(20), 5).opacity, 0);
    EXPECT_TRUE(std::isnan(chargedVoltage(-100)));
    EXPECT_TRUE(std::isnan(chargedVoltage(NAN)));
}

TEST(LedLiquid, DepthTicksAndSurface) {
    LiquidWave w;
    for (auto [p, y] : {std::pair{1.5, 0.0}, {1.0, 0.0}, {0.5, 50.0}, {0.0, 100.0}, {-2.0, 100.0}, {double(NAN), 100.0}}) {
        w.setDepth(p, 100);
        EXPECT_DOUBLE_EQ(w.leftUpPointY, y) << p;
    }
    w.tick();
    EXPECT_DOUBLE_EQ(w.a, 0.01);
    for (int i = 1; i < 100; ++i) w.tick();
    EXPECT_NEAR(w.a, 1.0, 1e-9);
    w.tick();
    w.tick();
    EXPECT_NEAR(w.a, 1.0, 0.011);  // keeps alternating about 1
    w.setDepth(0.5, 80);
    const auto pts = w.surface(120, 1.0);
    ASSERT_EQ(pts.size(), 120u);  // one point per point of width
    for (const auto& pt : pts) EXPECT_LE(std::abs(pt[1] - 40), 2 * w.a + 1e-9);
    EXPECT_EQ(w.surface(120.5, 1.0).size(), 121u);
    EXPECT_TRUE(w.surface(0, 1.0).empty());
    // The phase moves by speed every tick.
    LiquidWave s;
    s.speed = 4;
    s.tick();
    EXPECT_DOUBLE_EQ(s.offset, 4);
}
