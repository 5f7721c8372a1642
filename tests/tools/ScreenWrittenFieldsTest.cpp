// Fields a screen writes itself (a computed value, a picked code, a default
// for a new input type): what the field shows, the value the screen goes on
// with and the store agree, and a restart brings back the same screen.
#include <gtest/gtest.h>

#include <QPushButton>

#include <functional>
#include <string>

#include "ContractChecks.h"
#include "ScreenHarness.h"
#include "TestClock.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/TextField.h"
#include "tools/basics/dividers/DefaultDividerScreen.h"
#include "tools/codes/CodeConverterScreens.h"
#include "tools/codes/ColourCodeScreens.h"
#include "tools/decibel/CrossConverterScreen.h"
#include "tools/decibel/VswrScreen.h"
#include "tools/numbers/DmxScreen.h"
#include "tools/physics/NmColorScreen.h"
#include "tools/physics/OhmsLawScreen.h"
#include "tools/rlc/RlcScreens.h"
#include "tools/wire/WireAmpacityScreen.h"

using ohm::test::ScreenHarness;
namespace contract = ohm::test::contract;

namespace {

struct Case {
    const char* name;
    std::function<CalculatorScreen*(ScreenHarness&)> open;
    std::function<void(ScreenHarness&, CalculatorScreen&)> write;  // the screen writes a field
};

template <class S>
std::function<CalculatorScreen*(ScreenHarness&)> opens() {
    return [](ScreenHarness& h) { return h.open<S>(); };
}

void typeInto(ScreenHarness& h, CalculatorScreen& s, int k, const QString& text) {
    h.clear(s.textField(k));
    h.type(s.textField(k), text);
    h.endEditing(s.textField(k));
}

const Case kCases[] = {
    {"divider level slider writes R1", opens<Calc1ViewControllerSub3aIPAD>(),
     [](ScreenHarness&, CalculatorScreen& s) { static_cast<Calc1ViewControllerSub3aIPAD&>(s).sliderChangedWithValue(-7.5); }},
    {"nm slider writes the wavelength", opens<Calc29ViewControllerIPAD>(),
     [](ScreenHarness&, CalculatorScreen& s) { static_cast<Calc29ViewControllerIPAD&>(s).NanometerSliderValueChanged(532.7); }},
    {"Ohm's law writes the two computed fields", opens<Calc13ViewControllerIPAD>(),
     [](ScreenHarness& h, CalculatorScreen& s) {
         typeInto(h, s, 1, "470");
         typeInto(h, s, 3, "12");
     }},
    {"cut-off finder writes the computed part in its unit", opens<Calc2ViewControllerSub7IPAD>(),
     [](ScreenHarness& h, CalculatorScreen& s) { typeInto(h, s, 2, "10"); }},
    {"wire input type writes its default size", opens<Calc26ViewControllerIPAD>(),
     [](ScreenHarness&, CalculatorScreen& s) { static_cast<Calc26ViewControllerIPAD&>(s).changeValueInputTypeSegment(1, 2); }},
    {"VSWR puts back a reflection above 1", opens<Calc32ViewControllerSub5IPAD>(),
     [](ScreenHarness& h, CalculatorScreen& s) { typeInto(h, s, 2, "2"); }},
    {"dB converter writes every other level", opens<Calc32ViewControllerSub1IPAD>(),
     [](ScreenHarness& h, CalculatorScreen& s) { typeInto(h, s, 3, "13"); }},
    {"code converter keeps the typed code", opens<Calc24ViewControllerSub7IPAD>(),
     [](ScreenHarness& h, CalculatorScreen& s) { typeInto(h, s, 1, "473K"); }},
    {"colour code writes the picked value", opens<Calc24ViewControllerSub2IPAD>(),
     [](ScreenHarness&, CalculatorScreen& s) { static_cast<ColourCodeScreen&>(s).doReturnFromPicker(4750, 0.01, 0); }},
    {"DMX switch writes the address", opens<Calc12ViewControllerSub2IPAD>(),
     [](ScreenHarness&, CalculatorScreen& s) { static_cast<Calc12ViewControllerSub2IPAD&>(s).buttonClicked(3); }},
};

}  // namespace

TEST(ScreenWrittenFields, ShowStoreAndRestartAgree) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ScreenHarness h;  // Mac mode: the store check compares texts and values
        CalculatorScreen* s = c.open(h);
        ASSERT_NE(s, nullptr);
        c.write(h, *s);
        ohm::test::runFor(1100);  // past a reload's flash
        for (int k = 1; k <= s->numberOfTextFields(); ++k)
            for (const auto& problem : contract::storedValueProblems(*s, k)) ADD_FAILURE() << problem;
        // A field shown from what the screen wrote, not read back: its unit
        // button too shows what is stored.
        for (int k = 1; k <= s->numberOfTextFields(); ++k) {
            const auto dUnit = ohm::SettingsStore::standard().stringForKey(s->key(TF::dUnit, k).toStdString());
            if (QPushButton* u = s->unitButton(k); u && dUnit && !s->textField(k)->isEditing()) {
                EXPECT_EQ(u->text().toStdString(), *dUnit) << "field " << k;
            }
        }
        const auto before = contract::snapshot(*s);
        s = dynamic_cast<CalculatorScreen*>(h.restart());
        ASSERT_NE(s, nullptr);
        ohm::test::runFor(1100);
        for (const auto& problem : contract::differences(before, contract::snapshot(*s))) ADD_FAILURE() << problem;
    }
}
