#include <gtest/gtest.h>

#include <limits>

#include "tools/bands/formulas/CreateEIA96Code.h"

namespace {

const std::string kEnglish = "EIA-96: not available. select E96 series, >= 1Ω, < 100MΩ";
const std::string kGerman = "EIA-96: nicht verfügbar. selektiere die E96 Serie, >= 1Ω, < 100MΩ";

TEST(EIA96Code, PositionInTheSeriesAndMultiplierLetter) {
    struct Case {
        double ohms;
        const char* code;
    };
    const Case cases[] = {
        {100, "01A"},  {1, "01Y"},     {10, "01X"},   {10e3, "01C"},  {4.75e3, "66B"},  {475, "66A"},
        {49.9, "68X"}, {97.6e6, "96F"}, {1.02e3, "02B"}, {976, "96A"}, {100e3, "01D"}, {1e6, "01E"},
        {1.4, "15Y"},  // 1.4 is 1.3999…: it was read as 1.30
        {4.753e3, "66B"}, {4.7549e3, "66B"},  // the third digit is rounded
        {99.96, "01A"},  // rounding carries: 99.96 Ω is 100 Ω
        {0.9999, "01Y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ohms);
        EXPECT_EQ(CreateEIA96Code::createEIA96CodeforValue(c.ohms, false), std::string("EIA-96: ") + c.code);
        EXPECT_EQ(CreateEIA96Code::createEIA96CodeforValue(c.ohms, true), std::string("EIA-96: ") + c.code);
    }
}

TEST(EIA96Code, ValuesWithoutACodeGetTheSentence) {
    for (double ohms : {4.7e3, 4.756e3, 0.5, 100e6, 99.96e6, 1e12, 0.0, -100.0,
                        std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(ohms);
        EXPECT_EQ(CreateEIA96Code::createEIA96CodeforValue(ohms, false), kEnglish);
        EXPECT_EQ(CreateEIA96Code::createEIA96CodeforValue(ohms, true), kGerman);
    }
}

}  // namespace
