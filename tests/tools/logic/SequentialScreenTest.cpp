#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

#include <cmath>

#include "ScreenHarness.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "tools/logic/GateScreens.h"
#include "tools/logic/LogicKit.h"
#include "tools/logic/SequentialScreens.h"

using ohm::ScreenTimer;
using ohm::test::ScreenHarness;

namespace {

using ohm::test::ManualClock;

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

void ticks(int n) {
    for (int i = 0; i < n; ++i) ScreenTimer::advance(50);
}

// Q as the two LEDs show it; -1 when they disagree.
int shownQ(const SequentialScreen* s) {
    if (s->ledLit(0) == s->ledLit(1)) return -1;
    return s->ledLit(0) ? 1 : 0;
}

}  // namespace

TEST(SequentialLogic, JKTogglesOnThe54thTickOfEveryPadCycle) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc33ViewControllerSub2IPAD>();
    ASSERT_EQ(s->waveView()->width(), 186);
    EXPECT_EQ(shownQ(s), 0);  // first visit: Q = 0, the inverted output lit
    ticks(53);
    EXPECT_EQ(shownQ(s), 0);
    ticks(1);
    EXPECT_EQ(shownQ(s), 1);
    EXPECT_TRUE(store().boolForKey("Calc33Sub02LEDState"));
    ticks(61);
    EXPECT_EQ(shownQ(s), 1);
    ticks(1);  // tick 116 = 62 + 54
    EXPECT_EQ(shownQ(s), 0);
    EXPECT_EQ(s->counter(), 116 - 62);
}

