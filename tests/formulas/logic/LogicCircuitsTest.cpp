#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tools/logic/formulas/LogicCircuits.h"

using namespace LogicCircuits;

TEST(LogicFlipFlops, EdgeActions) {
    EXPECT_TRUE(sr(true));
    EXPECT_FALSE(sr(false));
    EXPECT_TRUE(d(true));
    EXPECT_FALSE(d(false));
    struct JK { bool j, k, q; std::optional<bool> next; };
    const JK jks[] = {{false, false, false, std::nullopt}, {false, false, true, std::nullopt},
                      {true, false, false, true},          {true, false, true, true},
                      {false, true, true, false},          {false, true, false, false},
                      {true, true, false, true},           {true, true, true, false}};
    for (const auto& c : jks) EXPECT_EQ(jk(c.j, c.k, c.q), c.next) << c.j << c.k << c.q;
    EXPECT_EQ(t(true, false), true);
    EXPECT_EQ(t(true, true), false);
    EXPECT_EQ(t(false, true), std::nullopt);
}

TEST(LogicCounters, UpAndDownSequences) {
    RippleCounter up(false), down(true);
    EXPECT_EQ(up.digit(), 0);
    EXPECT_EQ(down.digit(), 0);
    const std::vector<int> upSeq = {1, 2, 3, 4, 5, 6, 7, 0, 1};
    const std::vector<int> downSeq = {7, 6, 5, 4, 3, 2, 1, 0, 7, 6};
    for (int v : upSeq) {
        up.clock();
        EXPECT_EQ(up.digit(), v);
    }
    for (int v : downSeq) {
        down.clock();
        EXPECT_EQ(down.digit(), v);
        for (int s = 0; s < 3; ++s) EXPECT_NE(down.led(s), down.flag(s)) << "Q-bar of stage " << s;
    }
    up.reset();
    EXPECT_EQ(up.digit(), 0);
    down.reset();
    down.clock();
    EXPECT_EQ(down.digit(), 7);
}

TEST(LogicShiftRegister, Sequences) {
    struct Case { std::vector<bool> d; std::vector<int> values; };
    const Case cases[] = {{{1, 1, 1, 1, 0, 0, 0}, {1, 3, 7, 7, 6, 4, 0}}, {{1, 0, 1, 0, 1}, {1, 2, 5, 2, 5}}};
    for (const auto& c : cases) {
        ShiftRegister r;
        for (size_t i = 0; i < c.d.size(); ++i) {
            r.shift(c.d[i]);
            EXPECT_EQ(r.value(), c.values[i]);
        }
    }
}

TEST(LogicGates, TruthTables) {
    // outputs for (a, b) = 00, 01, 10, 11
    struct Case { Gate g; int n; std::array<bool, 4> q; };
    const Case cases[] = {{Gate::Buffer, 1, {0, 0, 1, 1}}, {Gate::Inverter, 1, {1, 1, 0, 0}},
                          {Gate::And, 2, {0, 0, 0, 1}},    {Gate::Or, 2, {0, 1, 1, 1}},
                          {Gate::Nand, 2, {1, 1, 1, 0}},   {Gate::Nor, 2, {1, 0, 0, 0}},
                          {Gate::Xor, 2, {0, 1, 1, 0}},    {Gate::Xnor, 2, {1, 0, 0, 1}}};
    for (const auto& c : cases) {
        EXPECT_EQ(inputCount(c.g), c.n);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(gate(c.g, i & 2, i & 1), c.q[size_t(i)]) << int(c.g) << " input " << i;
    }
}

TEST(LogicLevels, EveryRowOrderedWithinItsRails) {
    for (int row = 0; row < kFamilyCount; ++row) {
        const Levels& l = family(row);
        const Rails r = rails(l);
        EXPECT_GT(r.topVolts, r.bottomVolts) << l.title;
        // Same order for every family, the negative one included.
        EXPECT_LE(l.voh, r.topVolts) << l.title;
        EXPECT_GT(l.voh, l.vih) << l.title;
        EXPECT_GT(l.vih, l.vt) << l.title;
        EXPECT_GT(l.vt, l.vil) << l.title;
        EXPECT_GT(l.vil, l.vol) << l.title;
        EXPECT_GT(l.vol, r.bottomVolts) << l.title;
        double last = 400;
        for (double v : {r.topVolts, l.voh, l.vih, l.vt, l.vil, l.vol, r.bottomVolts}) {
            const double h = levelHeight(l, v, 400);
            EXPECT_TRUE(std::isfinite(h));
            EXPECT_LE(h, last) << l.title;
            last = h;
        }
        EXPECT_DOUBLE_EQ(levelHeight(l, r.topVolts, 400), 400);
        EXPECT_DOUBLE_EQ(levelHeight(l, r.bottomVolts, 400), 0);
    }
    EXPECT_STREQ(family(-1).title, "TTL (5V)");
    EXPECT_STREQ(family(15).title, "TTL (5V)");
}

TEST(LogicLevels, MendedEclRowsAndCmosThresholds) {
    // The positive ECL row is LVPECL: VOH and VOL below the rails.
    const Levels& pecl = family(9);
    EXPECT_STREQ(pecl.title, "LVPECL (3.3V)");
    EXPECT_LT(pecl.voh, pecl.vcc);
    EXPECT_GT(pecl.vol, 1.0);
    // ECL on VEE: GND at the top, VEE at the bottom, VOH nearest the top.
    const Levels& ecl = family(10);
    const Rails r = rails(ecl);
    EXPECT_STREQ(r.top, "GND");
    EXPECT_STREQ(r.bottom, "VEE");
    EXPECT_GT(levelHeight(ecl, ecl.voh, 100), 80);
    EXPECT_LT(levelHeight(ecl, ecl.vol, 100), levelHeight(ecl, ecl.vil, 100));
    // CMOS thresholds at 0.7 / 0.3 of the supply.
    for (int row : {3, 5, 6, 8}) {
        const Levels& l = family(row);
        EXPECT_NEAR(l.vih, 0.7 * l.vcc, 0.011) << l.title;
        EXPECT_NEAR(l.vil, 0.3 * l.vcc, 0.011) << l.title;
    }
}

TEST(LogicLevels, VoltsText) {
    struct Case { double v; const char* text; };
    const Case cases[] = {{5, "5V"}, {2.31, "2.3V"}, {0.99, "1V"}, {-5.2, "-5.2V"}, {0, "0V"}, {-0.01, "0V"}, {2.275, "2.3V"}};
    for (const auto& c : cases) EXPECT_EQ(voltsText(c.v), c.text) << c.v;
    EXPECT_EQ(voltsText(std::nan("")), "");
}
