#include "platform/ui/PlainLines.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QWidget>
#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <memory>
#include <utility>
#include <list>
#include <vector>

#include "platform/ui/GlyphBlit.h"
#include "platform/ui/ImageOps.h"

namespace ohm {

namespace {

// A layout's text as one line, however long: the line its glyphs and widths are read from.
QTextLine unbrokenLine(QTextLayout& l) {
    l.beginLayout();
    QTextLine line = l.createLine();
    line.setLineWidth(0x01000000);
    l.endLayout();
    return line;
}

// Characters a font sets one glyph each, left to right, with no marks to
// place: Latin, Greek and the signs numbers and units use.
bool setAlone(char16_t u) {
    return (u >= 0x20 && u < 0x7f) || (u >= 0xa0 && u <= 0xff && u != 0xad) || (u >= 0x391 && u <= 0x3c9) ||
           u == 0x2013 || u == 0x2014 || u == 0x2026 || u == 0x2030 || u == 0x2126 || u == 0x2212;
}

// Whether a text laid out unshaped comes out glyph for glyph as shaped:
// shaping a label's text was half of its layout, most labels are numbers
// and units, and a font kerns or joins only some pairs of characters. Each
// pair (and each character alone) is laid out both ways once per font.
class Unshaped {
public:
    static Unshaped& instance() {
        static Unshaped kept;
        return kept;
    }
    // Its fonts go before the application: a font outliving it crashed at exit.
    Unshaped() {
        qAddPostRoutine([] { instance().fonts_.clear(); });
    }
    // The font to lay `t` out in: `f` unshaped where that changes nothing.
    const QFont& fontFor(const QString& t, const QFont& f) {
        for (QChar c : t)
            if (!setAlone(c.unicode()) && c != QChar::LineSeparator) return f;
        Font& k = kept(f);
        char16_t before = 0;  // none: the text's or a line's start
        for (QChar c : t) {
            const char16_t u = c.unicode();
            if (u == QChar::LineSeparator) {
                before = 0;
                continue;
            }
            const quint32 key = quint32(before) << 16 | u;
            auto it = k.same.constFind(key);
            if (it == k.same.cend()) it = k.same.insert(key, alike(before ? QString(QChar(before)) + c : QString(c), f, k.plain));
            if (!*it) return f;
            before = u;
        }
        return k.plain;
    }

private:
    struct Font {
        QFont font, plain;
        QHash<quint32, bool> same;
    };
    // The fonts labels and buttons use, the latest used first: the screens
    // use a few dozen between them, and a font let go for a newer one came
    // back on the next screen to lay out its pairs again.
    std::list<Font> fonts_;
    Font& kept(const QFont& f) {
        for (auto it = fonts_.begin(); it != fonts_.end(); ++it)
            if (it->font == f) {
                if (it != fonts_.begin()) fonts_.splice(fonts_.begin(), fonts_, it);
                return fonts_.front();
            }
        if (fonts_.size() >= 64) fonts_.pop_back();
        QFont plain = f;
        plain.setStyleStrategy(QFont::StyleStrategy(f.styleStrategy() | QFont::PreferNoShaping));
        fonts_.push_front({f, plain, {}});
        return fonts_.front();
    }
    static bool alike(const QString& t, const QFont& shaped, const QFont& plain) {
        const auto glyphs = [&t](const QFont& f, qreal& width) {
            QTextLayout l(t, f);
            const QTextLine line = unbrokenLine(l);
            width = line.naturalTextWidth();
            QList<std::pair<QList<quint32>, QList<QPointF>>> runs;
            for (const QGlyphRun& r : l.glyphRuns()) runs.append({r.glyphIndexes(), r.positions()});
            return runs;
        };
        qreal a = 0, b = 0;
        return glyphs(shaped, a) == glyphs(plain, b) && a == b;
    }
};

}  // namespace

bool leftToRight(const QString& t) {
    return std::none_of(t.cbegin(), t.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u == u'\t' || u == 0x9c || (u >= 0x0590 && u < 0x0900) || (u >= 0xFB1D && u < 0xFE00) ||
               (u >= 0xFE70 && u < 0xFF00) || c.isSurrogate() || u == 0x200E || u == 0x200F ||
               (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
    });
}

const QFont& unshapedWhereAlike(const QString& text, const QFont& font) {
    return Unshaped::instance().fontFor(text, font);
}

namespace {
// The raw fonts of the last few fonts, with what each character of theirs
// asked for sets (a label's are few): its glyph, its advance and how far its
// ink reaches past it. Theirs go before the application's.
struct Set {
    quint32 glyph = 0;
    qreal advance = 0, overhang = 0;
};
struct Raw {
    QFont font;
    QRawFont raw;
    // A run of this font to copy: one made empty costs two allocations, its
    // font set a third, on every text.
    QGlyphRun run;
    std::array<Set, 128> ascii{};
    std::bitset<128> known;
    QHash<char16_t, Set> others;

