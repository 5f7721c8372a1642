#pragma once
// Carries the preferred E-series or resistor tolerance chosen on the settings
// screen into the stored input fields of every calculator, in one transaction.
// Only fields whose keyboard offers the choice are rewritten: the series goes
// to resistance, capacitance and inductance fields with an E page (frequency,
// voltage and time fields keep their step list), a tolerance to fields whose
// tolerance page lists it. A slider position is kept within the new range.
#include <string_view>

class ApplyGlobalSetting {
public:
    // "E6", "E12", "E24", "E48" or "E96"; anything else changes nothing.
    // Always answers false.
    static bool setGobalESeries(std::string_view series);
    // "0.05%", "0.1%", "0.25%", "0.5%", "1%", "2%", "5%", "10%" or "20%";
    // anything else changes nothing. Always answers false.
    static bool setGobalTolerances(std::string_view tolerance);
};
