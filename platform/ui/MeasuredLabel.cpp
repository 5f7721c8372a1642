#include "platform/ui/MeasuredLabel.h"

#include "platform/ui/ImageOps.h"
#include "platform/ui/MeasuredLabelParts.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/PlainLines.h"
#include "platform/ui/BuiltAhead.h"

#include <QApplication>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QPicture>
#include <QPixmap>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>
#include <cmath>
#include <list>
#include <optional>

namespace ohm {

using namespace labelparts;

using Asked = MeasuredLabel::Asked;

bool MeasuredLabel::Asked::operator==(const Asked& o) const {
    return question == o.question && format == o.format && align == o.align && margin == o.margin &&
           indent == o.indent && wrap == o.wrap && contents == o.contents && text == o.text && sheet == o.sheet &&
           font == o.font;
}

// Compared, not formatted: a label set on every key asks on every key. The
// hash leaves the look out, which rarely differs between two of one text
// and costs more to hash than the text.
size_t qHash(const Asked& k, size_t seed = 0) { return qHashMulti(seed, k.text, k.question); }

namespace {

// The answers; the least recently used go first.
struct Answers {
    static constexpr size_t kMost = 256;
    std::list<std::pair<Asked, QSize>> order;
    QHash<Asked, std::list<std::pair<Asked, QSize>>::iterator> index;

