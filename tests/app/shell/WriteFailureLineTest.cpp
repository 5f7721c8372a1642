#include <gtest/gtest.h>

#include <QWidget>

#include "FailingDisk.h"
#include "ScreenHarness.h"
#include "TempDataDir.h"
#include "app/shell/WriteFailureLine.h"
#include "platform/foundation/AppState.h"
#include "platform/store/SettingsStore.h"

using namespace ohm;

// A value typed on a full disk: the line says so at once and stays while the
// disk is full; freed space lets the retry write the value and the line goes.
TEST(WriteFailureLine, ShownAtOnceUntilARetryWrites) {
    test::FailingDisk disk;
    test::TempDataDir dir;
    test::ManualClock clock;
    AppState::setLanguageCode("en");
    SettingsStore& store = SettingsStore::standard();
    QWidget window;
    window.resize(400, 300);
    auto* line = new WriteFailureLine(store, &window);
    EXPECT_TRUE(line->isHidden());

    disk.set(test::FailingDisk::State::Full);
    EXPECT_FALSE(store.setString("5.6", "C1S1TF_1_dVal"));
    EXPECT_FALSE(line->isHidden());
    EXPECT_EQ(line->text(), "Changes cannot be saved: the disk is full. Free some space; Ohmquill keeps trying.");
    EXPECT_EQ(line->geometry().bottom(), window.rect().bottom());
    ScreenTimer::advance(int(WriteFailureLine::kRetrySeconds * 1000) * 3);
    EXPECT_FALSE(line->isHidden());  // still full

    disk.set(test::FailingDisk::State::Healthy);
    ScreenTimer::advance(int(WriteFailureLine::kRetrySeconds * 1000));
    EXPECT_TRUE(line->isHidden());
    EXPECT_EQ(ScreenTimer::activeCount(), 0);  // no retry once written
    delete line;
    dir.reopen();
    EXPECT_EQ(SettingsStore::standard().stringForKey("C1S1TF_1_dVal"), "5.6");
}
