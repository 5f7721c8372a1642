// Draws the pictures of the reference pages into the resources folder: the
// switch demonstrations (schematics, switch and lamp states), the switch
// kinds, the GPIO configurations (European resistor boxes, "-us" zigzags),
// the connector faces with their pin numbers and the subtool tiles. Black
// lines on a transparent ground; dark variants are the drawings in inverted
// (or, where colours stay, lightened) colours. Each picture is written with
// its drawing beside it; the tiles of GPIO circuits, curves and connector
// faces draw those pictures' drawings small.
//
//   g++ -std=c++20 -fPIC reference.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_reference
//   QT_QPA_PLATFORM=offscreen /tmp/draw_reference ..
#include <QGuiApplication>
#include <QImageReader>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "recolour_kit.h"
#include "schematic_kit.h"
#include "tile_kit.h"

using namespace schem;

namespace {

QString dir;

// Draws into a transparent sheet and saves it; with `dark` also the drawing
// in `darkInk`'s colours.
void sheet(const QString& name, int w, int h, const std::function<void(QPainter&)>& draw, const QString& dark = {},
           const recolour::Map& darkInk = recolour::inverted) {
    Sheet light(w, h);
    draw(light.p());
    light.save(dir, name);
    if (dark.isEmpty()) return;
    Sheet d(w, h);
    recolour::draw(d.p(), darkInk, draw);
    d.save(dir, dark);
}

// The dark form of pictures whose colours mean something: only the black
// (and near-black) lines and numbers turn light.
QColor lightLines(QColor c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60 ? QColor(255, 255, 255, c.alpha()) : c; }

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

void mains(QPainter& p, QPointF at, const QString& name, bool left = true) {
    terminal(p, at);
    label(p, at + QPointF(left ? -10 : 10, 0), name, (left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, 17);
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

}  // namespace


// ---- GPIO configurations -------------------------------------------------------

namespace {

// A chip edge with the pad at (x, y) and the pin going right.
void pad(QPainter& p, QPointF at, double chipLeft) {
    p.save();
    p.setPen(QPen(Qt::black, 1.5, Qt::DashLine));
    p.drawRect(QRectF(chipLeft, 20, at.x() - chipLeft, 260));
    p.restore();
    p.save();
    p.setBrush(Qt::white);
    p.drawRect(QRectF(at.x() - 6, at.y() - 6, 12, 12));
    p.restore();
    wire(p, at + QPointF(6, 0), at + QPointF(80, 0));
    label(p, at + QPointF(84, 0), "GPIO", Qt::AlignLeft | Qt::AlignVCenter);
}

// An input buffer (triangle) pointing left, its input at `in`.
QPointF inputBuffer(QPainter& p, QPointF in) {
    const QPolygonF tri({in, in + QPointF(-40, -20), in + QPointF(-40, 20)});
    p.drawPolygon(tri);
    wire(p, in + QPointF(-40, 0), in + QPointF(-70, 0));
    return in + QPointF(-70, 0);
}

// A MOSFET drawn plainly: gate from the left at `g`, drain up, source down.
struct Fet {
    QPointF gate, drain, source;
};
Fet mosfet(QPainter& p, QPointF c, bool pChannel) {
    p.drawLine(c + QPointF(-10, -18), c + QPointF(-10, 18));  // gate plate
    wire(p, c + QPointF(-40, 0), c + QPointF(-10, 0));
    if (pChannel) p.drawEllipse(c + QPointF(-14, 0), 4, 4);
    p.drawLine(c + QPointF(-2, -20), c + QPointF(-2, 20));  // channel
    wire(p, {c + QPointF(-2, -14), c + QPointF(14, -14), c + QPointF(14, -36)});
    wire(p, {c + QPointF(-2, 14), c + QPointF(14, 14), c + QPointF(14, 36)});
    label(p, c + QPointF(22, 0), pChannel ? "PMOS" : "NMOS", Qt::AlignLeft | Qt::AlignVCenter, 12);
    return {c + QPointF(-40, 0), c + QPointF(14, -36), c + QPointF(14, 36)};
}

void supply(QPainter& p, QPointF at, const QString& name) {
    wire(p, at + QPointF(-14, 0), at + QPointF(14, 0));
    label(p, at + QPointF(0, -12), name);
}

void gpio(int page, ResistorStyle s) {
    const QString name = QStringLiteral("Calc36Sub%1_pic01").arg(page) + (s == ResistorStyle::US ? "-us" : "");
    sheet(name, 460, 300, [page, s](QPainter& p) {
        const QPointF pin(300, 150);
        pad(p, pin, 20);
        wire(p, pin - QPointF(6, 0), pin - QPointF(60, 0));
        const QPointF node = pin - QPointF(60, 0);
        dot(p, node);
        switch (page) {
        case 1: {  // input, high impedance: buffer only, optional pull resistors with switches
            inputBuffer(p, node);
            label(p, node + QPointF(-100, -30), "Input", Qt::AlignCenter, 13);
            wire(p, node, node + QPointF(0, -40));
            resistor(p, node + QPointF(0, -40), node + QPointF(0, -110), s);
            supply(p, node + QPointF(0, -110), "Vdd");
            label(p, node + QPointF(12, -75), "Pull-Up", Qt::AlignLeft | Qt::AlignVCenter, 12);
            wire(p, node, node + QPointF(0, 40));
            resistor(p, node + QPointF(0, 40), node + QPointF(0, 110), s);
            ground(p, node + QPointF(0, 110));
            label(p, node + QPointF(12, 75), "Pull-Down", Qt::AlignLeft | Qt::AlignVCenter, 12);
            label(p, {380, 190}, "High-Z", Qt::AlignCenter, 13);
            break;
        }
        case 2: {  // thresholds: a Schmitt-trigger input with VIH and VIL
            const QPointF out = inputBuffer(p, node);
            p.drawPolyline(QPolygonF({node + QPointF(-30, 6), node + QPointF(-22, 6), node + QPointF(-22, -6), node + QPointF(-14, -6)}));
            label(p, out + QPointF(-6, 0), "D", Qt::AlignRight | Qt::AlignVCenter);
            label(p, {150, 230}, "Low ≤ VIL < VIH ≤ High", Qt::AlignCenter, 14);
            break;
        }
        case 3: {  // analog: to the ADC
            wire(p, node, node - QPointF(40, 0));
            p.drawRect(QRectF(node.x() - 130, node.y() - 30, 90, 60));
            label(p, {node.x() - 85, node.y()}, "ADC", Qt::AlignCenter, 16);
            wire(p, QPointF(node.x() - 130, node.y()), QPointF(node.x() - 170, node.y()));
            label(p, {node.x() - 150, node.y() - 14}, "n bit", Qt::AlignCenter, 11);
            break;
        }
        case 4: {  // open drain: NMOS to ground, external pull-up
            wire(p, node, node + QPointF(0, 34));
            const Fet f = mosfet(p, node + QPointF(-14, 70), false);
            wire(p, f.source, f.source + QPointF(0, 30));
            ground(p, f.source + QPointF(0, 30));
            wire(p, f.gate, f.gate - QPointF(40, 0));
            const QPointF ext(360, 150);
            dot(p, ext);
            wire(p, ext, ext + QPointF(0, -30));
            resistor(p, ext + QPointF(0, -30), ext + QPointF(0, -100), s);
            supply(p, ext + QPointF(0, -100), "Vdd");
            label(p, ext + QPointF(12, -65), "R_pull-up", Qt::AlignLeft | Qt::AlignVCenter, 12);
            break;
        }
        case 5: {  // push-pull: PMOS to Vdd, NMOS to ground
            wire(p, node, node + QPointF(0, -34));
            wire(p, node, node + QPointF(0, 34));
            const Fet up = mosfet(p, node + QPointF(-14, -70), true);
            const Fet down = mosfet(p, node + QPointF(-14, 70), false);
            wire(p, up.drain, up.drain + QPointF(0, -10));
            supply(p, up.drain + QPointF(0, -10), "Vdd");
            wire(p, down.source, down.source + QPointF(0, 20));
            ground(p, down.source + QPointF(0, 20));
            wire(p, up.gate, QPointF(120, up.gate.y()));
            wire(p, down.gate, QPointF(120, down.gate.y()));
            wire(p, QPointF(120, up.gate.y()), QPointF(120, down.gate.y()));
            dot(p, QPointF(120, 150));
            wire(p, QPointF(120, 150), QPointF(80, 150));
            break;
        }
        case 6:
        case 7: {  // internal pull-up or pull-down with its enable switch
            const bool up = page == 6;
            inputBuffer(p, node);
            const double d = up ? -1 : 1;
            wire(p, node, node + QPointF(0, 30 * d));
            resistor(p, node + QPointF(0, 30 * d), node + QPointF(0, 100 * d), s);
            label(p, node + QPointF(12, 65 * d), up ? "R_pu 20k–50k" : "R_pd 20k–50k", Qt::AlignLeft | Qt::AlignVCenter, 12);
            if (up) supply(p, node + QPointF(0, -100), "Vdd");
            else ground(p, node + QPointF(0, 100));
            break;
        }
        default: break;
        }
    });
}

void drawGpio() {
    for (int i = 1; i <= 7; ++i) {
        gpio(i, ResistorStyle::EU);
        gpio(i, ResistorStyle::US);
    }
}

}  // namespace


// ---- connectors ----------------------------------------------------------------

namespace {

QFont sans(double px, bool bold = false) {
    QFont f("Nimbus Sans");
    f.setPixelSize(int(px));
    f.setBold(bold);
    return f;
}

void text(QPainter& p, QRectF r, const QString& t, double px = 13, bool bold = false, int align = Qt::AlignCenter) {
    p.save();
    p.setFont(sans(px, bold));
    p.drawText(r, align, t);
    p.restore();
}

// A D-sub face: rows of pins in a trapezoid shell. Male seen from its face
// has pin 1 at the top left; female seen from its face at the top right.
void dsub(QPainter& p, QPointF c, const std::vector<int>& rows, double pitch, bool male) {
    const int widest = rows.front();
    const double w = widest * pitch + 30, h = rows.size() * pitch + 24;
    const QPolygonF shell({c + QPointF(-w / 2, -h / 2), c + QPointF(w / 2, -h / 2), c + QPointF(w / 2 - 14, h / 2),
                           c + QPointF(-w / 2 + 14, h / 2)});
    p.save();
    p.setPen(pen(2.5));
    p.drawPolygon(shell);
    p.restore();
    int n = 1;
    for (size_t r = 0; r < rows.size(); ++r) {
        const int count = rows[r];
        const double y = c.y() - (rows.size() - 1) * pitch / 2.0 + r * pitch;
        for (int i = 0; i < count; ++i) {
            double x = c.x() - (count - 1) * pitch / 2.0 + i * pitch;
            if (!male) x = 2 * c.x() - x;
            p.save();
            if (male) p.setBrush(Qt::black);
            p.drawEllipse(QPointF(x, y), pitch * 0.22, pitch * 0.22);
            p.restore();
            text(p, QRectF(x - 14, y - pitch * 0.22 - 15, 28, 14), QString::number(n++), 10);
        }
    }
}

void faceSheet(const QString& name, int w, int h, const QString& title, const std::function<void(QPainter&)>& f, bool dark = false) {
    auto draw = [title, f, w](QPainter& p) {
        f(p);
        if (!title.isEmpty()) text(p, QRectF(0, 0, w, 20), title, 13, true);
    };
    sheet(name, w, h, draw, dark ? name + "_dark" : QString());
}

// A rectangular face with numbered contacts in rows; `rows` holds each row's numbers left to right.
void contactFace(QPainter& p, QRectF shell, const std::vector<std::vector<QString>>& rows, double radius = 4) {
    p.save();
    p.setPen(pen(2.5));
    p.drawRoundedRect(shell, radius, radius);
    p.restore();
    const double rowH = shell.height() / (rows.size() + 1);
    for (size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        const double y = shell.top() + rowH * (r + 1);
        const double pitch = (shell.width() - 16) / row.size();
        for (size_t i = 0; i < row.size(); ++i) {
            const double x = shell.left() + 8 + pitch * (i + 0.5);
            p.drawRect(QRectF(x - pitch * 0.3, y - 4, pitch * 0.6, 8));
            text(p, QRectF(x - pitch / 2, y + (r + 1 == rows.size() && rows.size() > 1 ? 6 : -20), pitch, 14), row[i], row[i].size() > 2 ? 8 : 10);
        }
    }
}

void tablePicture(const QString& name, const QStringList& header, const std::vector<QStringList>& rows, const std::vector<double>& widths,
                  const std::vector<QColor>& swatches = {}, const QString& dark = {}, const recolour::Map& darkInk = recolour::inverted) {
    double w = 0;
    for (double x : widths) w += x;
    const double rowH = 24;
    const int h = int(rowH * (rows.size() + 1) + 2);
    sheet(name, int(w + 2), h, [&](QPainter& p) {
        p.setPen(pen(1));
        auto line = [&](int r, const QStringList& cells, bool bold) {
            double x = 1;
            for (size_t i = 0; i < widths.size(); ++i) {
                const QRectF cell(x, 1 + r * rowH, widths[i], rowH);
                p.drawRect(cell);
                if (!bold && i == widths.size() - 1 && size_t(r - 1) < swatches.size() && swatches[size_t(r - 1)].isValid()) {
                    p.save();
                    p.setBrush(swatches[size_t(r - 1)]);
                    p.drawRect(QRectF(cell.left() + 4, cell.top() + 6, 12, 12));
                    p.restore();
                    text(p, cell.adjusted(20, 0, 0, 0), cells.value(int(i)), 12, false, Qt::AlignLeft | Qt::AlignVCenter);
                } else {
                    text(p, cell.adjusted(4, 0, -2, 0), cells.value(int(i)), 12, bold, Qt::AlignLeft | Qt::AlignVCenter);
                }
                x += widths[i];
            }
        };
        line(0, header, true);
        for (size_t r = 0; r < rows.size(); ++r) line(int(r) + 1, rows[r], false);
    }, dark, darkInk);
}

// Pairs of the Ethernet cable in T568B (and T568A) order, pins 1 to 8.
const QColor kOrange(245, 130, 30), kGreen(40, 160, 60), kBlue(40, 90, 210), kBrown(130, 80, 40);
struct Wire {
    QColor colour;
    bool striped;
    const char* name;
};
const Wire kT568B[8] = {{kOrange, true, "white/orange"}, {kOrange, false, "orange"}, {kGreen, true, "white/green"}, {kBlue, false, "blue"},
                        {kBlue, true, "white/blue"},     {kGreen, false, "green"},   {kBrown, true, "white/brown"}, {kBrown, false, "brown"}};
const Wire kT568A[8] = {{kGreen, true, "white/green"}, {kGreen, false, "green"},   {kOrange, true, "white/orange"}, {kBlue, false, "blue"},
                        {kBlue, true, "white/blue"},   {kOrange, false, "orange"}, {kBrown, true, "white/brown"},   {kBrown, false, "brown"}};

// A plug seen from its contacts with the latch away: pin 1 on the left.
void rj45(QPainter& p, QPointF at, const Wire* wires, const QString& title) {
    p.save();
    p.setPen(pen(2));
    p.drawRect(QRectF(at.x(), at.y(), 130, 110));
    p.restore();
    for (int i = 0; i < 8; ++i) {
        const double x = at.x() + 12 + i * 14.5;
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(wires[i].striped ? QColor(Qt::white) : wires[i].colour);
        p.drawRect(QRectF(x, at.y() + 30, 10, 80));
        if (wires[i].striped) {
            p.setBrush(wires[i].colour);
            for (int k = 0; k < 8; ++k) p.drawRect(QRectF(x, at.y() + 34 + k * 10, 10, 4));
        }
        p.restore();
        p.save();
        p.setPen(pen(1));
        p.drawRect(QRectF(x, at.y() + 30, 10, 80));
        p.setBrush(QColor(200, 170, 60));
        p.drawRect(QRectF(x + 1, at.y() + 8, 8, 16));
        p.restore();
        text(p, QRectF(x - 3, at.y() - 16, 16, 14), QString::number(i + 1), 11);
    }
    text(p, QRectF(at.x() - 20, at.y() + 114, 170, 18), title, 12, true);
}

// ---- USB faces, drawn as the USB 2.0 and 3.0 specifications draw their mating
// interfaces: the shell outline, the contact carrier and the contacts with the
// numbers the specifications give them. A receptacle is seen looking into it,
// a plug looking at its face, so the one is the other's mirror image. Each
// sheet holds its faces in equal slots from left to right, in the order the
// page's captions run.

// A contact blade with its number on the side away from the carrier.
void blade(QPainter& p, QPointF c, double w, double h, const QString& n, bool numberAbove) {
    p.save();
    p.setBrush(QColor(200, 170, 60));
    p.setPen(pen(1));
    p.drawRect(QRectF(c.x() - w / 2, c.y() - h / 2, w, h));
    p.restore();
    text(p, QRectF(c.x() - 14, numberAbove ? c.y() - h / 2 - 16 : c.y() + h / 2 + 1, 28, 14), n, 11);
}

// Contacts in a row across `r`, numbered left to right from `numbers`.
void bladeRow(QPainter& p, QRectF r, const QStringList& numbers, bool numberAbove, double bladeW = 10, double bladeH = 7) {
    const double pitch = r.width() / numbers.size();
    for (int i = 0; i < numbers.size(); ++i)
        blade(p, QPointF(r.left() + pitch * (i + 0.5), r.center().y()), bladeW, bladeH, numbers[i], numberAbove);
}

void carrier(QPainter& p, QRectF r) {
    p.save();
    p.setBrush(QColor(70, 70, 70));
    p.setPen(pen(1.5));
    p.drawRect(r);
    p.restore();
}

void shell(QPainter& p, const QPolygonF& outline) {
    p.save();
    p.setPen(pen(2.5));
    p.drawPolygon(outline);
    p.restore();
}

QPolygonF rectOutline(QRectF r) { return QPolygonF(r); }

// A rectangle with its two corners on one side cut at 45 degrees by `cut`.
QPolygonF chamfered(QRectF r, double cut, bool top) {
    if (top)
        return QPolygonF({QPointF(r.left() + cut, r.top()), QPointF(r.right() - cut, r.top()), QPointF(r.right(), r.top() + cut),
                          r.bottomRight(), r.bottomLeft(), QPointF(r.left(), r.top() + cut)});
    return QPolygonF({r.topLeft(), r.topRight(), QPointF(r.right(), r.bottom() - cut), QPointF(r.right() - cut, r.bottom()),
                      QPointF(r.left() + cut, r.bottom()), QPointF(r.left(), r.bottom() - cut)});
}

QStringList numbers(int from, int to) {
    QStringList out;
    for (int i = from; from <= to ? i <= to : i >= to; i += from <= to ? 1 : -1) out << QString::number(i);
    return out;
}

// Standard-A, 12 x 4.5 mm: the receptacle's tongue carries the contacts on its
// lower face, the plug's insert on its upper face. With `superSpeed` the
// second row of the 3.0 connector (5 to 9) lies behind the first.
void standardA(QPainter& p, QPointF c, bool plug, bool superSpeed) {
    const double w = 180, h = superSpeed ? 96 : 70;
    const QRectF outer(c.x() - w / 2, c.y() - h / 2, w, h);
    shell(p, rectOutline(outer));
    const double depth = superSpeed ? 26 : 0;  // the room the second row's numbers take
    const QRectF tongue = plug ? QRectF(outer.left() + 8, outer.center().y() + 2 + depth / 2, w - 16, h / 2 - 10 - depth / 2)
                               : QRectF(outer.left() + 14, outer.top() + 8, w - 28, h / 2 - 10 - depth / 2);
    carrier(p, tongue);
    const double y = plug ? tongue.top() - 5 : tongue.bottom() + 5;
    const QRectF row(tongue.left() + 6, y - 4, tongue.width() - 12, 8);
    bladeRow(p, row, plug ? numbers(1, 4) : numbers(4, 1), plug, 16, 5);
    if (superSpeed) {
        const QRectF ss = row.translated(0, plug ? -24 : 24);
        bladeRow(p, ss.adjusted(10, 0, -10, 0), plug ? numbers(5, 9) : numbers(9, 5), plug, 8, 5);
    }
}

// Standard-B, 8.45 x 7.78 mm with the two upper corners chamfered; the
// receptacle's tongue has two contacts on each face. The 3.0 connector adds
// the raised part above for the SuperSpeed contacts (5 to 9), the Powered-B
// receptacle two more there (10 and 11).
void standardB(QPainter& p, QPointF c, bool plug, int superSpeed) {
    const double w = 96, h = 88;
    const QRectF body(c.x() - w / 2, c.y() - h / 2 + (superSpeed ? 24 : 0), w, h);
    if (superSpeed) {
        const QRectF top(c.x() - 40, body.top() - 40, 80, 40);
        QPolygonF outline({QPointF(top.left(), top.top()), QPointF(top.right(), top.top()), QPointF(top.right(), body.top()),
                           QPointF(body.right(), body.top()), body.bottomRight(), body.bottomLeft(), QPointF(body.left(), body.top()),
                           QPointF(top.left(), body.top())});
        shell(p, outline);
        const QRectF ssCarrier(top.left() + 8, top.top() + 8, top.width() - 16, 12);
        carrier(p, ssCarrier);
        QStringList ss = plug ? numbers(5, 9) : numbers(9, 5);
        bladeRow(p, QRectF(ssCarrier.left(), ssCarrier.bottom() + 5, ssCarrier.width(), 8), ss, false, 7, 5);
        if (superSpeed == 2) {
            // the Powered-B contacts beside the carrier
            blade(p, QPointF(top.left() - 12, top.center().y()), 7, 12, plug ? "10" : "11", true);
            blade(p, QPointF(top.right() + 12, top.center().y()), 7, 12, plug ? "11" : "10", true);
        }
    } else {
        shell(p, chamfered(body, 18, true));
    }
    const QRectF tongue(body.center().x() - 26, body.center().y() - 14, 52, 28);
    if (plug) {
        // the plug's face: the opening the receptacle's tongue enters, contacts on its walls
        p.save();
        p.setPen(pen(1.5));
        p.drawRect(tongue.adjusted(-6, -8, 6, 8));
        p.restore();
        bladeRow(p, QRectF(tongue.left(), tongue.top() - 4, tongue.width(), 6), {"1", "2"}, true, 14, 4);
        bladeRow(p, QRectF(tongue.left(), tongue.bottom() - 2, tongue.width(), 6), {"4", "3"}, false, 14, 4);
    } else {
        carrier(p, tongue);
        bladeRow(p, QRectF(tongue.left(), tongue.top() - 6, tongue.width(), 6), {"2", "1"}, true, 14, 4);
        bladeRow(p, QRectF(tongue.left(), tongue.bottom(), tongue.width(), 6), {"3", "4"}, false, 14, 4);
    }
}

// Mini-B (6.8 x 3.0 mm) and Micro (6.85 x 1.8 mm): five contacts in a row.
// The B shells have their lower corners chamfered; Micro-A is a plain
// rectangle and the Micro-AB receptacle takes both.
enum class Small { MiniB, MicroA, MicroAB, MicroB };
void smallFace(QPainter& p, QPointF c, Small kind, bool plug) {
    const bool mini = kind == Small::MiniB;
    const double w = mini ? 130 : 136, h = mini ? 58 : 36;
    const QRectF outer(c.x() - w / 2, c.y() - h / 2, w, h);
    const bool chamfer = kind == Small::MiniB || kind == Small::MicroB;
    shell(p, chamfer ? chamfered(outer, mini ? 16 : 10, false) : rectOutline(outer));
    const QRectF tongue = plug ? QRectF(outer.left() + 10, outer.center().y() + 1, w - 20, h / 2 - 7)
                               : QRectF(outer.left() + 14, outer.top() + 6, w - 28, h / 2 - 8);
    carrier(p, tongue);
    const double y = plug ? tongue.top() - 4 : tongue.bottom() + 4;
    bladeRow(p, QRectF(tongue.left() + 4, y - 3, tongue.width() - 8, 6), plug ? numbers(1, 5) : numbers(5, 1), plug, 9, 4);
}

void faceSlots(const QString& name, int slotW, int h, const std::vector<std::function<void(QPainter&, QPointF)>>& faces) {
    const int w = slotW * int(faces.size());
    sheet(name, w, h, [&](QPainter& p) {
        for (size_t i = 0; i < faces.size(); ++i) faces[i](p, QPointF(slotW * (i + 0.5), h / 2.0));
    });
}

void drawUsbFaces() {
    faceSlots("con02_usb2_ab_faces", 240, 150,
              {[](QPainter& p, QPointF c) { standardA(p, c, true, false); }, [](QPainter& p, QPointF c) { standardA(p, c, false, false); },
               [](QPainter& p, QPointF c) { standardB(p, c, true, 0); }, [](QPainter& p, QPointF c) { standardB(p, c, false, 0); }});
    faceSlots("con02_usb2_mini_micro_faces", 170, 110,
              {[](QPainter& p, QPointF c) { smallFace(p, c, Small::MiniB, true); }, [](QPainter& p, QPointF c) { smallFace(p, c, Small::MiniB, false); },
               [](QPainter& p, QPointF c) { smallFace(p, c, Small::MicroA, true); }, [](QPainter& p, QPointF c) { smallFace(p, c, Small::MicroAB, false); },
               [](QPainter& p, QPointF c) { smallFace(p, c, Small::MicroB, true); }, [](QPainter& p, QPointF c) { smallFace(p, c, Small::MicroB, false); }});
    faceSlots("con02_usb3_a_faces", 300, 150,
              {[](QPainter& p, QPointF c) { standardA(p, c, true, true); }, [](QPainter& p, QPointF c) { standardA(p, c, false, true); }});
    faceSlots("con02_usb3_b_faces", 240, 190,
              {[](QPainter& p, QPointF c) { standardB(p, c, false, 1); }, [](QPainter& p, QPointF c) { standardB(p, c, false, 2); },
               [](QPainter& p, QPointF c) { standardB(p, c, true, 1); }});
}

void drawConnectors() {
    // DE-9
    faceSheet("con01_de9_male", 230, 130, "DE-9", [](QPainter& p) { dsub(p, {115, 75}, {5, 4}, 30, true); });
    faceSheet("con01_de9_female", 230, 130, "DE-9", [](QPainter& p) { dsub(p, {115, 75}, {5, 4}, 30, false); });
    for (const QString& n : {QString("con01_UART_RS232_application_example"), QString("con01_UART_RS232_application_example-us")}) {
        sheet(n, 560, 260, [](QPainter& p) {
            p.drawRect(QRectF(30, 60, 110, 120));
            label(p, {85, 75}, "MCU", Qt::AlignCenter, 14);
            label(p, {135, 110}, "TXD", Qt::AlignRight | Qt::AlignVCenter, 12);
            label(p, {135, 150}, "RXD", Qt::AlignRight | Qt::AlignVCenter, 12);
            label(p, {85, 170}, "3.3 V / 5 V", Qt::AlignCenter, 11);
            p.drawRect(QRectF(220, 40, 130, 170));
            label(p, {285, 55}, "MAX3232", Qt::AlignCenter, 14);
            label(p, {226, 110}, "T1IN", Qt::AlignLeft | Qt::AlignVCenter, 11);
            label(p, {226, 150}, "R1OUT", Qt::AlignLeft | Qt::AlignVCenter, 11);
            label(p, {344, 110}, "T1OUT", Qt::AlignRight | Qt::AlignVCenter, 11);
            label(p, {344, 150}, "R1IN", Qt::AlignRight | Qt::AlignVCenter, 11);
            label(p, {285, 190}, "C1–C4 0.1 µF", Qt::AlignCenter, 11);
            wire(p, QPointF(140, 110), QPointF(220, 110));
            wire(p, QPointF(140, 150), QPointF(220, 150));
            wire(p, QPointF(350, 110), QPointF(450, 110));
            wire(p, QPointF(350, 150), QPointF(450, 150));
            p.drawRect(QRectF(450, 80, 80, 120));
            label(p, {490, 95}, "DE-9", Qt::AlignCenter, 13);
            label(p, {456, 110}, "3 TxD", Qt::AlignLeft | Qt::AlignVCenter, 11);
            label(p, {456, 150}, "2 RxD", Qt::AlignLeft | Qt::AlignVCenter, 11);
            label(p, {456, 185}, "5 GND", Qt::AlignLeft | Qt::AlignVCenter, 11);
            label(p, {400, 96}, "±5…±15 V", Qt::AlignCenter, 10);
            wire(p, QPointF(85, 180), QPointF(85, 235));
            wire(p, QPointF(85, 235), QPointF(490, 235));
            wire(p, QPointF(285, 210), QPointF(285, 235));
            wire(p, QPointF(490, 200), QPointF(490, 235));
            dot(p, QPointF(285, 235));
            ground(p, QPointF(285, 235));
        });
    }
    // USB faces
    faceSheet("con02_usb_c", 430, 120, "Type-C receptacle (front view)", [](QPainter& p) {
        contactFace(p, QRectF(10, 30, 410, 80),
                    {{"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10", "A11", "A12"},
                     {"B12", "B11", "B10", "B9", "B8", "B7", "B6", "B5", "B4", "B3", "B2", "B1"}},
                    38);
    });
    drawUsbFaces();
    tablePicture("con02_usb_cable_pinout_ipad", {"Pin", "Signal", "Wire"},
                 {{"1", "VBUS (+5 V)", "red"}, {"2", "D−", "white"}, {"3", "D+", "green"}, {"4", "GND", "black"}}, {50, 140, 110},
                 {QColor(220, 30, 30), QColor(Qt::white), QColor(40, 160, 60), QColor(Qt::black)},
                 // the dark variant: the same table with light lines (the coloured swatches stay)
                 "con02_usb_cable_pinout_ipad_dark", [](QColor c) {
                     return c.red() == c.green() && c.green() == c.blue() && c.red() < 100 ? recolour::inverted(c) : c;
                 });
    tablePicture("con02_usb3_0_pinout_table_bw", {"Pin", "Standard-A", "Standard-B"},
                 {{"1", "VBUS", "VBUS"}, {"2", "D−", "D−"}, {"3", "D+", "D+"}, {"4", "GND", "GND"}, {"5", "StdA_SSRX−", "StdB_SSTX−"},
                  {"6", "StdA_SSRX+", "StdB_SSTX+"}, {"7", "GND_DRAIN", "GND_DRAIN"}, {"8", "StdA_SSTX−", "StdB_SSRX−"},
                  {"9", "StdA_SSTX+", "StdB_SSRX+"}, {"10", "—", "DPWR (Powered-B)"}, {"11", "—", "DGND (Powered-B)"}},
                 {50, 140, 160});
    // TS, TRS, TRRS plugs (side view)
    auto plug = [](QPainter& p, int rings, const QStringList& names) {
        const double x0 = 30, len = 260, y = 70;
        const double seg = 150.0 / (rings + 2);
        p.drawRect(QRectF(x0 + 150, y - 14, len - 150, 28));  // sleeve body and handle
        p.drawRect(QRectF(x0 + 190, y - 22, 100, 44));
        for (int i = 0; i <= rings + 1; ++i) {
            const double a = x0 + i * seg;
            if (i == 0) p.drawChord(QRectF(a - seg * 0.3, y - 10, seg * 0.6, 20), 90 * 16, 180 * 16);
            p.drawRect(QRectF(a, y - 10, seg - 4, 20));
            if (i < rings + 1) p.drawRect(QRectF(a + seg - 4, y - 7, 4, 14));  // insulator
            text(p, QRectF(a - 20, y + 24, seg + 40, 16), names.value(i), 12, true);
        }
        text(p, QRectF(x0 + 150, y + 24, 60, 16), names.value(rings + 2), 12, true);
    };
    faceSheet("con03_trs_connector_01", 340, 120, "TS (mono)", [&](QPainter& p) { plug(p, 0, {"Tip", "Sleeve", ""}); }, true);
    faceSheet("con03_trs_connector_02", 340, 120, "TRS (stereo)", [&](QPainter& p) { plug(p, 1, {"Tip", "Ring", "Sleeve", ""}); }, true);
    faceSheet("con03_trs_connector_03", 340, 120, "TRRS (headset)", [&](QPainter& p) { plug(p, 2, {"Tip", "R1", "R2", "Sleeve", ""}); }, true);
    // Ethernet
    // dark: the black outlines and numbers turned white, the wire colours kept
    sheet("con04_rj45_ipad", 180, 150, [](QPainter& p) { rj45(p, {25, 18}, kT568B, "T568B"); }, "con04_rj45_ipad_dark", lightLines);
    auto cable = [](const QString& name, const Wire* a, const Wire* b, const QString& ta, const QString& tb) {
        sheet(name, 400, 160, [=](QPainter& p) {
            rj45(p, {20, 20}, a, ta);
            rj45(p, {250, 20}, b, tb);
            p.save();
            p.setPen(QPen(Qt::black, 3));
            p.drawLine(QPointF(160, 80), QPointF(240, 80));
            p.restore();
        }, name + "_dark", lightLines);
    };
    cable("con04_ethernet_patch_cable_ipad", kT568B, kT568B, "T568B", "T568B");
    cable("con04_ethernet_crossover_cable_ipad", kT568A, kT568B, "T568A", "T568B");
    // DC barrel and ATX
    faceSheet("con05_dc10a_ipad", 300, 150, "DC barrel plug, centre positive", [](QPainter& p) {
        p.drawEllipse(QPointF(70, 85), 40, 40);
        p.drawEllipse(QPointF(70, 85), 14, 14);
        p.save();
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(70, 85), 5, 5);
        p.restore();
        // the polarity symbol: + to the centre, − to the sleeve
        const QPointF c(210, 85);
        p.drawArc(QRectF(c.x() - 22, c.y() - 22, 44, 44), 40 * 16, 280 * 16);
        p.save();
        p.setBrush(Qt::black);
        p.drawEllipse(c, 6, 6);
        p.restore();
        wire(p, c + QPointF(-22, 0), c + QPointF(-50, 0));
        wire(p, c + QPointF(6, 0), c + QPointF(50, 0));
        text(p, QRectF(c.x() - 66, c.y() - 24, 20, 20), "−", 18, true);
        text(p, QRectF(c.x() + 40, c.y() - 24, 20, 20), "+", 18, true);
        text(p, QRectF(20, 130, 100, 16), "e.g. 5.5 × 2.1 mm", 11);
    }, true);
    faceSheet("con05_atx_ipad", 400, 200, "ATX 24-pin (view into the cable plug)", [](QPainter& p) {
        const char* top[12] = {"13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24"};
        const char* bottom[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
        p.drawRoundedRect(QRectF(10, 40, 380, 110), 6, 6);
        for (int i = 0; i < 12; ++i) {
            const double x = 24 + i * 30;
            p.drawRect(QRectF(x, 52, 24, 36));
            p.drawRect(QRectF(x, 102, 24, 36));
            text(p, QRectF(x, 52, 24, 36), top[i], 11);
            text(p, QRectF(x, 102, 24, 36), bottom[i], 11);
        }
        text(p, QRectF(10, 160, 380, 30), "Pins 1 and 13 at the same end", 11);
    }, true);
    // VGA DE-15 (high density, female), DVI-I, HDMI, mini-DIN-4, SCART, DB25
    faceSheet("con06_vga_female", 260, 150, "DE-15 (VGA)", [](QPainter& p) { dsub(p, {130, 85}, {5, 5, 5}, 28, false); });
    faceSheet("con06_vga_male", 260, 150, "DE-15 (VGA)", [](QPainter& p) { dsub(p, {130, 85}, {5, 5, 5}, 28, true); });
    faceSheet("con07_dvi_i", 420, 170, "DVI-I (dual link)", [](QPainter& p) {
        text(p, QRectF(0, 144, 420, 24), "rows 1–8, 9–16, 17–24; analog C1–C4 around the blade C5", 11);
        p.drawRoundedRect(QRectF(10, 30, 400, 110), 8, 8);
        int n = 1;
        for (int r = 0; r < 3; ++r)
            for (int i = 0; i < 8; ++i) {
                const QPointF c(40 + i * 34, 58 + r * 34);
                p.drawEllipse(c, 5, 5);
                ++n;
            }
        p.drawLine(QPointF(330, 92), QPointF(390, 92));  // C5
        const char* c[4] = {"C1", "C2", "C3", "C4"};
        for (int i = 0; i < 4; ++i) {
            const QPointF at(340 + (i % 2) * 40, 62 + (i / 2) * 56);
            p.drawEllipse(at, 5, 5);
            Q_UNUSED(c);
        }
    });
    faceSheet("con07_hdmi", 360, 130, "HDMI Type A", [](QPainter& p) {
        text(p, QRectF(0, 104, 360, 24), "odd pins 1–19 in one row, even pins 2–18 in the other", 11);
        const QPolygonF shell({QPointF(10, 30), QPointF(350, 30), QPointF(350, 70), QPointF(320, 100), QPointF(40, 100), QPointF(10, 70)});
        p.save();
        p.setPen(pen(2.5));
        p.drawPolygon(shell);
        p.restore();
        for (int i = 0; i < 10; ++i) {
            const double x = 330 - i * 31;
            p.drawRect(QRectF(x - 6, 44, 12, 8));
        }
        for (int i = 0; i < 9; ++i) {
            const double x = 314 - i * 31;
            p.drawRect(QRectF(x - 6, 76, 12, 8));
        }
    });
    faceSheet("con08_minidin4", 200, 170, "Mini-DIN 4 (S-Video)", [](QPainter& p) {
        const QPointF c(100, 95);
        p.drawEllipse(c, 56, 56);
        p.drawRect(QRectF(92, 140, 16, 12));  // key
        const QPointF pins[4] = {c + QPointF(-16, 18), c + QPointF(16, 18), c + QPointF(-24, -12), c + QPointF(24, -12)};
        for (int i = 0; i < 4; ++i) {
            p.save();
            p.setBrush(Qt::black);
            p.drawEllipse(pins[i], 4, 4);
            p.restore();
        }
        p.drawRect(QRectF(c.x() - 6, c.y() - 26, 12, 14));
    });
    faceSheet("con08_scart", 400, 160, "SCART", [](QPainter& p) {
        text(p, QRectF(0, 134, 400, 24), "even pins 2–20 in one row, odd pins 1–21 in the other", 11);
        const QPolygonF shell({QPointF(10, 30), QPointF(350, 30), QPointF(390, 80), QPointF(390, 130), QPointF(10, 130)});
        p.save();
        p.setPen(pen(2.5));
        p.drawPolygon(shell);
        p.restore();
        for (int i = 0; i < 10; ++i) {
            const QPointF top(350 - i * 33, 60), bottom(333 - i * 33, 100);
            p.drawRect(QRectF(top.x() - 5, top.y() - 4, 10, 8));
            p.drawRect(QRectF(bottom.x() - 5, bottom.y() - 4, 10, 8));
        }
        p.drawRect(QRectF(366 - 5, 100 - 4, 10, 8));
    });
    faceSheet("con09_db25_male", 460, 130, "DB25", [](QPainter& p) { dsub(p, {230, 75}, {13, 12}, 30, true); });
    faceSheet("con09_db25_female", 460, 130, "DB25", [](QPainter& p) { dsub(p, {230, 75}, {13, 12}, 30, false); });
}

// ---- non-linear resistors ---------------------------------------------------------

namespace {

enum class Nl { PTC, NTC, VDR };

// A resistor body with the sloped line of a non-linear resistor and its mark.
void nonLinear(QPainter& p, QPointF a, QPointF b, Nl kind, ResistorStyle s) {
    resistor(p, a, b, s);
    const QPointF c = (a + b) / 2;
    const bool vertical = std::abs(a.x() - b.x()) < std::abs(a.y() - b.y());
    const QPointF d1 = vertical ? QPointF(-20, 26) : QPointF(-26, 20), d2 = vertical ? QPointF(20, -26) : QPointF(26, -20);
    p.drawLine(c + d1, c + d2);
    p.drawLine(c + d1, c + d1 + (vertical ? QPointF(-10, 0) : QPointF(-10, 0)));
    const QString mark = kind == Nl::PTC ? "+ϑ" : kind == Nl::NTC ? "−ϑ" : "U";
    label(p, c + (vertical ? QPointF(-30, 30) : QPointF(-34, 26)), mark, Qt::AlignCenter, 13);
}

void axes(QPainter& p, QRectF r, const QString& x, const QString& y) {
    arrow(p, QPointF(r.left(), r.bottom()), QPointF(r.right() + 10, r.bottom()));
    arrow(p, QPointF(r.left(), r.bottom()), QPointF(r.left(), r.top() - 10));
    label(p, QPointF(r.right() + 12, r.bottom() + 16), x, Qt::AlignRight | Qt::AlignVCenter, 14);
    label(p, QPointF(r.left() - 8, r.top() - 12), y, Qt::AlignRight | Qt::AlignVCenter, 14);
}

void curve(QPainter& p, const std::function<double(double)>& f, QRectF r, double x0, double x1, double y0, double y1) {
    QPainterPath path;
    for (int i = 0; i <= 200; ++i) {
        const double x = x0 + (x1 - x0) * i / 200.0;
        const double y = std::clamp(f(x), y0, y1);
        const QPointF pt(r.left() + (x - x0) / (x1 - x0) * r.width(), r.bottom() - (y - y0) / (y1 - y0) * r.height());
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    p.save();
    p.setPen(pen(2.5));
    p.drawPath(path);
    p.restore();
}

void supplyMark(QPainter& p, QPointF at, const QString& name) {
    terminal(p, at);
    label(p, at + QPointF(0, -14), name);
}

void drawNonLinear() {
    const QRectF plot(70, 40, 400, 220);
    // PTC: log R over T, flat up to the reference temperature, then steep.
    sheet("Calc9_sub01a_pic01", 520, 310, [&](QPainter& p) {
        axes(p, plot, "T", "log R");
        curve(p, [](double t) { return t < 20 ? 1.0 - t * 0.01 : t < 100 ? 0.8 - (t - 20) * 0.002 : 0.64 + std::min(3.0, (t - 100) * 0.06); },
              plot, 0, 160, 0, 4);
        p.save();
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        const double x = plot.left() + 100.0 / 160 * plot.width();
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.top()));
        p.restore();
        label(p, QPointF(plot.left() + 100.0 / 160 * plot.width(), plot.bottom() + 16), "T_ref");
        label(p, QPointF(plot.left() + 40, plot.bottom() - 70), "R_min", Qt::AlignLeft, 13);
    });
    // NTC: R over T for B = 3950 K, R25 = 10 kΩ.
    sheet("Calc9_sub02a_pic01", 520, 310, [&](QPainter& p) {
        axes(p, plot, "T / °C", "R / kΩ");
        curve(p, [](double t) { return 10.0 * std::exp(3950 * (1 / (t + 273.15) - 1 / 298.15)); }, plot, -20, 120, 0, 70);
        label(p, QPointF(plot.left() + 90, plot.top() + 30), "R = R25 · e^(B·(1/T − 1/T25))", Qt::AlignLeft, 13);
        label(p, QPointF(plot.left() + 90, plot.top() + 52), "R25 = 10 kΩ, B = 3950 K", Qt::AlignLeft, 13);
    });
    // Varistor: symmetric I over V, I = k·V^α.
    sheet("Calc9_sub03a_pic01", 520, 330, [&](QPainter& p) {
        const QPointF o(260, 165);
        arrow(p, QPointF(40, o.y()), QPointF(490, o.y()));
        arrow(p, QPointF(o.x(), 300), QPointF(o.x(), 25));
        label(p, QPointF(488, o.y() + 16), "V", Qt::AlignRight | Qt::AlignVCenter, 14);
        label(p, QPointF(o.x() - 10, 28), "I", Qt::AlignRight | Qt::AlignVCenter, 14);
        QPainterPath path;
        for (int i = 0; i <= 200; ++i) {
            const double v = -1.2 + 2.4 * i / 200.0;
            const double cur = (v < 0 ? -1 : 1) * std::min(1.0, std::pow(std::abs(v), 30.0));
            const QPointF pt(o.x() + v * 180, o.y() - cur * 125);
            i == 0 ? path.moveTo(pt) : path.lineTo(pt);
        }
        p.save();
        p.setPen(pen(2.5));
        p.drawPath(path);
        p.restore();
        label(p, QPointF(o.x() + 186, o.y() + 18), "V_N", Qt::AlignCenter, 13);
        label(p, QPointF(300, 60), "I = k · V^α  (α ≈ 25…50)", Qt::AlignLeft, 13);
    });

    for (ResistorStyle s : {ResistorStyle::EU, ResistorStyle::US}) {
        const QString us = s == ResistorStyle::US ? "-us" : "";
        // 1b: a PTC in series with the load protects it from overcurrent.
        sheet("Calc9_sub01b_pic01" + us, 440, 220, [s](QPainter& p) {
            source(p, QPointF(50, 50), QPointF(50, 170), SourceKind::DC);
            wire(p, QPointF(50, 50), QPointF(130, 50));
            nonLinear(p, QPointF(130, 50), QPointF(270, 50), Nl::PTC, s);
            label(p, QPointF(200, 24), "PTC");
            wire(p, QPointF(270, 50), QPointF(360, 50));
            resistor(p, QPointF(360, 50), QPointF(360, 170), s);
            label(p, QPointF(378, 110), "R_Load", Qt::AlignLeft | Qt::AlignVCenter);
            wire(p, QPointF(360, 170), QPointF(50, 170));
        });
        // 1d: a PTC in a divider to an ADC input, and against a reference at a comparator.
        sheet("Calc9_sub01d_pic01" + us, 360, 300, [s](QPainter& p) {
            supplyMark(p, QPointF(120, 30), "Vcc");
            resistor(p, QPointF(120, 34), QPointF(120, 140), s);
            label(p, QPointF(136, 87), "R1", Qt::AlignLeft | Qt::AlignVCenter);
            dot(p, QPointF(120, 150));
            wire(p, QPointF(120, 140), QPointF(120, 160));
            nonLinear(p, QPointF(120, 160), QPointF(120, 260), Nl::PTC, s);
            label(p, QPointF(136, 210), "PTC", Qt::AlignLeft | Qt::AlignVCenter);
            ground(p, QPointF(120, 260));
            wire(p, QPointF(120, 150), QPointF(260, 150));
            terminal(p, QPointF(264, 150));
            label(p, QPointF(274, 150), "ADC", Qt::AlignLeft | Qt::AlignVCenter);
        });
        sheet("Calc9_sub01d_pic02" + us, 520, 300, [s](QPainter& p) {
            supplyMark(p, QPointF(80, 30), "Vcc");
            wire(p, QPointF(80, 34), QPointF(80, 40));
            wire(p, QPointF(80, 40), QPointF(200, 40));
            resistor(p, QPointF(80, 40), QPointF(80, 140), s);
            nonLinear(p, QPointF(80, 160), QPointF(80, 260), Nl::PTC, s);
            wire(p, QPointF(80, 140), QPointF(80, 160));
            resistor(p, QPointF(200, 40), QPointF(200, 140), s);
            resistor(p, QPointF(200, 160), QPointF(200, 260), s);
            wire(p, QPointF(200, 140), QPointF(200, 160));
            wire(p, QPointF(80, 260), QPointF(200, 260));
            ground(p, QPointF(140, 260));
            const OpAmpPins op = opAmp(p, QPointF(340, 150));
            wire(p, {QPointF(80, 150), QPointF(60, 150), QPointF(60, 280), QPointF(260, 280), QPointF(260, op.plus.y()), op.plus});
            wire(p, {QPointF(200, 150), QPointF(250, 150), QPointF(250, op.minus.y()), op.minus});
            dot(p, QPointF(80, 150));
            dot(p, QPointF(200, 150));
            wire(p, op.out, op.out + QPointF(60, 0));
            terminal(p, op.out + QPointF(64, 0));
            label(p, op.out + QPointF(64, -16), "over-temp.");
            label(p, QPointF(96, 210), "PTC", Qt::AlignLeft | Qt::AlignVCenter);
        });
        // 1e: a self-heated PTC in series with an indicator lamp: dry it heats and cuts the current.
        sheet("Calc9_sub01e_pic01" + us, 420, 230, [s](QPainter& p) {
            source(p, QPointF(50, 50), QPointF(50, 180), SourceKind::DC);
            wire(p, QPointF(50, 50), QPointF(120, 50));
            resistor(p, QPointF(120, 50), QPointF(220, 50), s);
            label(p, QPointF(170, 26), "R_S");
            wire(p, QPointF(220, 50), QPointF(330, 50));
            nonLinear(p, QPointF(330, 50), QPointF(330, 180), Nl::PTC, s);
            label(p, QPointF(350, 115), "PTC", Qt::AlignLeft | Qt::AlignVCenter);
            wire(p, QPointF(330, 180), QPointF(50, 180));
            p.save();
            p.setPen(QPen(Qt::black, 1.5, Qt::DashLine));
            p.drawLine(QPointF(290, 140), QPointF(400, 140));
            p.restore();
            label(p, QPointF(400, 156), "liquid level", Qt::AlignRight | Qt::AlignVCenter, 12);
        });
        // 2b: Wheatstone bridge with the NTC in one arm.
        sheet("Calc9_sub02b_pic01" + us, 440, 320, [s](QPainter& p) {
            supplyMark(p, QPointF(220, 24), "Vcc");
            wire(p, QPointF(220, 28), QPointF(220, 40));
            wire(p, QPointF(100, 40), QPointF(340, 40));
            resistor(p, QPointF(100, 40), QPointF(100, 150), s);
            label(p, QPointF(84, 95), "R1", Qt::AlignRight | Qt::AlignVCenter);
            resistor(p, QPointF(340, 40), QPointF(340, 150), s);
            label(p, QPointF(356, 95), "R2", Qt::AlignLeft | Qt::AlignVCenter);
            resistor(p, QPointF(100, 170), QPointF(100, 280), s);
            label(p, QPointF(84, 225), "R3", Qt::AlignRight | Qt::AlignVCenter);
            nonLinear(p, QPointF(340, 170), QPointF(340, 280), Nl::NTC, s);
            label(p, QPointF(356, 225), "NTC", Qt::AlignLeft | Qt::AlignVCenter);
            wire(p, QPointF(100, 150), QPointF(100, 170));
            wire(p, QPointF(340, 150), QPointF(340, 170));
            wire(p, QPointF(100, 280), QPointF(340, 280));
            ground(p, QPointF(220, 280));
            dot(p, QPointF(100, 160));
            dot(p, QPointF(340, 160));
            arrow(p, QPointF(110, 160), QPointF(330, 160));
            label(p, QPointF(220, 145), "U_Bridge");
        });
        // 2c: a resistor in parallel with the NTC straightens its curve around the middle of the range.
        sheet("Calc9_sub02c_pic01" + us, 360, 300, [s](QPainter& p) {
            supplyMark(p, QPointF(100, 24), "Vcc");
            resistor(p, QPointF(100, 28), QPointF(100, 130), s);
            label(p, QPointF(84, 80), "R_S", Qt::AlignRight | Qt::AlignVCenter);
            wire(p, QPointF(100, 130), QPointF(100, 150));
            dot(p, QPointF(100, 150));
            wire(p, QPointF(100, 150), QPointF(260, 150));
            terminal(p, QPointF(264, 150));
            label(p, QPointF(274, 150), "U_out", Qt::AlignLeft | Qt::AlignVCenter);
            wire(p, QPointF(60, 170), QPointF(180, 170));
            wire(p, QPointF(100, 150), QPointF(100, 170));
            dot(p, QPointF(100, 170));
            nonLinear(p, QPointF(60, 170), QPointF(60, 270), Nl::NTC, s);
            resistor(p, QPointF(180, 170), QPointF(180, 270), s);
            label(p, QPointF(196, 220), "R_P", Qt::AlignLeft | Qt::AlignVCenter);
            wire(p, QPointF(60, 270), QPointF(180, 270));
            ground(p, QPointF(120, 270));
        });
        // 2d: the NTC divider at a comparator switches a heater through a transistor.
        sheet("Calc9_sub02d_pic01" + us, 560, 320, [s](QPainter& p) {
            supplyMark(p, QPointF(80, 24), "Vcc");
            wire(p, QPointF(80, 28), QPointF(80, 40));
            wire(p, QPointF(80, 40), QPointF(200, 40));
            nonLinear(p, QPointF(80, 40), QPointF(80, 140), Nl::NTC, s);
            resistor(p, QPointF(80, 160), QPointF(80, 270), s);
            wire(p, QPointF(80, 140), QPointF(80, 160));
            resistor(p, QPointF(200, 40), QPointF(200, 140), s);
            resistor(p, QPointF(200, 160), QPointF(200, 270), s);
            wire(p, QPointF(200, 140), QPointF(200, 160));
            wire(p, QPointF(80, 270), QPointF(200, 270));
            ground(p, QPointF(140, 270));
            // Cold: the NTC's node falls below the reference and the heater goes on.
            const OpAmpPins op = opAmp(p, QPointF(320, 150));
            wire(p, {QPointF(80, 150), QPointF(60, 150), QPointF(60, 295), QPointF(245, 295), QPointF(245, op.minus.y()), op.minus});
            wire(p, {QPointF(200, 150), QPointF(235, 150), QPointF(235, op.plus.y()), op.plus});
            dot(p, QPointF(80, 150));
            dot(p, QPointF(200, 150));
            resistor(p, op.out, op.out + QPointF(80, 0), s);
            const TransistorPins t = transistor(p, op.out + QPointF(116, 0), Bipolar::NPN);
            wire(p, t.emitter, t.emitter + QPointF(0, 40));
            ground(p, t.emitter + QPointF(0, 40));
            resistor(p, t.collector, QPointF(t.collector.x(), 40), s);
            label(p, QPointF(t.collector.x() + 16, 75), "heater", Qt::AlignLeft | Qt::AlignVCenter, 12);
            supplyMark(p, QPointF(t.collector.x(), 36), "V_H");
            label(p, QPointF(96, 95), "NTC", Qt::AlignLeft | Qt::AlignVCenter);
        });
        // 2e: a self-heated NTC in series with an LED: in air it heats, its resistance falls, the LED lights.
        sheet("Calc9_sub02e_pic01" + us, 420, 240, [s](QPainter& p) {
            source(p, QPointF(50, 50), QPointF(50, 190), SourceKind::DC);
            wire(p, QPointF(50, 50), QPointF(110, 50));
            resistor(p, QPointF(110, 50), QPointF(210, 50), s);
            label(p, QPointF(160, 26), "R_S");
            wire(p, QPointF(210, 50), QPointF(230, 50));
            led(p, QPointF(230, 50), QPointF(320, 50));
            wire(p, QPointF(320, 50), QPointF(350, 50));
            nonLinear(p, QPointF(350, 50), QPointF(350, 190), Nl::NTC, s);
            label(p, QPointF(370, 120), "NTC", Qt::AlignLeft | Qt::AlignVCenter);
            wire(p, QPointF(350, 190), QPointF(50, 190));
            p.save();
            p.setPen(QPen(Qt::black, 1.5, Qt::DashLine));
            p.drawLine(QPointF(300, 150), QPointF(410, 150));
            p.restore();
            label(p, QPointF(410, 166), "liquid level", Qt::AlignRight | Qt::AlignVCenter, 12);
        });
        // 3b: a varistor across the line behind the fuse.
        sheet("Calc9_sub03b_pic01" + us, 440, 220, [s](QPainter& p) {
            mains(p, {40, 50}, "L");
            mains(p, {40, 170}, "N");
            wire(p, QPointF(44, 50), QPointF(100, 50));
            p.drawRect(QRectF(100, 42, 50, 16));
            label(p, QPointF(125, 28), "F1");
            wire(p, QPointF(150, 50), QPointF(400, 50));
            wire(p, QPointF(44, 170), QPointF(400, 170));
            nonLinear(p, QPointF(230, 50), QPointF(230, 170), Nl::VDR, s);
            dot(p, QPointF(230, 50));
            dot(p, QPointF(230, 170));
            label(p, QPointF(250, 110), "VDR", Qt::AlignLeft | Qt::AlignVCenter);
            p.drawRect(QRectF(340, 70, 70, 80));
            label(p, QPointF(375, 110), "load", Qt::AlignCenter, 13);
        });
        // 3c: varistors from line to line and from each line to protective earth.
        sheet("Calc9_sub03c_pic01" + us, 520, 300, [s](QPainter& p) {
            mains(p, {40, 50}, "L");
            mains(p, {40, 150}, "N");
            mains(p, {40, 260}, "PE");
            wire(p, QPointF(44, 50), QPointF(100, 50));
            p.drawRect(QRectF(100, 42, 50, 16));
            label(p, QPointF(125, 28), "F1");
            wire(p, QPointF(150, 50), QPointF(480, 50));
            wire(p, QPointF(44, 150), QPointF(480, 150));
            wire(p, QPointF(44, 260), QPointF(480, 260));
            nonLinear(p, QPointF(200, 50), QPointF(200, 150), Nl::VDR, s);
            // crosses N without a junction, its body between N and PE
            wire(p, QPointF(300, 50), QPointF(300, 178));
            nonLinear(p, QPointF(300, 178), QPointF(300, 260), Nl::VDR, s);
            nonLinear(p, QPointF(400, 150), QPointF(400, 260), Nl::VDR, s);
            for (QPointF d : {QPointF(200, 50), QPointF(200, 150), QPointF(300, 50), QPointF(300, 260), QPointF(400, 150), QPointF(400, 260)})
                dot(p, d);
            label(p, QPointF(216, 100), "L–N", Qt::AlignLeft | Qt::AlignVCenter, 12);
            label(p, QPointF(316, 225), "L–PE", Qt::AlignLeft | Qt::AlignVCenter, 12);
            label(p, QPointF(416, 205), "N–PE", Qt::AlignLeft | Qt::AlignVCenter, 12);
        });
    }
}

}  // namespace

// ---- tiles ------------------------------------------------------------------------

void drawTiles() {
    const QColor ground(200, 214, 228);
    auto save = [&](const QString& n, QSizeF size, int number, const tilekit::Draw& draw) {
        tilekit::save(dir, n, ground, size, number, draw);
    };
    // A tile of another picture of this program, drawn from its drawing.
    auto saveOf = [&](const QString& n, const QString& picture, std::optional<QSizeF> size, int number) {
        const QPicture pic = drawing(dir, picture);
        save(n, size.value_or(QImageReader(dir + "/" + picture + ".png").size()), number,
             [pic](QPainter& p) { p.drawPicture(0, 0, pic); });
    };
    // Switches: the demonstrations' own circuits.
    save("Calc37Item5", {640, 260}, 5, multiway2);
    save("Calc37Item6", {680, 260}, 6, multiway3);
    save("Calc37Item7", {640, 330}, 7, latching);
    save("Calc37Item8", {560, 330}, 8, [](QPainter& p) { relay(p, ResistorStyle::EU); });
    save("Calc37Item1", {200, 130}, 1, [](QPainter& p) { pole(p, {60, 55}, 2, 0); });
    save("Calc37Item2", {200, 150}, 2, [](QPainter& p) {
        pole(p, {60, 40}, 2, 0);
        pole(p, {60, 110}, 2, 0);
    });
    save("Calc37Item3", {220, 330}, 3, [](QPainter& p) {
        for (int i = 0; i < 4; ++i) pole(p, {70, 40.0 + i * 75}, 2, 0);
    });
    save("Calc37Item4", {160, 110}, 4, [](QPainter& p) {
        p.drawRoundedRect(QRectF(30, 35, 100, 36), 18, 18);
        wire(p, QPointF(10, 53), QPointF(78, 53));
        wire(p, QPointF(150, 53), QPointF(82, 60));
    });
    // GPIO: the configurations' circuits (no resistor body on the tile).
    for (int i = 1; i <= 7; ++i)
        saveOf(QStringLiteral("Calc36Item%1").arg(i), QStringLiteral("Calc36Sub%1_pic01").arg(i), QSizeF(460, 300), i);
    // Non-linear resistors: the topics' curves and the sensor table's NTC symbol.
    for (int i = 1; i <= 3; ++i)
        saveOf(QStringLiteral("Calc9Item%1").arg(i), QStringLiteral("Calc9_sub0%1a_pic01").arg(i), std::nullopt, i);
    save("Calc9Item4", {200, 140}, 4, [](QPainter& p) {
        nonLinear(p, QPointF(20, 70), QPointF(180, 70), Nl::PTC, ResistorStyle::EU);
        label(p, QPointF(100, 120), "Pt100  KTY", Qt::AlignCenter, 18);
    });
    // Connectors: their faces.
    const char* faces[9] = {"con01_de9_male", "con02_usb_c", "con03_trs_connector_02", "con04_rj45_ipad", "con05_atx_ipad",
                            "con06_vga_female", "con07_hdmi", "con08_scart", "con09_db25_male"};
    for (int i = 0; i < 9; ++i) saveOf(QStringLiteral("Calc14Item%1").arg(i + 1), faces[i], std::nullopt, i + 1);
}

}  // namespace


int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("..");
    drawSwitchDemos();
    drawSwitchKinds();
    drawGpio();
    drawConnectors();
    drawNonLinear();
    drawTiles();
    return 0;
}
