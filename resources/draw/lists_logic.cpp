// Draws the logic parts' pictures of the component lists into the resources
// folder: pinning diagrams from the pin tables, function tables, logic
// symbols and functional diagrams, for the parts the generated lists in that
// folder hold (so run it after make_lists.py). Black lines on a transparent
// ground.
//
//   g++ -std=c++20 -fPIC lists_logic.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_lists_logic
//   QT_QPA_PLATFORM=offscreen /tmp/draw_lists_logic ..
#include <QFile>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QStringList>

#include <map>
#include <vector>

#include "lists_kit.h"
#include "logic_pins.h"

using namespace schem;
using namespace listkit;

namespace {

// ---- pinning diagrams --------------------------------------------------------

// Dual-row pinning, top view: pins 1..n/2 down the left, the rest up the right.
void pinning(const QString& name, const QStringList& pins) {
    const int side = int(pins.size()) / 2;
    const double pitch = 30, top = 40;
    Sheet s(420, int(top * 2 + side * pitch));
    QPainter& p = s.p();
    const QRectF body(150, top - 10, 120, side * pitch + 20);
    p.drawRect(body);
    p.drawArc(QRectF(body.center().x() - 12, body.top() - 12, 24, 24), 180 * 16, 180 * 16);
    for (int i = 0; i < side; ++i) {
        const double y = top + pitch * (i + 0.5);
        p.drawLine(QPointF(120, y), QPointF(150, y));
        p.drawLine(QPointF(270, y), QPointF(300, y));
        text(p, QRectF(150 + 4, y - 12, 56, 24), QString::number(i + 1), 13, Qt::AlignLeft | Qt::AlignVCenter);
        text(p, QRectF(210, y - 12, 56, 24), QString::number(2 * side - i), 13, Qt::AlignRight | Qt::AlignVCenter);
        text(p, QRectF(10, y - 12, 104, 24), shownPin(pins[i]), 14, Qt::AlignRight | Qt::AlignVCenter);
        text(p, QRectF(306, y - 12, 104, 24), shownPin(pins[2 * side - 1 - i]), 14, Qt::AlignLeft | Qt::AlignVCenter);
    }
    save(s, name);
}

// ---- function tables, logic symbols, functional diagrams --------------------

// Space-separated tokens; "_" stands for a space inside one.
QStringList tokens(const char* line) {
    QStringList t = QString::fromUtf8(line).split(' ', Qt::SkipEmptyParts);
    for (auto& s : t) s.replace('_', ' ');
    return t;
}

// A function table: a header row, then one row per case. Narrow tables keep
// 80 px columns; wide ones shrink their columns to the texts.
void functionTable(const QString& name, const QStringList& head, const std::vector<QStringList>& rows) {
    const double rh = 30;
    const QFontMetricsF fm(font(15));
    std::vector<double> cw(size_t(head.size()));
    double w = 0;
    for (int c = 0; c < head.size(); ++c) {
        double t = fm.horizontalAdvance(head[c]);
        for (const auto& r : rows) t = std::max(t, fm.horizontalAdvance(r.value(c)));
        cw[size_t(c)] = std::max(head.size() > 4 ? 46.0 : 80.0, std::ceil(t) + 18);
        w += cw[size_t(c)];
    }
    const double h = rh * double(rows.size() + 1);
    Sheet s(int(w + 40), int(h + 40));
    QPainter& p = s.p();
    const QPointF o(20, 20);
    p.drawRect(QRectF(o, QSizeF(w, h)));
    p.drawLine(o + QPointF(0, rh), o + QPointF(w, rh));
    double x = 0;
    for (int c = 0; c < head.size(); ++c) {
        const double cwc = cw[size_t(c)];
        if (c > 0) p.drawLine(o + QPointF(x, 0), o + QPointF(x, h));
        text(p, QRectF(o + QPointF(x, 0), QSizeF(cwc, rh)), head[c], 15);
        for (size_t r = 0; r < rows.size(); ++r)
            text(p, QRectF(o + QPointF(x, rh * double(r + 1)), QSizeF(cwc, rh)), rows[r].value(c), 15);
        x += cwc;
    }
    save(s, name);
}

struct Gate {
    std::vector<int> in;
    int out = 0;
    int enable = 0;  // pin of a 3-state output's enable, 0 for none
};

// The gates of a part found by their pin names: nA, nB, nC, nD -> nY (or A..H -> Y
// for a single gate), nOE the 3-state enable.
std::vector<Gate> gatesFromPins(const QStringList& marked) {
    const QStringList pins = plainPins(marked);
    auto pin = [&](const QString& n) { return int(pins.indexOf(n)) + 1; };
    std::vector<Gate> gates;
    for (int k = 1; k <= 6; ++k) {
        const QString n = QString::number(k);
        Gate g{{}, pin(n + "Y"), pin(n + "OE")};
        if (!g.out) break;
        for (const char* in : {"A", "B", "C", "D"})
            if (int at = pin(n + in)) g.in.push_back(at);
        gates.push_back(g);
    }
    if (gates.empty() && pin("Y")) {
        Gate g{{}, pin("Y"), 0};
        for (const char* in : {"A", "B", "C", "D", "E", "F", "G", "H"}) g.in.push_back(pin(in));
        gates.push_back(g);
    }
    return gates;
}

// The hysteresis mark of a Schmitt-trigger input.
void hysteresis(QPainter& p, QPointF c) {
    p.save();
    p.setPen(pen(1.6));
    p.drawPolyline(QPolygonF({c + QPointF(-11, 5), c + QPointF(4, 5), c + QPointF(4, -5)}));
    p.drawPolyline(QPolygonF({c + QPointF(-4, 5), c + QPointF(-4, -5), c + QPointF(11, -5)}));
    p.restore();
}

// IEC gate boxes with their pin numbers, one above the other; a 3-state
// enable comes in from below (with a bubble when active LOW).
void gateSymbols(const QString& name, const QString& mark, bool invert, const std::vector<Gate>& gates, bool schmitt = false,
                 bool enableLow = false) {
    size_t most = 1;
    for (const auto& g : gates) most = std::max(most, g.in.size());
    const double gh = std::max(70.0, 22.0 * double(most + 1)), gap = gates.front().enable ? 40 : 16;
    Sheet s(300, int(double(gates.size()) * (gh + gap) + 24));
    QPainter& p = s.p();
    for (size_t i = 0; i < gates.size(); ++i) {
        const Gate& g = gates[i];
        const QRectF box(110, 20 + double(i) * (gh + gap), 70, gh);
        p.drawRect(box);
        if (schmitt) {
            text(p, box.translated(0, -12), mark, 18);
            hysteresis(p, box.center() + QPointF(0, 14));
        } else {
            text(p, box, mark, 18);
        }
        for (size_t k = 0; k < g.in.size(); ++k) {
            const double y = box.top() + gh * double(k + 1) / double(g.in.size() + 1);
            p.drawLine(QPointF(60, y), QPointF(box.left(), y));
            text(p, QRectF(20, y - 12, 36, 24), QString::number(g.in[k]), 14, Qt::AlignRight | Qt::AlignVCenter);
        }
        const double y = box.center().y();
        double x = box.right();
        if (invert) {
            p.drawEllipse(QPointF(x + 5, y), 5, 5);
            x += 10;
        }
        p.drawLine(QPointF(x, y), QPointF(240, y));
        text(p, QRectF(244, y - 12, 40, 24), QString::number(g.out), 14, Qt::AlignLeft | Qt::AlignVCenter);
        if (g.enable) {
            const double ex = box.center().x();
            double top = box.bottom();
            if (enableLow) {
                p.drawEllipse(QPointF(ex, top + 5), 5, 5);
                top += 10;
            }
            p.drawLine(QPointF(ex, top), QPointF(ex, box.bottom() + 26));
            text(p, QRectF(ex + 6, box.bottom() + 8, 40, 20), QString::number(g.enable), 14, Qt::AlignLeft | Qt::AlignVCenter);
            text(p, QRectF(box.left() + 4, box.bottom() - 22, 40, 20), "EN", 12, Qt::AlignLeft | Qt::AlignVCenter);
            text(p, QRectF(box.right() - 24, box.top() + 2, 20, 20), "\u25bd", 12);
        }
    }
    save(s, name);
}

// One section of a block symbol: its inputs and outputs by pin name. A leading
// "~" marks an active-LOW pin (bubble), ">" an edge-triggered input; with
// `count` > 1 the section repeats, "n" in its names counting 1, 2, ...
struct Block {
    const char* in;
    const char* out;
    int count = 1;
};

struct BlockPin {
    QString label;
    int number = 0;
    bool low = false, edge = false;
};

std::vector<BlockPin> blockPins(const QString& layout, const QStringList& marked) {
    const QStringList pins = plainPins(marked);
    std::vector<BlockPin> out;
    for (QString t : layout.split(' ', Qt::SkipEmptyParts)) {
        BlockPin b;
        while (t.startsWith('~') || t.startsWith('>')) {
            (t.startsWith('~') ? b.low : b.edge) = true;
            t.remove(0, 1);
        }
        b.label = t;
        b.number = int(pins.indexOf(t)) + 1;
        if (!b.number) {
            qWarning("no pin %s", qPrintable(t));
            ok = false;
        }
        out.push_back(b);
    }
    return out;
}

// A logic symbol as the makers draw it: a box per section with the pin names
// inside and the pin numbers on the lines outside.
void blockSymbol(const QString& name, const QStringList& pins, const std::vector<Block>& blocks) {
    struct Section {
        std::vector<BlockPin> in, out;
    };
    std::vector<Section> sections;
    for (const Block& b : blocks) {
        for (int k = 1; k <= b.count; ++k) {
            auto expand = [&](const char* layout) {
                QString s = QString::fromUtf8(layout);
                if (b.count > 1) s.replace('n', QString::number(k));
                return blockPins(s, pins);
            };
            sections.push_back({expand(b.in), expand(b.out)});
        }
    }
    const QFontMetricsF fm(font(14));
    double inW = 0, outW = 0;
    for (const auto& sec : sections) {
        for (const auto& b : sec.in) inW = std::max(inW, fm.horizontalAdvance(b.label));
        for (const auto& b : sec.out) outW = std::max(outW, fm.horizontalAdvance(b.label));
    }
    const double pitch = 26, gap = 22, lead = 40, numW = 36;
    const double boxW = std::max(110.0, std::ceil(inW + outW) + 44);
    double height = 20;
    for (const auto& sec : sections) height += double(std::max(sec.in.size(), sec.out.size())) * pitch + 12 + gap;
    const double left = 16 + numW + lead;
    Sheet s(int(left + boxW + lead + numW + 16), int(height));
    QPainter& p = s.p();
    double top = 20;
    for (const auto& sec : sections) {
        const size_t rows = std::max(sec.in.size(), sec.out.size());
        const QRectF box(left, top, boxW, double(rows) * pitch + 12);
        p.drawRect(box);
        auto side = [&](const std::vector<BlockPin>& list, bool isIn) {
            for (size_t i = 0; i < list.size(); ++i) {
                const BlockPin& b = list[i];
                const double y = box.top() + 6 + pitch * (double(i) + 0.5);
                const double edge = isIn ? box.left() : box.right(), dir = isIn ? -1 : 1;
                double from = edge;
                if (b.low) {
                    p.drawEllipse(QPointF(edge + dir * 5, y), 5, 5);
                    from += dir * 10;
                }
                p.drawLine(QPointF(from, y), QPointF(edge + dir * lead, y));
                const QString num = QString::number(b.number);
                if (isIn) text(p, QRectF(edge - lead - numW - 4, y - 12, numW, 24), num, 14, Qt::AlignRight | Qt::AlignVCenter);
                else text(p, QRectF(edge + lead + 4, y - 12, numW, 24), num, 14, Qt::AlignLeft | Qt::AlignVCenter);
                double inset = 6;
                if (b.edge) {
                    p.drawPolyline(QPolygonF({QPointF(edge, y - 6), QPointF(edge - dir * 10, y), QPointF(edge, y + 6)}));
                    inset = 14;
                }
                const QRectF r = isIn ? QRectF(edge + inset, y - 12, boxW / 2, 24) : QRectF(edge - inset - boxW / 2, y - 12, boxW / 2, 24);
                text(p, r, b.label, 14, (isIn ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            }
        };
        side(sec.in, true);
        side(sec.out, false);
        top = box.bottom() + gap;
    }
    save(s, name);
}

// The gate parts of both series: mark, inverted output, Schmitt-trigger inputs.
struct GateKind {
    const char* mark;
    bool invert;
    bool schmitt = false;
};
const std::map<QString, GateKind> kGates7400{
    {"00", {"&", true}},      {"02", {"\u22651", true}}, {"04", {"1", true}},        {"08", {"&", false}},
    {"10", {"&", true}},      {"11", {"&", false}},      {"14", {"1", true, true}},  {"20", {"&", true}},
    {"27", {"\u22651", true}}, {"30", {"&", true}},      {"32", {"\u22651", false}}, {"86", {"=1", false}},
    {"132", {"&", true, true}}, {"125", {"1", false}},   {"126", {"1", false}},
};
const std::map<QString, GateKind> kGates4000{
    {"4001", {"\u22651", true}}, {"4002", {"\u22651", true}}, {"4011", {"&", true}},        {"4012", {"&", true}},
    {"4023", {"&", true}},       {"4025", {"\u22651", true}}, {"4030", {"=1", false}},      {"4049", {"1", true}},
    {"4050", {"1", false}},      {"4069", {"1", true}},       {"4070", {"=1", false}},      {"4071", {"\u22651", false}},
    {"4072", {"\u22651", false}}, {"4073", {"&", false}},     {"4075", {"\u22651", false}}, {"4077", {"=1", true}},
    {"4081", {"&", false}},      {"4082", {"&", false}},      {"4093", {"&", true, true}},
};

// Logic symbols of the 7400 parts that are not plain gates (Nexperia's pin names).
const std::map<QString, std::vector<Block>> kBlocks7400{
    {"74", {{"nD >nCP ~nSD ~nRD", "nQ nQ\u0305", 2}}},
    {"107", {{"nJ ~>nCP nK ~nR", "nQ nQ\u0305", 2}}},
    {"109", {{"nJ ~nK >nCP ~nSD ~nRD", "nQ nQ\u0305", 2}}},
    {"112", {{"nJ ~>nCP nK ~nSD ~nRD", "nQ nQ\u0305", 2}}},
    {"123", {{"~nA nB ~nRD nCEXT nREXT/CEXT", "nQ nQ\u0305", 2}}},
    {"138", {{"A0 A1 A2 ~E1 ~E2 E3", "~Y0 ~Y1 ~Y2 ~Y3 ~Y4 ~Y5 ~Y6 ~Y7"}}},
    {"139", {{"nA0 nA1 ~nE", "~nY0 ~nY1 ~nY2 ~nY3", 2}}},
    {"151", {{"I0 I1 I2 I3 I4 I5 I6 I7 S0 S1 S2 ~E", "Y Y\u0305"}}},
    {"153", {{"nI0 nI1 nI2 nI3 S0 S1 ~nE", "nY", 2}}},
    {"157", {{"1I0 1I1 2I0 2I1 3I0 3I1 4I0 4I1 S ~E", "1Y 2Y 3Y 4Y"}}},
    {"161", {{"D0 D1 D2 D3 >CP CEP CET ~PE ~MR", "Q0 Q1 Q2 Q3 TC"}}},
    {"163", {{"D0 D1 D2 D3 >CP CEP CET ~PE ~MR", "Q0 Q1 Q2 Q3 TC"}}},
    {"164", {{"DSA DSB >CP ~MR", "Q0 Q1 Q2 Q3 Q4 Q5 Q6 Q7"}}},
    {"165", {{"D0 D1 D2 D3 D4 D5 D6 D7 DS >CP ~CE ~PL", "Q7 Q7\u0305"}}},
    {"173", {{"D0 D1 D2 D3 >CP ~E1 ~E2 MR ~OE1 ~OE2", "Q0 Q1 Q2 Q3"}}},
    {"174", {{"D0 D1 D2 D3 D4 D5 >CP ~MR", "Q0 Q1 Q2 Q3 Q4 Q5"}}},
    {"175", {{"D0 D1 D2 D3 >CP ~MR", "Q0 Q0\u0305 Q1 Q1\u0305 Q2 Q2\u0305 Q3 Q3\u0305"}}},
    {"191", {{"D0 D1 D2 D3 >CP ~CE U/D ~PL", "Q0 Q1 Q2 Q3 TC ~RC"}}},
    {"193", {{"D0 D1 D2 D3 >CPU >CPD ~PL MR", "Q0 Q1 Q2 Q3 ~TCU ~TCD"}}},
    {"238", {{"A0 A1 A2 ~E1 ~E2 E3", "Y0 Y1 Y2 Y3 Y4 Y5 Y6 Y7"}}},
    {"240", {{"nA0 nA1 nA2 nA3 ~nOE", "~nY0 ~nY1 ~nY2 ~nY3", 2}}},
    {"241", {{"1A0 1A1 1A2 1A3 ~1OE", "1Y0 1Y1 1Y2 1Y3"}, {"2A0 2A1 2A2 2A3 2OE", "2Y0 2Y1 2Y2 2Y3"}}},
    {"244", {{"nA0 nA1 nA2 nA3 ~nOE", "nY0 nY1 nY2 nY3", 2}}},
    {"245", {{"A0 A1 A2 A3 A4 A5 A6 A7 DIR ~OE", "B0 B1 B2 B3 B4 B5 B6 B7"}}},
    {"259", {{"D A0 A1 A2 ~LE ~MR", "Q0 Q1 Q2 Q3 Q4 Q5 Q6 Q7"}}},
    {"273", {{"D0 D1 D2 D3 D4 D5 D6 D7 >CP ~MR", "Q0 Q1 Q2 Q3 Q4 Q5 Q6 Q7"}}},
    {"373", {{"D0 D1 D2 D3 D4 D5 D6 D7 LE ~OE", "Q0 Q1 Q2 Q3 Q4 Q5 Q6 Q7"}}},
    {"374", {{"D0 D1 D2 D3 D4 D5 D6 D7 >CP ~OE", "Q0 Q1 Q2 Q3 Q4 Q5 Q6 Q7"}}},
    {"393", {{"~>nCP nMR", "nQ0 nQ1 nQ2 nQ3", 2}}},
    {"541", {{"A0 A1 A2 A3 A4 A5 A6 A7 ~OE1 ~OE2", "Y0 Y1 Y2 Y3 Y4 Y5 Y6 Y7"}}},
    {"573", {{"D0 D1 D2 D3 D4 D5 D6 D7 LE ~OE", "Q0 Q1 Q2 Q3 Q4 Q5 Q6 Q7"}}},
    {"574", {{"D0 D1 D2 D3 D4 D5 D6 D7 >CP ~OE", "Q0 Q1 Q2 Q3 Q4 Q5 Q6 Q7"}}},
    {"595", {{"DS >SHCP >STCP ~MR ~OE", "Q0 Q1 Q2 Q3 Q4 Q5 Q6 Q7 Q7S"}}},
    {"4017", {{">CP0 ~CP1 MR", "Q0 Q1 Q2 Q3 Q4 Q5 Q6 Q7 Q8 Q9 ~Q5-9"}}},
    {"4040", {{"~>CP MR", "Q0 Q1 Q2 Q3 Q4 Q5 Q6 Q7 Q8 Q9 Q10 Q11"}}},
    {"4051", {{"S0 S1 S2 ~E Z", "Y0 Y1 Y2 Y3 Y4 Y5 Y6 Y7"}}},
    {"4052", {{"S0 S1 ~E 1Z 2Z", "1Y0 1Y1 1Y2 1Y3 2Y0 2Y1 2Y2 2Y3"}}},
    {"4053", {{"S1 S2 S3 ~E 1Z 2Z 3Z", "1Y0 1Y1 2Y0 2Y1 3Y0 3Y1"}}},
    {"4060", {{"~>RS MR", "RTC CTC Q3 Q4 Q5 Q6 Q7 Q8 Q9 Q11 Q12 Q13"}}},
    {"4066", {{"nE nY", "nZ", 4}}},
    {"4094", {{"D >CP STR OE", "QP0 QP1 QP2 QP3 QP4 QP5 QP6 QP7 QS1 QS2"}}},
};

// Functional diagrams of the 4000B parts that are not plain gates (TI's pin names).
const std::map<QString, std::vector<Block>> kBlocks4000{
    {"4013", {{"nD >nCP nS nR", "nQ nQ\u0305", 2}}},
    {"4015", {{"DA >CLKA RSTA", "Q1A Q2A Q3A Q4A"}, {"DB >CLKB RSTB", "Q1B Q2B Q3B Q4B"}}},
    {"4017", {{">CP0 ~CP1 MR", "Q0 Q1 Q2 Q3 Q4 Q5 Q6 Q7 Q8 Q9 CO"}}},
    {"4020", {{"~>CLK RST", "Q1 Q4 Q5 Q6 Q7 Q8 Q9 Q10 Q11 Q12 Q13 Q14"}}},
    {"4021", {{"P1 P2 P3 P4 P5 P6 P7 P8 SER >CLK P/S", "Q6 Q7 Q8"}}},
    {"4024", {{"~>CLK RST", "Q1 Q2 Q3 Q4 Q5 Q6 Q7"}}},
    {"4027", {{"nJ nK >nCLK nS nR", "nQ nQ\u0305", 2}}},
    {"4028", {{"A B C D", "Q0 Q1 Q2 Q3 Q4 Q5 Q6 Q7 Q8 Q9"}}},
    {"4029", {{"J1 J2 J3 J4 PE ~CI B/D U/D >CLK", "Q1 Q2 Q3 Q4 ~CO"}}},
    {"4040", {{"~>CLK RST", "Q1 Q2 Q3 Q4 Q5 Q6 Q7 Q8 Q9 Q10 Q11 Q12"}}},
    {"4046", {{"SIN CIN VCOIN INH C1A C1B R1 R2", "PC1 PC2 PP VCO SF Z"}}},
    {"4051", {{"A B C INH COM", "CH0 CH1 CH2 CH3 CH4 CH5 CH6 CH7"}}},
    {"4052", {{"A B INH X Y", "X0 X1 X2 X3 Y0 Y1 Y2 Y3"}}},
    {"4053", {{"A B C INH a b c", "ax ay bx by cx cy"}}},
    {"4060", {{"~>\u03c6I RST", "\u03c6O \u03c6O\u0305 Q4 Q5 Q6 Q7 Q8 Q9 Q10 Q12 Q13 Q14"}}},
    {"4066", {{"nE nY", "nZ", 4}}},
    {"4094", {{"D >CLK STR OE", "Q1 Q2 Q3 Q4 Q5 Q6 Q7 Q8 QS Q'S"}}},
    {"4098", {{"n+TR ~n-TR ~nRST nCX nRXCX", "nQ nQ\u0305", 2}}},
    {"4511", {{"A B C D ~LT ~BI LE", "a b c d e f g"}}},
    {"4518", {{">CLKA ENA RSTA", "1QA 2QA 3QA 4QA"}, {">CLKB ENB RSTB", "1QB 2QB 3QB 4QB"}}},
    {"4520", {{">CLKA ENA RSTA", "1QA 2QA 3QA 4QA"}, {">CLKB ENB RSTB", "1QB 2QB 3QB 4QB"}}},
    {"4538", {{"n+TR ~n-TR ~nRST nCX nRXCX", "nQ nQ\u0305", 2}}},
    {"4543", {{"A B C D LD PH BI", "a b c d e f g"}}},
};

// A gate part's symbol from its pin table, or a block part's from its sections.
void symbolFor(const QString& name, const QString& type, const QStringList& pins, const std::map<QString, GateKind>& gates,
               const std::map<QString, std::vector<Block>>& blocks) {
    if (auto g = gates.find(type); g != gates.end()) {
        gateSymbols(name, QString::fromUtf8(g->second.mark), g->second.invert, gatesFromPins(pins), g->second.schmitt, type == "125");
    } else if (auto b = blocks.find(type); b != blocks.end()) {
        blockSymbol(name, pins, b->second);
    } else {
        qWarning("no symbol for %s", qPrintable(type));
        ok = false;
    }
}

// Compact gate tables as Nexperia prints them: two inputs in full, more inputs
// one row per deciding input with the others "X".
std::vector<QStringList> gateTable(const GateKind& g, int inputs, bool orLike, bool xorLike) {
    std::vector<QStringList> rows;
    auto out = [&](bool v) { return QString(v != g.invert ? "H" : "L"); };
    if (inputs == 1) return {{"L", out(false)}, {"H", out(true)}};
    if (inputs == 2) {
        for (int a = 0; a < 2; ++a)
            for (int b = 0; b < 2; ++b)
                rows.push_back({a ? "H" : "L", b ? "H" : "L", out(xorLike ? a != b : orLike ? (a || b) : (a && b))});
        return rows;
    }
    // AND-like: any LOW decides; OR-like: any HIGH decides.
    for (int k = 0; k < inputs; ++k) {
        QStringList r;
        for (int i = 0; i < inputs; ++i) r << (i == k ? (orLike ? "H" : "L") : "X");
        r << out(orLike);
        rows.push_back(r);
    }
    QStringList all;
    for (int i = 0; i < inputs; ++i) all << (orLike ? "L" : "H");
    all << out(!orLike);
    rows.push_back(all);
    return rows;
}

// Function tables of the 7400 parts (Nexperia 74HC/HCT data sheets): H HIGH, L LOW,
// X don't care, Z high-impedance OFF, q the state before the clock edge, NC no change.
void functionTableFor(const QString& name, const QString& type) {
    if (auto g = kGates7400.find(type); g != kGates7400.end() && type != "125" && type != "126") {
        const std::vector<Gate> gates = gatesFromPins(kLogicPins.at(type));
        const int n = int(gates.front().in.size());
        QStringList head;
        const bool single = gates.size() == 1;
        for (int i = 0; i < n; ++i) head << (single ? QString(QChar('A' + i)) : "n" + QString(QChar('A' + i)));
        head << (single ? "Y" : "nY");
        const QString mark = QString::fromUtf8(g->second.mark);
        functionTable(name, head, gateTable(g->second, n, mark == "\u22651", mark == "=1"));
        return;
    }
    static const std::map<QString, std::vector<const char*>> tables{
        {"125", {"nOE nA nY", "L L L", "L H H", "H X Z"}},
        {"126", {"nOE nA nY", "H L L", "H H H", "L X Z"}},
        {"74", {"nSD nRD nCP nD nQ nQ\u0305", "L H X X H L", "H L X X L H", "L L X X H H", "H H ↑ L L H", "H H ↑ H H L"}},
        {"107", {"nR nCP nJ nK nQ nQ\u0305", "L X X X L H", "H ↓ L L q q\u0305", "H ↓ H L H L", "H ↓ L H L H",
                 "H ↓ H H q\u0305 q"}},
        {"109", {"nSD nRD nCP nJ nK\u0305 nQ nQ\u0305", "L H X X X H L", "H L X X X L H", "L L X X X H H", "H H ↑ L L L H",
                 "H H ↑ H L q\u0305 q", "H H ↑ L H q q\u0305", "H H ↑ H H H L"}},
        {"112", {"nSD nRD nCP nJ nK nQ nQ\u0305", "L H X X X H L", "H L X X X L H", "L L X X X H H", "H H ↓ L L q q\u0305",
                 "H H ↓ H L H L", "H H ↓ L H L H", "H H ↓ H H q\u0305 q"}},
        {"123", {"nRD nA nB nQ nQ\u0305", "L X X L H", "X H X L H", "X X L L H", "H L ↑ H_pulse L_pulse", "H ↓ H H_pulse L_pulse",
                 "↑ L H H_pulse L_pulse"}},
        {"138", {"E1 E2 E3 A0 A1 A2 Y0 Y1 Y2 Y3 Y4 Y5 Y6 Y7", "H X X X X X H H H H H H H H", "X H X X X X H H H H H H H H",
                 "X X L X X X H H H H H H H H", "L L H L L L L H H H H H H H", "L L H H L L H L H H H H H H",
                 "L L H L H L H H L H H H H H", "L L H H H L H H H L H H H H", "L L H L L H H H H H L H H H",
                 "L L H H L H H H H H H L H H", "L L H L H H H H H H H H L H", "L L H H H H H H H H H H H L"}},
        {"238", {"E1 E2 E3 A0 A1 A2 Y0 Y1 Y2 Y3 Y4 Y5 Y6 Y7", "H X X X X X L L L L L L L L", "X H X X X X L L L L L L L L",
                 "X X L X X X L L L L L L L L", "L L H L L L H L L L L L L L", "L L H H L L L H L L L L L L",
                 "L L H L H L L L H L L L L L", "L L H H H L L L L H L L L L", "L L H L L H L L L L H L L L",
                 "L L H H L H L L L L L H L L", "L L H L H H L L L L L L H L", "L L H H H H L L L L L L L H"}},
        {"139", {"nE nA0 nA1 nY0 nY1 nY2 nY3", "H X X H H H H", "L L L L H H H", "L H L H L H H", "L L H H H L H",
                 "L H H H H H L"}},
        {"151", {"E S2 S1 S0 Y Y\u0305", "H X X X L H", "L L L L I0 I\u03050", "L L L H I1 I\u03051", "L L H L I2 I\u03052",
                 "L L H H I3 I\u03053", "L H L L I4 I\u03054", "L H L H I5 I\u03055", "L H H L I6 I\u03056", "L H H H I7 I\u03057"}},
        {"153", {"nE S1 S0 nY", "H X X L", "L L L nI0", "L L H nI1", "L H L nI2", "L H H nI3"}},
        {"157", {"E S nY", "H X L", "L L nI0", "L H nI1"}},
        {"161", {"MR CP CEP CET PE Qn", "L X X X X L", "H ↑ X X L Dn", "H ↑ H H H count", "H X L X H q", "H X X L H q"}},
        {"163", {"MR CP CEP CET PE Qn", "L ↑ X X X L", "H ↑ X X L Dn", "H ↑ H H H count", "H X L X H q", "H X X L H q"}},
        {"164", {"MR CP DSA DSB Q0 Q1_to_Q7", "L X X X L L_to_L", "H ↑ L L L q0_to_q6", "H ↑ L H L q0_to_q6",
                 "H ↑ H L L q0_to_q6", "H ↑ H H H q0_to_q6"}},
        {"165", {"PL CE CP DS Dn Q0 Q1_to_Q6 Q7 Q7\u0305", "L X X X L L L L H", "L X X X H H H H L",
                 "H L ↑ L X L q0_to_q5 q6 q\u03056", "H L ↑ H X H q0_to_q5 q6 q\u03056", "H H X X X q0 q1_to_q6 q7 q\u03057"}},
        {"173", {"OE1 OE2 MR CP E1 E2 Dn Qn", "H X X X X X X Z", "X H X X X X X Z", "L L H X X X X L", "L L L ↑ H X X q",
                 "L L L ↑ X H X q", "L L L ↑ L L L L", "L L L ↑ L L H H"}},
        {"174", {"MR CP Dn Qn", "L X X L", "H ↑ H H", "H ↑ L L"}},
        {"175", {"MR CP Dn Qn Q\u0305n", "L X X L H", "H ↑ H H L", "H ↑ L L H"}},
        {"191", {"PL CE U/D CP Qn", "L X X X Dn", "H L L ↑ count_up", "H L H ↑ count_down", "H H X X no_change"}},
        {"193", {"MR PL CPU CPD Qn", "H X X X L", "L L X X Dn", "L H ↑ H count_up", "L H H ↑ count_down", "L H H H no_change"}},
        {"240", {"nOE nAn nYn", "L L H", "L H L", "H X Z"}},
        {"241", {"1OE 1An 1Yn 2OE 2An 2Yn", "L L L H L L", "L H H H H H", "H X Z L X Z"}},
        {"244", {"nOE nAn nYn", "L L L", "L H H", "H X Z"}},
        {"245", {"OE DIR An Bn", "L L An_=_Bn input", "L H input Bn_=_An", "H X Z Z"}},
        {"259", {"MR LE addressed_Q other_Q", "L H L L", "L L D L", "H H q q", "H L D q"}},
        {"273", {"MR CP Dn Qn", "L X X L", "H ↑ H H", "H ↑ L L"}},
        {"373", {"OE LE Dn Qn", "L H L L", "L H H H", "L L X q", "H X X Z"}},
        {"573", {"OE LE Dn Qn", "L H L L", "L H H H", "L L X q", "H X X Z"}},
        {"374", {"OE CP Dn Qn", "L ↑ L L", "L ↑ H H", "L X X q", "H X X Z"}},
        {"574", {"OE CP Dn Qn", "L ↑ L L", "L ↑ H H", "L X X q", "H X X Z"}},
        {"393", {"nMR nCP nQ0_to_nQ3", "H X L", "L ↓ count", "L ↑ no_change"}},
        {"541", {"OE1 OE2 An Yn", "L L L L", "L L H H", "X H X Z", "H X X Z"}},
        {"595", {"SHCP STCP OE MR DS Q7S Qn", "X X L L X L NC", "X ↑ L L X L L", "X X H L X L Z", "↑ X L H H Q6S NC",
                 "X ↑ L H X NC QnS", "↑ ↑ L H X Q6S QnS"}},
        {"4017", {"MR CP0 CP1 operation", "H X X Q0_=_Q5-9_=_H;_Q1_to_Q9_=_L", "L H ↓ count", "L ↑ L count",
                  "L L X no_change", "L X H no_change", "L H ↑ no_change", "L ↓ L no_change"}},
        {"4040", {"CP MR Qn", "↑ L no_change", "↓ L count", "X H L"}},
        {"4060", {"RS MR Qn", "↑ L no_change", "↓ L count", "X H L"}},
        {"4051", {"E S2 S1 S0 channel_ON", "L L L L Y0_to_Z", "L L L H Y1_to_Z", "L L H L Y2_to_Z", "L L H H Y3_to_Z",
                  "L H L L Y4_to_Z", "L H L H Y5_to_Z", "L H H L Y6_to_Z", "L H H H Y7_to_Z", "H X X X none"}},
        {"4052", {"E S1 S0 channel_ON", "L L L nY0_to_nZ", "L L H nY1_to_nZ", "L H L nY2_to_nZ", "L H H nY3_to_nZ",
                  "H X X none"}},
        {"4053", {"E Sn channel_ON", "L L nY0_to_nZ", "L H nY1_to_nZ", "H X none"}},
        {"4066", {"nE switch", "L OFF", "H ON"}},
        {"4094", {"CP OE STR D QP0 QPn QS1 QS2", "↑ L X X Z Z Q6S NC", "↓ L X X Z Z NC QS1", "↑ H L X NC NC Q6S NC",
                  "↑ H H L L QPn-1 Q6S NC", "↑ H H H H QPn-1 Q6S NC", "↓ H H H NC NC NC QS1"}},
    };
    auto t = tables.find(type);
    if (t == tables.end()) {
        qWarning("no function table for %s", qPrintable(type));
        ok = false;
        return;
    }
    std::vector<QStringList> rows;
    for (const char* l : t->second) rows.push_back(tokens(l));
    const QStringList head = rows.front();
    rows.erase(rows.begin());
    functionTable(name, head, rows);
}

// The strings of one key over the records of a generated list, in file order.
QStringList listStrings(const QString& list, const QString& key) {
    QFile f(dir + "/" + list + ".plist");
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning("no list %s", qPrintable(list));
        ok = false;
        return {};
    }
    const QString xml = QString::fromUtf8(f.readAll());
    static const QRegularExpression any("<key>(\\w+)</key>\\s*<string>([^<]*)</string>");
    QStringList out;
    for (auto it = any.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1) == key) out << m.captured(2);
    }
    return out;
}

