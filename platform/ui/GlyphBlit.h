#pragma once
// A glyph run drawn as QPainter::drawGlyphRun draws it, its glyphs' masks
// blended straight into the window's pixels where the painter paints a
// widget onto its window, only moves by whole pixels and draws in one solid
// opaque colour. Qt looks up and blends every glyph one pixel at a time:
// the texts of a key (its results, their labels) were a tenth of it.
//
// A font's masks are taken from the painter's own drawing of its glyphs;
// the first runs of a font are drawn by the painter and held against what
// the blend gives, and a font whose pixels differ (another kind of
// antialiasing, or a gamma of its own) is always drawn by the painter.
class QColor;
class QGlyphRun;
class QPainter;
class QPointF;
class QRect;
namespace ohm::ImageOps {
struct WindowPixels;
}

namespace ohm::GlyphBlit {

void draw(QPainter& p, const QPointF& at, const QGlyphRun& run);
// The same run blended straight into a widget's window pixels in an opaque
// colour, as a widget's own painter (unmoved, its pen that colour) would
// draw it there, within the paint's part and `clipRect` of the widget (none:
// all of it). False where a painter has to draw it (a font not yet held
// against the painter's drawing, and the like): nothing is drawn then.
bool blendInto(const ImageOps::WindowPixels& to, const QPointF& at, const QGlyphRun& run, const QColor& colour,
               const QRect& clipRect = {});

// The masks a later draw or blend of the run at `at` (in a widget's own
// points, the widget on whole pixels of its window) takes, taken now: the
// first paint of a text whose glyphs are new to a font took them one by one.
void takeMasksAhead(const QPointF& at, const QGlyphRun& run);

// For tests: off, every run goes through the painter; the runs blended so far.
void setEnabled(bool on);
long blended();

}  // namespace ohm::GlyphBlit
