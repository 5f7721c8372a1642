#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <string>

#include "ScreenHarness.h"
#include "core/services/RetrieveStorageString.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "tools/basics/kirchhoff/KirchhoffScreens.h"

using ohm::test::ScreenHarness;

namespace {

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

void typeInto(ScreenHarness& h, ohm::TextField* f, const QString& text) {
    h.clear(f);
    if (!text.isEmpty()) h.type(f, text);
}

void expectResults(KirchhoffScreen* s, const std::vector<std::pair<const char*, const char*>>& want) {
    for (size_t t = 0; t < want.size(); ++t) {
        EXPECT_EQ(s->resultTextField(int(t))->text(), want[t].first) << s->prefix().toStdString() << " result " << t;
        EXPECT_EQ(s->resultUnitButton(int(t))->text(), QString::fromUtf8(want[t].second))
            << s->prefix().toStdString() << " result " << t;
    }
}

QString line(const char* name, const char* index, const char* value) {
    return QString::fromUtf8(name) + "<sub>" + index + "</sub> = " + QString::fromUtf8(value);
}

}  // namespace

TEST(KirchhoffScreens, FirstLawExample) {
    ScreenHarness h;
    auto* s = h.open<Calc1ViewControllerSub19aIPAD>();
    expectResults(s, {{"146.75", "µA"}, {"106.35", "µA"}, {"40.4", "µA"}, {"5.18", "µA"}, {"40.4", "µA"}, {"35.22", "µA"}});
    const QString block = s->textBlock()->text();
    for (const QString& want : {line("U", "RIN", "1.47 mV"), line("P", "RIN", "215.37 nW"), line("U", "R1", "5.00 V"),
                                line("P", "R1", "531.60 µW"), line("U", "R3", "352.23 mV"), line("U", "RL", "352.23 mV"),
                                line("P", "RL", "12.41 µW")})
        EXPECT_TRUE(block.contains(want)) << want.toStdString() << "\n" << block.toStdString();
    const char* labels[] = {"47 kΩ", "68 kΩ", "68 kΩ", "47 kΩ", "5 V"};
    for (int tag = 0; tag < 5; ++tag) EXPECT_EQ(s->rLabel(tag)->text(), QString::fromUtf8(labels[tag]));
    EXPECT_EQ(h.storedText("C1S25TF_1_rUnit"), "Ω");
    EXPECT_EQ(store().integerForKey("C1S25SL_2_SndVal"), 10);
    // Two decimals in the block whatever the results use.
    store().setInteger(4, "DecimalPointsGlobal");
    typeInto(h, s->textField(5), "5");
    EXPECT_EQ(s->resultTextField(0)->text(), "146.7544");
    EXPECT_TRUE(s->textBlock()->text().contains(line("U", "RIN", "1.47 mV")));
    store().setInteger(2, "DecimalPointsGlobal");
}

TEST(KirchhoffScreens, SecondLawExampleWithTheLetterV) {
    ScreenHarness h;
    store().setString("V", "VoltageCharacterType");
    auto* s = h.open<Calc1ViewControllerSub19bIPAD>();
    expectResults(s, {{"1.47", "mV"}, {"5.0", "V"}, {"2.75", "V"}, {"352.23", "mV"}, {"1.9", "V"}, {"352.23", "mV"}});
    EXPECT_EQ(s->tLabel(1)->text(), "V<sub>R1</sub>");
    const QString block = s->textBlock()->text();
    for (const QString& want : {line("I", "RIN", "146.75 µA"), line("I", "R2", "40.40 µA"), line("P", "R4", "76.72 µW")})
        EXPECT_TRUE(block.contains(want)) << want.toStdString();
    h.press(s->resultUnitButton(1));
    s->updateUnitAfterExitFromSelector(2);  // mV
    EXPECT_EQ(s->resultTextField(1)->text(), "4998.53");

    // The first law's block names the voltages with the same letter.
    ScreenHarness h1;
    store().setString("V", "VoltageCharacterType");
    auto* first = h1.open<Calc1ViewControllerSub19aIPAD>();
    EXPECT_TRUE(first->textBlock()->text().contains(line("V", "R2", "2.75 V")));
    EXPECT_FALSE(first->textBlock()->text().contains("U<sub>"));
}

