#include "platform/ui/ImageOps.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

#include <QAbstractEventDispatcher>
#include <QBackingStore>
#include <QBuffer>
#include <QFile>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/foundation/Resources.h"
#include "platform/ui/StraightAlpha.h"

namespace ohm::ImageOps {

QSizeF pointSize(const QImage& img) { return QSizeF(img.size()) / img.devicePixelRatio(); }

namespace {
// What was done to a picture of our drawings since it was loaded, in order.
constexpr const char* kOpsKey = "ohm.drawing-ops";

void carryDrawing(QImage& out, const QImage& from, const QString& op) {
    const QString drawing = from.text(Resources::kDrawingKey);
    if (drawing.isEmpty()) return;
    out.setText(Resources::kDrawingKey, drawing);
    out.setText(kOpsKey, from.text(kOpsKey) + op + ';');
}

QImage withOps(QImage img, const QString& ops) {
    for (const QString& op : ops.split(';', Qt::SkipEmptyParts)) {
        if (op == QLatin1String("invert"))
            img = invertedImage(img);
        else if (op.startsWith(QLatin1String("fill:")))
            img = fillTransparency(img, QColor::fromString(op.mid(5)));
        else
            return {};
    }
    return img;
}
}  // namespace

QImage invertedImage(const QImage& img) {
    if (img.isNull()) return {};
    QImage out = ohm::straightAlpha(img);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(255 - qRed(p), 255 - qGreen(p), 255 - qBlue(p), qAlpha(p));
        }
    }
    out.setDevicePixelRatio(img.devicePixelRatio());
    carryDrawing(out, img, QStringLiteral("invert"));
    return out;
}

QImage grayScale(const QImage& img) {
    if (img.isNull()) return {};
    QImage out = ohm::straightAlpha(img);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            const int g = qGray(p);
            line[x] = qRgba(g, g, g, qAlpha(p));
        }
    }
    out.setDevicePixelRatio(img.devicePixelRatio());
    return out;
}

QImage fillTransparency(const QImage& img, const QColor& fill) {
    if (img.isNull()) return {};
    QImage out(img.size(), QImage::Format_RGB32);
    out.setDevicePixelRatio(img.devicePixelRatio());
    QColor f = fill;
    f.setAlpha(255);
    out.fill(f);
    QPainter p(&out);
    p.drawImage(QRectF(QPointF(0, 0), pointSize(img)), img);
    p.end();
    carryDrawing(out, img, "fill:" + f.name(QColor::HexRgb));
    return out;
}

