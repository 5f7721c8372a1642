#include <gtest/gtest.h>

#include <QLabel>
#include <QVariantAnimation>

#include "ScreenHarness.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/SettingsStore.h"
#include "tools/reference/SwitchDemoScreens.h"

using ohm::ScreenTimer;
using ohm::test::ScreenHarness;

namespace {
// The harness's: it leaves the manual clock on, as every test program runs.
using ohm::test::ManualClock;
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }
}  // namespace

TEST(SwitchDemo, ThreeSwitchesEveryTapTogglesAndPositionsSurviveARestart) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc37ViewControllerSub6IPAD>();
    ASSERT_EQ(s->buttons().size(), 3u);
    EXPECT_EQ(s->lampPicture(0), "Calc37_sub5_pic04");  // all in the first position: lit
    for (int i : {2, 0, 1, 2}) {
        const bool before = s->lampLit();
        h.press(s->buttons()[size_t(i)]);
        EXPECT_NE(s->lampLit(), before) << i;
    }
    // left and right selected, cross back: even count, lit
    EXPECT_TRUE(store().boolForKey("Calc37Sub06LeftButton"));
    EXPECT_TRUE(store().boolForKey("Calc37Sub06RightButton"));
    EXPECT_FALSE(store().boolForKey("Calc37Sub06CrossButton"));
    EXPECT_EQ(s->lampPicture(0), "Calc37_sub5_pic04");
    s = static_cast<Calc37ViewControllerSub6IPAD*>(h.restart());
    EXPECT_TRUE(s->buttons()[0]->isSelected());
    EXPECT_TRUE(s->buttons()[1]->isSelected());
    EXPECT_FALSE(s->buttons()[2]->isSelected());
    EXPECT_TRUE(s->lampLit());
}

// What the drawing shows: a two-way switch on its upper or lower contact, the
// intermediate switch straight through or crossed. The lamp is lit exactly
// when the drawn contacts make a closed path from L to the lamp.
TEST(SwitchDemo, LampAgreesWithTheDrawnSwitchesInEveryPosition) {
    ManualClock clock;
    ScreenHarness h;
    auto upper = [](const reference::StateButton* b) { return b->shownPicture().endsWith("_pos1"); };
    auto* two = h.open<Calc37ViewControllerSub5IPAD>();
    for (int state = 0; state < 4; ++state) {
        for (int i = 0; i < 2; ++i)
            if (two->buttons()[size_t(i)]->isSelected() != bool(state >> i & 1)) h.press(two->buttons()[size_t(i)]);
        const bool closed = upper(two->buttons()[0]) == upper(two->buttons()[1]);
        EXPECT_EQ(two->lampLit(), closed) << "two switches, state " << state;
        EXPECT_EQ(two->lampPicture(0), closed ? "Calc37_sub5_pic04" : "Calc37_sub5_pic05");
    }
    auto* three = h.open<Calc37ViewControllerSub6IPAD>();
    for (int state = 0; state < 8; ++state) {
        for (int i = 0; i < 3; ++i)
            if (three->buttons()[size_t(i)]->isSelected() != bool(state >> i & 1)) h.press(three->buttons()[size_t(i)]);
        const bool crossed = three->buttons()[2]->shownPicture().endsWith("_pos2");
        const bool closed = (upper(three->buttons()[0]) == upper(three->buttons()[1])) != crossed;
        EXPECT_EQ(three->lampLit(), closed) << "three switches, state " << state;
    }
}

TEST(SwitchDemo, TwoWayFirstVisitDarkAndHintFadesAtThreeSeconds) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc37ViewControllerSub5IPAD>();
    EXPECT_FALSE(s->lampLit());
    EXPECT_EQ(s->lampPicture(0), "Calc37_sub5_pic05");
    EXPECT_EQ(s->hintOpacity(), 1.0);
    ScreenTimer::advance(2900);
    EXPECT_EQ(s->hintOpacity(), 1.0);
    ScreenTimer::advance(200);  // the fade has begun; it is an animation of 0.5 s
    h.press(s->buttons()[1]);
    EXPECT_TRUE(s->lampLit());
    EXPECT_TRUE(store().boolForKey("Calc37Sub05RightButton"));
    EXPECT_EQ(ScreenTimer::activeCount(), 0);
}

