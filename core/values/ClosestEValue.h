#pragma once
// Standard values of the E series from 1e-20 on, in every decade up to the
// largest double: the next value below and above a given one, and whether it
// is one itself.
// Values are matched up to rounding (relative 1e-9), so 2.2 x 10^2 and 220
// are the same series value. 0.0 means there is no such value; a series name
// other than "E6", "E12", "E24", "E48", "E96" has no list.
#include <optional>
#include <string>
#include <vector>

class ClosestEValue {
public:
    ClosestEValue() = delete;

    // The ascending list 10^k x v (k = -20..20, v of the decade table) that
    // lies in [1e-20, 1e20]; nullopt for a name without a list. The
    // neighbours go on above it.
    static std::optional<std::vector<double>> allValuesForSeries(const std::string& series);

    // The smallest list value above x that is not x itself.
    static double closestHigherEValue(double x, const std::string& ESeries);
    // The largest list value below x that is not x itself.
    static double closestLowerEValue(double x, const std::string& ESeries);
    static bool isValueAvailable(double x, const std::string& inESeries);
};

// Capacitances and inductances are brought into a three-decade window by
// steps of 1000, searched there, and scaled back.
class ClosestEValueCapacitor {
public:
    ClosestEValueCapacitor() = delete;
    static double closestLowerEValueCapacitor(double x, const std::string& ESeries);
    static double closestHigherEValueCapacitor(double x, const std::string& ESeries);
};

class ClosestEValueInductor {
public:
    ClosestEValueInductor() = delete;
    static double closestLowerEValueInductor(double x, const std::string& ESeries);
    static double closestHigherEValueInductor(double x, const std::string& ESeries);
};
