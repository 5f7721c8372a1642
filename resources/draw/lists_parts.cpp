// Draws the component lists' part pictures into the resources folder:
// package outlines (top views, from the outline dimensions' proportions),
// transistor pinnings, circuit symbols and the three SMD size drawings.
// Black lines on a transparent ground.
//
//   g++ -std=c++20 -fPIC lists_parts.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_lists_parts
//   QT_QPA_PLATFORM=offscreen /tmp/draw_lists_parts ..
#include <QStringList>

#include "lists_kit.h"

using namespace schem;
using namespace listkit;

namespace {

// ---- package outlines --------------------------------------------------------

// A dual-row package seen from above: `pins` leads, half on each long side,
// pin 1 marked by a dot. `through` draws the wide leads of a DIP.
void dualRowBody(QPainter& p, double cy, int pins, double bodyW, double bodyH, bool through, const QString& caption) {
    const int side = pins / 2;
    const QRectF body(210 - bodyW / 2, cy - bodyH / 2, bodyW, bodyH);
    const double pitch = bodyW / side, lead = through ? pitch * 0.45 : pitch * 0.35, len = through ? 14 : 18;
    for (int i = 0; i < side; ++i) {
        const double x = body.left() + pitch * (i + 0.5);
        p.drawRect(QRectF(x - lead / 2, body.bottom(), lead, len));
        p.drawRect(QRectF(x - lead / 2, body.top() - len, lead, len));
    }
    p.save();
    p.setBrush(Qt::white);
    p.drawRoundedRect(body, 4, 4);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(body.left() + 12, body.bottom() - 12), 4, 4);
    p.restore();
    if (through) p.drawArc(QRectF(body.left() - 10, body.center().y() - 10, 20, 20), 90 * 16, -180 * 16);
    text(p, body, caption, 16);
    text(p, QRectF(0, cy + 95, 420, 30), QStringLiteral("%1 pins, top view").arg(pins), 14);
}

void dualRow(const QString& name, int pins, double bodyW, double bodyH, bool through, const QString& caption) {
    Sheet s(420, 260);
    dualRowBody(s.p(), 120, pins, bodyW, bodyH, through, caption);
    save(s, name);
}

// One package code for two lengths (TI names its 14- and 16-pin PDIP "N", its SOIC "D").
void dualRowPair(const QString& name, double bodyH, bool through, const QString& caption) {
    Sheet s(420, 500);
    dualRowBody(s.p(), 120, 14, through ? 265 : 245, bodyH, through, caption);
    dualRowBody(s.p(), 370, 16, through ? 300 : 280, bodyH, through, caption);
    save(s, name);
}

// A square package with leads on all four sides.
void quad(const QString& name, int pins, const QString& caption) {
    Sheet s(420, 320);
    QPainter& p = s.p();
    const int side = pins / 4;
    const QRectF body(110, 60, 200, 200);
    const double pitch = body.width() / side, lead = pitch * 0.4;
    for (int i = 0; i < side; ++i) {
        const double o = pitch * (i + 0.5);
        p.drawRect(QRectF(body.left() + o - lead / 2, body.top() - 16, lead, 16));
        p.drawRect(QRectF(body.left() + o - lead / 2, body.bottom(), lead, 16));
        p.drawRect(QRectF(body.left() - 16, body.top() + o - lead / 2, 16, lead));
        p.drawRect(QRectF(body.right(), body.top() + o - lead / 2, 16, lead));
    }
    p.save();
    p.setBrush(Qt::white);
    p.drawRect(body);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(body.left() + 16, body.top() + 16), 5, 5);
    p.restore();
    text(p, body, caption, 16);
    text(p, QRectF(0, 285, 420, 30), QStringLiteral("%1 pins, top view").arg(pins), 14);
    save(s, name);
}

