#include "audio/generator/GeneratorWaveformView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/foundation/AppState.h"
#include "platform/ui/BuiltAhead.h"
#include "platform/ui/ImageOps.h"

namespace {
constexpr int kDivisions = 10;
constexpr int kShiftRange = 1000;

double waveValue(int waveform, double t, double f, bool limit) {
    auto keep = [&](int n) { return n == 1 || !limit || f * n < 21000.0; };
    double s = 0;
    switch (waveform) {
        case 1:
            for (int n = 1; n <= 101; n += 2)
                if (keep(n)) s += std::sin(n * t) / n;
            return 4 / M_PI * s;
        case 2:
            for (int n = 1; n <= 101; n += 2)
                if (keep(n)) s += ((n % 4 == 3) ? -1 : 1) * std::sin(n * t) / (double(n) * n);
            return 8 / (M_PI * M_PI) * s;
        case 3:
            for (int n = 1; n <= 51; ++n)
                if (keep(n)) s += std::sin(n * t) / n;
            return 2 / M_PI * s;
        default:
            return std::sin(t);
    }
}
// std::llround without the library call: exact, halves away from zero.
inline qint64 roundHalfAway(double v) {
    qint64 r = qint64(v);  // towards zero; v - r is exact here
    const double f = v - double(r);
    if (f >= 0.5) ++r;
    else if (f <= -0.5) --r;
    return r;
}

// The pixels of a premultiplied image, taken once for a run of blends.
struct Canvas {
    quint32* bits;
    qsizetype stride;  // in pixels
    int width, height;
    // Each channel of pixel *px becomes (colour·a + pixel·(256 − a)) / 256,
    // rounded down; a (0..256) the colour's coverage.
    static void blend(quint32* px, quint32 colour, int a) {
        const quint32 d = *px, na = quint32(256 - a);
        const quint32 rb = (((colour & 0xff00ffu) * quint32(a) + (d & 0xff00ffu) * na) >> 8) & 0xff00ffu;
        const quint32 ag = (((colour >> 8) & 0xff00ffu) * quint32(a) + ((d >> 8) & 0xff00ffu) * na) & 0xff00ff00u;
        *px = rb | ag;
    }
    // Blends an opaque colour into pixel (x, y) with coverage a (0..256).
    void blend(int x, int y, quint32 colour, int a) const {
        if (a <= 0 || x < 0 || y < 0 || x >= width || y >= height) return;
        blend(bits + y * stride + x, colour, a);
    }
};

// A colour's blends into a pixel pair, p with coverage 256 − a and q with
// a (0..256). With SSE2 a channel to a 16-bit lane (per channel the sums
// stay below 2^16, so the lanes give the very same values as Canvas::blend),
// from the colour's lanes times the pair's weights and the pixels' weights,
// made once per paint for every coverage: a step of a line then costs a
// load and a multiply, and the steps of a dense curve are most of a paint.
class Pen {
public:
    explicit Pen(quint32 colour) : colour_(colour) {
#if defined(__SSE2__)
        const __m128i c = _mm_unpacklo_epi8(_mm_set1_epi32(int(colour)), _mm_setzero_si128());
        for (int a = 0; a <= 256; ++a) {
            const __m128i cover = _mm_unpacklo_epi64(_mm_set1_epi16(short(256 - a)), _mm_set1_epi16(short(a)));
            colourPart_[a] = _mm_mullo_epi16(c, cover);
            pixelWeight_[a] = _mm_sub_epi16(_mm_set1_epi16(256), cover);
            // Blended twice, each pixel keeps its weight squared.
            const int keepP = (a * a + 128) >> 8, keepQ = ((256 - a) * (256 - a) + 128) >> 8;
            const __m128i keep = _mm_unpacklo_epi64(_mm_set1_epi16(short(keepP)), _mm_set1_epi16(short(keepQ)));
            colourPartTwice_[a] = _mm_mullo_epi16(c, _mm_sub_epi16(_mm_set1_epi16(256), keep));
            pixelWeightTwice_[a] = keep;
        }
#endif
    }
    quint32 colour() const { return colour_; }
    // A coverage of 0 keeps the pixel as it is.
    void two(quint32* p, quint32* q, int a) const {
#if defined(__SSE2__)
        const __m128i d = _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(int(*p)), _mm_cvtsi32_si128(int(*q))),
                                            _mm_setzero_si128());
        const __m128i out = blend(d, a);
        *p = quint32(_mm_cvtsi128_si32(out));
        *q = quint32(_mm_cvtsi128_si32(_mm_srli_si128(out, 4)));
#else
        Canvas::blend(p, colour_, 256 - a);
        Canvas::blend(q, colour_, a);
#endif
    }
    // The pair as two lines over the same pixels blend it, in one go.
    void pairTwice(quint32* p, int a) const {
#if defined(__SSE2__)
        const __m128i d = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), _mm_setzero_si128());
        const __m128i out = _mm_add_epi16(colourPartTwice_[a], _mm_mullo_epi16(d, pixelWeightTwice_[a]));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(_mm_srli_epi16(out, 8), _mm_setzero_si128()));
