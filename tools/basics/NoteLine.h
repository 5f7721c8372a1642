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

namespace NoteLine {

// Puts `line` on a box in `page`, hidden; returns the item for the page's layout.
QLayoutItem* place(QLabel* line, QWidget* page);
// Shows or hides a placed line.
void show(QLabel* line, bool shown);

}  // namespace NoteLine
