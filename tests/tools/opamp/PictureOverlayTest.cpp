// The overlay over a circuit's picture: its layer scaled to the picture as
// drawn once, and a repaint of a few rects of it (a value changed under it)
// copying those rects of that, pixel for pixel as the layer drawn over all.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "tools/opamp/OpAmpScreen.h"

namespace {

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Half-transparent rings and stripes (at twice the size shown, or at that
// size): every rect of it blends a different part of the layer.
QImage layer(int scale) {
    QImage img(240 * scale, 160 * scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.scale(scale / 2.0, scale / 2.0);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < 12; ++k) {
        p.setPen(QPen(QColor::fromHsv(k * 30, 220, 200, 90 + k * 12), 3 + k % 4));
        p.drawEllipse(QPointF(40 + k * 37, 30 + k * 23), 25 + k * 3, 18 + k * 2);
        p.fillRect(QRectF(k * 40 + 5.5, 0, 7, 320), QColor(20, 160, 60, 40 + k * 10));
    }
    return img;
}

}  // namespace

TEST(PictureOverlay, ARepaintInPartShowsTheLayerAsDrawnOverAll) {
    for (const int scale : {2, 1}) {
        SCOPED_TRACE(scale);
        QWidget window;
        window.resize(300, 200);
        auto* picture = new QLabel(&window);
        picture->setGeometry(0, 0, 300, 200);
        picture->setAlignment(Qt::AlignCenter);
        QPixmap drawing(240, 160);
        drawing.fill(QColor(250, 245, 230));
        picture->setPixmap(drawing);
        auto* overlay = new PictureOverlay;
        overlay->attach(picture);
        const QImage shown = layer(scale);
        overlay->setLayer(shown);
        window.show();
        settle();
        auto* pixels = dynamic_cast<QImage*>(window.backingStore()->paintDevice());
        ASSERT_TRUE(pixels);
        ASSERT_EQ(overlay->geometry(), QRect(30, 20, 240, 160));

        // The whole overlay: the layer scaled over the drawing, as drawImage draws it.
        QImage expected = drawing.toImage().convertToFormat(pixels->format());
        {
            QPainter p(&expected);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(expected.rect(), shown);
        }
        EXPECT_EQ(pixels->copy(overlay->geometry()), expected);

        // A few rects of it again, one of them at its edge, two and three in one update.
        const QImage whole = pixels->copy();
        for (const QRegion& part : {QRegion(37, 21, 50, 30), QRegion(0, 150, 240, 10) + QRect(200, 3, 17, 90),
                                    QRegion(QRect(1, 1, 3, 3)) + QRect(120, 80, 9, 11) + QRect(60, 100, 40, 5)}) {
            overlay->update(part);
            settle();
            EXPECT_EQ(*pixels, whole) << part.boundingRect().x() << "," << part.boundingRect().y();
        }
    }
}
