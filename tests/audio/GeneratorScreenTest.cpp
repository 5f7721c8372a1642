// The Function Generator tool through the harness, on the null output and the
// manual clock: pages and their keys, typing and the slider, play and pause
// with the fade and the late stream close, sweeps, countdowns and noise.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <algorithm>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>
#include <tuple>
#include <utility>

#include "LayoutRequests.h"
#include "SameFrame.h"
#include "ScreenHarness.h"
#include "audio/generator/single/SinglePageParts.h"
#include "audio/engine/AudioOutput.h"
#include "audio/engine/ToneGenerator.h"
#include "audio/generator/FrequencyGeneratorViewController.h"
#include "audio/generator/GeneratorWaveformView.h"
#include "audio/generator/FunctionGeneratorContainer.h"
#include "audio/generator/GeneratorModel.h"
#include "audio/generator/SweepStepper.h"
#include "audio/generator/ZelkTimerLabel.h"
#include "audio/generator/pages/JupViewController.h"
#include "audio/generator/pages/SettingsSubViewController.h"
#include "core/keyboards/CustomView.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Alert.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "platform/ui/WheelPicker.h"

using ohm::ScreenTimer;
using ohm::test::ScreenHarness;

namespace {
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

// The harness's: it leaves the manual clock on, as every test program runs.
using ohm::test::ManualClock;

ohm::audio::NullStream* nullStream(FrequencyGeneratorViewController* g) {
    return dynamic_cast<ohm::audio::NullStream*>(g->generator().stream());
}

// Opens the tool on a page, as a user who left it there.
Calc6ViewControllerSub4IPAD* openOn(ScreenHarness& h, int page) {
    auto* c = h.open<Calc6ViewControllerSub4IPAD>();
    if (page != 0) {
        c->segmentedControl()->setSelectedSegmentIndex(page);
        c->segmentedControlClicked(page);
    }
    return c;
}
}  // namespace

TEST(GeneratorContainer, FirstRunPagesAndRestart) {
    ScreenHarness h;
    auto* c = h.open<Calc6ViewControllerSub4IPAD>();
    EXPECT_EQ(c->subTitleTextLabel()->text(), "Function Generator");
    EXPECT_EQ(store().integerForKey("nCalc6_Sub4PreviousCalc"), 1);
    ASSERT_NE(c->generatorPage(), nullptr);
    EXPECT_EQ(c->generatorPage()->page(), 0);

    auto* first = c->generatorPage();
    c->segmentedControl()->setSelectedSegmentIndex(4);
    c->segmentedControlClicked(4);
    EXPECT_EQ(c->subTitleTextLabel()->text(), "Settings");
    EXPECT_FALSE(c->masterVolumeView()->isVisibleTo(c));
    EXPECT_EQ(c->generatorPage(), nullptr);
    c->segmentedControlClicked(1);
    EXPECT_TRUE(c->masterVolumeView()->isVisibleTo(c));
    ASSERT_NE(c->generatorPage(), nullptr);
    EXPECT_NE(c->generatorPage(), first);
    EXPECT_EQ(c->generatorPage()->page(), 1);
    EXPECT_EQ(store().integerForKey("FuncGenTabBarSetting"), 1);
    EXPECT_EQ(store().integerForKey("nCalc6_Sub4PreviousCalc"), 2);

    auto* again = static_cast<Calc6ViewControllerSub4IPAD*>(h.restart());
    EXPECT_EQ(again->generatorPage()->page(), 1) << "a restart reopens the page last shown";
    EXPECT_EQ(again->subTitleTextLabel()->text(), "Sweep");

    ohm::AppState::setLanguageCode("de");
    auto* de = static_cast<Calc6ViewControllerSub4IPAD*>(h.restart());
    EXPECT_EQ(de->subTitleTextLabel()->text(), "Sweep");
    de->segmentedControlClicked(2);
    EXPECT_EQ(de->subTitleTextLabel()->text(), "Rauschen");
    ohm::AppState::setLanguageCode("en");
}

TEST(GeneratorContainer, PhoneRestoresFromItsOwnKey) {
    ScreenHarness h(ScreenHarness::Mode::Touch, ohm::Idiom::Phone);
    auto* c = h.open<Calc6ViewControllerSub4IPHONE>();
    c->segmentedControlClicked(2);
    auto* again = static_cast<Calc6ViewControllerSub4IPHONE*>(h.restart());
    ASSERT_NE(again->generatorPage(), nullptr);
    EXPECT_EQ(again->generatorPage()->page(), 2);
}

TEST(GeneratorTone, PlayFadesInPauseFadesOutAndClosesLater) {
    ManualClock clock;
    ScreenHarness h;
    auto* g = openOn(h, 0)->generatorPage();
    h.press(g->playPauseButton());
    ASSERT_TRUE(g->isPlaying());
    auto* s = nullStream(g);
    ASSERT_NE(s, nullptr);
    s->pull(4410, 441);
    const auto& l = s->channel(0);
    // 1 kHz sine, 50 ms attack: quiet at first, full after 2205 frames.
    double early = 0, late = 0;
    for (int j = 0; j < 100; ++j) early = std::max(early, double(std::fabs(l[size_t(j)])));
    for (size_t j = 3000; j < 4410; ++j) late = std::max(late, double(std::fabs(l[j])));
    EXPECT_LT(early, 0.05);
    EXPECT_NEAR(late, 1.0, 0.01);
    EXPECT_EQ(g->generator().channel(0).envelopeState.load(), 1);

    h.press(g->playPauseButton());
    EXPECT_FALSE(g->isPlaying());
    EXPECT_EQ(g->generator().channel(0).envelopeState.load(), 2);
    EXPECT_TRUE(g->generator().getPlayState()) << "the release plays out first";
    ScreenTimer::advance(150);
    EXPECT_TRUE(g->generator().getPlayState());
    ScreenTimer::advance(60);
    EXPECT_FALSE(g->generator().getPlayState());
}

TEST(GeneratorTone, PlayAgainWithinTheReleaseKeepsSounding) {
    ManualClock clock;
    ScreenHarness h;
    auto* g = openOn(h, 0)->generatorPage();
    h.press(g->playPauseButton());
    h.press(g->playPauseButton());
    ScreenTimer::advance(100);
    h.press(g->playPauseButton());
    ScreenTimer::advance(500);
    EXPECT_TRUE(g->isPlaying());
    EXPECT_TRUE(g->generator().getPlayState()) << "the earlier pause's stop must not end the new sound";
    EXPECT_EQ(g->generator().channel(0).envelopeState.load(), 0);
}

TEST(GeneratorTone, TypedFrequenciesOutOfRange) {
    ScreenHarness h;
    auto* g = openOn(h, 0)->generatorPage();
    h.clear(g->textField1());
    h.type(g->textField1(), "440");
    EXPECT_EQ(g->generator().channel(0).frequency.load(), 440.0);
    EXPECT_EQ(h.storedText("QovTF_1_dVal"), "440");
    EXPECT_DOUBLE_EQ(h.storedDouble("QovTF_1_rVal"), 440.0);
    // Shown for the empty field, it stays in its place faded out.
    EXPECT_TRUE(ohm::PageKit::fadedOut(g->outOfRangeLabel()));

    for (const char* bad : {"25000", "0"}) {
        h.clear(g->textField1());
        h.type(g->textField1(), bad);
        EXPECT_TRUE(g->outOfRangeLabel()->isVisibleTo(g)) << bad;
        EXPECT_FALSE(ohm::PageKit::fadedOut(g->outOfRangeLabel())) << bad;
        EXPECT_TRUE(SinglePage::isMarkedWarning(g->textField1())) << bad;
        // Typed key by key, 2500 was the last valid one on the way to 25000.
        EXPECT_EQ(g->generator().channel(0).frequency.load(), 2500.0) << "the channel keeps its last valid frequency";
    }
    // An empty field is 0 Hz: never played; play starts at 1 Hz and shows it.
    h.clear(g->textField1());
    h.press(g->playPauseButton());
    EXPECT_EQ(g->textField1()->text(), "1");
    EXPECT_EQ(g->generator().channel(0).frequency.load(), 1.0);
}

