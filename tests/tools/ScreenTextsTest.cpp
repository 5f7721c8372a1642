// Headings, notes and captions that screens lay out beside their fields and
// results, in both languages, and the selectors that stand in the rows they
// belong to.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextDocumentFragment>

#include <functional>
#include <string>
#include <vector>

#include "ScreenHarness.h"
#include "platform/foundation/AppState.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TextField.h"
#include "tools/basics/search/SearchScreens.h"
#include "tools/decibel/CrossConverterScreen.h"
#include "tools/frequency/FrequencyScreens.h"
#include "tools/physics/PassiveCoolingScreen.h"
#include "tools/physics/SoundSpeedScreen.h"
#include "tools/transistor/SwitchScreen.h"
#include "tools/wire/PropagationDelayScreen.h"

using ohm::test::ScreenHarness;

namespace {

using Make = std::function<ohm::ViewController*()>;
template <class S> Make make() { return [] { return static_cast<ohm::ViewController*>(new S()); }; }

// Every text the screen shows in a label, as read (markup gone).
std::vector<QString> shownTexts(const QWidget* screen) {
    std::vector<QString> out;
    for (const QLabel* l : screen->findChildren<QLabel*>())
        if (l->isVisibleTo(screen) && !l->text().isEmpty())
            out.push_back(QTextDocumentFragment::fromHtml(l->text()).toPlainText().simplified());
    return out;
}

struct LanguageGuard {
    ~LanguageGuard() { ohm::AppState::setLanguageCode("en"); }
};

// The grid row a widget stands in, -1 outside any grid.
int rowOf(const QWidget* w, QGridLayout** grid = nullptr) {
    for (auto* g : w->window()->findChildren<QGridLayout*>()) {
        const int i = g->indexOf(w);
        if (i < 0) continue;
        int row = 0, col = 0, rs = 0, cs = 0;
        g->getItemPosition(i, &row, &col, &rs, &cs);
        if (grid) *grid = g;
        return row;
    }
    return -1;
}

}  // namespace

TEST(ScreenTexts, HeadingsNotesAndCaptionsInBothLanguages) {
    struct Case {
        Make make;
        const char* name;
        std::vector<const char*> en, de;
    };
    const Case cases[] = {
        {make<Calc8ViewControllerSub2IPAD>(), "NPN switch",
         {"ON if USW = HIGH", "protection diode if required", "Use these recommended values to find a matching transistor type"},
         {"EIN wenn USW = HIGH", "Freilaufdiode (Schutzdiode) falls erforderlich",
          "Verwende diese empfohlenen Werte um einen passenden Transistortyp zu finden"}},
        {make<Calc8ViewControllerSub3IPAD>(), "PNP switch", {"ON if USW = 0"}, {"EIN wenn USW = 0"}},
        {make<Calc1ViewControllerSub14IPAD>(), "Find Rx",
         {"Rx calculation for a series circuit", "Rx calculation for a parallel circuit"},
         {"Rx Berechnung serielle Schaltung", "Rx Berechnung parallele Schaltung"}},
        {make<Calc1ViewControllerSub16IPAD>(), "Find Lx",
         {"Lx calculation for a series circuit", "Lx calculation for a parallel circuit"},
         {"Lx Berechnung serielle Schaltung", "Lx Berechnung parallele Schaltung"}},
        {make<Calc6ViewControllerSub3IPAD>(), "ppm", {"ppm to Hz", "Hz to ppm", "Variation"}, {"ppm => Hz", "Hz => ppm", "Abweichung"}},
        {make<Calc6ViewControllerSub8IPAD>(), "frequency and time",
         {"Calculate the time for the amount of clock cycles using the above frequency", "Time"},
         {"Berechne die Zeit für die Anzahl der Takte basierend auf der oberen Frequenz", "Zeit"}},
        {make<Calc31ViewControllerIPAD>(), "passive cooling",
         {"Required PCB Area to dissipated an expected power of: (using the above values and h = 0.001 W/cm2°C)"},
         {"Erforderliche PCB Fläche um diese zu erwartende Leistung abzuführen: (obige Werte werden verwendet und h = "
          "0.001 W/cm2°C)"}},
        {make<Calc7ViewControllerIPAD>(), "propagation delay",
         {"Inner PCB Layer", "Outer PCB Layer", "Variable ɛr value", "Length", "Signal propagation delay",
          "Dielectric Value (εr)", "Propagation Delay on a PCB Formula", "Propagation Speed on Inner PCB Layers",
          "Propagation Speed on Outer PCB Layers"},
         {"Leitung auf PCB Innenlage", "Leitung auf PCB Außenlage", "Variabler ɛr Wert", "Länge", "Signallaufzeit",
          "Dielektrischer Wert (εr)", "Formel Laufzeitverzögerung auf einem PCB", "Laufzeitverzögerung auf PCB Innenlagen",
          "Laufzeitverzögerung auf PCB Außenlagen"}},
    };
    LanguageGuard guard;
    for (const auto& c : cases)
        for (const char* language : {"en", "de"}) {
            ohm::AppState::setLanguageCode(language);
            ScreenHarness h;
            const auto shown = shownTexts(h.openWith(c.make));
            for (const char* want : std::string(language) == "en" ? c.en : c.de) {
                const QString w = QString::fromUtf8(want);
                EXPECT_NE(std::find(shown.begin(), shown.end(), w), shown.end()) << c.name << " (" << language << "): " << want;
            }
        }
}

