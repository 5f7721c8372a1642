// Subtool tiles for the drawing programs in this folder: 96 x 96 on the
// group's colour, the screen's picture small over the subtool's number.
#pragma once

#include <QFont>
#include <QPainter>
#include <functional>

#include "schematic_kit.h"

namespace tilekit {

using Draw = std::function<void(QPainter&)>;

// Paints the tile from the painter's origin. `fit` is the box above the
// number that the picture is scaled into.
inline void paint(QPainter& p, QColor background, QSizeF size, int number, const Draw& draw, QSizeF fit = {84, 50},
                  QColor ink = QColor(40, 44, 52)) {
    p.fillRect(QRect(0, 0, 96, 96), background);
    p.save();
    const double scale = std::min(fit.width() / size.width(), fit.height() / size.height());
    p.translate((96 - size.width() * scale) / 2, 4 + (fit.height() - size.height() * scale) / 2);
    p.scale(scale, scale);
    p.setPen(QPen(ink, 1.6 / scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw(p);
    p.restore();
    p.setPen(ink);
    QFont f("Nimbus Sans");
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 52, 96, 42), Qt::AlignCenter, QString::number(number));
}

// The tile written as `name` with its drawing beside it (schem::Sheet).
inline bool save(const QString& dir, const QString& name, QColor background, QSizeF size, int number,
                 const Draw& draw, QSizeF fit = {84, 50}, int quality = -1) {
    schem::Sheet s(96, 96);
    paint(s.p(), background, size, number, draw, fit);
    return s.save(dir, name, quality);
}

}  // namespace tilekit
