#include <gtest/gtest.h>

#include <QPushButton>

#include "ScreenHarness.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TextField.h"
#include "tools/physics/SoundSpeedScreen.h"

using ohm::test::ScreenHarness;

namespace {
void pick(ScreenHarness& h, Calc30ViewControllerIPAD* s, int medium, int row) {
    h.press(s->velocityButton(medium));
    ASSERT_NE(s->pickerPopover(), nullptr);
    auto* b = s->pickerPopover()->findChild<QPushButton*>(QStringLiteral("pickerRow%1").arg(row));
    ASSERT_NE(b, nullptr);
    h.press(b);
}
}  // namespace

TEST(SoundSpeedScreen, ExampleAndTemperatureUnits) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = h.open<Calc30ViewControllerIPAD>();
    EXPECT_EQ(s->resultTextField(0)->text(), "343.21");
    EXPECT_EQ(s->resultUnitButton(0)->text(), "m/s");
    // Air takes the speed of the temperature typed: 5 m at 343.21 m/s, and 0.5 s.
    EXPECT_EQ(s->resultTextField(1)->text(), "14.57");
    EXPECT_EQ(s->resultUnitButton(1)->text(), "ms");
    EXPECT_EQ(s->resultTextField(2)->text(), "171.61");
    EXPECT_EQ(s->velocityButton(1)->text(), "Air: 343.21 m/s");
    EXPECT_FALSE(s->textField(4)->isEnabled());
    h.clear(s->textField(1));
    h.type(s->textField(1), "68");
    EXPECT_TRUE(h.pressKey(s->textField(1), "F"));
    EXPECT_EQ(s->resultTextField(0)->text(), "343.21");
    h.clear(s->textField(1));
    EXPECT_TRUE(h.pressKey(s->textField(1), "-"));
    h.type(s->textField(1), "273.15");
    EXPECT_TRUE(h.pressKey(s->textField(1), "°C"));
    EXPECT_EQ(s->resultTextField(0)->text(), "0.0");
    // At -20 °C the time and the distance in air use the same 318.94 m/s as the speed.
    h.clear(s->textField(1));
    EXPECT_TRUE(h.pressKey(s->textField(1), "-"));
    h.type(s->textField(1), "20");
    EXPECT_EQ(s->resultTextField(0)->text(), "318.94");
    EXPECT_EQ(s->resultTextField(2)->text(), "159.47");
    EXPECT_EQ(s->velocityButton(2)->text(), "Air: 318.94 m/s");
}

TEST(SoundSpeedScreen, CustomMediaAndRestart) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = h.open<Calc30ViewControllerIPAD>();
    pick(h, s, 1, 0);  // the custom entry
    EXPECT_EQ(h.storedDouble("C30S1Val1_Picker"), 0);
    EXPECT_TRUE(s->textField(4)->isEnabled());
    // 1 knot is 0.514444 m/s: 5 m take 9.72 s.
    h.clear(s->textField(4));
    h.type(s->textField(4), "1");
    EXPECT_TRUE(h.pressKey(s->textField(4), "knot"));
    EXPECT_EQ(s->resultTextField(1)->text(), "9.72");
    EXPECT_EQ(s->resultUnitButton(1)->text(), "s");
    EXPECT_TRUE(s->velocityButton(1)->text().endsWith("1 knot"));
    s = static_cast<Calc30ViewControllerIPAD*>(h.restart());
    EXPECT_TRUE(s->textField(4)->isEnabled());
    EXPECT_EQ(s->resultTextField(1)->text(), "9.72");
    // No custom speed: no time; a custom speed of 0: the time is unbounded.
    h.clear(s->textField(4));
    EXPECT_EQ(s->resultTextField(1)->text(), "");
    h.type(s->textField(4), "0");
    EXPECT_EQ(s->resultTextField(1)->text(), "∞");
}
