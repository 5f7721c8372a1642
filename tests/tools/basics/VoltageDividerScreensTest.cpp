#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <string>
#include <vector>

#include "ScreenHarness.h"
#include "core/services/RetrieveStorageString.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Popover.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "tools/basics/dividers/DbReferencePopup.h"
#include "tools/basics/dividers/DefaultDividerScreen.h"
#include "tools/basics/dividers/ExtendedDividerScreen.h"
#include "tools/basics/dividers/LoadedDividerScreen.h"
#include "tools/basics/dividers/VoltageDividerHost.h"

using ohm::test::ScreenHarness;

namespace {

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

void expectResults(CalculatorScreen* s, const std::vector<std::pair<const char*, const char*>>& want) {
    for (size_t t = 0; t < want.size(); ++t) {
        EXPECT_EQ(s->resultTextField(int(t))->text(), want[t].first) << s->prefix().toStdString() << " result " << t;
        if (*want[t].second) {
            EXPECT_EQ(s->resultUnitButton(int(t))->text(), QString::fromUtf8(want[t].second))
                << s->prefix().toStdString() << " result " << t;
        }
    }
}

void typeInto(ScreenHarness& h, ohm::TextField* f, const QString& text) {
    h.clear(f);
    if (!text.isEmpty()) h.type(f, text);
}

std::string savedString(const char* prefix) {
    auto tokens = RetrieveStorageString::getArrayForCalc(prefix);
    std::string saved;
    if (tokens)
        for (size_t i = 0; i < tokens->size(); ++i) saved += (i ? ";" : "") + (*tokens)[i];
    return saved;
}

}  // namespace

TEST(VoltageDividerHost, OpensTheLastVariantAndForwardsToItOnly) {
    ScreenHarness h;
    auto* host = h.open<Calc1ViewControllerSub3IPAD>();
    EXPECT_EQ(host->shownNumber(), 1);
    EXPECT_EQ(store().integerForKey("C1S3PreviousCalc"), 1);
    ASSERT_NE(dynamic_cast<Calc1ViewControllerSub3aIPAD*>(host->shownScreen()), nullptr);
    host->segmentedControlClicked(2);
    auto* loaded = dynamic_cast<Calc1ViewControllerSub3cIPAD*>(host->shownScreen());
    ASSERT_NE(loaded, nullptr);
    typeInto(h, loaded->textField(3), "9");
    host->exampleButtonPressed();
    EXPECT_EQ(loaded->textField(3)->text(), "5");
    // Reopens on the Loaded divider; a damaged number shows Default.
    host = static_cast<Calc1ViewControllerSub3IPAD*>(h.restart());
    EXPECT_EQ(host->shownNumber(), 3);
    EXPECT_EQ(host->segmentedControl()->selectedSegmentIndex(), 2);
    store().setInteger(9, "C1S3PreviousCalc");
    host = static_cast<Calc1ViewControllerSub3IPAD*>(h.restart());
    EXPECT_EQ(host->shownNumber(), 3);
    store().setInteger(0, "C1S3PreviousCalc");
    host = static_cast<Calc1ViewControllerSub3IPAD*>(h.restart());
    EXPECT_EQ(host->shownNumber(), 1);
}

TEST(DefaultDivider, ExampleResultsAndTheSwap) {
    ScreenHarness h;
    auto* s = h.open<Calc1ViewControllerSub3aIPAD>();
    expectResults(s, {{"2.27", "V"}, {"2.15", "V"}, {"2.4", "V"}, {"227.27", "µA"},
                      {"619.83", "µW"}, {"516.53", "µW"}, {"1.14", "mW"}, {"-6.85", ""}});
    EXPECT_NEAR(store().doubleForKey("C1S3_VoutValue"), 2.272727, 1e-6);
    // The swap keeps each field's tolerance: R1 10 kΩ at field 1's 5 %, R2 12 kΩ at 1 %.
    store().setDouble(0.01, "C1S3TF_2_TrVal");
    store().setString("1%", "C1S3TF_2_TVal");
    s->applyManualLoadChanges();
    h.press(s->findChild<QPushButton*>("swapR1R2Button"));
    EXPECT_EQ(s->textField(1)->text(), "10");
    EXPECT_EQ(s->textField(2)->text(), "12");
    // (The unit titles flash after the reload; the numbers are there at once.)
    expectResults(s, {{"2.73", ""}, {"2.65", ""}, {"2.8", ""}});
    EXPECT_EQ(s->resultTextField(7)->text(), "-5.26");
    // R1 = 0: the current is Vin/R2, not 0/0.
    h.paste(s->textField(1), "0");
    EXPECT_EQ(s->resultTextField(3)->text(), "416.67");
}

