// Writes the pictures of the favorites grid and the formula search into the
// resources folder: the big star behind the grid, the trash can at rest
// (black for the light, white for the dark appearance) and the back arrow.
// The armed, red can is the notes board's.
//
//   g++ -std=c++20 -fPIC library.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_library
//   QT_QPA_PLATFORM=offscreen /tmp/draw_library ..
#include <QGuiApplication>
#include <QPainterPath>
#include <cmath>

#include "schematic_kit.h"

namespace {

QString dir;

QPen pen(const QColor& c, double width) {
    QPen p(c, width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// The same bin as the notes board's red one, in another ink.
bool wasteBin(const QColor& ink, const QString& name) {
    schem::Sheet s(60, 60);
    QPainter& p = s.p();
    p.setPen(pen(ink, 4));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(10, 15), QPointF(50, 15));
    p.drawLine(QPointF(24, 15), QPointF(26, 8));
    p.drawLine(QPointF(26, 8), QPointF(34, 8));
    p.drawLine(QPointF(34, 8), QPointF(36, 15));
    QPainterPath body;
    body.moveTo(15, 20);
    body.lineTo(18, 52);
    body.lineTo(42, 52);
    body.lineTo(45, 20);
    p.drawPath(body);
    p.setPen(pen(ink, 3));
    for (double x : {24.0, 30.0, 36.0}) p.drawLine(QPointF(x, 26), QPointF(x, 46));
    return s.save(dir, name);
}

// A five-pointed star outline, drawn large and soft: it sits at 20 % behind the tiles.
bool bigStar() {
    const int side = 1024;
    schem::Sheet s(side, side);
    QPainter& p = s.p();
    QPainterPath star;
    const QPointF c(side / 2.0, side / 2.0 + 30);
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? side * 0.46 : side * 0.19;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0) star.moveTo(pt);
        else star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(pen(QColor(255, 190, 30), 18));
    p.setBrush(QColor(255, 204, 0, 90));
    p.drawPath(star);
    return s.save(dir, "favorites_big");
}

// A left chevron, drawn black: the bar shows it as a template in its own colour.
bool backArrow() {
    schem::Sheet s(66, 66);
    QPainter& p = s.p();
    p.setPen(pen(Qt::black, 7));
    p.drawLine(QPointF(40, 12), QPointF(20, 33));
    p.drawLine(QPointF(20, 33), QPointF(40, 54));
    return s.save(dir, "backButton");
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    dir = argc > 1 ? argv[1] : ".";
    bool ok = wasteBin(QColor(30, 30, 30), "trash_black");
    ok = wasteBin(Qt::white, "trash_white") && ok;
    ok = bigStar() && ok;
    ok = backArrow() && ok;
    return ok ? 0 : 1;
}