namespace {
// The drawing at `drawing` (made for a picture of `natural` pixels) drawn at
// `pixels`, or only the `part` of it so drawn; null where it cannot be read.
QImage drawnFrom(const QString& drawing, const QSize& natural, const QSize& pixels, const QRect& part) {
    QFile f(drawing);
    if (natural.isEmpty() || !f.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = qUncompress(f.readAll());
    if (data.isEmpty()) return {};
    QPicture pic;
    pic.setData(data.constData(), uint(data.size()));
    if (pic.isNull()) return {};
    const QRect area = part.isEmpty() ? QRect(QPoint(), pixels) : part & QRect(QPoint(), pixels);
    if (area.isEmpty()) return {};
    QImage out(area.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.translate(-area.topLeft());
    p.scale(double(pixels.width()) / natural.width(), double(pixels.height()) / natural.height());
    p.drawPicture(0, 0, pic);
    p.end();
    return out;
}
}  // namespace

QImage redrawn(const QImage& img, const QSize& pixels, const QRect& part) {
    const QString drawing = img.text(Resources::kDrawingKey);
    if (drawing.isEmpty() || pixels.isEmpty() || !drawing.endsWith(QLatin1String(".pic"))) return {};
    // Only a picture that is still its drawing's PNG with the recorded
    // operations: anything else done to it (scaled, painted on) is kept as it is.
    const QString ops = img.text(kOpsKey);
    const QImage again = withOps(QImage(drawing.chopped(4) + QStringLiteral(".png")), ops);
    if (again.isNull() || again.size() != img.size() ||
        ohm::straightAlpha(again) != ohm::straightAlpha(img))
        return {};
    const QImage out = drawnFrom(drawing, img.size(), pixels, part);
    return out.isNull() ? out : withOps(out, ops);
}

QImage drawnAt(const QString& name, const QSize& pixels) {
    const QString png = Resources::path(name, {QStringLiteral("png")});
    if (!png.endsWith(QLatin1String(".png"))) return {};
    const QString drawing = png.chopped(4) + QStringLiteral(".pic");
    const QSize natural = Resources::imageSize(name);
    if (natural.isEmpty() || !QFile::exists(drawing)) return {};
    return drawnFrom(drawing, natural, pixels, {});
}

QImage grabWidget(QWidget* w, const QRect& area, const QColor& fill) {
    if (!w) return {};
    const QRect r = area.isEmpty() ? w->rect() : area;
    const QPixmap pm = w->grab(r);
    QImage out(pm.size(), fill.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(pm.devicePixelRatio());
    out.fill(fill);
    QPainter p(&out);
    p.drawPixmap(0, 0, pm);
    return out;
}

QImage grabForZoom(QWidget* w, const QRect& area, const QColor& fill) {
    if (!w) return {};
    const QRect r = area.isEmpty() ? w->rect() : area;
    if (r.isEmpty()) return {};
    const double scale = std::clamp(std::sqrt(4e6 / (double(r.width()) * r.height())), 1.0, 4.0);
    QImage out((QSizeF(r.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    out.fill(fill);
    QPainter p(&out);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    w->render(&p, QPoint(), QRegion(r),
              w->autoFillBackground() ? QWidget::DrawWindowBackground | QWidget::DrawChildren : QWidget::DrawChildren);
    p.end();
    out.setDevicePixelRatio(scale);
    return out;
}

QImage grabOverDrawing(QWidget* w, const QImage& picture, double scale, const QColor& fill) {
    if (!w || w->size().isEmpty() || scale <= 0) return {};
    QImage out = redrawn(fillTransparency(picture, fill), (QSizeF(w->size()) * scale).toSize());
    if (out.isNull()) return {};
    out = out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    p.scale(scale, scale);
    for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->isVisible())  // as a grab draws them: a background only where they fill it
            c->render(&p, c->pos(), QRegion(),
                      c->autoFillBackground() ? QWidget::DrawWindowBackground | QWidget::DrawChildren
                                              : QWidget::DrawChildren);
    p.end();
    out.setDevicePixelRatio(scale);
    return out;
}

QImage zoomedWithChildren(QLabel* label, const QImage& picture, const QColor& fill) {
    if (!label) return {};
    if (label->pixmap().deviceIndependentSize().toSize() == label->size()) {
        const QImage sharp = grabOverDrawing(label, picture, 4 * label->devicePixelRatioF(), fill);
        if (!sharp.isNull()) return sharp;
    }
    return grabWidget(label, {}, fill);
}

QRect glyphBox(const QLabel* l) { return glyphBox(l, l->contentsRect()); }

QRect glyphBox(const QLabel* l, const QRect& c) {
    const QString t = l->text();
    if (t.contains('<') || t.contains('\n') || l->wordWrap()) return c.adjusted(1, 1, -1, -1);
    const QFontMetrics fm(l->font());
    const Qt::Alignment align = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    const QRect line = QStyle::alignedRect(l->layoutDirection(), align, QSize(fm.horizontalAdvance(t), fm.height()), c);
    return fm.tightBoundingRect(t).translated(line.left(), line.top() + fm.ascent()) & c;
}

QRect pixmapRect(const QLabel* l) {
    const QPixmap pm = l->pixmap();
    return QStyle::alignedRect(l->layoutDirection(), QStyle::visualAlignment(l->layoutDirection(), l->alignment()),
                               (QSizeF(pm.size()) / pm.devicePixelRatio()).toSize(), l->contentsRect());
}

bool isInk(QRgb c, QRgb ground) {
    return qAlpha(c) >= 160 && (qAlpha(ground) < 128 || std::abs(qGray(c) - qGray(ground)) > 100);
}

QImage reflection(const QImage& img, int height) {
    if (img.isNull() || height <= 0) return {};
    const QSizeF pts = pointSize(img);
    const int w = int(pts.width());
    if (w <= 0) return {};
    QImage src = img.scaled(w, std::max(1, int(pts.height())), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    src.setDevicePixelRatio(1);
    QImage out(w, height, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    // Mirrored: the source's bottom row is the top row here.
    p.translate(0, src.height());
    p.scale(1, -1);
    p.drawImage(0, 0, src);
    p.resetTransform();
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, QColor(0, 0, 0, 255));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(out.rect(), g);
    return out;
}

QImage roundedBorder(const QImage& img, const QColor& colour, double width, double radius) {
    if (img.isNull()) return {};
    QImage out(img.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(out.rect()), radius, radius);
    p.setClipPath(path);
    QImage src = img;
    src.setDevicePixelRatio(1);
    p.drawImage(0, 0, src);
    if (width > 0) {
        // The border lies inside the clip, so it is drawn twice as wide.
        p.setPen(QPen(colour, width * 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    return out;
}

QImage whiteToTransparent(const QImage& img) {
    if (img.isNull()) return {};
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QImage flat = img;
    flat.setDevicePixelRatio(1);
    flat.convertToFormat(QImage::Format_RGB32).save(&buf, "JPEG", 100);
    QImage out;
    if (!out.loadFromData(bytes, "JPEG")) return {};
    out = ohm::straightAlpha(out);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            if (qRed(p) >= 222 && qGreen(p) >= 222 && qBlue(p) >= 222) line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return out;
}

QImage aspectFit(const QImage& img, const QSize& box) {
    if (img.isNull() || box.isEmpty()) return {};
    const qreal dpr = img.devicePixelRatio();
    QImage out = img.scaled(box * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    out.setDevicePixelRatio(dpr);
    return out;
}

const QImage& roundedFrame(QSize size, qreal ratio, const QColor& pen, const QBrush& fill, qreal radius) {
    struct Kept {
        QSize size;
        qreal ratio, radius;
        QRgb pen;
        QBrush fill;
        QImage frame;
    };
    static std::vector<Kept> kept;
    for (const Kept& k : kept)
        if (k.size == size && k.ratio == ratio && k.radius == radius && k.pen == pen.rgba() && k.fill == fill)
            return k.frame;
    QImage frame(size * ratio, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(ratio);
    frame.fill(Qt::transparent);
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(pen, 1));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.end();
    if (kept.size() >= 8) kept.erase(kept.begin());
    kept.push_back({size, ratio, radius, pen.rgba(), fill, frame});
    return kept.back().frame;
}

QImage filled(const QColor& c, const QSize& size) {
    QImage out(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    out.fill(c);
    return out;
}

QImage tinted(const QImage& img, const QColor& colour) {
    if (img.isNull()) return {};
    QImage out = ohm::straightAlpha(img);
    const QRgb c = colour.rgb();
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) line[x] = (c & 0x00ffffff) | (line[x] & 0xff000000);
    }
    return out;
}

namespace {
// The most spans one blend of Qt's keeps on its own thread: it hands 96 or
// more to its threads; one less for a band's rows cut at both its ends.
constexpr int kSpansAlone = 94;
}  // namespace

bool copiesPixelForPixel(const QTransform& t, qreal ratio, const QPointF& at) {
    if (t.type() > QTransform::TxScale || t.m11() != ratio || t.m22() != ratio) return false;
    const QPointF to = t.map(at);
    return to.x() == std::round(to.x()) && to.y() == std::round(to.y());
}

bool shiftsByWholePixels(const QTransform& t) { return copiesPixelForPixel(t, 1, QPointF()); }

bool paintsOnWindow(const QPainter& p, const QWidget* w) {
    QBackingStore* store = w->backingStore();
    const QPaintEngine* engine = p.paintEngine();
    return store && engine && engine->paintDevice() == store->paintDevice();
}

std::optional<PixelsUnder> pixelsUnder(const QPainter& p) {
    QPaintEngine* engine = p.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return std::nullopt;
    auto* picture = static_cast<QImage*>(device);
    const QImage::Format f = picture->format();
    if ((f != QImage::Format_ARGB32_Premultiplied && f != QImage::Format_RGB32) || picture->devicePixelRatio() != 1)
        return std::nullopt;
    const QTransform t = p.deviceTransform();
    if (!shiftsByWholePixels(t)) return std::nullopt;
    return PixelsUnder{picture, picture->cacheKey() >> 32, QPoint(int(t.dx()), int(t.dy()))};
}

std::optional<WindowPixels> windowPixels(const QWidget* w, QPaintDevice* redirected, const QPoint& offset,
                                         bool shared) {
    QBackingStore* store = w->backingStore();
    if (shared || !store || !redirected || redirected != store->paintDevice() || redirected->devType() != QInternal::Image)
        return std::nullopt;
    auto* picture = static_cast<QImage*>(redirected);
    const QImage::Format f = picture->format();
    if ((f != QImage::Format_ARGB32_Premultiplied && f != QImage::Format_RGB32) || picture->devicePixelRatio() != 1 ||
        !picture->isDetached())
        return std::nullopt;
    QPaintEngine* engine = picture->paintEngine();
    if (!engine || engine->isActive()) return std::nullopt;
    const QRect all(QPoint(), picture->size());
    QRegion clip = engine->systemClip();
    // Mostly within the picture already: cut to it only where it is not.
    if (clip.isEmpty()) clip = QRegion(all);
    else if (!all.contains(clip.boundingRect())) clip &= all;
    // The painter moves the widget's points by minus the offset it is given.
    return WindowPixels{picture, -offset, std::move(clip)};
}

namespace {
// Each rect of the paint's part within `r` (the picture's pixels).
template <class Each>
void withinClip(const WindowPixels& to, const QRect& r, Each each) {
    if (to.clip.rectCount() == 1) {
        if (const QRect c = r & to.clip.boundingRect(); !c.isEmpty()) each(c);
        return;
    }
    for (const QRect& c : to.clip)
        if (const QRect in = r & c; !in.isEmpty()) each(in);
}

// `n` pixels of `from` (its first alone, repeated, where `step` is 0) stored
// over `to` only where they differ, a cache line of the window's pixels at a
// time: each line stored is taken back from the window system's reading of it.
void storeChanges(quint32* to, const quint32* from, int step, int n) {
    int x = 0;
    // Up to a line's start, pixel by pixel.
    const int head = std::min(n, int(((64 - (reinterpret_cast<quintptr>(to) & 63)) & 63) / 4));
    for (; x < head; ++x)
        if (to[x] != from[x * step]) to[x] = from[x * step];
#if defined(__SSE2__)
    for (; x + 16 <= n; x += 16) {
        auto* d = reinterpret_cast<__m128i*>(to + x);
        const quint32* f = from + x * step;
        __m128i v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = step ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(f + 4 * i)) : _mm_set1_epi32(int(*f));
        const __m128i same = _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi32(_mm_load_si128(d), v[0]), _mm_cmpeq_epi32(_mm_load_si128(d + 1), v[1])),
                                           _mm_and_si128(_mm_cmpeq_epi32(_mm_load_si128(d + 2), v[2]), _mm_cmpeq_epi32(_mm_load_si128(d + 3), v[3])));
        if (_mm_movemask_epi8(same) == 0xffff) continue;
        for (int i = 0; i < 4; ++i) _mm_store_si128(d + i, v[i]);
    }
#endif
    for (; x < n; ++x)
        if (to[x] != from[x * step]) to[x] = from[x * step];
}
}  // namespace

void copyOpaque(const WindowPixels& to, const QPoint& at, const QImage& from, const QRect& part) {
    const QRect source = part & from.rect();
    if (source.isEmpty()) return;
    const QPoint shift = to.origin + at - source.topLeft();  // from the source's pixels to the picture's
    uchar* bits = const_cast<uchar*>(to.picture->constBits());
    const qsizetype line = to.picture->bytesPerLine();
    withinClip(to, source.translated(shift), [&](const QRect& c) {
        if (to.changesOnly) {
            for (int y = c.top(); y <= c.bottom(); ++y)
                storeChanges(reinterpret_cast<quint32*>(bits + y * line) + c.left(),
                             reinterpret_cast<const quint32*>(from.constScanLine(y - shift.y())) + (c.left() - shift.x()), 1, c.width());
            return;
        }
        // A column a few pixels wide (the edge around a band) a pixel at a
        // time: a call to copy a pixel or two costs more than the copy.
        if (c.width() <= 4) {
            for (int y = c.top(); y <= c.bottom(); ++y) {
                auto* d = reinterpret_cast<quint32*>(bits + y * line) + c.left();
                const auto* f = reinterpret_cast<const quint32*>(from.constScanLine(y - shift.y())) + (c.left() - shift.x());
                for (int x = 0; x < c.width(); ++x) d[x] = f[x];
            }
            return;
        }
        for (int y = c.top(); y <= c.bottom(); ++y)
            std::memcpy(bits + y * line + qsizetype(c.left()) * 4, from.constScanLine(y - shift.y()) + qsizetype(c.left() - shift.x()) * 4,
                        size_t(c.width()) * 4);
    });
}

void fillOpaque(const WindowPixels& to, const QRect& r, QRgb colour) {
    uchar* bits = const_cast<uchar*>(to.picture->constBits());
    const qsizetype line = to.picture->bytesPerLine();
    const quint32 px = colour | 0xff000000u;
    withinClip(to, r.translated(to.origin), [&](const QRect& c) {
        for (int y = c.top(); y <= c.bottom(); ++y) {
            auto* row = reinterpret_cast<quint32*>(bits + y * line) + c.left();
            if (to.changesOnly) {
                storeChanges(row, &px, 0, c.width());
                continue;
            }
            int x = 0;
#if defined(__SSE2__)
            // Eight pixels a step: a fill of the rows a page's ground takes
            // under a drawing went pixel by pixel.
            const __m128i four = _mm_set1_epi32(int(px));
            for (; x + 8 <= c.width(); x += 8) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), four);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x + 4), four);
            }
#endif
            std::fill(row + x, row + c.width(), px);
        }
    });
}

void invertOpaque(const WindowPixels& to, const QRect& r) {
    uchar* bits = const_cast<uchar*>(to.picture->constBits());
    const qsizetype line = to.picture->bytesPerLine();
    withinClip(to, r.translated(to.origin), [&](const QRect& c) {
        for (int y = c.top(); y <= c.bottom(); ++y) {
            auto* row = reinterpret_cast<quint32*>(bits + y * line) + c.left();
            for (int x = 0; x < c.width(); ++x) row[x] ^= 0x00ffffffu;
        }
    });
}

namespace {
// Each channel of x times a / 255, rounded as the painter rounds it.
inline quint32 byteMul(quint32 x, quint32 a) {
    quint32 t = (x & 0xff00ffu) * a;
    t = ((t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a;
    x = (x + ((x >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
    return x | t;
}
}  // namespace

void blendOverOpaque(const WindowPixels& to, const QPoint& at, const QImage& from, const QRect& part) {
    Q_ASSERT(from.format() == QImage::Format_ARGB32_Premultiplied);
    const QRect source = part & from.rect();
    if (source.isEmpty()) return;
    const QPoint shift = to.origin + at - source.topLeft();
    uchar* bits = const_cast<uchar*>(to.picture->constBits());
    const qsizetype line = to.picture->bytesPerLine();
    withinClip(to, source.translated(shift), [&](const QRect& c) {
        for (int y = c.top(); y <= c.bottom(); ++y) {
            auto* d = reinterpret_cast<quint32*>(bits + y * line) + c.left();
            const auto* s = reinterpret_cast<const quint32*>(from.constScanLine(y - shift.y())) + (c.left() - shift.x());
            int x = 0;
#if defined(__SSE2__)
            // Four pixels a step, the same products: most of a slanted
            // word's box is clear, and a step of four clear ones is skipped.
            const __m128i rb = _mm_set1_epi32(0x00ff00ff), half = _mm_set1_epi16(0x80), zero = _mm_setzero_si128();
            const __m128i alphas = _mm_set1_epi32(int(0xff000000u));
            for (; x + 4 <= c.width(); x += 4) {
                const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
                if (_mm_movemask_epi8(_mm_cmpeq_epi32(sv, zero)) == 0xffff) continue;
                // Four opaque ones (a groove's or a band's inside) are the source's own.
                const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
                if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sv, alphas), alphas)) == 0xffff) {
                    if (!to.changesOnly || _mm_movemask_epi8(_mm_cmpeq_epi32(sv, dv)) != 0xffff)
                        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), sv);
                    continue;
                }
                // 255 - the source's alpha in both 16-bit lanes of each pixel.
                __m128i a = _mm_srli_epi32(_mm_andnot_si128(sv, alphas), 24);
                a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
                __m128i ag = _mm_mullo_epi16(_mm_srli_epi16(dv, 8), a);
                __m128i lo = _mm_mullo_epi16(_mm_and_si128(dv, rb), a);
                lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), half), 8);
                ag = _mm_andnot_si128(rb, _mm_add_epi16(_mm_add_epi16(ag, _mm_srli_epi16(ag, 8)), half));
                const __m128i out = _mm_add_epi32(sv, _mm_or_si128(ag, lo));
                if (!to.changesOnly || _mm_movemask_epi8(_mm_cmpeq_epi32(out, dv)) != 0xffff)
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), out);
            }