    // Its advance as a layout sets it (on whole pixels where the font places
    // glyphs on them), and the ink past it a layout adds to a line it ends.
    const Set& of(QChar c) {
        const char16_t u = c.unicode();
        if (u < 128) {
            if (!known[u]) {
                ascii[u] = ask(c);
                known[u] = true;
            }
            return ascii[u];
        }
        auto k = others.constFind(u);
        if (k == others.cend()) k = others.insert(u, ask(c));
        return *k;
    }
    Set ask(QChar c) const {
        const QList<quint32> one = raw.glyphIndexesForString(QString(c));
        Set set;
        set.glyph = one.size() == 1 ? one.front() : 0;
        if (!set.glyph) return set;
        QTextLayout l(QString(c), font);
        const QTextLine line = unbrokenLine(l);
        set.advance = line.horizontalAdvance();
        set.overhang = line.naturalTextWidth() - set.advance;
        return set;
    }
};
Raw& rawOf(const QFont& font) {
    static std::vector<std::unique_ptr<Raw>> raws;
    static const bool cleared = (qAddPostRoutine([] { raws.clear(); }), true);
    (void)cleared;
    // The last one asked first: a page's values share one font.
    static size_t last = 0;
    if (last < raws.size() && raws[last]->font == font) return *raws[last];
    auto it = std::find_if(raws.begin(), raws.end(), [&font](const auto& k) { return k->font == font; });
    if (it == raws.end()) {
        if (raws.size() >= 64) raws.erase(raws.begin());  // as many as the fonts laid out unshaped
        raws.push_back(std::make_unique<Raw>(Raw{font, QRawFont::fromFont(font), {}, {}, {}, {}}));
        it = raws.end() - 1;
        (*it)->run.setRawFont((*it)->raw);
    }
    last = size_t(it - raws.begin());
    return **it;
}
}  // namespace

std::optional<GlyphLine> fontGlyphs(const QString& text, const QFont& font) {
    Raw& r = rawOf(font);
    const QRawFont& raw = r.raw;
    if (!raw.isValid() || text.isEmpty()) return std::nullopt;
    // Sized once and filled in place: an append per character checked room and sharing each time.
    const qsizetype n = text.size();
    QList<quint32> glyphs(n);
    QList<QPointF> at(n);
    GlyphLine out{r.run, std::vector<qreal>(size_t(n) + 1), 0, 0, 0};
    quint32* glyph = glyphs.data();
    QPointF* place = at.data();
    qreal* stop = out.stops.data();
    qreal x = 0;
    qreal overhang = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const Set& g = r.of(text[i]);
        if (!g.glyph) return std::nullopt;
        glyph[i] = g.glyph;
        place[i] = QPointF(x, 0);
        stop[i] = x;
        x += g.advance;
        overhang = g.overhang;
    }
    stop[n] = x;
    out.natural = x + overhang;
    out.run.setGlyphIndexes(glyphs);
    out.run.setPositions(at);
    out.ascent = raw.ascent();
    out.descent = raw.descent();
    return out;
}

