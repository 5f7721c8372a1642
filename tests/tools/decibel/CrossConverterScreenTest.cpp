#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "ScreenHarness.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/TextField.h"
#include "tools/decibel/CrossConverterScreen.h"

using ohm::test::ScreenHarness;

namespace {
QString text(Calc32ViewControllerSub1IPAD* s, int k) { return s->textField(k)->text(); }
void retype(ScreenHarness& h, ohm::TextField* f, const QString& t) {
    h.clear(f);
    if (!t.isEmpty()) h.type(f, t);
}
}  // namespace

TEST(CrossConverterScreen, ExampleFiveWattsInto50Ohms) {
    ScreenHarness h;
    auto* s = h.open<Calc32ViewControllerSub1IPAD>();
    EXPECT_EQ(text(s, 1), "5");
    EXPECT_EQ(text(s, 2), "6.99");  // every field at the fraction digits of the setting
    EXPECT_EQ(text(s, 3), "36.99");
    EXPECT_EQ(text(s, 4), "50");
    EXPECT_EQ(text(s, 5), "15.81");
    EXPECT_EQ(s->resultUnitButton(0)->text(), "V");
    EXPECT_EQ(text(s, 6), "44.72");
    EXPECT_EQ(text(s, 7), "143.98");
    EXPECT_EQ(text(s, 8), "23.98");
    EXPECT_EQ(text(s, 9), "26.2");  // referred to sqrt(0.6) V
    EXPECT_EQ(s->resultTextField(2)->text(), "0.316");
    EXPECT_TRUE(s->isInput(1));
    EXPECT_TRUE(s->isInput(4));
    EXPECT_FALSE(s->isInput(2));
    EXPECT_EQ(s->textField(1)->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(s->textField(2)->palette().color(QPalette::Text), QColor(127, 0, 0));
}

TEST(CrossConverterScreen, AnyFieldBecomesTheSource) {
    ScreenHarness h;
    auto* s = h.open<Calc32ViewControllerSub1IPAD>();
    retype(h, s->textField(4), "600");
    EXPECT_EQ(s->selectedField(), 1);  // the impedance is never the source
    // 0 dBu typed with its sign into 600 ohms: 1 mW exactly.
    retype(h, s->textField(9), "-0");
    EXPECT_EQ(s->selectedField(), 9);
    EXPECT_EQ(h.storedDouble("C32S1TF_SelField"), 9);
    // The computed power in the prefix of its size.
    EXPECT_EQ(text(s, 1), "1.0");
    EXPECT_EQ(text(s, 3), "0.0");
    EXPECT_EQ(s->unitButton(1)->text(), "mW");
    EXPECT_EQ(h.storedDouble("C32S1TF_1_rF"), 0.001);
    retype(h, s->textField(3), "-10");
    EXPECT_EQ(text(s, 2), "-40.0");
    EXPECT_TRUE(s->infoTextLabel()->text().endsWith("Now dBm (1mW) and the Impedance are the input fields."));
    // A voltage typed with its selector on Auto is read in volts.
    retype(h, s->textField(5), "2");
    EXPECT_EQ(h.storedDouble("C32S1US_0"), 3);
    EXPECT_EQ(text(s, 8), "6.02");
    s = static_cast<Calc32ViewControllerSub1IPAD*>(h.restart());
    EXPECT_EQ(s->selectedField(), 5);
    EXPECT_EQ(text(s, 8), "6.02");
}

// Selectors on Auto take the unit of their voltage's size, key by key.
TEST(CrossConverterScreen, AutoSelectorsFollowTheVoltages) {
    ScreenHarness h;
    h.open<Calc32ViewControllerSub1IPAD>();
    ohm::SettingsStore::standard().setInteger(0, "C32S1US_0");
    ohm::SettingsStore::standard().setInteger(0, "C32S1US_1");
    auto* s = static_cast<Calc32ViewControllerSub1IPAD*>(h.restart());
    const struct { const char* watts; const char* rms; const char* rmsUnit; const char* pp; const char* ppUnit; } cases[] = {
        {"0.00001", "22.36", "mV", "63.25", "mV"},
        {"5", "15.81", "V", "44.72", "V"},
        {"0.00001", "22.36", "mV", "63.25", "mV"},
    };
    for (const auto& c : cases) {
        retype(h, s->textField(1), c.watts);
        EXPECT_EQ(text(s, 5), c.rms) << c.watts;
        EXPECT_EQ(s->resultUnitButton(0)->text(), c.rmsUnit) << c.watts;
        EXPECT_EQ(text(s, 6), c.pp) << c.watts;
        EXPECT_EQ(s->resultUnitButton(1)->text(), c.ppUnit) << c.watts;
        EXPECT_EQ(s->resultWarning(0), nullptr) << c.watts;
    }
}

// A computed field whose text stays (dBW does not follow the impedance)
// ends as a fresh text leaves it: nothing selected, the cursor at the end.
TEST(CrossConverterScreen, UnchangedComputedFieldEndsAsIfSetAgain) {
    ScreenHarness h;
    auto* s = h.open<Calc32ViewControllerSub1IPAD>();
    s->textField(2)->setSelection(0, 2);
    s->textField(3)->setCursorPosition(1);
    retype(h, s->textField(4), "600");
    for (int k : {2, 3}) {
        EXPECT_FALSE(s->textField(k)->hasSelectedText()) << k;
        EXPECT_EQ(s->textField(k)->cursorPosition(), text(s, k).size()) << k;
    }
    EXPECT_EQ(text(s, 2), "6.99");
    EXPECT_EQ(text(s, 5), "54.77");
    EXPECT_DOUBLE_EQ(s->value(2), h.storedDouble("C32S1TF_2_rVal"));
}

TEST(CrossConverterScreen, DamagedSourceIsThePower) {
    ScreenHarness h;
    h.open<Calc32ViewControllerSub1IPAD>();
    for (int bad : {0, 4, 12}) {
        ohm::SettingsStore::standard().setInteger(bad, "C32S1TF_SelField");
        auto* s = static_cast<Calc32ViewControllerSub1IPAD*>(h.restart());
        EXPECT_EQ(s->selectedField(), 1) << bad;
        EXPECT_EQ(text(s, 3), "36.99") << bad;
    }
}

TEST(CrossConverterScreen, MinusKeysOnTheLevelKeyboardsOnly) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = h.open<Calc32ViewControllerSub1IPAD>();
    h.clear(s->textField(8));
    EXPECT_TRUE(h.pressKey(s->textField(8), "-"));
    h.type(s->textField(8), "20");
    EXPECT_EQ(s->selectedField(), 8);
    EXPECT_EQ(text(s, 7), "100.0");
    h.clear(s->textField(4));
    EXPECT_FALSE(h.pressKey(s->textField(4), "-"));
    h.clear(s->textField(1));
    EXPECT_FALSE(h.pressKey(s->textField(1), "-"));
}

