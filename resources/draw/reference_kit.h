// What the picture programs of the reference pages share: the folder they
// write to, a sheet written with its dark form, the dark form of pictures
// whose colours mean something, and the subtool tiles on the reference
// groups' ground.
#pragma once

#include <QGuiApplication>
#include <QImageReader>

#include <functional>
#include <initializer_list>
#include <optional>

#include "recolour_kit.h"
#include "schematic_kit.h"
#include "tile_kit.h"

namespace refkit {

using namespace schem;

inline QString dir;

// Draws into a transparent sheet and saves it; with `dark` also the drawing
// in `darkInk`'s colours.
inline void sheet(const QString& name, int w, int h, const std::function<void(QPainter&)>& draw, const QString& dark = {},
           const recolour::Map& darkInk = recolour::inverted) {
    Sheet light(w, h);
    draw(light.p());
    light.save(dir, name);
    if (dark.isEmpty()) return;
    Sheet d(w, h);
    recolour::draw(d.p(), darkInk, draw);
    d.save(dir, dark);
}

// The dark form of pictures whose colours mean something: only the black
// (and near-black) lines and numbers turn light.
inline QColor lightLines(QColor c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60 ? QColor(255, 255, 255, c.alpha()) : c; }

// A supply terminal named beside it (on its left unless not `left`).
inline void mains(QPainter& p, QPointF at, const QString& name, bool left = true) {
    terminal(p, at);
    label(p, at + QPointF(left ? -10 : 10, 0), name, (left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, 17);
}

// A subtool tile on the reference groups' ground.
inline void tile(const QString& n, QSizeF size, int number, const tilekit::Draw& draw) {
    tilekit::save(dir, n, QColor(200, 214, 228), size, number, draw);
}

// A tile of another picture of the program, drawn from its drawing (at the
// picture's size unless given).
inline void tileOf(const QString& n, const QString& picture, std::optional<QSizeF> size, int number) {
    const QPicture pic = drawing(dir, picture);
    tile(n, size.value_or(QImageReader(dir + "/" + picture + ".png").size()), number,
         [pic](QPainter& p) { p.drawPicture(0, 0, pic); });
}

// A program's main: its drawings, in order, into the folder its argument
// names (the resources folder, "..", when none).
inline int run(int argc, char** argv, std::initializer_list<void (*)()> drawings) {
    QGuiApplication app(argc, argv);
    dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("..");
    for (auto draw : drawings) draw();
    return 0;
}

}  // namespace refkit
