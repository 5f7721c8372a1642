// What the component lists' picture programs share: the folder they write
// to, whether every picture was written, and a text in a box.
#pragma once

#include <QGuiApplication>

#include <initializer_list>

#include "schematic_kit.h"

namespace listkit {

using namespace schem;

inline QString dir;
inline bool ok = true;

inline void text(QPainter& p, const QRectF& r, const QString& t, double px = 15, Qt::Alignment a = Qt::AlignCenter) {
    p.save();
    p.setFont(font(px));
    p.drawText(r, a, t);
    p.restore();
}

inline void save(Sheet& s, const QString& name) { ok &= s.save(dir, name); }

// A program's main: its drawings, in order, into the folder its argument
// names (the working folder when none); fails when a picture was not written.
inline int run(int argc, char** argv, std::initializer_list<void (*)()> drawings) {
    QGuiApplication app(argc, argv);
    dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    for (auto draw : drawings) draw();
    return ok ? 0 : 1;
}

}  // namespace listkit
