// The field's paint: only the columns a new text, a cursor move or a
// selection change repaint, a plain number laid out unshaped, and such a
// number drawn from its glyphs straight into the window's pixels.
#include "platform/ui/TextField.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "platform/ui/GlyphBlit.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/PlainLines.h"
#include "platform/ui/TextFieldFrame.h"

namespace ohm {

namespace {

// A number as fields show it: figures and the signs around them, which a
// UI font sets tabular, without kerning or ligatures.
constexpr QStringView kSigns = u".,-+eE %";
// A line edit's own button at a side of its text (its clear button, an action's).
bool sideButton(const QObject* c) { return qstrcmp(c->metaObject()->className(), "QLineEditIconButton") == 0; }

bool plainNumber(const QString& t) {
    for (QChar c : t)
        if (!(c >= u'0' && c <= u'9') && !kSigns.contains(c)) return false;
    return true;
}

// The widest advance of a figure or sign in a font: a number's width is at
// most its length in it.
std::vector<std::pair<QFont, qreal>>& keptWidths() {
    static std::vector<std::pair<QFont, qreal>> kept;
    return kept;
}
qreal widestSign(const QFont& f) {
    // Its fonts go before the application's.
    static const bool cleared = (qAddPostRoutine([] { keptWidths().clear(); }), true);
    (void)cleared;
    auto& kept = keptWidths();
    for (const auto& [font, w] : kept)
        if (font == f) return w;
    const QFontMetricsF fm(f);
    qreal w = 0;
    for (char16_t c = u'0'; c <= u'9'; ++c) w = std::max(w, fm.horizontalAdvance(QChar(c)));
    for (QChar c : kSigns) w = std::max(w, fm.horizontalAdvance(c));
    if (kept.size() >= 8) kept.erase(kept.begin());
    kept.emplace_back(f, w);
    return w;
}

}  // namespace

// The line edit repaints all of itself for every new text, cursor move and
// selection: frame, side buttons and all. Only its text's rect changes then.
void TextField::narrowUpdates() {
    QObject* control = nullptr;
    for (QObject* c : children())
        if (qstrcmp(c->metaObject()->className(), "QWidgetLineControl") == 0) control = c;
    if (!control) return;
    // Its blink timer turns the cursor on and off: seen here, not asked.
    control_ = control;
    control->installEventFilter(this);
    if (disconnect(control, SIGNAL(displayTextChanged(QString)), this, SLOT(update())))
        connect(control, SIGNAL(displayTextChanged(QString)), this, SLOT(textShown()));
    if (disconnect(control, SIGNAL(selectionChanged()), this, SLOT(update())))
        connect(control, SIGNAL(selectionChanged()), this, SLOT(updateShown()));
    if (disconnect(control, SIGNAL(cursorPositionChanged(int,int)), this, SLOT(_q_cursorPositionChanged(int,int))))
        connect(control, SIGNAL(cursorPositionChanged(int,int)), this, SLOT(cursorMoved(int,int)));
    // The input method heard of every typed key twice: at the new text, then
    // at the cursor's move (or its stay) that ends each change. The second
    // tells it the change's end state; an input method over D-Bus got two
    // messages a key.
    disconnect(control, SIGNAL(textChanged(QString)), this, SLOT(updateMicroFocus()));
    // A move tells it what moves and typing change (the cursor, the text
    // around it, the selection), not the hints, font and clip asked anew
    // for it on every key.
    if (disconnect(control, SIGNAL(cursorPositionChanged(int,int)), this, SLOT(updateMicroFocus())))
        connect(control, SIGNAL(cursorPositionChanged(int,int)), this, SLOT(inputMoved()));
}

void TextField::inputMoved() { updateMicroFocus(Qt::ImQueryInput); }

void TextField::updateText() { update(textRect()); }

// A selection and the cursor stay within the columns of a text shown whole
// from the field's left edge: only those repaint, not the field's width.
void TextField::updateShown() {
    if (shownEnd_ < 0 || composing_) return updateText();
    const QRect all = textRect();
    update(QRect(all.left(), all.top(), shownEnd_ - all.left() + 1, all.height()));
}

// A field not being edited shows no cursor: a move repaints nothing unless
// the text is wider than the field, where the cursor scrolls it. A move with
// a new text stays within the columns the text repainted.
void TextField::cursorMoved(int from, int to) {
    if (!spanned_ && (hasFocus() || shownEnd_ < 0)) updateShown();
    spanned_ = false;
    emit cursorPositionChanged(from, to);
}

// A new text, left to right from its left edge and narrower than the field,
// without a selection: only the columns of the old and the new text change,
// and of the cursor within them. No text is such a text, where no
// placeholder takes its place.
void TextField::textShown() {
    textRepainted_ = true;
    const QRect all = textRect();
    const int was = shownEnd_;
    shownEnd_ = -1;
    spanned_ = false;
    const QString t = text();
    const bool number = plainNumber(t);  // left to right whatever stands around it
    if (composing_ || (t.isEmpty() && !placeholderText().isEmpty()) || hasSelectedText() || isRightToLeft() ||
        (!number && t.isRightToLeft()) ||
        (QStyle::visualAlignment(layoutDirection(), alignment()) & (Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute)) != Qt::AlignLeft) {
        PageKit::repaint(this, all);
        return;
    }
    // Where the text ends, with room for the last glyph's overhang: for a
    // number, at most its length in its widest sign from where the text
    // starts (found once), which costs a tenth of asking the line edit.
    const QFont& f = font();
    int end;
    if (number && textStart_ != kUnknown) {
        end = all.left() + textStart_ + int(std::ceil(t.size() * widestSign(f)));
    } else if (cursorPosition() == t.size()) {
        end = cursorRect().right();
        if (number) textStart_ = end - QFontMetrics(f).horizontalAdvance(t) - all.left();
    } else {
        // Typed amid a text: the cursor is not where it ends.
        PageKit::repaint(this, all);
        return;
    }
    // A line's height, asked of the font once per font.
    if (lineHeightFor_ != f) {
        lineHeight_ = QFontMetrics(f).height();
        lineHeightFor_ = f;
    }
    end += lineHeight_ / 2;
    if (end >= all.right()) {
        PageKit::repaint(this, all);
        return;
    }
    shownEnd_ = end;
    if (was < 0) PageKit::repaint(this, all);
    else PageKit::repaint(this, QRect(all.left(), all.top(), std::max(end, was) - all.left() + 1, all.height()));
    spanned_ = true;
}

// Where the line edit draws its text, less the side buttons.
QRect TextField::textRect() const {
    QRect r = rect().marginsRemoved(textMargins());
    for (QObject* c : children())
        if (c->isWidgetType()) {
            auto* w = static_cast<QWidget*>(c);
            if (!w->isVisible()) continue;
            if (w->geometry().center().x() > width() / 2) r.setRight(std::min(r.right(), w->x() - 1));
            else r.setLeft(std::max(r.left(), w->geometry().right() + 1));
        }
    return r;
}

// A plain number is laid out unshaped: it comes out glyph for glyph as
// shaped, in half the time, and fields lay out their text on every key.
// Any other text (or placeholder) is shaped, for its kerning.
void TextField::fitShaping() {
    const QString t = text();
    const bool plain = plainNumber(t.isEmpty() ? placeholderText() : t);
    // A result that has shown words stays shaped: one that turns between a
    // number and words on every key paid a font change and a second layout
    // each time, more than shaping its numbers costs.
    if (resultField_ && !plain) shapedForGood_ = true;
    const QFont& now = font();
    const auto strategy = now.styleStrategy();
    if (bool(strategy & QFont::PreferNoShaping) == (plain && !shapedForGood_)) return;
    // Only the strategy becomes the field's own: what it inherits still follows its parent.
    const uint inherited = parentWidget() ? uint(parentWidget()->font().resolveMask()) : 0u;
    const bool ownFont = testAttribute(Qt::WA_SetFont) &&
                         (uint(now.resolveMask()) & ~inherited & ~uint(QFont::StyleStrategyResolved)) != 0;
    QFont f = ownFont ? now : QFont();
    f.setStyleStrategy(plain && !shapedForGood_ ? QFont::StyleStrategy(strategy | QFont::PreferNoShaping)
                             : QFont::StyleStrategy(strategy & ~QFont::PreferNoShaping));
    setFont(f);
}

void TextField::paintEvent(QPaintEvent* e) {
    // What the frame has to draw: the columns this paint shows.
    painting_ = e->rect();
    if (paintShown()) {
        painting_ = QRect();
        return;
    }
    if (!frameSheet_.isEmpty() && !framedByStyle_) {
        QPainter p(this);
        drawFrame(p);
    }
    QLineEdit::paintEvent(e);
    notePlacing();
    painting_ = QRect();
}

// A number (figures and the signs around them, which a font sets alone,
// glyph for glyph) as the field's unshaped layout sets it, from the font's
// own glyphs, without a layout: its glyphs placed from its start on its
// baseline, its width and the font's ascent.
struct NumberGlyphs {
    QGlyphRun run;
    qreal width = 0, ascent = 0, descent = 0;
    std::vector<qreal> stops;  // the cursor's place before each character and after the last
};

namespace {
// None where the font lacks one of its characters.
std::optional<NumberGlyphs> numberGlyphs(const QString& text, const QFont& font) {
    std::optional<GlyphLine> line = fontGlyphs(text, font);
    if (!line) return std::nullopt;
    const qreal width = line->stops.back();
    return NumberGlyphs{std::move(line->run), width, line->ascent, line->descent, std::move(line->stops)};
}
}  // namespace

// Where a field draws its number, shown whole from its left, as the line
// edit places it (its margins 2 across, 1 down), and its glyphs: none for
// any other text or field. A number's glyphs all come from the font itself,
// so its line is as high as any other number's in it. A field being edited
// draws its cursor too, where the line edit is known to show it: after a
// key, until its blink timer runs.
std::optional<QPointF> TextField::numberAt(std::optional<NumberGlyphs>& glyphs) {
    if (!framedByStyle_ || composing_ || dragging_ || shownEnd_ < 0 || hasSelectedText()) return std::nullopt;
    if (hasFocus() && !isReadOnly() && (!cursorShown_ || cursorHiddenByInput_ || !inputMask().isEmpty()))
        return std::nullopt;
    const QString& t = text();
    if (t.isEmpty() || !plainNumber(t) || !isLeftToRight() || echoMode() != QLineEdit::Normal) return std::nullopt;
    const std::optional<QRect> r = numberRect();
    if (!r) return std::nullopt;
    const QFont& f = font();
    std::optional<NumberGlyphs> number = numberGlyphs(t, f);
    if (!number) return std::nullopt;
    glyphs = std::move(number);
    if (numberHeightFor_ != f) {
        const QFontMetrics fm(f);
        numberHeight_ = std::max(fm.boundingRect(QStringLiteral("0")).height(), fm.height());
        numberAscent_ = fm.ascent();
        numberHeightFor_ = f;
    }
    if (qRound(glyphs->width) + 1 > r->width() - 4) return std::nullopt;
    int top = r->y() + (r->height() - numberHeight_ + 1) / 2;
    const Qt::Alignment va = QStyle::visualAlignment(layoutDirection(), alignment());
    if (va & Qt::AlignBottom) top = r->y() + r->height() - numberHeight_ - 1;
    else if (va & Qt::AlignTop) top = r->y() + 1;
    // The line's top, then its baseline.
    return QPointF(r->x() + 2, top - (qRound(glyphs->ascent) - numberAscent_) + glyphs->ascent);
}

// The rect the line edit draws its text in: within the frame, less the
// margins and the side buttons shown, each taking its width and a margin
// from the side it stands on. None beside another child widget.
std::optional<QRect> TextField::numberRect() const {
    const int n = borderWidth_;
    QMargins m = textMargins();
    for (QObject* c : children()) {
        if (!c->isWidgetType() || !static_cast<QWidget*>(c)->isVisible()) continue;
        if (!sideButton(c)) return std::nullopt;
        const QRect g = static_cast<QWidget*>(c)->geometry();
        if (g.center().x() > width() / 2) m.setRight(std::max(m.right(), textMargins().right() + width() - g.x()));
        else m.setLeft(std::max(m.left(), textMargins().left() + g.x() + g.width()));
    }
    return rect().adjusted(n, n, -n, -n).marginsRemoved(m);
}

// Such a number drawn from its glyphs. The line edit measured its text
// anew on every paint and asked where its cursor stands, a third of the
// paint of a result (or a value written back) that changes on every key.
// Only where the line edit's last paint placed a number of this field as
// it stands now: the line edit keeps where it scrolled a text too wide for
// it, which the next one it draws starts from.
bool TextField::paintShown() {
    if (!placedByLineEdit_ || placedFor_ != size() || placedFont_ != font() || placedAlign_ != int(alignment()) ||
        placedRect_ != numberRect())
        return false;
    // The cursor of a field being edited, set as the line edit sets it; on
    // a screen between whole pixels it draws it as a line instead.
    const bool cursor = hasFocus() && !isReadOnly();
    if (cursor && devicePixelRatioF() != std::trunc(devicePixelRatioF())) return false;
    const QRect r = *placedRect_;
    // What the line edit placed last fit unscrolled: no text, this number,
    // or another that fits (asked once).
    const auto placedFit = [&] {
        if (!placedFits_) {
            if (placedText_ == text()) placedFits_ = true;
            else {
                const std::optional<NumberGlyphs> was = numberGlyphs(placedText_, font());
                placedFits_ = was && qRound(was->width) + 1 <= r.width() - 4;
            }
        }
        return *placedFits_;
    };
    // No text, and no placeholder or cursor in its place: the frame alone.
    // A result that a key empties and fills again drew it through the line
    // edit each time.
    if (text().isEmpty()) {
        if (cursor || !framedByStyle_ || composing_ || dragging_ || shownEnd_ < 0 || !placeholderText().isEmpty() || !placedFit())
            return false;
        QPoint offset;
        QPaintDevice* device = redirected(&offset);
        if (const std::optional<ImageOps::WindowPixels> to = ImageOps::windowPixels(this, device, offset, sharedPainter()))
            if (const std::optional<QColor> ground = frameGround(to->picture->devicePixelRatio())) {
                frame_->drawOver(*to, size(), *ground, painting_.isEmpty() ? rect() : painting_);
                return true;
            }
        QPainter p(this);
        drawFrame(p);
        return true;
    }
    // Filled by numberAt: a run made empty first costs two allocations of its own.
    std::optional<NumberGlyphs> glyphs;
    const std::optional<QPointF> at = numberAt(glyphs);
    if (!at || !placedFit()) return false;
    // The line edit clips its text to its contents: a number whose line lies
    // within them inks nothing outside, clipped or not.
    const int top = qRound(at->y() - glyphs->ascent) + (qRound(glyphs->ascent) - numberAscent_);
    const bool clipped = top < r.top() || top + numberHeight_ > r.bottom() + 1;
    // A line edit's painter starts with its text's colour.
    const QColor& colour = palette().text().color();
    // From the line's top as high as the font, the destination inverted.
    const auto cursorRect = [&] {
        const qsizetype k = std::clamp<qsizetype>(cursorPosition(), 0, qsizetype(glyphs->stops.size()) - 1);
        return QRectF(at->x() + glyphs->stops[size_t(k)], at->y() - glyphs->ascent, cursorWidth(), glyphs->ascent + glyphs->descent);
    };
    // A result shown on its page, or the field typed in: frame, number and
    // cursor straight into the window's pixels. The painter's setup was a
    // third of such a paint, on every key for every result it changes and
    // for the field the key went to.
    QPoint offset;
    QPaintDevice* device = redirected(&offset);
    if (const std::optional<ImageOps::WindowPixels> to = ImageOps::windowPixels(this, device, offset, sharedPainter())) {
        // The window's pixels it paints into are at its own ratio.
        if (const std::optional<QColor> ground = frameGround(to->picture->devicePixelRatio())) {
            frame_->drawOver(*to, size(), *ground, painting_.isEmpty() ? rect() : painting_);
            if (!GlyphBlit::blendInto(*to, *at, glyphs->run, colour, clipped ? r : QRect())) {
                QPainter p(this);
                if (clipped) p.setClipRect(r);
                if (p.pen().color() != colour) p.setPen(colour);
                GlyphBlit::draw(p, *at, glyphs->run);
                if (cursor) {
                    p.setClipRect(r);
                    p.setCompositionMode(QPainter::RasterOp_NotDestination);
                    p.fillRect(cursorRect(), p.pen().brush());
                }
            } else if (cursor) {
                // As the painter fills an unantialiased rect (its edges
                // rounded), within the text's rect.
                const QRectF c = cursorRect();
                const QRect px = QRect(QPoint(qRound(c.left()), qRound(c.top())), QPoint(qRound(c.right()), qRound(c.bottom())) - QPoint(1, 1)) & r;
                ImageOps::invertOpaque(*to, px);
            }
            return true;
        }
    }
    QPainter p(this);
    drawFrame(p);
    if (clipped) p.setClipRect(r);
    if (p.pen().color() != colour) p.setPen(colour);
    GlyphBlit::draw(p, *at, glyphs->run);
    if (cursor) {
        const QRectF c = cursorRect();
        if (!clipped && !QRectF(r).contains(c)) p.setClipRect(r);
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        p.fillRect(c, p.pen().brush());
    }
    return true;
}

// Asked of the style once per style: the option it is asked with was made
// anew on every key.
int TextField::cursorWidth() const {
    if (cursorWidthStyle_ != style()) {
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        cursorWidth_ = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this);
        cursorWidthStyle_ = style();
    }
    return cursorWidth_;
}

