#include <gtest/gtest.h>

#include "tools/numbers/formulas/DmxAddress.h"

namespace {

TEST(DmxAddress, SwitchBitsOfAnAddress) {
    EXPECT_EQ(numbers::convertDECtoBIN("170"), "10101010");
    EXPECT_EQ(numbers::convertDECtoBIN("512"), "1000000000");
    EXPECT_EQ(numbers::convertDECtoBIN("0"), "0");
    EXPECT_EQ(numbers::convertDECtoBIN(""), "0");
    EXPECT_EQ(numbers::convertDECtoBIN("-8"), "0");
    EXPECT_EQ(numbers::convertDECtoBIN("12.7"), "1100");
    EXPECT_EQ(numbers::readAddress("99999999999999999999"), INT64_MAX);
}

TEST(DmxAddress, ValidAddressesAreOneToFiveHundredTwelve) {
    EXPECT_FALSE(numbers::addressValid(0));
    EXPECT_TRUE(numbers::addressValid(1));
    EXPECT_TRUE(numbers::addressValid(512));
    EXPECT_FALSE(numbers::addressValid(513));
    EXPECT_FALSE(numbers::addressValid(-5));
}

TEST(DmxAddress, StepsStopAtZeroAndSwitchesFlipTheirBit) {
    EXPECT_EQ(numbers::stepAddress(3, -8), 0);
    EXPECT_EQ(numbers::stepAddress(1000, 128), 1128);
    EXPECT_EQ(numbers::stepAddress(-4, 1), 1);
    EXPECT_EQ(numbers::stepAddress(INT64_MAX, 8), INT64_MAX);
    EXPECT_EQ(numbers::toggleSwitch(170, 0), 171);
    EXPECT_EQ(numbers::toggleSwitch(170, 9), 682);
    EXPECT_EQ(numbers::toggleSwitch(170, 10), 170);
    EXPECT_EQ(numbers::stepOfSegment(0, 0), -8);
    EXPECT_EQ(numbers::stepOfSegment(0, 7), 8);
    EXPECT_EQ(numbers::stepOfSegment(1, 4), 16);
    EXPECT_EQ(numbers::stepOfSegment(1, -1), 0);
    EXPECT_TRUE(numbers::acceptsAddressEdit("12"));
    EXPECT_TRUE(numbers::acceptsAddressEdit(""));
    EXPECT_FALSE(numbers::acceptsAddressEdit("."));
    EXPECT_FALSE(numbers::acceptsAddressEdit("-5"));
}

}  // namespace
