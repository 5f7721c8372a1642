// The dual-tone page through the harness on the null output and the manual
// clock: each channel in its own output, both countdowns, the fine-tune
// panel, the records it plays (and those it must not), restarts.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "PageTestSupport.h"
#include "ScreenHarness.h"
#include "audio/engine/AudioOutput.h"
#include "audio/engine/ToneGenerator.h"
#include "audio/generator/FunctionGeneratorContainer.h"
#include "audio/generator/GeneratorModel.h"
#include "audio/generator/ZelkTimerLabel.h"
#include "audio/generator/extras/FineTunePanels.h"
#include "audio/generator/extras/GeneratorRecords.h"
#include "audio/generator/extras/PhasePopover.h"
#include "audio/generator/pages/JupViewController.h"
#include "audio/generator/pages/SequenceViewController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Popover.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"

using ohm::ScreenTimer;
using ohm::test::ScreenHarness;

using namespace pagetest;

namespace {
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

JupViewController* openDual(ScreenHarness& h) {
    auto* c = h.open<Calc6ViewControllerSub4IPAD>();
    c->segmentedControlClicked(3);
    return c->dualPage();
}
ohm::audio::NullStream* streamOf(JupViewController* d) {
    return dynamic_cast<ohm::audio::NullStream*>(d->generator().stream());
}
// A record of the dual kind under `id`, as a save or the history writes it.
void dualRecord(int64_t id, const char* left, const char* right) {
    store().setInteger(3, SavedConfigurations::key(id, "Type"));
    if (left) store().setString(left, SavedConfigurations::key(id, "FrequencyL"));
    if (right) store().setString(right, SavedConfigurations::key(id, "FrequencyR"));
    store().setDouble(0.5, SavedConfigurations::key(id, "AmplitudeL"));
    store().setDouble(1.0, SavedConfigurations::key(id, "AmplitudeR"));
    store().setInteger(4, SavedConfigurations::key(id, "WaveformL"));
    store().setInteger(2, SavedConfigurations::key(id, "WaveformR"));
}
void play(int64_t id) {
    ohm::UserInfo info{{"index", std::any(id)}};
    ohm::NotificationCenter::defaultCenter().post("playSequenceNotification", nullptr, info);
}
}  // namespace

TEST(DualTone, FirstBuildAndEachChannelInItsOwnOutput) {
    ohm::test::ManualClock clock;
    for (auto mode : {ScreenHarness::Mode::Mac, ScreenHarness::Mode::Touch}) {
        ScreenHarness h(mode);
        auto* d = openDual(h);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->textField(0)->text(), "440");
        EXPECT_EQ(d->textField(1)->text(), "1000");
        EXPECT_TRUE(d->waveformButton(0, 0)->isChecked());
        for (int t = 0; t < 4; ++t)
            EXPECT_TRUE(d->waveformButton(1, t)->text().isEmpty() && !d->waveformButton(1, t)->icon().isNull())
                << "the waveform pictures of the single page, not words";
        EXPECT_EQ(d->infoLine(0)->text(), "Left: 440.0 Hz @ 100%");
        EXPECT_EQ(d->phaseButton(0)->text(), QString::fromUtf8("0.0°"));
        h.clear(d->textField(1));
        h.type(d->textField(1), "3000");
        EXPECT_EQ(h.storedText("QovTF_DF_2_dVal"), "3000");
        QPushButton* left = d->playPauseButton(0);
        EXPECT_TRUE(left->text().isEmpty()) << "the play and pause pictures, not glyphs";
        EXPECT_NE(left->icon().pixmap(26, QIcon::Normal, QIcon::Off).toImage(),
                  left->icon().pixmap(26, QIcon::Normal, QIcon::On).toImage());
        EXPECT_EQ(left->accessibleName(), "Play");
        h.press(d->playPauseButton(0));
        h.press(d->playPauseButton(1));
        ScreenTimer::advance(250);
        ASSERT_TRUE(d->playPauseButton(0)->isChecked() && d->playPauseButton(1)->isChecked());
        EXPECT_EQ(left->accessibleName(), "Pause");
        auto* s = streamOf(d);
        ASSERT_NE(s, nullptr);
        s->clear();
        s->pull(16384);
        EXPECT_NEAR(peak(s->channel(0)), 440, 11);
        EXPECT_NEAR(peak(s->channel(1)), 3000, 11);
        // The left channel off: only the right output sounds.
        h.press(d->playPauseButton(0));
        ScreenTimer::advance(250);
        s = streamOf(d);
        s->clear();
        s->pull(8192);
        EXPECT_LT(loudest(s->channel(0), 4096), 1e-4);
        EXPECT_GT(loudest(s->channel(1), 4096), 0.9);
    }
}

