#include "tools/capcharge/NtcInrushGraphView.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "core/calculator/CalculatorScreen.h"
#include "platform/foundation/AppState.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/PlainLines.h"
#include "tools/capcharge/CapChargeTexts.h"

using namespace NtcInrushFormulas;

namespace {

constexpr double kM = 40;
constexpr double kTolerance = 0.2;  // points off the true curve, well inside the 3 pt stroke

// The curve as a polyline in widget points, sampled where it bends: about a
// hundred corners follow it within kTolerance, so the stroke stays cheap on
// every key.
class Tracer {
public:
    Tracer(double (*f)(const Inputs&, double), const Inputs& in, const Model& m, double w, double h)
        : f_(f), in_(in), m_(m), sx_((w - 2 * kM) / m.timeMax), y0_(h - kM - 1), sy_((h - 2 * kM) / m.currentMax) {}

    QPolygonF trace() {
        constexpr int kSpans = 64;
        Point a = at(0);
        for (int k = 1; k <= kSpans; ++k) {
            const Point b = at(m_.timeMax * k / kSpans);
            span(a, b, 0);
            a = b;
        }
        return out_;
    }

private:
    struct Point {
        double t;
        QPointF p;
        bool drawn;  // currents not above 0 are left out
    };
    Point at(double t) const {
        const double i = f_(in_, t);
        const QPointF p(kM + t * sx_, y0_ - std::min(i, m_.currentMax) * sy_);
        return {t, p, i > 0 && std::isfinite(p.x()) && std::isfinite(p.y())};
    }
    void add(const Point& a) {
        if (a.drawn && (out_.isEmpty() || out_.constLast() != a.p)) out_ << a.p;
    }
    // Splits [a, b] until its middle lies within kTolerance of the chord, or
    // the span is narrower than a twentieth of a point.
    void span(const Point& a, const Point& b, int depth) {
        if (out_.isEmpty()) add(a);
        const Point mid = at((a.t + b.t) / 2);
        bool fine = b.p.x() - a.p.x() < 0.05 || depth > 40;
        if (!fine && a.drawn == mid.drawn && mid.drawn == b.drawn) {
            if (!a.drawn) fine = true;
            else {
                const QPointF d = b.p - a.p, e = mid.p - a.p;
                const double len = std::hypot(d.x(), d.y());
                fine = len == 0 ? std::hypot(e.x(), e.y()) < kTolerance : std::fabs(d.x() * e.y() - d.y() * e.x()) < kTolerance * len;
            }
        }
        if (fine) {
            add(b);
            return;
        }
        span(a, mid, depth + 1);
        span(mid, b, depth + 1);
    }
    double (*f_)(const Inputs&, double);
    const Inputs& in_;
    const Model& m_;
    double sx_, y0_, sy_;
    QPolygonF out_;
};

// The 32-bit pixels a painter draws into, where it draws them unclipped but
// for one rect, moved and scaled alike both ways only, and blended as they
// are: a curve's segments are then set pixel by pixel there, not each
// through the raster engine.
struct Pixels {
    quint32* bits;
    QImage::Format format;
    qsizetype stride;  // in pixels
    QRect clip;        // the device pixels that may change (their bounds, where `parts` holds more)
    QTransform toDevice;
    qreal scale;               // device pixels a point
    std::vector<QRect> parts;  // the paint's rects, where it paints more than one
    bool touches(const QRectF& r) const {
        if (parts.empty()) return r.intersects(clip);
        return std::any_of(parts.begin(), parts.end(), [&](const QRect& c) { return r.intersects(c); });
    }
};

std::optional<Pixels> pixelsOf(QPainter& p, const QRect& own) {
    QPaintEngine* engine = p.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image || p.hasClipping() || p.opacity() != 1.0 ||
        p.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    auto* picture = static_cast<QImage*>(device);
    if (picture->format() != QImage::Format_RGB32 && picture->format() != QImage::Format_ARGB32_Premultiplied)
        return std::nullopt;
    const QTransform t = p.deviceTransform();
    if (t.type() > QTransform::TxScale || !(t.m11() > 0) || t.m22() != t.m11()) return std::nullopt;
    QRect clip = picture->rect() & t.mapRect(QRectF(own)).toAlignedRect();
    std::vector<QRect> parts;
    const QRegion system = engine->systemClip();
    if (system.rectCount() > 1) {
        // A key's paint of the bands its curves crossed: each rect on its own.
        for (const QRect& r : system)
            if (const QRect part = r & clip; !part.isEmpty()) parts.push_back(part);
        if (parts.empty()) return std::nullopt;
    }
    if (!system.isEmpty()) clip &= system.boundingRect();
    // Written as the painter writes, without detaching the picture.
    auto* bits = reinterpret_cast<quint32*>(const_cast<uchar*>(picture->constBits()));
    return Pixels{bits, picture->format(), picture->bytesPerLine() / 4, clip, t, t.m11(), std::move(parts)};
}

// Each channel of x times k over 255, rounded as the raster engine rounds
// its blends.
inline quint32 byteMul(quint32 x, quint32 k) {
    quint64 t = ((quint64(x) | (quint64(x) << 24)) & 0x00ff00ff00ff00ffull) * k;
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffull) + 0x0080008000800080ull) >> 8;
    t &= 0x00ff00ff00ff00ffull;
    return quint32(t) | quint32(t >> 24);
}

