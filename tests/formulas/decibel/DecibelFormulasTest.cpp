#include <gtest/gtest.h>

#include <cmath>

#include "tools/decibel/formulas/DecibelFormulas.h"

using namespace DecibelFormulas;

namespace {
constexpr double kInf = INFINITY;
}

TEST(DecibelCrossConverter, EverySourceGivesTheSameLevel) {
    // 5 W into 50 ohms, entered through each of the eight sources.
    const Levels ref = fromSource(Power, 5, 50);
    EXPECT_NEAR(ref.dbw, 6.9897000434, 1e-10);
    EXPECT_NEAR(ref.dbm, 36.9897000434, 1e-10);
    EXPECT_NEAR(ref.vrms, 15.8113883008, 1e-10);
    EXPECT_NEAR(ref.vpp, 44.7213595500, 1e-10);
    EXPECT_NEAR(ref.dbuv, 143.9794000867, 1e-10);
    EXPECT_NEAR(ref.dbv, 23.9794000867, 1e-10);
    EXPECT_NEAR(ref.dbu, 26.1978875829, 1e-9);
    EXPECT_NEAR(ref.ieff, 0.316227766, 1e-9);

    const struct { int source; double value; } sources[] = {
        {DBW, ref.dbw}, {DBm, ref.dbm}, {Vrms, ref.vrms}, {Vpp, ref.vpp},
        {DBuV, ref.dbuv}, {DBV, ref.dbv}, {DBu, ref.dbu},
    };
    for (const auto& s : sources) {
        const Levels l = fromSource(s.source, s.value, 50);
        EXPECT_NEAR(l.power, 5, 1e-9) << s.source;
        EXPECT_NEAR(l.vrms, ref.vrms, 1e-9) << s.source;
        EXPECT_NEAR(l.dbuv - l.dbv, 120, 1e-9) << s.source;
    }
}

TEST(DecibelCrossConverter, DbuIsReferredToOneMilliwattIn600Ohms) {
    // The full sqrt(0.6) V: 1 mW into 600 ohms is exactly 0 dBu, not 2.7e-9.
    const Levels l = fromSource(Power, 0.001, 600);
    EXPECT_NEAR(l.dbm, 0, 1e-12);
    EXPECT_NEAR(l.dbw, -30, 1e-12);
    EXPECT_NEAR(l.dbu, 0, 1e-12);
    EXPECT_NEAR(l.dbv, -2.2184874962, 1e-10);
    EXPECT_NEAR(l.dbuv, 117.7815125038, 1e-10);

    const Levels back = fromSource(DBu, 0, 600);
    EXPECT_NEAR(back.power, 0.001, 1e-15);
    EXPECT_NEAR(back.dbm, 0, 1e-12);
}

TEST(DecibelCrossConverter, ZeroDbvInto50Ohms) {
    const Levels l = fromSource(DBV, 0, 50);
    EXPECT_NEAR(l.dbuv, 120, 1e-12);
    EXPECT_NEAR(l.dbu, 2.2184874962, 1e-10);
    EXPECT_NEAR(l.power, 0.02, 1e-15);
    EXPECT_NEAR(l.dbm, 13.0102999566, 1e-10);
    EXPECT_NEAR(l.ieff, 0.02, 1e-15);
    EXPECT_DOUBLE_EQ(l.vpp, 2.8284271247461903);
}

TEST(DecibelCrossConverter, DegenerateLoadsAndLevels) {
    // No load: a power source leaves no voltage; a voltage source infinite power.
    const Levels p = fromSource(Power, 1, 0);
    EXPECT_EQ(p.vrms, 0);
    EXPECT_EQ(p.dbv, -kInf);
    EXPECT_TRUE(std::isnan(p.ieff));
    const Levels v = fromSource(Vrms, 1, 0);
    EXPECT_EQ(v.power, kInf);
    EXPECT_EQ(v.dbm, kInf);
    EXPECT_NEAR(v.vpp, 2.8284271247461903, 1e-15);  // still defined
    // Zero and negative powers reach the logarithm unguarded.
    EXPECT_EQ(fromSource(Power, 0, 50).dbm, -kInf);
    EXPECT_TRUE(std::isnan(fromSource(Power, -1, 50).dbm));
}

TEST(DecibelCrossConverter, StoredSourceOutsideTheFieldsIsThePowerField) {
    for (int bad : {0, 4, 10, 12, -3}) EXPECT_EQ(sourceField(bad), Power) << bad;
    for (int good : {1, 2, 3, 5, 6, 7, 8, 9}) EXPECT_EQ(sourceField(good), good);
}

