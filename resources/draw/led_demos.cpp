// Draws the pictures of the LED demonstration pages into the resources
// folder: the visible spectrum (and its dark form), the circuits of the light
// barrier, touch sensor, water level, twilight switch, seven-segment decoder,
// bar display driver and off delay (European resistor boxes, "-us" zigzags,
// letter U, "-v" for V), the flashlights, the capacitor formulas where the
// capacitor group has not drawn them, and the subtool tiles. The digit
// pictures are the sequential-logic group's. Places of the screens' own widgets come from LedDemoPictures.h.
//
//   g++ -std=c++20 -fPIC -I../.. led_demos.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_led_demos
//   QT_QPA_PLATFORM=offscreen /tmp/draw_led_demos ..
#include <QFileInfo>
#include <QGuiApplication>
#include <QLinearGradient>

#include <cmath>
#include <functional>

#include "formula_kit.h"
#include "schematic_kit.h"
#include "tile_kit.h"
#include "tools/led/demos/formulas/LedDemoPictures.h"

using namespace schem;
namespace P = LedDemoPictures;

namespace {

QString dir;

struct Look {
    ResistorStyle style = ResistorStyle::EU;
    bool text = true;
    bool v = false;
};
using Draw = std::function<void(QPainter&, const Look&)>;

QPointF pt(P::Pt p) { return {p.x, p.y}; }
void name(QPainter& p, const Look& l, QPointF at, const QString& t, Qt::Alignment a = Qt::AlignCenter, double px = kFontPx) {
    if (l.text) label(p, at, t, a, px);
}
QString volt(const Look& l, const QString& rest) { return QString(l.v ? "V" : "U") + rest; }

// A chip: its box and its name in the middle, or above the box where the
// name would run into the pin labels along its edges.
void chip(QPainter& p, const Look& l, QRectF box, const QString& title) {
    p.drawRect(box);
    constexpr double px = 14, pinRoom = 14;
    if (QFontMetricsF(font(px)).horizontalAdvance(title) <= box.width() - 2 * pinRoom)
        name(p, l, box.center(), title, Qt::AlignCenter, px);
    else
        name(p, l, {box.center().x(), box.top() - 4}, title, Qt::AlignHCenter | Qt::AlignBottom, px);
}
void pin(QPainter& p, const Look& l, QPointF at, const QString& t, Qt::Alignment a) { name(p, l, at, t, a, 11); }

// A smaller transistor for crowded rows.
TransistorPins smallTransistor(QPainter& p, QPointF c, double s = 0.6) {
    p.save();
    p.translate(c);
    p.scale(s, s);
    p.setPen(pen(kLine / s));
    const TransistorPins t = transistor(p, {0, 0}, Bipolar::NPN);
    p.restore();
    return {c + t.base * s, c + t.collector * s, c + t.emitter * s};
}
void smallGround(QPainter& p, QPointF at, double s = 0.6) {
    p.save();
    p.translate(at);
    p.scale(s, s);
    p.setPen(pen(kLine / s));
    ground(p, {0, 0});
    p.restore();
}

// Light falling in: two arrows towards `to`.
void light(QPainter& p, QPointF from, QPointF to) {
    p.save();
    p.setPen(pen(1.5));
    const QPointF d = to - from, n = QPointF(-d.y(), d.x()) / std::hypot(d.x(), d.y()) * 6;
    arrow(p, from + n, to + n, 6);
    arrow(p, from - n, to - n, 6);
    p.restore();
}

// A phototransistor: no base lead, light on the base.
TransistorPins photoTransistor(QPainter& p, QPointF c) {
    p.drawEllipse(c, 24, 24);
    p.drawLine(c + QPointF(-8, -14), c + QPointF(-8, 14));
    p.drawLine(c + QPointF(-8, -7), c + QPointF(10, -19));
    p.drawLine(c + QPointF(10, -19), c + QPointF(10, -36));
    p.drawLine(c + QPointF(-8, 7), c + QPointF(10, 19));
    p.drawLine(c + QPointF(10, 19), c + QPointF(10, 36));
    const QPointF inner = c + QPointF(-8, 7), outer = c + QPointF(10, 19);
    const QPointF tip = inner + (outer - inner) * 0.85, back = inner + (outer - inner) * 0.45;
    const QPointF u = (tip - back) / QLineF(back, tip).length(), n(-u.y(), u.x());
    p.save();
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({tip, tip - u * 9 + n * 4, tip - u * 9 - n * 4}));
    p.restore();
    light(p, c + QPointF(-54, -26), c + QPointF(-20, -8));
    return {c + QPointF(-8, 0), c + QPointF(10, -36), c + QPointF(10, 36)};
}