// An opaque colour and its part at every cover, made once per curve: a
// pixel the part `part` (0..1) of it covers becomes that part of the
// colour over the rest of itself.
struct Ink {
    explicit Ink(quint32 c) : colour(c) {
        for (quint32 a = 0; a < 256; ++a) share[a] = byteMul(c, a);
    }
    static int alphaOf(qreal part) { return int(part * 255 + 0.5); }
    void cover(quint32* p, int a) const {
        if (a >= 255) *p = colour;
        else if (a > 0) *p = share[a] + byteMul(*p, quint32(255 - a));
    }
    quint32 colour;
    quint32 share[256];
};

// A segment `half` from a to b either way across, its ends squared off as
// far past them, in device pixels, one pixel row or column at a time along
// the axis it runs along more: there it covers a stretch across, from the
// long sides and the squared ends through the row's or column's middle,
// and each pixel the part of itself that stretch covers.
void thickSegment(const Pixels& px, QPointF a, QPointF b, qreal half, const Ink& ink) {
    const QPointF d = b - a;
    // The plain root unless the squares leave the doubles' range.
    qreal length = std::sqrt(d.x() * d.x() + d.y() * d.y());
    if (!(length > 0) || !std::isfinite(length)) length = std::hypot(d.x(), d.y());
    if (!(length > 0) || !std::isfinite(length)) return;
    const bool steep = std::fabs(d.y()) > std::fabs(d.x());
    // m the axis along, n the one across; u the direction in (m, n).
    const qreal am = steep ? a.y() : a.x(), an = steep ? a.x() : a.y();
    const qreal um = (steep ? d.y() : d.x()) / length, un = (steep ? d.x() : d.y()) / length;
    const qreal across = half / std::fabs(um);  // the long sides' distance from the centre in n
    const qreal slope = un / um;
    // The squared ends' corners reach furthest along m.
    const qreal reach = half * (std::fabs(um) + std::fabs(un));
    const qreal bm = am + length * um;
    const QRect& c = px.clip;
    // Held to the clip, whose edges are never below 0, before a cast rounds them down.
    const qreal mLow = steep ? c.top() : c.left(), mHigh = steep ? c.bottom() : c.right();
    const int mFirst = int(std::clamp(std::min(am, bm) - reach, mLow, mHigh + 1));
    const int mLast = int(std::clamp(std::max(am, bm) + reach, mLow - 1, mHigh));
    const qreal nLow = steep ? c.left() : c.top(), nHigh = (steep ? c.right() : c.bottom()) + 1;
    const qsizetype mStep = steep ? px.stride : 1, nStep = steep ? 1 : px.stride;
    // The pixels a stretch [from, to) across covers, and how much of the
    // first and the last.
    struct Stretch {
        int first = 0, last = -1, coverFirst = 0, coverLast = 0;
    };
    const auto stretch = [&](qreal from, qreal to) {
        Stretch s;
        from = std::max(from, nLow);
        to = std::min(to, nHigh);
        if (!(to > from)) return s;
        // Both at least the clip's edge, never below 0: a cast rounds them down.
        const int whole = int(to);
        s.first = int(from);
        s.last = to > whole ? whole : whole - 1;
        if (s.first >= s.last) {
            s.last = s.first;
            s.coverFirst = Ink::alphaOf(to - from);
        } else {
            s.coverFirst = Ink::alphaOf(s.first + 1 - from);
            s.coverLast = Ink::alphaOf(to - s.last);
        }
        return s;
    };
    const auto set = [&](int m, const Stretch& s) {
        if (s.last < s.first) return;
        quint32* const row = px.bits + qsizetype(m) * mStep;
        ink.cover(row + qsizetype(s.first) * nStep, s.coverFirst);
        if (s.last == s.first) return;
        for (int n = s.first + 1; n < s.last; ++n) row[qsizetype(n) * nStep] = ink.colour;
        ink.cover(row + qsizetype(s.last) * nStep, s.coverLast);
    };
    if (un == 0) {
        // Along an axis the stretch is the same all the way; the ends keep
        // the middles within half past either end.
        const Stretch s = stretch(an - across, an + across);
        for (int m = mFirst; m <= mLast; ++m) {
            const qreal along = (m + 0.5 - am) * um;
            if (along >= -half && along <= length + half) set(m, s);
        }
        return;
    }
    // Along the segment, (cm, n - an) lies cm·um + (n - an)·un from a: the
    // ends keep it within half past either end, which bounds n on both sides
    // by lines of the same slope, the lower one the same all the way.
    const qreal perN = 1 / un, k = um * perN;
    const qreal e0 = an - half * perN, e1 = an + (length + half) * perN;
    const qreal eLow = perN > 0 ? e0 : e1, eHigh = perN > 0 ? e1 : e0;
    for (int m = mFirst; m <= mLast; ++m) {
        const qreal cm = m + 0.5 - am;
        const qreal centre = an + cm * slope, end = cm * k;
        set(m, stretch(std::max(centre - across, eLow - end), std::min(centre + across, eHigh - end)));
    }
}

