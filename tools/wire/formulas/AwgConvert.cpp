#include "tools/wire/formulas/AwgConvert.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace AwgConvert {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kD36 = 0.000127;  // gauge 36, m
const double kLn92 = std::log(92.0);

const char* const kNamed[] = {"0", "00", "000", "0000", "00000", "000000"};

int namedIndex(const std::string& t) {
    for (int k = 0; k < 6; ++k)
        if (t == kNamed[k]) return k;
    return -1;
}

// Copper, single conductor: chassis wiring in free air, and in conduit with
// 14/12/10 held to their 15/20/30 A overcurrent limits. A band (lo, hi]
// takes the values of its thinnest gauge hi.
struct Row {
    double lo, hi;  // band of gauge numbers
    double air, conduit;
};
constexpr Row kRows[] = {
    {-4, -3, 380, 225},  // 0000
    {-3, -2, 328, 200},  // 000
    {-2, -1, 283, 175},  // 00
    {-1, 0, 245, 150},   // 0
    {0, 1, 211, 125},    {1, 2, 181, 100},   {2, 4, 135, 80},     {4, 6, 101, 60},
    {6, 8, 73, 46},      {8, 10, 55, 30},    {10, 12, 41, 20},    {12, 14, 32, 15},
    {14, 16, 22, 13},    {16, 18, 16, 10},   {18, 20, 11, 7.5},   {20, 22, 7, 5},
    {22, 24, 3.5, 2.1},  {24, 26, 2.2, 1.3}, {26, 28, 1.4, 0.83}, {28, 30, 0.86, 0.52},
    {30, 33, 0.53, 0.32},
};

const Row* rowOfWholeGauge(double n) {
    if (!std::isfinite(n)) return nullptr;
    for (const Row& r : kRows)
        if (n > r.lo && n <= r.hi) return &r;
    return nullptr;
}

const Row* rowOfText(const std::string& text) {
    const int named = namedIndex(text);
    if (named >= 0) return named <= 3 ? &kRows[3 - named] : nullptr;
    const double v = decimalValue(text);
    if (!(v > 0)) return nullptr;  // "0.0", "-1": no row
    return rowOfWholeGauge(v);
}

// Whole gauges by their number: 1 and up as digits, 0 .. -5 as zeros.
std::string wholeGaugeText(double n, const std::string& lang) {
    if (n >= 1) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.0f", n);
        return buf;
    }
    if (n < -5) return outOfRangeText(lang);
    return kNamed[static_cast<int>(-n)];
}

}  // namespace

std::optional<std::string> readGauge(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    if (t.empty()) return std::nullopt;
    if (t.size() == 3 && t[0] >= '1' && t[0] <= '6' && t.substr(1) == "/0") return std::string(size_t(t[0] - '0'), '0');
    if (t.find_first_not_of('0') == std::string_view::npos) {
        if (t.size() == 7) return std::string("0");
        if (t.size() <= 6) return std::string(t);
        return std::nullopt;
    }
    size_t points = 0, digits = 0;
    for (char c : t) {
        if (c == '.') ++points;
        else if (c >= '0' && c <= '9') ++digits;
        else return std::nullopt;
    }
    if (points > 1 || digits == 0) return std::nullopt;
    return std::string(t);
}

double decimalValue(const std::string& t) {
    size_t i = 0;
    while (i < t.size() && std::isspace(static_cast<unsigned char>(t[i]))) ++i;
    size_t j = i;
    if (j < t.size() && (t[j] == '-' || t[j] == '+')) ++j;
    const size_t digitsFrom = j;
    while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j]))) ++j;
    if (j < t.size() && t[j] == '.') {
        ++j;
        while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j]))) ++j;
    }
    const std::string num = t.substr(i, j - i);
    if (j == digitsFrom || num == "." || num == "-." || num == "+." || num == "-" || num == "+") return 0;
    return std::strtod(num.c_str(), nullptr);
}

double gaugeNumber(const std::string& text) {
    if (text.empty()) return std::numeric_limits<double>::quiet_NaN();
    const int named = namedIndex(text);
    if (named >= 0) return -named;
    return decimalValue(text);
}

std::string outOfRangeText(const std::string& lang) {
    return lang == "en" ? "out of range" : "unzulässiger Bereich";
}

double diameterToAwgRaw(double d) { return 36 - 39 * std::log(d / kD36) / kLn92; }

std::string diameterToAwg(double d, const std::string& lang) {
    const double c = diameterToAwgRaw(d);
    if (!std::isfinite(c) || !(d > 0)) return "";
    if (c > 0) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.0f", c);
        return buf;
    }
    if (c <= -6) return outOfRangeText(lang);
    // -1 < c <= 0 is "0", -2 < c <= -1 is "00", ...; a named gauge's own
    // diameter, a hair off its whole number, stays that gauge.
    return kNamed[std::min(5, static_cast<int>(std::floor(-c + 1e-9)))];
}

std::string areaToAwg(double a, const std::string& lang) { return diameterToAwg(areaToDiameter(a), lang); }

std::string requiredAwg(double d, const std::string& lang) {
    const double c = diameterToAwgRaw(d);
    if (!(d > 0) || std::isnan(c) || c == HUGE_VAL) return "";
    if (std::isinf(c)) return outOfRangeText(lang);
    // A hair of rounding must not make a gauge's own diameter ask for the
    // next thicker one.
    return wholeGaugeText(std::floor(c + 1e-9), lang);
}

double awgToDiameter(const std::string& text) {
    const double n = gaugeNumber(text);
    if (std::isnan(n)) return std::numeric_limits<double>::quiet_NaN();  // no gauge, no diameter
    return kD36 * std::pow(92.0, (36 - n) / 39);
}

double awgToArea(const std::string& text) { return diameterToArea(awgToDiameter(text)); }
double diameterToArea(double d) { return d * d * (kPi / 4); }
double areaToDiameter(double a) { return 2 * std::sqrt(a / kPi); }

namespace {
// The row of the gauge the diameter is named, so that a screen showing the
// gauge beside its currents shows one gauge's figures.
const Row* rowOfDiameter(double d) { return rowOfText(diameterToAwg(d, "en")); }
}  // namespace

double maxOpenAirAmpForRawAWG(double d) {
    const Row* r = rowOfDiameter(d);
    return r ? r->air : 0;
}
double maxConduitAmpForRawAWG(double d) {
    const Row* r = rowOfDiameter(d);
    return r ? r->conduit : 0;
}
double maxOpenAirAmpForAWG(const std::string& text) {
    const Row* r = rowOfText(text);
    return r ? r->air : 0;
}
double maxConduitAmpForAWG(const std::string& text) {
    const Row* r = rowOfText(text);
    return r ? r->conduit : 0;
}

}  // namespace AwgConvert
