// Draws the pictures of the RLC Circuits calculators into the resources
// folder: the circuits of the RC, RL and RLC screens (with the US zigzag as
// "-us"), the low- and high-pass filters of the cut-off finders (also with
// the voltage letter V as "-v"), every screen's formula pictures and the
// nine subtool tiles. Circuits are black lines on a transparent ground;
// the screens write the input values beside the parts.
//
//   g++ -std=c++20 -fPIC rlc.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_rlc
//   QT_QPA_PLATFORM=offscreen /tmp/draw_rlc ..
#include <QGuiApplication>

#include <functional>
#include <vector>

#include "schematic_kit.h"
#include "tile_kit.h"

using namespace schem;

namespace {

QString outDir;
bool failed = false;

void save(Sheet& s, const QString& name) {
    if (!s.save(outDir, name)) failed = true;
}

enum class Part { R, C, L };

struct Style {
    ResistorStyle resistor = ResistorStyle::EU;
    QChar voltage = 'U';
    bool labels = true;  // names beside the parts; off for the tiles
};

void part(QPainter& p, Part k, QPointF a, QPointF b, const Style& st) {
    switch (k) {
        case Part::R: resistor(p, a, b, st.resistor); break;
        case Part::C: capacitor(p, a, b); break;
        case Part::L: inductor(p, a, b); break;
    }
}

QString nameOf(Part k) { return k == Part::R ? "R" : k == Part::C ? "C" : "L"; }

// ---- the calculators' circuits --------------------------------------------
//
// An AC source on the left drives the parts, in series along the top wire
// or as parallel branches. Series: 400 x 200, each part's name above it and
// room for its value below it; the frequency goes beside the source.
// Parallel: 420 x 220 (460 for three), names left of the branches, values
// right of them.

void seriesCircuit(QPainter& p, const std::vector<Part>& parts, const Style& st) {
    const double top = 45, bottom = 155, left = 45, right = 370;
    source(p, {left, top + 10}, {left, bottom - 10}, SourceKind::AC);
    wire(p, {{left, top + 10}, {left, top}});
    wire(p, {{left, bottom - 10}, {left, bottom}, {right, bottom}, {right, top}});
    const double span = (right - left) - 60;
    const double step = span / double(parts.size());
    double x = left + 60;
    wire(p, {left, top}, {x, top});
    for (Part k : parts) {
        const double cx = x + step / 2;
        const double half = k == Part::C ? step / 2 : kPartLength / 2;
        wire(p, {x, top}, {cx - half, top});
        part(p, k, {cx - half, top}, {cx + half, top}, st);
        wire(p, {cx + half, top}, {x + step, top});
        if (st.labels) label(p, {cx, top - 25}, nameOf(k));
        x += step;
    }
    wire(p, {x, top}, {right, top});
}

void parallelCircuit(QPainter& p, const std::vector<Part>& parts, const Style& st) {
    const double top = 40, bottom = 180, left = 45;
    const double first = parts.size() == 2 ? 190 : 160, step = parts.size() == 2 ? 120 : 110;
    const double last = first + step * double(parts.size() - 1);
    source(p, {left, top + 30}, {left, bottom - 30}, SourceKind::AC);
    wire(p, {{left, top + 30}, {left, top}, {last, top}});
    wire(p, {{left, bottom - 30}, {left, bottom}, {last, bottom}});
    const double mid = (top + bottom) / 2;
    for (size_t i = 0; i < parts.size(); ++i) {
        const double x = first + step * double(i);
        part(p, parts[i], {x, top}, {x, bottom}, st);
        if (i + 1 < parts.size()) {
            dot(p, {x, top});
            dot(p, {x, bottom});
        }
        if (st.labels) label(p, {x - 22, mid}, nameOf(parts[i]), Qt::AlignRight | Qt::AlignVCenter);
    }
}

// ---- the finders' filters ---------------------------------------------------
//
// 320 x 180: input terminals on the left, output on the right, the series
// part on the top wire, the shunt part down to the bottom wire, and the
// input and output voltages as arrows between the terminals. The values go
// below the series part and left of the shunt part, the cut-off frequency
// below the bottom wire.

void filter(QPainter& p, Part seriesPart, Part shuntPart, const Style& st) {
    const double top = 45, bottom = 150, in = 50, out = 270, shunt = 215;
    const double sx = 125;  // centre of the series part
    const double half = seriesPart == Part::C ? 30 : kPartLength / 2;
    wire(p, {in, top}, {sx - half, top});
    part(p, seriesPart, {sx - half, top}, {sx + half, top}, st);
    wire(p, {sx + half, top}, {out, top});
    wire(p, {in, bottom}, {out, bottom});
    part(p, shuntPart, {shunt, top}, {shunt, bottom}, st);
    dot(p, {shunt, top});
    dot(p, {shunt, bottom});
    for (double x : {in, out}) {
        terminal(p, {x, top});
        terminal(p, {x, bottom});
    }
    arrow(p, {in, top + 14}, {in, bottom - 14});
    arrow(p, {out, top + 14}, {out, bottom - 14});
    if (!st.labels) return;
    const QString u(st.voltage);
    label(p, {in - 8, (top + bottom) / 2}, u + "_in", Qt::AlignRight | Qt::AlignVCenter);
    label(p, {out + 8, (top + bottom) / 2}, u + "_out", Qt::AlignLeft | Qt::AlignVCenter);
    label(p, {sx, top - 25}, nameOf(seriesPart));
    label(p, {shunt - 22, 80}, nameOf(shuntPart), Qt::AlignRight | Qt::AlignVCenter);
}

// ---- formulas ---------------------------------------------------------------
//
// A small box model: text with "_{...}" subscripts, fractions and square
// roots, laid out on a common base line.

constexpr double kFormulaPx = 19;

struct Box {
    double w = 0, ascent = 0, descent = 0;
    std::function<void(QPainter&, QPointF)> draw;  // at the left end of the base line
};

Box text(const QString& s, double px = kFormulaPx) {
    // Split into runs of normal and subscript text.
    struct Run { QString t; bool sub; };
    std::vector<Run> runs;
    QString cur;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == '_' && i + 1 < s.size() && s[i + 1] == '{') {
            const int close = s.indexOf('}', i + 2);
            if (!cur.isEmpty()) runs.push_back({cur, false});
            cur.clear();
            runs.push_back({s.mid(i + 2, close - i - 2), true});
            i = close;
        } else {
            cur += s[i];
        }
    }
    if (!cur.isEmpty()) runs.push_back({cur, false});
    const QFont fb = font(px), fs = font(px * 0.7);
    const QFontMetricsF mb(fb), ms(fs);
    Box b;
    for (const Run& r : runs) b.w += r.sub ? ms.horizontalAdvance(r.t) + 1 : mb.horizontalAdvance(r.t);
    b.ascent = mb.ascent() * 0.8;
    b.descent = mb.descent() + px * 0.25;
    b.draw = [runs, fb, fs, mb, ms, px](QPainter& p, QPointF at) {
        double x = at.x();
        for (const Run& r : runs) {
            p.setFont(r.sub ? fs : fb);
            p.drawText(QPointF(x + (r.sub ? 1 : 0), at.y() + (r.sub ? px * 0.3 : 0)), r.t);
            x += r.sub ? ms.horizontalAdvance(r.t) + 1 : mb.horizontalAdvance(r.t);
        }
    };
    return b;
}

