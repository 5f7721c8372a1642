// The BPM gate's chain of half-beat ticks and the BPM popover, on the manual
// timer clock.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ScreenHarness.h"
#include "TempDataDir.h"
#include "audio/engine/ToneGenerator.h"
#include "audio/generator/GeneratorModel.h"
#include "audio/generator/extras/BpmGate.h"
#include "audio/generator/extras/BpmPopover.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"

namespace {
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

// The harness's: it leaves the manual clock on, as every test program runs.
using ohm::test::ManualClock;

struct GateFixture {
    ohm::test::TempDataDir dir;
    ManualClock clock;
    QObject owner;
    ohm::audio::ToneGenerator engine;
    bool playing = true;
    int redraws = 0;
    BpmGate* gate;
    explicit GateFixture(int tempo) {
        store().setBool(true, "QovAppBPMSwitch");
        store().setInteger(tempo, "QovAppBMPIntegerValue");
        BpmGate::bpmGatePhase() = 0;
        gate = new BpmGate(&owner, &engine, [this] { return playing; }, [this] { ++redraws; });
    }
    int env() { return engine.channel(0).envelopeState.load(); }
};
}  // namespace

TEST(BpmGate, SixtyBeatsOnForASecondThenHalfSecondHalves) {
    GateFixture f(60);
    Generator::generatorOutputVolume = 0.8f;
    f.gate->start();
    EXPECT_EQ(f.gate->pendingIntervalMs(), 500);
    std::vector<int> states;
    for (int i = 0; i < 5; ++i) {
        ohm::ScreenTimer::advance(500);
        states.push_back(f.env());
    }
    EXPECT_EQ(states, (std::vector<int>{0, 2, 0, 2, 0}));
    EXPECT_EQ(f.redraws, 5);
    EXPECT_FLOAT_EQ(Generator::generatorOutputVolume, 0.8f);  // the off half never touches the stored gain
    ohm::ScreenTimer::advance(500);
    EXPECT_TRUE(f.gate->isGateClosed());
    // A stop: the next tick schedules nothing.
    f.playing = false;
    ohm::ScreenTimer::advance(500);
    EXPECT_FALSE(f.gate->isPending());
}

TEST(BpmGate, TempoChangeKeepsOnePendingTick) {
    GateFixture f(60);
    f.gate->start();
    ohm::ScreenTimer::advance(200);
    store().setInteger(300, "QovAppBMPIntegerValue");  // the popover stores, then reports
    f.gate->updateBPMValue(300);
    int toggles = 0, last = BpmGate::bpmGatePhase();
    for (int ms = 0; ms < 1000; ms += 10) {
        ohm::ScreenTimer::advance(10);
        if (BpmGate::bpmGatePhase() != last) ++toggles, last = BpmGate::bpmGatePhase();
    }
    EXPECT_EQ(toggles, 10);  // the old chain's tick at 500 ms is gone
    EXPECT_EQ(f.gate->pendingIntervalMs(), 100);
    // Switch off while playing: the tone stays as the last tick left it.
    store().setBool(false, "QovAppBPMSwitch");
    const int before = f.env();
    ohm::ScreenTimer::advance(100);
    EXPECT_FALSE(f.gate->isPending());
    EXPECT_EQ(f.env(), before);
    f.gate->cancel();
    EXPECT_EQ(ohm::ScreenTimer::activeCount(), 0);
}

TEST(BpmGate, PhaseLeftOverSwitchesOffAtTheFirstTick) {
    GateFixture f(120);
    BpmGate::bpmGatePhase() = 1;
    f.gate->start();
    ohm::ScreenTimer::advance(250);
    EXPECT_EQ(f.env(), 2);
    store().setInteger(0, "QovAppBMPIntegerValue");  // damaged: one beat a minute
    ohm::ScreenTimer::advance(250);
    EXPECT_EQ(f.gate->pendingIntervalMs(), 30000);
}

namespace {
struct PopoverFixture {
    ohm::test::TempDataDir dir;
    ManualClock clock;
    std::unique_ptr<WYBPMButtonPopoverViewController> pop;
    std::vector<float> reports;
    int exits = 0;
    explicit PopoverFixture(int stored, bool gate = false) {
        store().setInteger(stored, "QovAppBMPIntegerValue");
        store().setBool(gate, "QovAppBPMSwitch");
        pop = std::make_unique<WYBPMButtonPopoverViewController>(QSize(500, 300));
        pop->updateBPMValue = [this](WYBPMButtonPopoverViewController*, float v) { reports.push_back(v); };
        pop->exitBPMButtonClicked = [this](WYBPMButtonPopoverViewController*) { ++exits; };
        pop->show();
    }
    QString field() { return pop->textField()->text(); }
    int64_t stored() { return store().integerForKey("QovAppBMPIntegerValue"); }
    void type(const char* t) {
        for (const char* c = t; *c; ++c) QTest::keyClick(pop->textField(), *c);
    }
};
}  // namespace

