#include <gtest/gtest.h>

#include <QLabel>

#include "ScreenHarness.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/ui/TextField.h"
#include "tools/decibel/VswrScreen.h"

using ohm::test::ScreenHarness;

namespace {
QStringList results(Calc32ViewControllerSub5IPAD* s) {
    QStringList r;
    for (int t = 0; t < 10; ++t) r << s->resultTextField(t)->text();
    return r;
}
void retype(ScreenHarness& h, ohm::TextField* f, const QString& text) {
    h.clear(f);
    h.type(f, text);
}
}  // namespace

TEST(VswrScreen, ExampleFourWays) {
    ScreenHarness h;
    auto* s = h.open<Calc32ViewControllerSub5IPAD>();
    EXPECT_EQ(results(s), (QStringList{"0.667", "3.52", "2.55", "3.0", "6.02", "1.25", "0.708", "5.85", "3.02", "5.83"}));
    EXPECT_FALSE(s->rangeLabel()->isVisible());
}

TEST(VswrScreen, OutOfRangeInputsWarnAndShowNoReading) {
    ohm::test::ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc32ViewControllerSub5IPAD>();
    // Gamma above 1 falls back to zero, with the warning for 2.5 s.
    retype(h, s->textField(2), "1.01");
    EXPECT_EQ(h.storedDouble("C32S5TF_2_rVal"), 0);
    EXPECT_EQ(s->resultTextField(3)->text(), "1.0");
    EXPECT_TRUE(s->rangeLabel()->isVisibleTo(s));
    ohm::ScreenTimer::advance(2400);
    EXPECT_TRUE(s->rangeLabel()->isVisibleTo(s));
    ohm::ScreenTimer::advance(200);
    EXPECT_FALSE(s->rangeLabel()->isVisibleTo(s));
    // Gamma 1 is total reflection.
    retype(h, s->textField(2), "1");
    EXPECT_EQ(s->resultTextField(3)->text(), "∞");
    EXPECT_EQ(s->resultTextField(4)->text(), "0.0");
    // S below 1 and reverse above forward power have no reading: no negative VSWR.
    retype(h, s->textField(1), "0.5");
    EXPECT_EQ(s->resultTextField(0)->text(), "");
    EXPECT_TRUE(s->rangeLabel()->isVisibleTo(s));
    retype(h, s->textField(4), "20");
    EXPECT_EQ(s->resultTextField(9)->text(), "");
    retype(h, s->textField(4), "10");
    EXPECT_EQ(s->resultTextField(9)->text(), "∞");
}
