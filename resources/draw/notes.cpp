// Writes the notes board's button pictures into the resources folder: the
// red waste bin that clears the drawing and the undo and redo arrows.
// Drawn at 3x of their 20-point place, on a transparent ground.
//
//   g++ -std=c++20 -fPIC notes.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_notes
//   QT_QPA_PLATFORM=offscreen /tmp/draw_notes ..
#include <QGuiApplication>
#include <QPainterPath>

#include "schematic_kit.h"

namespace {

constexpr int kSize = 60;
QString dir;

QPen pen(const QColor& c, double width) {
    QPen p(c, width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

bool wasteBin() {
    schem::Sheet s(kSize, kSize);
    QPainter& p = s.p();
    const QColor red(255, 59, 48);
    p.setPen(pen(red, 4));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(10, 15), QPointF(50, 15));           // lid
    p.drawLine(QPointF(24, 15), QPointF(26, 8));             // handle
    p.drawLine(QPointF(26, 8), QPointF(34, 8));
    p.drawLine(QPointF(34, 8), QPointF(36, 15));
    QPainterPath body;                                        // tapering bin
    body.moveTo(15, 20);
    body.lineTo(18, 52);
    body.lineTo(42, 52);
    body.lineTo(45, 20);
    p.drawPath(body);
    p.setPen(pen(red, 3));
    for (double x : {24.0, 30.0, 36.0}) p.drawLine(QPointF(x, 26), QPointF(x, 46));
    return s.save(dir, "trash_red");
}

// A curved arrow turning left (undo) or, mirrored, right (redo).
bool arrow(bool redo) {
    schem::Sheet s(kSize, kSize);
    QPainter& p = s.p();
    if (redo) {
        p.translate(kSize, 0);
        p.scale(-1, 1);
    }
    const QColor ink(40, 40, 40);
    p.setPen(pen(ink, 5));
    QPainterPath curve;
    curve.moveTo(16, 24);
    curve.cubicTo(28, 12, 52, 16, 50, 34);
    curve.cubicTo(49, 44, 40, 50, 30, 50);
    p.drawPath(curve);
    p.setBrush(ink);
    p.setPen(pen(ink, 2));
    QPolygonF head;
    head << QPointF(8, 18) << QPointF(24, 14) << QPointF(18, 32);
    p.drawPolygon(head);
    return s.save(dir, redo ? "NotesRedo" : "NotesUndo");
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    dir = argc > 1 ? argv[1] : ".";
    bool ok = wasteBin();
    ok = arrow(false) && ok;
    ok = arrow(true) && ok;
    return ok ? 0 : 1;
}