// Small-outline transistor packages: three, five or six leads.
void sot23(const QString& name, int leads, const QString& caption) {
    Sheet s(420, 260);
    QPainter& p = s.p();
    const QRectF body(130, 85, 160, 70);
    auto lead = [&](double x, bool top) { p.drawRect(QRectF(x - 9, top ? body.top() - 30 : body.bottom(), 18, 30)); };
    if (leads == 3) {
        lead(body.left() + 30, false);
        lead(body.right() - 30, false);
        lead(body.center().x(), true);
    } else if (leads == 4) {  // SOT143B: the wide pin 1, then anticlockwise
        p.drawRect(QRectF(body.left() + 16, body.bottom(), 28, 30));
        lead(body.right() - 30, false);
        lead(body.right() - 30, true);
        lead(body.left() + 30, true);
    } else {
        for (double x : {body.left() + 25, body.center().x(), body.right() - 25}) lead(x, false);
        if (leads == 6) lead(body.center().x(), true);
        lead(body.left() + 25, true);
        lead(body.right() - 25, true);
    }
    p.save();
    p.setBrush(Qt::white);
    p.drawRect(body);
    p.restore();
    text(p, body, caption, 16);
    if (leads == 3) {
        text(p, QRectF(body.left() + 10, 195, 40, 20), "1", 14);
        text(p, QRectF(body.right() - 50, 195, 40, 20), "2", 14);
        text(p, QRectF(body.center().x() - 20, 25, 40, 20), "3", 14);
    } else if (leads == 4) {
        text(p, QRectF(body.left() + 10, 195, 40, 20), "1", 14);
        text(p, QRectF(body.right() - 50, 195, 40, 20), "2", 14);
        text(p, QRectF(body.right() - 50, 25, 40, 20), "3", 14);
        text(p, QRectF(body.left() + 10, 25, 40, 20), "4", 14);
    }
    save(s, name);
}

// TO-92 from the front: the flat face with three leads.
void to92(const QString& name, const QString& caption) {
    Sheet s(420, 300);
    QPainter& p = s.p();
    QPainterPath body;
    body.moveTo(150, 150);
    body.lineTo(150, 70);
    body.arcTo(QRectF(150, 20, 120, 100), 180, -180);
    body.lineTo(270, 150);
    body.closeSubpath();
    p.drawPath(body);
    for (double x : {170.0, 210.0, 250.0}) p.drawRect(QRectF(x - 4, 150, 8, 110));
    text(p, QRectF(150, 80, 120, 60), caption, 15);
    for (int i = 0; i < 3; ++i) text(p, QRectF(150 + 40 * i, 265, 40, 20), QString::number(i + 1), 14);
    save(s, name);
}

// Power packages with a tab: TO-220 from the front, the surface-mount ones from above.
void tabbed(const QString& name, bool throughHole, int leads, const QString& caption) {
    Sheet s(420, 340);
    QPainter& p = s.p();
    if (throughHole) {
        p.drawRect(QRectF(140, 20, 140, 70));
        p.drawEllipse(QPointF(210, 52), 16, 16);
        p.drawRect(QRectF(140, 90, 140, 120));
        for (int i = 0; i < leads; ++i) p.drawRect(QRectF(165 + 45 * i - 5, 210, 10, 100));
        text(p, QRectF(140, 100, 140, 100), caption, 16);
        for (int i = 0; i < leads; ++i) text(p, QRectF(150 + 45 * i, 312, 30, 20), QString::number(i + 1), 14);
    } else {
        p.drawRect(QRectF(140, 20, 140, 50));  // tab
        p.save();
        p.setBrush(Qt::white);
        p.drawRect(QRectF(125, 70, 170, 150));
        p.restore();
        const double span = 130.0 / std::max(1, leads - 1);
        for (int i = 0; i < leads; ++i) p.drawRect(QRectF(145 + span * i - 8, 220, 16, 60));
        text(p, QRectF(125, 90, 170, 110), caption, 16);
        for (int i = 0; i < leads; ++i) text(p, QRectF(130 + span * i, 285, 30, 20), QString::number(i + 1), 14);
    }
    save(s, name);
}

// Axial lead packages: a body with the cathode band.
void axial(const QString& name, double len, double dia, const QString& caption) {
    Sheet s(420, 180);
    QPainter& p = s.p();
    const QRectF body(210 - len / 2, 80 - dia / 2, len, dia);
    p.drawLine(QPointF(20, 80), body.topLeft() + QPointF(0, dia / 2));
    p.drawLine(body.topRight() + QPointF(0, dia / 2), QPointF(400, 80));
    p.drawRoundedRect(body, dia / 4, dia / 4);
    p.save();
    p.setBrush(Qt::black);
    p.drawRect(QRectF(body.right() - len * 0.18, body.top(), len * 0.1, dia));
    p.restore();
    text(p, QRectF(0, 130, 420, 24), caption, 15);
    text(p, QRectF(body.right() - 40, body.top() - 26, 80, 20), "K", 13);
    save(s, name);
}

