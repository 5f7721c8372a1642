#pragma once
// Quitting, closing the window or the session's end while changes cannot be
// saved asks first: keep trying (stay open) or quit and lose them.
class QWidget;

namespace ohm {

class SettingsStore;

namespace QuitGuard {

// True when the window may close now: nothing is waiting to be saved, a last
// try saved it, or the user chose to lose it. Otherwise the question is shown
// over the window (once) and its "quit" answer closes the window again.
bool mayClose(QWidget* window, SettingsStore& store);

// Asks the same on the system's session end where the session manager lets us.
void watchSessionEnd(QWidget* window, SettingsStore& store);

}  // namespace QuitGuard
}  // namespace ohm
