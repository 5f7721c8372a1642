#include "tools/rectifiers/formulas/RectifierFormulas.h"

#include <numbers>

namespace RectifierFormulas {

Plain halfWave(double vin, double vf, double r) {
    Plain p{};
    p.voutPeak = vin - vf;
    p.vdc = p.voutPeak / std::numbers::pi;
    p.vripple = 1.21 * p.vdc;
    p.idc = p.vdc / r;
    p.power = r * p.idc * p.idc;
    return p;
}

Smoothed smoothed(Kind kind, double vin, double vf, double r, double c, double f) {
    Smoothed s{};
    double recharges = 2;
    switch (kind) {
    case Kind::HalfWave:
        s.voutPeak = vin - vf;
        s.vdcNoC = s.voutPeak / std::numbers::pi;
        recharges = 1;
        break;
    case Kind::Bridge:
        s.voutPeak = vin - 2 * vf;  // two diodes in the current path
        s.vdcNoC = 2 * s.voutPeak / std::numbers::pi;
        break;
    case Kind::CentreTap:
        s.voutPeak = vin * 0.5 - vf;  // each half of the winding gives half
        s.vdcNoC = 2 * s.voutPeak / std::numbers::pi;
        break;
    }
    s.current = s.voutPeak / r;
    s.vpp = s.current / (recharges * f * c);
    s.vdc = s.voutPeak - 0.5 * s.vpp;
    s.power = r * s.current * s.current;
    return s;
}

}  // namespace RectifierFormulas
