#include <gtest/gtest.h>

#include "tools/codes/formulas/CapacitorCode.h"

namespace {

TEST(CapacitorCode, ReadsTheStandardMultipliersAndLetters) {
    const struct {
        const char* code;
        double farads;
        double tolerance;
    } cases[] = {
        {"105M", 1e-6, 0.2},     {"472J", 4.7e-9, 0.05},  {"100J", 10e-12, 0.05}, {"106K", 10e-6, 0.1},
        {"229J", 2.2e-12, 0.05}, {"478D", 0.47e-12, 0.005}, // 8 and 9 are ×0.01 and ×0.1
        {"104", 100e-9, 0},      {"330", 33e-12, 0},      {"000", 0, 0},          {"221G", 220e-12, 0.02},
        {"108K", 0.1e-12, 0.1},  // not 1 mF
        {"107", 100e-6, 0},      {"997M", 990e-6, 0.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto r = codes::readCapacitorCode(c.code);
        EXPECT_TRUE(r.valid);
        EXPECT_DOUBLE_EQ(r.farads, c.farads);
        EXPECT_EQ(r.tolerance, c.tolerance);
    }
}

TEST(CapacitorCode, RefusesWhatIsNoCode) {
    for (const char* code : {"", "33J", "10", "104X", "104R", "K104", "1K4M", "104K5", "10.4", "-104", "104k"})
        EXPECT_FALSE(codes::readCapacitorCode(code).valid) << code;
}

}  // namespace
