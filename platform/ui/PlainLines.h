#pragma once
// A plain text laid out once as QPainter::drawText(rect, flags, text) lays
// it out on every call, and drawn from that layout as it draws: labels and
// buttons paint their texts from it and shape them once per text.
#include <QFont>
#include <QGlyphRun>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <functional>
#include <optional>
#include <vector>

class QColor;
class QPainter;
class QRect;
class QWidget;

namespace ohm {
namespace ImageOps {
struct WindowPixels;
}

// `font`, or the same unshaped where that sets `text` glyph for glyph as
// shaped (no pair of its characters kerned or joined): shaping costs half
// of a short text's layout.
const QFont& unshapedWhereAlike(const QString& text, const QFont& font);

// Whether a text lays out plain left to right: no tabs (QLabel expands
// them), no right-to-left script or mark, nothing outside the basic plane
// (some of it right to left), which all go through bidi.
bool leftToRight(const QString& t);

// p.drawText(r, flags, text) for flags of alignment and Qt::TextWordWrap
// alone: laid out (unshaped where that sets it alike) and drawn as drawText
// lays it out and draws it. Other flags, a right-to-left text or painter, a
// font with lines of its own, or a device at another resolution than the
// font's go to drawText itself.
void drawPlainText(QPainter& p, const QRectF& r, int flags, const QString& text);
// The same for p.drawText(baseline, text), one line on its baseline, where
// the painter moves by whole pixels.
void drawPlainText(QPainter& p, const QPointF& baseline, const QString& text);
// The first straight into `w`'s window pixels in an opaque colour, as a
// painter begun on `w` with `font` and that pen would draw it: false where
// the painter would not lay it out so (it is the caller's to draw then).
// What must go through a painter goes to `painter`.
bool drawPlainText(const ImageOps::WindowPixels& to, const QWidget& w, const QFont& font, const QColor& colour,
                   const std::function<QPainter&()>& painter, const QRectF& r, int flags, const QString& text);

// The glyphs a font sets `text` in, one for each character from the font's
// own (none where it lacks one): placed from the line's start on its
// baseline, with the cursor's place before each character and after the
// last, and the line's width as a layout tells it (the last glyph's ink
// past its advance too).
struct GlyphLine {
    QGlyphRun run;
    std::vector<qreal> stops;
    qreal natural = 0, ascent = 0, descent = 0;
};
std::optional<GlyphLine> fontGlyphs(const QString& text, const QFont& font);
// QFontMetrics(font).horizontalAdvance(text), from the font's own glyphs
// where shaping sets them as they stand, without laying the text out.
int textAdvance(const QString& text, const QFont& font);

struct PlainLines {
    QString text;
    QFont font;
    int wrapWidth = -1;  // none: unwrapped
    // One unwrapped line of characters the font sets one glyph each, as
    // shaped, is its glyphs alone (most labels: a number and its unit): a
    // layout costs ten times as much. The layout is made for such a line only
    // where a painter turns or scales it.
    std::optional<GlyphLine> glyphs;
    bool oneRun = false;  // the glyphs as one layout of the whole text sets them
    // Such a text wrapped, its lines where a layout breaks them (none where
    // a line's words end on the width itself, or a layout tells a line's ink
    // otherwise): each line's glyphs from `glyphs`, then the text as one
    // line. A wrapped paragraph around values was shaped whole on every key.
    struct Wrapped {
        int start, length;
        qreal y, advance, natural;
        QGlyphRun run;
    };
    std::vector<Wrapped> wrapped;
    mutable std::optional<QTextLayout> layout;
    qreal width = 0, height = 0;  // of all the lines
    qreal reach = 0;              // the widest line's advance, trailing spaces too

    // Unwrapped, these are also the lines of a wrap at `wrap`: every line fits
    // with room to spare for a last glyph's overhang, so none breaks.
    bool fitsUnbroken(int wrap) const;

    bool laidOut() const { return glyphs || layout; }
    bool holds(const QString& t, const QFont& f, int wrap) const {
        return laidOut() && wrapWidth == wrap && text == t && font == f;
    }
    // One line per line break, or wrapped at a width; lines on whole pixels.
    void layOut(const QString& t, const QFont& f, int wrap);
    // Placed in `r` by `align`, clipped to it where they stand out of it;
    // with `exposed`, only the lines that show there.
    void draw(QPainter& p, const QRectF& r, int align, const QRect& exposed = {}) const;
    // The same straight into a widget's window pixels in an opaque colour,
    // where the lines' glyphs blend there (as its painter, unmoved, would
    // draw them); what must go through a painter goes to `painter`, asked
    // once for the widget's, its pen that colour.
    void draw(const ImageOps::WindowPixels& to, const QColor& colour, const std::function<QPainter&()>& painter,
              const QRectF& r, int align, const QRect& exposed = {}) const;
    // The glyph masks a draw into window pixels takes, taken ahead.
    void takeMasksAhead(const QRectF& r, int align) const;
    // Where draw puts each line it draws: its advance wide, ascent and
    // descent high.
    std::vector<QRectF> boxes(const QRectF& r, int align) const;
    // Where draw inks: its glyphs' own bounds as the font tells them, within
    // `r` where it clips; none for no glyph.
    std::optional<QRectF> ink(const QRectF& r, int align) const;

    // A line as QTextLine tells it: its top, ascent and descent, its advance
    // (trailing spaces too) and its text's width, and its characters.
    struct Line {
        qreal y, ascent, descent, advance, natural;
        int start, length;
    };
    int lineCount() const;
    Line line(int i) const;
    // Where the cursor before character k of line i stands.
    qreal cursorX(int i, int k) const;
    // Line i drawn with its layout's origin at `origin`, as QTextLine::draw.
    void drawLine(QPainter& p, int i, const QPointF& origin) const;

    struct Placed {
        int line;
        QPointF origin;
        QRectF box;
    };

private:
    std::vector<Placed> shownLines(const QRectF& r, int align, const QRect& exposed, bool& clip) const;
    // Line i's glyph runs with its layout's origin at `origin`, each where it is drawn.
    void eachRun(int i, const QPointF& origin, const std::function<void(const QPointF&, const QGlyphRun&)>& each) const;
    QString shown() const;  // the text with its line breaks as a layout takes them
    const QTextLayout& lines() const;
    void buildLayout(const QString& shown) const;
    // The layout's lines' glyphs, each line's found when it is first drawn.
    mutable std::vector<std::optional<QList<QGlyphRun>>> lineRuns;
    // The last ink asked: a unit button asks it of each title it goes back to.
    mutable struct {
        QRectF r;
        int align = -1;
        std::optional<QRectF> ink;
    } inked;
};

}  // namespace ohm
