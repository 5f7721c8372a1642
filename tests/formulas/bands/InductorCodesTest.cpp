#include <gtest/gtest.h>

#include <limits>

#include "tools/bands/formulas/CreateInductor.h"

namespace {

enum { black, brown, red, orange, yellow, green, blue, violet, gray, white, silver, gold };
constexpr int xGold = -1, xSilver = -2;

TEST(InductorBands, ArraysInMicrohenries) {
    struct Case {
        double henries;
        double tolerance;
        FourBands bands;
    };
    const Case cases[] = {
        {4.7e-6, 0.1, {yellow, violet, xGold, silver}},
        {100e-6, 0.05, {brown, black, brown, gold}},
        {0.47e-6, 0.02, {yellow, violet, xSilver, red}},
        {0.5e-6, 0.01, {black, green, xGold, brown}},  // 05 × 0.1
        {0.05e-6, 0.2, {black, green, xSilver, black}},
        {10e-6, 0.0005, {brown, black, black, gray}},
        {6.8e-6, 0.005, {blue, gray, xGold, green}},
        {0.474e-6, 0.0025, {yellow, violet, xSilver, blue}},  // to 0.01 µH
        {0.476e-6, 0.001, {yellow, gray, xSilver, violet}},
        {10.5e-6, 0.03, {brown, brown, black, black}},  // whole µH rounded up; unlisted tolerance
        {9.999e-6, 0.05, {brown, black, black, gold}},  // 10.00 µH
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.henries);
        const auto bands = CreateInductor::get4BandRingValuesForValue(c.henries, c.tolerance);
        ASSERT_TRUE(bands);
        EXPECT_EQ(*bands, c.bands);
    }
    EXPECT_EQ(CreateInductor::do4BandCalculationWithValue(4.7), (TwoDigitRings{5, 8, 0}));
    EXPECT_EQ(CreateInductor::do4BandCalculationWithValue(0.47), (TwoDigitRings{5, 8, -1}));
    EXPECT_EQ(CreateInductor::do4BandCalculationWithValue(0.5), (TwoDigitRings{1, 6, 0}));
}

TEST(InductorBands, Readers) {
    struct Case {
        FourBands bands;
        double henries;
        double tolerance;
    };
    const Case cases[] = {
        {{brown, black, brown, gold}, 100e-6, 0.05},
        {{yellow, violet, gold, silver}, 4.7e-6, 0.1},
        {{yellow, violet, silver, black}, 0.47e-6, 0.2},
        {{yellow, violet, xSilver, gray}, 0.47e-6, 0.0005},
        {{yellow, violet, 12, red}, 0, 0.02},
        {{brown, black, red, orange}, 1e-3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.henries);
        EXPECT_DOUBLE_EQ(CreateInductor::getInductorValueFrom4Bands(c.bands), c.henries);
        EXPECT_EQ(CreateInductor::getInductorToleranceFrom4Bands(c.bands), c.tolerance);
    }
}

TEST(InductorBands, ValuesTheCodeCannotShowGiveNoBands) {
    // below 10 nH (5 nH would be written 0.01 µH) and past the white multiplier
    for (double henries : {5e-9, 0.004e-6, 0.0, -1e-6, 100e3, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(henries);
        EXPECT_FALSE(CreateInductor::get4BandRingValuesForValue(henries, 0.05));
    }
    EXPECT_EQ(CreateInductor::get4BandRingValuesForValue(10e-9, 0.05), (FourBands{black, brown, xSilver, gold}));
}

TEST(InductorSMD, Codes) {
    struct Case {
        double henries;
        const char* code;
    };
    const Case cases[] = {
        {47e-9, ""},     {10e-9, "R01"},  {0.47e-6, "R47"},  {1e-6, "1R0"},   {4.7e-6, "4R7"},
        {20e-9, "R02"},  {0.1e-6, "R10"},
        {6.8e-6, "6R8"}, {10e-6, "100"},  {47e-6, "470"},    {4.7e-3, "472"}, {820e-3, "824"},
        {10.5e-6, "110"}, {9.9999999e-6, "100"}, {5e-9, ""}, {1e3, ""},      {0, ""},
        {-4.7e-6, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.henries);
        EXPECT_EQ(CreateInductor::for3DigitSMDfromValue(c.henries), c.code);
    }
}

}  // namespace
