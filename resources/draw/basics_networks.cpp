// Draws the circuit pictures of the Basics network calculators into the
// resources folder: two parts in series or in parallel, black lines on a
// transparent ground (the dark appearance inverts them), resistors also with
// the US zigzag ("-us"); and the six subtools' tiles.
//
//   g++ -std=c++20 -fPIC basics_networks.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_networks
//   QT_QPA_PLATFORM=offscreen /tmp/draw_networks ..
#include <QGuiApplication>
#include <QPainterPath>

#include "schematic_kit.h"

enum class Part { ResistorEU, ResistorUS, Capacitor, Inductor };

constexpr int kPartWidth = 60;

// One part centred at (cx, y) on a horizontal wire, with its name above.
void drawPart(QPainter& p, Part part, double cx, double y, const QString& name) {
    const double l = cx - kPartWidth / 2.0, r = cx + kPartWidth / 2.0;
    switch (part) {
        case Part::ResistorEU:
            p.drawRect(QRectF(l, y - 10, kPartWidth, 20));
            break;
        case Part::ResistorUS: {
            QPainterPath zig(QPointF(l, y));
            const int peaks = 6;
            const double step = double(kPartWidth) / (2 * peaks);
            for (int i = 0; i < 2 * peaks; ++i) zig.lineTo(l + step * (i + 0.5), y + (i % 2 ? 10 : -10));
            zig.lineTo(r, y);
            p.drawPath(zig);
            break;
        }
        case Part::Capacitor:
            p.drawLine(QPointF(l, y), QPointF(cx - 5, y));
            p.drawLine(QPointF(cx + 5, y), QPointF(r, y));
            p.drawLine(QPointF(cx - 5, y - 16), QPointF(cx - 5, y + 16));
            p.drawLine(QPointF(cx + 5, y - 16), QPointF(cx + 5, y + 16));
            break;
        case Part::Inductor: {
            QPainterPath coil(QPointF(l, y));
            const int humps = 4;
            const double w = double(kPartWidth) / humps;
            for (int i = 0; i < humps; ++i) coil.arcTo(QRectF(l + i * w, y - w / 2, w, w), 180, -180);
            p.drawPath(coil);
            break;
        }
    }
    QFont f("Sans Serif");
    f.setPixelSize(15);
    p.setFont(f);
    const QRectF box(cx - 30, y - 40, 60, 20);
    p.drawText(box, Qt::AlignCenter, name);
}

void terminal(QPainter& p, double x, double y) {
    p.save();
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(x, y), 4, 4);
    p.restore();
}

// Pictures are 360 x 150 (series) and 360 x 180 (parallel); the screens
// place the repeated inputs below each part at matching fractions.
constexpr int kWidth = 360;
int heightOf(bool series) { return series ? 150 : 180; }

void draw(QPainter& p, Part part, bool series, QChar letter) {
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QString n1 = QString(letter) + "1", n2 = QString(letter) + "2";
    if (series) {
        const double y = 80;
        p.drawLine(QPointF(20, y), QPointF(90, y));
        p.drawLine(QPointF(150, y), QPointF(210, y));
        p.drawLine(QPointF(270, y), QPointF(340, y));
        drawPart(p, part, 120, y, n1);
        drawPart(p, part, 240, y, n2);
        terminal(p, 20, y);
        terminal(p, 340, y);
    } else {
        const double y1 = 55, y2 = 125, mid = (y1 + y2) / 2;
        p.drawLine(QPointF(20, mid), QPointF(80, mid));
        p.drawLine(QPointF(280, mid), QPointF(340, mid));
        p.drawLine(QPointF(80, y1), QPointF(80, y2));
        p.drawLine(QPointF(280, y1), QPointF(280, y2));
        for (double y : {y1, y2}) {
            p.drawLine(QPointF(80, y), QPointF(150, y));
            p.drawLine(QPointF(210, y), QPointF(280, y));
        }
        drawPart(p, part, 180, y1, n1);
        drawPart(p, part, 180, y2, n2);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(80, mid), 3, 3);
        p.drawEllipse(QPointF(280, mid), 3, 3);
        terminal(p, 20, mid);
        terminal(p, 340, mid);
    }
}

// A subtool tile: the screen's circuit without names, small, over the
// subtool's number, on the group's colour (96 x 96, as the other tiles).
bool tile(Part part, bool series, int number, const QString& dir, const QString& name) {
    schem::Sheet s(96, 96);
    QPainter& p = s.p();
    p.fillRect(QRect(0, 0, 96, 96), QColor(205, 225, 250));
    const double scale = 88.0 / kWidth, h = heightOf(series) * scale;
    p.save();
    p.translate(4, 2 + (52 - h) / 2);
    p.scale(scale, scale);
    draw(p, part, series, QChar(' '));
    p.restore();
    p.setPen(QColor(40, 44, 52));
    QFont f("Nimbus Sans");
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 52, 96, 42), Qt::AlignCenter, QString::number(number));
    return s.save(dir, name);
}

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    struct Out { const char* name; Part part; bool series; char letter; };
    const Out outs[] = {
        {"Calc1_sub01_pic01", Part::ResistorEU, true, 'R'},  {"Calc1_sub01_pic01-us", Part::ResistorUS, true, 'R'},
        {"Calc1_sub02_pic01", Part::ResistorEU, false, 'R'}, {"Calc1_sub02_pic01-us", Part::ResistorUS, false, 'R'},
        {"Calc1_sub10_pic01", Part::Capacitor, true, 'C'},   {"Calc1_sub11_pic01", Part::Capacitor, false, 'C'},
        {"Calc1_sub12_pic01", Part::Inductor, true, 'L'},    {"Calc1_sub13_pic01", Part::Inductor, false, 'L'},
    };
    for (const auto& o : outs) {
        schem::Sheet s(kWidth, heightOf(o.series));
        draw(s.p(), o.part, o.series, QChar(o.letter));
        if (!s.save(dir, o.name)) return 1;
    }
    struct Tile { int number; Part part; bool series; const char* suffix; };
    const Tile tiles[] = {
        {1, Part::ResistorEU, true, ""},  {1, Part::ResistorUS, true, "-us"}, {2, Part::ResistorEU, false, ""},
        {2, Part::ResistorUS, false, "-us"}, {10, Part::Capacitor, true, ""}, {11, Part::Capacitor, false, ""},
        {12, Part::Inductor, true, ""},   {13, Part::Inductor, false, ""},
    };
    for (const auto& t : tiles)
        if (!tile(t.part, t.series, t.number, dir, QString("Calc1Item%1%2").arg(t.number).arg(t.suffix))) return 1;
    return 0;
}
