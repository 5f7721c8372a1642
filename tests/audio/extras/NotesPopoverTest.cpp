// The musical notes popover: first opening, notes, reference changes with
// the 3 s title return, damaged settings.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "ScreenHarness.h"
#include "TempDataDir.h"
#include "audio/generator/extras/NotesPopover.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/SegmentedControl.h"

namespace {
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }
// The harness's: it leaves the manual clock on, as every test program runs.
using ohm::test::ManualClock;
struct Notes {
    ohm::test::TempDataDir dir;
    ManualClock clock;
    std::unique_ptr<WYNotesButtonPopoverViewController> pop;
    std::vector<double> played;
    std::vector<bool> toggles;
    void open(bool playing = false) {
        pop = std::make_unique<WYNotesButtonPopoverViewController>(QSize(500, 600), playing);
        pop->playNoteButtonClicked = [this](auto*, double f) { played.push_back(f); };
        pop->playPauseButtonFromNotesClicked = [this](auto*, bool s) { toggles.push_back(s); };
        pop->show();
    }
};
}  // namespace

TEST(NotesPopover, FirstOpeningNotesAndPlayPause) {
    Notes n;
    n.open();
    EXPECT_EQ(store().stringForKey("QovAppNotes_FirstTime"), "NO");
    EXPECT_EQ(store().integerForKey("QovAppNotesSegmentedControlSetting"), 4);
    for (int k = 0; k < 108; ++k) EXPECT_FALSE(n.pop->noteButton(k)->isChecked()) << k;  // nothing sounding
    EXPECT_TRUE(n.pop->currentFrequencyLabel()->text().isEmpty());
    EXPECT_TRUE(n.pop->tuningLabel()->text().endsWith("= 440 Hz"));
    EXPECT_EQ(n.pop->noteButton(49)->text(), "C#4/Db4");
    EXPECT_EQ(n.pop->noteButton(107)->text(), "B8");
    n.pop->noteButton(57)->click();
    EXPECT_EQ(n.played, std::vector<double>{440.0});
    EXPECT_TRUE(n.toggles.empty());
    EXPECT_TRUE(n.pop->playPauseButton()->isChecked());
    EXPECT_EQ(n.pop->currentFrequencyLabel()->text(), "440.00 Hz (A4)");
    EXPECT_DOUBLE_EQ(store().doubleForKey("CalcFrequencySliderValue"), 440.0);
    EXPECT_FALSE(n.pop->noteButton(0)->isChecked());
    n.pop->playPauseButton()->click();
    EXPECT_EQ(n.toggles, std::vector<bool>{true});  // now paused: status yes
}

TEST(NotesPopover, ReferenceChangeOverlaysFrequenciesForThreeSeconds) {
    Notes n;
    n.open();
    n.pop->segmentedControlDidChange(4);
    EXPECT_EQ(n.pop->noteButton(72)->text(), "1.05 kHz");
    EXPECT_EQ(n.pop->noteButton(71)->text(), "987.77 Hz");
    EXPECT_TRUE(n.played.empty());  // stopped: nothing sounds
    ohm::ScreenTimer::advance(2000);
    n.pop->segmentedControlDidChange(0);  // re-arms the return
    ohm::ScreenTimer::advance(2000);
    EXPECT_EQ(n.pop->noteButton(72)->text(), "1.03 kHz");
    ohm::ScreenTimer::advance(1000);
    EXPECT_EQ(n.pop->noteButton(72)->text(), "C6");
    // Playing A4, a change to 432 Hz follows at once.
    n.pop->segmentedControlDidChange(4);
    n.pop->noteButton(57)->click();
    n.pop->segmentedControlDidChange(0);
    EXPECT_EQ(n.played.back(), 432.0);
    EXPECT_DOUBLE_EQ(store().doubleForKey("CalcFrequencySliderValue"), 432.0);
    n.pop->hide();
    EXPECT_EQ(ohm::ScreenTimer::activeCount(), 0);
}

TEST(NotesPopover, DamagedSettingsNeverSendZeroHertz) {
    Notes n;
    store().setString("NO", "QovAppNotes_FirstTime");
    store().setInteger(12, "QovAppNotesSegmentedControlSetting");
    store().setInteger(300, "QovAppNotesSelectedNoteID");
    n.open(true);
    EXPECT_EQ(store().integerForKey("QovAppNotesSegmentedControlSetting"), 4);
    for (int i = 0; i < 108; ++i) EXPECT_FALSE(n.pop->noteButton(i)->isChecked()) << i;
    n.pop->segmentedControlDidChange(5);  // playing, but no note chosen
    n.pop->playPauseButton()->click();
    EXPECT_TRUE(n.played.empty());
    EXPECT_FALSE(n.pop->getNoteForButtonID(108));
    EXPECT_FALSE(n.pop->getNoteForButtonID(-1));
}