// The edge actions through the switches: presses select buttons (logic 0).
TEST(SequentialLogic, FlipFlopEdgeActions) {
    struct Case {
        const char* name;
        std::function<SequentialScreen*(ScreenHarness&)> open;
        std::vector<int> presses;
        bool q0;
        int q;
        bool written;
        const char* key;
    };
    auto sr = [](ScreenHarness& h) -> SequentialScreen* { return h.open<Calc33ViewControllerSub1IPAD>(); };
    auto jk = [](ScreenHarness& h) -> SequentialScreen* { return h.open<Calc33ViewControllerSub2IPAD>(); };
    auto d = [](ScreenHarness& h) -> SequentialScreen* { return h.open<Calc33ViewControllerSub3IPAD>(); };
    auto t = [](ScreenHarness& h) -> SequentialScreen* { return h.open<Calc33ViewControllerSub4IPAD>(); };
    const Case cases[] = {
        {"SR set", sr, {0}, false, 1, true, "Calc33Sub01LEDState"},
        {"SR reset", sr, {}, true, 0, true, "Calc33Sub01LEDState"},
        {"JK hold", jk, {0, 1}, true, 1, false, "Calc33Sub02LEDState"},
        {"JK reset", jk, {0}, true, 0, true, "Calc33Sub02LEDState"},
        {"JK set", jk, {1}, false, 1, true, "Calc33Sub02LEDState"},
        {"D 1", d, {}, false, 1, true, "Calc33Sub03LEDState"},
        {"D 0", d, {0}, true, 0, true, "Calc33Sub03LEDState"},
        {"T toggles", t, {}, true, 0, true, "Calc33Sub04LEDState"},
        {"T holds", t, {0}, true, 1, false, "Calc33Sub04LEDState"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManualClock clock;
        ScreenHarness h;
        if (c.q0) store().setBool(true, c.key);
        SequentialScreen* s = c.open(h);
        EXPECT_EQ(shownQ(s), c.q0 ? 1 : 0);  // a stored Q shows before any edge
        for (int i : c.presses) h.press(s->switchButton(i));
        EXPECT_EQ(shownQ(s), c.q0 ? 1 : 0);  // inputs wait for the edge
        // A hold writes nothing: the key, taken away now, stays away.
        if (!c.written) store().removeObjectForKey(c.key);
        ticks(54);
        EXPECT_EQ(shownQ(s), c.q);
        EXPECT_EQ(store().hasObject(c.key), c.written) << "output key written";
    }
}

TEST(SequentialLogic, SwitchesStoreAtOnceAndTheSRLevelsFollowTheClock) {
    ManualClock clock;
    ScreenHarness h;
    auto* jk = h.open<Calc33ViewControllerSub2IPAD>();
    ASSERT_EQ(jk->levelPictureCount(), 4);
    EXPECT_FALSE(jk->levelPicture(0)->isVisibleTo(jk));  // J = 1
    EXPECT_TRUE(jk->levelPicture(1)->isVisibleTo(jk));
    h.press(jk->switchButton(0));
    EXPECT_TRUE(store().boolForKey("Calc33Sub02ToggleJButton"));
    EXPECT_TRUE(jk->levelPicture(0)->isVisibleTo(jk));  // at once
    EXPECT_FALSE(jk->levelPicture(1)->isVisibleTo(jk));
    h.close();

    ScreenHarness h2;
    auto* sr = h2.open<Calc33ViewControllerSub1IPAD>();
    ticks(1);
    EXPECT_TRUE(sr->levelPicture(0)->isVisibleTo(sr));  // reset: S = 0, R = 1
    EXPECT_TRUE(sr->levelPicture(3)->isVisibleTo(sr));
    h2.press(sr->playPauseButton());
    EXPECT_FALSE(sr->clockRunning());
    h2.press(sr->switchButton(0));
    EXPECT_TRUE(store().boolForKey("Calc33Sub01ToggleButton"));
    EXPECT_TRUE(sr->levelPicture(0)->isVisibleTo(sr));  // paused: the old levels
    h2.press(sr->playPauseButton());
    ticks(1);
    EXPECT_TRUE(sr->levelPicture(1)->isVisibleTo(sr));
    EXPECT_TRUE(sr->levelPicture(2)->isVisibleTo(sr));
    EXPECT_FALSE(sr->levelPicture(0)->isVisibleTo(sr));
}

TEST(SequentialLogic, PauseKeepsThePositionAndTriggerAppliesFromTheNextTick) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc33ViewControllerSub5IPAD>();
    const QImage rising = s->timingDiagram()->image();
    ticks(10);
    h.press(s->playPauseButton());
    ticks(200);
    EXPECT_EQ(s->counter(), 10);
    EXPECT_EQ(s->waveView()->position(), 10);
    h.press(s->playPauseButton());
    ticks(12);  // tick 22
    h.press(s->triggerControl()->segment(1));
    EXPECT_EQ(store().integerForKey("Calc33Sub05SegControl"), 1);
    EXPECT_FALSE(s->timingDiagram()->image() == rising);  // the diagram at once
    EXPECT_FALSE(s->ledLit(0));
    ticks(1);  // tick 23: the falling edge
    EXPECT_TRUE(s->ledLit(0));
    EXPECT_TRUE(store().boolForKey("Calc33Sub05LEDState"));
    ticks(62);
    EXPECT_FALSE(s->ledLit(0));  // one toggle per cycle
}

// Shown again with the same picture, the diagram is not fitted again; with
// the other trigger it is the one a new screen fits.
TEST(SequentialLogic, TheDiagramShownAgainIsFittedOnlyWhenItChanges) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc33ViewControllerSub5IPAD>();
    const qint64 fitted = s->timingDiagram()->pixmap().cacheKey();
    s->disappear(false);
    s->appear(false);
    EXPECT_EQ(s->timingDiagram()->pixmap().cacheKey(), fitted);
    h.press(s->triggerControl()->segment(1));
    s->disappear(false);
    s->appear(false);
    EXPECT_NE(s->timingDiagram()->pixmap().cacheKey(), fitted);
    const QImage shown = s->timingDiagram()->pixmap().toImage();
    const QImage kept = s->timingDiagram()->image();
    const QSize size = s->timingDiagram()->size();
    auto* other = static_cast<Calc33ViewControllerSub5IPAD*>(h.restart());
    EXPECT_EQ(shown, other->timingDiagram()->pixmap().toImage());
    EXPECT_EQ(kept, other->timingDiagram()->image());
    EXPECT_EQ(size, other->timingDiagram()->size());
}