#else
        two(p, p + 1, a);
        two(p, p + 1, a);
#endif
    }
    // p and the pixel after it, read and written as one.
    void pair(quint32* p, int a) const {
#if defined(__SSE2__)
        const __m128i d = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), _mm_setzero_si128());
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p), blend(d, a));
#else
        two(p, p + 1, a);
#endif
    }

private:
#if defined(__SSE2__)
    __m128i blend(__m128i d, int a) const {
        return _mm_packus_epi16(
            _mm_srli_epi16(_mm_add_epi16(colourPart_[a], _mm_mullo_epi16(d, pixelWeight_[a])), 8), _mm_setzero_si128());
    }
    __m128i colourPart_[257];
    __m128i pixelWeight_[257];
    __m128i colourPartTwice_[257];
    __m128i pixelWeightTwice_[257];
#endif
    quint32 colour_;
};

// A step's coverage of its pair's second pixel (0..256), from the minor axis in 1/65536 pixel.
inline int coverOf(qint64 m) { return int(((m & 0xffff) + 128) >> 8); }
// The same from the minor axis with half a coverage step added (kBias): a
// pair's first pixel, and a coverage of 0..255, where the pair that would
// take 256 is the next one at 0, which blends the very same pixels. Two
// instructions fewer a step, and the steps of a dense curve are most of a
// paint.
constexpr qint64 kBias = 128;
inline qsizetype pixelOf(qint64 biased) { return qsizetype(biased >> 16); }
inline int coverAt(qint64 biased) { return int((biased >> 8) & 0xff); }
// The first pixel centre k + 0.5 at or past `major`, stepping by `step`.
// (From a whole number towards the step: std::ceil and std::floor without
// SSE4.1 cost more than the rest of a short segment's setup; a coordinate
// beyond the int range is held to it.)
inline int centreFrom(double major, int step) {
    const double v = std::clamp(major - 0.5, -1e9, 1e9);
    const int t = int(v);  // towards zero
    return step > 0 ? t + (double(t) < v) : t - (double(t) > v);
}
// The minor axis at centre k of a line through (major0, minor0), in 1/65536 pixel.
inline qint64 minorAt(int k, double major0, double minor0, double slope) {
    return roundHalfAway((minor0 + (k + 0.5 - major0) * slope - 0.5) * 65536);
}

bool onePass = true;

// A steep run of `rows` pairs, from `row` by `down`, the minor axis at m
// moving dm a row; the same with each pair blended twice (two lines over
// the same pixels).
void run(const Pen& pen, quint32* row, qsizetype down, qint64 m, qint64 dm, qint64 rows) {
    for (m += kBias; rows > 0; --rows, m += dm, row += down) pen.pair(row + pixelOf(m), coverAt(m));
}
void runTwice(const Pen& pen, quint32* row, qsizetype down, qint64 m, qint64 dm, qint64 rows) {
    // Two rows a step: the loop's own count and moves are a fifth of a row's.
    for (m += kBias; rows >= 2; rows -= 2, m += 2 * dm, row += 2 * down) {
        pen.pairTwice(row + pixelOf(m), coverAt(m));
        pen.pairTwice(row + down + pixelOf(m + dm), coverAt(m + dm));
    }
    if (rows > 0) pen.pairTwice(row + pixelOf(m), coverAt(m));
}

