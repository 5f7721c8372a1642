// Draws the switch pictures of the reference pages into the resources folder:
// the switch demonstrations (schematics, switch and lamp states), the switch
// kinds and their subtool tiles. Black lines on a transparent ground; dark
// variants are the drawings in inverted colours.
//
//   g++ -std=c++20 -fPIC reference_switches.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_reference_switches
//   QT_QPA_PLATFORM=offscreen /tmp/draw_reference_switches ..
#include <algorithm>
#include <functional>
#include <vector>

#include "reference_kit.h"

using namespace schem;
using namespace refkit;

namespace {

// ---- switch parts, each in its own square so a page can lay it over the schematic ----

// A two-way (SPDT) switch in an 80 x 100 box: common at the middle of the
// left edge (or the right edge when mirrored), contacts at y 20 and 80 of the other edge.
void spdt(QPainter& p, bool second, bool mirrored) {
    const double cx = mirrored ? 80 : 0, ox = mirrored ? 0 : 80;
    const QPointF common(cx, 50), pivot(mirrored ? 62 : 18, 50);
    const QPointF up(mirrored ? 18 : 62, 20), down(mirrored ? 18 : 62, 80);
    wire(p, common, pivot);
    wire(p, up, QPointF(ox, 20));
    wire(p, down, QPointF(ox, 80));
    dot(p, pivot);
    p.save();
    p.setBrush(Qt::white);
    p.drawEllipse(up, 3, 3);
    p.drawEllipse(down, 3, 3);
    p.restore();
    p.setPen(pen(3));
    p.drawLine(pivot, second ? down + QPointF(0, -3) : up + QPointF(0, 3));
    p.setPen(pen());
}

// A four-way (intermediate) switch in an 80 x 100 box: terminals at y 20 and
// 80 on both edges, straight through in the first position, crossed in the second.
void crossSwitch(QPainter& p, bool second) {
    for (double y : {20.0, 80.0}) {
        wire(p, QPointF(0, y), QPointF(14, y));
        wire(p, QPointF(66, y), QPointF(80, y));
        dot(p, QPointF(14, y));
        p.save();
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(66, y), 3, 3);
        p.restore();
    }
    p.setPen(pen(3));
    if (second) {
        p.drawLine(QPointF(14, 20), QPointF(64, 78));
        p.drawLine(QPointF(14, 80), QPointF(64, 22));
    } else {
        p.drawLine(QPointF(14, 20), QPointF(64, 20));
        p.drawLine(QPointF(14, 80), QPointF(64, 80));
    }
    p.setPen(pen());
    p.save();
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawRect(QRectF(6, 8, 68, 84));
    p.restore();
}

// A normally open pushbutton in a 60 x 80 box, terminals at the top and
// bottom centres; pressed it closes.
void pushButton(QPainter& p, bool pressed) {
    wire(p, QPointF(30, 0), QPointF(30, 24));
    wire(p, QPointF(30, 56), QPointF(30, 80));
    dot(p, QPointF(30, 24));
    dot(p, QPointF(30, 56));
    const double x = pressed ? 30 : 42;
    p.setPen(pen(3));
    p.drawLine(QPointF(x, 22), QPointF(x, 58));
    p.setPen(pen());
    wire(p, QPointF(x, 40), QPointF(x + 12, 40));
    wire(p, {QPointF(x + 12, 32), QPointF(x + 12, 48)});
}

// A relay contact (normally open) in a 60 x 80 box, vertical.
void contact(QPainter& p, bool closed) {
    wire(p, QPointF(30, 0), QPointF(30, 22));
    wire(p, QPointF(30, 58), QPointF(30, 80));
    dot(p, QPointF(30, 58));
    p.setPen(pen(3));
    p.drawLine(QPointF(30, 58), closed ? QPointF(30, 22) : QPointF(48, 26));
    p.setPen(pen());
    wire(p, QPointF(22, 22), QPointF(38, 22));
}

