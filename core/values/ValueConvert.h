#pragma once
// Automatic unit prefixes: for a value in the quantity's base unit, the unit
// text and the value scaled to it. The two operations of a quantity apply the
// same ranges, so callers may join their results.
#include <string>

class ValueConvert {
public:
    ValueConvert() = delete;

    static std::string convertResistorUnit(double x);
    static double convertResistorValue(double x);

    static std::string convertFrequencyUnit(double x);
    static double convertFrequencyValue(double x);

    // Labels from the second upward follow the language code at each call.
    static std::string convertTimeUnit(double x);
    static std::string convertTimeUnitShort(double x);
    static double convertTimeValue(double x);

    static std::string convertVoltageUnit(double x);
    static double convertVoltageValue(double x);

    static std::string convertCurrentUnit(double x);
    static double convertCurrentValue(double x);

    static std::string convertPowerUnit(double x);
    static double convertPowerValue(double x);

    static std::string convertLengthUnit(double x);
    static double convertLengthValue(double x);

    static std::string convertAreaUnit(double x);
    static double convertAreaValue(double x);

    static std::string convertSpeedUnit(double x);
    static double convertSpeedValue(double x);

    static std::string convertCapacitorUnit(double x);
    static double convertCapacitorValue(double x);

    static std::string convertInductorUnit(double x);
    static double convertInductorValue(double x);

    static std::string convertSlewRateUnit(double x);
    static double convertSlewRateValue(double x);
};
