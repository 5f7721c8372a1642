#include "audio/generator/pages/formulas/PageFormulas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/foundation/NumberText.h"

namespace SequenceRules {
float steppedSweepDuration(double start, double stop, double stepSize, double stepDuration) {
    const float step = float(stepSize), dur = float(stepDuration);
    if (!(step > 0) || !(dur > 0) || !std::isfinite(step) || !std::isfinite(dur)) return 0.0f;
    const float span = std::fabs(float(stop) - float(start));
    if (!std::isfinite(span)) return 0.0f;
    return (span / step + 1.0f) * dur;
}

std::vector<int64_t> dropped(const std::vector<int64_t>& order, int64_t dragged, int64_t target, bool remove) {
    std::vector<int64_t> out = order;
    const auto l = std::find(out.begin(), out.end(), dragged);
    if (l == out.end()) return out;
    if (remove) {
        out.erase(l);
        return out;
    }
    const auto m = std::find(out.begin(), out.end(), target);
    if (m == out.end() || m == l) return out;
    const auto to = m - out.begin();
    out.erase(l);
    out.insert(out.begin() + to, dragged);
    return out;
}
}  // namespace SequenceRules

namespace DualRules {
double snapped(double position, double step, double lo, double hi) {
    double v = position;
    if (step > 0 && std::isfinite(step)) v = std::round(position / step) * step;
    if (!std::isfinite(v)) v = lo;
    return std::clamp(v, lo, hi);
}

int playedWaveform(int64_t w) { return w >= 1 && w <= 3 ? int(w) : 0; }

std::string rangeTitle(double hz) {
    if (hz < 1000) {
        char b[48];
        std::snprintf(b, sizeof b, "%.0f Hz", hz);
        return b;
    }
    return ohm::NumberText::format(hz / 1000.0, {1, 0, 3}) + " kHz";
}
}  // namespace DualRules
