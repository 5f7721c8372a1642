// Draws the pictures of the single-board computer group: simplified board
// outlines with their connectors, headers and pin 1 (after the makers'
// mechanical drawings, scaled 8 px per mm), the header maps, the makers'
// tiles and the list icons of the topics (the back button is library.cpp's).
// The header maps of the later boards are read from their pin-header texts,
// so run ../boards/make_board_lists.py first. Each picture but the tiles is
// written with its drawing beside it; the tiles are its pictures scaled down.
//
//   g++ -std=c++20 -fPIC boards.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_boards
//   QT_QPA_PLATFORM=offscreen /tmp/draw_boards ..
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <functional>
#include <vector>

#include "schematic_kit.h"

namespace {

QString dir;
constexpr double kMm = 8;  // pixels per millimetre

QFont sans(double px, bool bold = false) {
    QFont f("Nimbus Sans");
    f.setPixelSize(int(px));
    f.setBold(bold);
    return f;
}

// Recorded, so that the picture zooms sharp; drawn with the painter's own pen
// rather than the circuits' one.
void save(const QString& name, int w, int h, const std::function<void(QPainter&)>& draw) {
    schem::Sheet s(w, h);
    s.p().setPen(QPen());
    draw(s.p());
    s.save(dir, name);
}

const QColor kPcbGreen(22, 110, 60), kPcbBlue(0, 92, 160), kMetal(190, 190, 196), kBlack(30, 30, 30), kGold(214, 175, 55);

QRectF mm(double x, double y, double w, double h) { return QRectF(x * kMm, y * kMm, w * kMm, h * kMm); }

void part(QPainter& p, QRectF r, QColor c, const QString& name = {}, QColor ink = Qt::black) {
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(c);
    p.drawRect(r);
    if (!name.isEmpty()) {
        p.setPen(ink);
        p.setFont(sans(13));
        p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, name);
    }
}

void pcb(QPainter& p, QRectF r, QColor c, double radius) {
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(c);
    p.drawRoundedRect(r, radius, radius);
}

void hole(QPainter& p, QPointF c) {
    p.setPen(QPen(kGold, 3));
    p.setBrush(Qt::white);
    p.drawEllipse(c, 1.4 * kMm, 1.4 * kMm);
}

// A pin header of cols x rows at 2.54 mm pitch from its first pin centre; pin 1 square.
void header(QPainter& p, QPointF first, int cols, int rows, bool downward = true, bool square = true) {
    const double pitch = 2.54 * kMm;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kBlack);
    p.drawRect(QRectF(first.x() - pitch / 2, first.y() - (downward ? pitch / 2 : pitch * (rows - 0.5)), cols * pitch, rows * pitch));
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r) {
            const QPointF at(first.x() + c * pitch, first.y() + (downward ? r : -r) * pitch);
            p.setBrush(kGold);
            p.setPen(Qt::NoPen);
            if (c == 0 && r == 0 && square) p.drawRect(QRectF(at.x() - 5, at.y() - 5, 10, 10));
            else p.drawEllipse(at, 4.5, 4.5);
        }
}

void pin1(QPainter& p, QPointF at, QPointF labelAt) {
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(at, labelAt);
    p.setFont(sans(14, true));
    p.drawText(QRectF(labelAt.x() - 30, labelAt.y() - 18, 60, 16), Qt::AlignCenter, "Pin 1");
}

// Raspberry Pi 4 Model B and Pi 5: 85 x 56 mm, holes 3.5 mm in from the left edge and 58 mm apart.
void raspberry(QPainter& p, bool five) {
    p.translate(20, 30);
    pcb(p, mm(0, 0, 85, 56), kPcbGreen, 3 * kMm);
    for (double x : {3.5, 61.5})
        for (double y : {3.5, 52.5}) hole(p, QPointF(x * kMm, y * kMm));
    // the 40-pin header along the top edge, pin 1 at x 7.1 mm, inner row 3.5 mm from the edge
    header(p, QPointF(8.0 * kMm, 4.8 * kMm), 20, 2, false);
    pin1(p, QPointF(8.0 * kMm, 4.8 * kMm), QPointF(8 * kMm, 12 * kMm));
    // The Pi 4 has Ethernet at the header end of the right edge, the Pi 5 at the far end.
    if (five) {
        part(p, mm(66, 2.5, 21, 16), kMetal, "USB 2.0");
        part(p, mm(66, 21, 21, 16), kMetal, "USB 3.0");
        part(p, mm(64, 40, 23, 15), kMetal, "Gigabit Ethernet\nPoE+");
    } else {
        part(p, mm(64, 2, 23, 15), kMetal, "Gigabit Ethernet");
        part(p, mm(66, 20, 21, 16), kMetal, "USB 3.0");
        part(p, mm(66, 38.5, 21, 16), kMetal, "USB 2.0");
    }
    part(p, mm(7, 50, 9, 7), kMetal, "USB-C");
    part(p, mm(22, 50, 7, 5), kMetal, "HDMI0");
    part(p, mm(35.5, 50, 7, 5), kMetal, "HDMI1");
    if (!five) part(p, mm(50, 48, 7, 9), kBlack, "AV", Qt::white);
    part(p, mm(24, 18, 15, 15), QColor(150, 150, 155), five ? "BCM2712" : "BCM2711");
    if (five) part(p, mm(44, 36, 9, 9), QColor(150, 150, 155), "RP1");
    p.setPen(Qt::white);
    p.setFont(sans(18, true));
    p.drawText(mm(0, 30, 60, 8), Qt::AlignCenter, five ? "Raspberry Pi 5" : "Raspberry Pi 4 Model B");
    p.setFont(sans(14));
    p.setPen(Qt::black);
    p.drawText(mm(0, 57.5, 85, 5), Qt::AlignCenter, "85 × 56 mm");
}

