#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/foundation/NumberText.h"

using namespace ohm;

TEST(NumberText, LeadingDoubleTable) {
    struct Case { const char* text; double expected; };
    const Case cases[] = {
        {"4.7", 4.7}, {"  12abc", 12}, {"abc", 0}, {"", 0}, {"-3.5e2x", -350}, {"+.5", 0.5},
        {"1.2.5", 1.2}, {".", 0}, {"-", 0}, {"007", 7}, {"1e", 1}, {"1e+", 1}, {"2E-3", 0.002},
        {"0x1F", 0}, {"inf", 0}, {"nan", 0}, {"INFINITY", 0}, {"\t 5 V", 5}, {"1e400", HUGE_VAL},
        {"1e-400", 0}, {"4,7", 4},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::leadingDouble(c.text), c.expected) << c.text;
}

TEST(NumberText, LeadingIntegerClampsAndStopsAtNonDigits) {
    EXPECT_EQ(NumberText::leadingInteger(" 42.9"), 42);
    EXPECT_EQ(NumberText::leadingInteger("-17x"), -17);
    EXPECT_EQ(NumberText::leadingInteger("x1"), 0);
    EXPECT_EQ(NumberText::leadingInteger("99999999999999999999"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(NumberText::leadingInteger("-99999999999999999999"), std::numeric_limits<int64_t>::min());
}

TEST(NumberText, IsNumberWholeText) {
    EXPECT_TRUE(NumberText::isNumber(" 4.7 "));
    EXPECT_FALSE(NumberText::isNumber("4.7k"));
    EXPECT_FALSE(NumberText::isNumber(""));
}

// The shortest decimal that reads back as the double is what gets rounded,
// so 2.675 rounds like the number the user typed.
TEST(NumberText, FormatTable) {
    struct Case { double v; int minInt, minFrac, maxFrac; const char* expected; };
    const Case cases[] = {
        {4.7, 1, 1, 2, "4.7"},          {1234.5678, 1, 1, 2, "1234.57"}, {1234567, 1, 1, 2, "1234567.0"},
        {0.004, 1, 1, 2, "0.0"},        {-0.004, 1, 1, 2, "0.0"},        {2.675, 1, 1, 2, "2.68"},
        {0.125, 1, 1, 2, "0.13"},       {0.375, 1, 1, 2, "0.38"},        {2.5, 1, 0, 0, "3"},
        {3.5, 1, 0, 0, "4"},            {9.995, 1, 1, 2, "10.0"},        {9.999, 1, 1, 2, "10.0"},
        {3.14159, 1, 1, 1, "3.1"},      {3.14159, 1, 1, 10, "3.14159"},  {-2500, 1, 1, 2, "-2500.0"},
        {0.5, 0, 0, 10, ".5"},          {1e21, 1, 1, 2, "1000000000000000000000.0"},
        {1e-7, 1, 1, 10, "0.0000001"},  {39370.0787, 1, 1, 2, "39370.08"}, {0, 1, 1, 2, "0.0"},
        {0.05, 1, 1, 1, "0.1"},         {0.15, 1, 1, 1, "0.2"},          {0.25, 1, 1, 1, "0.3"},
        // halves away from zero, as written, whichever side of it the double lies
        {6.555, 1, 1, 2, "6.56"},       {7.245, 1, 1, 2, "7.25"},        {-7.245, 1, 1, 2, "-7.25"},
        {1225.0 / 1000, 1, 1, 2, "1.23"},
        // never more than 15 significant digits
        {123456789012.34567, 1, 1, 10, "123456789012.346"}, {0.1 + 0.2, 1, 1, 10, "0.3"},
        {1.2345678901234567e20, 1, 1, 2, "123456789012346000000.0"}, {-1.0 / 3, 1, 1, 20, "-0.333333333333333"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText::format(c.v, {c.minInt, c.minFrac, c.maxFrac}), c.expected) << c.v;
    EXPECT_EQ(NumberText::format(std::nan(""), {}), "–");
    EXPECT_EQ(NumberText::format(-HUGE_VAL, {}), "-∞");
}

TEST(NumberText, ShortestRoundTrips) {
    EXPECT_EQ(NumberText::shortest(4700), "4700");
    EXPECT_EQ(NumberText::shortest(6.8e-8), "6.8e-08");
    const double v = 0.1 + 0.2;
    EXPECT_EQ(NumberText::leadingDouble(NumberText::shortest(v)), v);
}

// At the ends of a double's range: a subnormal keeps its digits (10^-324 is
// no double: it was "∞e-324"), and "∞" never carries an exponent.
TEST(NumberText, WithExponentAtTheEndsOfTheRange) {
    const struct {
        double v;
        const char* expected;
    } cases[] = {{4.7e-9, "4.7e-9"}, {1e-300, "1e-300"}, {2.2e-308, "2.2e-308"}, {4.94e-324, "4.9e-324"},
                 {-1e-320, "-1e-320"}, {1.7e308, "1.7e308"}, {HUGE_VAL, "∞"}, {-HUGE_VAL, "-∞"}};
    for (const auto& c : cases) EXPECT_EQ(NumberText::withExponent(c.v, {1, 0, 1}), c.expected) << c.v;
}
