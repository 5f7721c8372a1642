#pragma once
// Resistive attenuator pads, T and Pi: design from the impedances and the
// wanted loss, and the analysis of a symmetric pad built from given
// resistors. Resistances and impedances in ohms, losses in decibels.
#include <array>

namespace AttenuatorFormulas {

enum class Pad { T, Pi };

enum class Design {
    Ok,
    ImpedanceNotPositive,  // an impedance of 0 (an empty field) or below
    LossTooLow,            // at or below the least loss the impedances allow
};

struct PadDesign {
    Design status = Design::Ok;
    // T: input series, shunt, output series. Pi: input shunt, series,
    // output shunt. NaN unless status is Ok.
    std::array<double, 3> r{};
    double minimumLossDb = 0;  // the least loss between the two impedances
};

// The least loss of a resistive pad matching zin to zout:
// 20 log10(r + sqrt(r^2 - 1)) with r = sqrt(Zhigh / Zlow); 0 for equal ones.
double minimumLossDb(double zin, double zout);

// A pad between zin and zout with lossDb. Only a loss above the minimum
// gives a pad: at the minimum one resistor is 0 (T) or open (Pi), below it
// one comes out negative, and equal impedances need more than 0 dB.
PadDesign design(Pad pad, double zin, double zout, double lossDb);
// The symmetric pad for z0: results 0 and 2 are the same arm value.
PadDesign symmetric(Pad pad, double z0, double lossDb);

struct Analysis {
    double returnLossDb = 0;   // -20 log10 |reflection|, +inf for a perfect match
    double attenuationDb = 0;  // available source power over the load's power
    double inputImpedance = 0;
};

// A symmetric pad of the arms r1 (T: each series arm; Pi: each shunt arm)
// and r2 (T: the shunt; Pi: the series arm) between a source and a load of
// z0. A shorted shunt gives +inf attenuation. Everything is NaN when z0 is
// not above 0 or two of the three values are 0.
Analysis analyse(Pad pad, double r1, double r2, double z0);

}  // namespace AttenuatorFormulas
