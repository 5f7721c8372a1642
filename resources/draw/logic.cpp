// Draws the pictures of the Sequential Logic and Logic Gates groups into the
// resources folder: the clocked circuits (European resistor boxes, "-us"
// zigzags, letter U or "-v" V on the supply), their timing diagrams for the
// rising and the falling edge, the seven-segment digits, the set/reset
// switch, the 0 and 1 digits, the gate symbols in IEC, ANSI and DIN shapes
// with their truth tables, and the subtool tiles. Black lines on a
// transparent ground; the dark appearance inverts them.
//
//   g++ -std=c++20 -fPIC logic.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_logic
//   QT_QPA_PLATFORM=offscreen /tmp/draw_logic ..
#include <QGuiApplication>

#include <array>
#include <functional>
#include <vector>

#include "schematic_kit.h"
#include "tile_kit.h"

using namespace schem;

namespace {

QString dir;

struct Look {
    ResistorStyle style = ResistorStyle::EU;
    bool v = false;      // voltage letter V instead of U
    bool text = true;    // tiles leave the names out
};

void name(QPainter& p, const Look& l, QPointF at, const QString& t, Qt::Alignment a = Qt::AlignCenter, double px = 13) {
    if (l.text) label(p, at, t, a, px);
}

// A name with a bar over it (Q-bar).
void barName(QPainter& p, const Look& l, QPointF at, const QString& t) {
    if (!l.text) return;
    label(p, at, t, Qt::AlignCenter, 13);
    const double w = QFontMetricsF(font(13)).horizontalAdvance(t);
    p.drawLine(QPointF(at.x() - w / 2, at.y() - 9), QPointF(at.x() + w / 2, at.y() - 9));
}

// A resistor short enough for the output leads.
void smallResistor(QPainter& p, QPointF a, QPointF b, const Look& l) {
    const double len = QLineF(a, b).length(), body = 26;
    const QPointF u = (b - a) / len, m = (a + b) / 2;
    p.drawLine(a, m - u * (body / 2));
    p.drawLine(m + u * (body / 2), b);
    p.save();
    p.translate(m);
    p.rotate(-QLineF(a, b).angle());
    if (l.style == ResistorStyle::EU) {
        p.drawRect(QRectF(-body / 2, -5, body, 10));
    } else {
        QPainterPath zig(QPointF(-body / 2, 0));
        for (int i = 0; i < 6; ++i) zig.lineTo(-body / 2 + body / 6 * (i + 0.5), i % 2 ? 5 : -5);
        zig.lineTo(body / 2, 0);
        p.drawPath(zig);
    }
    p.restore();
}

void smallGround(QPainter& p, QPointF at) {
    p.drawLine(at, at + QPointF(0, 5));
    for (int i = 0; i < 3; ++i) {
        const double half = 8 - 3 * i, y = at.y() + 5 + 3 * i;
        p.drawLine(QPointF(at.x() - half, y), QPointF(at.x() + half, y));
    }
}

// The LED's place: the screen lays its LED picture over the ring; the
// cathode goes to ground.
void ledSpot(QPainter& p, QPointF c) {
    p.save();
    p.setPen(pen(1));
    p.drawEllipse(c, 13, 13);
    p.restore();
    p.drawLine(c + QPointF(0, 13), c + QPointF(0, 17));
    smallGround(p, c + QPointF(0, 17));
}

struct Pin {
    QString name;
    double y;
    bool clock = false;  // edge marker
    bool bar = false;
};

// A flip-flop box with pins on both sides, leads 8 px long.
void box(QPainter& p, const Look& l, QRectF r, const QString& title, const std::vector<Pin>& left, const std::vector<Pin>& right) {
    p.drawRect(r);
    if (!title.isEmpty()) name(p, l, {r.center().x(), r.top() + 12}, title, Qt::AlignCenter, 11);
    for (const Pin& pin : left) {
        p.drawLine(QPointF(r.left() - 8, pin.y), QPointF(r.left(), pin.y));
        if (pin.clock) {
            p.drawPolyline(QPolygonF({QPointF(r.left(), pin.y - 5), QPointF(r.left() + 7, pin.y), QPointF(r.left(), pin.y + 5)}));
            name(p, l, {r.left() + 10, pin.y}, pin.name, Qt::AlignLeft | Qt::AlignVCenter, 11);
        } else {
            name(p, l, {r.left() + 4, pin.y}, pin.name, Qt::AlignLeft | Qt::AlignVCenter, 11);
        }
    }
    for (const Pin& pin : right) {
        p.drawLine(QPointF(r.right(), pin.y), QPointF(r.right() + 8, pin.y));
        const QPointF at(r.right() - 8, pin.y);
        if (pin.bar)
            barName(p, l, at, pin.name);
        else
            name(p, l, at, pin.name, Qt::AlignCenter, 11);
    }
}

// The clock source: a square-wave mark with "CLK" and its lead to `to`.
void clockSource(QPainter& p, const Look& l, QPointF at, QPointF to) {
    p.drawRect(QRectF(at.x(), at.y() - 9, 26, 18));
    p.drawPolyline(QPolygonF({at + QPointF(4, 5), at + QPointF(9, 5), at + QPointF(9, -5), at + QPointF(17, -5),
                              at + QPointF(17, 5), at + QPointF(22, 5)}));
    name(p, l, at + QPointF(13, 18), "CLK", Qt::AlignCenter, 10);
    const double mid = std::max(to.x() - 12, at.x() + 30);
    wire(p, {at + QPointF(26, 0), QPointF(mid, at.y()), QPointF(mid, to.y()), to});
}

void supply(QPainter& p, const Look& l, QPointF at) {
    terminal(p, at);
    name(p, l, at + QPointF(8, 0), l.v ? "+V_CC" : "+U_CC", Qt::AlignLeft | Qt::AlignVCenter, 12);
}

// Q and Q-bar to their LEDs through resistors.
void outputs(QPainter& p, const Look& l, double x, std::initializer_list<double> ys) {
    for (double y : ys) {
        wire(p, {QPointF(x, y), QPointF(x + 6, y)});
        smallResistor(p, {x + 6, y}, {250, y}, l);
        wire(p, {QPointF(250, y), QPointF(255, y)});
        ledSpot(p, {268, y});
    }
}

const QSize kCircuit(300, 180);

// Switch leads from the switch (overlay at x 16..64) to the input pin.
void switchLead(QPainter& p, double y, double pinX) { wire(p, QPointF(64, y), QPointF(pinX, y)); }

void srCircuit(QPainter& p, const Look& l) {
    supply(p, l, {12, 14});
    wire(p, {QPointF(40, 76), QPointF(40, 60), QPointF(112, 60)});
    wire(p, {QPointF(40, 104), QPointF(40, 120), QPointF(112, 120)});
    box(p, l, QRectF(120, 30, 72, 120), "", {{"S", 60}, {"C", 90, true}, {"R", 120}}, {{"Q", 60}, {"Q", 120, false, true}});
    clockSource(p, l, {8, 150}, {112, 90});  // its name inside the picture
    outputs(p, l, 200, {60, 120});
}

void jkCircuit(QPainter& p, const Look& l) {
    supply(p, l, {12, 14});
    switchLead(p, 50, 112);
    switchLead(p, 130, 112);
    box(p, l, QRectF(120, 30, 72, 120), "", {{"J", 50}, {"C", 90, true}, {"K", 130}}, {{"Q", 60}, {"Q", 120, false, true}});
    clockSource(p, l, {8, 90}, {112, 90});
    outputs(p, l, 200, {60, 120});
}

void dtCircuit(QPainter& p, const Look& l, const QString& in) {
    supply(p, l, {12, 14});
    switchLead(p, 60, 112);
    box(p, l, QRectF(120, 30, 72, 120), "", {{in, 60}, {"C", 120, true}}, {{"Q", 60}, {"Q", 120, false, true}});
    clockSource(p, l, {8, 150}, {112, 120});
    outputs(p, l, 200, {60, 120});
}

void dividerCircuit(QPainter& p, const Look& l) {
    supply(p, l, {60, 20});
    wire(p, {QPointF(60, 24), QPointF(60, 60), QPointF(112, 60)});
    dot(p, {60, 60});
    box(p, l, QRectF(120, 30, 72, 120), "", {{"T", 60}, {"C", 120, true}}, {{"Q", 60}, {"Q", 120, false, true}});
    clockSource(p, l, {8, 120}, {112, 120});
    name(p, l, {268, 100}, "f/2", Qt::AlignCenter, 12);
    outputs(p, l, 200, {60});
}

void counterCircuit(QPainter& p, const Look& l, bool down) {
    const double xs[] = {44, 118, 192}, w = 40;
    const char* names[] = {"Q_A", "Q_B", "Q_C"};
    supply(p, l, {8, 14});
    wire(p, {QPointF(8, 18), QPointF(8, 40), QPointF(xs[2] - 8, 40)});
    for (int i = 0; i < 3; ++i) {
        const double x = xs[i];
        wire(p, {QPointF(x - 8, 40), QPointF(x - 8, 80)});
        if (i < 2) dot(p, {x - 8, 40});
        box(p, l, QRectF(x, 60, w, 80), "", {{"T", 80}, {"C", 120, true}}, {{"Q", 80}, {"Q", 120, false, true}});
        // Up: Q clocks the next stage; down: Q-bar does. The same output is the count.
        const double outY = down ? 120 : 80, ox = x + w + 8, tx = ox + 10;
        wire(p, QPointF(ox, outY), QPointF(tx, outY));
        wire(p, QPointF(tx, outY), QPointF(tx, 166));
        name(p, l, {tx + 4, 168}, names[i], Qt::AlignLeft | Qt::AlignVCenter, 12);
        if (i < 2) {
            wire(p, QPointF(tx, 120), QPointF(xs[i + 1] - 8, 120));
            dot(p, {tx, 120});
        }
    }
    clockSource(p, l, {0, 150}, {36, 120});
}

void registerCircuit(QPainter& p, const Look& l) {
    const double xs[] = {72, 148, 224}, w = 40;
    supply(p, l, {8, 14});
    wire(p, QPointF(52, 60), QPointF(64, 60));
    for (int i = 0; i < 3; ++i) {
        const double x = xs[i];
        box(p, l, QRectF(x, 40, w, 100), "", {{"D", 60}, {"C", 120, true}}, {{"Q", 60}});
        const double ox = x + w + 8, tx = ox + 8;
        if (i < 2) {
            wire(p, QPointF(ox, 60), QPointF(xs[i + 1] - 8, 60));
            dot(p, {tx, 60});
        } else {
            wire(p, QPointF(ox, 60), QPointF(tx, 60));
        }
        wire(p, QPointF(tx, 60), QPointF(tx, 16));
        name(p, l, {tx + 4, 14}, QString("Q_%1").arg(i), Qt::AlignLeft | Qt::AlignVCenter, 12);
        wire(p, {QPointF(x - 12, 154), QPointF(x - 12, 120), QPointF(x - 8, 120)});
        if (i < 2) dot(p, {x - 12, 154});
    }
    clockSource(p, l, {0, 154}, {xs[2] - 12 + 12, 154});
}

using Draw = std::function<void(QPainter&, const Look&)>;

bool picture(const QString& file, QSize size, const Draw& draw, const Look& look) {
    Sheet sheet(size.width(), size.height());
    draw(sheet.p(), look);
    return sheet.save(dir, file);
}

// Every combination of the resistor symbol and the supply letter.
bool circuit(const QString& file, const Draw& draw, bool resistors) {
    bool ok = picture(file, kCircuit, draw, {}) && picture(file + "-v", kCircuit, draw, {ResistorStyle::EU, true});
    if (resistors)
        ok = ok && picture(file + "-us", kCircuit, draw, {ResistorStyle::US}) &&
             picture(file + "-us-v", kCircuit, draw, {ResistorStyle::US, true});
    return ok;
}

// ---- timing diagrams -------------------------------------------------------------

constexpr int kSlots = 32, kSlotW = 8, kLeft = 40, kRowH = 30;

bool clk(int s) { return (s / 2) % 2 == 1; }
bool activeAt(int s, bool rising) { return s > 0 && clk(s) != clk(s - 1) && clk(s) == rising; }

struct Signal {
    QString name;
    std::array<bool, kSlots> v{};
};

std::array<bool, kSlots> pattern(std::initializer_list<std::pair<int, int>> highRanges) {
    std::array<bool, kSlots> a{};
    for (auto [from, to] : highRanges)
        for (int s = from; s <= to && s < kSlots; ++s) a[size_t(s)] = true;
    return a;
}

bool diagram(const QString& file, const std::vector<Signal>& sigs, bool rising) {
    const int h = int(sigs.size() + 1) * kRowH + 10;
    Sheet sheet(kLeft + kSlots * kSlotW + 10, h);
    QPainter& p = sheet.p();
    std::vector<Signal> rows;
    Signal c{"CLK", {}};
    for (int s = 0; s < kSlots; ++s) c.v[size_t(s)] = clk(s);
    rows.push_back(c);
    rows.insert(rows.end(), sigs.begin(), sigs.end());
    // the active edges
    p.save();
    p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
    for (int s = 1; s < kSlots; ++s)
        if (activeAt(s, rising)) p.drawLine(QPointF(kLeft + s * kSlotW, 6), QPointF(kLeft + s * kSlotW, h - 4));
    p.restore();
    for (size_t r = 0; r < rows.size(); ++r) {
        const double top = 10 + r * kRowH, low = top + 18;
        label(p, {4, (top + low) / 2}, rows[r].name, Qt::AlignLeft | Qt::AlignVCenter, 13);
        QPolygonF line;
        for (int s = 0; s < kSlots; ++s) {
            const double y = rows[r].v[size_t(s)] ? top : low;
            line << QPointF(kLeft + s * kSlotW, y) << QPointF(kLeft + (s + 1) * kSlotW, y);
        }
        p.drawPolyline(line);
        if (r == 0)
            for (int s = 1; s < kSlots; ++s)
                if (activeAt(s, rising)) {
                    const double x = kLeft + s * kSlotW, m = (top + low) / 2;
                    p.save();
                    p.setBrush(Qt::black);
                    p.drawPolygon(QPolygonF({QPointF(x, rising ? m - 5 : m + 5), QPointF(x - 3, rising ? m + 1 : m - 1), QPointF(x + 3, rising ? m + 1 : m - 1)}));
                    p.restore();
                }
    }
    return sheet.save(dir, file);
}

// Q of a clocked circuit: `next(q, slot)` at every active edge, the inputs read just before it.
std::array<bool, kSlots> clocked(bool rising, bool q0, const std::function<bool(bool, int)>& next) {
    std::array<bool, kSlots> q{};
    bool cur = q0;
    for (int s = 0; s < kSlots; ++s) {
        if (activeAt(s, rising)) cur = next(cur, s - 1);
        q[size_t(s)] = cur;
    }
    return q;
}

std::array<bool, kSlots> inverted(const std::array<bool, kSlots>& a) {
    std::array<bool, kSlots> b{};
    for (size_t i = 0; i < a.size(); ++i) b[i] = !a[i];
    return b;
}

bool diagrams(int sub, int risingPic, const std::function<std::vector<Signal>(bool)>& make) {
    const QString base = QString("Calc33_sub%1_pic").arg(sub, 2, 10, QLatin1Char('0'));
    return diagram(base + QString("%1").arg(risingPic, 2, 10, QLatin1Char('0')), make(true), true) &&
           diagram(base + QString("%1").arg(risingPic + 1, 2, 10, QLatin1Char('0')), make(false), false);
}

std::vector<Signal> srSignals(bool rising) {
    const auto s = pattern({{3, 10}, {23, 31}});
    const auto q = clocked(rising, false, [&](bool, int t) { return s[size_t(t)]; });
    return {{"S", s}, {"R", inverted(s)}, {"Q", q}};
}
std::vector<Signal> jkSignals(bool rising) {
    const auto j = pattern({{0, 14}, {23, 31}});
    const auto k = pattern({{7, 18}, {27, 31}});
    const auto q = clocked(rising, false, [&](bool q, int t) {
        const bool J = j[size_t(t)], K = k[size_t(t)];
        return J && K ? !q : J ? true : K ? false : q;
    });
    return {{"J", j}, {"K", k}, {"Q", q}};
}
std::vector<Signal> dSignals(bool rising) {
    const auto d = pattern({{3, 12}, {21, 31}});
    return {{"D", d}, {"Q", clocked(rising, false, [&](bool, int t) { return d[size_t(t)]; })}};
}
std::vector<Signal> tSignals(bool rising) {
    const auto t = pattern({{0, 14}, {25, 31}});
    return {{"T", t}, {"Q", clocked(rising, false, [&](bool q, int s) { return t[size_t(s)] ? !q : q; })}};
}
std::vector<Signal> dividerSignals(bool rising) {
    return {{"Q", clocked(rising, false, [](bool q, int) { return !q; })}};
}
std::vector<Signal> counterSignals(bool rising, bool down) {
    std::array<bool, kSlots> a{}, b{}, c{};
    int n = down ? 0 : 0;
    for (int s = 0; s < kSlots; ++s) {
        if (activeAt(s, rising)) n = down ? (n + 7) % 8 : (n + 1) % 8;
        a[size_t(s)] = n & 1;
        b[size_t(s)] = n & 2;
        c[size_t(s)] = n & 4;
    }
    return {{"Q_A", a}, {"Q_B", b}, {"Q_C", c}};
}
std::vector<Signal> registerSignals(bool rising) {
    const auto d = pattern({{0, 14}, {27, 31}});
    std::array<bool, kSlots> q0{}, q1{}, q2{};
    int bits = 0;
    for (int s = 0; s < kSlots; ++s) {
        if (activeAt(s, rising)) bits = ((bits << 1) | (d[size_t(s - 1)] ? 1 : 0)) & 7;
        q0[size_t(s)] = bits & 1;
        q1[size_t(s)] = bits & 2;
        q2[size_t(s)] = bits & 4;
    }
    return {{"D", d}, {"Q_0", q0}, {"Q_1", q1}, {"Q_2", q2}};
}

// ---- digits and switches -------------------------------------------------------

bool sevenSegment(int n) {
    static const int segs[8] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07};  // a..g in bits 0..6
    Sheet sheet(30, 48);
    QPainter& p = sheet.p();
    p.setPen(Qt::NoPen);
    const QRectF bars[7] = {{7, 3, 16, 4}, {23, 7, 4, 16}, {23, 25, 4, 16}, {7, 41, 16, 4},
                            {3, 25, 4, 16}, {3, 7, 4, 16}, {7, 22, 16, 4}};
    for (int s = 0; s < 7; ++s) {
        p.setBrush((segs[n] >> s) & 1 ? QColor(255, 40, 30) : QColor(120, 120, 120, 60));
        p.drawRoundedRect(bars[s], 1.5, 1.5);
    }
    return sheet.save(dir, QString("Calc33_sub06_number%1").arg(n));
}

