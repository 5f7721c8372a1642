#include "core/services/UnitChoices.h"

#include <array>

namespace UnitChoices {

namespace {

constexpr Choice kOhm[] = {{"mΩ", 0.001}, {"Ω", 1}, {"kΩ", 1000}, {"MΩ", 1e6}, {"GΩ", 1e9}};
constexpr Choice kFarad[] = {{"pF", 1e-12}, {"nF", 1e-9}, {"µF", 1e-6}, {"mF", 0.001}, {"F", 1}};
constexpr Choice kHenry[] = {{"pH", 1e-12}, {"nH", 1e-9}, {"µH", 1e-6}, {"mH", 0.001}, {"H", 1}};
constexpr Choice kVolt[] = {{"µV", 1e-6}, {"mV", 0.001}, {"V", 1}, {"kV", 1000}};
constexpr Choice kHertz[] = {{"mHz", 0.001}, {"Hz", 1}, {"kHz", 1000}, {"MHz", 1e6}, {"GHz", 1e9}};
constexpr Choice kSec[] = {{"ms", 0.001}, {"s", 1}};
constexpr Choice kAmp[] = {{"pA", 1e-12}, {"nA", 1e-9}, {"µA", 1e-6}, {"mA", 0.001}, {"A", 1}};
constexpr Choice kWatt[] = {{"µW", 1e-6}, {"mW", 0.001}, {"W", 1}, {"kW", 1000}, {"MW", 1e6}};
constexpr Choice kMetre[] = {{"µm", 1e-6},  {"mm", 0.001},     {"cm", 0.01},    {"m", 1},
                             {"mil", 0.0254 / 1000}, {"inch", 0.0254}, {"foot", 0.3048}};
constexpr Choice kMetreOz[] = {{"µm", 1e-6},  {"mm", 0.001},     {"cm", 0.01},    {"m", 1},
                               {"mil", 0.0254 / 1000}, {"inch", 0.0254}, {"foot", 0.3048}, {"oz", 3.4798e-05}};
constexpr Choice kArea[] = {{"mm2", 1e-6}, {"cm2", 0.0001}, {"mil2", 6.4516e-10}, {"inch2", 0.00064516}};
constexpr Choice kSpeed[] = {{"m/s", 1}, {"km/h", 0.277778}, {"mph", 0.44704}, {"ft/s", 0.3048}, {"knot", 0.514444}};
constexpr Choice kTime[] = {{"ps", 1e-12}, {"ns", 1e-9}, {"µs", 1e-6}, {"ms", 0.001},
                            {"s", 1},      {"min", 60},  {"hrs", 3600}};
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
