#pragma once
// Automatic unit prefixes: for a value in the quantity's base unit, the unit
// text and the value scaled to it. The two operations of a quantity apply the
// same ranges, so callers may join their results. Zero, and a value that would
// read as zero in the smallest prefixed unit at the fraction digits, take the
// base unit, where the rest is written with a power of ten.
#include <string>

enum class Quantity;

class ValueConvert {
public:
    ValueConvert() = delete;

    struct Scaled {
        std::string unit;
        double value;
        bool beyond;  // past the prefixes (below the smallest or a million of the largest)
    };
    // The automatic unit of any quantity that has one; the base unit
    // (unchanged value) for the others. Time in the language's long labels.
    // Fraction digits of the setting unless given.
    static Scaled scaled(Quantity q, double x, int fractionDigits = -1);

    // The time unit in the short labels ("sec", "sek") of the pickers.
    static std::string convertTimeUnitShort(double x);
};
