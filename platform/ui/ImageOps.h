#pragma once
// Picture operations on QImage. Sizes are in device-independent pixels
// (points); results keep the source's device pixel ratio unless told.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <functional>
#include <optional>

class QLabel;
class QPainter;
class QWidget;

class QRegion;
class QTransform;

namespace ohm::ImageOps {

// Every colour c becomes 1 - c per channel, weighted by alpha; alpha is kept,
// transparent stays transparent.
QImage invertedImage(const QImage& img);
// Grey rendering with the source's transparency.
QImage grayScale(const QImage& img);
// Opaque: `fill` below the picture.
QImage fillTransparency(const QImage& img, const QColor& fill);
// The widget's rendering of `area` (its own coordinates; empty: all of it)
// over `fill`; a transparent fill keeps transparency.
QImage grabWidget(QWidget* w, const QRect& area = {}, const QColor& fill = Qt::transparent);
// The same for the zoom: rendered at up to four times its size (at most about
// four million pixels), so its texts and painted lines stay sharp enlarged.
QImage grabForZoom(QWidget* w, const QRect& area = {}, const QColor& fill = Qt::transparent);
// `w` at `scale` times its size over `fill`, for enlarging: `picture` (a
// picture of ours that the widget shows across its whole area) drawn anew,
// the widget's children (value labels) over it. Null when the picture cannot
// be drawn anew (see redrawn).
QImage grabOverDrawing(QWidget* w, const QImage& picture, double scale, const QColor& fill);
// A picture label with what stands over it, for the zoom: drawn anew at four
// times its shown size beneath its children where the picture fills the
// label, else grabbed as shown.
QImage zoomedWithChildren(QLabel* label, const QImage& picture, const QColor& fill);
// Where a label's glyphs stand inside it: the tight box of a one-line plain
// text, the contents of any other (for checking text against drawn ink).
QRect glyphBox(const QLabel* label);
// The same for the label's contents at `contents` (a size it is about to take).
QRect glyphBox(const QLabel* label, const QRect& contents);
// Where a label's pixmap is drawn inside it, in points.
QRect pixmapRect(const QLabel* label);
// A drawing's line or symbol: opaque, and on an opaque ground (its corner)
// far from the ground's grey.
bool isInk(QRgb c, QRgb ground);
// The bounds of a 32-bit picture's pixels that are not clear (all four
// bytes zero), in its pixels; empty where it is clear all over.
QRect paintedBounds(const QImage& img);
// The bottom `height` rows mirrored, fading from opaque at the top to
// transparent at the bottom, one pixel per point; null for height 0.
QImage reflection(const QImage& img, int height);
// Clipped to rounded corners of `radius` with a border of `width` in `colour`.
QImage roundedBorder(const QImage& img, const QColor& colour, double width, double radius);
// Through JPEG (no alpha), then every pixel with red, green and blue all in
// 222..255 becomes transparent.
QImage whiteToTransparent(const QImage& img);
// Scaled to fit `box`, aspect kept.
QImage aspectFit(const QImage& img, const QSize& box);
// A picture of w x h points filled with the colour.
QImage filled(const QColor& c, const QSize& size = {1, 1});
// A rounded frame of `size` points at `ratio`: its rect's edge stroked
// antialiased one point wide in `pen` over `fill`, drawn once per size and
// look and kept (copied, it costs a fraction of stroking it again). Valid
// until the next call.
const QImage& roundedFrame(QSize size, qreal ratio, const QColor& pen, const QBrush& fill, qreal radius);
// Every pixel in one colour, keeping its alpha (a symbol drawn lit or dark).
QImage tinted(const QImage& img, const QColor& colour);
// A picture of our drawings (Resources::kDrawingKey), as loaded or after the
// inversion and fill above: drawn anew from its drawing at `pixels` (device
// pixels) with the same operations, or only the `part` of it so drawn.
// Null for any other picture, or one changed otherwise since it was loaded.
QImage redrawn(const QImage& img, const QSize& pixels, const QRect& part = {});
// The resource `name`, one of our drawings, drawn at `pixels` from its drawing
// without decoding its picture: a large picture shown small costs its whole
// decoding otherwise. Null for a picture without a drawing.
QImage drawnAt(const QString& name, const QSize& pixels);
// The size in points (pixels / device pixel ratio).
QSizeF pointSize(const QImage& img);
// A transform that only moves by whole pixels: a picture drawn through it
// is copied pixel for pixel, neither scaled nor filtered.
bool shiftsByWholePixels(const QTransform& t);
// Whether a picture of device pixel ratio `ratio` drawn at `at` through `t`
// lands one picture pixel on one whole device pixel, so it is copied, neither
// scaled nor filtered: the screen's scale is the picture's.
bool copiesPixelForPixel(const QTransform& t, qreal ratio, const QPointF& at);
// The picture a painter draws on, 32 bits a pixel and a pixel a point, its
// serial number (its key less its count of painters begun on it) and where
// the painter's origin lies on it: none where it draws on anything else or
// moves by parts of a pixel. A window's own pixels, or a grab's.
struct PixelsUnder {
    QImage* picture;
    qint64 serial;
    QPoint origin;
};
std::optional<PixelsUnder> pixelsUnder(const QPainter& p);
// Whether `p` paints `w` onto its window's own pixels, not a grab or a
// render elsewhere (where the page below it is not drawn).
bool paintsOnWindow(const QPainter& p, const QWidget* w);
// A widget's paint straight into its window's own pixels, without a
// painter: the picture its paint event is sent to (32 bits a pixel, a pixel
// a point, as `redirected` gives it with the offset), where the widget's
// (0, 0) lies in it and the part of it this paint may touch, in the
// picture's pixels. None for a grab, a render elsewhere, a shared painter or
// a painter at work on it; the painter's own paint goes there.
struct WindowPixels {
    QImage* picture;
    QPoint origin;
    QRegion clip;
    // The operations below store only the pixels they change: a line of the
    // window's pixels that the window system has read since is dear to write
    // again, dearer than to read. For a paint that mostly lays again what
    // was there.
    bool changesOnly = false;
};
std::optional<WindowPixels> windowPixels(const QWidget* w, QPaintDevice* redirected, const QPoint& offset,
                                         bool shared);
// `part` of an opaque picture copied to `at` of the widget, within the
// paint's part: as a painter's drawImage lands it there.
void copyOpaque(const WindowPixels& to, const QPoint& at, const QImage& from, const QRect& part);
// `r` of the widget filled with an opaque colour, within the paint's part.
void fillOpaque(const WindowPixels& to, const QRect& r, QRgb colour);
// `r` of the widget's opaque pixels inverted, within the paint's part: as a
// painter's fill of them with RasterOp_NotDestination leaves them.
void invertOpaque(const WindowPixels& to, const QRect& r);
// `part` of a premultiplied picture blended over the opaque pixels at `at`
// of the widget, within the paint's part: as a painter's drawImage blends it.
void blendOverOpaque(const WindowPixels& to, const QPoint& at, const QImage& from, const QRect& part);
// In the paint of a widget that stands opaque on its page's one colour
// (`ground`, none where not known): where it stood opaque for this paint,
// `region` filled with that colour (straight into `to`, its window's pixels,
// where given, else through a painter); opaque from the next paint on where
// the ground is known, and on a ground no longer known it stops and is
// painted again a turn later, over what the page paints then.
void standOnGround(QWidget* w, const QRegion& region, const std::optional<QColor>& ground, const std::optional<WindowPixels>& to);
// Counts the event loop's turns: pixels painted in this turn are fresh, as
// no widget above has painted over them since.
quint64 eventLoopTurn();
// p.drawImage(at, img) in bands of rows: Qt hands a tall picture's rows to
// its threads, and on a busy machine waiting for them cost more than the copy.
// With `exposed` (in the painter's points), only the part of it under that.
void drawInBands(QPainter& p, const QPoint& at, const QImage& img, const QRect& exposed = {});
// `draw` (of what lies within `target`, in the painter's points) once for
// each band of device rows `target` spans within the painter's clip,
// clipped to that band: a scaled picture or a fill with soft edges more rows
// tall than a band would go to Qt's threads (the bands are lower where its
// soft sides fall between pixels: a row is three spans). One call where the
// painter turns or shears.
void inRowBands(QPainter& p, const QRectF& target, const std::function<void()>& draw);
// `paint` called for each rect of `region` (the painter's points) with the
// painter clipped to that rect alone, within `bounds` when given: under a
// clip of several rects Qt blends a picture span by span, under one it
// copies it. Past `most` rects, once under their bounding rect.
void paintByRects(QPainter& p, const QRegion& region, const std::function<void(const QRect&)>& paint, const QRect& bounds = {},
                  int most = 4);

}  // namespace ohm::ImageOps
