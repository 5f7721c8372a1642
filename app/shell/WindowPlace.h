#pragma once
// The desktop window's size, position and maximised state, kept in the data
// folder's settings ("WindowGeometry") and given back at the next start.
class QWidget;

namespace ohm::WindowPlace {

// Puts the window where it was; false when nothing usable is kept.
bool restore(QWidget& window);
// From now on keeps where the window is: after a move or resize settles,
// on a change of its state, and when it closes.
void keep(QWidget& window);

}  // namespace ohm::WindowPlace
