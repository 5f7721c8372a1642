#pragma once
// Reference data for the code tests: the IEC 60063 series as integers and
// the two ways a value reaches a code maker.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace bands_test {

// Two-digit E24 mantissas × 10.
inline const std::vector<int> kE24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                      33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// Three-digit E96 mantissas × 100; EIA-96 code n is kE96[n - 1].
inline const std::vector<int> kE96 = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976,
};

struct SeriesValue {
    std::string label;            // "E24 8.2e6"
    double typed;                 // parsed from its decimal text
    std::vector<double> computed; // table mantissa × decade factor × unit factor
};

// Every value digits × 10^(decade - places) of a series in a decade (the
// mantissa 1 ≤ m < 10 times 10^decade), the base unit times unitExponent.
inline std::vector<SeriesValue> seriesValues(const std::vector<int>& series, int places, int decade,
                                             int unitExponent = 0) {
    std::vector<SeriesValue> out;
    for (int digits : series) {
        SeriesValue v;
        char text[32];
        std::snprintf(text, sizeof text, "%de%d", digits, decade - places + unitExponent);
        v.typed = std::strtod(text, nullptr);
        std::snprintf(text, sizeof text, "E%zu %de%d", series.size(), digits, decade - places + unitExponent);
        v.label = text;
        // as a slider sets it: the table's mantissa, a decade factor 1, 10
        // or 100 and the factor of a prefixed unit
        const double mantissa = std::strtod((std::to_string(digits / int(std::pow(10, places))) + "." +
                                             std::to_string(digits).substr(1)).c_str(), nullptr);
        for (int decadeFactor = 0; decadeFactor <= 2; ++decadeFactor) {
            const int unit = decade - decadeFactor + unitExponent;
            if (unit % 3 != 0) continue;
            v.computed.push_back(mantissa * std::pow(10.0, decadeFactor) * std::pow(10.0, unit));
        }
        v.computed.push_back(mantissa * std::pow(10.0, decade + unitExponent));
        out.push_back(v);
    }
    return out;
}

}  // namespace bands_test
