// Draws the pictures of the component lists into the resources folder:
// package outlines (top views, from the outline dimensions' proportions),
// pinning diagrams from pin tables, circuit symbols and the three SMD size
// drawings. Black lines on a transparent ground. The logic parts' pinnings,
// function tables, logic symbols and functional diagrams are drawn for the
// parts the generated lists in that folder hold, so run it after make_lists.py.
//
//   g++ -std=c++20 -fPIC lists.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_lists
//   QT_QPA_PLATFORM=offscreen /tmp/draw_lists ..
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringList>

#include <map>
#include <vector>

#include "logic_pins.h"
#include "schematic_kit.h"

using namespace schem;

namespace {

QString dir;
bool ok = true;

void text(QPainter& p, const QRectF& r, const QString& t, double px = 15, Qt::Alignment a = Qt::AlignCenter) {
    p.save();
    p.setFont(font(px));
    p.drawText(r, a, t);
    p.restore();
}

void save(Sheet& s, const QString& name) { ok &= s.save(dir, name); }

// ---- package outlines --------------------------------------------------------

// A dual-row package seen from above: `pins` leads, half on each long side,
// pin 1 marked by a dot. `through` draws the wide leads of a DIP.
void dualRowBody(QPainter& p, double cy, int pins, double bodyW, double bodyH, bool through, const QString& caption) {
    const int side = pins / 2;
    const QRectF body(210 - bodyW / 2, cy - bodyH / 2, bodyW, bodyH);
    const double pitch = bodyW / side, lead = through ? pitch * 0.45 : pitch * 0.35, len = through ? 14 : 18;
    for (int i = 0; i < side; ++i) {
        const double x = body.left() + pitch * (i + 0.5);
        p.drawRect(QRectF(x - lead / 2, body.bottom(), lead, len));
        p.drawRect(QRectF(x - lead / 2, body.top() - len, lead, len));
    }
    p.save();
    p.setBrush(Qt::white);
    p.drawRoundedRect(body, 4, 4);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(body.left() + 12, body.bottom() - 12), 4, 4);
    p.restore();
    if (through) p.drawArc(QRectF(body.left() - 10, body.center().y() - 10, 20, 20), 90 * 16, -180 * 16);
    text(p, body, caption, 16);
    text(p, QRectF(0, cy + 95, 420, 30), QStringLiteral("%1 pins, top view").arg(pins), 14);
}

void dualRow(const QString& name, int pins, double bodyW, double bodyH, bool through, const QString& caption) {
    Sheet s(420, 260);
    dualRowBody(s.p(), 120, pins, bodyW, bodyH, through, caption);
    save(s, name);
}

// One package code for two lengths (TI names its 14- and 16-pin PDIP "N", its SOIC "D").
void dualRowPair(const QString& name, double bodyH, bool through, const QString& caption) {
    Sheet s(420, 500);
    dualRowBody(s.p(), 120, 14, through ? 265 : 245, bodyH, through, caption);
    dualRowBody(s.p(), 370, 16, through ? 300 : 280, bodyH, through, caption);
    save(s, name);
}

// A square package with leads on all four sides.
void quad(const QString& name, int pins, const QString& caption) {
    Sheet s(420, 320);
    QPainter& p = s.p();
    const int side = pins / 4;
    const QRectF body(110, 60, 200, 200);
    const double pitch = body.width() / side, lead = pitch * 0.4;
    for (int i = 0; i < side; ++i) {
        const double o = pitch * (i + 0.5);
        p.drawRect(QRectF(body.left() + o - lead / 2, body.top() - 16, lead, 16));
        p.drawRect(QRectF(body.left() + o - lead / 2, body.bottom(), lead, 16));
        p.drawRect(QRectF(body.left() - 16, body.top() + o - lead / 2, 16, lead));
        p.drawRect(QRectF(body.right(), body.top() + o - lead / 2, 16, lead));
    }
    p.save();
    p.setBrush(Qt::white);
    p.drawRect(body);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(body.left() + 16, body.top() + 16), 5, 5);
    p.restore();
    text(p, body, caption, 16);
    text(p, QRectF(0, 285, 420, 30), QStringLiteral("%1 pins, top view").arg(pins), 14);
    save(s, name);
}