// A light-dependent resistor: the resistor with light falling on it.
void ldr(QPainter& p, QPointF a, QPointF b, ResistorStyle s) {
    resistor(p, a, b, s);
    const QPointF m = (a + b) / 2;
    light(p, m + QPointF(-44, -26), m + QPointF(-16, -10));
}

// A gap for a switch the screen lays over it: two open terminals.
void switchGap(QPainter& p, QPointF a, QPointF b) {
    terminal(p, a);
    terminal(p, b);
}

// ---- Visible spectrum -------------------------------------------------------

// An approximation of the colour of a wavelength, dimmed towards both ends of sight.
QColor spectral(double nm) {
    double r = 0, g = 0, b = 0;
    if (nm < 440) { r = -(nm - 440) / 60; b = 1; }
    else if (nm < 490) { g = (nm - 440) / 50; b = 1; }
    else if (nm < 510) { g = 1; b = -(nm - 510) / 20; }
    else if (nm < 580) { r = (nm - 510) / 70; g = 1; }
    else if (nm < 645) { r = 1; g = -(nm - 645) / 65; }
    else { r = 1; }
    double f = 1;
    if (nm < 420) f = 0.3 + 0.7 * (nm - 380) / 40;
    else if (nm > 700) f = 0.3 + 0.7 * (780 - nm) / 80;
    auto c = [f](double x) { return int(std::lround(255 * std::pow(std::clamp(x * f, 0.0, 1.0), 0.8))); };
    return QColor(c(r), c(g), c(b));
}

