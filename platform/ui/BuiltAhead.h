#pragma once
// A screen built ahead of its showing is shown once with its updates off, to
// be polished and laid out as at a tap, and hidden again unpainted. A widget
// hidden so may prepare then what its first paint would (a picture on its
// ground, a text laid out), so that paint is the copy every later one is.
#include <QWidget>

namespace ohm {

inline bool hiddenAheadOfShowing(const QWidget* w) { return !w->updatesEnabled(); }

// The frames of the plain push buttons shown on `page` drawn by their
// style, and their pictures scaled, for their first paint.
void drawButtonFramesAhead(const QWidget* page);

}  // namespace ohm