// Once shown, the "Out of range" line keeps its place, faded out while the
// frequency is in range: shown and hidden, it laid the page out on every key
// that crossed the range's end.
TEST(GeneratorTone, TheOutOfRangeLineKeepsItsPlace) {
    ScreenHarness h;
    auto* g = openOn(h, 0)->generatorPage();
    auto* f = g->textField1();
    QLabel* line = g->outOfRangeLabel();
    EXPECT_FALSE(line->isVisibleTo(g)) << "opened in range";
    h.clear(f);  // empty: 0 Hz
    ASSERT_TRUE(line->isVisibleTo(g));
    EXPECT_FALSE(ohm::PageKit::fadedOut(line));
    h.type(f, "10001");
    const QRect at = line->geometry(), slider = g->frequencySlider()->geometry();
    ohm::test::LayoutRequests requests;
    for (QWidget* w = line->parentWidget(); w; w = w->parentWidget()) w->installEventFilter(&requests);
    for (int key = 0; key < 4; ++key) {
        const bool in = key % 2 == 1;
        if (in) QTest::keyClick(f, Qt::Key_Backspace);
        else QTest::keyClick(f, '1');
        h.settle();
        EXPECT_TRUE(line->isVisibleTo(g)) << key;
        EXPECT_EQ(ohm::PageKit::fadedOut(line), in) << key;
        EXPECT_EQ(line->geometry(), at) << key;
        EXPECT_EQ(g->frequencySlider()->geometry(), slider) << key;
    }
    for (QWidget* w = line->parentWidget(); w; w = w->parentWidget()) w->removeEventFilter(&requests);
    EXPECT_EQ(requests.laid, 0);
}

// A field marked in the warning colour paints as the warning sheet painted
// it, and as it was once the mark is taken back: with text and empty (the
// placeholder), enabled and not, outside any sheet and under the dark page's
// sheet, set before the mark or after it.
TEST(GeneratorTone, AMarkedFieldPaintsAsItsOldSheet) {
    enum class PageSheet { None, Before, After };
    const QString pageSheet = QStringLiteral(
        "QLineEdit { color: white; background: rgb(44, 44, 46); border: 1px solid rgb(142, 142, 147);"
        " border-radius: 5px; padding: 2px; }");
    for (PageSheet sheet : {PageSheet::None, PageSheet::Before, PageSheet::After})
        for (const char* text : {"25000", ""})
            for (bool enabled : {true, false}) {
                SCOPED_TRACE(std::string("page sheet ") + std::to_string(int(sheet)) + " / \"" + text + "\"" +
                             (enabled ? "" : " / disabled"));
                QWidget page;
                page.resize(300, 120);
                if (sheet == PageSheet::Before) page.setStyleSheet(pageSheet);
                ohm::TextField marked(&page), twin(&page), plain(&page);
                for (ohm::TextField* f : {&marked, &twin, &plain}) {
                    f->setClearButtonShown(true);
                    f->setPlaceholderText("Hz");
                    f->setText(text);
                    f->setEnabled(enabled);
                    f->setGeometry(0, 0, 200, 30);
                }
                page.show();
                SinglePage::markWarning(&marked, true);
                twin.setStyleSheet(ohm::PageKit::warningSheet());
                if (sheet == PageSheet::After) page.setStyleSheet(pageSheet);
                EXPECT_TRUE(SinglePage::isMarkedWarning(&marked));
                EXPECT_EQ(marked.grab().toImage(), twin.grab().toImage());
                SinglePage::markWarning(&marked, false);
                EXPECT_FALSE(SinglePage::isMarkedWarning(&marked));
                EXPECT_EQ(marked.grab().toImage(), plain.grab().toImage());
            }
}

// The frequency field has the input look of every field, drawn from its kept
// frame as its rule draws it, in light and dark; marked out of range it keeps
// the frame, and it paints as before once the mark is taken back.
TEST(GeneratorTone, FrequencyFieldKeepsTheInputFrame) {
    // Radius and border: antialiased edges may blend a level apart.
    const auto same = [](const QImage& a, const QImage& b) { return ohm::test::sameButCorners(a, b, 6); };
    const auto warned = [](const QImage& img) {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (const QRgb c = img.pixel(x, y); qRed(c) > 200 && qGreen(c) < 120 && qBlue(c) < 120) return true;
        return false;
    };
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        ScreenHarness h;  // a fresh store: the look is chosen in it
        store().setBool(dark, "UseDarkMode");
        auto* f = openOn(h, 0)->generatorPage()->textField1();
        EXPECT_EQ(f->palette().color(QPalette::Window).lightness() < 128, dark);
        QLineEdit drawn;
        CustomView::setInputFieldMode(&drawn);
        EXPECT_EQ(f->frameSheet(), drawn.styleSheet());
        h.clear(f);
        h.type(f, "440");
        h.endEditing(f);
        // What the corners are drawn over: the page's ground, which the field stands on.
        QPalette ground = drawn.palette();
        ground.setColor(QPalette::Window, ohm::PageKit::solidGround(f).value_or(f->palette().color(QPalette::Window)));
        drawn.setPalette(ground);
        drawn.setFont(f->font());
        drawn.resize(f->size());
        drawn.setText(f->text());
        const QImage before = f->grab().toImage();
        EXPECT_TRUE(same(before, drawn.grab().toImage()));

        h.clear(f);
        h.type(f, "25000");
        h.endEditing(f);
        EXPECT_TRUE(SinglePage::isMarkedWarning(f));
        EXPECT_EQ(f->frameSheet(), drawn.styleSheet());
        EXPECT_TRUE(warned(f->grab().toImage()));
        h.clear(f);
        h.type(f, "440");
        h.endEditing(f);
        EXPECT_FALSE(SinglePage::isMarkedWarning(f));
        EXPECT_EQ(f->grab().toImage(), before);
    }
    store().setBool(false, "UseDarkMode");
}

// "1k" is 1 kHz, not 1 Hz without a word; text that cannot be read plays nothing.
TEST(GeneratorTone, TypedFrequenciesReadEngineeringNotation) {
    ScreenHarness h;
    auto* g = openOn(h, 0)->generatorPage();
    auto* f = g->textField1();
    const std::pair<const char*, double> cases[] = {{"1k", 1000}, {"2.5 kHz", 2500}, {"1e3", 1000}, {"440,5", 440.5},
                                                    {"1k2", 1200}};
    for (const auto& [typed, hz] : cases) {
        SCOPED_TRACE(typed);
        h.tap(f);
        f->selectAll();
        ohm::test::typeKeys(f, typed);
        h.settle();
        EXPECT_EQ(g->generator().channel(0).frequency.load(), hz);
        EXPECT_DOUBLE_EQ(h.storedDouble("QovTF_1_rVal"), hz);
        h.endEditing(f);
        EXPECT_EQ(SinglePage::readNumber(f->text()), hz);
        EXPECT_FALSE(f->text().contains('k'));  // shown in Hz, as the label beside says
    }
    h.tap(f);
    f->selectAll();
    ohm::test::typeKeys(f, "4x7");
    EXPECT_EQ(f->text(), "4x7");
    EXPECT_TRUE(SinglePage::isMarkedWarning(f));
    // The channel and the store keep the last frequency read: the "4" typed first.
    EXPECT_EQ(g->generator().channel(0).frequency.load(), 4.0);
    EXPECT_DOUBLE_EQ(h.storedDouble("QovTF_1_rVal"), 4);
    // A paste that cannot be read is refused whole.
    h.paste(f, "1000");
    h.paste(f, "1.2.3");
    EXPECT_EQ(f->text(), "1000");
    // The limits popover reads the same way.
    EXPECT_DOUBLE_EQ(SinglePage::readNumber("20k"), 20000);
    EXPECT_DOUBLE_EQ(SinglePage::readNumber("1.5 s", "s"), 1.5);
    EXPECT_TRUE(std::isnan(SinglePage::readNumber("12 s")));
}

TEST(GeneratorTone, SliderSnapsWithinItsLimitsLinearAndLog) {
    ScreenHarness h;
    store().setDouble(100.0, "FrequencyStepSizeUser");
    auto* g = openOn(h, 0)->generatorPage();
    auto* sl = g->frequencySlider();
    EXPECT_EQ(sl->minimumValue(), 1.0);
    h.moveSlider(sl, sl->minimumValue());
    EXPECT_GE(g->frequency(), 1.0) << "the left end snaps to the lowest frequency, never to 0 Hz";
    EXPECT_GE(g->generator().channel(0).frequency.load(), 1.0);
    h.moveSlider(sl, 440.26);
    EXPECT_EQ(g->frequency(), 400.0);
    EXPECT_EQ(h.storedText("QovTF_1_dVal"), "400");
    EXPECT_EQ(h.storedDouble("CalcFrequencySliderValue"), 400.0);

    g->linLogControl()->setSelectedSegmentIndex(1);
    emit g->linLogControl()->valueChanged(1);
    EXPECT_NEAR(sl->maximumValue(), std::log10(21000.0), 1e-9);
    h.moveSlider(sl, 2.996);
    EXPECT_NEAR(g->frequency(), 1000.0, 0.01);
    EXPECT_EQ(h.storedText("QovTF_1_dVal"), "1000");
}

