#pragma once
// [formulas]
// The power a load takes: plain C++ on doubles in SI base units, no Qt.
namespace LoadPowerFormulas {

struct Load {
    double power;       // W
    double resistance;  // Ω
};

// u and i as measured; for an AC sine given by its peaks the mean power is half.
inline Load load(double u, double i, bool peaks) {
    return {u * i / (peaks ? 2.0 : 1.0), u / i};
}

}  // namespace LoadPowerFormulas
// [formulas]