TEST(DecibelGainLoss, RatiosAndLevels) {
    EXPECT_NEAR(voltageGainDb(12, 6).value, 6.0205999133, 1e-10);
    EXPECT_NEAR(powerGainDb(10, 5).value, 3.0102999566, 1e-10);
    EXPECT_NEAR(voltageRatioOfGain(3), 1.4125375446, 1e-10);
    EXPECT_NEAR(powerRatioOfGain(3), 1.9952623150, 1e-10);
    EXPECT_EQ(voltageGainDb(1, 1).value, 0);
    EXPECT_DOUBLE_EQ(voltageRatioOfGain(20), 10);
    EXPECT_DOUBLE_EQ(powerRatioOfGain(20), 100);
    EXPECT_NEAR(powerRatioOfGain(-3), 0.5011872336, 1e-10);  // a loss
    // A level needs both values above zero; huge ratios stay finite.
    for (const Checked& none : {voltageGainDb(1, 0), powerGainDb(0, 1), powerGainDb(-1, 1), voltageGainDb(0, 0)})
        EXPECT_EQ(none.warning, &kLevelNeedsPositive);
    EXPECT_NEAR(voltageGainDb(1e300, 1e-300).value, 12000, 1e-9);
    EXPECT_NEAR(powerGainDb(1e-300, 1e300).value, -6000, 1e-9);
}

TEST(DecibelNomogram, RowsAtTheEndsAndTheExample) {
    const struct { int dbm; double power, dbw, u50, dbuv50, dbuv240; } cases[] = {
        {30, 1, 0, 7.0710678, 136.9897000, 143.8021124},
        {0, 1e-3, -30, 0.2236068, 106.9897000, 113.8021124},
        {-110, 1e-14, -140, 7.0710678e-7, -3.0103000, 3.8021124},
        {50, 100, 20, 70.7106781, 156.9897000, 163.8021124},
    };
    for (const auto& c : cases) {
        const NomogramRow r = nomogramRow(c.dbm);
        EXPECT_NEAR(r.power / c.power, 1, 1e-12) << c.dbm;
        EXPECT_NEAR(r.dbw, c.dbw, 1e-9) << c.dbm;
        EXPECT_NEAR(r.volts[0] / c.u50, 1, 1e-7) << c.dbm;
        EXPECT_NEAR(r.dbuv[0], c.dbuv50, 1e-6) << c.dbm;
        EXPECT_NEAR(r.dbuv[3], c.dbuv240, 1e-6) << c.dbm;
        // Each impedance lifts the level by 10 log10(R / 50).
        EXPECT_NEAR(r.dbuv[1] - r.dbuv[0], 0.7918124605, 1e-9);
        EXPECT_NEAR(r.dbuv[2] - r.dbuv[0], 1.7609125906, 1e-9);
    }
}

TEST(DecibelNomogram, OffsetsReadBackAsTheirLevel) {
    // Every level survives a trip through its scroll offset, for the dBm
    // scale and the ratio scale alike (truncating once read 15 as 14).
    for (int level = kNomogramMinLevel; level <= kNomogramMaxLevel; ++level) {
        const double off = offsetForLevel(level, kNomogramPointsPerDb, kNomogramMinLevel);
        EXPECT_EQ(levelFromOffset(off, kNomogramPointsPerDb, kNomogramMinLevel, kNomogramMaxLevel, 30), level);
        // An integer offset, as a scroll view may keep it, still reads back.
        EXPECT_EQ(levelFromOffset(std::trunc(off), kNomogramPointsPerDb, kNomogramMinLevel,
                                  kNomogramMaxLevel, 30), level);
    }
    for (int s = kRatioMinStep; s <= kRatioMaxStep; ++s) {
        const double off = offsetForLevel(s, kRatioPointsPerStep, kRatioMinStep);
        EXPECT_EQ(levelFromOffset(std::trunc(off), kRatioPointsPerStep, kRatioMinStep, kRatioMaxStep, 0), s);
    }
    // Beyond either end, or not a number: kept on the scale.
    EXPECT_EQ(levelFromOffset(-50, kNomogramPointsPerDb, -110, 50, 30), -110);
    EXPECT_EQ(levelFromOffset(1e6, kNomogramPointsPerDb, -110, 50, 30), 50);
    EXPECT_EQ(levelFromOffset(NAN, kNomogramPointsPerDb, -110, 50, 30), 30);
}

