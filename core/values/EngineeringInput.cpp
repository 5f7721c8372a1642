#include "core/values/EngineeringInput.h"

#include <algorithm>
#include <cmath>
#include <cfloat>
#include <cstdlib>

#include "core/values/Units.h"
#include "platform/foundation/NumberText.h"

namespace EngineeringInput {

namespace {

struct Prefix {
    std::string_view letter;
    double factor;
};

// "u" and the Greek mu stand for the micro sign; "K" is a common kilo.
constexpr Prefix kPrefixes[] = {
    {"f", 1e-15}, {"p", 1e-12}, {"n", 1e-9}, {"u", 1e-6}, {"\xC2\xB5", 1e-6}, {"\xCE\xBC", 1e-6},
    {"m", 1e-3}, {"k", 1e3}, {"K", 1e3}, {"M", 1e6}, {"G", 1e9}, {"T", 1e12},
};

const Prefix* prefixAt(std::string_view s, bool prefixes = true) {
    if (!prefixes) return nullptr;
    for (const Prefix& p : kPrefixes)
        if (s.substr(0, p.letter.size()) == p.letter) return &p;
    return nullptr;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool sameText(std::string_view a, std::string_view b, bool anyCase) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (anyCase && x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (anyCase && y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The base unit of the field's list, as the unit table names it.
std::string_view baseOf(const Field& f) {
    for (const UnitOption& u : f.units)
        if (const Units::Unit* t = Units::find(u.title)) return t->base;
    return {};
}

// Other ways to write a base unit; more than one letter: any letter case.
bool isBaseSymbol(std::string_view s, std::string_view base) {
    if (base.empty() || s.empty()) return false;
    if (s == base) return true;
    if (base == "\xCE\xA9")
        return s == "\xE2\x84\xA6" || s == "R" || sameText(s, "ohm", true) || sameText(s, "ohms", true);
    if (base == "Hz") return sameText(s, "hz", true);
    if (base == "s") return sameText(s, "sec", true);
    if (base == "H") return s == "h";
    if (base == "V") return s == "v";
    return false;
}

// A title made of an SI prefix and the base unit (or the base itself): its
// factor is the prefix's, so a typed prefix can land on it.
bool isPrefixed(std::string_view title, std::string_view base) {
    if (base.empty() || title.size() < base.size() || title.substr(title.size() - base.size()) != base) return false;
    const std::string_view head = title.substr(0, title.size() - base.size());
    if (head.empty()) return true;
    const Prefix* p = prefixAt(head);
    return p && p->letter.size() == head.size();
}

double currentFactor(const Field& f) {
    for (const UnitOption& u : f.units)
        if (u.title == f.current) return u.factor;
    return Units::factor(f.current).value_or(1);
}

// Blanks of every kind go: typed between the number and its unit, pasted
// from a data sheet with thin or no-break spaces.
std::string withoutBlanks(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') { ++i; continue; }
        if (s.substr(i, 2) == "\xC2\xA0") { i += 2; continue; }                                  // no-break
        if (s.substr(i, 3) == "\xE2\x80\x89" || s.substr(i, 3) == "\xE2\x80\xAF") { i += 3; continue; }  // thin
        out += s[i++];
    }
    return out;
}

// The number as a field shows it: at most 12 significant digits, no
// trailing zeros (4.7 / 0.001 shows "4700", not "4699.999999999999"), and a
// power of ten outside the everyday sizes ("1e30", "4.7e-30"), so the text
// read again is the value kept, however large or small.
std::string shown(double v) {
    if (v == 0 || !std::isfinite(v)) return ohm::NumberText::format(v, {1, 0, 0});
    const double a = std::fabs(v);
    if (a < 1e-4 || a >= 1e9) return ohm::NumberText::withExponent(v, {1, 0, 11});
    const int magnitude = int(std::floor(std::log10(a)));
    return ohm::NumberText::format(v, {1, 0, std::clamp(11 - magnitude, 0, 15)});
}

// Whether the digits name a number other than zero ("0.000", "0e5" do not).
bool namesNonZero(std::string_view digits) {
    for (char c : digits) {
        if (c == 'e' || c == 'E') break;
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

}  // namespace

// Magnitudes a double cannot hold with its full precision: beyond its
// range either way, as "1e400" is.
bool beyondRange(double v) { return !std::isfinite(v) || (v != 0 && std::fabs(v) < DBL_MIN); }
bool subnormal(double v) { return std::isfinite(v) && beyondRange(v); }

std::optional<Reading> read(std::string_view typed, const Field& field, Refusal* why) {
    // A magnitude past a double's range says so; any other refusal is no number.
    const auto outside = [why](double v) {
        if (why) *why = std::isfinite(v) ? Refusal::TooSmall : Refusal::TooLarge;
        return std::nullopt;
    };
    if (why) *why = Refusal::NotANumber;
    const std::string s = withoutBlanks(typed);
    size_t i = 0;
    bool minus = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        minus = s[i] == '-';
        ++i;
    } else if (s.compare(i, 3, "\xE2\x88\x92") == 0) {  // the minus sign
        minus = true;
        i += 3;
    }
    if (minus && !field.negative) return std::nullopt;
    const std::string_view base = baseOf(field);

    std::string digits;  // the number in plain form, "." as the decimal mark
    size_t intDigits = 0, fracDigits = 0;
    while (i < s.size() && isDigit(s[i])) digits += s[i++], ++intDigits;
    const Prefix* markPrefix = nullptr;  // "4k7": the prefix is the decimal mark
    bool markBase = false;               // "4R7", "3V3": the base unit is
    bool mark = false;
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        mark = true;
        ++i;
    } else if (i < s.size()) {
        const std::string_view rest(s.data() + i, s.size() - i);
        size_t len = 0;
        if (const Prefix* p = prefixAt(rest, field.prefixes); p && intDigits > 0) {
            markPrefix = p;
            len = p->letter.size();
        } else if ((base == "\xCE\xA9" && rest[0] == 'R') || (base == "V" && rest[0] == 'V')) {
            markBase = true;
            len = 1;
        }
        if (len && len < rest.size() && isDigit(rest[len])) {
            mark = true;
            i += len;
        } else {
            markPrefix = nullptr;
            markBase = false;
        }
    }
    if (mark) {
        digits += '.';
        while (i < s.size() && isDigit(s[i])) digits += s[i++], ++fracDigits;
    }
    if (intDigits + fracDigits == 0) return std::nullopt;

    bool exponent = false;
    if (!markPrefix && !markBase && i + 1 < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        std::string e = "e";
        if (s[j] == '+' || s[j] == '-') e += s[j++];
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) e += s[j++];
            digits += e;
            exponent = true;
            i = j;
        }
    }
    const double mantissa = (minus ? -1.0 : 1.0) * ohm::NumberText::leadingDouble(digits);
    if (beyondRange(mantissa) || (mantissa == 0 && namesNonZero(digits))) return outside(mantissa);