TEST(SequentialLogic, LeavingStopsEverythingAndShowingAgainRuns) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc33ViewControllerSub3IPAD>();
    ticks(20);
    s->appear(false);  // a repeated appearance starts no second clock
    EXPECT_EQ(ScreenTimer::activeCount(), 2);  // the clock and the hint's fade-out
    s->disappear(false);
    EXPECT_EQ(ScreenTimer::activeCount(), 0);
    EXPECT_EQ(s->counter(), 0);
    ticks(100);
    EXPECT_EQ(s->waveView()->position(), 20);  // nothing moves while away
    s->appear(false);
    EXPECT_EQ(s->waveView()->position(), 0);
    EXPECT_TRUE(s->clockRunning());
    ticks(3);
    EXPECT_EQ(s->counter(), 3);
}

TEST(SequentialLogic, HintFadesAfterThreeSeconds) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc33ViewControllerSub8IPAD>();
    ASSERT_NE(s->hint(), nullptr);
    EXPECT_EQ(ScreenTimer::activeCount(), 2);
    ScreenTimer::advance(3000);
    EXPECT_EQ(ScreenTimer::activeCount(), 1);  // only the clock
    EXPECT_EQ(s->hint()->text(), "click on the switch to change its state ...");  // the desktop clicks
}

TEST(SequentialLogic, StoredStatesSurviveARestartCountersStartFromReset) {
    ManualClock clock;
    ScreenHarness h;
    auto* d = h.open<Calc33ViewControllerSub3IPAD>();
    h.press(d->switchButton(0));
    h.press(d->triggerControl()->segment(1));
    d = static_cast<Calc33ViewControllerSub3IPAD*>(h.restart());
    EXPECT_TRUE(d->switchButton(0)->isChecked());
    EXPECT_EQ(d->triggerControl()->selectedSegmentIndex(), 1);
    EXPECT_EQ(store().integerForKey("Calc33_Component_SequentialLogicICs"), 2);
    h.close();

    ScreenHarness h2;
    auto* up = h2.open<Calc33ViewControllerSub6IPAD>();
    EXPECT_EQ(up->digit(), 0);
    for (int v : {1, 2, 3, 4}) {
        ticks(62);
        EXPECT_EQ(up->digit(), v);
    }
    EXPECT_TRUE(up->ledLit(2));
    EXPECT_FALSE(up->ledLit(1));
    EXPECT_FALSE(up->ledLit(0));
    up->disappear(false);
    up->appear(false);
    EXPECT_EQ(up->digit(), 0);
    h2.close();

    ScreenHarness h3;
    auto* down = h3.open<Calc33ViewControllerSub7IPAD>();
    EXPECT_EQ(down->digit(), 0);
    for (int v : {7, 6, 5, 4, 3, 2, 1, 0, 7}) {
        ticks(62);
        EXPECT_EQ(down->digit(), v);
    }
}

TEST(SequentialLogic, ShiftRegisterShiftsTheSwitchAtEachEdge) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc33ViewControllerSub8IPAD>();
    EXPECT_EQ(s->digit(), 0);
    EXPECT_TRUE(s->levelPicture(1)->isVisibleTo(s));  // D = 1
    for (int v : {1, 3, 7, 7}) {
        ticks(62);
        EXPECT_EQ(s->digit(), v);
    }
    ticks(10);
    h.press(s->switchButton(0));  // D = 0 between edges: only the switch pictures change
    EXPECT_TRUE(s->levelPicture(0)->isVisibleTo(s));
    EXPECT_EQ(s->digit(), 7);
    ticks(52);
    EXPECT_EQ(s->digit(), 6);
    s->disappear(false);
    s->appear(false);
    EXPECT_EQ(s->digit(), 0);
    EXPECT_TRUE(s->switchButton(0)->isChecked());
}

TEST(SequentialLogic, OddTriggerKeyMeansFallingAndThePhoneCycleIs90Ticks) {
    ManualClock clock;
    ScreenHarness h(ScreenHarness::Mode::Touch, ohm::Idiom::Phone);
    store().setInteger(7, "Calc33Sub04SegControl");
    auto* s = h.open<Calc33ViewControllerSub4IPAD>();
    EXPECT_EQ(s->waveView()->width(), 270);
    EXPECT_EQ(s->triggerControl()->selectedSegmentIndex(), 1);
    ticks(21);
    EXPECT_EQ(shownQ(s), 0);
    ticks(1);  // the 22nd tick on the phone
    EXPECT_EQ(shownQ(s), 1);
    ticks(90);
    EXPECT_EQ(shownQ(s), 0);
    EXPECT_EQ(s->counter(), 112 - 90);
}

