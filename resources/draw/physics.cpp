// Draws the pictures of the one-screen physics calculators: Ohm's formula
// wheel with one highlight per given pair, the ten RMS waveforms (plain and
// labelled) with their formulas, the thermal path of a cooled component
// ("-us" with zigzag resistors) and the formulas of cooling and sound.
// Black on a transparent ground; "-v" variants write V for voltages.
//
//   g++ -std=c++20 -fPIC physics.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_physics
//   QT_QPA_PLATFORM=offscreen /tmp/draw_physics ..
#include <QGuiApplication>
#include <QPainterPath>

#include <cmath>
#include <functional>

#include "formula_kit.h"

namespace {

// ---- Ohm's wheel -------------------------------------------------------------

// Quadrants counter-clockwise from the right: U, P, I, R; three formulas
// each for the quadrant's quantity.
const char* const kQuantity[4] = {"%", "P", "I", "R"};
const char* const kFormula[4][3] = {
    {"R·I", "P/I", "√(P·R)"},
    {"%·I", "R·I²", "%²/R"},
    {"%/R", "P/%", "√(P/R)"},
    {"%/I", "%²/P", "P/I²"},
};
constexpr double kC = 180, kInner = 70, kOuter = 172;

QPainterPath wedge(int quadrant, int k) {
    const double start = quadrant * 90 + k * 30;
    QPainterPath path;
    path.arcMoveTo(QRectF(kC - kOuter, kC - kOuter, 2 * kOuter, 2 * kOuter), start);
    path.arcTo(QRectF(kC - kOuter, kC - kOuter, 2 * kOuter, 2 * kOuter), start, 30);
    path.arcTo(QRectF(kC - kInner, kC - kInner, 2 * kInner, 2 * kInner), start + 30, -30);
    path.closeSubpath();
    return path;
}

QPointF wedgeCentre(int quadrant, int k) {
    const double a = qDegreesToRadians(quadrant * 90 + k * 30 + 15), r = (kInner + kOuter) / 2;
    return {kC + r * std::cos(a), kC - r * std::sin(a)};
}

void wheel(QPainter& p, QChar letter, int highlightQ1 = -1, int highlightK1 = 0, int highlightQ2 = -1,
           int highlightK2 = 0) {
    p.setPen(schem::pen());
    if (highlightQ1 < 0) {
        for (int q = 0; q < 4; ++q) {
            for (int k = 0; k < 3; ++k) {
                p.drawPath(wedge(q, k));
                p.setFont(schem::font(14));
                const QPointF c = wedgeCentre(q, k);
                p.drawText(QRectF(c.x() - 40, c.y() - 10, 80, 20), Qt::AlignCenter,
                           formula::withLetter(kFormula[q][k], letter));
            }
            const double a = qDegreesToRadians(q * 90 + 45);
            const QPointF c(kC + 38 * std::cos(a), kC - 38 * std::sin(a));
            p.setFont(schem::font(26));
            p.drawText(QRectF(c.x() - 20, c.y() - 18, 40, 36), Qt::AlignCenter,
                       formula::withLetter(kQuantity[q], letter));
        }
        p.drawEllipse(QPointF(kC, kC), kInner, kInner);
        p.drawLine(QPointF(kC - kOuter, kC), QPointF(kC + kOuter, kC));
        p.drawLine(QPointF(kC, kC - kOuter), QPointF(kC, kC + kOuter));
        return;
    }
    // A highlight: the two computed formulas framed and shaded, laid over the
    // wheel, and the two given quantities' quadrants marked in the centre.
    p.setPen(schem::pen(5));
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawPath(wedge(highlightQ1, highlightK1));
    p.drawPath(wedge(highlightQ2, highlightK2));
}

// Which formula of which quadrant each pair computes (quadrants: 0 U, 1 P,
// 2 I, 3 R; formula index as in kFormula).
struct Highlight {
    int q1, k1, q2, k2;
};
constexpr Highlight kPairs[6] = {
    {0, 0, 1, 1},  // R, I: U = R·I, P = R·I²
    {2, 0, 1, 2},  // R, U: I = U/R, P = U²/R
    {2, 2, 0, 2},  // R, P: I = √(P/R), U = √(P·R)
    {3, 0, 1, 0},  // I, U: R = U/I, P = U·I
    {3, 2, 0, 1},  // I, P: R = P/I², U = P/I
    {3, 1, 2, 1},  // U, P: R = U²/P, I = P/U
};

// ---- RMS waveforms --------------------------------------------------------------

// One period and a bit of each waveform, as a function of t in periods
// (0..1) giving -1..1.
using Wave = std::function<double(double)>;
struct WaveDef {
    Wave f;
    bool unipolar;
    double ti;  // pulse width in periods to mark, 0: none
};

double frac(double t) { return t - std::floor(t); }

const WaveDef kWaves[10] = {
    {[](double t) { return std::sin(2 * M_PI * t); }, false, 0},
    {[](double t) { return frac(t) < 0.5 ? 1.0 : -1.0; }, false, 0},
    {[](double t) { return frac(t) < 0.25 ? 1.0 : 0.0; }, true, 0.25},   // duty 1/4: RMS = peak / 2
    {[](double t) { return frac(t) < 0.4 ? 1.0 : 0.0; }, true, 0.4},
    {[](double t) { const double x = frac(t + 0.25); return x < 0.5 ? 4 * x - 1 : 3 - 4 * x; }, false, 0},
    {[](double t) { return 2 * frac(t + 0.5) - 1; }, false, 0},
    {[](double t) { const double x = frac(t); return x < 0.5 ? 2 * x : 2 - 2 * x; }, true, 0},
    {[](double t) { const double x = frac(t); return x < 0.5 ? x / 0.5 : 0.0; }, true, 0.5},
    {[](double t) { return std::fabs(std::sin(2 * M_PI * t)); }, true, 0},
    {[](double t) { return std::max(0.0, std::sin(2 * M_PI * t)); }, true, 0},
};

void waveform(QPainter& p, int w, QChar letter, bool labelled) {
    const WaveDef& d = kWaves[w];
    p.setPen(schem::pen(1.5));
    const double x0 = 30, x1 = 226, period = 150;
    const double zero = d.unipolar ? 120 : 75, amp = d.unipolar ? 90 : 50;
    schem::arrow(p, QPointF(x0, 145), QPointF(x0, 6), 7);
    schem::arrow(p, QPointF(x0 - 4, zero), QPointF(x1 + 10, zero), 7);
    p.setPen(schem::pen(2.5));
    QPainterPath path;
    const int n = 600;
    double prev = d.f(0);
    for (int i = 0; i <= n; ++i) {
        const double t = i * (x1 - x0) / (period * n);
        const double v = d.f(t);
        const QPointF pt(x0 + t * period, zero - v * amp);
        if (i == 0) path.moveTo(pt);
        else {
            if (std::fabs(v - prev) > 0.5) path.lineTo(QPointF(pt.x(), zero - prev * amp));  // vertical edge
            path.lineTo(pt);
        }
        prev = v;
    }
    p.drawPath(path);
    if (!labelled) return;
    p.setPen(schem::pen(1.2));
    // Peak, period and pulse width.
    const double peakY = zero - amp;
    p.drawLine(QPointF(x0 - 4, peakY), QPointF(x0 + 4, peakY));
    schem::label(p, QPointF(x0 - 6, peakY), QString(letter) + "_p", Qt::AlignRight | Qt::AlignVCenter, 13);
    if (!d.unipolar) {
        const double lowY = zero + amp;
        p.drawLine(QPointF(x0 - 4, lowY), QPointF(x0 + 4, lowY));
        schem::label(p, QPointF(x0 - 6, lowY), "-" + QString(letter) + "_p", Qt::AlignRight | Qt::AlignVCenter, 13);
    }
    const double ty = 146;
    schem::arrow(p, QPointF(x0 + period / 2, ty - 4), QPointF(x0, ty - 4), 5);
    schem::arrow(p, QPointF(x0 + period / 2, ty - 4), QPointF(x0 + period, ty - 4), 5);
    schem::label(p, QPointF(x0 + period / 2, ty - 6), "T", Qt::AlignHCenter | Qt::AlignBottom, 13);
    if (d.ti > 0) {
        const double ty2 = peakY - 6;
        schem::arrow(p, QPointF(x0 + d.ti * period / 2, ty2), QPointF(x0, ty2), 5);
        schem::arrow(p, QPointF(x0 + d.ti * period / 2, ty2), QPointF(x0 + d.ti * period, ty2), 5);
        schem::label(p, QPointF(x0 + d.ti * period + 4, ty2), "t_i", Qt::AlignLeft | Qt::AlignVCenter, 13);
    }
}

bool picture(const QString& dir, const QString& name, QSize size, const std::function<void(QPainter&)>& draw) {
    schem::Sheet s(size.width(), size.height());
    draw(s.p());
    return s.save(dir, name);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    for (QChar letter : {QChar('U'), QChar('V')}) {
        const QString v = letter == 'V' ? "-v" : "";
        if (!picture(dir, "Calc13_pic00" + v, {360, 360}, [&](QPainter& p) { wheel(p, letter); })) return 1;
        for (int k = 0; k < 6; ++k) {
            const Highlight& h = kPairs[k];
            if (!picture(dir, QString("Calc13_pic0%1").arg(k + 1) + v, {360, 360},
                         [&](QPainter& p) { wheel(p, letter, h.q1, h.k1, h.q2, h.k2); }))
                return 1;
        }
        const QString l = letter == 'V' ? "-v" : "-u";
        for (int w = 0; w < 10; ++w)
            if (!picture(dir, QString("Calc28_pic%1").arg(w + 1) + l, {240, 150},
                         [&](QPainter& p) { waveform(p, w, letter, true); }))
                return 1;
    }
    for (int w = 0; w < 10; ++w)
        if (!picture(dir, QString("Calc28_pic%1").arg(w + 1), {240, 150}, [&](QPainter& p) { waveform(p, w, 'U', false); }))
            return 1;
    const QStringList rms[6] = {
        {"%_{rms} = %_{p} / √2"}, {"%_{rms} = %_{p}"}, {"%_{rms} = %_{p} · √(t_{i} / T)"},
        {"%_{rms} = %_{p} / √3"}, {"%_{rms} = %_{p} · √(t_{i} / 3T)"}, {"%_{rms} = %_{p} / 2"},
    };
    for (int m = 0; m < 6; ++m)
        if (!formula::save(dir, QString("Calc28_formula%1").arg(m + 1), rms[m], 20, true)) return 1;

    for (auto [name, style] : {std::pair{"Calc31_pic01", schem::ResistorStyle::EU},
                               std::pair{"Calc31_pic01-us", schem::ResistorStyle::US}}) {
        schem::Sheet s(360, 170);
        QPainter& p = s.p();
        const double y = 70, xj = 40, xc = 180, xa = 320;
        schem::resistor(p, QPointF(xj, y), QPointF(xc, y), style);
        schem::resistor(p, QPointF(xc, y), QPointF(xa, y), style);
        schem::dot(p, QPointF(xc, y));
        schem::wire(p, QPointF(xa, y), QPointF(xa, y + 40));
        schem::ground(p, QPointF(xa, y + 40));
        schem::label(p, QPointF(110, y - 28), "θ_JC");
        schem::label(p, QPointF(250, y - 28), "θ_CS");
        schem::label(p, QPointF(xj, y - 26), "T_J");
        schem::label(p, QPointF(xc, y + 28), "T_C");
        schem::label(p, QPointF(xa + 24, y + 46), "T_A");
        schem::arrow(p, QPointF(xj, y + 80), QPointF(xj, y + 6));
        schem::label(p, QPointF(xj + 8, y + 70), "P_d", Qt::AlignLeft | Qt::AlignVCenter);
        if (!s.save(dir, name)) return 1;
    }
    const struct { const char* name; QStringList text; } formulas[] = {
        // On two lines each: one long line is shrunk to unreadable in its share of the row.
        {"Calc31_formula01", {"P_{max} = (T_{J} − T_{A})", "/ (θ_{JC} + θ_{CS})"}},
        {"Calc31_formula02", {"A = P_{d} / (h · ΔT)", "ΔT = T_{J} − T_{A}", "− P_{d} · (θ_{JC} + θ_{CS})"}},
        {"Calc31_formula03", {"h = 0.001 W / (cm² · °C)"}},
        {"Calc31_formula04", {"T(°C) = (T(F) − 32) · 5/9", "T(°C) = T(K) − 273.15"}},
        {"Calc30_formula01", {"c = 331.3 m/s · √(1 + ϑ / 273.15 °C)", "t = s / c        s = c · t"}},
    };
    for (const auto& f : formulas)
        if (!formula::save(dir, f.name, f.text)) return 1;
    return 0;
}
