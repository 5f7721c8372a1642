#pragma once
// The drawn banded part of the code screens: the maker's component in a
// container, its faded reflection under it and, where the screen opens a
// picker, a clear tap button over it. All three carry the drawing tag and
// stay from one drawing to the next, and so does the component's view: a
// new drawing is drawn into it. The reflection is made when painted.
#include <functional>

#include "platform/ui/PageKit.h"

class QLabel;
class QString;
class QWidget;
struct BandedDrawing;

namespace codes_ui {

inline constexpr int kDrawnTag = 748538;

// Shows `part` in `holder`, 700 × 250 points at the device scale, with its
// reflection below; a tap button when onTap is given.
void showDrawnPart(QWidget* holder, BandedDrawing part, const std::function<void()>& onTap = {});
int drawnViewCount(const QWidget* holder);
// The height the holder needs: part and reflection.
int holderHeight();

// Alpha of a widget kept in an opacity effect, so it keeps its place when faded.
void setAlpha(QWidget* w, double alpha);
double alpha(const QWidget* w);
// Fades from the alpha shown to 0 over `seconds`.
void fadeOut(QWidget* w, double seconds);

// A heading label at one and a half times the font size.
using ohm::PageKit::heading;
// A picture of the resources that a click enlarges (inverted in the dark
// appearance): over the window on a pad, through the phone host's zoom.
QLabel* zoomablePicture(const QString& name, QWidget* screen);

}  // namespace codes_ui