// A lamp in an 80 x 80 box: a circle of radius 22 with a cross; lit it glows.
void lamp(QPainter& p, bool lit) {
    const QPointF c(40, 40);
    if (lit) {
        p.save();
        QRadialGradient g(c, 38);
        g.setColorAt(0, QColor(255, 240, 120, 255));
        g.setColorAt(0.6, QColor(255, 210, 40, 200));
        g.setColorAt(1, QColor(255, 200, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, 38, 38);
        p.restore();
    }
    p.save();
    p.setBrush(lit ? QColor(255, 236, 90) : QColor(235, 235, 235));
    p.drawEllipse(c, 22, 22);
    p.restore();
    const double d = 22 / std::sqrt(2.0);
    p.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
    p.drawLine(c + QPointF(-d, d), c + QPointF(d, -d));
}

// ---- the demonstrations' schematics (the switches, lamps and contacts lie over them) ----

// Two two-way switches: S1 box at (130, 50), S2 at (390, 50), lamp box at (500, 60).
void multiway2(QPainter& p) {
    mains(p, {30, 100}, "L");
    wire(p, QPointF(34, 100), QPointF(130, 100));
    wire(p, QPointF(210, 70), QPointF(390, 70));
    wire(p, QPointF(210, 130), QPointF(390, 130));
    wire(p, QPointF(470, 100), QPointF(518, 100));
    wire(p, {QPointF(562, 100), QPointF(600, 100), QPointF(600, 230), QPointF(34, 230)});
    mains(p, {30, 230}, "N");
    label(p, {170, 30}, "S1");
    label(p, {430, 30}, "S2");
    label(p, {540, 155}, "E1");
}

// Two two-way switches and a four-way switch: S1 (110, 50), S3 (270, 50), S2 (430, 50), lamp (540, 60).
void multiway3(QPainter& p) {
    mains(p, {30, 100}, "L");
    wire(p, QPointF(34, 100), QPointF(110, 100));
    wire(p, QPointF(190, 70), QPointF(270, 70));
    wire(p, QPointF(190, 130), QPointF(270, 130));
    wire(p, QPointF(350, 70), QPointF(430, 70));
    wire(p, QPointF(350, 130), QPointF(430, 130));
    wire(p, QPointF(510, 100), QPointF(558, 100));
    wire(p, {QPointF(602, 100), QPointF(640, 100), QPointF(640, 230), QPointF(34, 230)});
    mains(p, {30, 230}, "N");
    label(p, {150, 30}, "S1");
    label(p, {310, 30}, "S3");
    label(p, {470, 30}, "S2");
    label(p, {580, 155}, "E1");
}

// Latching relay: pushbuttons at (70|150|230, 70) 60 x 80, relay contact at
// (400, 70) 60 x 80, lamps at (480, 190) and (560, 190) 80 x 80.
void latching(QPainter& p) {
    mains(p, {30, 40}, "L");
    wire(p, QPointF(34, 40), QPointF(600, 40));
    for (double x : {100.0, 180.0, 260.0}) {
        wire(p, QPointF(x, 40), QPointF(x, 70));
        wire(p, QPointF(x, 150), QPointF(x, 180));
        dot(p, QPointF(x, 40));
        label(p, {x, 165}, "", Qt::AlignCenter);
    }
    label(p, {100 + 32, 110}, "S1", Qt::AlignLeft | Qt::AlignVCenter, 13);
    label(p, {180 + 32, 110}, "S2", Qt::AlignLeft | Qt::AlignVCenter, 13);
    label(p, {260 + 32, 110}, "S3", Qt::AlignLeft | Qt::AlignVCenter, 13);
    wire(p, QPointF(100, 180), QPointF(330, 180));
    dot(p, QPointF(180, 180));
    dot(p, QPointF(260, 180));
    wire(p, QPointF(330, 180), QPointF(330, 205));
    p.drawRect(QRectF(312, 205, 36, 50));  // impulse relay coil
    label(p, {330, 230}, "K1", Qt::AlignCenter, 13);
    wire(p, QPointF(330, 255), QPointF(330, 300));
    // the coil works the contact
    p.save();
    p.setPen(QPen(Qt::black, 1.5, Qt::DashLine));
    p.drawLine(QPointF(348, 230), QPointF(420, 230));
    p.drawLine(QPointF(420, 230), QPointF(420, 125));
    p.restore();
    wire(p, QPointF(430, 40), QPointF(430, 70));
    dot(p, QPointF(430, 40));
    wire(p, QPointF(430, 150), QPointF(430, 170));
    wire(p, QPointF(430, 170), QPointF(600, 170));
    for (double x : {520.0, 600.0}) {
        wire(p, QPointF(x, 170), QPointF(x, 208));
        wire(p, QPointF(x, 252), QPointF(x, 300));
    }
    dot(p, QPointF(520, 170));
    label(p, {470, 110}, "K1", Qt::AlignLeft | Qt::AlignVCenter);
    label(p, {520, 280}, "E1", Qt::AlignRight | Qt::AlignVCenter);
    label(p, {600, 280}, "E2", Qt::AlignRight | Qt::AlignVCenter);
    wire(p, QPointF(34, 300), QPointF(600, 300));
    dot(p, QPointF(330, 300));
    dot(p, QPointF(520, 300));
    mains(p, {30, 300}, "N");
}

// Relay driven by an NPN transistor: pushbutton at (30, 60) 60 x 80, relay
// contact at (440, 70) 60 x 80, load lamp at (430, 210) 80 x 80.
void relay(QPainter& p, ResistorStyle style) {
    label(p, {60, 18}, "+5 V", Qt::AlignCenter);
    wire(p, QPointF(60, 30), QPointF(60, 60));
    terminal(p, {60, 30});
    wire(p, QPointF(60, 140), QPointF(60, 200));
    resistor(p, QPointF(60, 200), QPointF(190, 200), style);
    label(p, {125, 180}, "R1 1 kΩ");
    const TransistorPins t = transistor(p, {226, 200}, Bipolar::NPN);
    label(p, {262, 222}, "Q1", Qt::AlignLeft | Qt::AlignVCenter);
    wire(p, t.collector, QPointF(t.collector.x(), 150));
    wire(p, QPointF(t.collector.x(), 150), QPointF(330, 150));
    // relay coil between the collector and +12 V, the diode across it
    wire(p, QPointF(330, 150), QPointF(330, 130));
    p.drawRect(QRectF(312, 80, 36, 50));
    label(p, {330, 105}, "K1", Qt::AlignCenter, 13);
    wire(p, QPointF(330, 80), QPointF(330, 30));
    wire(p, QPointF(330, 30), QPointF(390, 30));
    terminal(p, {390, 30});
    label(p, {390, 14}, "+12 V");
    wire(p, QPointF(330, 150), QPointF(380, 150));
    wire(p, QPointF(330, 50), QPointF(380, 50));
    diode(p, QPointF(380, 150), QPointF(380, 50));
    label(p, {388, 100}, "D1", Qt::AlignLeft | Qt::AlignVCenter);
    dot(p, QPointF(330, 150));
    dot(p, QPointF(330, 50));
    wire(p, t.emitter, QPointF(t.emitter.x(), 290));
    ground(p, QPointF(t.emitter.x(), 290));
    p.save();
    p.setPen(QPen(Qt::black, 1.5, Qt::DashLine));
    p.drawLine(QPointF(312, 115), QPointF(300, 115));
    p.drawLine(QPointF(348, 95), QPointF(460, 95));
    p.restore();
    // load circuit
    label(p, {470, 14}, "V_Load");
    terminal(p, {470, 30});
    wire(p, QPointF(470, 30), QPointF(470, 70));
    wire(p, QPointF(470, 150), QPointF(470, 228));
    wire(p, QPointF(470, 272), QPointF(470, 300));
    ground(p, QPointF(470, 300));
}

void drawSwitchDemos() {
    auto box = [](const QString& n, int w, int h, const std::function<void(QPainter&)>& f) { sheet(n, w, h, f); };
    box("Calc37_spdt_left_pos1", 80, 100, [](QPainter& p) { spdt(p, false, false); });
    box("Calc37_spdt_left_pos2", 80, 100, [](QPainter& p) { spdt(p, true, false); });
    box("Calc37_spdt_right_pos1", 80, 100, [](QPainter& p) { spdt(p, false, true); });
    box("Calc37_spdt_right_pos2", 80, 100, [](QPainter& p) { spdt(p, true, true); });
    box("Calc37_cross_pos1", 80, 100, [](QPainter& p) { crossSwitch(p, false); });
    box("Calc37_cross_pos2", 80, 100, [](QPainter& p) { crossSwitch(p, true); });
    box("Calc37_tact_released", 60, 80, [](QPainter& p) { pushButton(p, false); });
    box("Calc37_tact_pressed", 60, 80, [](QPainter& p) { pushButton(p, true); });
    box("Calc37_sub5_pic04", 80, 80, [](QPainter& p) { lamp(p, true); });
    box("Calc37_sub5_pic05", 80, 80, [](QPainter& p) { lamp(p, false); });
    box("Calc37_sub7_pic03", 60, 80, [](QPainter& p) { contact(p, true); });
    box("Calc37_sub7_pic02", 60, 80, [](QPainter& p) { contact(p, false); });
    box("Calc37_sub8_pic01_switchON", 60, 80, [](QPainter& p) { contact(p, true); });
    box("Calc37_sub8_pic01_switchOFF", 60, 80, [](QPainter& p) { contact(p, false); });
    sheet("Calc37_sub5_pic06", 640, 260, multiway2, "Calc37_sub5_pic01");
    sheet("Calc37_sub6_pic04", 680, 260, multiway3, "Calc37_sub6_pic01");
    sheet("Calc37_sub7_pic06", 640, 330, latching, "Calc37_sub7_pic01");
    sheet("Calc37_sub8_pic01", 560, 330, [](QPainter& p) { relay(p, ResistorStyle::EU); });
    sheet("Calc37_sub8_pic01-us", 560, 330, [](QPainter& p) { relay(p, ResistorStyle::US); });
}

}  // namespace

