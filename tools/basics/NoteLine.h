#pragma once
// A line of a page that comes and goes with the keys: a hint, a warning.
// Showing a widget of a laid-out page lays the page out there and then, on
// the key that shows it. The line stands on a box of its own without a
// layout, so it shows without that, and the box's item takes room only while
// the line shows: the page is laid out once, in the event loop, with the
// key's other changes, and exactly as it would be with the line itself.
class QLabel;
class QLayoutItem;
class QWidget;
namespace ohm { class MeasuredLabel; }

namespace NoteLine {

// Puts `line` on a box in `page`, hidden; returns the item for the page's layout.
QLayoutItem* place(QLabel* line, QWidget* page);
// The same for a line in a grid's row beside widgets that stay, in columns
// that hold others too (a warning beside a result). It comes and goes where
// it stands, drawn as nothing but the page's ground while not shown, and its
// item takes room only while it shows, as above. Where that room lies within
// what the row and the columns take for the others, as a warning of one line
// beside a field does, a key that shows or hides it lays nothing out and
// shows, hides or moves no widget: it repaints the line's words.
QLayoutItem* placeInRow(ohm::MeasuredLabel* line, QWidget* page);
// Shows or hides a placed line.
void show(QLabel* line, bool shown);
// Whether a placed line shows (to the eye and to a screen reader).
bool shown(const QLabel* line);

}  // namespace NoteLine