TEST(ScreenTexts, SwitchConditionFollowsTheVoltageLetter) {
    ScreenHarness h;
    ohm::SettingsStore::standard().setString("V", "VoltageCharacterType");
    const auto shown = shownTexts(h.open<Calc8ViewControllerSub2IPAD>());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "ON if VSW = HIGH"), shown.end());
}

TEST(ScreenTexts, EachFindCircuitHasItsOwnSeriesButton) {
    ScreenHarness h;
    auto* s = h.open<Calc1ViewControllerSub14IPAD>();
    ASSERT_NE(s->parallelSeriesButton(), nullptr);
    // Each button under its own circuit's results, both opening the list.
    EXPECT_GT(rowOf(s->choiceButton()), rowOf(s->resultTextField(2)));
    EXPECT_LT(rowOf(s->choiceButton()), rowOf(s->sectionCaption(1)));
    EXPECT_GT(rowOf(s->parallelSeriesButton()), rowOf(s->resultTextField(5)));
    for (QPushButton* b : {s->choiceButton(), s->parallelSeriesButton()}) {
        h.press(b);
        ASSERT_NE(s->choicePopover(), nullptr);
        s->returnFromChoiceList(2);
        EXPECT_EQ(s->series(), std::string("E24"));
    }
}

TEST(ScreenTexts, VoltageSelectorsStandInTheirFieldRows) {
    ScreenHarness h;
    auto* s = h.open<Calc32ViewControllerSub1IPAD>();
    for (int t = 0; t < 2; ++t) {
        QGridLayout *fields = nullptr, *selector = nullptr;
        EXPECT_EQ(rowOf(s->resultUnitButton(t), &selector), rowOf(s->textField(5 + t), &fields)) << t;
        EXPECT_EQ(selector, fields) << t;
        EXPECT_TRUE(s->resultUnitButton(t)->isVisibleTo(s));
        // No row repeats the voltage.
        EXPECT_FALSE(s->resultTextField(t)->isVisibleTo(s)) << t;
    }
    // The selector still sets the field's unit.
    h.press(s->resultUnitButton(0));
    s->updateUnitAfterExitFromSelector(2);  // mV
    EXPECT_EQ(s->resultUnitButton(0)->text(), "mV");
}

TEST(ScreenTexts, SoundDistanceHasItsOwnUnitThatTheExampleKeeps) {
    ScreenHarness h;
    auto* s = h.open<Calc30ViewControllerIPAD>();
    ASSERT_NE(s->resultUnitButton(2), nullptr);
    h.press(s->resultUnitButton(2));
    s->updateUnitAfterExitFromSelector(5);  // km
    EXPECT_EQ(s->resultUnitButton(2)->text(), "km");
    const QString km = s->resultTextField(2)->text();
    s->exampleButtonPressed();
    EXPECT_EQ(ohm::SettingsStore::standard().integerForKey("C30S1US_2"), 5);
    EXPECT_EQ(ohm::SettingsStore::standard().integerForKey("C30S1US_1"), 0);
    s = static_cast<Calc30ViewControllerIPAD*>(h.restart());
    EXPECT_EQ(s->resultUnitButton(2)->text(), "km");
    EXPECT_EQ(s->resultTextField(2)->text(), km);
}
