#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tools/bands/formulas/CreateResistor.h"

namespace {

// IEC 60062 colour indexes
enum { black, brown, red, orange, yellow, green, blue, violet, gray, white, silver, gold };
// multiplier exponents the makers write for gold and silver
constexpr int xGold = -1, xSilver = -2;

struct FourBandCase {
    double ohms;
    double tolerance;
    FourBands bands;
};

TEST(ResistorBands, FourBandArraysFollowTheColourCode) {
    const FourBandCase cases[] = {
        {4700, 0.05, {yellow, violet, red, gold}},
        {4.7, 0.1, {yellow, violet, xGold, silver}},
        {0.47, 0.01, {yellow, violet, xSilver, brown}},
        {0.5, 0.02, {green, black, xSilver, red}},
        {0.05, 0.005, {black, green, xSilver, green}},
        {10, 0.0025, {brown, black, black, blue}},
        {100e3, 0.001, {brown, black, yellow, violet}},
        {82e6, 0.0005, {gray, red, blue, gray}},
        {15e9, 0.2, {brown, green, white, black}},  // 20 %: no band, index 0
        {220, 0.03, {red, red, brown, black}},      // unlisted tolerance
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ohms);
        const auto bands = CreateResistor::get4BandRingValuesForValue(c.ohms, c.tolerance);
        ASSERT_TRUE(bands);
        EXPECT_EQ(*bands, c.bands);
    }
}

TEST(ResistorBands, FourBandRingsAreColourIndexesPlusOne) {
    EXPECT_EQ(CreateResistor::do4BandCalculationWithValue(4700), (TwoDigitRings{5, 8, 3}));
    EXPECT_EQ(CreateResistor::do4BandCalculationWithValue(4.7), (TwoDigitRings{5, 8, 0}));
    EXPECT_EQ(CreateResistor::do4BandCalculationWithValue(0.47), (TwoDigitRings{5, 8, -1}));
    EXPECT_EQ(CreateResistor::do4BandCalculationWithValue(0.5), (TwoDigitRings{6, 1, -1}));
}

TEST(ResistorBands, FiveBandArraysFollowTheColourCode) {
    struct Case {
        double ohms;
        double tolerance;
        FiveBands bands;
    };
    const Case cases[] = {
        {4700, 0.01, {yellow, violet, black, brown, brown}},
        {47.5, 0.005, {yellow, violet, green, xGold, green}},
        {4.75, 0.0025, {yellow, violet, green, xSilver, blue}},
        {0.47, 0.001, {black, yellow, violet, xSilver, violet}},
        {0.5, 0.02, {black, black, green, xGold, red}},  // 005 × 0.1
        {0.05, 0.05, {black, black, green, xSilver, gold}},
        {100, 0.1, {brown, black, black, black, silver}},
        {1e3, 0.01, {brown, black, black, brown, brown}},
        {976e9, 0.0005, {white, violet, blue, white, gray}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ohms);
        const auto bands = CreateResistor::get5BandRingValuesForValue(c.ohms, c.tolerance);
        ASSERT_TRUE(bands);
        EXPECT_EQ(*bands, c.bands);
    }
    EXPECT_EQ(CreateResistor::do5BandCalculationWithValue(4700), (ThreeDigitRings{5, 8, 1, 2}));
    EXPECT_EQ(CreateResistor::do5BandCalculationWithValue(47.5), (ThreeDigitRings{5, 8, 6, 0}));
    EXPECT_EQ(CreateResistor::do5BandCalculationWithValue(0.5), (ThreeDigitRings{1, 1, 6, 0}));
}