// The set/reset switch: a lever between R (left, normal) and S (right, selected).
bool srSwitch(const QString& file, bool set) {
    Sheet sheet(80, 44);
    QPainter& p = sheet.p();
    p.setBrush(set ? QColor(4, 200, 0) : QColor(150, 150, 150));
    p.drawRoundedRect(QRectF(4, 4, 72, 36), 18, 18);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(set ? 58 : 22, 22), 14, 14);
    p.setPen(pen(1));
    label(p, {set ? 58.0 : 22.0, 22}, set ? "S" : "R", Qt::AlignCenter, 14);
    return sheet.save(dir, file);
}

bool digitPicture(const QString& file, const QString& d) {
    Sheet sheet(40, 48);
    QPainter& p = sheet.p();
    QFont f("Nimbus Sans");
    f.setPixelSize(40);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 0, 40, 48), Qt::AlignCenter, d);
    return sheet.save(dir, file);
}

// ---- gate symbols -----------------------------------------------------------------

enum class G { Buf, Not, And, Or, Nand, Nor, Xor, Xnor };
const G kGates[8] = {G::Buf, G::Not, G::And, G::Or, G::Nand, G::Nor, G::Xor, G::Xnor};
bool twoInputs(G g) { return g != G::Buf && g != G::Not; }
bool negated(G g) { return g == G::Not || g == G::Nand || g == G::Nor || g == G::Xnor; }
enum class Std { IEC, ANSI, DIN };
const QSize kGate(140, 80);

