#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tools/wire/formulas/AwgConvert.h"
#include "tools/wire/formulas/WireFormulas.h"

using namespace AwgConvert;

TEST(AwgConvert, DiametersFollowAstmB258) {
    // Published ASTM B258 diameters (mm), to their four significant figures.
    const struct { const char* gauge; double mm; } cases[] = {
        {"000000", 14.73}, {"00000", 13.12}, {"0000", 11.684}, {"000", 10.405}, {"00", 9.266},
        {"0", 8.251}, {"1", 7.348}, {"5", 4.621}, {"10", 2.588}, {"12", 2.053}, {"14", 1.628},
        {"18", 1.024}, {"20", 0.8118}, {"22", 0.6438}, {"30", 0.2546}, {"36", 0.127}, {"40", 0.07987},
    };
    for (const auto& c : cases) {
        const double d = awgToDiameter(c.gauge);
        EXPECT_NEAR(d * 1000, c.mm, c.mm * 6e-4) << c.gauge;
        // Back to the same gauge, with no jump at "0".
        const double raw = diameterToAwgRaw(d);
        EXPECT_NEAR(raw, gaugeNumber(c.gauge), 1e-9) << c.gauge;
        EXPECT_EQ(diameterToAwg(d, "en"), c.gauge);
    }
    EXPECT_NEAR(awgToArea("5"), std::numbers::pi / 4 * std::pow(awgToDiameter("5"), 2), 1e-18);
    EXPECT_NEAR(awgToArea("10") * 1e6, 5.261, 0.002);  // mm^2 of AWG 10
}

TEST(AwgConvert, GaugeTextsFromDiameters) {
    const struct { double raw; const char* text; } cases[] = {
        {18.2, "18"}, {18.5001, "19"}, {0.4, "0"}, {0, "0"}, {-0.5, "0"}, {-1, "00"},
        {-1.9, "00"}, {-2, "000"}, {-3.5, "0000"}, {-5, "000000"}, {-5.99, "000000"},
    };
    for (const auto& c : cases) {
        const double d = 0.000127 * std::pow(92.0, (36 - c.raw) / 39);
        EXPECT_EQ(diameterToAwg(d, "en"), c.text) << c.raw;
    }
    EXPECT_EQ(diameterToAwg(0.02, "en"), "out of range");
    EXPECT_EQ(diameterToAwg(0.02, "de"), "unzulässiger Bereich");
    EXPECT_EQ(diameterToAwg(0, "en"), "");  // no wire, no gauge (never "inf")
    EXPECT_EQ(requiredAwg(0, "en"), "");
    EXPECT_EQ(diameterToAwg(-1, "en"), "");
    EXPECT_EQ(diameterToAwg(0.001, "en"), "18");
    EXPECT_EQ(areaToAwg(1e-6, "en"), "17");  // 1 mm^2 is 1.128 mm across
    EXPECT_NEAR(areaToDiameter(1e-6), 0.0011283792, 1e-10);
    EXPECT_NEAR(diameterToArea(areaToDiameter(2.5e-6)), 2.5e-6, 1e-20);
}

TEST(AwgConvert, RequiredGaugeIsNeverThinner) {
    const struct { double raw; const char* text; } cases[] = {
        {21.6, "21"}, {21.0, "21"}, {0.5, "0"}, {-0.5, "00"}, {-4.2, "000000"}, {-5.5, "out of range"},
    };
    for (const auto& c : cases) {
        const double d = 0.000127 * std::pow(92.0, (36 - c.raw) / 39);
        EXPECT_EQ(requiredAwg(d, "en"), c.text) << c.raw;
    }
    // A gauge's own diameter asks for that gauge.
    for (const char* g : {"1", "14", "22", "0", "0000"}) EXPECT_EQ(requiredAwg(awgToDiameter(g), "en"), g);
}

