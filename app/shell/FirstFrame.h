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

// The window's picture, made at its size now, has its memory handed over by
// the system on another thread: a new window's pages otherwise come one by
// one as its first paint writes them (a few milliseconds for a large window).
void readyPicture(QWidget* window);

}  // namespace ohm::FirstFrame