// Small-outline transistor packages: three, five or six leads.
void sot23(const QString& name, int leads, const QString& caption) {
    Sheet s(420, 260);
    QPainter& p = s.p();
    const QRectF body(130, 85, 160, 70);
    auto lead = [&](double x, bool top) { p.drawRect(QRectF(x - 9, top ? body.top() - 30 : body.bottom(), 18, 30)); };
    if (leads == 3) {
        lead(body.left() + 30, false);
        lead(body.right() - 30, false);
        lead(body.center().x(), true);
    } else if (leads == 4) {  // SOT143B: the wide pin 1, then anticlockwise
        p.drawRect(QRectF(body.left() + 16, body.bottom(), 28, 30));
        lead(body.right() - 30, false);
        lead(body.right() - 30, true);
        lead(body.left() + 30, true);
    } else {
        for (double x : {body.left() + 25, body.center().x(), body.right() - 25}) lead(x, false);
        if (leads == 6) lead(body.center().x(), true);
        lead(body.left() + 25, true);
        lead(body.right() - 25, true);
    }
    p.save();
    p.setBrush(Qt::white);
    p.drawRect(body);
    p.restore();
    text(p, body, caption, 16);
    if (leads == 3) {
        text(p, QRectF(body.left() + 10, 195, 40, 20), "1", 14);
        text(p, QRectF(body.right() - 50, 195, 40, 20), "2", 14);
        text(p, QRectF(body.center().x() - 20, 25, 40, 20), "3", 14);
    } else if (leads == 4) {
        text(p, QRectF(body.left() + 10, 195, 40, 20), "1", 14);
        text(p, QRectF(body.right() - 50, 195, 40, 20), "2", 14);
        text(p, QRectF(body.right() - 50, 25, 40, 20), "3", 14);
        text(p, QRectF(body.left() + 10, 25, 40, 20), "4", 14);
    }
    text(p, QRectF(0, 220, 420, 30), "top view", 14);
    save(s, name);
}

// TO-92 from the front: the flat face with three leads.
void to92(const QString& name, const QString& caption) {
    Sheet s(420, 300);
    QPainter& p = s.p();
    QPainterPath body;
    body.moveTo(150, 150);
    body.lineTo(150, 70);
    body.arcTo(QRectF(150, 20, 120, 100), 180, -180);
    body.lineTo(270, 150);
    body.closeSubpath();
    p.drawPath(body);
    for (double x : {170.0, 210.0, 250.0}) p.drawRect(QRectF(x - 4, 150, 8, 110));
    text(p, QRectF(150, 80, 120, 60), caption, 15);
    for (int i = 0; i < 3; ++i) text(p, QRectF(150 + 40 * i, 265, 40, 20), QString::number(i + 1), 14);
    save(s, name);
}

// Power packages with a tab: TO-220 from the front, the surface-mount ones from above.
void tabbed(const QString& name, bool throughHole, int leads, const QString& caption) {
    Sheet s(420, 340);
    QPainter& p = s.p();
    if (throughHole) {
        p.drawRect(QRectF(140, 20, 140, 70));
        p.drawEllipse(QPointF(210, 52), 16, 16);
        p.drawRect(QRectF(140, 90, 140, 120));
        for (int i = 0; i < leads; ++i) p.drawRect(QRectF(165 + 45 * i - 5, 210, 10, 100));
        text(p, QRectF(140, 100, 140, 100), caption, 16);
        for (int i = 0; i < leads; ++i) text(p, QRectF(150 + 45 * i, 312, 30, 20), QString::number(i + 1), 14);
    } else {
        p.drawRect(QRectF(140, 20, 140, 50));  // tab
        p.save();
        p.setBrush(Qt::white);
        p.drawRect(QRectF(125, 70, 170, 150));
        p.restore();
        const double span = 130.0 / std::max(1, leads - 1);
        for (int i = 0; i < leads; ++i) p.drawRect(QRectF(145 + span * i - 8, 220, 16, 60));
        text(p, QRectF(125, 90, 170, 110), caption, 16);
        for (int i = 0; i < leads; ++i) text(p, QRectF(130 + span * i, 285, 30, 20), QString::number(i + 1), 14);
    }
    save(s, name);
}