// Segments stroked `width` across with square ends, as the raster engine
// draws them one after another, set from the pixels where the painter
// allows, else by the engine.
void strokeSegments(QPainter& p, const QRect& own, const std::vector<QLineF>& lines, const QColor& colour, qreal width) {
    const std::optional<Pixels> px = pixelsOf(p, own);
    if (!px || !colour.isValid() || colour.alpha() != 255) {
        p.setPen(QPen(colour, width));
        p.drawLines(lines.data(), int(lines.size()));
        return;
    }
    const Ink ink(colour.rgba());
    const qreal half = width * px->scale / 2;
    if (px->parts.empty()) {
        for (const QLineF& l : lines) thickSegment(*px, px->toDevice.map(l.p1()), px->toDevice.map(l.p2()), half, ink);
        return;
    }
    // Each rect of the paint sets the pixels of the segments reaching it;
    // the rects come in bands from the top.
    Pixels part = *px;
    const qreal m = half * M_SQRT2 + 1;
    for (const QLineF& l : lines) {
        const QPointF a = px->toDevice.map(l.p1()), b = px->toDevice.map(l.p2());
        const QRectF reach = QRectF(a, b).normalized().adjusted(-m, -m, m, m);
        auto c = std::partition_point(px->parts.begin(), px->parts.end(), [&](const QRect& r) { return r.bottom() + 1 <= reach.top(); });
        for (; c != px->parts.end() && c->top() < reach.bottom(); ++c) {
            if (!reach.intersects(*c)) continue;
            part.clip = *c;
            thickSegment(part, a, b, half, ink);
        }
    }
}

// A curve as its segments: as one polyline the engine's general stroker
// would draw it, far slower; the squared ends close the small bends.
void strokeCurve(QPainter& p, const QRect& own, const QPolygonF& c, const QColor& colour, qreal width) {
    std::vector<QLineF> l;
    l.reserve(c.size());
    for (qsizetype k = 1; k < c.size(); ++k) l.emplace_back(c[k - 1], c[k]);
    strokeSegments(p, own, l, colour, width);
}

}  // namespace

// The axes' numbers and names as the pixels they set on the graph's ground:
// they change with few keys, and a key copies them instead of blending their
// glyphs again. A text is kept the second time it is drawn alike (the first
// may be one of a run of new numbers); the last few drawn are kept.
struct KeptTexts {
    struct Text {
        QString text;
        QFont font;
        QRgb pen = 0, ground = 0;
        int flags = 0;   // how it stands in its rect; -1: on a baseline
        QPointF phase;   // where in a pixel it starts
        QSizeF room;     // the room it was given
        QRect ink;       // the pixels it sets, from the pixel it starts in
        QImage pixels;   // those pixels; none yet: seen once
        bool kept = false;
        quint64 used = 0;  // when it was last drawn
    };
    std::vector<Text> texts;
    quint64 draws = 0;
};

