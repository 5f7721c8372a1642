#include <gtest/gtest.h>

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
