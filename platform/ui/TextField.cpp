#include "platform/ui/TextField.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QMenu>
#include <QFocusEvent>
#include <QHash>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>
#include <QVarLengthArray>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/foundation/Lang.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/ButtonName.h"
#include "platform/ui/GlyphBlit.h"
#include "platform/ui/InputPanel.h"
#include "platform/ui/PlainLines.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/PageKit.h"

namespace ohm {

namespace {

// The single keys (with their modifiers) this platform binds the standard
// keys to that a line edit asks about: delete, the clipboard, undo, select
// all, the cursor moves and selections. QKeyEvent::matches looks a key up in
// those lists anew for each of them, some sixty for each key typed. Not the
// window's (open, find, back, zoom...): backspace alone is "back" here.
const std::vector<int>& standardKeys() {
    static const std::vector<int> keys = [] {
        std::vector<int> k;
        auto add = [&k](int from, int to) {
            for (int s = from; s <= to; ++s)
                for (const QKeySequence& q : QKeySequence::keyBindings(QKeySequence::StandardKey(s)))
                    if (q.count() == 1) k.push_back(q[0].toCombined());
        };
        add(QKeySequence::Delete, QKeySequence::Redo);
        add(QKeySequence::SelectAll, QKeySequence::SelectAll);
        add(QKeySequence::MoveToNextChar, QKeySequence::DeleteCompleteLine);
        std::sort(k.begin(), k.end());
        return k;
    }();
    return keys;
}

// A character or backspace with no modifier but Shift or the keypad's, bound
// to none of those: the line edit's own handling only types it (or deletes
// with it) once every match failed. The modifiers are those QLineEdit takes
// for plain typing, one at a time.
bool plainKey(const QKeyEvent* e) {
    const auto m = e->modifiers();
    if (m != Qt::NoModifier && m != Qt::ShiftModifier && m != Qt::KeypadModifier) return false;
    if (e->key() >= Qt::Key_Escape && e->key() != Qt::Key_Backspace) return false;
    // As QKeyEvent::matches forms the key it compares.
    const int combined = int((m | e->key()) & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier));
    return !std::binary_search(standardKeys().begin(), standardKeys().end(), combined);
}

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

// A frame as its rule draws it on an empty line edit.
QImage drawnFrame(const QString& sheet, QSize size, qreal dpr) {
    QLineEdit painter;
    painter.setStyleSheet(sheet);
    painter.resize(size);
    QImage img(size * dpr, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    painter.render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    return img;
}

}  // namespace

// A frame kept for drawing: its two ends as drawn, and between them rows of
// one opaque colour each (the border's and the ground's), which fill the
// middle at any width without blending a picture across it. A frame whose
// middle is not opaque is kept whole, at its width.
struct TextFieldFrame {
    static constexpr int kEnd = 16;  // wider than the corner of any radius a field has
    QImage ends;                      // kEnd, one column of the middle, kEnd
    struct Run {
        int from, to;  // device rows
        QColor colour;
    };
    std::vector<Run> middle;
    QImage whole;

    // The ends over a ground, composed once per colour: copied, not
    // blended over a fill, on every paint. With them the field's first
    // columns as they stand over it, its left end and its middle up to
    // kStrip: a number's columns from the field's left are one copy, not the
    // end's copy and a fill per row of the middle.
    static constexpr int kStrip = 160;
    struct Grounded {
        QRgb ground;
        QImage ends, left;
    };
    mutable std::vector<Grounded> grounded;

