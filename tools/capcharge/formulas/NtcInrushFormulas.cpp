#include "tools/capcharge/formulas/NtcInrushFormulas.h"

#include <algorithm>
#include <cmath>

namespace NtcInrushFormulas {

double currentWithout(const Inputs& in, double t) {
    if (!(in.c > 0)) return 0;
    return in.vin / kSeriesResistance * std::exp(-t / (kSeriesResistance * in.c));
}

double currentWith(const Inputs& in, double t) {
    if (!(in.c > 0)) return 0;
    const double warm = in.tauTh > 0 ? 1 - std::exp(-t / in.tauTh) : 1;
    const double r = in.r0 + (in.rhot - in.r0) * warm + kSeriesResistance;
    return in.vin / r * std::exp(-t / (in.c * r));
}

double peakWithout(const Inputs& in) { return in.vin / kSeriesResistance; }

double peakWith(const Inputs& in) {
    const double r = in.r0 + kSeriesResistance;
    return r == 0 ? 0 : in.vin / r;
}

double timeSpan(const Inputs& in) {
    for (int k = 0; k <= kSpanSteps; ++k) {
        const double t = kLongestSpan * k / kSpanSteps;
        if (currentWith(in, t) < kEndCurrent) return t;
    }
    return kLongestSpan;
}

Model model(const Inputs& in) {
    Model m;
    const auto bad = [](double v) { return !std::isfinite(v) || v < 0; };
    if (in.vin == 0) m.refusal = Refusal::Voltage;
    else if (in.c == 0) m.refusal = Refusal::Capacitance;
    else if (in.r0 > 100) m.refusal = Refusal::ColdTooHigh;
    else if (in.rhot > in.r0) m.refusal = Refusal::HotAboveCold;
    else if (bad(in.vin) || bad(in.c) || bad(in.r0) || bad(in.rhot) || bad(in.tauTh) || in.r0 + kSeriesResistance <= 0)
        m.refusal = Refusal::Invalid;
    if (m.refusal != Refusal::None) return m;
    m.timeMax = timeSpan(in);
    if (!(m.timeMax > 0)) {
        m.refusal = Refusal::NoSpan;
        m.timeMax = 0;
        return m;
    }
    m.currentMax = 1.1 * std::max(peakWithout(in), peakWith(in));
    return m;
}

namespace {
template <class F>
std::vector<Sample> sample(const Model& m, F current) {
    std::vector<Sample> out;
    if (m.refusal != Refusal::None) return out;
    out.reserve(kSamples + 1);
    for (int k = 0; k <= kSamples; ++k) {
        const double t = m.timeMax * k / kSamples;
        const double i = current(t);
        if (!(i > 0)) continue;
        out.push_back({t, std::min(i, m.currentMax)});
    }
    return out;
}
}  // namespace

std::vector<Sample> curveWithout(const Inputs& in, const Model& m) {
    return sample(m, [&in](double t) { return currentWithout(in, t); });
}

std::vector<Sample> curveWith(const Inputs& in, const Model& m) {
    return sample(m, [&in](double t) { return currentWith(in, t); });
}

}  // namespace NtcInrushFormulas