// A leadless glass cylinder with metal end caps and the cathode band.
void melf(const QString& name, const QString& caption) {
    Sheet s(420, 180);
    QPainter& p = s.p();
    const QRectF body(130, 50, 160, 60);
    p.drawRoundedRect(body, 10, 10);
    p.save();
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(QRectF(body.left(), body.top(), 22, body.height()));
    p.drawRect(QRectF(body.right() - 22, body.top(), 22, body.height()));
    p.setBrush(Qt::black);
    p.drawRect(QRectF(body.right() - 44, body.top(), 12, body.height()));
    p.restore();
    text(p, QRectF(0, 130, 420, 24), caption, 15);
    save(s, name);
}

// A two-terminal surface-mount diode from above, body in proportion to its
// outline, cathode band on the left. Leaded packages show their two end leads;
// a leadless one its two terminals under the body ends.
void smdDiode(const QString& name, double bodyW, double bodyH, bool leadless, const QString& caption) {
    Sheet s(420, 220);
    QPainter& p = s.p();
    const QRectF body(210 - bodyW / 2, 105 - bodyH / 2, bodyW, bodyH);
    if (!leadless)
        for (double x : {body.left() - 34, body.right()}) p.drawRect(QRectF(x, 105 - bodyH * 0.2, 34, bodyH * 0.4));
    p.save();
    p.setBrush(Qt::white);
    p.drawRect(body);
    if (leadless) {
        p.setBrush(QColor(160, 160, 160));
        for (double x : {body.left(), body.right() - bodyW * 0.22}) p.drawRect(QRectF(x, body.top(), bodyW * 0.22, bodyH));
    }
    p.setBrush(Qt::black);
    p.drawRect(QRectF(body.left() + bodyW * (leadless ? 0.26 : 0.08), body.top(), bodyW * 0.08, bodyH));
    p.restore();
    text(p, QRectF(0, 182, 420, 24), caption, 15);
    text(p, QRectF(body.left() - 60, body.top() - 28, 120, 20), "K", 13);
    save(s, name);
}

// A transistor package from above with what each pin is.
void transistorPinning(const QString& name, const QString& package, const QStringList& pins) {
    Sheet s(420, 300);
    QPainter& p = s.p();
    if (package == "sot23") {
        const QRectF body(130, 90, 160, 70);
        for (double x : {body.left() + 30, body.right() - 30}) p.drawRect(QRectF(x - 9, body.bottom(), 18, 30));
        p.drawRect(QRectF(body.center().x() - 9, body.top() - 30, 18, 30));
        p.drawRect(body);
        text(p, QRectF(body.left() - 20, 200, 100, 44), "1\n" + pins[0], 14);
        text(p, QRectF(body.right() - 80, 200, 100, 44), "2\n" + pins[1], 14);
        text(p, QRectF(body.center().x() + 14, 40, 120, 44), "3  " + pins[2], 14, Qt::AlignLeft | Qt::AlignVCenter);
        text(p, body, "SOT23", 16);
    } else {
        p.drawRect(QRectF(140, 20, 140, 50));
        p.drawRect(QRectF(125, 70, 170, 120));
        for (int i = 0; i < 3; ++i) {
            p.drawRect(QRectF(145 + 65 * i - 8, 190, 16, 50));
            text(p, QRectF(115 + 65 * i, 244, 60, 44), QString::number(i + 1) + "\n" + pins[i], 14);
        }
        text(p, QRectF(125, 70, 170, 120), package.toUpper(), 16);
        if (pins.size() > 3) text(p, QRectF(140, 20, 140, 50), "4  " + pins[3], 14);
    }
    save(s, name);
}

// ---- symbols -----------------------------------------------------------------

void bjtSymbol(const QString& name, Bipolar type, const QString& b, const QString& c, const QString& e) {
    Sheet s(300, 220);
    QPainter& p = s.p();
    const TransistorPins t = transistor(p, QPointF(150, 110), type);
    wire(p, t.base, t.base - QPointF(40, 0));
    wire(p, t.collector, t.collector - QPointF(0, 30));
    wire(p, t.emitter, t.emitter + QPointF(0, 30));
    text(p, QRectF(20, 98, 60, 24), b, 15, Qt::AlignRight | Qt::AlignVCenter);
    text(p, QRectF(170, 30, 110, 24), c, 15, Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(170, 166, 110, 24), e, 15, Qt::AlignLeft | Qt::AlignVCenter);
    save(s, name);
}