void bubble(QPainter& p, QPointF at, bool filled) {
    p.save();
    p.setBrush(filled ? QBrush(Qt::black) : QBrush(Qt::white));
    p.drawEllipse(at + QPointF(5, 0), 5, 5);
    p.restore();
}

// Leads from the left edge to x = `in` and from `out` to the right edge.
void gateLeads(QPainter& p, G g, double in, double out, bool neg) {
    const double ys2[] = {20, 60};
    if (twoInputs(g))
        for (double y : ys2) p.drawLine(QPointF(0, y), QPointF(in, y));
    else
        p.drawLine(QPointF(0, 40), QPointF(in, 40));
    p.drawLine(QPointF(out + (neg ? 10 : 0), 40), QPointF(kGate.width(), 40));
}

void gateSymbol(QPainter& p, G g, Std st) {
    const bool neg = negated(g);
    const double l = 40, r = 100, t = 12, b = 68;
    if (st == Std::IEC) {
        p.drawRect(QRectF(l, t, r - l, b - t));
        const char* mark = g == G::And || g == G::Nand ? "&" : g == G::Or || g == G::Nor ? "≥1" : g == G::Xor ? "=1" : g == G::Xnor ? "=" : "1";
        label(p, {(l + r) / 2, t + 16}, mark, Qt::AlignCenter, 18);
        if (neg) bubble(p, {r, 40}, false);
        gateLeads(p, g, l, r, neg);
        return;
    }
    if (st == Std::ANSI) {
        QPainterPath body;
        double tip = r;
        if (!twoInputs(g)) {
            body.moveTo(l, t + 6);
            body.lineTo(r - 8, 40);
            body.lineTo(l, b - 6);
            body.closeSubpath();
            tip = r - 8;
        } else if (g == G::And || g == G::Nand) {
            body.moveTo(l, t);
            body.lineTo(l + 28, t);
            body.arcTo(QRectF(l + 28 - 28, t, 56, b - t), 90, -180);
            body.lineTo(l, b);
            body.closeSubpath();
            tip = l + 56;
        } else {
            body.moveTo(l - 4, t);
            body.quadTo(QPointF(l + 36, t), QPointF(r, 40));
            body.quadTo(QPointF(l + 36, b), QPointF(l - 4, b));
            body.quadTo(QPointF(l + 10, 40), QPointF(l - 4, t));
            if (g == G::Xor || g == G::Xnor) {
                body.moveTo(l - 12, t);
                body.quadTo(QPointF(l + 2, 40), QPointF(l - 12, b));
            }
        }
        p.drawPath(body);
        if (neg) bubble(p, {tip, 40}, false);
        gateLeads(p, g, l + (twoInputs(g) && !(g == G::And || g == G::Nand) ? 6 : 0), tip, neg);
        if (tip < r) p.drawLine(QPointF(tip + (neg ? 10 : 0), 40), QPointF(r, 40));
        return;
    }
    // DIN: half-round bodies, negation as a filled dot.
    QPainterPath body;
    const double cx = l + 20;
    body.moveTo(l, t);
    body.lineTo(cx, t);
    body.arcTo(QRectF(cx - 28, t, 56, b - t), 90, -180);
    body.lineTo(l, b);
    body.closeSubpath();
    p.drawPath(body);
    const double tip = cx + 28;
    if (g == G::Or || g == G::Nor || g == G::Xor || g == G::Xnor)
        p.drawArc(QRectF(cx - 20, t + 8, 40, b - t - 16), 90 * 16, -180 * 16);
    if (g == G::Xor || g == G::Xnor) p.drawLine(QPointF(l + 6, t), QPointF(l + 6, b));
    if (!twoInputs(g)) label(p, {cx + 4, 40}, "1", Qt::AlignCenter, 16);
    if (neg) bubble(p, {tip, 40}, true);
    gateLeads(p, g, l, tip, neg);
    if (tip + (neg ? 10 : 0) < r) p.drawLine(QPointF(tip + (neg ? 10 : 0), 40), QPointF(r, 40));
}

