#pragma once
// A line along an edge of its window (the write-failure line, the notice
// line): placed again as the window resizes, and kept above any screen put
// in the window later. Called from the line's filter of its window's events.
#include <QEvent>
#include <QWidget>

namespace ohm {

template <class Place>
void followWindow(QWidget* line, QObject* watched, QEvent* e, Place place) {
    if (watched != line->parentWidget() || line->isHidden()) return;
    if (e->type() == QEvent::Resize) place();
    if (e->type() == QEvent::ChildAdded) line->raise();
}

}  // namespace ohm
