#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "core/values/ResultConvert.h"
#include "core/values/Units.h"
#include "platform/foundation/ValuesContext.h"

namespace {


class ResultConvertTest : public ::testing::Test {
protected:
    void SetUp() override {
        digits(2);
        ohm::ValuesContext::setDecimalPointsSource([] { return gDigits; });
    }
    void TearDown() override { ohm::ValuesContext::setDecimalPointsSource(nullptr); }
    static void digits(int n) { gDigits = n; }
    static inline int gDigits = 2;
};

struct Case {
    const char* name;
    Quantity q;
    double x;
    int id;
    std::optional<std::string> expected;
};

#define RC(q) #q, Quantity::q

TEST_F(ResultConvertTest, FixedUnitsAndAutoAtTwoDigits) {
    const Case cases[] = {
        {RC(Resistance), 4700, 0, "4.7"},
        {RC(Resistance), 4700, 3, "4.7"},
        {RC(Resistance), 4700, 2, "4700.0"},
        {RC(Resistance), 4700, 1, "4700000.0"},
        {RC(Resistance), 4.7e9, 5, "4.7"},
        {RC(Resistance), 1234.5678, 2, "1234.57"},
        {RC(Resistance), 1234567, 2, "1234567.0"},
        {RC(Resistance), 0.004, 2, "4.0e-3"},  // never a zero for a value
        {RC(Time), 0.0015, 0, "1.5"},
        {RC(Time), 0.0015, 7, "4.17e-7"},
        {RC(Time), 90, 6, "1.5"},
        {RC(Time), 5400, 7, "1.5"},
        {RC(Time), 2e-12, 1, "2.0"},
        {RC(Voltage), -0.5, 0, "-500.0"},
        {RC(Voltage), 2.5, 1, "2500000.0"},
        {RC(Voltage), 2500, 4, "2.5"},
        {RC(Power), 3e-15, 1, "3.0"},
        {RC(Power), 1500, 7, "1.5"},
        {RC(Current), 2e-12, 1, "2.0"},
        {RC(Current), 0.25, 4, "250.0"},
        {RC(Frequency), 2.5e9, 4, "2.5"},
        {RC(Frequency), 2.5e9, 0, "2.5"},
        {RC(Length), 1, 6, "39370.08"},
        {RC(Length), 1, 7, "39.37"},
        {RC(Length), 1, 8, "3.28"},
        {RC(Length), 0.05, 3, "5.0"},
        {RC(Area), 2e-6, 1, "2.0"},
        {RC(Area), 2e-6, 2, "0.02"},
        {RC(Area), 1, 5, "10.76"},
        {RC(Speed), 10, 2, "36.0"},
        {RC(Speed), 10, 5, "19.44"},
        {RC(Capacitance), 4.7e-9, 0, "4.7"},
        {RC(Capacitance), 4.7e-9, 1, "4700.0"},
        {RC(Inductance), 3.3e-3, 4, "3.3"},
        {RC(SlewRate), 5e7, 3, "50.0"},
        {RC(SlewRate), 5e7, 0, "50.0"},
        {RC(CapacitancePerLength), 10, 6, "32.81"},
        {RC(CapacitancePerLength), 10, 0, "10.0"},
        {RC(CapacitancePerLength), 120, 2, "10.0"},
        {RC(CapacitancePerLength), 3048, 4, "10.0"},
        {RC(InductancePerLength), 10, 0, "10000.0"},
        {RC(InductancePerLength), 10, 1, "10.0"},
        {RC(InductancePerLength), 12, 3, "1.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " x=" + std::to_string(c.x) + " id=" + std::to_string(c.id));
        EXPECT_EQ(ResultConvert::forValue(c.q, c.x, c.id), c.expected);
    }
}

TEST_F(ResultConvertTest, IdsOutsideTheListGiveNothing) {
    const struct {
        const char* name;
        Quantity q;
        int firstInvalid;
    } rows[] = {
        {RC(Resistance), 6},  {RC(Voltage), 5},  {RC(Time), 8},       {RC(Power), 8},
        {RC(Current), 6},   {RC(Frequency), 5}, {RC(Length), 9},   {RC(Area), 6},
        {RC(Speed), 6},     {RC(Capacitance), 6}, {RC(Inductance), 6}, {RC(SlewRate), 6},
        {RC(CapacitancePerLength), 8}, {RC(InductancePerLength), 8},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(ResultConvert::forValue(r.q, 1.0, r.firstInvalid - 1).has_value());
        EXPECT_FALSE(ResultConvert::forValue(r.q, 1.0, r.firstInvalid).has_value());
        EXPECT_FALSE(ResultConvert::forValue(r.q, 1.0, -1).has_value());
    }
}

TEST_F(ResultConvertTest, SpeedAutoIsMetresPerSecond) {
    for (double v : {0.0, 0.123, 12.5, 4.2e5}) EXPECT_EQ(ResultConvert::forValue(Quantity::Speed, v, 0), ResultConvert::forValue(Quantity::Speed, v, 1));
}

TEST_F(ResultConvertTest, FractionDigitsAreReadAtEachCall) {
    digits(1);
    EXPECT_EQ(ResultConvert::forValue(Quantity::Resistance, 3.14159, 2), "3.1");
    digits(10);
    EXPECT_EQ(ResultConvert::forValue(Quantity::Resistance, 3.14159, 2), "3.14159");
    EXPECT_EQ(ResultConvert::forValue(Quantity::Length, 1, 6), "39370.0787401575");  // a mil is 25.4 µm exactly
    digits(4);
    EXPECT_EQ(ResultConvert::forValue(Quantity::Length, 1, 6), "39370.0787");
    EXPECT_EQ(ResultConvert::forValue(Quantity::Resistance, 2, 2), "2.0");
}

TEST_F(ResultConvertTest, NonFiniteValuesComeOutAsTheFormattersTexts) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ResultConvert::forValue(Quantity::Resistance, nan, 0), "–");
    EXPECT_EQ(ResultConvert::forValue(Quantity::Capacitance, inf, 3), "∞");
    EXPECT_EQ(ResultConvert::forValue(Quantity::Voltage, -inf, 3), "-∞");
}

