#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "ScreenHarness.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/TextField.h"
#include "tools/pcb/ImpedanceScreen.h"

using ohm::test::ScreenHarness;

namespace {

using ohm::test::ManualClock;
}  // namespace

// The examples as the structures' tables give them; the striplines' and the
// embedded microstrip's widths lie beyond the IPC-2141 ranges their warnings keep.
TEST(ImpedanceScreens, Examples) {
    ScreenHarness h;
    const struct {
        std::function<ohm::ViewController*()> make;
        const char* w;
        const char* z0;
        bool warns;
    } cases[] = {
        {[] { return new Calc5ViewControllerSub1IPAD; }, "1", "89.23", false},
        {[] { return new Calc5ViewControllerSub2IPAD; }, "1", "100.17", false},
        {[] { return new Calc5ViewControllerSub3IPAD; }, "1", "10.24", true},
        {[] { return new Calc5ViewControllerSub4IPAD; }, "1", "38.33", true},
        {[] { return new Calc5ViewControllerSub5IPAD; }, "0.8", "49.43", true},
        {[] { return new Calc5ViewControllerSub6IPAD; }, "1", "56.24", true},
        {[] { return new Calc5ViewControllerSub7IPAD; }, "1", "40.81", true},
    };
    for (const auto& c : cases) {
        auto* s = static_cast<ImpedanceScreen*>(h.openWith(c.make));
        SCOPED_TRACE(s->prefix().toStdString());
        EXPECT_EQ(s->textField(1)->text(), c.w);
        EXPECT_EQ(s->resultTextField(0)->text(), c.z0);
        EXPECT_EQ(s->resultUnitButton(0)->text(), "Ω");
        if (c.warns) EXPECT_FALSE(s->warningLabel()->text().isEmpty());
        else EXPECT_EQ(s->warningAlpha(), 0);
    }
}

TEST(ImpedanceScreens, WarningFadesInAndGoesAtOnce) {
    ManualClock clock;
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = h.open<Calc5ViewControllerSub1IPAD>();
    EXPECT_EQ(s->warningAlpha(), 0);
    h.clear(s->textField(1));
    h.type(s->textField(1), "5");  // w/h 3.125
    EXPECT_EQ(s->resultTextField(0)->text(), "31.64");
    EXPECT_EQ(s->warningLabel()->text().toStdString(), "Warning: valid for w/h from 0.1 - 2.0 (w/h = 3.125)!\n");
    ohm::ScreenTimer::advance(250);
    EXPECT_GT(s->warningAlpha(), 0.5);
    EXPECT_LT(s->warningAlpha(), 1);
    ohm::ScreenTimer::advance(300);
    EXPECT_DOUBLE_EQ(s->warningAlpha(), 1);
    // Back in range: gone without a fade.
    h.clear(s->textField(1));
    h.type(s->textField(1), "1");
    EXPECT_EQ(s->warningAlpha(), 0);
    // Wide enough for a negative logarithm: no impedance under the warning.
    h.clear(s->textField(1));
    h.type(s->textField(1), "12.7");
    EXPECT_EQ(s->resultTextField(0)->text(), "");
    EXPECT_TRUE(s->warningLabel()->text().contains("7.9375"));
    // Closed mid-fade: nothing runs afterwards.
    h.close();
    EXPECT_EQ(ohm::ScreenTimer::activeCount(), 0);
    ohm::ScreenTimer::advance(1000);
}

TEST(ImpedanceScreens, ThicknessInOuncesAndMixedUnits) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = h.open<Calc5ViewControllerSub1IPAD>();
    h.clear(s->textField(1));
    h.type(s->textField(1), "10");
    ASSERT_TRUE(h.pressKey(s->textField(1), "mil"));
    h.clear(s->textField(2));
    h.type(s->textField(2), "1");
    ASSERT_TRUE(h.pressKey(s->textField(2), "oz"));
    EXPECT_EQ(s->resultTextField(0)->text(), "135.68");
    EXPECT_EQ(h.storedText("C5S1TF_2_dUnit"), "oz");
    EXPECT_EQ(s->warningAlpha(), 0);
    // The plain-number field stores no unit.
    EXPECT_FALSE(h.stored("C5S1TF_4_dUnit"));
    auto* again = static_cast<ImpedanceScreen*>(h.restart());
    EXPECT_EQ(again->resultTextField(0)->text(), "135.68");
}

TEST(ImpedanceScreens, StriplineWarningsAndEmptyFields) {
    ScreenHarness h;
    auto* s = h.open<Calc5ViewControllerSub5IPAD>();
    h.clear(s->textField(1));
    h.type(s->textField(1), "0.5");
    // The nearer plane is h: a farther plane nearer than h warns.
    h.clear(s->textField(4));
    h.type(s->textField(4), "0.1");
    EXPECT_EQ(s->resultTextField(0)->text(), "");
    EXPECT_EQ(s->warningLabel()->text(), "Warning: h is the nearer plane, h1/h must be at least 1 (h1/h = 0.125)!");
    h.paste(s->textField(3), "0");
    EXPECT_TRUE(s->warningLabel()->text().contains("(w/(b-t) = ∞)"));
    for (int k = 1; k <= 5; ++k) h.clear(s->textField(k));
    EXPECT_FALSE(s->resultTextField(0)->text().contains("nan", Qt::CaseInsensitive));
    EXPECT_FALSE(s->warningLabel()->text().contains("nan", Qt::CaseInsensitive));
    EXPECT_TRUE(s->warningLabel()->text().contains("= –)"));
}

TEST(ImpedanceScreens, GermanWarning) {
    ScreenHarness h;
    ohm::AppState::setLanguageCode("de");
    auto* s = h.open<Calc5ViewControllerSub3IPAD>();
    h.clear(s->textField(1));
    h.type(s->textField(1), "0.3");
    h.clear(s->textField(3));
    h.type(s->textField(3), "0.2");
    EXPECT_EQ(s->warningLabel()->text(), "Achtung: gültig für h1/h größer als 1.2 (h1/h = 1.0)!");
    ohm::AppState::setLanguageCode("en");
}
