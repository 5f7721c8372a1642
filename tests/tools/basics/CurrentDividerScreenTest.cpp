#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include <vector>

#include "ScreenHarness.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "tools/basics/dividers/CurrentDividerScreen.h"

using ohm::test::ScreenHarness;

namespace {

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

QPushButton* swapButton(QWidget* s) { return s->findChild<QPushButton*>("swapR1R2Button"); }

void typeInto(ScreenHarness& h, ohm::TextField* f, const QString& text) {
    h.clear(f);
    if (!text.isEmpty()) h.type(f, text);
}

}  // namespace

TEST(CurrentDividerScreen, ExampleResultsAndLabels) {
    ScreenHarness h;
    auto* s = h.open<Calc1ViewControllerSub4IPAD>();
    const std::vector<std::pair<const char*, const char*>> want = {
        {"916.67", "µA"}, {"416.67", "µA"}, {"500.0", "µA"}, {"873.02", "µA"},
        {"964.91", "µA"}, {"2.08", "mW"},   {"2.5", "mW"},   {"4.58", "mW"}};
    for (size_t t = 0; t < want.size(); ++t) {
        EXPECT_EQ(s->resultTextField(int(t))->text(), want[t].first) << t;
        EXPECT_EQ(s->resultUnitButton(int(t))->text(), QString::fromUtf8(want[t].second)) << t;
    }
    EXPECT_EQ(s->rLabel(0)->text(), "12 kΩ");
    EXPECT_EQ(s->rLabel(2)->text(), "5 V");
    EXPECT_EQ(s->rLabel(3)->text(), "916.67 µA");
    EXPECT_EQ(store().integerForKey("C1S4SL_1_SndVal"), 1);
    // A fixed unit keeps its title.
    h.press(s->resultUnitButton(1));
    s->updateUnitAfterExitFromSelector(4);
    EXPECT_EQ(s->resultTextField(1)->text(), "0.42");
    EXPECT_EQ(s->resultUnitButton(1)->text(), "mA");
}

TEST(CurrentDividerScreen, SwapMovesValuesAndTheFactorTypingReads) {
    for (auto mode : {ScreenHarness::Mode::Touch, ScreenHarness::Mode::Mac}) {
        ScreenHarness h(mode);
        auto* s = h.open<Calc1ViewControllerSub4IPAD>();
        // R2 0.47 Ω: the unit key on our keyboard, the unit typed on the system one.
        typeInto(h, s->textField(2), mode == ScreenHarness::Mode::Mac ? "0R47" : "0.47");
        if (mode == ScreenHarness::Mode::Touch) { ASSERT_TRUE(h.pressKey(s->textField(2), "Ω")); }
        ASSERT_DOUBLE_EQ(s->value(2), 0.47);
        const QString total = s->resultTextField(0)->text();
        h.press(swapButton(s));
        EXPECT_EQ(s->textField(1)->text(), "470");
        EXPECT_EQ(s->unitButton(1)->text(), "mΩ");
        EXPECT_EQ(s->textField(2)->text(), "12");
        EXPECT_EQ(s->unitButton(2)->text(), "kΩ");
        EXPECT_DOUBLE_EQ(s->value(1), 0.47);
        EXPECT_DOUBLE_EQ(s->value(2), 12000);
        EXPECT_EQ(s->resultTextField(0)->text(), total);
        // One more digit is read in the unit the field shows: 4701 mΩ, not 4701 kΩ.
        h.type(s->textField(1), "1");
        EXPECT_NEAR(s->value(1), 4.701, 1e-12);
    }
    ScreenHarness h;
    auto* s = h.open<Calc1ViewControllerSub4IPAD>();
    typeInto(h, s->textField(1), "2200000000R");
    h.press(swapButton(s));
    EXPECT_EQ(s->textField(2)->text(), "2.2");
    EXPECT_EQ(s->unitButton(2)->text(), "GΩ");
    typeInto(h, s->textField(1), "0.0005R");
    h.press(swapButton(s));
    // Below 1 mΩ the smallest unit, as the results show it.
    EXPECT_EQ(s->textField(2)->text(), ".5");
    EXPECT_EQ(s->unitButton(2)->text(), "mΩ");
    // Twice gives the values back, each field with its own tolerance.
    const QString t1 = h.storedText("C1S4TF_1_TVal");
    h.press(swapButton(s));
    EXPECT_EQ(s->textField(1)->text(), ".5");
    EXPECT_EQ(h.storedText("C1S4TF_1_TVal"), t1);
}

TEST(CurrentDividerScreen, ShortedResistorGivesUnboundedCurrentAndPower) {
    ScreenHarness h;
    auto* s = h.open<Calc1ViewControllerSub4IPAD>();
    h.paste(s->textField(1), "0");
    EXPECT_EQ(s->resultTextField(1)->text(), "∞");
    EXPECT_EQ(s->resultTextField(0)->text(), "∞");
    EXPECT_EQ(s->resultTextField(5)->text(), "∞");
    EXPECT_EQ(s->resultTextField(2)->text(), "500.0");
    EXPECT_EQ(s->rLabel(4)->text(), "∞");
}
