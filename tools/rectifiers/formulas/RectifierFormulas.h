#pragma once
// Diode rectifiers fed with a sine of peak vin, diodes of forward voltage vf,
// driving a load r (and a smoothing capacitor c at input frequency f).
namespace RectifierFormulas {

struct Plain {
    double voutPeak, vdc, vripple, idc, power;
};
// Half wave, no capacitor: the mean of a half sine and its ripple factor 1.21.
Plain halfWave(double vin, double vf, double r);

enum class Kind { HalfWave, Bridge, CentreTap };

struct Smoothed {
    double voutPeak;
    double vdcNoC;   // mean without the capacitor
    double vpp;      // peak-to-peak ripple with the capacitor
    double vdc;      // mean with the capacitor
    double current;  // load current at the peak output voltage
    double power;
};
// Capacitor-input filter: the capacitor carries the load between recharges,
// once per period for a half wave and twice for the full-wave circuits.
Smoothed smoothed(Kind kind, double vin, double vf, double r, double c, double f);

}  // namespace RectifierFormulas
