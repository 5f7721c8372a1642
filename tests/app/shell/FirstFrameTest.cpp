#include <gtest/gtest.h>

#include <QBackingStore>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include <memory>

#include "app/shell/FirstFrame.h"
#include "TestClock.h"

using namespace ohm;

TEST(FirstFrame, WorkWaitsForTheWindowsFirstPaintAndRunsOnce) {
    QWidget window;
    window.resize(200, 100);
    int ran = 0;
    FirstFrame::whenPainted(&window, [&] { ++ran; });
    test::runFor(50);
    EXPECT_EQ(ran, 0);  // not shown, not painted

    window.show();
    test::runFor(50);
    EXPECT_EQ(ran, 1);
    window.update();
    test::runFor(50);
    EXPECT_EQ(ran, 1);

    // Painted already: at the next turn of the loop, not at once.
    FirstFrame::whenPainted(&window, [&] { ran += 10; });
    EXPECT_EQ(ran, 1);
    test::runFor(20);
    EXPECT_EQ(ran, 11);
}

TEST(FirstFrame, WorkOfAWindowThatGoesFirstIsDropped) {
    auto window = std::make_unique<QWidget>();
    bool ran = false;
    FirstFrame::whenPainted(window.get(), [&] { ran = true; });
    window.reset();
    QWidget other;
    other.show();
    test::runFor(50);
    EXPECT_FALSE(ran);
}

// Its picture made and its memory asked for before the first paint, the
// window still paints all of it; one never shown has no picture to make.
TEST(FirstFrame, AWindowsPictureReadiedAheadIsPaintedWhole) {
    QWidget hidden;
    FirstFrame::readyPicture(&hidden);
    EXPECT_EQ(hidden.backingStore(), nullptr);

    QWidget window;
    window.resize(300, 200);
    QPalette p = window.palette();
    p.setColor(QPalette::Window, Qt::red);
    window.setPalette(p);
    window.setAutoFillBackground(true);
    window.show();
    FirstFrame::readyPicture(&window);
    ASSERT_NE(window.backingStore(), nullptr);
    EXPECT_EQ(window.backingStore()->size(), window.size());
    // Readied again as the window is resized: larger, back within the
    // memory readied before, and larger once more.
    for (const QSize size : {QSize(300, 200), QSize(420, 260), QSize(300, 200), QSize(420, 260)}) {
        if (size != window.size()) {
            window.resize(size);
            FirstFrame::readyPicture(&window);
            EXPECT_EQ(window.backingStore()->size(), size);
        }
        test::runFor(50);
        const auto* picture = static_cast<const QImage*>(window.backingStore()->paintDevice());
        ASSERT_FALSE(picture->isNull());
        const QSize px = picture->size();
        for (const QPoint at : {QPoint(0, 0), QPoint(px.width() - 1, px.height() - 1), QPoint(px.width() / 2, px.height() / 2)})
            EXPECT_EQ(picture->pixelColor(at), QColor(Qt::red)) << size.width() << ": " << at.x() << "," << at.y();
    }
}
