#include <gtest/gtest.h>

#include "tools/codes/formulas/CeramicCode.h"

using codes::CeramicList;

namespace {

TEST(CeramicCode, ModesAndTheirColumns) {
    EXPECT_EQ(codes::ceramicMode(0, 0), 0);
    EXPECT_EQ(codes::ceramicMode(0, 1), 1);
    EXPECT_EQ(codes::ceramicMode(1, 0), 2);
    EXPECT_EQ(codes::ceramicMode(5, -1), 3);
    EXPECT_EQ(codes::ceramicColumns(0), 3);
    EXPECT_EQ(codes::ceramicColumns(1), 1);
    EXPECT_EQ(codes::ceramicColumns(2), 3);
    EXPECT_EQ(codes::ceramicColumns(3), 2);
}

TEST(CeramicCode, AlphaTextIsTheProductOfTheLeadingNumbers) {
    EXPECT_EQ(codes::ceramicAlphaText("3.3", "-10 (x -10)"), " (α = -33.00·10−6/K)");
    EXPECT_EQ(codes::ceramicAlphaText("0.0", "-1"), " (α = 0.00·10−6/K)");  // never -0.00
    EXPECT_EQ(codes::ceramicAlphaText("none", "-1000"), " (α = 0.00·10−6/K)");
    EXPECT_EQ(codes::ceramicAlphaText("1.5", "-100"), " (α = -150.00·10−6/K)");
}

TEST(CeramicCode, ResultOfAnEIAClassTwoCode) {
    const CeramicList ids{{"0", {"X", "Y", "Z"}}, {"1", {"4", "5", "6", "7"}}, {"2", {"P", "R", "S"}}};
    const CeramicList values{{"0", {"-55 °C", "-30 °C", "+10 °C"}},
                             {"1", {"+65 °C", "+85 °C", "+105 °C", "+125 °C"}},
                             {"2", {"±10 %", "±15 %", "±22 %"}}};
    const auto r = codes::ceramicResult(2, ids, values, {0, 3, 1}, false);
    EXPECT_EQ(r.headline, "X7R");
    EXPECT_EQ(r.explanation,
              "Low temperature\nX = -55 °C\n\nUpper temperature\n7 = +125 °C\n\n"
              "Change of capacitance over temperature\nR = ±15 %\n\n");
}

TEST(CeramicCode, ResultOfAnEIAClassOneCodeCarriesAlpha) {
    const CeramicList ids{{"0", {"C", "S"}}, {"1", {"0", "2"}}, {"2", {"G"}}};
    const CeramicList values{{"0", {"0.0", "3.3"}}, {"1", {"-1", "-100"}}, {"2", {"±30 ppm/K"}}};
    const auto r = codes::ceramicResult(0, ids, values, {1, 1, 0}, true);
    EXPECT_EQ(r.headline, "S2G");
    EXPECT_NE(r.explanation.find("Multiplikator des Temperaturkoeffizienten\n2 = -100 (α = -330.00·10−6/K)\n\n"),
              std::string::npos);
}

TEST(CeramicCode, ClassOneIECEntryAndItsLabels) {
    const CeramicList values{{"0", {"C0G", "0", "±30", "1B", "CG", "C0G"}}};
    const auto r = codes::ceramicResult(1, {}, values, {0}, false);
    EXPECT_EQ(r.headline, "C0G");
    EXPECT_EQ(r.explanation,
              "Temperature coefficient α 10−6 /K: 0\n\nα-Tolerance 10−6 /K: ±30\n\nSub-class: 1B\n\n"
              "IEC/EN-letter code: CG\n\nEIA letter code: C0G\n\n");
    const auto de = codes::ceramicResult(3, {{"0", {"2C1"}}, {"1", {"1"}}}, {{"0", {"±20 %"}}, {"1", {"-55…+125 °C"}}},
                                         {0, 0}, true);
    EXPECT_NE(de.explanation.find("Max. Änderung der Kapazität ΔC/C0 bei U=0"), std::string::npos);
}

TEST(CeramicCode, DamagedListsGiveEmptyTextsNeverAFault) {
    const CeramicList ids{{"0", {"X"}}, {"1", {"7"}}};
    const CeramicList values{{"0", {}}};
    const auto r = codes::ceramicResult(2, ids, values, {9, -3}, false);  // rows past, a missing column
    EXPECT_EQ(r.headline, "");
    const auto shortEntry = codes::ceramicResult(1, {}, {{"0", {"C0G", "0"}}}, {0}, false);
    EXPECT_EQ(shortEntry.headline, "C0G");
    EXPECT_NE(shortEntry.explanation.find("Sub-class: \n\n"), std::string::npos);
    EXPECT_EQ(codes::ceramicResult(1, {}, {}, {7}, false).headline, "");
    EXPECT_EQ(codes::ceramicResult(0, {}, {}, {}, false).headline, "");
}

}  // namespace
