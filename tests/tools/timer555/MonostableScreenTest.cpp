#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "ScreenHarness.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/TextField.h"
#include "tools/timer555/MonostableScreen.h"

using ohm::ScreenTimer;
using ohm::test::ScreenHarness;

namespace {

using ohm::test::ManualClock;

QString result(Calc4ViewControllerSub1IPAD* s) {
    return s->resultTextField(0)->text() + " " + s->resultUnitButton(0)->text();
}

}  // namespace

TEST(Monostable, FirstVisitExampleAndUnits) {
    ScreenHarness h;
    auto* s = h.open<Calc4ViewControllerSub1IPAD>();
    EXPECT_EQ(result(s), "1.7 s");
    EXPECT_DOUBLE_EQ(s->timing(), 1.7039476597242385);
    EXPECT_FALSE(s->ledLit());
    EXPECT_EQ(s->rLabel(0)->text(), QString::fromUtf8("33 µF"));
    EXPECT_EQ(s->rLabel(1)->text(), QString::fromUtf8("47 kΩ"));

    ohm::SettingsStore::standard().setInteger(4, "C4S1US_0");
    s = static_cast<Calc4ViewControllerSub1IPAD*>(h.restart());
    EXPECT_EQ(result(s), "1703.95 ms");

    // A unit id past the list (days, or worse) shows Auto and is stored as Auto.
    for (int id : {8, 9}) {
        ohm::SettingsStore::standard().setInteger(id, "C4S1US_0");
        s = static_cast<Calc4ViewControllerSub1IPAD*>(h.restart());
        EXPECT_EQ(result(s), "1.7 s") << id;
        EXPECT_EQ(ohm::SettingsStore::standard().integerForKey("C4S1US_0"), 0);
    }
}

TEST(Monostable, RetriggerablePulseOnTheTestClock) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc4ViewControllerSub1IPAD>();
    h.press(s->triggerButton());
    EXPECT_TRUE(s->ledLit());
    ScreenTimer::advance(1000);
    h.press(s->triggerButton());  // starts the time afresh
    ScreenTimer::advance(1000);
    EXPECT_TRUE(s->ledLit());
    // A smaller R does not shorten the running pulse.
    h.clear(s->textField(1));
    h.type(s->textField(1), "4.7");
    ScreenTimer::advance(600);
    EXPECT_TRUE(s->ledLit());
    ScreenTimer::advance(200);
    EXPECT_FALSE(s->ledLit());
    // The next pulse is the new T, about 0.170 s.
    h.press(s->triggerButton());
    ScreenTimer::advance(160);
    EXPECT_TRUE(s->ledLit());
    ScreenTimer::advance(20);
    EXPECT_FALSE(s->ledLit());
}

TEST(Monostable, ZeroTimeAndLeavingTheScreen) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc4ViewControllerSub1IPAD>();
    h.paste(s->textField(2), "0");
    EXPECT_EQ(result(s), "0.0 s");
    h.press(s->triggerButton());
    EXPECT_EQ(s->timers().front()->intervalMs(), 16);  // one frame, never a spinning 0
    ScreenTimer::advance(16);
    EXPECT_FALSE(s->ledLit());
    EXPECT_EQ(ScreenTimer::activeCount(), 0);

    // Lit when the screen leaves: no timer and a dark LED on return.
    h.type(s->textField(2), "33");
    h.press(s->triggerButton());
    s->disappear(false);
    EXPECT_EQ(ScreenTimer::activeCount(), 0);
    s->appear(false);
    EXPECT_FALSE(s->ledLit());
    h.press(s->triggerButton());
    s->hide();
    EXPECT_EQ(ScreenTimer::activeCount(), 0);
    EXPECT_FALSE(s->ledLit());
}

TEST(Monostable, ExampleDarkensALitLED) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc4ViewControllerSub1IPAD>();
    h.press(s->triggerButton());
    s->exampleButtonPressed();
    EXPECT_FALSE(s->ledLit());
    ScreenTimer::advance(2000);
    EXPECT_FALSE(s->ledLit());
}