namespace {

// `draw` draws a text starting at `at` (a baseline's start or a rect's
// corner) that inks within `room`: copied from its kept pixels where those
// lie within the painter's clip clear of `taken` (where the paint inked
// before, in device pixels; the text's own are added), else drawn. The same
// text at the same place in a pixel sets the same pixels on the same ground,
// and the paint's clip was filled with that ground.
void drawKept(QPainter& p, const std::optional<Pixels>& px, const std::optional<QColor>& ground, KeptTexts& kept,
              const QString& text, int flags, QPointF at, const QRectF& room, std::vector<QRectF>& taken,
              const std::function<void(QPainter&)>& draw) {
    if (!px || !ground || px->scale != 1 || !p.pen().color().isValid() || p.pen().color().alpha() != 255)
        return draw(p);
    const QColor c = p.pen().color();
    if (std::max({std::abs(c.red() - ground->red()), std::abs(c.green() - ground->green()),
                  std::abs(c.blue() - ground->blue())}) < 128)
        return draw(p);
    const QRectF roomOn = px->toDevice.mapRect(room);
    // Far from every rect a paint of a few rects paints: it sets none of their pixels.
    if (const qreal far = roomOn.height(); !px->parts.empty() && !px->touches(roomOn.adjusted(-far, -far, far, far))) {
        taken.push_back(roomOn);
        return;
    }
    const QPointF start = px->toDevice.map(at);
    const QPoint whole(int(std::floor(start.x())), int(std::floor(start.y())));
    const QRgb pen = c.rgba(), under = ground->rgba();
    const QPointF phase = start - QPointF(whole);
    auto it = std::find_if(kept.texts.begin(), kept.texts.end(), [&](const KeptTexts::Text& k) {
        return k.pen == pen && k.ground == under && k.flags == flags && k.phase == phase && k.room == room.size() &&
               k.text == text && k.font == p.font();
    });
    const auto drawn = [&] {
        draw(p);
        taken.push_back(roomOn);
    };
    ++kept.draws;
    if (it == kept.texts.end()) {
        KeptTexts::Text fresh{text, p.font(), pen, under, flags, phase, room.size(), {}, {}, false, kept.draws};
        constexpr size_t kKept = 40;
        if (kept.texts.size() < kKept) kept.texts.push_back(std::move(fresh));
        else
            *std::min_element(kept.texts.begin(), kept.texts.end(), [](const auto& a, const auto& b) {
                return a.used < b.used;
            }) = std::move(fresh);
        return drawn();
    }
    KeptTexts::Text& k = *it;
    k.used = kept.draws;
    if (!k.kept) {
        // Drawn as the painter draws it, on the ground, at the same place in
        // a pixel; kept as the pixels it changed.
        const QRect box = roomOn.toAlignedRect();
        QImage pixels(box.size(), px->format);
        pixels.fill(under);
        const quint32 g = reinterpret_cast<const quint32*>(pixels.constScanLine(0))[0];
        if (const QPaintDevice* d = p.device()) {
            pixels.setDotsPerMeterX(int(std::lround(d->logicalDpiX() / 0.0254)));
            pixels.setDotsPerMeterY(int(std::lround(d->logicalDpiY() / 0.0254)));
        }
        QPainter q(&pixels);
        q.setRenderHints(p.renderHints());
        q.setLayoutDirection(p.layoutDirection());
        q.setFont(p.font());
        q.setPen(p.pen());
        q.setWorldTransform(px->toDevice * QTransform::fromTranslate(-box.x(), -box.y()));
        draw(q);
        q.end();
        QRect ink;
        for (int y = 0; y < pixels.height(); ++y) {
            const auto* row = reinterpret_cast<const quint32*>(pixels.constScanLine(y));
            for (int x = 0; x < pixels.width(); ++x)
                if (row[x] != g) ink |= QRect(x, y, 1, 1);
        }
        // Ink at the room's edge may go on past it: such a text is drawn.
        if (!ink.isEmpty() && pixels.rect().adjusted(1, 1, -1, -1).contains(ink)) {
            k.pixels = pixels.copy(ink);
            k.ink = ink.translated(box.topLeft() - whole);
        }
        k.kept = true;
    }
    const QRect ink = k.ink.translated(whole);
    if (k.pixels.isNull() || (px->parts.empty() && !px->clip.contains(ink))) return drawn();
    // What the text covers at all it changes, its colour that far from the
    // ground: where nothing else inked there, it blends with the ground alone.
    const QRectF covers(ink);
    for (const QRectF& t : taken)
        if (t.intersects(covers)) return drawn();
    const auto copy = [&](const QRect& r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(px->bits + qsizetype(y) * px->stride + r.x(),
                        k.pixels.constScanLine(y - ink.y()) + qsizetype(r.x() - ink.x()) * 4, size_t(r.width()) * 4);
    };
    if (px->parts.empty()) copy(ink);
    for (const QRect& part : px->parts) copy(part & ink);
    taken.push_back(ink);
}

// Where a stroke of `width` along `l`, its ends squared, inks: half the
// width past its ends and sides, along an axis; its corners reach further
// where it runs aslant.
QRectF inkOf(const QLineF& l, qreal width) {
    const bool level = l.dx() == 0 || l.dy() == 0;
    const qreal m = width / 2 * (level ? 1 : M_SQRT2);
    return QRectF(l.p1(), l.p2()).normalized().adjusted(-m, -m, m, m);
}

// Where the axes' texts may ink, in points.
struct TextRooms {
    explicit TextRooms(const QFont& f) : fm(f), m(fm.height()), widest(fm.maxWidth()) {}
    // A text from `at` on its baseline: as wide as its widest letters would
    // make it, and room for ink past its box (measuring it costs more than
    // the copy saves).
    QRectF onBaseline(QPointF at, const QString& t) const {
        return {at.x() - m, at.y() - fm.ascent() - m / 2, qreal(t.size()) * widest + 2 * m, fm.ascent() + fm.descent() + m};
    }
    QRectF around(const QRectF& r) const { return r.adjusted(-m, -m, m, m); }
    // The time's text under tick k, the current's beside it.
    static QPointF timeAt(double w, double h, int k) { return {kM + k * (w - 2 * kM) / 5 - 10, h - 18}; }
    static QRectF currentBox(double h, int k) { return {0, (h - kM) - k * (h - 2 * kM) / 5 - 8, 33, 16}; }
    QFontMetricsF fm;
    qreal m, widest;
};

QFont axisFont() {
    QFont f;
    f.setPixelSize(12);
    return f;
}

// The texts of a drawable model's time or current ticks.
QStringList ticksOf(const Model& m, Quantity q) {
    QStringList l;
    const bool time = q == Quantity::Time;
    for (int k = 0; k <= 5; ++k) l << CapChargeTexts::axisNumber(q, time ? m.timeTick(k) : m.currentTick(k), 1, time ? "0 s" : "0 A");
    return l;
}

}  // namespace

