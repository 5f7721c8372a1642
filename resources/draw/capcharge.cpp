// Draws the pictures of the Capacitor Charge and Energy calculators into the
// resources folder: the circuits (with the US zigzag as "-us") and the
// formula pictures (with the voltage letter V as "-v"). Black lines on a
// transparent ground; the screens write the input values beside the parts.
//
//   g++ -std=c++20 -fPIC capcharge.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_capcharge
//   QT_QPA_PLATFORM=offscreen /tmp/draw_capcharge ..
#include <QGuiApplication>

#include "formula_kit.h"
#include "schematic_kit.h"

using namespace schem;

namespace {

QString outDir;
bool failed = false;

void save(Sheet& s, const QString& name) {
    if (!s.save(outDir, name)) failed = true;
}

// A DC source charging C through R: 400 x 200, names above or left of the
// parts, room for their values below or right of them.
void energyCircuit(ResistorStyle style) {
    Sheet s(400, 200);
    QPainter& p = s.p();
    const double top = 45, bottom = 160, left = 50, right = 330;
    source(p, {left, top}, {left, bottom}, SourceKind::DC);
    resistor(p, {left, top}, {230, top}, style);
    wire(p, {{230, top}, {right, top}});
    capacitor(p, {right, top}, {right, bottom});
    wire(p, {{right, bottom}, {left, bottom}});
    label(p, {140, top - 22}, "R");
    label(p, {right + 22, (top + bottom) / 2 - 14}, "C", Qt::AlignLeft | Qt::AlignVCenter);
    save(s, style == ResistorStyle::US ? "Calc35Sub2_pic01-us" : "Calc35Sub2_pic01");
}

// Charging: the source V0 charges C through R. Discharging: C, charged to
// V0, discharges through R. 360 x 200, both with a "-us" and a "-v" look.
void chargingCircuit(ResistorStyle style, QChar v, bool discharge) {
    Sheet s(360, 200);
    QPainter& p = s.p();
    const double top = 45, bottom = 160, left = 50, right = 300;
    if (discharge) {
        wire(p, {{left, top}, {120, top}});
        resistor(p, {120, top}, {220, top}, style);
        wire(p, {{220, top}, {right, top}});
        capacitor(p, {left, top}, {left, bottom});
        wire(p, {{right, top}, {right, bottom}, {left, bottom}});
        label(p, {left + 22, (top + bottom) / 2}, QString(v) + "_0", Qt::AlignLeft | Qt::AlignVCenter);
        label(p, {left - 22, (top + bottom) / 2 - 14}, "C", Qt::AlignRight | Qt::AlignVCenter);
        arrow(p, {235, top + 14}, {285, top + 14});
        label(p, {260, top + 30}, "I", Qt::AlignTop);
    } else {
        source(p, {left, top}, {left, bottom}, SourceKind::DC);
        resistor(p, {left, top}, {200, top}, style);
        wire(p, {{200, top}, {right, top}});
        capacitor(p, {right, top}, {right, bottom});
        wire(p, {{right, bottom}, {left, bottom}});
        label(p, {left + 26, (top + bottom) / 2}, QString(v) + "_0", Qt::AlignLeft | Qt::AlignVCenter);
        label(p, {right + 22, (top + bottom) / 2 - 14}, "C", Qt::AlignLeft | Qt::AlignVCenter);
    }
    label(p, {discharge ? 170.0 : 125.0, top - 22}, "R");
    QString name = discharge ? "Calc35Sub1_pic06" : "Calc35Sub1_pic05";
    if (style == ResistorStyle::US) name += "-us";
    if (v == 'V') name += "-v";
    save(s, name);
}

// A supply feeding a load switch (its on-resistance drawn inside the box)
// and the load RL parallel to CL: 460 x 220.
void inrushCircuit(ResistorStyle style, QChar v) {
    Sheet s(460, 220);
    QPainter& p = s.p();
    const double top = 50, bottom = 180, left = 45, node = 330, cap = 420;
    source(p, {left, top}, {left, bottom}, SourceKind::DC);
    wire(p, {{left, top}, {130, top}});
    p.drawRect(QRectF(130, top - 30, 130, 60));
    resistor(p, {130, top}, {260, top}, style);
    label(p, {195, top - 45}, "Load Switch", Qt::AlignCenter, 13);
    label(p, {195, top + 6}, "R_ON", Qt::AlignTop, 13);
    wire(p, {{260, top}, {cap, top}});
    dot(p, {node, top});
    resistor(p, {node, top}, {node, bottom}, style);
    capacitor(p, {cap, top}, {cap, bottom});
    wire(p, {{cap, bottom}, {left, bottom}});
    dot(p, {node, bottom});
    label(p, {node - 14, (top + bottom) / 2}, "R_L", Qt::AlignRight | Qt::AlignVCenter);
    label(p, {cap - 16, (top + bottom) / 2 - 16}, "C_L", Qt::AlignRight | Qt::AlignVCenter);
    label(p, {left + 26, (top + bottom) / 2}, QString(v) + "_IN", Qt::AlignLeft | Qt::AlignVCenter);
    label(p, {node + 8, top - 20}, QString(v) + "_OUT", Qt::AlignLeft | Qt::AlignVCenter);
    QString name = "Calc35Sub3_pic01";
    if (style == ResistorStyle::US) name += "-us";
    if (v == 'V') name += "-v";
    save(s, name);
}

// The PNP current source from a 12 V rail charging C: 440 x 300. Two diodes
// and R1 hold the base, RE sets the current.
void constantCurrentCircuit(ResistorStyle style, QChar v) {
    Sheet s(440, 300);
    QPainter& p = s.p();
    const double rail = 30, gnd = 270, left = 40, bias = 130, col = 290;
    source(p, {left, rail}, {left, gnd}, SourceKind::DC);
    label(p, {left + 26, (rail + gnd) / 2}, "12 V", Qt::AlignLeft | Qt::AlignVCenter);
    wire(p, {{left, rail}, {col, rail}});
    dot(p, {bias, rail});
    diode(p, {bias, rail}, {bias, 95});
    diode(p, {bias, 95}, {bias, 160});
    label(p, {bias - 24, 62}, "D1", Qt::AlignRight | Qt::AlignVCenter);
    label(p, {bias - 24, 128}, "D2", Qt::AlignRight | Qt::AlignVCenter);
    dot(p, {bias, 170});
    wire(p, {{bias, 160}, {bias, 170}});
    resistor(p, {bias, 170}, {bias, gnd}, style);
    label(p, {bias - 16, 220}, "R1", Qt::AlignRight | Qt::AlignVCenter);
    // Emitter up: the transistor is drawn flipped about its centre line.
    const QPointF c(col - 10, 170);
    p.save();
    p.translate(c);
    p.scale(1, -1);
    const TransistorPins pins = transistor(p, {0, 0}, Bipolar::PNP);
    p.restore();
    const QPointF base = c + QPointF(pins.base.x(), -pins.base.y());
    const QPointF emitter = c + QPointF(pins.emitter.x(), -pins.emitter.y());
    const QPointF collector = c + QPointF(pins.collector.x(), -pins.collector.y());
    wire(p, {{bias, 170}, base});
    resistor(p, {col, rail}, emitter, style);
    label(p, {col + 16, (rail + emitter.y()) / 2}, "R_E", Qt::AlignLeft | Qt::AlignVCenter);
    wire(p, {{collector}, {col, 215}, {380, 215}});
    capacitor(p, {380, 215}, {380, gnd});
    label(p, {398, 242}, "C", Qt::AlignLeft | Qt::AlignVCenter);
    wire(p, {{380, gnd}, {left, gnd}});
    dot(p, {bias, gnd});
    label(p, {bias + 16, 235}, QString(v) + "_R1", Qt::AlignLeft | Qt::AlignVCenter, 13);
    QString name = "Calc35Sub4_pic01";
    if (style == ResistorStyle::US) name += "-us";
    if (v == 'V') name += "-v";
    save(s, name);
}

// The capacitor voltage rising in a straight line: 360 x 220.
void constantCurrentGraph() {
    Sheet s(360, 220);
    QPainter& p = s.p();
    const QPointF o(50, 185);
    arrow(p, o, {340, o.y()});
    arrow(p, o, {o.x(), 15});
    label(p, {330, o.y() + 16}, "t");
    label(p, {o.x() - 8, 22}, "u_C", Qt::AlignRight | Qt::AlignVCenter);
    p.drawLine(o, QPointF(270, 45));
    p.save();
    QPen dash = pen(1);
    dash.setStyle(Qt::DashLine);
    p.setPen(dash);
    p.drawLine(QPointF(o.x(), 45), QPointF(270, 45));
    p.drawLine(QPointF(270, 45), QPointF(270, o.y()));
    p.restore();
    label(p, {o.x() - 6, 45}, "11.6 V", Qt::AlignRight | Qt::AlignVCenter, 12);
    label(p, {270, o.y() + 16}, "t(11.6 V)", Qt::AlignCenter, 12);
    // A formula, not a word, so the graph reads the same in both languages:
    // Δu_C / Δt = I_RE / C, piece by piece (a label lowers one tail only).
    double x = 180;
    for (const char* piece : {"Δu_C", " / Δt = I_RE", " / C"}) {
        label(p, {x, 150}, piece, Qt::AlignLeft | Qt::AlignVCenter, 13);
        const QString t = QString::fromUtf8(piece);
        const int cut = t.indexOf('_');
        x += QFontMetricsF(font(13)).horizontalAdvance(cut < 0 ? t : t.left(cut));
        if (cut >= 0) x += QFontMetricsF(font(13 * 0.72)).horizontalAdvance(t.mid(cut + 1)) + 1;
    }
    save(s, "Calc35Sub4_pic02");
}

// A supply switched onto C through an NTC thermistor: 420 x 200. The NTC is
// a resistor crossed by the thermistor's bent slash and marked −ϑ.
void ntcCircuit(ResistorStyle style, QChar v) {
    Sheet s(420, 200);
    QPainter& p = s.p();
    const double top = 45, bottom = 160, left = 50, right = 330;
    source(p, {left, top}, {left, bottom}, SourceKind::DC);
    resistor(p, {left, top}, {230, top}, style);
    p.drawLine(QPointF(115, top + 22), QPointF(165, top - 22));
    p.drawLine(QPointF(105, top + 22), QPointF(115, top + 22));
    label(p, {178, top - 24}, "−ϑ", Qt::AlignLeft | Qt::AlignVCenter, 13);
    wire(p, {{230, top}, {right, top}});
    capacitor(p, {right, top}, {right, bottom});
    wire(p, {{right, bottom}, {left, bottom}});
    label(p, {140, top + 34}, "NTC", Qt::AlignCenter, 13);
    label(p, {right + 22, (top + bottom) / 2 - 14}, "C", Qt::AlignLeft | Qt::AlignVCenter);
    label(p, {left + 26, (top + bottom) / 2}, QString(v) + "_0", Qt::AlignLeft | Qt::AlignVCenter);
    QString name = "Calc35Sub5_pic01";
    if (style == ResistorStyle::US) name += "-us";
    if (v == 'V') name += "-v";
    save(s, name);
}

void formulas() {
    failed |= !formula::save(outDir, "Calc35Sub2_pic02", {"I₀ = % / R", "τ = R · C", "Q = % · C"});
    failed |= !formula::save(outDir, "Calc35Sub2_pic03",
                             {"P₀ = %² / R", "E = ½ · C · %²", "%(t) = % · (1 − exp(−t / τ))"});
    failed |= !formula::save(outDir, "Calc35Sub3_pic02",
                             {"%_{OUT} = %_{IN} · R_{L} / (R_{L} + R_{ON})", "I_{LOAD} = %_{OUT} / R_{L}", "%_{DROP} = R_{ON} · I_{LOAD}",
                              "t(rise) = C_{L} · %_{OUT} / I_{INRUSH(max)}"});
    failed |= !formula::save(outDir, "Calc35Sub4_pic03",
                             {"%_{R1} = 12 V − 2 · %_{D}", "I_{D} = %_{R1} / R1", "I_{RE} = (2 · %_{D} − %_{BE}) / R_{E}", "%/t = I_{RE} / C",
                              "t = 11.6 V / (%/t)"});
    failed |= !formula::save(outDir, "Calc35Sub5_pic02",
                             {"R(t) = R_{0} + (R_{hot} − R_{0}) · (1 − exp(−t / τ_{th})) + 1 Ω",
                              "I(t) = %_{0} / R(t) · exp(−t / (C · R(t)))", "without NTC: I(t) = %_{0} / 1 Ω · exp(−t / (1 Ω · C))"});
    failed |= !formula::save(outDir, "Calc35Sub6_pic01",
                             {"I_{q} = C · (%_{i} − %_{f}) / Δt", "P = ½ · (%_{i} + %_{f}) · I_{q}", "E = ½ · C · %_{full}²"});
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    for (bool discharge : {false, true})
        for (auto style : {ResistorStyle::EU, ResistorStyle::US})
            for (QChar v : {QChar('U'), QChar('V')}) chargingCircuit(style, v, discharge);
    energyCircuit(ResistorStyle::EU);
    energyCircuit(ResistorStyle::US);
    for (auto style : {ResistorStyle::EU, ResistorStyle::US})
        for (QChar v : {QChar('U'), QChar('V')}) inrushCircuit(style, v);
    for (auto style : {ResistorStyle::EU, ResistorStyle::US})
        for (QChar v : {QChar('U'), QChar('V')}) constantCurrentCircuit(style, v);
    constantCurrentGraph();
    for (auto style : {ResistorStyle::EU, ResistorStyle::US})
        for (QChar v : {QChar('U'), QChar('V')}) ntcCircuit(style, v);
    formulas();
    return failed ? 1 : 0;
}
