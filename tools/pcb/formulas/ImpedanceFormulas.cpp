#include "tools/pcb/formulas/ImpedanceFormulas.h"

#include <cmath>
#include <cstdio>

namespace ImpedanceFormulas {

namespace {

// The logarithms from their parts: 5.98·h overflows near the largest double
// where the impedance does not.
double microstripLog(const Geometry& g) { return std::log(5.98) + std::log(g.h) - std::log(0.8 * g.w + g.t); }
// The plane spacing b of the striplines is 2h + t.
double striplineLog(const Geometry& g) {
    return std::log(3.8) + std::log(g.h + 0.5 * g.t) - std::log(0.8 * g.w + g.t);
}

std::string fill(const char* format, double r) {
    std::string out = format;
    const auto at = out.find("%@");
    return out.replace(at, 2, ratioText(r));
}

// Text a when set, then "\n" and b: the two-line form of the striplines.
std::string join(const std::string& a, const std::string& b) { return a.empty() ? b : a + "\n" + b; }

// A further line: after a kept line break, or on a line of its own.
std::string appendLine(const std::string& text, const std::string& line) {
    if (text.empty()) return line;
    return text.back() == '\n' ? text + line : text + "\n" + line;
}

bool within(double r, double lo, double hi) { return r >= lo && r <= hi; }

std::string widthLine(double r, const char* range, bool de) {
    // range "0.1 - 2.0"
    std::string en = std::string("Warning: valid for w/h from ") + range + " (w/h = %@)!";
    std::string ge = std::string("Achtung: gültig für w/h von ") + range + " (w/h = %@)!";
    return fill((de ? ge : en).c_str(), r);
}

std::string permittivityLine(double er, bool de) {
    if (within(er, 1, 15)) return {};
    return fill(de ? "Achtung: gültig für εr von 1 - 15 (εr = %@)!" : "Warning: valid for εr from 1 - 15 (εr = %@)!", er);
}

std::string striplineLines(const Geometry& g, bool de) {
    const double b = 2 * g.h + g.t;
    const double rw = g.w / (b - g.t);
    const double rt = g.t / b;
    const std::string w = rw < 0.35 ? std::string()
                                    : fill(de ? "Achtung: gültig für w/(b-t) kleiner als 0.35 (w/(b-t) = %@)!"
                                              : "Warning: valid for w/(b-t) smaller than 0.35 (w/(b-t) = %@)!",
                                           rw);
    const std::string t = rt < 0.25 ? std::string()
                                    : fill(de ? "Achtung: gültig für t/b kleiner als 0.25 (t/b = %@)!"
                                              : "Warning: valid for t/b smaller than 0.25 (t/b = %@)!",
                                           rt);
    return w.empty() && t.empty() ? std::string() : join(w, t);
}

}  // namespace

double impedance(Structure s, const Geometry& g) {
    switch (s) {
    case Structure::SurfaceMicrostrip: return 87 / std::sqrt(g.er + 1.41) * microstripLog(g);
    case Structure::EdgeCoupledMicrostrip:
        return 174 / std::sqrt(g.er + 1.41) * microstripLog(g) * (1 - 0.48 * std::exp(-0.96 * g.x / g.h));
    case Structure::EmbeddedMicrostrip: {
        // expm1: for a cover far thinner than the height 1 − e^−u is u, not 0.
        const double eeff = g.er * -std::expm1(-1.55 * g.x / g.h);
        return 60 / std::sqrt(eeff) * microstripLog(g);
    }
    case Structure::SymmetricStripline: return 60 / std::sqrt(g.er) * striplineLog(g);
    case Structure::AsymmetricStripline: return 80 / std::sqrt(g.er) * striplineLog(g) * (1 - g.h / (4 * g.x));
    case Structure::DifferentialStripline: {
        const double b = 2 * g.h + g.t;
        return 120 / std::sqrt(g.er) * striplineLog(g) * (1 - 0.347 * std::exp(-2.9 * g.x / b));
    }
    case Structure::DualStripline: return 80 / std::sqrt(g.er) * striplineLog(g) * (1 - g.h / (4 * (g.h + g.x + g.t)));
    }
    return NAN;
}

Heading heading(Structure s) {
    switch (s) {
    case Structure::SurfaceMicrostrip: return {"Surface Microstrip Impedance", "Impedanz einer einzelnen Leitung"};
    case Structure::EdgeCoupledMicrostrip:
        return {"Edge-Coupled Surface Microstrip Impedance", "Impedanz einer differenziellen Leitungsstruktur"};
    case Structure::EmbeddedMicrostrip:
        return {"Embedded Microstrip Impedance", "Impedanz einer eingebetteten einzelnen Leitung"};
    case Structure::SymmetricStripline:
        return {"Embedded Symmetric Microstrip Impedance", "Impedanz einer eingebetteten symmetrischen einzelnen Leitung"};
    case Structure::AsymmetricStripline:
        return {"Embedded Asymmetric Microstrip Impedance", "Impedanz einer eingebetteten asymmetrischen einzelnen Leitung"};
    case Structure::DifferentialStripline:
        return {"Embedded Differential Microstrip Impedance", "Impedanz einer eingebetteten differentiellen Leitungsstruktur"};
    case Structure::DualStripline:
        return {"Dual Stripline Impedance Calculator", "Impedanz einer eingebetteten übereinanderliegenden Leitungsstruktur"};
    }
    return {"", ""};
}

std::string ratioText(double r) {
    if (std::isnan(r)) return "–";  // no ratio, never a word
    if (std::isinf(r)) return r > 0 ? "∞" : "-∞";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6f", r);
    std::string s = buf;
    while (s.size() > 1 && s.back() == '0' && s[s.size() - 2] != '.') s.pop_back();
    if (s == "-0.0") s = "0.0";
    return s;
}

std::string warning(Structure s, const Geometry& g, bool de) {
    const double rw = g.w / g.h;
    std::string text;
    switch (s) {
    case Structure::SurfaceMicrostrip:
    case Structure::EdgeCoupledMicrostrip: {
        const std::string w = within(rw, 0.1, 2.0) ? std::string() : widthLine(rw, "0.1 - 2.0", de);
        const std::string e = permittivityLine(g.er, de);
        if (!w.empty() || !e.empty()) text = join(w, e);
        break;
    }
    case Structure::EmbeddedMicrostrip: {
        const double q = g.x / g.h;
        const std::string w = within(rw, 0.1, 2.0) ? std::string() : widthLine(rw, "0.1 - 2.0", de);
        const std::string h = q >= 1.2 ? std::string()
                                       : fill(de ? "Achtung: gültig für h1/h größer als 1.2 (h1/h = %@)!"
                                                 : "Warning: valid for h1/h greater than 1.2 (h1/h = %@)!",
                                              q);
        if (!w.empty() || !h.empty()) text = join(w, h);
        break;
    }
    case Structure::AsymmetricStripline: {
        text = striplineLines(g, de);
        const double q = g.x / g.h;
        if (!(q >= 1))
            text = appendLine(text, fill(de ? "Achtung: h ist die nähere Ebene, h1/h muss mindestens 1 sein (h1/h = %@)!"
                                      : "Warning: h is the nearer plane, h1/h must be at least 1 (h1/h = %@)!",
                                   q));
        break;
    }
    case Structure::SymmetricStripline:
    case Structure::DifferentialStripline:
    case Structure::DualStripline: text = striplineLines(g, de); break;
    }
    if (text.empty() && !(impedance(s, g) > 0) && !std::isnan(impedance(s, g)))
        text = de ? "Achtung: außerhalb des Gültigkeitsbereichs, keine Impedanz!" : "Warning: out of range, no impedance!";
    return text;
}

}  // namespace ImpedanceFormulas