// Every picture the two logic lists name, for the parts the lists hold: the
// pictures are shared where the screens share them (HC with HCT, AHC with AHCT,
// one per short name of the 4000 parts).
void logicPictures() {
    struct Family {
        const char* list;
        const char* prefix;  // empty: the picture prefix is the full name
    };
    const Family families[] = {{"74xxLVData", ""},     {"74xxLVCData", ""},   {"74xxHCData", "74HCT"},
                               {"74xxHCTData", "74HCT"}, {"74xxAHCData", "74AHCT"}, {"74xxAHCTData", "74AHCT"}};
    std::map<QString, QString> parts;  // picture prefix -> type
    for (const Family& f : families) {
        const QStringList types = listStrings(f.list, "Type"), names = listStrings(f.list, "FullName");
        for (int i = 0; i < types.size(); ++i) parts[*f.prefix ? QString(f.prefix) + types[i] : names.value(i)] = types[i];
    }
    for (const auto& [prefix, type] : parts) {
        if (!kLogicPins.count(type)) {
            qWarning("no pins for %s", qPrintable(type));
            ok = false;
            continue;
        }
        pinning(prefix + "_Pinning01", kLogicPins.at(type));
        functionTableFor(prefix + "_FunctionTable", type);
        symbolFor(prefix + "_LogicSymbols", type, kLogicPins.at(type), kGates7400, kBlocks7400);
    }
    QStringList shortNames = listStrings("4000-series", "ShortName");
    shortNames.removeDuplicates();
    for (const QString& s : shortNames) {
        if (!kCmosPins.count(s)) {
            qWarning("no pins for %s", qPrintable(s));
            ok = false;
            continue;
        }
        pinning(s + "_Pinning01", kCmosPins.at(s));
        symbolFor(s + "_FunctionalDiagram", s, kCmosPins.at(s), kGates4000, kBlocks4000);
    }
}
}  // namespace

int main(int argc, char** argv) { return run(argc, argv, {logicPictures}); }
