// A scroll bar under lasting palettes paints what Qt's own bar paints, in
// every look it comes back to, whether drawn anew or copied from a kept picture.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QWidget>

#include <memory>

#include "platform/ui/LastingPalette.h"
#include "tests/support/SameFrame.h"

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

// A bar keeps its own picture as it shows: shown again as it went, or after
// its page changed while hidden, or changed while shown (its range back and
// forth), the window shows what Qt's own bar paints.
TEST(LastingScrollBar, ShownAgainShowsItsLookOfNowInTheWindow) {
    struct Step {
        Look look;
        bool hidden;  // hidden, set, shown again; else set while shown
    };
    const Step steps[] = {
        {{Qt::Vertical, {14, 360}, 500, 300, 0}, true},   {{Qt::Vertical, {14, 360}, 500, 300, 0}, true},
        {{Qt::Vertical, {14, 360}, 800, 300, 0}, true},   {{Qt::Vertical, {14, 360}, 500, 300, 0}, true},
        {{Qt::Vertical, {14, 360}, 500, 300, 120}, false}, {{Qt::Vertical, {14, 360}, 500, 300, 120}, true},
        {{Qt::Vertical, {14, 300}, 500, 300, 120}, true},
        // A range that changes while shown and back, as keys give a page and
        // take it back: drawn into its picture as first seen, then copied;
        // then scrolled.
        {{Qt::Vertical, {14, 300}, 900, 300, 120}, false}, {{Qt::Vertical, {14, 300}, 500, 300, 120}, false},
        {{Qt::Vertical, {14, 300}, 900, 300, 120}, false}, {{Qt::Vertical, {14, 300}, 500, 300, 120}, false},
        {{Qt::Vertical, {14, 300}, 900, 300, 200}, false},
    };
    QWidget window;
    window.resize(200, 420);
    std::unique_ptr<QScrollBar> owned(ohm::lastingScrollBar(Qt::Vertical));
    QScrollBar* bar = owned.release();
    bar->setParent(&window);
    bar->move(20, 20);
    QScrollBar plain(Qt::Vertical);
    window.show();
    int k = 0;
    for (const Step& s : steps) {
        if (s.hidden) bar->hide();
        setUp(*bar, s.look);
        if (s.hidden) bar->show();
        setUp(plain, s.look);
        const QImage got = ohm::test::shownIn(window, bar).convertToFormat(QImage::Format_RGB32);
        const QImage want = plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(got, want) << "step " << k;
        ++k;
    }
}

// Its size is Qt's own bar's, through another style or font set on it: what
// it measured before is not kept past them.
TEST(LastingScrollBar, MeasuresAsQtsOwnBarThroughStyleAndFont) {
    struct Wider : QProxyStyle {
        int extent;
        explicit Wider(int e) : extent(e) {}
        int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
            return m == PM_ScrollBarExtent ? extent : QProxyStyle::pixelMetric(m, o, w);
        }
    };
    Wider wide(31), wider(47);
    for (const Qt::Orientation o : {Qt::Vertical, Qt::Horizontal}) {
        std::unique_ptr<QScrollBar> lasting(ohm::lastingScrollBar(o));
        QScrollBar plain(o);
        EXPECT_EQ(lasting->sizeHint(), plain.sizeHint());
        for (QStyle* s : {static_cast<QStyle*>(&wide), static_cast<QStyle*>(&wider)}) {
            lasting->setStyle(s);
            plain.setStyle(s);
            EXPECT_EQ(lasting->sizeHint(), plain.sizeHint());
            EXPECT_EQ(lasting->sizeHint(), plain.sizeHint());  // asked again, as kept
        }
        QFont big = plain.font();
        big.setPixelSize(40);
        lasting->setFont(big);
        plain.setFont(big);
        EXPECT_EQ(lasting->sizeHint(), plain.sizeHint());
    }
}

// A bar that copies its kept picture covers its rect, and the page is not
// painted under it; in a look that leaves the page showing, it is, as under
// Qt's own bar. Either way the window shows the page and the bar drawn afresh.
TEST(LastingScrollBar, PageIsPaintedUnderItOnlyWhereItShowsThrough) {
    // Draws the slider alone: the groove leaves the page showing.
    struct GrooveLess : QProxyStyle {
        void drawComplexControl(ComplexControl c, const QStyleOptionComplex* o, QPainter* p, const QWidget* w) const override {
            if (c != CC_ScrollBar) return QProxyStyle::drawComplexControl(c, o, p, w);
            QStyleOptionSlider slider = *qstyleoption_cast<const QStyleOptionSlider*>(o);
            slider.subControls = SC_ScrollBarSlider;
            QProxyStyle::drawComplexControl(c, &slider, p, w);
        }
    } grooveLess;
    QWidget window;
    window.resize(200, 420);
    QPalette red = window.palette();
    red.setColor(QPalette::Window, QColor(200, 40, 40));
    window.setPalette(red);
    window.setAutoFillBackground(true);
    std::unique_ptr<QScrollBar> owned(ohm::lastingScrollBar(Qt::Vertical));
    QScrollBar* bar = owned.release();
    bar->setParent(&window);
    bar->setGeometry(20, 20, 14, 360);
    bar->setRange(0, 500);
    bar->setPageStep(300);
    window.show();
    struct Under : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) painted |= static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } under;
    window.installEventFilter(&under);
    const auto repainted = [&] {
        QCoreApplication::processEvents();
        under.painted = QRegion();
        bar->update();
        const QImage shown = ohm::test::shownIn(window, bar).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, window.grab(bar->geometry()).toImage().convertToFormat(QImage::Format_RGB32));
        return under.painted.intersects(bar->geometry());
    };
    // Its look shown again and again: kept, then copied.
    for (int shown = 0; shown < 3; ++shown) {
        bar->hide();
        bar->show();
        repainted();
    }
    EXPECT_FALSE(repainted());
    bar->setValue(120);  // a look not kept: Qt draws it, as it may leave the page showing
    EXPECT_TRUE(repainted());
    bar->setValue(0);
    EXPECT_FALSE(repainted());
    bar->setStyle(&grooveLess);
    for (int shown = 0; shown < 3; ++shown) {
        bar->hide();
        bar->show();
        EXPECT_TRUE(repainted()) << shown;
    }
    bar->setStyle(nullptr);
}