// ---- switch kinds ------------------------------------------------------------

namespace {

// One pole: a pivot at (x, y) and `throws` contacts to its right, the blade on contact `on` (-1: open).
void pole(QPainter& p, QPointF at, int throws, int on, double spacing = 30) {
    dot(p, at);
    wire(p, at - QPointF(30, 0), at);
    const double top = at.y() - spacing * (throws - 1) / 2.0;
    std::vector<QPointF> cs;
    for (int i = 0; i < throws; ++i) {
        const QPointF c(at.x() + 56, throws == 1 ? at.y() - 4 : top + i * spacing);
        cs.push_back(c);
        p.save();
        p.setBrush(Qt::white);
        p.drawEllipse(c, 3, 3);
        p.restore();
        wire(p, c + QPointF(3, 0), c + QPointF(30, 0));
    }
    p.setPen(pen(2.6));
    if (on < 0) p.drawLine(at, at + QPointF(50, -22));
    else p.drawLine(at, cs[size_t(on)] - QPointF(3, 0));
    p.setPen(pen());
}

void caption(QPainter& p, double w, double y, const QString& t) { label(p, {w / 2, y}, t, Qt::AlignCenter, 16); }

void drawSwitchKinds() {
    // Single pole: SPST, SPDT, SP3T, momentary NO, momentary NC.
    sheet("Calc37_sub1_pic01", 200, 130, [](QPainter& p) { pole(p, {60, 60}, 1, -1); caption(p, 200, 112, "SPST (ON-OFF)"); });
    sheet("Calc37_sub1_pic02", 200, 130, [](QPainter& p) { pole(p, {60, 55}, 2, 0); caption(p, 200, 112, "SPDT (ON-ON)"); });
    sheet("Calc37_sub1_pic03", 200, 150, [](QPainter& p) { pole(p, {60, 60}, 3, 1); caption(p, 200, 132, "SP3T"); });
    sheet("Calc37_sub1_pic04", 200, 130, [](QPainter& p) {
        pushButton(p, false);
        caption(p, 200, 112, "SPST-NO (momentary)");
    });
    sheet("Calc37_sub1_pic05", 200, 130, [](QPainter& p) {
        wire(p, QPointF(30, 0), QPointF(30, 24));
        wire(p, QPointF(30, 56), QPointF(30, 80));
        dot(p, QPointF(30, 24));
        dot(p, QPointF(30, 56));
        p.setPen(pen(3));
        p.drawLine(QPointF(30, 22), QPointF(30, 58));
        p.setPen(pen());
        wire(p, QPointF(30, 40), QPointF(50, 40));
        wire(p, {QPointF(50, 32), QPointF(50, 48)});
        caption(p, 200, 112, "SPST-NC (momentary)");
    });
    // Double pole: DPST, DPDT, DPDT centre off, DP3T.
    auto twoPoles = [](QPainter& p, int throws, int on, double gap) {
        pole(p, {60, 40}, throws, on);
        pole(p, {60, 40 + gap}, throws, on);
        p.save();
        p.setPen(QPen(Qt::black, 1.5, Qt::DashLine));
        p.drawLine(QPointF(86, 30), QPointF(86, 30 + gap));
        p.restore();
    };
    sheet("Calc37_sub2_pic01", 200, 150, [&](QPainter& p) { twoPoles(p, 1, -1, 60); caption(p, 200, 132, "DPST"); });
    sheet("Calc37_sub2_pic02", 200, 190, [&](QPainter& p) { twoPoles(p, 2, 0, 80); caption(p, 200, 172, "DPDT (ON-ON)"); });
    sheet("Calc37_sub2_pic03", 200, 190, [&](QPainter& p) { twoPoles(p, 2, -1, 80); caption(p, 200, 172, "DPDT (ON-OFF-ON)"); });
    sheet("Calc37_sub2_pic04", 200, 230, [&](QPainter& p) { twoPoles(p, 3, 1, 100); caption(p, 200, 212, "DP3T"); });
    // More poles and throws: 4PDT and 4P4T.
    sheet("Calc37_sub3_pic01", 220, 330, [](QPainter& p) {
        for (int i = 0; i < 4; ++i) pole(p, {70, 40.0 + i * 75}, 2, 0);
        p.save();
        p.setPen(QPen(Qt::black, 1.5, Qt::DashLine));
        p.drawLine(QPointF(96, 30), QPointF(96, 255));
        p.restore();
    });
    sheet("Calc37_sub3_pic02", 220, 460, [](QPainter& p) {
        for (int i = 0; i < 4; ++i) pole(p, {70, 60.0 + i * 110}, 4, 2, 22);
        p.save();
        p.setPen(QPen(Qt::black, 1.5, Qt::DashLine));
        p.drawLine(QPointF(100, 55), QPointF(100, 380));
        p.restore();
    });
    // Special switches: symbols of the eight kinds.
    auto special = [](const QString& n, const std::function<void(QPainter&)>& f) { sheet(n, 160, 110, f); };
    special("Calc37_sub4_pic01", [](QPainter& p) {  // mercury: a tube with a drop bridging two electrodes
        p.drawRoundedRect(QRectF(30, 35, 100, 36), 18, 18);
        wire(p, QPointF(10, 53), QPointF(60, 53));
        wire(p, QPointF(100, 53), QPointF(150, 53));
        p.save();
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(80, 60), 16, 9);
        p.restore();
    });
    special("Calc37_sub4_pic02", [](QPainter& p) {  // reed: contacts in a glass tube, a magnet beside
        p.drawRoundedRect(QRectF(30, 35, 100, 36), 18, 18);
        wire(p, QPointF(10, 53), QPointF(78, 53));
        wire(p, QPointF(150, 53), QPointF(82, 60));
        p.drawRect(QRectF(55, 82, 50, 16));
        label(p, {70, 90}, "N", Qt::AlignCenter, 11);
        label(p, {92, 90}, "S", Qt::AlignCenter, 11);
    });
    special("Calc37_sub4_pic03", [](QPainter& p) {  // key switch
        pole(p, {50, 60}, 1, -1);
        p.drawEllipse(QPointF(70, 20), 8, 8);
        wire(p, QPointF(78, 20), QPointF(104, 20));
        wire(p, QPointF(96, 20), QPointF(96, 27));
        wire(p, QPointF(70, 28), QPointF(74, 46));
    });
    special("Calc37_sub4_pic04", [](QPainter& p) {  // on/off rocker
        p.drawRoundedRect(QRectF(40, 25, 80, 56), 6, 6);
        p.drawLine(QPointF(80, 25), QPointF(80, 81));
        label(p, {60, 53}, "I", Qt::AlignCenter, 20);
        p.drawEllipse(QPointF(100, 53), 9, 9);
    });
    special("Calc37_sub4_pic05", [](QPainter& p) {  // micro switch: changeover with a lever
        pole(p, {50, 60}, 2, 1);
        wire(p, {QPointF(50, 60), QPointF(40, 40), QPointF(110, 30)});
        p.drawEllipse(QPointF(115, 30), 5, 5);
    });
    special("Calc37_sub4_pic06", [](QPainter& p) {  // DIP switch: a row of slides
        p.drawRect(QRectF(20, 30, 120, 50));
        for (int i = 0; i < 4; ++i) {
            p.drawRect(QRectF(30 + i * 28, 38, 16, 34));
            p.save();
            p.setBrush(Qt::black);
            p.drawRect(QRectF(30 + i * 28, i % 2 ? 38 : 55, 16, 17));
            p.restore();
        }
        label(p, {80, 96}, "ON 1 2 3 4", Qt::AlignCenter, 11);
    });
    special("Calc37_sub4_pic07", [](QPainter& p) {  // rotary: one pole, six positions on a circle
        const QPointF c(80, 55);
        dot(p, c);
        for (int i = 0; i < 6; ++i) {
            const double a = M_PI * (0.75 + i * 0.3);
            p.save();
            p.setBrush(Qt::white);
            p.drawEllipse(c + QPointF(40 * std::cos(a), -40 * std::sin(a)), 3, 3);
            p.restore();
        }
        p.setPen(pen(2.6));
        p.drawLine(c, c + QPointF(37 * std::cos(M_PI * 1.35), -37 * std::sin(M_PI * 1.35)));
    });
    special("Calc37_sub4_pic08", [](QPainter& p) {  // proximity: a sensor face with a target
        p.drawRect(QRectF(20, 35, 70, 36));
        p.drawLine(QPointF(90, 35), QPointF(90, 71));
        for (int i = 0; i < 3; ++i) p.drawArc(QRectF(80 + i * 10, 35 - i * 6, 20, 36 + i * 12), -60 * 16, 120 * 16);
        p.save();
        p.setBrush(Qt::black);
        p.drawRect(QRectF(130, 38, 10, 30));
        p.restore();
    });
}

