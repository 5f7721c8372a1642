// The generator's settings page through the harness: the limit fields'
// range check on every path (typed, keyboard, closing), the switches and
// pickers stored at once and kept over a restart, the restore of the
// defaults, and the timed switches running the countdown on the tone page.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "PageTestSupport.h"
#include "ScreenHarness.h"
#include "audio/engine/ToneGenerator.h"
#include "audio/generator/FrequencyGeneratorViewController.h"
#include "audio/generator/FunctionGeneratorContainer.h"
#include "audio/generator/GeneratorModel.h"
#include "audio/generator/pages/PageStrings.h"
#include "audio/generator/pages/SettingsSubViewController.h"
#include "platform/foundation/AppState.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Alert.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "platform/ui/WheelPicker.h"

using ohm::ScreenTimer;
using ohm::test::ScreenHarness;

using namespace pagetest;

namespace {
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

SettingsViewController* settingsOf(Calc6ViewControllerSub4IPAD* c) {
    auto* page = dynamic_cast<SettingsSubViewController*>(c->currentPage());
    return page ? page->settingsViewController() : nullptr;
}
void typeInto(ScreenHarness& h, ohm::TextField* f, const QString& t) {
    h.tap(f);
    h.clear(f);
    h.type(f, t);
}
}  // namespace

// Whatever is typed, on either keyboard, the stored limits stay fit for use:
// never a maximum below the minimum or below 1 Hz.
TEST(GeneratorSettings, RangeCheckOnEveryPath) {
    struct Case {
        const char *minText, *maxText, *sweep, *step;
        double storedMin, storedMax, storedSweep, storedStep;
        const char* shownMin;
        const char* shownMax;
        const char* messageKey;  // the last failing rule's text
    } cases[] = {
        {"0", "21000", "10", "0.1", 1, 21000, 10, 0.1, "1", "21000", "minFrequencyGreaterAsInfoText"},
        {"500", "400", "10", "0.1", 500, 21000, 10, 0.1, "500", "21000", "maxFrequencySmallerAsInfoText"},
        {"20", "0.5", "10", "0.1", 20, 21000, 10, 0.1, "20", "21000", "maxFrequencySmallerAsInfoText"},
        {"20", "20000", "700", "200", 20, 20000, 10, 0.1, "20", "20000", "fSliderStepSizeRangeText"},
        {"30000", "21000", "10", "0.1", 1, 21000, 10, 0.1, "1", "21000", "minFrequencyNotGreaterAsInfoText"},
        {"20", "20000", "5", "2", 20, 20000, 5, 2, "20", "20000", nullptr},
    };
    for (auto mode : {ScreenHarness::Mode::Mac, ScreenHarness::Mode::Touch})
        for (const auto& k : cases) {
            SCOPED_TRACE(std::string(k.minText) + " / " + k.maxText + (mode == ScreenHarness::Mode::Mac ? " mac" : " touch"));
            ScreenHarness h(mode);
            auto* s = settingsOf(openOn(h, 4));
            ASSERT_NE(s, nullptr);
            const char* texts[4] = {k.minText, k.maxText, k.sweep, k.step};
            for (int n = 1; n <= 4; ++n) {
                typeInto(h, s->textField(n), texts[n - 1]);
                // After every key: the stored pair is usable.
                EXPECT_GE(store().doubleForKey("MaxFrequencyUser"), store().doubleForKey("MinFrequencyUser"));
                EXPECT_GE(store().doubleForKey("MaxFrequencyUser"), 1.0);
            }
            EXPECT_EQ(store().doubleForKey("MinFrequencyUser"), k.storedMin);
            EXPECT_EQ(store().doubleForKey("MaxFrequencyUser"), k.storedMax);
            EXPECT_EQ(store().doubleForKey("MaxSweepTimeUser"), k.storedSweep);
            EXPECT_EQ(store().doubleForKey("FrequencyStepSizeUser"), k.storedStep);
            // Closing the entry: the hide key on our keyboard, the return key on the system one.
            if (mode == ScreenHarness::Mode::Touch) h.pressKey(s->textField(4), "hide");
            else QTest::keyClick(s->textField(4), Qt::Key_Return);
            EXPECT_EQ(s->textField(1)->text(), k.shownMin);
            EXPECT_EQ(s->textField(2)->text(), k.shownMax);
            if (k.messageKey) {
                ASSERT_NE(s->lastAlert(), nullptr);
                EXPECT_TRUE(s->lastAlert()->findChildren<QLabel*>().size() > 0);
                bool named = false;
                for (QLabel* l : s->lastAlert()->findChildren<QLabel*>())
                    named |= l->text().startsWith(PageStrings::text(k.messageKey));
                EXPECT_TRUE(named) << "the alert names the last failing rule";
            } else {
                EXPECT_EQ(s->lastAlert(), nullptr);
            }
            EXPECT_EQ(Generator::generatorMaxFrequency, store().doubleForKey("MaxFrequencyUser"));
        }
}