namespace {
// The first character of a script of its own (a letter's): where `t` is
// searched from its end, the last.
QChar::Script strongScript(QStringView t, bool last) {
    for (qsizetype k = 0; k < t.size(); ++k) {
        const QChar::Script s = t[last ? t.size() - 1 - k : k].script();
        if (s > QChar::Script_Common) return s;
    }
    return QChar::Script_Common;
}

// Words a font kerns around a value ("Frequency = ", " Resistor)"): laid
// out once per text and font and kept, the last few.
struct KeptWords {
    QString text;
    QFont font;
    QRawFont raw;
    QList<quint32> glyphs;
    QList<QPointF> at;  // on the baseline
    std::vector<qreal> stops;
    qreal advance = 0;  // to the cursor after them
    qreal natural = 0;  // their ink's width
};
const KeptWords* keptWords(const QString& text, const QFont& font) {
    static std::vector<std::unique_ptr<KeptWords>> kept;
    static const bool cleared = (qAddPostRoutine([] { kept.clear(); }), true);
    (void)cleared;
    for (auto it = kept.begin(); it != kept.end(); ++it)
        if ((*it)->text == text && (*it)->font == font) {
            std::rotate(kept.begin(), it, it + 1);  // the last asked first
            return kept.front()->glyphs.isEmpty() ? nullptr : kept.front().get();
        }
    auto w = std::make_unique<KeptWords>();
    w->text = text;
    w->font = font;
    QTextLayout l(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    l.setTextOption(option);
    const QTextLine line = unbrokenLine(l);
    const QList<QGlyphRun> runs = line.glyphRuns();
    // Runs of one font, one glyph a character: none where the font joins or borrows.
    bool oneFont = !runs.isEmpty();
    for (const QGlyphRun& r : runs) {
        oneFont = oneFont && r.rawFont() == runs.front().rawFont();
        w->glyphs.append(r.glyphIndexes());
        for (const QPointF& at : r.positions()) w->at.append(QPointF(at.x(), at.y() - line.ascent()));
    }
    if (oneFont && w->glyphs.size() == text.size()) {
        w->raw = runs.front().rawFont();
        for (qsizetype k = 0; k < text.size(); ++k) w->stops.push_back(line.cursorToX(int(k)));
        w->advance = line.cursorToX(int(text.size()));
        w->natural = line.naturalTextWidth();
    } else {
        w->glyphs.clear();
    }
    if (kept.size() >= 32) kept.pop_back();
    kept.insert(kept.begin(), std::move(w));
    return kept.front()->glyphs.isEmpty() ? nullptr : kept.front().get();
}

// A line of words the font kerns, around values: each word with a figure
// in it set from the font's glyphs where the font kerns none of its pairs,
// and the words between values kept, laid out once each (or set from the
// glyphs too where they shape as they stand). Shaping joins nothing across
// the spaces between them where each space and its neighbour come out alike
// shaped or not, and each kept part starts in the script the line goes on in
// there: the line's own layout places the same glyphs, for a layout of the
// words once instead of one of the whole line for each value.
std::optional<GlyphLine> keptWordsAroundValues(const QString& line, const QFont& font) {
    std::vector<std::pair<qsizetype, qsizetype>> values;
    for (qsizetype k = 0; k < line.size();) {
        if (line[k] == u' ') {
            ++k;
            continue;
        }
        qsizetype end = line.indexOf(u' ', k);
        if (end < 0) end = line.size();
        if (std::any_of(line.cbegin() + k, line.cbegin() + end, [](QChar c) { return c.isDigit(); })) values.emplace_back(k, end);
        k = end;
    }
    if (values.empty() || (values.size() == 1 && values[0].first == 0 && values[0].second == line.size())) return std::nullopt;
    GlyphLine out;
    QList<quint32> glyphs;
    QList<QPointF> at;
    glyphs.reserve(line.size());
    at.reserve(line.size());
    out.stops.reserve(size_t(line.size()) + 1);
    std::optional<QRawFont> raw;
    QChar::Script into = QChar::Script_Common;
    qreal x = 0;
    const auto add = [&](qsizetype from, qsizetype to) {
        if (from == to) return true;
        const QString part = line.mid(from, to - from);
        if (from > 0 && &unshapedWhereAlike(line.mid(from - 1, 2), font) == &font) return false;
        const auto place = [&](const QRawFont& r, const QList<quint32>& g, const QList<QPointF>& p, const std::vector<qreal>& stops, qreal advance, qreal natural) {
            if (raw && !(*raw == r)) return false;
            raw = r;
            glyphs.append(g);
            for (const QPointF& q : p) at.append(QPointF(q.x() + x, q.y()));
            for (size_t k = 0; k < size_t(part.size()); ++k) out.stops.push_back(stops[k] + x);
            out.natural = x + natural;
            x += advance;
            return true;
        };
        bool placed;
        if (&unshapedWhereAlike(part, font) != &font) {
            const std::optional<GlyphLine> g = fontGlyphs(part, font);
            placed = g && place(g->run.rawFont(), g->run.glyphIndexes(), g->run.positions(), g->stops, g->stops.back(), g->natural);
        } else {
            // Laid out alone, a part takes the script of its first letter;
            // within the line, the one before it.
            const QChar::Script own = strongScript(part, false);
            if (from > 0 && (own <= QChar::Script_Common || (into > QChar::Script_Common && own != into))) return false;
            const KeptWords* w = keptWords(part, font);
            placed = w && place(w->raw, w->glyphs, w->at, w->stops, w->advance, w->natural);
        }
        const QChar::Script last = strongScript(part, true);
        if (last > QChar::Script_Common) into = last;
        return placed;
    };
    qsizetype done = 0;
    for (const auto& [from, to] : values) {
        if (!add(done, from) || !add(from, to)) return std::nullopt;
        done = to;
    }
    if (!add(done, line.size()) || !raw) return std::nullopt;
    out.stops.push_back(x);
    out.ascent = raw->ascent();
    out.descent = raw->descent();
    out.run.setRawFont(*raw);
    out.run.setGlyphIndexes(glyphs);
    out.run.setPositions(at);
    return out;
}
}  // namespace

int textAdvance(const QString& text, const QFont& font) {
    if (text.isEmpty()) return 0;
    if (leftToRight(text) && &unshapedWhereAlike(text, font) != &font)
        if (const std::optional<GlyphLine> g = fontGlyphs(text, font))
            return int(std::floor(g->stops.back() + 0.5));  // rounded as the metrics round a layout's width
    return QFontMetrics(font).horizontalAdvance(text);
}

namespace {
// The lines a layout wrapped at `wrap` breaks a text into, from its glyphs
// as one line: at each chance to break, the words so far stay on the line
// while their ink (to the last one's, past its advance) fits; the first
// word stays however wide. None where a line's words or the word after
// them end on the width itself.
std::vector<PlainLines::Wrapped> wrappedLines(const QString& text, const GlyphLine& g, const QFont& font, int wrap) {
    std::vector<PlainLines::Wrapped> out;
    // Spaces alone end a line's words: other white space takes part in
    // breaking otherwise. A font that spaces its words or letters breaks
    // otherwise too.
    if (font.wordSpacing() != 0 || font.letterSpacing() != 0) return out;
    if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c != u' ' && c.isSpace(); })) return out;
    Raw& raw = rawOf(font);
    const int n = int(text.size());
    const auto inkTo = [&](int from, int to) {
        int v = to;
        while (v > from && text[v - 1] == u' ') --v;
        if (v == from) return qreal(0);
        return g.stops[size_t(v)] - g.stops[size_t(from)] + raw.of(text[v - 1]).overhang;
    };
    // Where a line may end: where the rules of line breaking allow, and
    // after every run of spaces, as a layout breaks.
    std::vector<int> ends;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int spaced = 1;
    for (qsizetype b = breaks.toNextBoundary(); b > 0; b = breaks.toNextBoundary()) {
        for (; spaced < b; ++spaced)
            if (text[spaced - 1] == u' ' && text[spaced] != u' ') ends.push_back(spaced);
        ends.push_back(int(b));
        spaced = int(b) + 1;
    }
    if (ends.empty() || ends.back() != n) return out;
    const QList<quint32> glyphs = g.run.glyphIndexes();
    const QList<QPointF> at = g.run.positions();
    const qreal leading = QFontMetricsF(font).leading();
    qreal y = -leading;
    constexpr qreal kClear = 0.01;
    size_t k = 0;
    for (int start = 0; start < n;) {
        // The first word with the spaces before it (the text's own, leading).
        int end = ends[k++];
        while (k < ends.size() && std::all_of(text.cbegin() + start, text.cbegin() + end, [](QChar c) { return c == u' '; }))
            end = ends[k++];
        for (; k < ends.size(); ++k) {
            const qreal ink = inkTo(start, ends[k]);
            if (ink > wrap + kClear) break;
            if (ink > wrap - kClear) return {};
            end = ends[k];
        }
        int shown = end;
        while (shown > start && text[shown - 1] == u' ') --shown;
        PlainLines::Wrapped w;
        w.start = start;
        w.length = end - start;
        y = std::ceil(y + leading);
        w.y = y;
        y += g.ascent + g.descent;
        w.advance = g.stops[size_t(shown)] - g.stops[size_t(start)];
        // Where the word after a line turns to another script, a layout tells
        // the line's ink otherwise.
        if (end < n) {
            const QChar::Script into = strongScript(QStringView(text).left(end), true);
            const int next = k < ends.size() ? ends[k] : n;
            for (int c = end; c < next; ++c)
                if (text[c].script() > QChar::Script_Common && text[c].script() != into) return {};
        }
        // A line ending in spaces ends its ink at their start, however far
        // the last glyph before them reaches.
        w.natural = shown < end ? w.advance : inkTo(start, end);
        const qreal x0 = g.stops[size_t(start)];
        QList<QPointF> pos;
        pos.reserve(shown - start);
        for (int c = start; c < shown; ++c) pos.append(QPointF(at[c].x() - x0, at[c].y()));
        w.run.setRawFont(g.run.rawFont());
        w.run.setGlyphIndexes(glyphs.mid(start, shown - start));
        w.run.setPositions(pos);
        out.push_back(std::move(w));
        start = end;
    }
    return out;
}
}  // namespace