TEST(ResistorBands, ReadersTakeExponentsAndTheSilverAndGoldIndexes) {
    struct Case {
        FourBands bands;
        double ohms;
        double tolerance;
    };
    const Case cases[] = {
        {{yellow, violet, red, gold}, 4700, 0.05},
        {{yellow, violet, -1, silver}, 4.7, 0.1},
        {{yellow, violet, gold, brown}, 4.7, 0.01},
        {{yellow, violet, silver, red}, 0.47, 0.02},
        {{yellow, violet, -2, green}, 0.47, 0.005},
        {{yellow, violet, -3, blue}, 0.047, 0.0025},
        {{brown, black, white, violet}, 10e9, 0.001},
        {{brown, black, 12, gray}, 0, 0.0005},  // past gold: no value
        {{yellow, violet, -4, gold}, 0, 0.05},  // below what any ring says
        {{yellow, violet, -30, gold}, 0, 0.05},
        {{yellow, violet, std::numeric_limits<int>::min(), gold}, 0, 0.05},
        {{12, black, red, black}, 0, 0},        // not a digit
        {{brown, black, red, orange}, 1000, 0}, // orange has no tolerance
        {{brown, black, red, -1}, 1000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ohms);
        EXPECT_DOUBLE_EQ(CreateResistor::getResistorValueFrom4Bands(c.bands), c.ohms);
        EXPECT_EQ(CreateResistor::getResistorToleranceFrom4Bands(c.bands), c.tolerance);
    }
    EXPECT_DOUBLE_EQ(CreateResistor::getResistorValueFrom5Bands({brown, black, black, brown, brown}), 1000);
    EXPECT_DOUBLE_EQ(CreateResistor::getResistorValueFrom5Bands({yellow, violet, green, gold, green}), 47.5);
    EXPECT_DOUBLE_EQ(CreateResistor::getResistorValueFrom5Bands({black, black, green, silver, red}), 0.05);
    EXPECT_EQ(CreateResistor::getResistorToleranceFrom5Bands({black, black, green, silver, red}), 0.02);
    EXPECT_EQ(CreateResistor::getResistorValueFrom5Bands({brown, black, black, 13, brown}), 0);
    EXPECT_EQ(CreateResistor::getResistorValueFrom5Bands({brown, black, black, std::numeric_limits<int>::min(), brown}), 0);
}

TEST(ResistorBands, ValuesTheColourCodeCannotShowGiveNoBands) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double ohms : {0.0, -4700.0, 0.005, 100e9, 1e300, nan, inf}) {
        SCOPED_TRACE(ohms);
        EXPECT_FALSE(CreateResistor::get4BandRingValuesForValue(ohms, 0.05));
        EXPECT_FALSE(CreateResistor::do4BandCalculationWithValue(ohms));
    }
    for (double ohms : {0.0, -1.0, 0.005, 1e12, 1.5e12, nan, inf}) {
        SCOPED_TRACE(ohms);
        EXPECT_FALSE(CreateResistor::get5BandRingValuesForValue(ohms, 0.05));
    }
    // the white multiplier is the last: 15 GΩ shows, 150 GΩ does not wrap to 0.15 Ω
    EXPECT_DOUBLE_EQ(CreateResistor::getResistorValueFrom4Bands(*CreateResistor::get4BandRingValuesForValue(15e9, 0.05)), 15e9);
    EXPECT_DOUBLE_EQ(CreateResistor::getResistorValueFrom5Bands(*CreateResistor::get5BandRingValuesForValue(15e9, 0.05)), 15e9);
    EXPECT_DOUBLE_EQ(CreateResistor::getResistorValueFrom5Bands(*CreateResistor::get5BandRingValuesForValue(150e9, 0.05)), 150e9);
}

TEST(ResistorBands, DigitsRoundOverIntoTheNextDecadeInsteadOfAnEleventhColour) {
    // hundredths are rounded between 0.1 and 1 Ω: 0.196 is 0.20, 0.996 is 1.0
    EXPECT_EQ(CreateResistor::get4BandRingValuesForValue(0.196, 0.05), (FourBands{red, black, xSilver, gold}));
    EXPECT_EQ(CreateResistor::get4BandRingValuesForValue(0.996, 0.05), (FourBands{brown, black, xGold, gold}));
    EXPECT_EQ(CreateResistor::get4BandRingValuesForValue(0.476, 0.05), (FourBands{yellow, gray, xSilver, gold}));
    // elsewhere digits are cut
    EXPECT_EQ(CreateResistor::get4BandRingValuesForValue(4.76, 0.05), (FourBands{yellow, violet, xGold, gold}));
    EXPECT_EQ(CreateResistor::get4BandRingValuesForValue(4799, 0.05), (FourBands{yellow, violet, red, gold}));
}