    bool opaqueMiddle() const { return whole.isNull(); }
    // Over one opaque colour, as the page under it fills it; of the ends
    // and middle only what lies in the columns `cols` spans.
    void drawOver(QPainter& p, QSize size, const QColor& ground, QRect cols) const {
        // Composed, the ends scaled or shifted by part of a pixel, or faded,
        // would not come out as drawn over the fill.
        if (!ImageOps::shiftsByWholePixels(p.deviceTransform()) || p.opacity() != 1.0) {
            p.fillRect(QRect(0, 0, kEnd, size.height()), ground);
            p.fillRect(QRect(size.width() - kEnd, 0, kEnd, size.height()), ground);
            draw(p, size);
            return;
        }
        const Grounded& g = groundedOn(ground);
        if (cols.right() < size.width() - kEnd && cols.right() < kStrip) {
            const qreal dpr = g.left.devicePixelRatio();
            p.drawImage(QPointF(cols.left(), 0), g.left,
                        QRectF(cols.left() * dpr, 0, cols.width() * dpr, g.left.height()));
            return;
        }
        drawEnds(p, size, g.ends, cols);
        drawMiddle(p, size, cols);
    }
    // The same straight into the window's pixels, at one pixel a point.
    void drawOver(const ImageOps::WindowPixels& to, QSize size, const QColor& ground, QRect cols) const {
        const Grounded& g = groundedOn(ground);
        if (cols.right() < size.width() - kEnd && cols.right() < kStrip) {
            ImageOps::copyOpaque(to, QPoint(cols.left(), 0), g.left, QRect(cols.left(), 0, cols.width(), g.left.height()));
            return;
        }
        const int ih = g.ends.height();
        if (cols.left() < kEnd) ImageOps::copyOpaque(to, QPoint(0, 0), g.ends, QRect(0, 0, kEnd, ih));
        if (cols.right() >= size.width() - kEnd)
            ImageOps::copyOpaque(to, QPoint(size.width() - kEnd, 0), g.ends, QRect(g.ends.width() - kEnd, 0, kEnd, ih));
        const int left = std::max(kEnd, cols.left()), right = std::min(size.width() - kEnd, cols.right() + 1);
        if (right <= left) return;
        for (const Run& r : middle) ImageOps::fillOpaque(to, QRect(left, r.from, right - left, r.to - r.from), r.colour.rgba());
    }
    void draw(QPainter& p, QSize size) const {
        if (!whole.isNull()) {
            p.drawImage(0, 0, whole);
            return;
        }
        drawEnds(p, size, ends, QRect(QPoint(0, 0), size));
        drawMiddle(p, size, QRect(QPoint(0, 0), size));
    }

private:
    void drawEnds(QPainter& p, QSize size, const QImage& from, QRect cols) const {
        const qreal dpr = from.devicePixelRatio();
        const int e = int(kEnd * dpr), ih = from.height();
        if (cols.left() < kEnd) p.drawImage(QPointF(0, 0), from, QRectF(0, 0, e, ih));
        if (cols.right() >= size.width() - kEnd)
            p.drawImage(QPointF(size.width() - kEnd, 0), from, QRectF(from.width() - e, 0, e, ih));
    }
    void drawMiddle(QPainter& p, QSize size, QRect cols) const {
        const qreal dpr = ends.devicePixelRatio();
        const int left = std::max(kEnd, cols.left()), right = std::min(size.width() - kEnd, cols.right() + 1);
        if (right <= left) return;
        for (const Run& r : middle)
            p.fillRect(QRectF(left, r.from / dpr, right - left, (r.to - r.from) / dpr), r.colour);
    }
    const Grounded& groundedOn(const QColor& ground) const {
        const QRgb key = ground.rgba();
        for (const Grounded& g : grounded)
            if (g.ground == key) return g;
        if (grounded.size() >= 4) grounded.erase(grounded.begin());
        const qreal dpr = ends.devicePixelRatio();
        QImage img(ends.size(), QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(dpr);
        img.fill(ground);
        {
            QPainter q(&img);
            q.drawImage(QPointF(0, 0), ends);
        }
        QImage opaque = img.convertToFormat(QImage::Format_RGB32);
        opaque.setDevicePixelRatio(dpr);
        // The left end and the middle's rows, as drawEnds and drawMiddle set them.
        QImage left(int(kStrip * dpr), ends.height(), QImage::Format_RGB32);
        left.setDevicePixelRatio(dpr);
        {
            QPainter q(&left);
            drawEnds(q, QSize(kStrip + kEnd, ends.height()), opaque, QRect(0, 0, kEnd, 1));
            drawMiddle(q, QSize(kStrip + kEnd, ends.height()), QRect(0, 0, kStrip, 1));
        }
        grounded.push_back({key, std::move(opaque), std::move(left)});
        return grounded.back();
    }
};

namespace {

// Kept per rule, height and pixel ratio (and width, for a frame kept whole):
// the fields of a page share a few of each. A field keeps the one it found
// until the pictures are cleared, which the generation counts.
int framePictureGeneration = 0;

const TextFieldFrame& framePicture(const QString& sheet, QSize size, qreal dpr) {
    static QHash<QString, std::shared_ptr<const TextFieldFrame>> pictures;
    const int end = TextFieldFrame::kEnd;
    const bool ends = dpr == std::floor(dpr) && size.width() > 2 * end + 1;
    const QString key = QStringLiteral("%1|%2@%3").arg(sheet).arg(size.height()).arg(dpr);
    if (ends)
        if (auto it = pictures.constFind(key); it != pictures.cend()) return **it;
    const QString wholeKey = key + QLatin1Char('|') + QString::number(size.width());
    if (auto it = pictures.constFind(wholeKey); it != pictures.cend()) return **it;
    if (pictures.size() >= 32) {
        pictures.clear();
        ++framePictureGeneration;
    }
    auto f = std::make_shared<TextFieldFrame>();
    if (ends) {
        f->ends = drawnFrame(sheet, QSize(2 * end + 1, size.height()), dpr);
        const int x = int(end * dpr);
        bool opaque = true;
        for (int y = 0; y < f->ends.height() && opaque; ++y) {
            const QRgb c = f->ends.pixel(x, y);
            opaque = qAlpha(c) == 255;
            if (!f->middle.empty() && f->middle.back().colour.rgba() == c) f->middle.back().to = y + 1;
            else f->middle.push_back({y, y + 1, QColor::fromRgba(c)});
        }
        if (opaque) return **pictures.insert(key, f);
        f = std::make_shared<TextFieldFrame>();
    }
    f->whole = drawnFrame(sheet, size, dpr);
    return **pictures.insert(wholeKey, f);
}


}  // namespace

// The answers a field's sheet of widths alone ("border: none; padding: Npx;
// background: transparent") gives, with the kept frame as the panel: the
// field's paint then looks nothing up in a sheet and draws frame and text
// with one painter. Every other widget and question goes to the base style.
class TextFieldStyle : public QProxyStyle {
public:
    TextFieldStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    // Shared by every field, never destroyed: fields may go after it at exit.
    static TextFieldStyle* shared() {
        static auto* style = new TextFieldStyle;
        return style;
    }