TEST(DefaultDivider, ZeroDbReferenceMovesTheChosenResistor) {
    ohm::test::ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc1ViewControllerSub3aIPAD>();
    s->showDBRefMenuView();
    ASSERT_NE(s->dbPopup(), nullptr);
    // The first opening takes the output as reference a quarter second later.
    EXPECT_EQ(store().doubleForKey("C1S3_zeroDBrefValue"), 0);
    ohm::ScreenTimer::advance(260);
    EXPECT_NEAR(store().doubleForKey("C1S3_zeroDBrefValue"), 2.272727, 1e-6);
    EXPECT_EQ(s->dbPopup()->adjustLine()->text(), "Adjust dB: 0.0 dB");
    EXPECT_EQ(s->dbPopup()->referenceLine()->text(), "2.27 V = 0 dB");

    // R2 follows +3 dB: 21.53 kΩ, and Vout lands on the target.
    s->dbPopup()->segmentChanged(1);
    s->dbPopup()->sliderMoved(3);
    EXPECT_EQ(s->textField(2)->text(), "21.53");
    EXPECT_EQ(s->unitButton(2)->text(), "kΩ");
    EXPECT_DOUBLE_EQ(h.storedDouble("C1S3SL_2_rF"), 1000);
    EXPECT_NEAR(s->vout(), store().doubleForKey("C1S3_zeroDBrefValue") * std::pow(10, 3.0 / 20), 1e-9);
    EXPECT_NE(s->dbPopup()->outputLine()->text().indexOf("≙ 3.0 dB"), -1);
    // +10 dB asks for more than Vin: nothing changes, the error shows; a valid move clears it.
    s->dbPopup()->sliderMoved(10);
    EXPECT_TRUE(store().boolForKey("C1S3_DBrefErrorValue"));
    EXPECT_EQ(s->textField(2)->text(), "21.53");
    EXPECT_EQ(s->dbPopup()->adjustLine()->text(), "Error! Out of Range");
    s->dbPopup()->sliderMoved(-10);
    EXPECT_FALSE(store().boolForKey("C1S3_DBrefErrorValue"));
    EXPECT_EQ(s->textField(2)->text(), "2.01");

    // A reference of 0 V with R1 to change is refused, never an unbounded R1.
    store().setDouble(0, "C1S3_zeroDBrefValue");
    s->dbPopup()->segmentChanged(0);
    s->dbPopup()->sliderMoved(1);
    EXPECT_TRUE(store().boolForKey("C1S3_DBrefErrorValue"));
    s->closeDBRefMenuView();
}

TEST(DefaultDivider, PopupClosedBeforeItsFirstReferenceSetsNone) {
    ohm::test::ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc1ViewControllerSub3aIPAD>();
    s->showDBRefMenuView();
    ohm::ScreenTimer::advance(100);
    s->closeDBRefMenuView();
    ohm::ScreenTimer::advance(500);
    EXPECT_EQ(store().doubleForKey("C1S3_zeroDBrefValue"), 0);
}

TEST(DefaultDivider, LoadsKeepTheSavedReference) {
    ScreenHarness h;
    auto* s = h.open<Calc1ViewControllerSub3aIPAD>();
    store().setDouble(1.5, "C1S3_zeroDBrefValue");
    const std::string saved = savedString("C1S3");
    store().setDouble(3.0, "C1S3_zeroDBrefValue");
    typeInto(h, s->textField(3), "9");
    s->returnFromFMHelper(QString::fromStdString(saved));
    EXPECT_DOUBLE_EQ(store().doubleForKey("C1S3_zeroDBrefValue"), 1.5);
    EXPECT_EQ(s->textField(3)->text(), "5");
    // The example and a reload leave it too.
    s->exampleButtonPressed();
    EXPECT_DOUBLE_EQ(store().doubleForKey("C1S3_zeroDBrefValue"), 1.5);
}

