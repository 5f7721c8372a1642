#include <gtest/gtest.h>

#include "tools/bands/formulas/RLCValueFromCode.h"

namespace {

constexpr double kNotValid = RLCValueFromCode::kNotValid;
constexpr double kZeroOhm = RLCValueFromCode::kZeroOhmLink;

struct Case {
    const char* code;
    double value;
};

TEST(ValueFromCode, ThreeCharacterResistorCodes) {
    const Case cases[] = {
        {"472", 4700}, {"100", 10},  {"101", 100},  {"R47", 0.47}, {"4R7", 4.7},     {"47R", 47},
        {"000", 0},    {"479", 47e9}, {"0", kZeroOhm}, {"47", kNotValid}, {"4702", kNotValid},
        {"", kNotValid}, {"RR7", kNotValid}, {"R4R", kNotValid},
        {"ABC", kNotValid}, {"4 7", kNotValid}, {"-47", kNotValid}, {"r47", kNotValid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_DOUBLE_EQ(RLCValueFromCode::createRValueFrom3DigitCode(c.code), c.value);
    }
}

TEST(ValueFromCode, FourCharacterResistorCodes) {
    const Case cases[] = {
        {"4702", 47000}, {"1000", 100},  {"R047", 0.047}, {"4R70", 4.7}, {"1R05", 1.05}, {"10R5", 10.5},
        {"47R5", 47.5},  {"100R", 100},  {"0R50", 0.5},   {"00R5", 0.5}, {"9766", 976e6},
        {"0", kZeroOhm}, {"472", kNotValid}, {"47025", kNotValid}, {"1RR5", kNotValid}, {"12K0", kNotValid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_DOUBLE_EQ(RLCValueFromCode::createRValueFrom4DigitCode(c.code), c.value);
    }
}

TEST(ValueFromCode, CapacitorCodesWithTheirToleranceLetter) {
    struct CCase {
        const char* code;
        double farads;
        double tolerance;
    };
    const CCase cases[] = {
        {"105M", 1e-6, 0.2},      {"472J", 4.7e-9, 0.05},  {"104K", 100e-9, 0.1}, {"100G", 10e-12, 0.02},
        {"479F", 4.7e-12, 0.01},  {"228D", 0.22e-12, 0.005}, {"221D", 220e-12, 0.005},
        {"104", kNotValid, 0},    {"104K5", kNotValid, 0.1}, {"10K4", kNotValid, 0.1},
        {"K104", kNotValid, 0.1}, {"1K4M", kNotValid, 0.2},  {"104X", kNotValid, 0},
        {"10MM", kNotValid, 0.2}, {"", kNotValid, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_DOUBLE_EQ(RLCValueFromCode::createCValueFromCode(c.code), c.farads);
        EXPECT_EQ(RLCValueFromCode::createCToleranceFromCode(c.code), c.tolerance);
    }
    // a later letter of D, F, G, J, K, M wins
    EXPECT_EQ(RLCValueFromCode::createCToleranceFromCode("DFGJK"), 0.1);
    EXPECT_EQ(RLCValueFromCode::createCToleranceFromCode("MD"), 0.2);
}

TEST(ValueFromCode, InductorCodesInMicrohenries) {
    const Case cases[] = {
        {"100", 10e-6}, {"R47", 0.47e-6}, {"4R7", 4.7e-6}, {"R01", 10e-9}, {"105", 1},
        {"472", 4.7e-3}, {"0", kNotValid}, {"R047", kNotValid}, {"4RR", kNotValid}, {"A00", kNotValid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_DOUBLE_EQ(RLCValueFromCode::createLValueFromCode(c.code), c.value);
    }
}

}  // namespace
