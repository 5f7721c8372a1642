// Draws the pictures of the OpAmp Circuits group into the resources folder:
// the circuits (European resistor boxes, "-us" zigzags), the voltage layers
// that lie over them (letter U, "-v" for V), the formulas, the comparators'
// graph, the output LED and the subtool tiles. Black lines on a transparent
// ground; the dark appearance inverts all but the LED.
//
// A circuit and its voltage layer have the same size: the screens lay the
// layer over the circuit, so four looks need two pictures each.
//
//   g++ -std=c++20 -fPIC opamp.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_opamp
//   QT_QPA_PLATFORM=offscreen /tmp/draw_opamp ..
#include <QGuiApplication>
#include <QRadialGradient>
#include <QRegularExpression>

#include <functional>

#include "schematic_kit.h"
#include "tile_kit.h"

using namespace schem;

namespace {

QString dir;

enum class Letter { U, V };

// What one drawing pass paints: the resistor style, whether names are
// written (tiles leave them out) and the voltage letter of the layers.
struct Look {
    ResistorStyle style = ResistorStyle::EU;
    bool text = true;
    Letter letter = Letter::U;
};

QString volt(const Look& l, const QString& rest) { return QString(l.letter == Letter::V ? "V" : "U") + rest; }

void name(QPainter& p, const Look& l, QPointF at, const QString& text, Qt::Alignment a = Qt::AlignCenter) {
    if (l.text) label(p, at, text, a);
}

enum class Element { Resistor, Capacitor };

void element(QPainter& p, const Look& l, Element e, QPointF a, QPointF b) {
    if (e == Element::Resistor)
        resistor(p, a, b, l.style);
    else
        capacitor(p, a, b);
}

// Vertical voltage arrow from a terminal down to the ground rail, named beside it.
void voltage(QPainter& p, const Look& l, double x, double top, double bottom, const QString& rest, bool nameLeft) {
    arrow(p, QPointF(x, top), QPointF(x, bottom));
    const double y = (top + bottom) / 2;
    label(p, QPointF(nameLeft ? x - 10 : x + 10, y), volt(l, rest),
          (nameLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

// ---- amplifiers ------------------------------------------------------------

constexpr QSize kInvertingSize(480, 255);

// Inverting stage: an input element to the inverting input, a feedback
// element to the output. The inverting amplifier, integrator and differentiator.
void invertingStage(QPainter& p, const Look& l, Element in, const QString& inName, Element fb, const QString& fbName) {
    const OpAmpPins o = opAmp(p, QPointF(300, 125));
    const QPointF vin(30, 105), node(200, 105), out(450, 125), back(400, 125);
    element(p, l, in, vin, node);
    wire(p, node, o.minus);
    wire(p, {node, QPointF(200, 45)});
    element(p, l, fb, QPointF(200, 45), QPointF(400, 45));
    wire(p, {QPointF(400, 45), back});
    wire(p, o.out, out);
    wire(p, {o.plus, QPointF(225, 145), QPointF(225, 225)});
    wire(p, QPointF(30, 225), QPointF(450, 225));
    dot(p, node);
    dot(p, back);
    dot(p, QPointF(225, 225));
    ground(p, QPointF(225, 225));
    for (QPointF t : {vin, out, QPointF(30, 225), QPointF(450, 225)}) terminal(p, t);
    name(p, l, QPointF(115, 80), inName);
    name(p, l, QPointF(300, 20), fbName);
}

void invertingLayer(QPainter& p, const Look& l) {
    voltage(p, l, 30, 117, 213, "_IN", false);
    voltage(p, l, 450, 137, 213, "_OUT", true);
}

constexpr QSize kNonInvertingSize(480, 295);

void nonInverting(QPainter& p, const Look& l) {
    const OpAmpPins o = opAmp(p, QPointF(300, 105), false);
    // The feedback resistor hangs low enough that its name keeps clear of the op-amp.
    const QPointF vin(30, 85), m(200, 185), out(450, 105), back(400, 105);
    wire(p, vin, o.plus);
    wire(p, {o.minus, QPointF(200, 125), m});
    resistor(p, m, QPointF(400, 185), l.style);
    wire(p, {QPointF(400, 185), back});
    wire(p, o.out, out);
    resistor(p, m, QPointF(200, 265), l.style);
    wire(p, QPointF(30, 265), QPointF(450, 265));
    dot(p, m);
    dot(p, back);
    dot(p, QPointF(200, 265));
    ground(p, QPointF(200, 265));
    for (QPointF t : {vin, out, QPointF(30, 265), QPointF(450, 265)}) terminal(p, t);
    name(p, l, QPointF(300, 162), "R_2");
    name(p, l, QPointF(185, 225), "R_1", Qt::AlignRight | Qt::AlignVCenter);
}

void nonInvertingLayer(QPainter& p, const Look& l) {
    voltage(p, l, 30, 97, 253, "_IN", false);
    voltage(p, l, 450, 117, 253, "_OUT", true);
}

constexpr QSize kTwoInputSize(500, 290);

// Two inputs on the left, VIN2 lower and further in; the difference
// amplifier takes VIN2 to the non-inverting input over R1/R2, the summer
// joins both at the inverting input.
void twoInputs(QPainter& p, const Look& l, bool difference) {
    const OpAmpPins o = opAmp(p, QPointF(330, 125));
    const QPointF v1(30, 105), v2(100, 165), n(230, 105), out(480, 125), back(430, 125);
    resistor(p, v1, n, l.style);
    wire(p, n, o.minus);
    wire(p, {n, QPointF(230, 45)});
    resistor(p, QPointF(230, 45), QPointF(430, 45), l.style);
    wire(p, {QPointF(430, 45), back});
    wire(p, o.out, out);
    wire(p, QPointF(30, 265), QPointF(480, 265));
    if (difference) {
        const QPointF pNode(250, 165);
        resistor(p, v2, pNode, l.style);
        wire(p, {pNode, QPointF(250, 145), o.plus});
        resistor(p, pNode, QPointF(250, 265), l.style);
        dot(p, pNode);
        dot(p, QPointF(250, 265));
        ground(p, QPointF(250, 265));
        name(p, l, QPointF(130, 80), "R_1");
        name(p, l, QPointF(175, 140), "R_1");
        name(p, l, QPointF(330, 20), "R_2");
        name(p, l, QPointF(235, 215), "R_2", Qt::AlignRight | Qt::AlignVCenter);
    } else {
        resistor(p, v2, QPointF(230, 165), l.style);
        wire(p, {QPointF(230, 165), n});
        wire(p, {o.plus, QPointF(255, 145), QPointF(255, 265)});
        dot(p, QPointF(255, 265));
        ground(p, QPointF(255, 265));
        name(p, l, QPointF(130, 80), "R_1");
        name(p, l, QPointF(165, 140), "R_2");
        name(p, l, QPointF(330, 20), "R_3");
    }
    dot(p, n);
    dot(p, back);
    for (QPointF t : {v1, v2, out, QPointF(30, 265), QPointF(100, 265), QPointF(480, 265)}) terminal(p, t);
}

void twoInputLayer(QPainter& p, const Look& l) {
    voltage(p, l, 30, 117, 253, "_IN1", false);
    voltage(p, l, 100, 177, 253, "_IN2", false);
    voltage(p, l, 480, 137, 253, "_OUT", true);
}

constexpr QSize kBufferSize(420, 235);

void buffer(QPainter& p, const Look& l) {
    const OpAmpPins o = opAmp(p, QPointF(220, 110));
    const QPointF vin(30, 130), out(380, 110), tap(320, 110);
    wire(p, vin, o.plus);
    wire(p, o.out, out);
    wire(p, {tap, QPointF(320, 40), QPointF(150, 40), QPointF(150, 90), o.minus});
    wire(p, QPointF(30, 210), QPointF(380, 210));
    dot(p, tap);
    dot(p, QPointF(200, 210));
    ground(p, QPointF(200, 210));
    for (QPointF t : {vin, out, QPointF(30, 210), QPointF(380, 210)}) terminal(p, t);
    voltage(p, l, 30, 142, 198, "_IN", false);
    voltage(p, l, 380, 122, 198, "_OUT", true);
}

// ---- comparators -----------------------------------------------------------

constexpr QSize kComparatorSize(500, 315);

enum class Trigger { None, Inverting, NonInverting };

// VIN comes in at the top pin, the divider R1/R2 from V+ feeds the bottom
// pin; `minusOnTop` picks which input that is. The Schmitt triggers add their
// feedback: R3 from the output to the divider (inverting), or VIN through R3
// with R4 from the output (non-inverting).
void comparator(QPainter& p, const Look& l, bool minusOnTop, Trigger trigger) {
    const OpAmpPins o = opAmp(p, QPointF(355, 125), minusOnTop);
    const QPointF top = minusOnTop ? o.minus : o.plus, bottom = minusOnTop ? o.plus : o.minus;
    const QPointF vin(30, 105), vplus(30, 195), m(180, 195), corner(260, 195), out(480, 125), back(440, 125);
    if (trigger == Trigger::NonInverting) {
        const QPointF pNode(230, 105);
        resistor(p, vin, pNode, l.style);
        wire(p, pNode, top);
        wire(p, {pNode, QPointF(230, 45)});
        resistor(p, QPointF(230, 45), QPointF(440, 45), l.style);
        wire(p, {QPointF(440, 45), back});
        dot(p, pNode);
        dot(p, back);
        name(p, l, QPointF(130, 80), "R_3");
        name(p, l, QPointF(335, 20), "R_4");
    } else {
        wire(p, vin, top);
    }
    resistor(p, vplus, m, l.style);
    resistor(p, m, QPointF(180, 285), l.style);
    wire(p, {m, corner, QPointF(260, 145), bottom});
    if (trigger == Trigger::Inverting) {
        resistor(p, corner, QPointF(440, 195), l.style);
        wire(p, {QPointF(440, 195), back});
        dot(p, corner);
        dot(p, back);
        name(p, l, QPointF(350, 170), "R_3");
    }
    wire(p, o.out, out);
    wire(p, QPointF(30, 285), QPointF(480, 285));
    dot(p, m);
    dot(p, QPointF(180, 285));
    ground(p, QPointF(180, 285));
    for (QPointF t : {vin, vplus, out, QPointF(30, 285), QPointF(480, 285)}) terminal(p, t);
    name(p, l, QPointF(105, 170), "R_1");
    name(p, l, QPointF(165, 240), "R_2", Qt::AlignRight | Qt::AlignVCenter);
}

void comparatorLayer(QPainter& p, const Look& l) {
    label(p, QPointF(30, 83), volt(l, "_IN"));
    label(p, QPointF(30, 173), volt(l, "+"));
    label(p, QPointF(190, 182), volt(l, "_REF"), Qt::AlignLeft | Qt::AlignVCenter);
    label(p, QPointF(480, 106), volt(l, "_OUT"), Qt::AlignRight | Qt::AlignBottom);
}

// The scale of the lines the screens draw over it: 500 wide, 0 V 7 above the
// bottom edge, V+ 48 below the top edge; the lines take the left 400.
void graph(QPainter& p) {
    const double zero = 300 - 7, full = 48;
    arrow(p, QPointF(4, zero + 4), QPointF(4, 8));
    arrow(p, QPointF(0, zero), QPointF(410, zero));
    p.save();
    QPen dash = pen(1);
    dash.setStyle(Qt::DashLine);
    p.setPen(dash);
    p.drawLine(QPointF(4, full), QPointF(400, full));
    p.restore();
    label(p, QPointF(416, zero), "t", Qt::AlignLeft | Qt::AlignVCenter);
    label(p, QPointF(450, zero), "0 V", Qt::AlignLeft | Qt::AlignVCenter);
}

// ---- ideal and real op-amp -------------------------------------------------

constexpr QSize kRealSize(460, 230);

// A real op-amp as a model: input resistance between the inputs, a source of
// A times the input difference, output resistance.
void realModel(QPainter& p, const Look& l) {
    const QPointF minus(30, 70), plus(30, 170), src(260, 120), out(430, 70);
    wire(p, {minus, QPointF(120, 70)});
    wire(p, {plus, QPointF(120, 170)});
    resistor(p, QPointF(120, 70), QPointF(120, 170), l.style);
    dot(p, QPointF(120, 70));
    dot(p, QPointF(120, 170));
    p.drawPolygon(QPolygonF({src + QPointF(0, -24), src + QPointF(24, 0), src + QPointF(0, 24), src + QPointF(-24, 0)}));
    p.drawLine(src + QPointF(-4, -10), src + QPointF(4, -10));
    p.drawLine(src + QPointF(0, -14), src + QPointF(0, -6));
    p.drawLine(src + QPointF(-4, 10), src + QPointF(4, 10));
    wire(p, {src + QPointF(0, -24), QPointF(260, 70), QPointF(290, 70)});
    resistor(p, QPointF(290, 70), out, l.style);
    wire(p, {src + QPointF(0, 24), QPointF(260, 200)});
    ground(p, QPointF(260, 200));
    p.save();
    QPen dash = pen(1);
    dash.setStyle(Qt::DashLine);
    p.setPen(dash);
    p.drawRect(QRectF(60, 30, 340, 170));
    p.restore();
    for (QPointF t : {minus, plus, out}) terminal(p, t);
    name(p, l, QPointF(30, 50), "−");
    name(p, l, QPointF(30, 150), "+");
    name(p, l, QPointF(105, 120), "R_in", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, QPointF(295, 120), "A", Qt::AlignLeft | Qt::AlignVCenter);
    name(p, l, QPointF(360, 48), "R_out");
}

constexpr QSize kIdealSize(420, 240);

void idealSymbol(QPainter& p, const Look& l) {
    const OpAmpPins o = opAmp(p, QPointF(230, 120));
    const QPointF minus(80, 100), plus(80, 140), out(370, 120);
    wire(p, minus, o.minus);
    wire(p, plus, o.plus);
    wire(p, o.out, out);
    wire(p, QPointF(230, 100), QPointF(230, 55));
    wire(p, QPointF(230, 140), QPointF(230, 185));
    for (QPointF t : {minus, plus, out}) terminal(p, t);
    arrow(p, QPointF(120, 136), QPointF(120, 104), 7);
    label(p, QPointF(112, 120), volt(l, "_D"), Qt::AlignRight | Qt::AlignVCenter);
    label(p, QPointF(230, 45), "+" + volt(l, "_S"));
    label(p, QPointF(230, 197), "−" + volt(l, "_S"));
    arrow(p, QPointF(370, 132), QPointF(370, 200));
    ground(p, QPointF(370, 204));
    label(p, QPointF(362, 166), volt(l, "_OUT"), Qt::AlignRight | Qt::AlignVCenter);
}

// ---- formulas --------------------------------------------------------------

// A formula line: '_' lowers the characters after it up to the next blank,
// bracket, operator or stroke.
struct Run {
    QString text;
    bool sub;
};

QList<Run> runs(const QString& s) {
    static const QString ends = QStringLiteral(" ()/·=+−,∥");
    QList<Run> out;
    QString cur;
    bool sub = false;
    for (QChar c : s) {
        if (c == '_') {
            if (!cur.isEmpty()) out.push_back({cur, sub});
            cur.clear();
            sub = true;
            continue;
        }
        if (sub && ends.contains(c)) {
            out.push_back({cur, true});
            cur.clear();
            sub = false;
        }
        cur += c;
    }
    if (!cur.isEmpty()) out.push_back({cur, sub});
    return out;
}

constexpr double kFormulaPx = 18;

double lineWidth(const QString& s) {
    double w = 0;
    for (const Run& r : runs(s)) w += QFontMetricsF(font(r.sub ? kFormulaPx * 0.7 : kFormulaPx)).horizontalAdvance(r.text);
    return w;
}

void formulaLine(QPainter& p, double cx, double baseline, const QString& s) {
    double x = cx - lineWidth(s) / 2;
    p.save();
    for (const Run& r : runs(s)) {
        const QFont f = font(r.sub ? kFormulaPx * 0.7 : kFormulaPx);
        p.setFont(f);
        p.drawText(QPointF(x, baseline + (r.sub ? kFormulaPx * 0.3 : 0)), r.text);
        x += QFontMetricsF(f).horizontalAdvance(r.text);
    }
    p.restore();
}

// Lines as given, a U before '_' or '+' standing for the voltage letter.
bool formula(const QString& file, QStringList lines, Letter letter) {
    static const QRegularExpression symbol(QStringLiteral("(?<![A-Za-z])U(?=[_+])"));
    double w = 0;
    for (QString& s : lines) {
        if (letter == Letter::V) s.replace(symbol, QStringLiteral("V"));
        w = std::max(w, lineWidth(s));
    }
    const int width = int(w) + 24, height = 16 + 32 * int(lines.size());
    Sheet sheet(width, height);
    for (int i = 0; i < lines.size(); ++i) formulaLine(sheet.p(), width / 2.0, 32 + 32 * i, lines[i]);
    return sheet.save(dir, file);
}

// ---- output -----------------------------------------------------------------

using Draw = std::function<void(QPainter&, const Look&)>;

bool picture(const QString& file, QSize size, const Draw& draw, const Look& look) {
    Sheet sheet(size.width(), size.height());
    draw(sheet.p(), look);
    return sheet.save(dir, file);
}

// The plain name in European symbols and "-us" in US ones.
bool circuit(const QString& file, QSize size, const Draw& draw) {
    return picture(file, size, draw, {ResistorStyle::EU}) && picture(file + "-us", size, draw, {ResistorStyle::US});
}

// The voltage layer: `uName` with U, `file` + "-v" with V.
bool letters(const QString& uName, const QString& file, QSize size, const Draw& draw) {
    return picture(uName, size, draw, {ResistorStyle::EU, true, Letter::U}) &&
           picture(file + "-v", size, draw, {ResistorStyle::EU, true, Letter::V});
}

bool formulas(const QString& uName, const QString& file, const QStringList& lines) {
    return formula(uName, lines, Letter::U) && formula(file + "-v", lines, Letter::V);
}

bool ledPicture(const QString& file, bool on) {
    Sheet sheet(60, 60);
    QPainter& p = sheet.p();
    QRadialGradient g(QPointF(26, 24), 30);
    g.setColorAt(0, on ? QColor(255, 235, 225) : QColor(150, 120, 120));
    g.setColorAt(0.45, on ? QColor(255, 40, 30) : QColor(110, 30, 30));
    g.setColorAt(1, on ? QColor(190, 0, 0) : QColor(60, 15, 15));
    p.setBrush(g);
    p.setPen(QPen(QColor(70, 70, 70), 2));
    p.drawEllipse(QPointF(30, 30), 26, 26);
    return sheet.save(dir, file);
}

// Subtool tile: the circuit on the group's ground above the subtool's number,
// in the strokes and colours of the other tiles.
bool tile(int k, QSize size, const Draw& draw, bool resistors) {
    const QColor ground(205, 225, 250);
    for (ResistorStyle style : {ResistorStyle::EU, ResistorStyle::US}) {
        if (style == ResistorStyle::US && !resistors) break;
        const QString n = QString("Calc3Item%1%2").arg(k).arg(style == ResistorStyle::US ? "-us" : "");
        if (!tilekit::save(dir, n, ground, size, k, [&](QPainter& p) { draw(p, {style, false}); }, {88, 52}, 9))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const Draw inverting = [](QPainter& p, const Look& l) {
        invertingStage(p, l, Element::Resistor, "R_1", Element::Resistor, "R_2");
    };
    const Draw integrator = [](QPainter& p, const Look& l) {
        invertingStage(p, l, Element::Resistor, "R", Element::Capacitor, "C");
    };
    const Draw differentiator = [](QPainter& p, const Look& l) {
        invertingStage(p, l, Element::Capacitor, "C", Element::Resistor, "R");
    };
    const Draw difference = [](QPainter& p, const Look& l) { twoInputs(p, l, true); };
    const Draw summer = [](QPainter& p, const Look& l) { twoInputs(p, l, false); };
    const Draw invComparator = [](QPainter& p, const Look& l) { comparator(p, l, true, Trigger::None); };
    const Draw nonInvComparator = [](QPainter& p, const Look& l) { comparator(p, l, false, Trigger::None); };
    const Draw invSchmitt = [](QPainter& p, const Look& l) { comparator(p, l, true, Trigger::Inverting); };
    const Draw nonInvSchmitt = [](QPainter& p, const Look& l) { comparator(p, l, false, Trigger::NonInverting); };
    const Draw layerInv = invertingLayer, layerNonInv = nonInvertingLayer, layerTwo = twoInputLayer,
               layerCmp = comparatorLayer;

    bool ok = true;
    // Inverting amplifier.
    ok &= circuit("Calc3_sub01_pic01", kInvertingSize, inverting);
    ok &= letters("Calc3_sub01_pic04", "Calc3_sub01_pic04", kInvertingSize, layerInv);
    ok &= formulas("Calc3_sub01_pic02", "Calc3_sub01_pic02", {"U_OUT = −(R_2 / R_1) · U_IN"});
    ok &= formulas("Calc3_sub01_pic03", "Calc3_sub01_pic03", {"β = U_OUT / U_IN = −R_2 / R_1"});
    // Non-inverting amplifier.
    ok &= circuit("Calc3_sub02_pic01", kNonInvertingSize, nonInverting);
    ok &= letters("Calc3_sub02_pic05", "Calc3_sub02_pic05", kNonInvertingSize, layerNonInv);
    ok &= formulas("Calc3_sub02_pic02", "Calc3_sub02_pic02", {"U_OUT = (1 + R_2 / R_1) · U_IN"});
    ok &= formulas("Calc3_sub02_pic03", "Calc3_sub02_pic03", {"G = U_OUT / U_IN = 1 + R_2 / R_1"});
    ok &= formulas("Calc3_sub02_pic04", "Calc3_sub02_pic04", {"G_dB = 20 · log_10(U_OUT / U_IN)"});
    // Differential amplifier.
    ok &= circuit("Calc3_sub03_pic01", kTwoInputSize, difference);
    ok &= letters("Calc3_sub03_pic04", "Calc3_sub03_pic04", kTwoInputSize, layerTwo);
    ok &= formulas("Calc3_sub03_pic02", "Calc3_sub03_pic02", {"U_OUT = (R_2 / R_1) · (U_IN2 − U_IN1)"});
    ok &= formula("Calc3_sub03_pic03", {"β = R_2 / R_1"}, Letter::U);
    // Summing amplifier.
    ok &= circuit("Calc3_sub04_pic01", kTwoInputSize, summer);
    ok &= letters("Calc3_sub04_pic04", "Calc3_sub04_pic04", kTwoInputSize, layerTwo);
    ok &= formulas("Calc3_sub04_pic02", "Calc3_sub04_pic02", {"U_OUT = −R_3 · (U_IN1 / R_1 + U_IN2 / R_2)"});
    ok &= formula("Calc3_sub04_pic03", {"β_1 = −R_3 / R_1      β_2 = −R_3 / R_2"}, Letter::U);
    // Buffer: one picture, letters included.
    ok &= picture("Calc3_sub05_pic01", kBufferSize, buffer, {ResistorStyle::EU, true, Letter::U});
    ok &= picture("Calc3_sub05_pic01-v", kBufferSize, buffer, {ResistorStyle::EU, true, Letter::V});
    // Integrator and differentiator: amplitudes of a sine, ideal stage.
    ok &= circuit("Calc3_sub06_pic01", kInvertingSize, integrator);
    ok &= letters("Calc3_sub06_pic04", "Calc3_sub06_pic04", kInvertingSize, layerInv);
    ok &= formulas("Calc3_sub06_pic02", "Calc3_sub06_pic02",
                   {"U_OUT = U_IN / (2π · f · R · C)", "φ = +90°      τ = R · C"});
    ok &= circuit("Calc3_sub07_pic01", kInvertingSize, differentiator);
    ok &= letters("Calc3_sub07_pic04", "Calc3_sub07_pic04", kInvertingSize, layerInv);
    ok &= formulas("Calc3_sub07_pic02", "Calc3_sub07_pic02",
                   {"U_OUT = 2π · f · R · C · U_IN", "φ = −90°      τ = R · C"});
    // Comparator, both configurations.
    const QStringList reference{"U_REF = U+ · R_2 / (R_1 + R_2)"};
    ok &= circuit("Calc3Sub08_pic01", kComparatorSize, invComparator);
    ok &= letters("Calc3Sub08_pic01-u", "Calc3Sub08_pic01", kComparatorSize, layerCmp);
    ok &= formulas("Calc3Sub08_pic03-u", "Calc3Sub08_pic03",
                   reference + QStringList{"U_IN ≤ U_REF  ⇒  U_OUT = U+", "U_IN > U_REF  ⇒  U_OUT = 0"});
    ok &= circuit("Calc3Sub08_pic04", kComparatorSize, nonInvComparator);
    ok &= letters("Calc3Sub08_pic04-u", "Calc3Sub08_pic04", kComparatorSize, layerCmp);
    ok &= formulas("Calc3Sub08_pic05-u", "Calc3Sub08_pic05",
                   reference + QStringList{"U_IN ≥ U_REF  ⇒  U_OUT = U+", "U_IN < U_REF  ⇒  U_OUT = 0"});
    // Schmitt triggers.
    ok &= circuit("Calc3Sub09_pic01", kComparatorSize, invSchmitt);
    ok &= letters("Calc3Sub09_pic01-u", "Calc3Sub09_pic01", kComparatorSize, layerCmp);
    ok &= formulas("Calc3Sub09_pic02-u", "Calc3Sub09_pic02",
                   {"U_H = U+ · R_2 / (R_2 + R_1∥R_3)", "U_L = U+ · R_2∥R_3 / (R_1 + R_2∥R_3)"});
    ok &= circuit("Calc3Sub10_pic01", kComparatorSize, nonInvSchmitt);
    ok &= letters("Calc3Sub10_pic01-u", "Calc3Sub10_pic01", kComparatorSize, layerCmp);
    ok &= formulas("Calc3Sub10_pic02-u", "Calc3Sub10_pic02",
                   reference + QStringList{"U_H = U_REF · (R_3 + R_4) / R_4",
                                           "U_L = (U_REF · (R_3 + R_4) − U+ · R_3) / R_4"});
    {
        Sheet sheet(500, 300);
        graph(sheet.p());
        ok &= sheet.save(dir, "Calc3_graph");
    }
    // Ideal and real op-amp.
    ok &= circuit("Calc3_sub11_pic01", kRealSize, realModel);
    ok &= picture("Calc3_sub11_pic02", kIdealSize, idealSymbol, {ResistorStyle::EU, true, Letter::U});
    ok &= picture("Calc3_sub11_pic02-v", kIdealSize, idealSymbol, {ResistorStyle::EU, true, Letter::V});
    // The output LED, shared with the 555 screens; never inverted.
    ok &= ledPicture("Calc4_LEDon", true);
    ok &= ledPicture("Calc4_LEDoff", false);
    // Tiles, in subtool order.
    const Draw bufferPlain = [](QPainter& p, const Look&) {
        const OpAmpPins o = opAmp(p, QPointF(220, 110));
        wire(p, QPointF(30, 130), o.plus);
        wire(p, o.out, QPointF(380, 110));
        wire(p, {QPointF(320, 110), QPointF(320, 40), QPointF(150, 40), QPointF(150, 90), o.minus});
    };
    ok &= tile(1, kInvertingSize, inverting, true);
    ok &= tile(2, kNonInvertingSize, nonInverting, true);
    ok &= tile(3, kTwoInputSize, difference, true);
    ok &= tile(4, kTwoInputSize, summer, true);
    ok &= tile(5, kBufferSize, bufferPlain, false);
    ok &= tile(6, kInvertingSize, integrator, true);
    ok &= tile(7, kInvertingSize, differentiator, true);
    ok &= tile(8, kComparatorSize, invComparator, true);
    ok &= tile(9, kComparatorSize, invSchmitt, true);
    ok &= tile(10, kComparatorSize, nonInvSchmitt, true);
    ok &= tile(11, kRealSize, realModel, true);
    return ok ? 0 : 1;
}
