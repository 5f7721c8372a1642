#include "platform/ui/MeasuredLabel.h"

#include "platform/ui/GlyphBlit.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/PlainLines.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QGlyphRun>
#include <QHash>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPicture>
#include <QPixmap>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <cmath>
#include <list>
#include <optional>

namespace ohm {

using Key = MeasuredLabel::Asked;

bool MeasuredLabel::Asked::operator==(const Asked& o) const {
    return question == o.question && format == o.format && align == o.align && margin == o.margin &&
           indent == o.indent && wrap == o.wrap && contents == o.contents && text == o.text && sheet == o.sheet &&
           font == o.font;
}

// Compared, not formatted: a label set on every key asks on every key. The
// hash leaves the look out, which rarely differs between two of one text
// and costs more to hash than the text.
size_t qHash(const Key& k, size_t seed = 0) { return qHashMulti(seed, k.text, k.question); }

namespace {

// The answers; the least recently used go first.
struct Answers {
    static constexpr size_t kMost = 256;
    std::list<std::pair<Key, QSize>> order;
    QHash<Key, std::list<std::pair<Key, QSize>>::iterator> index;

    const QSize* find(const Key& k) {
        auto it = index.find(k);
        if (it == index.end()) return nullptr;
        order.splice(order.begin(), order, *it);
        return &(*it)->second;
    }
    void keep(const Key& k, QSize s) {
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

Key keyOf(const QLabel* l, int question) {
    return {l->font(),     int(l->textFormat()),    int(l->alignment()), l->margin(), l->indent(), question,
            l->contentsMargins(), l->wordWrap(), l->styleSheet(), l->text()};
}

// keyOf(l, k.question) == k, without copying the label's look.
bool asks(const QLabel* l, const Key& k) {
    // The text first: what changes from one key to the next.
    return k.text == l->text() && k.format == int(l->textFormat()) && k.align == int(l->alignment()) &&
           k.margin == l->margin() && k.indent == l->indent() && k.wrap == l->wordWrap() &&
           k.contents == l->contentsMargins() && k.sheet == l->styleSheet() && k.font == l->font();
}

template <class F>
QSize answer(const Key& k, F ask) {
    if (const QSize* s = answers().find(k)) return *s;
    const QSize s = ask();
    answers().keep(k, s);
    return s;
}

// A picture's size is not in the key: such a label is asked every time.
bool showsText(const QLabel* l) { return l->pixmap().isNull() && !l->movie(); }

// The two shifts' formats, made once: every range shares one, and ranges
// compare by it at once.
const QTextCharFormat& shiftFormat(QTextCharFormat::VerticalAlignment shift) {
    const auto make = [](QTextCharFormat::VerticalAlignment a) {
        QTextCharFormat f;
        f.setVerticalAlignment(a);
        return f;
    };
    static const QTextCharFormat sub = make(QTextCharFormat::AlignSubScript), sup = make(QTextCharFormat::AlignSuperScript);
    return shift == QTextCharFormat::AlignSubScript ? sub : sup;
}

// A rich text of characters, sub- and superscripts, line breaks and the
// common entities: its text and the ranges raised or lowered, as the
// document's one block of it holds them. Anything more (another tag, spaces
// the markup would fold) is for the document.
std::optional<QString> simpleRich(const QString& html, QList<QTextLayout::FormatRange>& shifted) {
    QString out;
    out.reserve(html.size());
    QTextCharFormat::VerticalAlignment shift = QTextCharFormat::AlignNormal;
    qsizetype from = 0;
    const auto begin = [&](QTextCharFormat::VerticalAlignment to) {
        if (shift != QTextCharFormat::AlignNormal && out.size() > from)
            shifted.push_back({int(from), int(out.size() - from), shiftFormat(shift)});
        from = out.size();
        shift = to;
    };
    for (qsizetype i = 0; i < html.size();) {
        const QChar c = html[i];
        if (c == u'<') {
            const qsizetype e = html.indexOf(u'>', i);
            if (e < 0) return std::nullopt;
            const QStringView tag = QStringView(html).mid(i + 1, e - i - 1);
            const bool plain = shift == QTextCharFormat::AlignNormal;
            if (tag == u"sub" && plain) begin(QTextCharFormat::AlignSubScript);
            else if (tag == u"sup" && plain) begin(QTextCharFormat::AlignSuperScript);
            else if ((tag == u"/sub" && shift == QTextCharFormat::AlignSubScript) ||
                     (tag == u"/sup" && shift == QTextCharFormat::AlignSuperScript))
                begin(QTextCharFormat::AlignNormal);
            else if (tag == u"br" || tag == u"br/" || tag == u"br /") out += QChar::LineSeparator;
            else return std::nullopt;
            i = e + 1;
            continue;
        }
        if (c == u'&') {
            const qsizetype e = html.indexOf(u';', i);
            if (e < 0) return std::nullopt;
            const QStringView name = QStringView(html).mid(i + 1, e - i - 1);
            if (name == u"amp") out += u'&';
            else if (name == u"lt") out += u'<';
            else if (name == u"gt") out += u'>';
            else if (name == u"quot") out += u'"';
            else return std::nullopt;
            i = e + 1;
            continue;
        }
        // A run of characters, appended at once.
        qsizetype j = i;
        for (; j < html.size(); ++j) {
            const QChar d = html[j];
            if (d == u'<' || d == u'&') break;
            if (d.isSpace() && d != u' ') return std::nullopt;
        }
        out += QStringView(html).mid(i, j - i);
        i = j;
    }
    if (shift != QTextCharFormat::AlignNormal) return std::nullopt;
    begin(QTextCharFormat::AlignNormal);
    // Spaces the markup keeps as they stand: single, and inside a line.
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out[i] != u' ') continue;
        const bool atEdge = i == 0 || i + 1 == out.size() || out[i - 1] == QChar::LineSeparator ||
                            out[i + 1] == QChar::LineSeparator || out[i + 1] == u' ';
        if (atEdge) return std::nullopt;
    }
    if (!leftToRight(out)) return std::nullopt;
    return out;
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
QSize answer(const QLabel* l, int question, Key& last, QSize& lastAnswer, F ask) {
    if (!showsText(l)) return ask();
    if (last.question == question && asks(l, last)) return lastAnswer;
    Key k = keyOf(l, question);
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
    const bool held = whole_->holds(text(), font(), -1);
    if (!held && (unwrapped || wrapWidth < 0)) whole_->layOut(text(), font(), -1);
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

QSize MeasuredLabel::sizeHint() const {
    return answer(this, -1, hinted_, hint_, [this] {
        ensurePolished();
        return inPlainLines() ? plainSizeAt(-1) : QLabel::sizeHint();
    });
}

QSize MeasuredLabel::minimumSizeHint() const {
    return answer(this, -2, minimum_, least_, [this] {
        ensurePolished();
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
        if (!inPlainLines()) return QSize(width, QLabel::heightForWidth(width));
        ensurePolished();
        return QSize(width, plainSizeAt(width).height());
    }).height();
}

MeasuredLabel::MeasuredLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // Its margins are its own: a label asks for them on every size and paint,
    // and each asking looked up the window's safe area (none on a desktop)
    // through every parent.
    setAttribute(Qt::WA_ContentsMarginsRespectsSafeArea, false);
}
MeasuredLabel::~MeasuredLabel() = default;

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
    if (faded_) return;
    if (!paintRich(e) && !paintPlain(e->rect(), to ? &*to : nullptr)) QLabel::paintEvent(e);
}

void MeasuredLabel::setFaded(bool faded) {
    if (faded == faded_) return;
    faded_ = faded;
    // Only where its text paints: around it the label shows the same ground
    // either way, and a line as wide as the page had the page painted under
    // all of it with every fade.
    if (const QRect span = textSpan(); !span.isEmpty()) return update(span);
    if (const std::optional<PaintedLines> lines = paintedLines()) {
        QRegion inked;
        for (const QRectF& box : lines->boxes) inked += inkAround(box);
        return update(inked);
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

namespace {

// The rect a label's text is laid out in, as QLabel finds it: the contents
// less the margin, and the indent on the aligned sides.
QRect documentRect(const QLabel* l, int align) {
    QRect cr = l->contentsRect();
    const int margin = l->margin();
    cr.adjust(margin, margin, -margin, -margin);
    int m = l->indent();
    if (m < 0 && l->frameWidth()) m = l->fontMetrics().horizontalAdvance(u'x') / 2 - margin;
    if (m > 0) {
        if (align & Qt::AlignLeft) cr.setLeft(cr.left() + m);
        if (align & Qt::AlignRight) cr.setRight(cr.right() - m);
        if (align & Qt::AlignTop) cr.setTop(cr.top() + m);
        if (align & Qt::AlignBottom) cr.setBottom(cr.bottom() - m);
    }
    return cr;
}

}  // namespace

// The lines a paint draws, where the columns they ink are known: all of an
// unwrapped text's, a wrapped one's while it stays on one line.
const PlainLines* MeasuredLabel::spannedLines(const QRect& cr) const {
    if (!wordWrap()) return &plainLines(-1);
    const PlainLines& p = plainLines(std::max(0, cr.width()));
    return p.laidOut() && p.lineCount() == 1 ? &p : nullptr;
}

QRect MeasuredLabel::textSpan() {
    if (!paintsPlain()) return {};
    const int align = int(QStyle::visualAlignment(Qt::LeftToRight, alignment()));
    const QRect cr = documentRect(this, align);
    const PlainLines* lines = spannedLines(cr);
    if (!lines) return {};
    const qreal reach = lines->reach;
    qreal from = cr.x();
    if (align & Qt::AlignRight) from = cr.x() + cr.width() - reach;
    else if (align & Qt::AlignHCenter) from = cr.x() + (cr.width() - reach) / 2;
    const int overhang = fontMetrics().height() / 2 + 1;
    return QRect(QPoint(int(std::floor(from)) - overhang, 0), QPoint(int(std::ceil(from + reach)) + overhang, height() - 1)) & rect();
}

namespace {
// Where `now` starts to paint otherwise than `before`: from the character
// before the first difference, and among letters from the start of their
// run (a ligature or a letter's contextual form changes with its neighbours).
qsizetype keptUpTo(const QString& now, const QString& before) {
    qsizetype k = 0;
    while (k < now.size() && k < before.size() && now[k] == before[k]) ++k;
    if (k > 0) --k;
    while (k > 0 && now[k].isLetter() && now[k - 1].isLetter()) --k;
    if (k > 0 && now[k].isLowSurrogate()) --k;
    return k;
}
}  // namespace

int MeasuredLabel::sameLeftOf(const QString& before) {
    if (!paintsPlain()) return 0;
    const int align = int(QStyle::visualAlignment(Qt::LeftToRight, alignment()));
    if (align & (Qt::AlignRight | Qt::AlignHCenter)) return 0;
    const QString& now = text();
    const auto oneLine = [](const QString& t) {
        return !t.contains(u'\n') && !t.contains(u'\r') && !t.contains(QChar::LineSeparator);
    };
    if (!oneLine(now) || !oneLine(before)) return 0;
    const qsizetype k = keptUpTo(now, before);
    if (k == 0) return 0;
    const QRect cr = documentRect(this, align);
    const PlainLines* p = spannedLines(cr);
    if (!p || !p->laidOut() || p->lineCount() != 1) return 0;
    const qreal x = cr.x() + p->cursorX(0, int(k));
    const int overhang = fontMetrics().height() / 2 + 1;
    return std::max(0, int(std::floor(x)) - overhang);
}

std::optional<MeasuredLabel::PaintedLines> MeasuredLabel::paintedLines() {
    if (!wordWrap() || !paintsPlain()) return std::nullopt;
    const int align = int(QStyle::visualAlignment(Qt::LeftToRight, alignment()));
    const QRect cr = documentRect(this, align);
    const PlainLines& p = plainLines(std::max(0, cr.width()));
    if (!p.laidOut()) return std::nullopt;
    PaintedLines out{text(), p.boxes(QRectF(cr), align), {}, {}};
    for (int i = 0; i < int(out.boxes.size()); ++i) {
        const PlainLines::Line line = p.line(i);
        out.starts.push_back(line.start);
        out.lengths.push_back(line.length);
    }
    return out;
}

std::optional<QRegion> MeasuredLabel::changedSince(const PaintedLines& before) {
    const std::optional<PaintedLines> now = paintedLines();
    if (!now || now->boxes.empty() || now->boxes.size() != before.boxes.size()) return std::nullopt;
    const int align = int(QStyle::visualAlignment(Qt::LeftToRight, alignment()));
    const bool left = !(align & (Qt::AlignRight | Qt::AlignHCenter));
    const QString &a = before.text, &b = now->text;
    const qsizetype k = keptUpTo(b, a);
    const PlainLines& p = plainLines(std::max(0, documentRect(this, align).width()));
    QRegion changed;
    for (size_t i = 0; i < now->boxes.size(); ++i) {
        const QRectF &was = before.boxes[i], &is = now->boxes[i];
        if (was.top() != is.top() || was.height() != is.height()) return std::nullopt;
        const int ws = before.starts[i], wl = before.lengths[i], ns = now->starts[i], nl = now->lengths[i];
        // The same characters after the same one, placed alike: painted alike.
        const bool same = was == is && QStringView(a).mid(ws, wl) == QStringView(b).mid(ns, nl) &&
                          (ws == 0) == (ns == 0) && (ws == 0 || a[ws - 1] == b[ns - 1]);
        if (same) continue;
        QRectF cols = was | is;
        // A line starting where it started keeps what it shares up to k.
        if (left && ws == ns && ns <= k && was.left() == is.left())
            cols.setLeft(std::max(cols.left(), is.left() + p.cursorX(int(i), int(k))));
        changed += inkAround(cols);
    }
    return changed;
}

// Room for a glyph's ink past its line's box, as for a span.
QRect MeasuredLabel::inkAround(const QRectF& cols) const {
    const qreal overhang = fontMetrics().height() / 2 + 1;
    return cols.adjusted(-overhang, -overhang / 2, overhang, overhang / 2).toAlignedRect() & rect();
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
    default:
        break;
    }
    return QLabel::event(e);
}

bool MeasuredLabel::paintPlain(const QRect& exposed, const ImageOps::WindowPixels* filled) {
    if (!paintsPlain()) return false;
    const int align = int(QStyle::visualAlignment(Qt::LeftToRight, alignment()));
    const QRect cr = documentRect(this, align);
    const QRectF r(cr);
    const PlainLines& p = plainLines(wordWrap() ? std::max(0, cr.width()) : -1);
    // The text's colour as a style option would give it (the palette of the
    // label's state), without the rest of the option.
    const QBrush& ink = palette().brush(foregroundRole());
    // Its glyphs straight into the window's pixels where its paint goes
    // there: the painter's setup was a fifth of a value's label repainted
    // on every key. A painter is made only for what it must draw.
    if (frameShape() == QFrame::NoFrame && ink.style() == Qt::SolidPattern && ink.color().alpha() == 255) {
        // Those the ground was filled in, found once.
        std::optional<ImageOps::WindowPixels> found;
        if (!filled) {
            QPoint offset;
            QPaintDevice* device = redirected(&offset);
            found = ImageOps::windowPixels(this, device, offset, sharedPainter());
        }
        if (const ImageOps::WindowPixels* to = filled ? filled : found ? &*found : nullptr) {
            std::optional<QPainter> painter;
            p.draw(*to, ink.color(), [&]() -> QPainter& {
                painter.emplace(this);
                painter->setPen(QPen(ink, painter->pen().widthF()));
                return *painter;
            }, r, align, exposed);
            return true;
        }
    }
    QPainter painter(this);
    // A frame of no shape draws nothing, after a style option filled and a style asked.
    if (frameShape() != QFrame::NoFrame) drawFrame(&painter);
    painter.setPen(QPen(ink, painter.pen().widthF()));
    p.draw(painter, r, align, exposed);
    return true;
}

// A simple rich text's lines, each line between two breaks laid out on its
// own: a new text lays out again the lines that changed and shows, and only
// places the others. A value shown in a long text below the window's edge
// laid out all of its lines on every key for the few rows that show.
struct LightLines {
    // A stretch of a line in one font, raised or lowered, from its own glyphs.
    struct Run {
        QGlyphRun glyphs;
        qreal x = 0, shift = 0;  // its start on the line, its baseline below the line's
    };
    struct Line {
        QString text;  // with the break that ends it
        QList<QTextLayout::FormatRange> formats;
        QString letters;  // its text and shifts without its figures
        std::unique_ptr<QTextLayout> layout;  // none until a paint shows it
        std::optional<std::vector<Run>> runs;  // or its glyphs, set as the layout sets them
        qreal y = 0, height = 0;
        qreal base = 0;      // its baseline below its top
        bool known = false;  // its height and baseline
    };
    std::vector<Line> lines;
    QFont font;
    int align = 0, width = 0;
    bool wrap = false;
    qreal height = 0;

    // As the whole text's layout lays its lines out; false where a line is
    // wider than the width, not at the left (the document places it otherwise).
    bool layOut(Line& line) const {
        auto layout = std::make_unique<QTextLayout>(line.text, font);
        QTextOption option;
        option.setAlignment(QFlag(align));
        option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
        option.setTextDirection(Qt::LeftToRight);
        layout->setTextOption(option);
        layout->setFormats(line.formats);
        layout->setCacheEnabled(true);
        const bool left = !(align & (Qt::AlignRight | Qt::AlignHCenter));
        const qsizetype end = line.text.endsWith(QChar::LineSeparator) ? line.text.size() : -1;
        qreal y = 0;
        bool fits = true;
        layout->beginLayout();
        for (QTextLine l = layout->createLine(); l.isValid(); l = layout->createLine()) {
            l.setLeadingIncluded(true);
            l.setLineWidth(width);
            l.setPosition(QPointF(0, y));
            // The empty line after its break is the next line's start.
            if (l.textStart() == end) continue;
            y += l.height();
            fits = fits && (left || l.naturalTextWidth() <= width);
        }
        layout->endLayout();
        // Its baseline as the line draws it: below its ascent and the leading it includes.
        if (layout->lineCount() > 0) {
            const QTextLine first = layout->lineAt(0);
            line.base = first.ascent() + std::max(qreal(0), first.leading());
        }
        line.layout = std::move(layout);
        line.height = y;
        line.known = true;
        return fits;
    }

    // A line of characters each font sets one glyph each, in a font that
    // shapes nothing, of a height and baseline known from a line of the same
    // letters: its glyphs from the fonts alone, placed as its layout places
    // them (a layout costs several times as much). None where it is not such
    // a line, or too wide for its place.
    std::optional<std::vector<Run>> glyphsOf(const Line& line) const {
        if (wrap || !line.known || !(font.styleStrategy() & QFont::PreferNoShaping)) return std::nullopt;
        const qsizetype end = line.text.endsWith(QChar::LineSeparator) ? line.text.size() - 1 : line.text.size();
        if (end > 0 && line.text[end - 1].isSpace()) return std::nullopt;
        std::vector<Run> runs;
        qint64 advance = 0;  // in 64ths of a pixel, as the layout adds them
        qsizetype at = 0, k = 0;
        while (at < end) {
            const bool shifted = k < line.formats.size() && line.formats[k].start == at;
            const qsizetype to = shifted ? std::min<qsizetype>(end, line.formats[k].start + line.formats[k].length)
                                         : (k < line.formats.size() ? line.formats[k].start : end);
            if (to <= at) return std::nullopt;
            QFont f = font;
            QTextCharFormat::VerticalAlignment shift = QTextCharFormat::AlignNormal;
            if (shifted) {
                shift = line.formats[k].format.verticalAlignment();
                // Two thirds of the size, as the layout sets a raised or lowered text.
                if (f.pointSize() != -1) f.setPointSize(f.pointSize() * 2 / 3);
                else f.setPixelSize(f.pixelSize() * 2 / 3);
                ++k;
            }
            std::optional<GlyphLine> g = fontGlyphs(line.text.mid(at, to - at), f);
            if (!g) return std::nullopt;
            Run r;
            r.x = qreal(advance) / 64;
            const qint64 height = qRound64(g->ascent * 64) + qRound64(g->descent * 64);
            if (shift == QTextCharFormat::AlignSubScript) r.shift = qreal(height / 6) / 64;
            else if (shift == QTextCharFormat::AlignSuperScript) r.shift = -qreal(height / 2) / 64;
            advance += qRound64(g->stops.back() * 64);
            r.glyphs = std::move(g->run);
            runs.push_back(std::move(r));
            at = to;
        }
        // Centred or at the right by its advance, as the layout aligns a line.
        const qint64 room = qint64(width) * 64 - advance;
        const qint64 from = align & Qt::AlignRight ? room : (align & Qt::AlignHCenter ? room / 2 : 0);
        if (from < 0) return std::nullopt;
        for (Run& r : runs) r.x += qreal(from) / 64;
        return runs;
    }
    void place() {
        height = 0;
        for (Line& l : lines) {
            l.y = height;
            height += l.height;
        }
    }
    // Whether a line stands where the layout's own paint clipped to `clip` draws it.
    static bool within(const Line& l, const QRectF& clip) {
        return clip.isNull() || !(l.y > clip.bottom() + 1 || l.y + l.height < clip.top() - 1);
    }
    // Lays out the lines that show in `clip`; false where one was placed by
    // a height it does not have, or is too wide.
    // Lines of glyphs alone serve a painter that only moves them into pixels.
    bool layOutWithin(const QRectF& clip, bool glyphs) {
        for (Line& l : lines) {
            if (l.layout || (glyphs && l.runs) || !within(l, clip)) continue;
            if (glyphs && (l.runs = glyphsOf(l))) continue;
            l.runs.reset();
            const qreal was = l.height;
            if (!layOut(l) || l.height != was) return false;
        }
        return true;
    }
    void draw(QPainter* p, const QRectF& clip) const {
        for (const Line& l : lines) {
            if (!within(l, clip)) continue;
            if (l.layout) l.layout->draw(p, QPointF(0, l.y), {}, clip);
            else if (l.runs)
                for (const Run& r : *l.runs) GlyphBlit::draw(*p, QPointF(r.x, l.y + l.base + r.shift), r.glyphs);
        }
    }
    // Whether the lines `clip` shows are all glyph runs.
    bool runsWithin(const QRectF& clip) const {
        return std::all_of(lines.begin(), lines.end(), [&](const Line& l) { return !within(l, clip) || (!l.layout && l.runs); });
    }
    // The same runs straight into the window's pixels from `at` of the
    // widget, within `clipRect` of it, in an opaque colour; a run the blend
    // cannot take goes to `painter` (the widget's, moved to `at`).
    void draw(const ImageOps::WindowPixels& to, const QPoint& at, const QRect& clipRect, const QColor& colour,
              const QRectF& clip, const std::function<QPainter&()>& painter) const {
        for (const Line& l : lines) {
            if (!within(l, clip) || !l.runs) continue;
            for (const Run& r : *l.runs) {
                const QPointF pos(r.x, l.y + l.base + r.shift);
                if (!GlyphBlit::blendInto(to, pos + at, r.glyphs, colour, clipRect)) GlyphBlit::draw(painter(), pos, r.glyphs);
            }
        }
    }
};

namespace {
// A line's characters but its figures, with where its shifts start and end:
// lines alike in these take the same fonts, so the same height, whatever
// their figures. A wrong guess (a mark's character in the text) shows once
// the line is laid out.
QString lettersOf(const QString& t, const QList<QTextLayout::FormatRange>& formats) {
    QString out;
    out.reserve(t.size() + 2 * formats.size());
    qsizetype at = 0;
    const auto copy = [&](qsizetype to) {
        while (at < to) {
            qsizetype run = at;
            while (run < to && (t[run] < u'0' || t[run] > u'9')) ++run;
            out += QStringView(t).mid(at, run - at);
            for (at = run; at < to && t[at] >= u'0' && t[at] <= u'9';) ++at;
        }
    };
    for (const QTextLayout::FormatRange& r : formats) {
        copy(r.start);
        out += QChar(r.format.verticalAlignment() == QTextCharFormat::AlignSubScript ? 1 : 2);
        copy(r.start + r.length);
        out += QChar(3);
    }
    copy(t.size());
    return out;
}
}  // namespace

// A rich text as QLabel paints it, from a document of its own. QLabel sets
// the new text into its document and then its alignment, margin and width,
// each a layout of the whole text, on every paint of a new text, paints all
// of it however little shows, and its text control then asks for a second
// paint. Here the document takes its look first and the text last: one
// layout per text, and the lines outside the region are left out. A label
// the user can select in, reach links of with keys, or that carries a
// shortcut or a style sheet's palette is painted by QLabel.
bool MeasuredLabel::paintRich(QPaintEvent* e) {
    const Qt::TextFormat format = textFormat();
    if (format == Qt::AutoText) askText(text());
    if (format != Qt::RichText && !(format == Qt::AutoText && mightBeRich_)) return false;
    if (!showsText(this) || buddy() || style()->inherits("QStyleSheetStyle") ||
        (textInteractionFlags() & ~Qt::TextInteractionFlags(Qt::LinksAccessibleByMouse)))
        return false;
    // Its alignment read with the text's own direction, as QLabel reads it.
    const int align = int(QStyle::visualAlignment(Qt::LayoutDirectionAuto, alignment()));
    const QRect cr = documentRect(this, align);
    Key look = keyOf(this, cr.width());
    if ((!painted_ && !light_) || !(paintedFor_ == look)) {
        painted_.reset();
        light_ = lightLayout(cr.width(), std::move(light_));
        paintedFor_ = look;
    }
    // Centred or at the bottom by the text's height, as QLabel places it.
    const auto placed = [&](qreal rh) {
        qreal yo = 0;
        if (alignment() & Qt::AlignVCenter) yo = qMax((cr.height() - rh) / 2, qreal(0));
        else if (alignment() & Qt::AlignBottom) yo = qMax(cr.height() - rh, qreal(0));
        return QRectF(cr.x(), yo + cr.y(), cr.width(), cr.height()).toAlignedRect();
    };
    // A light layout's runs go straight into the window's pixels where the
    // label's paint goes there (as into a painter that only moves them).
    std::optional<ImageOps::WindowPixels> to;
    if (light_ && frameShape() == QFrame::NoFrame) {
        QPoint offset;
        QPaintDevice* device = redirected(&offset);
        to = ImageOps::windowPixels(this, device, offset, sharedPainter());
    }
    std::optional<QPainter> own;
    if (!to) own.emplace(this);
    const QPaintEngine* engine = own ? own->paintEngine() : nullptr;
    const bool glyphs =
        to || (engine && engine->type() == QPaintEngine::Raster && own->deviceTransform().type() <= QTransform::TxTranslate);
    QRect lr;
    if (light_) {
        lr = placed(light_->height);
        // The lines this paint shows, laid out; where one comes out taller
        // or wider than its place allows, the document places them all.
        if (!light_->layOutWithin(QRectF(e->rect().translated(-lr.topLeft())), glyphs)) light_.reset();
    }
    const QRectF shown = QRectF(e->rect().translated(-lr.topLeft()));
    if (to && (!light_ || !light_->runsWithin(shown))) {
        to.reset();
        own.emplace(this);
    }
    if (!light_ && !painted_) {
        auto doc = std::make_unique<QTextDocument>();
        doc->setUndoRedoEnabled(false);
        doc->setDefaultFont(font());
        doc->setDocumentMargin(0);
        QTextOption opt = doc->defaultTextOption();
        opt.setAlignment(QFlag(int(alignment())));
        opt.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
        doc->setDefaultTextOption(opt);
        doc->setTextWidth(cr.width());
        doc->setHtml(text());
        painted_ = std::move(doc);
    }
    if (!light_) lr = placed(painted_->documentLayout()->documentSize().height());

    QStyleOption opt;
    opt.initFrom(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = opt.palette;
    if (foregroundRole() != QPalette::Text && isEnabled())
        context.palette.setColor(QPalette::Text, context.palette.color(foregroundRole()));
    const QColor ink = context.palette.color(QPalette::Text);
    if (to && ink.alpha() == 255) {
        const QRect within(QPoint(), lr.size());
        light_->draw(*to, lr.topLeft(), within.translated(lr.topLeft()), ink, shown, [&]() -> QPainter& {
            if (!own) {
                own.emplace(this);
                own->translate(lr.topLeft());
                own->setClipRect(within);
                own->setPen(ink);
            }
            return *own;
        });
        return true;
    }
    if (!own) own.emplace(this);
    QPainter& painter = *own;
    if (frameShape() != QFrame::NoFrame) drawFrame(&painter);
    painter.translate(lr.topLeft());
    painter.setClipRect(lr.translated(-lr.x(), -lr.y()));
    context.clip = QRectF(e->rect().translated(-lr.topLeft()));
    if (light_) {
        painter.setPen(context.palette.color(QPalette::Text));
        light_->draw(&painter, context.clip);
    } else {
        painted_->documentLayout()->draw(&painter, context);
    }
    return true;
}

// A simple rich text laid out as the document lays out its one block: the
// same lines, shifts and heights, without the document's parse and frames,
// which cost most of a short caption's paint. None where the document
// places a line otherwise (one wider than the width, not at the left).
std::unique_ptr<LightLines> MeasuredLabel::lightLayout(int width, std::unique_ptr<LightLines> was) {
    if ((alignment() & Qt::AlignJustify) || width <= 0) return nullptr;
    QList<QTextLayout::FormatRange> shifted;
    const std::optional<QString> shown = simpleRich(text(), shifted);
    if (!shown) return nullptr;
    auto lines = std::make_unique<LightLines>();
    lines->font = unshapedWhereAlike(*shown, font());
    lines->align = int(alignment());
    lines->width = width;
    lines->wrap = wordWrap();
    const bool alike = was && was->font == lines->font && was->align == lines->align && was->width == width &&
                       was->wrap == lines->wrap;
    const QList<QTextLayout::FormatRange>& ranges = shifted;
    qsizetype from = 0, k = 0;  // the ranges come in order and apart
    for (size_t i = 0;; ++i) {
        const qsizetype brk = shown->indexOf(QChar::LineSeparator, from);
        const qsizetype to = brk < 0 ? shown->size() : brk + 1;
        LightLines::Line& line = lines->lines.emplace_back();
        line.text = shown->mid(from, to - from);
        while (k < ranges.size() && ranges[k].start + ranges[k].length <= from) ++k;
        for (qsizetype j = k; j < ranges.size() && ranges[j].start < to; ++j) {
            const QTextLayout::FormatRange& r = ranges[j];
            const qsizetype s = std::max<qsizetype>(r.start, from), e = std::min<qsizetype>(r.start + r.length, to);
            QTextLayout::FormatRange part = r;
            part.start = int(s - from);
            part.length = int(e - s);
            line.formats.push_back(part);
        }
        line.letters = lettersOf(line.text, line.formats);
        if (alike && i < was->lines.size()) {
            LightLines::Line& old = was->lines[i];
            if (old.formats == line.formats && old.text == line.text) {
                line.layout = std::move(old.layout);
                line.runs = std::move(old.runs);
                line.height = old.height;
                line.base = old.base;
                line.known = old.known;
            } else if (!lines->wrap && old.known && old.letters == line.letters) {
                // Other figures in the same letters and shifts: a line of the
                // same fonts, so of the same height and baseline, laid out
                // (or its glyphs found) once it shows.
                line.height = old.height;
                line.base = old.base;
                line.known = true;
            }
        }
        if (!line.known && !lines->layOut(line)) return nullptr;
        if (brk < 0) break;
        from = to;
    }
    lines->place();
    return lines;
}

}  // namespace ohm
