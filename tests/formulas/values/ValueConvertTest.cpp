#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/values/EngineeringInput.h"
#include "core/values/ResultConvert.h"
#include "core/values/ValueConvert.h"
#include "core/values/Units.h"
#include "platform/foundation/ValuesContext.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Case {
    const char* quantity;
    Quantity q;
    double x;
    const char* expectedUnit;
    double expectedValue;
};

// Keeps the language of the process as it was before the test.
class ValueConvertTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = ohm::ValuesContext::languageCode();
        ohm::ValuesContext::setLanguageCode("en");
    }
    void TearDown() override { ohm::ValuesContext::setLanguageCode(saved_); }
    std::string saved_;
};

void expectCase(const Case& c) {
    SCOPED_TRACE(std::string(c.quantity) + " x=" + std::to_string(c.x));
    const ValueConvert::Scaled scaled = ValueConvert::scaled(c.q, c.x);
    EXPECT_EQ(scaled.unit, c.expectedUnit);
    const double v = scaled.value;
    if (std::isnan(c.expectedValue)) {
        EXPECT_TRUE(std::isnan(v));
    } else {
        EXPECT_DOUBLE_EQ(v, c.expectedValue);
    }
}

#define VC(q) #q, Quantity::q

TEST_F(ValueConvertTest, BoundsTakeTheUpperUnit) {
    const Case cases[] = {
        {VC(Resistance), 1000, "kΩ", 1},
        {VC(Resistance), 999.999, "Ω", 999.999},
        {VC(Resistance), 1, "Ω", 1},
        {VC(Resistance), 1e6, "MΩ", 1},
        {VC(Resistance), 1e9, "GΩ", 1},
        {VC(Time), 1e-9, "ns", 1},
        {VC(Time), 60, "min", 1},
        {VC(Time), 3600, "hrs", 1},
        {VC(Time), 86400, "days", 1},
        {VC(Capacitance), 1e-3, "mF", 1},
        {VC(Capacitance), 1e-9, "nF", 1},
        {VC(Inductance), 1e-6, "µH", 1},
        {VC(SlewRate), 1e12, "V/ps", 1},
        {VC(SlewRate), 1e3, "V/ms", 1},
        {VC(Frequency), 1e9, "GHz", 1},
        {VC(Frequency), 1e12, "GHz", 1000},  // GHz reaches up to 1e15
        {VC(Current), 1e-6, "µA", 1},
        {VC(Power), 1e-12, "pW", 1},
        {VC(Length), 1e3, "km", 1},
        {VC(Voltage), 1e-3, "mV", 1},
    };
    for (const auto& c : cases) expectCase(c);
}

TEST_F(ValueConvertTest, TopBoundFallsBackToTheBaseUnit) {
    const Case cases[] = {
        {VC(Resistance), 1e12, "Ω", 1e12},
        {VC(Frequency), 1e15, "Hz", 1e15},
        {VC(Length), 1e6, "m", 1e6},
        {VC(Capacitance), 2, "F", 2},
        {VC(Inductance), 1, "H", 1},
        {VC(Voltage), 1e12, "V", 1e12},
        {VC(Current), 5e12, "A", 5e12},
        {VC(Power), 1e12, "W", 1e12},
        {VC(Area), 1, "m²", 1},
        {VC(Time), 1e9, "days", 1e9 / 86400},  // days have no upper limit
    };
    for (const auto& c : cases) expectCase(c);
}

TEST_F(ValueConvertTest, ZeroTakesTheBaseUnitAndNegativesTheirSize) {
    const Case cases[] = {
        {VC(Resistance), 0, "Ω", 0},      {VC(Frequency), 0, "Hz", 0}, {VC(Time), 0, "s", 0},
        {VC(Voltage), 0, "V", 0},       {VC(Current), 0, "A", 0},    {VC(Power), 0, "W", 0},
        {VC(Length), 0, "m", 0},        {VC(Area), 0, "m²", 0},      {VC(Capacitance), 0, "F", 0},
        {VC(Inductance), 0, "H", 0},      {VC(SlewRate), 0, "V/s", 0}, {VC(Speed), 0, "m/s", 0},
        {VC(Voltage), -0.0, "V", 0},    {VC(Resistance), 4e-6, "Ω", 4e-6}, {VC(Time), 5e-15, "s", 5e-15},
        // a negative value keeps its sign and takes the prefix of its magnitude
        {VC(Resistance), -5, "Ω", -5},    {VC(Resistance), -4700, "kΩ", -4.7}, {VC(Frequency), -5e6, "MHz", -5},
        {VC(SlewRate), -5e6, "V/µs", -5}, {VC(Area), -5.26e-6, "mm²", -5.26}, {VC(Time), -90, "min", -1.5},
        {VC(Capacitance), -1.41e-12, "pF", -1.41}, {VC(Length), -0.02, "mm", -20},
    };
    for (const auto& c : cases) expectCase(c);
}