TEST(SequentialLogic, ZoomsIncludeTheOverlays) {
    ScreenHarness h;
    auto* s = h.open<Calc33ViewControllerSub2IPAD>();
    const QImage circuit = s->circuitZoomImage();
    ASSERT_FALSE(circuit.isNull());
    EXPECT_EQ(circuit.pixelColor(2, 2).alpha(), 255);  // on an opaque ground
    EXPECT_FALSE(s->diagramZoomImage().isNull());
}

// The counter's cycle follows the wave view's width: a 240-point wave clocks
// on its rising edge once per 80 ticks, a 2-point one never.
TEST(SequentialLogic, OtherWaveWidthsClockOncePerDrawnPeriod) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc33ViewControllerSub5IPAD>();
    s->waveView()->setFixedWidth(240);
    ticks(69);
    EXPECT_FALSE(s->ledLit(0));
    ticks(1);
    EXPECT_TRUE(s->ledLit(0));
    ticks(80);
    EXPECT_FALSE(s->ledLit(0));
    EXPECT_EQ(s->counter(), 150 - 80);
    s->waveView()->setFixedWidth(2);
    ticks(500);
    EXPECT_FALSE(s->ledLit(0));
    EXPECT_FALSE(s->waveView()->grab().isNull());
}

// On a pad in landscape whose recorded height is below 768 points the
// register's diagram is 35 points lower and a gate's further picture 40.
TEST(SequentialLogic, ShortLandscapePadLowersThePictures) {
    struct Case { bool landscape; float height; int cut; };
    for (const auto& c : {Case{true, 767, 1}, Case{true, 768, 0}, Case{false, 700, 0}}) {
        ScreenHarness h;
        auto profile = ohm::DeviceProfile::current();
        profile.width = c.landscape ? 1024 : 768;
        profile.height = c.landscape ? 768 : 1024;
        ohm::DeviceProfile::setCurrent(profile);
        const float savedHeight = ohm::AppState::screenMetrics().height;
        ohm::AppState::screenMetrics().height = c.height;
        auto* reg = h.open<Calc33ViewControllerSub8IPAD>();
        const QImage d = reg->timingDiagram()->image();
        ASSERT_FALSE(d.isNull());
        EXPECT_EQ(reg->timingDiagram()->height(), int(std::lround(d.height() * 1.5)) - 35 * c.cut);
        EXPECT_EQ(reg->timingDiagram()->width(), int(std::lround(d.width() * 1.5)));
        h.close();
        auto* gate = h.open<Calc34ViewControllerSub4IPAD>();
        const QImage t = gate->furtherPicture()->image();
        EXPECT_EQ(gate->furtherPicture()->height(), int(std::lround(t.height() * 1.5)) - 40 * c.cut);
        ohm::AppState::screenMetrics().height = savedHeight;
    }
}

// Play/pause and the edges stand side by side where both fit the phone,
// else play/pause above: the German edges read whole at 320 points.
TEST(SequentialLogic, TheEdgesReadWholeOnTheNarrowestPhone) {
    const std::string saved = ohm::AppState::languageCode();
    struct Case { const char* language; int width; bool stacked; };
    for (const auto& c : {Case{"de", 320, true}, Case{"en", 320, false}, Case{"de", 390, false}}) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.width));
        ohm::AppState::setLanguageCode(c.language);
        ScreenHarness h(ScreenHarness::Mode::Touch, ohm::Idiom::Phone);
        auto profile = ohm::DeviceProfile::current();
        profile.width = c.width;
        ohm::DeviceProfile::setCurrent(profile);
        h.window()->resize(c.width, 844);
        auto* s = h.open<Calc33ViewControllerSub1IPAD>();
        h.settle();
        const QRect play = s->playPauseButton()->geometry(), edges = s->triggerControl()->geometry();
        EXPECT_EQ(play.bottom() < edges.top(), c.stacked);
        EXPECT_LE(s->triggerControl()->mapTo(s, QPoint(edges.width(), 0)).x(), c.width);
        for (int i = 0; i < 2; ++i) {
            const QAbstractButton* b = s->triggerControl()->segment(i);
            EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + 2) << b->text().toStdString();
        }
    }
    ohm::AppState::setLanguageCode(saved);
}
