#pragma once
// Ohm's law with its unit ranges, RMS values of ten waveforms, the colour of
// a wavelength, the speed of sound and a component's passive cooling.
#include <string>

#include "core/values/Domain.h"

namespace OhmsLaw {

// Field numbers of the four quantities.
enum Quantity { R = 1, I = 2, U = 3, P = 4 };

// The given pair: the two fields typed into most recently.
struct Pair {
    int older = 0;
    int newer = 0;
};
// Typing into the newer field keeps the pair; a third field drops the older.
Pair afterEdit(Pair p, int field);
// Segment 0..5 of a valid pair (both 1..4 and different), else -1.
int segmentOf(Pair p);
// The pair of segment 0..5; any other segment has no pair.
Pair pairOfSegment(int segment);
// The formula type stored with saved calculations: 1..6 by segment, 0 for none.
int formulaTypeOf(int segment);

struct Values {
    double r = 0, i = 0, u = 0, p = 0;
};
// The two quantities outside segment's pair, computed from the two inside it.
Values solve(int segment, Values given);

// How a computed value is shown: the unit of its field that the automatic
// prefix picks at `digits` fraction digits, the value in that unit and the
// unit's factor to the base unit. `valid` is false for a value that is not
// a number, which shows nothing.
struct Shown {
    std::string unit;
    std::string baseUnit;
    double scaled = 0;
    double factor = 1;
    bool valid = false;
};
Shown show(Quantity q, double value, int digits = -1);

}  // namespace OhmsLaw

namespace Rms {

inline constexpr int kWaveforms = 10;

struct Results {
    double vrms = 0;   // from the first field
    double vpeak = 0;  // from the RMS field
    double vpp = 0;    // from the RMS field
};
// Waveform 0..9; v1 is a peak voltage, or a peak-to-peak voltage when
// `peakToPeakInput`; v2 an RMS voltage; duty the ratio ti/T. Another
// waveform gives zeros.
Results compute(int waveform, bool peakToPeakInput, double v1, double v2, double duty);
// Only the waveforms symmetric about zero take a peak-to-peak input.
bool peakToPeakAllowed(int waveform);
// Only the square pulse (2) and the sawtooth pulse depend on ti/T.
bool usesDuty(int waveform);
inline constexpr DomainWarning kDutyOutside{
    "dutyOutside", "Input range must be between 0 - 1! ti/T is the pulse's share of the period.",
    "Eingabebereich muss zwischen 0 - 1 liegen! ti/T ist der Anteil des Impulses an der Periode."};
inline constexpr DomainWarning kNoPulse{"noPulse", "With ti/T = 0 there is no pulse: no peak gives that RMS voltage.",
                                        "Mit ti/T = 0 gibt es keinen Impuls: keine Spitze ergibt diese RMS-Spannung."};

}  // namespace Rms

namespace NmColor {

inline constexpr double kMinNm = 380;
inline constexpr double kMaxNm = 780;

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
bool inRange(double nm);  // both ends included
Rgb rgbOf(double nm);
// "0xFF (255)"
std::string componentText(int value);

}  // namespace NmColor

namespace SoundSpeed {

// A temperature typed in "°C", "F" or "K" (any other unit counts as °C).
double toCelsius(double value, const std::string& unit);
// Speed of sound in dry air, m/s; none below absolute zero.
inline constexpr DomainWarning kBelowAbsoluteZero{
    "belowAbsoluteZero", "The temperature lies below absolute zero (−273.15 °C), where nothing is.",
    "Die Temperatur liegt unter dem absoluten Nullpunkt (−273,15 °C), darunter gibt es nichts."};
Checked inAir(double celsius);
double travelTime(double distance, double speed);
double travelDistance(double speed, double time);

}  // namespace SoundSpeed

namespace PassiveCooling {

// Heat-transfer coefficient of PCB copper, W/(cm^2 K).
inline constexpr double kCopperH = 0.001;
inline constexpr DomainWarning kJunctionNotAboveAmbient{
    "junctionNotAboveAmbient", "The junction temperature must lie above the ambient temperature.",
    "Die Sperrschichttemperatur muss über der Umgebungstemperatur liegen."};
inline constexpr DomainWarning kPowerAboveShed{
    "powerAboveShed", "The expected power is more than the part can shed between these temperatures.",
    "Die erwartete Leistung ist mehr, als das Bauteil zwischen diesen Temperaturen abgeben kann."};
// Most power dissipated with an ideal heat sink, W; none with the junction
// below the ambient (equal: 0 W).
Checked maxPower(double tj, double ta, double thetaJc, double thetaCs);
// Copper area that sheds pd, in m^2; none where pd is more than the part
// sheds even with an ideal sink (exactly that much: unbounded).
Checked copperArea(double tj, double ta, double thetaJc, double thetaCs, double pd);

}  // namespace PassiveCooling
