#pragma once
// Reads a number as engineers type it into a field: a prefix letter as the
// decimal mark or as a suffix ("4k7", "4.7k", "2n2", "470R", "0R1"), an
// exponent ("4.7E-9"), a decimal comma ("4,7"), blanks and a unit symbol
// that matches the field ("10 kΩ", "10k ohm", "3.3V"). Anything else is
// not read: never a value other than the one typed.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace EngineeringInput {

struct UnitOption {
    std::string_view title;  // "kΩ"; UTF-8, "µ" as U+00B5
    double factor;           // to the base unit
};

struct Field {
    std::span<const UnitOption> units;  // what the unit button offers; empty: a plain number
    std::string_view current;           // the unit the field shows now
    bool negative = false;              // a leading minus is taken
    bool prefixes = true;               // SI prefix letters are read (not in °C or dB fields)
};

struct Reading {
    double number = 0;  // as the field shows it, in `unit`
    std::string unit;   // a title of the field's units; empty for a plain number
    double value = 0;   // in the base unit: number x the unit's factor
    double factor = 1;  // of `unit`
    std::string text;   // the number as the field shows it ("4.7")
};

// A prefix names the unit shown ("4k7" in an Ω field: 4.7 kΩ); a prefix the
// list lacks gives the nearest listed unit with the value unchanged. Without
// a prefix the number is in the current unit; an exponent form then shows
// in the listed unit that suits its size ("1e3" Ω: 1 kΩ).
// Why a text is not read: no number of the field, or a number a double
// cannot hold, beyond the largest or so near zero that it would read as 0.
enum class Refusal { NotANumber, TooLarge, TooSmall };
std::optional<Reading> read(std::string_view text, const Field& field, Refusal* why = nullptr);
// Whether v is past what a double holds with its full precision: infinite,
// NaN or subnormal (so near zero that a quotient of it reads as ∞).
bool beyondRange(double v);
// A finite value so near zero that a double holds it only in part.
bool subnormal(double v);

// Whether the text can still become readable by typing more ("1e", "4.7E-",
// "-"): a field shows it without complaint while it is being typed.
bool isIncomplete(std::string_view text, const Field& field);

}  // namespace EngineeringInput
