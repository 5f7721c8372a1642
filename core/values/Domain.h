#pragma once
// Where a result means something. A formula answers a value or no value and
// the reason, one sentence in both languages, so that the screen shows no
// number a user cannot trust (a negative capacitance, "NaN") and says why.
#include <cmath>
#include <limits>
#include <string_view>

#include "core/values/Units.h"

struct DomainWarning {
    std::string_view key;  // names the reason in tests
    std::string_view en, de;  // empty: the screen says it in a label of its own
};

struct Checked {
    double value = std::numeric_limits<double>::quiet_NaN();
    const DomainWarning* warning = nullptr;  // set exactly when there is no value

    Checked(double v) : value(v) {}
    static Checked none(const DomainWarning& why) {
        Checked c(std::numeric_limits<double>::quiet_NaN());
        c.warning = &why;
        return c;
    }
    bool hasValue() const { return !warning; }
    // This result, or none for the first reason that holds.
    Checked unless(bool outside, const DomainWarning& why) const { return warning || !outside ? *this : none(why); }
};

namespace Domain {

// Quantities that are never negative: a resistance, capacitance,
// inductance, length, area, time, frequency or speed.
bool neverNegative(Quantity q);
// The reason shown when a formula gives a negative value of such a quantity.
const DomainWarning& negativeWarning(Quantity q);
// A value of a never-negative quantity: none below zero.
Checked nonNegative(Quantity q, double value);

// A dielectric slower than vacuum: εr below 1 has no medium.
inline constexpr DomainWarning kPermittivityBelowOne{
    "permittivityBelowOne", "The dielectric constant εr is at least 1, that of vacuum.",
    "Die Dielektrizitätszahl εr ist mindestens 1, die des Vakuums."};

// A result of finite inputs that went past the largest double: a number
// this program cannot hold, not a quantity without bound.
inline constexpr DomainWarning kBeyondDoubles{
    "beyondDoubles", "The result is larger than the largest number this program can hold (about 1.8e308).",
    "Das Ergebnis ist größer als die größte Zahl, die dieses Programm darstellen kann (etwa 1,8e308)."};
inline Checked finiteOrBeyond(double v) { return std::isinf(v) ? Checked::none(kBeyondDoubles) : Checked(v); }
// "∞" only where the quantity has no bound (`unbounded`: a division by a true
// zero, a short or an open circuit); any other infinity is an overflow.
inline Checked finiteOrBeyond(double v, bool unbounded) { return unbounded ? Checked(v) : finiteOrBeyond(v); }

// |a + jb| without overflow or underflow where the result is finite.
inline double magnitude(double a, double b) { return std::hypot(a, b); }

}  // namespace Domain