#endif
            for (; x < c.width(); ++x) {
                const quint32 p = s[x];
                if (!p) continue;
                const quint32 out = p >= 0xff000000u ? p : p + byteMul(d[x], 255 - (p >> 24));
                if (!to.changesOnly || out != d[x]) d[x] = out;
            }
        }
    });
}

void standOnGround(QWidget* w, const QRegion& region, const std::optional<QColor>& ground, const std::optional<WindowPixels>& to) {
    const bool opaque = w->testAttribute(Qt::WA_OpaquePaintEvent);
    if (opaque && ground) {
        if (to) {
            for (const QRect& r : region) fillOpaque(*to, r, ground->rgb());
        } else {
            QPainter p(w);
            for (const QRect& r : region) p.fillRect(r, *ground);
        }
    }
    if (ground.has_value() == opaque) return;
    w->setAttribute(Qt::WA_OpaquePaintEvent, ground.has_value());
    if (!ground) QMetaObject::invokeMethod(w, [w] { w->update(); }, Qt::QueuedConnection);
}

// Each row from both ends to its first painted pixel: a glyph's mask is
// taken on a buffer mostly clear, once per glyph and sub-pixel place.
QRect paintedBounds(const QImage& img) {
    const int w = img.width(), h = img.height();
    const qsizetype stride = img.bytesPerLine();
    const uchar* bits = img.constBits();
    int left = w, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const quint32*>(bits + y * stride);
        int x = 0;
        while (x < w && !row[x]) ++x;
        if (x == w) continue;
        int r = w - 1;
        while (!row[r]) --r;
        left = std::min(left, x), right = std::max(right, r);
        if (top < 0) top = y;
        bottom = y;
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

quint64 eventLoopTurn() {
    static quint64 turn = 0;
    static QPointer<QAbstractEventDispatcher> counted;
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
    if (d && d != counted) {
        counted = d;
        QObject::connect(d, &QAbstractEventDispatcher::awake, d, [] { ++turn; });
    }
    return turn;
}

void drawInBands(QPainter& p, const QPoint& at, const QImage& img, const QRect& exposed) {
    const qreal ratio = img.devicePixelRatio();
    // Fewer device rows than Qt splits among its threads: fewer picture rows
    // where the screen scales the picture up.
    const qreal scale = std::abs(p.deviceTransform().m22()) / ratio;
    const int kBand = std::max(1, int((kSpansAlone - 1) / std::max(1.0, scale)));
    // The image's pixels under `exposed`, widened to whole points.
    QRect part = img.rect();
    if (!exposed.isNull()) {
        const QRect pts = exposed.translated(-at);
        const int step = std::max(1, int(std::ceil(ratio)));
        part &= QRect(int(std::floor(pts.x() * ratio)) - step, int(std::floor(pts.y() * ratio)) - step,
                      int(std::ceil(pts.width() * ratio)) + 2 * step, int(std::ceil(pts.height() * ratio)) + 2 * step);
        if (part.isEmpty()) return;
    }
    for (int y = part.top(); y <= part.bottom(); y += kBand) {
        const int rows = std::min(kBand, part.bottom() + 1 - y);
        p.drawImage(QPointF(at) + QPointF(part.x() / ratio, y / ratio), img, QRectF(part.x(), y, part.width(), rows));
    }
}

void inRowBands(QPainter& p, const QRectF& target, const std::function<void()>& draw) {
    const QTransform to = p.deviceTransform();
    if (to.type() > QTransform::TxScale) return draw();
    const QRectF onDevice = to.mapRect(target);
    // A row is one span, or three where soft sides fall between pixels.
    const bool softSides = p.testRenderHint(QPainter::Antialiasing) &&
                           (onDevice.left() != std::round(onDevice.left()) || onDevice.right() != std::round(onDevice.right()));
    const int kBand = softSides ? kSpansAlone / 3 : kSpansAlone;
    // Only the rows the painter's clip lets through cost spans.
    QRect rows = onDevice.toAlignedRect();
    if (rows.height() > kBand && p.hasClipping()) rows &= to.mapRect(p.clipBoundingRect()).toAlignedRect();
    if (rows.height() <= kBand) return draw();
    // Each band's clip maps back onto whole device rows, so the bands meet
    // without a row painted twice or left out: its top and bottom an eighth
    // of a pixel within them, whichever way the rounding of the way back
    // goes. Its sides stand clear of the drawing: a row cut otherwise than
    // in one draw may blend its pixels a shade apart.
    const QTransform from = to.inverted();
    constexpr qreal kIn = 0.125;
    for (int y = rows.top(); y <= rows.bottom(); y += kBand) {
        const int n = std::min(kBand, rows.bottom() + 1 - y);
        p.save();
        p.setClipRect(from.mapRect(QRectF(rows.x() - 2, y + kIn, rows.width() + 4, n - 2 * kIn)), Qt::IntersectClip);
        draw();
        p.restore();
    }
}

void paintByRects(QPainter& p, const QRegion& region, const std::function<void(const QRect&)>& paint, const QRect& bounds, int most) {
    const bool within = !bounds.isNull();
    const QRect all = region.boundingRect();
    // Each rect costs a clip and a draw of its own: past a few (the stripes
    // of labels side by side), one paint under the whole region costs less.
    if (region.rectCount() == 1 || region.rectCount() > most) {
        if (within && !bounds.contains(all)) p.setClipRect(bounds, Qt::IntersectClip);
        if (!(within ? all & bounds : all).isEmpty()) paint(within ? all & bounds : all);
        return;
    }
    for (QRect r : region) {
        if (within) r &= bounds;
        if (r.isEmpty()) continue;
        p.setClipRect(r);
        paint(r);
    }
}

}  // namespace ohm::ImageOps
