#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

#include "ScreenHarness.h"
#include "core/keyboards/UnitListKeyboard.h"
#include "platform/store/SettingsStore.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TextField.h"
#include "tools/physics/OhmsLawScreen.h"

using ohm::test::ScreenHarness;

namespace {
QString shown(Calc13ViewControllerIPAD* s, int k) { return s->textField(k)->text() + " " + s->unitButton(k)->text(); }
void retype(ScreenHarness& h, ohm::TextField* f, const QString& text) {
    h.clear(f);
    if (!text.isEmpty()) h.type(f, text);
}
}  // namespace

TEST(OhmsLawScreen, ExampleThenTypingMakesThePair) {
    ScreenHarness h;
    auto* s = h.open<Calc13ViewControllerIPAD>();
    // I and U given: R and P computed, in dark red.
    EXPECT_EQ(shown(s, 1), "5.0 Ω");
    EXPECT_EQ(shown(s, 4), "20.0 W");
    EXPECT_TRUE(s->isComputed(1));
    EXPECT_FALSE(s->isComputed(2));
    EXPECT_EQ(s->textField(1)->palette().color(QPalette::Text), QColor(127, 0, 0));
    EXPECT_EQ(s->textField(2)->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(s->calculationTypeSegment()->selectedSegmentIndex(), 3);
    EXPECT_EQ(s->explanationLabel()->text(), "Now I and U are the input values. R and P are being calculated.");
    EXPECT_EQ(h.storedDouble("C13S1TF_prevFormulaType"), 2);
    // R = 4 typed: U and R become the pair.
    retype(h, s->textField(1), "4");
    EXPECT_EQ(h.storedDouble("C13S1TF_fieldOld"), 3);
    EXPECT_EQ(h.storedDouble("C13S1TF_fieldNew"), 1);
    EXPECT_EQ(s->calculationTypeSegment()->selectedSegmentIndex(), 1);
    EXPECT_EQ(shown(s, 2), "2.5 A");
    EXPECT_EQ(shown(s, 4), "25.0 W");
    // The segment R and P: I = sqrt(25/4), U = sqrt(25 * 4).
    h.press(s->calculationTypeSegment()->segment(2));
    EXPECT_EQ(shown(s, 2), "2.5 A");
    EXPECT_EQ(shown(s, 3), "10.0 V");
    EXPECT_EQ(s->explanationLabel()->text(), "Now R and P are the input values. U and I are being calculated.");
    s = static_cast<Calc13ViewControllerIPAD*>(h.restart());
    EXPECT_EQ(s->calculationTypeSegment()->selectedSegmentIndex(), 2);
    EXPECT_EQ(shown(s, 3), "10.0 V");
}

TEST(OhmsLawScreen, UnitRangesAndUndefinedResults) {
    ScreenHarness h;
    auto* s = h.open<Calc13ViewControllerIPAD>();
    h.press(s->calculationTypeSegment()->segment(0));  // R and I
    retype(h, s->textField(1), "1000");
    retype(h, s->textField(2), "0.002");
    EXPECT_EQ(shown(s, 3), "2.0 V");
    EXPECT_EQ(shown(s, 4), "4.0 mW");
    EXPECT_EQ(h.storedDouble("C13S1TF_4_rF"), 0.001);
    // I = U = 0 with the pair I and U: R is 0/0 and shows nothing, not its old answer.
    h.press(s->calculationTypeSegment()->segment(3));
    retype(h, s->textField(2), "0");
    retype(h, s->textField(3), "0");
    EXPECT_EQ(s->textField(1)->text(), "");
    EXPECT_EQ(h.storedText("C13S1TF_1_dVal"), "");
    EXPECT_EQ(shown(s, 4), "0.0 W");
    // A current of 1e308 A: U and P past the largest double show no number and
    // say why; a division by a given zero stays "∞" without a word.
    auto* beyond = s->findChild<QLabel*>("beyondLabel");
    ASSERT_TRUE(beyond);
    h.press(s->calculationTypeSegment()->segment(0));  // R and I
    retype(h, s->textField(1), "10");
    h.paste(s->textField(2), "1e308");
    EXPECT_EQ(s->textField(3)->text(), "");
    EXPECT_EQ(s->textField(4)->text(), "");
    EXPECT_TRUE(beyond->isVisibleTo(s));
    EXPECT_TRUE(beyond->text().startsWith("The result is larger than the largest number")) << beyond->text().toStdString();
    h.press(s->calculationTypeSegment()->segment(3));  // I and U
    h.paste(s->textField(2), "0");
    h.paste(s->textField(3), "5");
    EXPECT_EQ(s->textField(1)->text().left(1), "∞");
    EXPECT_FALSE(beyond->isVisibleTo(s));
}

TEST(OhmsLawScreen, DamagedPairComputesNothing) {
    ScreenHarness h;
    auto* s = h.open<Calc13ViewControllerIPAD>();
    ohm::SettingsStore::standard().setInteger(7, "C13S1TF_fieldOld");
    ohm::SettingsStore::standard().setInteger(7, "C13S1TF_fieldNew");
    ohm::SettingsStore::standard().setString("123", "C13S1TF_1_dVal");
    s = static_cast<Calc13ViewControllerIPAD*>(h.restart());
    EXPECT_EQ(s->textField(1)->text(), "123");
    EXPECT_FALSE(s->isComputed(1));
}

TEST(OhmsLawScreen, PairOnTheKeyboards) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = h.open<Calc13ViewControllerIPAD>();
    h.clear(s->textField(1));
    h.type(s->textField(1), "2");
    h.clear(s->textField(4));
    h.type(s->textField(4), "8");
    EXPECT_EQ(s->calculationTypeSegment()->selectedSegmentIndex(), 2);  // R and P
    EXPECT_EQ(shown(s, 2), "2.0 A");
    EXPECT_EQ(shown(s, 3), "4.0 V");
    // A computed field's keyboard opens on the unit the field shows, also
    // after the user picked another one on it while it was given.
    auto marked = [s](int k) {
        auto* kb = qobject_cast<UnitListKeyboard*>(s->customKeyboard(k));
        return kb ? kb->unitArray.value(int(kb->selUnit)) : QString();
    };
    EXPECT_EQ(marked(3), "V");
    h.clear(s->textField(3));
    h.type(s->textField(3), "4000");
    ASSERT_TRUE(h.pressKey(s->textField(3), "mV"));
    EXPECT_EQ(marked(3), "mV");
    h.press(s->calculationTypeSegment()->segment(0));  // R and I: U computed again
    EXPECT_TRUE(s->isComputed(3));
    EXPECT_EQ(shown(s, 3), "4.0 V");
    EXPECT_EQ(marked(3), "V");
}

