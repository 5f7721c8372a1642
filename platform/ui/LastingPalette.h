#pragma once
// The style names the pictures it keeps (a slider's groove and handle, a
// scroll bar's arrows) by the option's palette's key, and every widget under
// a page's own palette has a key of its own: each visit of a page drew them
// anew under new names, which this Qt never lets go. A palette equal to one
// seen before stands in for it, with that one's key, so a visit finds what
// the last one drew.
#include <QPalette>

class QAbstractScrollArea;
class QPushButton;
class QScrollBar;
class QString;
class QWidget;

namespace ohm {

QPalette lastingPalette(const QPalette& p);
// A scroll bar drawn under lasting palettes.
QScrollBar* lastingScrollBar(Qt::Orientation o);
// A push button the style draws itself (no sheet, no paint of its own),
// under lasting palettes.
QPushButton* lastingButton(const QString& text, QWidget* parent = nullptr);
// A scroll area under a sheet that gives it a ground of its own: its
// viewport, which draws nothing of its own, is drawn as a plain widget.
// Qt paints such a viewport through the sheet's style too, and each paint
// notes the viewport in the style's caches, which Qt never clears for a
// viewport (1.4 KB each time a board list was opened). The same pixels.
void drawViewportPlain(QAbstractScrollArea* area);

}  // namespace ohm