    void drawPrimitive(PrimitiveElement e, const QStyleOption* opt, QPainter* p, const QWidget* w) const override {
        if (TextField* f = framed(w); f && (e == PE_PanelLineEdit || e == PE_FrameLineEdit)) {
            if (e == PE_PanelLineEdit) f->drawFrame(*p);
            return;
        }
        QProxyStyle::drawPrimitive(e, opt, p, w);
    }
    QRect subElementRect(SubElement e, const QStyleOption* opt, const QWidget* w) const override {
        if (const TextField* f = framed(w); f && e == SE_LineEditContents) {
            const int n = f->borderWidth_;
            return opt->rect.adjusted(n, n, -n, -n);
        }
        return QProxyStyle::subElementRect(e, opt, w);
    }
    QSize sizeFromContents(ContentsType t, const QStyleOption* opt, const QSize& size, const QWidget* w) const override {
        if (const TextField* f = framed(w); f && t == CT_LineEdit)
            return size + QSize(2 * f->borderWidth_, 2 * f->borderWidth_);
        return QProxyStyle::sizeFromContents(t, opt, size, w);
    }
    int pixelMetric(PixelMetric m, const QStyleOption* opt, const QWidget* w) const override {
        if (framed(w) && m == PM_DefaultFrameWidth) return 0;
        // The side buttons' sizes, asked hundreds of times a key: without an
        // option they follow the resolution Qt's styles scale by alone.
        if (!opt && (m == PM_SmallIconSize || m == PM_LineEditIconSize || m == PM_LineEditIconMargin)) {
            const QScreen* screen = QGuiApplication::primaryScreen();
            const int dpi = QCoreApplication::testAttribute(Qt::AA_Use96Dpi) ? 96
                            : screen                                         ? qRound(screen->logicalDotsPerInchX())
                                                                             : 100;
            Kept& k = iconMetrics_[m == PM_SmallIconSize ? 0 : m == PM_LineEditIconSize ? 1 : 2];
            if (k.dpi != dpi) {
                k.value = QProxyStyle::pixelMetric(m, opt, w);
                k.dpi = dpi;
            }
            return k.value;
        }
        return QProxyStyle::pixelMetric(m, opt, w);
    }

private:
    struct Kept {
        int dpi = 0, value = 0;
    };
    mutable Kept iconMetrics_[3];
    static TextField* framed(const QWidget* w) {
        auto* f = qobject_cast<TextField*>(const_cast<QWidget*>(w));
        return f && f->framedByStyle() ? f : nullptr;
    }
};

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
    // textEdited comes before textChanged, so accepted_ still holds the text
    // before a user edit when userEdited() runs.
    connect(this, &QLineEdit::textEdited, this, &TextField::userEdited);
    connect(this, &QLineEdit::textChanged, this, [this] {
        // The clear button changes the text before it reports the edit.
        if (clearing_ && text().isEmpty()) return;
        if (!reverting_) accepted_ = text();
        fitShaping();
    });
    fitShaping();
    narrowUpdates();
}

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

void TextField::setFrameSheet(const QString& sheet, int borderWidth) {
    if (sheet == frameSheet_ && borderWidth == borderWidth_ && (framedByStyle_ || styleSheet() == ownSheet_)) return;
    frameSheet_ = sheet;
    borderWidth_ = borderWidth;
    ownSheet_ = ownSheet();
    frame_ = nullptr;
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    ensurePolished();
    applyFrame();
    update();
}

QString TextField::ownSheet() const {
    const QColor& c = sheetTextColour_;
    const QString colour = c.isValid() ? QStringLiteral(" color: rgba(%1, %2, %3, %4);").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha())
                                       : QString();
    return QStringLiteral("QLineEdit { border: none; padding: %1px; background: transparent;%2 }").arg(borderWidth_).arg(colour);
}

