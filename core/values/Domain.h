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

// |a + jb| without overflow or underflow where the result is finite.
inline double magnitude(double a, double b) { return std::hypot(a, b); }

}  // namespace Domain