// The 40-pin header as a map: odd pins the inner row, even pins at the edge.
void headerMap(QPainter& p) {
    const char* names[40] = {"3V3",    "5V",     "GPIO2",  "5V",     "GPIO3",  "GND",    "GPIO4",  "GPIO14", "GND",    "GPIO15",
                             "GPIO17", "GPIO18", "GPIO27", "GND",    "GPIO22", "GPIO23", "3V3",    "GPIO24", "GPIO10", "GND",
                             "GPIO9",  "GPIO25", "GPIO11", "GPIO8",  "GND",    "GPIO7",  "GPIO0",  "GPIO1",  "GPIO5",  "GND",
                             "GPIO6",  "GPIO12", "GPIO13", "GND",    "GPIO19", "GPIO16", "GPIO26", "GPIO20", "GND",    "GPIO21"};
    auto colour = [](const QString& n) {
        if (n == "5V") return QColor(230, 60, 60);
        if (n == "3V3") return QColor(240, 150, 40);
        if (n == "GND") return QColor(60, 60, 60);
        return QColor(70, 150, 80);
    };
    p.setFont(sans(12, true));
    for (int i = 0; i < 40; ++i) {
        const int col = i / 2;
        const bool even = i % 2;
        const QRectF cell(20 + col * 44, even ? 20 : 70, 42, 44);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(colour(names[i]));
        p.drawRect(cell);
        p.setPen(Qt::white);
        p.drawText(cell.adjusted(0, 2, 0, -22), Qt::AlignCenter, QString::number(i + 1));
        p.setFont(sans(10, true));
        p.drawText(cell.adjusted(0, 20, 0, 0), Qt::AlignCenter, names[i]);
        p.setFont(sans(12, true));
    }
    p.setPen(Qt::black);
    p.setFont(sans(13));
    p.drawText(QRectF(20, 120, 880, 20), Qt::AlignLeft, "board edge above: even pins 2–40; inner row: odd pins 1–39");
}

// Arduino Uno R3: 68.6 x 53.3 mm.
void uno(QPainter& p) {
    p.translate(20, 30);
    QPainterPath outline;
    outline.moveTo(0, 0);
    outline.lineTo(66.0 * kMm, 0);
    outline.lineTo(68.6 * kMm, 2.5 * kMm);
    outline.lineTo(68.6 * kMm, 50.8 * kMm);
    outline.lineTo(66.0 * kMm, 53.3 * kMm);
    outline.lineTo(0, 53.3 * kMm);
    outline.closeSubpath();
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(kPcbBlue);
    p.drawPath(outline);
    for (QPointF h : {QPointF(14.0, 2.5), QPointF(15.3, 50.7), QPointF(66.1, 7.6), QPointF(66.1, 35.5)}) hole(p, h * kMm);
    part(p, mm(-6.2, 9.5, 16.3, 12.0), kMetal, "USB-B");
    part(p, mm(-1.8, 41.0, 14.0, 9.0), kBlack, "DC 7–12 V", Qt::white);
    // digital header (10 + 8 pins) along the top edge, power (8) and analog (6) along the bottom
    header(p, QPointF(18.8 * kMm, 2.5 * kMm), 10, 1);
    header(p, QPointF(44.7 * kMm, 2.5 * kMm), 8, 1);
    header(p, QPointF(27.9 * kMm, 50.8 * kMm), 8, 1);
    header(p, QPointF(50.8 * kMm, 50.8 * kMm), 6, 1);
    p.setPen(Qt::white);
    p.setFont(sans(12));
    p.drawText(mm(18, 4.5, 45, 4), Qt::AlignLeft, "SCL SDA AREF GND 13 12 11 10 9 8 · 7 6 5 4 3 2 1 0");
    p.drawText(mm(27, 45, 40, 4), Qt::AlignLeft, "NC IOREF RST 3V3 5V GND GND VIN · A0 – A5");
    part(p, mm(30, 24, 30, 9), kBlack, "ATmega328P", Qt::white);
    header(p, QPointF(63.8 * kMm, 26.0 * kMm), 2, 3);
    p.setPen(Qt::white);
    p.drawText(mm(58, 21, 10, 4), Qt::AlignLeft, "ICSP");
    p.setFont(sans(18, true));
    p.drawText(mm(15, 14, 40, 8), Qt::AlignCenter, "Arduino Uno R3");
    p.setPen(Qt::black);
    p.setFont(sans(14));
    p.drawText(mm(0, 54.5, 68.6, 5), Qt::AlignCenter, "68.6 × 53.3 mm");
}