// A diode from a to b (anode to cathode), bent kinds of cathode bar.
void diodeBody(QPainter& p, QPointF a, QPointF b, int bar) {  // 0 plain, 1 Schottky, 2 Zener
    const QLineF l(a, b);
    const QPointF u = (b - a) / l.length(), n(-u.y(), u.x());
    const QPointF m = (a + b) / 2, tip = m + u * 12, base = m - u * 12;
    wire(p, a, base);
    wire(p, tip, b);
    p.save();
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({base + n * 13, base - n * 13, tip}));
    p.restore();
    p.drawLine(tip + n * 13, tip - n * 13);
    if (bar == 1) {
        p.drawLine(tip + n * 13, tip + n * 13 - u * 6);
        p.drawLine(tip - n * 13, tip - n * 13 + u * 6);
    } else if (bar == 2) {
        p.drawLine(tip + n * 13, tip + n * 13 - u * 6);
    }
}

void diodeSymbol(const QString& code, int bar, int arrangement) {  // 0 single, 1 series, 2 common cathode, 3 common anode, 4 isolated pair
    Sheet s(360, 200);
    QPainter& p = s.p();
    if (arrangement == 4) {
        for (int d = 0; d < 2; ++d) {
            const double y = 60 + 80 * d;
            diodeBody(p, QPointF(60, y), QPointF(300, y), bar);
            text(p, QRectF(20, y + 6, 60, 24), QStringLiteral("A%1").arg(d + 1));
            text(p, QRectF(280, y + 6, 60, 24), QStringLiteral("K%1").arg(d + 1));
        }
    } else if (arrangement == 0) {
        diodeBody(p, QPointF(60, 100), QPointF(300, 100), bar);
        text(p, QRectF(30, 110, 60, 24), "A");
        text(p, QRectF(270, 110, 60, 24), "K");
    } else if (arrangement == 1) {
        diodeBody(p, QPointF(30, 100), QPointF(180, 100), bar);
        diodeBody(p, QPointF(180, 100), QPointF(330, 100), bar);
        dot(p, QPointF(180, 100));
        wire(p, QPointF(180, 100), QPointF(180, 160));
        text(p, QRectF(0, 110, 60, 24), "1");
        text(p, QRectF(300, 110, 60, 24), "2");
        text(p, QRectF(190, 150, 40, 24), "3");
    } else {
        const bool cc = arrangement == 2;
        const QPointF mid(180, 100);
        if (cc) {
            diodeBody(p, QPointF(30, 100), mid, bar);
            diodeBody(p, QPointF(330, 100), mid, bar);
        } else {
            diodeBody(p, mid, QPointF(30, 100), bar);
            diodeBody(p, mid, QPointF(330, 100), bar);
        }
        dot(p, mid);
        wire(p, mid, QPointF(180, 160));
        text(p, QRectF(0, 110, 60, 24), "1");
        text(p, QRectF(300, 110, 60, 24), "2");
        text(p, QRectF(190, 150, 40, 24), "3");
    }
    save(s, "diode_" + code + "_Symbol");
}

// Enhancement MOSFET: gate left, drain up, source down, body arrow by channel.
void fetSymbol(const QString& name, bool nChannel) {
    Sheet s(300, 240);
    QPainter& p = s.p();
    const double gx = 120, cx = 134;
    wire(p, QPointF(40, 150), QPointF(gx, 150));
    wire(p, QPointF(gx, 80), QPointF(gx, 160));
    for (double y : {80.0, 120.0, 160.0}) p.drawLine(QPointF(cx, y - 12), QPointF(cx, y + 12));
    wire(p, {QPointF(cx, 80), QPointF(190, 80), QPointF(190, 30)});
    wire(p, {QPointF(cx, 160), QPointF(190, 160), QPointF(190, 210)});
    wire(p, {QPointF(cx, 120), QPointF(190, 120), QPointF(190, 160)});
    dot(p, QPointF(190, 160));
    p.save();
    p.setBrush(Qt::black);
    const double from = nChannel ? 175 : 140, to = nChannel ? 140 : 175;
    const double dir = to > from ? 1 : -1;
    p.drawPolygon(QPolygonF({QPointF(to, 120), QPointF(to - dir * 12, 114), QPointF(to - dir * 12, 126)}));
    p.restore();
    text(p, QRectF(10, 150, 40, 24), "G");
    text(p, QRectF(200, 20, 40, 24), "D");
    text(p, QRectF(200, 196, 40, 24), "S");
    save(s, name);
}

