#include <gtest/gtest.h>

#include "ScreenHarness.h"
#include "platform/ui/TextField.h"
#include "tools/decibel/GainLossScreen.h"

using ohm::test::ScreenHarness;

namespace {
QStringList results(Calc32ViewControllerSub2IPAD* s) {
    QStringList r;
    for (int t = 0; t < 6; ++t) r << s->resultTextField(t)->text();
    return r;
}
}  // namespace

TEST(GainLossScreen, ExampleAndALoss) {
    ScreenHarness h;
    auto* s = h.open<Calc32ViewControllerSub2IPAD>();
    EXPECT_EQ(results(s), (QStringList{"6.02", "2.0", "3.01", "2.0", "1.41", "2.0"}));
    // A loss typed with its sign, on the system keyboard as on the minus keyboard.
    h.clear(s->textField(5));
    h.type(s->textField(5), "-3");
    EXPECT_EQ(s->textField(5)->text(), "-3");
    EXPECT_EQ(s->resultTextField(4)->text(), "0.708");
    EXPECT_EQ(s->resultTextField(5)->text(), "0.501");
    EXPECT_EQ(h.storedDouble("C32S2TF_5_rVal"), -3);
    // Voltages and powers are never negative: a minus there cannot be read.
    h.clear(s->textField(1));
    h.type(s->textField(1), "-2");
    EXPECT_EQ(s->textField(1)->text(), "-2");
    EXPECT_TRUE(s->isUnreadable(1));
}

TEST(GainLossScreen, MinusKeyOnTheGainKeyboardOnly) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = h.open<Calc32ViewControllerSub2IPAD>();
    h.clear(s->textField(5));
    EXPECT_TRUE(h.pressKey(s->textField(5), "-"));
    h.type(s->textField(5), "20");
    EXPECT_EQ(s->textField(5)->text(), "-20");
    EXPECT_EQ(s->resultTextField(4)->text(), "0.1");
    EXPECT_EQ(s->resultTextField(5)->text(), "0.01");
    h.clear(s->textField(1));
    EXPECT_FALSE(h.pressKey(s->textField(1), "-"));
    // 2 kV on the unit keys: 2000 V against 6 V.
    h.type(s->textField(1), "2");
    EXPECT_TRUE(h.pressKey(s->textField(1), "kV"));
    EXPECT_EQ(h.storedDouble("C32S2TF_1_rVal"), 2000);
    EXPECT_EQ(h.storedDouble("C32S2TF_1_rF"), 1000);
    EXPECT_EQ(s->resultTextField(1)->text(), "333.33");
}
