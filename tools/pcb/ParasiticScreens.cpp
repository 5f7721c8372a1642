#include "tools/pcb/ParasiticScreens.h"

#include "platform/foundation/Lang.h"
#include "platform/store/Settings.h"
#include "tools/pcb/PcbFields.h"
#include "tools/pcb/formulas/ViaFormulas.h"

using namespace PcbFields;

namespace {

std::vector<PictureDecl> pictures(int sub) {
    const QString base = QString("Calc5_sub%1_pic").arg(sub, 2, 10, QChar('0'));
    return {{.name = base + "01"}, {.name = base + "02"}};
}

ScreenDecl viaDecl() {
    ScreenDecl s;
    s.prefix = "C5S8";
    s.heading = "PCB Via RLC";
    s.fields = {length({"Via Hole Diameter (d)", "Via Durchmesser (d)"}, 1),
                length({"Plating Thickness (t)", "Dicke des Kupfers (t)"}, 2),
                length({"Dielectric Thickness (h)", "Dicke des Dielektrikums (h)"}, 3),
                length({"Pad Diameter Around Via (d<sub>1</sub>)", "Pad Durchmesser rund um Via (d<sub>1</sub>)"}, 4),
                length({"Antipad Diameter (d<sub>2</sub>)", "Freistellungsdurchmesser (d<sub>2</sub>)"}, 5),
                plain(kPermittivity)};
    s.results = {{Quantity::Area, {"Via Area", "Via Fläche"}},
                 {Quantity::Resistance, {"Via Resistance", "Via Widerstand"}},
                 {Quantity::Inductance, {"Via Inductance", "Via Induktivität"}},
                 {Quantity::Capacitance, {"Via Capacitance", "Via Kapazität"}}};
    s.example = {ex("0.3", "mm", 0.0003, 0.001), ex("43", "µm", 0.000043, 0.000001), ex("1.5", "mm", 0.0015, 0.001),
                 ex("0.6", "mm", 0.0006, 0.001), ex("0.8", "mm", 0.0008, 0.001), exPlain("4.2", 4.2)};
    s.pictures = pictures(8);
    return s;
}

ScreenDecl planeDecl() {
    ScreenDecl s;
    s.prefix = "C5S9";
    s.heading = {"PCB plane LC", "PCB Fläche LC"};
    s.fields = {length({"Width (w)", "Breite (w)"}, 1), length({"Length (l)", "Länge (l)"}, 2),
                length({"Height (h)", "Höhe (h)"}, 3), plain(kPermittivity),
                plain({"Relative Permeability (µ<sub>r</sub>)", "Relative Permeabilität (µ<sub>r</sub>)"})};
    s.results = {{Quantity::Capacitance, {"Capacitance", "Kapazität"}},
                 {Quantity::Inductance, {"Inductance", "Induktivität"}}};
    s.example = {ex("10", "mm", 0.01, 0.001), ex("10", "mm", 0.01, 0.001), ex("1", "mm", 0.001, 0.001),
                 exPlain("4.2", 4.2), exPlain("1.0", 1.0)};
    s.pictures = pictures(9);
    return s;
}

ScreenDecl coaxDecl() {
    ScreenDecl s;
    s.prefix = "C5S10";
    s.heading = {"Coaxial Cable Impedance", "Impedanz eines Koaxialkabels"};
    s.fields = {length({"Inner Diameter (D<sub>i</sub>)", "Innerer Durchmesser (D<sub>i</sub>)"}, 1),
                length({"Outer Diameter (D<sub>o</sub>)", "Äußerer Durchmesser (D<sub>o</sub>)"}, 2),
                plain(kPermittivity)};
    s.results = {{Quantity::Resistance, {"Impedance, Z<sub>0</sub>", "Impedanz, Z<sub>0</sub>"}},
                 {Quantity::CapacitancePerLength, {"Capacity", "Kapazität"}},
                 {Quantity::InductancePerLength, {"Inductivity", "Induktivität"}}};
    s.example = {ex("1", "mm", 0.001, 0.001), ex("10", "mm", 0.01, 0.001), exPlain("4.2", 4.2)};
    s.pictures = pictures(10);
    return s;
}

}  // namespace

Calc5ViewControllerSub8IPAD::Calc5ViewControllerSub8IPAD(QWidget* parent) : WarningScreen(viaDecl(), parent) {}

void Calc5ViewControllerSub8IPAD::doCalculation() {
    const auto v = ViaFormulas::via(value(1), value(2), value(3), value(4), value(5), value(6));
    // A barrel of no copper has no bound on its resistance; any other "∞" is beyond doubles.
    setResult(0, Domain::finiteOrBeyond(v.area));
    setResult(1, Domain::finiteOrBeyond(v.resistance, v.area == 0));
    setResult(2, v.inductance);
    setResult(3, v.capacitance);
    animateWarningLabel(value(5) > value(4) ? QString()
                                            : Lang::text("Warning: d1 must be smaller than d2",
                                                         "Achtung: d1 muss kleiner als d2 sein!"));
}

Calc5ViewControllerSub9IPAD::Calc5ViewControllerSub9IPAD(QWidget* parent) : CalculatorScreen(planeDecl(), parent) {}

void Calc5ViewControllerSub9IPAD::doCalculation() {
    const auto p = ViaFormulas::planePair(value(1), value(2), value(3), value(4), value(5));
    setResult(0, p.capacitance);
    setResult(1, Domain::finiteOrBeyond(p.inductance, value(1) == 0));
}

Calc5ViewControllerSub10IPAD::Calc5ViewControllerSub10IPAD(QWidget* parent) : WarningScreen(coaxDecl(), parent) {}

void Calc5ViewControllerSub10IPAD::exampleButtonPressed() {
    WarningScreen::exampleButtonPressed();
    keys().set(ohm::TemplateKey::US, 2, 1);
    applyManualLoadChanges();
}

void Calc5ViewControllerSub10IPAD::doCalculation() {
    const auto c = ViaFormulas::coax(value(1), value(2), value(3));
    setResult(0, c.z0);
    setResult(1, c.capPerFoot);
    setResult(2, c.indPerFoot);
    animateWarningLabel(value(1) < value(2) ? QString()
                                            : Lang::text("Warning: D(inner) must be smaller than D(outer)",
                                                         "Achtung: D(innen) muss kleiner als D(außen) sein!"));
}

OHM_SCREEN(Calc5ViewControllerSub8IPAD, 5, 8);
OHM_SCREEN(Calc5ViewControllerSub9IPAD, 5, 9);
OHM_SCREEN(Calc5ViewControllerSub10IPAD, 5, 10);
