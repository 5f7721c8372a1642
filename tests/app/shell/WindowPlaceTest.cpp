// The desktop window comes back where it was left; --size wins for its run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "TempDataDir.h"
#include "TestClock.h"
#include "app/shell/WindowPlace.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"

using namespace ohm;

TEST(WindowPlace, SizePositionAndMaximisedComeBackAfterARestart) {
    test::TempDataDir data;
    QWidget fresh;
    EXPECT_FALSE(WindowPlace::restore(fresh));  // nothing kept: the default size stands
    {
        QWidget window;
        window.setGeometry(120, 90, 700, 520);
        WindowPlace::keep(window);
        window.show();
        window.resize(810, 560);
        window.move(140, 100);
        // A drag writes once it has settled, not on every step.
        EXPECT_FALSE(SettingsStore::standard().hasObject(Key::WindowGeometry.name));
        test::runFor(600);
        EXPECT_TRUE(SettingsStore::standard().hasObject(Key::WindowGeometry.name));
        window.resize(830, 580);
        window.close();  // kept at once on closing
    }
    data.reopen();
    QWidget again;
    ASSERT_TRUE(WindowPlace::restore(again));
    EXPECT_EQ(again.size(), QSize(830, 580));
    // Within the window frame's few pixels, which the platform may add.
    EXPECT_LE((again.geometry().topLeft() - QPoint(140, 100)).manhattanLength(), 6);
    {
        WindowPlace::keep(again);
        again.show();
        again.showMaximized();
        again.close();
    }
    QWidget third;
    ASSERT_TRUE(WindowPlace::restore(third));
    EXPECT_TRUE(third.windowState() & Qt::WindowMaximized);
}

TEST(WindowPlace, DamagedOrForeignDataIsIgnored) {
    test::TempDataDir data;
    SettingsStore::standard().setObject(Value(Data{std::string("not a geometry")}), Key::WindowGeometry.name);
    QWidget w;
    w.resize(500, 400);
    EXPECT_FALSE(WindowPlace::restore(w));
    EXPECT_EQ(w.size(), QSize(500, 400));
    SettingsStore::standard().setString("800x600", Key::WindowGeometry.name);
    EXPECT_FALSE(WindowPlace::restore(w));
}

TEST(WindowPlace, SizeOptionOverridesTheKeptPlace) {
    EXPECT_TRUE(parseLaunchOptions({"ohmquill", "--size", "900x700"}).sizeGiven);
    EXPECT_FALSE(parseLaunchOptions({"ohmquill", "--idiom", "pad"}).sizeGiven);
    EXPECT_FALSE(parseLaunchOptions({"ohmquill", "--size", "10x10"}).sizeGiven);
}
