// The pitch detector on the null input: the read-outs for known tones at
// both rates (a DC offset included), period and wavelength in chosen and
// automatic units, silence, the unit popup, damaged unit keys, no input
// device, nothing running after leaving, and the drawings whole on short and
// narrow pages.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <vector>

#include "ScreenHarness.h"
#include "audio/scope/AudioCapture.h"
#include "audio/scope/MicrophoneInput.h"
#include "audio/scope/PitchDetectorScreen.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/FitPicture.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TextField.h"

using ohm::audio::NullCapture;
using ohm::test::ScreenHarness;

namespace {
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

std::vector<float> tone(double hz, double rate, double dc = 0.0) {
    std::vector<float> v(8192);
    for (size_t i = 0; i < v.size(); ++i) v[i] = float(dc + 0.3 * std::sin(2 * M_PI * hz * double(i) / rate));
    return v;
}

struct InputRate {
    explicit InputRate(double hz) { NullCapture::setInputRate(hz); }
    ~InputRate() { NullCapture::setInputRate(44100); }
};
}  // namespace

TEST(PitchDetector, NamesKnownTonesAtBothRates) {
    struct Case {
        double rate, hz, dc;
        const char *text, *khz;
    } cases[] = {{48000, 440, 0, "440.0 Hz", "0.440 kHz"},
                 {44100, 441, 0, "441.0 Hz", "0.441 kHz"},
                 {48000, 1000, 0.6, "1000.0 Hz", "1.000 kHz"},  // an offset twice the tone's half amplitude
                 {44100, 0, 0, "– Hz", "– kHz"}};  // silence: no frequency
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        InputRate rate(c.rate);
        ScreenHarness h;
        auto* s = h.open<Calc6ViewControllerSub5IPAD>();
        ASSERT_TRUE(s->refreshTimer()->isActive());
        EXPECT_EQ(s->refreshTimer()->intervalMs(), 250);
        NullCapture::latest()->feed(tone(c.hz, c.rate, c.dc));
        s->updateFrequencyLabel();
        EXPECT_EQ(s->hzValueLabel()->text(), c.text);
        EXPECT_EQ(s->hzValueLabel2()->text(), c.khz);
        EXPECT_EQ(s->tLabel(1)->text(), c.hz > 0 ? QString("(ƒ = %1)").arg(c.text) : QString("(ƒ = –)"));
        EXPECT_EQ(s->tLabel(3)->text(), s->tLabel(1)->text());
    }
}

TEST(PitchDetector, PeriodAndWavelengthInTheirUnits) {
    ScreenHarness h;
    auto* s = h.open<Calc6ViewControllerSub5IPAD>();
    EXPECT_EQ(s->mainHeading()->text(), "Frequency / Pitch Detector");
    struct Case {
        int timeUnit, lengthUnit;
        const char *period, *periodButton, *wavelength, *lengthButton;
    } cases[] = {{0, 0, "2.28", "ms", "780.52", "mm"},
                 {4, 3, "2.28", "ms", "78.05", "cm"},
                 {2, 8, "2275555.56", "ns", "2.56", "foot"},
                 {99, -1, "2.28", "ms", "780.52", "mm"}};  // damaged keys read as Auto
    for (const auto& c : cases) {
        store().setInteger(c.timeUnit, "C6S5US_0");
        store().setInteger(c.lengthUnit, "C6S5US_1");
        s->showFrequency(439.453125);
        EXPECT_EQ(s->resultTextField(0)->text(), c.period);
        EXPECT_EQ(s->resultUnitButton(0)->text(), c.periodButton);
        EXPECT_EQ(s->resultTextField(1)->text(), c.wavelength);
        EXPECT_EQ(s->resultUnitButton(1)->text(), c.lengthButton);
    }
    // Nothing heard: no period and no wavelength, shown in the base units.
    store().setInteger(0, "C6S5US_0");
    store().setInteger(0, "C6S5US_1");
    s->showFrequency(0);
    EXPECT_EQ(s->resultTextField(0)->text(), "");
    EXPECT_EQ(s->resultUnitButton(0)->text(), "s");
    EXPECT_EQ(s->resultTextField(1)->text(), "");
    EXPECT_EQ(s->resultUnitButton(1)->text(), "m");
}

TEST(PitchDetector, UnitPopupStoresTheChoiceAndCloses) {
    ScreenHarness h;
    auto* s = h.open<Calc6ViewControllerSub5IPAD>();
    store().setInteger(3, "C6S5US_1");
    h.press(s->resultUnitButton(1));
    ASSERT_NE(s->unitPopover(), nullptr);
    EXPECT_EQ(store().integerForKey("C6S5USMB"), 1);
    const auto entries = s->unitPopover()->findChildren<QPushButton*>();
    ASSERT_EQ(entries.size(), 9);
    EXPECT_EQ(s->unitPopover()->preferredContentSize().height(), 328);  // 35 × 9 + 12.5
    EXPECT_NE(entries[3]->styleSheet(), entries[2]->styleSheet());       // the stored one stands out
    h.press(entries[4]);
    h.settle();
    EXPECT_EQ(store().integerForKey("C6S5US_1"), 4);
    EXPECT_EQ(s->resultUnitButton(1)->text(), "m");
    EXPECT_EQ(s->unitPopover(), nullptr);

    h.press(s->resultUnitButton(0));
    ASSERT_NE(s->unitPopover(), nullptr);
    EXPECT_EQ(s->unitPopover()->findChildren<QPushButton*>().size(), 8);
    s->disappear(false);  // leaving closes it
    EXPECT_EQ(s->unitPopover(), nullptr);
}