TEST_F(ValueConvertTest, VoltageIsJudgedOnItsMagnitudeAndKeepsItsSign) {
    const Case cases[] = {
        {VC(Voltage), -0.5, "mV", -500},
        {VC(Voltage), -2500, "kV", -2.5},
        {VC(Voltage), 2500, "kV", 2.5},
        {VC(Voltage), -3e-4, "µV", -300},
        {VC(Voltage), 7e9, "GV", 7},
    };
    for (const auto& c : cases) expectCase(c);
}

TEST_F(ValueConvertTest, RangesInsideTheirBounds) {
    const Case cases[] = {
        {VC(Time), 59.999, "s", 59.999},
        {VC(Time), 3599, "min", 3599.0 / 60},
        {VC(Time), 90000, "days", 90000.0 / 86400},
        {VC(Time), 0.0015, "ms", 1.5},
        {VC(Time), 2.5e-12, "ps", 2.5},
        // the largest unit in which the number is at least 1
        {VC(Area), 5.26e-6, "mm²", 5.26},   // AWG 10
        {VC(Area), 5e-7, "mm²", 0.5},       // AWG 18 reads 0.82 mm²
        {VC(Area), 1e-8, "mm²", 0.01},      // the smallest that reads at two digits
        {VC(Area), 9e-9, "µm²", 9000},
        {VC(Area), 1e-6, "mm²", 1},
        {VC(Area), 9.99e-4, "mm²", 999},
        {VC(Area), 2e-3, "cm²", 20},
        {VC(Area), 0.5, "cm²", 5000},
        {VC(Area), 3e-13, "µm²", 0.3},
        {VC(Area), 3e-15, "m²", 3e-15},  // reads 0.0 µm²: the base unit, written with a power of ten
        {VC(Speed), 123.4, "m/s", 123.4},
        {VC(Capacitance), 4.7e-9, "nF", 4.7},
        {VC(Capacitance), 2.2e-12, "pF", 2.2},
        {VC(Inductance), 3.3e-4, "µH", 330},
        {VC(SlewRate), 5e7, "V/µs", 50},
        {VC(SlewRate), 2.5e10, "V/ns", 25},
        {VC(Power), 5e-14, "fW", 50},
        {VC(Current), 2e-9, "nA", 2},
        {VC(Length), 2.54e-5, "µm", 25.4},
    };
    for (const auto& c : cases) expectCase(c);
}

TEST_F(ValueConvertTest, NotANumberEndsInTheFallbackRow) {
    const Case cases[] = {
        {VC(Resistance), kNaN, "Ω", kNaN},  {VC(Frequency), kNaN, "Hz", kNaN},
        {VC(Time), kNaN, "s", kNaN},      {VC(Voltage), kNaN, "V", kNaN},
        {VC(Current), kNaN, "A", kNaN},   {VC(Power), kNaN, "W", kNaN},
        {VC(Length), kNaN, "m", kNaN},    {VC(Area), kNaN, "m²", kNaN},
        {VC(Capacitance), kNaN, "F", kNaN}, {VC(Inductance), kNaN, "H", kNaN},
        {VC(SlewRate), kNaN, "V/s", kNaN}, {VC(Speed), kNaN, "m/s", kNaN},
    };
    for (const auto& c : cases) expectCase(c);
    EXPECT_EQ(ValueConvert::convertTimeUnitShort(kNaN), "sec");
}

TEST_F(ValueConvertTest, InfinitiesKeepTheirSign) {
    const Case cases[] = {
        {VC(Resistance), kInf, "Ω", kInf},      {VC(Resistance), -kInf, "Ω", -kInf},
        {VC(Time), kInf, "days", kInf},       {VC(Time), -kInf, "days", -kInf},
        {VC(SlewRate), kInf, "V/ps", kInf},   {VC(SlewRate), -kInf, "V/ps", -kInf},
        {VC(Capacitance), -kInf, "F", -kInf},  {VC(Frequency), kInf, "Hz", kInf},
        // Every quantity goes by magnitude, so both infinities take the fallback row.
        {VC(Voltage), kInf, "V", kInf},       {VC(Voltage), -kInf, "V", -kInf},
    };
    for (const auto& c : cases) expectCase(c);
}