QString PlainLines::shown() const {
    QString t = text;
    for (QChar& c : t)
        if (c == u'\r') c = u' ';
        else if (c == u'\n') c = QChar::LineSeparator;
    return t;
}

void PlainLines::layOut(const QString& t, const QFont& f, int wrap) {
    text = t;
    font = f;
    wrapWidth = wrap;
    glyphs.reset();
    oneRun = false;
    wrapped.clear();
    inked = {};
    layout.reset();
    const QString line = shown();
    const qreal leading = QFontMetricsF(font).leading();
    // One line of glyphs set alone, as shaped: no trailing space (a layout
    // tells its width apart), nothing the font lacks, in the characters as
    // written (not a font of capitals).
    const auto alone = [&line, this] {
        return font.capitalization() == QFont::MixedCase &&
               std::all_of(line.cbegin(), line.cend(), [](QChar c) { return setAlone(c.unicode()); }) &&
               !line.back().isSpace();
    };
    if (!line.isEmpty() && alone()) {
        oneRun = &unshapedWhereAlike(line, font) != &font;
        glyphs = oneRun ? fontGlyphs(line, font) : keptWordsAroundValues(line, font);
        if (glyphs && wrap >= 0) {
            wrapped = wrappedLines(line, *glyphs, font, wrap);
            if (wrapped.empty()) glyphs.reset();
        }
    }
    if (!wrapped.empty()) {
        width = reach = 0;
        for (const Wrapped& w : wrapped) {
            width = std::max(width, w.natural);
            reach = std::max({reach, w.natural, w.advance});
        }
        const Wrapped& last = wrapped.back();
        height = last.y + glyphs->ascent + glyphs->descent;
        return;
    }
    if (glyphs) {
        width = reach = std::max(glyphs->natural, glyphs->stops.back());
        // Summed as the layout's lines below, for one.
        height = std::ceil(-leading + leading);
        height += glyphs->ascent + glyphs->descent;
        return;
    }
    buildLayout(line);
    width = 0;
    reach = 0;
    height = -leading;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine l = layout->lineAt(i);
        height = std::ceil(height + leading);
        height += l.ascent() + l.descent();  // unrounded, unlike height()
        width = std::max(width, l.naturalTextWidth());
        reach = std::max({reach, l.naturalTextWidth(), l.horizontalAdvance()});
    }
}

