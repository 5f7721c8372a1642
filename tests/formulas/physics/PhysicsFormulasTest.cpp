#include <gtest/gtest.h>

#include <cmath>

#include "tools/physics/formulas/PhysicsFormulas.h"

TEST(OhmsLaw, PairFollowsTheLastTwoFieldsTyped) {
    using namespace OhmsLaw;
    Pair p{2, 3};  // I and U
    p = afterEdit(p, R);
    EXPECT_EQ(p.older, 3);
    EXPECT_EQ(p.newer, 1);
    p = afterEdit(p, R);  // more digits in R keep the pair
    EXPECT_EQ(p.older, 3);
    EXPECT_EQ(p.newer, 1);
    p = afterEdit(p, P);  // a third field drops the older member
    EXPECT_EQ(segmentOf(p), 2);
    EXPECT_EQ(afterEdit(p, 7).newer, p.newer);  // no such field
}

TEST(OhmsLaw, SegmentsPairsAndFormulaTypes) {
    using namespace OhmsLaw;
    const int types[6] = {1, 5, 4, 2, 6, 3};
    for (int s = 0; s < 6; ++s) {
        const Pair p = pairOfSegment(s);
        EXPECT_EQ(segmentOf(p), s);
        EXPECT_EQ(segmentOf({p.newer, p.older}), s);  // unordered
        EXPECT_EQ(formulaTypeOf(s), types[s]);
    }
    // No pair: both the same, out of range, or absent.
    for (Pair bad : {Pair{0, 0}, Pair{3, 3}, Pair{7, 2}, Pair{0, 2}, Pair{-1, 4}}) EXPECT_EQ(segmentOf(bad), -1);
    EXPECT_EQ(formulaTypeOf(-1), 0);
    EXPECT_EQ(pairOfSegment(6).newer, 0);
}

TEST(OhmsLaw, SixPairs) {
    using namespace OhmsLaw;
    // R = 4 ohm, I = 2.5 A, U = 10 V, P = 25 W from every pair.
    const Values all{4, 2.5, 10, 25};
    for (int s = 0; s < 6; ++s) {
        const Pair p = pairOfSegment(s);
        Values given;
        auto take = [&](int f) {
            if (f == R) given.r = all.r;
            if (f == I) given.i = all.i;
            if (f == U) given.u = all.u;
            if (f == P) given.p = all.p;
        };
        take(p.older);
        take(p.newer);
        const Values v = solve(s, given);
        EXPECT_DOUBLE_EQ(v.r, all.r) << s;
        EXPECT_DOUBLE_EQ(v.i, all.i) << s;
        EXPECT_DOUBLE_EQ(v.u, all.u) << s;
        EXPECT_DOUBLE_EQ(v.p, all.p) << s;
    }
    const Values z = solve(3, {0, 0, 10, 0});  // I = 0 with U = 10 V
    EXPECT_EQ(z.p, 0);
    EXPECT_EQ(z.r, INFINITY);
    EXPECT_TRUE(std::isnan(solve(3, {0, 0, 0, 0}).r));
}

TEST(OhmsLaw, ShownUnitsByMagnitude) {
    using namespace OhmsLaw;
    const struct { OhmsLaw::Quantity q; double v; const char* unit; double scaled; double factor; } cases[] = {
        {U, 1000, "kV", 1, 1e3},
        {U, 1e6, "V", 1e6, 1},          // no unit above kV
        {U, 999.999, "V", 999.999, 1},
        {U, 2e-6, "µV", 2, 1e-6},
        {R, 0.0005, "mΩ", 0.5, 1e-3},   // below 1 mΩ: the smallest unit, as in the results
        {R, 0.5, "mΩ", 500, 1e-3},
        {R, 2.2e9, "GΩ", 2.2, 1e9},
        {R, 1e12, "Ω", 1e12, 1},
        {I, 2000, "A", 2000, 1},
        {I, 2e-3, "mA", 2, 1e-3},
        {I, 5e-12, "pA", 5, 1e-12},
        {P, 4e-3, "mW", 4, 1e-3},
        {P, 1e9, "W", 1e9, 1},
        {P, 2.5e6, "MW", 2.5, 1e6},
        {P, 0, "W", 0, 1},
        {P, -3, "W", -3, 1},
        {R, INFINITY, "Ω", INFINITY, 1},
    };
    for (const auto& c : cases) {
        const Shown s = show(c.q, c.v);
        EXPECT_TRUE(s.valid);
        EXPECT_EQ(s.unit, c.unit) << c.v;
        EXPECT_DOUBLE_EQ(s.scaled, c.scaled) << c.v;
        EXPECT_EQ(s.factor, c.factor) << c.v;
    }
    EXPECT_EQ(show(P, 1).baseUnit, "W");
    // 0/0 shows nothing rather than the field's previous answer.
    EXPECT_FALSE(show(R, NAN).valid);
}