TEST(GeneratorTone, WaveformAndChannelButtons) {
    ScreenHarness h;
    auto* g = openOn(h, 0)->generatorPage();
    h.press(g->waveformButton(3));
    EXPECT_EQ(store().integerForKey("QovAppSelectedWaveformIndex"), 3);
    EXPECT_EQ(g->generator().channel(0).waveform.load(), 3);
    EXPECT_TRUE(g->waveformButton(3)->isChecked());
    EXPECT_FALSE(g->waveformButton(0)->isChecked());

    store().setFloat(0.4f, "QovAppBalanceValue");
    h.press(g->leftRightButton(0));
    EXPECT_FLOAT_EQ(store().floatForKey("QovAppBalanceValue"), 0.4f) << "a partial balance stays";
    h.press(g->leftRightButton(1));
    EXPECT_FLOAT_EQ(store().floatForKey("QovAppBalanceValue"), -1.0f);
    EXPECT_EQ(g->generator().balance.load(), -1.0);
    EXPECT_TRUE(g->leftRightButton(1)->isChecked());
    h.press(g->leftRightButton(0));
    EXPECT_FLOAT_EQ(store().floatForKey("QovAppBalanceValue"), 0.0f);

    // A damaged stored waveform plays the sine.
    store().setInteger(9, "QovAppSelectedWaveformIndex");
    auto* again = static_cast<Calc6ViewControllerSub4IPAD*>(h.restart())->generatorPage();
    EXPECT_EQ(again->generator().channel(0).waveform.load(), 0);
    EXPECT_TRUE(again->waveformButton(0)->isChecked());
}

TEST(GeneratorTone, TouchModeTypesOnTheGenericKeyboard) {
    ScreenHarness h(ScreenHarness::Mode::Touch, ohm::Idiom::Phone);
    auto* c = h.open<Calc6ViewControllerSub4IPHONE>();
    auto* g = c->generatorPage();
    h.clear(g->textField1());
    h.type(g->textField1(), "2500.5");
    EXPECT_EQ(g->generator().channel(0).frequency.load(), 2500.5);
    EXPECT_EQ(h.storedText("QovTF_1_dVal"), "2500.5");
}

// Each key typed, on the system keyboard and on ours, gives the wave one
// change; past the range a sounding tone pauses, its button with it.
TEST(GeneratorTone, EachKeyIsOneWaveChange) {
    const struct {
        ScreenHarness::Mode mode;
        ohm::Idiom idiom;
    } cases[] = {{ScreenHarness::Mode::Mac, ohm::Idiom::Pad}, {ScreenHarness::Mode::Touch, ohm::Idiom::Phone}};
    for (const auto& k : cases) {
        ScreenHarness h(k.mode, k.idiom);
        auto* g = openOn(h, 0)->generatorPage();
        h.clear(g->textField1());
        for (const QString key : {"2", "5", "0"}) {
            const int before = g->waveformView()->wavesSet();
            h.type(g->textField1(), key);
            EXPECT_EQ(g->waveformView()->wavesSet(), before + 1) << "after " << g->textField1()->text().toStdString();
        }
        h.press(g->playPauseButton());
        ASSERT_TRUE(g->isPlaying());
        const int before = g->waveformView()->wavesSet();
        h.type(g->textField1(), "0");
        EXPECT_EQ(g->waveformView()->wavesSet(), before + 1) << "a key while the tone sounds";
        EXPECT_EQ(g->generator().channel(0).frequency.load(), 2500.0);
        EXPECT_TRUE(g->isPlaying());
        h.type(g->textField1(), "0");
        EXPECT_FALSE(g->isPlaying()) << "25000 Hz is past the range";
        EXPECT_FALSE(g->playPauseButton()->isChecked());
        EXPECT_EQ(g->generator().channel(0).frequency.load(), 2500.0);
    }
}

TEST(GeneratorTone, CountdownsStartAndStopTheTone) {
    ManualClock clock;
    ScreenHarness h;
    QovInit::initializeAtStart();
    store().setBool(true, "QovAppDelayedPlaybackStartSwitch");
    store().setBool(true, "QovAppDelayedPlaybackStopSwitch");
    auto* g = openOn(h, 0)->generatorPage();
    h.press(g->playPauseButton());
    EXPECT_EQ(g->timedPlaybackLabel()->text(), "Start In\n00:03");
    EXPECT_FALSE(g->generator().getPlayState());
    ScreenTimer::advance(3100);
    EXPECT_TRUE(g->generator().getPlayState());
    EXPECT_TRUE(g->timedPlaybackLabel()->text().startsWith("Stop In\n00:0")) << g->timedPlaybackLabel()->text().toStdString();
    ScreenTimer::advance(5100);
    EXPECT_FALSE(g->isPlaying());
    ScreenTimer::advance(300);
    EXPECT_FALSE(g->generator().getPlayState());
}

TEST(GeneratorCountdown, FormatsAndCaptions) {
    ManualClock clock;
    ScreenHarness h;
    QLabel label;
    QObject owner;
    ZelkTimerLabel t(&owner, &label);
    store().setBool(false, "QovAppDelayedPlaybackStartSwitch");
    int finished = 0;
    double with = 0;
    t.finished = [&](double s) { ++finished, with = s; };
    t.setCountDownTime(5);
    EXPECT_EQ(label.text(), "Stop In\n00:05");
    t.start();
    ScreenTimer::advance(2000);
    t.pause();
    ScreenTimer::advance(10000);
    EXPECT_EQ(label.text(), "Stop In\n00:03");
    t.start();
    ScreenTimer::advance(3100);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(with, 5);
    // A delay of an hour or more shows its hours even when the stop time has none.
    t.setCountDownTime(3700);
    EXPECT_EQ(label.text(), "Stop In\n01:01:40");
    store().setInteger(1, "TimedPlayBackHours");
    t.setCountDownTime(-2);
    EXPECT_EQ(label.text(), "Stop In\n00:00:00");
    t.start();
    ScreenTimer::advance(100);
    EXPECT_EQ(finished, 2);
}

TEST(GeneratorSweep, ALinearSweepReachesItsStop) {
    ManualClock clock;
    ScreenHarness h;
    QovInit::initializeAtStart();
    store().setDouble(100, "CalcStartSweepFrequency");
    store().setDouble(1100, "CalcStopSweepFrequency");
    store().setDouble(1, "CalcSweepTimeValue");
    auto* g = openOn(h, 1)->generatorPage();
    h.press(g->playPauseButton());
    EXPECT_TRUE(g->sweepRunning());
    EXPECT_EQ(g->generator().channel(0).frequency.load(), 100.0);
    ScreenTimer::advance(500);
    EXPECT_NEAR(g->generator().channel(0).frequency.load(), 600.0, 25.0);
    ScreenTimer::advance(600);
    EXPECT_FALSE(g->isPlaying());
    EXPECT_FALSE(g->sweepRunning());
    EXPECT_EQ(g->textField1()->text(), "1100");
    ScreenTimer::advance(300);
    EXPECT_FALSE(g->generator().getPlayState());
    EXPECT_EQ(g->textField1()->text(), "100") << "the start frequency returns after the stop";
}

