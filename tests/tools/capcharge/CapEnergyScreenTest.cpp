#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "ScreenHarness.h"
#include "platform/ui/TextField.h"
#include "tools/capcharge/CapEnergyScreen.h"

using ohm::test::ScreenHarness;

namespace {
void expectResult(CalculatorScreen* s, int t, const char* text, const char* unit) {
    EXPECT_EQ(s->resultTextField(t)->text(), QString::fromUtf8(text)) << t;
    if (unit) {
        EXPECT_EQ(s->resultUnitButton(t)->text(), QString::fromUtf8(unit)) << t;
    }
}
}  // namespace

TEST(CapEnergyScreen, ExampleInBothModes) {
    for (auto mode : {ScreenHarness::Mode::Mac, ScreenHarness::Mode::Touch}) {
        ScreenHarness h(mode);
        auto* s = h.open<Calc35ViewControllerSub2IPAD>();
        expectResult(s, 0, "1.2", "A");
        expectResult(s, 1, "100.0", "ms");
        expectResult(s, 2, "14.4", "W");
        expectResult(s, 3, "585.25", "mV");
        expectResult(s, 4, "120.0", nullptr);
        expectResult(s, 5, "720.0", nullptr);
        EXPECT_EQ(s->tLabel(4)->text(), "Charge Q (mC)");
        EXPECT_EQ(s->tLabel(5)->text(), "Energy E (mJ)");
        EXPECT_EQ(h.storedText("C35S2TF_2_rUnit"), "F");
        EXPECT_DOUBLE_EQ(h.storedDouble("C35S2TF_4_rF"), 0.001);
    }
}

// Small charges and energies keep their digits behind a prefix.
TEST(CapEnergyScreen, MicrofaradAtFiveVolts) {
    ScreenHarness h;
    auto* s = h.open<Calc35ViewControllerSub2IPAD>();
    h.clear(s->textField(2));
    h.type(s->textField(2), "0.001");  // in mF
    h.clear(s->textField(3));
    h.type(s->textField(3), "5");
    expectResult(s, 4, "5.0", nullptr);
    expectResult(s, 5, "12.5", nullptr);
    EXPECT_EQ(s->tLabel(4)->text(), "Charge Q (µC)");
    EXPECT_EQ(s->tLabel(5)->text(), "Energy E (µJ)");
}

TEST(CapEnergyScreen, ZeroResistanceAndZeroTime) {
    ScreenHarness h;
    auto* s = h.open<Calc35ViewControllerSub2IPAD>();
    h.clear(s->textField(1));
    h.type(s->textField(1), "0");
    EXPECT_EQ(s->resultTextField(0)->text(), "∞");
    EXPECT_EQ(s->resultTextField(2)->text(), "∞");  // V²/R, not 0 · ∞
    expectResult(s, 3, "12.0", "V");                 // τ = 0: full at once
    h.clear(s->textField(4));
    h.type(s->textField(4), "0");
    EXPECT_EQ(s->resultTextField(3)->text(), "0.0");
    for (int t = 0; t < 6; ++t) EXPECT_FALSE(s->resultTextField(t)->text().contains("nan")) << t;
}