Box row(std::vector<Box> parts) {
    Box b;
    for (const Box& x : parts) {
        b.w += x.w;
        b.ascent = std::max(b.ascent, x.ascent);
        b.descent = std::max(b.descent, x.descent);
    }
    b.draw = [parts](QPainter& p, QPointF at) {
        double x = at.x();
        for (const Box& part : parts) {
            part.draw(p, QPointF(x, at.y()));
            x += part.w;
        }
    };
    return b;
}

// The fraction bar sits at the height of a minus sign.
Box frac(Box num, Box den) {
    const double axis = kFormulaPx * 0.32, gap = 4;
    Box b;
    b.w = std::max(num.w, den.w) + 8;
    b.ascent = axis + gap + num.descent + num.ascent;
    b.descent = -axis + gap + den.ascent + den.descent;
    b.draw = [num, den, axis, gap, w = b.w](QPainter& p, QPointF at) {
        const double y = at.y() - axis;
        p.drawLine(QPointF(at.x() + 1, y), QPointF(at.x() + w - 1, y));
        num.draw(p, QPointF(at.x() + (w - num.w) / 2, y - gap - num.descent));
        den.draw(p, QPointF(at.x() + (w - den.w) / 2, y + gap + den.ascent));
    };
    return b;
}

Box root(Box inner) {
    Box b;
    b.w = inner.w + 16;
    b.ascent = inner.ascent + 5;
    b.descent = inner.descent + 1;
    b.draw = [inner, asc = b.ascent, desc = b.descent](QPainter& p, QPointF at) {
        const double x = at.x(), y = at.y();
        QPainterPath hook(QPointF(x + 1, y - asc * 0.35));
        hook.lineTo(x + 5, y - asc * 0.45);
        hook.lineTo(x + 9, y + desc - 1);
        hook.lineTo(x + 13, y - asc);
        hook.lineTo(x + 15 + inner.w, y - asc);
        p.save();
        p.setPen(pen(1.5));
        p.drawPath(hook);
        p.restore();
        inner.draw(p, QPointF(x + 15, y));
    };
    return b;
}