// Axial lead packages: a body with the cathode band.
void axial(const QString& name, double len, double dia, const QString& caption) {
    Sheet s(420, 180);
    QPainter& p = s.p();
    const QRectF body(210 - len / 2, 80 - dia / 2, len, dia);
    p.drawLine(QPointF(20, 80), body.topLeft() + QPointF(0, dia / 2));
    p.drawLine(body.topRight() + QPointF(0, dia / 2), QPointF(400, 80));
    p.drawRoundedRect(body, dia / 4, dia / 4);
    p.save();
    p.setBrush(Qt::black);
    p.drawRect(QRectF(body.right() - len * 0.18, body.top(), len * 0.1, dia));
    p.restore();
    text(p, QRectF(0, 130, 420, 24), caption, 15);
    text(p, QRectF(body.right() - 40, body.top() - 26, 80, 20), "cathode", 13);
    save(s, name);
}

// A leadless glass cylinder with metal end caps and the cathode band.
void melf(const QString& name, const QString& caption) {
    Sheet s(420, 180);
    QPainter& p = s.p();
    const QRectF body(130, 50, 160, 60);
    p.drawRoundedRect(body, 10, 10);
    p.save();
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(QRectF(body.left(), body.top(), 22, body.height()));
    p.drawRect(QRectF(body.right() - 22, body.top(), 22, body.height()));
    p.setBrush(Qt::black);
    p.drawRect(QRectF(body.right() - 44, body.top(), 12, body.height()));
    p.restore();
    text(p, QRectF(0, 130, 420, 24), caption, 15);
    save(s, name);
}

// A two-terminal surface-mount diode from above, body in proportion to its
// outline, cathode band on the left. Leaded packages show their two end leads;
// a leadless one its two terminals under the body ends.
void smdDiode(const QString& name, double bodyW, double bodyH, bool leadless, const QString& caption) {
    Sheet s(420, 220);
    QPainter& p = s.p();
    const QRectF body(210 - bodyW / 2, 105 - bodyH / 2, bodyW, bodyH);
    if (!leadless)
        for (double x : {body.left() - 34, body.right()}) p.drawRect(QRectF(x, 105 - bodyH * 0.2, 34, bodyH * 0.4));
    p.save();
    p.setBrush(Qt::white);
    p.drawRect(body);
    if (leadless) {
        p.setBrush(QColor(160, 160, 160));
        for (double x : {body.left(), body.right() - bodyW * 0.22}) p.drawRect(QRectF(x, body.top(), bodyW * 0.22, bodyH));
    }
    p.setBrush(Qt::black);
    p.drawRect(QRectF(body.left() + bodyW * (leadless ? 0.26 : 0.08), body.top(), bodyW * 0.08, bodyH));
    p.restore();
    text(p, QRectF(0, 182, 420, 24), caption, 15);
    text(p, QRectF(body.left() - 60, body.top() - 28, 120, 20), "cathode", 13);
    save(s, name);
}

// A transistor package from above with what each pin is.
void transistorPinning(const QString& name, const QString& package, const QStringList& pins) {
    Sheet s(420, 300);
    QPainter& p = s.p();
    if (package == "sot23") {
        const QRectF body(130, 90, 160, 70);
        for (double x : {body.left() + 30, body.right() - 30}) p.drawRect(QRectF(x - 9, body.bottom(), 18, 30));
        p.drawRect(QRectF(body.center().x() - 9, body.top() - 30, 18, 30));
        p.drawRect(body);
        text(p, QRectF(body.left() - 20, 200, 100, 44), "1\n" + pins[0], 14);
        text(p, QRectF(body.right() - 80, 200, 100, 44), "2\n" + pins[1], 14);
        text(p, QRectF(body.center().x() + 14, 40, 120, 44), "3  " + pins[2], 14, Qt::AlignLeft | Qt::AlignVCenter);
        text(p, body, "SOT23", 16);
    } else {
        p.drawRect(QRectF(140, 20, 140, 50));
        p.drawRect(QRectF(125, 70, 170, 120));
        for (int i = 0; i < 3; ++i) {
            p.drawRect(QRectF(145 + 65 * i - 8, 190, 16, 50));
            text(p, QRectF(115 + 65 * i, 244, 60, 44), QString::number(i + 1) + "\n" + pins[i], 14);
        }
        text(p, QRectF(125, 70, 170, 120), package.toUpper(), 16);
        if (pins.size() > 3) text(p, QRectF(140, 20, 140, 50), "4  " + pins[3], 14);
    }
    save(s, name);
}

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

// ---- symbols -----------------------------------------------------------------

