#include <gtest/gtest.h>

#include "platform/ui/PageKit.h"
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ContractChecks.h"
#include "LayoutRequests.h"
#include "ScreenHarness.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TextField.h"
#include "tools/pcb/TraceScreens.h"

using ohm::test::ScreenHarness;

namespace {
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

QStringList texts(CalculatorScreen* s) {
    QStringList out;
    for (int t = 0; t < int(s->declaration().results.size()); ++t)
        out << s->resultTextField(t)->text() + " " + s->resultUnitButton(t)->text();
    return out;
}
}  // namespace

TEST(TraceWidthScreens, ExamplesRunAtAmbientPlusRise) {
    ScreenHarness h;
    // 43 µm is 1.693 mil; R, drop and loss at 45 °C.
    EXPECT_EQ(texts(h.open<Calc25ViewControllerSub1IPAD>()),
              QStringList({"61.71 µm", "681.99 mΩ", "341.0 mV", "170.5 mW", "100.0 µm"}));
    EXPECT_EQ(texts(h.open<Calc25ViewControllerSub2IPAD>()),
              QStringList({"160.54 µm", "262.16 mΩ", "131.08 mV", "65.54 mW", "50.0 µm"}));
}

TEST(TraceWidthScreens, TemperatureUnitsOuncesAndSpacingEdge) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = h.open<Calc25ViewControllerSub1IPAD>();
    const QStringList example = texts(s);
    // A rise of 36 F is 20 °C; an ambient of 77 F is 25 °C.
    h.clear(s->textField(3));
    h.type(s->textField(3), "36");
    ASSERT_TRUE(h.pressKey(s->textField(3), "F"));
    h.clear(s->textField(4));
    h.type(s->textField(4), "77");
    ASSERT_TRUE(h.pressKey(s->textField(4), "F"));
    EXPECT_EQ(texts(s), example);
    EXPECT_EQ(h.storedDouble("C25S1TF_3_rVal"), 36);
    h.clear(s->textField(4));
    h.type(s->textField(4), "298.15");
    ASSERT_TRUE(h.pressKey(s->textField(4), "K"));
    EXPECT_EQ(texts(s), example);
    // One ounce is 1.378 mil: 1 A, 10 °C rise, the familiar 0.30 mm.
    h.clear(s->textField(1));
    h.type(s->textField(1), "1");
    ASSERT_TRUE(h.pressKey(s->textField(1), "A"));
    h.clear(s->textField(2));
    h.type(s->textField(2), "1");
    ASSERT_TRUE(h.pressKey(s->textField(2), "oz"));
    h.clear(s->textField(3));
    h.type(s->textField(3), "10");
    ASSERT_TRUE(h.pressKey(s->textField(3), "°C"));
    EXPECT_EQ(s->resultTextField(0)->text(), "300.38");
    // Just above 30 V the next spacing row applies.
    h.clear(s->textField(6));
    h.type(s->textField(6), "30.5");
    EXPECT_EQ(s->resultTextField(4)->text(), "600.0");
    // F on an empty text counts as 0 F; no nan anywhere.
    h.clear(s->textField(4));
    for (const QString& t : texts(s)) EXPECT_FALSE(t.contains("nan", Qt::CaseInsensitive)) << t.toStdString();
}

TEST(TraceWidthScreens, SavedWidthUnitRoundTrip) {
    ScreenHarness h;
    auto* s = h.open<Calc25ViewControllerSub1IPAD>();
    s->showUnitSelectorPopover(s->resultUnitButton(0));
    s->updateUnitAfterExitFromSelector(6);  // mil
    EXPECT_EQ(s->resultTextField(0)->text(), "2.43");
    const QString saved = ohm::test::contract::savedString(*s);
    s->showUnitSelectorPopover(s->resultUnitButton(0));
    s->updateUnitAfterExitFromSelector(2);  // mm
    EXPECT_EQ(s->resultTextField(0)->text(), "0.06");
    s->returnFromFMHelper(saved);
    h.settle();
    EXPECT_EQ(store().integerForKey("C25S1US_0"), 6);
    EXPECT_EQ(s->resultTextField(0)->text(), "2.43");
    // The inner screen keeps its own keys.
    auto* inner = h.open<Calc25ViewControllerSub2IPAD>();
    EXPECT_EQ(inner->resultUnitButton(0)->text(), "µm");
}

