#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/values/EngineeringInput.h"
#include "platform/foundation/NumberText.h"

namespace {

using EngineeringInput::Field;
using EngineeringInput::UnitOption;

const UnitOption kOhm[] = {{"mΩ", 1e-3}, {"Ω", 1}, {"kΩ", 1e3}, {"MΩ", 1e6}, {"GΩ", 1e9}};
const UnitOption kFarad[] = {{"pF", 1e-12}, {"nF", 1e-9}, {"µF", 1e-6}, {"mF", 1e-3}, {"F", 1}};
const UnitOption kHenry[] = {{"pH", 1e-12}, {"nH", 1e-9}, {"µH", 1e-6}, {"mH", 1e-3}, {"H", 1}};
const UnitOption kVolt[] = {{"µV", 1e-6}, {"mV", 1e-3}, {"V", 1}, {"kV", 1e3}};
const UnitOption kHertz[] = {{"mHz", 1e-3}, {"Hz", 1}, {"kHz", 1e3}, {"MHz", 1e6}, {"GHz", 1e9}};
const UnitOption kTime[] = {{"ps", 1e-12}, {"ns", 1e-9}, {"µs", 1e-6}, {"ms", 1e-3}, {"s", 1}, {"min", 60}, {"hrs", 3600}};
const UnitOption kCelsius[] = {{"°C", 1}, {"K", 1}, {"F", 1}};

struct Case {
    const char* what;
    Field field;
    const char* typed;
    // Expected: the text shown, its unit and the value in the base unit;
    // null text: not read.
    const char* text;
    const char* unit;
    double value;
};

TEST(EngineeringInput, ReadsWhatEngineersType) {
    const Field ohm{kOhm, "Ω"}, kohm{kOhm, "kΩ"}, nf{kFarad, "nF"}, uh{kHenry, "µH"}, volt{kVolt, "V"},
        signedVolt{kVolt, "V", true}, hz{kHertz, "Hz"}, ms{kTime, "ms"}, celsius{kCelsius, "°C", true, false}, plain{{}, ""},
        signedPlain{{}, "", true};
    const Case cases[] = {
        // Resistance: prefix as decimal mark or suffix, "R" for ohms.
        {"4k7", ohm, "4k7", "4.7", "kΩ", 4700},
        {"4K7", ohm, "4K7", "4.7", "kΩ", 4700},
        {"4.7k", ohm, "4.7k", "4.7", "kΩ", 4700},
        {"470R", kohm, "470R", "470", "Ω", 470},
        {"0R1", kohm, "0R1", "0.1", "Ω", 0.1},
        {"R47", kohm, "R47", "0.47", "Ω", 0.47},
        {"1M5", ohm, "1M5", "1.5", "MΩ", 1.5e6},
        {"10 kΩ", ohm, "10 kΩ", "10", "kΩ", 1e4},
        {"10k ohm", ohm, "10k ohm", "10", "kΩ", 1e4},
        {"ohm sign", ohm, "10 k\u2126", "10", "kΩ", 1e4},
        {"4k7Ω", ohm, "4k7Ω", "4.7", "kΩ", 4700},
        {"plain number stays in the unit shown", kohm, "4700", "4700", "kΩ", 4.7e6},
        {"decimal comma", kohm, "4,7", "4.7", "kΩ", 4700},
        {"exponent", ohm, "1e3", "1", "kΩ", 1000},
        {"exponent with plus", ohm, "1e+6", "1", "MΩ", 1e6},
        {"prefix beyond the list", ohm, "2T", "2000", "GΩ", 2e12},
        {"blanks around", kohm, "  2.2  ", "2.2", "kΩ", 2200},
        {"tidied", kohm, ".5", "0.5", "kΩ", 500},
        {"tidied zeros", kohm, "007.", "7", "kΩ", 7000},
        // Capacitance: micro as u, µ or Greek mu, whatever the field shows.
        {"2n2", nf, "2n2", "2.2", "nF", 2.2e-9},
        {"2.2µ", nf, "2.2µ", "2.2", "µF", 2.2e-6},
        {"2.2u", nf, "2.2u", "2.2", "µF", 2.2e-6},
        {"greek mu", nf, "2.2\u03bcF", "2.2", "µF", 2.2e-6},
        {"100 nF", nf, "100 nF", "100", "nF", 1e-7},
        {"4.7E-9 in nF", nf, "4.7E-9", "4.7e-18", "F", 4.7e-18},  // below the prefixes: a power of ten in farads
        {"an exponent with the base unit named", nf, "4.7e-9 F", "4.7", "nF", 4.7e-9},
        {"a prefixed unit named is kept", nf, "4700e-3 nF", "4.7", "nF", 4.7e-9},
        {"far above the prefixes", ohm, "1e30", "1e30", "Ω", 1e30},
        {"far below the prefixes", ohm, "1e-30", "1e-30", "Ω", 1e-30},
        {"the largest double", ohm, "1e308", "1e308", "Ω", 1e308},
        {"underflow", ohm, "1e-400", nullptr, nullptr, 0},
        {"underflow by the prefix", ohm, "1e-300f", nullptr, nullptr, 0},
        {"a zero with an exponent", ohm, "0e5", "0", "Ω", 0},
        {"farad", nf, "1F", "1", "F", 1},
        {"femto to the nearest", nf, "10f", "0.01", "pF", 1e-14},
        // Inductance, voltage, frequency, time.
        {"10uH", uh, "10uH", "10", "µH", 1e-5},
        {"10 mh", uh, "10 mh", "10", "mH", 0.01},
        {"3.3V", volt, "3.3V", "3.3", "V", 3.3},
        {"3V3", volt, "3V3", "3.3", "V", 3.3},
        {"500mV", volt, "500mV", "500", "mV", 0.5},
        {"minus voltage", signedVolt, "-12", "-12", "V", -12},
        {"minus sign", signedVolt, "\u22125V", "-5", "V", -5},
        {"1 kHz", hz, "1 kHz", "1", "kHz", 1000},
        {"1khz", hz, "1khz", "1", "kHz", 1000},
        {"mHz and MHz", hz, "2M", "2", "MHz", 2e6},
        {"milli", hz, "2m", "2", "mHz", 2e-3},
        {"10 ms", ms, "10 ms", "10", "ms", 0.01},
        {"2 min", ms, "2 min", "2", "min", 120},
        {"1.5 sec", ms, "1.5 sec", "1.5", "s", 1.5},
        {"us", ms, "100us", "100", "µs", 1e-4},
        // Units without prefixes: titles only.
        {"kelvin is not kilo", celsius, "300 K", "300", "K", 300},
        {"below zero", celsius, "-40", "-40", "°C", -40},
        {"no kilo degrees", celsius, "20k", nullptr, nullptr, 0},
        {"no milli as a mark", celsius, "2m5", nullptr, nullptr, 0},
        // Generic fields: a prefix scales the plain number.
        {"plain", plain, "12", "12", "", 12},
        {"plain 4k7", plain, "4k7", "4700", "", 4700},
        {"plain exponent", plain, "2.5e-3", "0.0025", "", 0.0025},
        {"plain minus", signedPlain, "-3", "-3", "", -3},
        // Not read.
        {"a letter inside", ohm, "4x7", nullptr, nullptr, 0},
        {"two marks", ohm, "4.7k7", nullptr, nullptr, 0},
        {"two points", ohm, "1.2.3", nullptr, nullptr, 0},
        {"another unit", ohm, "10 kHz", nullptr, nullptr, 0},
        {"volts in a resistance", ohm, "3V3", nullptr, nullptr, 0},
        {"minus where none is taken", ohm, "-1", nullptr, nullptr, 0},
        {"no digits", ohm, "k", nullptr, nullptr, 0},
        {"empty", ohm, "", nullptr, nullptr, 0},
        {"half an exponent", ohm, "1e", nullptr, nullptr, 0},
        {"inf", ohm, "inf", nullptr, nullptr, 0},
        {"nan", ohm, "nan", nullptr, nullptr, 0},
        {"hex", plain, "0x1F", nullptr, nullptr, 0},
        {"overflow", ohm, "1e400", nullptr, nullptr, 0},
        {"overflow by the prefix", ohm, "1e308G", nullptr, nullptr, 0},
        {"ambiguous letter case", hz, "2 mhZ", "2", "mHz", 2e-3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": \"" + c.typed + "\"");
        const auto r = EngineeringInput::read(c.typed, c.field);
        if (!c.text) {
            EXPECT_FALSE(r.has_value()) << "read as " << (r ? r->text + " " + r->unit : "");
            continue;
        }
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->text, c.text);
        EXPECT_EQ(r->unit, c.unit);
        EXPECT_NEAR(r->value, c.value, std::fabs(c.value) * 1e-12);
        // What the field shows and what is stored agree: the shown number
        // times the unit's factor.
        EXPECT_EQ(r->number, ohm::NumberText::leadingDouble(r->text));
        EXPECT_EQ(r->value, r->number * r->factor);
    }
}