void bjtSymbol(const QString& name, Bipolar type, const QString& b, const QString& c, const QString& e) {
    Sheet s(300, 220);
    QPainter& p = s.p();
    const TransistorPins t = transistor(p, QPointF(150, 110), type);
    wire(p, t.base, t.base - QPointF(40, 0));
    wire(p, t.collector, t.collector - QPointF(0, 30));
    wire(p, t.emitter, t.emitter + QPointF(0, 30));
    text(p, QRectF(20, 98, 60, 24), b, 15, Qt::AlignRight | Qt::AlignVCenter);
    text(p, QRectF(170, 30, 110, 24), c, 15, Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(170, 166, 110, 24), e, 15, Qt::AlignLeft | Qt::AlignVCenter);
    save(s, name);
}

// A diode from a to b (anode to cathode), bent kinds of cathode bar.
void diodeBody(QPainter& p, QPointF a, QPointF b, int bar) {  // 0 plain, 1 Schottky, 2 Zener
    const QLineF l(a, b);
    const QPointF u = (b - a) / l.length(), n(-u.y(), u.x());
    const QPointF m = (a + b) / 2, tip = m + u * 12, base = m - u * 12;
    wire(p, a, base);
    wire(p, tip, b);
    p.save();
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({base + n * 13, base - n * 13, tip}));
    p.restore();
    p.drawLine(tip + n * 13, tip - n * 13);
    if (bar == 1) {
        p.drawLine(tip + n * 13, tip + n * 13 - u * 6);
        p.drawLine(tip - n * 13, tip - n * 13 + u * 6);
    } else if (bar == 2) {
        p.drawLine(tip + n * 13, tip + n * 13 - u * 6);
    }
}

void diodeSymbol(const QString& code, int bar, int arrangement) {  // 0 single, 1 series, 2 common cathode, 3 common anode, 4 isolated pair
    Sheet s(360, 200);
    QPainter& p = s.p();
    if (arrangement == 4) {
        for (int d = 0; d < 2; ++d) {
            const double y = 60 + 80 * d;
            diodeBody(p, QPointF(60, y), QPointF(300, y), bar);
            text(p, QRectF(20, y + 6, 60, 24), QStringLiteral("A%1").arg(d + 1));
            text(p, QRectF(280, y + 6, 60, 24), QStringLiteral("K%1").arg(d + 1));
        }
    } else if (arrangement == 0) {
        diodeBody(p, QPointF(60, 100), QPointF(300, 100), bar);
        text(p, QRectF(30, 110, 60, 24), "A");
        text(p, QRectF(270, 110, 60, 24), "K");
    } else if (arrangement == 1) {
        diodeBody(p, QPointF(30, 100), QPointF(180, 100), bar);
        diodeBody(p, QPointF(180, 100), QPointF(330, 100), bar);
        dot(p, QPointF(180, 100));
        wire(p, QPointF(180, 100), QPointF(180, 160));
        text(p, QRectF(0, 110, 60, 24), "1");
        text(p, QRectF(300, 110, 60, 24), "2");
        text(p, QRectF(190, 150, 40, 24), "3");
    } else {
        const bool cc = arrangement == 2;
        const QPointF mid(180, 100);
        if (cc) {
            diodeBody(p, QPointF(30, 100), mid, bar);
            diodeBody(p, QPointF(330, 100), mid, bar);
        } else {
            diodeBody(p, mid, QPointF(30, 100), bar);
            diodeBody(p, mid, QPointF(330, 100), bar);
        }
        dot(p, mid);
        wire(p, mid, QPointF(180, 160));
        text(p, QRectF(0, 110, 60, 24), "1");
        text(p, QRectF(300, 110, 60, 24), "2");
        text(p, QRectF(190, 150, 40, 24), "3");
    }
    save(s, "diode_" + code + "_Symbol");
}

// Enhancement MOSFET: gate left, drain up, source down, body arrow by channel.
void fetSymbol(const QString& name, bool nChannel) {
    Sheet s(300, 240);
    QPainter& p = s.p();
    const double gx = 120, cx = 134;
    wire(p, QPointF(40, 150), QPointF(gx, 150));
    wire(p, QPointF(gx, 80), QPointF(gx, 160));
    for (double y : {80.0, 120.0, 160.0}) p.drawLine(QPointF(cx, y - 12), QPointF(cx, y + 12));
    wire(p, {QPointF(cx, 80), QPointF(190, 80), QPointF(190, 30)});
    wire(p, {QPointF(cx, 160), QPointF(190, 160), QPointF(190, 210)});
    wire(p, {QPointF(cx, 120), QPointF(190, 120), QPointF(190, 160)});
    dot(p, QPointF(190, 160));
    p.save();
    p.setBrush(Qt::black);
    const double from = nChannel ? 175 : 140, to = nChannel ? 140 : 175;
    const double dir = to > from ? 1 : -1;
    p.drawPolygon(QPolygonF({QPointF(to, 120), QPointF(to - dir * 12, 114), QPointF(to - dir * 12, 126)}));
    p.restore();
    text(p, QRectF(10, 150, 40, 24), "G");
    text(p, QRectF(200, 20, 40, 24), "D");
    text(p, QRectF(200, 196, 40, 24), "S");
    save(s, name);
}

