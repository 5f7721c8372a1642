// Work the start does on other threads before its first frame: the font
// thread's queue, and the page background drawn ahead.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QPainter>
#include <QThread>
#include <QThreadPool>

#include <mutex>
#include <thread>
#include <vector>

#include "app/shell/FontWarmUp.h"
#include "app/shell/MainScreenParts.h"
#include "app/shell/ShellLook.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/TextAhead.h"
#include "TempDataDir.h"
#include "TestClock.h"

using namespace ohm;

TEST(FontThread, RunsWhatIsPostedInOrderOnOneThreadUntilFinished) {
    FontSettingsWarmUp fonts;
    fonts.wait();
    // Qt's fonts are not touched before the application is said to exist.
    EXPECT_FALSE(fonts.post([] {}));
    fonts.appReady();
    std::mutex lock;
    std::vector<int> order;
    std::vector<std::thread::id> on;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(fonts.post([&, i] {
            std::lock_guard hold(lock);
            order.push_back(i);
            on.push_back(std::this_thread::get_id());
        }));
    fonts.finish();
    // Finished means done: nothing runs after the application could be gone.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(on.size(), 3u);
    EXPECT_NE(on[0], std::this_thread::get_id());
    EXPECT_EQ(on[1], on[0]);
    EXPECT_EQ(on[2], on[0]);
    EXPECT_FALSE(fonts.post([] {}));
}

TEST(FontThread, TextWorkGoesToTheWorkerWhileItTakesIt) {
    std::vector<std::function<void()>> taken;
    bool open = true;
    TextAhead::setWorker([&](std::function<void()> work) {
        if (!open) return false;
        taken.push_back(std::move(work));
        return true;
    });
    int ran = 0;
    TextAhead::run({}, [&] { ++ran; });
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(ran, 0);
    taken[0]();
    EXPECT_EQ(ran, 1);
    open = false;
    TextAhead::run({}, [&] { ++ran; });
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(taken.size(), 1u);
    EXPECT_EQ(ran, 2);
    TextAhead::setWorker(nullptr);
}

namespace {
struct Page : QWidget {
    bool straight = false;  // into the window's pixels, as the main screen paints it
    void paintEvent(QPaintEvent*) override {
        QPoint offset;
        QPaintDevice* device = redirected(&offset);
        if (straight && GradientBackground::paintInto(this, device, offset, sharedPainter())) return;
        QPainter p(this);
        GradientBackground::paint(p, rect());
    }
};
}  // namespace

TEST(GradientBackground, DrawnAheadIsTheGradientDrawnInPlace) {
    test::TempDataDir data;
    auto setDark = [](bool on) { SettingsStore::standard().setBool(on, "UseDarkMode"); };
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        setDark(dark);
        Page own, ahead;
        for (Page* p : {&own, &ahead}) {
            p->resize(333, 217);
            p->show();
        }
        test::runFor(50);  // shown: the window has its pixels
        const QImage expected = own.grab().toImage();
        GradientBackground::paintAhead(&ahead);
        EXPECT_EQ(ahead.grab().toImage(), expected);
        // Only the next paint: later ones draw in place.
        EXPECT_EQ(ahead.grab().toImage(), expected);
        // Made for another look or size, it is not used.
        GradientBackground::paintAhead(&ahead);
        setDark(!dark);
        const QImage other = own.grab().toImage();
        EXPECT_EQ(ahead.grab().toImage(), other);
        setDark(dark);
        GradientBackground::paintAhead(&ahead);
        ahead.resize(300, 200);
        own.resize(300, 200);
        EXPECT_EQ(ahead.grab().toImage(), own.grab().toImage());
    }
    QThreadPool::globalInstance()->waitForDone();
}

