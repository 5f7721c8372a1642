// Every voltage a screen names follows the chosen letter, "V" or "U":
// captions, results, warnings and list labels alike.
#include <gtest/gtest.h>

#include <QLabel>

#include "ScreenHarness.h"
#include "platform/foundation/AppState.h"
#include "platform/store/Settings.h"
#include "platform/ui/TextField.h"
#include "tools/led/SeriesResistorScreens.h"
#include "tools/lists/ListFixture.h"
#include "tools/transistor/MosfetScreen.h"

using ohm::test::ScreenHarness;

namespace {

bool shows(const QWidget* s, const QString& text) {
    for (const QLabel* l : s->findChildren<QLabel*>())
        if (l->text().contains(text)) return true;
    return false;
}

}  // namespace

TEST(VoltageLetter, ScreensAndListsNameVoltagesWithTheChosenLetter) {
    ohm::AppState::setLanguageCode("en");
    for (const char* letter : {"V", "U"}) {
        SCOPED_TRACE(letter);
        const QString v = QString::fromUtf8(letter);
        {
            ScreenHarness h;
            ohm::settings().set(ohm::Key::VoltageCharacterType, letter);
            auto* s = h.open<Calc8ViewControllerSub8IPAD>();  // N-channel MOSFET
            EXPECT_TRUE(shows(s, v + "<sub>IN</sub>"));
            EXPECT_EQ(s->tLabel(1)->text(), v + "<sub>OUT</sub>");
        }
        {
            ScreenHarness h;
            ohm::settings().set(ohm::Key::VoltageCharacterType, letter);
            auto* s = h.open<Calc10ViewControllerSub2IPAD>();  // two LEDs
            h.retype(s->textField(1), "6");  // below their forward voltages
            EXPECT_EQ(s->errorLabel()->text(), "2*" + v + "f cannot be larger than " + v + "in!!!");
        }
        lists::test::ListFixture f;
        ohm::settings().set(ohm::Key::VoltageCharacterType, letter);
        f.write("power-linear", {{{"FullName", "LM317"}, {"Vref", "1.25"}, {"VDropOut", "-"}}});
        auto m = lists::makeModel(18);
        ASSERT_TRUE(m);
        const lists::Table t = m->table({0, 0, 0}, false);
        EXPECT_EQ(lists::test::countOf(t, (v + "ref").toStdString()), 1);
        EXPECT_EQ(lists::test::countOf(t, (v + "drop").toStdString()), 1);
    }
}