TEST(PitchDetector, LeavingStopsEverythingAndNoDeviceSaysSo) {
    {
        ScreenHarness h;
        auto* s = h.open<Calc6ViewControllerSub5IPAD>();
        s->disappear(false);
        EXPECT_FALSE(s->refreshTimer()->isActive());
        EXPECT_EQ(s->microphone(), nullptr);
        EXPECT_EQ(ohm::ScreenTimer::activeCount(), 0);
        s->updateFrequencyLabel();  // a late refresh does nothing
        EXPECT_EQ(s->hzValueLabel()->text(), "– Hz");
        s->appear(false);
        EXPECT_TRUE(s->refreshTimer()->isActive());
        EXPECT_TRUE(s->microphone()->isRunning());
    }
    NullCapture::setInputAvailable(false);
    ScreenHarness h;
    auto* s = h.open<Calc6ViewControllerSub5IPAD>();
    EXPECT_TRUE(s->noticeLabel()->isVisible());
    EXPECT_TRUE(s->noticeLabel()->text().startsWith("No microphone"));
    EXPECT_FALSE(s->refreshTimer()->isActive());
    h.press(s->resultUnitButton(0));  // the units still work and store
    ASSERT_NE(s->unitPopover(), nullptr);
    h.press(s->unitPopover()->findChildren<QPushButton*>()[5]);
    EXPECT_EQ(store().integerForKey("C6S5US_0"), 5);
    NullCapture::setInputAvailable(true);
}

// Left after a tone and shown again as a host shows it, it reads as a new
// one until its first refresh, and listens again.
TEST(PitchDetector, ShownAgainItReadsAsANewOne) {
    ScreenHarness h;
    auto* s = h.open<Calc6ViewControllerSub5IPAD>();
    const auto look = [](Calc6ViewControllerSub5IPAD* d) {
        QStringList out{d->hzValueLabel()->text(), d->hzValueLabel2()->text()};
        for (int i = 0; i < 5; ++i) out << d->tLabel(i)->text();
        for (int tag = 0; tag < 2; ++tag) out << d->resultTextField(tag)->text() << d->resultUnitButton(tag)->text();
        return out.join(QStringLiteral(" | "));
    };
    NullCapture::latest()->feed(tone(441, 44100));
    s->updateFrequencyLabel();
    ASSERT_EQ(s->hzValueLabel()->text(), "441.0 Hz");
    ASSERT_TRUE(s->showsAgainAsLeft());
    s->disappear(false);
    s->appear(false);
    EXPECT_TRUE(s->refreshTimer()->isActive());
    EXPECT_TRUE(s->microphone()->isRunning());
    const QString again = look(s);
    EXPECT_EQ(again, look(static_cast<Calc6ViewControllerSub5IPAD*>(h.restart())));
}

TEST(PitchDetector, PictureClickZoomsOnceThroughThePhoneHost) {
    ScreenHarness h(ScreenHarness::Mode::Touch, ohm::Idiom::Phone);
    auto* s = h.open<Calc6ViewControllerSub5IPAD>();
    s->disappear(false);
    s->appear(false);  // shown twice: still one zoom per click
    int zooms = 0;
    auto obs = ohm::NotificationCenter::defaultCenter().observe("genericZoomNotification", [&](const auto&) { ++zooms; });
    QTest::mouseClick(s->imgView(2), Qt::LeftButton);
    EXPECT_EQ(zooms, 1);
}

// A page shorter or narrower than the layout asks for (a small phone, the
// German heading on two lines, the pad's canvas in a low window) shows each
// drawing whole inside its label, smaller; where there is room it shows at
// its full width.
TEST(PitchDetector, DrawingsShowWholeAtEveryWindowSize) {
    struct Case {
        ohm::Idiom idiom;
        const char* lang;
        QSize window;
        bool room;
    } cases[] = {{ohm::Idiom::Phone, "en", {390, 844}, true},  {ohm::Idiom::Phone, "de", {390, 844}, true},
                 {ohm::Idiom::Phone, "en", {320, 568}, false}, {ohm::Idiom::Phone, "de", {320, 568}, false},
                 {ohm::Idiom::Phone, "en", {1180, 820}, true}, {ohm::Idiom::Pad, "en", {1180, 820}, true},
                 {ohm::Idiom::Pad, "de", {1024, 600}, false},  {ohm::Idiom::Pad, "en", {2000, 1400}, true}};
    const std::string savedLanguage = ohm::AppState::languageCode();
    for (const Case& c : cases) {
        const bool pad = c.idiom == ohm::Idiom::Pad;
        SCOPED_TRACE(QString("%1 %2 %3x%4").arg(pad ? "pad" : "phone", c.lang).arg(c.window.width()).arg(c.window.height()).toStdString());
        ohm::AppState::setLanguageCode(c.lang);
        ScreenHarness h(ScreenHarness::Mode::Touch, c.idiom);
        auto* s = h.open<Calc6ViewControllerSub5IPAD>();
        h.window()->resize(c.window);
        h.settle();
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(n);
            QLabel* l = s->imgView(n);
            const QSize shown = l->pixmap().deviceIndependentSize().toSize();
            ASSERT_FALSE(shown.isEmpty());
            EXPECT_LE(shown.width(), l->contentsRect().width());
            EXPECT_LE(shown.height(), l->contentsRect().height());
            if (c.room) {
                EXPECT_EQ(shown.width(), pad ? 300 : 160);
            }
        }
    }
    ohm::AppState::setLanguageCode(savedLanguage);
}
