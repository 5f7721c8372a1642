#include "tools/bands/formulas/RLCValueFromCode.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "tools/bands/formulas/BandMath.h"
#include "tools/codes/formulas/CapacitorCode.h"

using namespace bands_detail;

namespace {

bool allDigits(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int64_t numberOf(std::string_view digits) {
    int64_t n = 0;
    for (char c : digits) n = 10 * n + (c - '0');
    return n;
}

// A code of `length` characters: digits whose last one is the exponent, or
// digits around one "R" (the decimals are the digits after it).
std::optional<Digits> readCode(std::string_view code, std::size_t length) {
    if (code.size() != length) return std::nullopt;
    const auto r = code.find('R');
    if (r == std::string_view::npos) {
        if (!allDigits(code)) return std::nullopt;
        const int64_t v = numberOf(code);
        return Digits{v / 10, int(v % 10)};
    }
    const auto before = code.substr(0, r);
    const auto after = code.substr(r + 1);
    if (!allDigits(before) || !allDigits(after)) return std::nullopt;
    return Digits{numberOf(before) * int64_t(pow10(int(after.size()))) + numberOf(after), -int(after.size())};
}

double resistorOf(std::string_view code, std::size_t length) {
    if (code == "0") return RLCValueFromCode::kZeroOhmLink;
    const auto d = readCode(code, length);
    return d ? scaled(d->number, d->exponent) : RLCValueFromCode::kNotValid;
}

struct Letter {
    char letter;
    double fraction;
};

// In the order of search; a later letter found wins.
constexpr Letter kLetters[] = {{'D', 0.005}, {'F', 0.01}, {'G', 0.02}, {'J', 0.05}, {'K', 0.1}, {'M', 0.2}};

const Letter* toleranceLetter(std::string_view code) {
    const Letter* found = nullptr;
    for (const auto& l : kLetters)
        if (code.find(l.letter) != std::string_view::npos) found = &l;
    return found;
}

}  // namespace

double RLCValueFromCode::createRValueFrom3DigitCode(std::string_view code) {
    return resistorOf(code, 3);
}

double RLCValueFromCode::createRValueFrom4DigitCode(std::string_view code) {
    return resistorOf(code, 4);
}

double RLCValueFromCode::createCValueFromCode(std::string_view code) {
    // The one capacitor code reader, here with its tolerance letter required.
    if (code.size() != 4) return kNotValid;
    const auto r = codes::readCapacitorCode(code);
    return r.valid ? r.farads : kNotValid;
}

double RLCValueFromCode::createCToleranceFromCode(std::string_view code) {
    const auto* letter = toleranceLetter(code);
    return letter ? letter->fraction : 0;
}

double RLCValueFromCode::createLValueFromCode(std::string_view code) {
    const auto d = readCode(code, 3);
    return d ? scaled(d->number, d->exponent - 6) : kNotValid;
}