void TextField::setTextColourUnderSheets(const QColor& colour) {
    if (colour == sheetTextColour_) return;
    sheetTextColour_ = colour;
    // Framed by its style, no sheet stands above it (one set there since
    // would have told it): the colour goes into its own sheet once one does.
    if (frameSheet_.isEmpty() || framedByStyle_) return;
    ownSheet_ = ownSheet();
    applyFrame();
}

// The frame's widths by the field's style, or under another sheet by a
// sheet of its own (whose rules win over the enclosing ones as before).
void TextField::applyFrame() {
    const bool byStyle = !PageKit::sheetAbove(this);
    if (!byStyle && framedByStyle_) ownSheet_ = ownSheet();  // with the text colour given since
    if (byStyle == framedByStyle_ && (byStyle ? style() == TextFieldStyle::shared() && styleSheet().isEmpty()
                                              : styleSheet() == ownSheet_))
        return;
    settingSheet_ = true;
    framedByStyle_ = byStyle;
    if (byStyle) {
        if (!styleSheet().isEmpty()) setStyleSheet(QString());
        setStyle(TextFieldStyle::shared());
    } else {
        if (testAttribute(Qt::WA_SetStyle)) setStyle(nullptr);
        setStyleSheet(ownSheet_);
    }
    settingSheet_ = false;
    updateGeometry();
}

// A sheet set over the frame's: the frame's rule goes back into it, where
// the rules added after it can change what it draws.
void TextField::takeBackFrame() {
    QString sheet = styleSheet();
    if (framedByStyle_) sheet.prepend(frameSheet_);
    else if (sheet.startsWith(ownSheet_)) sheet.replace(0, ownSheet_.size(), frameSheet_);
    frameSheet_.clear();
    ownSheet_.clear();
    frame_ = nullptr;
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    settingSheet_ = true;
    if (framedByStyle_) {
        framedByStyle_ = false;
        setStyle(nullptr);
    }
    if (sheet != styleSheet()) setStyleSheet(sheet);
    settingSheet_ = false;
}

