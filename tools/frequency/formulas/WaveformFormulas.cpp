#include "tools/frequency/formulas/WaveformFormulas.h"

#include <cmath>
#include <cstdio>

#include "core/values/Units.h"

namespace WaveformFormulas {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

int kindOf(long long type) { return type >= 0 && type <= 3 ? int(type) : Sine; }

std::vector<double> scrollingCurve(int kind, double a, double f, int width) {
    if (width < 0) return {};
    std::vector<double> y(size_t(width) + 1);
    double p = 0;
    const double fall = a * f / kPi;
    for (int i = 0; i <= width; ++i) {
        const double x = f * i;
        switch (kindOf(kind)) {
            case Square: y[size_t(i)] = a * std::sin(x) > 0 ? -a : a; break;
            case Triangle:
                y[size_t(i)] = -(8 * a / (kPi * kPi)) *
                               (std::sin(x) - std::sin(3 * x) / 9 + std::sin(5 * x) / 25 - std::sin(7 * x) / 49 +
                                std::sin(9 * x) / 81);
                break;
            case Sawtooth:
                if (p < -a) p = a;
                p -= fall;
                y[size_t(i)] = p;
                break;
            default: y[size_t(i)] = -a * std::sin(x); break;
        }
    }
    return y;
}

Periods detectPeriods(const std::vector<double>& y) {
    Periods r;
    int phase = 1;
    for (size_t i = 1; i < y.size(); ++i) {
        const bool down = y[i] > y[i - 1];  // on screen: the curve turns down
        const bool up = y[i] < y[i - 1];
        if (phase == 1 && down) {
            r.m = int(i);
            r.u = y[i];
            phase = 2;
        } else if (phase == 2 && up) {
            phase = 3;
        } else if (phase == 3 && down) {
            r.o = int(i);
            phase = 4;
        }
        if (phase == 4 && r.e == 0 && y[i - 1] >= 0) r.e = int(i);
    }
    return r;
}

double displayedFrequency(double f, long long range) {
    switch (range) {
        case 0: return f * 50;
        case 2: return f * 5000;
        case 3: return f * 50000;
        default: return f * 500;
    }
}

std::string periodText(double f, long long range) {
    const double F = displayedFrequency(f, range);
    if (!(F > 0) || !std::isfinite(F)) return {};
    const double T = 1.0 / F;
    char buf[160];
    std::snprintf(buf, sizeof buf, "T = 1/f = %.3f%s, f = 1/T = %.3f%s", Quantities::autoValue(Quantity::Time, T),
                  Quantities::autoUnit(Quantity::Time, T).c_str(), Quantities::autoValue(Quantity::Frequency, F),
                  Quantities::autoUnit(Quantity::Frequency, F).c_str());
    return buf;
}

std::vector<double> fourierCurve(int kind, double a, double f, int harmonics, int width) {
    if (width < 0) return {};
    const int n = harmonics > 0 ? harmonics : 0;
    std::vector<double> y(size_t(width) + 1);
    const int k = kindOf(kind);
    for (int i = 0; i <= width; ++i) {
        const double x = f * i;
        double sum = 0;
        switch (k) {
            case Square:
                for (int h = 0; h <= n; ++h) sum += std::sin((2 * h + 1) * x) / (2 * h + 1);
                sum *= 4 * a / kPi;
                break;
            case Triangle:
                for (int h = 0; h <= n; ++h) {
                    const double o = 2 * h + 1;
                    sum += (h % 2 ? -1.0 : 1.0) * std::sin(o * x) / (o * o);
                }
                sum *= 8 * a / (kPi * kPi);
                break;
            case Sawtooth:
                for (int h = 1; h <= n + 1; ++h) sum += std::sin(h * x) / h;
                sum *= 2 * a / kPi;
                break;
            default: sum = -a * std::sin(x); break;
        }
        y[size_t(i)] = sum;
    }
    return y;
}

}  // namespace WaveformFormulas