TEST(EngineeringInput, TellsAnUnfinishedTextFromAWrongOne) {
    const Field ohm{kOhm, "Ω"}, signedVolt{kVolt, "V", true};
    for (const char* t : {"1e", "4.7E-", "1e+"}) EXPECT_TRUE(EngineeringInput::isIncomplete(t, ohm)) << t;
    EXPECT_TRUE(EngineeringInput::isIncomplete("-", signedVolt));
    for (const char* t : {"4x", "4x7", "1.2.", "4k7", "10"}) EXPECT_FALSE(EngineeringInput::isIncomplete(t, ohm)) << t;
}

}  // namespace

// A value typed in any size, read again as the field then shows it, is the
// value kept: no size is cut to 0 or written as a row of thirty digits.
TEST(EngineeringInput, WhatAFieldShowsReadsBackAsTheValueKept) {
    const Field fields[] = {{kOhm, "kΩ"}, {kFarad, "nF"}, {kVolt, "V", true}, {kHertz, "Hz"}, {kTime, "ms"}, {{}, ""}};
    for (const Field& f : fields)
        for (int k = -30; k <= 30; ++k)
            for (const char* m : {"1", "4.7", "-2.2"}) {
                const std::string typed = std::string(m) + "e" + std::to_string(k);
                SCOPED_TRACE(typed + " in " + std::string(f.current));
                const auto r = EngineeringInput::read(typed, f);
                if (m[0] == '-' && !f.negative) {
                    EXPECT_FALSE(r.has_value());
                    continue;
                }
                ASSERT_TRUE(r.has_value());
                EXPECT_NEAR(r->value, std::stod(typed) * (f.units.empty() ? 1 : EngineeringInput::read("1", f)->factor),
                            std::fabs(r->value) * 1e-11);
                EXPECT_LE(r->text.size(), 12u) << r->text;
                const Field again{f.units, r->unit, f.negative, f.prefixes};
                const auto back = EngineeringInput::read(r->text, again);
                ASSERT_TRUE(back.has_value()) << r->text;
                EXPECT_EQ(back->value, r->value) << r->text << " " << r->unit;
                EXPECT_EQ(back->unit, r->unit);
            }
}
