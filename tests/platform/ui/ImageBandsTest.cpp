// A tall picture copied in bands of rows, all of it or only the part a paint
// exposes: the same pixels as one plain copy, in every band and at every
// device pixel ratio.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdlib>

#include "platform/ui/ImageOps.h"

using namespace ohm;

namespace {

// Every pixel different from its neighbours, so a band off by a row shows.
QImage noise(QSize pixels, qreal ratio) {
    QImage img(pixels, QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator gen(7);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) line[x] = gen.generate() | 0xff000000u;
    }
    img.setDevicePixelRatio(ratio);
    return img;
}

QImage canvas(qreal ratio) {
    QImage out(QSize(200, 240) * ratio, QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(ratio);
    out.fill(Qt::white);
    return out;
}

struct Case {
    qreal ratio;
    QPoint at;
    QRect exposed;  // null: the whole picture
};

}  // namespace

TEST(ImageBands, SamePixelsAsOneCopyUnderWhatIsExposed) {
    const Case cases[] = {
        {1, {5, 7}, {}},
        {2, {5, 7}, {}},
        {1, {5, 7}, {20, 70, 41, 100}},   // across band edges
        {2, {3, 11}, {0, 0, 60, 15}},     // from outside the picture
        {2, {3, 11}, {30, 150, 200, 90}}, // past its right and bottom
        {1, {0, 0}, {10, 64, 10, 1}},     // one row
        {1, {0, 0}, {10, 93, 10, 2}},     // across a band's edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << " exposed " << c.exposed.x() << ","
                                        << c.exposed.y() << " " << c.exposed.width() << "x" << c.exposed.height());
        const QImage img = noise(QSize(150, 210) * c.ratio, c.ratio);
        QImage whole = canvas(c.ratio), bands = canvas(c.ratio);
        {
            QPainter p(&whole);
            if (!c.exposed.isNull()) p.setClipRect(c.exposed);
            p.drawImage(c.at, img);
        }
        {
            QPainter p(&bands);
            if (!c.exposed.isNull()) p.setClipRect(c.exposed);
            ImageOps::drawInBands(p, c.at, img, c.exposed);
        }
        EXPECT_EQ(whole, bands);
    }
}

// A picture of one pixel a point on a screen of two: the bands are fewer
// picture rows, and meet as one draw does.
TEST(ImageBands, UpscaledByTheScreenAsInOneDraw) {
    const QImage img = noise({150, 210}, 1);
    for (const QRect& exposed : {QRect(), QRect(20, 50, 41, 120)}) {
        QImage whole = canvas(2), bands = canvas(2);
        {
            QPainter p(&whole);
            if (!exposed.isNull()) p.setClipRect(exposed);
            p.drawImage(QPoint(5, 7), img);
        }
        {
            QPainter p(&bands);
            if (!exposed.isNull()) p.setClipRect(exposed);
            ImageOps::drawInBands(p, {5, 7}, img, exposed);
        }
        EXPECT_EQ(whole, bands);
    }
}

TEST(ImageBands, NothingDrawnWhereNothingOfItIsExposed) {
    const QImage img = noise({150, 210}, 1);
    QImage out = canvas(1);
    {
        QPainter p(&out);
        ImageOps::drawInBands(p, {5, 7}, img, {160, 0, 30, 30});
    }
    EXPECT_EQ(out, canvas(1));
}

