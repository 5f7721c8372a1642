#pragma once
// A package drawing that numbers its pins, with each pin's name as the
// part's datasheet gives it written beside its number.
#include <QImage>
#include <QStringList>

namespace lists {

// `drawn`: one of our package drawings (it carries its drawing); `names`:
// the name of pin 1, 2, … in turn. A pin number the drawing writes gets its
// pin's name under it, or over it for a pin drawn at the top; the picture
// grows to hold them. Unchanged without names or a drawing.
QImage withPinNames(const QImage& drawn, const QStringList& names);

}  // namespace lists
