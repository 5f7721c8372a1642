#include "core/values/ESeriesTables.h"

#include <charconv>
#include <cmath>
#include <string>

namespace ESeriesTables {

namespace {
constexpr int kMinExp = -330;
constexpr int kMaxExp = 330;

struct Powers {
    std::array<double, kMaxExp - kMinExp + 1> v{};
    Powers() {
        // Parsed from the decimal text so that each entry is correctly rounded,
        // which repeated multiplication or pow() does not promise.
        for (int k = kMinExp; k <= kMaxExp; ++k) {
            const std::string text = "1e" + std::to_string(k);
            double d = 0.0;
            const auto res = std::from_chars(text.data(), text.data() + text.size(), d);
            if (res.ec == std::errc::result_out_of_range) d = k < 0 ? 0.0 : HUGE_VAL;
            v[static_cast<size_t>(k - kMinExp)] = d;
        }
    }
};
}  // namespace

double pow10(int k) {
    static const Powers powers;
    if (k < kMinExp) return 0.0;
    if (k > kMaxExp) return HUGE_VAL;
    return powers.v[static_cast<size_t>(k - kMinExp)];
}

bool sameValue(double a, double b) {
    if (a == b) return true;
    if (!std::isfinite(a) || !std::isfinite(b)) return false;
    return std::fabs(a - b) <= kRelativeTolerance * std::fmax(std::fabs(a), std::fabs(b));
}

}  // namespace ESeriesTables