TEST(GeneratorSweep, StepperCases) {
    using Generator::SweepConfig;
    using Generator::SweepStepper;
    {
        // Start = stop: ends after the sweep time counted in ticks, also at 2 ticks/s.
        SweepConfig c;
        c.start = c.stop = 440;
        c.time = 3;
        SweepStepper s(c);
        s.begin();
        int n = 0;
        while (s.tick(true) == SweepStepper::Step::Continue && n < 1000) ++n;
        EXPECT_EQ(n + 1, 150);
    }
    {
        SweepConfig c;
        c.start = 20, c.stop = 20000, c.time = 3, c.logarithmic = true;
        SweepStepper s(c);
        s.begin();
        for (int k = 1; k <= 10; ++k) s.tick(true);
        EXPECT_NEAR(s.frequency, std::pow(10.0, std::log10(20.0) + 10 * 0.02), 1e-6);
    }
    {
        // A step duration of 0 would be 1/0 ticks per second: refused, never faster than 50.
        SweepConfig c;
        c.fixedSteps = true, c.stepSize = 100, c.stepDuration = 0;
        SweepStepper s(c);
        EXPECT_FALSE(s.stepsValid());
        EXPECT_LE(s.tickRate(), 50.0);
        c.stepDuration = 0.5;
        c.start = 100, c.stop = 1000;
        EXPECT_EQ(SweepStepper(c).tickRate(), 2.0);
    }
    {
        // Siren with repeat turns at both ends.
        SweepConfig c;
        c.start = 100, c.stop = 200, c.time = 0.2, c.siren = c.repeat = true;
        SweepStepper s(c);
        s.begin();
        double top = 0, bottom = 1e9;
        bool turnedBack = false;
        for (int k = 0; k < 60; ++k) {
            ASSERT_EQ(s.tick(true), SweepStepper::Step::Continue);
            top = std::max(top, s.frequency);
            if (top >= 200) turnedBack |= s.returning;
            if (turnedBack) bottom = std::min(bottom, s.frequency);
        }
        EXPECT_NEAR(top, 200, 1e-9);
        EXPECT_NEAR(bottom, 100, 1e-9);
    }
    {
        // A volume repeat: the ticks during the 0.1 s release neither re-arm nor queue another.
        SweepConfig c;
        c.volume = true, c.time = 0.1, c.repeat = true;
        SweepStepper s(c);
        s.begin();
        int releases = 0;
        for (int k = 0; k < 12; ++k)
            if (s.tick(true) == SweepStepper::Step::Release) ++releases;
        EXPECT_EQ(releases, 1);
        EXPECT_TRUE(s.releasing);
        s.finishRelease();
        EXPECT_EQ(s.amplitude, 0.0);
        EXPECT_EQ(s.tick(true), SweepStepper::Step::Continue);
        EXPECT_GT(s.amplitude, 0.0);
    }
}

TEST(GeneratorSweep, BadStepsPlayWithoutATimer) {
    ManualClock clock;
    ScreenHarness h;
    QovInit::initializeAtStart();
    store().setInteger(1, "fixOrVariableSweepSegmentedControlIndex");
    store().setFloat(0.0f, "ExtendedSweepTextField2");
    auto* g = openOn(h, 1)->generatorPage();
    h.press(g->playPauseButton());
    EXPECT_TRUE(g->isPlaying());
    EXPECT_FALSE(g->sweepRunning()) << "a refused step duration starts no timer";
}

TEST(GeneratorSweep, TimedStopEndsARunningSweep) {
    ManualClock clock;
    ScreenHarness h;
    QovInit::initializeAtStart();
    store().setBool(true, "QovAppDelayedPlaybackStopSwitch");
    store().setDouble(20, "CalcSweepTimeValue");
    auto* g = openOn(h, 1)->generatorPage();
    h.press(g->playPauseButton());
    EXPECT_TRUE(g->sweepRunning()) << "the sweep starts at once";
    ScreenTimer::advance(1000);
    EXPECT_GT(g->generator().channel(0).frequency.load(), 440.0);
    ScreenTimer::advance(4200);
    EXPECT_FALSE(g->isPlaying()) << "the 5 s timed stop ends it";
    ScreenTimer::advance(300);
    EXPECT_FALSE(g->generator().getPlayState());
}

TEST(GeneratorNoise, FreshCustomNoiseIsBoundedAndTheSliderChoosesIt) {
    ManualClock clock;
    ScreenHarness h;
    auto* g = openOn(h, 2)->generatorPage();
    h.press(g->noiseButton(6));
    h.press(g->playPauseButton());
    ASSERT_TRUE(g->isPlaying());
    EXPECT_EQ(g->generator().mode.load(), 1);
    EXPECT_EQ(g->generator().noise.load(), 7);
    auto* s = nullStream(g);
    ASSERT_NE(s, nullptr);
    s->pull(44100);
    for (float v : s->channel(0)) ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 1.0f);

    h.press(g->noiseButton(1));
    EXPECT_FALSE(g->isPlaying()) << "choosing a colour stops";
    EXPECT_EQ(store().integerForKey("SelectedNoise"), 1);
    h.press(g->playPauseButton());
    EXPECT_EQ(g->generator().noise.load(), 2);
    h.moveSlider(g->noiseSlider(), 5000);
    EXPECT_FALSE(g->isPlaying());
    EXPECT_EQ(store().integerForKey("SelectedNoise"), 6);
    EXPECT_NEAR(store().floatForKey("JupnoiseFilterSliderCurrentValue"), 5000.0f, 0.5f);
    g->noiseTypeControl()->setSelectedSegmentIndex(1);
    emit g->noiseTypeControl()->valueChanged(1);
    EXPECT_FALSE(store().boolForKey("JupnoiseFilterTypeIsLowPass"));
    EXPECT_EQ(g->generator().filterType.load(), 1);
    EXPECT_TRUE(g->noiseButton(6)->isChecked());

    store().setInteger(42, "SelectedNoise");
    auto* again = static_cast<Calc6ViewControllerSub4IPAD*>(h.restart())->generatorPage();
    for (int t = 0; t < 7; ++t) EXPECT_FALSE(again->noiseButton(t)->isChecked());
    h.press(again->playPauseButton());
    EXPECT_EQ(again->generator().noise.load(), 1) << "a damaged colour plays white";
}

TEST(GeneratorVolume, OutputGainIsStoredAppliedAndMutes) {
    ManualClock clock;
    ScreenHarness h;
    auto* c = openOn(h, 0);
    auto* g = c->generatorPage();
    h.press(g->playPauseButton());
    c->masterVolumeView()->setVolume(0.5f);
    ScreenTimer::advance(300);
    EXPECT_FLOAT_EQ(store().floatForKey("GeneratorOutputGain"), 0.5f);
    EXPECT_EQ(g->generator().outputGain.load(), 0.5);
    EXPECT_TRUE(c->masterVolumeView()->popupLabel()->isVisibleTo(c));
    EXPECT_EQ(c->masterVolumeView()->popupLabel()->text(), "50");
    ScreenTimer::advance(800);
    EXPECT_FALSE(c->masterVolumeView()->popupLabel()->isVisibleTo(c));
    c->masterVolumeView()->setVolume(0.0f);
    EXPECT_TRUE(c->masterVolumeView()->muteLabel()->isVisibleTo(c));
    ScreenTimer::advance(300);
    auto* s = nullStream(g);
    s->clear();
    s->pull(4410);
    for (float v : s->channel(0)) ASSERT_EQ(v, 0.0f);
}

TEST(GeneratorPages, NothingRunsAfterASwitchOrClose) {
    ManualClock clock;
    ScreenHarness h;
    QovInit::initializeAtStart();
    store().setBool(true, "QovAppDelayedPlaybackStopSwitch");
    auto* c = openOn(h, 1);
    h.press(c->generatorPage()->playPauseButton());
    EXPECT_GT(ScreenTimer::activeCount(), 0);
    c->segmentedControlClicked(4);
    h.settle();
    EXPECT_EQ(ScreenTimer::activeCount(), 0);
    EXPECT_EQ(ohm::audio::NullStream::latest(), nullptr) << "no stream is left open";
    c->segmentedControlClicked(0);
    h.press(c->generatorPage()->playPauseButton());
    h.close();
    EXPECT_EQ(ScreenTimer::activeCount(), 0);
}

