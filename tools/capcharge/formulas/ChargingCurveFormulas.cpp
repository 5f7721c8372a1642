#include "tools/capcharge/formulas/ChargingCurveFormulas.h"

#include <cmath>

namespace ChargingCurveFormulas {

double level(double u, bool discharging) {
    const double e = std::exp(-5 * u);
    return discharging ? e : 1 - e;
}

double levelLine(int i, bool discharging) {
    const double e = std::exp(-double(i));
    return discharging ? e : 1 - e;
}

Refusal refusal(double v0, double tau) {
    if (v0 == 0 || !std::isfinite(v0)) return Refusal::Voltage;
    if (tau == 0 || !std::isfinite(tau)) return Refusal::Tau;
    return Refusal::None;
}

double percentOf(double v) {
    const double whole = std::round(100 * v);
    if ((whole == 0 && v > 0) || (whole == 100 && v < 1)) return std::round(1000 * v) / 10;
    return whole;
}

LevelLayout levelLayout(double plotTop, double plotBottom, bool discharging, double percentLine) {
    LevelLayout l;
    const double h = plotBottom - plotTop;
    for (int i = 0; i < 7; ++i) {
        const double v = levelLine(i, discharging);
        l.y[i] = plotBottom - h * v;
        l.label[i] = l.y[i];
        if (i > 0 && std::fabs(l.y[i] - l.label[i - 1]) < 20)
            l.label[i] = l.label[i - 1] + (discharging ? 20 : -20);
        l.percent[i] = percentOf(v);
    }
    // The lines crowd where the curve settles, at line 6: from there on.
    const double away = discharging ? -1 : 1;
    for (int i = 6; i >= 0; --i)
        l.percentY[i] = i == 6 ? l.y[i] : away * std::max(away * l.y[i], away * l.percentY[i + 1] + percentLine);
    return l;
}

}  // namespace ChargingCurveFormulas
