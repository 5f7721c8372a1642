#include "platform/ui/GlyphBlit.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QRegion>
#include <QVarLengthArray>
#include <QWidget>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/ui/ImageOps.h"

namespace ohm::GlyphBlit {
namespace {

bool enabled = true;
long blendedRuns = 0;

// A glyph's coverage as the painter sets it at one fraction of a pixel
// across and down (in 64ths): w × h values from (x, y), relative to the
// whole pixel its origin falls in.
struct Mask {
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<uchar> a;
    bool usable = true;  // false: it reached the edge of the picture it was taken from
};

enum class Trust { Unknown, Good, Bad };

struct Font {
    QRawFont raw;
    Trust trust = Trust::Unknown;
    Trust folds = Trust::Unknown;  // whether its masks fold (foldedPlace)
    int partialsAlike = 0;  // antialiased pixels the painter set as the blend does, so far
    std::unordered_map<quint64, Mask> masks;
    // The masks last asked for, one per slot: a glyph of a run is mostly
    // one asked for on the last key, found here without the map's search.
    struct Recent {
        quint64 key = ~quint64(0);
        const Mask* mask = nullptr;
    };
    std::array<Recent, 256> recent{};
    void clearMasks() {
        masks.clear();
        recent.fill({});
    }
};

// The fonts' masks, the latest last: the screens use a few dozen fonts
// between them, and a font let go for a newer one took its masks again on
// the next screen that set it. A font's glyphs are few (figures, units).
constexpr size_t kFonts = 64;
constexpr size_t kMasksPerFont = 1024;
// Larger type (a few headings) goes to the painter: its masks would need a larger buffer kept.
constexpr int kLargest = 40;
// The antialiased pixels a font's runs show alike before its runs are blended.
constexpr int kPartialsToTrust = 64;

std::vector<std::unique_ptr<Font>>& fonts() {
    static std::vector<std::unique_ptr<Font>> all;
    static const bool cleared = (qAddPostRoutine([] { all.clear(); }), true);
    (void)cleared;
    return all;
}

Font& fontOf(const QRawFont& raw) {
    auto& all = fonts();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->raw == raw) return **it;
    if (all.size() >= kFonts) all.erase(all.begin());
    all.push_back(std::make_unique<Font>());
    all.back()->raw = raw;
    return *all.back();
}

// Drawn by the painter alone, white on clear: each pixel's alpha is the
// glyph's coverage there, as the painter blends the pen's colour by it.
Mask takeMask(const QRawFont& raw, quint32 glyph, int fx, int fy) {
    const int em = int(std::ceil(raw.pixelSize()));
    Mask m;
    if (em > kLargest) {
        m.usable = false;
        return m;
    }
    // Room around the glyph's outline for its antialiased edge: a canvas of
    // the whole em each way, cleared and scanned for ink, cost most of a
    // mask, and a font's first glyph takes sixteen to check how it folds.
    int ox = em + 8, oy = em + em / 2 + 8;
    int w = ox + 2 * em + 16, h = oy + em + 8;
    if (const QRectF b = raw.boundingRect(glyph); !b.isEmpty()) {
        constexpr int kRoom = 4;
        const int l = int(std::floor(b.left())), t = int(std::floor(b.top()));
        const int r = int(std::ceil(b.right())), d = int(std::ceil(b.bottom()));
        if (r - l + 2 * kRoom + 1 < w && d - t + 2 * kRoom + 1 < h) {
            ox = kRoom - l, oy = kRoom - t;
            w = r - l + 2 * kRoom + 2, h = d - t + 2 * kRoom + 2;
        }
    }
    // Over one buffer kept for all of them: a picture made for each mask
    // left the heap in pieces.
    static std::vector<quint32> buffer;
    if (buffer.size() < size_t(w) * size_t(h)) buffer.resize(size_t(w) * size_t(h));
    std::fill_n(buffer.begin(), size_t(w) * size_t(h), 0u);
    QImage scratch(reinterpret_cast<uchar*>(buffer.data()), w, h, w * 4, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter q(&scratch);
        q.setRenderHints(QPainter::TextAntialiasing);
        q.setPen(QColor(255, 255, 255));
        QGlyphRun one;
        one.setRawFont(raw);
        one.setGlyphIndexes({glyph});
        one.setPositions({QPointF(0, 0)});
        q.drawGlyphRun(QPointF(ox + fx / 64.0, oy + fy / 64.0), one);
    }
    const QRect ink = ImageOps::paintedBounds(scratch);
    if (ink.isEmpty()) return m;  // no ink (a space)
    const int left = ink.left(), right = ink.right(), top = ink.top(), bottom = ink.bottom();
    m.usable = left > 0 && top > 0 && right < w - 1 && bottom < h - 1;
    m.x = left - ox, m.y = top - oy, m.w = right - left + 1, m.h = bottom - top + 1;
    m.a.resize(size_t(m.w) * size_t(m.h));
    for (int y = 0; y < m.h; ++y) {
        const auto* row = reinterpret_cast<const quint32*>(scratch.constScanLine(top + y)) + left;
        for (int x = 0; x < m.w; ++x) m.a[size_t(y) * size_t(m.w) + size_t(x)] = uchar(qAlpha(row[x]));
    }
    return m;
}

// The painter sets a glyph at four places across a pixel and at whole
// pixels down: of the 64ths a glyph's place falls on, those of one quarter
// (from a 64th before it) draw alike, and those of the lower half down draw
// as the upper half's a pixel lower. A 64th folds onto its quarter's first,
// the mask moved by (dx, dy) whole pixels. Taken a mask for each 64th, the
// few glyphs a page sets were drawn by a painter thousands of times.
struct Folded {
    int fx, fy, dx, dy;
};
Folded foldedPlace(int fx, int fy) {
    const int quarter = (fx + 1) >> 4;
    return {quarter == 4 ? 0 : quarter * 16, 0, quarter == 4 ? 1 : 0, fy >= 32 ? 1 : 0};
}

bool sameMask(const Mask& a, const Mask& b, int dx, int dy) {
    return a.usable == b.usable && a.w == b.w && a.h == b.h && a.a == b.a && (a.a.empty() || (a.x == b.x + dx && a.y == b.y + dy));
}

// Whether the font's glyphs draw as foldedPlace says, held to the painter
// at the edges of the quarters and halves with the first glyph of ink.
Trust foldsAlike(const QRawFont& raw, quint32 glyph) {
    static constexpr std::pair<int, int> kEdges[] = {{14, 0}, {15, 0}, {30, 0}, {31, 0}, {46, 0}, {47, 0},
                                                     {62, 0}, {63, 0}, {0, 31}, {0, 32}, {63, 63}, {23, 40}};
    std::array<std::optional<Mask>, 4> firsts;
    for (const auto& [fx, fy] : kEdges) {
        const Folded f = foldedPlace(fx, fy);
        std::optional<Mask>& first = firsts[size_t(f.fx / 16)];
        if (!first) first = takeMask(raw, glyph, f.fx, f.fy);
        if (first->a.empty()) return Trust::Unknown;  // no ink to tell by
        if (!sameMask(takeMask(raw, glyph, fx, fy), *first, f.dx, f.dy)) return Trust::Bad;
    }
    return Trust::Good;
}

const Mask& maskOf(Font& f, quint32 glyph, int& fx, int& fy, int& dx, int& dy) {
    dx = dy = 0;
    if (f.folds == Trust::Unknown) f.folds = foldsAlike(f.raw, glyph);
    if (f.folds == Trust::Good) {
        const Folded folded = foldedPlace(fx, fy);
        fx = folded.fx, fy = folded.fy, dx = folded.dx, dy = folded.dy;
    }
    const quint64 key = (quint64(glyph) << 12) | (quint64(fx) << 6) | quint64(fy);
    Font::Recent& r = f.recent[size_t((key * 0x9E3779B97F4A7C15ull) >> 56)];
    if (r.key == key) return *r.mask;
    auto it = f.masks.find(key);
    if (it == f.masks.end()) it = f.masks.emplace(key, takeMask(f.raw, glyph, fx, fy)).first;
    r = {key, &it->second};
    return it->second;
}

#if !defined(__SSE2__)
// v·a/255 per channel as the painter's blend rounds it.
inline quint32 mul(quint32 v, quint32 a) {
    const quint32 t = v * a;
    return (t + (t >> 8) + 0x80) >> 8;
}
#endif

// An opaque colour blended by coverages c: colour·c + pixel·(255 − c) per
// channel, each product rounded as the painter rounds it; its blend for
// every coverage, 0 and 255 included.
class Blend {
public:
#if defined(__SSE2__)
    explicit Blend(quint32 colour) : src_(_mm_unpacklo_epi8(_mm_set1_epi32(int(colour)), _mm_setzero_si128())) {}
#else
    explicit Blend(quint32 colour) : colour_(colour) {}
#endif