TEST(GeneratorSettings, ControlsAreStoredAndKeptOverARestart) {
    ScreenHarness h;
    auto* s = settingsOf(openOn(h, 4));
    s->toggle(0)->click();  // filter (on by default) off
    s->toggle(2)->click();  // siren on
    EXPECT_EQ(store().integerForKey("QovRepeatButtonStateID"), 2);
    s->toggle(2)->click();
    EXPECT_EQ(store().integerForKey("QovRepeatButtonStateID"), 1);
    s->toggle(3)->click();  // delayed start on
    s->picker(1)->selectRow(5, 2, false, true);
    s->picker(0)->selectRow(1, 0, false, true);
    EXPECT_EQ(store().integerForKey("DelayedPlayStartSeconds"), 5);
    EXPECT_EQ(store().integerForKey("TimedPlayBackHours"), 1);
    h.moveSlider(s->balanceSlider(), 0.03);
    EXPECT_EQ(store().floatForKey("QovAppBalanceValue"), 0.0f) << "snaps to the centre";
    h.moveSlider(s->amplitudeSlider(), 0.5);
    EXPECT_EQ(s->amplitudeLabel()->text(), "Max Amplitude: 50");
    s->sliderScale()->setSelectedSegmentIndex(1);
    emit s->sliderScale()->valueChanged(1);
    EXPECT_FALSE(s->textField(4)->isEnabled());
    EXPECT_FALSE(s->stepSizeNotAvailableLabel()->isHidden());
    store().setInteger(1, "fixOrVariableSweepSegmentedControlIndex");
    emit s->sweepScale()->valueChanged(1);
    EXPECT_EQ(store().integerForKey("fixOrVariableSweepSegmentedControlIndex"), 0);

    auto* c = static_cast<Calc6ViewControllerSub4IPAD*>(h.restart());
    auto* again = settingsOf(c);
    ASSERT_NE(again, nullptr) << "the tool reopens on its settings page";
    EXPECT_FALSE(again->toggle(0)->isOn());
    EXPECT_TRUE(again->toggle(3)->isOn());
    EXPECT_EQ(again->picker(1)->selectedRow(2), 5);
    EXPECT_EQ(again->picker(0)->selectedRow(0), 1);
    EXPECT_NEAR(again->amplitudeSlider()->value(), 0.5, 1e-4);
    EXPECT_FALSE(again->textField(4)->isEnabled());

    // Restore asks first; the answer puts every default back.
    ohm::Alert* ask = again->setBackToDefaultsButtonClicked();
    ask->button(0)->click();  // cancel
    EXPECT_FALSE(store().boolForKey("QovAppFilterSwitch"));
    again->setBackToDefaultsButtonClicked()->button(1)->click();
    EXPECT_TRUE(store().boolForKey("QovAppFilterSwitch"));
    EXPECT_TRUE(again->toggle(0)->isOn());
    EXPECT_FALSE(again->toggle(3)->isOn());
    EXPECT_EQ(store().doubleForKey("AmplitudeSlider"), 1.0);
    EXPECT_TRUE(again->textField(4)->isEnabled());
    EXPECT_TRUE(again->stepSizeNotAvailableLabel()->isHidden());
    EXPECT_EQ(again->textField(2)->text(), "21000");
    EXPECT_EQ(store().integerForKey("DelayedPlayStartSeconds"), 5) << "the pickers are not restored";
}

// The timed switches are written only here; the tone page then counts down.
TEST(GeneratorSettings, TimedSwitchesRunTheCountdownOnTheTonePage) {
    ohm::test::ManualClock clock;
    ScreenHarness h;
    auto* c = openOn(h, 4);
    auto* s = settingsOf(c);
    s->toggle(3)->click();
    s->toggle(1)->click();
    s->picker(1)->selectRow(2, 2, false, true);
    s->picker(1)->selectRow(0, 1, false, true);
    s->picker(0)->selectRow(4, 2, false, true);
    s->picker(0)->selectRow(0, 1, false, true);
    c->segmentedControlClicked(0);
    auto* g = c->generatorPage();
    h.press(g->playPauseButton());
    EXPECT_EQ(g->timedPlaybackLabel()->text(), "Start In\n00:02");
    ScreenTimer::advance(2100);
    EXPECT_TRUE(g->generator().getPlayState());
    EXPECT_TRUE(g->timedPlaybackLabel()->text().startsWith("Stop In\n00:0"));
    ScreenTimer::advance(4100);
    EXPECT_FALSE(g->isPlaying());
}
