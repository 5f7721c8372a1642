#pragma once
// The one-decade preferred-number tables (IEC 60063, 1 to 10) and the
// helpers shared by the closest-value and pair searches.
#include <array>
#include <span>
#include <string_view>

namespace ESeriesTables {

inline constexpr std::array<double, 6> E6{1.0, 1.5, 2.2, 3.3, 4.7, 6.8};

inline constexpr std::array<double, 12> E12{1.0, 1.2, 1.5, 1.8, 2.2, 2.7,
                                             3.3, 3.9, 4.7, 5.6, 6.8, 8.2};

inline constexpr std::array<double, 24> E24{1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0,
                                             2.2, 2.4, 2.7, 3.0, 3.3, 3.6, 3.9, 4.3,
                                             4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};

inline constexpr std::array<double, 48> E48{
    1.00, 1.05, 1.10, 1.15, 1.21, 1.27, 1.33, 1.40, 1.47, 1.54, 1.62, 1.69,
    1.78, 1.87, 1.96, 2.05, 2.15, 2.26, 2.37, 2.49, 2.61, 2.74, 2.87, 3.01,
    3.16, 3.32, 3.48, 3.65, 3.83, 4.02, 4.22, 4.42, 4.64, 4.87, 5.11, 5.36,
    5.62, 5.90, 6.19, 6.49, 6.81, 7.15, 7.50, 7.87, 8.25, 8.66, 9.09, 9.53};

inline constexpr std::array<double, 96> E96{
    1.00, 1.02, 1.05, 1.07, 1.10, 1.13, 1.15, 1.18, 1.21, 1.24, 1.27, 1.30,
    1.33, 1.37, 1.40, 1.43, 1.47, 1.50, 1.54, 1.58, 1.62, 1.65, 1.69, 1.74,
    1.78, 1.82, 1.87, 1.91, 1.96, 2.00, 2.05, 2.10, 2.15, 2.21, 2.26, 2.32,
    2.37, 2.43, 2.49, 2.55, 2.61, 2.67, 2.74, 2.80, 2.87, 2.94, 3.01, 3.09,
    3.16, 3.24, 3.32, 3.40, 3.48, 3.57, 3.65, 3.74, 3.83, 3.92, 4.02, 4.12,
    4.22, 4.32, 4.42, 4.53, 4.64, 4.75, 4.87, 4.99, 5.11, 5.23, 5.36, 5.49,
    5.62, 5.76, 5.90, 6.04, 6.19, 6.34, 6.49, 6.65, 6.81, 6.98, 7.15, 7.32,
    7.50, 7.68, 7.87, 8.06, 8.25, 8.45, 8.66, 8.87, 9.09, 9.31, 9.53, 9.76};

// Index 0..4 for "E6".."E96" (exact names only), -1 for any other text.
inline int seriesIndex(std::string_view name) {
    if (name == "E6") return 0;
    if (name == "E12") return 1;
    if (name == "E24") return 2;
    if (name == "E48") return 3;
    if (name == "E96") return 4;
    return -1;
}

inline std::span<const double> table(int index) {
    switch (index) {
    case 0: return E6;
    case 1: return E12;
    case 2: return E24;
    case 3: return E48;
    case 4: return E96;
    default: return {};
    }
}

// The double nearest to 10^k for -330 <= k <= 330 (0 and inf beyond the
// double range).
double pow10(int k);

// Equality up to rounding: a series value reached by another chain of
// multiplications (2.2 x 10^2, 1e-9 x 1000) is still that series value.
inline constexpr double kRelativeTolerance = 1e-9;
bool sameValue(double a, double b);

}  // namespace ESeriesTables
