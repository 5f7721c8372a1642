#pragma once
// Keyboard use of the overlays and pages of a window. Escape closes the
// newest open overlay (popover, popup, side bar, information panel) or,
// when none is open, takes the topmost page back; Alt+Left takes the page
// back; Enter or Return presses a focused button outside dialogs. An open
// overlay also keeps Alt+Left from the page below.
//
// Overlays register when they open; buttons that close a panel or take a
// page back are marked. The newest registration that is still shown in the
// window the key went to is the topmost one.
#include <functional>

class QAbstractButton;
class QWidget;

namespace ohm::KeyNavigation {

// The property that marks such a button (a bool).
inline constexpr const char* kEscapeProperty = "ohmEscapeButton";

// `overlay` is closed by `close` on Escape while it is visible and, where
// given, `isOpen` answers true (a closing overlay lets the key go below it).
// Registering again makes it the newest. The registration ends with the widget.
void registerOverlay(QWidget* overlay, std::function<void()> close, std::function<bool()> isOpen = {});

// A button pressed by Escape while visible and enabled (a panel's close
// button); with `back` also by Alt+Left (a page's back button).
void markEscapeButton(QAbstractButton* button, bool back = false);
// The button no longer answers Escape (a bar button given another job).
void unmarkEscapeButton(QAbstractButton* button);

// Starts the key handling and the focus ring (a ring around the widget the
// keyboard moved the focus to) for the whole application; registering or
// marking starts it too.
void install();

// What the keys do in `window`; true when something was closed or pressed.
bool escape(QWidget* window);
bool back(QWidget* window);

}  // namespace ohm::KeyNavigation