Box t(const QString& s) { return text(s); }

// Lines of formulas, one below the other, on a transparent picture.
void formulaPicture(const QString& name, const std::vector<Box>& lines) {
    double w = 0, h = 16;
    for (const Box& l : lines) {
        w = std::max(w, l.w);
        h += l.ascent + l.descent + 14;
    }
    Sheet s(int(w + 32), int(h + 2));
    QPainter& p = s.p();
    double y = 8;
    for (const Box& l : lines) {
        y += l.ascent;
        l.draw(p, QPointF(16, y));
        y += l.descent + 14;
    }
    save(s, name);
}

// Common pieces.
Box xc() { return row({t("X_{C} = "), frac(t("1"), t("2π · f · C"))}); }
Box xl() { return t("X_{L} = 2π · f · L"); }
Box fcRc() { return row({t("f_{c} = "), frac(t("1"), t("2π · R · C"))}); }
Box fcRl() { return row({t("f_{c} = "), frac(t("R"), t("2π · L"))}); }
Box fcLc() { return row({t("f_{c} = "), frac(t("1"), row({t("2π"), root(t("L · C"))}))}); }
Box f0() { return row({t("f_{R} = "), frac(t("1"), row({t("2π"), root(t("L · C"))}))}); }

void formulas() {
    formulaPicture("Calc2_sub01_pic02", {
        xc(), row({t("Z = "), root(t("R² + X_{C}²"))}),
        row({t("φ = arctan "), frac(t("−X_{C}"), t("R"))}), fcRc(), t("τ = R · C")});
    formulaPicture("Calc2_sub02_pic02", {
        xc(), row({t("Z = "), frac(t("R · X_{C}"), root(t("R² + X_{C}²")))}),
        row({t("φ = −arctan "), frac(t("R"), t("X_{C}"))}), fcRc(), t("τ = R · C")});
    formulaPicture("Calc2_sub03_pic02", {
        xl(), row({t("Z = "), root(t("R² + X_{L}²"))}),
        row({t("φ = arctan "), frac(t("X_{L}"), t("R"))}), fcRl(), row({t("τ = "), frac(t("L"), t("R"))})});
    formulaPicture("Calc2_sub04_pic02", {
        xl(), row({t("Z = "), frac(t("R · X_{L}"), root(t("R² + X_{L}²")))}),
        row({t("φ = arctan "), frac(t("R"), t("X_{L}"))}), fcRl(), row({t("τ = "), frac(t("L"), t("R"))})});
    // Band edges at -3 dB, geometric about the resonance.
    const Box edges = row({t("f_{L,H} = f_{R} · "), row({root(row({t("1 + "), frac(t("1"), t("4Q²"))})), t(" ∓ "),
                                                          frac(t("1"), t("2Q"))})});
    const Box bw = row({t("BW = f_{H} − f_{L} = "), frac(t("f_{R}"), t("Q"))});
    formulaPicture("Calc2_sub05_pic02", {
        xc(), xl(), row({t("Z = "), root(t("R² + (X_{L} − X_{C})²"))}),
        row({t("φ = arctan "), frac(t("X_{L} − X_{C}"), t("R"))})});
    formulaPicture("Calc2_sub05_pic03", {f0(), row({t("Q = "), frac(t("1"), t("R")), root(frac(t("L"), t("C")))}), bw, edges});
    const Box b = row({t("B = "), frac(t("1"), t("X_{C}")), t(" − "), frac(t("1"), t("X_{L}"))});
    formulaPicture("Calc2_sub06_pic02", {
        xc(), xl(), b, row({t("Z = "), frac(t("1"), root(row({t("(1/R)² + B²")})))}), t("φ = −arctan(R · B)")});
    formulaPicture("Calc2_sub06_pic03", {f0(), row({t("Q = R"), root(frac(t("C"), t("L")))}), bw, edges});
    // Finders: the cut-off formula, then the formula of field 1's component
    // (pic02) and of field 2's (pic05), shown while that one is computed.
    formulaPicture("Calc2_sub07_pic01", {fcRc()});
    formulaPicture("Calc2_sub07_pic02", {row({t("R = "), frac(t("1"), t("2π · f_{c} · C"))})});
    formulaPicture("Calc2_sub07_pic05", {row({t("C = "), frac(t("1"), t("2π · f_{c} · R"))})});
    formulaPicture("Calc2_sub08_pic01", {fcRl()});
    formulaPicture("Calc2_sub08_pic02", {t("R = 2π · f_{c} · L")});
    formulaPicture("Calc2_sub08_pic05", {row({t("L = "), frac(t("R"), t("2π · f_{c}"))})});
    formulaPicture("Calc2_sub09_pic01", {fcLc()});
    formulaPicture("Calc2_sub09_pic02", {row({t("C = "), frac(t("1"), t("(2π · f_{c})² · L"))})});
    formulaPicture("Calc2_sub09_pic05", {row({t("L = "), frac(t("1"), t("(2π · f_{c})² · C"))})});
}

