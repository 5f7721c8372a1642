// Every E24 and E96 value over the decades a code covers, typed and as a
// slider computes it, must come back from its code as the same value.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "SeriesReference.h"
#include "tools/bands/formulas/CreateCapacitor.h"
#include "tools/bands/formulas/CreateEIA96Code.h"
#include "tools/bands/formulas/CreateInductor.h"
#include "tools/bands/formulas/CreateResistor.h"
#include "tools/bands/formulas/RLCValueFromCode.h"

namespace {

using bands_test::kE24;
using bands_test::kE96;

// value -> code -> value; NaN when the code has no value
using RoundTrip = std::function<double(double)>;

struct Sweep {
    const std::vector<int>* series;
    int places;  // digits after the first of the series' mantissas
    int firstDecade;
    int lastDecade;
    int unitExponent;  // base unit = display decade × 10^unitExponent
};

void expectRoundTrips(const RoundTrip& trip, std::initializer_list<Sweep> sweeps) {
    int checked = 0;
    for (const auto& s : sweeps) {
        for (int decade = s.firstDecade; decade <= s.lastDecade; ++decade) {
            for (const auto& v : bands_test::seriesValues(*s.series, s.places, decade, s.unitExponent)) {
                EXPECT_DOUBLE_EQ(trip(v.typed), v.typed) << v.label << " typed";
                for (double computed : v.computed) {
                    EXPECT_DOUBLE_EQ(trip(computed), v.typed) << v.label << " computed " << computed;
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 0);
}

template <class Bands>
double orNaN(const std::optional<Bands>& bands, double (*read)(const Bands&)) {
    return bands ? read(*bands) : std::nan("");
}

double codeValue(const std::string& code, double value) {
    return code.empty() || value < 0 ? std::nan("") : value;
}

// The EIA-96 table: code nn is the nn-th E96 value; Y ×0.01 … F ×10^5.
double eia96Value(const std::string& text) {
    const std::string prefix = "EIA-96: ";
    if (text.rfind(prefix, 0) != 0 || text.size() != prefix.size() + 3) return std::nan("");
    const int position = std::stoi(text.substr(prefix.size(), 2));
    const std::string letters = "YXABCDEF";
    const auto letter = letters.find(text.back());
    if (position < 1 || position > 96 || letter == std::string::npos) return std::nan("");
    return kE96[position - 1] * std::pow(10.0, int(letter) - 2);
}

TEST(SeriesRoundTrip, ResistorColourBands) {
    expectRoundTrips(
        [](double ohms) {
            return orNaN(CreateResistor::get4BandRingValuesForValue(ohms, 0.05), CreateResistor::getResistorValueFrom4Bands);
        },
        {{&kE24, 1, -1, 10, 0}});
    expectRoundTrips(
        [](double ohms) {
            return orNaN(CreateResistor::get5BandRingValuesForValue(ohms, 0.01), CreateResistor::getResistorValueFrom5Bands);
        },
        {{&kE24, 1, -1, 11, 0}, {&kE96, 2, 0, 11, 0}});
}

TEST(SeriesRoundTrip, ResistorSMDCodes) {
    expectRoundTrips(
        [](double ohms) {
            const auto code = CreateResistor::for3DigitSMDfromValue(ohms);
            return codeValue(code, RLCValueFromCode::createRValueFrom3DigitCode(code));
        },
        {{&kE24, 1, 0, 8, 0}});
    expectRoundTrips(
        [](double ohms) {
            const auto code = CreateResistor::for4DigitSMDfromValue(ohms);
            return codeValue(code, RLCValueFromCode::createRValueFrom4DigitCode(code));
        },
        {{&kE24, 1, 0, 8, 0}, {&kE96, 2, 0, 8, 0}});
}

TEST(SeriesRoundTrip, EIA96Codes) {
    expectRoundTrips([](double ohms) { return eia96Value(CreateEIA96Code::createEIA96CodeforValue(ohms, false)); },
                     {{&kE96, 2, 0, 7, 0}});
}

TEST(SeriesRoundTrip, CapacitorBandsAndCodes) {
    // decades of picofarads
    expectRoundTrips(
        [](double farads) {
            return orNaN(CreateCapacitor::get4BandRingValuesForValue(farads, 0.1),
                         CreateCapacitor::getCapacitorValueFrom4Bands);
        },
        {{&kE24, 1, 1, 10, -12}});
    expectRoundTrips(
        [](double farads) {
            return orNaN(CreateCapacitor::get5BandRingValuesForValue(farads, 0.1, 250),
                         CreateCapacitor::getCapacitorValueFrom5Bands);
        },
        {{&kE24, 1, 1, 10, -12}});
    expectRoundTrips(
        [](double farads) {
            const auto code = CreateCapacitor::for3DigitSMDfromValue(farads) +
                              CreateCapacitor::toleranceFor3DigitSMDfromValue(farads, 0.05);
            return codeValue(code, RLCValueFromCode::createCValueFromCode(code));
        },
        {{&kE24, 1, 1, 8, -12}});
    // the four-digit code reads as the resistor's, in picofarads
    expectRoundTrips(
        [](double farads) {
            const auto code = CreateCapacitor::for4DigitSMDfromValue(farads);
            return codeValue(code, RLCValueFromCode::createRValueFrom4DigitCode(code)) / 1e12;
        },
        {{&kE24, 1, 1, 8, -12}, {&kE96, 2, 1, 8, -12}});
}

TEST(SeriesRoundTrip, InductorBandsAndCodes) {
    // decades of microhenries
    expectRoundTrips(
        [](double henries) {
            return orNaN(CreateInductor::get4BandRingValuesForValue(henries, 0.05),
                         CreateInductor::getInductorValueFrom4Bands);
        },
        {{&kE24, 1, -1, 10, -6}});
    // three-character codes from 1 µH on
    expectRoundTrips(
        [](double henries) {
            const auto code = CreateInductor::for3DigitSMDfromValue(henries);
            return codeValue(code, RLCValueFromCode::createLValueFromCode(code));
        },
        {{&kE24, 1, 0, 8, -6}});
}

TEST(SeriesRoundTrip, InductorCodesBelowOneMicrohenry) {
    // every code the maker shows can be typed back: "R47" for 0.47 µH; below
    // 0.1 µH only whole tens of nanohenries have a three-character code
    for (int decade : {-2, -1}) {
        for (const auto& v : bands_test::seriesValues(kE24, 1, decade, -6)) {
            const auto code = CreateInductor::for3DigitSMDfromValue(v.typed);
            if (decade == -1) { ASSERT_EQ(code.size(), 3u) << v.label; }
            if (code.empty()) continue;
            ASSERT_EQ(code.size(), 3u) << v.label;
            EXPECT_DOUBLE_EQ(RLCValueFromCode::createLValueFromCode(code), v.typed) << v.label;
            for (double computed : v.computed) EXPECT_EQ(CreateInductor::for3DigitSMDfromValue(computed), code) << v.label;
        }
    }
    EXPECT_EQ(CreateInductor::for3DigitSMDfromValue(10e-9), "R01");
}

}  // namespace
