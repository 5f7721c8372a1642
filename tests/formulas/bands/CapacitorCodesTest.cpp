#include <gtest/gtest.h>

#include <limits>

#include "tools/bands/formulas/CreateCapacitor.h"

namespace {

enum { black, brown, red, orange, yellow, green, blue, violet, gray, white, silver, gold };

TEST(CapacitorBands, ArraysInPicofarads) {
    struct Case {
        double farads;
        double tolerance;
        FourBands bands;
    };
    const Case cases[] = {
        {4.7e-9, 0.1, {yellow, violet, red, silver}},
        {100e-9, 0.2, {brown, black, yellow, black}},
        {10e-12, 0.05, {brown, black, black, gold}},
        {22e-9, 0.02, {red, red, orange, red}},
        {1e-6, 0.01, {brown, black, green, brown}},
        {470e-6, 0.005, {yellow, violet, violet, green}},
        {33e-3, 0.0025, {orange, orange, white, blue}},
        {56e-12, 0.001, {green, blue, black, violet}},
        {68e-12, 0.0005, {blue, gray, black, gray}},
        {15e-9, 0.03, {brown, green, orange, black}},  // unlisted tolerance
        {10.2e-12, 0.05, {brown, brown, black, gold}}, // whole picofarads, rounded up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.farads);
        const auto bands = CreateCapacitor::get4BandRingValuesForValue(c.farads, c.tolerance);
        ASSERT_TRUE(bands);
        EXPECT_EQ(*bands, c.bands);
    }
    EXPECT_EQ(CreateCapacitor::do4BandCalculationWithValue(4700), (TwoDigitRings{5, 8, 3}));
    EXPECT_EQ(CreateCapacitor::do5BandCalculationWithValue(4700), (TwoDigitRings{5, 8, 3}));
}

TEST(CapacitorBands, FiveBandsCarryTheRatedVoltage) {
    EXPECT_EQ(CreateCapacitor::get5BandRingValuesForValue(22e-9, 0.05, 250), (FiveBands{red, red, orange, gold, red}));
    EXPECT_EQ(CreateCapacitor::get5BandRingValuesForValue(22e-9, 0.05, 630), (FiveBands{red, red, orange, gold, blue}));
    EXPECT_EQ(CreateCapacitor::get5BandRingValuesForValue(22e-9, 0.05, 100)->at(4), brown);
    EXPECT_EQ(CreateCapacitor::get5BandRingValuesForValue(22e-9, 0.05, 400)->at(4), yellow);
    EXPECT_EQ(CreateCapacitor::get5BandRingValuesForValue(22e-9, 0.05, 50)->at(4), -1);

    const FiveBands picked{red, red, orange, gold, red};
    EXPECT_DOUBLE_EQ(CreateCapacitor::getCapacitorValueFrom5Bands(picked), 22e-9);
    EXPECT_EQ(CreateCapacitor::getCapacitorToleranceFrom5Bands(picked), 0.05);
    struct Voltage {
        int index;
        double volts;
    };
    for (const auto& v : {Voltage{brown, 100}, Voltage{red, 250}, Voltage{yellow, 400}, Voltage{blue, 630},
                          Voltage{-1, 100}, Voltage{orange, 100}, Voltage{12, 100}}) {
        EXPECT_EQ(CreateCapacitor::getCapacitorVoltageFrom5Bands({red, red, orange, gold, v.index}), v.volts);
    }
}

TEST(CapacitorBands, ReadersAndTheBlackTwentyPercent) {
    struct Case {
        FourBands bands;
        double farads;
        double tolerance;
    };
    const Case cases[] = {
        {{brown, black, yellow, black}, 100e-9, 0.2},
        {{yellow, violet, red, silver}, 4.7e-9, 0.1},
        {{yellow, violet, gold, gold}, 4.7e-12, 0.05},
        {{yellow, violet, silver, green}, 0.47e-12, 0.005},
        {{yellow, violet, -1, blue}, 4.7e-12, 0.0025},
        {{brown, black, 12, violet}, 0, 0.001},
        {{brown, black, -3, violet}, 0, 0.001},  // no ring says 10^-3
        {{brown, black, std::numeric_limits<int>::min(), violet}, 0, 0.001},
        {{brown, black, red, orange}, 1e-9, 0},
        {{brown, black, red, white}, 1e-9, 0},
        {{brown, black, red, 12}, 1e-9, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.farads);
        EXPECT_DOUBLE_EQ(CreateCapacitor::getCapacitorValueFrom4Bands(c.bands), c.farads);
        EXPECT_EQ(CreateCapacitor::getCapacitorToleranceFrom4Bands(c.bands), c.tolerance);
    }
}

TEST(CapacitorBands, BelowTenPicofaradsOrPastWhiteThereAreNoBands) {
    // 5 pF used to come out as 10 pF
    for (double farads : {5e-12, 9.5e-12, 0.0, -1e-9, 0.1, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(farads);
        EXPECT_FALSE(CreateCapacitor::get4BandRingValuesForValue(farads, 0.05));
        EXPECT_FALSE(CreateCapacitor::get5BandRingValuesForValue(farads, 0.05, 100));
    }
    // the printed code goes on below 10 pF with the multipliers 9 (×0.1) and 8 (×0.01)
    for (double farads : {0.0, -1e-9, 0.1, 0.09e-12, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(farads);
        EXPECT_EQ(CreateCapacitor::for3DigitSMDfromValue(farads), "");
        EXPECT_EQ(CreateCapacitor::toleranceFor3DigitSMDfromValue(farads, 0.05), "");
    }
    EXPECT_EQ(CreateCapacitor::for3DigitSMDfromValue(5e-12), "509");
    EXPECT_EQ(CreateCapacitor::for3DigitSMDfromValue(9.5e-12), "959");
    EXPECT_EQ(CreateCapacitor::for3DigitSMDfromValue(2.2e-12), "229");
    EXPECT_EQ(CreateCapacitor::for3DigitSMDfromValue(0.47e-12), "478");
    EXPECT_EQ(CreateCapacitor::toleranceFor3DigitSMDfromValue(2.2e-12, 0.05), "J");
    // 99.5 pF rounds up to 100 pF: brown, black, brown, not an eleventh colour
    EXPECT_EQ(CreateCapacitor::get4BandRingValuesForValue(99.5e-12, 0.05), (FourBands{brown, black, brown, gold}));
    EXPECT_EQ(CreateCapacitor::for3DigitSMDfromValue(99.5e-12), "101");
}

TEST(CapacitorCodes, ThreeAndFourDigitCodesWithTheirLetters) {
    struct Case {
        double farads;
        const char* three;
        const char* four;
    };
    const Case cases[] = {
        {4.7e-9, "472", "4701"},  {100e-9, "104", "1003"}, {10e-12, "100", "10R0"},
        {1e-6, "105", "1004"},    {47.5e-12, "480", "47R5"}, {820e-6, "827", "8206"},
        {4.7e-9 * 1.0, "472", "4701"}, {4.7 * 1e-9, "472", "4701"},
        {9.9e-12, "999", ""},     {1e-3, "", ""},          {0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.farads);
        EXPECT_EQ(CreateCapacitor::for3DigitSMDfromValue(c.farads), c.three);
        EXPECT_EQ(CreateCapacitor::for4DigitSMDfromValue(c.farads), c.four);
    }
    struct Letter {
        double tolerance;
        const char* letter;
    };
    for (const auto& l : {Letter{0.2, "M"}, Letter{0.1, "K"}, Letter{0.05, "J"}, Letter{0.02, "G"}, Letter{0.01, "F"},
                          Letter{0.005, "D"}, Letter{0.0025, ""}, Letter{0.001, ""}, Letter{0.0005, ""},
                          Letter{0.03, ""}}) {
        SCOPED_TRACE(l.tolerance);
        EXPECT_EQ(CreateCapacitor::toleranceFor3DigitSMDfromValue(4.7e-9, l.tolerance), l.letter);
        EXPECT_EQ(CreateCapacitor::toleranceFor4DigitSMDfromValue(4.7e-9, l.tolerance), l.letter);
    }
    EXPECT_EQ(CreateCapacitor::toleranceFor4DigitSMDfromValue(5e-12, 0.1), "");
}

}  // namespace