void spectrum(QPainter& p, bool dark, bool text = true) {
    const double x0 = P::kSpectrumX0, span = P::kSpectrumSpan, top = 30, bottom = 250;
    for (int i = 0; i < int(span); ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(spectral(400 + 340.0 * (i + 0.5) / span));
        p.drawRect(QRectF(x0 + i, top, 1.2, bottom - top));
    }
    const QColor ink = dark ? Qt::white : Qt::black;
    p.setPen(QPen(ink, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(x0, top, span, bottom - top));
    if (!text) return;
    for (int nm = 400; nm <= 740; nm += 10) {
        const double x = x0 + span * (nm - 400) / 340.0;
        const bool major = nm % 50 == 0 || nm == 740;
        p.drawLine(QPointF(x, bottom), QPointF(x, bottom + (major ? 12 : 6)));
        if (major) {
            p.setFont(font(15));
            p.drawText(QRectF(x - 30, bottom + 14, 60, 20), Qt::AlignCenter, QString::number(nm));
        }
    }
    p.setFont(font(15));
    p.drawText(QRectF(x0, bottom + 40, span, 22), Qt::AlignCenter, "λ / nm");
}

bool spectrumPictures() {
    for (bool dark : {false, true}) {
        Sheet s(int(P::kSpectrumW), int(P::kSpectrumH));
        spectrum(s.p(), dark);
        if (!s.save(dir, dark ? "Calc10Sub7_pic01_dark" : "Calc10_sub07_pic01")) return false;
    }
    return true;
}

// ---- Infrared light barrier ---------------------------------------------------

void barrier(QPainter& p, const Look& l) {
    const double rail = 30;
    wire(p, {40, rail}, {480, rail});
    terminal(p, {40, rail});
    name(p, l, {40, rail - 16}, "+12V");
    // IR LED with its switch and resistor.
    const QPointF sw = pt(P::kBarrierSwitch);
    wire(p, {sw.x(), rail}, {sw.x(), sw.y() - 26});
    switchGap(p, {sw.x(), sw.y() - 26}, {sw.x(), sw.y() + 26});
    resistor(p, {sw.x(), sw.y() + 26}, {sw.x(), 185}, l.style);
    led(p, {sw.x(), 185}, {sw.x(), 265});
    ground(p, {sw.x(), 265});
    name(p, l, {sw.x() - 26, 225}, "IR");
    // Phototransistor with its collector resistor.
    const TransistorPins t = photoTransistor(p, {180, 225});
    resistor(p, {t.collector.x(), rail}, {t.collector.x(), 150}, l.style);
    wire(p, {t.collector.x(), 150}, t.collector);
    ground(p, t.emitter);
    dot(p, {t.collector.x(), 150});
    name(p, l, {t.collector.x() + 24, 140}, volt(l, "_CE"));
    // Comparator: U_CE on +, U_REF on -.
    const OpAmpPins o = opAmp(p, {330, 165});
    wire(p, {{t.collector.x(), 150}, {250, 150}, {250, o.plus.y()}, o.plus});
    const double divX = 480, node = 120;
    resistor(p, {divX, rail}, {divX, node}, l.style);
    resistor(p, {divX, node}, {divX, 270}, l.style);
    ground(p, {divX, 270});
    dot(p, {divX, node});
    wire(p, {{divX, node}, {265, node}, {265, o.minus.y()}, o.minus});
    name(p, l, {divX + 22, 75}, "R_1", Qt::AlignLeft | Qt::AlignVCenter);
    name(p, l, {divX + 22, 195}, "R_2", Qt::AlignLeft | Qt::AlignVCenter);
    name(p, l, {420, node - 12}, volt(l, "_REF"));
    // Indicator LED.
    wire(p, o.out, {410, o.out.y()});
    resistor(p, {410, o.out.y()}, {410, 228}, l.style);
    led(p, {410, 228}, {410, 280});
    ground(p, {410, 280});
}

void barrierGraph(QPainter& p, const Look& l) {
    const double x0 = 60, y0 = 150, x1 = 285, hi = 40, lo = 130;
    arrow(p, {x0, y0 + 5}, {x0, 15});
    arrow(p, {x0 - 5, y0}, {x1, y0});
    name(p, l, {x1 - 4, y0 + 16}, "t");
    name(p, l, {x0 + 8, 18}, volt(l, "_CE"), Qt::AlignLeft | Qt::AlignVCenter);
    name(p, l, {x0 - 6, hi}, "12V", Qt::AlignRight | Qt::AlignVCenter, 12);
    name(p, l, {x0 - 6, lo}, "sat", Qt::AlignRight | Qt::AlignVCenter, 12);
    p.save();
    p.setPen(pen(2.5));
    QPainterPath w(QPointF(x0, hi));
    for (auto [x, y] : {std::pair{110.0, hi}, {110.0, lo}, {180.0, lo}, {180.0, hi}, {230.0, hi}, {230.0, lo}, {275.0, lo}})
        w.lineTo(x, y);
    p.drawPath(w);
    p.restore();
}

// ---- Touch sensor ---------------------------------------------------------------

// A touch pad: two combs whose fingers interleave, for a finger to bridge.
void touchPad(QPainter& p, QPointF c) {
    p.drawRect(QRectF(c.x() - 24, c.y() - 20, 48, 40));
    for (int i = 0; i < 3; ++i) {
        const double x = c.x() - 16 + 16 * i;
        p.drawLine(QPointF(x, c.y() - 20), QPointF(x, c.y() + 8));
        if (i < 2) p.drawLine(QPointF(x + 8, c.y() + 20), QPointF(x + 8, c.y() - 8));
    }
}

void touchResistive(QPainter& p, const Look& l) {
    const double rail = 30;
    const QPointF pad = pt(P::kTouchPad);
    wire(p, {pad.x(), rail}, {300, rail});
    terminal(p, {pad.x(), rail});
    name(p, l, {pad.x() - 10, rail - 16}, "+" + volt(l, "_B"));
    wire(p, {pad.x(), rail}, {pad.x(), pad.y() - 20});
    touchPad(p, pad);
    const TransistorPins t = transistor(p, {230, 225}, Bipolar::NPN);
    wire(p, {pad.x(), pad.y() + 20}, {pad.x(), 225});
    resistor(p, {pad.x(), 225}, t.base, l.style);
    name(p, l, {(pad.x() + t.base.x()) / 2, 200}, "R_B");
    resistor(p, {t.collector.x(), rail}, {t.collector.x(), 100}, l.style);
    led(p, {t.collector.x(), 100}, t.collector);
    ground(p, t.emitter);
}

void touchCapacitive(QPainter& p, const Look& l) {
    const QRectF box(170, 80, 120, 160);
    chip(p, l, box, "AT42QT1012");
    const QPointF snsk(box.left(), 120), sns(box.left(), 200), out(box.right(), 140), vdd(230, box.top()),
        vss(230, box.bottom());
    pin(p, l, snsk + QPointF(4, 0), "SNSK", Qt::AlignLeft | Qt::AlignVCenter);
    pin(p, l, sns + QPointF(4, 0), "SNS", Qt::AlignLeft | Qt::AlignVCenter);
    pin(p, l, out - QPointF(4, 0), "OUT", Qt::AlignRight | Qt::AlignVCenter);
    pin(p, l, vdd + QPointF(0, 4), "VDD", Qt::AlignHCenter | Qt::AlignTop);
    pin(p, l, vss - QPointF(0, 4), "VSS", Qt::AlignHCenter | Qt::AlignBottom);
    // The sense electrode through its resistor; the sample capacitor between SNS and SNSK.
    const QPointF pad = pt(P::kChipPad);
    p.drawRoundedRect(QRectF(pad.x() - 18, pad.y() - 18, 36, 36), 6, 6);
    wire(p, {pad.x(), pad.y() - 18}, {pad.x(), snsk.y()});
    resistor(p, {pad.x(), snsk.y()}, {135, snsk.y()}, l.style);
    wire(p, {135, snsk.y()}, snsk);
    dot(p, {145, snsk.y()});
    capacitor(p, {145, snsk.y()}, {145, sns.y()});
    wire(p, {145, sns.y()}, sns);
    wire(p, vdd, {vdd.x(), 30});
    wire(p, {200, 30}, {260, 30});
    name(p, l, {230, 16}, "+");
    ground(p, vss);
    wire(p, out, {350, out.y()});
    resistor(p, {350, out.y()}, {350, 200}, l.style);
    led(p, {350, 200}, {350, 258});
    ground(p, {350, 258});
}

// ---- Water level --------------------------------------------------------------------

void tank(QPainter& p, P::Box b) {
    p.save();
    p.setPen(pen(3));
    p.drawPolyline(QPolygonF({QPointF(b.x, b.y - 10), QPointF(b.x, b.y + b.h), QPointF(b.x + b.w, b.y + b.h),
                              QPointF(b.x + b.w, b.y - 10)}));
    p.restore();
}
double levelY(P::Box b, double level) { return b.y + b.h * (1 - level); }

void waterFourLeds(QPainter& p, const Look& l) {
    const P::Box t = P::kLevelTank;
    tank(p, t);
    const double rail = 30, railX = 470;
    // The common rod from the supply to the bottom of the tank.
    const double rod = t.x + 20;
    wire(p, {rod, rail}, {railX, rail});
    wire(p, {railX, rail}, {railX, P::kLevelRows[0] - 22});
    wire(p, {rod, rail}, {rod, t.y + t.h - 10});
    terminal(p, {rod, rail});
    name(p, l, {rod + 40, rail - 16}, "+" + volt(l, "_B"));
    static constexpr double levels[4] = {0.37, 0.55, 0.72, 0.91};
    for (int i = 0; i < 4; ++i) {
        const double yp = levelY(t, levels[i]), row = P::kLevelRows[i], bend = 180 + 10 * i;
        // A probe at its level, led out to its row.
        wire(p, {t.x + t.w - 25, yp}, {t.x + t.w, yp});
        wire(p, {{t.x + t.w, yp}, {bend, yp}, {bend, row}, {225, row}});
        resistor(p, {225, row}, {288, row}, l.style);
        const TransistorPins tr = smallTransistor(p, {315, row});
        wire(p, {288, row}, tr.base);
        smallGround(p, tr.emitter);
        const double y = tr.collector.y();
        wire(p, tr.collector, {340, y});
        led(p, {395, y}, {340, y});
        resistor(p, {395, y}, {railX, y}, l.style);
        if (i > 0) dot(p, {railX, y});
        // Below its resistor: above it the top row would sit on the supply rail.
        name(p, l, {415, y + 18}, QString("LED%1").arg(i + 1), Qt::AlignCenter, 11);
    }
}

void waterNumeric(QPainter& p, const Look& l) {
    const P::Box t = P::kNumericTank;
    tank(p, t);
    // The common rod to ground; each probe pulls its active-low input down.
    const double rod = t.x + 20;
    wire(p, {{rod, t.y + t.h - 10}, {rod, 20}, {rod + 50, 20}});
    ground(p, {rod + 50, 20});
    const QRectF enc(200, 50, 70, 260), inv(310, 120, 50, 120), dec(400, 80, 70, 200);
    chip(p, l, enc, "74HC147");
    chip(p, l, inv, "");
    chip(p, l, dec, "74HC4511");
    pin(p, l, inv.center(), "1", Qt::AlignCenter);
    static constexpr double levels[9] = {0.2, 0.28, 0.37, 0.46, 0.55, 0.65, 0.73, 0.82, 0.91};
    for (int i = 0; i < 9; ++i) {
        const double y = levelY(t, levels[i]);
        wire(p, {t.x + t.w - 25, y}, enc.topLeft() + QPointF(0, y - enc.top()));
        pin(p, l, {enc.left() + 4, y}, QString::number(i + 1), Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (int b = 0; b < 4; ++b) {
        const double y = inv.top() + 20 + 27 * b;
        wire(p, {enc.right(), y}, {inv.left(), y});
        wire(p, {inv.right(), y}, {dec.left(), y});
        pin(p, l, {dec.left() + 4, y}, QString(QChar('A' + b)), Qt::AlignLeft | Qt::AlignVCenter);
    }
    const P::Box d = P::kNumericDigit;
    p.drawRect(QRectF(d.x - 6, d.y - 6, d.w + 12, d.h + 12));
    for (int s = 0; s < 7; ++s) {
        const double y = dec.top() + 30 + 23 * s;
        wire(p, {dec.right(), y}, {d.x - 6, d.y + 8 + 12 * s});
        pin(p, l, {dec.right() - 4, y}, QString(QChar('a' + s)), Qt::AlignRight | Qt::AlignVCenter);
    }
}

// ---- Twilight switch --------------------------------------------------------------

// A light sensor (LDR above the base) or a darkness sensor (LDR below it).
void twilight(QPainter& p, const Look& l, bool lightSensor) {
    const double rail = 30, x = 110, node = 200, bottom = 280;
    wire(p, {x, rail}, {240, rail});
    terminal(p, {x, rail});
    name(p, l, {x + 56, rail - 16}, "+" + volt(l, "_B"));
    if (lightSensor) {
        ldr(p, {x, rail}, {x, node}, l.style);
        resistor(p, {x, node}, {x, bottom}, l.style);
    } else {
        resistor(p, {x, rail}, {x, node}, l.style);
        ldr(p, {x, node}, {x, bottom}, l.style);
    }
    ground(p, {x, bottom});
    dot(p, {x, node});
    const TransistorPins t = transistor(p, {230, node}, Bipolar::NPN);
    resistor(p, {x, node}, t.base, l.style);
    resistor(p, {t.collector.x(), rail}, {t.collector.x(), 100}, l.style);
    led(p, {t.collector.x(), 100}, t.collector);
    ground(p, t.emitter);
}

bool flashlight(const QString& file, bool on) {
    Sheet s(int(P::kFlashlightW), int(P::kFlashlightH));
    QPainter& p = s.p();
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(QColor(70, 70, 80));
    p.drawRoundedRect(QRectF(2, 13, 30, 14), 3, 3);
    p.setBrush(QColor(120, 120, 130));
    p.drawPolygon(QPolygonF({QPointF(32, 11), QPointF(42, 5), QPointF(42, 35), QPointF(32, 29)}));
    p.setBrush(on ? QColor(255, 230, 80) : QColor(200, 200, 200));
    p.drawRect(QRectF(41, 5, 3, 30));
    if (on) {
        p.setPen(QPen(QColor(255, 200, 0), 2, Qt::SolidLine, Qt::RoundCap));
        for (double dy : {-14.0, -5.0, 5.0, 14.0}) p.drawLine(QPointF(47, 20 + dy * 0.9), QPointF(62, 20 + dy * 1.3));
    }
    return s.save(dir, file);
}

// ---- Seven-segment decoder ------------------------------------------------------------

void decoder(QPainter& p, const Look& l) {
    const QRectF box(240, 40, 100, 250);
    chip(p, l, box, "74HC4511");
    const double railX = 14;
    wire(p, {railX, 30}, {railX, P::kDecoderSwitches[0].y});
    terminal(p, {railX, 30});
    name(p, l, {railX + 10, 16}, "+", Qt::AlignLeft | Qt::AlignVCenter);
    for (int b = 0; b < 4; ++b) {
        const QPointF s = pt(P::kDecoderSwitches[b]);
        wire(p, {railX, s.y()}, {s.x() - 42, s.y()});
        if (b > 0) dot(p, {railX, s.y()});
        switchGap(p, {s.x() - 42, s.y()}, {s.x() + 42, s.y()});
        wire(p, {s.x() + 42, s.y()}, {box.left(), s.y()});
        pin(p, l, {box.left() + 4, s.y()}, QString(QChar('A' + b)), Qt::AlignLeft | Qt::AlignVCenter);
    }
    const P::Box d = P::kDecoderDigit;
    p.drawRect(QRectF(d.x - 6, d.y - 6, d.w + 12, d.h + 12));
    for (int s = 0; s < 7; ++s) {
        const double y = box.top() + 35 + 30 * s;
        resistor(p, {box.right(), y}, {440, y}, l.style);
        wire(p, {440, y}, {d.x - 6, d.y + 10 + 14 * s});
        pin(p, l, {box.right() - 4, y}, QString(QChar('a' + s)), Qt::AlignRight | Qt::AlignVCenter);
    }
}

// The segment names of a display.
void segments(QPainter& p, const Look& l) {
    const double w = 70, h = 140, x = 35, y = 30, t = 10;
    p.save();
    p.setBrush(QColor(230, 230, 230));
    const QRectF seg[7] = {{x + t, y, w - 2 * t, t},          {x + w - t, y + t, t, h / 2 - 1.5 * t},
                           {x + w - t, y + h / 2 + t / 2, t, h / 2 - 1.5 * t}, {x + t, y + h - t, w - 2 * t, t},
                           {x, y + h / 2 + t / 2, t, h / 2 - 1.5 * t},        {x, y + t, t, h / 2 - 1.5 * t},
                           {x + t, y + h / 2 - t / 2, w - 2 * t, t}};
    for (const QRectF& r : seg) p.drawRect(r);
    p.restore();
    const QPointF at[7] = {{x + w / 2, y - 12}, {x + w + 12, y + h / 4}, {x + w + 12, y + 3 * h / 4}, {x + w / 2, y + h + 14},
                           {x - 12, y + 3 * h / 4}, {x - 12, y + h / 4}, {x + w / 2, y + h / 2 - 16}};
    for (int i = 0; i < 7; ++i) name(p, l, at[i], QString(QChar('a' + i)));
}

// ---- Bar display driver -------------------------------------------------------------------

void barDriver(QPainter& p, const Look& l) {
    const QRectF box(270, 110, 260, 90);
    chip(p, l, box, "LM3914");
    const double rail = 30;
    wire(p, {P::kBarLedX0 - 10, rail}, {550, rail});
    name(p, l, {P::kBarLedX0 - 24, rail}, "+", Qt::AlignCenter);
    for (int i = 0; i < 10; ++i) {
        const double x = P::kBarLedX0 + P::kBarLedStep * i;
        led(p, {x, rail}, {x, box.top()});
        pin(p, l, {x, box.top() + 4}, QString::number(i + 1), Qt::AlignHCenter | Qt::AlignTop);
    }
    // V+ on the right.
    wire(p, {{box.right(), 155}, {550, 155}, {550, rail}});
    pin(p, l, {box.right() - 4, 155}, "V+", Qt::AlignRight | Qt::AlignVCenter);
    // The signal on SIG, MODE led out.
    const QPointF sig(box.left(), 130), mode(box.left(), 162);
    pin(p, l, sig + QPointF(4, 0), "SIG", Qt::AlignLeft | Qt::AlignVCenter);
    pin(p, l, mode + QPointF(4, 0), "MODE", Qt::AlignLeft | Qt::AlignVCenter);
    source(p, {120, 130}, {120, 250}, SourceKind::DC);
    wire(p, {120, 130}, sig);
    ground(p, {120, 250});
    wire(p, mode, {220, mode.y()});
    terminal(p, {220, mode.y()});
    // Reference: RHI to REF OUT, R1 to REF ADJ, R2 to ground, RLO to ground.
    const double by = box.bottom();
    const double rlo = 290, rhi = 320, ref = 360, adj = 440, vminus = 500;
    for (auto [x, t] : {std::pair{rlo, "RLO"}, {rhi, "RHI"}, {ref, "REF OUT"}, {adj, "REF ADJ"}, {vminus, "V-"}})
        pin(p, l, {x, by - 4}, t, Qt::AlignHCenter | Qt::AlignBottom);
    wire(p, {rlo, by}, {rlo, 240});
    ground(p, {rlo, 240});
    wire(p, {{rhi, by}, {rhi, 235}, {ref, 235}});
    wire(p, {ref, by}, {ref, 235});
    dot(p, {ref, 235});
    resistor(p, {ref, 235}, {adj, 235}, l.style);
    wire(p, {adj, by}, {adj, 235});
    dot(p, {adj, 235});
    resistor(p, {adj, 235}, {adj, 302}, l.style);
    ground(p, {adj, 302});
    wire(p, {vminus, by}, {vminus, 240});
    ground(p, {vminus, 240});
    name(p, l, {400, 218}, "R_1");
    name(p, l, {462, 275}, "R_2", Qt::AlignLeft | Qt::AlignVCenter);
}

// MODE to V+ lights a bar, MODE open a dot.
void barModes(QPainter& p, const Look& l) {
    for (int side = 0; side < 2; ++side) {
        const double x0 = 20 + 160 * side;
        for (int i = 0; i < 10; ++i) {
            const bool lit = side == 0 ? i < 6 : i == 5;
            p.save();
            p.setBrush(lit ? QColor(255, 0, 0) : QColor(216, 219, 229));
            p.drawRoundedRect(QRectF(x0 + 13 * i, 20, 9, 26), 2, 2);
            p.restore();
        }
        p.drawRect(QRectF(x0 + 20, 80, 60, 40));
        pin(p, l, {x0 + 24, 100}, "MODE", Qt::AlignLeft | Qt::AlignVCenter);
        if (side == 0) {
            wire(p, {{x0 + 20, 100}, {x0 + 4, 100}, {x0 + 4, 70}, {x0 + 50, 70}, {x0 + 50, 80}});
            pin(p, l, {x0 + 54, 72}, "V+", Qt::AlignLeft | Qt::AlignBottom);
        } else {
            wire(p, {x0 + 20, 100}, {x0 + 6, 100});
            terminal(p, {x0 + 6, 100});
        }
    }
}

// ---- LED off delay --------------------------------------------------------------------------

void offDelay(QPainter& p, const Look& l) {
    const double rail = 40, bottom = 270;
    const QPointF sw = pt(P::kDelaySwitch);
    terminal(p, {30, rail});
    terminal(p, {30, bottom});
    name(p, l, {30, rail - 20}, "+12V");
    wire(p, {30, rail}, {sw.x() - 42, rail});
    switchGap(p, {sw.x() - 42, rail}, {sw.x() + 42, rail});
    resistor(p, {sw.x() + 42, rail}, {240, rail}, l.style);
    name(p, l, {(sw.x() + 42 + 240) / 2, rail - 22}, "100Ω");
    wire(p, {240, rail}, {452, rail});
    const double r1 = 262, c1 = 352, ledX = 452;
    dot(p, {r1, rail});
    dot(p, {c1, rail});
    resistor(p, {r1, rail}, {r1, bottom}, l.style);
    polarisedCapacitor(p, {c1, rail}, {c1, bottom});
    resistor(p, {ledX, rail}, {ledX, 130}, l.style);
    led(p, {ledX, 130}, {ledX, 210});
    wire(p, {ledX, 210}, {ledX, bottom});
    wire(p, {30, bottom}, {ledX, bottom});
    dot(p, {r1, bottom});
    dot(p, {c1, bottom});
    name(p, l, {r1 + 24, 125}, "R_1", Qt::AlignLeft | Qt::AlignVCenter);
    name(p, l, {c1 + 24, 125}, "C_1", Qt::AlignLeft | Qt::AlignVCenter);
}

// ---- Files ----------------------------------------------------------------------------------

bool picture(const QString& file, QSizeF size, const Draw& draw, const Look& look) {
    Sheet s(int(size.width()), int(size.height()));
    draw(s.p(), look);
    return s.save(dir, file);
}
// Every variant a circuit has: "-us" for resistors, "-v" for a voltage letter.
bool circuit(const QString& file, QSizeF size, const Draw& draw, bool resistors, bool letters) {
    bool ok = true;
    for (bool us : {false, true})
        for (bool v : {false, true}) {
            if ((us && !resistors) || (v && !letters)) continue;
            const Look l{us ? ResistorStyle::US : ResistorStyle::EU, true, v};
            ok &= picture(file + (us ? "-us" : "") + (v ? "-v" : ""), size, draw, l);
        }
    return ok;
}

const QColor kGroundColour(250, 212, 212);

bool tile(int k, QSizeF size, const Draw& draw, bool resistors) {
    for (bool us : {false, true}) {
        if (us && !resistors) continue;
        const Look l{us ? ResistorStyle::US : ResistorStyle::EU, false, false};
        const QString n = QString("Calc10Item%1%2").arg(k).arg(us ? "-us" : "");
        if (!tilekit::save(dir, n, kGroundColour, size, k, [&](QPainter& p) { draw(p, l); }, {84, 50}, 9)) return false;
    }
    return true;
}

// The dark appearance's tile the phone group menu shows for the off delay:
// light lines on the group's colour darkened.
bool darkTile(int k, QSizeF size, const Draw& draw) {
    Sheet s(96, 96);
    tilekit::paint(s.p(), kGroundColour.darker(330), size, k,
                   [&](QPainter& p) { draw(p, Look{ResistorStyle::EU, false, false}); }, {84, 50}, QColor(230, 230, 235));
    return s.save(dir, QString("Calc10Item%1_dark").arg(k), 9);
}

// Formula pictures another group shares: drawn here only where missing.
bool sharedFormula(const QString& file, const QStringList& lines) {
    if (QFileInfo::exists(dir + "/" + file + ".png")) return true;
    return formula::save(dir, file, lines, 20);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    bool ok = spectrumPictures();
    ok &= tile(7, {P::kSpectrumW, 260}, [](QPainter& p, const Look&) { spectrum(p, false, false); }, false);

    ok &= circuit("Calc10_sub08_pic01", {P::kBarrierW, P::kBarrierH}, barrier, true, true);
    ok &= circuit("Calc10_sub08_pic02", {P::kBarrierGraphW, P::kBarrierGraphH}, barrierGraph, false, true);
    ok &= tile(8, {P::kBarrierW, P::kBarrierH}, barrier, true);

    ok &= circuit("Calc10_sub09_pic01", {P::kTouchW, P::kTouchH}, touchResistive, true, true);
    ok &= circuit("Calc10_sub09_pic02", {P::kChipW, P::kChipH}, touchCapacitive, true, false);
    ok &= tile(9, {P::kTouchW, P::kTouchH}, touchResistive, true);

    ok &= circuit("Calc10_sub10_pic01", {P::kLevelW, P::kLevelH}, waterFourLeds, true, true);
    ok &= circuit("Calc10_sub10_pic02", {P::kNumericW, P::kNumericH}, waterNumeric, false, false);
    ok &= tile(10, {P::kLevelW, P::kLevelH}, waterFourLeds, true);

    const auto lightSensor = [](QPainter& p, const Look& l) { twilight(p, l, true); };
    const auto darkSensor = [](QPainter& p, const Look& l) { twilight(p, l, false); };
    ok &= circuit("Calc10_sub11_pic01", {P::kTwilightW, P::kTwilightH}, lightSensor, true, true);
    ok &= circuit("Calc10_sub11_pic02", {P::kTwilightW, P::kTwilightH}, darkSensor, true, true);
    ok &= flashlight("Calc10_sub11_pic03", true);
    ok &= flashlight("Calc10_sub11_pic04", false);
    ok &= tile(11, {P::kTwilightW, P::kTwilightH}, lightSensor, true);

    ok &= circuit("Calc10_sub12_pic01", {P::kDecoderW, P::kDecoderH}, decoder, true, false);
    ok &= circuit("Calc10_sub12_pic02", {P::kSegmentsW, P::kSegmentsH}, segments, false, false);
    ok &= tile(12, {P::kDecoderW, P::kDecoderH}, decoder, true);

    ok &= circuit("Calc10_sub13_pic01", {P::kBarW, P::kBarH}, barDriver, true, false);
    ok &= circuit("Calc10_sub13_pic02", {P::kBarModeW, P::kBarModeH}, barModes, false, false);
    ok &= tile(13, {P::kBarW, P::kBarH}, barDriver, true);

    ok &= circuit("Calc10_sub14_pic01", {P::kDelayW, P::kDelayH}, offDelay, true, false);
    ok &= tile(14, {P::kDelayW, P::kDelayH}, offDelay, true);
    ok &= darkTile(14, {P::kDelayW, P::kDelayH}, offDelay);
    ok &= sharedFormula("Calc35Sub1_pic03", {"%_{C}(t) = %_{0} · (1 − e^(−t / R·C))"});
    ok &= sharedFormula("Calc35Sub1_pic04", {"%_{C}(t) = %_{0} · e^(−t / R·C)"});

    return ok ? 0 : 1;
}
