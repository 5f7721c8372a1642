// Draws the pictures of the Transistor Calculator group into the resources
// folder: the circuits (European resistor boxes, "-us" zigzags; voltage names
// in U, "-v" in V), the formulas and the subtool tiles. Black lines on a
// transparent ground; the dark appearance inverts them.
//
//   g++ -std=c++20 -fPIC transistor.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_transistor
//   QT_QPA_PLATFORM=offscreen /tmp/draw_transistor ..
#include <QGuiApplication>

#include <functional>

#include "formula_kit.h"
#include "schematic_kit.h"
#include "tile_kit.h"

using namespace schem;

namespace {

QString dir;

struct Look {
    ResistorStyle style = ResistorStyle::EU;
    bool text = true;
    QChar letter = 'U';
};

using Draw = std::function<void(QPainter&, const Look&)>;

void name(QPainter& p, const Look& l, QPointF at, const QString& text, Qt::Alignment a = Qt::AlignCenter) {
    if (l.text) label(p, at, QString(text).replace('%', l.letter), a);
}

// ---- transistor stage --------------------------------------------------------

constexpr QSize kStageSize(420, 330);

// Collector resistor R1 from VSS, emitter resistor R2 to ground, base held
// at VB by a source; the space right of the transistor takes the values.
void stage(QPainter& p, const Look& l) {
    const TransistorPins t = transistor(p, QPointF(230, 165), Bipolar::NPN);
    const double x = t.collector.x();
    const QPointF top(x, 30), bottom(x, 300);
    resistor(p, QPointF(x, 40), t.collector + QPointF(0, -10), l.style);
    wire(p, t.collector + QPointF(0, -10), t.collector);
    resistor(p, t.emitter + QPointF(0, 10), QPointF(x, 280), l.style);
    wire(p, t.emitter, t.emitter + QPointF(0, 10));
    wire(p, {QPointF(x, 280), bottom});
    wire(p, {QPointF(x, 40), top, QPointF(380, 30)});
    wire(p, QPointF(40, 300), QPointF(380, 300));
    wire(p, {t.base, QPointF(90, t.base.y())});
    source(p, QPointF(90, t.base.y()), QPointF(90, 300), SourceKind::DC);
    dot(p, QPointF(90, 300));
    dot(p, bottom);
    ground(p, QPointF(230, 300));
    terminal(p, QPointF(380, 30));
    terminal(p, QPointF(380, 300));
    name(p, l, QPointF(x - 28, 80), "R_1", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, QPointF(x - 28, 240), "R_2", Qt::AlignRight | Qt::AlignVCenter);
    // Clear of the source circle (radius 20 about x = 90).
    name(p, l, QPointF(62, (t.base.y() + 300) / 2), "%_B", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, QPointF(392, 30), "%_SS", Qt::AlignLeft | Qt::AlignVCenter);
}

// ---- transistor as a switch ---------------------------------------------------

// NPN: the load from VSS to the collector, emitter to ground. PNP: emitter
// at VSS, the load from the collector to ground. Both: RB from the switching
// input to the base, RBE from base to emitter, the protection diode across
// the load.
void bjtSwitch(QPainter& p, const Look& l, Bipolar type) {
    const bool npn = type == Bipolar::NPN;
    // The PNP drawn upside down: its emitter at the supply.
    const QPointF c(260, 165);
    p.save();
    if (!npn) {
        p.translate(c);
        p.scale(1, -1);
        p.translate(-c);
    }
    TransistorPins t = transistor(p, c, type);
    p.restore();
    if (!npn) {
        t.collector.setY(2 * c.y() - t.collector.y());
        t.emitter.setY(2 * c.y() - t.emitter.y());
    }
    const double x = t.collector.x();
    const QPointF vss(x, 30), gnd(x, 300);
    // The part at the supply side of the transistor and the one at the ground side.
    const QPointF top = npn ? t.collector : t.emitter, low = npn ? t.emitter : t.collector;
    if (npn) {
        resistor(p, QPointF(x, 40), top + QPointF(0, -10), l.style);
        wire(p, top + QPointF(0, -10), top);
        wire(p, {low, gnd});
        diode(p, QPointF(x + 50, top.y() - 10), QPointF(x + 50, 40));
        wire(p, {QPointF(x + 50, top.y() - 10), QPointF(x, top.y() - 10)});
        wire(p, {QPointF(x + 50, 40), QPointF(x, 40)});
        dot(p, QPointF(x, top.y() - 10));
        dot(p, QPointF(x, 40));
    } else {
        wire(p, {top, vss});
        resistor(p, low + QPointF(0, 10), QPointF(x, 280), l.style);
        wire(p, low, low + QPointF(0, 10));
        diode(p, QPointF(x + 50, 280), QPointF(x + 50, low.y() + 10));
        wire(p, {QPointF(x + 50, 280), QPointF(x, 280)});
        wire(p, {QPointF(x + 50, low.y() + 10), QPointF(x, low.y() + 10)});
        dot(p, QPointF(x, low.y() + 10));
        dot(p, QPointF(x, 280));
    }
    wire(p, {QPointF(npn ? x : 200, npn ? 40 : 30), vss, QPointF(370, 30)});
    if (!npn) wire(p, {QPointF(x, 280), gnd});
    wire(p, QPointF(30, 300), QPointF(370, 300));
    // RB from the input, RBE from the base node to the emitter.
    const QPointF node(200, t.base.y());
    resistor(p, QPointF(40, t.base.y()), node, l.style);
    wire(p, node, t.base);
    dot(p, node);
    const double ey = npn ? 300 : 30;
    resistor(p, node, QPointF(200, npn ? 280 : 50), l.style);
    wire(p, QPointF(200, npn ? 280 : 50), QPointF(200, ey));
    dot(p, QPointF(200, ey));
    dot(p, gnd);
    ground(p, QPointF(120, 300));
    terminal(p, QPointF(40, t.base.y()));
    terminal(p, QPointF(370, 30));
    terminal(p, QPointF(370, 300));
    name(p, l, QPointF(100, t.base.y() - 14), "R_B", Qt::AlignHCenter | Qt::AlignBottom);
    name(p, l, QPointF(186, npn ? 240 : 90), "R_BE", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, QPointF(x - 26, npn ? 80 : 245), "R_LOAD", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, QPointF(382, 30), "%_SS", Qt::AlignLeft | Qt::AlignVCenter);
    // The switching condition below the input and the note on the diode are
    // words: the screen lays them over the picture in its language.
}

// ---- transistor biasing ---------------------------------------------------------

constexpr QSize kBiasSize(420, 340);

// Voltage divider R1/R2 at the base, RC at the collector, RE at the emitter.
void biasing(QPainter& p, const Look& l) {
    const TransistorPins t = transistor(p, QPointF(250, 175), Bipolar::NPN);
    const double x = t.collector.x(), bx = 120;
    wire(p, {QPointF(bx, 30), QPointF(370, 30)});
    wire(p, {QPointF(40, 310), QPointF(370, 310)});
    resistor(p, QPointF(x, 30), QPointF(x, t.collector.y() - 10), l.style);
    wire(p, QPointF(x, t.collector.y() - 10), t.collector);
    resistor(p, t.emitter + QPointF(0, 10), QPointF(x, 310), l.style);
    wire(p, t.emitter, t.emitter + QPointF(0, 10));
    resistor(p, QPointF(bx, 30), QPointF(bx, t.base.y()), l.style);
    resistor(p, QPointF(bx, t.base.y()), QPointF(bx, 310), l.style);
    wire(p, QPointF(bx, t.base.y()), t.base);
    dot(p, QPointF(bx, t.base.y()));
    dot(p, QPointF(x, 30));
    dot(p, QPointF(x, 310));
    dot(p, QPointF(bx, 310));
    ground(p, QPointF(200, 310));
    terminal(p, QPointF(370, 30));
    terminal(p, QPointF(370, 310));
    name(p, l, QPointF(bx - 24, 100), "R_1", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, QPointF(bx - 24, 245), "R_2", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, QPointF(x - 24, 75), "R_C", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, QPointF(x - 24, 265), "R_E", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, QPointF(382, 30), "%_SS", Qt::AlignLeft | Qt::AlignVCenter);
}

// ---- astable multivibrator ------------------------------------------------------

constexpr QSize kAstableSize(440, 330);

// Two cross-coupled NPN stages: LED and R1 (R4) at each collector, R2 and R3
// from the supply to the bases, C1 and C2 from each collector to the other
// base. The screen lays its two LED pictures over the LED places.
void multivibrator(QPainter& p, const Look& l, bool mono) {
    const TransistorPins left = transistor(p, QPointF(110, 240), Bipolar::NPN, true);
    const TransistorPins right = transistor(p, QPointF(330, 240), Bipolar::NPN);
    wire(p, QPointF(30, 30), QPointF(410, 30));
    wire(p, QPointF(30, 300), QPointF(410, 300));
    for (const TransistorPins& t : {left, right}) {
        const double x = t.collector.x();
        resistor(p, QPointF(x, 30), QPointF(x, 90), l.style);
        led(p, QPointF(x, 110), QPointF(x, 150));
        wire(p, QPointF(x, 90), QPointF(x, 110));
        wire(p, QPointF(x, 150), t.collector);
        wire(p, t.emitter, QPointF(x, 300));
        dot(p, QPointF(x, 30));
        dot(p, QPointF(x, 300));
    }
    // The timing parts: R2/C1 set t1, R3/C2 set t2.
    resistor(p, QPointF(185, 30), QPointF(185, 150), l.style);
    if (!mono) {
        resistor(p, QPointF(255, 30), QPointF(255, 150), l.style);
        dot(p, QPointF(255, 30));
    }
    dot(p, QPointF(185, 30));
    wire(p, {QPointF(185, 150), QPointF(185, right.base.y()), right.base});
    wire(p, {QPointF(255, mono ? 190 : 150), QPointF(255, left.base.y() + 20), QPointF(left.base.x() + 10, left.base.y() + 20),
              QPointF(left.base.x() + 10, left.base.y()), left.base});
    capacitor(p, QPointF(left.collector.x(), 170), QPointF(185, 170));
    if (mono) {
        // The monoflop couples back through R3; the tact button pulls the
        // right base low to trigger it.
        resistor(p, QPointF(255, 190), QPointF(right.collector.x(), 190), l.style);
        wire(p, {QPointF(220, right.base.y()), QPointF(220, 270)});
        p.drawLine(QPointF(212, 270), QPointF(212, 285));
        p.drawLine(QPointF(212, 278), QPointF(228, 284));
        wire(p, {QPointF(220, 286), QPointF(220, 300)});
        dot(p, QPointF(220, right.base.y()));
        dot(p, QPointF(220, 300));
        name(p, l, QPointF(232, 276), "S", Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        capacitor(p, QPointF(255, 190), QPointF(right.collector.x(), 190));
    }
    dot(p, QPointF(left.collector.x(), 170));
    dot(p, QPointF(right.collector.x(), 190));
    dot(p, QPointF(185, 170));
    if (!mono) dot(p, QPointF(255, 190));
    ground(p, QPointF(220, 300));
    terminal(p, QPointF(410, 30));
    name(p, l, QPointF(410, 14), "%_SS");
    name(p, l, QPointF(left.collector.x() + 22, 60), "R_1", Qt::AlignLeft | Qt::AlignVCenter);
    name(p, l, QPointF(right.collector.x() + 22, 60), "R_4", Qt::AlignLeft | Qt::AlignVCenter);
    name(p, l, QPointF(172, 90), "R_2", Qt::AlignRight | Qt::AlignVCenter);
    if (!mono) name(p, l, QPointF(268, 90), "R_3", Qt::AlignLeft | Qt::AlignVCenter);
    name(p, l, QPointF(160, 152), "C_1");
    name(p, l, QPointF(285, 210), mono ? "R_3" : "C_2");
}

// Two NPN stages cross-coupled through R2 and R3: each collector feeds the
// other base, so one transistor holds the other off. S1 pulls the right base
// low (left LED lit), S2 the left base (right LED lit). The screen puts its
// LEDs and switch buttons over these places.
void bistable(QPainter& p, const Look& l) {
    const TransistorPins left = transistor(p, QPointF(110, 240), Bipolar::NPN, true);
    const TransistorPins right = transistor(p, QPointF(330, 240), Bipolar::NPN);
    wire(p, QPointF(30, 30), QPointF(410, 30));
    wire(p, QPointF(30, 300), QPointF(410, 300));
    for (const TransistorPins& t : {left, right}) {
        const double x = t.collector.x();
        resistor(p, QPointF(x, 30), QPointF(x, 90), l.style);
        led(p, QPointF(x, 110), QPointF(x, 150));
        wire(p, QPointF(x, 90), QPointF(x, 110));
        wire(p, QPointF(x, 150), t.collector);
        wire(p, t.emitter, QPointF(x, 300));
        dot(p, QPointF(x, 30));
        dot(p, QPointF(x, 300));
    }
    // R2: left collector to the right base; R3: right collector to the left base.
    wire(p, QPointF(left.collector.x(), 165), QPointF(150, 165));
    resistor(p, QPointF(150, 165), QPointF(230, 165), l.style);
    wire(p, {QPointF(230, 165), QPointF(260, 165), QPointF(260, right.base.y()), right.base});
    wire(p, QPointF(right.collector.x(), 190), QPointF(290, 190));
    resistor(p, QPointF(290, 190), QPointF(210, 190), l.style);
    wire(p, {QPointF(210, 190), QPointF(180, 190), QPointF(180, left.base.y()), left.base});
    dot(p, QPointF(left.collector.x(), 165));
    dot(p, QPointF(right.collector.x(), 190));
    // The tact switches from each base to ground.
    for (double x : {180.0, 260.0}) {
        wire(p, QPointF(x, 240), QPointF(x, 270));
        p.drawLine(QPointF(x - 8, 270), QPointF(x - 8, 285));
        p.drawLine(QPointF(x - 8, 278), QPointF(x + 8, 284));
        wire(p, QPointF(x, 286), QPointF(x, 300));
        dot(p, QPointF(x, 240));
        dot(p, QPointF(x, 300));
    }
    ground(p, QPointF(220, 300));
    terminal(p, QPointF(410, 30));
    name(p, l, QPointF(410, 14), "%_SS");
    name(p, l, QPointF(left.collector.x() + 22, 60), "R_1", Qt::AlignLeft | Qt::AlignVCenter);
    name(p, l, QPointF(right.collector.x() + 22, 60), "R_4", Qt::AlignLeft | Qt::AlignVCenter);
    name(p, l, QPointF(190, 150), "R_2");
    name(p, l, QPointF(250, 208), "R_3");
    name(p, l, QPointF(left.collector.x() - 34, 130), "LED1", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, QPointF(right.collector.x() + 34, 130), "LED2", Qt::AlignLeft | Qt::AlignVCenter);
    name(p, l, QPointF(60, 240), "T_1", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, QPointF(380, 240), "T_2", Qt::AlignLeft | Qt::AlignVCenter);
    name(p, l, QPointF(280, 262), "S1", Qt::AlignLeft | Qt::AlignVCenter);
    name(p, l, QPointF(160, 262), "S2", Qt::AlignRight | Qt::AlignVCenter);
}

// ---- MOSFET as a switch ---------------------------------------------------------

constexpr QSize kMosfetSize(360, 300);
constexpr double kSwitchX = 200, kSwitchTop = 105, kSwitchBottom = 195;

// N-channel: R from VIN to the drain, the MOSFET (drawn as its switch) to
// ground, VOUT across it. P-channel: the MOSFET from VIN, R to ground, VOUT
// across R. The switch itself is a layer of its own (open or closed).
void mosfet(QPainter& p, const Look& l, bool nChannel) {
    const double x = kSwitchX;
    wire(p, {QPointF(60, 40), QPointF(x, 40)});
    wire(p, {QPointF(60, 260), QPointF(x, 260)});
    if (nChannel) {
        resistor(p, QPointF(x, 40), QPointF(x, 100), l.style);
        wire(p, QPointF(x, 100), QPointF(x, kSwitchTop));
        wire(p, QPointF(x, kSwitchBottom), QPointF(x, 260));
        name(p, l, QPointF(x + 22, 70), "R", Qt::AlignLeft | Qt::AlignVCenter);
        arrow(p, QPointF(300, 130), QPointF(300, 255));
        wire(p, {QPointF(x, 120), QPointF(300, 120)});
        terminal(p, QPointF(300, 120));
        name(p, l, QPointF(312, 190), "%_OUT", Qt::AlignLeft | Qt::AlignVCenter);
        dot(p, QPointF(x, 120));
    } else {
        wire(p, QPointF(x, 40), QPointF(x, kSwitchTop));
        wire(p, QPointF(x, kSwitchBottom), QPointF(x, 200));
        resistor(p, QPointF(x, 200), QPointF(x, 260), l.style);
        name(p, l, QPointF(x + 22, 230), "R", Qt::AlignLeft | Qt::AlignVCenter);
        wire(p, {QPointF(x, 200), QPointF(300, 200)});
        terminal(p, QPointF(300, 200));
        arrow(p, QPointF(300, 210), QPointF(300, 255));
        name(p, l, QPointF(312, 232), "%_OUT", Qt::AlignLeft | Qt::AlignVCenter);
        dot(p, QPointF(x, 200));
    }
    wire(p, QPointF(x, 260), QPointF(300, 260));
    source(p, QPointF(60, 40), QPointF(60, 260), SourceKind::DC);
    name(p, l, QPointF(44, 150), "%_IN", Qt::AlignRight | Qt::AlignVCenter);
    ground(p, QPointF(x, 260));
    name(p, l, QPointF(x + 14, nChannel ? 175 : 150), nChannel ? "N-MOSFET" : "P-MOSFET", Qt::AlignLeft | Qt::AlignVCenter);
}

// The MOSFET's switch, open or closed, on a picture of the circuit's size.
void mosfetSwitch(QPainter& p, bool closed) {
    const double x = kSwitchX;
    wire(p, QPointF(x, kSwitchTop), QPointF(x, kSwitchTop + 15));
    wire(p, QPointF(x, kSwitchBottom - 15), QPointF(x, kSwitchBottom));
    const QPointF pivot(x, kSwitchBottom - 15);
    const QPointF end = closed ? QPointF(x, kSwitchTop + 15) : QPointF(x - 38, kSwitchTop + 24);
    wire(p, pivot, end);
    dot(p, pivot);
    dot(p, QPointF(x, kSwitchTop + 15));
}

// ---- output -----------------------------------------------------------------

bool picture(const QString& file, QSize size, const Draw& draw, const Look& look) {
    Sheet sheet(size.width(), size.height());
    draw(sheet.p(), look);
    return sheet.save(dir, file);
}

// The four looks: name (EU, U), "-us", "-v" and "-us-v".
bool circuit(const QString& file, QSize size, const Draw& draw) {
    bool ok = true;
    for (ResistorStyle style : {ResistorStyle::EU, ResistorStyle::US})
        for (QChar letter : {QChar('U'), QChar('V')}) {
            const QString n = file + (style == ResistorStyle::US ? "-us" : "") + (letter == 'V' ? "-v" : "");
            ok &= picture(n, size, draw, {style, true, letter});
        }
    return ok;
}

// Subtool tile: the circuit on the group's ground above the subtool's number.
bool tile(int k, QSize size, const Draw& draw, bool resistors) {
    const QColor ground(205, 225, 250);
    for (ResistorStyle style : {ResistorStyle::EU, ResistorStyle::US}) {
        if (style == ResistorStyle::US && !resistors) break;
        const QString n = QString("Calc8Item%1%2").arg(k).arg(style == ResistorStyle::US ? "-us" : "");
        if (!tilekit::save(dir, n, ground, size, k, [&](QPainter& p) { draw(p, {style, false}); }, {88, 52}, 9))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    bool ok = true;
    ok &= circuit("Calc8_sub01_pic01", kStageSize, stage);
    ok &= formula::save(dir, "Calc8_sub01_pic02",
                        {"%_{E} = %_{B} − 0.7 V,   I_{E} = %_{E} / R2", "α = β / (β + 1),   I_{C} = α · I_{E},   I_{B} = I_{E} − I_{C}",
                         "%_{C} = %_{SS} − I_{C} · R1   (%_{B} > %_{C} ⇒ %_{C} = %_{B})",
                         "P = (%_{C} − %_{E}) · I_{C} + (%_{B} − %_{E}) · I_{B}"},
                        18);
    const Draw npn = [](QPainter& p, const Look& l) { bjtSwitch(p, l, Bipolar::NPN); };
    const Draw pnp = [](QPainter& p, const Look& l) { bjtSwitch(p, l, Bipolar::PNP); };
    ok &= circuit("Calc8_sub02_pic01", kStageSize, npn);
    ok &= circuit("Calc8_sub03_pic01", kStageSize, pnp);
    const Draw nMos = [](QPainter& p, const Look& l) { mosfet(p, l, true); mosfetSwitch(p, true); };
    const Draw pMos = [](QPainter& p, const Look& l) { mosfet(p, l, false); mosfetSwitch(p, true); };
    ok &= circuit("Calc8_sub08_pic01", kMosfetSize, [](QPainter& p, const Look& l) { mosfet(p, l, true); });
    ok &= circuit("Calc8_sub09_pic01", kMosfetSize, [](QPainter& p, const Look& l) { mosfet(p, l, false); });
    for (bool closed : {false, true}) {
        Sheet sheet(kMosfetSize.width(), kMosfetSize.height());
        mosfetSwitch(sheet.p(), closed);
        ok &= sheet.save(dir, closed ? "Calc8_switch_closed" : "Calc8_switch_open");
    }
    ok &= formula::save(dir, "Calc8_sub08_pic03",
                        {"I = %_{IN} / (R + R_{DS(on)}),   %_{OUT} = I · R_{DS(on)}", "P_{R} = I² · R,   P_{FET} = I² · R_{DS(on)}"}, 18);
    ok &= formula::save(dir, "Calc8_sub09_pic03",
                        {"I = %_{IN} / (R + R_{DS(on)}),   %_{OUT} = I · R", "P_{R} = I² · R,   P_{FET} = I² · R_{DS(on)}"}, 18);
    ok &= tile(8, kMosfetSize, nMos, true);
    ok &= tile(9, kMosfetSize, pMos, true);
    ok &= circuit("Calc8_sub04_pic01", kBiasSize, biasing);
    ok &= formula::save(dir, "Calc8_sub04_pic02",
                        {"I_{B} = I_{C} / β,   I_{E} = I_{C} + I_{B},   I_{BIAS} = k_{BIAS} · I_{B}",
                         "%_{C} = %_{SS}/2 + k_{E} · %_{SS} / (2 (k_{E} + 1)),   R_{C} = (%_{SS} − %_{C}) / I_{C},   R_{E} = k_{E} · R_{C}",
                         "%_{BE} = (k T / q) · ln(β I_{B} / I_{S} + 1),   %_{B} = %_{BE} + I_{E} · R_{E}",
                         "R1 = (%_{SS} − %_{B}) / I_{BIAS},   R2 = %_{B} / (I_{BIAS} − I_{B})"},
                        16);
    ok &= tile(4, kBiasSize, biasing, true);
    const Draw astable = [](QPainter& p, const Look& l) { multivibrator(p, l, false); };
    const Draw mono = [](QPainter& p, const Look& l) { multivibrator(p, l, true); };
    ok &= circuit("Calc8_sub05_pic01", kAstableSize, mono);
    ok &= formula::save(dir, "Calc8_sub05_pic03", {"T = ln 2 · R2 · C1 ≈ 0.693 · R2 · C1"}, 18);
    ok &= tile(5, kAstableSize, mono, true);
    ok &= circuit("Calc8_sub07_pic01", kAstableSize, astable);
    ok &= formula::save(dir, "Calc8_sub07_pic02", {"t1 = ln 2 · R2 · C1 ≈ 0.693 · R2 · C1", "t2 = ln 2 · R3 · C2 ≈ 0.693 · R3 · C2"}, 18);
    ok &= tile(7, kAstableSize, astable, true);
    ok &= circuit("Calc8_sub06_pic01", kAstableSize, bistable);
    ok &= formula::save(dir, "Calc8_sub06_pic02",
                        {"S1  →  T2 ○  T1 ●   LED1 ●  LED2 ○", "S2  →  T1 ○  T2 ●   LED1 ○  LED2 ●"},
                        18);
    ok &= tile(6, kAstableSize, bistable, true);
    ok &= tile(1, kStageSize, stage, true);
    ok &= tile(2, kStageSize, npn, true);
    ok &= tile(3, kStageSize, pnp, true);
    return ok ? 0 : 1;
}