// A picture painted a rect of the exposed region at a time, as one paint
// under the whole region: every pixel once, none outside the region or the
// bounds. Half-transparent, so a pixel blended twice shows too.
TEST(ImageBands, PaintedByRectsAsUnderTheWholeRegion) {
    QImage img = noise({150, 210}, 1);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) line[x] = qPremultiply((line[x] & 0x00ffffffu) | 0x80000000u);
    }
    const auto rects = [](std::initializer_list<QRect> rs) {
        QRegion r;
        for (const QRect& x : rs) r += x;
        return r;
    };
    const struct {
        QRegion region;
        QRect bounds;
        int most = 4;
    } cases[] = {
        {rects({{20, 30, 50, 40}}), {}},
        {rects({{20, 30, 50, 40}, {30, 120, 60, 30}}), {}},                        // a band and its name
        {rects({{10, 40, 30, 14}, {60, 40, 30, 14}, {110, 40, 30, 14}}), {}},     // labels side by side
        {rects({{10, 40, 30, 14}, {20, 44, 30, 20}, {60, 30, 50, 40}}), {}},      // overlapping: stripes
        {rects({{0, 0, 60, 80}, {100, 150, 100, 90}}), {5, 7, 120, 160}},         // cut by the bounds
        {rects({{0, 0, 60, 80}, {40, 20, 60, 80}, {80, 60, 60, 80}}), {5, 7, 120, 160}},
        {rects({{0, 0, 60, 80}, {40, 20, 60, 80}, {80, 60, 60, 80}}), {5, 7, 120, 160}, 16},  // each rect alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.region.rectCount() << " rects");
        QImage whole = canvas(1), byRects = canvas(1);
        {
            QPainter p(&whole);
            p.setClipRegion(c.region);
            if (!c.bounds.isNull()) p.setClipRect(c.bounds, Qt::IntersectClip);
            p.drawImage(QPoint(5, 7), img);
        }
        {
            QPainter p(&byRects);
            p.setClipRegion(c.region);
            ImageOps::paintByRects(p, c.region, [&](const QRect& r) { ImageOps::drawInBands(p, {5, 7}, img, r); }, c.bounds, c.most);
        }
        EXPECT_EQ(whole, byRects);
    }
}

namespace {
// The largest difference of one channel between two pictures of one size.
int mostApart(const QImage& a, const QImage& b) {
    int most = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            for (int shift : {0, 8, 16, 24}) most = std::max(most, std::abs(int((pa[x] >> shift) & 0xff) - int((pb[x] >> shift) & 0xff)));
    }
    return most;
}
}  // namespace

// A fill with soft edges and a picture scaled over it, drawn a band of device
// rows at a time, as in one draw: no seam, no row twice, at fractional edges
// and scales; half-transparent, so a row blended twice shows. Where a band
// starts, Qt's soft edges may round a shade apart, as under any clip.
TEST(ImageBands, ScaledPictureAndSoftFillInRowBandsAsInOneDraw) {
    QImage pic = noise({50, 157}, 1);
    for (int y = 0; y < pic.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(pic.scanLine(y));
        for (int x = 0; x < pic.width(); ++x) line[x] = qPremultiply((line[x] & 0x00ffffffu) | 0x90000000u);
    }
    const struct {
        qreal ratio;
        QTransform world;
        QRectF target;
        QRect clip = {};  // none when null
    } cases[] = {
        {1, {}, {20, 10, 50, 160}},
        {1, QTransform::fromTranslate(0.4, 0.3), {20.25, 10.5, 50.5, 160.7}},
        {1.5, {}, {20.25, 10.5, 50.5, 150.7}},
        {2, QTransform::fromScale(0.93, 0.87), {12.3, 3.6, 48.2, 200.1}},
        {1, {}, {20, 10, 50, 40}},  // within one band
        {1, QTransform().rotate(5), {20, 10, 50, 160}},  // turned: one draw
        {1.5, {}, {20.25, 10.5, 50.5, 150.7}, {0, 30, 200, 100}},  // the clip's rows only
        {2, {}, {20.25, 10.5, 50.5, 150.7}, {0, 100, 200, 20}},    // within one band of them
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << " target " << c.target.y() << " " << c.target.height());
        QImage whole = canvas(c.ratio), bands = canvas(c.ratio);
        const auto draw = [&](QPainter& p) {
            p.fillRect(c.target, QColor(30, 120, 200, 160));
            p.drawImage(c.target, pic);
        };
        for (QImage* out : {&whole, &bands}) {
            QPainter p(out);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.setWorldTransform(c.world);
            if (!c.clip.isNull()) p.setClipRect(c.clip);
            if (out == &whole) draw(p);
            else ImageOps::inRowBands(p, c.target, [&] { draw(p); });
        }
        EXPECT_LE(mostApart(whole, bands), 1);
    }
}