// ---- SMD size drawings -------------------------------------------------------

void dimension(QPainter& p, QPointF a, QPointF b, const QString& t, bool vertical) {
    arrow(p, (a + b) / 2, a, 8);
    arrow(p, (a + b) / 2, b, 8);
    if (vertical) text(p, QRectF(a.x() + 8, (a.y() + b.y()) / 2 - 12, 30, 24), t, 16, Qt::AlignLeft | Qt::AlignVCenter);
    else text(p, QRectF((a.x() + b.x()) / 2 - 20, a.y() + 4, 40, 24), t, 16);
}

void chip(const QString& name, int kind) {  // 0 resistor, 1 capacitor, 2 inductor
    Sheet s(440, 260);
    QPainter& p = s.p();
    const QRectF body(80, 50, 260, 130);
    p.drawRect(body);
    p.save();
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(QRectF(body.left(), body.top(), 40, body.height()));
    p.drawRect(QRectF(body.right() - 40, body.top(), 40, body.height()));
    p.restore();
    const QRectF mid(body.left() + 40, body.top(), body.width() - 80, body.height());
    if (kind == 0) {
        p.save();
        p.setBrush(Qt::black);
        p.drawRect(mid.adjusted(10, 25, -10, -25));
        p.restore();
        text(p, mid.adjusted(10, 25, -10, -25).translated(0, 0), "", 14);
    } else if (kind == 1) {
        for (int i = 1; i < 6; ++i) p.drawLine(QPointF(mid.left() + 8, mid.top() + i * mid.height() / 6), QPointF(mid.right() - 8, mid.top() + i * mid.height() / 6));
    } else {
        for (int i = 0; i < 5; ++i) p.drawArc(QRectF(mid.left() + 10 + i * (mid.width() - 20) / 5, mid.center().y() - 20, (mid.width() - 20) / 5, 40), 0, 180 * 16);
    }
    dimension(p, QPointF(body.left(), 215), QPointF(body.right(), 215), "L", false);
    dimension(p, QPointF(370, body.top()), QPointF(370, body.bottom()), "W", true);
    save(s, name);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    // Nexperia outlines of the logic parts.
    dualRow("SOT108-1", 14, 260, 120, false, "SO14\nSOT108-1");
    dualRow("SOT109-1", 16, 280, 120, false, "SO16\nSOT109-1");
    dualRow("SOT163-1", 20, 300, 130, false, "SO20\nSOT163-1");
    dualRow("SOT402-1", 14, 220, 110, false, "TSSOP14\nSOT402-1");
    dualRow("SOT403-1", 16, 230, 110, false, "TSSOP16\nSOT403-1");
    dualRow("SOT360-1", 20, 250, 110, false, "TSSOP20\nSOT360-1");
    // TI's 4000B packages (picture named by TI's package code).
    dualRowPair("N", 100, true, "PDIP (N)");
    dualRowPair("D", 120, false, "SOIC (D)");
    // Microcontroller and IC packages by name.
    for (int n : {8, 18, 20, 28, 40}) dualRow(QStringLiteral("PDIP-%1").arg(n), n, 60 + n * 11, 100, true, QStringLiteral("PDIP-%1").arg(n));
    for (int n : {8, 14, 16, 18, 20, 28}) dualRow(QStringLiteral("SOIC-%1").arg(n), n, 80 + n * 11, 120, false, QStringLiteral("SOIC-%1").arg(n));
    for (int n : {8, 14}) dualRow(QStringLiteral("TSSOP-%1").arg(n), n, 60 + n * 10, 110, false, QStringLiteral("TSSOP-%1").arg(n));
    dualRow("MSOP-8", 8, 140, 130, false, "MSOP-8");
    dualRow("SSOP-20", 20, 260, 130, false, "SSOP-20");
    for (int n : {32, 44, 64, 100}) quad(QStringLiteral("TQFP-%1").arg(n), n, QStringLiteral("TQFP-%1").arg(n));
    sot23("SOT-23-3", 3, "SOT-23-3");
    sot23("SOT-23-5", 5, "SOT-23-5");
    sot23("SOT-23-6", 6, "SOT-23-6");
    sot23("SOT23", 3, "SOT23");
    sot23("sot23", 3, "SOT23");
    to92("sot54", "SOT54\n(TO-92)");
    to92("TO-92", "TO-92");
    tabbed("sot89", false, 3, "SOT89");
    tabbed("SOT-89", false, 3, "SOT-89");
    tabbed("sot223", false, 3, "SOT223");
    tabbed("SOT-223", false, 3, "SOT-223");
    tabbed("DDPAK", false, 5, "DDPAK");
    tabbed("TO-220AB", true, 3, "TO-220AB");
    // The regulator pictures: maker's prefix, package type.
    tabbed("TI-TO-220-package", true, 3, "TO-220");
    tabbed("TI-TO-263-package", false, 3, "TO-263");
    tabbed("TI-SOT-223-package", false, 3, "SOT-223");
    to92("TI-TO-92-package", "TO-92");
    sot23("TI-SOT-23-5-package", 5, "SOT-23-5");
    dualRow("TI-SOIC-8-package", 8, 170, 120, false, "SOIC-8");
    melf("SOD80C", "SOD80C (MiniMELF)");
    axial("SOD27", 110, 40, "SOD27 (DO-35), glass");
    axial("DO-41", 130, 60, "DO-41");
    axial("DO-201AD", 170, 90, "DO-201AD");
    // Small-signal diode outlines (Nexperia body sizes, top view).
    sot23("SOT323", 3, "SOT323");
    sot23("SOT143B", 4, "SOT143B");
    smdDiode("SOD323", 128, 94, false, "SOD323 (SC-76)");
    smdDiode("SOD323F", 128, 94, false, "SOD323F (SC-90), flat leads");
    smdDiode("SOD523", 90, 60, false, "SOD523 (SC-79)");
    smdDiode("SOD123F", 195, 120, false, "SOD123F, flat leads");
    smdDiode("SOD882", 150, 90, true, "SOD882 (DFN1006-2), leadless");

    // Pins of the bipolar SOT23: 1 base, 2 emitter, 3 collector; SOT89: 1 emitter, 2 and
    // the tab collector, 3 base; SOT223: 1 base, 2 and the tab collector, 3 emitter.
    for (const char* pol : {"npn", "pnp"}) {
        transistorPinning(QStringLiteral("%1_sot23_Pinning").arg(pol), "sot23", {"base", "emitter", "collector"});
        transistorPinning(QStringLiteral("%1_sot89_Pinning").arg(pol), "sot89", {"emitter", "collector", "base"});
        transistorPinning(QStringLiteral("%1_sot223_Pinning").arg(pol), "sot223", {"base", "collector", "emitter", "collector"});
    }
    bjtSymbol("npn_sot23_Symbol", Bipolar::NPN, "B (1)", "C (3)", "E (2)");
    bjtSymbol("pnp_sot23_Symbol", Bipolar::PNP, "B (1)", "C (3)", "E (2)");
    for (const char* pkg : {"sot54", "sot89", "sot223"}) {
        bjtSymbol(QStringLiteral("npn_%1_Symbol").arg(pkg), Bipolar::NPN, "B", "C", "E");
        bjtSymbol(QStringLiteral("pnp_%1_Symbol").arg(pkg), Bipolar::PNP, "B", "C", "E");
    }
    diodeSymbol("single", 0, 0);
    diodeSymbol("series", 0, 1);
    diodeSymbol("cc", 0, 2);
    diodeSymbol("ca", 0, 3);
    diodeSymbol("schottky", 1, 0);
    diodeSymbol("schottky_series", 1, 1);
    diodeSymbol("schottky_cc", 1, 2);
    diodeSymbol("schottky_ca", 1, 3);
    diodeSymbol("schottky_pair", 1, 4);
    diodeSymbol("zener", 2, 0);
    fetSymbol("fet_n_Symbol", true);
    fetSymbol("fet_p_Symbol", false);
    logicPictures();
    chip("calc21_resistor", 0);
    chip("calc21_capacitor", 1);
    chip("calc21_inductor", 2);
    return ok ? 0 : 1;
}