// ---- pictures by name -------------------------------------------------------

struct Circuit {
    int sub;
    std::function<void(QPainter&, const Style&)> draw;
    QSize size;
    bool resistor;
};

std::vector<Circuit> circuits() {
    auto series = [](std::vector<Part> parts) {
        return [parts](QPainter& p, const Style& s) { seriesCircuit(p, parts, s); };
    };
    auto parallel = [](std::vector<Part> parts) {
        return [parts](QPainter& p, const Style& s) { parallelCircuit(p, parts, s); };
    };
    return {
        {1, series({Part::R, Part::C}), {400, 200}, true},
        {2, parallel({Part::R, Part::C}), {420, 220}, true},
        {3, series({Part::R, Part::L}), {400, 200}, true},
        {4, parallel({Part::R, Part::L}), {420, 220}, true},
        {5, series({Part::R, Part::L, Part::C}), {400, 200}, true},
        {6, parallel({Part::R, Part::L, Part::C}), {460, 220}, true},
    };
}

struct Filters {
    int sub;
    Part lowSeries, lowShunt, highSeries, highShunt;
    bool resistor;
};

const Filters kFilters[] = {
    {7, Part::R, Part::C, Part::C, Part::R, true},
    {8, Part::L, Part::R, Part::R, Part::L, true},
    {9, Part::L, Part::C, Part::C, Part::L, false},
};

void circuitPictures() {
    for (const Circuit& c : circuits()) {
        for (bool us : {false, true}) {
            Sheet s(c.size.width(), c.size.height());
            c.draw(s.p(), Style{us ? ResistorStyle::US : ResistorStyle::EU});
            save(s, QString("Calc2_sub%1_pic01%2").arg(c.sub, 2, 10, QChar('0')).arg(us ? "-us" : ""));
        }
    }
    for (const Filters& f : kFilters) {
        for (bool us : {false, true}) {
            if (us && !f.resistor) continue;
            for (QChar letter : {QChar('U'), QChar('V')}) {
                const QString suffix = QString(us ? "-us" : "") + (letter == 'V' ? "-v" : "");
                const Style st{us ? ResistorStyle::US : ResistorStyle::EU, letter};
                Sheet low(320, 180), high(320, 180);
                filter(low.p(), f.lowSeries, f.lowShunt, st);
                filter(high.p(), f.highSeries, f.highShunt, st);
                const QString base = QString("Calc2_sub%1_pic").arg(f.sub, 2, 10, QChar('0'));
                save(low, base + "03" + suffix);
                save(high, base + "04" + suffix);
            }
        }
    }
}

// ---- subtool tiles ----------------------------------------------------------
//
// 96 x 96 on the group's colour: the screen's circuit, small, over the
// subtool's number, like the other groups' tiles.

void tiles() {
    const QColor background(205, 225, 250);
    auto tile = [&](int k, bool us, const std::function<void(QPainter&, const Style&)>& draw, QSizeF size) {
        const Style style{us ? ResistorStyle::US : ResistorStyle::EU, 'U', false};
        if (!tilekit::save(outDir, QString("Calc2Item%1%2").arg(k).arg(us ? "-us" : ""), background, size, k,
                           [&](QPainter& p) { draw(p, style); }))
            failed = true;
    };
    for (const Circuit& c : circuits())
        for (bool us : {false, true}) tile(c.sub, us, c.draw, c.size);
    for (const Filters& f : kFilters) {
        for (bool us : {false, true}) {
            if (us && !f.resistor) continue;
            tile(f.sub, us, [f](QPainter& p, const Style& s) { filter(p, f.lowSeries, f.lowShunt, s); }, {320, 180});
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    circuitPictures();
    formulas();
    tiles();
    return failed ? 1 : 0;
}