// Arduino Nano: 18 x 45 mm, two rows of 15 pins, pin 1 (D1/TX) at the end away from the USB connector.
void nano(QPainter& p) {
    p.translate(30, 30);
    pcb(p, mm(0, 0, 45, 18), kPcbBlue, 4);
    part(p, mm(-1.5, 5.5, 8, 7.5), kMetal, "Mini-B");
    header(p, QPointF(43.2 * kMm, 16.5 * kMm), 1, 1);  // marks pin 1's pad
    for (int i = 0; i < 15; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(kGold);
        p.drawEllipse(QPointF((43.2 - i * 2.54) * kMm, 16.5 * kMm), 4.5, 4.5);
        p.drawEllipse(QPointF((43.2 - i * 2.54) * kMm, 1.5 * kMm), 4.5, 4.5);
    }
    p.setBrush(kGold);
    p.drawRect(QRectF(43.2 * kMm - 5, 16.5 * kMm - 5, 10, 10));
    pin1(p, QPointF(43.2 * kMm, 16.5 * kMm), QPointF(43.2 * kMm, 22.5 * kMm));
    part(p, mm(18, 5.5, 8, 8), kBlack, "328", Qt::white);
    p.setPen(Qt::white);
    p.setFont(sans(12));
    p.drawText(mm(8, 13, 34, 3), Qt::AlignLeft, "D12 … D2  GND RST RX TX");
    p.drawText(mm(8, 2.5, 34, 3), Qt::AlignLeft, "D13 3V3 REF A0 … A7 5V RST GND VIN");
    p.setPen(Qt::black);
    p.setFont(sans(14));
    p.drawText(mm(0, 23.5, 45, 5), Qt::AlignCenter, "18 × 45 mm");
}


// Teensy 4.0 (18 x 36 mm) and 4.1 (18 x 61 mm): the USB connector at the top, GND next to pin 0 on the left.
void teensy(QPainter& p, bool longer) {
    p.translate(60, 30);
    const double len = longer ? 61 : 36;
    pcb(p, mm(0, 0, 18, len), kPcbGreen, 4);
    part(p, mm(5, -1.5, 8, 6), kMetal, "USB");
    const int pins = longer ? 24 : 14;
    for (int i = 0; i < pins; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(kGold);
        p.drawEllipse(QPointF(1.27 * kMm, (1.27 + 2.54 * i) * kMm), 4.5, 4.5);
        p.drawEllipse(QPointF(16.73 * kMm, (1.27 + 2.54 * i) * kMm), 4.5, 4.5);
    }
    part(p, mm(4, longer ? 20 : 12, 10, 10), kBlack, "RT1062", Qt::white);
    p.setPen(Qt::black);
    p.setFont(sans(12));
    const char* left[3] = {"GND", "0", "1"};
    const char* right[4] = {"VIN", "GND", "3.3V", "23"};
    for (int i = 0; i < 3; ++i) p.drawText(mm(-7.5, 1.27 + 2.54 * i - 1.5, 7, 3), Qt::AlignRight | Qt::AlignVCenter, left[i]);
    for (int i = 0; i < 4; ++i) p.drawText(mm(18.5, 1.27 + 2.54 * i - 1.5, 8, 3), Qt::AlignLeft | Qt::AlignVCenter, right[i]);
    p.setFont(sans(14));
    p.drawText(mm(-5, len + 1.5, 28, 5), Qt::AlignCenter, longer ? "Teensy 4.1, 18 × 61 mm" : "Teensy 4.0, 18 × 36 mm");
}

// An ESP32 WROOM module, 18 x 25.5 mm: the antenna at the top, the shield, pads at the sides and the bottom.
void wroom(QPainter& p) {
    p.translate(30, 30);
    pcb(p, mm(0, 0, 18, 25.5), QColor(30, 30, 30), 2);
    p.setPen(QPen(kGold, 3));
    p.setBrush(Qt::NoBrush);
    QPainterPath ant;
    ant.moveTo(2 * kMm, 5 * kMm);
    for (int i = 0; i < 6; ++i) {
        ant.lineTo((2 + i * 2.5) * kMm, (i % 2 ? 1.5 : 5) * kMm);
    }
    p.drawPath(ant);
    part(p, mm(1, 6.5, 16, 17.5), kMetal, "ESP32-WROOM-32");
    for (int i = 0; i < 14; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(kGold);
        p.drawRect(QRectF(-0.6 * kMm, (7.0 + 1.27 * i) * kMm - 3, 1.4 * kMm, 6));
        p.drawRect(QRectF(17.2 * kMm, (7.0 + 1.27 * i) * kMm - 3, 1.4 * kMm, 6));
    }
    for (int i = 0; i < 10; ++i) p.drawRect(QRectF((3.3 + 1.27 * i) * kMm - 3, 24.7 * kMm, 6, 1.4 * kMm));
    p.setPen(Qt::black);
    p.setFont(sans(14));
    p.drawText(mm(-3, 27, 24, 5), Qt::AlignCenter, "18 × 25.5 mm");
}