// ---- SMD size drawings -------------------------------------------------------

void dimension(QPainter& p, QPointF a, QPointF b, const QString& t, bool vertical) {
    arrow(p, (a + b) / 2, a, 8);
    arrow(p, (a + b) / 2, b, 8);
    if (vertical) text(p, QRectF(a.x() + 8, (a.y() + b.y()) / 2 - 12, 30, 24), t, 16, Qt::AlignLeft | Qt::AlignVCenter);
    else text(p, QRectF((a.x() + b.x()) / 2 - 20, a.y() + 4, 40, 24), t, 16);
}

void chip(const QString& name, int kind) {  // 0 resistor, 1 capacitor, 2 inductor
    Sheet s(440, 260);
    QPainter& p = s.p();
    const QRectF body(80, 50, 260, 130);
    p.drawRect(body);
    p.save();
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(QRectF(body.left(), body.top(), 40, body.height()));
    p.drawRect(QRectF(body.right() - 40, body.top(), 40, body.height()));
    p.restore();
    const QRectF mid(body.left() + 40, body.top(), body.width() - 80, body.height());
    if (kind == 0) {
        p.save();
        p.setBrush(Qt::black);
        p.drawRect(mid.adjusted(10, 25, -10, -25));
        p.restore();
        text(p, mid.adjusted(10, 25, -10, -25).translated(0, 0), "", 14);
    } else if (kind == 1) {
        for (int i = 1; i < 6; ++i) p.drawLine(QPointF(mid.left() + 8, mid.top() + i * mid.height() / 6), QPointF(mid.right() - 8, mid.top() + i * mid.height() / 6));
    } else {
        for (int i = 0; i < 5; ++i) p.drawArc(QRectF(mid.left() + 10 + i * (mid.width() - 20) / 5, mid.center().y() - 20, (mid.width() - 20) / 5, 40), 0, 180 * 16);
    }
    dimension(p, QPointF(body.left(), 215), QPointF(body.right(), 215), "L", false);
    dimension(p, QPointF(370, body.top()), QPointF(370, body.bottom()), "W", true);
    save(s, name);
}

