// The Audio Scope on the null input: first-visit keys, the three capture
// types fed with known signals, the switch, the later label-size default,
// damaged keys, no input device, and nothing captured after leaving.
#include <gtest/gtest.h>

#include <QLabel>

#include <cmath>
#include <vector>

#include "ScreenHarness.h"
#include "audio/scope/AudioCapture.h"
#include "audio/scope/AudioScopeScreen.h"
#include "audio/scope/BrixAudioPlot.h"
#include "audio/scope/MicrophoneInput.h"
#include "platform/foundation/AppState.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Switch.h"

using ohm::audio::NullCapture;
using ohm::test::ScreenHarness;

namespace {
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

std::vector<float> sine(double hz, double rate, size_t n, double amplitude = 0.5) {
    std::vector<float> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = float(amplitude * std::sin(2 * M_PI * hz * double(i) / rate));
    return v;
}

struct InputRate {
    explicit InputRate(double hz) { NullCapture::setInputRate(hz); }
    ~InputRate() { NullCapture::setInputRate(44100); }
};
}  // namespace

TEST(AudioScope, FirstVisitKeysAndCaptions) {
    ScreenHarness h;
    auto* s = h.open<Calc11ViewControllerIPAD>();
    EXPECT_EQ(store().stringForKey("C11_FirstTime"), "NO");
    EXPECT_EQ(store().stringForKey("C11_Switch"), "ON");
    EXPECT_FLOAT_EQ(store().floatForKey("C11_X_SndVal"), 1.0f);
    EXPECT_FLOAT_EQ(store().floatForKey("C11_Y_SndVal"), 5.0f);
    EXPECT_EQ(store().integerForKey("C11_SegmentedControl"), 0);
    EXPECT_FLOAT_EQ(store().floatForKey("C11_FFTLabelSize"), 18.0f);
    EXPECT_EQ(s->lbl(1)->text(), "Microphone ON");
    EXPECT_TRUE(s->uiSwitch()->isOn());
    EXPECT_FALSE(s->noticeLabel()->isVisible());
    ASSERT_NE(s->microphone(), nullptr);
    EXPECT_TRUE(s->microphone()->isRunning());
    EXPECT_TRUE(s->audioPlot()->refreshActive());
}

TEST(AudioScope, CaptureTypesShowTheKnownSignal) {
    InputRate rate(48000);
    ScreenHarness h;
    auto* s = h.open<Calc11ViewControllerIPAD>();
    auto* plot = s->audioPlot();
    ASSERT_NE(NullCapture::latest(), nullptr);

    // Waveform: the newest 512-sample buffer, times the amplitude scale 5.
    const auto tone = sine(1000, 48000, 1024, 0.1);
    NullCapture::latest()->feed(tone);
    s->pullCapture();
    ASSERT_EQ(plot->pointCount(), 512);
    EXPECT_NEAR(plot->points()[100].y(), 5 * tone[512 + 100], 1e-6);
    EXPECT_EQ(plot->labelText(), "");

    // Rolling: each buffer's level, 0.1/√2 for the tone.
    s->plotTypeSegmentChanged(1);
    NullCapture::latest()->feed(tone);
    s->pullCapture();
    EXPECT_NEAR(plot->rollingHistory().back(), 0.1 / std::sqrt(2.0), 2e-3);

    // Spectrum: the time scale goes to 1.0 and its slider is disabled; the peak is labelled.
    s->sliderValueXChanged(7);
    s->plotTypeSegmentChanged(2);
    EXPECT_FLOAT_EQ(store().floatForKey("C11_X_SndVal"), 1.0f);
    EXPECT_DOUBLE_EQ(s->sliderX()->value(), 1.0);
    EXPECT_FALSE(s->sliderX()->isEnabled());
    struct Case {
        size_t bin;
        const char* label;
    } cases[] = {{171, "1.00 kHz"}, {75, "439 Hz"}};
    for (const auto& c : cases) {
        NullCapture::latest()->feed(sine(double(c.bin) * 48000 / 8192, 48000, 8192));
        s->pullCapture();
        plot->redraw();
        EXPECT_EQ(plot->pointCount(), 4096);
        EXPECT_FLOAT_EQ(plot->maxFrequency(), float(double(c.bin) * 48000 / 8192));
        EXPECT_EQ(plot->labelText(), c.label);
    }
    s->plotTypeSegmentChanged(0);
    EXPECT_TRUE(s->sliderX()->isEnabled());
    EXPECT_DOUBLE_EQ(s->sliderX()->value(), 1.0);
}

