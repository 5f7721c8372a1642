// Draws the connector faces of the reference pages into the resources folder,
// with their pin numbers, and the subtool tiles drawn small from the faces'
// drawings. Black lines on a transparent ground; where colours stay, the dark
// variants lighten only the lines and numbers.
//
//   g++ -std=c++20 -fPIC reference_connectors.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_reference_connectors
//   QT_QPA_PLATFORM=offscreen /tmp/draw_reference_connectors ..
#include <algorithm>
#include <functional>
#include <vector>

#include "reference_kit.h"

using namespace schem;
using namespace refkit;

// ---- connectors ----------------------------------------------------------------

namespace {

QFont sans(double px, bool bold = false) {
    QFont f("Nimbus Sans");
    f.setPixelSize(int(px));
    f.setBold(bold);
    return f;
}

void text(QPainter& p, QRectF r, const QString& t, double px = 13, bool bold = false, int align = Qt::AlignCenter) {
    p.save();
    p.setFont(sans(px, bold));
    p.drawText(r, align, t);
    p.restore();
}

// Pictures with words are drawn once more for German, as "<name>_de".
bool german = false;
QString L(const char* en, const char* de) { return QString::fromUtf8(german ? de : en); }
QString edition(const QString& name) { return german ? name + "_de" : name; }

// A D-sub face: rows of pins in a trapezoid shell. Male seen from its face
// has pin 1 at the top left; female seen from its face at the top right.
void dsub(QPainter& p, QPointF c, const std::vector<int>& rows, double pitch, bool male) {
    const int widest = rows.front();
    const double w = widest * pitch + 30, h = rows.size() * pitch + 24;
    const QPolygonF shell({c + QPointF(-w / 2, -h / 2), c + QPointF(w / 2, -h / 2), c + QPointF(w / 2 - 14, h / 2),
                           c + QPointF(-w / 2 + 14, h / 2)});
    p.save();
    p.setPen(pen(2.5));
    p.drawPolygon(shell);
    p.restore();
    int n = 1;
    for (size_t r = 0; r < rows.size(); ++r) {
        const int count = rows[r];
        const double y = c.y() - (rows.size() - 1) * pitch / 2.0 + r * pitch;
        for (int i = 0; i < count; ++i) {
            double x = c.x() - (count - 1) * pitch / 2.0 + i * pitch;
            if (!male) x = 2 * c.x() - x;
            p.save();
            if (male) p.setBrush(Qt::black);
            p.drawEllipse(QPointF(x, y), pitch * 0.22, pitch * 0.22);
            p.restore();
            text(p, QRectF(x - 14, y - pitch * 0.22 - 15, 28, 14), QString::number(n++), 10);
        }
    }
}

void faceSheet(const QString& name, int w, int h, const QString& title, const std::function<void(QPainter&)>& f, bool dark = false) {
    auto draw = [title, f, w](QPainter& p) {
        f(p);
        if (!title.isEmpty()) text(p, QRectF(0, 0, w, 20), title, 13, true);
    };
    sheet(name, w, h, draw, dark ? name + "_dark" : QString());
}

// A socket's face ("<name>", `shape` drawn with male false) and the plug's,
// its mirror image ("<name>_male"), each with the title and a note under the
// face, both read the right way round. The German edition's "_de" follows "_male".
void facePair(const QString& name, int w, int h, const QString& title, const QString& note,
              const std::function<void(QPainter&, bool male)>& shape) {
    for (bool male : {false, true}) {
        QString n = name;
        if (male) n = n.endsWith("_de") ? n.chopped(3) + "_male_de" : n + "_male";
        faceSheet(n, w, h, title, [=](QPainter& p) {
            if (!note.isEmpty()) text(p, QRectF(0, h - 26, w, 24), note, 11);
            p.save();
            if (male) {
                p.translate(w, 0);
                p.scale(-1, 1);
            }
            shape(p, male);
            p.restore();
        });
    }
}

// A rectangular face with numbered contacts in rows; `rows` holds each row's numbers left to right.
void contactFace(QPainter& p, QRectF shell, const std::vector<std::vector<QString>>& rows, double radius = 4) {
    p.save();
    p.setPen(pen(2.5));
    p.drawRoundedRect(shell, radius, radius);
    p.restore();
    const double rowH = shell.height() / (rows.size() + 1);
    for (size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        const double y = shell.top() + rowH * (r + 1);
        const double pitch = (shell.width() - 16) / row.size();
        for (size_t i = 0; i < row.size(); ++i) {
            const double x = shell.left() + 8 + pitch * (i + 0.5);
            p.drawRect(QRectF(x - pitch * 0.3, y - 4, pitch * 0.6, 8));
            text(p, QRectF(x - pitch / 2, y + (r + 1 == rows.size() && rows.size() > 1 ? 6 : -20), pitch, 14), row[i], row[i].size() > 2 ? 8 : 10);
        }
    }
}

void tablePicture(const QString& name, const QStringList& header, const std::vector<QStringList>& rows, const std::vector<double>& widths,
                  const std::vector<QColor>& swatches = {}, const QString& dark = {}, const recolour::Map& darkInk = recolour::inverted) {
    double w = 0;
    for (double x : widths) w += x;
    const double rowH = 24;
    const int h = int(rowH * (rows.size() + 1) + 2);
    sheet(name, int(w + 2), h, [&](QPainter& p) {
        p.setPen(pen(1));
        auto line = [&](int r, const QStringList& cells, bool bold) {
            double x = 1;
            for (size_t i = 0; i < widths.size(); ++i) {
                const QRectF cell(x, 1 + r * rowH, widths[i], rowH);
                p.drawRect(cell);
                if (!bold && i == widths.size() - 1 && size_t(r - 1) < swatches.size() && swatches[size_t(r - 1)].isValid()) {
                    {
                        // The wire's colour in both appearances: "black" stays black.
                        p.save();
                        recolour::TrueColours wireColour(p);
                        p.setBrush(swatches[size_t(r - 1)]);
                        p.drawRect(QRectF(cell.left() + 4, cell.top() + 6, 12, 12));
                        p.restore();
                    }
                    text(p, cell.adjusted(20, 0, 0, 0), cells.value(int(i)), 12, false, Qt::AlignLeft | Qt::AlignVCenter);
                } else {
                    text(p, cell.adjusted(4, 0, -2, 0), cells.value(int(i)), 12, bold, Qt::AlignLeft | Qt::AlignVCenter);
                }
                x += widths[i];
            }
        };
        line(0, header, true);
        for (size_t r = 0; r < rows.size(); ++r) line(int(r) + 1, rows[r], false);
    }, dark, darkInk);
}

// Pairs of the Ethernet cable in T568B (and T568A) order, pins 1 to 8.
const QColor kOrange(245, 130, 30), kGreen(40, 160, 60), kBlue(40, 90, 210), kBrown(130, 80, 40);
struct Wire {
    QColor colour;
    bool striped;
    const char* name;
};
const Wire kT568B[8] = {{kOrange, true, "white/orange"}, {kOrange, false, "orange"}, {kGreen, true, "white/green"}, {kBlue, false, "blue"},
                        {kBlue, true, "white/blue"},     {kGreen, false, "green"},   {kBrown, true, "white/brown"}, {kBrown, false, "brown"}};
const Wire kT568A[8] = {{kGreen, true, "white/green"}, {kGreen, false, "green"},   {kOrange, true, "white/orange"}, {kBlue, false, "blue"},
                        {kBlue, true, "white/blue"},   {kOrange, false, "orange"}, {kBrown, true, "white/brown"},   {kBrown, false, "brown"}};

// A plug seen from its contacts with the latch away: pin 1 on the left.
void rj45(QPainter& p, QPointF at, const Wire* wires, const QString& title) {
    p.save();
    p.setPen(pen(2));
    p.drawRect(QRectF(at.x(), at.y(), 130, 110));
    p.restore();
    for (int i = 0; i < 8; ++i) {
        const double x = at.x() + 12 + i * 14.5;
        {
            p.save();
            recolour::TrueColours wireColour(p);
            p.setPen(Qt::NoPen);
            p.setBrush(wires[i].striped ? QColor(Qt::white) : wires[i].colour);
            p.drawRect(QRectF(x, at.y() + 30, 10, 80));
            if (wires[i].striped) {
                p.setBrush(wires[i].colour);
                for (int k = 0; k < 8; ++k) p.drawRect(QRectF(x, at.y() + 34 + k * 10, 10, 4));
            }
            p.restore();
        }
        p.save();
        p.setPen(pen(1));
        p.drawRect(QRectF(x, at.y() + 30, 10, 80));
        p.setBrush(QColor(200, 170, 60));
        p.drawRect(QRectF(x + 1, at.y() + 8, 8, 16));
        p.restore();
        text(p, QRectF(x - 3, at.y() - 16, 16, 14), QString::number(i + 1), 11);
    }
    text(p, QRectF(at.x() - 20, at.y() + 114, 170, 18), title, 12, true);
}

// ---- USB faces, drawn as the USB 2.0 and 3.0 specifications draw their mating
// interfaces: the shell outline, the contact carrier and the contacts with the
// numbers the specifications give them. A receptacle is seen looking into it,
// a plug looking at its face, so the one is the other's mirror image. Each
// sheet holds its faces in equal slots from left to right, in the order the
// page's captions run.

// A contact blade with its number on the side away from the carrier.
void blade(QPainter& p, QPointF c, double w, double h, const QString& n, bool numberAbove) {
    p.save();
    p.setBrush(QColor(200, 170, 60));
    p.setPen(pen(1));
    p.drawRect(QRectF(c.x() - w / 2, c.y() - h / 2, w, h));
    p.restore();
    text(p, QRectF(c.x() - 14, numberAbove ? c.y() - h / 2 - 16 : c.y() + h / 2 + 1, 28, 14), n, 11);
}

// Contacts in a row across `r`, numbered left to right from `numbers`.
void bladeRow(QPainter& p, QRectF r, const QStringList& numbers, bool numberAbove, double bladeW = 10, double bladeH = 7) {
    const double pitch = r.width() / numbers.size();
    for (int i = 0; i < numbers.size(); ++i)
        blade(p, QPointF(r.left() + pitch * (i + 0.5), r.center().y()), bladeW, bladeH, numbers[i], numberAbove);
}

void carrier(QPainter& p, QRectF r) {
    p.save();
    p.setBrush(QColor(70, 70, 70));
    p.setPen(pen(1.5));
    p.drawRect(r);
    p.restore();
}

void shell(QPainter& p, const QPolygonF& outline) {
    p.save();
    p.setPen(pen(2.5));
    p.drawPolygon(outline);
    p.restore();
}

QPolygonF rectOutline(QRectF r) { return QPolygonF(r); }

// A rectangle with its two corners on one side cut at 45 degrees by `cut`.
QPolygonF chamfered(QRectF r, double cut, bool top) {
    if (top)
        return QPolygonF({QPointF(r.left() + cut, r.top()), QPointF(r.right() - cut, r.top()), QPointF(r.right(), r.top() + cut),
                          r.bottomRight(), r.bottomLeft(), QPointF(r.left(), r.top() + cut)});
    return QPolygonF({r.topLeft(), r.topRight(), QPointF(r.right(), r.bottom() - cut), QPointF(r.right() - cut, r.bottom()),
                      QPointF(r.left() + cut, r.bottom()), QPointF(r.left(), r.bottom() - cut)});
}

QStringList numbers(int from, int to) {
    QStringList out;
    for (int i = from; from <= to ? i <= to : i >= to; i += from <= to ? 1 : -1) out << QString::number(i);
    return out;
}

// Standard-A, 12 x 4.5 mm: the receptacle's tongue carries the contacts on its
// lower face, the plug's insert on its upper face. With `superSpeed` the
// second row of the 3.0 connector (5 to 9) lies behind the first.
void standardA(QPainter& p, QPointF c, bool plug, bool superSpeed) {
    const double w = 180, h = superSpeed ? 96 : 70;
    const QRectF outer(c.x() - w / 2, c.y() - h / 2, w, h);
    shell(p, rectOutline(outer));
    const double depth = superSpeed ? 26 : 0;  // the room the second row's numbers take
    const QRectF tongue = plug ? QRectF(outer.left() + 8, outer.center().y() + 2 + depth / 2, w - 16, h / 2 - 10 - depth / 2)
                               : QRectF(outer.left() + 14, outer.top() + 8, w - 28, h / 2 - 10 - depth / 2);
    carrier(p, tongue);
    const double y = plug ? tongue.top() - 5 : tongue.bottom() + 5;
    const QRectF row(tongue.left() + 6, y - 4, tongue.width() - 12, 8);
    bladeRow(p, row, plug ? numbers(1, 4) : numbers(4, 1), plug, 16, 5);
    if (superSpeed) {
        const QRectF ss = row.translated(0, plug ? -24 : 24);
        bladeRow(p, ss.adjusted(10, 0, -10, 0), plug ? numbers(5, 9) : numbers(9, 5), plug, 8, 5);
    }
}

// Standard-B, 8.45 x 7.78 mm with the two upper corners chamfered; the
// receptacle's tongue has two contacts on each face. The 3.0 connector adds
// the raised part above for the SuperSpeed contacts (5 to 9), the Powered-B
// receptacle two more there (10 and 11).
void standardB(QPainter& p, QPointF c, bool plug, int superSpeed) {
    const double w = 96, h = 88;
    const QRectF body(c.x() - w / 2, c.y() - h / 2 + (superSpeed ? 24 : 0), w, h);
    if (superSpeed) {
        const QRectF top(c.x() - 40, body.top() - 40, 80, 40);
        QPolygonF outline({QPointF(top.left(), top.top()), QPointF(top.right(), top.top()), QPointF(top.right(), body.top()),
                           QPointF(body.right(), body.top()), body.bottomRight(), body.bottomLeft(), QPointF(body.left(), body.top()),
                           QPointF(top.left(), body.top())});
        shell(p, outline);
        const QRectF ssCarrier(top.left() + 8, top.top() + 8, top.width() - 16, 12);
        carrier(p, ssCarrier);
        QStringList ss = plug ? numbers(5, 9) : numbers(9, 5);
        bladeRow(p, QRectF(ssCarrier.left(), ssCarrier.bottom() + 5, ssCarrier.width(), 8), ss, false, 7, 5);
        if (superSpeed == 2) {
            // the Powered-B contacts beside the carrier
            blade(p, QPointF(top.left() - 12, top.center().y()), 7, 12, plug ? "10" : "11", true);
            blade(p, QPointF(top.right() + 12, top.center().y()), 7, 12, plug ? "11" : "10", true);
        }
    } else {
        shell(p, chamfered(body, 18, true));
    }
    const QRectF tongue(body.center().x() - 26, body.center().y() - 14, 52, 28);
    if (plug) {
        // the plug's face: the opening the receptacle's tongue enters, contacts on its walls
        p.save();
        p.setPen(pen(1.5));
        p.drawRect(tongue.adjusted(-6, -8, 6, 8));
        p.restore();
        bladeRow(p, QRectF(tongue.left(), tongue.top() - 4, tongue.width(), 6), {"1", "2"}, true, 14, 4);
        bladeRow(p, QRectF(tongue.left(), tongue.bottom() - 2, tongue.width(), 6), {"4", "3"}, false, 14, 4);
    } else {
        carrier(p, tongue);
        bladeRow(p, QRectF(tongue.left(), tongue.top() - 6, tongue.width(), 6), {"2", "1"}, true, 14, 4);
        bladeRow(p, QRectF(tongue.left(), tongue.bottom(), tongue.width(), 6), {"3", "4"}, false, 14, 4);
    }
}

// Mini-B (6.8 x 3.0 mm) and Micro (6.85 x 1.8 mm): five contacts in a row.
// The B shells have their lower corners chamfered; Micro-A is a plain
// rectangle and the Micro-AB receptacle takes both.
enum class Small { MiniB, MicroA, MicroAB, MicroB };
void smallFace(QPainter& p, QPointF c, Small kind, bool plug) {
    const bool mini = kind == Small::MiniB;
    const double w = mini ? 130 : 136, h = mini ? 58 : 36;
    const QRectF outer(c.x() - w / 2, c.y() - h / 2, w, h);
    const bool chamfer = kind == Small::MiniB || kind == Small::MicroB;
    shell(p, chamfer ? chamfered(outer, mini ? 16 : 10, false) : rectOutline(outer));
    const QRectF tongue = plug ? QRectF(outer.left() + 10, outer.center().y() + 1, w - 20, h / 2 - 7)
                               : QRectF(outer.left() + 14, outer.top() + 6, w - 28, h / 2 - 8);
    carrier(p, tongue);
    const double y = plug ? tongue.top() - 4 : tongue.bottom() + 4;
    bladeRow(p, QRectF(tongue.left() + 4, y - 3, tongue.width() - 8, 6), plug ? numbers(1, 5) : numbers(5, 1), plug, 9, 4);
}

void faceSlots(const QString& name, int slotW, int h, const std::vector<std::function<void(QPainter&, QPointF)>>& faces) {
    const int w = slotW * int(faces.size());
    sheet(name, w, h, [&](QPainter& p) {
        for (size_t i = 0; i < faces.size(); ++i) faces[i](p, QPointF(slotW * (i + 0.5), h / 2.0));
    });
}

void drawUsbFaces() {
    faceSlots("con02_usb2_ab_faces", 240, 150,
              {[](QPainter& p, QPointF c) { standardA(p, c, true, false); }, [](QPainter& p, QPointF c) { standardA(p, c, false, false); },
               [](QPainter& p, QPointF c) { standardB(p, c, true, 0); }, [](QPainter& p, QPointF c) { standardB(p, c, false, 0); }});
    faceSlots("con02_usb2_mini_micro_faces", 170, 110,
              {[](QPainter& p, QPointF c) { smallFace(p, c, Small::MiniB, true); }, [](QPainter& p, QPointF c) { smallFace(p, c, Small::MiniB, false); },
               [](QPainter& p, QPointF c) { smallFace(p, c, Small::MicroA, true); }, [](QPainter& p, QPointF c) { smallFace(p, c, Small::MicroAB, false); },
               [](QPainter& p, QPointF c) { smallFace(p, c, Small::MicroB, true); }, [](QPainter& p, QPointF c) { smallFace(p, c, Small::MicroB, false); }});
    faceSlots("con02_usb3_a_faces", 300, 150,
              {[](QPainter& p, QPointF c) { standardA(p, c, true, true); }, [](QPainter& p, QPointF c) { standardA(p, c, false, true); }});
    faceSlots("con02_usb3_b_faces", 240, 190,
              {[](QPainter& p, QPointF c) { standardB(p, c, false, 1); }, [](QPainter& p, QPointF c) { standardB(p, c, false, 2); },
               [](QPainter& p, QPointF c) { standardB(p, c, true, 1); }});
}

void drawConnectors() {
    // DE-9
    faceSheet("con01_de9_male", 230, 130, "DE-9", [](QPainter& p) { dsub(p, {115, 75}, {5, 4}, 30, true); });
    faceSheet("con01_de9_female", 230, 130, "DE-9", [](QPainter& p) { dsub(p, {115, 75}, {5, 4}, 30, false); });
    for (const QString& n : {QString("con01_UART_RS232_application_example"), QString("con01_UART_RS232_application_example-us")}) {
        sheet(n, 560, 260, [](QPainter& p) {
            p.drawRect(QRectF(30, 60, 110, 120));
            label(p, {85, 75}, "MCU", Qt::AlignCenter, 14);
            label(p, {135, 110}, "TXD", Qt::AlignRight | Qt::AlignVCenter, 12);
            label(p, {135, 150}, "RXD", Qt::AlignRight | Qt::AlignVCenter, 12);
            label(p, {85, 170}, "3.3 V / 5 V", Qt::AlignCenter, 11);
            p.drawRect(QRectF(220, 40, 130, 170));
            label(p, {285, 55}, "MAX3232", Qt::AlignCenter, 14);
            label(p, {226, 110}, "T1IN", Qt::AlignLeft | Qt::AlignVCenter, 11);
            label(p, {226, 150}, "R1OUT", Qt::AlignLeft | Qt::AlignVCenter, 11);
            label(p, {344, 110}, "T1OUT", Qt::AlignRight | Qt::AlignVCenter, 11);
            label(p, {344, 150}, "R1IN", Qt::AlignRight | Qt::AlignVCenter, 11);
            label(p, {285, 190}, "C1–C4 0.1 µF", Qt::AlignCenter, 11);
            wire(p, QPointF(140, 110), QPointF(220, 110));
            wire(p, QPointF(140, 150), QPointF(220, 150));
            wire(p, QPointF(350, 110), QPointF(450, 110));
            wire(p, QPointF(350, 150), QPointF(450, 150));
            p.drawRect(QRectF(450, 80, 80, 120));
            label(p, {490, 95}, "DE-9", Qt::AlignCenter, 13);
            label(p, {456, 110}, "3 TxD", Qt::AlignLeft | Qt::AlignVCenter, 11);
            label(p, {456, 150}, "2 RxD", Qt::AlignLeft | Qt::AlignVCenter, 11);
            label(p, {456, 185}, "5 GND", Qt::AlignLeft | Qt::AlignVCenter, 11);
            label(p, {400, 96}, "±5…±15 V", Qt::AlignCenter, 10);
            wire(p, QPointF(85, 180), QPointF(85, 235));
            wire(p, QPointF(85, 235), QPointF(490, 235));
            wire(p, QPointF(285, 210), QPointF(285, 235));
            wire(p, QPointF(490, 200), QPointF(490, 235));
            dot(p, QPointF(285, 235));
            ground(p, QPointF(285, 235));
        });
    }
    // USB faces
    faceSheet(edition("con02_usb_c"), 430, 120, L("Type-C receptacle (front view)", "Typ-C Buchse (Vorderansicht)"), [](QPainter& p) {
        contactFace(p, QRectF(10, 30, 410, 80),
                    {{"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10", "A11", "A12"},
                     {"B12", "B11", "B10", "B9", "B8", "B7", "B6", "B5", "B4", "B3", "B2", "B1"}},
                    38);
    });
    drawUsbFaces();
    tablePicture(edition("con02_usb_cable_pinout_ipad"), {"Pin", "Signal", L("Wire", "Ader")},
                 {{"1", "VBUS (+5 V)", L("red", "rot")}, {"2", "D−", L("white", "weiß")}, {"3", "D+", L("green", "grün")},
                  {"4", "GND", L("black", "schwarz")}},
                 {50, 140, 110},
                 {QColor(220, 30, 30), QColor(Qt::white), QColor(40, 160, 60), QColor(Qt::black)},
                 // the dark variant: the same table with light lines; the swatches keep their colours
                 edition("con02_usb_cable_pinout_ipad") + "_dark", [](QColor c) {
                     return c.red() == c.green() && c.green() == c.blue() && c.red() < 100 ? recolour::inverted(c) : c;
                 });
    tablePicture("con02_usb3_0_pinout_table_bw", {"Pin", "Standard-A", "Standard-B"},
                 {{"1", "VBUS", "VBUS"}, {"2", "D−", "D−"}, {"3", "D+", "D+"}, {"4", "GND", "GND"}, {"5", "StdA_SSRX−", "StdB_SSTX−"},
                  {"6", "StdA_SSRX+", "StdB_SSTX+"}, {"7", "GND_DRAIN", "GND_DRAIN"}, {"8", "StdA_SSTX−", "StdB_SSRX−"},
                  {"9", "StdA_SSTX+", "StdB_SSRX+"}, {"10", "—", "DPWR (Powered-B)"}, {"11", "—", "DGND (Powered-B)"}},
                 {50, 140, 160});
    // TS, TRS, TRRS plugs (side view)
    auto plug = [](QPainter& p, int rings, const QStringList& names) {
        const double x0 = 30, len = 260, y = 70;
        const double seg = 150.0 / (rings + 2);
        p.drawRect(QRectF(x0 + 150, y - 14, len - 150, 28));  // sleeve body and handle
        p.drawRect(QRectF(x0 + 190, y - 22, 100, 44));
        for (int i = 0; i <= rings + 1; ++i) {
            const double a = x0 + i * seg;
            if (i == 0) p.drawChord(QRectF(a - seg * 0.3, y - 10, seg * 0.6, 20), 90 * 16, 180 * 16);
            p.drawRect(QRectF(a, y - 10, seg - 4, 20));
            if (i < rings + 1) p.drawRect(QRectF(a + seg - 4, y - 7, 4, 14));  // insulator
            text(p, QRectF(a - 20, y + 24, seg + 40, 16), names.value(i), 12, true);
        }
        text(p, QRectF(x0 + 150, y + 24, 60, 16), names.value(rings + 2), 12, true);
    };
    faceSheet("con03_trs_connector_01", 340, 120, "TS (mono)", [&](QPainter& p) { plug(p, 0, {"Tip", "Sleeve", ""}); }, true);
    faceSheet("con03_trs_connector_02", 340, 120, "TRS (stereo)", [&](QPainter& p) { plug(p, 1, {"Tip", "Ring", "Sleeve", ""}); }, true);
    faceSheet(edition("con03_trs_connector_03"), 340, 120, L("TRRS (headset)", "TRRS (Headset)"), [&](QPainter& p) { plug(p, 2, {"Tip", "R1", "R2", "Sleeve", ""}); }, true);
    // Ethernet
    // dark: the black outlines and numbers turned white, the wire colours kept
    sheet("con04_rj45_ipad", 180, 150, [](QPainter& p) { rj45(p, {25, 18}, kT568B, "T568B"); }, "con04_rj45_ipad_dark", lightLines);
    auto cable = [](const QString& name, const Wire* a, const Wire* b, const QString& ta, const QString& tb) {
        sheet(name, 400, 160, [=](QPainter& p) {
            rj45(p, {20, 20}, a, ta);
            rj45(p, {250, 20}, b, tb);
            p.save();
            p.setPen(QPen(Qt::black, 3));
            p.drawLine(QPointF(160, 80), QPointF(240, 80));
            p.restore();
        }, name + "_dark", lightLines);
    };
    cable("con04_ethernet_patch_cable_ipad", kT568B, kT568B, "T568B", "T568B");
    cable("con04_ethernet_crossover_cable_ipad", kT568A, kT568B, "T568A", "T568B");
    // DC barrel and ATX
    faceSheet(edition("con05_dc10a_ipad"), 300, 150, L("DC barrel plug, centre positive", "DC-Hohlstecker, Plus innen"), [](QPainter& p) {
        p.drawEllipse(QPointF(70, 85), 40, 40);
        p.drawEllipse(QPointF(70, 85), 14, 14);
        p.save();
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(70, 85), 5, 5);
        p.restore();
        // the polarity symbol: + to the centre, − to the sleeve
        const QPointF c(210, 85);
        p.drawArc(QRectF(c.x() - 22, c.y() - 22, 44, 44), 40 * 16, 280 * 16);
        p.save();
        p.setBrush(Qt::black);
        p.drawEllipse(c, 6, 6);
        p.restore();
        wire(p, c + QPointF(-22, 0), c + QPointF(-50, 0));
        wire(p, c + QPointF(6, 0), c + QPointF(50, 0));
        text(p, QRectF(c.x() - 66, c.y() - 24, 20, 20), "−", 18, true);
        text(p, QRectF(c.x() + 40, c.y() - 24, 20, 20), "+", 18, true);
        text(p, QRectF(20, 130, 100, 16), L("e.g. 5.5 × 2.1 mm", "z. B. 5,5 × 2,1 mm"), 11);
    }, true);
    faceSheet(edition("con05_atx_ipad"), 400, 200, L("ATX 24-pin (view into the cable plug)", "ATX 24-polig (Blick in den Kabelstecker)"),
              [](QPainter& p) {
        const char* top[12] = {"13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24"};
        const char* bottom[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
        p.drawRoundedRect(QRectF(10, 40, 380, 110), 6, 6);
        for (int i = 0; i < 12; ++i) {
            const double x = 24 + i * 30;
            p.drawRect(QRectF(x, 52, 24, 36));
            p.drawRect(QRectF(x, 102, 24, 36));
            text(p, QRectF(x, 52, 24, 36), top[i], 11);
            text(p, QRectF(x, 102, 24, 36), bottom[i], 11);
        }
        text(p, QRectF(10, 160, 380, 30), L("Pins 1 and 13 at the same end", "Pin 1 und 13 am selben Ende"), 11);
    }, true);
    // VGA DE-15 (high density, female), DVI-I, HDMI, mini-DIN-4, SCART, DB25
    faceSheet("con06_vga_female", 260, 150, "DE-15 (VGA)", [](QPainter& p) { dsub(p, {130, 85}, {5, 5, 5}, 28, false); });
    faceSheet("con06_vga_male", 260, 150, "DE-15 (VGA)", [](QPainter& p) { dsub(p, {130, 85}, {5, 5, 5}, 28, true); });
    // DVI-I, HDMI, mini-DIN-4 and SCART: the socket's face as one looks into
    // it ("<name>"), and the plug's face, its mirror image ("<name>_male"),
    // with solid pins where the plug has pins; no numbers, as the standards
    // give the faces no orientation.
    facePair(edition("con07_dvi_i"), 420, 170, L("DVI-I (dual link)", "DVI-I (Dual Link)"),
             L("rows 1–8, 9–16, 17–24; analog C1–C4 around the blade C5", "Reihen 1–8, 9–16, 17–24; analog C1–C4 um den Flachkontakt C5"),
             [](QPainter& p, bool male) {
        p.drawRoundedRect(QRectF(10, 30, 400, 110), 8, 8);
        p.save();
        if (male) p.setBrush(Qt::black);
        for (int r = 0; r < 3; ++r)
            for (int i = 0; i < 8; ++i) p.drawEllipse(QPointF(40 + i * 34, 58 + r * 34), 5, 5);
        for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(340 + (i % 2) * 40, 62 + (i / 2) * 56), 5, 5);
        p.restore();
        p.drawLine(QPointF(330, 92), QPointF(390, 92));  // C5
    });
    facePair(edition("con07_hdmi"), 360, 130, L("HDMI Type A", "HDMI Typ A"),
             L("odd pins 1–19 in one row, even pins 2–18 in the other", "ungerade Pins 1–19 in einer Reihe, gerade Pins 2–18 in der anderen"),
             [](QPainter& p, bool male) {
        const QPolygonF shell({QPointF(10, 30), QPointF(350, 30), QPointF(350, 70), QPointF(320, 100), QPointF(40, 100), QPointF(10, 70)});
        p.save();
        p.setPen(pen(2.5));
        p.drawPolygon(shell);
        p.restore();
        p.save();
        if (male) p.setBrush(Qt::black);
        for (int i = 0; i < 10; ++i) p.drawRect(QRectF(330 - i * 31 - 6, 44, 12, 8));
        for (int i = 0; i < 9; ++i) p.drawRect(QRectF(314 - i * 31 - 6, 76, 12, 8));
        p.restore();
    });
    facePair("con08_minidin4", 200, 170, "Mini-DIN 4 (S-Video)", {}, [](QPainter& p, bool male) {
        const QPointF c(100, 95);
        p.drawEllipse(c, 56, 56);
        p.drawRect(QRectF(92, 140, 16, 12));  // key
        const QPointF pins[4] = {c + QPointF(-16, 18), c + QPointF(16, 18), c + QPointF(-24, -12), c + QPointF(24, -12)};
        p.save();
        if (male) p.setBrush(Qt::black);
        for (const QPointF& pin : pins) p.drawEllipse(pin, 4, 4);
        p.restore();
        p.drawRect(QRectF(c.x() - 6, c.y() - 26, 12, 14));
    });
    facePair(edition("con08_scart"), 400, 160, "SCART",
             L("even pins 2–20 in one row, odd pins 1–21 in the other", "gerade Pins 2–20 in einer Reihe, ungerade Pins 1–21 in der anderen"),
             [](QPainter& p, bool male) {
        const QPolygonF shell({QPointF(10, 30), QPointF(350, 30), QPointF(390, 80), QPointF(390, 130), QPointF(10, 130)});
        p.save();
        p.setPen(pen(2.5));
        p.drawPolygon(shell);
        p.restore();
        p.save();
        if (male) p.setBrush(Qt::black);
        for (int i = 0; i < 10; ++i) {
            p.drawRect(QRectF(350 - i * 33 - 5, 60 - 4, 10, 8));
            p.drawRect(QRectF(333 - i * 33 - 5, 100 - 4, 10, 8));
        }
        p.drawRect(QRectF(366 - 5, 100 - 4, 10, 8));
        p.restore();
    });
    faceSheet("con09_db25_male", 460, 130, "DB25", [](QPainter& p) { dsub(p, {230, 75}, {13, 12}, 30, true); });
    faceSheet("con09_db25_female", 460, 130, "DB25", [](QPainter& p) { dsub(p, {230, 75}, {13, 12}, 30, false); });
}

// The tiles: the connectors' faces.
void drawConnectorTiles() {
    const char* faces[9] = {"con01_de9_male", "con02_usb_c", "con03_trs_connector_02", "con04_rj45_ipad", "con05_atx_ipad",
                            "con06_vga_female", "con07_hdmi", "con08_scart", "con09_db25_male"};
    for (int i = 0; i < 9; ++i) tileOf(QStringLiteral("Calc14Item%1").arg(i + 1), faces[i], std::nullopt, i + 1);
}

}  // namespace

int main(int argc, char** argv) {
    return run(argc, argv, {drawConnectors, drawConnectorTiles, [] {
                                // Only the sheets with words differ; the others are written again unchanged.
                                german = true;
                                drawConnectors();
                                german = false;
                            }});
}
