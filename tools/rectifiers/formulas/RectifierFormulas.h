#pragma once
// Diode rectifiers fed with a sine of peak vin, diodes of forward voltage vf,
// driving a load r (and a smoothing capacitor c at input frequency f). A
// diode conducts only above its drop: a peak below it has no output to speak
// of (exactly at it, 0 V).
#include "core/values/Domain.h"

namespace RectifierFormulas {

inline constexpr DomainWarning kBelowDiodeDrop{
    "belowDiodeDrop", "The peak input voltage lies below the diode drop: the diodes never conduct.",
    "Die Spitzeneingangsspannung liegt unter der Diodenspannung: die Dioden leiten nie."};
inline constexpr DomainWarning kRippleAbovePeak{
    "rippleAbovePeak", "The capacitor is too small for this load: the ripple would exceed the peak output voltage.",
    "Der Kondensator ist für diese Last zu klein: die Welligkeit wäre größer als die Ausgangsspitzenspannung."};

struct Plain {
    Checked voutPeak, vdc, vripple, idc, power;
};
// Half wave, no capacitor: the mean of a half sine and its ripple factor 1.21.
Plain halfWave(double vin, double vf, double r);

enum class Kind { HalfWave, Bridge, CentreTap };

struct Smoothed {
    Checked voutPeak;
    Checked vdcNoC;   // mean without the capacitor
    Checked vpp;      // peak-to-peak ripple with the capacitor
    Checked vdc;      // mean with the capacitor
    Checked current;  // load current at the peak output voltage
    Checked power;
};
// Capacitor-input filter: the capacitor carries the load between recharges,
// once per period for a half wave and twice for the full-wave circuits. The
// ripple formula holds while the ripple stays below the peak.
Smoothed smoothed(Kind kind, double vin, double vf, double r, double c, double f);

}  // namespace RectifierFormulas
