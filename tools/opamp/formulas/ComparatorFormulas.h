#pragma once
// The single-supply op-amp comparator and the two Schmitt triggers: the
// reference and switching thresholds, the output decision, the input range of
// the slider and where the graph's lines lie. Ohms and volts; the output is
// 0 V (low) or V+ (high).
namespace ComparatorFormulas {

enum class Configuration { Inverting, NonInverting };
// 0 is "Inverting"; any other stored number means "Non-Inverting".
Configuration configurationOf(long long stored);

// VREF = V+·R2/(R1 + R2): the divider R1 (from V+) over R2 (to ground).
double reference(double r1, double r2, double vPlus);

// No memory. VIN = VREF gives the high output in both configurations, and so
// does a reference that is not a number.
bool comparatorHigh(Configuration c, double vin, double vref);

// The input slider runs from 0 to V+; a negative or unreadable V+ gives 0.
float inputMaximum(double vPlus);
float clampInput(float vin, double vPlus);

struct Thresholds {
    double low = 0;        // VL
    double high = 0;       // VH
    bool clamped = false;  // a threshold left 0..V+ and was held at the limit
};

// Non-inverting trigger: VIN reaches the non-inverting input through R3, R4
// feeds the output back; the inverting input sits at VREF of R1/R2.
Thresholds nonInvertingThresholds(double r1, double r2, double r3, double r4, double vPlus);
// Inverting trigger: R1 from V+, R2 to ground and the feedback R3 meet at the
// non-inverting input; VIN drives the inverting one.
Thresholds invertingThresholds(double r1, double r2, double r3, double vPlus);

struct Decision {
    bool high = false;         // the output after this update
    double comparedWith = 0;   // the threshold the input was compared with
    double inEffect = 0;       // the threshold that holds from now on
};
// High compares with VL and goes low below it; low compares with VH and goes
// high from it on.
Decision nonInvertingStep(bool wasHigh, const Thresholds& t, double vin);
// High compares with VH and goes low above it; low compares with VL and goes
// high from it down.
Decision invertingStep(bool wasHigh, const Thresholds& t, double vin);

// The graph picture is drawn for a width of 500 with 0 V 7 above its bottom
// edge and V+ 48 below its top edge, both scaled by the width.
struct GraphFrame {
    float x = 0, y = 0, w = 0, h = 0;
};
// Height of the voltage v above the picture's bottom edge; a height that is
// not a number lies on the bottom edge, and none leaves the picture.
float lineHeight(const GraphFrame& g, double v, double vPlus);
// The y of a line view for v in the coordinates of the frame.
float lineY(const GraphFrame& g, double v, double vPlus);

}  // namespace ComparatorFormulas
