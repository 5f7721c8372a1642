#pragma once
// The keys every desktop program answers: Ctrl+Q quits, Ctrl+W closes the
// window (Command on a Mac).
class QWidget;

namespace ohm {

void installWindowKeys(QWidget* window);
// Closes every window, which ends the program; the side menu's Quit.
void quitProgram();

}  // namespace ohm