// The micro:bit's edge connector: five large rings (0, 1, 2, 3V, GND) with the small contacts between them.
void microbit(QPainter& p) {
    p.translate(30, 30);
    pcb(p, mm(0, 0, 52, 42), QColor(20, 20, 20), 4 * kMm);
    // 5 x 5 LED matrix
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) part(p, mm(17 + c * 4, 8 + r * 4, 1.6, 2.6), QColor(220, 40, 40));
    part(p, mm(3, 15, 7, 7), kMetal, "A");
    part(p, mm(42, 15, 7, 7), kMetal, "B");
    const char* rings[5] = {"0", "1", "2", "3V", "GND"};
    for (int i = 0; i < 5; ++i) {
        const QRectF r = mm(2.5 + i * 10.2, 33, 7, 7);
        p.setPen(QPen(kGold, 2));
        p.setBrush(kGold);
        p.drawRoundedRect(r, 6, 6);
        p.setBrush(Qt::white);
        p.drawEllipse(r.center(), 1.8 * kMm, 1.8 * kMm);
        p.setPen(Qt::white);
        p.setFont(sans(14, true));
        p.drawText(QRectF(r.left(), r.top() - 16, r.width(), 14), Qt::AlignCenter, rings[i]);
    }
    // the small contacts between the rings, not drawn one by one
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kGold.red(), kGold.green(), kGold.blue(), 120));
    p.drawRect(QRectF(1 * kMm, 40.6 * kMm, 50 * kMm, 1.2 * kMm));
    p.setPen(Qt::black);
    p.setFont(sans(14));
    p.drawText(mm(0, 43, 52, 5), Qt::AlignCenter, "micro:bit V2 (front)");
}

// ---- the further makers' boards: one outline each, drawn by one painter ---------------

struct Part {
    double x, y, w, h;
    const char* label;
    QColor colour = kMetal;
    QColor ink = Qt::black;
};
struct Header {
    double x, y;  // first pin's centre
    int cols, rows;
    bool downward;
    const char* label;
    bool numbered = true;  // false: a row that continues another header's numbering
};
struct Outline {
    double w, h, radius;
    QColor pcb;
    std::vector<Part> parts;
    std::vector<Header> headers;
    const char* title;
    const char* size;  // "" where the maker gives no outline size
};

QSize outlineSize(const Outline& o) { return QSize(int(o.w * kMm + 60), int(o.h * kMm + 90)); }

void drawOutline(QPainter& p, const Outline& o) {
    p.translate(30, 30);
    pcb(p, mm(0, 0, o.w, o.h), o.pcb, o.radius * kMm);
    for (const Part& x : o.parts) part(p, mm(x.x, x.y, x.w, x.h), x.colour, QString::fromUtf8(x.label), x.ink);
    for (const Header& hd : o.headers) {
        const QPointF first(hd.x * kMm, hd.y * kMm);
        header(p, first, hd.cols, hd.rows, hd.downward, hd.numbered);
        // "Pin 1" points from the first pin towards the middle of the board
        const double span = (hd.rows - 1) * 2.54 * kMm, top = hd.downward ? first.y() : first.y() - span;
        if (hd.numbered)
            pin1(p, first, QPointF(first.x(), hd.y < o.h / 2 ? top + span + 5.5 * kMm : top - 1.5 * kMm));
        p.setPen(Qt::white);
        p.setFont(sans(13, true));
        p.drawText(QRectF(first.x() + (hd.cols - 0.3) * 2.54 * kMm, top - 8, 180, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(hd.label));
    }
    // the name below the board, as on the Teensy pictures, so that it hides no part
    p.setPen(Qt::black);
    p.setFont(sans(14));
    const QString size = QString::fromUtf8(o.size);
    p.drawText(mm(-3, o.h + 1.5, o.w + 6, 5), Qt::AlignCenter, QString::fromUtf8(o.title) + (size.isEmpty() ? QString() : ", " + size));
}

void saveOutline(const QString& name, const Outline& o) {
    const QSize s = outlineSize(o);
    save(name, s.width(), s.height(), [&o](QPainter& p) { drawOutline(p, o); });
}

// A header map drawn from the board's pin-header text: per header even pins above, odd pins below.
struct Pin {
    QString number, name;
};
std::vector<std::pair<QString, std::vector<Pin>>> pinTable(const QString& textFile) {
    QFile f(textFile);
    std::vector<std::pair<QString, std::vector<Pin>>> groups;
    if (!f.open(QIODevice::ReadOnly)) return groups;
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
        if (!line.startsWith("<_bullet>")) continue;
        const QStringList fields = line.mid(9).remove("</_bullet>").split(QString::fromUtf8(" – "));
        if (fields.size() < 2) continue;
        const QString group = fields[0].section('.', 0, -2);  // "P9" of "P9.3"; "" for plain numbers
        if (groups.empty() || groups.back().first != group) groups.push_back({group, {}});
        groups.back().second.push_back({fields[0].section('.', -1), fields[1]});
    }
    return groups;
}

QColor pinColour(const QString& n) {
    if (n.contains("5V")) return QColor(230, 60, 60);
    if (n.contains("3.3V") || n == "3V3") return QColor(240, 150, 40);
    if (n.contains("GND")) return QColor(60, 60, 60);
    if (n == "1V8" || n.contains("AIN") || n.contains("ADC")) return QColor(60, 110, 200);
    if (n == QString::fromUtf8("–")) return QColor(150, 150, 150);
    return QColor(70, 150, 80);
}

