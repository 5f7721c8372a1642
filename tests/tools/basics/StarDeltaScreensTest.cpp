#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <string>

#include "ScreenHarness.h"
#include "core/services/RetrieveStorageString.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "tools/basics/stardelta/StarDeltaScreens.h"
#include "TestClock.h"

using ohm::test::ScreenHarness;

namespace {

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

void expectResults(StarDeltaScreen* s, const std::vector<std::pair<const char*, const char*>>& want) {
    for (size_t t = 0; t < want.size(); ++t) {
        EXPECT_EQ(s->resultTextField(int(t))->text(), want[t].first) << s->prefix().toStdString() << " result " << t;
        EXPECT_EQ(s->resultUnitButton(int(t))->text(), QString::fromUtf8(want[t].second))
            << s->prefix().toStdString() << " result " << t;
    }
}

void typeInto(ScreenHarness& h, ohm::TextField* f, const QString& text) {
    h.clear(f);
    if (!text.isEmpty()) h.type(f, text);
}

std::string savedString(const char* prefix) {
    auto tokens = RetrieveStorageString::getArrayForCalc(prefix);
    std::string saved;
    if (tokens)
        for (size_t i = 0; i < tokens->size(); ++i) saved += (i ? ";" : "") + (*tokens)[i];
    return saved;
}

}  // namespace

TEST(StarDeltaScreens, ExampleWithWorstCaseBoundsAndPictureTexts) {
    {
        ScreenHarness h;
        auto* s = h.open<Calc1ViewControllerSub5IPAD>();
        // Min. RAC has R1 and R3 low but R2 high (154.42 kΩ, not the 163.78
        // kΩ of all three low); Max. RAC the other way round.
        expectResults(s, {{"172.4", "kΩ"}, {"36.68", "kΩ"}, {"78.36", "kΩ"},
                          {"154.42", "kΩ"}, {"34.42", "kΩ"}, {"72.51", "kΩ"},
                          {"192.45", "kΩ"}, {"39.03", "kΩ"}, {"84.64", "kΩ"}});
        const char* labels[] = {"22 kΩ", "10 kΩ", "47 kΩ", "172.40 kΩ", "36.68 kΩ", "78.36 kΩ"};
        for (int tag = 0; tag < 6; ++tag) EXPECT_EQ(s->rLabel(tag)->text(), QString::fromUtf8(labels[tag])) << tag;
        EXPECT_EQ(h.storedText("C1S5TF_1_rUnit"), "Ω");
        EXPECT_DOUBLE_EQ(h.storedDouble("C1S5TF_3_rVal"), 47000);
    }
    {
        ScreenHarness h;
        auto* s = h.open<Calc1ViewControllerSub6IPAD>();
        expectResults(s, {{"2.78", "kΩ"}, {"5.95", "kΩ"}, {"13.09", "kΩ"},
                          {"2.49", "kΩ"}, {"5.49", "kΩ"}, {"12.27", "kΩ"},
                          {"3.1", "kΩ"}, {"6.42", "kΩ"}, {"13.91", "kΩ"}});
        EXPECT_EQ(s->rLabel(3)->text(), QString::fromUtf8("2.78 kΩ"));
        EXPECT_EQ(s->rLabel(5)->text(), QString::fromUtf8("13.09 kΩ"));
    }
}

TEST(StarDeltaScreens, ZeroArmsOpenASideOrLeaveItEmpty) {
    ScreenHarness h;
    auto* s = h.open<Calc1ViewControllerSub5IPAD>();
    typeInto(h, s->textField(3), "0");
    EXPECT_EQ(s->resultTextField(1)->text(), QString::fromUtf8("∞"));
    EXPECT_EQ(s->resultTextField(7)->text(), QString::fromUtf8("∞"));
    EXPECT_EQ(s->rLabel(4)->text(), QString::fromUtf8("∞ Ω"));
    EXPECT_EQ(s->resultTextField(0)->text(), "22.0");  // RAC = R1
    EXPECT_EQ(s->resultTextField(2)->text(), "10.0");  // RBC = R2
    EXPECT_EQ(s->resultTextField(5)->text(), "9.5");   // R2 less its 5 %
    typeInto(h, s->textField(1), "0");
    // R1 and R3 zero: RAB and RBC have no value, RAC is 0.
    EXPECT_EQ(s->resultTextField(1)->text(), "");
    EXPECT_EQ(s->resultTextField(2)->text(), "");
    EXPECT_EQ(s->resultTextField(8)->text(), "");
    EXPECT_EQ(s->rLabel(4)->text(), "");
    EXPECT_EQ(s->resultTextField(0)->text(), "0.0");

    ScreenHarness h2;
    auto* d = h2.open<Calc1ViewControllerSub6IPAD>();
    typeInto(h2, d->textField(1), "0");
    EXPECT_EQ(d->resultTextField(0)->text(), "0.0");
    EXPECT_EQ(d->resultTextField(2)->text(), "0.0");
    EXPECT_EQ(d->resultTextField(1)->text(), "8.25");  // 10 kΩ ∥ 47 kΩ
    for (int k = 2; k <= 3; ++k) typeInto(h2, d->textField(k), "");
    for (int t = 0; t < 9; ++t) EXPECT_EQ(d->resultTextField(t)->text(), "") << t;
    for (int t = 0; t < 9; ++t) EXPECT_FALSE(d->resultTextField(t)->text().contains("NaN")) << t;
}

