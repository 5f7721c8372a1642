#include <gtest/gtest.h>

#include "tools/numbers/formulas/NumberBases.h"

using numbers::Base;

namespace {

TEST(NumberBases, ReadingsAtTheirEdges) {
    const struct {
        Base base;
        const char* text;
        uint64_t value;
    } cases[] = {
        {Base::Binary, "11001", 25},           {Base::Binary, "  101x1", 5},
        {Base::Binary, "", 0},                 {Base::Binary, "2", 0},
        {Base::Octal, "37777777777", 0xFFFFFFFF}, {Base::Octal, "789", 7},
        {Base::Decimal, "4294967295", 0xFFFFFFFF}, {Base::Decimal, "99999999999999999999999", UINT64_MAX},
        {Base::Decimal, "-5", 0},              {Base::Decimal, "12.7", 12},
        {Base::Hexadecimal, "ff", 255},        {Base::Hexadecimal, "0x19A", 410},
        {Base::Hexadecimal, "0XfFfFfFfF", 0xFFFFFFFF}, {Base::Hexadecimal, "123456789", 0xFFFFFFFF},
        {Base::Hexadecimal, "0x", 0},          {Base::Hexadecimal, "G1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numbers::readText(c.base, c.text), c.value);
    }
}

TEST(NumberBases, TextFormsAtTheEdges) {
    EXPECT_EQ(numbers::textOf(Base::Binary, 0), "0");
    EXPECT_EQ(numbers::textOf(Base::Hexadecimal, 0), "0x0");
    EXPECT_EQ(numbers::textOf(Base::Binary, 0xFFFFFFFF), std::string(32, '1'));
    EXPECT_EQ(numbers::textOf(Base::Octal, 0xFFFFFFFF), "3" + std::string(10, '7'));
    EXPECT_EQ(numbers::textOf(Base::Hexadecimal, 0xFFFFFFFF), "0xFFFFFFFF");
    EXPECT_EQ(numbers::textOf(Base::Octal, 1ull << 31), "2" + std::string(10, '0'));
    EXPECT_EQ(numbers::textOf(Base::Hexadecimal, 1ull << 31), "0x80000000");
    EXPECT_EQ(numbers::textOf(Base::Decimal, 25), "25");
    EXPECT_EQ(numbers::textOf(Base::Hexadecimal, 25), "0x19");
    int counter = 0;
    EXPECT_EQ(numbers::toBinaryCount(1ull << 31, counter), "1" + std::string(31, '0'));
    EXPECT_EQ(counter, 32);
    EXPECT_EQ(numbers::reverseString("1101"), "1011");
    EXPECT_EQ(numbers::reverseString(""), "");
}

TEST(NumberBases, EditsPastThirtyTwoBitsOrOutsideTheBaseAreRefused) {
    static const std::string kOnes(32, '1');
    const struct {
        Base base;
        const char* resulting;
        bool accepted;
        bool overLimit;
    } cases[] = {
        {Base::Decimal, "4294967295", true, false},  {Base::Decimal, "9999999999", false, true},
        {Base::Decimal, "-5", false, false},         {Base::Hexadecimal, "1G", false, false},
        {Base::Hexadecimal, "0xFFFFFFFF", true, false}, {Base::Hexadecimal, "0x1FFFFFFFF", false, true},
        {Base::Hexadecimal, "0x19A", true, false},   {Base::Binary, kOnes.c_str(), true, false},
        {Base::Binary, "", true, false},             {Base::Binary, "102", false, false},
        {Base::Octal, "40000000000", false, true},   {Base::Decimal, "12.7", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resulting);
        const auto check = numbers::checkEdit(c.base, c.resulting);
        EXPECT_EQ(check.accepted, c.accepted);
        EXPECT_EQ(check.overLimit, c.overLimit);
    }
    EXPECT_TRUE(numbers::checkEdit(Base::Binary, "0" + std::string(40, '0') + "1").accepted);
    EXPECT_FALSE(numbers::checkEdit(Base::Binary, "1" + std::string(32, '0')).accepted);
}

TEST(NumberBases, BitOperations) {
    EXPECT_EQ(numbers::toggleBit(0, 31), 1u << 31);
    EXPECT_EQ(numbers::toggleBit(25, 0), 24u);
    EXPECT_EQ(numbers::toggleBit(25, 32), 25u);
    EXPECT_EQ(numbers::invert32(25), 0xFFFFFFE6u);
    EXPECT_EQ(numbers::invert32(numbers::invert32(25)), 25u);
    EXPECT_EQ(numbers::reverse32(1), 1u << 31);
    EXPECT_EQ(numbers::reverse32(0), 0u);
    uint64_t out = 0;
    EXPECT_FALSE(numbers::shiftLeft(1ull << 31, out));
    EXPECT_TRUE(numbers::shiftLeft(25, out));
    EXPECT_EQ(out, 50u);
    EXPECT_TRUE(numbers::barBit("11001", 0));
    EXPECT_FALSE(numbers::barBit("11001", 1));
    EXPECT_TRUE(numbers::barBit("11001", 4));
    EXPECT_FALSE(numbers::barBit("11001", 5));
    EXPECT_FALSE(numbers::barBit("0", 0));
}

}  // namespace
