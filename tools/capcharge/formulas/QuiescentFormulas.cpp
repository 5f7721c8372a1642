#include "tools/capcharge/formulas/QuiescentFormulas.h"

#include <cmath>

namespace QuiescentFormulas {

Results results(double c, double vi, double vf, double vfull, double dt) {
    Results r;
    r.energy = 0.5 * c * vfull * vfull;
    const double iq = c * (vi - vf) / dt;
    // "∞" only for a discharge in no time; any other infinity is beyond doubles.
    const bool charging = vf > vi;
    r.iq = charging ? Checked::none(kFinalAboveInitial) : Domain::finiteOrBeyond(iq, dt == 0);
    r.power = charging ? Checked::none(kFinalAboveInitial) : Domain::finiteOrBeyond((vi + vf) * 0.5 * iq, dt == 0);
    return r;
}

double Discharge::voltageAt(double t) const { return vi * std::exp(-t / tau); }

Discharge discharge(double c, double vi, double vf, double vfull, double dt) {
    Discharge d;
    const auto good = [](double v) { return std::isfinite(v) && v > 0; };
    if (!good(c)) d.refusal = Refusal::Capacitance;
    else if (!good(dt)) d.refusal = Refusal::Time;
    else if (!std::isfinite(vi) || !std::isfinite(vf) || vi <= vf) d.refusal = Refusal::Order;
    else if (vf <= 0) d.refusal = Refusal::Final;
    else if (!good(vfull)) d.refusal = Refusal::Full;
    if (d.refusal != Refusal::None) return d;
    d.tau = dt / std::log(vi / vf);
    d.maxTime = 2 * dt;
    d.vi = vi;
    d.vfull = vfull;
    if (!good(d.tau) || !std::isfinite(d.maxTime)) d.refusal = Refusal::Time;
    return d;
}

std::vector<Point> curve(const Discharge& d, int n) {
    std::vector<Point> pts;
    if (d.refusal != Refusal::None || n < 1) return pts;
    pts.reserve(size_t(n) + 1);
    for (int k = 0; k <= n; ++k) {
        const double t = d.maxTime * k / n;
        pts.push_back({t, d.voltageAt(t)});
    }
    return pts;
}

}  // namespace QuiescentFormulas