    const QSize* find(const Asked& k) {
        auto it = index.find(k);
        if (it == index.end()) return nullptr;
        order.splice(order.begin(), order, *it);
        return &(*it)->second;
    }
    void keep(const Asked& k, QSize s) {
        order.emplace_front(k, s);
        index.insert(k, order.begin());
        if (order.size() > kMost) {
            index.remove(order.back().first);
            order.pop_back();
        }
    }
};
Answers& answers() {
    static Answers a;
    return a;
}


// keyOf(l, k.question) == k, without copying the label's look.
bool asks(const QLabel* l, const Asked& k) {
    // The text first: what changes from one key to the next.
    return k.text == l->text() && k.format == int(l->textFormat()) && k.align == int(l->alignment()) &&
           k.margin == l->margin() && k.indent == l->indent() && k.wrap == l->wordWrap() &&
           k.contents == l->contentsMargins() && k.sheet == l->styleSheet() && k.font == l->font();
}

template <class F>
QSize answer(const Asked& k, F ask) {
    if (const QSize* s = answers().find(k)) return *s;
    const QSize s = ask();
    answers().keep(k, s);
    return s;
}

// What QLabel adds around such a text: its margin and indent, and the
// contents margins.
QSize extras(const QLabel* l) {
    int hextra = 2 * l->margin(), vextra = hextra;
    const int align = int(QStyle::visualAlignment(Qt::LeftToRight, l->alignment()));
    int m = l->indent();
    if (m < 0 && l->frameWidth()) m = l->fontMetrics().horizontalAdvance(u'x') - l->margin() * 2;
    if (m > 0) {
        if (align & (Qt::AlignLeft | Qt::AlignRight)) hextra += m;
        if (align & (Qt::AlignTop | Qt::AlignBottom)) vextra += m;
    }
    const QMargins cm = l->contentsMargins();
    return QSize(hextra + cm.left() + cm.right(), vextra + cm.top() + cm.bottom());
}

// The lines' extent is in 64ths of a pixel, so the bounds QLabel rounds out
// at any alignment are the extent rounded up.
QSize extent(const PlainLines& p) { return QSize(int(std::ceil(p.width)), int(std::ceil(p.height))); }

// QLabel's size for such a text unwrapped: the same at every width, and its
// minimum size too.
QSize plainSize(const QLabel* l, const PlainLines& p) { return (extent(p) + extras(l)).expandedTo(l->minimumSize()); }

template <class F>
QSize answer(const QLabel* l, int question, Asked& last, QSize& lastAnswer, F ask) {
    if (!showsText(l)) return ask();
    if (last.question == question && asks(l, last)) return lastAnswer;
    Asked k = keyOf(l, question);
    lastAnswer = answer(k, ask);
    last = std::move(k);
    return lastAnswer;
}
}  // namespace


// A text's own lines, unwrapped, serve every width they fit in with room to
// spare: each width a text is broken at is a shaping of it, and a wrapped
// label is asked its size at up to five widths per text. The unwrapped lines
// are laid out for a size question; a paint takes them when they are there.
const PlainLines& MeasuredLabel::plainLines(int wrapWidth, bool unwrapped) const {
    if (!whole_) whole_ = std::make_unique<PlainLines>();
    bool held = whole_->holds(text(), font(), -1);
    // A text that comes back (a value and the one before it, key by key) is
    // found as it was laid out; the one it replaces is kept for its turn.
    if (!held && spare_ && spare_->holds(text(), font(), -1)) {
        std::swap(whole_, spare_);
        held = true;
    }
    if (!held && (unwrapped || wrapWidth < 0)) {
        if (whole_->laidOut()) {
            if (!spare_) spare_ = std::make_unique<PlainLines>();
            std::swap(whole_, spare_);
        }
        whole_->layOut(text(), font(), -1);
    }
    if (wrapWidth < 0 || ((held || unwrapped) && whole_->fitsUnbroken(wrapWidth))) return *whole_;
    if (!lines_) lines_ = std::make_unique<PlainLines>();
    if (!lines_->holds(text(), font(), wrapWidth)) lines_->layOut(text(), font(), wrapWidth);
    return *lines_;
}

// QLabel's size for such a text at a width (-1: the width QLabel picks, a
// wrapped text's at most 80 average characters, narrower for a short one).
// QLabel lays a wrapped text out anew for each width it tries, and for each
// of its questions.
QSize MeasuredLabel::plainSizeAt(int w) const {
    if (!wordWrap()) return plainSize(this, plainLines(-1));
    if (minimumWidth() > 0) w = std::max(w, minimumWidth());
    const QSize around = extras(this);
    const QFontMetrics fm = fontMetrics();
    const bool tryWidth = w < 0;
    if (tryWidth) w = std::min(fm.averageCharWidth() * 80, maximumWidth());
    w -= around.width();
    const auto at = [this](int width) { return extent(plainLines(std::max(0, width), true)); };
    QSize lines = at(w);
    if (tryWidth && lines.height() < 4 * fm.lineSpacing() && lines.width() > w / 2) lines = at(w / 2);
    if (tryWidth && lines.height() < 2 * fm.lineSpacing() && lines.width() > w / 4) lines = at(w / 4);
    return (lines + around).expandedTo(minimumSize());
}

bool MeasuredLabel::sizedAsRich() const {
    if (!showsText(this) || buddy() || text().isEmpty()) return false;
    const Qt::TextFormat format = textFormat();
    if (format == Qt::AutoText) askText(text());
    return format == Qt::RichText || (format == Qt::AutoText && mightBeRich_);
}

// As QLabel sizes a text its control holds: the document set up as the
// control's (its font, the text, the alignment with the wrap, no margin),
// then laid out at the width less the margins and indent, or fitted for
// the hint of a wrapped text; its size rounded up, and the extras around.
std::unique_ptr<QTextDocument> MeasuredLabel::richDocument() const {
    auto doc = std::make_unique<QTextDocument>();
    doc->setUndoRedoEnabled(false);
    doc->setDefaultFont(font());
    doc->setHtml(text());
    QTextOption opt = doc->defaultTextOption();
    opt.setAlignment(QFlag(int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0)));
    opt.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    doc->setDefaultTextOption(opt);
    QTextFrameFormat frame = doc->rootFrame()->frameFormat();
    frame.setMargin(0);
    doc->rootFrame()->setFrameFormat(frame);
    return doc;
}

