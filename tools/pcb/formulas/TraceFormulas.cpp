#include "tools/pcb/formulas/TraceFormulas.h"

#include <cmath>
#include <string_view>

namespace TraceFormulas {

double celsius(double typed, const char* unit) {
    const std::string_view u = unit ? unit : "";
    if (u == "F") return (typed - 32) * 5.0 / 9.0;
    if (u == "K") return typed - 273.15;
    return typed;
}

double riseCelsius(double typed, const char* unit) {
    const std::string_view u = unit ? unit : "";
    return u == "F" ? typed / 1.8 : typed;
}

double minWidth(Layer layer, double current, double riseC, double thicknessMil) {
    const double k = layer == Layer::External ? 0.048 : 0.024;
    const double areaMil2 = std::pow(current / (k * std::pow(std::fabs(riseC), 0.44)), 1 / 0.725);
    return areaMil2 / thicknessMil * kMetresPerMil;
}

double resistance(double rho, double length, double width, double thickness, double tC) {
    return rho / 1e6 * length / (width * thickness) * (1 + (tC - 25) * kAlphaCopper);
}

double minSpacing(Layer layer, double v) {
    if (std::isnan(v)) return v;  // no voltage: no clearance, not the lowest band's
    double mm;
    if (layer == Layer::External) {
        if (v > 500) mm = 2.5 + (v - 500) * 0.005;
        else if (v > 300) mm = 2.5;
        else if (v > 150) mm = 1.25;
        else if (v > 30) mm = 0.6;
        else mm = 0.1;
    } else {
        if (v > 500) mm = 0.25 + (v - 500) * 0.0025;
        else if (v > 300) mm = 0.25;
        else if (v > 100) mm = 0.2;
        else if (v > 30) mm = 0.1;
        else mm = 0.05;
    }
    return mm / 1000;
}

Width traceWidth(Layer layer, double current, double thickness, double thicknessMil, double riseC,
                 double ambientC, double length, double volts, double rho) {
    Width w;
    w.spacing = minSpacing(layer, volts);
    const double width = minWidth(layer, current, riseC, thicknessMil);
    const double r = resistance(rho, length, width, thickness, ambientC + std::fabs(riseC));
    const double amps = layer == Layer::External ? kChartAmpsExternal : kChartAmpsInternal;
    const DomainWarning* why = current == 0               ? &kNoCurrent
                               : riseC == 0               ? &kNoRise
                               : !(thicknessMil > 0)      ? &kNoCopper
                               : std::fabs(current) > amps || std::fabs(riseC) > kChartRise || width > kChartWidth
                                   ? &kBeyondCharts
                                   : nullptr;
    if (why) {
        w.width = w.resistance = w.drop = w.loss = Checked::none(*why);
        return w;
    }
    w.width = width;
    w.resistance = r;
    w.drop = current * r;
    w.loss = current * current * r;
    return w;
}

}  // namespace TraceFormulas
