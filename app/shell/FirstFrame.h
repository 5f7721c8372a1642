#pragma once
// Work that waits for a window's first frame: the start builds what that
// frame shows, and what it does not show follows once it is painted.
#include <functional>

class QWidget;

namespace ohm::FirstFrame {

// Runs the work from the event loop once a widget of the window has been
// painted; at the next turn of the loop if that has happened already. The
// work is dropped when the window goes first.
void whenPainted(QWidget* window, std::function<void()> work);

}  // namespace ohm::FirstFrame