// A steep run within the image (n steps from row k, minor axis at m moving dm
// a row, from `row` by `down`) and the same run `below` under it, starting
// at major0 and ending short of major1, in one pass: where the two lines lie
// within 1/16 pixel of each other the second's pair is the first's, blended
// twice; its own first and last rows on their own. False where the second
// line would step elsewhere, or past the image.
bool twoInOne(const Canvas& img, const Pen& pen, quint32* row, qsizetype down, qint64 m, qint64 dm, int n, int k,
              int step, double major0, double major1, double minor0, double slope, double below) {
    if (std::abs(double(dm)) * below >= 4096) return false;
    const int kB = centreFrom(major0, step), endB = centreFrom(major1, step);
    const int nB = (endB - kB) * step;
    if (nB <= 0 || std::min(kB, endB - step) < 0 || std::max(kB, endB - step) >= img.height) return false;
    const qint64 mB = minorAt(kB, major0, minor0, slope);
    const qint64 mBLast = mB + dm * (nB - 1);
    if (std::min(mB, mBLast) < 0 || ((std::max(mB, mBLast) + kBias) >> 16) >= img.width - 1) return false;
    // The second line's first row is the first line's step `off`.
    const int off = (kB - k) * step, from = std::min(0, off), to = std::max(n, off + nB);
    const int bothFrom = std::max(0, off), bothTo = std::min(n, off + nB);
    const auto one = [&](int i) {
        quint32* r = row + qsizetype(i) * down;
        if (i >= 0 && i < n) {
            const qint64 a = m + dm * i + kBias;
            pen.pair(r + pixelOf(a), coverAt(a));
        }
        if (i >= off && i < off + nB) {
            const qint64 b = mB + dm * (i - off) + kBias;
            pen.pair(r + pixelOf(b), coverAt(b));
        }
    };
    for (int i = from; i < bothFrom; ++i) one(i);
    if (bothTo > bothFrom) runTwice(pen, row + qsizetype(bothFrom) * down, down, m + dm * bothFrom, dm, bothTo - bothFrom);
    for (int i = std::max(bothTo, bothFrom); i < to; ++i) one(i);
    return true;
}

// An antialiased hairline from p to q in device pixels, one pixel pair per
// step along its longer axis, q's own step left to the next segment so that
// the corners of a polyline are not covered twice. The painter's hairlines
// cost a blend call per pixel, most of a key on this page. Given `below`, the
// line that far under it too where that takes one pass: a steep run within
// the image (a dense curve's are most of its paint), whose second line
// covers the first's pairs but for its own first and last rows; true then.
bool hairline(const Canvas& img, QPointF p, QPointF q, const Pen& pen, double below = 0) {
    const quint32 colour = pen.colour();
    const double dx = q.x() - p.x(), dy = q.y() - p.y();
    const bool steep = std::fabs(dy) > std::fabs(dx);
    const double major0 = steep ? p.y() : p.x(), major1 = steep ? q.y() : q.x();
    const double d = major1 - major0;
    if (d == 0) return false;
    const double slope = (steep ? dx : dy) / d, minor0 = steep ? p.x() : p.y();
    const int step = d > 0 ? 1 : -1;
    // The pixel centres k + 0.5 from p's on, short of q's, within the image.
    int k = centreFrom(major0, step), end = centreFrom(major1, step);
    const int last = (steep ? img.height : img.width) - 1;
    if (step > 0) {
        k = std::max(k, 0);
        end = std::min(end, last + 1);
        if (k >= end) return false;
    } else {
        k = std::min(k, last);
        end = std::max(end, -1);
        if (k <= end) return false;
    }
    // The minor axis in 1/65536 pixel: a step adds, a shift splits.
    qint64 m = minorAt(k, major0, minor0, slope);
    const qint64 dm = roundHalfAway(slope * step * 65536);
    // The pair of a step: its first pixel and the step to the second (the
    // next column of a steep line, the next row of a flat one); a pair half
    // outside the image blends its inner pixel alone. A loop for each axis:
    // the steps of a dense curve are most of a paint.
    const int minorLast = (steep ? img.width : img.height) - 1;
    if (steep) {
        const qsizetype down = img.stride * step;
        quint32* row = img.bits + k * img.stride;
        // A run whose pairs all lie within the image (the minor axis moves
        // one way) needs no look at the edges: a dense curve's steep runs
        // are most of its steps.
        const int n = (end - k) * step;
        const qint64 mLast = m + dm * (n - 1);
        if (std::min(m, mLast) >= 0 && ((std::max(m, mLast) + kBias) >> 16) < minorLast) {
            if (below > 0 && onePass && twoInOne(img, pen, row, down, m, dm, n, k, step, major0 + below, major1 + below, minor0, slope, below))
                return true;
            run(pen, row, down, m, dm, n);
            return false;
        }
        for (; k != end; k += step, m += dm, row += down) {
            const int mi = int(m >> 16), a = coverOf(m);
            if (mi >= 0 && mi < minorLast) {
                pen.pair(row + mi, a);
            } else {
                img.blend(mi, k, colour, 256 - a);
                img.blend(mi + 1, k, colour, a);
            }
        }
        return false;
    }
    for (quint32* column = img.bits + k; k != end; k += step, m += dm, column += step) {
        const int mi = int(m >> 16), a = coverOf(m);
        if (mi >= 0 && mi < minorLast) {
            quint32* px = column + qsizetype(mi) * img.stride;
            pen.two(px, px + img.stride, a);
        } else {
            img.blend(k, mi, colour, 256 - a);
            img.blend(k, mi + 1, colour, a);
        }
    }
    return false;
}

// A point of the curve in 1/65536 device pixel.
struct Fixed {
    qint64 x, y;
};
inline Fixed toFixed(QPointF p) { return {roundHalfAway(p.x() * 65536), roundHalfAway(p.y() * 65536)}; }

