#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

#include "ScreenHarness.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TextField.h"
#include "tools/physics/RmsScreen.h"

using ohm::test::ScreenHarness;

namespace {
QStringList results(Calc28ViewControllerIPAD* s) {
    return {s->resultTextField(0)->text(), s->resultTextField(1)->text(), s->resultTextField(2)->text()};
}
}  // namespace

TEST(RmsScreen, ExampleAndEveryWaveform) {
    ScreenHarness h;
    auto* s = h.open<Calc28ViewControllerIPAD>();
    EXPECT_EQ(results(s), (QStringList{"70.71", "7.07", "14.14"}));
    EXPECT_EQ(s->waveformLabelButton()->text(), "SINE-WAVE VOLTAGE");
    const QStringList want[10] = {
        {"70.71", "7.07", "14.14"}, {"100.0", "5.0", "10.0"}, {"50.0", "10.0", "10.0"},
        {"70.71", "7.07", "7.07"},  {"57.74", "8.66", "17.32"}, {"57.74", "8.66", "17.32"},
        {"57.74", "8.66", "8.66"},  {"40.82", "12.25", "12.25"}, {"70.71", "7.07", "7.07"},
        {"50.0", "10.0", "10.0"},
    };
    for (int w = 0; w < 10; ++w) {
        h.press(s->waveformButton(w));
        EXPECT_EQ(results(s), want[w]) << w;
    }
    EXPECT_EQ(h.storedDouble("C28S1SelectedWaveform"), 9);
    s = static_cast<Calc28ViewControllerIPAD*>(h.restart());
    EXPECT_EQ(s->waveform(), 9);
    EXPECT_EQ(results(s), want[9]);
}

TEST(RmsScreen, PeakToPeakOnlyForSymmetricWaves) {
    ohm::test::ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc28ViewControllerIPAD>();
    h.press(s->segControl()->segment(1));
    EXPECT_EQ(s->resultTextField(0)->text(), "35.36");
    h.press(s->waveformButton(3));  // square pulse (2): back to peak, with the warning
    EXPECT_EQ(h.storedDouble("C28S1SegControl"), 0);
    EXPECT_EQ(s->segControl()->selectedSegmentIndex(), 0);
    EXPECT_TRUE(s->warningLabel()->isVisibleTo(s));
    EXPECT_EQ(s->resultTextField(0)->text(), "70.71");
    ohm::ScreenTimer::advance(1600);
    EXPECT_FALSE(s->warningLabel()->isVisibleTo(s));
}

// ti/T is a field only where the waveform has it; there a value outside 0..1
// stays as typed and gives no results, with the reason beside the inputs.
TEST(RmsScreen, TheDutyFieldAgreesWithTheResults) {
    ScreenHarness h;
    auto* s = h.open<Calc28ViewControllerIPAD>();
    EXPECT_FALSE(s->textField(3)->isEnabled());  // the sine has no ti/T
    h.press(s->waveformButton(3));
    ASSERT_TRUE(s->textField(3)->isEnabled());
    h.paste(s->textField(3), "2");
    h.endEditing(s->textField(3));
    EXPECT_EQ(s->textField(3)->text(), "2");
    EXPECT_EQ(h.storedDouble("C28S1TF_3_rVal"), 2);
    EXPECT_EQ(results(s), (QStringList{"", "", ""}));
    EXPECT_TRUE(s->warningLine()->text().startsWith("Input range must be between 0 - 1!"));
    // No pulse: an RMS of 0, and no peak that gives the RMS typed.
    h.paste(s->textField(3), "0");
    h.endEditing(s->textField(3));
    EXPECT_EQ(results(s), (QStringList{"0.0", "", ""}));
    h.paste(s->textField(3), "1");
    h.endEditing(s->textField(3));
    EXPECT_EQ(results(s), (QStringList{"100.0", "5.0", "5.0"}));  // a square wave
    // A waveform without ti/T ignores the 2 and says nothing of it.
    h.paste(s->textField(3), "2");
    h.endEditing(s->textField(3));
    h.press(s->waveformButton(2));
    EXPECT_FALSE(s->textField(3)->isEnabled());
    EXPECT_EQ(results(s), (QStringList{"50.0", "10.0", "10.0"}));
    EXPECT_FALSE(s->warningLine()->isVisibleTo(s));
}

TEST(RmsScreen, DamagedWaveformIsTheSine) {
    ScreenHarness h;
    h.open<Calc28ViewControllerIPAD>();
    ohm::SettingsStore::standard().setInteger(12, "C28S1SelectedWaveform");
    ohm::SettingsStore::standard().setDouble(NAN, "C28S1ScrollViewXPos");
    auto* s = static_cast<Calc28ViewControllerIPAD*>(h.restart());
    EXPECT_EQ(s->waveform(), 0);
    EXPECT_EQ(s->resultTextField(0)->text(), "70.71");
}