TEST(BpmPopover, OpensOnARepairedTempo) {
    for (auto [stored, shown] : {std::pair{0, "1"}, {700, "1"}, {1, "1"}, {60, "60"}}) {
        PopoverFixture f(stored);
        EXPECT_EQ(f.field(), shown) << stored;
        EXPECT_EQ(f.stored(), QString(shown).toInt()) << stored;
        EXPECT_TRUE(WYBPMButtonPopoverViewController::bpmPopoverIsOpen());
        EXPECT_DOUBLE_EQ(f.pop->slider()->value(), QString(shown).toDouble());
    }
}

TEST(BpmPopover, PressAndHoldRepeatsFasterAndStopsOnRelease) {
    {
        PopoverFixture f(60);
        QPushButton* minus = f.pop->plusMinusButton(0);
        QTest::mousePress(minus, Qt::LeftButton);
        ohm::ScreenTimer::advance(250);
        EXPECT_EQ(f.field(), "59");
        EXPECT_FLOAT_EQ(f.pop->repeatInterval(), 0.245f);
        ohm::ScreenTimer::advance(50);
        QTest::mouseRelease(minus, Qt::LeftButton);  // inside: one more step
        EXPECT_EQ(f.field(), "58");
        EXPECT_EQ(f.stored(), 58);
        EXPECT_EQ(f.reports, (std::vector<float>{59, 58}));
        EXPECT_FALSE(f.pop->isRepeating());
    }
    {
        PopoverFixture f(599);
        QPushButton* plus = f.pop->plusMinusButton(1);
        QTest::mousePress(plus, Qt::LeftButton);
        ohm::ScreenTimer::advance(250);
        ohm::ScreenTimer::advance(2000);
        EXPECT_EQ(f.field(), "600");
        EXPECT_TRUE(f.pop->isRepeating());
        EXPECT_EQ(f.reports, std::vector<float>{600});
        // Released outside the button: the repeat stops without a step.
        QTest::mouseRelease(plus, Qt::LeftButton, {}, QPoint(-50, -50));
        EXPECT_FALSE(f.pop->isRepeating());
        QTest::mousePress(plus, Qt::LeftButton);
        f.pop->hide();  // closing ends a held repeat too
        EXPECT_EQ(ohm::ScreenTimer::activeCount(), 0);
    }
}

TEST(BpmPopover, TypingSliderSwitchAndClosing) {
    PopoverFixture f(60);
    f.pop->textField()->clear();
    f.reports.clear();
    f.type("6");
    f.type("0");
    EXPECT_EQ(f.stored(), 60);
    f.type("7");  // 607: out of range, marked and not stored
    EXPECT_EQ(f.field(), "607");
    EXPECT_EQ(f.reports, (std::vector<float>{6, 60}));
    EXPECT_EQ(f.stored(), 60);
    f.pop->textField()->clear();
    f.type("60.5");
    EXPECT_EQ(f.stored(), 60);
    EXPECT_DOUBLE_EQ(f.pop->slider()->value(), 60.5);
    EXPECT_FLOAT_EQ(f.reports.back(), 60.5f);

    f.reports.clear();
    f.pop->bpmSliderAction(90);
    f.pop->bpmSliderAction(120);
    EXPECT_EQ(f.field(), "120");
    EXPECT_EQ(f.stored(), 120);
    EXPECT_TRUE(f.reports.empty());
    ohm::ScreenTimer::advance(100);
    EXPECT_EQ(f.reports, std::vector<float>{120});

    f.pop->gateSwitch()->click();
    EXPECT_TRUE(store().boolForKey("QovAppBPMSwitch"));
    EXPECT_EQ(f.reports.back(), 120.0f);  // reported although the tempo stayed
    EXPECT_EQ(f.pop->stateLabel()->text(), "The tone pulses at this tempo");

    QTest::mouseClick(f.pop->findChild<QPushButton*>("bpmTitleButton"), Qt::LeftButton);
    EXPECT_EQ(f.exits, 1);
    f.pop->textField()->clear();
    f.reports.clear();
    f.pop->hide();
    EXPECT_EQ(f.stored(), 1);
    EXPECT_EQ(f.reports, std::vector<float>{1.0f});
}