TEST(ResultConvertVoltage, FromUnitStringBackToVolts) {
    EXPECT_DOUBLE_EQ(ResultConvert::fromUnitString("mV", 250), 0.25);
    EXPECT_DOUBLE_EQ(ResultConvert::fromUnitString("kV", 2.5), 2500);
    EXPECT_DOUBLE_EQ(ResultConvert::fromUnitString("V", 12), 12);
    EXPECT_DOUBLE_EQ(ResultConvert::fromUnitString("\xC2\xB5V", 5), 5e-6);
    EXPECT_EQ(ResultConvert::fromUnitString("MV", 250), 0.0);
    EXPECT_EQ(ResultConvert::fromUnitString("uV", 250), 0.0);  // only the micro sign counts
    EXPECT_EQ(ResultConvert::fromUnitString("", 250), 0.0);
}

}  // namespace

TEST_F(ResultConvertTest, BeyondFifteenDigitsAPowerOfTen) {
    EXPECT_EQ(ResultConvert::forValue(Quantity::Resistance, 3.0303e40, 0), std::optional<std::string>("3.03e40"));  // Auto: in Ω up there
    EXPECT_EQ(ResultConvert::forValue(Quantity::Resistance, 3.0303e40, 5), std::optional<std::string>("3.03e31"));
    EXPECT_EQ(ResultConvert::forValue(Quantity::Resistance, -7.8e30, 5), std::optional<std::string>("-7.8e21"));
    EXPECT_EQ(ResultConvert::forValue(Quantity::Resistance, 9.999e24, 5), std::optional<std::string>("1.0e16"));
    EXPECT_EQ(ResultConvert::forValue(Quantity::Resistance, 9.99e23, 5), std::optional<std::string>("999000000000000.0"));
    EXPECT_EQ(ResultConvert::forValue(Quantity::Resistance, std::numeric_limits<double>::infinity(), 0), std::optional<std::string>("∞"));
}