void savePinMap(const QString& name, const QString& textFile) {
    const auto groups = pinTable(textFile);
    size_t cols = 0;
    for (const auto& g : groups) cols = std::max(cols, (g.second.size() + 1) / 2);
    const bool named = !groups.empty() && !groups.front().first.isEmpty();
    const int left = named ? 60 : 20, cell = 56;
    save(name, int(left + cols * (cell + 2) + 20), int(groups.size() * 110 + 40), [&](QPainter& p) {
        double top = 20;
        for (const auto& [group, pins] : groups) {
            p.setPen(Qt::black);
            p.setFont(sans(16, true));
            if (named) p.drawText(QRectF(10, top, left - 14, 94), Qt::AlignCenter, group);
            for (size_t i = 0; i < pins.size(); ++i) {
                const QRectF r(left + double(i / 2) * (cell + 2), top + (i % 2 ? 0 : 50), cell, 44);
                p.setPen(QPen(Qt::black, 1));
                p.setBrush(pinColour(pins[i].name));
                p.drawRect(r);
                p.setPen(Qt::white);
                p.setFont(sans(12, true));
                p.drawText(r.adjusted(0, 2, 0, -22), Qt::AlignCenter, pins[i].number);
                p.setFont(sans(pins[i].name.size() > 9 ? 8 : pins[i].name.size() > 7 ? 9 : 10, true));
                p.drawText(r.adjusted(1, 20, -1, 0), Qt::AlignCenter, pins[i].name);
            }
            top += 110;
        }
        p.setPen(Qt::black);
        p.setFont(sans(13));
        p.drawText(QRectF(20, top - 8, 900, 20), Qt::AlignLeft, "upper row: even pins; lower row: odd pins, pin 1 at the left");
    });
}

const QColor kPcbBlack(35, 35, 40), kPcbRed(150, 30, 40), kPcbOrange(0, 90, 70);