    // What the rest names: a listed unit, a prefix with or without the base
    // unit, or the base unit alone.
    const std::string_view rest(s.data() + i, s.size() - i);
    const UnitOption* titled = nullptr;
    std::optional<double> named;  // the factor a typed prefix or unit names
    if (markPrefix || markBase) {
        if (!rest.empty() && !(markPrefix && isBaseSymbol(rest, base))) return std::nullopt;
        named = markPrefix ? markPrefix->factor : 1.0;
    } else if (!rest.empty()) {
        for (const UnitOption& u : field.units)
            if (u.title == rest) titled = &u;
        if (!titled && rest.size() > 1) {
            // In any letter case only where that is not ambiguous ("mhz").
            int matches = 0;
            for (const UnitOption& u : field.units)
                if (sameText(u.title, rest, true)) titled = &u, ++matches;
            if (matches > 1) titled = nullptr;
        }
        if (titled) {
            named = titled->factor;
        } else if (isBaseSymbol(rest, base)) {
            named = 1.0;
        } else if (const Prefix* p = prefixAt(rest, field.prefixes);
                   p && (rest.size() == p->letter.size() || isBaseSymbol(rest.substr(p->letter.size()), base))) {
            named = p->factor;
        } else {
            return std::nullopt;
        }
    }

    Reading r;
    const double now = field.units.empty() ? 1.0 : currentFactor(field);
    const double wanted = named ? *named : now;
    if (beyondRange(mantissa * wanted) || (mantissa != 0 && mantissa * wanted == 0)) return outside(mantissa * wanted);
    // A power of ten with the base unit named ("4.7e-9 F") still shows in
    // the unit that suits its size; a prefixed unit named is the user's choice.
    const bool baseNamed = titled && Units::find(titled->title) && Units::find(titled->title)->base == titled->title;
    const UnitOption* unit = exponent && baseNamed ? nullptr : titled;
    if (!unit && (named || exponent)) {
        // The prefixed unit named, else the nearest one; an exponent form
        // takes the largest unit that keeps the number at 1 or more.
        const double value = mantissa * wanted;
        double bestScore = 0;
        for (const UnitOption& u : field.units) {
            if (!isPrefixed(u.title, base) || u.factor <= 0) continue;
            double score;
            if (!exponent || value == 0) {
                score = std::fabs(std::log10(u.factor) - std::log10(wanted));
            } else {
                const double n = std::fabs(value) / u.factor;
                score = n >= 1 ? std::log10(n) : 100 - std::log10(n);
            }
            if (!unit || score < bestScore - 1e-9) unit = &u, bestScore = score;
        }
        // Past the prefixes (a million of the largest, below one of the
        // smallest) a power of ten in the base unit, as results are written.
        if (exponent && unit && value != 0) {
            const double n = std::fabs(value) / unit->factor;
            if (n < 1 || n >= 1e6)
                for (const UnitOption& u : field.units)
                    if (u.title == base && u.factor == 1) unit = &u;
        }
    }
    if (!unit)
        for (const UnitOption& u : field.units)
            if (u.title == field.current) unit = &u;
    if (unit) {
        r.unit = std::string(unit->title);
        r.factor = unit->factor;
    } else if (!field.units.empty()) {
        r.unit = std::string(field.current);  // not in the list: kept as it is
        r.factor = now;
    }
    if (!exponent && std::fabs(r.factor - wanted) <= 1e-12 * std::fabs(wanted)) {
        // The number as typed, tidied: "4,7" and "4k7" show "4.7", ".5" "0.5".
        r.number = mantissa;
        std::string t = digits;
        size_t lead = 0;
        while (lead + 1 < t.size() && t[lead] == '0' && isDigit(t[lead + 1])) ++lead;
        t.erase(0, lead);
        if (!t.empty() && t[0] == '.') t.insert(t.begin(), '0');
        if (!t.empty() && t.back() == '.') t.pop_back();
        r.text = (minus && mantissa != 0 ? "-" : "") + t;
    } else {
        r.number = mantissa * wanted / r.factor;
        r.text = shown(r.number);
        r.number = ohm::NumberText::leadingDouble(r.text);
    }
    r.value = r.number * r.factor;
    if (beyondRange(r.value) || (r.value == 0 && mantissa != 0)) return outside(r.value);
    return r;
}

bool isIncomplete(std::string_view text, const Field& field) {
    if (read(text, field)) return false;
    std::string more(text);
    more += '1';
    return read(more, field).has_value();
}

}  // namespace EngineeringInput