void PlainLines::buildLayout(const QString& line) const {
    lineRuns.clear();
    layout.emplace(line, unshapedWhereAlike(line, font));
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    const qreal leading = QFontMetricsF(font).leading();
    qreal y = -leading;
    layout->beginLayout();
    for (QTextLine l = layout->createLine(); l.isValid(); l = layout->createLine()) {
        l.setLineWidth(wrapWidth < 0 ? 0x01000000 : wrapWidth);
        y = std::ceil(y + leading);
        l.setPosition(QPointF(0, y));
        y += l.ascent() + l.descent();
    }
    layout->endLayout();
}

const QTextLayout& PlainLines::lines() const {
    if (!layout) buildLayout(shown());
    return *layout;
}

int PlainLines::lineCount() const {
    return !wrapped.empty() ? int(wrapped.size()) : glyphs ? 1 : layout ? layout->lineCount() : 0;
}

PlainLines::Line PlainLines::line(int i) const {
    if (!wrapped.empty()) {
        const Wrapped& w = wrapped[size_t(i)];
        return {w.y, glyphs->ascent, glyphs->descent, w.advance, w.natural, w.start, w.length};
    }
    if (glyphs) {
        return {0, glyphs->ascent, glyphs->descent, glyphs->stops.back(), glyphs->natural, 0, int(text.size())};
    }
    const QTextLine l = layout->lineAt(i);
    return {l.y(), l.ascent(), l.descent(), l.horizontalAdvance(), l.naturalTextWidth(), l.textStart(), l.textLength()};
}