bool gatePicture(int sub, G g, Std st) {
    Sheet sheet(kGate.width(), kGate.height());
    gateSymbol(sheet.p(), g, st);
    const char* s = st == Std::IEC ? "IEC" : st == Std::ANSI ? "ANSI" : "DIN";
    return sheet.save(dir, QString("Calc34_sub%1_%2").arg(sub, 2, 10, QLatin1Char('0')).arg(s));
}

bool gateValue(G g, bool a, bool b) {
    switch (g) {
    case G::Buf: return a;
    case G::Not: return !a;
    case G::And: return a && b;
    case G::Or: return a || b;
    case G::Nand: return !(a && b);
    case G::Nor: return !(a || b);
    case G::Xor: return a != b;
    case G::Xnor: return a == b;
    }
    return false;
}

bool truthTable(int sub, G g) {
    const bool two = twoInputs(g);
    const int rows = two ? 4 : 2, cols = two ? 3 : 2, cw = 40, rh = 24;
    Sheet sheet(cols * cw + 2, (rows + 1) * rh + 2);
    QPainter& p = sheet.p();
    p.setPen(pen(1.5));
    const QStringList heads = two ? QStringList{"A", "B", "Q"} : QStringList{"A", "Q"};
    for (int c = 0; c < cols; ++c) label(p, {1 + c * cw + cw / 2.0, 1 + rh / 2.0}, heads[c], Qt::AlignCenter, 15);
    for (int r = 0; r < rows; ++r) {
        const bool a = two ? r & 2 : r & 1, b = r & 1;
        const std::vector<bool> vals = two ? std::vector<bool>{a, b, gateValue(g, a, b)} : std::vector<bool>{a, gateValue(g, a, false)};
        for (int c = 0; c < cols; ++c) label(p, {1 + c * cw + cw / 2.0, 1 + (r + 1.5) * rh}, vals[size_t(c)] ? "1" : "0", Qt::AlignCenter, 15);
    }
    p.drawRect(QRectF(1, 1, cols * cw, (rows + 1) * rh));
    p.drawLine(QPointF(1, 1 + rh), QPointF(1 + cols * cw, 1 + rh));
    p.drawLine(QPointF(1 + (cols - 1) * cw, 1), QPointF(1 + (cols - 1) * cw, 1 + (rows + 1) * rh));
    return sheet.save(dir, QString("Calc34_sub%1_pic04").arg(sub, 2, 10, QLatin1Char('0')));
}