void drawFurtherBoards() {
    const QColor m = kMetal, b = kBlack, chip(150, 150, 155);
    const QColor w = Qt::white;
    // BeagleBoard.org
    saveOutline("board_bbb", {86.4, 54.6, 6, kPcbBlack,
                              {{-2, 14, 21, 16, "Ethernet"}, {-2, 2, 13, 9, "5 V DC"}, {74, 33, 14, 15, "USB host"},
                               {28, 20, 15, 15, "AM3358", chip}, {48, 21, 10, 10, "eMMC", b, w}, {60, 36, 11, 8, "micro-HDMI"},
                               {74, 18, 12, 12, "microSD"}},
                              {{22, 3.5, 23, 2, true, "P8"}, {22, 51, 23, 2, false, "P9"}},
                              "BeagleBone Black", "86.4 × 54.6 mm"});
    saveOutline("board_beagleplay", {80, 80, 4, kPcbBlack,
                                     {{-2, 4, 18, 16, "Gigabit Ethernet"}, {-2, 24, 14, 12, "SPE"}, {62, 62, 18, 12, "HDMI"},
                                      {64, 44, 16, 14, "USB-A"}, {66, 28, 12, 9, "USB-C"}, {30, 30, 15, 15, "AM6254", chip},
                                      {22, 58, 16, 10, "CC1352P7", chip}, {4, 66, 9, 7, "Grove", w}, {62, 4, 9, 7, "Qwiic", b, w}},
                                     {{30, 7, 1, 8, true, "mikroBUS"}, {52.86, 7, 1, 8, true, "", false}},
                                     "BeaglePlay", ""});
    saveOutline("board_beagleyai", {85, 56, 3, kPcbBlack,
                                    {{64, 2, 23, 15, "Gigabit Ethernet"}, {66, 20, 21, 16, "USB 3"}, {66, 38.5, 21, 16, "USB 3"},
                                     {7, 50, 9, 7, "USB-C"}, {22, 50, 7, 5, "HDMI"}, {24, 18, 15, 15, "AM67A", chip}},
                                    {{8, 4.8, 20, 2, false, "40-pin HAT"}},
                                    "BeagleY-AI", "85 × 56 mm"});
    // Orange Pi
    saveOutline("board_opi5", {100, 62, 3, kPcbOrange,
                               {{82, 2, 20, 16, "Gigabit Ethernet"}, {84, 21, 18, 14, "USB 3.1"}, {84, 38, 18, 14, "USB 2.0 × 2"},
                                {50, 55, 15, 8, "HDMI"}, {30, 55, 9, 7, "USB-C\n5 V"}, {14, 55, 9, 7, "USB-C\nDP"},
                                {36, 20, 16, 16, "RK3588S", chip}, {8, 30, 22, 8, "M.2 M-key (below)", b, w}},
                               {{6, 4.8, 13, 2, false, "26-pin"}},
                               "Orange Pi 5", "100 × 62 mm"});
    saveOutline("board_opi5plus", {100, 75, 3, kPcbOrange,
                                   {{82, 4, 20, 15, "2.5G Ethernet"}, {82, 21, 20, 15, "2.5G Ethernet"}, {84, 39, 18, 14, "USB 3.0 × 2"},
                                    {84, 56, 18, 14, "USB 2.0 × 2"}, {10, 68, 14, 8, "HDMI out"}, {28, 68, 14, 8, "HDMI out"},
                                    {46, 68, 14, 8, "HDMI in"}, {64, 68, 9, 7, "USB-C\n5 V"}, {36, 24, 17, 17, "RK3588", chip},
                                    {6, 46, 26, 8, "M.2 M-key", b, w}},
                                   {{8, 4.8, 20, 2, false, "40-pin"}},
                                   "Orange Pi 5 Plus", "100 × 75 mm"});
    saveOutline("board_opizero2w", {65, 30, 3, kPcbOrange,
                                    {{8, 24, 11, 7, "mini-HDMI"}, {40, 24, 9, 7, "USB-C"}, {52, 24, 9, 7, "USB-C\n5 V"},
                                     {24, 12, 11, 11, "H618", chip}},
                                    {{8, 4.8, 20, 2, false, "40-pin"}},
                                    "Orange Pi Zero 2W", "65 × 30 mm"});
    // Banana Pi
    saveOutline("board_bpim5", {92, 60, 3, kPcbBlack,
                                {{72, 2, 22, 15, "Gigabit Ethernet"}, {74, 20, 20, 16, "USB 3.0 × 2"}, {74, 39, 20, 16, "USB 3.0 × 2"},
                                 {8, 53, 9, 7, "USB-C\n5 V"}, {26, 53, 14, 8, "HDMI"}, {50, 53, 8, 7, "AV"}, {28, 20, 15, 15, "S905X3", chip}},
                                {{8, 4.8, 20, 2, false, "40-pin"}},
                                "Banana Pi BPI-M5", "92 × 60 mm"});
    saveOutline("board_bpim7", {92, 62, 3, kPcbBlack,
                                {{72, 4, 22, 15, "2.5G Ethernet"}, {72, 22, 22, 15, "2.5G Ethernet"}, {74, 41, 20, 16, "USB 3"},
                                 {8, 55, 9, 7, "USB-C"}, {26, 55, 14, 8, "HDMI"}, {28, 20, 16, 16, "RK3588", chip},
                                 {4, 40, 24, 8, "M.2 NVMe", b, w}},
                                {{8, 4.8, 20, 2, false, "40-pin"}},
                                "Banana Pi BPI-M7", ""});
    saveOutline("board_bpif3", {148, 100, 4, kPcbBlack,
                                {{128, 6, 22, 16, "Gigabit Ethernet"}, {128, 26, 22, 16, "Gigabit Ethernet"},
                                 {130, 48, 20, 16, "USB 3.0 × 2"}, {130, 68, 20, 16, "USB 3.0 × 2"}, {40, 92, 15, 9, "HDMI"},
                                 {8, 90, 12, 10, "DC in"}, {60, 36, 18, 18, "SpacemiT K1", chip}, {14, 60, 30, 9, "M.2", b, w},
                                 {14, 40, 30, 9, "mini-PCIe", b, w}},
                                {{40, 4.8, 13, 2, false, "26-pin"}},
                                "Banana Pi BPI-F3", ""});
    // NanoPi (FriendlyElec): routers and a general-purpose board
    saveOutline("board_nanopir6s", {90, 62, 4, kPcbBlack,
                                    {{70, 4, 22, 15, "2.5G Ethernet"}, {70, 22, 22, 15, "2.5G Ethernet"}, {70, 40, 22, 15, "Gigabit Ethernet"},
                                     {-2, 6, 14, 12, "USB 3.0"}, {-2, 22, 14, 12, "USB 2.0"}, {-2, 40, 10, 8, "USB-C\npower"},
                                     {14, 52, 14, 9, "HDMI"}, {30, 22, 16, 16, "RK3588S", chip}},
                                    {}, "NanoPi R6S", ""});
    saveOutline("board_nanopir5s", {90, 62, 4, kPcbBlack,
                                    {{70, 4, 22, 15, "2.5G Ethernet"}, {70, 22, 22, 15, "2.5G Ethernet"}, {70, 40, 22, 15, "Gigabit Ethernet"},
                                     {-2, 6, 14, 12, "USB 3.0"}, {-2, 22, 14, 12, "USB 3.0"}, {-2, 40, 10, 8, "USB-C\npower"},
                                     {14, 52, 14, 9, "HDMI"}, {30, 22, 15, 15, "RK3568B2", chip}, {32, 42, 26, 8, "M.2 NVMe (below)", b, w}},
                                    {}, "NanoPi R5S", ""});
    saveOutline("board_nanopim6", {90, 62, 4, kPcbBlack,
                                   {{70, 4, 22, 15, "Gigabit Ethernet"}, {72, 22, 20, 15, "USB 3.0 × 2"}, {10, 55, 14, 8, "HDMI"},
                                    {30, 55, 9, 7, "USB-C"}, {30, 20, 16, 16, "RK3588S", chip}, {4, 32, 22, 8, "M.2 M-key", b, w},
                                    {6, 4, 50, 6, "GPIO header", b, w}},
                                   {}, "NanoPi M6", ""});
    // Cubieboard
    saveOutline("board_cubieboard2", {100, 60, 3, kPcbBlue,
                                      {{80, 4, 21, 15, "Ethernet"}, {82, 22, 18, 14, "USB host × 2"}, {-2, 22, 16, 10, "HDMI"},
                                       {-2, 36, 11, 8, "5 V DC"}, {84, 40, 14, 8, "SATA"}, {40, 22, 15, 15, "A20", chip}},
                                      {{14, 3.5, 24, 2, true, "48-pin"}, {14, 56.5, 24, 2, false, "48-pin"}},
                                      "Cubieboard2", "100 × 60 mm"});
    saveOutline("board_cubietruck", {110, 80, 3, kPcbBlue,
                                     {{90, 4, 21, 15, "Gigabit Ethernet"}, {92, 22, 18, 14, "USB host × 2"}, {-2, 20, 16, 10, "HDMI"},
                                      {-2, 34, 20, 12, "VGA"}, {-2, 52, 11, 8, "5 V DC"}, {90, 42, 18, 9, "SATA"},
                                      {46, 30, 15, 15, "A20", chip}, {24, 64, 62, 8, "expansion headers", b, w}},
                                     {}, "Cubietruck", "110 × 80 mm"});
    saveOutline("board_cubieboard4", {111, 111, 4, kPcbBlue,
                                      {{90, 4, 22, 15, "Gigabit Ethernet"}, {92, 24, 20, 14, "USB 2.0 × 2"}, {92, 42, 20, 14, "USB 2.0 × 2"},
                                       {-2, 24, 16, 10, "HDMI"}, {-2, 40, 20, 12, "VGA"}, {-2, 60, 11, 8, "DC in"},
                                       {92, 62, 14, 10, "USB 3.0 OTG"}, {46, 44, 18, 18, "A80", chip}, {22, 96, 66, 8, "expansion headers", b, w}},
                                      {}, "Cubieboard4", ""});
    // ODROID (Hardkernel)
    saveOutline("board_odroidc4", {85, 56, 3, kPcbBlue,
                                   {{64, 2, 23, 15, "Gigabit Ethernet"}, {66, 20, 21, 16, "USB 3.0 × 2"}, {66, 38.5, 21, 16, "USB 3.0 × 2"},
                                    {4, 48, 11, 9, "12 V DC"}, {24, 49, 15, 8, "HDMI"}, {26, 18, 15, 15, "S905X3", chip}},
                                   {{8, 4.8, 20, 2, false, "40-pin J2"}},
                                   "ODROID-C4", "85 × 56 mm"});
    saveOutline("board_odroidn2plus", {90, 90, 4, kPcbBlue,
                                       {{70, 4, 22, 15, "Gigabit Ethernet"}, {72, 24, 20, 16, "USB 3.0 × 2"}, {72, 44, 20, 16, "USB 3.0 × 2"},
                                        {4, 82, 11, 9, "12 V DC"}, {24, 83, 15, 8, "HDMI"}, {30, 36, 18, 18, "S922X", chip}},
                                       {{8, 4.8, 20, 2, false, "40-pin J2"}},
                                       "ODROID-N2+", ""});
    saveOutline("board_odroidm1", {90, 122, 4, kPcbBlue,
                                   {{70, 4, 22, 15, "Gigabit Ethernet"}, {72, 24, 20, 16, "USB 3.0 × 2"}, {72, 44, 20, 16, "USB 2.0 × 2"},
                                    {4, 114, 11, 9, "12 V DC"}, {24, 115, 15, 8, "HDMI"}, {30, 40, 17, 17, "RK3568B2", chip},
                                    {10, 70, 30, 9, "M.2 NVMe", b, w}, {50, 70, 16, 9, "SATA"}},
                                   {{8, 4.8, 20, 2, false, "40-pin J2"}},
                                   "ODROID-M1", "90 × 122 mm"});
    // Raspberry Pi Zero 2 W, Arduino Mega 2560 Rev3
    saveOutline("board_rpizero2w", {65, 30, 3, kPcbGreen,
                                    {{8, 24, 11, 7, "mini-HDMI"}, {37, 24, 9, 7, "USB OTG"}, {50, 24, 9, 7, "PWR IN"},
                                     {-1, 10, 12, 11, "microSD"}, {59, 9, 7, 12, "CSI"}, {25, 11, 11, 11, "RP3A0", chip}},
                                    {{8, 4.8, 20, 2, false, "40-pin"}},
                                    "Raspberry Pi Zero 2 W", "65 × 30 mm"});
    saveOutline("board_mega2560", {101.5, 53.3, 1, kPcbBlue,
                                   {{-6.2, 9.5, 16.3, 12, "USB-B"}, {-1.8, 41, 14, 9, "DC 7–12 V", b, w}, {40, 22, 20, 14, "ATmega2560", b, w},
                                    {18, 6, 60, 4, "digital: AREF GND 13 … 8 · 7 … 0 · TX/RX 14 … 21", kPcbBlue, w},
                                    {26, 43, 68, 4, "power: IOREF RST 3V3 5V GND GND VIN · analog: A0 … A15", kPcbBlue, w},
                                    {74, 26, 16, 8, "D22 … D53", kPcbBlue, w}},
                                   {{18.8, 2.5, 10, 1, true, "", false}, {44.7, 2.5, 8, 1, true, "", false}, {66.5, 2.5, 8, 1, true, "", false},
                                    {92, 5.5, 2, 18, true, "", false}, {27.9, 50.8, 8, 1, false, "", false}, {50.8, 50.8, 16, 1, false, "", false}},
                                   "Arduino Mega 2560 Rev3", "101.5 × 53.3 mm"});
    // header maps of the boards whose pin-header text lists every pin
    for (const char* key : {"bbb:BeagleBoneBlack", "beagleyai:BeagleYAI", "opi5:OrangePi5", "opi5plus:OrangePi5Plus",
                            "opizero2w:OrangePiZero2W", "bpim5:BPIM5", "bpim7:BPIM7", "bpif3:BPIF3", "odroidc4:OdroidC4",
                            "odroidn2plus:OdroidN2Plus", "odroidm1:OdroidM1"}) {
        const QString k = QString::fromLatin1(key);
        savePinMap("board_" + k.section(':', 0, 0) + "_header", dir + "/" + k.section(':', 1) + "_PinHeader.txt");
    }
}

