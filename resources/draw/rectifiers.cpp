// Draws the pictures of the Rectifiers calculators into the resources
// folder: each rectifier's circuit (with the US zigzag as "-us"), its
// formulas (with the voltage letter V as "-v"), its input and output
// waveforms, and the four subtool tiles drawn from the circuits.
//
//   g++ -std=c++20 -fPIC rectifiers.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_rectifiers
//   QT_QPA_PLATFORM=offscreen /tmp/draw_rectifiers ..
#include <QGuiApplication>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <numbers>

#include "formula_kit.h"
#include "schematic_kit.h"
#include "tile_kit.h"

using namespace schem;

namespace {

QString outDir;
bool failed = false;

struct Style {
    ResistorStyle resistor = ResistorStyle::EU;
    bool labels = true;
};

// The load: R and, smoothed, C beside it, between the output rails.
void load(QPainter& p, double x, double top, double bottom, bool smoothed, const Style& st) {
    if (smoothed) {
        const double cx = x - 60;
        dot(p, {cx, top});
        dot(p, {cx, bottom});
        polarisedCapacitor(p, {cx, top}, {cx, bottom});
        if (st.labels) label(p, {cx - 24, (top + bottom) / 2}, "C", Qt::AlignRight | Qt::AlignVCenter);
    }
    resistor(p, {x, top}, {x, bottom}, st.resistor);
    if (st.labels) label(p, {x + 16, (top + bottom) / 2}, "R_LOAD", Qt::AlignLeft | Qt::AlignVCenter);
}

// 1 and 2: source, one diode on the top wire, the load on the right.
void halfWave(QPainter& p, bool smoothed, const Style& st) {
    const double top = 40, bottom = 170, left = 45, right = 330;
    source(p, {left, top + 30}, {left, bottom - 30}, SourceKind::AC);
    wire(p, {{left, top + 30}, {left, top}, {110, top}});
    diode(p, {110, top}, {190, top});
    wire(p, {{190, top}, {right, top}});
    wire(p, {{left, bottom - 30}, {left, bottom}, {right, bottom}});
    load(p, right, top, bottom, smoothed, st);
    if (st.labels) {
        label(p, {150, top - 22}, "D");
    }
}

// 3: a bridge of four diodes; the source across its sides, the load across
// its top (cathodes, +) and bottom (anodes).
void bridge(QPainter& p, const Style& st) {
    const double cx = 170, cy = 105, r = 60, left = 40, right = 360, top = 30, bottom = 180;
    const QPointF T(cx, cy - r), B(cx, cy + r), L(cx - r, cy), R(cx + r, cy);
    diode(p, L, T);
    diode(p, R, T);
    diode(p, B, L);
    diode(p, B, R);
    for (QPointF n : {T, B, L, R}) dot(p, n);
    source(p, {left, cy - 30}, {left, cy + 30}, SourceKind::AC);
    wire(p, {{left, cy - 30}, {left, top + 20}, {cx - r - 20, top + 20}, {cx - r - 20, cy}, L});
    wire(p, {{left, cy + 30}, {left, bottom}, {cx + r + 20, bottom}, {cx + r + 20, cy}, R});
    wire(p, {{T.x(), T.y()}, {T.x(), top}, {right, top}});
    // Crosses the source's wire to R without joining it.
    wire(p, {{B.x(), B.y()}, {B.x(), bottom - 12}, {right, bottom - 12}});
    load(p, right, top, bottom - 12, true, st);
}

// 4: a transformer with a centre-tapped secondary and two diodes.
void centreTap(QPainter& p, const Style& st) {
    const double top = 30, mid = 110, bottom = 190, left = 40, right = 360;
    source(p, {left, mid - 30}, {left, mid + 30}, SourceKind::AC);
    wire(p, {{left, mid - 30}, {left, top + 30}, {90, top + 30}});
    wire(p, {{left, mid + 30}, {left, bottom - 30}, {90, bottom - 30}});
    inductor(p, {90, top + 30}, {90, bottom - 30});
    wire(p, {110, top + 40}, {110, bottom - 40});
    wire(p, {116, top + 40}, {116, bottom - 40});
    inductor(p, {136, top}, {136, mid});
    inductor(p, {136, mid}, {136, bottom});
    dot(p, {136, mid});
    diode(p, {136, top}, {230, top});
    wire(p, {{136, bottom}, {160, bottom}});
    diode(p, {160, bottom}, {230, bottom});
    wire(p, {{230, bottom}, {250, bottom}, {250, top}});
    dot(p, {250, top});
    wire(p, {{230, top}, {right, top}});
    wire(p, {{136, mid}, {200, mid}, {200, mid + 30}, {right, mid + 30}});
    load(p, right, top, mid + 30, true, st);
    if (st.labels) {
        label(p, {183, top - 20}, "D1");
        label(p, {195, bottom + 18}, "D2");
    }
}

using Draw = std::function<void(QPainter&, const Style&)>;
struct Circuit {
    int sub;
    Draw draw;
    QSize size;
};

std::vector<Circuit> circuits() {
    return {{1, [](QPainter& p, const Style& s) { halfWave(p, false, s); }, {420, 210}},
            {2, [](QPainter& p, const Style& s) { halfWave(p, true, s); }, {420, 210}},
            {3, bridge, {460, 210}},
            {4, centreTap, {460, 220}}};
}

void circuitPictures() {
    for (const Circuit& c : circuits())
        for (bool us : {false, true}) {
            Sheet s(c.size.width(), c.size.height());
            c.draw(s.p(), Style{us ? ResistorStyle::US : ResistorStyle::EU, true});
            if (!s.save(outDir, QString("Calc39_sub%1_pic01%2").arg(c.sub).arg(us ? "-us" : ""))) failed = true;
        }
}

// ---- formulas ("%" is the voltage letter) ----------------------------------

void formulas() {
    const QStringList smoothedTail = {"I = %_{OUT} / R_{LOAD}", "%_{DC} = %_{OUT} − %_{PP} / 2", "P = R_{LOAD} · I²"};
    const QStringList text[] = {
        {"%_{OUT(pk)} = %_{IN(pk)} − %_{F}", "%_{DC} = %_{OUT(pk)} / π", "%_{RIPPLE} = 1.21 · %_{DC}", "I_{DC} = %_{DC} / R_{LOAD}",
         "P = R_{LOAD} · I_{DC}²"},
        QStringList{"%_{OUT} = %_{IN} − %_{F}", "%_{DC} (no C) = %_{OUT} / π", "%_{PP} = I / (f · C)"} + smoothedTail,
        QStringList{"%_{OUT} = %_{IN} − 2 · %_{F}", "%_{DC} (no C) = 2 · %_{OUT} / π", "%_{PP} = I / (2 · f · C)"} + smoothedTail,
        QStringList{"%_{OUT} = %_{IN} / 2 − %_{F}", "%_{DC} (no C) = 2 · %_{OUT} / π", "%_{PP} = I / (2 · f · C)"} + smoothedTail,
    };
    for (int i = 0; i < 4; ++i)
        if (!formula::save(outDir, QString("Calc39_sub%1_pic03").arg(i + 1), text[i], 18)) failed = true;
}

// ---- waveforms: the input sine thin, the output bold ----------------------

void waveform(int sub) {
    const double w = 420, h = 180, x0 = 30, y0 = 95, amp = 60, period = 170;
    Sheet s{int(w), int(h)};
    QPainter& p = s.p();
    arrow(p, {x0, h - 10}, {x0, 12});
    arrow(p, {x0, y0}, {w - 10, y0});
    label(p, {x0 + 8, 14}, "U", Qt::AlignLeft | Qt::AlignVCenter);
    label(p, {w - 12, y0 + 16}, "t", Qt::AlignRight | Qt::AlignVCenter);
    const bool full = sub >= 3, smoothed = sub >= 2;
    QPainterPath in, out;
    const double drop = full ? 0.9 : 0.92;
    double hold = 0;  // capacitor voltage, as a fraction of the peak
    for (int i = 0; i <= 360; ++i) {
        const double x = x0 + i, ph = 2 * std::numbers::pi * i / period;
        const double v = std::sin(ph), rect = full ? std::fabs(v) : std::max(0.0, v);
        double o = rect * drop;
        if (smoothed) {
            hold = std::max(o, hold - (full ? 0.0030 : 0.0025));
            o = hold;
        }
        (i ? in.lineTo(x, y0 - amp * v) : in.moveTo(x, y0 - amp * v));
        (i ? out.lineTo(x, y0 - amp * o) : out.moveTo(x, y0 - amp * o));
    }
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawPath(in);
    p.setPen(pen(2.5));
    p.drawPath(out);
    if (!s.save(outDir, QString("Calc39_sub%1_pic02").arg(sub))) failed = true;
}

// ---- subtool tiles, on the group's colour ---------------------------------

void tiles() {
    for (const Circuit& c : circuits())
        for (bool us : {false, true}) {
            const Style st{us ? ResistorStyle::US : ResistorStyle::EU, false};
            const QString n = QString("Calc39Item%1%2").arg(c.sub).arg(us ? "-us" : "");
            if (!tilekit::save(outDir, n, {250, 212, 212}, c.size, c.sub, [&](QPainter& p) { c.draw(p, st); }))
                failed = true;
        }
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    circuitPictures();
    formulas();
    for (int sub = 1; sub <= 4; ++sub) waveform(sub);
    tiles();
    return failed ? 1 : 0;
}