    void row(quint32* to, const uchar* cover, int n) const {
#if defined(__SSE2__)
        int x = 0;
        for (; x + 4 <= n; x += 4) {
            quint32 four;
            std::memcpy(&four, cover + x, 4);
            if (!four) continue;
            const __m128i c = spread(four);
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + x));
            const __m128i lo = mix(_mm_unpacklo_epi8(d, _mm_setzero_si128()), _mm_unpacklo_epi32(c, c));
            const __m128i hi = mix(_mm_unpackhi_epi8(d, _mm_setzero_si128()), _mm_unpackhi_epi32(c, c));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), _mm_packus_epi16(lo, hi));
        }
        if (x + 2 <= n) {
            if (const quint32 two = quint32(cover[x]) | quint32(cover[x + 1]) << 8) {
                const __m128i c = spread(two);
                const __m128i d = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(to + x));
                _mm_storel_epi64(reinterpret_cast<__m128i*>(to + x),
                                 _mm_packus_epi16(mix(_mm_unpacklo_epi8(d, _mm_setzero_si128()), _mm_unpacklo_epi32(c, c)),
                                                  _mm_setzero_si128()));
            }
            x += 2;
        }
        if (x < n && cover[x]) {
            const __m128i c = spread(cover[x]);
            const __m128i d = _mm_cvtsi32_si128(int(to[x]));
            to[x] = quint32(_mm_cvtsi128_si32(
                _mm_packus_epi16(mix(_mm_unpacklo_epi8(d, _mm_setzero_si128()), _mm_unpacklo_epi32(c, c)), _mm_setzero_si128())));
        }
