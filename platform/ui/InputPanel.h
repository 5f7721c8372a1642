#pragma once
// Docks the editing field's input view (one of our keyboards) along the
// bottom of the field's window while the field is edited, and hides it when
// editing ends.
//
// After the view is shown, "UIKeyboardDidShowNotification" is posted on the
// default notification centre with the view as sender. The post is queued,
// so whatever the editing-did-begin handlers write comes first; when several
// showings happen before the event loop runs (resign, write, become again)
// only the last one posts.
//
// While docked, the view is a child of the window; soon after editing ends it
// goes back to its former parent, so the one who owns it still does (a former
// parent destroyed meanwhile takes the view with it). A window destroyed
// while a view is docked deletes the view: own views by a widget inside the
// window (the screen) or hold them with QPointer.
class QWidget;

namespace ohm {

class TextField;

inline constexpr const char* kKeyboardDidShowNotification = "UIKeyboardDidShowNotification";

namespace InputPanel {

// Called by TextField as editing begins and ends.
void fieldDidBeginEditing(TextField* field);
void fieldDidEndEditing(TextField* field);

// The view docked now, or null.
QWidget* dockedView();
TextField* editingField();

}  // namespace InputPanel

}  // namespace ohm
