#include "tools/logic/formulas/LogicCircuits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace LogicCircuits {

bool sr(bool set) { return set; }

std::optional<bool> jk(bool j, bool k, bool q) {
    if (j && k) return !q;
    if (j) return true;
    if (k) return false;
    return std::nullopt;
}

bool d(bool d) { return d; }

std::optional<bool> t(bool t, bool q) {
    if (t) return !q;
    return std::nullopt;
}

RippleCounter::RippleCounter(bool down) : down_(down) { reset(); }

void RippleCounter::reset() {
    // The down counter starts with every flag set and every Q-bar LED dark,
    // so it shows 0 and its first edge 7; each LED is the complement of its
    // flag from the reset on.
    flags_.fill(down_);
    leds_.fill(false);
}

void RippleCounter::clock() { stage(0); }

void RippleCounter::stage(int i) {
    const bool old = flags_[size_t(i)];
    leds_[size_t(i)] = down_ ? old : !old;
    flags_[size_t(i)] = !old;
    if (old && i < 2) stage(i + 1);
}

bool gate(Gate g, bool a, bool b) {
    switch (g) {
    case Gate::Buffer: return a;
    case Gate::Inverter: return !a;
    case Gate::And: return a && b;
    case Gate::Or: return a || b;
    case Gate::Nand: return !(a && b);
    case Gate::Nor: return !(a || b);
    case Gate::Xor: return a != b;
    case Gate::Xnor: return a == b;
    }
    return false;
}

int inputCount(Gate g) { return g == Gate::Buffer || g == Gate::Inverter ? 1 : 2; }

namespace {

// Levels of the published interface standards and datasheets: 74-series
// TTL; 74HC at 5 V; JESD8-C LVTTL (3.3 V); CMOS on 3.3, 1.8 and 1.2 V by the
// 74HC datasheets' rule (inputs 0.7/0.3 VCC; outputs VCC-0.1 / 0.1 V at
// 20 uA, taken to the lower supplies); JESD8-5 (2.5 V); 74HCT; LVCMOS
// (3.3 V) with the CMOS thresholds rounded to 2.3 / 1.0 V; LVPECL as 100K ECL referred to a 3.3 V
// VCC (VOH VCC-1.025, VIH VCC-1.165, VIL VCC-1.475, VOL VCC-1.62);
// 10KH ECL on VEE = -5.2 V (VOH -0.98, VIH -1.13, VIL -1.48, VOL -1.63).
// Vt is the switching threshold between VIL and VIH.
const Levels kFamilies[kFamilyCount] = {
    {"TTL (5V)", 5.0, 2.4, 2.0, 0.8, 1.5, 0.4},
    {"CMOS (5V)", 5.0, 4.9, 3.5, 1.5, 2.5, 0.1},
    {"LVTTL (3.3V)", 3.3, 2.4, 2.0, 0.8, 1.5, 0.4},
    {"CMOS (3.3V)", 3.3, 3.0, 2.31, 0.99, 1.65, 0.4},
    {"CMOS (2.5V)", 2.5, 2.3, 1.7, 0.7, 1.2, 0.2},
    {"CMOS (1.8V)", 1.8, 1.7, 1.26, 0.54, 0.9, 0.1},
    {"CMOS (1.2V)", 1.2, 1.1, 0.84, 0.36, 0.6, 0.1},
    {"HCT (5V)", 5.0, 4.5, 2.0, 0.8, 1.4, 0.4},
    {"LVCMOS (3.3V)", 3.3, 2.9, 2.3, 1.0, 1.65, 0.4},
    {"LVPECL (3.3V)", 3.3, 2.275, 2.135, 1.825, 1.98, 1.68},
    {"ECL (-5.2V)", -5.2, -0.98, -1.13, -1.48, -1.3, -1.63},
};

}  // namespace

const Levels& family(int row) { return kFamilies[row >= 0 && row < kFamilyCount ? row : 0]; }

double levelHeight(const Levels& l, double volts, double height) {
    const double lo = std::min(0.0, l.vcc), hi = std::max(0.0, l.vcc);
    if (!(hi > lo) || !std::isfinite(height)) return 0;
    return std::clamp(height * (volts - lo) / (hi - lo), 0.0, std::max(0.0, height));
}

Rails rails(const Levels& l) {
    if (l.vcc < 0) return {"GND", 0.0, "VEE", l.vcc};
    return {"VCC", l.vcc, "GND", 0.0};
}

std::string voltsText(double v) {
    if (!std::isfinite(v) || std::fabs(v) > 1e6) return {};
    // By hand, not printf: the program's locale may use a decimal comma.
    const long tenths = std::lround(v * 10);
    const long a = std::labs(tenths);
    std::string s = (tenths < 0 ? "-" : "") + std::to_string(a / 10);
    if (a % 10) s += "." + std::to_string(a % 10);
    return s + "V";
}

}  // namespace LogicCircuits
