#pragma once
// Two pictures of a rounded frame drawn two ways: equal pixel for pixel but
// in its corners, where an antialiased edge may blend a couple of levels apart.
#include <QCoreApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace ohm::test {

inline bool sameButCorners(const QImage& a, const QImage& b, int corner, int levels = 2) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (p == q) continue;
            const bool atCorner = (x < corner || x >= a.width() - corner) && (y < corner || y >= a.height() - corner);
            const int off = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                      std::abs(qBlue(p) - qBlue(q))});
            if (!atCorner || off > levels) return false;
        }
    return true;
}

// What the window shows of `w` once its paints are done.
inline QImage shownIn(QWidget& window, const QWidget* w) {
    for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage().copy(QRect(w->mapTo(&window, QPoint(0, 0)), w->size()));
}

}  // namespace ohm::test
