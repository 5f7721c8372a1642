#pragma once
// A frameless scroll area whose bars stand in place as what it shows grows
// and shrinks. Qt shows and hides a box around each bar as its range comes
// and goes: each time, the area was asked to lay out again from the event
// loop, the box and its bar each asked for a repaint of their own, and the
// window system was asked where the pointer is. Here a bar is placed where
// Qt places it, and the view gets the room Qt gives it; a bar not needed
// stays shown without room: nothing to see, to point at or to read aloud.
// For a style whose bars stand beside the view, not over it (Fusion's).
class QRegion;
class QScrollArea;
class QScrollBar;
class QWidget;

namespace ohm {
namespace ImageOps {
struct WindowPixels;
}

// A frameless scroll area with lasting bars that stand in place.
QScrollArea* standingBarsArea(QWidget* parent = nullptr);
// Whether a scroll bar shows: not hidden, and given room.
bool barShows(const QScrollBar* bar);
// Whether `viewport` is such an area's view that fills its ground of one
// opaque colour itself, wherever what it shows leaves it.
bool fillsItsGround(const QWidget* viewport);

// What the window's pixels hold where the view's child left them: the
// child lays the ground there itself, over only what it drew, where it can
// tell (it returns whether it did), within `part` of the view's points.
class HeldOverGround {
public:
    virtual bool layGround(const ImageOps::WindowPixels& to, const QRegion& part) = 0;

protected:
    ~HeldOverGround() = default;
};
// For the view's next paint of its ground within `where`; none with a null `by`.
void holdOverGround(QWidget* viewport, const QRegion& where, HeldOverGround* by);

}  // namespace ohm