// ---- list icons ----------------------------------------------------------------------

void icon(const QString& name, const std::function<void(QPainter&)>& draw) { save(name, 82, 82, draw); }

void drawIcons() {
    icon("Calc22-Features", [](QPainter& p) {
        p.setPen(QPen(QColor(40, 90, 200), 6, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 3; ++i) {
            p.drawPoint(QPointF(16, 20 + i * 21));
            p.drawLine(QPointF(30, 20 + i * 21), QPointF(68, 20 + i * 21));
        }
    });
    icon("adobe_icon", [](QPainter& p) {
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(16, 6), QPointF(52, 6), QPointF(66, 20), QPointF(66, 76), QPointF(16, 76)}));
        p.setBrush(QColor(200, 20, 20));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(10, 44, 50, 22));
        p.setPen(Qt::white);
        p.setFont(sans(16, true));
        p.drawText(QRectF(10, 44, 50, 22), Qt::AlignCenter, "PDF");
    });
    icon("Calc22-PinHeader", [](QPainter& p) {
        p.setBrush(kBlack);
        p.drawRect(QRectF(10, 24, 62, 34));
        p.setBrush(kGold);
        p.setPen(Qt::NoPen);
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 2; ++r) p.drawEllipse(QPointF(17 + c * 12, 33 + r * 16), 4, 4);
    });
    icon("Calc22-Browser", [](QPainter& p) {
        p.setPen(QPen(QColor(40, 90, 200), 4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(41, 41), 30, 30);
        p.drawEllipse(QRectF(27, 11, 28, 60));
        p.drawLine(QPointF(11, 41), QPointF(71, 41));
        p.drawLine(QPointF(16, 26), QPointF(66, 26));
        p.drawLine(QPointF(16, 56), QPointF(66, 56));
    });
    icon("Calc22-Power", [](QPainter& p) {
        p.setPen(QPen(QColor(220, 150, 0), 2));
        p.setBrush(QColor(255, 200, 0));
        p.drawPolygon(QPolygonF({QPointF(46, 6), QPointF(20, 46), QPointF(38, 46), QPointF(32, 76), QPointF(62, 32), QPointF(44, 32)}));
    });
    icon("Calc22-Links", [](QPainter& p) {
        p.setPen(QPen(QColor(40, 90, 200), 7, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(8, 30, 38, 22), 11, 11);
        p.drawRoundedRect(QRectF(36, 30, 38, 22), 11, 11);
    });
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("..");
    const QString boards = dir + "/boards";
    const QString top = dir;
    dir = boards;
    save("board_rpi4b", int(85 * kMm + 40), int(56 * kMm + 80), [](QPainter& p) { raspberry(p, false); });
    save("board_rpi5", int(85 * kMm + 40), int(56 * kMm + 80), [](QPainter& p) { raspberry(p, true); });
    save("board_rpi4b_header", 920, 150, headerMap);
    save("board_uno_r3", int(68.6 * kMm + 80), int(53.3 * kMm + 90), uno);
    save("board_nano", int(45 * kMm + 60), int(18 * kMm + 110), nano);
    save("board_teensy40", int(18 * kMm + 180), int(36 * kMm + 90), [](QPainter& p) { teensy(p, false); });
    save("board_teensy41", int(18 * kMm + 180), int(61 * kMm + 90), [](QPainter& p) { teensy(p, true); });
    save("board_esp32_wroom", int(18 * kMm + 60), int(25.5 * kMm + 90), wroom);
    save("board_microbit_v2", int(52 * kMm + 60), int(42 * kMm + 90), microbit);
    drawFurtherBoards();
    dir = top;
    drawIcons();
    // The makers' tiles: a board of theirs where the list has one, on the group's ground.
    const char* boardsOf[12] = {"",  "board_bbb", "board_rpi4b", "board_uno_r3", "board_opi5", "board_bpim5", "board_nanopir6s",
                                "board_cubieboard2", "board_odroidc4", "board_microbit_v2", "board_teensy40", "board_esp32_wroom"};
    for (int m = 1; m <= 11; ++m) {
        const QImage pic(boards + "/" + boardsOf[m] + ".png");
        QImage tile(96, 96, QImage::Format_ARGB32_Premultiplied);
        tile.fill(QColor(200, 214, 228));
        QPainter p(&tile);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QImage small = pic.scaled(84, 50, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawImage((96 - small.width()) / 2, 4 + (50 - small.height()) / 2, small);
        p.setPen(QColor(40, 44, 52));
        p.setFont(sans(30, true));
        p.drawText(QRectF(0, 52, 96, 42), Qt::AlignCenter, QString::number(m));
        p.end();
        ohm::straightAlpha(tile).save(top + QStringLiteral("/Calc22Item%1.png").arg(m));
    }
    return 0;
}
