// Draws the pictures of the PCB/Via/Cable Tools and PCB Trace Width
// calculators into the resources folder: the cross-sections of the seven
// impedance structures, the via, the plane pair, the coaxial cable and the
// traces, each with its formula picture, and the thirteen subtool tiles
// drawn from the cross-sections. Copper is filled black, dielectric drawn
// in outline; black on a transparent ground, the dark appearance inverts it.
//
//   g++ -std=c++20 -fPIC pcb.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_pcb
//   QT_QPA_PLATFORM=offscreen /tmp/draw_pcb ..
#include <QGuiApplication>

#include <functional>

#include "formula_kit.h"
#include "schematic_kit.h"
#include "tile_kit.h"

using namespace schem;

namespace {

QString outDir;
bool failed = false;
bool withLabels = true;

void copper(QPainter& p, QRectF r) {
    p.save();
    p.setBrush(p.pen().color());
    p.drawRect(r);
    p.restore();
}

void dielectric(QPainter& p, QRectF r, QPointF er) {
    p.save();
    QPen thin = p.pen();
    thin.setWidthF(thin.widthF() * 0.6);
    thin.setStyle(Qt::DashLine);
    p.setPen(thin);
    p.drawRect(r);
    p.restore();
    if (withLabels) label(p, er, "ε_r");
}

// A measure between a and b with arrow heads at both ends and its name.
void measure(QPainter& p, QPointF a, QPointF b, const QString& name, QPointF at) {
    if (!withLabels) return;
    p.save();
    QPen thin = p.pen();
    thin.setWidthF(1.2);
    p.setPen(thin);
    const QPointF m = (a + b) / 2;
    arrow(p, m, a, 7);
    arrow(p, m, b, 7);
    p.restore();
    label(p, at, name);
}

constexpr double L = 40, R = 360;  // board edges

// ---- impedance structures --------------------------------------------------

void surface(QPainter& p, bool pair) {
    const double plane = 180, top = 100, t = 12, w = 70;
    copper(p, {L, plane, R - L, 8});
    dielectric(p, {L, top, R - L, plane - top}, {R - 40, 140});
    const double x1 = pair ? 120 : 165, x2 = 230;
    copper(p, {x1, top - t, w, t});
    if (pair) copper(p, {x2, top - t, w, t});
    measure(p, {x1, top - t - 14}, {x1 + w, top - t - 14}, "w", {x1 + w / 2, top - t - 30});
    measure(p, {x1 - 14, top - t}, {x1 - 14, top}, "", {});
    if (withLabels) label(p, {x1 - 28, top - t / 2}, "t");
    measure(p, {L + 24, top}, {L + 24, plane}, "h", {L + 38, 140});
    if (pair) measure(p, {x1 + w, top - t - 14}, {x2, top - t - 14}, "s", {(x1 + w + x2) / 2, top - t - 30});
}

void embedded(QPainter& p) {
    const double plane = 180, top = 50, trace = 120, t = 12, w = 70, x = 165;
    copper(p, {L, plane, R - L, 8});
    dielectric(p, {L, top, R - L, plane - top}, {R - 40, 80});
    copper(p, {x, trace - t, w, t});
    measure(p, {x, trace - t - 14}, {x + w, trace - t - 14}, "w", {x + w / 2, trace - t - 30});
    if (withLabels) label(p, {x + w + 20, trace - t / 2}, "t");
    measure(p, {L + 24, top}, {L + 24, plane}, "h_1", {L + 42, 90});
    measure(p, {x + w / 2, trace}, {x + w / 2, plane}, "h", {x + w / 2 + 24, 152});
}

// Two planes; traces at `ys` (their lower edges), `xs` their left edges.
void stripline(QPainter& p, std::vector<QPointF> traces, bool pair, const char* upper, const char* lower) {
    const double topPlane = 30, bottomPlane = 190, t = 12, w = 70;
    copper(p, {L, topPlane - 8, R - L, 8});
    copper(p, {L, bottomPlane, R - L, 8});
    dielectric(p, {L, topPlane, R - L, bottomPlane - topPlane}, {R - 30, 56});
    for (QPointF c : traces) copper(p, {c.x(), c.y() - t, w, t});
    const QPointF a = traces.front();
    measure(p, {a.x(), a.y() - t - 12}, {a.x() + w, a.y() - t - 12}, "w", {a.x() + w / 2, a.y() - t - 26});
    measure(p, {L + 24, a.y()}, {L + 24, bottomPlane}, lower, {L + 38, (a.y() + bottomPlane) / 2});
    const QPointF b = traces.back();
    measure(p, {L + 60, topPlane}, {L + 60, b.y() - t}, upper, {L + 76, (topPlane + b.y() - t) / 2});
    // Two layers of traces: h1 between them.
    if (!pair && traces.size() == 2)
        measure(p, {b.x() + w / 2, b.y()}, {b.x() + w / 2, a.y() - t}, "h_1", {b.x() + w / 2 + 20, (b.y() + a.y() - t) / 2});
    if (pair) measure(p, {a.x() + w, a.y() + 12}, {traces[1].x(), a.y() + 12}, "s", {(a.x() + w + traces[1].x()) / 2, a.y() + 26});
    // Two layers of traces: h1 between them.
    if (!pair && traces.size() == 2)
        measure(p, {b.x() + w / 2, b.y()}, {b.x() + w / 2, a.y() - t}, "h_1", {b.x() + w / 2 + 20, (b.y() + a.y() - t) / 2});
    if (withLabels) label(p, {b.x() + w + 14, b.y() - t / 2}, "t");
}

// ---- via, plane pair, coax, traces -----------------------------------------

void via(QPainter& p) {
    const double top = 50, bottom = 170, cx = 200, d = 40, t = 6, d1 = 90, d2 = 130, mid = 110;
    dielectric(p, {L, top, R - L, bottom - top}, {R - 30, 80});
    // pads top and bottom, the barrel between, a plane with its antipad
    copper(p, {cx - d1 / 2, top - 6, d1, 6});
    copper(p, {cx - d1 / 2, bottom, d1, 6});
    copper(p, {cx - d / 2 - t, top, t, bottom - top});
    copper(p, {cx + d / 2, top, t, bottom - top});
    copper(p, {L, mid - 3, cx - d2 / 2 - L, 6});
    copper(p, {cx + d2 / 2, mid - 3, R - cx - d2 / 2, 6});
    measure(p, {cx - d / 2, 140}, {cx + d / 2, 140}, "d", {cx, 128});
    measure(p, {cx - d1 / 2, top - 18}, {cx + d1 / 2, top - 18}, "d_1", {cx, top - 32});
    measure(p, {cx - d2 / 2, mid + 18}, {cx + d2 / 2, mid + 18}, "", {});
    if (withLabels) label(p, {cx + d2 / 2 + 22, mid + 18}, "d_2");
    measure(p, {L + 24, top}, {L + 24, bottom}, "h", {L + 38, 140});
    if (withLabels) label(p, {cx + d / 2 + t + 12, 76}, "t", Qt::AlignLeft | Qt::AlignVCenter);
}

void planes(QPainter& p) {
    auto plate = [&](double y) {
        QPolygonF q({{80, y + 50}, {260, y + 50}, {330, y}, {150, y}});
        p.save();
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawPolygon(q);
        p.restore();
    };
    plate(120);
    plate(40);
    measure(p, {80, 186}, {260, 186}, "w", {170, 202});
    measure(p, {272, 178}, {342, 128}, "l", {320, 170});
    measure(p, {60, 90}, {60, 170}, "h", {46, 130});
    if (withLabels) {
        label(p, {190, 105}, "ε_r");
        label(p, {230, 105}, "µ_r");
    }
}

void coax(QPainter& p) {
    const QPointF c(200, 110);
    p.save();
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(c, 90, 90);
    p.restore();
    p.save();
    QPen thick = p.pen();
    thick.setWidthF(8);
    p.setPen(thick);
    p.drawEllipse(c, 86, 86);
    p.restore();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.drawEllipse(c, 82, 82);
    p.restore();
    if (withLabels) label(p, {200, 60}, "ε_r");
    p.save();
    p.setBrush(p.pen().color());
    p.drawEllipse(c, 22, 22);
    p.restore();
    measure(p, {c.x() - 22, c.y() + 36}, {c.x() + 22, c.y() + 36}, "D_i", {c.x(), c.y() + 52});
    measure(p, {c.x() - 82, c.y()}, {c.x() - 30, c.y()}, "", {});
    measure(p, {c.x() + 30, c.y()}, {c.x() + 82, c.y()}, "", {});
    if (withLabels) label(p, {c.x() + 130, c.y()}, "D_o");
}

void traceTop(QPainter& p, bool internal) {
    // top view: the trace, W across and L along; beside it its cross-section
    const double y = 70, w = 40, x0 = 30, x1 = 250;
    copper(p, {x0, y, x1 - x0, w});
    measure(p, {x0, y + w + 18}, {x1, y + w + 18}, "L", {(x0 + x1) / 2, y + w + 34});
    measure(p, {x1 + 14, y}, {x1 + 14, y + w}, "W", {x1 + 30, y + w / 2});
    const double bx = 285, by = internal ? 70 : 110;
    dielectric(p, {bx - 10, 60, 100, 100}, {bx + 40, 150});
    copper(p, {bx + 10, by, 60, 12});
    measure(p, {bx + 84, by}, {bx + 84, by + 12}, "", {});
    if (withLabels) label(p, {bx + 98, by + 6}, "H");
}

using Draw = std::function<void(QPainter&)>;
struct Picture {
    QString name, tile;
    Draw draw;
    QStringList formula;
    QString formulaName;
};

std::vector<Picture> pictures() {
    const QString ms = "Z_{0} = 87 / √(ε_{r} + 1.41) · ln(5.98 h / (0.8 w + t))";
    const QString sl = "ln(1.9 (2h + t) / (0.8 w + t))";
    return {
        {"Calc5_sub01_pic01", "Calc5Item1", [](QPainter& p) { surface(p, false); }, {ms}, "Calc5_sub01_pic02"},
        {"Calc5_sub02_pic01", "Calc5Item2", [](QPainter& p) { surface(p, true); },
         {"Z_{diff} = 2 Z_{0} · (1 − 0.48 e^(−0.96 s / h))", ms}, "Calc5_sub02_pic02"},
        {"Calc5_sub03_pic01", "Calc5Item3", embedded,
         {"ε_{eff} = ε_{r} (1 − e^(−1.55 h_{1} / h))", "Z_{0} = 60 / √ε_{eff} · ln(5.98 h / (0.8 w + t))"}, "Calc5_sub03_pic02"},
        {"Calc5_sub04_pic01", "Calc5Item4", [](QPainter& p) { stripline(p, {{165, 116}}, false, "h", "h"); },
         {"Z_{0} = 60 / √ε_{r} · " + sl}, "Calc5_sub04_pic02"},
        {"Calc5_sub05_pic01", "Calc5Item5", [](QPainter& p) { stripline(p, {{165, 140}}, false, "h_1", "h"); },
         {"Z_{0} = 80 / √ε_{r} · " + sl, "· (1 − h / (4 h_{1}))"}, "Calc5_sub05_pic02"},
        {"Calc5_sub06_pic01", "Calc5Item6",
         [](QPainter& p) { stripline(p, {{120, 116}, {230, 116}}, true, "h", "h"); },
         {"Z_{diff} = 120 / √ε_{r} · " + sl, "· (1 − 0.347 e^(−2.9 s / (2h + t)))"}, "Calc5_sub06_pic02"},
        {"Calc5_sub07_pic01", "Calc5Item7",
         [](QPainter& p) { stripline(p, {{140, 150}, {210, 84}}, false, "h", "h"); },
         {"Z_{0} = 80 / √ε_{r} · " + sl, "· (1 − h / (4 (h + h_{1} + t)))"}, "Calc5_sub07_pic02"},
        {"Calc5_sub08_pic01", "Calc5Item8", via,
         {"A = π t (d + t),  R = ρ_{Cu} h / A", "L = 200 nH/m · h (ln(4h / d) + 1)",
          "C = 55.5 pF/m · ε_{r} h d_{1} / (d_{2} − d_{1})"},
         "Calc5_sub08_pic02"},
        {"Calc5_sub09_pic01", "Calc5Item9", planes, {"C = ε_{0} ε_{r} w l / h", "L = µ_{0} µ_{r} h l / w"}, "Calc5_sub09_pic02"},
        {"Calc5_sub10_pic01", "Calc5Item10", coax,
         {"Z_{0} = 138 / √ε_{r} · log10(D_{o} / D_{i})", "C' = 7.354 ε_{r} / log10(D_{o} / D_{i}) pF/ft", "L' = 140.4 · log10(D_{o} / D_{i}) nH/ft"},
         "Calc5_sub10_pic02"},
        {"Calc25Sub1_pic03", "Calc25Item1", [](QPainter& p) { traceTop(p, false); },
         {"I = 0.048 · ΔT^0.44 · A^0.725  (A in mil²)", "W = A / H", "R = ρ L / (W H) · (1 + 0.003862 (T + ΔT − 25 °C))"},
         "Calc25Sub1_formula01"},
        {"Calc25Sub2_pic01", "Calc25Item2", [](QPainter& p) { traceTop(p, true); },
         {"I = 0.024 · ΔT^0.44 · A^0.725  (A in mil²)", "W = A / H", "R = ρ L / (W H) · (1 + 0.003862 (T + ΔT − 25 °C))"},
         "Calc25Sub2_formula01"},
        {"", "Calc25Item3", [](QPainter& p) { traceTop(p, false); },
         {"R = ρ L / (W H) · (1 + 0.003862 (T − 25 °C))"}, "Calc25Sub3_pic02"},
    };
}

void tile(const QString& name, const Draw& draw, int number, QColor background) {
    withLabels = false;
    if (!tilekit::save(outDir, name, background, {400, 220}, number, draw)) failed = true;
    withLabels = true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QColor groupColour(210, 240, 215);
    for (const Picture& pic : pictures()) {
        if (!pic.name.isEmpty()) {
            Sheet s(400, 220);
            pic.draw(s.p());
            if (!s.save(outDir, pic.name)) failed = true;
        }
        if (!formula::save(outDir, pic.formulaName, pic.formula, 18)) failed = true;
        const int number = pic.tile.mid(pic.tile.indexOf("Item") + 4).toInt();
        tile(pic.tile, pic.draw, number, groupColour);
    }
    return failed ? 1 : 0;
}