QSize MeasuredLabel::richSizeAt(int w) const {
    Asked look = keyOf(this, 0);
    if (!sized_ || !(sizedFor_ == look)) {
        sized_ = richDocument();
        sizedAt_.clear();
        sizedFor_ = std::move(look);
    }
    if (minimumWidth() > 0) w = std::max(w, minimumWidth());
    const QSize around = extras(this);
    const int width = !wordWrap() ? -1 : (w >= 0 ? std::max(w - around.width(), 0) : -2);
    auto it = std::find_if(sizedAt_.begin(), sizedAt_.end(), [width](const auto& s) { return s.first == width; });
    if (it == sizedAt_.end()) {
        if (width == -2) sized_->adjustSize();
        else sized_->setTextWidth(width);
        const QSizeF s = sized_->size();
        sizedAt_.emplace_back(width, QSize(int(std::ceil(s.width())), int(std::ceil(s.height()))));
        it = sizedAt_.end() - 1;
    }
    return (it->second + around).expandedTo(minimumSize());
}

QSize MeasuredLabel::sizeHint() const {
    return answer(this, -1, hinted_, hint_, [this] {
        ensurePolished();
        if (inPlainLines()) return plainSizeAt(-1);
        return sizedAsRich() ? richSizeAt(-1) : QLabel::sizeHint();
    });
}

QSize MeasuredLabel::minimumSizeHint() const {
    return answer(this, -2, minimum_, least_, [this] {
        ensurePolished();
        if (!inPlainLines() && sizedAsRich()) {
            // As QLabel: one line's height, at most the hint's, and the narrowest width.
            const int hinted = richSizeAt(-1).height();
            return QSize(richSizeAt(0).width(), std::min(hinted, richSizeAt(QWIDGETSIZE_MAX).height()));
        }
        if (!inPlainLines()) return QLabel::minimumSizeHint();
        if (!wordWrap()) return plainSize(this, plainLines(-1));
        // As QLabel: one line's height, at most the hint's, and the widest word.
        const int hinted = sizeHint().height();
        return QSize(plainSizeAt(0).width(), std::min(hinted, plainSizeAt(QWIDGETSIZE_MAX).height()));
    });
}

int MeasuredLabel::heightForWidth(int width) const {
    if (width < 0 || !showsText(this)) return QLabel::heightForWidth(width);
    return answer(keyOf(this, width), [this, width] {
        if (!inPlainLines()) return QSize(width, sizedAsRich() ? richSizeAt(width).height() : QLabel::heightForWidth(width));
        ensurePolished();
        return QSize(width, plainSizeAt(width).height());
    }).height();
}

void MeasuredLabel::paintEvent(QPaintEvent* e) {
    // A chip drawn over the page's colour covers the label: it stands opaque
    // as a plain label does, and the page is not painted under it.
    std::optional<ImageOps::WindowPixels> to;
    if (const std::optional<QColor> sheet = paintSheetGround(e)) {
        ImageOps::standOnGround(this, QRegion(), sheet, std::nullopt);
        watchGround();
    } else {
        to = standOnGround(e);
    }
    if (!faded_ && !drawsNothing() && !paintRich(e) && !paintPlain(e->rect(), to ? &*to : nullptr)) QLabel::paintEvent(e);
    sized_.reset();
    sizedAt_.clear();
}

// No text, picture or frame, nor a sheet that may draw a box: QLabel's paint
// of it set a painter up for nothing (a value over a drawing emptied on most
// keys).
bool MeasuredLabel::drawsNothing() const {
    return text().isEmpty() && frameShape() == QFrame::NoFrame && !movie() && pixmap().isNull() && picture().isNull() &&
           !style()->inherits("QStyleSheetStyle");
}

void MeasuredLabel::setFaded(bool faded) {
    if (faded == faded_) return;
    faded_ = faded;
    // Only where its text paints: around it the label shows the same ground
    // either way, and a line as wide as the page had the page painted under
    // all of it with every fade. In a report, in the page's order with the rest.
    if (const QRect span = textSpan(); !span.isEmpty()) return PageKit::repaint(this, span);
    if (const std::optional<PaintedLines> lines = paintedLines()) {
        QRegion inked;
        for (const QRectF& box : lines->boxes) inked += inkAround(box);
        return PageKit::repaint(this, inked);
    }
    update();
}

