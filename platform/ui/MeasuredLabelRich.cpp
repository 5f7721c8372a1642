// A rich text's paint: a simple one's own light lines, else a document.
#include "platform/ui/GlyphBlit.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/MeasuredLabelParts.h"
#include "platform/ui/PlainLines.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <algorithm>
#include <functional>
#include <optional>

namespace ohm {

using namespace labelparts;
using Asked = MeasuredLabel::Asked;

namespace {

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

}  // namespace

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

// Made and unmade where the light lines it owns are whole.
MeasuredLabel::MeasuredLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // Its margins are its own: a label asks for them on every size and paint,
    // and each asking looked up the window's safe area (none on a desktop)
    // through every parent.
    setAttribute(Qt::WA_ContentsMarginsRespectsSafeArea, false);
}
MeasuredLabel::~MeasuredLabel() = default;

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
std::optional<QRect> MeasuredLabel::richLaidOut() {
    const Qt::TextFormat format = textFormat();
    if (format == Qt::AutoText) askText(text());
    if (format != Qt::RichText && !(format == Qt::AutoText && mightBeRich_)) return std::nullopt;
    if (!showsText(this) || buddy()) return std::nullopt;
    // A sheet that only colours the text put its colour in the palette. A
    // text selectable by the mouse shows as any other until it has the focus
    // or a selection, which its control draws.
    if (style()->inherits("QStyleSheetStyle") && !(isEnabled() && plainTextSheet())) return std::nullopt;
    const Qt::TextInteractionFlags flags = textInteractionFlags();
    if (flags & ~Qt::TextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::TextSelectableByMouse)) return std::nullopt;
    if ((flags & Qt::TextSelectableByMouse) && (hasFocus() || hasSelectedText())) return std::nullopt;
    // Its alignment read with the text's own direction, as QLabel reads it.
    const int align = int(QStyle::visualAlignment(Qt::LayoutDirectionAuto, alignment()));
    const QRect cr = documentRect(this, align);
    Asked look = keyOf(this, cr.width());
    if ((!painted_ && !light_) || !(paintedFor_ == look)) {
        painted_.reset();
        light_ = lightLayout(cr.width(), std::move(light_));
        paintedFor_ = look;
    }
    return cr;
}

bool MeasuredLabel::paintRich(QPaintEvent* e) {
    const std::optional<QRect> laid = richLaidOut();
    if (!laid) return false;
    const QRect cr = *laid;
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
        // The document its sizes were found with, laid out once more at most.
        if (sized_ && sizedFor_ == keyOf(this, 0)) painted_ = std::move(sized_);
        else painted_ = richDocument();
        if (painted_->textWidth() != cr.width()) painted_->setTextWidth(cr.width());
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