namespace {
// What the page shows and what its engine would play: every control's
// text, state and look, the drawn wave and the engine's settings.
QString pageLook(Calc6ViewControllerSub4IPAD* c) {
    QStringList out;
    for (QWidget* w : c->findChildren<QWidget*>()) {
        // The keyboard's focus ring is the window's, standing beside whichever field had the focus.
        if (w->objectName() == "ohmFocusRing") continue;
        QString line = QStringLiteral("%1 %2 %3").arg(w->metaObject()->className(), w->objectName()).arg(w->isVisibleTo(c));
        if (auto* l = qobject_cast<QLabel*>(w)) line += " " + l->text() + QString::number(ohm::PageKit::fadedOut(l));
        if (auto* b = qobject_cast<QAbstractButton*>(w)) line += QStringLiteral(" %1 %2").arg(b->text()).arg(b->isChecked());
        if (auto* f = qobject_cast<QLineEdit*>(w))
            line += QStringLiteral(" %1 %2 %3").arg(f->text()).arg(SinglePage::isMarkedWarning(f)).arg(f->palette().color(QPalette::Text).name());
        if (auto* s = qobject_cast<ohm::Slider*>(w)) line += QStringLiteral(" %1 %2 %3").arg(s->value()).arg(s->minimumValue()).arg(s->maximumValue());
        if (auto* g = qobject_cast<ohm::SegmentedControl*>(w)) line += QStringLiteral(" %1").arg(g->selectedSegmentIndex());
        if (auto* a = qobject_cast<QAbstractScrollArea*>(w)) line += QStringLiteral(" %1").arg(a->verticalScrollBar()->value());
        line += QStringLiteral(" %1 %2").arg(w->styleSheet()).arg(w->graphicsEffect() != nullptr);
        out << line;
    }
    const auto& st = Generator::state();
    out << QStringLiteral("state %1 %2 %3 %4 %5 %6").arg(st.amplitude).arg(st.outputVolume).arg(st.minFrequency)
               .arg(st.maxFrequency).arg(st.maxSweepTime).arg(st.frequencyStepSize);
    FrequencyGeneratorViewController* g = c->generatorPage();
    if (g && g->waveformView()) {
        const auto& wave = g->waveformView()->wave();
        out << QStringLiteral("wave %1 %2 %3 %4 %5").arg(wave.frequency).arg(wave.amplitude).arg(wave.waveform).arg(wave.bandLimit).arg(wave.balance);
    }
    ohm::audio::ToneGenerator* e = g ? &g->generator() : c->dualPage() ? &c->dualPage()->generator() : nullptr;
    if (!e) return out.join('\n');
    for (unsigned i = 0; i < 2; ++i) {
        const auto& ch = e->channel(i);
        out << QStringLiteral("channel %1 %2 %3 %4 %5 %6 %7 %8").arg(i).arg(ch.frequency.load()).arg(ch.amplitude.load())
                   .arg(ch.envelopeGain.load()).arg(ch.phase.load()).arg(ch.phaseOffset.load()).arg(int(ch.envelopeState.load()))
                   .arg(int(ch.waveform.load()));
    }
    out << QStringLiteral("engine %1 %2 %3 %4 %5 %6 %7 %8").arg(e->balance.load()).arg(e->filterIsOn.load()).arg(e->outputGain.load())
               .arg(int(e->mode.load())).arg(e->noise.load()).arg(e->cutOffFrequency.load()).arg(int(e->filterType.load()))
               .arg(g && g->sweepRunning());
    return out.join('\n');
}

// Leaves the tool while it shows `page`, checks it went silent with nothing
// running, shows it again and returns how it reads beside a new one.
std::pair<std::string, std::string> leftAndShownAgain(ScreenHarness& h, Calc6ViewControllerSub4IPAD*& c) {
    ohm::ViewController* const page = c->currentPage();
    c->disappear(false);
    EXPECT_EQ(ohm::audio::NullStream::latest(), nullptr) << "leaving ends the sound at once";
    EXPECT_FALSE(c->runsAnything());
    c->hide();
    c->show();
    c->resize(c->width(), 300);
    c->appear(false);
    h.settle();
    EXPECT_EQ(c->currentPage(), page);
    const QString again = pageLook(c);
    c = static_cast<Calc6ViewControllerSub4IPAD*>(h.restart());
    c->resize(c->width(), 300);
    h.settle();
    return {again.toStdString(), pageLook(c).toStdString()};
}
}  // namespace

// Left while sounding, with a frequency typed out of range after one in
// range, another waveform, the page scrolled and a notice up, the tone page
// goes silent as it leaves and, shown again, reads and would play as one
// built anew from the store.
TEST(GeneratorContainer, ShownAgainTheTonePageReadsAsANewOne) {
    ManualClock clock;
    ScreenHarness h;
    auto* c = openOn(h, 0);
    auto* g = c->generatorPage();
    c->masterVolumeView()->setVolume(0.5f);
    ScreenTimer::advance(1100);
    h.press(g->waveformButton(2));
    h.clear(g->textField1());
    h.type(g->textField1(), "440");
    h.press(g->playPauseButton());
    ASSERT_NE(nullStream(g), nullptr);
    nullStream(g)->pull(4410, 441);
    h.type(g->textField1(), "00");  // 44000 Hz: past the range, the tone pauses
    h.press(g->playPauseButton());
    nullStream(g)->pull(441, 441);
    ASSERT_GT(g->generator().channel(0).envelopeGain.load(), 0.0);
    g->findChild<QLabel*>("noticeLabel")->setText("No output device");
    g->findChild<QLabel*>("noticeLabel")->show();
    auto* scroll = c->findChild<QScrollArea*>("pageScrollArea");
    c->resize(c->width(), 300);
    h.settle();
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    ASSERT_GT(scroll->verticalScrollBar()->value(), 0);
    ASSERT_TRUE(c->showsAgainAsLeft());
    const auto [again, fresh] = leftAndShownAgain(h, c);
    EXPECT_EQ(again, fresh);
}

// The sweep, noise, dual and settings pages likewise: left sounding,
// mid-sweep or with fields as typed, each goes silent as it leaves and, shown
// again, reads and would play as one built anew from the store.
TEST(GeneratorContainer, ShownAgainTheOtherPagesReadAsNewOnes) {
    using Use = void (*)(ScreenHarness&, Calc6ViewControllerSub4IPAD*);
    const std::tuple<const char*, int, Use> cases[] = {
        {"frequency sweep", 1,
         [](ScreenHarness& h, Calc6ViewControllerSub4IPAD* c) {
             auto* g = c->generatorPage();
             h.clear(g->findChild<ohm::TextField*>("extendedSweepTextField1"));  // unread: the store keeps its step
             h.press(g->repeatButton());
             h.press(g->playPauseButton());
             ASSERT_TRUE(g->sweepRunning());
             ScreenTimer::advance(700);
             nullStream(g)->pull(441, 441);
         }},
        {"volume sweep", 1,
         [](ScreenHarness& h, Calc6ViewControllerSub4IPAD* c) {
             auto* g = c->generatorPage();
             g->sweepKindControl()->setSelectedSegmentIndex(1);
             emit g->sweepKindControl()->valueChanged(1);
             h.press(g->playPauseButton());
             ASSERT_TRUE(g->sweepRunning());
             ScreenTimer::advance(1300);
             nullStream(g)->pull(441, 441);
         }},
        {"noise", 2,
         [](ScreenHarness& h, Calc6ViewControllerSub4IPAD* c) {
             auto* g = c->generatorPage();
             h.press(g->noiseButton(3));
             h.moveSlider(g->noiseSlider(), 5000);
             g->noiseTypeControl()->setSelectedSegmentIndex(1);
             emit g->noiseTypeControl()->valueChanged(1);
             h.press(g->playPauseButton());
             nullStream(g)->pull(441, 441);
         }},
        {"dual", 3,
         [](ScreenHarness& h, Calc6ViewControllerSub4IPAD* c) {
             JupViewController* d = c->dualPage();
             h.clear(d->textField(0));
             h.type(d->textField(0), "300");
             h.press(d->waveformButton(1, 2));
             h.moveSlider(d->amplitudeSlider(1), 0.4);
             h.press(d->playPauseButton(0));
             h.press(d->playPauseButton(1));
             ScreenTimer::advance(300);
             ASSERT_NE(ohm::audio::NullStream::latest(), nullptr);
             ohm::audio::NullStream::latest()->pull(441, 441);
             h.clear(d->textField(1));
             h.type(d->textField(1), "25000");  // past the range: marked, the side pauses soon
         }},
        {"settings", 4,
         [](ScreenHarness& h, Calc6ViewControllerSub4IPAD* c) {
             auto* s = c->findChild<SettingsSubViewController*>();
             auto* f = s->settingsViewController()->textField(1);
             h.clear(f);
             h.type(f, "5.50");
             h.moveSlider(s->settingsViewController()->amplitudeSlider(), 0.5);
             // The stored minute's wheel scrolled away from it.
             QScrollBar* minutes = s->settingsViewController()->picker(0)->wheel(1)->verticalScrollBar();
             ASSERT_GT(minutes->value(), 0);
             minutes->setValue(minutes->value() / 2);
             QScrollBar* bar = s->scrollView()->verticalScrollBar();
             bar->setValue(bar->maximum());
             ASSERT_GT(bar->value(), 0);
         }},
    };
    for (const auto& [name, page, use] : cases) {
        SCOPED_TRACE(name);
        ManualClock clock;
        ScreenHarness h;
        QovInit::initializeAtStart();
        store().setInteger(40, "TimedPlayBackMinutes");  // far down its wheel
        auto* c = openOn(h, page);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the page it opened with
        c->masterVolumeView()->setVolume(0.5f);
        ScreenTimer::advance(1100);
        c->resize(c->width(), 300);
        h.settle();
        use(h, c);
        ASSERT_TRUE(c->showsAgainAsLeft());
        const auto [again, fresh] = leftAndShownAgain(h, c);
        EXPECT_EQ(again, fresh);
    }
}