NtcInrushGraphView::NtcInrushGraphView(QWidget* parent) : QWidget(parent), kept_(std::make_shared<KeptTexts>()) {
    setObjectName("ntcInrushGraphView");
    setMinimumHeight(300);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void NtcInrushGraphView::setInputs(const Inputs& in) {
    if (haveInputs_ && in.vin == in_.vin && in.c == in_.c && in.r0 == in_.r0 && in.rhot == in_.rhot &&
        in.tauTh == in_.tauTh)
        return;
    // Drawn at this size for the inputs before, without a read-out: a key
    // repaints what it changed.
    const bool narrow = isVisible() && haveInputs_ && model_.refusal == Refusal::None && builtFor_ == size() && touchX_ < 0;
    const QPolygonF without = without_, with = with_;
    const Model before = model_;
    in_ = in;
    model_ = model(in);
    haveInputs_ = true;
    builtFor_ = {};
    readOut_.clear();
    if (!narrow || model_.refusal != Refusal::None) return update();
    buildCurves();
    update(changedFrom(without, with, before));
}

QRegion NtcInrushGraphView::changedFrom(const QPolygonF& without, const QPolygonF& with, const Model& before) const {
    // The cells of a grid over the graph that anything drawn differently
    // reaches, before or after: a band along each curve (its box is most of
    // the plot) and the texts that changed.
    constexpr int kCell = 8;
    const int columns = width() / kCell + 1, rows = height() / kCell + 1, words = (columns + 63) / 64;
    std::vector<quint64> cells(size_t(rows) * size_t(words));
    const auto mark = [&](qreal left, qreal top, qreal right, qreal bottom) {
        if (!(right >= 0 && bottom >= 0 && left < width() && top < height())) return;
        const int x0 = std::max(0, int(left) / kCell), x1 = std::min(columns - 1, int(right) / kCell);
        const int y0 = std::max(0, int(top) / kCell), y1 = std::min(rows - 1, int(bottom) / kCell);
        for (int y = y0; y <= y1; ++y)
            for (int word = x0 / 64; word <= x1 / 64; ++word) {
                const int from = std::max(x0 - word * 64, 0), to = std::min(x1 - word * 64, 63);
                cells[size_t(y) * size_t(words) + size_t(word)] |= (~quint64(0) >> (63 - to)) & (~quint64(0) << from);
            }
    };
    const auto markRect = [&](const QRectF& r) { mark(r.left(), r.top(), r.right(), r.bottom()); };
    for (const auto& [was, now] : {std::pair{&without, &without_}, std::pair{&with, &with_}}) {
        if (*was == *now) continue;
        for (const QPolygonF* c : {was, now})
            for (qsizetype k = 1; k < c->size(); ++k) {
                // As inkOf() for a 3-point stroke, and a pixel more for the edge's shade.
                const QPointF a = (*c)[k - 1], b = (*c)[k];
                const qreal m = (a.x() == b.x() || a.y() == b.y() ? 1.5 : 1.5 * M_SQRT2) + 1;
                mark(std::min(a.x(), b.x()) - m, std::min(a.y(), b.y()) - m, std::max(a.x(), b.x()) + m, std::max(a.y(), b.y()) + m);
            }
    }
    // The texts follow the axes' ends.
    if (before.timeMax != model_.timeMax || before.currentMax != model_.currentMax) {
        const QStringList times = ticksOf(before, Quantity::Time), timesNow = ticksOf(model_, Quantity::Time);
        const QStringList currents = ticksOf(before, Quantity::Current), currentsNow = ticksOf(model_, Quantity::Current);
        const TextRooms rooms(axisFont());
        for (int k = 0; k <= 5; ++k) {
            const QPointF at = TextRooms::timeAt(width(), height(), k);
            if (times.value(k) != timesNow.value(k)) {
                markRect(rooms.onBaseline(at, times.value(k)));
                markRect(rooms.onBaseline(at, timesNow.value(k)));
            }
            if (currents.value(k) != currentsNow.value(k)) markRect(rooms.around(TextRooms::currentBox(height(), k)));
        }
    }
    // Each row of cells as its runs, a run of rows alike as one band: the
    // rects sorted and banded as a region keeps them.
    std::vector<QRect> rects;
    for (int y = 0; y < rows;) {
        const quint64* row = &cells[size_t(y) * size_t(words)];
        int last = y;
        while (last + 1 < rows && std::equal(row, row + words, &cells[size_t(last + 1) * size_t(words)])) ++last;
        const int top = y * kCell, bottom = std::min(height(), (last + 1) * kCell);
        // The first cell at or past x that is marked, or not.
        const auto next = [&](int x, bool marked) {
            for (; x < columns; x = (x / 64 + 1) * 64)
                if (const quint64 b = (marked ? row[x / 64] : ~row[x / 64]) >> (x % 64)) return std::min(columns, x + std::countr_zero(b));
            return columns;
        };
        for (int x = next(0, true); x < columns;) {
            const int end = next(x, false);
            rects.emplace_back(QPoint(x * kCell, top), QPoint(std::min(width(), end * kCell) - 1, bottom - 1));
            x = next(end, true);
        }
        y = last + 1;
    }
    QRegion changed;
    changed.setRects(rects.data(), int(rects.size()));
    return changed;
}

QString NtcInrushGraphView::message() const {
    switch (model_.refusal) {
        case Refusal::None: return {};
        case Refusal::Voltage:
            return LangText{"%1 is zero. Diagram cannot be created.", "%1 ist Null. Diagramm kann nicht erstellt werden."}
                .text()
                .arg(CapChargeTexts::voltageLetter() + "in");
        case Refusal::Capacitance:
            return LangText{"C is zero. Diagram cannot be created.", "C ist Null. Diagramm kann nicht erstellt werden."}
                .text();
        case Refusal::ColdTooHigh:
            return LangText{"R0 is > 100Ω not supported. Diagram cannot be created.",
                            "R0 ist > 100Ω nicht unterstützt. Diagramm kann nicht erstellt werden."}
                .text();
        case Refusal::HotAboveCold:
            return LangText{"Rhot is > R0. Diagram cannot be created.", "Rhot ist > R0. Diagramm kann nicht erstellt werden."}
                .text();
        case Refusal::Invalid:
            return LangText{"Invalid values. Diagram cannot be created.",
                            "Ungültige Werte. Diagramm kann nicht erstellt werden."}
                .text();
        case Refusal::NoSpan:
            return LangText{"The current with NTC starts below 10 mA. Diagram cannot be created.",
                            "Der Strom mit NTC beginnt unter 10 mA. Diagramm kann nicht erstellt werden."}
                .text();
    }
    return {};
}

QStringList NtcInrushGraphView::timeLabels() const {
    if (model_.refusal != Refusal::None || !haveInputs_) return {};
    return ticksOf(model_, Quantity::Time);
}

QStringList NtcInrushGraphView::currentLabels() const {
    if (model_.refusal != Refusal::None || !haveInputs_) return {};
    return ticksOf(model_, Quantity::Current);
}

void NtcInrushGraphView::buildCurves() {
    builtFor_ = size();
    without_.clear();
    with_.clear();
    if (model_.refusal != Refusal::None || !haveInputs_) return;
    ++builds_;
    without_ = Tracer(&currentWithout, in_, model_, width(), height()).trace();
    with_ = Tracer(&currentWith, in_, model_, width(), height()).trace();
}

void NtcInrushGraphView::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    shownAgain_.shown();
}

