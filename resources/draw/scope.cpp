// Draws the microphone analyser's pictures into the resources folder: the
// scope's graticule, the pitch detector's explanations (a sound wave from a
// loudspeaker, period, wavelength, the formulas) and the two tiles. Black
// lines on a transparent ground, which the dark appearance inverts; the
// graticule is opaque, as a scope screen is.
//
//   g++ -std=c++20 -fPIC scope.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_scope
//   QT_QPA_PLATFORM=offscreen /tmp/draw_scope ..
#include <QGuiApplication>
#include <QPainterPath>

#include <cmath>
#include <functional>

#include "schematic_kit.h"
#include "tile_kit.h"

using namespace schem;

namespace {

QString dir;
constexpr double kPi = 3.14159265358979323846;

QPainterPath sinePath(QRectF box, double cycles, double phase = 0) {
    QPainterPath w;
    for (int i = 0; i <= 400; ++i) {
        const double t = i / 400.0;
        const QPointF pt(box.left() + t * box.width(), box.center().y() - box.height() / 2 * std::sin(2 * kPi * cycles * t + phase));
        if (i == 0) w.moveTo(pt);
        else w.lineTo(pt);
    }
    return w;
}

// 10 × 8 divisions with fine ticks on the centre axes, over a dark screen.
bool graticule() {
    Sheet s(768, 620);
    QPainter& p = s.p();
    p.fillRect(QRect(0, 0, 768, 620), QColor(12, 22, 18));
    const double left = 24, top = 30, w = 720, h = 560;
    const QColor grid(70, 110, 90), axis(110, 160, 130);
    p.setPen(QPen(grid, 1, Qt::DotLine));
    for (int i = 1; i < 10; ++i) p.drawLine(QPointF(left + w * i / 10, top), QPointF(left + w * i / 10, top + h));
    for (int j = 1; j < 8; ++j) p.drawLine(QPointF(left, top + h * j / 8), QPointF(left + w, top + h * j / 8));
    p.setPen(QPen(axis, 1.5));
    p.drawRect(QRectF(left, top, w, h));
    p.drawLine(QPointF(left + w / 2, top), QPointF(left + w / 2, top + h));
    p.drawLine(QPointF(left, top + h / 2), QPointF(left + w, top + h / 2));
    for (int i = 0; i <= 50; ++i) {
        const double x = left + w * i / 50, y = top + h * i / 50 * 8 / 8;
        p.drawLine(QPointF(x, top + h / 2 - 5), QPointF(x, top + h / 2 + 5));
        if (i <= 40) p.drawLine(QPointF(left + w / 2 - 5, top + h * i / 40), QPointF(left + w / 2 + 5, top + h * i / 40));
        (void)y;
    }
    return s.save(dir, "Calc11_oscilloscope_ipad", 9);
}

bool picture(const QString& name, QSize size, const std::function<void(QPainter&)>& draw) {
    Sheet s(size.width(), size.height());
    draw(s.p());
    return s.save(dir, name);
}

// A loudspeaker sending compressions to the right, the pressure drawn below.
void soundWave(QPainter& p) {
    QPolygonF cone{{20, 55}, {38, 55}, {62, 30}, {62, 120}, {38, 95}, {20, 95}};
    p.drawPolygon(cone);
    p.drawLine(QPointF(38, 55), QPointF(38, 95));
    for (int i = 0; i < 48; ++i) {
        const double x = 80 + i * 6.5;
        const double density = 0.5 + 0.5 * std::cos(2 * kPi * (x - 80) / 104);
        p.setPen(QPen(Qt::black, 0.6 + 2.4 * density));
        p.drawLine(QPointF(x, 35), QPointF(x, 115));
    }
    p.setPen(pen());
    p.drawPath(sinePath(QRectF(80, 140, 312, 50), 3, kPi / 2));
    p.setPen(pen(1));
    p.drawLine(QPointF(80, 165), QPointF(400, 165));
    p.setPen(pen());
    label(p, {30, 150}, "p");
    label(p, {408, 165}, "x", Qt::AlignLeft | Qt::AlignVCenter);
}

// Sine against an axis with the arrowed span between two crests.
void span(QPainter& p, const QString& axisName, const QString& spanName) {
    const QRectF box(30, 50, 320, 100);
    p.setPen(pen(1));
    arrow(p, {20, 100}, {380, 100}, 8);
    arrow(p, {30, 170}, {30, 20}, 8);
    p.setPen(pen());
    p.drawPath(sinePath(box, 2, 0));
    const double x1 = box.left() + box.width() / 8, x2 = x1 + box.width() / 2;
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(QPointF(x1, 50), QPointF(x1, 20));
    p.drawLine(QPointF(x2, 50), QPointF(x2, 20));
    p.setPen(pen(1.5));
    arrow(p, {(x1 + x2) / 2, 28}, {x1, 28}, 8);
    arrow(p, {(x1 + x2) / 2, 28}, {x2, 28}, 8);
    p.setPen(pen());
    label(p, {(x1 + x2) / 2, 12}, spanName);
    label(p, {386, 100}, axisName, Qt::AlignLeft | Qt::AlignVCenter);
}

bool formulas() {
    Sheet s(400, 150);
    QPainter& p = s.p();
    QFont f = font(22);
    p.setFont(f);
    p.drawText(QRectF(0, 10, 400, 40), Qt::AlignCenter, "T = 1 / ƒ");
    p.drawText(QRectF(0, 55, 400, 40), Qt::AlignCenter, "λ = c / ƒ");
    p.setFont(font(16));
    p.drawText(QRectF(0, 105, 400, 30), Qt::AlignCenter, "c = 343 m/s (20 °C)");
    return s.save(dir, "Calc6_sub05_pic04");
}

// A small scope screen with a sine: the analyser.
void scopeTile(QPainter& p) {
    p.drawRoundedRect(QRectF(0, 0, 120, 80), 8, 8);
    p.drawPath(sinePath(QRectF(10, 20, 100, 40), 2));
}

// A microphone with the detected frequency beside it.
void detectorTile(QPainter& p) {
    p.drawRoundedRect(QRectF(10, 0, 24, 44), 12, 12);
    p.drawArc(QRectF(2, 20, 40, 36), 180 * 16, 180 * 16);
    p.drawLine(QPointF(22, 56), QPointF(22, 70));
    p.drawLine(QPointF(12, 70), QPointF(32, 70));
    p.drawPath(sinePath(QRectF(50, 15, 70, 40), 2));
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    dir = argc > 1 ? QString(argv[1]) : QStringLiteral("..");
    bool ok = graticule();
    ok &= picture("Calc6_sub05_pic01", QSize(420, 200), soundWave);
    ok &= picture("Calc6_sub05_pic02", QSize(400, 180), [](QPainter& p) { span(p, "t", "T"); });
    ok &= picture("Calc6_sub05_pic03", QSize(400, 180), [](QPainter& p) { span(p, "x", "λ"); });
    ok &= formulas();
    ok &= tilekit::save(dir, "Calc11Item1", QColor(225, 228, 232), QSizeF(120, 80), 1, scopeTile, {84, 50}, 9);
    ok &= tilekit::save(dir, "Calc6Item5", QColor(255, 226, 196), QSizeF(120, 72), 5, detectorTile, {84, 50}, 9);
    return ok ? 0 : 1;
}