TEST(DualTone, CountdownsPerChannelOnTheManualClock) {
    ohm::test::ManualClock clock;
    ScreenHarness h;
    QovInit::initializeAtStart();
    store().setBool(true, "QovAppDelayedPlaybackStartSwitch");
    store().setBool(true, "QovAppDelayedPlaybackStopSwitch");
    store().setInteger(2, "DelayedPlayStartSeconds");
    store().setInteger(4, "TimedPlayBackSeconds");
    auto* d = openDual(h);
    h.press(d->playPauseButton(0));
    EXPECT_EQ(d->timedPlaybackLabel(0)->text(), "Start In\n00:02");
    ScreenTimer::advance(1000);
    h.press(d->playPauseButton(1));
    EXPECT_EQ(d->timedPlaybackLabel(1)->text(), "Start In\n00:02");
    ScreenTimer::advance(1100);
    EXPECT_TRUE(d->playPauseButton(0)->isChecked()) << "the left start ran out first";
    EXPECT_FALSE(d->playPauseButton(1)->isChecked());
    EXPECT_TRUE(d->timedPlaybackLabel(0)->text().startsWith("Stop In\n"));
    EXPECT_TRUE(d->timedPlaybackLabel(1)->text().startsWith("Start In\n"));
    ScreenTimer::advance(1000);
    EXPECT_TRUE(d->playPauseButton(1)->isChecked());
    ScreenTimer::advance(3100);
    EXPECT_FALSE(d->playPauseButton(0)->isChecked()) << "the left stop ran out";
    EXPECT_TRUE(d->playPauseButton(1)->isChecked());
    // A press during a start countdown cancels it.
    h.press(d->playPauseButton(0));
    EXPECT_TRUE(d->timedPlayback(0)->counting());
    h.press(d->playPauseButton(0));
    EXPECT_FALSE(d->timedPlayback(0)->counting());
    EXPECT_TRUE(d->timedPlaybackLabel(0)->isHidden());
    // Leaving the page: nothing runs on.
    auto* c = static_cast<Calc6ViewControllerSub4IPAD*>(h.screen());
    c->segmentedControlClicked(4);
    h.settle();
    EXPECT_EQ(ScreenTimer::activeCount(), 0);
}