TEST(DecibelNomogram, SliderDropsTheFractionTowardZero) {
    EXPECT_EQ(levelFromSlider(-0.7, -110, 50, 30), 0);
    EXPECT_EQ(levelFromSlider(-0.6, -13, 13, 0), 0);
    EXPECT_EQ(levelFromSlider(14.9, -110, 50, 30), 14);
    EXPECT_EQ(levelFromSlider(-200, -110, 50, 30), -110);
    EXPECT_EQ(levelFromSlider(NAN, 1, 32, 16), 16);
}

TEST(DecibelRatioNomogram, StepsAndRatios) {
    const double expected[] = {-100, -90, -80, -70, -60, -50, -40, -30, -20, -10, -6, -3, -1, 0,
                               1,    3,   6,   10,  20,  30,  40,  50,  60,  70,  80, 90, 100};
    for (int s = -13; s <= 13; ++s) EXPECT_EQ(ratioStepDb(s), expected[s + 13]) << s;
    EXPECT_NEAR(powerRatioOfGain(ratioStepDb(3)), 3.9810717055, 1e-10);
    EXPECT_NEAR(voltageRatioOfGain(ratioStepDb(3)), 1.995262315, 1e-9);
    EXPECT_NEAR(voltageRatioOfGain(ratioStepDb(-4)), 0.316227766, 1e-9);
    EXPECT_NEAR(powerRatioOfGain(ratioStepDb(-13)), 1e-10, 1e-20);
}

TEST(DecibelVswr, FourWaysAndTheExample) {
    const Reflection s = fromVswr(5);
    EXPECT_NEAR(s.gamma, 0.6666666667, 1e-10);
    EXPECT_NEAR(s.returnLoss, 3.5218251811, 1e-10);
    EXPECT_NEAR(s.mismatchLoss, 2.5527250510, 1e-10);
    const Reflection g = fromGamma(0.5);
    EXPECT_DOUBLE_EQ(g.vswr, 3);
    EXPECT_NEAR(g.returnLoss, 6.0205999133, 1e-10);
    EXPECT_NEAR(g.mismatchLoss, 1.2493873660, 1e-10);
    const Reflection rl = fromReturnLoss(3);
    EXPECT_NEAR(rl.gamma, 0.7079457844, 1e-10);
    EXPECT_NEAR(rl.vswr, 5.8480435928, 1e-9);
    EXPECT_NEAR(rl.mismatchLoss, 3.0206243, 1e-6);
    EXPECT_NEAR(fromPowers(5, 10).vswr, 5.8284271247, 1e-10);
    for (const Reflection& r : {s, g, rl}) EXPECT_TRUE(r.inRange);
}

TEST(DecibelVswr, EdgesAndRefusedInputs) {
    const Reflection full = fromGamma(1);  // total reflection is accepted
    EXPECT_TRUE(full.inRange);
    EXPECT_EQ(full.vswr, kInf);
    EXPECT_EQ(full.returnLoss, 0);
    EXPECT_EQ(full.mismatchLoss, kInf);
    const Reflection matched = fromGamma(0);
    EXPECT_EQ(matched.vswr, 1);
    EXPECT_EQ(matched.returnLoss, kInf);
    EXPECT_EQ(matched.mismatchLoss, 0);
    EXPECT_EQ(fromVswr(1).gamma, 0);
    EXPECT_EQ(fromReturnLoss(0).vswr, kInf);
    EXPECT_EQ(fromPowers(10, 10).vswr, kInf);
    // No physical reading: refused instead of a negative ratio.
    for (const Reflection& r : {fromVswr(0.5), fromVswr(NAN), fromGamma(1.01), fromGamma(-0.1),
                                fromReturnLoss(-1), fromPowers(11, 10), fromPowers(1, 0)}) {
        EXPECT_FALSE(r.inRange);
        EXPECT_TRUE(std::isnan(r.vswr));
    }
}

TEST(DecibelBits, NoiseAndDynamicRange) {
    const struct { int bits; double db; } cases[] = {
        {1, 6.02}, {8, 48.16}, {12, 72.25}, {16, 96.33}, {24, 144.49}, {32, 192.66}};
    for (const auto& c : cases) {
        EXPECT_NEAR(bitsDynamicRangeDb(c.bits), c.db, 0.005) << c.bits;
        EXPECT_EQ(bitsNoiseDb(c.bits), -bitsDynamicRangeDb(c.bits));
    }
    EXPECT_NEAR(bitsDynamicRangeDb(1), 6.020599913279624, 1e-15);
}
