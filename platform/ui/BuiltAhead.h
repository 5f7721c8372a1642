#pragma once
// A screen built ahead of its showing is shown once with its updates off, to
// be polished and laid out as at a tap, and hidden again unpainted. A widget
// hidden so may prepare then what its first paint would (a picture on its
// ground, a text laid out), so that paint is the copy every later one is.
#include <QImage>
#include <QWidget>
#include <optional>

namespace ohm {

inline bool hiddenAheadOfShowing(const QWidget* w) { return !w->updatesEnabled(); }

// The frames of the plain push buttons shown on `page` drawn by their
// style, and their pictures scaled, for their first paint.
void drawButtonFramesAhead(const QWidget* page);

// The ground under `w` as the widgets above it paint it where it stands, none
// of their other children: what its first paint will lie on once its screen
// shows there. None where its window's pixels are not 32 bits a pixel at a
// pixel a point. A guess: a paint that keeps it checks the ground it finds.
std::optional<QImage> groundAhead(const QWidget* w);

}  // namespace ohm