void NtcInrushGraphView::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    shownAgain_.hidden(this);
}

void NtcInrushGraphView::paintEvent(QPaintEvent*) {
    ++paints_;
    // Shown again as it was left, it copies what it drew then.
    QPoint offset;
    QPaintDevice* device = redirected(&offset);
    const auto describe = [this](ohm::KeptPaint::Key& k) {
        k << ohm::AppState::useDarkMode() << QStringView(QFont().key()) << haveInputs_ << int(model_.refusal) << in_.vin
          << in_.c << in_.r0 << in_.rhot << in_.tauTh << touchX_ << QStringView(message());
        for (const QString& t : readOut_ + timeLabels() + currentLabels()) k << QStringView(t);
        for (const LangText& t : {LangText{"Time (s)", "Zeit (s)"}, LangText{"Current (A)", "Strom (A)"},
                                  LangText{"With NTC", "Mit NTC"}, LangText{"Without NTC", "Ohne NTC"}})
            k << QStringView(t.text());
    };
    if (shownAgain_.copied(this, device, offset, sharedPainter(), describe)) return;
    paintGraph();
    shownAgain_.drawn();
}

void NtcInrushGraphView::paintGraph() {
    const bool dark = ohm::AppState::useDarkMode();
    if (builtFor_ != size()) buildCurves();
    // Painted straight onto the widget: the plot changes with every key, so
    // a cached picture of it would cost a fill and a blend more each time.
    QPainter p(this);
    const QFont own = p.font();
    p.setFont(QFont());
    paintPlot(p, dark);
    p.setFont(own);
    if (!haveInputs_ || model_.refusal != Refusal::None) return;
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = p.font();
    f.setPixelSize(12);
    p.setFont(f);
    const QColor axis = dark ? Qt::white : Qt::black, withColour = dark ? Qt::yellow : Qt::blue;
    const QColor marker = dark ? QColor::fromRgbF(0.2, 0.6, 1.0) : Qt::red;
    const double w = width(), h = height();
    if (touchX_ >= 0 && readOut_.size() == 3) {
        p.setPen(QPen(marker, 2));
        p.drawLine(QPointF(touchX_, kM), QPointF(touchX_, h - kM));
        const double lx = std::min(touchX_ + 10, w - 150);
        p.setPen(axis);
        ohm::drawPlainText(p, QPointF(lx, 52), readOut_[0]);
        p.setPen(Qt::red);
        ohm::drawPlainText(p, QPointF(lx, 72), readOut_[1]);
        p.setPen(withColour);
        ohm::drawPlainText(p, QPointF(lx, 92), readOut_[2]);
    }
}