void drawOutlines() {
    // Nexperia outlines of the logic parts.
    dualRow("SOT108-1", 14, 260, 120, false, "SO14\nSOT108-1");
    dualRow("SOT109-1", 16, 280, 120, false, "SO16\nSOT109-1");
    dualRow("SOT163-1", 20, 300, 130, false, "SO20\nSOT163-1");
    dualRow("SOT402-1", 14, 220, 110, false, "TSSOP14\nSOT402-1");
    dualRow("SOT403-1", 16, 230, 110, false, "TSSOP16\nSOT403-1");
    dualRow("SOT360-1", 20, 250, 110, false, "TSSOP20\nSOT360-1");
    // TI's 4000B packages (picture named by TI's package code).
    dualRowPair("N", 100, true, "PDIP (N)");
    dualRowPair("D", 120, false, "SOIC (D)");
    // Microcontroller and IC packages by name.
    for (int n : {8, 18, 20, 28, 40}) dualRow(QStringLiteral("PDIP-%1").arg(n), n, 60 + n * 11, 100, true, QStringLiteral("PDIP-%1").arg(n));
    for (int n : {8, 14, 16, 18, 20, 28}) dualRow(QStringLiteral("SOIC-%1").arg(n), n, 80 + n * 11, 120, false, QStringLiteral("SOIC-%1").arg(n));
    for (int n : {8, 14}) dualRow(QStringLiteral("TSSOP-%1").arg(n), n, 60 + n * 10, 110, false, QStringLiteral("TSSOP-%1").arg(n));
    dualRow("MSOP-8", 8, 140, 130, false, "MSOP-8");
    dualRow("SSOP-20", 20, 260, 130, false, "SSOP-20");
    for (int n : {32, 44, 64, 100}) quad(QStringLiteral("TQFP-%1").arg(n), n, QStringLiteral("TQFP-%1").arg(n));
    sot23("SOT-23-3", 3, "SOT-23-3");
    sot23("SOT-23-5", 5, "SOT-23-5");
    sot23("SOT-23-6", 6, "SOT-23-6");
    sot23("SOT23", 3, "SOT23");
    sot23("sot23", 3, "SOT23");
    to92("sot54", "SOT54\n(TO-92)");
    to92("TO-92", "TO-92");
    tabbed("sot89", false, 3, "SOT89");
    tabbed("SOT-89", false, 3, "SOT-89");
    tabbed("sot223", false, 3, "SOT223");
    tabbed("SOT-223", false, 3, "SOT-223");
    tabbed("DDPAK", false, 5, "DDPAK");
    tabbed("TO-220AB", true, 3, "TO-220AB");
    // The regulator pictures: maker's prefix, package type.
    tabbed("TI-TO-220-package", true, 3, "TO-220");
    tabbed("TI-TO-263-package", false, 3, "TO-263");
    tabbed("TI-SOT-223-package", false, 3, "SOT-223");
    to92("TI-TO-92-package", "TO-92");
    sot23("TI-SOT-23-5-package", 5, "SOT-23-5");
    dualRow("TI-SOIC-8-package", 8, 170, 120, false, "SOIC-8");
    melf("SOD80C", "SOD80C (MiniMELF)");
    axial("SOD27", 110, 40, "SOD27 (DO-35)");
    axial("DO-41", 130, 60, "DO-41");
    axial("DO-201AD", 170, 90, "DO-201AD");
    // Small-signal diode outlines (Nexperia body sizes, top view).
    sot23("SOT323", 3, "SOT323");
    sot23("SOT143B", 4, "SOT143B");
    smdDiode("SOD323", 128, 94, false, "SOD323 (SC-76)");
    smdDiode("SOD323F", 128, 94, false, "SOD323F (SC-90)");
    smdDiode("SOD523", 90, 60, false, "SOD523 (SC-79)");
    smdDiode("SOD123F", 195, 120, false, "SOD123F");
    smdDiode("SOD882", 150, 90, true, "SOD882 (DFN1006-2)");
}

void drawSymbols() {
    // Pins of the bipolar SOT23: 1 base, 2 emitter, 3 collector; SOT89: 1 emitter, 2 and
    // the tab collector, 3 base; SOT223: 1 base, 2 and the tab collector, 3 emitter.
    for (const char* pol : {"npn", "pnp"}) {
        transistorPinning(QStringLiteral("%1_sot23_Pinning").arg(pol), "sot23", {"B", "E", "C"});
        transistorPinning(QStringLiteral("%1_sot89_Pinning").arg(pol), "sot89", {"E", "C", "B"});
        transistorPinning(QStringLiteral("%1_sot223_Pinning").arg(pol), "sot223", {"B", "C", "E", "C"});
    }
    bjtSymbol("npn_sot23_Symbol", Bipolar::NPN, "B (1)", "C (3)", "E (2)");
    bjtSymbol("pnp_sot23_Symbol", Bipolar::PNP, "B (1)", "C (3)", "E (2)");
    for (const char* pkg : {"sot54", "sot89", "sot223"}) {
        bjtSymbol(QStringLiteral("npn_%1_Symbol").arg(pkg), Bipolar::NPN, "B", "C", "E");
        bjtSymbol(QStringLiteral("pnp_%1_Symbol").arg(pkg), Bipolar::PNP, "B", "C", "E");
    }
    diodeSymbol("single", 0, 0);
    diodeSymbol("series", 0, 1);
    diodeSymbol("cc", 0, 2);
    diodeSymbol("ca", 0, 3);
    diodeSymbol("schottky", 1, 0);
    diodeSymbol("schottky_series", 1, 1);
    diodeSymbol("schottky_cc", 1, 2);
    diodeSymbol("schottky_ca", 1, 3);
    diodeSymbol("schottky_pair", 1, 4);
    diodeSymbol("zener", 2, 0);
    fetSymbol("fet_n_Symbol", true);
    fetSymbol("fet_p_Symbol", false);
}

void drawSmdSizes() {
    chip("calc21_resistor", 0);
    chip("calc21_capacitor", 1);
    chip("calc21_inductor", 2);
}

}  // namespace

int main(int argc, char** argv) { return run(argc, argv, {drawOutlines, drawSymbols, drawSmdSizes}); }