// On a page of one known colour a label without a ground of its own stands
// opaque: the page paints nothing under it and the label fills that colour
// itself, straight into the window's pixels where its paint goes there. A
// new text left a rect for the page to fill, and a page under value labels
// was painted again with every widget on the way down to them. On a ground
// no longer known it stops standing opaque and is painted again a turn
// later, over what the page paints then.
std::optional<ImageOps::WindowPixels> MeasuredLabel::standOnGround(QPaintEvent* e) {
    const bool plainGround = !ownGround_ && !autoFillBackground() && !testAttribute(Qt::WA_StyledBackground) &&
                             !testAttribute(Qt::WA_NoSystemBackground);
    const std::optional<QColor> ground = plainGround ? PageKit::solidGround(this) : std::nullopt;
    QPoint offset;
    QPaintDevice* device = redirected(&offset);
    const std::optional<ImageOps::WindowPixels> to =
        ground && testAttribute(Qt::WA_OpaquePaintEvent) ? ImageOps::windowPixels(this, device, offset, sharedPainter()) : std::nullopt;
    ImageOps::standOnGround(this, to ? QRegion(e->rect()) : e->region(), ground, to);
    return to;
}

// The page's colour as the page kit finds it: the first widget up that
// fills its background, else the window.
void MeasuredLabel::watchGround() {
    QWidget* g = parentWidget();
    while (g && !g->autoFillBackground() && !g->isWindow()) g = g->parentWidget();
    if (g == groundOf_) return;
    if (groundOf_) groundOf_->removeEventFilter(this);
    groundOf_ = g;
    if (g) g->installEventFilter(this);
}

bool MeasuredLabel::eventFilter(QObject* o, QEvent* e) {
    if (o == groundOf_ && e->type() == QEvent::PaletteChange && testAttribute(Qt::WA_OpaquePaintEvent)) update();
    return QLabel::eventFilter(o, e);
}

// A background of its own sheet (a chip with round corners behind a code)
// on a page of one colour: drawn once over that colour and copied on every
// paint, where the sheet style filled its rounded outline again each time.
// Qt then draws no background for the label, which draws it itself (a page
// of another colour or none draws it as the sheet does).
std::optional<QColor> MeasuredLabel::paintSheetGround(QPaintEvent* e) {
    if (!ownGround_ && testAttribute(Qt::WA_NoSystemBackground)) return std::nullopt;  // someone else's choice
    const bool own = testAttribute(Qt::WA_StyledBackground) && !autoFillBackground() && !styleSheet().isEmpty() &&
                     !PageKit::sheetAbove(this);
    const bool skipped = ownGround_;
    if (own != ownGround_) {
        // From the next paint on: this one's background is drawn already, or is drawn below.
        ownGround_ = own;
        setAttribute(Qt::WA_NoSystemBackground, own);
    }
    if (!skipped) return std::nullopt;
    // Qt drew no background this time: all of what it would draw is drawn here.
    QPainter p(this);
    if (autoFillBackground())
        for (const QRect& r : e->region()) p.fillRect(r, palette().brush(backgroundRole()));
    if (!testAttribute(Qt::WA_StyledBackground)) return std::nullopt;
    QStyleOption opt;
    opt.initFrom(this);
    const std::optional<QColor> ground = own && p.opacity() == 1.0 && ImageOps::shiftsByWholePixels(p.deviceTransform())
                                             ? PageKit::solidGround(this)
                                             : std::nullopt;
    if (!ground) {
        p.setClipRegion(e->region());
        style()->drawPrimitive(QStyle::PE_Widget, &opt, &p, this);
        return std::nullopt;
    }
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (sheetGround_.size() != pixels || sheetGroundOn_ != ground->rgba() || sheetGroundState_ != int(opt.state) ||
        sheetGroundPalette_ != palette().cacheKey() || sheetGroundSheet_ != styleSheet()) {
        sheetGround_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        sheetGround_.setDevicePixelRatio(dpr);
        sheetGround_.fill(*ground);
        QPainter q(&sheetGround_);
        style()->drawPrimitive(QStyle::PE_Widget, &opt, &q, this);
        sheetGroundOn_ = ground->rgba();
        sheetGroundState_ = int(opt.state);
        sheetGroundPalette_ = palette().cacheKey();
        sheetGroundSheet_ = styleSheet();
    }
    ImageOps::paintByRects(p, e->region(), [&](const QRect& r) { ImageOps::drawInBands(p, QPoint(), sheetGround_, r); }, rect());
    return ground;
}