TEST(AwgConvert, GaugeNumbersOfTexts) {
    EXPECT_EQ(gaugeNumber("0"), 0);
    EXPECT_EQ(gaugeNumber("000000"), -5);
    EXPECT_EQ(gaugeNumber("0.5"), 0.5);
    EXPECT_EQ(gaugeNumber("0000000"), 0);  // seven zeros: a plain zero
    EXPECT_EQ(gaugeNumber("99999"), 99999);
    EXPECT_EQ(gaugeNumber("-1"), -1);
    EXPECT_EQ(gaugeNumber("abc"), 0);
    EXPECT_EQ(gaugeNumber("12abc"), 12);
    EXPECT_TRUE(std::isnan(gaugeNumber("")));
    EXPECT_TRUE(std::isnan(awgToDiameter("")));
    EXPECT_TRUE(std::isnan(awgToArea("")));
}

TEST(AwgConvert, TypedGaugesAreReadWholeOrNotAtAll) {
    const std::pair<const char*, const char*> cases[] = {
        {"12", "12"}, {" 22.5 ", "22.5"}, {"0", "0"}, {"000", "000"}, {"000000", "000000"},
        {"0000000", "0"},  // a seventh zero starts again
        {"1/0", "0"}, {"4/0", "0000"}, {"6/0", "000000"},
        {"4x", nullptr}, {"-1", nullptr}, {"1/2", nullptr}, {"7/0", nullptr}, {"1.2.3", nullptr},
        {"00000000", nullptr}, {"", nullptr}, {".", nullptr}};
    for (const auto& [typed, read] : cases) {
        const auto g = AwgConvert::readGauge(typed);
        if (!read) {
            EXPECT_FALSE(g.has_value()) << typed;
        } else {
            ASSERT_TRUE(g.has_value()) << typed;
            EXPECT_EQ(*g, read) << typed;
        }
    }
    // "4/0" is the gauge 0000, not AWG 4 (nor 40).
    EXPECT_EQ(AwgConvert::gaugeNumber(*AwgConvert::readGauge("4/0")), -3);
}