qreal PlainLines::cursorX(int i, int k) const {
    const auto stop = [this](int k) { return glyphs->stops[size_t(std::clamp(k, 0, int(glyphs->stops.size()) - 1))]; };
    if (!wrapped.empty()) return stop(k) - stop(wrapped[size_t(i)].start);
    if (glyphs) return stop(k);
    return layout->lineAt(i).cursorToX(k);
}

// Into pixels: on the 1/64 grid a layout puts its origin on (truncated),
// the baseline an ascent below. A text of several lines goes as its
// layout's lines' glyphs, where QTextLine::draw puts them, from the origin
// on the 1/64 grid too.
void PlainLines::eachRun(int i, const QPointF& origin, const std::function<void(const QPointF&, const QGlyphRun&)>& each) const {
    const auto grid = [](qreal v) { return qreal(int(v * 64)) / 64; };
    if (glyphs) {
        if (!wrapped.empty()) {
            const Wrapped& w = wrapped[size_t(i)];
            each(QPointF(grid(origin.x()), grid(origin.y() + w.y) + glyphs->ascent), w.run);
        } else {
            each(QPointF(grid(origin.x()), grid(origin.y()) + glyphs->ascent), glyphs->run);
        }
        return;
    }
    const QTextLayout& l = lines();
    lineRuns.resize(size_t(l.lineCount()));
    std::optional<QList<QGlyphRun>>& runs = lineRuns[size_t(i)];
    if (!runs) runs = l.lineAt(i).glyphRuns();
    for (const QGlyphRun& r : *runs) each(QPointF(grid(origin.x()), grid(origin.y())), r);
}

void PlainLines::drawLine(QPainter& p, int i, const QPointF& origin) const {
    // As glyph runs where the painter only moves; turned or scaled too where
    // a layout sets the text as one run on one line (the colour codes' band
    // names). A PDF or a recording keeps the layout's text with its glyphs.
    const QPaintEngine* engine = p.paintEngine();
    const QTransform::TransformationType tx = p.deviceTransform().type();
    if (engine && engine->type() == QPaintEngine::Raster &&
        (tx <= QTransform::TxTranslate || (glyphs && oneRun && wrapped.empty() && tx <= QTransform::TxRotate))) {
        eachRun(i, origin, [&p](const QPointF& at, const QGlyphRun& run) { GlyphBlit::draw(p, at, run); });
        return;
    }
    lines().lineAt(i).draw(&p, origin);
}

namespace {
// What drawText and a plain layout set alike: a painter not right to left,
// a text laid out plain left to right without mnemonics, and a font
// without lines of its own at the device's resolution.
bool setAsPlain(const QPainter& p, const QString& text, bool lineBreaks) {
    const QFont& f = p.font();
    if (text.isEmpty() || p.layoutDirection() == Qt::RightToLeft || !p.device() || f.underline() || f.overline() ||
        f.strikeOut() || QFontMetricsF(f).fontDpi() != p.device()->logicalDpiY() || !leftToRight(text) ||
        text.contains(u'&'))
        return false;
    const auto breaks = [](QChar c) {
        return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    };
    return lineBreaks || std::none_of(text.cbegin(), text.cend(), breaks);
}
}  // namespace

