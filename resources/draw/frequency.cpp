// Draws the pictures of the Frequency group into the resources folder: the
// RC filter and crystal oscillator circuits (European resistor boxes, "-us"
// zigzags), wave sketches, formulas, the waveform segment pictures, the
// strobe's switch faces and the subtool tiles. Black lines on a transparent
// ground; the dark appearance inverts them.
//
//   g++ -std=c++20 -fPIC frequency.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_frequency
//   QT_QPA_PLATFORM=offscreen /tmp/draw_frequency ..
#include <QGuiApplication>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <vector>

#include "schematic_kit.h"
#include "tile_kit.h"

using namespace schem;

namespace {

QString dir;
constexpr double kPi = 3.14159265358979323846;

struct Look {
    ResistorStyle style = ResistorStyle::EU;
    bool text = true;
};
void name(QPainter& p, const Look& l, QPointF at, const QString& t, Qt::Alignment a = Qt::AlignCenter) {
    if (l.text) label(p, at, t, a);
}

// RC low-pass: R in the line, C across the output.
constexpr QSize kFilterSize(360, 200);
void lowPass(QPainter& p, const Look& l) {
    const double top = 50, bottom = 160;
    terminal(p, {30, top});
    terminal(p, {30, bottom});
    resistor(p, {30, top}, {220, top}, l.style);
    wire(p, {220, top}, {330, top});
    dot(p, {220, top});
    capacitor(p, {220, top}, {220, bottom});
    dot(p, {220, bottom});
    wire(p, {30, bottom}, {330, bottom});
    terminal(p, {330, top});
    terminal(p, {330, bottom});
    name(p, l, {125, top - 26}, "R");
    name(p, l, {250, (top + bottom) / 2}, "C");
    name(p, l, {30, 185}, "in");
    name(p, l, {330, 185}, "out");
}
// RC high-pass: C in the line, R across the output.
void highPass(QPainter& p, const Look& l) {
    const double top = 50, bottom = 160;
    terminal(p, {30, top});
    terminal(p, {30, bottom});
    capacitor(p, {30, top}, {220, top});
    wire(p, {220, top}, {330, top});
    dot(p, {220, top});
    resistor(p, {220, top}, {220, bottom}, l.style);
    dot(p, {220, bottom});
    wire(p, {30, bottom}, {330, bottom});
    terminal(p, {330, top});
    terminal(p, {330, bottom});
    name(p, l, {125, top - 26}, "C");
    name(p, l, {252, (top + bottom) / 2}, "R");
    name(p, l, {30, 185}, "in");
    name(p, l, {330, 185}, "out");
}

// Pierce oscillator: an inverter with its feedback resistor, the crystal
// across it and the two load capacitors to ground.
constexpr QSize kCrystalSize(380, 312);
void crystalCircuit(QPainter& p, const Look& l) {
    const double y = 80, xl = 80, xr = 300, xtal = 170, gnd = 270;
    // Inverter: a triangle with its bubble.
    QPainterPath tri;
    tri.moveTo(160, y - 25);
    tri.lineTo(160, y + 25);
    tri.lineTo(205, y);
    tri.closeSubpath();
    p.drawPath(tri);
    p.drawEllipse(QPointF(210, y), 5, 5);
    wire(p, {xl, y}, {160, y});
    wire(p, {215, y}, {xr, y});
    dot(p, {xl, y});
    dot(p, {xr, y});
    // Feedback resistor above.
    wire(p, {xl, y}, {xl, 40});
    wire(p, {xr, y}, {xr, 40});
    resistor(p, {xl, 40}, {xr, 40}, l.style);
    // Crystal between the two ends, lower down.
    const double cy = xtal;
    wire(p, {xl, y}, {xl, cy});
    wire(p, {xr, y}, {xr, cy});
    wire(p, {xl, cy}, {170, cy});
    wire(p, {210, cy}, {xr, cy});
    p.drawLine(QPointF(172, cy - 16), QPointF(172, cy + 16));
    p.drawLine(QPointF(208, cy - 16), QPointF(208, cy + 16));
    p.drawRect(QRectF(178, cy - 20, 24, 40));
    dot(p, {xl, cy});
    dot(p, {xr, cy});
    capacitor(p, {xl, cy}, {xl, gnd});
    capacitor(p, {xr, cy}, {xr, gnd});
    wire(p, {xl, gnd}, {xr, gnd});
    ground(p, {190, gnd});
    dot(p, {190, gnd});
    name(p, l, {190, 16}, "R_F");
    name(p, l, {190, cy + 34}, "XTAL");
    name(p, l, {xl - 30, (cy + gnd) / 2}, "C_1");
    name(p, l, {xr + 30, (cy + gnd) / 2}, "C_2");
}

// A sine with one wavelength marked.
constexpr QSize kWaveSize(360, 160);
void waveLength(QPainter& p, const Look& l) {
    QPainterPath w;
    for (int x = 0; x <= 340; ++x) {
        const double y = 70 - 45 * std::sin((x - 10) * 2 * kPi / 160);
        if (x == 0) w.moveTo(x + 10, y);
        else w.lineTo(x + 10, y);
    }
    p.drawPath(w);
    p.setPen(pen(1));
    p.drawLine(QPointF(10, 70), QPointF(350, 70));
    const double a = 50, b = 210;
    p.drawLine(QPointF(a, 20), QPointF(a, 140));
    p.drawLine(QPointF(b, 20), QPointF(b, 140));
    arrow(p, {(a + b) / 2, 132}, {a, 132}, 7);
    arrow(p, {(a + b) / 2, 132}, {b, 132}, 7);
    p.setPen(pen());
    name(p, l, {(a + b) / 2, 150}, "λ");
}

// A clock signal with its period.
void clockWave(QPainter& p, const Look& l) {
    QPainterPath w;
    double x = 10;
    w.moveTo(x, 110);
    for (int k = 0; k < 4; ++k) {
        w.lineTo(x, 40);
        w.lineTo(x + 40, 40);
        w.lineTo(x + 40, 110);
        w.lineTo(x + 80, 110);
        x += 80;
    }
    p.drawPath(w);
    p.setPen(pen(1));
    arrow(p, {130, 130}, {90, 130}, 7);
    arrow(p, {130, 130}, {170, 130}, 7);
    p.drawLine(QPointF(90, 115), QPointF(90, 140));
    p.drawLine(QPointF(170, 115), QPointF(170, 140));
    p.setPen(pen());
    name(p, l, {130, 150}, "T = 1/f");
}

// A band-pass response with its corners and centre on a log axis.
void bandPass(QPainter& p, const Look& l) {
    QPainterPath c;
    for (int x = 0; x <= 320; ++x) {
        const double u = (x - 160) / 45.0;
        const double g = 1 / std::sqrt(1 + u * u * u * u);  // a second-order shape
        const double y = 130 - 95 * g;
        if (x == 0) c.moveTo(x + 20, y);
        else c.lineTo(x + 20, y);
    }
    p.drawPath(c);
    p.setPen(pen(1));
    p.drawLine(QPointF(20, 130), QPointF(345, 130));
    const double lvl = 130 - 95 / std::sqrt(2.0), f1 = 180 - 45, f2 = 180 + 45;
    p.drawLine(QPointF(f1, lvl), QPointF(f1, 130));
    p.drawLine(QPointF(f2, lvl), QPointF(f2, 130));
    p.drawLine(QPointF(180, 35), QPointF(180, 130));
    arrow(p, {180, lvl}, {f1, lvl}, 7);
    arrow(p, {180, lvl}, {f2, lvl}, 7);
    p.setPen(pen());
    name(p, l, {f1, 146}, "f_1");
    name(p, l, {180, 146}, "f_0");
    name(p, l, {f2, 146}, "f_2");
    name(p, l, {270, lvl - 16}, "B");
}

// ---- formulas --------------------------------------------------------------

// A formula line; every '_' lowers the letters and digits after it, '^'
// raises them.
bool formula(const QString& file, const QString& text) {
    const QFont fb = font(18), fs = font(13);
    struct Run { QString t; int shift; };
    std::vector<Run> runs;
    for (int i = 0; i < text.size();) {
        if (text[i] == '_' || text[i] == '^') {
            int j = i + 1;
            while (j < text.size() && (text[j].isLetterOrNumber())) ++j;
            runs.push_back({text.mid(i + 1, j - i - 1), text[i] == '_' ? 5 : -8});
            i = j;
        } else {
            int j = i;
            while (j < text.size() && text[j] != '_' && text[j] != '^') ++j;
            runs.push_back({text.mid(i, j - i), 0});
            i = j;
        }
    }
    double w = 30;
    for (const Run& r : runs) w += QFontMetricsF(r.shift ? fs : fb).horizontalAdvance(r.t) + (r.shift ? 1 : 0);
    Sheet sheet(int(w), 44);
    QPainter& p = sheet.p();
    double x = 15;
    const double base = 22 + QFontMetricsF(fb).ascent() / 2 - 2;
    for (const Run& r : runs) {
        p.setFont(r.shift ? fs : fb);
        p.drawText(QPointF(x, base + r.shift), r.t);
        x += QFontMetricsF(r.shift ? fs : fb).horizontalAdvance(r.t) + (r.shift ? 1 : 0);
    }
    return sheet.save(dir, file);
}

using Draw = std::function<void(QPainter&, const Look&)>;

bool picture(const QString& file, QSize size, const Draw& draw, const Look& look = {}) {
    Sheet sheet(size.width(), size.height());
    draw(sheet.p(), look);
    return sheet.save(dir, file);
}
bool circuit(const QString& file, QSize size, const Draw& draw) {
    return picture(file, size, draw, {ResistorStyle::EU}) && picture(file + "-us", size, draw, {ResistorStyle::US});
}

// The four waveform kinds as segment pictures: sine, square, triangle, sawtooth.
bool waveformIcon(const QString& file, int kind) {
    Sheet sheet(52, 52);
    QPainter& p = sheet.p();
    p.setPen(pen(3));
    QPainterPath w;
    if (kind == 1) {
        w.moveTo(4, 26);
        w.lineTo(4, 8);
        w.lineTo(26, 8);
        w.lineTo(26, 44);
        w.lineTo(48, 44);
        w.lineTo(48, 26);
    }
    for (int x = 0; x <= 44 && kind != 1; ++x) {
        const double t = x / 44.0;  // one period
        double v = 0;
        switch (kind) {
            case 0: v = std::sin(2 * kPi * t); break;
            case 2: v = t < 0.25 ? 4 * t : t < 0.75 ? 2 - 4 * t : 4 * t - 4; break;
            default: v = t < 0.999 ? 2 * t - 1 : -1; break;
        }
        const QPointF pt(4 + x, 26 - 18 * v);
        if (x == 0) w.moveTo(pt);
        else w.lineTo(pt);
    }
    p.drawPath(w);
    return sheet.save(dir, file);
}

// The strobe's on/off button faces.
bool switchFace(const QString& file, bool enabled) {
    Sheet sheet(90, 90);
    QPainter& p = sheet.p();
    const QColor c = enabled ? QColor(0, 122, 255) : QColor(150, 150, 150);
    p.setPen(QPen(c, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(15, 15, 60, 60), 120 * 16, 300 * 16);
    p.drawLine(QPointF(45, 8), QPointF(45, 42));
    return sheet.save(dir, file);
}

// A tile: a picture on the group's ground above the subtool's number.
bool tile(int k, QSize size, const Draw& draw, bool withUs) {
    const QColor groundColour(255, 226, 196);
    for (ResistorStyle style : {ResistorStyle::EU, ResistorStyle::US}) {
        if (style == ResistorStyle::US && !withUs) break;
        const QString n = QString("Calc6Item%1%2").arg(k).arg(style == ResistorStyle::US ? "-us" : "");
        if (!tilekit::save(dir, n, groundColour, size, k, [&](QPainter& p) { draw(p, {style, false}); }, {88, 52}, 9))
            return false;
    }
    return true;
}

// Tile sketches of the screens without a circuit.
void scrollingTile(QPainter& p, const Look&) {
    QPainterPath w;
    for (int x = 0; x <= 300; ++x) {
        const double y = 60 - 40 * std::sin(x * 2 * kPi / (60 + x * 0.5));
        if (x == 0) w.moveTo(x, y);
        else w.lineTo(x, y);
    }
    p.drawPath(w);
    arrow(p, {150, 115}, {60, 115}, 12);
    arrow(p, {150, 115}, {240, 115}, 12);
}
void strobeTile(QPainter& p, const Look&) {
    QPainterPath w;
    w.moveTo(0, 100);
    double x = 0;
    for (int k = 0; k < 3; ++k) {
        w.lineTo(x, 40);
        w.lineTo(x + 60, 40);
        w.lineTo(x + 60, 100);
        w.lineTo(x + 100, 100);
        x += 100;
    }
    p.drawPath(w);
    for (int k = 0; k < 3; ++k) {
        const QPointF c(30 + 100 * k, 18);
        for (int r = 0; r < 8; ++r) {
            const double a = r * kPi / 4;
            p.drawLine(c + QPointF(6 * std::cos(a), 6 * std::sin(a)), c + QPointF(14 * std::cos(a), 14 * std::sin(a)));
        }
    }
}
void ppmTile(QPainter& p, const Look& l) {
    p.drawLine(QPointF(0, 100), QPointF(300, 100));
    p.drawLine(QPointF(150, 20), QPointF(150, 100));
    p.drawLine(QPointF(110, 40), QPointF(110, 100));
    p.drawLine(QPointF(190, 40), QPointF(190, 100));
    arrow(p, {150, 55}, {110, 55}, 10);
    arrow(p, {150, 55}, {190, 55}, 10);
    (void)l;
}
void fourierTile(QPainter& p, const Look&) {
    for (int n : {0, 2, 8}) {
        QPainterPath w;
        for (int x = 0; x <= 300; ++x) {
            double s = 0;
            for (int h = 0; h <= n; ++h) s += std::sin((2 * h + 1) * x * 2 * kPi / 150) / (2 * h + 1);
            const double y = 60 - 45 * 4 / kPi * s;
            if (x == 0) w.moveTo(x, y);
            else w.lineTo(x, y);
        }
        p.drawPath(w);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    bool ok = true;
    // Cut-off frequency.
    ok &= circuit("Calc6_sub01_pic01", kFilterSize, lowPass);
    ok &= circuit("Calc6_sub01_pic02", kFilterSize, highPass);
    ok &= formula("Calc6_sub01_pic03", "f_C = 1 / (2π · R · C),   τ = R · C");
    ok &= tile(1, kFilterSize, lowPass, true);
    // Wavelength and frequency.
    ok &= formula("Calc6_sub02_pic01", "λ = c / (f · √ε_r)");
    ok &= formula("Calc6_sub02_pic02", "f = c / (λ · √ε_r)");
    ok &= picture("Calc6_sub02_pic03", kWaveSize, waveLength);
    ok &= tile(2, kWaveSize, waveLength, false);
    // Parts per million.
    ok &= formula("Calc6_sub03_pic01", "Δf = f · p / 10^6,   p = |f_x − f_0| · 10^6 / f_0");
    ok &= tile(3, QSize(300, 110), ppmTile, false);
    // Scrolling waveform and Fourier series.
    for (int k = 0; k < 4; ++k) ok &= waveformIcon(QString("Calc_pic0%1_black").arg(k + 1), k);
    ok &= tile(6, QSize(300, 130), scrollingTile, false);
    ok &= formula("Calc6_sub11_pic01", "y = A · sin(ωt)");
    ok &= formula("Calc6_sub11_pic02", "y = 4A/π · (sin ωt + sin 3ωt / 3 + sin 5ωt / 5 + …)");
    ok &= formula("Calc6_sub11_pic03", "y = 8A/π² · (sin ωt − sin 3ωt / 9 + sin 5ωt / 25 − …)");
    ok &= formula("Calc6_sub11_pic04", "y = 2A/π · (sin ωt + sin 2ωt / 2 + sin 3ωt / 3 + …)");
    ok &= tile(11, QSize(300, 120), fourierTile, false);
    // Stroboscope.
    ok &= switchFace("C6S7_switch_off", true);
    ok &= switchFace("C6S7_switch_disabled", false);
    ok &= tile(7, QSize(300, 110), strobeTile, false);
    // Frequency and time.
    ok &= picture("Calc6_sub08_pic01", kWaveSize, clockWave);
    ok &= formula("Calc6_sub08_pic02", "T = 1 / f,   t = n · T,   f = 1 / T");
    ok &= tile(8, kWaveSize, clockWave, false);
    // Centre frequency.
    ok &= picture("Calc6_sub09_pic01", kWaveSize, bandPass);
    ok &= formula("Calc6_sub09_pic02", "f_0 = √(f_1 · f_2),   B = f_2 − f_1,   Q = f_0 / B");
    ok &= tile(9, kWaveSize, bandPass, false);
    // Crystal load capacitors.
    ok &= circuit("Calc6Sub10_pic01", kCrystalSize, crystalCircuit);
    ok &= formula("Calc6Sub10_pic02", "C_1 = C_2 = 2 · (C_LOAD − C_STRAY)");
    ok &= tile(10, kCrystalSize, crystalCircuit, true);
    return ok ? 0 : 1;
}
