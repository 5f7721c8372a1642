// Draws the GPIO configuration pictures of the reference pages into the
// resources folder: European resistor boxes, "-us" zigzags, and the subtool
// tiles drawn small from the circuits' drawings. Black lines on a transparent
// ground; the dark variants are the drawings inverted.
//
//   g++ -std=c++20 -fPIC reference_gpio.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_reference_gpio
//   QT_QPA_PLATFORM=offscreen /tmp/draw_reference_gpio ..
#include <algorithm>
#include <functional>
#include <vector>

#include "reference_kit.h"

using namespace schem;
using namespace refkit;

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

// The tiles: the configurations' circuits (no resistor body on the tile).
void drawGpioTiles() {
    for (int i = 1; i <= 7; ++i)
        tileOf(QStringLiteral("Calc36Item%1").arg(i), QStringLiteral("Calc36Sub%1_pic01").arg(i), QSizeF(460, 300), i);
}

}  // namespace

int main(int argc, char** argv) { return run(argc, argv, {drawGpio, drawGpioTiles}); }