// Each pair lights its own two formulas on the wheel, and only those: the
// wheel the highlights are laid over stays as it was drawn.
TEST(OhmsLawScreen, TheWheelLightsTheChosenPairOnly) {
    ScreenHarness h;
    auto* s = h.open<Calc13ViewControllerIPAD>();
    const QImage wheel = ohm::Resources::image("Calc13_pic00", {}).copy();
    std::vector<QImage> lit;
    for (int seg = 0; seg < 6; ++seg) {
        h.press(s->calculationTypeSegment()->segment(seg));
        // As shown: a new image of the same size once kept the first one's pixels.
        lit.push_back(s->highlightPicture()->grab().toImage());
    }
    h.press(s->calculationTypeSegment()->segment(0));
    EXPECT_EQ(s->highlightPicture()->grab().toImage(), lit[0]) << "the first pair's wheel came back otherwise";
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b) EXPECT_NE(lit[size_t(a)], lit[size_t(b)]) << a << " and " << b;
    EXPECT_EQ(ohm::Resources::image("Calc13_pic00", {}), wheel);
}

// Computed fields at the fraction digits of the setting, as every result.
TEST(OhmsLawScreen, ComputedFieldsFollowTheFractionDigits) {
    ScreenHarness h;
    auto* s = h.open<Calc13ViewControllerIPAD>();
    h.press(s->calculationTypeSegment()->segment(5));  // U and P
    retype(h, s->textField(3), "230");
    retype(h, s->textField(4), "60");
    EXPECT_EQ(shown(s, 1), "881.67 Ω");
    EXPECT_EQ(shown(s, 2), "260.87 mA");
    EXPECT_NEAR(s->value(1), 230.0 * 230.0 / 60.0, 1e-9);  // the value behind the text stays exact
}