// After the line edit's own paint: what it placed, where that may be a
// number or no text (whether it fit is asked once a number is drawn).
void TextField::notePlacing() {
    placedText_ = text();
    placedFits_ = placedText_.isEmpty() ? std::optional<bool>(true) : std::nullopt;
    placedRect_ = numberRect();
    placedByLineEdit_ = framedByStyle_ && isLeftToRight() && echoMode() == QLineEdit::Normal && placedRect_ &&
                        (placedText_.isEmpty() || plainNumber(placedText_));
    placedFor_ = size();
    placedFont_ = font();
    placedAlign_ = int(alignment());
}

void TextField::setTextPalette(const QPalette& next) {
    const QPalette& now = palette();
    // Under a sheet the frame may take its colours from the palette.
    bool textOnly = frameSheet_.isEmpty() ? styleSheet().isEmpty() && !PageKit::sheetAbove(this) : framedByStyle_;
    for (int g = 0; g < QPalette::NColorGroups && textOnly; ++g)
        for (int r = 0; r < QPalette::NColorRoles && textOnly; ++r) {
            const auto role = QPalette::ColorRole(r);
            textOnly = PageKit::isTextRole(this, role) ||
                       now.brush(QPalette::ColorGroup(g), role) == next.brush(QPalette::ColorGroup(g), role);
        }
    if (!textOnly || !isVisible()) return setPalette(next);
    // The side buttons draw their icons alone.
    QVarLengthArray<QWidget*, 4> quiet;
    const auto hold = [&quiet](QWidget* w) {
        if (!w->testAttribute(Qt::WA_UpdatesDisabled)) quiet.append(w);
    };
    hold(this);
    for (QObject* c : children())
        if (sideButton(c)) hold(static_cast<QWidget*>(c));
    for (QWidget* w : quiet) w->setAttribute(Qt::WA_UpdatesDisabled, true);
    setPalette(next);
    for (QWidget* w : quiet) w->setAttribute(Qt::WA_UpdatesDisabled, false);
    updateShown();
}

}  // namespace ohm
