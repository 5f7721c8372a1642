// Every quantity's automatic result text over the whole range of sizes, in
// both languages and at the fewest and most fraction digits: the number and
// its unit read back as the value, a prefixed number is at least 1, and a
// number past the prefixes carries a power of ten instead of a row of digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>

#include "core/values/Units.h"
#include "platform/foundation/ValuesContext.h"
#include "platform/foundation/NumberText.h"

namespace {

struct AutoQuantity {
    const char* name;
    Quantity q;
    const char* base;
};

constexpr AutoQuantity kAuto[] = {
    {"resistance", Quantity::Resistance, "Ω"}, {"voltage", Quantity::Voltage, "V"},
    {"current", Quantity::Current, "A"},       {"frequency", Quantity::Frequency, "Hz"},
    {"time", Quantity::Time, "s"},             {"capacitance", Quantity::Capacitance, "F"},
    {"inductance", Quantity::Inductance, "H"}, {"length", Quantity::Length, "m"},
    {"area", Quantity::Area, "m²"},            {"power", Quantity::Power, "W"},
    {"speed", Quantity::Speed, "m/s"},         {"slew rate", Quantity::SlewRate, "V/s"},
};

// Unit titles of the automatic units that the unit table does not list.
std::optional<double> factorOf(std::string unit) {
    static const std::map<std::string, double> more = {
        {"Min", 60},     {"Std", 3600},   {"days", 86400}, {"Tage", 86400}, {"nm", 1e-9},     {"µm²", 1e-12},
        {"mm²", 1e-6},   {"cm²", 1e-4},   {"m²", 1},       {"MV", 1e6},     {"GV", 1e9},      {"kA", 1e3},
        {"MA", 1e6},     {"GA", 1e9},     {"GW", 1e9},
    };
    if (auto it = more.find(unit); it != more.end()) return it->second;
    return Units::factor(unit);
}

class ResultFormattingTable : public ::testing::TestWithParam<std::tuple<const char*, int>> {
protected:
    void SetUp() override {
        ohm::ValuesContext::setLanguageCode(std::get<0>(GetParam()));
        gDigits = std::get<1>(GetParam());
        ohm::ValuesContext::setDecimalPointsSource([] { return gDigits; });
    }
    void TearDown() override {
        ohm::ValuesContext::setDecimalPointsSource(nullptr);
        ohm::ValuesContext::setLanguageCode("en");
    }
    static inline int gDigits = 2;
};

const std::regex kNumber(R"(^-?([0-9]+)\.([0-9]+)(e(-?[0-9]+))?$)");

TEST_P(ResultFormattingTable, EveryMagnitudeReadsBackInItsUnit) {
    for (const AutoQuantity& a : kAuto) {
        for (int k = -30; k <= 30; ++k) {
            for (double m : {1.0, 4.7, -3.3}) {
                const double v = m * std::pow(10.0, k);
                const std::string number = *Quantities::resultText(a.q, v, 0);
                const std::string unit = Quantities::autoUnit(a.q, v);
                SCOPED_TRACE(std::string(a.name) + " " + ohm::NumberText::shortest(v) + " -> " + number + " " + unit);
                std::smatch parts;
                ASSERT_TRUE(std::regex_match(number, parts, kNumber));
                const auto factor = factorOf(unit);
                ASSERT_TRUE(factor.has_value());
                const double shown = ohm::NumberText::leadingDouble(number);
                // Rounded at its last digit, and never "0.0" for a value.
                const int power = parts[3].length() ? std::stoi(parts[4]) : 0;
                const double lastDigit = std::pow(10.0, power - int(parts[2].length()));
                EXPECT_LE(std::fabs(shown - v / *factor), std::max(0.51 * lastDigit, std::fabs(shown) * 1e-14));  // 15 digits at most
                if (!parts[3].length()) { EXPECT_GE(std::fabs(shown), 0.99 * std::pow(10.0, -gDigits)); }
                // No long rows of digits: a million and more take the power of ten.
                EXPECT_LE(parts[1].length(), 6u);
                // A prefixed unit holds a number that reads; smaller ones go to the base unit.
                if (unit != a.base) { EXPECT_EQ(parts[3].length(), 0u); }
                if (parts[3].length() > 0) { EXPECT_EQ(unit, a.base) << "a power of ten only in the base unit"; }
                EXPECT_EQ(Quantities::label(a.q, v), number + " " + unit);
            }
        }
        EXPECT_EQ(Quantities::resultText(a.q, 0.0, 0), std::optional<std::string>("0.0")) << a.name;
        EXPECT_EQ(Quantities::autoUnit(a.q, 0.0), a.base) << a.name;
        EXPECT_EQ(Quantities::autoUnit(a.q, -0.0), a.base) << a.name;
    }
}

// The quantities without an automatic unit: their first unit and the plain
// number, rounded at the fraction digits (a computed zero with noise in its
// last bits reads "0.0"), with a power of ten where the digits would run long.
TEST_P(ResultFormattingTable, FixedUnitsAndPlainNumbersRoundAtTheirDigits) {
    for (Quantity q : {Quantity::None, Quantity::CapacitancePerLength}) {
        for (int k = -30; k <= 30; ++k) {
            const double v = 4.7 * std::pow(10.0, k);
            const std::string number = *Quantities::resultText(q, v, 0);
            SCOPED_TRACE(ohm::NumberText::shortest(v) + " -> " + number);
            std::smatch parts;
            ASSERT_TRUE(std::regex_match(number, parts, kNumber));
            const int power = parts[3].length() ? std::stoi(parts[4]) : 0;
            const double lastDigit = std::pow(10.0, power - int(parts[2].length()));
            EXPECT_LE(std::fabs(ohm::NumberText::leadingDouble(number) - v), std::max(0.51 * lastDigit, v * 1e-14));
            EXPECT_LE(parts[1].length(), 22u);
        }
        EXPECT_EQ(Quantities::resultText(q, 1e-17, 0), std::optional<std::string>("1.0e-17"));
        EXPECT_EQ(Quantities::resultText(q, 0.0, 0), std::optional<std::string>("0.0"));
    }
}

TEST_P(ResultFormattingTable, NoValueAndInfinities) {
    for (const AutoQuantity& a : kAuto) {
        EXPECT_EQ(Quantities::label(a.q, std::nan("")), "–") << a.name;
        EXPECT_EQ(Quantities::resultText(a.q, HUGE_VAL, 0), std::optional<std::string>("∞")) << a.name;
    }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndDigits, ResultFormattingTable,
                         ::testing::Combine(::testing::Values("en", "de"), ::testing::Values(2, 10)));

TEST(ResultFormattingExamples, TheTextsOfTheReport) {
    ohm::ValuesContext::setLanguageCode("de");
    EXPECT_EQ(Quantities::label(Quantity::Resistance, 1e28), "1.0e28 Ω");
    EXPECT_EQ(Quantities::label(Quantity::Power, 1e-6), "1.0 µW");
    EXPECT_EQ(Quantities::label(Quantity::Voltage, 0), "0.0 V");
    EXPECT_EQ(Quantities::label(Quantity::Time, 1e10), "115740.74 Tage");
    EXPECT_EQ(Quantities::label(Quantity::Time, 1e16), "1.0e16 s");
    EXPECT_EQ(Quantities::label(Quantity::Frequency, 0.047), "0.05 Hz");
    EXPECT_EQ(Quantities::label(Quantity::Frequency, 0.0047), "4.7e-3 Hz");
    EXPECT_EQ(Quantities::label(Quantity::Voltage, 1e-30), "1.0e-30 V");
    EXPECT_EQ(Quantities::label(Quantity::Resistance, 4700, 3, ""), "4.7kΩ");
    ohm::ValuesContext::setLanguageCode("en");
}

}  // namespace