// A sheet of the label's own that only colours its text ("color: ...;"),
// and may give it a ground (a background with round corners, which is
// painted before the text), under no other sheet, over the plain style: its
// polish put the colour in the palette, which is all the sheet style changes
// of an enabled label's text. Nothing that moves, sizes or shapes the text.
bool MeasuredLabel::plainTextSheet() {
    const QString sheet = styleSheet();
    if (sheet != sheetLooked_) {
        static const QRegularExpression plain(
            QStringLiteral("^\\s*(?:QLabel\\s*\\{)?\\s*(?:(?:color|background|background-color|border-radius)\\s*:[^;{}:]+"
                           "(?:;\\s*|\\s*(?=\\}|$)))+\\}?\\s*$"),
            QRegularExpression::CaseInsensitiveOption);
        sheetLooked_ = sheet;
        const bool braced = sheet.contains(u'{');
        sheetPlainText_ = plain.match(sheet).hasMatch() && braced == sheet.contains(u'}') &&
                           (!braced || sheet.trimmed().startsWith(QLatin1String("QLabel"), Qt::CaseInsensitive)) &&
                           !sheet.contains(QLatin1String("url("), Qt::CaseInsensitive);
    }
    return sheetPlainText_ && QApplication::style()->inherits("QFusionStyle") && !PageKit::sheetAbove(this);
}

// A text QLabel lays out as plain lines, without a document: not rich, not
// selectable, no shortcut, not justified, left to right, and of one length
// variant. A label's text, picture, pixmap and movie clear one another when
// set, so a text shows alone; what its characters say is asked once per text
// (the sizes and the paint of a new text ask it several times each).
bool MeasuredLabel::inPlainLines() const {
    const QString t = text();
    // An empty label may never have been a text label at all.
    if (t.isEmpty() || buddy()) return false;
    const Qt::TextFormat format = textFormat();
    if (format == Qt::RichText || format == Qt::MarkdownText) return false;
    if (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable))
        return false;
    if (alignment() & Qt::AlignJustify) return false;
    askText(t);
    return !(format == Qt::AutoText && mightBeRich_) && leftToRight_;
}

void MeasuredLabel::askText(const QString& t) const {
    if (t == plainAsked_) return;
    plainAsked_ = t;
    mightBeRich_ = Qt::mightBeRichText(t);
    leftToRight_ = leftToRight(t);
}

// A plain text as QLabel paints it through the style, from the lines its
// size was found with (or, wrapped, those of its width): QLabel lays the
// text out anew for every paint. Only
// under the plain style (a sheet's palette, or another style's way with
// texts, is QLabel's), with a font drawn at the label's resolution and
// without lines of its own (underline, strike-out).
// The look's part is asked once until the style, a sheet, the font, the
// state or the screen changes: a new text asked it four times a key.
bool MeasuredLabel::paintsPlain() {
    if (!inPlainLines()) return false;
    if (!lookPlain_) {
        const QFont& f = font();
        lookPlain_ = (style()->inherits("QFusionStyle") || (isEnabled() && plainTextSheet())) &&
                     !(f.underline() || f.overline() || f.strikeOut() || QFontMetricsF(f).fontDpi() != logicalDpiY());
    }
    return *lookPlain_;
}

bool MeasuredLabel::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::EnabledChange:
    case QEvent::ParentChange:
    case QEvent::Polish:
    case QEvent::ScreenChangeInternal:
        lookPlain_.reset();
        break;
    case QEvent::Hide:
        // Shown, laid out and hidden with its updates off, unpainted, as on
        // a screen built ahead of its showing: a rich text is laid out now,
        // and a plain one's glyph masks taken, not in the first paint of the
        // screen's opening.
        if (hiddenAheadOfShowing(this)) {
            richLaidOut();
            plainMasksAhead();
        }
        break;
    default:
        break;
    }
    return QLabel::event(e);
}

}  // namespace ohm