// The tiles: the demonstrations' own circuits and the kinds' poles.
void drawSwitchTiles() {
    tile("Calc37Item5", {640, 260}, 5, multiway2);
    tile("Calc37Item6", {680, 260}, 6, multiway3);
    tile("Calc37Item7", {640, 330}, 7, latching);
    tile("Calc37Item8", {560, 330}, 8, [](QPainter& p) { relay(p, ResistorStyle::EU); });
    tile("Calc37Item1", {200, 130}, 1, [](QPainter& p) { pole(p, {60, 55}, 2, 0); });
    tile("Calc37Item2", {200, 150}, 2, [](QPainter& p) {
        pole(p, {60, 40}, 2, 0);
        pole(p, {60, 110}, 2, 0);
    });
    tile("Calc37Item3", {220, 330}, 3, [](QPainter& p) {
        for (int i = 0; i < 4; ++i) pole(p, {70, 40.0 + i * 75}, 2, 0);
    });
    tile("Calc37Item4", {160, 110}, 4, [](QPainter& p) {
        p.drawRoundedRect(QRectF(30, 35, 100, 36), 18, 18);
        wire(p, QPointF(10, 53), QPointF(78, 53));
        wire(p, QPointF(150, 53), QPointF(82, 60));
    });
}

}  // namespace

int main(int argc, char** argv) { return run(argc, argv, {drawSwitchDemos, drawSwitchKinds, drawSwitchTiles}); }