// Made anew instead: the settings while leaving them would raise an alert or
// one is up, or with a wheel turned to another row.
TEST(GeneratorContainer, SettingsWithAnAlertOrATurnedWheelAreMadeAnew) {
    ManualClock clock;
    ScreenHarness h;
    auto* c = openOn(h, 4);
    EXPECT_TRUE(c->showsAgainAsLeft());
    auto* s = c->findChild<SettingsSubViewController*>()->settingsViewController();
    h.clear(s->textField(1));
    h.type(s->textField(1), "0");
    EXPECT_FALSE(c->showsAgainAsLeft()) << "leaving corrects the field and says so";
    h.clear(s->textField(1));
    h.type(s->textField(1), "2");
    EXPECT_TRUE(c->showsAgainAsLeft());
    s->setBackToDefaultsButtonClicked();
    EXPECT_FALSE(c->showsAgainAsLeft());
    s->lastAlert()->done(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(c->showsAgainAsLeft());
    s->picker(1)->selectRow(s->picker(1)->selectedRow(2) + 1, 2, false, true);
    EXPECT_FALSE(c->showsAgainAsLeft());
}

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "app/hosts/GroupHosts.h"
#include "app/hosts/PadGroupHost.h"
#include "audio/generator/GeneratorWaveformView.h"

TEST(GeneratorPadHost, ThePhaseDragDoesNotTurnThePage) {
    ScreenHarness h;
    store().setInteger(3, "Calc6PreviousTool");
    auto* host = dynamic_cast<ohm::PadGroupHost*>(h.openWith([] { return ohm::makePadGroupPage(6); }));
    ASSERT_NE(host, nullptr);
    h.settle();
    auto* c = dynamic_cast<Calc6ViewControllerSub4IPAD*>(host->shownScreen());
    ASSERT_NE(c, nullptr) << "subtool 4 of the Frequency group opens the generator";
    auto* view = c->findChild<GeneratorWaveformView*>();
    ASSERT_NE(view, nullptr);
    const int before = host->rememberedSubtool();
    const double shift = view->phaseShift();
    QWidget* vp = view->viewport();
    const QPoint from(vp->width() - 20, vp->height() / 2), to(20, vp->height() / 2);
    QTest::mousePress(vp, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 10; ++i) {
        QMouseEvent move(QEvent::MouseMove, QPointF(from + (to - from) * i / 10), vp->mapToGlobal(QPointF(from + (to - from) * i / 10)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
    }
    QTest::mouseRelease(vp, Qt::LeftButton, {}, to);
    h.settle();
    EXPECT_EQ(host->rememberedSubtool(), before);
    EXPECT_EQ(host->shownScreen(), c);
    EXPECT_NE(view->phaseShift(), shift) << "the drag moved the phase";

    // The same drag over the title turns the page: the check above can fail.
    QWidget* title = c->subTitleTextLabel();
    const QPoint a(title->width() - 5, title->height() / 2), b(5, title->height() / 2);
    QTest::mousePress(title, Qt::LeftButton, {}, a);
    QTest::mouseRelease(title, Qt::LeftButton, {}, b);
    h.settle();
    EXPECT_NE(host->rememberedSubtool(), before);
}

#include <QApplication>
#include "platform/ui/Popover.h"

TEST(GeneratorTone, LimitsPopoverStoresOrExplains) {
    ScreenHarness h;
    QovInit::initializeAtStart();
    auto* g = openOn(h, 0)->generatorPage();
    h.press(g->maxFrequencyButton());
    ASSERT_NE(g->limitsPopover(), nullptr);
    EXPECT_TRUE(g->limitsPopover()->isPresented());
    g->limitsPopoverClosed(1, 15000);
    EXPECT_EQ(store().doubleForKey("MaxFrequencyUser"), 15000.0);
    EXPECT_EQ(Generator::generatorMaxFrequency, 15000.0);
    EXPECT_EQ(g->frequencySlider()->maximumValue(), 15000.0);
    EXPECT_EQ(g->maxFrequencyButton()->text(), "15 kHz");

    // Refused: an alert, nothing stored.
    g->limitsPopoverClosed(0, 20000);
    h.settle();
    EXPECT_NE(QApplication::activeModalWidget(), nullptr);
    while (QWidget* w = QApplication::activeModalWidget()) {
        w->close();
        h.settle();
    }
    EXPECT_EQ(store().doubleForKey("MinFrequencyUser"), 1.0);
    EXPECT_EQ(g->minFrequencyButton()->text(), "1 Hz");
}

TEST(GeneratorTone, FineTuningStartsInRangeAndStopsOutside) {
    ManualClock clock;
    ScreenHarness h;
    auto* g = openOn(h, 0)->generatorPage();
    h.clear(g->textField1());
    h.type(g->textField1(), "440");
    g->changeFineTuningSegment(7);  // +100 while stopped: starts
    EXPECT_EQ(g->frequency(), 540.0);
    EXPECT_TRUE(g->isPlaying());
    EXPECT_EQ(g->generator().channel(0).frequency.load(), 540.0);
    EXPECT_EQ(h.storedText("QovTF_1_dVal"), "540");
    for (int i = 0; i < 3; ++i) g->changeFineTuningSegment(4);
    EXPECT_EQ(g->textField1()->text(), "540.3");

    h.press(g->playPauseButton());  // stopped first: a field emptied while playing stops and shows "1"
    ScreenTimer::advance(300);
    h.clear(g->textField1());
    h.type(g->textField1(), "1.05");
    g->changeFineTuningSegment(4);
    EXPECT_TRUE(g->isPlaying());
    g->changeFineTuningSegment(3);
    g->changeFineTuningSegment(3);  // 1.15 - 0.2: below 1 Hz, stops
    EXPECT_DOUBLE_EQ(g->frequency(), 0.95);
    EXPECT_FALSE(g->isPlaying());
    EXPECT_TRUE(g->outOfRangeLabel()->isVisibleTo(g));
    EXPECT_FALSE(ohm::PageKit::fadedOut(g->outOfRangeLabel()));
    EXPECT_GE(g->generator().channel(0).frequency.load(), 1.0);
}

// The stepped sweep's fields have the input look of every field too, in light
// and dark, and keep its frame marked out of range and once the mark goes.
TEST(GeneratorSweep, StepFieldsKeepTheInputFrame) {
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        ScreenHarness h;
        store().setBool(dark, "UseDarkMode");
        auto* g = openOn(h, 1)->generatorPage();
        QLineEdit drawn;
        CustomView::setInputFieldMode(&drawn);
        for (const auto& [name, bad] : {std::pair{"extendedSweepTextField1", "99999"}, {"extendedSweepTextField2", "0"}}) {
            SCOPED_TRACE(name);
            auto* f = g->findChild<ohm::TextField*>(name);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->frameSheet(), drawn.styleSheet());
            h.clear(f);
            h.type(f, bad);
            EXPECT_TRUE(SinglePage::isMarkedWarning(f));
            EXPECT_EQ(f->frameSheet(), drawn.styleSheet());
            h.clear(f);
            h.type(f, "1");
            EXPECT_FALSE(SinglePage::isMarkedWarning(f));
            EXPECT_EQ(f->frameSheet(), drawn.styleSheet());
        }
    }
    store().setBool(false, "UseDarkMode");
}

TEST(GeneratorSweep, StartAndStopButtonsFallBackToTheLimits) {
    ScreenHarness h;
    QovInit::initializeAtStart();
    auto* g = openOn(h, 1)->generatorPage();
    h.clear(g->textField1());
    h.type(g->textField1(), "25000");
    ASSERT_TRUE(SinglePage::isMarkedWarning(g->textField1()));
    g->setSweepStopButtonPressed();
    EXPECT_EQ(store().doubleForKey("CalcStopSweepFrequency"), 21000.0);
    EXPECT_EQ(g->frequency(), 21000.0);
    // In range again: neither the mark nor the line stays, and the field keeps its frame.
    EXPECT_FALSE(SinglePage::isMarkedWarning(g->textField1()));
    EXPECT_TRUE(ohm::PageKit::fadedOut(g->outOfRangeLabel()));
    EXPECT_FALSE(g->textField1()->frameSheet().isEmpty());
    // The end label in the prefix of its size, never "21000.0 Hz"; the sweep time likewise.
    const auto labels = g->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return l->text() == "21.0 kHz"; }));
    EXPECT_EQ(SinglePage::seconds(600), "10.0 min");
    EXPECT_EQ(SinglePage::seconds(0.5), "500.0 ms");
    h.clear(g->textField1());
    h.type(g->textField1(), "25000");
    g->setSweepStartButtonPressed();
    EXPECT_EQ(store().doubleForKey("CalcStartSweepFrequency"), 1.0);
    h.clear(g->textField1());
    h.type(g->textField1(), "440.37");
    g->setSweepStartButtonPressed();
    EXPECT_EQ(store().doubleForKey("CalcStartSweepFrequency"), 440.4) << "stored as the label shows it";
}

