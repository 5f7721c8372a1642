// Draws the non-linear resistor pictures of the reference pages into the
// resources folder: the symbols and the topics' curves, and the subtool tiles.
// Black lines on a transparent ground; the dark variants are the drawings
// inverted.
//
//   g++ -std=c++20 -fPIC reference_nonlinear.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_reference_nonlinear
//   QT_QPA_PLATFORM=offscreen /tmp/draw_reference_nonlinear ..
#include <algorithm>
#include <functional>
#include <vector>

#include "reference_kit.h"

using namespace schem;
using namespace refkit;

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

// The tiles: the topics' curves and the sensor table's NTC symbol.
void drawNonLinearTiles() {
    for (int i = 1; i <= 3; ++i)
        tileOf(QStringLiteral("Calc9Item%1").arg(i), QStringLiteral("Calc9_sub0%1a_pic01").arg(i), std::nullopt, i);
    tile("Calc9Item4", {200, 140}, 4, [](QPainter& p) {
        nonLinear(p, QPointF(20, 70), QPointF(180, 70), Nl::PTC, ResistorStyle::EU);
        label(p, QPointF(100, 120), "Pt100  KTY", Qt::AlignCenter, 18);
    });
}

}  // namespace

int main(int argc, char** argv) { return run(argc, argv, {drawNonLinear, drawNonLinearTiles}); }
