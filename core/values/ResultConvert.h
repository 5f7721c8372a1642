#pragma once
// Result texts: a value in the quantity's input unit and the unit id chosen
// for the result give the number text (never the unit). Id 0 is Auto (the
// prefix of ValueConvert), except for the per-length quantities. An id outside
// the quantity's list gives nullopt and the caller shows no number.
#include <optional>
#include <string>

enum class Quantity;

class ResultConvert {
public:
    ResultConvert() = delete;

    // The number text of `value` (in the quantity's input unit) in the unit
    // of id `withUnitID` in the quantity's result list.
    static std::optional<std::string> forValue(Quantity q, double value, int withUnitID);

    // A number in the result form: 1..setting fraction digits, with a power
    // of ten when asked or from exponentFrom up. Where the fraction digits
    // would keep fewer than `significant` digits of it, more fraction digits
    // (up to two more) or else a power of ten keep them: 1 keeps any nonzero
    // value from reading as zero, 3 is the rule for plain numbers and fixed
    // units; 0 rounds as it is. Fraction digits from the setting unless given.
    static std::string numberText(double value, bool exponent = false, double exponentFrom = 1e15,
                                  int maxFractionDigits = -1, int significant = 0, int minFractionDigits = 1);

    // The significant digits an automatic unit keeps (numberText).
    static int autoSignificant(Quantity q);

    // A number shown in "kV", "V", "mV" or "µV" back in volts; 0.0 for any
    // other unit text.
    static double fromUnitString(const std::string& unit, double toVoltageValue);
};
