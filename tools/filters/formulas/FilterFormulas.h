#pragma once
// First-order active filters around one op-amp: the corner of each R-C pair,
// the pass-band gain and the gain at the corners. Values in Ω, F, Hz.
namespace FilterFormulas {

// The corner of an R-C pair: 1 / (2π R C).
double cornerFrequency(double r, double c);

struct FirstOrder {
    double fc;            // cut-off frequency
    double gain;          // pass-band voltage gain
    double gainAtCutOff;  // gain / √2
};

// Inverting: R1 into the inverting input, R2 in the feedback path.
// Low-pass: C across R2 (fc from R2 and C); high-pass: C in series with R1
// (fc from R1 and C). Gain -R2/R1.
FirstOrder invertingLowPass(double r1, double c, double r2);
FirstOrder invertingHighPass(double r1, double c, double r2);
// Non-inverting: the R1-C section sets fc, R2 (to ground) and R3 (feedback)
// the gain 1 + R3/R2. The same for the low- and the high-pass stage.
FirstOrder nonInverting(double r1, double c, double r2, double r3);

struct BandPass {
    double lower;          // the high-pass corner
    double upper;          // the low-pass corner
    double gain;           // at the band centre √(lower · upper), of the whole circuit
    double gainAtCorners;  // the same at either R-C corner
    bool wrongOrder;       // the lower corner lies above the upper one
};

// Inverting: R1 in series with C1 at the input (high-pass, lower corner),
// R2 parallel to C2 in the feedback (low-pass, upper corner). The gains are
// those of the whole transfer function -R2·jωC1 / ((1 + jωR1C1)(1 + jωR2C2)):
// -R2/R1 and -R2/R1/√2 only while the corners lie far apart.
BandPass invertingBandPass(double r1, double c1, double r2, double c2);
// Non-inverting: the R2-C2 high-pass (lower corner) and the R1-C1 low-pass
// (upper corner) into a stage of gain 1 + R4/R3. The sections load each
// other, so the gains are those of the whole transfer function
// A·sR2C2 / ((1 + sR1C1)(1 + sR2C2) + sR2C1), below A and A/√2.
BandPass nonInvertingBandPass(double r1, double c1, double r2, double c2, double r3, double r4);

}  // namespace FilterFormulas
