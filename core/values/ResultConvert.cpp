#include "core/values/ResultConvert.h"

#include <cmath>

#include "core/values/ValueConvert.h"
#include "core/values/ValuesContext.h"
#include "platform/foundation/NumberText.h"

namespace {

// The fraction digits are read at every call so that a change of the
// setting applies to the next result.
std::optional<std::string> text(std::optional<double> scaled) {
    if (!scaled) return std::nullopt;
    ohm::NumberText::Format f;
    f.minIntegerDigits = 1;
    f.minFractionDigits = 1;
    f.maxFractionDigits = ohm::ValuesContext::decimalPoints();
    // Past the largest unit a number would fill the field with digits:
    // beyond 15 of them it is shown with a power of ten ("3.03e31").
    const double a = std::fabs(*scaled);
    if (std::isfinite(a) && a >= 1e15) {
        int e = int(std::floor(std::log10(a)));
        double m = *scaled / std::pow(10.0, e);
        std::string mantissa = ohm::NumberText::format(m, f);
        if (mantissa == "10.0" || mantissa == "-10.0") {  // rounded up into the next power
            m /= 10;
            ++e;
            mantissa = ohm::NumberText::format(m, f);
        }
        return mantissa + "e" + std::to_string(e);
    }
    return ohm::NumberText::format(*scaled, f);
}

}  // namespace

std::optional<std::string> ResultConvert::forResistorValue(double x, int id) {
    switch (id) {
    case 0: return text(ValueConvert::convertResistorValue(x));
    case 1: return text(x * 1e3);
    case 2: return text(x);
    case 3: return text(x / 1e3);
    case 4: return text(x / 1e6);
    case 5: return text(x / 1e9);
    default: return std::nullopt;
    }
}

std::optional<std::string> ResultConvert::forVoltageValue(double x, int id) {
    switch (id) {
    case 0: return text(ValueConvert::convertVoltageValue(x));
    case 1: return text(x * 1e6);
    case 2: return text(x * 1e3);
    case 3: return text(x);
    case 4: return text(x / 1e3);
    default: return std::nullopt;
    }
}

std::optional<std::string> ResultConvert::forTimeValue(double x, int id) {
    switch (id) {
    case 0: return text(ValueConvert::convertTimeValue(x));
    case 1: return text(x * 1e12);
    case 2: return text(x * 1e9);
    case 3: return text(x * 1e6);
    case 4: return text(x * 1e3);
    case 5: return text(x);
    case 6: return text(x / 60.0);
    case 7: return text(x / 3600.0);
    case 8: return text(x / 86400.0);
    default: return std::nullopt;
    }
}

std::optional<std::string> ResultConvert::forPowerValue(double x, int id) {
    switch (id) {
    case 0: return text(ValueConvert::convertPowerValue(x));
    case 1: return text(x * 1e15);
    case 2: return text(x * 1e12);
    case 3: return text(x * 1e9);
    case 4: return text(x * 1e6);
    case 5: return text(x * 1e3);
    case 6: return text(x);
    case 7: return text(x / 1e3);
    default: return std::nullopt;
    }
}

std::optional<std::string> ResultConvert::forCurrentValue(double x, int id) {
    switch (id) {
    case 0: return text(ValueConvert::convertCurrentValue(x));
    case 1: return text(x * 1e12);
    case 2: return text(x * 1e9);
    case 3: return text(x * 1e6);
    case 4: return text(x * 1e3);
    case 5: return text(x);
    default: return std::nullopt;
    }
}

std::optional<std::string> ResultConvert::forFrequencyValue(double x, int id) {
    switch (id) {
    case 0: return text(ValueConvert::convertFrequencyValue(x));
    case 1: return text(x);
    case 2: return text(x / 1e3);
    case 3: return text(x / 1e6);
    case 4: return text(x / 1e9);
    default: return std::nullopt;
    }
}

