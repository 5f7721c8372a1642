// Draws the faces of the Function Generator's picture buttons into the
// resources folder: open and save a configuration (black for the light,
// white for the dark appearance), the history clock and the tuning fork
// (black templates the pages tint in their accent colour), and the play and
// pause marks of the notes popover (black; the dark appearance inverts them).
//
//   g++ -std=c++20 -fPIC generator_faces.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_generator_faces
//   QT_QPA_PLATFORM=offscreen /tmp/draw_generator_faces ..
#include <QGuiApplication>
#include <QPainterPath>
#include <cmath>

#include "schematic_kit.h"

namespace {

QString dir;

QPen pen(const QColor& c, double width) { return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// An open folder: the back with its tab, the front flap tilted forward.
bool openFolder(const QColor& ink, const QString& name) {
    schem::Sheet s(60, 60);
    QPainter& p = s.p();
    p.setPen(pen(ink, 4));
    p.setBrush(Qt::NoBrush);
    QPainterPath back;
    back.moveTo(8, 48);
    back.lineTo(8, 14);
    back.lineTo(22, 14);
    back.lineTo(27, 20);
    back.lineTo(46, 20);
    back.lineTo(46, 27);
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(8, 48);
    front.lineTo(16, 28);
    front.lineTo(54, 28);
    front.lineTo(46, 48);
    front.closeSubpath();
    p.drawPath(front);
    return s.save(dir, name);
}

// An arrow down into a tray: the settings go into the store.
bool saveTray(const QColor& ink, const QString& name) {
    schem::Sheet s(60, 60);
    QPainter& p = s.p();
    p.setPen(pen(ink, 4));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(30, 8), QPointF(30, 36));
    p.drawLine(QPointF(19, 25), QPointF(30, 36));
    p.drawLine(QPointF(41, 25), QPointF(30, 36));
    QPainterPath tray;
    tray.moveTo(10, 34);
    tray.lineTo(10, 50);
    tray.lineTo(50, 50);
    tray.lineTo(50, 34);
    p.drawPath(tray);
    return s.save(dir, name);
}

// A clock whose rim turns back: what was played before.
bool historyClock() {
    schem::Sheet s(60, 60);
    QPainter& p = s.p();
    p.setPen(pen(Qt::black, 4));
    p.setBrush(Qt::NoBrush);
    const QRectF rim(10, 10, 40, 40);
    p.drawArc(rim, 200 * 16, -310 * 16);  // open at the lower left, where the arrow sits
    const double a = 200 * M_PI / 180;
    const QPointF tip(30 + 20 * std::cos(a), 30 - 20 * std::sin(a));
    p.drawLine(tip, tip + QPointF(-7, -3));
    p.drawLine(tip, tip + QPointF(2, -8));
    p.drawLine(QPointF(30, 30), QPointF(30, 18));
    p.drawLine(QPointF(30, 30), QPointF(39, 35));
    return s.save(dir, "HistoryIcon");
}

// Two tines on a stem over a small foot.
bool tuningFork() {
    schem::Sheet s(60, 60);
    QPainter& p = s.p();
    p.setPen(pen(Qt::black, 4));
    p.setBrush(Qt::NoBrush);
    QPainterPath fork;
    fork.moveTo(21, 6);
    fork.lineTo(21, 30);
    fork.arcTo(QRectF(21, 21, 18, 18), 180, 180);
    fork.lineTo(39, 6);
    p.drawPath(fork);
    p.drawLine(QPointF(30, 39), QPointF(30, 52));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(30, 54), 3, 3);
    return s.save(dir, "Tuning_fork");
}

bool playMark() {
    schem::Sheet s(60, 60);
    QPainter& p = s.p();
    p.setPen(pen(Qt::black, 3));
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({QPointF(18, 12), QPointF(48, 30), QPointF(18, 48)}));
    return s.save(dir, "PlayImage");
}

bool pauseMark() {
    schem::Sheet s(60, 60);
    QPainter& p = s.p();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(16, 12, 10, 36), 2, 2);
    p.drawRoundedRect(QRectF(34, 12, 10, 36), 2, 2);
    return s.save(dir, "PauseImage");
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    dir = argc > 1 ? argv[1] : ".";
    const QColor black(30, 30, 30);
    bool ok = openFolder(black, "load-icon");
    ok = openFolder(Qt::white, "load-icon_white") && ok;
    ok = saveTray(black, "save-icon") && ok;
    ok = saveTray(Qt::white, "save-icon_white") && ok;
    ok = historyClock() && ok;
    ok = tuningFork() && ok;
    ok = playMark() && ok;
    ok = pauseMark() && ok;
    return ok ? 0 : 1;
}