// Shown again as a host shows it, the page reads as a new one: its stored
// switches, its hint shown anew and faded three seconds later.
TEST(SwitchDemo, ShownAgainTheHintShowsAnewAndFadesAtThreeSeconds) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc37ViewControllerSub5IPAD>();
    const auto fading = [s] {
        for (const auto* a : s->tapOnSwitchView()->findChildren<QVariantAnimation*>())
            if (a->state() == QAbstractAnimation::Running) return true;
        return false;
    };
    h.press(s->buttons()[1]);
    ScreenTimer::advance(3100);
    ASSERT_TRUE(fading());
    ASSERT_TRUE(s->showsAgainAsLeft());
    s->disappear(false);
    EXPECT_EQ(ScreenTimer::activeCount(), 0);
    s->appear(false);
    EXPECT_EQ(s->hintOpacity(), 1.0);
    EXPECT_TRUE(s->lampLit());
    ScreenTimer::advance(2900);
    EXPECT_EQ(s->hintOpacity(), 1.0);
    EXPECT_FALSE(fading());
    ScreenTimer::advance(200);
    EXPECT_TRUE(fading());
}

TEST(SwitchDemo, LatchingPushbuttonsSpringBackAndTheLampStateIsKept) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc37ViewControllerSub7IPAD>();
    EXPECT_EQ(s->contactPicture(), "Calc37_sub7_pic02");
    h.press(s->buttons()[0]);
    EXPECT_TRUE(s->buttons()[0]->isSelected());
    EXPECT_EQ(s->lampPicture(1), "Calc37_sub5_pic04");
    EXPECT_EQ(s->contactPicture(), "Calc37_sub7_pic03");
    ScreenTimer::advance(100);
    h.press(s->buttons()[2]);  // a second button while the first still shows pressed
    EXPECT_FALSE(s->lampLit());
    ScreenTimer::advance(160);  // 0.25 s after the first tap both are released
    EXPECT_FALSE(s->buttons()[0]->isSelected());
    EXPECT_FALSE(s->buttons()[2]->isSelected());
    h.press(s->buttons()[1]);
    EXPECT_TRUE(store().boolForKey("Calc37Sub07LampState"));
    // Left before the release: nothing is left running, and the button is back.
    s->disappear(false);
    EXPECT_EQ(ScreenTimer::activeCount(), 0);
    EXPECT_FALSE(s->buttons()[1]->isSelected());
    s = static_cast<Calc37ViewControllerSub7IPAD*>(h.restart());
    EXPECT_TRUE(s->lampLit());
    EXPECT_EQ(s->contactPicture(), "Calc37_sub7_pic03");
}

TEST(SwitchDemo, RelayStateKeptAndGermanTextsMended) {
    ScreenHarness h;
    ohm::AppState::setLanguageCode("de");
    auto* s = h.open<Calc37ViewControllerSub8IPAD>();
    EXPECT_EQ(s->contactPicture(), "Calc37_sub8_pic01_switchOFF");
    EXPECT_TRUE(s->textView()->text().contains(QString::fromUtf8("fließt")));
    EXPECT_FALSE(s->textView()->text().contains("fliest"));
    h.press(s->buttons()[0]);
    EXPECT_EQ(s->contactPicture(), "Calc37_sub8_pic01_switchON");
    s = static_cast<Calc37ViewControllerSub8IPAD*>(h.restart());
    EXPECT_EQ(s->contactPicture(), "Calc37_sub8_pic01_switchON");
    EXPECT_FALSE(s->zoomCapture().isNull());
    auto* five = h.open<Calc37ViewControllerSub5IPAD>();
    EXPECT_EQ(five->mainHeading()->text(), QString::fromUtf8("Wechselschaltung mit 2 Schaltern"));
    ohm::AppState::setLanguageCode("en");
}