std::optional<std::string> ResultConvert::forLengthValue(double x, int id) {
    switch (id) {
    case 0: return text(ValueConvert::convertLengthValue(x));
    case 1: return text(x * 1e6);
    case 2: return text(x * 1e3);
    case 3: return text(x * 100.0);
    case 4: return text(x);
    case 5: return text(x / 1e3);
    case 6: return text(x * 39370.0787);   // mil
    case 7: return text(x * 39.3700787);   // inch
    case 8: return text(x * 3.2808399);    // foot
    default: return std::nullopt;
    }
}

std::optional<std::string> ResultConvert::forAreaValue(double x, int id) {
    switch (id) {
    case 0: return text(ValueConvert::convertAreaValue(x));
    case 1: return text(x * 1000.0 * 1000.0);
    case 2: return text(x * 100.0 * 100.0);
    case 3: return text(x * 1550003096.84);  // mil², the square of the mil factor
    case 4: return text(x * 1550.00309684);  // inch²
    case 5: return text(x * 10.7639);        // ft²
    default: return std::nullopt;
    }
}

std::optional<std::string> ResultConvert::forSpeedValue(double x, int id) {
    switch (id) {
    case 0: return text(ValueConvert::convertSpeedValue(x));
    case 1: return text(x);
    case 2: return text(x * 3.6);      // km/h
    case 3: return text(x * 2.23694);  // mph
    case 4: return text(x * 3.28084);  // ft/s
    case 5: return text(x * 1.94384);  // knot
    default: return std::nullopt;
    }
}

std::optional<std::string> ResultConvert::forCapacitorValue(double x, int id) {
    switch (id) {
    case 0: return text(ValueConvert::convertCapacitorValue(x));
    case 1: return text(x * 1e12);
    case 2: return text(x * 1e9);
    case 3: return text(x * 1e6);
    case 4: return text(x * 1e3);
    case 5: return text(x);
    default: return std::nullopt;
    }
}

std::optional<std::string> ResultConvert::forInductorValue(double x, int id) {
    switch (id) {
    case 0: return text(ValueConvert::convertInductorValue(x));
    case 1: return text(x * 1e12);
    case 2: return text(x * 1e9);
    case 3: return text(x * 1e6);
    case 4: return text(x * 1e3);
    case 5: return text(x);
    default: return std::nullopt;
    }
}

std::optional<std::string> ResultConvert::forSlewRateValue(double x, int id) {
    switch (id) {
    case 0: return text(ValueConvert::convertSlewRateValue(x));
    case 1: return text(x / 1e12);
    case 2: return text(x / 1e9);
    case 3: return text(x / 1e6);
    case 4: return text(x / 1e3);
    case 5: return text(x);
    default: return std::nullopt;
    }
}

std::optional<std::string> ResultConvert::forCapacitorLengthValue(double x, int id) {
    switch (id) {
    case 0: return text(x);                        // pF/ft
    case 1: return text(x / 1000.0);               // nF/ft
    case 2: return text(x / 12.0);                 // pF/in
    case 3: return text(x / 1000.0 / 12.0);        // nF/in
    case 4: return text(x / 304.8);                // pF/mm
    case 5: return text(x / 1000.0 / 304.8);       // nF/mm
    case 6: return text(x / 0.3048);               // pF/m
    case 7: return text(x / 1000.0 / 0.3048);      // nF/m
    default: return std::nullopt;
    }
}

std::optional<std::string> ResultConvert::forInductorLengthValue(double x, int id) {
    switch (id) {
    case 0: return text(x * 1000.0);               // pH/ft
    case 1: return text(x);                        // nH/ft
    case 2: return text(x * 1000.0 / 12.0);        // pH/in
    case 3: return text(x / 12.0);                 // nH/in
    case 4: return text(x * 1000.0 / 304.8);       // pH/mm
    case 5: return text(x / 304.8);                // nH/mm
    case 6: return text(x * 1000.0 / 0.3048);      // pH/m
    case 7: return text(x / 0.3048);               // nH/m
    default: return std::nullopt;
    }
}

double ResultConvert::fromUnitString(const std::string& unit, double value) {
    if (unit == "kV") return value * 1000.0;
    if (unit == "V") return value;
    if (unit == "mV") return value / 1000.0;
    if (unit == "µV") return value / 1e6;
    return 0.0;
}
