// Draws the pictures of the Active Filters group into the resources folder:
// the six circuits (European resistor boxes, "-us" zigzags; the voltage
// letter U, "-v" for V), their formulas, their magnitude diagrams and the
// subtool tiles. Black lines on a transparent ground; the dark appearance
// inverts them.
//
// The screens write the input values over the circuits at the places this
// program prints (fractions of the picture), one line per value label.
//
//   g++ -std=c++20 -fPIC filters.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_filters
//   QT_QPA_PLATFORM=offscreen /tmp/draw_filters ..
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <vector>

#include "schematic_kit.h"

using namespace schem;

namespace {

QString dir;
constexpr int kCircuitWidth = 370;  // fits a phone

struct Look {
    ResistorStyle style = ResistorStyle::EU;
    QString letter = "U";
    bool names = true;  // tiles leave names, values and voltages out
};

// Where a part's name goes and where the screen puts its value: above and
// below a horizontal part, left or right of a vertical one.
struct Spot {
    QPointF at;
    enum Side { Horizontal, Left, Right } side;
};

struct Canvas {
    QPainter& p;
    const Look& look;
    std::vector<QPointF> values;  // value label places (centre x, top y)

    void name(QPointF centre, Spot::Side side, const QString& text) {
        switch (side) {
            case Spot::Horizontal:
                if (look.names) label(p, centre + QPointF(0, -24), text);
                values.push_back(centre + QPointF(0, 14));
                break;
            case Spot::Left:
                if (look.names) label(p, centre + QPointF(-22, -12), text, Qt::AlignRight | Qt::AlignVCenter);
                values.push_back(centre + QPointF(-50, 2));
                break;
            case Spot::Right:
                if (look.names) label(p, centre + QPointF(22, -12), text, Qt::AlignLeft | Qt::AlignVCenter);
                values.push_back(centre + QPointF(50, 2));
                break;
        }
    }
    void r(QPointF a, QPointF b, Spot::Side side, const QString& text) {
        resistor(p, a, b, look.style);
        name((a + b) / 2, side, text);
    }
    void c(QPointF a, QPointF b, Spot::Side side, const QString& text) {
        capacitor(p, a, b);
        name((a + b) / 2, side, text);
    }
    // Input and output terminals over the common rail, with their voltages.
    void ports(QPointF in, QPointF out, double rail) {
        const QPointF inLow(in.x(), rail), outLow(out.x(), rail);
        wire(p, inLow, outLow);
        for (QPointF t : {in, out, inLow, outLow}) terminal(p, t);
        if (!look.names) return;
        arrow(p, in + QPointF(0, 10), inLow - QPointF(0, 10));
        arrow(p, out + QPointF(0, 10), outLow - QPointF(0, 10));
        label(p, QPointF(in.x() + 8, rail - 22), look.letter + "_IN", Qt::AlignLeft | Qt::AlignVCenter);
        label(p, QPointF(out.x() - 8, rail - 22), look.letter + "_OUT", Qt::AlignRight | Qt::AlignVCenter);
    }
};

enum class Kind { InvLow, InvHigh, InvBand, NonLow, NonHigh, NonBand };

// Logical sizes of the drawings; saved scaled to kCircuitWidth.
QSizeF logicalSize(Kind k) {
    if (k == Kind::NonBand) return {460, 275};
    if (k == Kind::NonLow || k == Kind::NonHigh) return {400, 275};
    return {400, 265};
}

void drawCircuit(Canvas& cv, Kind k) {
    QPainter& p = cv.p;
    if (k == Kind::InvLow || k == Kind::InvHigh || k == Kind::InvBand) {
        // R1 (and C) into the inverting input; R2 (and C) across it.
        const double rail = 235;
        const OpAmpPins o = opAmp(p, QPointF(240, 160));
        const QPointF in(40, 140), n(170, 140), out(360, 160), fb(320, 160);
        wire(p, n, o.minus);
        wire(p, {o.plus, QPointF(178, o.plus.y()), QPointF(178, rail)});
        dot(p, QPointF(178, rail));
        ground(p, QPointF(178, rail));
        wire(p, o.out, out);
        dot(p, fb);
        dot(p, n);
        if (k == Kind::InvLow) {
            cv.r(in, n, Spot::Horizontal, "R_1");
        } else {
            const QPointF mid(105, 140);
            if (k == Kind::InvHigh) {
                cv.c(in, mid, Spot::Horizontal, "C");
                cv.r(mid, n, Spot::Horizontal, "R_1");
            } else {
                cv.r(in, mid, Spot::Horizontal, "R_1");
                cv.c(mid, n, Spot::Horizontal, "C_1");
            }
        }
        const double yR = 100, yC = 36;
        const bool withC = k != Kind::InvHigh;
        wire(p, n, QPointF(n.x(), withC ? yC : yR));
        wire(p, fb, QPointF(fb.x(), withC ? yC : yR));
        cv.r(QPointF(n.x(), yR), QPointF(fb.x(), yR), Spot::Horizontal, "R_2");
        if (withC) {
            dot(p, QPointF(n.x(), yR));
            dot(p, QPointF(fb.x(), yR));
            cv.c(QPointF(n.x(), yC), QPointF(fb.x(), yC), Spot::Horizontal, k == Kind::InvBand ? "C_2" : "C");
        }
        cv.ports(in, out, rail);
        return;
    }
    // Non-inverting: the R-C sections into the + input, a divider from the
    // output to the - input.
    const bool band = k == Kind::NonBand;
    const double rail = 245, x0 = band ? 60 : 0;
    const OpAmpPins o = opAmp(p, QPointF(260 + x0, 110), false);
    const QPointF in(40, 90), out(370 + x0, 110), fb(335 + x0, 110);
    const QPointF a(150 + x0, 90), m(195 + x0, 160);
    wire(p, a, o.plus);
    wire(p, {o.minus, QPointF(m.x(), o.minus.y()), m});
    wire(p, o.out, out);
    dot(p, fb);
    dot(p, a);
    dot(p, m);
    const QString rg = band ? "R_3" : "R_2", rf = band ? "R_4" : "R_3";
    cv.r(m, QPointF(m.x(), rail), Spot::Right, rg);
    wire(p, QPointF(fb.x(), m.y()), fb);
    cv.r(m, QPointF(fb.x(), m.y()), Spot::Horizontal, rf);
    dot(p, QPointF(m.x(), rail));
    dot(p, QPointF(a.x(), rail));
    ground(p, QPointF((m.x() + fb.x()) / 2, rail));
    if (band) {
        // C2 in series with R2 to ground (the lower corner), then R1 with
        // C1 to ground (the upper corner).
        const QPointF h(120, 90);
        cv.c(in, h, Spot::Horizontal, "C_2");
        dot(p, h);
        dot(p, QPointF(h.x(), rail));
        cv.r(h, QPointF(h.x(), rail), Spot::Left, "R_2");
        cv.r(h, a, Spot::Horizontal, "R_1");
        cv.c(a, QPointF(a.x(), rail), Spot::Left, "C_1");
    } else if (k == Kind::NonLow) {
        cv.r(in, a, Spot::Horizontal, "R_1");
        cv.c(a, QPointF(a.x(), rail), Spot::Left, "C");
    } else {
        cv.c(in, a, Spot::Horizontal, "C");
        cv.r(a, QPointF(a.x(), rail), Spot::Left, "R_1");
    }
    cv.ports(in, out, rail);
}

const char* circuitName(Kind k) {
    static const char* names[] = {"Calc38_sub1", "Calc38_sub2", "Calc38_sub3",
                                  "Calc38_sub4", "Calc38_sub5", "Calc38_sub6"};
    return names[int(k)];
}

void saveCircuits(Kind k) {
    const QSizeF size = logicalSize(k);
    const double scale = kCircuitWidth / size.width();
    for (const bool us : {false, true})
        for (const bool v : {false, true}) {
            Look look{us ? ResistorStyle::US : ResistorStyle::EU, v ? "V" : "U", true};
            Sheet s(kCircuitWidth, int(size.height() * scale + 0.5));
            s.p().scale(scale, scale);
            Canvas cv{s.p(), look, {}};
            drawCircuit(cv, k);
            s.save(dir, QString(circuitName(k)) + "_pic01" + (us ? "-us" : "") + (v ? "-v" : ""));
            if (!us && !v) {
                // The value places, in the order the parts were drawn.
                std::printf("%s:", circuitName(k));
                for (QPointF at : cv.values)
                    std::printf(" {%.3f, %.3f}", at.x() / size.width(), at.y() / size.height());
                std::printf("\n");
            }
        }
    // The subtool tile: the circuit without names, on a square.
    for (const bool us : {false, true}) {
        Look look{us ? ResistorStyle::US : ResistorStyle::EU, "U", false};
        Sheet s(96, 96);
        const double t = 92 / size.width();
        s.p().translate(2, (96 - size.height() * t) / 2);
        s.p().scale(t, t);
        s.p().setPen(pen(3.5));
        Canvas cv{s.p(), look, {}};
        drawCircuit(cv, k);
        s.save(dir, QString("Calc38Item%1").arg(int(k) + 1) + (us ? "-us" : ""));
    }
}

// ---- formulas ---------------------------------------------------------------

// A line of pieces, each with an optional subscript after '_'.
void formulaLine(QPainter& p, QPointF at, const QStringList& pieces) {
    const double px = 16;
    const QFont fb = font(px), fs = font(px * 0.72);
    double x = at.x();
    for (const QString& piece : pieces) {
        const int cut = piece.indexOf('_');
        const QString base = cut < 0 ? piece : piece.left(cut);
        const QString sub = cut < 0 ? QString() : piece.mid(cut + 1);
        p.setFont(fb);
        p.drawText(QPointF(x, at.y()), base);
        x += QFontMetricsF(fb).horizontalAdvance(base);
        if (!sub.isEmpty()) {
            p.setFont(fs);
            p.drawText(QPointF(x + 1, at.y() + px * 0.28), sub);
            x += QFontMetricsF(fs).horizontalAdvance(sub) + 2;
        }
    }
}

void saveFormulas(Kind k) {
    using L = QStringList;
    // The band-passes: their corners from the lower and the upper pair, the
    // gains of the two sections in cascade.
    auto band = [](const QString& low, const QString& high, const L& gain) {
        return std::vector<L>{L{"f_L", " = 1 / (2π · ", "R_" + low, " · ", "C_" + low, ")"},
                              L{"f_H", " = 1 / (2π · ", "R_" + high, " · ", "C_" + high, ")"}, gain,
                              L{"A = ", "A_0", " · ", "f_H", " / (", "f_L", " + ", "f_H", ")"},
                              L{"A_f", " = ", "A_0", " · ", "f_H", " / √(2 (", "f_L", "² + ", "f_H", "²))"}};
    };
    std::vector<L> lines;
    switch (k) {
        case Kind::InvLow:
            lines = {L{"f_c", " = 1 / (2π · ", "R_2", " · C)"}, L{"A = −", "R_2", " / ", "R_1"},
                     L{"A_fc", " = A / √2"}};
            break;
        case Kind::InvHigh:
            lines = {L{"f_c", " = 1 / (2π · ", "R_1", " · C)"}, L{"A = −", "R_2", " / ", "R_1"},
                     L{"A_fc", " = A / √2"}};
            break;
        case Kind::InvBand:
            lines = band("1", "2", L{"A_0", " = −", "R_2", " / ", "R_1"});
            break;
        case Kind::NonLow:
        case Kind::NonHigh:
            lines = {L{"f_c", " = 1 / (2π · ", "R_1", " · C)"}, L{"A = 1 + ", "R_3", " / ", "R_2"},
                     L{"A_fc", " = A / √2"}};
            break;
        case Kind::NonBand:
            lines = band("2", "1", L{"A_0", " = 1 + ", "R_4", " / ", "R_3"});
            break;
    }
    const double lineHeight = 30;
    Sheet s(280, int(lines.size() * lineHeight + 14));
    for (size_t i = 0; i < lines.size(); ++i) formulaLine(s.p(), QPointF(6, 26 + lineHeight * double(i)), lines[i]);
    s.save(dir, QString(circuitName(k)) + "_pic02");
}

// ---- magnitude diagrams ----------------------------------------------------

// |A| over a logarithmic f axis, the corners marked where the curve is 3 dB
// below the pass band (first-order sections, corners far apart).
void saveDiagram(Kind k) {
    const int w = 240, h = 150;
    Sheet s(w, h);
    QPainter& p = s.p();
    const QRectF plot(30, 12, w - 44, h - 46);
    arrow(p, QPointF(plot.left(), plot.bottom()), QPointF(plot.left(), plot.top() - 6), 7);
    arrow(p, QPointF(plot.left(), plot.bottom()), QPointF(plot.right() + 8, plot.bottom()), 7);
    label(p, QPointF(plot.left() - 6, plot.top() + 4), "|A|", Qt::AlignRight | Qt::AlignVCenter, 13);
    label(p, QPointF(plot.right() + 8, plot.bottom() + 12), "f", Qt::AlignCenter, 13);
    const bool band = k == Kind::InvBand || k == Kind::NonBand;
    const bool high = k == Kind::InvHigh || k == Kind::NonHigh;
    // Decades across the plot: x in 0..1 stands for 10^(4x) around the corners.
    const double fLow = band ? 0.3 : 0.5, fHigh = band ? 0.7 : 0.5;
    auto mag = [&](double x) {
        const double f = std::pow(10.0, 4 * x);
        const double lo = std::pow(10.0, 4 * fLow), hi = std::pow(10.0, 4 * fHigh);
        const double hp = (band || high) ? (f / lo) / std::sqrt(1 + (f / lo) * (f / lo)) : 1;
        const double lp = (band || !high) ? 1 / std::sqrt(1 + (f / hi) * (f / hi)) : 1;
        return hp * lp;
    };
    auto at = [&](double x, double m) { return QPointF(plot.left() + x * plot.width(), plot.bottom() - m * plot.height() * 0.85); };
    QPainterPath curve(at(0, mag(0)));
    for (int i = 1; i <= 200; ++i) curve.lineTo(at(i / 200.0, mag(i / 200.0)));
    p.drawPath(curve);
    p.save();
    QPen dashed = pen(1);
    dashed.setStyle(Qt::DashLine);
    p.setPen(dashed);
    const double level = band ? mag(fLow) : 1 / std::sqrt(2.0);
    p.drawLine(at(0, level), at(1, level));
    std::vector<std::pair<double, QString>> marks;
    if (band) marks = {{fLow, "f_L"}, {fHigh, "f_H"}};
    else marks = {{0.5, "f_c"}};
    for (const auto& [x, name] : marks) p.drawLine(at(x, 0), at(x, mag(x)));
    p.restore();
    for (const auto& [x, name] : marks) label(p, at(x, 0) + QPointF(0, 14), name, Qt::AlignCenter, 13);
    s.save(dir, QString(circuitName(k)) + "_pic03");
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    dir = (argc > 1 ? QString(argv[1]) : QString("..")) ;
    for (Kind k : {Kind::InvLow, Kind::InvHigh, Kind::InvBand, Kind::NonLow, Kind::NonHigh, Kind::NonBand}) {
        saveCircuits(k);
        saveFormulas(k);
        saveDiagram(k);
    }
    return 0;
}