void NtcInrushGraphView::paintPlot(QPainter& p, bool dark) {
    p.setRenderHint(QPainter::Antialiasing);
    const QColor axis = dark ? Qt::white : Qt::black, withColour = dark ? Qt::yellow : Qt::blue;
    QFont f = p.font();
    f.setPixelSize(12);
    p.setFont(f);
    if (!haveInputs_ || model_.refusal != Refusal::None) {
        p.setPen(Qt::red);
        ohm::drawPlainText(p, rect(), Qt::AlignCenter | Qt::TextWordWrap, message());
        return;
    }
    const double w = width(), h = height();
    const QStringList tl = timeLabels(), cl = currentLabels();
    // The axes with their arrows and ticks, then their texts beside them.
    std::vector<QLineF> axes = {{QPointF(kM, h - kM), QPointF(w - 20, h - kM)}, {QPointF(kM, h - kM), QPointF(kM, 20)},
                                {QPointF(w - 20, h - kM), QPointF(w - 30, h - 45)}, {QPointF(w - 20, h - kM), QPointF(w - 30, h - 35)},
                                {QPointF(kM, 20), QPointF(35, 30)}, {QPointF(kM, 20), QPointF(45, 30)}};
    for (int k = 0; k <= 5; ++k) {
        const double x = kM + k * (w - 2 * kM) / 5, y = (h - kM) - k * (h - 2 * kM) / 5;
        axes.emplace_back(QPointF(x, h - kM), QPointF(x, h - 35));
        axes.emplace_back(QPointF(kM, y), QPointF(35, y));
    }
    strokeSegments(p, rect(), axes, axis, 2);
    // The texts on the window's own pixels over the page's ground: kept
    // where nothing drawn before lies under them.
    const std::optional<Pixels> px = ohm::ImageOps::paintsOnWindow(p, this) ? pixelsOf(p, rect()) : std::nullopt;
    const std::optional<QColor> ground = px ? ohm::PageKit::solidGround(this) : std::nullopt;
    std::vector<QRectF> taken;  // in device pixels
    taken.reserve(axes.size() + 20);
    if (px)
        for (const QLineF& l : axes) taken.push_back(px->toDevice.mapRect(inkOf(l, 2)));
    const TextRooms rooms(f);
    const qreal m = rooms.m;
    const QFontMetricsF& fm = rooms.fm;
    const auto line = [&](QPointF at, const QString& t) {
        drawKept(p, px, ground, *kept_, t, -1, at, rooms.onBaseline(at, t), taken,
                 [&](QPainter& q) { ohm::drawPlainText(q, at, t); });
    };
    p.setPen(axis);
    line(QPointF(w / 2, h - 5), LangText{"Time (s)", "Zeit (s)"}.text());
    line(QPointF(5, 14), LangText{"Current (A)", "Strom (A)"}.text());
    constexpr int kRight = Qt::AlignRight | Qt::AlignVCenter;
    for (int k = 0; k <= 5; ++k) {
        line(TextRooms::timeAt(w, h, k), tl[k]);
        const QRectF r = TextRooms::currentBox(h, k);
        drawKept(p, px, ground, *kept_, cl[k], kRight, r.topLeft(), rooms.around(r), taken,
                 [&](QPainter& q) { ohm::drawPlainText(q, r, kRight, cl[k]); });
    }
    strokeCurve(p, rect(), without_, Qt::red, 3);
    strokeCurve(p, rect(), with_, withColour, 3);
    // The legend over the curves' tails: clear of the segments near it.
    if (px) {
        const QRectF legend(w - 120 - m, h - 80 - fm.ascent() - m, 120 + 2 * m, 16 + fm.ascent() + fm.descent() + 2 * m);
        for (const QPolygonF* c : {&without_, &with_})
            for (qsizetype k = 1; k < c->size(); ++k)
                if (const QRectF ink = inkOf(QLineF((*c)[k - 1], (*c)[k]), 3); ink.intersects(legend))
                    taken.push_back(px->toDevice.mapRect(ink));
    }
    p.setPen(withColour);
    line(QPointF(w - 120, h - 80), LangText{"With NTC", "Mit NTC"}.text());
    p.setPen(Qt::red);
    line(QPointF(w - 120, h - 64), LangText{"Without NTC", "Ohne NTC"}.text());
}

