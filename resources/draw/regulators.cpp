// Draws the pictures of the Voltage Regulators group into the resources
// folder: each circuit with European resistor boxes and "-us" zigzags, in
// the letter U and "-v" for V (four looks per circuit), the formula pictures
// and the subtool tiles. Black lines on a transparent ground; the dark
// appearance inverts them.
//
//   g++ -std=c++20 -fPIC regulators.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_regulators
//   QT_QPA_PLATFORM=offscreen /tmp/draw_regulators ..
#include <QGuiApplication>

#include <functional>

#include "formula_kit.h"
#include "schematic_kit.h"
#include "tile_kit.h"

using namespace schem;

namespace {

QString outDir;
bool failed = false;

struct Look {
    ResistorStyle style = ResistorStyle::EU;
    QChar letter = 'U';
    bool text = true;  // names; off for the tiles
};

void name(QPainter& p, const Look& l, QPointF at, const QString& t, Qt::Alignment a = Qt::AlignCenter) {
    if (l.text) label(p, at, t, a);
}
QString volt(const Look& l, const QString& rest) { return QString(l.letter) + rest; }

// Voltage arrow from `top` down to `bottom`, named on the given side.
void voltage(QPainter& p, const Look& l, double x, double top, double bottom, const QString& rest, bool left) {
    if (!l.text) return;
    arrow(p, QPointF(x, top), QPointF(x, bottom));
    label(p, QPointF(left ? x - 8 : x + 8, (top + bottom) / 2), volt(l, rest),
          (left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void current(QPainter& p, const Look& l, QPointF from, QPointF to, const QString& t) {
    if (!l.text) return;
    arrow(p, from, to, 8);
    label(p, (from + to) / 2 + QPointF(0, -12), t);
}

// A regulator chip as a box with its name; pins are where the wires meet it.
void chip(QPainter& p, const Look& l, QRectF box, const QString& part) {
    p.drawRect(box);
    name(p, l, box.center(), part);
}

// ---- circuits --------------------------------------------------------------

constexpr QSizeF kSize(480, 260);
constexpr double kRail = 225;

// Zener shunt reference: VIN, series R, Zener to ground, the load's terminals.
void zener(QPainter& p, const Look& l) {
    const QPointF in(40, 60), node(250, 60), out(420, 60);
    resistor(p, in, node, l.style);
    name(p, l, QPointF(145, 32), "R");
    current(p, l, QPointF(75, 85), QPointF(115, 85), "I_R");
    wire(p, node, out);
    diode(p, QPointF(250, kRail), node, DiodeKind::Zener);
    wire(p, QPointF(40, kRail), QPointF(420, kRail));
    dot(p, node);
    dot(p, QPointF(250, kRail));
    ground(p, QPointF(250, kRail));
    current(p, l, QPointF(330, 40), QPointF(375, 40), "I_LOAD");
    for (QPointF t : {in, out, QPointF(40, kRail), QPointF(420, kRail)}) terminal(p, t);
    voltage(p, l, 40, 75, kRail - 15, "_IN", false);
    voltage(p, l, 420, 75, kRail - 15, "_OUT", true);
    name(p, l, QPointF(275, 142), "Z", Qt::AlignLeft | Qt::AlignVCenter);
}

// Zener-referenced emitter follower with its load.
void zenerTransistor(QPainter& p, const Look& l) {
    const QPointF in(30, 40);
    const TransistorPins t = transistor(p, QPointF(260, 100), Bipolar::NPN);
    wire(p, {in, QPointF(t.collector.x(), 40), t.collector});
    const QPointF rTop(150, 40), base(150, t.base.y());
    resistor(p, rTop, base, l.style);
    wire(p, base, t.base);
    diode(p, QPointF(150, kRail), base, DiodeKind::Zener);
    const QPointF out(440, t.emitter.y() + 10);
    wire(p, {t.emitter, QPointF(t.emitter.x(), out.y()), out});
    const QPointF load(360, out.y());
    resistor(p, load, QPointF(360, kRail), l.style);
    wire(p, QPointF(30, kRail), QPointF(440, kRail));
    for (QPointF d : {rTop, base, load, QPointF(150, kRail), QPointF(360, kRail)}) dot(p, d);
    ground(p, QPointF(260, kRail));
    dot(p, QPointF(260, kRail));
    for (QPointF x : {in, out, QPointF(30, kRail), QPointF(440, kRail)}) terminal(p, x);
    voltage(p, l, 30, 55, kRail - 15, "_IN", false);
    voltage(p, l, 440, out.y() + 15, kRail - 15, "_OUT", true);
    voltage(p, l, 120, base.y() + 15, kRail - 15, "_ZENER", true);
    name(p, l, QPointF(165, 85), "R", Qt::AlignLeft | Qt::AlignVCenter);
    name(p, l, QPointF(345, 185), "R_LOAD", Qt::AlignRight | Qt::AlignVCenter);
    if (l.text) label(p, QPointF(210, t.base.y() + 22), volt(l, "_BE"));
}

// Feedback divider of a switching regulator: the chip's output stage to
// VOUT, the divider from VOUT to the feedback pin and on to ground.
// The screen writes the resistors' names and values beside them.
void divider(QPainter& p, const Look& l, bool boost, const QString& part) {
    const QRectF box(60, 60, 120, 110);
    chip(p, l, box, part);
    const double fbY = 150, outY = 40;
    const QPointF out(440, outY), divTop(320, outY), fb(320, 150);
    if (boost) {
        // VIN through the inductor to the switch pin, the diode on to VOUT.
        inductor(p, QPointF(30, outY), QPointF(150, outY));
        wire(p, {QPointF(150, outY), QPointF(150, box.top())});
        dot(p, QPointF(150, outY));
        diode(p, QPointF(150, outY), QPointF(260, outY));
        wire(p, QPointF(260, outY), out);
        terminal(p, QPointF(30, outY));
        name(p, l, QPointF(30, 22), volt(l, "_IN"));
        name(p, l, QPointF(90, 22), "L");
    } else {
        wire(p, {QPointF(box.right(), 80), QPointF(200, 80), QPointF(200, outY)});
        inductor(p, QPointF(200, outY), QPointF(290, outY));
        wire(p, QPointF(290, outY), out);
        name(p, l, QPointF(245, 20), "L");
    }
    capacitor(p, QPointF(380, outY), QPointF(380, kRail));
    dot(p, QPointF(380, outY));
    resistor(p, divTop, fb, l.style);
    resistor(p, fb, QPointF(320, kRail), l.style);
    wire(p, {fb, QPointF(box.right(), fbY)});
    name(p, l, QPointF(box.right() - 6, fbY), "FB", Qt::AlignRight | Qt::AlignVCenter);
    wire(p, {QPointF(120, box.bottom()), QPointF(120, kRail)});
    wire(p, QPointF(30, kRail), QPointF(440, kRail));
    for (QPointF d : {divTop, fb, QPointF(320, kRail), QPointF(380, kRail), QPointF(120, kRail)}) dot(p, d);
    ground(p, QPointF(120, kRail));
    terminal(p, out);
    terminal(p, QPointF(440, kRail));
    voltage(p, l, 455, outY + 15, kRail - 15, "_OUT", true);
}

// TL431 shunt regulator: VIN through 100 Ω to the output node, the TL431 from
// the node to ground with its reference pin on the divider's tap.
void tl431(QPainter& p, const Look& l) {
    const QPointF in(30, 50), node(210, 50), out(450, 50);
    resistor(p, in, node, l.style);
    name(p, l, QPointF(120, 24), "100 Ω");
    wire(p, node, out);
    diode(p, QPointF(210, kRail), node, DiodeKind::Zener);
    const QPointF top(340, 50), tap(340, 140);
    resistor(p, top, tap, l.style);
    resistor(p, tap, QPointF(340, kRail), l.style);
    // The reference pin meets the symbol's bar from the side.
    wire(p, {tap, QPointF(235, 140), QPointF(222, 140)});
    wire(p, QPointF(30, kRail), QPointF(450, kRail));
    for (QPointF d : {node, top, tap, QPointF(210, kRail), QPointF(340, kRail)}) dot(p, d);
    ground(p, QPointF(210, kRail));
    for (QPointF t : {in, out, QPointF(30, kRail), QPointF(450, kRail)}) terminal(p, t);
    voltage(p, l, 30, 65, kRail - 15, "_IN", false);
    voltage(p, l, 450, 65, kRail - 15, "_OUT", true);
    name(p, l, QPointF(150, 170), "TL431", Qt::AlignCenter);
    name(p, l, QPointF(355, 95), "R_1", Qt::AlignLeft | Qt::AlignVCenter);
    name(p, l, QPointF(355, 185), "R_2", Qt::AlignLeft | Qt::AlignVCenter);
}

// Adjustable linear regulator: R1 from the output to the adjust pin, R2 on
// to ground. R3 and the reference marking are layers of their own (below),
// which the screen lays over this picture.
void adjustable(QPainter& p, const Look& l, const QString& part) {
    const QRectF box(50, 30, 120, 75);
    p.drawRect(box);
    name(p, l, QPointF(110, 58), part);
    name(p, l, QPointF(110, 92), "ADJ");
    const QPointF in(15, 60), out(455, 60), top(280, 60), adj(280, 140), bottom(280, kRail);
    wire(p, in, QPointF(box.left(), 60));
    wire(p, QPointF(box.right(), 60), out);
    resistor(p, top, adj, l.style);
    wire(p, {adj, QPointF(110, 140), QPointF(110, box.bottom())});
    resistor(p, adj, bottom, l.style);
    wire(p, QPointF(15, kRail), QPointF(455, kRail));
    for (QPointF d : {top, adj, bottom, QPointF(200, kRail)}) dot(p, d);
    ground(p, QPointF(200, kRail));
    for (QPointF t : {in, out, QPointF(15, kRail), QPointF(455, kRail)}) terminal(p, t);
    voltage(p, l, 15, 75, kRail - 15, "_IN", false);
    voltage(p, l, 455, 75, kRail - 15, "_OUT", true);
}

// R3 beside R1, joined at the output and the adjust node.
void adjustableR3(QPainter& p, const Look& l) {
    resistor(p, QPointF(370, 60), QPointF(370, 140), l.style);
    wire(p, QPointF(370, 140), QPointF(280, 140));
    dot(p, QPointF(370, 60));
    dot(p, QPointF(370, 140));
}

// The reference marking: an arrow down the resistor it lies across.
void referenceMark(QPainter& p, const Look& l) {
    arrow(p, QPointF(8, 5), QPointF(8, 65));
    label(p, QPointF(16, 35), volt(l, "_REF"), Qt::AlignLeft | Qt::AlignVCenter);
}

struct Circuit {
    int sub;
    std::function<void(QPainter&, const Look&)> draw;
};

std::vector<Circuit> circuits() {
    return {{1, zener},
            {2, zenerTransistor},
            {5, [](QPainter& p, const Look& l) { divider(p, l, false, "TPS54231"); }},
            {6, [](QPainter& p, const Look& l) { divider(p, l, true, "TPS61070"); }},
            {3, [](QPainter& p, const Look& l) { adjustable(p, l, "LM317"); }},
            {4, [](QPainter& p, const Look& l) { adjustable(p, l, "LM337"); }},
            {7, tl431}};
}

void circuitPictures() {
    for (const Circuit& c : circuits())
        for (bool us : {false, true})
            for (QChar letter : {QChar('U'), QChar('V')}) {
                Sheet sheet(int(kSize.width()), int(kSize.height()));
                c.draw(sheet.p(), Look{us ? ResistorStyle::US : ResistorStyle::EU, letter, true});
                const QString n = QString("Calc23_sub%1_pic01%2%3")
                                      .arg(c.sub, 2, 10, QChar('0'))
                                      .arg(us ? "-us" : "")
                                      .arg(letter == 'V' ? "-v" : "");
                if (!sheet.save(outDir, n)) failed = true;
            }
}

// The adjustable regulators' layers: R3 ("-us"), the reference marking ("-v").
void adjustableLayers() {
    for (int sub : {3, 4}) {
        const QString base = QString("Calc23_sub%1_pic").arg(sub, 2, 10, QChar('0'));
        for (bool us : {false, true}) {
            Sheet sheet(int(kSize.width()), int(kSize.height()));
            adjustableR3(sheet.p(), Look{us ? ResistorStyle::US : ResistorStyle::EU, 'U', true});
            if (!sheet.save(outDir, base + "04" + (us ? "-us" : ""))) failed = true;
        }
        for (QChar letter : {QChar('U'), QChar('V')}) {
            Sheet sheet(80, 70);
            referenceMark(sheet.p(), Look{ResistorStyle::EU, letter, true});
            if (!sheet.save(outDir, base + "03" + (letter == 'V' ? "-v" : ""))) failed = true;
        }
        // By method (reference across R1: 05, 07; across R2: 06, 08) and R3 (07, 08).
        const QString r1e = "R1' = R1 · R3 / (R1 + R3)";
        std::vector<std::pair<QString, QStringList>> sheets = {
            {"05", {"%_{OUT} = %_{REF} · (1 + R2 / R1) + I_{ADJ} · R2"}},
            {"07", {r1e, "%_{OUT} = %_{REF} · (1 + R2 / R1') + I_{ADJ} · R2"}},
            {"06", {"%_{OUT} = %_{REF} · (1 + R1 / R2) + I_{ADJ} · R1"}},
            {"08", {r1e, "%_{OUT} = %_{REF} · (1 + R1' / R2) + I_{ADJ} · R1'"}},
        };
        for (auto& [n, lines] : sheets) {
            if (sub == 4) lines << "%_{REF} < 0, I_{ADJ} < 0";
            if (!formula::save(outDir, base + n, lines, 18, true)) failed = true;
        }
    }
}

// ---- formulas --------------------------------------------------------------

void formulas() {
    const std::pair<const char*, QStringList> sheets[] = {
        {"Calc23_sub01_pic02",
         {"R = (%_{IN} − %_{OUT}) / I_{R}", "P_{R} = I_{R} · (%_{IN} − %_{OUT})", "P_{ZENER} = %_{OUT} · (I_{R} − I_{LOAD})"}},
        {"Calc23_sub02_pic02",
         {"%_{OUT} = %_{ZENER} − %_{BE}", "I_{OUT} = %_{OUT} / R_{LOAD}", "P_{TRANSISTOR} = I_{OUT} · (%_{IN} − %_{OUT})", "P_{LOAD} = %_{OUT} · I_{OUT}"}},
        {"Calc23_sub07_pic02",
         {"%_{OUT} = 2.495 V · (1 + R1 / R2) + I_{REF} · R1", "I_{100R} = (%_{IN} − %_{OUT}) / 100 Ω",
          "P_{ZENER} = %_{OUT} · (I_{100R} − %_{OUT} / (R1 + R2))"}},
    };
    for (const auto& [n, lines] : sheets)
        if (!formula::save(outDir, n, lines, 18)) failed = true;
}

// ---- subtool tiles ---------------------------------------------------------

void tiles() {
    const QColor background(205, 225, 250);
    for (const Circuit& c : circuits())
        for (bool us : {false, true}) {
            const Look look{us ? ResistorStyle::US : ResistorStyle::EU, 'U', false};
            if (!tilekit::save(outDir, QString("Calc23Item%1%2").arg(c.sub).arg(us ? "-us" : ""), background, kSize,
                               c.sub, [&](QPainter& p) { c.draw(p, look); }))
                failed = true;
        }
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    circuitPictures();
    formulas();
    adjustableLayers();
    tiles();
    return failed ? 1 : 0;
}