TEST(StarDeltaScreens, ExampleThumbsStandOnTheirValuesInThePreferredSeries) {
    struct Case { const char* series; double range; int p1, p2, p3; };
    for (const Case c : {Case{"E12", 11, 4, 0, 8}, Case{"E24", 23, 8, 0, 16}, Case{"E6", 5, 2, 0, 4}}) {
        ScreenHarness h;
        store().setString(c.series, "PreferredESeries");
        store().setDouble(c.range, "PreferredESeriesRange");
        auto* s = h.open<Calc1ViewControllerSub6IPAD>();
        EXPECT_EQ(store().integerForKey("C1S6SL_1_SndVal"), c.p1) << c.series;
        EXPECT_EQ(store().integerForKey("C1S6SL_2_SndVal"), c.p2) << c.series;
        EXPECT_EQ(store().integerForKey("C1S6SL_3_SndVal"), c.p3) << c.series;
        // The first move of the thumb lands on the field's own value.
        h.moveSlider(s->slider(3), c.p3);
        EXPECT_EQ(s->textField(3)->text(), "47") << c.series;
        EXPECT_DOUBLE_EQ(s->value(3), 47000) << c.series;
    }
}

TEST(StarDeltaScreens, TolerancesOfOneArmMoveEveryBound) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = h.open<Calc1ViewControllerSub5IPAD>();
    const QString minRac = s->resultTextField(3)->text();
    h.press(s->TButton(3));
    ASSERT_TRUE(h.pressKey(s->textField(3), "20%"));
    EXPECT_DOUBLE_EQ(h.storedDouble("C1S5TF_3_TrVal"), 0.2);
    EXPECT_NE(s->resultTextField(3)->text(), minRac);
    EXPECT_EQ(s->resultTextField(0)->text(), "172.4");
}

TEST(StarDeltaScreens, SavedCalculationRoundTripWithAUnitChange) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = h.open<Calc1ViewControllerSub5IPAD>();
    h.press(s->resultUnitButton(0));
    s->updateUnitAfterExitFromSelector(2);  // Ω
    EXPECT_EQ(s->resultTextField(0)->text(), "172400.0");
    const std::string saved = savedString("C1S5");
    ASSERT_FALSE(saved.empty());

    // R1 typed in Ω instead of kΩ, result back to Auto.
    typeInto(h, s->textField(1), "470");
    ASSERT_TRUE(h.pressKey(s->textField(1), "Ω"));
    h.press(s->resultUnitButton(0));
    s->updateUnitAfterExitFromSelector(0);
    ASSERT_EQ(s->unitButton(1)->text(), "Ω");

    s->returnFromFMHelper(QString::fromStdString(saved));
    EXPECT_EQ(s->textField(1)->text(), "22");
    EXPECT_EQ(s->unitButton(1)->text(), "kΩ");
    EXPECT_DOUBLE_EQ(s->value(1), 22000);
    EXPECT_EQ(store().integerForKey("C1S5US_0"), 2);
    EXPECT_EQ(s->resultTextField(0)->text(), "172400.0");
    ohm::test::runFor(1100);
    EXPECT_EQ(s->resultUnitButton(0)->text(), "Ω");
}

TEST(StarDeltaScreens, DamagedResultUnitShowsNoNumberAndNoCrash) {
    ScreenHarness h;
    h.open<Calc1ViewControllerSub5IPAD>();
    store().setInteger(9, "C1S5US_4");
    auto* s = static_cast<StarDeltaScreen*>(h.restart());
    EXPECT_EQ(s->resultTextField(0)->text(), "172.4");
    EXPECT_FALSE(s->resultTextField(4)->text().contains("NaN"));
}