// Silence in the spectrum: "0 Hz" sits above the graticule's bottom frame
// line (590 of its 620 rows), on the pad and the phone.
TEST(AudioScope, SilentSpectrumLabelKeepsOffTheFrameLine) {
    for (ohm::Idiom idiom : {ohm::Idiom::Pad, ohm::Idiom::Phone}) {
        ScreenHarness h(ScreenHarness::Mode::Touch, idiom);
        auto* s = h.open<Calc11ViewControllerIPAD>();
        auto* plot = s->audioPlot();
        s->plotTypeSegmentChanged(2);
        NullCapture::latest()->feed(std::vector<float>(8192, 0.0f));
        s->pullCapture();
        plot->redraw();
        EXPECT_EQ(plot->labelText(), "0 Hz");
        EXPECT_GT(plot->labelFrame().height(), 0);
        EXPECT_LT(plot->labelFrame().bottom(), plot->height() * 590.0 / 620 - 0.5);
    }
}

TEST(AudioScope, SwitchOffStopsCaptureInBothLanguages) {
    ScreenHarness h;
    auto* s = h.open<Calc11ViewControllerIPAD>();
    s->toggleMicrophone(false);
    EXPECT_EQ(store().stringForKey("C11_Switch"), "OFF");
    EXPECT_FALSE(s->microphone()->isRunning());
    EXPECT_EQ(s->lbl(1)->text(), "Microphone OFF");
    ohm::AppState::setLanguageCode("de");
    s = static_cast<Calc11ViewControllerIPAD*>(h.restart());
    EXPECT_EQ(s->lbl(1)->text(), "Mikrofon AUS");
    EXPECT_FALSE(s->uiSwitch()->isOn());
    EXPECT_FALSE(s->microphone()->isRunning());
    ohm::AppState::setLanguageCode("en");
}

TEST(AudioScope, LaterLabelSizeDefaultAndDamagedKeys) {
    ScreenHarness h;
    store().setString("NO", "C11_FirstTime");
    store().setString("OFF", "C11_Switch");
    store().setFloat(1000.0f, "C11_Y_SndVal");  // beyond the slider
    store().setFloat(3.0f, "C11_X_SndVal");
    store().setInteger(7, "C11_SegmentedControl");
    auto* s = h.open<Calc11ViewControllerIPAD>();
    EXPECT_FLOAT_EQ(store().floatForKey("C11_FFTLabelSize"), 18.0f);
    EXPECT_EQ(store().stringForKey("C11_Switch"), "OFF");  // kept
    EXPECT_DOUBLE_EQ(s->sliderY()->value(), 50.0);
    EXPECT_FLOAT_EQ(s->audioPlot()->gain(), 50.0f);
    EXPECT_EQ(s->captureType(), 2);
    EXPECT_EQ(s->audioPlot()->captureType(), 2);
}

TEST(AudioScope, NoInputDeviceSaysSoAndControlsStillStore) {
    NullCapture::setInputAvailable(false);
    ScreenHarness h;
    auto* s = h.open<Calc11ViewControllerIPAD>();
    EXPECT_TRUE(s->noticeLabel()->isVisible());
    EXPECT_TRUE(s->noticeLabel()->text().startsWith("No microphone"));
    EXPECT_EQ(s->lbl(1)->text(), "No microphone");  // never "Microphone ON" beside it
    EXPECT_FALSE(s->uiSwitch()->isEnabled());
    EXPECT_FALSE(s->uiSwitch()->isOn());  // nothing is captured: it does not show on
    EXPECT_NE(store().stringForKey("C11_Switch"), "OFF");  // the choice stays for a device
    s->plotTypeSegmentChanged(1);
    s->sliderValueYChanged(12);
    s->pullCapture();  // nothing to pull, no crash
    EXPECT_EQ(store().integerForKey("C11_SegmentedControl"), 1);
    EXPECT_FLOAT_EQ(store().floatForKey("C11_Y_SndVal"), 12.0f);
    NullCapture::setInputAvailable(true);
}

TEST(AudioScope, LeavingStopsCaptureAndRefresh) {
    ScreenHarness h;
    auto* s = h.open<Calc11ViewControllerIPAD>();
    s->disappear(false);
    EXPECT_EQ(s->microphone(), nullptr);
    EXPECT_EQ(NullCapture::latest(), nullptr);
    EXPECT_FALSE(s->audioPlot()->refreshActive());
    const int before = s->audioPlot()->pointCount();
    s->pullCapture();
    EXPECT_EQ(s->audioPlot()->pointCount(), before);
    s->appear(false);  // a new capture for the new visit
    ASSERT_NE(NullCapture::latest(), nullptr);
    EXPECT_TRUE(s->microphone()->isRunning());
}
