#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

#include "ScreenHarness.h"
#include "platform/ui/Popover.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TextField.h"
#include "tools/wire/WireAmpacityScreen.h"

using ohm::test::ScreenHarness;

namespace {
void retype(ScreenHarness& h, ohm::TextField* f, const QString& text) {
    h.clear(f);
    if (!text.isEmpty()) h.type(f, text);
}
void pickMaterial(ScreenHarness& h, Calc26ViewControllerIPAD* s, int row) {
    h.press(s->choiceButton());
    ASSERT_NE(s->choicePopover(), nullptr);
    auto* b = s->choicePopover()->findChild<QPushButton*>(QStringLiteral("choiceRow%1").arg(row));
    ASSERT_NE(b, nullptr);
    h.press(b);
}
}  // namespace

TEST(WireAmpacityScreen, ExampleInCopperOverATwoWireCable) {
    ScreenHarness h;
    auto* s = h.open<Calc26ViewControllerIPAD>();
    // The example's sizes stay as given: diameters, not the gauge default.
    EXPECT_EQ(s->inputTypeSegment(1)->selectedSegmentIndex(), 1);
    EXPECT_EQ(s->textField(4)->text(), "0.65407");
    EXPECT_EQ(s->textField(6)->text(), "5");
    EXPECT_TRUE(s->choiceButton()->text().startsWith("Copper (16.8 nΩm @ 20°C)"));
    // 2 A out and back over 5 m with 0.5 V: 0.672 mm², 925 µm, at least AWG 18.
    // Auto takes the largest unit in which the number is at least 1.
    EXPECT_EQ(s->resultTextField(0)->text(), "0.672");
    EXPECT_EQ(s->resultUnitButton(0)->text(), "mm²");
    EXPECT_EQ(s->resultTextField(1)->text(), "925.0");
    EXPECT_EQ(s->resultTextField(4)->text(), "18");  // raw 18.87: never the thinner 19
    EXPECT_EQ(s->resultTextField(2)->text(), "2.5");
    EXPECT_EQ(s->resultTextField(3)->text(), "17.11");
    EXPECT_EQ(s->resultUnitButton(3)->text(), "mV");
    EXPECT_FALSE(s->textField(9)->isEnabled());
    // Reopened, the sizes are still what was typed.
    s = static_cast<Calc26ViewControllerIPAD*>(h.restart());
    EXPECT_EQ(s->textField(4)->text(), "0.65407");
    EXPECT_EQ(s->resultTextField(2)->text(), "2.5");
}

TEST(WireAmpacityScreen, GaugeModeAndItsRange) {
    ScreenHarness h;
    auto* s = h.open<Calc26ViewControllerIPAD>();
    h.press(s->inputTypeSegment(1)->segment(0));
    EXPECT_EQ(h.storedDouble("C26S1SEG_1"), 0);
    EXPECT_EQ(s->textField(4)->text(), "1");  // the type's default, on the user's change only
    EXPECT_FALSE(s->unitButton(4)->isVisibleTo(s));
    retype(h, s->textField(4), "0");
    EXPECT_EQ(s->resultTextField(2)->text(), "15.71");
    EXPECT_EQ(s->resultUnitButton(2)->text(), "mΩ");
    retype(h, s->textField(4), "33");
    EXPECT_FALSE(s->outOfRangeLabel(1)->isVisibleTo(s));
    retype(h, s->textField(4), "33.5");
    EXPECT_TRUE(s->outOfRangeLabel(1)->isVisibleTo(s));
    EXPECT_EQ(s->resultTextField(2)->text(), "");
    retype(h, s->textField(4), "000000");
    h.type(s->textField(4), "0");
    EXPECT_EQ(s->textField(4)->text(), "0");
    EXPECT_TRUE(s->outOfRangeLabel(1)->isVisibleTo(s));
    // Diameter mode loads its default and hides the warning.
    h.press(s->inputTypeSegment(1)->segment(1));
    EXPECT_EQ(s->textField(4)->text(), "10");
    EXPECT_FALSE(s->outOfRangeLabel(1)->isVisibleTo(s));
    h.press(s->inputTypeSegment(2)->segment(2));
    EXPECT_EQ(s->textField(6)->text(), "19.63495");
}

TEST(WireAmpacityScreen, CustomResistivityAndNoDrop) {
    ScreenHarness h;
    auto* s = h.open<Calc26ViewControllerIPAD>();
    pickMaterial(h, s, 19);  // the custom entry
    EXPECT_TRUE(s->textField(9)->isEnabled());
    EXPECT_TRUE(s->choiceButton()->text().endsWith("(18 nΩm)"));
    // 18 nΩm: 0.72 mm² for the example's cable.
    EXPECT_EQ(s->resultTextField(0)->text(), "0.72");
    retype(h, s->textField(3), "0");
    EXPECT_EQ(s->resultTextField(4)->text(), "out of range");
}