#else
        for (int x = 0; x < n; ++x) {
            const quint32 c = cover[x];
            if (!c) continue;
            const quint32 d = to[x];
            quint32 out = 0;
            for (int s = 0; s < 32; s += 8) out |= (mul((colour_ >> s) & 0xff, c) + mul((d >> s) & 0xff, 255 - c)) << s;
            to[x] = out;
        }
#endif
    }

private:
#if defined(__SSE2__)
    // A channel to a 16-bit lane, two pixels to a register: the products and
    // their sums fit, and the lanes round as the painter does.
    static __m128i times(__m128i v, __m128i a) {
        const __m128i t = _mm_mullo_epi16(v, a);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), _mm_set1_epi16(0x80)), 8);
    }
    // Two pixels' channels under the coverages c0 c0 c0 c0 c1 c1 c1 c1.
    __m128i mix(__m128i d, __m128i c) const {
        return _mm_add_epi16(times(src_, c), times(d, _mm_sub_epi16(_mm_set1_epi16(255), c)));
    }
    static __m128i spread(quint32 four) {
        const __m128i c = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(four)), _mm_setzero_si128());
        return _mm_unpacklo_epi16(c, c);  // c0 c0 c1 c1 c2 c2 c3 c3
    }
    __m128i src_;
#else
    quint32 colour_;
#endif
};

struct Placed {
    const Mask* mask;
    QRect at;  // in the picture
};
using Glyphs = QVarLengthArray<Placed, 32>;
using Rects = QVarLengthArray<QRect, 4>;

// Each mask's pixels within each of the rects blended into `picture`,
// whose (0, 0) lies at `origin` of the window's pixels. Written as the
// painter writes, without detaching the picture.
void blendAll(const QImage& picture, QPoint origin, const Glyphs& glyphs, const Rects& clip, const Blend& blend) {
    uchar* bits = const_cast<uchar*>(picture.constBits());
    const qsizetype line = picture.bytesPerLine();
    for (const Placed& g : glyphs)
        for (const QRect& c : clip) {
            // The two rects' common part, without a call per glyph.
            const int l = std::max(g.at.left(), c.left()), t = std::max(g.at.top(), c.top());
            const int rr = std::min(g.at.right(), c.right()), b = std::min(g.at.bottom(), c.bottom());
            if (l > rr || t > b) continue;
            const QRect r(QPoint(l, t), QPoint(rr, b));
            const uchar* cover = g.mask->a.data() + size_t(r.top() - g.at.top()) * size_t(g.mask->w) + (r.left() - g.at.left());
            uchar* to = bits + qsizetype(r.top() - origin.y()) * line + qsizetype(r.left() - origin.x()) * 4;
            for (int y = r.top(); y <= r.bottom(); ++y, cover += g.mask->w, to += line)
                blend.row(reinterpret_cast<quint32*>(to), cover, r.width());
        }
}