TEST_F(ValueConvertTest, TimeLabelsFollowTheLanguageAtEachCall) {
    struct Labels {
        double x;
        const char *en, *de, *enShort, *deShort;
    };
    const Labels rows[] = {
        {5, "s", "s", "sec", "sek"},
        {120, "min", "Min", "min", "min"},
        {7200, "hrs", "Std", "hrs", "std"},
        {2e5, "days", "Tage", "days", "tage"},
        {5e-3, "ms", "ms", "ms", "ms"},
        {5e-6, "µs", "µs", "µs", "µs"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.x);
        ohm::ValuesContext::setLanguageCode("en");
        EXPECT_EQ(Quantities::autoUnit(Quantity::Time, r.x), r.en);
        EXPECT_EQ(ValueConvert::convertTimeUnitShort(r.x), r.enShort);
        ohm::ValuesContext::setLanguageCode("de");
        EXPECT_EQ(Quantities::autoUnit(Quantity::Time, r.x), r.de);
        EXPECT_EQ(ValueConvert::convertTimeUnitShort(r.x), r.deShort);
    }
}

TEST_F(ValueConvertTest, OtherLanguageGivesEmptyLabelsFromTheSecondUp) {
    ohm::ValuesContext::setLanguageCode("fr");
    EXPECT_EQ(Quantities::autoUnit(Quantity::Time, 5), "");
    EXPECT_EQ(ValueConvert::convertTimeUnitShort(5), "");
    EXPECT_EQ(Quantities::autoUnit(Quantity::Time, 1e5), "");
    EXPECT_DOUBLE_EQ(Quantities::autoValue(Quantity::Time, 5), 5);
    EXPECT_EQ(Quantities::autoUnit(Quantity::Time, 5e-3), "ms");
    EXPECT_EQ(ValueConvert::convertTimeUnitShort(5e-10), "ps");
}

TEST_F(ValueConvertTest, UnitTextsUseMicroSignAndOmega) {
    EXPECT_EQ(Quantities::autoUnit(Quantity::Capacitance, 1e-5), "\xC2\xB5" "F");  // U+00B5
    EXPECT_EQ(Quantities::autoUnit(Quantity::Resistance, 5), "\xCE\xA9");          // U+03A9
    EXPECT_EQ(Quantities::autoUnit(Quantity::SlewRate, 2e6), "V/\xC2\xB5s");
}

}  // namespace

// The one unit table against the result texts: every fixed result unit shows
// a value of exactly one of that unit as "1.0".
TEST(UnitTable, ResultUnitsAgreeWithTheUnitFactors) {
    for (Quantity q : {Quantity::Resistance, Quantity::Voltage, Quantity::Current, Quantity::Frequency, Quantity::Time,
                       Quantity::Capacitance, Quantity::Inductance, Quantity::Length, Quantity::Area, Quantity::Power,
                       Quantity::Speed, Quantity::SlewRate}) {
        const auto units = Quantities::resultUnits(q);
        ASSERT_FALSE(units.empty());
        EXPECT_EQ(units[0], "Auto");
        for (int id = 1; id < int(units.size()); ++id) {
            // The area results write "mm²" where the keyboards' table has "mm2".
            std::string title(units[size_t(id)]);
            if (const auto sq = title.find("²"); sq != std::string::npos) title.replace(sq, std::string("²").size(), "2");
            const auto f = Units::factor(title);
            ASSERT_TRUE(f.has_value()) << units[size_t(id)];
            EXPECT_EQ(Quantities::resultText(q, *f, id), std::optional<std::string>("1.0")) << units[size_t(id)];
        }
        EXPECT_FALSE(Quantities::resultText(q, 1, int(units.size())).has_value());
    }
    EXPECT_EQ(Quantities::resultText(Quantity::None, 2.5, 0), std::optional<std::string>("2.5"));
    // Huge plain numbers in exponent form instead of forty-odd digits.
    struct Case { double v; const char* text; };
    for (const Case& c : {Case{1.00001e43, "1.0e43"}, Case{-2.5e30, "-2.5e30"}, Case{9.999e21, "1.0e22"},
                          Case{1e20, "100000000000000000000.0"}})
        EXPECT_EQ(Quantities::resultText(Quantity::None, c.v, 0), std::optional<std::string>(c.text)) << c.v;
    EXPECT_EQ(Units::factor("kΩ"), 1000);
    EXPECT_FALSE(Units::factor("parsec").has_value());
}

