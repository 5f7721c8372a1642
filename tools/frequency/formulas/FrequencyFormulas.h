#pragma once
// The Frequency group's calculators on doubles in SI base units. A result
// without a finite, meaningful value is NaN, which the screens show empty.
#include <array>
#include <optional>
#include <string>

#include "core/values/Domain.h"

namespace FrequencyFormulas {

inline constexpr double kTwoPi = 6.283185307179586;

// First-order RC filter: fc = 1/(2πRC), τ = RC (0 with R or C at 0, where
// fc has no value).
struct CutOff {
    double fc, tau;
};
CutOff cutOff(double r, double c);

// Wavelength of a frequency and frequency of a wavelength in a medium of
// speed c, each divided by √εr of its own section, and fractions of λ;
// none for an εr below 1 in its section.
struct Wavelength {
    Checked lambda, frequency, threeQuarters, fiveEighths, half, quarter;
};
// Speed of the medium by its segment: air 20 °C, water 25 °C, light; none outside 0..2.
std::optional<double> mediumVelocity(int index);
Wavelength wavelength(double velocity, double f, double lambda, double epsF, double epsL);

// Parts per million: f and p (ppm) give Δf, fMIN, fMAX and the period
// difference T1; f0 and fx give p', Δx and T2 over f0 ± Δx.
struct Ppm {
    double deltaF, fMin, fMax, t1, deltaX, ppm, t2;
};
Ppm ppm(double f, double p, double f0, double fx);

// Period of f, time of n cycles at f, frequency of a period t.
struct FrequencyTime {
    double period, cyclesTime, frequency;
};
FrequencyTime frequencyTime(double f, double n, double t);

// Centre frequency of two corners, and the band edges of a centre
// frequency and a bandwidth (their geometric mean f0, their difference B).
struct Centre {
    double centre, bandwidth, q1;  // corner block
    bool cornersSwapped;           // f1 > f2: bandwidth and Q1 are NaN
    double q2, lower, upper;       // centre block
    bool bandInvalid;              // f0 ≤ 0 or B ≤ 0: no band edges
};
Centre centre(double f1, double f2, double f0, double b);

// Crystal load capacitors: C1 = C2 = 2·(CL − Cstray), the series neighbours
// of that value and an asymmetric pair of series values whose series
// combination is nearest to CL − Cstray.
enum class CrystalMessage { None, StrayAboveLoad, LoadHigh, StrayHigh };
struct Crystal {
    CrystalMessage message = CrystalMessage::None;
    double symmetric = 0, lower = 0, higher = 0;
    double c1 = 0, c2 = 0;  // 0: no pair found
    bool searched = false;  // the neighbour and pair searches ran
};
inline constexpr std::array<const char*, 5> kCrystalSeries{"E6", "E12", "E24", "E48", "E96"};
// A stored series index outside the list is E6.
int crystalSeriesIndex(long long stored);
Crystal crystal(double cl, double cstray, int seriesIndex);

// Flashlight stroboscope.
namespace Strobe {
inline constexpr double kShortest = 0.025, kLongest = 60.0;
inline constexpr double kOnShortening = 0.004, kOffShortening = 0.014;
bool inRange(double on, double off);
double frequency(double on, double off);  // NaN without a positive period
double dutyCycle(double on, double off);  // NaN without a positive period
// The PWM view's parameter for a duty cycle d: the view draws its upper
// level for (D + 1)/2 of each period, so D = 2·d − 1; no period gives −1, a
// flat dark line.
double pwmParameter(double duty);
double onInterval(double on);   // scheduled length of a lit phase
double offInterval(double off); // of a dark phase after the first
}  // namespace Strobe

}  // namespace FrequencyFormulas