// ---- tiles -------------------------------------------------------------------------

bool tile(int group, int k, QSize size, const Draw& draw, bool us) {
    const QColor ground(228, 215, 248);
    for (ResistorStyle style : {ResistorStyle::EU, ResistorStyle::US}) {
        if (style == ResistorStyle::US && !us) continue;
        const QString n = QString("Calc%1Item%2%3").arg(group).arg(k).arg(style == ResistorStyle::US ? "-us" : "");
        if (!tilekit::save(dir, n, ground, size, k, [&](QPainter& p) { draw(p, {style, false, false}); }, {88, 52}, 9))
            return false;
    }
    return true;
}

// The levels tile: the bands of a family as the chart paints them.
void levelsTile(QPainter& p, const Look&) {
    const QColor fills[] = {QColor(230, 40, 40), QColor(90, 90, 90), QColor(190, 190, 190), QColor(90, 90, 90), QColor(30, 60, 230)};
    const double tops[] = {0, 26, 40, 64, 84};
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        p.setBrush(fills[i]);
        p.drawRect(QRectF(20, tops[i], 60, 100 - tops[i]));
    }
    p.restore();
    p.drawLine(QPointF(20, 52), QPointF(80, 52));
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    bool ok = true;
    const Draw circuits[8] = {srCircuit,
                              jkCircuit,
                              [](QPainter& p, const Look& l) { dtCircuit(p, l, "D"); },
                              [](QPainter& p, const Look& l) { dtCircuit(p, l, "T"); },
                              dividerCircuit,
                              [](QPainter& p, const Look& l) { counterCircuit(p, l, false); },
                              [](QPainter& p, const Look& l) { counterCircuit(p, l, true); },
                              registerCircuit};
    for (int k = 1; k <= 8; ++k) {
        const bool resistors = k <= 5;  // the LED leads; counters and register show theirs on the panel
        ok &= circuit(QString("Calc33_sub%1_pic01").arg(k, 2, 10, QLatin1Char('0')), circuits[k - 1], resistors);
        ok &= tile(33, k, kCircuit, circuits[k - 1], resistors);
    }
    ok &= diagrams(1, 4, srSignals);
    ok &= diagrams(2, 4, jkSignals);
    ok &= diagrams(3, 2, dSignals);
    ok &= diagrams(4, 2, tSignals);
    ok &= diagrams(5, 2, dividerSignals);
    ok &= diagrams(6, 2, [](bool r) { return counterSignals(r, false); });
    ok &= diagrams(7, 2, [](bool r) { return counterSignals(r, true); });
    ok &= diagrams(8, 2, registerSignals);
    for (int n = 0; n < 8; ++n) ok &= sevenSegment(n);
    ok &= srSwitch("Calc33_sub01_pic02", false);
    ok &= srSwitch("Calc33_sub01_pic03", true);
    ok &= digitPicture("Calc34_number_zero", "0");
    ok &= digitPicture("Calc34_number_one", "1");
    for (int i = 0; i < 8; ++i) {
        const int sub = i + 2;
        for (Std st : {Std::IEC, Std::ANSI, Std::DIN}) ok &= gatePicture(sub, kGates[i], st);
        ok &= truthTable(sub, kGates[i]);
        ok &= tile(34, sub, kGate, [g = kGates[i]](QPainter& p, const Look&) { gateSymbol(p, g, Std::IEC); }, false);
    }
    ok &= tile(34, 1, QSize(100, 100), levelsTile, false);
    return ok ? 0 : 1;
}