// The setting's fraction digits for every field; no level of nothing: an
// empty field and the reason on the warning line.
TEST(CrossConverterScreen, FractionDigitsAndNoLevelOfNothing) {
    ScreenHarness h;
    ohm::SettingsStore::standard().setInteger(5, "DecimalPointsGlobal");
    auto* s = h.open<Calc32ViewControllerSub1IPAD>();
    EXPECT_EQ(text(s, 2), "6.9897");
    EXPECT_EQ(s->resultTextField(2)->text(), "0.31623");
    retype(h, s->textField(1), "0");
    for (int k : {2, 3, 7, 8, 9}) EXPECT_EQ(text(s, k), "") << k;
    EXPECT_EQ(text(s, 5), "0.0");
    EXPECT_TRUE(s->warningLine()->isVisibleTo(s));
    EXPECT_TRUE(s->warningLine()->text().startsWith("No level in decibels")) << s->warningLine()->text().toStdString();
    retype(h, s->textField(1), "2");
    EXPECT_FALSE(s->warningLine()->isVisibleTo(s));
    EXPECT_EQ(text(s, 2), "3.0103");
    // A level field that cannot be read: its own line names it, the levels'
    // reason (power and voltage above zero) is not given.
    retype(h, s->textField(3), "4x7");
    EXPECT_TRUE(s->isUnreadable(3));
    EXPECT_TRUE(s->fieldHint(3)->isVisibleTo(s));
    EXPECT_FALSE(s->warningLine()->isVisibleTo(s)) << s->warningLine()->text().toStdString();
    ohm::SettingsStore::standard().setInteger(2, "DecimalPointsGlobal");
}
