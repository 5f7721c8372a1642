#include "tools/wire/formulas/WireFormulas.h"

#include <cmath>

#include "tools/wire/formulas/AwgConvert.h"

namespace WireFormulas {

namespace {
constexpr double kPi = 3.141592653589793;
double areaOf(double d) { return d * d * (kPi / 4); }
}  // namespace

double resistivityFromNanoOhmMetres(double n) { return n / 1e9; }
double loopLength(double cableLength) { return 2 * cableLength; }

double requiredArea(double rho, double current, double cableLength, double allowedDrop) {
    return rho * current * loopLength(cableLength) / allowedDrop;
}

double conductorResistance(double rho, double length, double d) { return rho * length / areaOf(d); }

double cableVoltageDrop(double rho, double current, double cableLength, double d) {
    return rho * current * loopLength(cableLength) / areaOf(d);
}

double diameterOf(SizeInput type, double value, const std::string& gaugeText) {
    switch (type) {
    case SizeInput::Gauge: return AwgConvert::awgToDiameter(gaugeText);
    case SizeInput::Area: return AwgConvert::areaToDiameter(value);
    case SizeInput::Diameter: break;
    }
    return value;
}

bool gaugeOutOfRange(const std::string& gaugeText) {
    if (gaugeText == "0000000") return true;
    return AwgConvert::gaugeNumber(gaugeText) > 33;
}

}  // namespace WireFormulas

namespace PropagationDelay {

double velocity(double er) { return kSpeedOfLight / std::sqrt(er); }
double delay(double length, double er) { return length / velocity(er); }
// A finite length and εr take a finite time: any "∞" is beyond doubles.
Checked checkedDelay(double length, double er) {
    return er < 1 ? Checked::none(kPermittivityBelowOne) : Domain::finiteOrBeyond(delay(length, er));
}
double innerLayerDelay(double length) { return delay(length, kInnerLayerEr); }
double outerLayerDelay(double length) { return delay(length, kOuterLayerEr); }

}  // namespace PropagationDelay
