#include "tools/bands/formulas/BandMath.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace bands_detail {

namespace {

constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// x / 10^exponent without multiplying by an inexact 10^-k.
double shifted(double x, int exponent) {
    return exponent >= 0 ? x / pow10(exponent) : x * pow10(-exponent);
}

int64_t take(double s, Taking taking) {
    const double lifted = s * (1 + kSlack);
    return static_cast<int64_t>(taking == Taking::Cut ? std::floor(lifted) : std::floor(lifted + 0.5));
}

}  // namespace

double pow10(int k) {
    if (k >= 0 && k <= 22) return kExact[k];
    if (k < 0 && k >= -22) return 1 / kExact[-k];
    return std::pow(10.0, k);
}

double scaled(int64_t number, int exponent) {
    const double n = static_cast<double>(number);
    return exponent >= 0 ? n * pow10(exponent) : n / pow10(-exponent);
}

std::optional<Digits> significantDigits(double x, int significant, int minExponent, Taking taking) {
    if (!(x > 0) || !std::isfinite(x)) return std::nullopt;
    const auto top = static_cast<int64_t>(pow10(significant));
    int exponent = std::max(static_cast<int>(std::floor(std::log10(x))) - significant + 1, minExponent);
    int64_t number = take(shifted(x, exponent), taking);
    if (number >= top) {
        ++exponent;
        number = take(shifted(x, exponent), taking);
    } else if (number < top / 10 && exponent > minExponent) {
        // log10 rounded up just below a power of ten
        const int64_t finer = take(shifted(x, exponent - 1), taking);
        if (finer < top) {
            --exponent;
            number = finer;
        }
    }
    return Digits{number, exponent};
}

double ceilWhole(double x) {
    const double whole = std::round(x);
    return std::fabs(x - whole) <= whole * kSlack ? whole : std::ceil(x);
}

bool reaches(double x, double bound) {
    return x * (1 + kSlack) >= bound;
}

std::string codeText(std::string_view format, std::initializer_list<int> numbers) {
    std::string out;
    const int* next = numbers.begin();
    for (size_t i = 0; i < format.size(); ++i) {
        const bool two = format.substr(i, 4) == "%02d";
        if ((two || format.substr(i, 2) == "%d") && next != numbers.end()) {
            char digits[16];
            const int n = *next++;
            const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
            if (two && n >= 0 && n < 10) out += '0';
            out.append(digits, size_t(end - digits));
            i += two ? 3 : 1;
        } else {
            out += format[i];
        }
    }
    return out;
}

int digitAt(int64_t number, int position, int count) {
    for (int i = position + 1; i < count; ++i) number /= 10;
    return static_cast<int>(number % 10);
}

}  // namespace bands_detail
