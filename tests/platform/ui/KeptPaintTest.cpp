#include <gtest/gtest.h>

#include <QPainter>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>

#include <functional>
#include <QTest>

#include "SameFrame.h"
#include "platform/ui/KeptPaint.h"

namespace {

using namespace ohm;

// Draws a disc in its colour, counting its drawings, and keeps them.
struct Disc : QWidget {
    QColor colour = Qt::darkBlue;
    int drawings = 0;
    KeptPaint kept;
    using QWidget::QWidget;
    void showEvent(QShowEvent* e) override {
        QWidget::showEvent(e);
        kept.shown();
    }
    void hideEvent(QHideEvent* e) override {
        QWidget::hideEvent(e);
        kept.hidden(this);
    }
    void paintEvent(QPaintEvent*) override {
        QPoint offset;
        QPaintDevice* device = redirected(&offset);
        if (kept.copied(this, device, offset, sharedPainter(), [this](KeptPaint::Key& k) { k << int(colour.rgba()); }))
            return;
        ++drawings;
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(colour);
            p.drawEllipse(rect().adjusted(2, 2, -2, -2));
        }
        kept.drawn();
    }
};

void setGround(QWidget& w, const QColor& c) {
    QPalette pal = w.palette();
    pal.setColor(QPalette::Window, c);
    w.setPalette(pal);
}

struct Window {
    QWidget window;
    Disc* disc = new Disc(&window);
    Window() {
        setGround(window, QColor(250, 250, 240));
        window.resize(200, 200);
        disc->setGeometry(20, 20, 120, 100);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QImage shown() { return test::shownIn(window, disc); }
    void hideThen(const std::function<void()>& change) {
        disc->hide();
        test::shownIn(window, disc);
        change();
        disc->show();
    }
};

// Shown again as it was left, it copies what it drew; a change of what it
// draws from or of the ground under it while hidden draws it anew.
TEST(KeptPaint, CopiesOnlyWhatWasDrawnFromTheSame) {
    struct Case {
        const char* what;
        std::function<void(Window&)> change;
        bool drawsAgain;
    };
    const Case cases[] = {
        {"nothing", [](Window&) {}, false},
        {"its colour", [](Window& w) { w.disc->colour = Qt::red; }, true},
        {"the ground", [](Window& w) { setGround(w.window, Qt::yellow); }, true},
        {"its size", [](Window& w) { w.disc->resize(100, 100); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window w;
        w.shown();
        ASSERT_EQ(w.disc->drawings, 1);
        w.hideThen([&] { c.change(w); });
        const QImage again = w.shown();
        if (c.drawsAgain) EXPECT_GT(w.disc->drawings, 1);
        else EXPECT_EQ(w.disc->drawings, 1);
        w.disc->update();
        EXPECT_TRUE(again == w.shown()) << "as a paint anew draws it";
    }
}

// A paint for a change while shown draws and keeps nothing: the drawing
// kept is the one that followed the show.
TEST(KeptPaint, KeepsTheFirstPaintAfterEachShow) {
    Window w;
    const QImage blue = w.shown();
    w.disc->colour = Qt::red;
    w.disc->update();
    w.shown();
    w.hideThen([&] { w.disc->colour = Qt::darkBlue; });
    EXPECT_TRUE(w.shown() == blue);
    EXPECT_EQ(w.disc->drawings, 2);
    w.hideThen([] {});
    w.hideThen([&] { w.disc->colour = Qt::red; });
    w.shown();
    EXPECT_EQ(w.disc->drawings, 3);
}

// Cut by a page scrolled, at its foot or its head, it keeps the part it
// shows (into the room made ahead, where it was built ahead), and draws
// again where the page shows another part.
TEST(KeptPaint, KeepsThePartAScrolledPageShows) {
    struct Case {
        int top, scrolled;
        bool ahead;
    };
    for (const Case c : {Case{100, 0, false}, Case{50, 60, false}, Case{50, 60, true}, Case{100, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.top << " " << c.scrolled << " " << c.ahead);
        QWidget window;
        setGround(window, QColor(250, 250, 240));
        window.resize(200, 150);
        auto* area = new QScrollArea(&window);
        area->setFrameShape(QFrame::NoFrame);
        area->setGeometry(0, 0, 200, 150);
        auto* page = new QWidget;
        page->resize(180, 400);
        auto* disc = new Disc(page);
        disc->setGeometry(10, c.top, 120, 100);
        area->setWidget(page);
        area->viewport()->setAutoFillBackground(false);
        area->verticalScrollBar()->setValue(c.scrolled);
        if (c.ahead) disc->hide();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        if (c.ahead) {
            // As a screen built ahead: shown unpainted, hidden, then shown.
            disc->setUpdatesEnabled(false);
            disc->show();
            disc->hide();
            disc->setUpdatesEnabled(true);
            disc->show();
        }
        const QImage first = test::shownIn(window, disc);
        const int drawn = disc->drawings;
        disc->hide();
        test::shownIn(window, disc);
        disc->show();
        EXPECT_TRUE(test::shownIn(window, disc) == first);
        EXPECT_EQ(disc->drawings, drawn);
        disc->update();
        EXPECT_TRUE(test::shownIn(window, disc) == first) << "as drawn anew";
        disc->hide();
        area->verticalScrollBar()->setValue(c.scrolled + 30);
        test::shownIn(window, disc);
        disc->show();
        const QImage scrolled = test::shownIn(window, disc);
        EXPECT_GT(disc->drawings, drawn + 1);
        disc->update();
        EXPECT_TRUE(test::shownIn(window, disc) == scrolled);
    }
}

}  // namespace
