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
    // of ten when asked, from exponentFrom up, or when the fraction digits
    // would keep fewer than `significant` digits of it (0: rounded as it is,
    // for a unit the user chose and for plain numbers, where a computed zero
    // with noise must still read "0.0"). Fraction digits from the setting
    // unless given.
    static std::string numberText(double value, bool exponent = false, double exponentFrom = 1e15,
                                  int maxFractionDigits = -1, int significant = 0, int minFractionDigits = 1);

    // A number shown in "kV", "V", "mV" or "µV" back in volts; 0.0 for any
    // other unit text.
    static double fromUnitString(const std::string& unit, double toVoltageValue);
};
