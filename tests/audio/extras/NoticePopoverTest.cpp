// Self-closing notices and the balance control, on the manual timer clock.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ScreenHarness.h"
#include "TempDataDir.h"
#include "audio/generator/extras/NoticePopover.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Slider.h"

namespace {
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }
// The harness's: it leaves the manual clock on, as every test program runs.
using ohm::test::ManualClock;
}  // namespace

TEST(NoticePopover, ClosesByItselfUnlessTheBalanceIsTouched) {
    ohm::test::TempDataDir dir;
    ManualClock clock;
    ohm::AppState::setLanguageCode("en");
    int closed = 0;
    {
        WYNotificationPopoverViewController n(0, 2, QSize(260, 50));
        n.closePopupAction = [&](auto*) { ++closed; };
        n.show();
        EXPECT_EQ(n.heading()->text(), "Siren is on: up and back down");
        QTest::mousePress(&n, Qt::LeftButton);  // a touch does not hold the repeat notice
        ohm::ScreenTimer::advance(1499);
        EXPECT_EQ(closed, 0);
        ohm::ScreenTimer::advance(1);
        EXPECT_EQ(closed, 1);
    }
    {
        WYNotificationPopoverViewController n(1, 1, QSize(260, 150));
        n.closePopupAction = [&](auto*) { ++closed; };
        n.show();
        ohm::ScreenTimer::advance(2500);
        EXPECT_EQ(closed, 2);
    }
    WYNotificationPopoverViewController n(1, 0, QSize(260, 150));
    n.closePopupAction = [&](auto*) { ++closed; };
    n.show();
    QTest::mousePress(&n, Qt::LeftButton);
    ohm::ScreenTimer::advance(5000);
    EXPECT_EQ(closed, 2);
    WYNotificationPopoverViewController bad(0, 5, QSize(260, 50));
    EXPECT_EQ(bad.heading()->text(), "");
}

TEST(NoticePopover, BalanceSnapsStoresReportsAndNamesTheChannels) {
    ohm::test::TempDataDir dir;
    ManualClock clock;
    ohm::AppState::setLanguageCode("en");
    store().setFloat(0.5f, "QovAppBalanceValue");
    WYNotificationPopoverViewController n(1, 0, QSize(260, 150));
    std::vector<float> got;
    n.returnBalanceValue = [&](auto*, float v) { got.push_back(v); };
    n.show();
    EXPECT_DOUBLE_EQ(n.balanceSlider()->value(), 0.5);
    EXPECT_EQ(n.balanceLabel()->text(), "0.5");
    n.balanceSliderChanged(0.04f);
    EXPECT_EQ(n.balance(), 0.0f);
    EXPECT_EQ(n.balanceLabel()->text(), "");
    EXPECT_EQ(store().floatForKey("QovAppBalanceValue"), 0.0f);
    EXPECT_FALSE(n.isCountingDown());
    n.balanceSliderChanged(-0.63f);
    EXPECT_EQ(n.balanceLabel()->text(), "-0.6");
    EXPECT_FLOAT_EQ(store().floatForKey("QovAppBalanceValue"), -0.63f);
    EXPECT_EQ(n.heading()->text(), "Both channels");
    n.presetButton(2)->click();
    EXPECT_EQ(store().floatForKey("QovAppBalanceValue"), 1.0f);
    EXPECT_EQ(n.heading()->text(), "Right channel only");
    n.presetButton(1)->click();
    EXPECT_EQ(n.balanceLabel()->text(), "");
    EXPECT_EQ(got, (std::vector<float>{0.0f, -0.63f, 1.0f, 0.0f}));
    // A damaged stored balance opens clamped.
    store().setFloat(4.0f, "QovAppBalanceValue");
    WYNotificationPopoverViewController d(1, 0, QSize(260, 150));
    EXPECT_DOUBLE_EQ(d.balanceSlider()->value(), 1.0);
}

TEST(BalanceIndicator, LineFollowsTheBalance) {
    BalancedLinesViewHelper v(0.0);
    v.resize(41, 10);
    EXPECT_EQ(v.lineX(), 20);
    v.updateWithBalance(-1);
    EXPECT_EQ(v.lineX(), 0);
    v.updateWithBalance(2);
    EXPECT_EQ(v.lineX(), 40);
}