TEST(GeneratorTone, ALostDeviceStopsWithANotice) {
    ManualClock clock;
    ScreenHarness h;
    auto* g = openOn(h, 0)->generatorPage();
    h.press(g->playPauseButton());
    ASSERT_TRUE(g->isPlaying());
    // As the output reports it: the engine has stopped, then tells the screen.
    g->generator().stop();
    g->generator().onInterruption();
    EXPECT_FALSE(g->isPlaying());
    EXPECT_TRUE(g->noticeLabel()->isVisibleTo(g));
    EXPECT_FALSE(g->noticeLabel()->text().isEmpty());
    QApplication::processEvents();  // the layout places the shown notice
    EXPECT_LE(std::abs(g->noticeLabel()->geometry().center().y() - g->playPauseButton()->geometry().center().y()),
              g->playPauseButton()->height() / 2)
        << "the notice stands beside Play, in sight on pressing it";
    EXPECT_EQ(ScreenTimer::activeCount(), 0);
    h.press(g->playPauseButton());
    EXPECT_TRUE(g->generator().getPlayState()) << "a new start opens a new stream";
}

// The curve is drawn along its points, as a two-point line, and nowhere
// else: every point's pixel is inked, and nothing a few pixels off the
// points of its column and the columns beside it.
// A scope given another wave paints as one given that wave alone: the curve
// found for the wave is the one drawn, of the size painted.
TEST(GeneratorWaveform, ANewWavePaintsAsAFreshView) {
    using W = GeneratorWaveformView::Wave;
    const W waves[] = {{.frequency = 1000, .amplitude = 1, .waveform = 0, .bandLimit = true, .balance = 0},
                       {.frequency = 10001, .amplitude = 0.5, .waveform = 2, .bandLimit = true, .balance = 0},
                       {.frequency = 10001, .amplitude = 0, .waveform = 2, .bandLimit = true, .balance = 0},
                       // A square keeps its third harmonic below 7000 Hz, not above.
                       {.frequency = 6999, .amplitude = 1, .waveform = 1, .bandLimit = true, .balance = 0},
                       {.frequency = 7001, .amplitude = 1, .waveform = 1, .bandLimit = true, .balance = 0},
                       {.frequency = 7002, .amplitude = 1, .waveform = 1, .bandLimit = true, .balance = 0}};
    // Too fast for the time per division: drawn as a band, and a curve after it as a curve.
    const W band{.frequency = 100011, .amplitude = 1, .waveform = 0, .bandLimit = true, .balance = 0};
    GeneratorWaveformView v;
    v.resize(400, 120);
    v.setWave(waves[0]);
    (void)v.viewport()->grab();
    // Back to a square's earlier harmonics, and to a sine from a square.
    for (const W& w : {waves[1], band, waves[1], waves[2], waves[3], waves[4], waves[5], waves[3], waves[4], band, waves[0]}) {
        v.setWave(w);
        GeneratorWaveformView fresh;
        fresh.resize(400, 120);
        fresh.setWave(w);
        EXPECT_EQ(v.viewport()->grab().toImage(), fresh.viewport()->grab().toImage()) << w.frequency << " " << w.amplitude;
    }
    v.resize(300, 120);  // another size: the kept points are of the old one
    GeneratorWaveformView fresh;
    fresh.resize(300, 120);
    fresh.setWave(waves[0]);
    EXPECT_EQ(v.viewport()->grab().toImage(), fresh.viewport()->grab().toImage());
}

// Built ahead of its showing, a scope draws its ground and finds its curve
// as it hides: given another wave, size or look before it shows, it paints
// as a fresh view.
TEST(GeneratorWaveform, BuiltAheadPaintsAsAFreshView) {
    using W = GeneratorWaveformView::Wave;
    const W tone{.frequency = 1000, .amplitude = 1, .waveform = 0, .bandLimit = true, .balance = 0};
    const W band{.frequency = 100011, .amplitude = 1, .waveform = 0, .bandLimit = true, .balance = 0};
    struct Case {
        W ahead, shown;
        int width;
        bool dark;
    };
    for (const Case& c : {Case{tone, tone, 400, false}, Case{band, band, 400, false}, Case{tone, band, 400, false},
                          Case{band, tone, 300, false}, Case{tone, tone, 400, true}}) {
        SCOPED_TRACE(testing::Message() << c.ahead.frequency << " " << c.shown.frequency << " " << c.width << " " << c.dark);
        ScreenHarness h;  // a fresh store: the look is chosen in it
        QWidget window;
        window.resize(420, 140);
        auto* v = new GeneratorWaveformView(&window);
        v->setGeometry(0, 0, 400, 120);
        v->setWave(c.ahead);
        window.setUpdatesEnabled(false);
        window.show();
        window.hide();
        window.setUpdatesEnabled(true);
        store().setBool(c.dark, "UseDarkMode");
        v->setWave(c.shown);
        v->resize(c.width, 120);
        GeneratorWaveformView fresh;
        fresh.resize(c.width, 120);
        fresh.setWave(c.shown);
        EXPECT_EQ(v->viewport()->grab().toImage(), fresh.viewport()->grab().toImage());
        store().setBool(false, "UseDarkMode");
    }
}

// On the window the curve goes straight into the window's pixels: they are
// the very pixels a grab of the scope draws, wave after wave and in the dark
// look too.
TEST(GeneratorWaveform, TheWindowShowsWhatAGrabDraws) {
    using W = GeneratorWaveformView::Wave;
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        ScreenHarness h;  // a fresh store: the look is chosen in it
        store().setBool(dark, "UseDarkMode");
        auto* c = openOn(h, 0);
        h.settle();
        auto* view = c->findChild<GeneratorWaveformView*>();
        ASSERT_NE(view, nullptr);
        auto* pixels = dynamic_cast<QImage*>(h.window()->backingStore()->paintDevice());
        ASSERT_TRUE(pixels);
        for (const W& w : {W{.frequency = 10001, .amplitude = 1, .waveform = 0, .bandLimit = true, .balance = 0},
                           W{.frequency = 300, .amplitude = 0.5, .waveform = 1, .bandLimit = true, .balance = 0},
                           W{.frequency = 1000, .amplitude = 0.8, .waveform = 3, .bandLimit = false, .balance = 0},
                           W{.frequency = 100011, .amplitude = 0.7, .waveform = 2, .bandLimit = true, .balance = 0}}) {
            SCOPED_TRACE(w.frequency);
            view->setWave(w);
            h.settle();
            QWidget* vp = view->viewport();
            const QRect at(vp->mapTo(h.window(), QPoint()), vp->size());
            EXPECT_EQ(pixels->copy(at), vp->grab().toImage().convertToFormat(pixels->format()));
        }
    }
    store().setBool(false, "UseDarkMode");
}

