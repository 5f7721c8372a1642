#include "tools/pcb/ImpedanceScreen.h"

#include "platform/foundation/Lang.h"
#include "tools/pcb/PcbFields.h"

using ImpedanceFormulas::Structure;
using namespace PcbFields;

namespace {

const LangText kWidth{"Trace Width (w)", "Leitungsbreite (w)"};
const LangText kThickness{"Trace Thickness (t)", "Leitungsdicke (t)"};
const LangText kH{"Dielectric Thickness (h)", "Dicke des Dielektrikums (h)"};
const LangText kH1{"Dielectric Thickness (h<sub>1</sub>)", "Dicke des Dielektrikums (h<sub>1</sub>)"};
const LangText kS{"Trace Separation (s)", "Leitungsabstand (s)"};

struct Row {
    const char* prefix;
    LangText heading;
    std::vector<LangText> lengths;  // after w and t
    std::vector<ExampleDecl> example;
    int sub;
};

Row rowOf(Structure s) {
    const ExampleDecl w1 = ex("1", "mm", 0.001, 0.001), t43 = ex("43", "µm", 4.3e-5, 1e-6), er = exPlain("4.2", 4.2);
    const ExampleDecl h08 = ex("0.8", "mm", 0.0008, 0.001), s150 = ex("150", "µm", 1.5e-4, 1e-6);
    const ExampleDecl h16 = ex("1.6", "mm", 0.0016, 0.001);
    const auto h = ImpedanceFormulas::heading(s);
    const LangText heading{h.english, h.german};
    switch (s) {
    case Structure::SurfaceMicrostrip: return {"C5S1", heading, {kH}, {w1, t43, h16, er}, 1};
    case Structure::EdgeCoupledMicrostrip: return {"C5S2", heading, {kH, kS}, {w1, t43, h16, s150, er}, 2};
    case Structure::EmbeddedMicrostrip:
        return {"C5S3", heading, {kH1, kH}, {w1, t43, ex("1.4", "mm", 0.0014, 0.001), ex("200", "µm", 0.0002, 1e-6), er}, 3};
    case Structure::SymmetricStripline: return {"C5S4", heading, {kH}, {w1, t43, h08, er}, 4};
    case Structure::AsymmetricStripline:
        return {"C5S5", heading, {kH, kH1}, {ex("0.8", "mm", 0.0008, 0.001), t43, h08, ex("1.2", "mm", 0.0012, 0.001), er}, 5};
    case Structure::DifferentialStripline: return {"C5S6", heading, {kH, kS}, {w1, t43, h08, s150, er}, 6};
    case Structure::DualStripline: return {"C5S7", heading, {kH, kH1}, {w1, t43, h08, s150, er}, 7};
    }
    return {};
}

QString pictureName(int sub, int n) { return QString("Calc5_sub%1_pic%2").arg(sub, 2, 10, QChar('0')).arg(n, 2, 10, QChar('0')); }

ScreenDecl declare(Structure structure) {
    const Row row = rowOf(structure);
    ScreenDecl s;
    s.prefix = row.prefix;
    s.heading = row.heading;
    s.fields = {length(kWidth, 1), thickness(kThickness, 2)};
    int tag = 3;
    for (const auto& caption : row.lengths) s.fields.push_back(length(caption, tag++));
    s.fields.push_back(plain(kPermittivity));
    s.results = {{Quantity::Resistance, {"Impedance, Z<sub>0</sub>", "Impedanz, Z<sub>0</sub>"}}};
    s.example = row.example;
    s.pictures = {{.name = pictureName(row.sub, 1)}, {.name = pictureName(row.sub, 2)}};
    return s;
}

}  // namespace

ImpedanceScreen::ImpedanceScreen(Structure structure, QWidget* parent)
    : WarningScreen(declare(structure), parent), structure_(structure) {}

ImpedanceFormulas::Geometry ImpedanceScreen::geometry() const {
    if (numberOfTextFields() == 4) return {value(1), value(2), value(3), 0, value(4)};
    // The embedded microstrip asks for the whole dielectric before the trace height.
    if (structure_ == Structure::EmbeddedMicrostrip) return {value(1), value(2), value(4), value(3), value(5)};
    return {value(1), value(2), value(3), value(4), value(5)};
}

void ImpedanceScreen::doCalculation() {
    const auto g = geometry();
    const double z0 = ImpedanceFormulas::impedance(structure_, g);
    const QString warning = QString::fromStdString(ImpedanceFormulas::warning(structure_, g, Lang::isGerman()));
    // An impedance of zero or below is no reading: none shown under the warning.
    if (z0 <= 0) setResultText(0, QString());
    else setResult(0, z0);
    animateWarningLabel(warning);
}

Calc5ViewControllerSub1IPAD::Calc5ViewControllerSub1IPAD(QWidget* p) : ImpedanceScreen(Structure::SurfaceMicrostrip, p) {}
Calc5ViewControllerSub2IPAD::Calc5ViewControllerSub2IPAD(QWidget* p) : ImpedanceScreen(Structure::EdgeCoupledMicrostrip, p) {}
Calc5ViewControllerSub3IPAD::Calc5ViewControllerSub3IPAD(QWidget* p) : ImpedanceScreen(Structure::EmbeddedMicrostrip, p) {}
Calc5ViewControllerSub4IPAD::Calc5ViewControllerSub4IPAD(QWidget* p) : ImpedanceScreen(Structure::SymmetricStripline, p) {}
Calc5ViewControllerSub5IPAD::Calc5ViewControllerSub5IPAD(QWidget* p) : ImpedanceScreen(Structure::AsymmetricStripline, p) {}
Calc5ViewControllerSub6IPAD::Calc5ViewControllerSub6IPAD(QWidget* p) : ImpedanceScreen(Structure::DifferentialStripline, p) {}
Calc5ViewControllerSub7IPAD::Calc5ViewControllerSub7IPAD(QWidget* p) : ImpedanceScreen(Structure::DualStripline, p) {}

OHM_SCREEN(Calc5ViewControllerSub1IPAD, 5, 1);
OHM_SCREEN(Calc5ViewControllerSub2IPAD, 5, 2);
OHM_SCREEN(Calc5ViewControllerSub3IPAD, 5, 3);
OHM_SCREEN(Calc5ViewControllerSub4IPAD, 5, 4);
OHM_SCREEN(Calc5ViewControllerSub5IPAD, 5, 5);
OHM_SCREEN(Calc5ViewControllerSub6IPAD, 5, 6);
OHM_SCREEN(Calc5ViewControllerSub7IPAD, 5, 7);
