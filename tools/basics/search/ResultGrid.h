#pragma once
// Placing the template's result rows in a grid of the screen's own: a
// deviation beside its value, headings and pair texts between blocks.
class CalculatorScreen;
class QGridLayout;
class QLayoutItem;
class QWidget;

namespace ResultGrid {

// The grid that holds the screen's results; null before the widgets exist.
QGridLayout* of(const CalculatorScreen& s);
// Moves result t (title, text and its unit button or fixed unit) to `row`,
// its title into column `col`, its text and unit to the two columns after.
void place(const CalculatorScreen& s, int t, int row, int col = 0);
// Puts a widget of the screen's own into the grid, spanning `span` columns.
void add(const CalculatorScreen& s, QWidget* w, int row, int col, int span = 1);
// The same for an item of the screen's own (a note line); deleted without a grid.
void add(const CalculatorScreen& s, QLayoutItem* item, int row, int col, int span = 1);

}  // namespace ResultGrid
