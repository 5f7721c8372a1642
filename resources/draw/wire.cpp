// Draws the pictures of the wire and signal calculators: the formulas of
// the required cross-section, resistance and voltage drop (a two-wire
// cable: the current runs over twice its length), the AWG definition with a
// wire's cross-section, and the propagation delays on a board.
// Black on a transparent ground; "-v" variants write V for voltages.
//
//   g++ -std=c++20 -fPIC wire.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_wire
//   QT_QPA_PLATFORM=offscreen /tmp/draw_wire ..
#include <QGuiApplication>

#include "formula_kit.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const struct { const char* name; QStringList text; } formulas[] = {
        {"Calc26_pic01", {"A = ρ · I · 2l / Δ%"}},
        {"Calc26_pic02", {"R = ρ · l / A", "A = π · d² / 4"}},
        {"Calc26_pic07", {"Δ% = ρ · I · 2l / A"}},
        {"Calc27_formula01", {"d = 0.127 mm · 92^((36 − n) / 39)", "n = 0 for \"0\", −1 for \"00\" … −5 for \"000000\""}},
        {"Calc7_formula01", {"t = l · √4.5 / c₀"}},
        {"Calc7_formula02", {"t = l · √3.3 / c₀"}},
        {"Calc7_formula03", {"t = l · √ε_{r} / c₀", "c₀ = 299 792 458 m/s"}},
    };
    for (const auto& f : formulas)
        if (!formula::save(dir, f.name, f.text)) return 1;
    {
        schem::Sheet s(220, 170);
        QPainter& p = s.p();
        const QPointF c(110, 74);
        p.drawEllipse(c, 62, 62);
        p.save();
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawEllipse(c, 40, 40);
        p.restore();
        schem::arrow(p, c, c + QPointF(-40, 0), 7);
        schem::arrow(p, c, c + QPointF(40, 0), 7);
        schem::label(p, c + QPointF(0, -12), "d");
        schem::label(p, QPointF(110, 156), "A = π · d² / 4");
        if (!s.save(dir, "Calc27_pic01")) return 1;
    }
    return 0;
}