TEST(GeneratorWaveform, CurveDrawnAlongItsPointsOnly) {
    struct Case {
        int waveform;
        double frequency;
        int scale;
    };
    for (const auto& [waveform, frequency, scale] : {Case{0, 1000.0, 6}, Case{1, 300.0, 6}, Case{0, 20000.0, 4}}) {
        SCOPED_TRACE(waveform);
        GeneratorWaveformView v;
        v.resize(400, 120);
        v.setScaleIndex(scale);
        v.setWave({.frequency = frequency, .amplitude = 1, .waveform = waveform, .bandLimit = true, .balance = 0});
        ASSERT_FALSE(v.drawsBand(v.viewport()->width()));
        const QImage img = v.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto pts = v.curve(v.viewport()->width(), v.viewport()->height());
        ASSERT_EQ(img.size(), v.viewport()->size());
        const auto inked = [&img](int x, int y) {
            return x >= 0 && y >= 0 && x < img.width() && y < img.height() && qRed(img.pixel(x, y)) < 150;
        };
        int missed = 0;
        for (const QPointF& p : pts) {
            const int x = std::min(img.width() - 1, int(p.x())), y = int(std::floor(p.y() + 0.4));
            if (!inked(x, y) && !inked(x, y - 1) && !inked(x, y + 1)) ++missed;
        }
        EXPECT_EQ(missed, 0);
        int stray = 0;
        for (int x = 0; x < img.width(); ++x) {
            double lo = 1e9, hi = -1e9;
            for (const QPointF& p : pts)
                if (std::fabs(p.x() - x) <= 2.5) {
                    lo = std::min(lo, p.y());
                    hi = std::max(hi, p.y());
                }
            for (int y = 0; y < img.height(); ++y)
                if ((y < lo - 3 || y > hi + 4) && inked(x, y)) ++stray;
        }
        EXPECT_EQ(stray, 0);
    }
}

// A silent wave (an out-of-range frequency shows so) is one level line from
// edge to edge: every column between the graticule's lines alike and inked.
TEST(GeneratorWaveform, ASilentWaveIsOneEvenLine) {
    GeneratorWaveformView v;
    v.resize(400, 120);
    v.setWave({.frequency = 1000, .amplitude = 0, .waveform = 0, .bandLimit = true, .balance = 0});
    const QImage img = v.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(img.width(), 400);
    const auto column = [&img](int x) {
        std::vector<QRgb> c;
        for (int y = 0; y < img.height(); ++y) c.push_back(img.pixel(x, y));
        return c;
    };
    const auto first = column(1);
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](QRgb p) { return qRed(p) < 150; }));
    int unlike = 0;
    for (int x = 1; x < img.width() - 1; ++x)
        if (x % 40 != 0 && column(x) != first) ++unlike;
    EXPECT_EQ(unlike, 0);
}

// A dense wave's steep runs draw both lines in one pass: the pixels the two
// drawn one after the other ink, within a few levels, none missed or added,
// the runs up and down, at one, one and a half and two device pixels a point.
TEST(GeneratorWaveform, BothLinesInOnePassAsOneAfterTheOther) {
    for (const qreal dpr : {1.0, 1.5, 2.0})
        for (const double f : {10001.0, 6001.0}) {
            SCOPED_TRACE(QString("%1 Hz at %2").arg(f).arg(dpr).toStdString());
            GeneratorWaveformView v;
            v.resize(1134, 120);
            v.setScaleIndex(6);
            v.setWave({.frequency = f, .amplitude = 1, .waveform = 0, .bandLimit = true, .balance = 0});
            (void)v.grab();  // lays the viewport out
            ASSERT_FALSE(v.drawsBand(v.viewport()->width()));
            const auto grab = [&] {
                QImage img(v.viewport()->size() * dpr, QImage::Format_RGB32);
                img.setDevicePixelRatio(dpr);
                v.viewport()->render(&img);
                return img;
            };
            const QImage one = grab();
            GeneratorWaveformView::setOnePassForTests(false);
            const QImage apart = grab();
            GeneratorWaveformView::setOnePassForTests(true);
            ASSERT_EQ(one.size(), apart.size());
            int differ = 0, worst = 0, inkedApart = 0, inkedOne = 0;
            for (int y = 0; y < one.height(); ++y)
                for (int x = 0; x < one.width(); ++x) {
                    const int a = qRed(one.pixel(x, y)), b = qRed(apart.pixel(x, y));
                    differ += a != b;
                    worst = std::max(worst, std::abs(a - b));
                    inkedOne += a < 128;
                    inkedApart += b < 128;
                }
            EXPECT_GT(differ, 0) << "no run went in one pass";
            EXPECT_LE(worst, 24);
            EXPECT_NEAR(inkedOne, inkedApart, inkedApart / 200);
        }
}

// Under a level curve the scope shows the graticule a painter draws, ten
// divisions across and four down, at its size and again at another one.
TEST(GeneratorWaveform, TheGroundIsTheGraticule) {
    GeneratorWaveformView v;
    v.setWave({.frequency = 1000, .amplitude = 0, .waveform = 0, .bandLimit = true, .balance = 0});
    for (const QSize size : {QSize(986, 120), QSize(333, 151), QSize(986, 120)}) {
        SCOPED_TRACE(size.width());
        v.resize(size);
        const QImage level = v.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int w = size.width(), h = size.height();
        QImage grid(size, QImage::Format_RGB32);
        grid.fill(QColor(250, 250, 250));
        QPainter g(&grid);
        g.setPen(QPen(QColor(200, 200, 200), 1));
        for (int i = 0; i <= 10; ++i) g.drawLine(std::min(w - 1, w * i / 10), 0, std::min(w - 1, w * i / 10), h);
        for (int i = 0; i <= 4; ++i) g.drawLine(0, std::min(h - 1, h * i / 4), w, std::min(h - 1, h * i / 4));
        g.end();
        ASSERT_EQ(level.size(), grid.size());
        int differ = 0;
        for (int y = 0; y < h; ++y)
            if (y < h / 2 - 2 || y > h / 2 + 3)
                for (int x = 0; x < w; ++x) differ += level.pixel(x, y) != grid.pixel(x, y);
        EXPECT_EQ(differ, 0);
    }
}

// A wave with half a period or more from one pixel column to the next would
// alias into a slower wave (or a flat line) if drawn through one point a
// column: it is drawn as the band it sweeps, each column inked from the
// wave's lowest to its highest value within it, and nothing beyond.
TEST(GeneratorWaveform, ADenseWaveDrawsTheBandItSweeps) {
    struct Case {
        int waveform;
        double frequency, amplitude;
        int scale;
    };
    for (const auto& [waveform, frequency, amplitude, scale] :
         {Case{0, 100011, 1, 6}, Case{1, 1000, 0.6, 13}, Case{0, 20000, 1, 7}, Case{2, 7000, 0.8, 8}, Case{3, 200, 1, 13}}) {
        SCOPED_TRACE(frequency);
        GeneratorWaveformView v;
        v.resize(400, 120);
        v.setScaleIndex(scale);
        v.setWave({.frequency = frequency, .amplitude = amplitude, .waveform = waveform, .bandLimit = true, .balance = 0});
        const QImage img = v.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int w = v.viewport()->width(), h = v.viewport()->height();
        ASSERT_EQ(img.size(), QSize(w, h));
        ASSERT_TRUE(v.drawsBand(w));
        // The wave's own points over the same time, a thousand to a period
        // (its band limit's ripples are narrow) and 64 to a column at least.
        const double periods = frequency * v.secondsPerDivision() * 10 / w;
        const auto fine = v.curve(w * std::max(64, int(periods * 1024)), h);
        int gaps = 0, stray = 0;
        for (int x = 0; x < w; ++x) {
            double top = 1e9, bottom = -1e9;
            const double last = double(fine.size() - 1);
            for (auto i = size_t(std::ceil(x * last / w)); i < fine.size() && i <= size_t((x + 1) * last / w); ++i) {
                top = std::min(top, fine[i].y());
                bottom = std::max(bottom, fine[i].y());
            }
            for (int y = 0; y < h; ++y) {
                const bool inked = qRed(img.pixel(x, y)) < 150;
                if (!inked && y > top + 1 && y < bottom - 1) ++gaps;
                if (inked && (y < top - 2 || y > bottom + 3)) ++stray;
            }
        }
        EXPECT_EQ(gaps, 0);
        EXPECT_EQ(stray, 0);
    }
    // Below half a period a column it stays a curve.
    GeneratorWaveformView v;
    v.resize(400, 120);
    v.setWave({.frequency = 10001, .amplitude = 1, .waveform = 0, .bandLimit = true, .balance = 0});
    (void)v.viewport()->grab();
    EXPECT_FALSE(v.drawsBand(v.viewport()->width()));
}