// A steep segment of the curve and its second line `below` under it
// (1/65536 pixel), both wholly within the image, as hairline() draws them:
// the rows a line's pixel centres pass from p's on, short of q's, a pixel
// pair a row; where the two lines lie within 1/16 pixel of each other, the
// second's pair is the first's, blended twice. In whole numbers from the
// points on: hairline()'s setup in doubles, twice over for the two lines, was
// most of a dense curve's paint, more than its rows. False, drawing nothing,
// for a segment that is not steep or not within the image.
bool steepPair(const Canvas& img, const Pen& pen, Fixed p, Fixed q, qint64 below) {
    const qint64 dy = q.y - p.y, dx = q.x - p.x;
    if (std::abs(dy) <= std::abs(dx)) return false;
    const int step = dy > 0 ? 1 : -1;
    // The first pixel centre k + 0.5 at or past y, stepping by `step`.
    const auto centre = [step](qint64 y) { return step > 0 ? (y - 32768 + 65535) >> 16 : (y - 32768) >> 16; };
    const qint64 k = centre(p.y), end = centre(q.y), kB = centre(p.y + below), endB = centre(q.y + below);
    const qint64 n = (end - k) * step, nB = (endB - kB) * step;
    const qint64 first = std::min({k, end - step, kB, endB - step}), last = std::max({k, end - step, kB, endB - step});
    if (first < 0 || last >= img.height) return false;
    const double slope = double(dx) / double(dy);
    // The minor axis at a row's centre, less half a pixel: a pair's first pixel and its coverage.
    const auto minorAt = [&](qint64 row, qint64 y0) { return p.x - 32768 + roundHalfAway(double((row << 16) + 32768 - y0) * slope); };
    const qint64 dm = roundHalfAway(slope * step * 65536);
    const qint64 m = minorAt(k, p.y), mB = minorAt(kB, p.y + below);
    const auto inside = [&](qint64 from, qint64 rows) {
        if (rows <= 0) return true;
        const qint64 to = from + dm * (rows - 1);
        return std::min(from, to) >= 0 && ((std::max(from, to) + kBias) >> 16) < img.width - 1;
    };
    if (!inside(m, n) || !inside(mB, nB)) return false;
    const qsizetype down = img.stride * step;
    quint32* const row = img.bits + k * img.stride;
    if (!onePass || std::abs(double(dm)) * double(below) >= 4096.0 * 65536.0 || n <= 0 || nB <= 0) {
        run(pen, row, down, m, dm, n);
        run(pen, img.bits + kB * img.stride, down, mB, dm, nB);
        return true;
    }
    // The second line's first row is the first line's row `off`; the rows
    // of one line alone before both and after.
    const qint64 off = (kB - k) * step, bothFrom = std::max<qint64>(0, off), bothTo = std::min(n, off + nB);
    run(pen, row, down, m, dm, std::min(n, bothFrom));
    if (off < 0) run(pen, img.bits + kB * img.stride, down, mB, dm, std::min(-off, nB));
    if (bothTo > bothFrom) runTwice(pen, row + qsizetype(bothFrom) * down, down, m + dm * bothFrom, dm, bothTo - bothFrom);
    const qint64 tail = std::max(bothTo, bothFrom);
    if (n > tail) run(pen, row + qsizetype(tail) * down, down, m + dm * tail, dm, n - tail);
    if (off + nB > tail) run(pen, row + qsizetype(tail) * down, down, mB + dm * (tail - off), dm, off + nB - tail);
    return true;
}

// A band of columns, column c covering the rows from spans[c].first to
// spans[c].second (device pixels, the end rows in part): the rows every
// column covers whole are filled at once, the others blended by coverage.
void band(const Canvas& img, const std::vector<std::pair<double, double>>& spans, quint32 colour) {
    const int w = std::min(img.width, int(spans.size()));
    double top = img.height, bottom = 0;
    int fullFrom = 0, fullTo = img.height;
    for (int c = 0; c < w; ++c) {
        top = std::min(top, spans[size_t(c)].first);
        bottom = std::max(bottom, spans[size_t(c)].second);
        fullFrom = std::max(fullFrom, int(std::ceil(spans[size_t(c)].first)));
        fullTo = std::min(fullTo, int(std::floor(spans[size_t(c)].second)));
    }
    const int y0 = std::max(0, int(std::floor(top))), y1 = std::min(img.height, int(std::ceil(bottom)));
    for (int y = y0; y < y1; ++y) {
        quint32* row = img.bits + y * img.stride;
        if (y >= fullFrom && y < fullTo) {
            std::fill_n(row, w, colour);
            continue;
        }
        for (int c = 0; c < w; ++c) {
            const auto& [from, to] = spans[size_t(c)];
            const double cover = std::min(double(y + 1), to) - std::max(double(y), from);
            if (cover <= 0) continue;
            const int a = std::min(256, int(cover * 256 + 0.5));
            if (a == 256) row[c] = colour;
            else if (a > 0) Canvas::blend(row + c, colour, a);
        }
    }
}