namespace {
// The layouts drawPlainText made last, kept by text, font and wrap: a graph
// draws the same titles, legends and most of its tick labels on every
// paint, and a layout costs twenty times a look-up.
class KeptLayouts {
public:
    static KeptLayouts& instance() {
        static KeptLayouts kept;
        return kept;
    }
    KeptLayouts() {
        qAddPostRoutine([] {
            for (Entry& e : instance().entries_) {
                e.lines.reset();
                e.used = 0;
            }
        });
    }
    const PlainLines& lines(const QString& text, const QFont& font, int wrap) {
        const size_t h = qHash(text);
        Entry* oldest = nullptr;
        for (Entry& e : entries_) {
            if (!e.used) {
                oldest = &e;
                break;
            }
            if (e.hash == h && e.lines->holds(text, font, wrap)) {
                e.used = ++clock_;
                return *e.lines;
            }
            if (!oldest || e.used < oldest->used) oldest = &e;
        }
        Entry& e = *oldest;
        e.hash = h;
        e.used = ++clock_;
        if (!e.lines) e.lines.emplace();
        e.lines->layOut(text, font, wrap);
        return *e.lines;
    }

private:
    static constexpr size_t kKept = 32;
    struct Entry {
        size_t hash = 0;
        quint64 used = 0;
        std::optional<PlainLines> lines;
    };
    std::array<Entry, kKept> entries_;  // the unused ones last
    quint64 clock_ = 0;
};
}  // namespace

void drawPlainText(QPainter& p, const QRectF& r, int flags, const QString& text) {
    constexpr int kAlign = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask;
    const bool wrap = flags & Qt::TextWordWrap;
    if ((flags & ~(kAlign | Qt::TextWordWrap)) || (flags & (Qt::AlignJustify | Qt::AlignAbsolute)) ||
        (wrap && r.width() != std::floor(r.width())) || !setAsPlain(p, text, true)) {
        p.drawText(r, flags, text);
        return;
    }
    KeptLayouts::instance().lines(text, p.font(), wrap ? std::max(0, int(r.width())) : -1).draw(p, r, flags & kAlign);
}

bool drawPlainText(const ImageOps::WindowPixels& to, const QWidget& w, const QFont& font, const QColor& colour,
                   const std::function<QPainter&()>& painter, const QRectF& r, int flags, const QString& text) {
    constexpr int kAlign = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask;
    const bool wrap = flags & Qt::TextWordWrap;
    if ((flags & ~(kAlign | Qt::TextWordWrap)) || (flags & (Qt::AlignJustify | Qt::AlignAbsolute)) ||
        (wrap && r.width() != std::floor(r.width())))
        return false;
    // What setAsPlain asks of a painter on the widget.
    if (text.isEmpty() || w.layoutDirection() == Qt::RightToLeft || font.underline() || font.overline() || font.strikeOut() ||
        QFontMetricsF(font).fontDpi() != w.logicalDpiY() || !leftToRight(text) || text.contains(u'&'))
        return false;
    KeptLayouts::instance().lines(text, font, wrap ? std::max(0, int(r.width())) : -1).draw(to, colour, painter, r, flags & kAlign);
    return true;
}

void drawPlainText(QPainter& p, const QPointF& baseline, const QString& text) {
    // drawText puts the baseline where it is told; a line drawn from its top
    // comes to it through the ascent on the layout's 1/64 grid, alike only
    // where the painter adds whole pixels.
    if (!ImageOps::shiftsByWholePixels(p.deviceTransform()) || !setAsPlain(p, text, false)) {
        p.drawText(baseline, text);
        return;
    }
    const PlainLines& lines = KeptLayouts::instance().lines(text, p.font(), -1);
    lines.drawLine(p, 0, QPointF(baseline.x(), baseline.y() - lines.line(0).ascent));
}

bool PlainLines::fitsUnbroken(int wrap) const {
    return laidOut() && wrapWidth < 0 && wrap >= reach + QFontMetricsF(font).height();
}

namespace {
// A line as a paint places it: where its layout's origin goes, and its box.
using Placed = PlainLines::Placed;
// The lines a paint lays out (up to the first that reaches the rect's
// bottom), placed in `r` by `align`; `h` their height.
std::vector<Placed> place(const PlainLines& layout, const QRectF& r, int align, qreal& h) {
    int lines = 0;
    h = 0;
    while (lines < layout.lineCount()) {
        const PlainLines::Line line = layout.line(lines++);
        h = line.y + line.ascent + line.descent;
        if (h >= r.height()) break;
    }
    qreal yoff = 0;
    if (align & Qt::AlignBottom) yoff = r.height() - h;
    else if (align & Qt::AlignVCenter) yoff = (r.height() - h) / 2;
    std::vector<Placed> out;
    out.reserve(size_t(lines));
    for (int i = 0; i < lines; ++i) {
        const PlainLines::Line line = layout.line(i);
        const qreal advance = line.advance;
        qreal xoff = 0;
        if (align & Qt::AlignRight) xoff = r.width() - advance;
        else if (align & Qt::AlignHCenter) xoff = (r.width() - advance) / 2;
        const QPointF origin(r.x() + xoff, r.y() + yoff);
        out.push_back({i, origin, QRectF(origin.x(), origin.y() + line.y, advance, line.ascent + line.descent)});
    }
    return out;
}
}  // namespace