// The picture found for this size, until the size, the rule or the pictures
// change, and the ground it stands on where its middle is opaque.
std::optional<QColor> TextField::frameGround(qreal dpr) {
    if (dpr == 0) dpr = devicePixelRatio();
    if (!frame_ || frameFor_ != size() || frameDpr_ != dpr || frameGeneration_ != framePictureGeneration) {
        frame_ = &framePicture(frameSheet_, size(), dpr);
        frameFor_ = size();
        frameDpr_ = dpr;
        frameGeneration_ = framePictureGeneration;
    }
    const std::optional<QColor> ground = frame_->opaqueMiddle() ? PageKit::solidGround(this) : std::nullopt;
    // Opaque from the next paint on. One that was opaque on a ground now
    // unknown left its corners as they were, so the page paints them again.
    if (ground.has_value() != testAttribute(Qt::WA_OpaquePaintEvent)) {
        setAttribute(Qt::WA_OpaquePaintEvent, ground.has_value());
        // After this paint: an update asked for during it would wait for the next.
        if (!ground) QMetaObject::invokeMethod(this, [this] { update(); }, Qt::QueuedConnection);
    }
    return ground;
}

void TextField::drawFrame(QPainter& p) {
    const std::optional<QColor> ground = frameGround();
    if (ground) frame_->drawOver(p, size(), *ground, painting_.isEmpty() ? rect() : painting_);
    else frame_->draw(p, size());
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
    // Filled by numberAt: a run made empty first costs two allocations of its own.
    std::optional<NumberGlyphs> glyphs;
    const std::optional<QPointF> at = numberAt(glyphs);
    if (!at) return false;
    // What the line edit placed last fit unscrolled: no text, this number,
    // or another that fits (asked once).
    const QRect r = *placedRect_;
    if (!placedFits_) {
        if (placedText_ == text()) placedFits_ = true;
        else {
            const std::optional<NumberGlyphs> was = numberGlyphs(placedText_, font());
            placedFits_ = was && qRound(was->width) + 1 <= r.width() - 4;
        }
    }
    if (!*placedFits_) return false;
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

void TextField::setClearButtonShown(bool on) {
    setClearButtonEnabled(on);
    if (!on) return;
    const QString name = Lang::text("Clear", "Leeren");
    for (QAction* a : findChildren<QAction*>(QStringLiteral("_q_qlineeditclearaction"), Qt::FindDirectChildrenOnly)) {
        a->setToolTip(name);
        connect(a, &QAction::triggered, this, [this] { clearing_ = !text().isEmpty(); });
    }
    for (QToolButton* b : findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (b->defaultAction() && b->defaultAction()->objectName() == QLatin1String("_q_qlineeditclearaction"))
            ohm::nameButton(b, name);
}

TextField::~TextField() {
    // No signals from a half-destroyed field; only give the view back.
    if (editing_) endEditing(false);
}

QWidget* TextField::inputView() const {
    if (!inputView_ && inputViewMaker_) std::exchange(inputViewMaker_, {})();
    return inputView_;
}

void TextField::setInputView(QWidget* view) {
    inputViewMaker_ = {};  // a view given is the field's: none is made for it any more
    if (view == inputView_) return;
    // While editing, the new view replaces the docked one at once.
    if (editing_) InputPanel::fieldDidEndEditing(this);
    inputView_ = view;
    if (editing_) InputPanel::fieldDidBeginEditing(this);
}

void TextField::setResultField(bool on) {
    resultField_ = on;
    // Read-only still lets the text be selected and copied.
    setReadOnly(on);
}

QString TextField::textInRange(int start, int length) const {
    const QString t = text();
    start = std::clamp(start, 0, int(t.size()));
    length = std::clamp(length, 0, int(t.size()) - start);
    return t.mid(start, length);
}

bool TextField::applyEdit(int start, int length, const QString& replacement) {
    if (isReadOnly()) return false;
    const QString t = text();
    start = std::clamp(start, 0, int(t.size()));
    length = std::clamp(length, 0, int(t.size()) - start);
    if (filter_ && !filter_(start, length, replacement)) {
        emit editRefused(replacement);
        return false;
    }
    QString next = t;
    next.replace(start, length, replacement);
    if (next == t) return true;
    setText(next);
    setCursorPosition(start + int(replacement.size()));
    emit editingChanged();
    return true;
}

void TextField::insertText(const QString& s) {
    if (hasSelectedText()) {
        applyEdit(selectionStart(), int(selectedText().size()), s);
    } else {
        applyEdit(cursorPosition(), 0, s);
    }
}

void TextField::deleteBackward() {
    if (hasSelectedText()) {
        applyEdit(selectionStart(), int(selectedText().size()), QString());
        return;
    }
    const int c = cursorPosition();
    if (c <= 0) return;
    const QString t = text();
    // A character outside the basic plane is two code units; delete both.
    const int n = (c >= 2 && t.at(c - 1).isLowSurrogate() && t.at(c - 2).isHighSurrogate()) ? 2 : 1;
    applyEdit(c - n, n, QString());
}

bool TextField::becomeFirstResponder() {
    if (!isEnabled()) return false;
    setFocus(Qt::OtherFocusReason);
    // Focus events wait for an active window; editing starts now regardless.
    if (!editing_) beginEditing();
    return true;
}

bool TextField::resignFirstResponder() {
    if (editing_) endEditing(true);
    if (hasFocus()) clearFocus();
    return true;
}

void TextField::beginEditing() {
    (void)inputView();  // made before it docks
    editing_ = true;
    emit editingDidBegin();
    // A begin handler may have ended the editing again.
    if (editing_) InputPanel::fieldDidBeginEditing(this);
}

void TextField::endEditing(bool notify) {
    editing_ = false;
    InputPanel::fieldDidEndEditing(this);
    if (notify) emit editingDidEnd();
}

bool TextField::event(QEvent* e) {
    // What the cursor shows: the focus moving restarts or ends its blink, a
    // drag over the field shows where it would drop.
    switch (e->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        cursorShown_ = false;
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        dragging_ = true;
        break;
    case QEvent::DragLeave:
    case QEvent::Drop:
        dragging_ = false;
        break;
    default:
        break;
    }
    // Remember where an edit made by this event starts, to place the change
    // exactly when the filter is asked.
    switch (e->type()) {
    case QEvent::InputMethod: {
        // A text being composed shows past the cursor: repainted whole.
        const auto* im = static_cast<QInputMethodEvent*>(e);
        composing_ = !im->preeditString().isEmpty();
        for (const QInputMethodEvent::Attribute& a : im->attributes())
            if (a.type == QInputMethodEvent::Cursor) cursorHiddenByInput_ = a.length == 0;
        [[fallthrough]];
    }
    case QEvent::KeyPress:
    case QEvent::Drop:
    case QEvent::MouseButtonPress:
    case QEvent::ContextMenu:
    case QEvent::ShortcutOverride:
        editHint_ = hasSelectedText() ? selectionStart() : cursorPosition();
        selectionBefore_ = hasSelectedText() ? int(selectedText().size()) : 0;
        break;
    default:
        break;
    }
    // A plain key is one the line edit keeps from shortcuts unless it is
    // read-only; what it does for it, without asking every standard key.
    if (e->type() == QEvent::ShortcutOverride && plainKey(static_cast<QKeyEvent*>(e))) {
        if (!isReadOnly()) e->accept();
        return QWidget::event(e);
    }
    switch (e->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::ParentChange:
    case QEvent::StyleChange:
    case QEvent::ScreenChangeInternal:
        // The ground and frame are found again at the next paint, with the page painted under it.
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        textStart_ = kUnknown;  // and where a text starts, from the line edit
        cursorWidthStyle_ = nullptr;
        break;
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange:
        textStart_ = kUnknown;
        break;
    default:
        break;
    }
    if (!frameSheet_.isEmpty() && !settingSheet_ &&
        (e->type() == QEvent::StyleChange || e->type() == QEvent::ParentChange)) {
        if (!styleSheet().isEmpty() && styleSheet() != ownSheet_) takeBackFrame();
        else applyFrame();
    }
    const bool done = QLineEdit::event(e);
    // A font given by code or a parent, or a placeholder set before showing.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::Show) fitShaping();
    return done;
}

void TextField::userEdited(const QString& now) {
    clearing_ = false;
    if (reverting_) return;
    const QString old = accepted_;
    if (old == now) return;
    // The change as one replaced range: the common prefix (not beyond where
    // the edit started) and the common suffix are kept.
    const int minLen = int(std::min(old.size(), now.size()));
    int p = 0;
    while (p < minLen && old.at(p) == now.at(p)) ++p;
    p = std::min(p, std::max(0, editHint_));
    int s = 0;
    while (s < minLen - p && old.at(old.size() - 1 - s) == now.at(now.size() - 1 - s)) ++s;
    const int length = int(old.size()) - s - p;
    QString replacement = now.mid(p, now.size() - s - p);
    QString result = now;
    if (decimalComma_ && replacement.contains(QLatin1Char(','))) {
        replacement.replace(QLatin1Char(','), QLatin1Char('.'));
        result = old;
        result.replace(p, length, replacement);
    }
    if (isReadOnly() || (filter_ && !filter_(p, length, replacement))) {
        reverting_ = true;
        setText(old);
        // A refused key over a selection leaves it selected: the next key
        // replaces it instead of joining the old digits.
        if (selectionBefore_ > 0 && editHint_ + selectionBefore_ <= int(old.size()))
            setSelection(editHint_, selectionBefore_);
        else
            setCursorPosition(std::min(int(old.size()), p + length));
        reverting_ = false;
        accepted_ = old;
        if (!isReadOnly()) emit editRefused(replacement);
        return;
    }
    if (result != now) {
        reverting_ = true;
        setText(result);
        setCursorPosition(p + int(replacement.size()));
        reverting_ = false;
    }
    accepted_ = result;
    emit editingChanged();
    NotificationCenter::defaultCenter().post(kTextFieldTextDidChangeNotification, this);
}

void TextField::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (!editing_) beginEditing();
}

void TextField::focusOutEvent(QFocusEvent* e) {
    // A click on a key of the docked keyboard must not end the editing.
    QWidget* to = QApplication::focusWidget();
    if (to && inputView_ && to != this && inputView_->isAncestorOf(to)) {
        setFocus(Qt::OtherFocusReason);
        return;
    }
    QLineEdit::focusOutEvent(e);
    // Another window or a popup taking the focus for a while does not end it.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    if (editing_) endEditing(true);
}

QString TextField::textWithUnit() const {
    const QString unit = unitForCopy_ ? unitForCopy_().trimmed() : QString();
    if (text().isEmpty() || unit.isEmpty()) return text();
    return text() + QLatin1Char(' ') + unit;
}

void TextField::keyPressEvent(QKeyEvent* e) {
    if (resultField_ && unitForCopy_ && e->matches(QKeySequence::Copy) &&
        (!hasSelectedText() || selectedText() == text())) {
        QGuiApplication::clipboard()->setText(textWithUnit());
        e->accept();
        return;
    }
    // What the line edit does with a plain key once no standard key matched:
    // it types a printable character or deletes backwards, then restarts the
    // cursor's blink (as its key release does too).
    if (!isReadOnly() && echoMode() == QLineEdit::Normal && !completer() && plainKey(e)) {
        const QString t = e->text();
        const bool typed = e->key() != Qt::Key_Backspace && !t.isEmpty() && t.front().isPrint();
        if (typed || e->key() == Qt::Key_Backspace) {
            textRepainted_ = false;
            if (typed) insert(t);
            else backspace();
            e->accept();
            QKeyEvent release(QEvent::KeyRelease, e->key(), e->modifiers(), t);
            // The blink's restart asks for the cursor's columns again, which
            // a new text repaints already.
            const QSignalBlocker quiet(textRepainted_ ? control_ : nullptr);
            QLineEdit::keyReleaseEvent(&release);
            cursorShown_ = true;
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

// A key's release restarts the cursor's blink with the cursor shown.
void TextField::keyReleaseEvent(QKeyEvent* e) {
    QLineEdit::keyReleaseEvent(e);
    cursorShown_ = true;
}

bool TextField::eventFilter(QObject* watched, QEvent* e) {
    if (watched == control_ && e->type() == QEvent::Timer) cursorShown_ = false;
    return QLineEdit::eventFilter(watched, e);
}

void TextField::contextMenuEvent(QContextMenuEvent* e) {
    if (!resultField_ || !unitForCopy_) return QLineEdit::contextMenuEvent(e);
    QMenu menu(this);
    QAction* value = menu.addAction(Lang::text("Copy value", "Wert kopieren"));
    QAction* withUnit = menu.addAction(Lang::text("Copy value with unit", "Wert mit Einheit kopieren"));
    value->setEnabled(!text().isEmpty());
    withUnit->setEnabled(!text().isEmpty());
    connect(value, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(text()); });
    connect(withUnit, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(textWithUnit()); });
    emit contextMenuShown(&menu);
    menu.exec(e->globalPos());
}

}  // namespace ohm