// The ground laid into a canvas from its kept rows (`rowStride` pixels
// apart), each canvas row from its one among them (`rowOf`): the few rows
// read stay at hand, where a whole picture of the ground came from memory.
void layGround(const Canvas& to, const quint32* rows, qsizetype rowStride, const int* rowOf) {
    for (int y = 0; y < to.height; ++y)
        std::memcpy(to.bits + y * to.stride, rows + rowOf[y] * rowStride, size_t(to.width) * 4);
}

// The scope's viewport, whose paint may go straight into its window's
// pixels: only the widget being painted can ask where its paint goes.
class ScopeViewport final : public QWidget {
public:
    using QWidget::QWidget;
    std::optional<ohm::ImageOps::WindowPixels> windowPixels() const {
        QPoint offset;
        QPaintDevice* device = redirected(&offset);
        return ohm::ImageOps::windowPixels(this, device, offset, sharedPainter());
    }
};

}  // namespace

GeneratorWaveformView::GeneratorWaveformView(QWidget* parent) : QAbstractScrollArea(parent) {
    setViewport(new ScopeViewport);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalScrollBar()->setRange(0, kShiftRange);
    setFrameShape(QFrame::NoFrame);
    setMinimumHeight(120);
    // Every paint covers the view with its opaque ground: the window's
    // background under it need not be filled first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

const std::vector<double>& GeneratorWaveformView::timeScales() {
    static const std::vector<double> s = {10e-6, 20e-6, 50e-6, 100e-6, 200e-6, 500e-6, 1e-3,
                                          2e-3,  5e-3,  10e-3, 20e-3,  50e-3,  100e-3, 200e-3};
    return s;
}

void GeneratorWaveformView::setOnePassForTests(bool on) { onePass = on; }

void GeneratorWaveformView::setWave(const Wave& w) {
    wave_ = w;
    ++wavesSet_;
    const QSize s = viewport()->size();
    if (drawsBand(s.width())) {
        // The band is found by the paint; no points to compare the next curve with.
        points_.clear();
        pathKey_ = {};
    } else if (!points_.empty()) {
        // The points found here are the ones the paint draws, not found again.
        std::vector<QPointF> next = curve(s.width(), s.height());
        const bool same = next == points_;
        points_ = std::move(next);
        pathKey_ = curveKey(s);
        // In automatic time per division another frequency draws the same two
        // periods: a curve as drawn is not painted again.
        if (same) return;
    }
    viewport()->update();
}

GeneratorWaveformView::CurveKey GeneratorWaveformView::curveKey(QSize s) const {
    return {s.width(), s.height(), wave_.waveform, wave_.bandLimit, wave_.frequency, wave_.amplitude, secondsPerDivision(),
            phaseShift()};
}

bool GeneratorWaveformView::CurveKey::operator==(const CurveKey& o) const {
    const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    return width == o.width && height == o.height && waveform == o.waveform && bandLimit == o.bandLimit &&
           same(frequency, o.frequency) && same(amplitude, o.amplitude) && same(secondsPerDivision, o.secondsPerDivision) &&
           same(phaseShift, o.phaseShift);
}

void GeneratorWaveformView::setScaleIndex(int i) {
    scaleIndex_ = std::clamp(i, 0, int(timeScales().size()) - 1);
    viewport()->update();
}

void GeneratorWaveformView::setAuto(bool on) {
    auto_ = on;
    viewport()->update();
}

double GeneratorWaveformView::secondsPerDivision() const {
    if (auto_ && std::isfinite(wave_.frequency) && wave_.frequency > 0) return 2.0 / wave_.frequency / kDivisions;
    return timeScales()[size_t(scaleIndex_)];
}

double GeneratorWaveformView::phaseShift() const { return double(horizontalScrollBar()->value()) / kShiftRange; }

void GeneratorWaveformView::setPhaseShift(double fraction) {
    if (!std::isfinite(fraction)) fraction = 0;
    fraction -= std::floor(fraction);
    horizontalScrollBar()->setValue(int(std::lround(fraction * kShiftRange)) % (kShiftRange + 1));
}

namespace {
// The wave as drawn: a frequency or amplitude that is no number draws a flat line.
double shownFrequency(const GeneratorWaveformView::Wave& w) { return std::isfinite(w.frequency) ? w.frequency : 0.0; }
double shownAmplitude(const GeneratorWaveformView::Wave& w) {
    return std::isfinite(w.amplitude) ? std::clamp(w.amplitude, 0.0, 1.0) : 0.0;
}

// The highest harmonic waveValue keeps of a wave at `f` under the band
// limit: another frequency with the same one has the same period.
int highestKept(double f) {
    int n = 1;
    while (n < 101 && f * (n + 1) < 21000.0) ++n;
    return n;
}
}  // namespace

const std::vector<double>& GeneratorWaveformView::period() const {
    // A sine has no harmonics to keep: one period for every frequency.
    const bool sine = wave_.waveform < 1 || wave_.waveform > 3;
    const auto fits = [&](const Period& p) {
        return !p.values.empty() && p.of.waveform == wave_.waveform &&
               (sine || (p.of.bandLimit == wave_.bandLimit &&
                         (!wave_.bandLimit || highestKept(p.of.frequency) == highestKept(wave_.frequency))));
    };
    if (fits(period_)) return period_.values;
    std::swap(period_, spare_);
    if (fits(period_)) return period_.values;
    constexpr int n = 1024;
    period_.values.resize(n + 1);
    for (int i = 0; i <= n; ++i)
        period_.values[size_t(i)] = waveValue(wave_.waveform, 2 * M_PI * i / n, wave_.frequency, wave_.bandLimit);
    period_.of = wave_;
    period_.made = ++periodsMade_;
    return period_.values;
}

std::vector<QPointF> GeneratorWaveformView::curve(int width, int height) const {
    std::vector<QPointF> pts;
    if (width <= 0 || height <= 0) return pts;
    const double f = shownFrequency(wave_);
    double a = shownAmplitude(wave_);
    const double span = secondsPerDivision() * kDivisions;
    const double mid = height / 2.0, half = height * 0.45;
    const double shift = phaseShift();
    const auto& table = period();
    const double n = double(table.size() - 1);
    // One point per pixel column, not millions of points; where a column
    // holds half a period or more the paint draws the band instead.
    const int count = std::max(2, width);
    pts.resize(size_t(count));
    // Products, not quotients, a point, and no checks a point the loop need
    // not make: a key finds a thousand of them.
    const double apart = double(width) / (count - 1), periodsPerX = f * span / width;
    QPointF* out = pts.data();
    if (!(a > 0 && f > 0)) {
        for (int i = 0; i < count; ++i) out[i] = QPointF(i * apart, mid);
        return pts;
    }
    const double* t = table.data();
    const qint64 lastStart = qint64(table.size()) - 2;
    for (int i = 0; i < count; ++i) {
        const double x = i * apart;
        double ph = periodsPerX * x + shift;
        ph -= double(qint64(ph));  // never negative: towards zero is the floor
        const double pos = ph * n;
        const qint64 k = std::min(qint64(pos), lastStart);
        const double frac = pos - double(k);
        const double y = std::clamp(a * (t[k] * (1 - frac) + t[k + 1] * frac), -1.0, 1.0);
        out[i] = QPointF(x, mid - y * half);
    }
    return pts;
}

bool GeneratorWaveformView::drawsBand(int width) const {
    const double f = shownFrequency(wave_), a = shownAmplitude(wave_);
    if (width <= 0 || !(f > 0) || !(a > 0)) return false;
    // The periods from one point of curve() to the next.
    return f * secondsPerDivision() * kDivisions / (std::max(2, width) - 1) >= 0.5;
}

// The curve runs straight from one of the period's points to the next: its
// lowest and highest values between two phases (in periods) are at the two
// ends or at the points between them.
void GeneratorWaveformView::valueRange(double from, double to, double& low, double& high) const {
    const auto& table = period();
    const int points = int(table.size()), n = points - 1;  // the last point is the first again
    if (rangesOf_ != period_.made) {
        const int levels = std::bit_width(unsigned(points));
        rangeLow_.assign(size_t(levels) * size_t(points), 0);
        rangeHigh_.assign(size_t(levels) * size_t(points), 0);
        std::copy(table.begin(), table.end(), rangeLow_.begin());
        std::copy(table.begin(), table.end(), rangeHigh_.begin());
        for (int k = 1; k < levels; ++k) {
            const size_t at = size_t(k) * size_t(points), below = at - size_t(points), half = size_t(1) << (k - 1);
            for (size_t i = 0; i + (size_t(1) << k) <= size_t(points); ++i) {
                rangeLow_[at + i] = std::min(rangeLow_[below + i], rangeLow_[below + i + half]);
                rangeHigh_[at + i] = std::max(rangeHigh_[below + i], rangeHigh_[below + i + half]);
            }
        }
        rangesOf_ = period_.made;
    }
    // Points i..j, both in.
    const auto pointsBetween = [&](int i, int j) {
        const int k = std::bit_width(unsigned(j - i + 1)) - 1;
        const size_t at = size_t(k) * size_t(points), last = size_t(j - (1 << k) + 1);
        low = std::min({low, rangeLow_[at + size_t(i)], rangeLow_[at + last]});
        high = std::max({high, rangeHigh_[at + size_t(i)], rangeHigh_[at + last]});
    };
    const auto value = [&](double pos) {
        const size_t k = std::min(size_t(pos), size_t(n - 1));
        const double frac = pos - double(k);
        return table[k] * (1 - frac) + table[k + 1] * frac;
    };
    // Within one period: phases q0..q1 of [0, 1].
    const auto within = [&](double q0, double q1) {
        const double p0 = q0 * n, p1 = q1 * n;
        for (const double v : {value(p0), value(p1)}) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
        const int i = int(std::ceil(p0)), j = std::min(n, int(std::floor(p1)));
        if (i <= j) pointsBetween(i, j);
    };
    low = HUGE_VAL;
    high = -HUGE_VAL;
    if (!(to - from < 1)) {
        pointsBetween(0, n);
        return;
    }
    const double q0 = from - std::floor(from), q1 = q0 + (to - from);
    if (q1 <= 1) {
        within(q0, q1);
    } else {
        within(q0, 1);
        within(0, q1 - 1);
    }
}

void GeneratorWaveformView::bandSpans(int deviceWidth, qreal dpr, int width, int height) const {
    const double f = shownFrequency(wave_), a = shownAmplitude(wave_);
    const double mid = height / 2.0, half = height * 0.45, shift = phaseShift();
    const double perPixel = f * secondsPerDivision() * kDivisions / width / dpr;  // periods a device column
    spans_.resize(size_t(std::max(0, deviceWidth)));
    for (int c = 0; c < deviceWidth; ++c) {
        double low, high;
        valueRange(perPixel * c + shift, perPixel * (c + 1) + shift, low, high);
        low = std::clamp(a * low, -1.0, 1.0);
        high = std::clamp(a * high, -1.0, 1.0);
        // As the curve's two hairlines cover it, each a pixel wide.
        spans_[size_t(c)] = {(mid - high * half) * dpr - 0.5, (mid - low * half + 0.8) * dpr + 0.5};
    }
}

// Ground and graticule once per size and appearance; each paint lays them
// down and draws the curve over them.
void GeneratorWaveformView::keepGround(const QRect& r, qreal dpr, bool dark) {
    const QSize size = r.size() * dpr;
    if (groundSize_ == size && groundDark_ == dark) return;
    groundSize_ = size;
    groundDark_ = dark;
    groundRows_ = QImage();
    groundRowOf_.clear();
    if (size.isEmpty()) return;
    // Opaque: copied, not blended, into the frame and onto the window.
    QImage full(size, QImage::Format_RGB32);
    full.setDevicePixelRatio(dpr);
    {
        QPainter g(&full);
        g.fillRect(r, dark ? QColor(10, 10, 10) : QColor(250, 250, 250));
        g.setPen(QPen(dark ? QColor(70, 70, 70) : QColor(200, 200, 200), 1));
        for (int i = 0; i <= kDivisions; ++i) {
            const int x = std::min(r.width() - 1, r.width() * i / kDivisions);
            g.drawLine(x, 0, x, r.height());
        }
        for (int i = 0; i <= 4; ++i) {
            const int y = std::min(r.height() - 1, r.height() * i / 4);
            g.drawLine(0, y, r.width(), y);
        }
    }
    // The rows between the graticule's lines are all alike: each kept once.
    const size_t bytes = size_t(size.width()) * 4;
    std::vector<int> kept;  // the full picture's row of each kept one
    groundRowOf_.resize(size_t(size.height()));
    for (int y = 0; y < size.height(); ++y) {
        auto same = std::find_if(kept.begin(), kept.end(),
                                 [&](int k) { return std::memcmp(full.constScanLine(k), full.constScanLine(y), bytes) == 0; });
        if (same == kept.end()) same = kept.insert(kept.end(), y);
        groundRowOf_[size_t(y)] = int(same - kept.begin());
    }
    groundRows_ = QImage(size.width(), int(kept.size()), QImage::Format_RGB32);
    for (size_t i = 0; i < kept.size(); ++i) std::memcpy(groundRows_.scanLine(int(i)), full.constScanLine(kept[i]), bytes);
}

void GeneratorWaveformView::keepCurve(const QRect& r, qreal dpr) const {
    const CurveKey key = curveKey(r.size());
    if (drawsBand(r.width())) {
        if (!(key == spansKey_) || spansDpr_ != dpr) {
            bandSpans((r.size() * dpr).width(), dpr, r.width(), r.height());
            spansKey_ = key;
            spansDpr_ = dpr;
        }
    } else if (!(key == pathKey_)) {
        points_ = curve(r.width(), r.height());
        pathKey_ = key;
    }
}

// Hidden on a screen built ahead, it draws its ground and finds its curve
// for its first paint: the ground's first fill was most of that paint.
void GeneratorWaveformView::hideEvent(QHideEvent* e) {
    QAbstractScrollArea::hideEvent(e);
    if (!ohm::hiddenAheadOfShowing(this)) return;
    const QRect r = viewport()->rect();
    const qreal dpr = viewport()->devicePixelRatioF();
    keepGround(r, dpr, ohm::AppState::useDarkMode());
    keepCurve(r, dpr);
}

void GeneratorWaveformView::paintEvent(QPaintEvent*) {
    const bool dark = ohm::AppState::useDarkMode();
    const QRect r = viewport()->rect();
    const qreal dpr = viewport()->devicePixelRatioF();
    keepGround(r, dpr, dark);
    keepCurve(r, dpr);
    const bool banded = drawsBand(r.width());
    const ohm::Rgba ac = ohm::AppState::accentColour;
    const QColor c = dark ? QColor::fromRgbF(ac.r, ac.g, ac.b) : QColor(0, 122, 255);
    // The pen's tables once per colour, not on every paint (each a few µs).
    static std::optional<Pen> kept;
    if (!kept || kept->colour() != qPremultiply(c.rgba())) kept.emplace(qPremultiply(c.rgba()));
    const Pen& pen = *kept;
    // Two hairlines, a little apart, read as a 2-point line.
    const auto drawCurve = [this, dpr, &pen, banded](const Canvas& canvas) {
        layGround(canvas, reinterpret_cast<const quint32*>(groundRows_.constBits()), groundRows_.bytesPerLine() / 4,
                  groundRowOf_.data());
        if (banded) {
            band(canvas, spans_, pen.colour());
            return;
        }
        // A level run is one line: a flat wave's segments are otherwise each
        // set up for a pixel or two. The second line's segment right after
        // the first's, its pixels still close at hand.
        const QPointF below(0, 0.8 * dpr);
        const qint64 belowFixed = roundHalfAway(below.y() * 65536);
        Fixed was = toFixed(points_.empty() ? QPointF() : points_[0] * dpr);
        for (size_t from = 0, i = 1; i < points_.size(); ++i) {
            if (i + 1 < points_.size() && points_[i].y() == points_[from].y() && points_[i + 1].y() == points_[from].y())
                continue;
            const QPointF p = points_[from] * dpr, q = points_[i] * dpr;
            const Fixed next = toFixed(q);
            if (!steepPair(canvas, pen, was, next, belowFixed) && !hairline(canvas, p, q, pen, below.y()))
                hairline(canvas, p + below, q + below, pen);
            was = next;
            from = i;
        }
    };
    // Shown whole on the window: the ground laid and the curve drawn into
    // the window's own pixels, not into a frame copied there after, and
    // without a painter, whose setup was a few µs of every key here.
    if (const auto to = static_cast<const ScopeViewport*>(viewport())->windowPixels()) {
        const QRect at(to->origin, groundSize_);
        if (to->clip.rectCount() == 1 && to->clip.boundingRect().contains(at)) {
            drawCurve({reinterpret_cast<quint32*>(const_cast<uchar*>(to->picture->constScanLine(at.y()))) + at.x(),
                       to->picture->bytesPerLine() / 4, at.width(), at.height()});
            return;
        }
    }
    // Into a frame kept from paint to paint, not one made for each.
    QPainter p(viewport());
    if (frame_.size() != groundSize_) frame_ = QImage(groundSize_, QImage::Format_RGB32);
    frame_.setDevicePixelRatio(dpr);
    drawCurve({reinterpret_cast<quint32*>(frame_.bits()), frame_.bytesPerLine() / 4, frame_.width(), frame_.height()});
    p.drawImage(QPointF(0, 0), frame_);
}

void GeneratorWaveformView::mousePressEvent(QMouseEvent* e) {
    dragX_ = int(e->position().x());
    e->accept();
}

void GeneratorWaveformView::mouseMoveEvent(QMouseEvent* e) {
    const int x = int(e->position().x());
    const int w = std::max(1, viewport()->width());
    int v = horizontalScrollBar()->value() - (x - dragX_) * kShiftRange / w;
    v = ((v % kShiftRange) + kShiftRange) % kShiftRange;
    horizontalScrollBar()->setValue(v);
    dragX_ = x;
    e->accept();
}

void GeneratorWaveformView::scrollContentsBy(int, int) {
    viewport()->update();
    emit phaseShiftChanged(phaseShift());
}