void NtcInrushGraphView::readAt(double x) {
    if (!haveInputs_ || model_.refusal != Refusal::None) return;
    // Held within the plot, so the read-out never leaves it.
    touchX_ = std::clamp(x, kM, std::max(kM, width() - kM));
    const double t = (touchX_ - kM) / std::max(1.0, width() - 2 * kM) * model_.timeMax;
    readOut_ = {CapChargeTexts::axisNumber(Quantity::Time, t, 1, "0 s"),
                LangText{"Without NTC: ", "Ohne NTC: "}.text() +
                    CapChargeTexts::axisNumber(Quantity::Current, currentWithout(in_, t), 1, "0 A"),
                LangText{"With NTC: ", "Mit NTC: "}.text() +
                    CapChargeTexts::axisNumber(Quantity::Current, currentWith(in_, t), 1, "0 A")};
    update();
}

void NtcInrushGraphView::mousePressEvent(QMouseEvent* e) {
    pressed_ = true;
    readAt(e->position().x());
}
void NtcInrushGraphView::mouseMoveEvent(QMouseEvent* e) {
    if (pressed_) readAt(e->position().x());
}
void NtcInrushGraphView::mouseReleaseEvent(QMouseEvent*) {
    pressed_ = false;
    touchX_ = -1;
    readOut_.clear();
    update();
}
