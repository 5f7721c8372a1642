#include "platform/foundation/NumberText.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>

namespace ohm::NumberText {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the number at the start of s (after blanks), or 0 when none.
size_t scanNumber(std::string_view s, size_t& begin) {
    size_t i = 0;
    while (i < s.size() && isBlank(s[i])) ++i;
    begin = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) { ++i; ++digits; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) { ++i; ++digits; }
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) ++j;
            i = j;
        }
    }
    return i - begin;
}

locale_t cLocale() {
    static locale_t loc = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    return loc;
}
}  // namespace

double leadingDouble(std::string_view text) {
    size_t begin = 0;
    size_t len = scanNumber(text, begin);
    if (len == 0) return 0.0;
    // Only the validated digits are read, so no inf/nan/hex form can be.
    // from_chars rounds as strtod does, without its locale machinery on every
    // key; past the range of doubles strtod gives the infinity or the zero.
    std::string_view digits = text.substr(begin, len);
    if (digits.front() == '+') digits.remove_prefix(1);
    double v = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (error == std::errc() && end == digits.data() + digits.size()) return v;
    std::string s(text.substr(begin, len));
    return strtod_l(s.c_str(), nullptr, cLocale());
}

bool isNumber(std::string_view text) {
    size_t begin = 0;
    size_t len = scanNumber(text, begin);
    if (len == 0) return false;
    for (size_t i = begin + len; i < text.size(); ++i)
        if (!isBlank(text[i])) return false;
    return true;
}

int64_t leadingInteger(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool neg = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) neg = text[i++] == '-';
    const uint64_t limit = neg ? uint64_t(std::numeric_limits<int64_t>::max()) + 1
                               : uint64_t(std::numeric_limits<int64_t>::max());
    uint64_t v = 0;
    bool clamped = false;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        unsigned d = unsigned(text[i] - '0');
        if (clamped || v > (limit - d) / 10) { clamped = true; continue; }
        v = v * 10 + d;
    }
    if (clamped) v = limit;
    if (neg) return v == uint64_t(std::numeric_limits<int64_t>::max()) + 1 ? std::numeric_limits<int64_t>::min()
                                                                             : -int64_t(v);
    return int64_t(v);
}

std::string shortest(double value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

constexpr int kMaxSignificantDigits = 15;

std::string withExponent(double value, const Format& f) {
    if (value == 0 || !std::isfinite(value)) return format(value, f);
    // The exponent from the shortest digits, so that log10's last bit
    // cannot put 1e-30 at 10e-31.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string sci(buf, r.ptr);
    int e = std::atoi(sci.c_str() + sci.find('e') + 1);
    // In two steps: 10^-324 is no double, and a subnormal over it was "∞e-324".
    const auto scaled = [value](int by) {
        return by < -300 ? value * 1e300 / std::pow(10.0, by + 300) : value / std::pow(10.0, by);
    };
    std::string mantissa = format(scaled(e), f);
    // Rounding can carry the mantissa up to 10.
    if (mantissa.rfind("10", 0) == 0 || mantissa.rfind("-10", 0) == 0) mantissa = format(scaled(++e), f);
    if (!std::isfinite(scaled(e))) return format(value, f);  // never an exponent after "∞"
    return mantissa + "e" + std::to_string(e);
}

std::string format(double value, const Format& f) {
    // No value: a dash, never a word a user would take for a number.
    if (std::isnan(value)) return "–";
    if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
    const int maxFrac = std::max(0, f.maxFractionDigits);
    const int minFrac = std::clamp(f.minFractionDigits, 0, maxFrac);
    const int minInt = std::max(0, f.minIntegerDigits);

    // Shortest round-trip digits in scientific form: d.ddde±x. Worked in
    // place, every result of every key comes through here.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    char digits[32];  // at most 17 and a carry
    int n = 0;
    const char* p = buf;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.') digits[n++] = *p;
    int exponent = 0;
    if (p < r.ptr) {
        const bool negative = p + 1 < r.ptr && p[1] == '-';
        for (const char* q = p + 1; q < r.ptr; ++q)
            if (isDigit(*q)) exponent = exponent * 10 + (*q - '0');
        if (negative) exponent = -exponent;
    }
    int pointPos = exponent + 1;  // digits before the decimal point

    if (n == 1 && digits[0] == '0') {
        n = 0;
        pointPos = 0;
    }
    // Round to maxFrac fraction digits, half away from zero on the decimal
    // digits (6.555 and 7.245 both up, as written); never beyond 15
    // significant digits, past which a double's are noise.
    const int keep = std::min(pointPos + maxFrac, kMaxSignificantDigits);
    if (keep < n) {
        bool roundUp = false;
        if (keep >= 0) {
            roundUp = digits[keep] >= '5';
            n = keep;
        } else {
            n = 0;
        }
        if (roundUp) {
            int i = n - 1;
            while (i >= 0 && digits[i] == '9') digits[i--] = '0';
            if (i >= 0) {
                digits[i]++;
            } else {
                std::memmove(digits + 1, digits, size_t(n));
                digits[0] = '1';
                ++n;
                pointPos++;
            }
        }
    }
    const bool isZero = std::all_of(digits, digits + n, [](char c) { return c == '0'; });
    // The fraction: the digits after the point (zeros before them), at most
    // maxFrac, trailing zeros down to minFrac, padded up to it.
    const int fracDigits = std::max(0, std::min(n - pointPos, maxFrac));
    const auto fracAt = [&](int i) { return pointPos + i < 0 ? '0' : digits[pointPos + i]; };
    int fracShown = fracDigits;
    while (fracShown > minFrac && fracAt(fracShown - 1) == '0') --fracShown;
    // The integer: its digits (zeros past the last), leading zeros dropped, padded to minInt.
    int intFirst = 0;
    while (intFirst < pointPos && (intFirst >= n || digits[intFirst] == '0')) ++intFirst;
    const int intDigits = std::max(0, pointPos - intFirst);

    std::string out;
    out.reserve(size_t(std::max(intDigits, minInt) + std::max(fracShown, minFrac) + 2));
    if (value < 0 && !isZero) out += '-';
    for (int i = intDigits; i < minInt; ++i) out += '0';
    for (int i = intFirst; i < pointPos; ++i) out += i < n ? digits[i] : '0';
    const int fracTotal = std::max(fracShown, minFrac);
    if (fracTotal > 0) {
        out += '.';
        for (int i = 0; i < fracShown; ++i) out += fracAt(i);
        for (int i = fracShown; i < minFrac; ++i) out += '0';
    }
    if (intDigits == 0 && minInt == 0 && fracTotal == 0) out += '0';
    return out;
}

}  // namespace ohm::NumberText