std::vector<QRectF> PlainLines::boxes(const QRectF& r, int align) const {
    qreal h = 0;
    std::vector<QRectF> out;
    for (const Placed& p : place(*this, r, align, h)) out.push_back(p.box);
    return out;
}

std::optional<QRectF> PlainLines::ink(const QRectF& r, int align) const {
    if (inked.align == align && inked.r == r) return inked.ink;
    bool clip = false;
    std::optional<QRectF> all;
    for (const Placed& p : shownLines(r, align, {}, clip))
        eachRun(p.line, p.origin, [&all](const QPointF& at, const QGlyphRun& run) {
            const QRectF b = run.boundingRect().translated(at);
            if (!b.isEmpty()) all = all ? all->united(b) : b;
        });
    if (all && clip) all = *all & r;
    inked = {r, align, all};
    return all;
}

// The lines a paint of `exposed` shows, placed in `r` by `align`; whether
// their ink stands out of the rect, where they are clipped to it.
std::vector<Placed> PlainLines::shownLines(const QRectF& r, int align, const QRect& exposed, bool& clip) const {
    qreal h = 0;
    std::vector<Placed> at = place(*this, r, align, h);
    clip = false;
    if (at.empty()) return at;
    // Clipped where the lines' ink stands out of the rect; the lines all
    // start at the top the placing found.
    qreal w = 0;
    for (size_t i = 0; i < at.size(); ++i) w = std::max(w, line(int(i)).natural);
    qreal xoff = 0;
    if (align & Qt::AlignRight) xoff = r.width() - w;
    else if (align & Qt::AlignHCenter) xoff = (r.width() - w) / 2;
    clip = !r.contains(QRectF(r.x() + xoff, at.front().origin.y(), w, h));
    // A line goes through every glyph it holds however little of it shows:
    // one wholly outside what the paint shows is left out, with room for ink
    // past its box as a changed line's repaint allows.
    if (exposed.isNull() || at.size() == 1) return at;
    const qreal overhang = QFontMetricsF(font).height() / 2 + 1;
    std::erase_if(at, [&](const Placed& p) {
        return !p.box.adjusted(-overhang, -overhang, overhang, overhang).intersects(QRectF(exposed));
    });
    return at;
}

void PlainLines::draw(QPainter& painter, const QRectF& r, int align, const QRect& exposed) const {
    bool clip = false;
    const std::vector<Placed> at = shownLines(r, align, exposed, clip);
    if (at.empty()) return;
    if (clip) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    for (const Placed& p : at) drawLine(painter, p.line, p.origin);
    if (clip) painter.restore();
}

void PlainLines::takeMasksAhead(const QRectF& r, int align) const {
    bool clip = false;
    for (const Placed& l : shownLines(r, align, {}, clip))
        eachRun(l.line, l.origin, [](const QPointF& pos, const QGlyphRun& run) { GlyphBlit::takeMasksAhead(pos, run); });
}

void PlainLines::draw(const ImageOps::WindowPixels& to, const QColor& colour, const std::function<QPainter&()>& painter,
                      const QRectF& r, int align, const QRect& exposed) const {
    bool clip = false;
    const std::vector<Placed> at = shownLines(r, align, exposed, clip);
    QPainter* p = nullptr;
    const auto byPainter = [&]() -> QPainter& {
        if (!p) {
            p = &painter();
            if (clip) p->setClipRect(r, Qt::IntersectClip);
        }
        return *p;
    };
    // A clip of whole pixels, as the rect of a widget's text is.
    const QRect within = clip ? r.toRect() : QRect();
    if (clip && QRectF(within) != r) {
        for (const Placed& l : at) drawLine(byPainter(), l.line, l.origin);
        return;
    }
    for (const Placed& l : at)
        eachRun(l.line, l.origin, [&](const QPointF& pos, const QGlyphRun& run) {
            if (!GlyphBlit::blendInto(to, pos, run, colour, within)) GlyphBlit::draw(byPainter(), pos, run);
        });
}

}  // namespace ohm
