#include <gtest/gtest.h>

#include <QLabel>

#include "LayoutRequests.h"
#include "ScreenHarness.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/ui/TextField.h"
#include "tools/transistor/AstableScreen.h"

using ohm::ScreenTimer;
using ohm::test::ScreenHarness;

using ohm::test::ManualClock;

TEST(AstableMultivibrator, ExampleTimesAndLedOrder) {
    ManualClock clock;
    for (auto mode : {ScreenHarness::Mode::Mac, ScreenHarness::Mode::Touch}) {
        ScreenHarness h(mode);
        auto* s = h.open<Calc8ViewControllerSub7IPAD>();
        EXPECT_EQ(s->resultTextField(0)->text(), "716.71");
        EXPECT_TRUE(s->tLabel(0)->text().endsWith("[ms]"));
        EXPECT_EQ(s->resultTextField(1)->text(), "3.43");
        EXPECT_TRUE(s->tLabel(1)->text().endsWith("[s]"));
        ASSERT_TRUE(s->ledLit(1));
        EXPECT_FALSE(s->ledLit(2));
        ScreenTimer::advance(700);
        EXPECT_EQ(s->phase(), 1);
        ScreenTimer::advance(20);
        EXPECT_EQ(s->phase(), 2);
        EXPECT_TRUE(s->ledLit(2));
        EXPECT_FALSE(s->ledLit(1));
        ScreenTimer::advance(3420);
        EXPECT_EQ(s->phase(), 2);
        ScreenTimer::advance(20);
        EXPECT_EQ(s->phase(), 1);
        // An edit during phase 2 restarts at phase 1.
        ScreenTimer::advance(800);
        ASSERT_EQ(s->phase(), 2);
        h.type(s->textField(1), "0");
        EXPECT_EQ(s->phase(), 1);
    }
}

TEST(AstableMultivibrator, HideStopsAndShowRestartsAtPhaseOne) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc8ViewControllerSub7IPAD>();
    ScreenTimer::advance(800);
    ASSERT_EQ(s->phase(), 2);
    s->disappear(false);
    EXPECT_FALSE(s->timer()->isActive());
    ScreenTimer::advance(10000);
    EXPECT_EQ(s->phase(), 2);
    s->appear(false);
    EXPECT_EQ(s->phase(), 1);
    EXPECT_TRUE(s->timer()->isActive());
}

TEST(AstableMultivibrator, ZeroTimesWaitAFrame) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc8ViewControllerSub7IPAD>();
    h.paste(s->textField(1), "0");
    EXPECT_EQ(s->resultTextField(0)->text().left(3), "0.0");
    EXPECT_GE(s->timer()->intervalMs(), 16);
    // A second of running makes at most one change per frame.
    int changes = 0, last = s->phase();
    for (int ms = 0; ms < 1000; ms += 4) {
        ScreenTimer::advance(4);
        if (s->phase() != last) ++changes, last = s->phase();
    }
    EXPECT_LE(changes, 1000 / 16 + 1);
    EXPECT_GT(changes, 0);
}

// The titles name the times' units (min, s): a new one moves no field.
TEST(AstableMultivibrator, ANewUnitInTheTitleKeepsThePageInPlace) {
    ScreenHarness h;
    auto* s = h.open<Calc8ViewControllerSub7IPAD>();
    const auto keys = ohm::test::typeInTurn(h, s->textField(1), s->tLabel(0), s->resultTextField(0));
    EXPECT_EQ(keys.shown, QStringList({"t<sub>1</sub> (LED 1) [min]", "t<sub>1</sub> (LED 1) [s]", "t<sub>1</sub> (LED 1) [min]", "t<sub>1</sub> (LED 1) [s]"}));
    EXPECT_EQ(keys.laid, 0);
    EXPECT_FALSE(keys.moved);
}