int partialsWithin(const Glyphs& glyphs, const Rects& clip) {
    int n = 0;
    for (const Placed& g : glyphs)
        for (const QRect& c : clip) {
            const QRect r = g.at & c;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const uchar v = g.mask->a[size_t(y - g.at.top()) * size_t(g.mask->w) + size_t(x - g.at.left())];
                    n += v != 0 && v != 255;
                }
        }
    return n;
}

// Where each glyph of the run lands in the picture: at `at` of the world
// (the world moved by `world` from the painter's origin), moved into the
// picture by `shift`, each glyph's place cut to 64ths of a pixel towards
// zero (from places not left of or above the world's origin, where that cut
// is the floor on either side). False where a glyph cannot be blended.
bool place(Font& font, const QPointF& at, const QGlyphRun& run, const QPointF& world, const QPoint& shift, Glyphs& glyphs,
           QRect& area) {
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> places = run.positions();
    const qsizetype count = std::min(indexes.size(), places.size());
    // Kept in place while the run is placed: the masks are cleared between runs only.
    if (font.masks.size() + size_t(count) > kMasksPerFont) font.clearMasks();
    // The glyphs' bounds, added to `area` once.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (qsizetype i = 0; i < count; ++i) {
        // As a moving transform maps it: the place, then the move.
        const QPointF p = at + places[i];
        const qreal wx = p.x() + world.x(), wy = p.y() + world.y();
        if (wx < 0 || wy < 0 || wx > 1e6 || wy > 1e6) return false;
        const int qx = int(wx * qreal(64)), qy = int(wy * qreal(64));
        int fx = qx & 63, fy = qy & 63, dx, dy;
        const Mask& m = maskOf(font, indexes[i], fx, fy, dx, dy);
        if (!m.usable) return false;
        if (m.a.empty()) continue;
        const int x = (qx >> 6) + m.x + dx + shift.x(), y = (qy >> 6) + m.y + dy + shift.y();
        glyphs.push_back({&m, QRect(x, y, m.w, m.h)});
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + m.w - 1);
        bottom = std::max(bottom, y + m.h - 1);
    }
    if (right >= left) area |= QRect(QPoint(left, top), QPoint(right, bottom));
    return true;
}

// The font of a run that may be blended (the painter draws the others).
Font* blendable(const QGlyphRun& run) {
    if (!enabled || run.overline() || run.underline() || run.strikeOut()) return nullptr;
    const QRawFont raw = run.rawFont();
    if (!raw.isValid()) return nullptr;
    Font& font = fontOf(raw);
    return font.trust == Trust::Bad ? nullptr : &font;
}

