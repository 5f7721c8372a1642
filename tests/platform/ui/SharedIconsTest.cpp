// An icon of a picture keeps its own pixmaps, yet draws as Qt's own icon of
// that picture does: scaled down in proportion, never up, greyed when disabled.
#include <gtest/gtest.h>

#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include "platform/ui/SharedIcons.h"

using namespace ohm;

namespace {
QImage picture(QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(200, 40, 90));
    p.drawEllipse(QRectF(1.5, 2.5, size.width() - 3, size.height() - 5));
    p.fillRect(QRect(0, 0, size.width() / 3, 2), QColor(10, 120, 250));
    return img;
}

QImage painted(const QIcon& icon, const QRect& rect, QIcon::Mode mode) {
    QImage img(QSize(90, 70), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    icon.paint(&p, rect, Qt::AlignCenter, mode);
    return img;
}
}  // namespace

TEST(SharedIcons, APictureIconDrawsAsQtsOwn) {
    struct Case {
        QSize picture, asked;
        QIcon::Mode mode;
    };
    const Case cases[] = {
        {{40, 30}, {40, 30}, QIcon::Normal},    // its own size: the picture itself
        {{80, 40}, {30, 30}, QIcon::Normal},    // smaller: in proportion
        {{20, 10}, {64, 64}, QIcon::Normal},    // larger: never scaled up
        {{40, 30}, {20, 20}, QIcon::Disabled},  // greyed by the style
        {{40, 30}, {40, 30}, QIcon::Active},
        {{40, 30}, {40, 30}, QIcon::Selected},
    };
    for (const Case& c : cases) {
        const QImage img = picture(c.picture);
        const QIcon ours = SharedIcons::ofPicture(img), qts(QPixmap::fromImage(img));
        SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height() << " at " << c.asked.width()
                                        << "x" << c.asked.height() << " mode " << int(c.mode));
        EXPECT_EQ(ours.actualSize(c.asked, c.mode), qts.actualSize(c.asked, c.mode));
        for (int again = 0; again < 2; ++again) {  // made, then as kept
            const QPixmap a = ours.pixmap(c.asked, 1.0, c.mode), b = qts.pixmap(c.asked, 1.0, c.mode);
            EXPECT_EQ(a.size(), b.size());
            EXPECT_EQ(a.devicePixelRatio(), b.devicePixelRatio());
            EXPECT_EQ(a.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                      b.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
        const QRect rect(QPoint(5, 4), c.asked);
        EXPECT_EQ(painted(ours, rect, c.mode), painted(qts, rect, c.mode));
    }
    EXPECT_TRUE(SharedIcons::ofPicture(QImage()).isNull());
    EXPECT_TRUE(SharedIcons::ofPicture(QPixmap()).isNull());
}
