#include "core/services/UnitChoices.h"

#include "core/values/Units.h"

#include <array>

namespace UnitChoices {

namespace {

// A unit with its factor from the one unit table (a title it lacks would
// read 0, which the unit-table test catches).
Choice U(std::string_view title) { return {title, Units::factor(title).value_or(0)}; }

const Choice kOhm[] = {U("mΩ"), U("Ω"), U("kΩ"), U("MΩ"), U("GΩ")};
const Choice kFarad[] = {U("pF"), U("nF"), U("µF"), U("mF"), U("F")};
const Choice kHenry[] = {U("pH"), U("nH"), U("µH"), U("mH"), U("H")};
const Choice kVolt[] = {U("µV"), U("mV"), U("V"), U("kV")};
const Choice kHertz[] = {U("mHz"), U("Hz"), U("kHz"), U("MHz"), U("GHz")};
const Choice kSec[] = {U("ms"), U("s")};
const Choice kAmp[] = {U("pA"), U("nA"), U("µA"), U("mA"), U("A")};
const Choice kWatt[] = {U("µW"), U("mW"), U("W"), U("kW"), U("MW")};
const Choice kMetre[] = {U("µm"),  U("mm"),     U("cm"),    U("m"),
                             U("mil"), U("inch"), U("foot")};
const Choice kMetreOz[] = {U("µm"),  U("mm"),     U("cm"),    U("m"),
                               U("mil"), U("inch"), U("foot"), U("oz")};
const Choice kArea[] = {U("mm2"), U("cm2"), U("mil2"), U("inch2")};
const Choice kSpeed[] = {U("m/s"), U("km/h"), U("mph"), U("ft/s"), U("knot")};
const Choice kTime[] = {U("ps"), U("ns"), U("µs"), U("ms"),
                            U("s"),      U("min"),  U("hrs")};
constexpr Choice kCelsius[] = {{"°C", 1}, {"K", 1}, {"F", 1}};  // shown only, never converted

// Series: the slider maximum (values per decade - 1); decades: the display factor.
constexpr Choice kSeriesDecades[] = {{"0.1", 89},  {"E6", 5},        {"E12", 11},        {"E24", 23},
                                     {"E48", 47},  {"E96", 95},      {"1-10", 1},        {"10-100", 10},
                                     {"100-1000", 100}};
constexpr Choice kDecades[] = {{"1-10", 1}, {"10-100", 10}, {"100-1000", 100}};
constexpr Choice kTolAll[] = {{"0.05%", 0.0005}, {"0.1%", 0.001}, {"0.25%", 0.0025}, {"0.5%", 0.005}, {"1%", 0.01},
                              {"2%", 0.02},      {"5%", 0.05},    {"10%", 0.1},      {"20%", 0.2}};
constexpr Choice kTolCapacitor[] = {{"0.5%", 0.005}, {"1%", 0.01}, {"2%", 0.02}, {"5%", 0.05}, {"10%", 0.1}, {"20%", 0.2}};
constexpr Choice kTolVoltage[] = {{"0.05%", 0.0005}, {"0.1%", 0.001}, {"0.25%", 0.0025}, {"0.5%", 0.005}, {"1%", 0.01}};

const std::array kPages{
    Page{"Ω", Kind::Units, kOhm},          Page{"F", Kind::Units, kFarad},
    Page{"H", Kind::Units, kHenry},        Page{"V", Kind::Units, kVolt},
    Page{"Hz", Kind::Units, kHertz},       Page{"Sec", Kind::Units, kSec},
    Page{"A", Kind::Units, kAmp},          Page{"W", Kind::Units, kWatt},
    Page{"m", Kind::Units, kMetre},        Page{"mOz", Kind::Units, kMetreOz},
    Page{"m2", Kind::Units, kArea},        Page{"m/s", Kind::Units, kSpeed},
    Page{"Time", Kind::Units, kTime},      Page{"°C", Kind::Units, kCelsius},
    Page{"ΩE", Kind::SeriesAndDecades, kSeriesDecades}, Page{"FE", Kind::SeriesAndDecades, kSeriesDecades},
    Page{"HE", Kind::SeriesAndDecades, kSeriesDecades}, Page{"VE", Kind::DecadesOnly, kDecades},
    Page{"HzE", Kind::DecadesOnly, kDecades},           Page{"SecE", Kind::DecadesOnly, kDecades},
    Page{"ΩT", Kind::Tolerances, kTolAll},             Page{"HT", Kind::Tolerances, kTolAll},
    Page{"FT", Kind::Tolerances, kTolCapacitor},       Page{"VT", Kind::Tolerances, kTolVoltage},
};

}  // namespace

const Page* page(std::string_view name) {
    for (const Page& p : kPages)
        if (p.name == name) return &p;
    return nullptr;
}

const Choice* find(const Page* page, std::string_view title) {
    if (!page) return nullptr;
    for (const Choice& c : page->choices)
        if (c.title == title) return &c;
    return nullptr;
}

std::string_view componentFamily(std::string_view unit) {
    for (std::string_view family : {"Ω", "F", "H", "V", "Hz", "Sec"}) {
        if (unit == family || find(page(family), unit)) return family;
    }
    return {};
}

}  // namespace UnitChoices