// The run's blend, or false where the painter has to draw it.
bool blend(QPainter& p, const QPointF& at, const QGlyphRun& run) {
    QPaintDevice* device = p.device();
    if (!device || device->devType() != QInternal::Widget) return false;
    if (!ImageOps::paintsOnWindow(p, static_cast<QWidget*>(device))) return false;
    const std::optional<ImageOps::PixelsUnder> under = ImageOps::pixelsUnder(p);
    if (!under || !under->picture->isDetached()) return false;
    const QTransform world = p.worldTransform();
    if (world.type() > QTransform::TxTranslate || p.opacity() != 1.0 ||
        p.compositionMode() != QPainter::CompositionMode_SourceOver ||
        (p.renderHints() & (QPainter::TextAntialiasing | QPainter::VerticalSubpixelPositioning)) != QPainter::TextAntialiasing)
        return false;
    const QPen& pen = p.pen();
    if (pen.style() == Qt::NoPen || pen.brush().style() != Qt::SolidPattern || pen.color().alpha() != 255) return false;
    Font* font = blendable(run);
    if (!font) return false;

    const QPoint shift = under->origin - QPoint(int(world.dx()), int(world.dy()));  // from the world to the picture
    Glyphs glyphs;
    QRect area;
    if (!place(*font, at, run, QPointF(world.dx(), world.dy()), shift, glyphs, area)) return false;
    // What the painter may touch: its window's part being painted, within
    // its own clip, within the picture (mostly a rect, kept out of regions).
    const QRect picture(QPoint(), under->picture->size());
    const QRegion system = p.paintEngine()->systemClip();
    Rects clip;
    if (!p.hasClipping() && system.rectCount() <= 1) {
        const QRect one = (system.isEmpty() ? picture : system.boundingRect() & picture) & area;
        if (!one.isEmpty()) clip.push_back(one);
    } else {
        QRegion many = system.isEmpty() ? QRegion(picture) : system & picture;
        if (p.hasClipping()) many &= p.clipRegion().translated(under->origin);
        many &= area;
        if (many.rectCount() > 16) return false;
        for (const QRect& r : many) clip.push_back(r);
    }
    if (clip.isEmpty()) return true;
    const Blend colour(pen.color().rgba());
    const QImage& pixels = *under->picture;
    if (font->trust == Trust::Unknown) {
        // Drawn by the painter, and held against the blend of the pixels it drew on.
        QRect part;
        for (const QRect& r : clip) part |= r;
        QImage blended = pixels.copy(part);
        p.drawGlyphRun(at, run);
        blendAll(blended, part.topLeft(), glyphs, clip, colour);
        const QImage drawn = pixels.copy(part);
        bool alike = true;
        for (int y = 0; y < part.height() && alike; ++y)
            alike = std::memcmp(blended.constScanLine(y), drawn.constScanLine(y), size_t(part.width()) * 4) == 0;
        if (!alike) font->trust = Trust::Bad;
        else if ((font->partialsAlike += partialsWithin(glyphs, clip)) >= kPartialsToTrust) font->trust = Trust::Good;
        return true;
    }
    blendAll(pixels, QPoint(), glyphs, clip, colour);
    ++blendedRuns;
    return true;
}

}  // namespace

void draw(QPainter& p, const QPointF& at, const QGlyphRun& run) {
    if (!blend(p, at, run)) p.drawGlyphRun(at, run);
}

bool blendInto(const ImageOps::WindowPixels& to, const QPointF& at, const QGlyphRun& run, const QColor& colour,
               const QRect& clipRect) {
    if (colour.alpha() != 255) return false;
    Font* font = blendable(run);
    if (!font || font->trust != Trust::Good) return false;
    Glyphs glyphs;
    QRect area;
    if (!place(*font, at, run, QPointF(), to.origin, glyphs, area)) return false;
    if (!clipRect.isNull()) area &= clipRect.translated(to.origin);
    // Mostly one rect, kept out of regions.
    Rects clip;
    if (to.clip.rectCount() <= 1) {
        if (const QRect one = to.clip.boundingRect() & area; !one.isEmpty()) clip.push_back(one);
    } else {
        const QRegion within = to.clip & area;
        if (within.rectCount() > 16) return false;
        for (const QRect& r : within) clip.push_back(r);
    }
    if (clip.isEmpty()) return true;
    blendAll(*to.picture, QPoint(), glyphs, clip, Blend(colour.rgba()));
    ++blendedRuns;
    return true;
}

void takeMasksAhead(const QPointF& at, const QGlyphRun& run) {
    Font* font = blendable(run);
    if (!font) return;
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> places = run.positions();
    const qsizetype count = std::min(indexes.size(), places.size());
    // Never at the cost of the masks held: a run that would clear them takes its own as it is drawn.
    if (font->masks.size() + size_t(count) > kMasksPerFont) return;
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF p = at + places[i];
        if (p.x() < 0 || p.y() < 0 || p.x() > 1e6 || p.y() > 1e6) return;
        int fx = int(p.x() * qreal(64)) & 63, fy = int(p.y() * qreal(64)) & 63, dx, dy;
        maskOf(*font, indexes[i], fx, fy, dx, dy);
    }
}

void setEnabled(bool on) { enabled = on; }
long blended() { return blendedRuns; }

}  // namespace ohm::GlyphBlit