TEST(Rms, TenWaveformsBothInputs) {
    // Field 1 = 100 V, field 2 = 5 V RMS, ti/T = 0.5.
    const struct { int w; double vrms, vpeak, vpp; } cases[] = {
        {0, 70.710678, 7.071068, 14.142136}, {1, 100, 5, 10},
        {2, 50, 10, 10}, {9, 50, 10, 10},
        {3, 70.710678, 7.071068, 7.071068},
        {4, 57.735027, 8.660254, 17.320508}, {5, 57.735027, 8.660254, 17.320508},
        {6, 57.735027, 8.660254, 8.660254},
        {7, 40.824829, 12.247449, 12.247449},
        {8, 70.710678, 7.071068, 7.071068},
    };
    for (const auto& c : cases) {
        const Rms::Results r = Rms::compute(c.w, false, 100, 5, 0.5);
        EXPECT_NEAR(r.vrms, c.vrms, 1e-6) << c.w;
        EXPECT_NEAR(r.vpeak, c.vpeak, 1e-6) << c.w;
        EXPECT_NEAR(r.vpp, c.vpp, 1e-6) << c.w;
        // A peak-to-peak input halves the RMS value only; the other side stays.
        const Rms::Results pp = Rms::compute(c.w, true, 100, 5, 0.5);
        EXPECT_NEAR(pp.vrms, c.vrms / 2, 1e-6) << c.w;
        EXPECT_EQ(pp.vpeak, r.vpeak);
    }
    const Rms::Results other = Rms::compute(12, false, 100, 5, 0.5);
    EXPECT_EQ(other.vrms, 0);
    EXPECT_EQ(other.vpp, 0);
}

TEST(Rms, PulseWidthEdgesAndPeakToPeakRule) {
    // ti/T = 1: the pulses become the square and the sawtooth wave.
    EXPECT_DOUBLE_EQ(Rms::compute(3, false, 100, 5, 1).vrms, 100);
    EXPECT_DOUBLE_EQ(Rms::compute(7, false, 100, 5, 1).vrms, Rms::compute(5, false, 100, 5, 1).vrms);
    const Rms::Results zero = Rms::compute(3, false, 100, 5, 0);
    EXPECT_EQ(zero.vrms, 0);
    EXPECT_EQ(zero.vpeak, INFINITY);
    for (int w = 0; w < 10; ++w) EXPECT_EQ(Rms::peakToPeakAllowed(w), w == 0 || w == 1 || w == 4 || w == 5) << w;
}