// Faults a record or a quick restart used to cause, one case each.
TEST(DualTone, RecordsPlayOnlyWhatMayPlay) {
    ohm::test::ManualClock clock;
    ScreenHarness h;
    auto* d = openDual(h);
    // A record in range: both channels with its values.
    dualRecord(7, "250", "4000");
    play(7);
    EXPECT_TRUE(d->playPauseButton(0)->isChecked() && d->playPauseButton(1)->isChecked());
    EXPECT_EQ(d->generator().channel(0).waveform.load(), 0) << "a stored 4 plays sine";
    EXPECT_EQ(store().integerForKey("DFSelectedLeftWaveform"), 0);
    EXPECT_DOUBLE_EQ(d->amplitudeSlider(0)->value(), 0.5);
    auto* s = streamOf(d);
    ASSERT_NE(s, nullptr);
    s->pull(16384);
    EXPECT_NEAR(peak(s->channel(0)), 250, 11);
    EXPECT_NEAR(peak(s->channel(1)), 4000, 11);
    play(7);
    EXPECT_FALSE(d->playPauseButton(0)->isChecked() || d->playPauseButton(1)->isChecked());

    // 100000 Hz would alias: that side stays off, its field red.
    dualRecord(8, "100000", "600");
    play(8);
    EXPECT_FALSE(d->playPauseButton(0)->isChecked());
    EXPECT_TRUE(d->playPauseButton(1)->isChecked());
    EXPECT_TRUE(d->textField(0)->styleSheet().contains("255, 59, 48"));
    EXPECT_NE(d->generator().channel(0).frequency.load(), 100000.0);
    play(8);

    // A record without dual keys starts nothing and the page keeps its own.
    store().setString("777", "QovTF_DF_1_dVal");
    store().setInteger(0, "9Type");
    store().setString("1234", "9Frequency");
    play(9);
    EXPECT_FALSE(d->playPauseButton(0)->isChecked() || d->playPauseButton(1)->isChecked());
    EXPECT_EQ(h.storedText("QovTF_DF_1_dVal"), "777");

    // A history entry plays only the channels it had on.
    dualRecord(1000, "300", "900");
    store().setBool(true, "1000PlayStateL");
    store().setBool(false, "1000PlayStateR");
    play(1000);
    EXPECT_TRUE(d->playPauseButton(0)->isChecked());
    EXPECT_FALSE(d->playPauseButton(1)->isChecked());
    h.press(d->playPauseButton(0));
    EXPECT_FALSE(d->playPauseButton(0)->isChecked());

    // A start within 0.1 s of a stop: the pending stop must not end the new output.
    h.press(d->playPauseButton(1));
    ScreenTimer::advance(250);
    d->openOrSaveSequencesButtonPressed(0);  // stops both, the stream ends 0.1 s later
    auto* list = dynamic_cast<SequenceViewController*>(d->sequencePopover()->content());
    ScreenTimer::advance(50);
    dualRecord(10, "440", "880");
    play(10);
    ScreenTimer::advance(300);
    EXPECT_TRUE(d->generator().getPlayState()) << "the new output runs on";
    s = streamOf(d);
    ASSERT_NE(s, nullptr);
    s->clear();
    s->pull(8192);
    EXPECT_GT(loudest(s->channel(1), 4096), 0.9);
    (void)list;
}

TEST(DualTone, SlidersStayWithinTheLimitsAndFineTuneSteps) {
    ohm::test::ManualClock clock;
    ScreenHarness h;
    store().setDouble(20, "MinFrequencyUser");
    store().setDouble(20000, "MaxFrequencyUser");
    store().setDouble(7, "FrequencyStepSizeUser");
    auto* d = openDual(h);
    h.moveSlider(d->frequencySlider(0), d->frequencySlider(0)->minimumValue());
    EXPECT_GE(d->frequency(0), 20.0) << "the left end is the lowest frequency, never 0 Hz";
    d->frequencySliderChanged(1, 0.0);
    EXPECT_EQ(d->frequency(1), 20.0);
    EXPECT_EQ(h.storedText("QovTF_DF_2_dVal"), "20");
    d->frequencySliderChanged(1, 30000.0);
    EXPECT_EQ(d->frequency(1), 20000.0);

    // The fine-tune panel of the right channel steps its frequency and amplitude.
    store().setFloat(0.5f, "JupRemotePlayFrequencyStepSize");
    store().setFloat(10.0f, "JupRemotePlayStepSize");
    store().setString("440", "QovTF_DF_2_dVal");
    d->textField(1)->setText("440");
    d->finetuneButtonPressed(1);
    auto* panel = d->finetunePanel();
    ASSERT_NE(panel, nullptr);
    h.press(panel->button('f', 1));
    EXPECT_EQ(d->textField(1)->text(), "440.5");
    h.press(panel->button('f', 1));
    EXPECT_EQ(d->textField(1)->text(), "441");
    EXPECT_EQ(d->frequency(1), 441.0);
    h.press(panel->button('a', 0));
    EXPECT_NEAR(d->amplitudeSlider(1)->value(), 0.9, 1e-6);
    EXPECT_NEAR(store().doubleForKey("AmplitudeDualFGenRightChannel"), 0.9, 1e-6);
    EXPECT_NEAR(JupViewController::amplitude(1), 0.9, 1e-6);
    EXPECT_EQ(store().doubleForKey("AmplitudeDualFGenLeftChannel"), 1.0) << "the other channel keeps its own";

    auto* c = static_cast<Calc6ViewControllerSub4IPAD*>(h.restart());
    auto* again = c->dualPage();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->textField(1)->text(), "441");
    EXPECT_NEAR(again->amplitudeSlider(1)->value(), 0.9, 1e-6);
}

