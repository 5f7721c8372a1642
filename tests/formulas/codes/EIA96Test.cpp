#include <gtest/gtest.h>

#include <cmath>

#include "core/values/ESeriesTables.h"
#include "tools/codes/formulas/EIA96.h"

namespace {

// The wheel rows that set a printed code 01..96.
struct Rows {
    int first;
    int second;
};
Rows rowsOfCode(int code) {
    const int first = code / 10;
    return {first, first == 0 ? code % 10 - 1 : code % 10};
}

TEST(EIA96, EveryCodeIsItsE96Value) {
    for (int code = 1; code <= 96; ++code) {
        SCOPED_TRACE(code);
        const auto r = rowsOfCode(code);
        ASSERT_LT(r.second, codes::eia96SecondWheelRows(r.first, 10));
        EXPECT_EQ(codes::eia96CodeIndex(r.first, r.second), code - 1);
        const double expected = std::round(ESeriesTables::E96[std::size_t(code - 1)] * 100);
        EXPECT_DOUBLE_EQ(codes::eia96Resistance(r.first, r.second, 3), expected);  // letter A, ×1
    }
    // letters below and above A
    EXPECT_DOUBLE_EQ(codes::eia96Resistance(0, 0, 0), 0.1);      // 01Z
    EXPECT_DOUBLE_EQ(codes::eia96Resistance(6, 8, 2), 49.9);     // 68X
    EXPECT_DOUBLE_EQ(codes::eia96Resistance(9, 6, 8), 97.6e6);   // 96F
}

TEST(EIA96, SecondWheelOffersOnlyTheCodes) {
    EXPECT_EQ(codes::eia96SecondWheelRows(0, 10), 9);
    EXPECT_EQ(codes::eia96SecondWheelRows(9, 10), 7);
    EXPECT_EQ(codes::eia96SecondWheelRows(5, 10), 10);
    EXPECT_EQ(codes::eia96SecondWheelRows(0, 0), 0);  // a missing list
    EXPECT_EQ(codes::eia96SecondListRow(0, 0), 1);
    EXPECT_EQ(codes::eia96SecondListRow(4, 0), 0);
    // stored rows past the wheel are clamped into the codes
    EXPECT_EQ(codes::eia96CodeIndex(9, 9), 95);
    EXPECT_EQ(codes::eia96CodeIndex(0, 12), 12);
    EXPECT_EQ(codes::eia96CodeIndex(-1, -1), 0);
}

TEST(EIA96, MarkingTextsWithTheirAlternativeLetter) {
    EXPECT_EQ(codes::eia96Marking("6", "8", "X or S", false), "EIA-96 Code: 68X or 68S");
    EXPECT_EQ(codes::eia96Marking("6", "8", "X od S", true), "EIA-96 Code: 68X oder 68S");
    EXPECT_EQ(codes::eia96Marking("0", "1", "Z", false), "EIA-96 Code: 01Z");
    EXPECT_EQ(codes::eia96Marking("1", "0", "B or H", false), "EIA-96 Code: 10B or 10H");
    EXPECT_EQ(codes::eia96WheelText("Y or R", true), "Y od R");
    EXPECT_EQ(codes::eia96WheelText("Y or R", false), "Y or R");
    EXPECT_EQ(codes::eia96WheelText("C", true), "C");
}

}  // namespace