TEST(NmColor, BandsAndEnds) {
    const struct { double nm; NmColor::Rgb rgb; } cases[] = {
        {380, {97, 0, 97}}, {400, {131, 0, 181}}, {440, {0, 0, 255}}, {450, {0, 70, 255}},
        {490, {0, 255, 255}}, {500, {0, 255, 146}}, {510, {0, 255, 0}}, {550, {163, 255, 0}},
        {580, {255, 255, 0}}, {600, {255, 190, 0}}, {645, {255, 0, 0}}, {700, {255, 0, 0}},
        {701, {253, 0, 0}}, {750, {161, 0, 0}}, {780, {97, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(NmColor::rgbOf(c.nm), c.rgb) << c.nm;
    EXPECT_TRUE(NmColor::inRange(380));
    EXPECT_TRUE(NmColor::inRange(780));
    EXPECT_FALSE(NmColor::inRange(379.9));
    EXPECT_FALSE(NmColor::inRange(780.1));
    EXPECT_FALSE(NmColor::inRange(NAN));
    EXPECT_EQ(NmColor::rgbOf(300), (NmColor::Rgb{0, 0, 0}));
    EXPECT_EQ(NmColor::componentText(255), "0xFF (255)");
    EXPECT_EQ(NmColor::componentText(7), "0x07 (7)");
}

TEST(SoundSpeed, AirAndMedia) {
    EXPECT_NEAR(SoundSpeed::inAir(20).value, 343.21462268256795, 1e-9);
    EXPECT_DOUBLE_EQ(SoundSpeed::inAir(0).value, 331.3);
    EXPECT_EQ(SoundSpeed::inAir(-273.15).value, 0);
    EXPECT_EQ(SoundSpeed::inAir(-300).warning, &SoundSpeed::kBelowAbsoluteZero);
    EXPECT_TRUE(std::isnan(SoundSpeed::inAir(std::nan("")).value));  // no temperature is not absolute zero
    EXPECT_NEAR(SoundSpeed::toCelsius(68, "F"), 20, 1e-12);
    EXPECT_NEAR(SoundSpeed::toCelsius(293.15, "K"), 20, 1e-12);
    EXPECT_EQ(SoundSpeed::toCelsius(20, "°C"), 20);
    EXPECT_NEAR(SoundSpeed::inAir(20).value * 3.6, 1235.57, 0.005);
    EXPECT_NEAR(SoundSpeed::travelTime(5, 343), 0.014577, 1e-6);
    EXPECT_DOUBLE_EQ(SoundSpeed::travelDistance(340, 0.5), 170);
    EXPECT_EQ(SoundSpeed::travelTime(5, 0), INFINITY);
    EXPECT_TRUE(std::isnan(SoundSpeed::travelTime(0, 0)));
}

TEST(PassiveCooling, PowerAndCopperArea) {
    using namespace PassiveCooling;
    EXPECT_NEAR(maxPower(120, 25, 10, 5).value, 6.3333333333, 1e-9);
    EXPECT_NEAR(copperArea(120, 25, 10, 5, 0.5).value, 5.7142857e-4, 1e-10);  // 5.71 cm^2
    EXPECT_NEAR(copperArea(100, 25, 10, 5, 0.5).value, 7.4074074e-4, 1e-10);  // TJ 212 F
    EXPECT_DOUBLE_EQ(maxPower(120, 20, 10, 15).value, 4);
}

// Outside the domain no value and the reason; at its edge the limit.
TEST(PassiveCooling, DomainEdges) {
    using namespace PassiveCooling;
    struct Case { const char* name; Checked r; const DomainWarning* why; double limit; };
    const Case cases[] = {
        {"exactly the most it sheds", copperArea(120, 20, 10, 15, 4), nullptr, INFINITY},
        {"more than it sheds", copperArea(120, 20, 10, 15, 5), &kPowerAboveShed, 0},
        {"junction below ambient: power", maxPower(20, 25, 10, 5), &kJunctionNotAboveAmbient, 0},
        {"junction below ambient: area", copperArea(20, 25, 10, 5, 0.5), &kJunctionNotAboveAmbient, 0},
        {"junction at ambient", maxPower(25, 25, 10, 5), nullptr, 0},
        {"no thermal resistance", maxPower(1, 0, 0, 0), nullptr, INFINITY},
        {"no power, no copper", copperArea(120, 25, 10, 5, 0), nullptr, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.r.warning, c.why) << c.name;
        if (!c.why) {
            EXPECT_EQ(c.r.value, c.limit) << c.name;
        }
    }
    EXPECT_TRUE(std::isnan(maxPower(0, 0, 0, 0).value));  // 0 / 0
}
