#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "LayoutRequests.h"
#include "ScreenHarness.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/ui/TextField.h"
#include "tools/timer555/SequentialTimerScreen.h"

using ohm::ScreenTimer;
using ohm::test::ManualClock;
using ohm::test::ScreenHarness;


TEST(Timer555SequentialTimer, StagesRunInTurnAndRestOnLeaving) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc4ViewControllerSub10IPAD>();
    EXPECT_EQ(s->resultTextField(0)->text(), "747.06");
    EXPECT_TRUE(s->tLabel(0)->text().endsWith("[ms]"));
    EXPECT_EQ(s->resultTextField(1)->text(), "516.35");
    EXPECT_EQ(s->stage(), 0);
    h.press(s->tactButton());
    EXPECT_EQ(s->stage(), 1);
    ScreenTimer::advance(740);
    EXPECT_EQ(s->stage(), 1);
    // Changing stage 2 while stage 1 runs lengthens the coming stage only.
    h.clear(s->textField(3));
    h.type(s->textField(3), "94");
    ScreenTimer::advance(10);
    EXPECT_EQ(s->stage(), 2);
    ScreenTimer::advance(1020);
    EXPECT_EQ(s->stage(), 2);
    ScreenTimer::advance(20);
    EXPECT_EQ(s->stage(), 0);
    // A press during stage 2 starts stage 1 anew.
    h.press(s->tactButton());
    ScreenTimer::advance(750);
    ASSERT_EQ(s->stage(), 2);
    h.press(s->tactButton());
    EXPECT_EQ(s->stage(), 1);
    // Leaving ends the sequence with both LEDs dark.
    s->disappear(false);
    EXPECT_EQ(s->stage(), 0);
    EXPECT_FALSE(s->ledLit(1));
    ScreenTimer::advance(5000);
    EXPECT_EQ(s->stage(), 0);
}

// The titles name the times' units (min, s): a new one moves no field.
TEST(Timer555SequentialTimer, ANewUnitInTheTitleKeepsThePageInPlace) {
    ScreenHarness h;
    auto* s = h.open<Calc4ViewControllerSub10IPAD>();
    const auto keys = ohm::test::typeInTurn(h, s->textField(1), s->tLabel(0), s->resultTextField(0));
    EXPECT_EQ(keys.shown, QStringList({"T<sub>1</sub> (LED1) [min]", "T<sub>1</sub> (LED1) [s]", "T<sub>1</sub> (LED1) [min]", "T<sub>1</sub> (LED1) [s]"}));
    EXPECT_EQ(keys.laid, 0);
    EXPECT_FALSE(keys.moved);
}