TEST(TraceResistanceScreen, ExampleTemperaturesAndOunces) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = h.open<Calc25ViewControllerSub3IPAD>();
    EXPECT_EQ(texts(s), QStringList({"39.07 mΩ"}));
    // Only the unit changes: 25 F is -3.89 °C.
    ASSERT_TRUE(h.pressKey(s->textField(4), "F"));
    EXPECT_EQ(s->resultTextField(0)->text(), "34.71");
    h.clear(s->textField(4));
    h.type(s->textField(4), "358.15");
    ASSERT_TRUE(h.pressKey(s->textField(4), "K"));
    EXPECT_EQ(s->resultTextField(0)->text(), "48.12");
    h.clear(s->textField(4));
    h.type(s->textField(4), "25");
    ASSERT_TRUE(h.pressKey(s->textField(4), "°C"));
    h.clear(s->textField(2));
    h.type(s->textField(2), "1");
    ASSERT_TRUE(h.pressKey(s->textField(2), "oz"));
    EXPECT_EQ(s->resultTextField(0)->text(), "48.28");
    // No width: no resistance; a width of 0: an unbounded one.
    h.clear(s->textField(1));
    EXPECT_EQ(s->resultTextField(0)->text(), "");
    h.type(s->textField(1), "0");
    EXPECT_EQ(s->resultTextField(0)->text(), "∞");
}

TEST(TraceWidthScreens, DesktopThicknessPopoverOffersOunces) {
    ScreenHarness h;
    for (auto make : {+[]() -> ohm::ViewController* { return new Calc25ViewControllerSub1IPAD; },
                      +[]() -> ohm::ViewController* { return new Calc25ViewControllerSub3IPAD; }}) {
        auto* s = static_cast<CalculatorScreen*>(h.openWith(make));
        h.press(s->unitButton(2));
        EXPECT_EQ(h.storedText("KeyBoardType"), "mOz");
        ASSERT_TRUE(s->macUnitPopover());
        bool oz = false;
        for (auto* b : s->macUnitPopover()->findChildren<QPushButton*>()) oz = oz || b->text() == "oz";
        EXPECT_TRUE(oz) << s->prefix().toStdString();
    }
}

// A current typed past the charts' and back: once shown, the warning keeps
// its place, faded out while the current is within them, and the results
// below it stay where they are.
TEST(TraceWidthScreens, TheChartsWarningKeepsItsPlace) {
    ScreenHarness h;
    auto* s = h.open<Calc25ViewControllerSub2IPAD>();
    ohm::TextField* current = s->textField(1);
    QLabel* line = s->warningLine();
    const auto faded = [line] { return ohm::PageKit::fadedOut(line); };
    h.type(current, "1");  // 5001 mA: within
    h.settle();
    EXPECT_TRUE(line->isHidden());  // never shown yet: no room kept
    h.type(current, "1");  // 50 A
    h.settle();
    ASSERT_TRUE(line->isVisibleTo(s));
    EXPECT_TRUE(line->text().startsWith("Outside the IPC-2221 charts")) << line->text().toStdString();
    EXPECT_FALSE(faded());
    const QPoint result = s->resultTextField(0)->pos();
    ohm::test::LayoutRequests requests;
    line->parentWidget()->installEventFilter(&requests);
    for (int key = 0; key < 4; ++key) {
        const bool within = key % 2 == 0;
        if (within) QTest::keyClick(current, Qt::Key_Backspace);
        else h.type(current, "1");
        h.settle();
        EXPECT_TRUE(line->isVisibleTo(s)) << key;
        EXPECT_EQ(faded(), within) << key;
        EXPECT_EQ(s->resultTextField(0)->pos(), result) << key;
    }
    EXPECT_EQ(requests.laid, 0);
}
