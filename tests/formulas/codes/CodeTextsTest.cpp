#include <gtest/gtest.h>

#include <cmath>

#include "tools/codes/formulas/CodeTexts.h"

using codes::Component;

namespace {

TEST(CodeTexts, ConversionNumbersRoundAwayBinaryNoise) {
    const struct {
        double x;
        int digits;
        const char* text;
    } cases[] = {
        {10e-6 * 1e3, 16, "0.01"},          // 10 µH in mH
        {3.3e-6 * 1e9, 16, "3300"},         // 3.3 µF in nF
        {4700 / 1e6, 10, "0.0047"},
        {0.1 + 0.2, 16, "0.3"},
        {1e-8, 10, "0.00000001"},
        {1e-11, 10, "0"},                   // below the decimals shown
        {123456789012345.0, 10, "123456789012000"},
        {0, 10, "0"},
        {-0.0, 10, "0"},
        {-2.5, 10, "-2.5"},
        {1.0 / 0.0, 10, "0"},
        {0.0 / 0.0, 16, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(codes::conversionNumber(c.x, c.digits), c.text);
    }
}

// What four bands show: two digits, the third rounded half away from zero,
// with no binary noise (47 · 10⁻¹⁰ is 4.7e-9 exactly).
TEST(CodeTexts, TwoDigitValues) {
    const struct { double in, out; } cases[] = {
        {4750, 4800}, {4700, 4700}, {4749.999, 4700}, {4699.9999999999991, 4700}, {1e6, 1e6},
        {4.75e-9, 4.8e-9}, {4.7e-9, 4.7e-9}, {9.96, 10}, {0.333, 0.33}, {0, 0}, {-4750, -4800},
    };
    for (const auto& c : cases) EXPECT_EQ(codes::twoDigitValue(c.in), c.out) << c.in;
    EXPECT_TRUE(std::isnan(codes::twoDigitValue(std::nan(""))));
}

TEST(CodeTexts, ConversionLinesOfEachComponent) {
    using V = std::vector<std::string>;
    EXPECT_EQ(codes::conversionLines(Component::Resistor, 4700), (V{"4700 Ω = 4.7 kΩ", "4.7 kΩ = 0.0047 MΩ"}));
    EXPECT_EQ(codes::conversionLines(Component::Resistor, 0), (V{"0 Ω = 0 kΩ", "0 kΩ = 0 MΩ"}));
    EXPECT_EQ(codes::conversionLines(Component::Capacitor, 3.3e-6),
              (V{"3300000 pF = 3300 nF", "3300 nF = 3.3 µF", "3.3 µF = 0.0033 mF"}));
    EXPECT_EQ(codes::conversionLines(Component::Capacitor, 4.7e-9),
              (V{"4700 pF = 4.7 nF", "4.7 nF = 0.0047 µF", "0.0047 µF = 0.0000047 mF"}));
    EXPECT_EQ(codes::conversionLines(Component::Inductor, 10e-6), (V{"10 µH = 0.01 mH", "0.01 mH = 0.00001 H"}));
    // a number of 200 digits: the line is cut at 159 bytes
    const auto huge = codes::conversionLines(Component::Resistor, 1e200);
    EXPECT_EQ(huge[0], std::string(codes::conversionNumber(1e200, 10)).substr(0, 159));
}

TEST(CodeTexts, PickedValuesLandInTheUnitThatShowsThem) {
    const struct {
        Component kind;
        double value;
        const char* text;
        const char* unit;
        double factor;
        const char* decade;
        double decadeFactor;
    } cases[] = {
        {Component::Resistor, 0.47, "470", "mΩ", 1e-3, "100-1000", 100},
        {Component::Resistor, 0.999, "999", "mΩ", 1e-3, "100-1000", 100},
        {Component::Resistor, 1, "1", "Ω", 1, "1-10", 1},
        {Component::Resistor, 4700, "4.7", "kΩ", 1e3, "1-10", 1},
        {Component::Resistor, 47000, "47", "kΩ", 1e3, "10-100", 10},
        {Component::Resistor, 999e6, "999", "MΩ", 1e6, "100-1000", 100},
        {Component::Resistor, 1e9, "1", "GΩ", 1e9, "1-10", 1},          // was an empty field
        {Component::Resistor, 999.99999999999, "1", "kΩ", 1e3, "1-10", 1},
        {Component::Capacitor, 220e-12, "220", "pF", 1e-12, "100-1000", 100},
        {Component::Capacitor, 4.7e-9, "4.7", "nF", 1e-9, "1-10", 1},
        {Component::Capacitor, 47e-6, "47", "µF", 1e-6, "10-100", 10},
        {Component::Capacitor, 5, "5", "F", 1, "1-10", 1},
        {Component::Inductor, 9.9e-9, "9.9", "nH", 1e-9, "1-10", 1},
        {Component::Inductor, 2.2e-3, "2.2", "mH", 1e-3, "1-10", 1},
        {Component::Inductor, 1, "1", "H", 1, "1-10", 1},                // was an empty field
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const auto e = codes::fieldEntryFor(c.kind, c.value);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->text, c.text);
        EXPECT_EQ(e->unit, c.unit);
        EXPECT_DOUBLE_EQ(e->unitFactor, c.factor);
        EXPECT_EQ(e->decade, c.decade);
        EXPECT_DOUBLE_EQ(e->decadeFactor, c.decadeFactor);
    }
    // values no unit of the keyboard shows are not applied
    for (double v : {0.0, -5.0, 0.0009, 1e12, 1.0 / 0.0, 0.0 / 0.0})
        EXPECT_FALSE(codes::fieldEntryFor(Component::Resistor, v)) << v;
    EXPECT_FALSE(codes::fieldEntryFor(Component::Capacitor, 1000));
    EXPECT_FALSE(codes::fieldEntryFor(Component::Inductor, 1e-13));
}

TEST(CodeTexts, EveryKeyboardToleranceHasItsText) {
    const struct {
        double fraction;
        const char* text;
    } cases[] = {{0.0005, "0.05%"}, {0.001, "0.1%"}, {0.0025, "0.25%"}, {0.005, "0.5%"}, {0.01, "1%"},
                 {0.02, "2%"},      {0.05, "5%"},    {0.1, "10%"},     {0.2, "20%"},
                 {0.2 + 1e-12, "20%"}, {0.07 * 0.1 / 0.07, "10%"}};
    for (const auto& c : cases) EXPECT_EQ(codes::toleranceText(c.fraction), std::string(c.text)) << c.fraction;
    for (double f : {0.0, 0.03, 0.25, -0.05, 0.0 / 0.0}) EXPECT_FALSE(codes::toleranceText(f)) << f;
}

TEST(CodeTexts, RangesIncludeTheirLowerBoundOnly) {
    EXPECT_TRUE(codes::kResistorBands.contains(1));
    EXPECT_FALSE(codes::kResistorBands.contains(1e9));
    EXPECT_TRUE(codes::kResistorCodes.contains(0.01));
    EXPECT_TRUE(codes::kCapacitorCodes.contains(1e-11));
    EXPECT_FALSE(codes::kCapacitorCodes.contains(1e-3));
    EXPECT_TRUE(codes::kInductorCodes.contains(1e-8));
    EXPECT_FALSE(codes::kInductorCodes.contains(1));
    EXPECT_FALSE(codes::kInductorCodes.contains(0.0 / 0.0));
}

}  // namespace