TEST(ResistorBands, InexactProductsKeepTheirDigits) {
    // 8.2 MΩ computed as 8.2 × 10^6 is 8199999.999…
    const double ohms = 8.2 * 1e6;
    ASSERT_LT(ohms, 8.2e6);
    EXPECT_EQ(CreateResistor::get4BandRingValuesForValue(ohms, 0.05), (FourBands{gray, red, green, gold}));
    EXPECT_EQ(CreateResistor::for3DigitSMDfromValue(ohms), "825");
    // a slider at 8.2 × 100 Ω
    EXPECT_EQ(CreateResistor::get4BandRingValuesForValue(8.2 * 100, 0.05), (FourBands{gray, red, brown, gold}));
    EXPECT_EQ(CreateResistor::get5BandRingValuesForValue(8.2 * 100, 0.01), (FiveBands{gray, red, black, black, brown}));
    // and a value that has picked up single-precision noise
    EXPECT_EQ(CreateResistor::for4DigitSMDfromValue(double(float(4.99))), "4R99");
    EXPECT_EQ(CreateResistor::for4DigitSMDfromValue(double(float(1.05))), "1R05");
}

TEST(ResistorSMD, ThreeAndFourDigitCodes) {
    struct Case {
        double ohms;
        const char* three;
        const char* four;
    };
    const Case cases[] = {
        {1, "1R0", "1R00"},           {1.05, "1R0", "1R05"}, {4.7, "4R7", "4R70"},
        {10, "100", "10R0"},          {47.5, "470", "47R5"}, {100, "101", "1000"},
        {4700, "472", "4701"},        {4750, "472", "4751"}, {47e3, "473", "4702"},
        {999.9999999999, "102", "1001"}, {976e6, "977", "9766"},
        {0.99, "", ""},               {1e9, "", ""},         {999999999.9999, "", ""},
        {0, "", ""},                  {-10, "", ""},         {std::numeric_limits<double>::quiet_NaN(), "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ohms);
        EXPECT_EQ(CreateResistor::for3DigitSMDfromValue(c.ohms), c.three);
        EXPECT_EQ(CreateResistor::for4DigitSMDfromValue(c.ohms), c.four);
    }
}

TEST(ResistorColours, FillsOfRingsAndTolerances) {
    EXPECT_EQ(CreateResistor::getColorForBand(1), (BandColour{0, 0, 0, 1}));
    EXPECT_EQ(CreateResistor::getColorForBand(2), (BandColour{0.6, 0.4, 0.2, 1}));
    EXPECT_EQ(CreateResistor::getColorForBand(4), (BandColour{1, 165.0 / 255, 0, 1}));
    EXPECT_EQ(CreateResistor::getColorForBand(10), (BandColour{1, 1, 1, 1}));
    for (int ring : {0, -1, 11, -7}) EXPECT_EQ(CreateResistor::getColorForBand(ring), ColourBands::clear());

    EXPECT_EQ(CreateResistor::getColorForTolerance(0.0005), (BandColour{190.0 / 255, 190.0 / 255, 190.0 / 255, 1}));
    EXPECT_EQ(CreateResistor::getColorForTolerance(0.001), (BandColour{238.0 / 255, 130.0 / 255, 238.0 / 255, 1}));
    EXPECT_EQ(CreateResistor::getColorForTolerance(0.01), (BandColour{0.6, 0.4, 0.2, 1}));
    EXPECT_EQ(CreateResistor::getColorForTolerance(0.2), (BandColour{1, 1, 1, 0}));
    for (double t : {0.05, 0.1, 0.03}) EXPECT_FALSE(CreateResistor::getColorForTolerance(t));
}

TEST(ResistorColours, NamesOfRingsAndTolerances) {
    struct Case {
        int ring;
        double tolerance;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {5, -1, "yellow", "gelb"},   {8, -1, "violet", "violett"}, {0, -1, "gold", "gold"},
        {-1, -1, "silver", "silber"}, {6, -1, "green", "grün"},    {10, -1, "white", "weiß"},
        {11, -1, "none", "keine"},   {-2, -1, "none", "keine"},
        {0, 0.05, "gold", "gold"},   {0, 0.1, "silver", "silber"}, {0, 0.2, "none", "keine"},
        {0, 0.02, "red", "rot"},     {0, 0.0005, "gray", "grau"},  {0, 0.0025, "blue", "blau"},
        {3, 0.03, "red", "rot"},  // unlisted tolerance: the ring's name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(CreateResistor::getTextForBand(c.ring, c.tolerance, false), c.english);
        EXPECT_EQ(CreateResistor::getTextForBand(c.ring, c.tolerance, true), c.german);
    }
}

}  // namespace