// A negative current or power takes the prefix of its size, as voltages do
// (a bridge fed backwards showed -851063.83 nA).
TEST(ValueConvertSigned, CurrentsAndPowersBySize) {
    EXPECT_EQ(Quantities::autoUnit(Quantity::Current, -8.51e-4), "µA");
    EXPECT_DOUBLE_EQ(Quantities::autoValue(Quantity::Current, -8.51e-4), -851.0);
    EXPECT_EQ(Quantities::autoUnit(Quantity::Power, -2.5), "W");
    EXPECT_DOUBLE_EQ(Quantities::autoValue(Quantity::Power, -2.5), -2.5);
}

// Every unit of every result list, text to value and back: a number typed in
// that unit is read into the base unit by the field's reading and shown in
// the same unit as typed.
TEST(UnitTable, EveryResultUnitRoundTrips) {
    ohm::ValuesContext::setDecimalPointsSource([] { return 4; });
    for (Quantity q : {Quantity::Resistance, Quantity::Voltage, Quantity::Current, Quantity::Frequency, Quantity::Time,
                       Quantity::Capacitance, Quantity::Inductance, Quantity::Length, Quantity::Area, Quantity::Power,
                       Quantity::Speed, Quantity::SlewRate, Quantity::CapacitancePerLength,
                       Quantity::InductancePerLength}) {
        const auto units = Quantities::resultUnits(q);
        const Units::Unit* input = Quantities::inputUnit(q).empty() ? nullptr : Units::find(Quantities::inputUnit(q));
        for (int id = 0; id < int(units.size()); ++id) {
            if (units[size_t(id)] == "Auto") continue;
            const Units::Unit* u = Units::find(units[size_t(id)]);
            ASSERT_NE(u, nullptr) << units[size_t(id)];
            const EngineeringInput::UnitOption option{u->title, u->factor};
            const EngineeringInput::Field field{{&option, 1}, u->title, false, false};
            for (const char* typed : {"1.0", "4.7", "0.33", "2200.0", "0.0125"}) {
                SCOPED_TRACE(std::string(units[size_t(id)]) + " " + typed);
                const auto r = EngineeringInput::read(typed, field);
                ASSERT_TRUE(r.has_value());
                // Values of the per-length quantities come in their input unit.
                const double value = input ? Units::fromBase(r->value, *input) : r->value;
                EXPECT_EQ(ResultConvert::forValue(q, value, id), std::optional<std::string>(typed));
            }
        }
    }
    ohm::ValuesContext::setDecimalPointsSource(nullptr);
}

// Factors that once disagreed in their sixth digit between the keyboards and
// the results now come from the definitions.
TEST(UnitTable, DerivedFactorsAreExact) {
    struct Case {
        const char* title;
        double metric;
    };
    for (const Case& c : {Case{"km/h", 1000.0 / 3600}, Case{"knot", 1852.0 / 3600}, Case{"mph", 1609.344 / 3600},
                          Case{"ft/s", 0.3048}, Case{"foot", 0.3048}, Case{"inch", 0.0254},
                          Case{"mil", 0.0254 / 1000}, Case{"ft2", 0.3048 * 0.3048}, Case{"ft²", 0.3048 * 0.3048}})
        EXPECT_DOUBLE_EQ(Units::factor(c.title).value_or(0), c.metric) << c.title;
    // 100 km/h and 50 knots read back as typed, and 1 m² is 10.7639104 ft².
    EXPECT_EQ(ResultConvert::forValue(Quantity::Speed, 100 * 1000.0 / 3600, 2), std::optional<std::string>("100.0"));
    EXPECT_EQ(ResultConvert::forValue(Quantity::Speed, 50 * 1852.0 / 3600, 5), std::optional<std::string>("50.0"));
    ohm::ValuesContext::setDecimalPointsSource([] { return 7; });
    EXPECT_EQ(ResultConvert::forValue(Quantity::Area, 1, 5), std::optional<std::string>("10.7639104"));
    EXPECT_EQ(ResultConvert::forValue(Quantity::Speed, 1, 2), std::optional<std::string>("3.6"));
    EXPECT_EQ(ResultConvert::forValue(Quantity::Speed, 1, 5), std::optional<std::string>("1.9438445"));
    ohm::ValuesContext::setDecimalPointsSource(nullptr);
}
