// Draws the pictures of the Basics star-delta converters, attenuator pads and
// Kirchhoff's-laws screens into the resources folder: circuits (European
// boxes, "-us" zigzags; "-v" where a voltage letter shows), formula pictures
// and the subtool tiles. Black lines on a transparent ground; the dark
// appearance inverts them.
//
//   g++ -std=c++20 -fPIC basics_pads.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_pads
//   QT_QPA_PLATFORM=offscreen /tmp/draw_pads ..
//
// The screens lay their value labels over these pictures at fixed fractions
// of the picture's size; the places are noted beside each drawing.
#include <QGuiApplication>

#include <cstdio>

#include "schematic_kit.h"

using namespace schem;

namespace {

QString dir;
bool ok = true;

// Circuits are laid out on a larger grid and drawn at `gScale` so that they
// fit a phone's width (at most 370 px); names keep a readable size.
double gScale = 1;
double gPx = kFontPx;

// A sheet of w x h grid units, drawn scaled.
struct Scaled {
    Sheet sheet;
    Scaled(int w, int h, double scale) : sheet(int(w * scale + 0.5), int(h * scale + 0.5)) {
        gScale = scale;
        gPx = 12.5 / scale;
        sheet.p().scale(scale, scale);
        sheet.p().setPen(pen(kLine / scale * 0.8));
    }
    QPainter& p() { return sheet.p(); }
};

void caption(QPainter& p, QPointF at, const QString& text, Qt::Alignment align = Qt::AlignCenter) {
    label(p, at, text, align, gPx);
}

void save(Sheet& s, const QString& file) {
    if (!s.save(dir, file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        ok = false;
    }
}
void save(Scaled& s, const QString& file) { save(s.sheet, file); }

// A formula line: '_' lowers the letters and digits that follow it.
void formula(QPainter& p, QPointF at, const QString& text, double px = 17) {
    const QFont fb = font(px), fs = font(px * 0.72);
    const double ascent = QFontMetricsF(fb).ascent();
    double x = at.x();
    int i = 0;
    while (i < text.size()) {
        if (text[i] == '_') {
            int j = i + 1;
            while (j < text.size() && text[j].unicode() < 128 && text[j].isLetterOrNumber()) ++j;
            const QString sub = text.mid(i + 1, j - i - 1);
            p.setFont(fs);
            p.drawText(QPointF(x + 1, at.y() + ascent + px * 0.28), sub);
            x += QFontMetricsF(fs).horizontalAdvance(sub) + 2;
            i = j;
        } else {
            int j = i;
            while (j < text.size() && text[j] != '_') ++j;
            const QString run = text.mid(i, j - i);
            p.setFont(fb);
            p.drawText(QPointF(x, at.y() + ascent), run);
            x += QFontMetricsF(fb).horizontalAdvance(run);
            i = j;
        }
    }
}

// Width of a formula line as formula() draws it.
double formulaWidth(const QString& text, double px) {
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&probe);
    p.setPen(Qt::NoPen);
    double width = 0;
    const QFont fb = font(px), fs = font(px * 0.72);
    for (int i = 0; i < text.size();) {
        int j = i + (text[i] == '_');
        const bool lowered = text[i] == '_';
        while (j < text.size() && (lowered ? text[j].unicode() < 128 && text[j].isLetterOrNumber() : text[j] != '_')) ++j;
        const QString run = text.mid(lowered ? i + 1 : i, lowered ? j - i - 1 : j - i);
        width += lowered ? QFontMetricsF(fs).horizontalAdvance(run) + 2 : QFontMetricsF(fb).horizontalAdvance(run);
        i = j;
    }
    return width;
}

// The lines at 17 px, smaller where the longest would not fit 370 px.
void formulaSheet(const QString& file, const QStringList& lines) {
    double px = 17;
    auto widest = [&] {
        double w = 0;
        for (const auto& l : lines) w = std::max(w, formulaWidth(l, px));
        return w;
    };
    while (px > 11 && widest() > 350) px -= 0.5;
    const double step = px * 2;
    Sheet s(int(widest() + 20), int(12 + step * lines.size()));
    for (int i = 0; i < lines.size(); ++i) formula(s.p(), QPointF(10, 8 + step * i), lines[i], px);
    save(s, file);
}

ResistorStyle styleOf(bool us) { return us ? ResistorStyle::US : ResistorStyle::EU; }

// ---- star and delta ---------------------------------------------------------

// A star with its centre below corner A; names of the arms at A, B, C.
void star(QPainter& p, double cx, ResistorStyle st, const QString& nA, const QString& nB, const QString& nC,
          bool marks = true) {
    const QPointF a(cx, 30), n(cx, 125), b(cx - 70, 205), c(cx + 70, 205);
    resistor(p, a, n, st);
    resistor(p, n, b, st);
    resistor(p, n, c, st);
    dot(p, n);
    if (!marks) return;
    for (const QPointF t : {a, b, c}) terminal(p, t);
    caption(p, a + QPointF(14, 0), "A", Qt::AlignLeft | Qt::AlignVCenter);
    caption(p, b + QPointF(-12, 0), "B", Qt::AlignRight | Qt::AlignVCenter);
    caption(p, c + QPointF(12, 0), "C", Qt::AlignLeft | Qt::AlignVCenter);
    caption(p, QPointF(cx - 15, 78), nA, Qt::AlignRight | Qt::AlignVCenter);
    caption(p, QPointF(cx - 48, 150), nB, Qt::AlignRight | Qt::AlignVCenter);
    caption(p, QPointF(cx + 48, 150), nC, Qt::AlignLeft | Qt::AlignVCenter);
}

// A delta with corner A on top; names of the sides A-B, A-C and B-C.
void delta(QPainter& p, double cx, ResistorStyle st, const QString& nAB, const QString& nAC, const QString& nBC,
           bool marks = true) {
    const QPointF a(cx, 30), b(cx - 100, 205), c(cx + 100, 205);
    resistor(p, a, b, st);
    resistor(p, a, c, st);
    resistor(p, b, c, st);
    if (!marks) return;
    for (const QPointF t : {a, b, c}) terminal(p, t);
    caption(p, a + QPointF(14, 0), "A", Qt::AlignLeft | Qt::AlignVCenter);
    caption(p, b + QPointF(-12, 0), "B", Qt::AlignRight | Qt::AlignVCenter);
    caption(p, c + QPointF(12, 0), "C", Qt::AlignLeft | Qt::AlignVCenter);
    caption(p, QPointF(cx - 50, 138), nAB, Qt::AlignLeft | Qt::AlignVCenter);
    caption(p, QPointF(cx + 50, 138), nAC, Qt::AlignRight | Qt::AlignVCenter);
    caption(p, QPointF(cx, 181), nBC);
}

// 600 x 250. Star to delta, labels (top centre): R1 (0.275, 0.27), R2 (0.067,
// 0.86), R3 (0.3, 0.86); RAC (0.9, 0.4), RAB (0.567, 0.4), RBC (0.75, 0.86).
// Delta to star: R1 (0.425, 0.4), R2 (0.075, 0.4), R3 (0.25, 0.86); RA (0.913,
// 0.27), RB (0.7, 0.86), RC (0.9, 0.86).
void converters(bool us) {
    const ResistorStyle st = styleOf(us);
    const QString sfx = us ? "-us" : "";
    {
        Scaled s(600, 250, 0.6);
        star(s.p(), 110, st, "R_1", "R_2", "R_3");
        arrow(s.p(), QPointF(235, 125), QPointF(290, 125));
        delta(s.p(), 450, st, "R_AB", "R_AC", "R_BC");
        save(s, "Calc1_sub5_pic01" + sfx);
    }
    {
        Scaled s(600, 250, 0.6);
        delta(s.p(), 150, st, "R_2", "R_1", "R_3");
        arrow(s.p(), QPointF(305, 125), QPointF(360, 125));
        star(s.p(), 490, st, "R_A", "R_B", "R_C");
        save(s, "Calc1_sub6_pic01" + sfx);
    }
}

// ---- pads -------------------------------------------------------------------

// 520 x 200, terminals at x 30 and 490, rails at y 50 and 160. T: series arms
// centred at x 145 and 375, the shunt at x 260; Pi: shunts at x 150 and 370,
// values beside them at 0.4 and 0.6 of the width,
// the series arm centred at x 260.
void pad(const QString& name, bool tee, bool us, const QStringList& names, const QString& zin, const QString& zout,
         const QString& note = {}) {
    const ResistorStyle st = styleOf(us);
    Scaled s(520, 200, 0.7);
    QPainter& p = s.p();
    const double top = 50, bottom = 160;
    wire(p, QPointF(30, bottom), QPointF(490, bottom));
    if (tee) {
        resistor(p, QPointF(30, top), QPointF(260, top), st);
        resistor(p, QPointF(260, top), QPointF(490, top), st);
        resistor(p, QPointF(260, top), QPointF(260, bottom), st);
        dot(p, QPointF(260, top));
        dot(p, QPointF(260, bottom));
        caption(p, QPointF(145, 22), names[0]);
        caption(p, QPointF(245, 105), names[1], Qt::AlignRight | Qt::AlignVCenter);
        caption(p, QPointF(375, 22), names[2]);
    } else {
        wire(p, QPointF(30, top), QPointF(150, top));
        resistor(p, QPointF(150, top), QPointF(370, top), st);
        wire(p, QPointF(370, top), QPointF(490, top));
        resistor(p, QPointF(150, top), QPointF(150, bottom), st);
        resistor(p, QPointF(370, top), QPointF(370, bottom), st);
        for (const double x : {150.0, 370.0}) {
            dot(p, QPointF(x, top));
            dot(p, QPointF(x, bottom));
        }
        caption(p, QPointF(135, 105), names[0], Qt::AlignRight | Qt::AlignVCenter);
        caption(p, QPointF(260, 22), names[1]);
        caption(p, QPointF(385, 105), names[2], Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (const double x : {30.0, 490.0})
        for (const double y : {top, bottom}) terminal(p, QPointF(x, y));
    caption(p, QPointF(40, 105), zin, Qt::AlignLeft | Qt::AlignVCenter);
    caption(p, QPointF(480, 105), zout, Qt::AlignRight | Qt::AlignVCenter);
    if (!note.isEmpty()) {
        // The matched ends of a symmetric pad, written out under it.
        formula(p, QPointF(260 - formulaWidth(note, gPx) / 2, 172), note, gPx);
    }
    save(s, name + (us ? "-us" : ""));
}

void pads(bool us) {
    pad("Calc1_sub7_pic01", true, us, {"R_1", "R_2", "R_3"}, "Z_IN", "Z_OUT");
    pad("Calc1_sub8_pic01", false, us, {"R_1", "R_2", "R_3"}, "Z_IN", "Z_OUT");
    pad("Calc1_sub7b_pic01", true, us, {"R_1", "R_2", "R_1"}, "Z_0", "Z_0", "Z_0 = Z_IN = Z_OUT");
    pad("Calc1_sub8b_pic01", false, us, {"R_1", "R_2", "R_1"}, "Z_0", "Z_0", "Z_0 = Z_IN = Z_OUT");
}

// ---- Kirchhoff's network ----------------------------------------------------

// 620 x 330: the source at x 40, rails at y 80 and 290, R1 at x 170, R2 on
// the top rail, R3 and RL between y 80 and 190, R4 below. Labels (top
// centre): R1 (0.347, 0.57), R2 (0.419, 0.36), R3 (0.645, 0.485), R4 (0.677,
// 0.7), U (0.065, 0.91). Arrows name the currents (first law) or the voltages.
void kirchhoff(const QString& name, bool currents, bool us, char letter) {
    const ResistorStyle st = styleOf(us);
    const QString q = currents ? "I" : QString(QChar(letter));
    Scaled s(620, 330, 0.595);
    QPainter& p = s.p();
    const double top = 80, bottom = 290, mid = 190;
    source(p, QPointF(40, top), QPointF(40, bottom), SourceKind::DC);
    caption(p, QPointF(64, 140), QString(QChar(letter)) + "_IN", Qt::AlignLeft | Qt::AlignVCenter);
    resistor(p, QPointF(40, top), QPointF(170, top), st);
    caption(p, QPointF(105, 102), "R_IN");
    resistor(p, QPointF(170, top), QPointF(170, bottom), st);
    caption(p, QPointF(185, 165), "R_1", Qt::AlignLeft | Qt::AlignVCenter);
    resistor(p, QPointF(170, top), QPointF(350, top), st);
    caption(p, QPointF(260, 102), "R_2");
    resistor(p, QPointF(350, top), QPointF(350, mid), st);
    caption(p, QPointF(335, 135), "R_3", Qt::AlignRight | Qt::AlignVCenter);
    wire(p, QPointF(350, top), QPointF(480, top));
    wire(p, QPointF(350, mid), QPointF(480, mid));
    resistor(p, QPointF(480, top), QPointF(480, mid), st);
    caption(p, QPointF(465, 120), "R_L", Qt::AlignRight | Qt::AlignVCenter);
    label(p, QPointF(465, 140), "10 kΩ", Qt::AlignRight | Qt::AlignVCenter, gPx * 0.85);
    resistor(p, QPointF(350, mid), QPointF(350, bottom), st);
    caption(p, QPointF(335, 222), "R_4", Qt::AlignRight | Qt::AlignVCenter);
    wire(p, QPointF(40, bottom), QPointF(350, bottom));
    for (const QPointF d : {QPointF(170, top), QPointF(170, bottom), QPointF(350, top), QPointF(350, mid)}) dot(p, d);

    // Arrows beside the parts, in the direction of the current (and of the
    // voltage drop it makes).
    arrow(p, QPointF(88, 58), QPointF(122, 58));
    caption(p, QPointF(105, 42), q + "_RIN");
    arrow(p, QPointF(150, 165), QPointF(150, 200));
    caption(p, QPointF(142, 182), q + "_R1", Qt::AlignRight | Qt::AlignVCenter);
    arrow(p, QPointF(243, 58), QPointF(277, 58));
    caption(p, QPointF(260, 42), q + "_R2");
    arrow(p, QPointF(366, 112), QPointF(366, 146));
    caption(p, QPointF(374, 129), q + "_R3", Qt::AlignLeft | Qt::AlignVCenter);
    arrow(p, QPointF(500, 115), QPointF(500, 155));
    caption(p, QPointF(508, 135), q + "_RL", Qt::AlignLeft | Qt::AlignVCenter);
    arrow(p, QPointF(328, 240), QPointF(328, 272));
    caption(p, QPointF(320, 256), q + "_R4", Qt::AlignRight | Qt::AlignVCenter);
    QString n = name;
    if (us) n += "-us";
    if (letter == 'V') n += "-v";
    save(s, n);
}

// ---- formulas ---------------------------------------------------------------

void formulas() {
    formulaSheet("Calc1_sub5_pic02", {"S = R_1·R_2 + R_2·R_3 + R_3·R_1", "R_AC = S / R_2", "R_AB = S / R_3",
                                      "R_BC = S / R_1"});
    formulaSheet("Calc1_sub6_pic02", {"S = R_1 + R_2 + R_3", "R_A = R_1·R_2 / S", "R_B = R_2·R_3 / S",
                                      "R_C = R_1·R_3 / S"});
    formulaSheet("Calc1_sub7_pic02", {"K = 10^(A / 20 dB)", "R_1 = ((K² + 1)·Z_IN − 2K·√(Z_IN·Z_OUT)) / (K² − 1)",
                                      "R_2 = 2K·√(Z_IN·Z_OUT) / (K² − 1)",
                                      "R_3 = ((K² + 1)·Z_OUT − 2K·√(Z_IN·Z_OUT)) / (K² − 1)"});
    formulaSheet("Calc1_sub8_pic02", {"K = 10^(A / 20 dB)", "R_1 = Z_IN·(K² − 1)·√Z_OUT / ((K² + 1)·√Z_OUT − 2K·√Z_IN)",
                                      "R_2 = (K² − 1)·√(Z_IN·Z_OUT) / 2K",
                                      "R_3 = Z_OUT·(K² − 1)·√Z_IN / ((K² + 1)·√Z_IN − 2K·√Z_OUT)"});
    formulaSheet("Calc1_sub7b_pic02", {"K = 10^(A / 20 dB)", "R_1 = Z_0·(K − 1) / (K + 1)", "R_2 = 2·Z_0·K / (K² − 1)"});
    formulaSheet("Calc1_sub8b_pic02", {"K = 10^(A / 20 dB)", "R_1 = Z_0·(K + 1) / (K − 1)", "R_2 = Z_0·(K² − 1) / 2K"});
    formulaSheet("Calc1_sub7c_pic01", {"Z_IN = R_1 + R_2 ∥ (R_1 + Z_0)", "Return loss = −20 dB·log|(Z_IN − Z_0) / (Z_IN + Z_0)|"});
    formulaSheet("Calc1_sub8c_pic01", {"Z_IN = R_1 ∥ (R_2 + R_1 ∥ Z_0)", "Return loss = −20 dB·log|(Z_IN − Z_0) / (Z_IN + Z_0)|"});
    for (const char* base : {"Calc1_sub7c_pic02", "Calc1_sub8c_pic02"}) {
        for (const char letter : {'U', 'V'}) {
            const QString l(letter);
            formulaSheet(QString(base) + (letter == 'V' ? "-v" : ""),
                         {l + "_S = 2·√(Z_0·1 W)   (1 W available)", "A = −10 dB·log(" + l + "_OUT² / (Z_0·1 W))"});
        }
    }
    formulaSheet("Calc1_sub19_pic03", {"I_RIN = I_R1 + I_R2", "I_R2 = I_R3 + I_RL", "I_R4 = I_R3 + I_RL"});
    for (const char letter : {'U', 'V'}) {
        const QString l(letter);
        formulaSheet(QString("Calc1_sub19_pic04") + (letter == 'V' ? "-v" : ""),
                     {l + "_IN = " + l + "_RIN + " + l + "_R1", l + "_R1 = " + l + "_R2 + " + l + "_R3 + " + l + "_R4",
                      l + "_RL = " + l + "_R3"});
    }
}

// ---- subtool tiles ----------------------------------------------------------

// 96 x 96 on the Basics tile colour, drawn at 0.4 of the circuits' size.
void tile(const QString& name, bool us, const std::function<void(QPainter&, ResistorStyle)>& draw) {
    Sheet s(96, 96);
    QPainter& p = s.p();
    p.fillRect(QRect(0, 0, 96, 96), QColor(205, 225, 250));
    p.setPen(QPen(QColor(40, 44, 52), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw(p, styleOf(us));
    save(s, name + (us ? "-us" : ""));
}

void tiles(bool us) {
    tile("Calc1Item5", us, [](QPainter& p, ResistorStyle st) {
        p.translate(-2, 18);
        p.scale(0.165, 0.25);
        star(p, 110, st, "", "", "", false);
        arrow(p, QPointF(235, 125), QPointF(290, 125), 30);
        delta(p, 450, st, "", "", "", false);
    });
    tile("Calc1Item6", us, [](QPainter& p, ResistorStyle st) {
        p.translate(-2, 18);
        p.scale(0.165, 0.25);
        delta(p, 150, st, "", "", "", false);
        arrow(p, QPointF(305, 125), QPointF(360, 125), 30);
        star(p, 490, st, "", "", "", false);
    });
    for (const bool tee : {true, false}) {
        tile(tee ? "Calc1Item7" : "Calc1Item8", us, [tee](QPainter& p, ResistorStyle st) {
            p.translate(-4, 22);
            p.scale(0.2, 0.3);
            wire(p, QPointF(30, 160), QPointF(490, 160));
            if (tee) {
                resistor(p, QPointF(30, 50), QPointF(260, 50), st);
                resistor(p, QPointF(260, 50), QPointF(490, 50), st);
                resistor(p, QPointF(260, 50), QPointF(260, 160), st);
            } else {
                wire(p, QPointF(30, 50), QPointF(150, 50));
                resistor(p, QPointF(150, 50), QPointF(370, 50), st);
                wire(p, QPointF(370, 50), QPointF(490, 50));
                resistor(p, QPointF(150, 50), QPointF(150, 160), st);
                resistor(p, QPointF(370, 50), QPointF(370, 160), st);
            }
        });
    }
    tile("Calc1Item19", us, [](QPainter& p, ResistorStyle st) {
        p.translate(4, 10);
        p.scale(0.17, 0.24);
        source(p, QPointF(40, 80), QPointF(40, 290), SourceKind::DC);
        resistor(p, QPointF(40, 80), QPointF(170, 80), st);
        resistor(p, QPointF(170, 80), QPointF(170, 290), st);
        resistor(p, QPointF(170, 80), QPointF(350, 80), st);
        resistor(p, QPointF(350, 80), QPointF(350, 190), st);
        wire(p, QPointF(350, 80), QPointF(480, 80));
        wire(p, QPointF(350, 190), QPointF(480, 190));
        resistor(p, QPointF(480, 80), QPointF(480, 190), st);
        resistor(p, QPointF(350, 190), QPointF(350, 290), st);
        wire(p, QPointF(40, 290), QPointF(350, 290));
    });
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    for (const bool us : {false, true}) {
        converters(us);
        pads(us);
        tiles(us);
        for (const char letter : {'U', 'V'}) {
            kirchhoff("Calc1_sub19_pic01", true, us, letter);
            kirchhoff("Calc1_sub19_pic02", false, us, letter);
        }
    }
    formulas();
    return ok ? 0 : 1;
}
