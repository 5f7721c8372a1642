#include <gtest/gtest.h>

#include "ScreenHarness.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/ui/TextField.h"
#include "tools/timer555/StepperScreens.h"

using ohm::ScreenTimer;
using ohm::test::ManualClock;
using ohm::test::ScreenHarness;


// Both screens in one test: their positions are shared for the process, so
// the order of the steps below is the order they run in.
TEST(Timer555Steppers, LightsMoveOncePerClockPeriodAndGoOnAfterReopening) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc4ViewControllerSub6IPAD>();
    EXPECT_EQ(s->resultTextField(0)->text(), "7.44");
    EXPECT_EQ(s->ledCount(), 10);
    // One step per period t1 + t2 = 1 / 7.4366 Hz = 134.5 ms.
    EXPECT_NEAR(s->stepSeconds(), 1 / 7.436572375716306, 1e-12);
    EXPECT_EQ(s->litLed(), -1);
    ScreenTimer::advance(130);
    EXPECT_EQ(s->litLed(), -1);
    ScreenTimer::advance(10);
    const int first = s->litLed();
    ASSERT_GE(first, 0);
    for (int i = 1; i <= 10; ++i) {
        ScreenTimer::advance(135);
        EXPECT_EQ(s->litLed(), (first + i) % 10);
    }
    // An edit waits a full new period and keeps the lit LED.
    const int lit = s->litLed();
    h.paste(s->textField(1), "0");
    EXPECT_EQ(s->resultTextField(0)->text(), "15.35");
    ScreenTimer::advance(60);
    EXPECT_EQ(s->litLed(), lit);
    ScreenTimer::advance(10);
    EXPECT_EQ(s->litLed(), (lit + 1) % 10);
    // Left, the clock stops; reopened, the count goes on where it stood.
    s->disappear(false);
    EXPECT_FALSE(s->timer()->isActive());
    s = static_cast<Calc4ViewControllerSub6IPAD*>(h.restart());
    ScreenTimer::advance(70);
    EXPECT_EQ(s->litLed(), (lit + 2) % 10);

    auto* k = static_cast<Calc4ViewControllerSub7IPAD*>(
        h.openWith([] { return static_cast<ohm::ViewController*>(new Calc4ViewControllerSub7IPAD()); }));
    EXPECT_EQ(k->ledCount(), 6);
    std::vector<int> walk;
    for (int i = 0; i < 12; ++i) {
        ScreenTimer::advance(int(k->stepSeconds() * 1000) + 1);
        walk.push_back(k->litLed());
    }
    EXPECT_EQ(walk, (std::vector<int>{1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 1, 2}));
}

TEST(Timer555Flashlight, BanksTakeTurnsForT1AndT2) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc4ViewControllerSub9IPAD>();
    EXPECT_EQ(s->resultTextField(0)->text(), "2.04");
    EXPECT_NEAR(s->t1(), 0.2613164870710994, 1e-15);
    EXPECT_NEAR(s->t2(), 0.22873856958478195, 1e-15);
    EXPECT_EQ(s->litLed(), -1);
    ScreenTimer::advance(230);  // the wait of t2 after a calculation
    EXPECT_EQ(s->litLed(), 0);
    ScreenTimer::advance(250);
    EXPECT_EQ(s->litLed(), 0);
    ScreenTimer::advance(15);  // t1 over
    EXPECT_EQ(s->litLed(), 8);
    ScreenTimer::advance(230);
    EXPECT_EQ(s->litLed(), 0);
    // R = 0: no discharge time, the second bank gets a frame and nothing spins.
    h.paste(s->textField(1), "0");
    EXPECT_EQ(s->resultTextField(0)->text(), "30.7");
    ScreenTimer::advance(20);
    EXPECT_EQ(s->litLed(), 0);
    s->disappear(false);
    EXPECT_FALSE(s->timer()->isActive());
}
