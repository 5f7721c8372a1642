// Draws the pictures of the Basics search and divider calculators into the
// resources folder: the missing-part circuits (R, C, L) and their formulas,
// the voltage dividers (unloaded and loaded), the current divider, their
// formulas in both voltage letters ("-u", "-v") and with US resistors
// ("-us"), and the swap symbol. Black on transparent; the dark appearance
// inverts them. The screens write the values over the circuits.
//
//   g++ -std=c++20 -fPIC basics_dividers.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_dividers
//   QT_QPA_PLATFORM=offscreen /tmp/draw_dividers ..
// It also draws the subtool tiles (Calc1Item3, 4, 9, 14 to 18, "-us" where they show resistors).
#include <QGuiApplication>

#include <functional>
#include <vector>

#include "schematic_kit.h"

using namespace schem;

namespace {

QString dir;
bool ok = true;

void save(Sheet& s, const QString& name) { ok = s.save(dir, name) && ok; }

// ---- formula text -----------------------------------------------------------
// Words separated by blanks; a '_' in a word starts its subscript.

constexpr double kFormulaPx = 18;

double wordWidth(const QString& w, double px) {
    const int cut = w.indexOf('_');
    const QString base = cut < 0 ? w : w.left(cut);
    double width = QFontMetricsF(font(px)).horizontalAdvance(base);
    if (cut >= 0) width += QFontMetricsF(font(px * 0.72)).horizontalAdvance(w.mid(cut + 1)) + 1;
    return width;
}

double textWidth(const QString& t, double px = kFormulaPx) {
    const QStringList words = t.split(' ', Qt::SkipEmptyParts);
    if (words.isEmpty()) return 0;
    double w = 0;
    for (const QString& word : words) w += wordWidth(word, px);
    return w + (words.size() - 1) * QFontMetricsF(font(px)).horizontalAdvance(' ');
}

// Text starting at x, centred on y.
double text(QPainter& p, double x, double y, const QString& t, double px = kFormulaPx) {
    const double space = QFontMetricsF(font(px)).horizontalAdvance(' ');
    for (const QString& word : t.split(' ', Qt::SkipEmptyParts)) {
        label(p, QPointF(x, y), word, Qt::AlignLeft | Qt::AlignVCenter, px);
        x += wordWidth(word, px) + space;
    }
    return x - space;
}

// A formula: plain pieces and fractions "num / den" marked by a '|'.
struct Piece {
    QString num;
    QString den;  // empty: plain text
};

constexpr double kSpacer = 28;  // a piece "~" is a gap between two formulas on one line

double pieceWidth(const Piece& piece) {
    if (piece.num == "~") return kSpacer;
    if (piece.den.isEmpty()) return textWidth(piece.num);
    return std::max(textWidth(piece.num), textWidth(piece.den)) + 10;
}

// One formula line centred horizontally in a sheet of `width` at height y.
void formula(QPainter& p, double width, double y, const std::vector<Piece>& pieces) {
    const double gap = 6;
    double total = 0;
    for (const Piece& piece : pieces) total += pieceWidth(piece) + gap;
    double x = (width - total + gap) / 2;
    for (const Piece& piece : pieces) {
        const double w = pieceWidth(piece);
        if (piece.num == "~") {
            // gap only
        } else if (piece.den.isEmpty()) {
            text(p, x, y, piece.num);
        } else {
            p.drawLine(QPointF(x, y), QPointF(x + w, y));
            text(p, x + (w - textWidth(piece.num)) / 2, y - 13, piece.num);
            text(p, x + (w - textWidth(piece.den)) / 2, y + 14, piece.den);
        }
        x += w + gap;
    }
}

using Formula = std::vector<std::vector<Piece>>;  // one or more lines

void formulaSheet(const QString& name, const Formula& lines) {
    const int lineHeight = 62;
    Sheet s(360, 20 + lineHeight * int(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) formula(s.p(), 360, 10 + lineHeight * (i + 0.5), lines[i]);
    save(s, name);
}

// Replaces the voltage letter: "U" words become "V" words.
QString withLetter(QString t, QChar letter) {
    if (letter == 'U') return t;
    QStringList words = t.split(' ');
    for (QString& w : words)
        if (w.startsWith("U")) w[0] = letter;
    return words.join(' ');
}

Formula withLetter(const Formula& f, QChar letter) {
    Formula out = f;
    for (auto& line : out)
        for (Piece& piece : line) {
            piece.num = withLetter(piece.num, letter);
            piece.den = withLetter(piece.den, letter);
        }
    return out;
}

// The U picture under its plain name and "-u", the V picture as "-v".
void formulaVariants(const QString& name, const Formula& f, bool plain = true) {
    if (plain) formulaSheet(name, f);
    formulaSheet(name + "-u", f);
    formulaSheet(name + "-v", withLetter(f, 'V'));
}

// ---- parts ------------------------------------------------------------------

enum class Kind { ResistorEU, ResistorUS, Capacitor, Inductor };

void part(QPainter& p, Kind k, QPointF a, QPointF b) {
    switch (k) {
        case Kind::ResistorEU: resistor(p, a, b, ResistorStyle::EU); break;
        case Kind::ResistorUS: resistor(p, a, b, ResistorStyle::US); break;
        case Kind::Capacitor: capacitor(p, a, b); break;
        case Kind::Inductor: inductor(p, a, b); break;
    }
}

ResistorStyle style(bool us) { return us ? ResistorStyle::US : ResistorStyle::EU; }

// A bracket under a span with its name: the total the parts give.
void totalMark(QPainter& p, double x1, double x2, double y, const QString& name) {
    wire(p, {QPointF(x1, y - 6), QPointF(x1, y), QPointF(x2, y), QPointF(x2, y - 6)});
    label(p, QPointF((x1 + x2) / 2, y + 4), name, Qt::AlignHCenter | Qt::AlignTop);
}

// The part 1 and the missing part x in series (150 high) or in parallel
// (190 high), drawn from height dy of a 360 wide sheet; the screen writes
// the values below the names.
void missingPair(QPainter& p, double dy, Kind k, QChar letter, bool series) {
    const QString n1 = QString(letter) + "_1", nx = QString(letter) + "_x", nt = QString(letter) + "_tot";
    if (series) {
        const double y = dy + 55;
        wire(p, QPointF(20, y), QPointF(60, y));
        part(p, k, QPointF(60, y), QPointF(180, y));
        part(p, k, QPointF(180, y), QPointF(300, y));
        wire(p, QPointF(300, y), QPointF(340, y));
        terminal(p, QPointF(20, y));
        terminal(p, QPointF(340, y));
        label(p, QPointF(120, y - 22), n1, Qt::AlignHCenter | Qt::AlignBottom);
        label(p, QPointF(240, y - 22), nx, Qt::AlignHCenter | Qt::AlignBottom);
        totalMark(p, 20, 340, dy + 118, nt);
        return;
    }
    const double y1 = dy + 40, y2 = dy + 110, mid = (y1 + y2) / 2;
    wire(p, QPointF(20, mid), QPointF(90, mid));
    wire(p, QPointF(270, mid), QPointF(340, mid));
    wire(p, QPointF(90, y1), QPointF(90, y2));
    wire(p, QPointF(270, y1), QPointF(270, y2));
    part(p, k, QPointF(90, y1), QPointF(270, y1));
    part(p, k, QPointF(90, y2), QPointF(270, y2));
    dot(p, QPointF(90, mid));
    dot(p, QPointF(270, mid));
    terminal(p, QPointF(20, mid));
    terminal(p, QPointF(340, mid));
    label(p, QPointF(180, y1 - 22), n1, Qt::AlignHCenter | Qt::AlignBottom);
    label(p, QPointF(180, y2 - 22), nx, Qt::AlignHCenter | Qt::AlignBottom);
    totalMark(p, 20, 340, dy + 158, nt);
}

void missingPair(const QString& name, Kind k, QChar letter, bool series) {
    Sheet s(360, series ? 150 : 190);
    missingPair(s.p(), 0, k, letter, series);
    save(s, name);
}

// Both circuits on one sheet, series above parallel (360 x 380), so the
// screens show them in a phone's width.
void missingBoth(const QString& name, Kind k, QChar letter) {
    Sheet s(360, 380);
    missingPair(s.p(), 0, k, letter, true);
    missingPair(s.p(), 170, k, letter, false);
    save(s, name);
}

void missingPictures() {
    struct Set { const char* base; Kind k; char letter; bool us; bool sumIsSeries; };
    const Set sets[] = {
        {"Calc1_sub14", Kind::ResistorEU, 'R', true, true},
        {"Calc1_sub16", Kind::Inductor, 'L', false, true},
        {"Calc1_sub15", Kind::Capacitor, 'C', false, false},
    };
    for (const Set& set : sets) {
        const QString base = set.base;
        missingPair(base + "_pic01", set.k, set.letter, true);
        missingPair(base + "_pic02", set.k, set.letter, false);
        missingBoth(base + "_pic05", set.k, set.letter);
        if (set.us) {
            missingPair(base + "_pic01-us", Kind::ResistorUS, set.letter, true);
            missingPair(base + "_pic02-us", Kind::ResistorUS, set.letter, false);
            missingBoth(base + "_pic05-us", Kind::ResistorUS, set.letter);
        }
        const QString l(set.letter);
        const Formula sum{{{l + "_x =", ""}, {l + "_tot − " + l + "_1", ""}}};
        const Formula rec{{{l + "_x =", ""}, {l + "_1 · " + l + "_tot", l + "_1 − " + l + "_tot"}}};
        // Formula 03 belongs to the series circuit, 04 to the parallel one.
        formulaSheet(base + "_pic03", set.sumIsSeries ? sum : rec);
        formulaSheet(base + "_pic04", set.sumIsSeries ? rec : sum);
        // Both formulas, series first.
        formulaSheet(base + "_pic06", set.sumIsSeries ? Formula{sum[0], rec[0]} : Formula{rec[0], sum[0]});
    }
    formulaSheet("Calc1_sub09_pic01", {{{"Error =", ""}, {"E − R", "R"}, {"· 100 %", ""}}});
}

// ---- voltage dividers ----------------------------------------------------------

// Vertical divider: input on the left, R1 from the top rail to the tap, R2
// (and the load) from the tap to ground, output on the right (360 x 260).
void dividerSchematic(const QString& name, bool us, bool load) {
    Sheet s(360, 260);
    QPainter& p = s.p();
    const double top = 30, tap = 130, bottom = 230, x = 150;
    terminal(p, QPointF(40, top));
    terminal(p, QPointF(40, bottom));
    wire(p, QPointF(40, top), QPointF(x, top));
    resistor(p, QPointF(x, top), QPointF(x, tap), style(us));
    resistor(p, QPointF(x, tap), QPointF(x, bottom), style(us));
    wire(p, QPointF(40, bottom), QPointF(load ? 330 : 330, bottom));
    label(p, QPointF(x + 18, (top + tap) / 2), "R_1", Qt::AlignLeft | Qt::AlignVCenter);
    label(p, QPointF(x + 18, (tap + bottom) / 2), "R_2", Qt::AlignLeft | Qt::AlignVCenter);
    dot(p, QPointF(x, tap));
    dot(p, QPointF(x, bottom));
    if (load) {
        const double xl = 250;
        wire(p, QPointF(x, tap), QPointF(330, tap));
        resistor(p, QPointF(xl, tap), QPointF(xl, bottom), style(us));
        label(p, QPointF(xl + 18, (tap + bottom) / 2), "R_L", Qt::AlignLeft | Qt::AlignVCenter);
        dot(p, QPointF(xl, tap));
        dot(p, QPointF(xl, bottom));
    } else {
        wire(p, QPointF(x, tap), QPointF(330, tap));
    }
    terminal(p, QPointF(330, tap));
    terminal(p, QPointF(330, bottom));
    // The current into R1.
    arrow(p, QPointF(75, top - 12), QPointF(115, top - 12));
    save(s, name);
}

// The voltages of a divider as arrows beside a box: in on the left, out on the right (360 x 150).
void voltageSheet(const QString& name, QChar letter) {
    Sheet s(360, 150);
    QPainter& p = s.p();
    p.drawRect(QRectF(130, 30, 100, 90));
    text(p, 180 - textWidth("R_1 : R_2", kFontPx) / 2, 75, "R_1 : R_2", kFontPx);
    for (double x : {40.0, 320.0}) {
        terminal(p, QPointF(x, 40));
        terminal(p, QPointF(x, 110));
    }
    wire(p, QPointF(44, 40), QPointF(130, 40));
    wire(p, QPointF(44, 110), QPointF(130, 110));
    wire(p, QPointF(230, 40), QPointF(316, 40));
    wire(p, QPointF(230, 110), QPointF(316, 110));
    arrow(p, QPointF(70, 50), QPointF(70, 100));
    arrow(p, QPointF(290, 50), QPointF(290, 100));
    label(p, QPointF(80, 75), QString(letter) + "_in", Qt::AlignLeft | Qt::AlignVCenter);
    label(p, QPointF(280, 75), QString(letter) + "_out", Qt::AlignRight | Qt::AlignVCenter);
    save(s, name);
}

void dividerPictures() {
    for (bool us : {false, true}) {
        dividerSchematic(QString("Calc1_sub03_pic01") + (us ? "-us" : ""), us, false);
        dividerSchematic(QString("Calc1_sub03c_pic01") + (us ? "-us" : ""), us, true);
    }
    voltageSheet("Calc1_sub03_pic02", 'U');
    voltageSheet("Calc1_sub03_pic02-v", 'V');
    voltageSheet("Calc1_sub03c_pic01-u", 'U');
    voltageSheet("Calc1_sub03c_pic01-v", 'V');

    formulaVariants("Calc1_sub03_pic03", {{{"U_out =", ""}, {"U_in · R_2", "R_1 + R_2"}}});
    formulaVariants("Calc1_sub03_pic04", {{{"I =", ""}, {"U_in", "R_1 + R_2"}},
                                          {{"P_R1 = I² · R_1", ""}, {"~", ""}, {"P_R2 = I² · R_2", ""}}});
    formulaVariants("Calc1_sub03_pic06", {{{"U_in =", ""}, {"U_out · ( R_1 + R_2 )", "R_2"}}}, false);
    formulaVariants("Calc1_sub03_pic07", {{{"R_1 =", ""}, {"R_2 · ( U_in − U_out )", "U_out"}}}, false);
    formulaVariants("Calc1_sub03_pic08", {{{"R_2 =", ""}, {"R_1 · U_out", "U_in − U_out"}}}, false);

    formulaVariants("Calc1_sub03c_pic02", {{{"R_p =", ""}, {"R_2 · R_L", "R_2 + R_L"}},
                                           {{"U_out =", ""}, {"U_in · R_p", "R_1 + R_p"}}});
    formulaVariants("Calc1_sub03c_pic03", {{{"I_R1 =", ""}, {"U_in", "R_1 + R_p"}},
                                           {{"I_R2 =", ""}, {"U_out", "R_2"}, {"~", ""}, {"I_RL =", ""}, {"U_out", "R_L"}}});
}

// ---- current divider --------------------------------------------------------------

// A source across R1 and R2 in parallel with the three currents (360 x 220).
void currentSchematic(const QString& name, bool us) {
    Sheet s(360, 220);
    QPainter& p = s.p();
    const double top = 40, bottom = 190, xs = 50, x1 = 190, x2 = 300;
    source(p, QPointF(xs, top), QPointF(xs, bottom), SourceKind::DC);
    wire(p, {QPointF(xs, top), QPointF(x2, top), QPointF(x2, top)});
    wire(p, QPointF(xs, bottom), QPointF(x2, bottom));
    resistor(p, QPointF(x1, top), QPointF(x1, bottom), style(us));
    resistor(p, QPointF(x2, top), QPointF(x2, bottom), style(us));
    dot(p, QPointF(x1, top));
    dot(p, QPointF(x1, bottom));
    label(p, QPointF(x1 + 18, (top + bottom) / 2), "R_1", Qt::AlignLeft | Qt::AlignVCenter);
    label(p, QPointF(x2 + 18, (top + bottom) / 2), "R_2", Qt::AlignLeft | Qt::AlignVCenter);
    arrow(p, QPointF(90, top - 14), QPointF(140, top - 14));
    arrow(p, QPointF(x1 - 14, top + 14), QPointF(x1 - 14, top + 44));
    arrow(p, QPointF(x2 - 14, top + 14), QPointF(x2 - 14, top + 44));
    save(s, name);
}

void sourceSheet(const QString& name, QChar letter) {
    Sheet s(200, 220);
    QPainter& p = s.p();
    source(p, QPointF(80, 40), QPointF(80, 190), SourceKind::DC);
    arrow(p, QPointF(130, 70), QPointF(130, 160));
    label(p, QPointF(142, 115), QString(letter), Qt::AlignLeft | Qt::AlignVCenter, 20);
    save(s, name);
}

void currentPictures() {
    currentSchematic("Calc1_sub4_pic01", false);
    currentSchematic("Calc1_sub4_pic01-us", true);
    sourceSheet("Calc1_sub4_pic02", 'U');
    sourceSheet("Calc1_sub4_pic02-v", 'V');
    formulaVariants("Calc1_sub4_pic03", {{{"I_R1 =", ""}, {"U", "R_1"}, {"~", ""}, {"I_R2 =", ""}, {"U", "R_2"}}}, true);
    formulaSheet("Calc1_sub4_pic04", {{{"I_tot = I_R1 + I_R2", ""}}, {{"P_tot = P_R1 + P_R2", ""}}});
}

// Two opposed arrows: exchange R1 and R2 (64 x 64).
void swapSymbol() {
    Sheet s(64, 64);
    QPainter& p = s.p();
    arrow(p, QPointF(10, 22), QPointF(54, 22), 10);
    arrow(p, QPointF(54, 42), QPointF(10, 42), 10);
    save(s, "Calc1_swap_R1R2");
}


// ---- subtool tiles ----------------------------------------------------------------

// A 96 x 96 tile in the tiles' colours; `draw` works in a 240 x 240 space.
void tile(const QString& name, bool us, const std::function<void(QPainter&, ResistorStyle)>& draw) {
    Sheet s(96, 96);
    QPainter& p = s.p();
    p.fillRect(QRect(0, 0, 96, 96), QColor(205, 225, 250));
    p.scale(0.4, 0.4);
    p.setPen(QPen(QColor(40, 44, 52), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw(p, style(us));
    save(s, name + (us ? "-us" : ""));
}

void tileLabel(QPainter& p, QPointF at, const QString& text) {
    p.save();
    p.setPen(QColor(40, 44, 52));
    p.setFont(font(34));
    p.drawText(QRectF(at.x() - 40, at.y() - 22, 80, 44), Qt::AlignCenter, text);
    p.restore();
}

void tilePart(QPainter& p, Kind k, ResistorStyle st, QPointF a, QPointF b) {
    if (k == Kind::ResistorEU || k == Kind::ResistorUS) resistor(p, a, b, st);
    else part(p, k, a, b);
}

void tiles() {
    for (bool us : {false, true}) {
        tile("Calc1Item3", us, [](QPainter& p, ResistorStyle st) {
            wire(p, QPointF(40, 30), QPointF(120, 30));
            resistor(p, QPointF(120, 30), QPointF(120, 120), st);
            resistor(p, QPointF(120, 120), QPointF(120, 210), st);
            wire(p, QPointF(40, 210), QPointF(200, 210));
            wire(p, QPointF(120, 120), QPointF(200, 120));
        });
        tile("Calc1Item4", us, [](QPainter& p, ResistorStyle st) {
            wire(p, {QPointF(30, 40), QPointF(190, 40), QPointF(190, 60)});
            wire(p, {QPointF(30, 200), QPointF(190, 200), QPointF(190, 180)});
            resistor(p, QPointF(100, 40), QPointF(100, 200), st);
            resistor(p, QPointF(190, 40), QPointF(190, 200), st);
        });
        tile("Calc1Item9", us, [](QPainter& p, ResistorStyle st) {
            resistor(p, QPointF(30, 120), QPointF(210, 120), st);
            arrow(p, QPointF(120, 90), QPointF(120, 30), 24);
            arrow(p, QPointF(120, 150), QPointF(120, 210), 24);
        });
    }
    struct Missing { const char* name; Kind k; bool us; };
    const Missing missing[] = {{"Calc1Item14", Kind::ResistorEU, false}, {"Calc1Item14", Kind::ResistorEU, true},
                               {"Calc1Item15", Kind::Capacitor, false}, {"Calc1Item16", Kind::Inductor, false}};
    for (const Missing& m : missing) {
        const Kind k = m.k;
        tile(m.name, m.us, [k](QPainter& p, ResistorStyle st) {
            wire(p, QPointF(20, 130), QPointF(40, 130));
            tilePart(p, k, st, QPointF(40, 130), QPointF(120, 130));
            tilePart(p, k, st, QPointF(120, 130), QPointF(200, 130));
            wire(p, QPointF(200, 130), QPointF(220, 130));
            tileLabel(p, QPointF(160, 80), "x");
            tileLabel(p, QPointF(120, 200), "= ?");
        });
    }
    struct Target { const char* name; Kind k; bool us; };
    const Target targets[] = {{"Calc1Item17", Kind::ResistorEU, false}, {"Calc1Item17", Kind::ResistorEU, true},
                              {"Calc1Item18", Kind::Capacitor, false}};
    for (const Target& t : targets) {
        const Kind k = t.k;
        tile(t.name, t.us, [k](QPainter& p, ResistorStyle st) {
            tilePart(p, k, st, QPointF(30, 50), QPointF(120, 50));
            tilePart(p, k, st, QPointF(120, 50), QPointF(210, 50));
            wire(p, {QPointF(30, 160), QPointF(50, 160)});
            wire(p, {QPointF(190, 160), QPointF(210, 160)});
            wire(p, QPointF(50, 120), QPointF(50, 200));
            wire(p, QPointF(190, 120), QPointF(190, 200));
            tilePart(p, k, st, QPointF(50, 120), QPointF(190, 120));
            tilePart(p, k, st, QPointF(50, 200), QPointF(190, 200));
        });
    }
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    missingPictures();
    dividerPictures();
    currentPictures();
    swapSymbol();
    tiles();
    return ok ? 0 : 1;
}