// The kept quarter, mirrored, makes a page symmetric about its centre at odd
// and even sizes and wherever it stands; a paint of part of it (a widget's
// dirty region, a painter's clip) draws that part as the whole page has it
// and nothing around it.
TEST(GradientBackground, QuartersMeetAboutTheCentreAlsoInAPartOfThePage) {
    test::TempDataDir data;
    for (const QSize size : {QSize(333, 217), QSize(300, 200), QSize(1, 1), QSize(2, 5)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        const QPoint at(5, 7);
        QImage whole(size + QSize(10, 10), QImage::Format_RGB32);
        whole.fill(Qt::red);
        {
            QPainter p(&whole);
            p.translate(at);
            GradientBackground::paint(p, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        const QImage page = whole.copy(QRect(at, size));
        int asymmetric = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                asymmetric += page.pixel(x, y) != page.pixel(size.width() - 1 - x, y) ||
                              page.pixel(x, y) != page.pixel(x, size.height() - 1 - y);
        EXPECT_EQ(asymmetric, 0);
        EXPECT_EQ(whole.pixel(0, 0), QColor(Qt::red).rgb());
        EXPECT_EQ(whole.pixel(at.x() + size.width(), at.y() + size.height()), QColor(Qt::red).rgb());

        // Across the middle, off it, and at a corner, of a page that stands
        // inside its window, painted through a painter or straight.
        for (const bool straight : {false, true}) {
            SCOPED_TRACE(straight ? "straight" : "painter");
            QWidget window;
            window.resize(size + QSize(10, 10));
            Page widget;
            widget.straight = straight;
            widget.setParent(&window);
            widget.setGeometry(QRect(at, size));
            window.show();
            test::runFor(50);
            auto* pixels = dynamic_cast<QImage*>(window.backingStore()->paintDevice());
            ASSERT_TRUE(pixels);
            for (const QRect part : {QRect(size.width() / 3, size.height() / 4, size.width() / 2 + 1, size.height() / 2 + 1),
                                     QRect(size.width() - 1, size.height() - 1, 1, 1), QRect(0, 0, 1, size.height())}) {
                SCOPED_TRACE(testing::Message() << part.x() << "," << part.y() << " " << part.width() << "x" << part.height());
                QImage expected(size, QImage::Format_RGB32);
                expected.fill(Qt::red);
                QPainter(&expected).drawImage(part.topLeft(), page.copy(part));
                pixels->fill(Qt::red);
                widget.repaint(part);
                EXPECT_EQ(pixels->copy(QRect(at, size)).convertToFormat(QImage::Format_RGB32), expected);
                QImage clipped(size, QImage::Format_RGB32);
                clipped.fill(Qt::red);
                {
                    QPainter p(&clipped);
                    p.setClipRect(part);
                    GradientBackground::paint(p, QRectF(clipped.rect()));
                }
                EXPECT_EQ(clipped, expected);
            }
            // Two parts apart (the tiles a change of subtool repaints): those, and nothing between.
            const QRegion parts = QRegion(0, 0, std::max(1, size.width() / 4), std::max(1, size.height() / 3)) +
                                  QRegion(size.width() * 3 / 4, size.height() * 2 / 3, size.width() - size.width() * 3 / 4,
                                          size.height() - size.height() * 2 / 3);
            QImage expected(size, QImage::Format_RGB32);
            expected.fill(Qt::red);
            for (const QRect& part : parts) QPainter(&expected).drawImage(part.topLeft(), page.copy(part));
            pixels->fill(Qt::red);
            widget.repaint(parts);
            EXPECT_EQ(pixels->copy(QRect(at, size)).convertToFormat(QImage::Format_RGB32), expected);
        }
    }
}

// An icon gliding to another size draws the face it has on the way and ends
// on the face composed at its last size; one moved off that way is composed anew.
TEST(GroupIcon, GlidesOnTheFaceAtHandAndEndsOnItsOwnSize) {
    test::TempDataDir data;
    QWidget page;
    page.resize(400, 400);
    auto* icon = new GroupIcon(1, 0, 20, &page);
    icon->setFocusPolicy(Qt::NoFocus);
    icon->resize(127, 127);
    page.show();
    test::runFor(50);
    auto drawnAt = [](QSize size) {
        QWidget other;
        other.resize(400, 400);
        auto* fresh = new GroupIcon(1, 0, 20, &other);
        fresh->setFocusPolicy(Qt::NoFocus);
        fresh->resize(size);
        other.show();
        test::runFor(50);
        return fresh->grab().toImage();
    };
    icon->grab();
    icon->glideTo({150, 150});
    icon->resize(140, 140);
    const QImage between = icon->grab().toImage();
    EXPECT_EQ(between.size(), QSize(140, 140));
    EXPECT_NE(between, drawnAt({140, 140}));  // not composed for a size on the way
    icon->resize(150, 150);
    EXPECT_EQ(icon->grab().toImage(), drawnAt({150, 150}));

    icon->glideTo({100, 100});
    icon->resize(160, 160);  // not on the way
    EXPECT_EQ(icon->grab().toImage(), drawnAt({160, 160}));
}