TEST(AwgConvert, AmpacityByGaugeText) {
    const struct { const char* g; double air, conduit; } cases[] = {
        {"0000", 380, 225}, {"000", 328, 200}, {"00", 283, 175}, {"0", 245, 150},
        {"0.5", 211, 125}, {"1", 211, 125}, {"2", 181, 100}, {"5", 101, 60}, {"18", 16, 10},
        {"14", 32, 15}, {"12", 41, 20}, {"10", 55, 30},  // conduit held to 15/20/30 A
        {"33", 0.53, 0.32}, {"33.5", 0, 0}, {"-1", 0, 0}, {"00000", 0, 0}, {"000000", 0, 0},
        {"", 0, 0}, {"0.0", 0, 0}, {"99999", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(maxOpenAirAmpForAWG(c.g), c.air) << c.g;
        EXPECT_EQ(maxConduitAmpForAWG(c.g), c.conduit) << c.g;
    }
}

TEST(AwgConvert, AmpacityByDiameterIsThatOfTheGaugeItIsNamed) {
    auto dOf = [](double raw) { return 0.000127 * std::pow(92.0, (36 - raw) / 39); };
    const struct { double raw; double air, conduit; } cases[] = {
        {0.3, 245, 150},     // named "0"
        {0.9, 211, 125},     // named "1"
        {1.0, 211, 125},     // exactly a gauge
        {18.2, 16, 10},      // 1 mm: AWG 18
        {18.6, 11, 7.5},     // AWG 19
        {-0.7, 245, 150},    // between 00 and 0: named 0
        {-3.2, 380, 225},    // between 00000 and 0000: named 0000
        {-4.2, 0, 0},        // thicker than the table
        {32.9, 0.53, 0.32}, {33.6, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(maxOpenAirAmpForRawAWG(dOf(c.raw)), c.air) << c.raw;
        EXPECT_EQ(maxConduitAmpForRawAWG(dOf(c.raw)), c.conduit) << c.raw;
        const std::string named = diameterToAwg(dOf(c.raw), "en");
        EXPECT_EQ(maxOpenAirAmpForRawAWG(dOf(c.raw)), maxOpenAirAmpForAWG(named)) << c.raw;
    }
    for (const char* g : {"0000", "0", "1", "14", "18", "33"}) {
        EXPECT_EQ(maxOpenAirAmpForRawAWG(awgToDiameter(g)), maxOpenAirAmpForAWG(g)) << g;
        EXPECT_EQ(maxConduitAmpForRawAWG(awgToDiameter(g)), maxConduitAmpForAWG(g)) << g;
    }
    EXPECT_EQ(maxOpenAirAmpForRawAWG(0), 0);
    EXPECT_EQ(maxConduitAmpForRawAWG(-1), 0);
    EXPECT_EQ(maxConduitAmpForRawAWG(std::nan("")), 0);
}

TEST(WireFormulas, TwoWireCableAndOneConductor) {
    using namespace WireFormulas;
    const double rho = resistivityFromNanoOhmMetres(18);
    // 2 A over a 5 m cable (10 m of conductor) with 0.5 V allowed.
    EXPECT_NEAR(requiredArea(rho, 2, 5, 0.5), 7.2e-7, 1e-20);
    EXPECT_EQ(requiredAwg(AwgConvert::areaToDiameter(requiredArea(rho, 2, 5, 0.5)), "en"), "18");
    const double d1 = AwgConvert::awgToDiameter("1");
    EXPECT_NEAR(conductorResistance(rho, 50, d1), 18e-9 * 50 / (std::numbers::pi / 4 * d1 * d1), 1e-15);
    EXPECT_NEAR(cableVoltageDrop(rho, 1, 10, d1), 2 * conductorResistance(rho, 10, d1), 1e-15);
    // The drop the required area was made for comes back.
    const double a = requiredArea(rho, 3, 7, 0.25);
    EXPECT_NEAR(cableVoltageDrop(rho, 3, 7, AwgConvert::areaToDiameter(a)), 0.25, 1e-12);
    EXPECT_EQ(requiredArea(rho, 2, 5, 0), INFINITY);
    EXPECT_EQ(conductorResistance(rho, 1, 0), INFINITY);
}

TEST(WireFormulas, SizeInputsAndGaugeRange) {
    using namespace WireFormulas;
    EXPECT_EQ(diameterOf(SizeInput::Diameter, 0.01, ""), 0.01);
    EXPECT_NEAR(diameterOf(SizeInput::Area, 7.85398e-5, ""), 0.01, 1e-8);
    EXPECT_EQ(diameterOf(SizeInput::Gauge, 1.0, "0000"), 0.011684);
    EXPECT_FALSE(gaugeOutOfRange("33"));
    EXPECT_FALSE(gaugeOutOfRange("000000"));
    EXPECT_TRUE(gaugeOutOfRange("33.5"));
    EXPECT_TRUE(gaugeOutOfRange("34"));
    EXPECT_TRUE(gaugeOutOfRange("0000000"));
    EXPECT_FALSE(gaugeOutOfRange(""));
}

TEST(PropagationDelay, LayersAndMedia) {
    using namespace PropagationDelay;
    EXPECT_NEAR(innerLayerDelay(0.1), 707.6e-12, 0.01e-12);
    EXPECT_NEAR(outerLayerDelay(0.1), 605.95e-12, 0.01e-12);
    EXPECT_NEAR(delay(0.01, 4.2), 68.36e-12, 0.01e-12);
    EXPECT_NEAR(delay(1, 1), 3.3356e-9, 0.0001e-9);
    EXPECT_DOUBLE_EQ(delay(0.3, 4.5), innerLayerDelay(0.3));
    EXPECT_NEAR(innerLayerDelay(0.0254), 179.73e-12, 0.01e-12);
    EXPECT_NEAR(velocity(4.5), 141323520.0002555, 1e-6);
    EXPECT_EQ(delay(1, 0), 0);
    EXPECT_TRUE(std::isnan(delay(1, -1)));
    // A typed εr below 1 would outrun light: no delay; vacuum itself is fine.
    for (double er : {0.01, 0.0, -1.0}) EXPECT_EQ(checkedDelay(1, er).warning, &kPermittivityBelowOne) << er;
    EXPECT_NEAR(checkedDelay(1, 1).value, 3.3356e-9, 0.0001e-9);
}
