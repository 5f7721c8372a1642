#pragma once
// Empirical trace impedances of the IPC-2141 family, lengths in any one unit
// (only ratios enter), and the ranges they hold in with their warnings.
#include <string>

namespace ImpedanceFormulas {

enum class Structure {
    SurfaceMicrostrip,     // w, t, h, er
    EdgeCoupledMicrostrip, // w, t, h, s, er (differential)
    EmbeddedMicrostrip,    // w, t, h1 (dielectric over the plane), h (trace height), er
    SymmetricStripline,    // w, t, h (each side), er
    AsymmetricStripline,   // w, t, h (nearer plane), h1 (farther plane), er
    DifferentialStripline, // w, t, h, s, er (differential)
    DualStripline          // w, t, h, h1, er
};

// The fourth length of a structure (s or h1); unused for the four-field ones.
struct Geometry {
    double w = 0, t = 0, h = 0, x = 0, er = 0;
};

double impedance(Structure s, const Geometry& g);

// The structure's screen heading, UTF-8: what its tile in the group's strip,
// listed only by number, is called as well.
struct Heading {
    const char* english;
    const char* german;
};
Heading heading(Structure s);
constexpr int structureCount = 7;

// A ratio as the warnings write it: "." and one to six fraction digits;
// "∞", "-∞" and "–" where it is no number, as the results show them.
std::string ratioText(double r);

// The warning for the inputs: empty in range. Lines are joined the way the
// striplines show two: "first\nsecond", with the line break kept when only
// the first applies. An impedance of zero or below is always out of range.
std::string warning(Structure s, const Geometry& g, bool german);

}  // namespace ImpedanceFormulas
