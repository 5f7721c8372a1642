#include <gtest/gtest.h>

#include <QPushButton>
#include <QLabel>

#include "ScreenHarness.h"
#include "tools/physics/formulas/PhysicsFormulas.h"
#include "platform/ui/TextField.h"
#include "tools/physics/PassiveCoolingScreen.h"

using ohm::test::ScreenHarness;

TEST(PassiveCoolingScreen, ExampleAndTemperatureUnits) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = h.open<Calc31ViewControllerIPAD>();
    EXPECT_EQ(s->resultTextField(0)->text(), "6.33");
    EXPECT_EQ(s->resultUnitButton(0)->text(), "W");
    EXPECT_EQ(s->resultTextField(1)->text(), "571.43");
    EXPECT_EQ(s->resultUnitButton(1)->text(), "mm²");
    // 212 F is 100 °C: 5 W and 500 / 67.5 cm².
    h.clear(s->textField(1));
    h.type(s->textField(1), "212");
    EXPECT_TRUE(h.pressKey(s->textField(1), "F"));
    EXPECT_EQ(h.storedDouble("C31S1TF_1_rVal"), 212);  // stored as typed
    EXPECT_EQ(s->resultTextField(0)->text(), "5.0");
    EXPECT_EQ(s->resultTextField(1)->text(), "740.74");
    // 393.15 K is the example's 120 °C again.
    h.clear(s->textField(1));
    h.type(s->textField(1), "393.15");
    EXPECT_TRUE(h.pressKey(s->textField(1), "K"));
    EXPECT_EQ(s->resultTextField(0)->text(), "6.33");
    // A temperature below zero takes its sign.
    h.clear(s->textField(2));
    EXPECT_TRUE(h.pressKey(s->textField(2), "-"));
    h.type(s->textField(2), "40");
    EXPECT_TRUE(h.pressKey(s->textField(2), "°C"));
    EXPECT_EQ(s->resultTextField(0)->text(), "10.67");
}

TEST(PassiveCoolingScreen, MoreHeatThanThePathTakes) {
    ScreenHarness h;
    auto* s = h.open<Calc31ViewControllerIPAD>();
    // TJ 120, TA 25, 15 °C/W: 6.33 W at most; 10 W needs more than any copper sheds.
    h.clear(s->textField(5));
    h.type(s->textField(5), "10");
    EXPECT_EQ(s->resultTextField(1)->text(), "");
    EXPECT_EQ(s->resultWarning(1), &PassiveCooling::kPowerAboveShed);
    EXPECT_EQ(s->warningLine()->text(), "The expected power is more than the part can shed between these temperatures.");
    h.paste(s->textField(3), "0");
    h.paste(s->textField(4), "0");
    EXPECT_EQ(s->resultTextField(0)->text(), "∞");
}
