#include <gtest/gtest.h>

#include <QLabel>

#include "ScreenHarness.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "tools/physics/NmColorScreen.h"

using ohm::test::ScreenHarness;

namespace {
QStringList rgb(Calc29ViewControllerIPAD* s) {
    return {s->resultLabel(0)->text(), s->resultLabel(1)->text(), s->resultLabel(2)->text()};
}
}  // namespace

TEST(NmColorScreen, ExampleTypingAndTheSlider) {
    ScreenHarness h;
    auto* s = h.open<Calc29ViewControllerIPAD>();
    EXPECT_EQ(rgb(s), (QStringList{"0xFF (255)", "0xFF (255)", "0x00 (0)"}));
    EXPECT_EQ(s->colorView()->palette().color(QPalette::Window), QColor(255, 255, 0));
    h.clear(s->textField(1));
    h.type(s->textField(1), "580.5");
    EXPECT_EQ(s->nanometerSlider()->value(), 580.5);
    EXPECT_EQ(h.storedDouble("C29S1Slider"), 580);
    h.moveSlider(s->nanometerSlider(), 612.7);
    EXPECT_EQ(s->textField(1)->text(), "612");
    EXPECT_EQ(h.storedDouble("C29S1TF_1_rVal"), 612);
    EXPECT_EQ(rgb(s)[0], "0xFF (255)");
    s = static_cast<Calc29ViewControllerIPAD*>(h.restart());
    EXPECT_EQ(s->textField(1)->text(), "612");
    EXPECT_EQ(s->nanometerSlider()->value(), 612);
}

TEST(NmColorScreen, OutOfRangeKeepsTheLastColour) {
    ScreenHarness h;
    auto* s = h.open<Calc29ViewControllerIPAD>();
    h.clear(s->textField(1));
    h.type(s->textField(1), "440");
    EXPECT_EQ(rgb(s), (QStringList{"0x00 (0)", "0x00 (0)", "0xFF (255)"}));
    h.type(s->textField(1), "0");  // 4400 nm
    EXPECT_EQ(s->outOfRangeLabel()->text(), "Out of Range! Use 380 - 780.");
    EXPECT_EQ(rgb(s)[2], "0xFF (255)");
    EXPECT_EQ(s->nanometerSlider()->value(), 440);
    EXPECT_EQ(h.storedDouble("C29S1Slider"), 440);
}