TEST(KirchhoffScreens, ShortsCarryFiniteCurrentsAndAnUndefinedSplitIsEmpty) {
    ScreenHarness h;
    auto* s = h.open<Calc1ViewControllerSub19aIPAD>();
    typeInto(h, s->textField(1), "0");  // R1 shorts the terminals
    EXPECT_EQ(s->resultTextField(0)->text(), "500.0");
    EXPECT_EQ(s->resultUnitButton(0)->text(), "mA");
    EXPECT_EQ(s->resultTextField(1)->text(), "500.0");
    EXPECT_EQ(s->resultTextField(2)->text(), "0.0");
    typeInto(h, s->textField(1), "47");
    typeInto(h, s->textField(3), "0");  // R3 shorted: no current in RL
    EXPECT_EQ(s->resultTextField(5)->text(), "0.0");
    EXPECT_EQ(s->resultTextField(3)->text(), s->resultTextField(2)->text());
    for (int k = 1; k <= 4; ++k) typeInto(h, s->textField(k), "");
    for (int t = 0; t < 6; ++t) EXPECT_EQ(s->resultTextField(t)->text(), "") << t;
    EXPECT_EQ(s->textBlock()->text(), "");
    // Zero arms and no voltage: zero currents, never NaN.
    typeInto(h, s->textField(1), "47");
    for (int k = 2; k <= 4; ++k) typeInto(h, s->textField(k), "0");
    typeInto(h, s->textField(5), "0");
    for (int t = 0; t < 6; ++t) EXPECT_EQ(s->resultTextField(t)->text(), "0.0") << t;
    EXPECT_FALSE(s->textBlock()->text().contains("NaN"));
}

TEST(KirchhoffScreens, SliderAndSavedCalculationWithAUnitChange) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = h.open<Calc1ViewControllerSub19bIPAD>();
    h.moveSlider(s->slider(1), 11);
    EXPECT_EQ(s->textField(1)->text(), "82");
    EXPECT_DOUBLE_EQ(s->value(1), 82000);
    EXPECT_EQ(store().integerForKey("C1S26SL_1_SndVal"), 11);
    typeInto(h, s->textField(5), "500");
    ASSERT_TRUE(h.pressKey(s->textField(5), "mV"));
    EXPECT_DOUBLE_EQ(h.storedDouble("C1S26TF_5_rF"), 0.001);
    auto tokens = RetrieveStorageString::getArrayForCalc("C1S26");
    ASSERT_TRUE(tokens);
    std::string saved;
    for (size_t i = 0; i < tokens->size(); ++i) saved += (i ? ";" : "") + (*tokens)[i];
    s->exampleButtonPressed();
    ASSERT_EQ(s->unitButton(5)->text(), "V");
    s->returnFromFMHelper(QString::fromStdString(saved));
    EXPECT_EQ(s->textField(5)->text(), "500");
    EXPECT_EQ(s->unitButton(5)->text(), "mV");
    EXPECT_DOUBLE_EQ(s->value(5), 0.5);
    EXPECT_DOUBLE_EQ(h.storedDouble("C1S26TF_5_rF"), 0.001);
    EXPECT_EQ(s->textField(1)->text(), "82");
    // The first-law screen's keys are its own.
    EXPECT_FALSE(h.stored("C1S25TF_1_dVal"));
}

TEST(KirchhoffScreens, HostSwitchesLawsAndForwardsToTheShownOne) {
    ScreenHarness h;
    auto* host = h.open<Calc1ViewControllerSub19IPAD>();
    EXPECT_NE(dynamic_cast<Calc1ViewControllerSub19aIPAD*>(host->shownScreen()), nullptr);
    EXPECT_EQ(host->segmentedControl()->titleForSegment(1), "2nd law");
    h.press(host->segmentedControl()->segment(1));
    auto* second = static_cast<KirchhoffScreen*>(host->shownScreen());
    EXPECT_EQ(second->law(), KirchhoffLaw::Voltages);
    EXPECT_EQ(store().integerForKey("C1S19PreviousCalc"), 2);
    typeInto(h, second->textField(5), "9");
    host->exampleButtonPressed();
    EXPECT_EQ(second->textField(5)->text(), "5");
    host = static_cast<Calc1ViewControllerSub19IPAD*>(h.restart());
    EXPECT_EQ(host->shownNumber(), 2);
    EXPECT_EQ(host->segmentedControl()->selectedSegmentIndex(), 1);

    for (const int damaged : {0, 3}) {
        ScreenHarness d;
        store().setInteger(damaged, "C1S19PreviousCalc");
        store().setInteger(0, "C1S19SegmentedControl");
        auto* k = d.open<Calc1ViewControllerSub19IPAD>();
        EXPECT_EQ(k->shownNumber(), damaged == 0 ? 1 : 2);
        EXPECT_EQ(k->segmentedControl()->selectedSegmentIndex(), k->shownNumber() - 1);
    }
}
