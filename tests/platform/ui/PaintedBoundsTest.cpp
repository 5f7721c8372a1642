// The bounds of a picture's painted pixels, found from both ends of each
// row: a pixel at any edge, one alone, or only alpha, is inside them.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "platform/ui/ImageOps.h"

using ohm::ImageOps::paintedBounds;

TEST(PaintedBounds, EveryPaintedPixelInsideClearOutside) {
    struct Case {
        const char* name;
        std::vector<QPoint> painted;
        QRect bounds;
    } cases[] = {
        {"clear", {}, QRect()},
        {"one pixel inside", {{5, 3}}, QRect(5, 3, 1, 1)},
        {"the four corners", {{0, 0}, {12, 0}, {0, 8}, {12, 8}}, QRect(0, 0, 13, 9)},
        {"right edge of one row, left of a lower one", {{12, 2}, {1, 6}}, QRect(1, 2, 12, 5)},
        {"two pixels of one row", {{3, 4}, {9, 4}}, QRect(3, 4, 7, 1)},
    };
    for (const Case& c : cases) {
        // Rows longer than the picture, their ends painted: not the picture's pixels.
        constexpr int kStride = 16;
        std::vector<quint32> buffer(size_t(kStride) * 9, 0xffffffffu);
        QImage img(reinterpret_cast<uchar*>(buffer.data()), 13, 9, kStride * 4, QImage::Format_ARGB32_Premultiplied);
        img.fill(0u);
        for (const QPoint& p : c.painted) img.setPixel(p, 0x01000000u);  // alpha alone
        EXPECT_EQ(paintedBounds(img), c.bounds) << c.name;
    }
}