TEST(ExtendedDivider, ModesSolveAndLayOutTheirField) {
    ScreenHarness h;
    auto* s = h.open<Calc1ViewControllerSub3bIPAD>();
    EXPECT_EQ(s->mode(), 0);
    EXPECT_EQ(s->solvedResult(), 7);
    expectResults(s, {{"181.82", "mA"}, {"1.09", "W"}, {"1.09", "W"}, {"2.18", "W"}});
    EXPECT_EQ(s->resultTextField(8)->text(), "-6.02");
    EXPECT_FALSE(s->textField(4)->isVisibleTo(s));
    EXPECT_TRUE(s->textField(2)->isVisibleTo(s));
    EXPECT_EQ(s->rLabel(0)->text(), "33.00 Ω");
    EXPECT_EQ(s->rLabel(3)->text(), "6.00 V");
    // Each mode shows its solved quantity with a unit selector of its own.
    const std::pair<const char*, const char*> solved[] = {{"6.0", "V"}, {"12.0", "V"}, {"33.0", "Ω"}, {"33.0", "Ω"}};
    for (int mode = 0; mode < 4; ++mode) {
        s->changeCalculationTypeSegment(mode);
        EXPECT_EQ(s->resultTextField(s->solvedResult())->text(), solved[mode].first) << mode;
        EXPECT_EQ(s->resultUnitButton(s->solvedResult())->text(), QString::fromUtf8(solved[mode].second)) << mode;
        for (int t = 4; t < 8; ++t)
            EXPECT_EQ(s->resultUnitButton(t)->isVisibleTo(s), t == s->solvedResult()) << mode << " " << t;
        EXPECT_EQ(s->resultTextField(0)->text(), "181.82") << mode;
        EXPECT_FALSE(s->textField(Calc1ViewControllerSub3bIPAD::solvedField(mode))->isVisibleTo(s)) << mode;
        EXPECT_EQ(store().integerForKey("C1S18SEG_1"), mode);
    }
    // Mode 2 with Vout above Vin: the warning, blank results, no -429 Ω.
    s->changeCalculationTypeSegment(2);
    typeInto(h, s->textField(4), "13");
    EXPECT_TRUE(s->invalidEntryLabel()->isVisibleTo(s));
    EXPECT_EQ(s->resultTextField(s->solvedResult())->text(), "");
    EXPECT_EQ(s->resultTextField(0)->text(), "");
    typeInto(h, s->textField(4), "12");
    EXPECT_TRUE(s->invalidEntryLabel()->isVisibleTo(s));
    EXPECT_EQ(s->resultTextField(s->solvedResult())->text(), "");
    typeInto(h, s->textField(4), "2");
    EXPECT_FALSE(s->invalidEntryLabel()->isVisibleTo(s));
}

TEST(ExtendedDivider, SavedCalculationBringsItsModeBackAndDamagedModeIsZero) {
    ScreenHarness h;
    auto* s = h.open<Calc1ViewControllerSub3bIPAD>();
    s->changeCalculationTypeSegment(3);
    const std::string saved = savedString("C1S18");
    s->changeCalculationTypeSegment(1);
    s->returnFromFMHelper(QString::fromStdString(saved));
    EXPECT_EQ(s->mode(), 3);
    EXPECT_EQ(s->calculationTypeSegment()->selectedSegmentIndex(), 3);
    EXPECT_FALSE(s->textField(1)->isVisibleTo(s));
    store().setInteger(7, "C1S18SEG_1");
    s = static_cast<Calc1ViewControllerSub3bIPAD*>(h.restart());
    EXPECT_EQ(s->mode(), 0);
    EXPECT_EQ(s->resultTextField(7)->text(), "6.0");
}

TEST(ExtendedDivider, TheSolvedUnitIsTheScreensOwnAndOutlivesTheExample) {
    ScreenHarness h;
    auto* s = h.open<Calc1ViewControllerSub3bIPAD>();
    s->changeCalculationTypeSegment(3);
    h.press(s->resultUnitButton(4));
    s->updateUnitAfterExitFromSelector(3);  // kΩ
    EXPECT_EQ(s->resultTextField(4)->text(), "0.03");
    EXPECT_EQ(store().integerForKey("C1S18US_4"), 3);
    s->exampleButtonPressed();
    EXPECT_EQ(store().integerForKey("C1S18US_4"), 3);
}

TEST(LoadedDivider, ExampleWithTheCircuitsOwnBand) {
    ScreenHarness h;
    auto* s = h.open<Calc1ViewControllerSub3cIPAD>();
    expectResults(s, {{"1.47", "V"}, {"1.37", "V"}, {"1.58", "V"}, {"294.12", "µA"}, {"147.06", "µA"},
                      {"147.06", "µA"}, {"1.04", "mW"}, {"216.26", "µW"}, {"216.26", "µW"}, {"1.47", "mW"}});
    EXPECT_EQ(s->resultTextField(10)->text(), "-10.63");
    EXPECT_EQ(s->rLabel(4)->text(), "1.47 V");
    EXPECT_EQ(s->rLabel(5)->text(), "294.12 µA");
    EXPECT_EQ(s->rLabel(2)->text(), "10 kΩ");
    // R2 shorts the output: all current through R2, none through the load.
    h.paste(s->textField(2), "0");
    EXPECT_EQ(s->resultTextField(4)->text(), "416.67");
    EXPECT_EQ(s->resultTextField(5)->text(), "0.0");
}
