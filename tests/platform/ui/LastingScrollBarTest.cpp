// A scroll bar under lasting palettes paints what Qt's own bar paints, in
// every look it comes back to, whether drawn anew or copied from a kept picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>

#include <memory>

#include "platform/ui/LastingPalette.h"

namespace {

struct Look {
    Qt::Orientation orientation;
    QSize size;
    int maximum, page, value;
};

void setUp(QScrollBar& bar, const Look& l) {
    bar.resize(l.size);
    bar.setRange(0, l.maximum);
    bar.setPageStep(l.page);
    bar.setValue(l.value);
}

}  // namespace

TEST(LastingScrollBar, PaintsAsQtsOwnBarInEveryLookItComesBackTo) {
    const Look looks[] = {
        {Qt::Vertical, {14, 360}, 500, 300, 0},    {Qt::Vertical, {14, 360}, 500, 300, 137},
        {Qt::Vertical, {14, 360}, 500, 300, 500},  {Qt::Horizontal, {992, 14}, 2000, 900, 0},
        {Qt::Horizontal, {992, 14}, 2000, 900, 1100}, {Qt::Vertical, {14, 40}, 10, 1, 5},
    };
    for (const Qt::Orientation o : {Qt::Vertical, Qt::Horizontal}) {
        std::unique_ptr<QScrollBar> lasting(ohm::lastingScrollBar(o));
        QScrollBar plain(o);
        // Each look twice in turn, then all again: noted, kept, then copied.
        for (int round = 0; round < 3; ++round)
            for (const Look& l : looks) {
                if (l.orientation != o) continue;
                for (int again = 0; again < 2; ++again) {
                    setUp(*lasting, l);
                    setUp(plain, l);
                    const QImage got = lasting->grab().toImage().convertToFormat(QImage::Format_RGB32);
                    const QImage want = plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
                    EXPECT_EQ(got, want) << "round " << round << " value " << l.value << " size " << l.size.width() << "x"
                                         << l.size.height();
                }
            }
    }
}