TEST(DualTone, LockScreenPauseAndPlayResumeOnlyWhatPlayed) {
    ohm::test::ManualClock clock;
    ScreenHarness h;
    auto* d = openDual(h);
    h.press(d->playPauseButton(1));
    ScreenTimer::advance(250);
    const auto post = [](const char* name) { ohm::NotificationCenter::defaultCenter().post(name); };
    post("pauseCommandFromLockScreenNotification");
    EXPECT_FALSE(d->playPauseButton(1)->isChecked());
    post("playCommandFromLockScreenNotification");
    EXPECT_FALSE(d->playPauseButton(0)->isChecked());
    EXPECT_TRUE(d->playPauseButton(1)->isChecked());
    post("goToBackgroundAndStopAudioNotification");
    EXPECT_FALSE(d->playPauseButton(1)->isChecked());
    ScreenTimer::advance(150);
    EXPECT_FALSE(d->generator().getPlayState());
}

TEST(DualTone, EachPhaseButtonOpensThePopoverForItsChannel) {
    ohm::test::ManualClock clock;
    ScreenHarness h;
    auto* d = openDual(h);
    h.press(d->playPauseButton(0));
    h.press(d->playPauseButton(1));
    ScreenTimer::advance(250);
    const struct {
        int side, degrees;
        const char* shown;
    } cases[] = {{1, 90, "90.0°"}, {0, -90, "-90.0°"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.side);
        h.press(d->phaseButton(k.side));
        ASSERT_NE(d->phasePopover(), nullptr);
        EXPECT_TRUE(d->phasePopover()->isPresented());
        auto* p = dynamic_cast<WYPhaseButtonPopoverViewController*>(d->phasePopover()->content());
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->slider(k.side)->hasFocus());
        const double other = d->generator().channel(unsigned(1 - k.side)).phaseOffset;
        h.press(p->presetButton(k.side, k.degrees));
        EXPECT_NEAR(d->generator().channel(unsigned(k.side)).phaseOffset, k.degrees * 3.14159265358979 / 180, 1e-6);
        EXPECT_EQ(d->generator().channel(unsigned(1 - k.side)).phaseOffset, other) << "the other channel keeps its phase";
        EXPECT_EQ(d->phaseButton(k.side)->text(), QString::fromUtf8(k.shown));
        EXPECT_TRUE(d->playPauseButton(0)->isChecked() && d->playPauseButton(1)->isChecked()) << "heard while playing";
        h.press(p->findChild<QPushButton*>("phaseTitleButton"));
        h.settle();
        EXPECT_FALSE(d->phasePopover() && d->phasePopover()->isPresented());
        EXPECT_FALSE(WYPhaseButtonPopoverViewController::phasePopoverIsOpen());
    }
    EXPECT_EQ(d->phaseButton(1)->text(), QString::fromUtf8("90.0°"));
}
