// The reference pages and the op-amp family's pages (texts and pictures laid
// out by their own code), the logic gates' and sequential circuits' pages,
// the LED demonstrations' pages, and the calculators that lay pictures of
// their own over their drawings, decode every picture they show ahead, as
// their group's host asks before they open: opened then, they ask for none
// that was not decoded ahead, in either appearance, language and symbol set.
#include <gtest/gtest.h>

#include <QThreadPool>
#include <memory>
#include <set>
#include <utility>

#include "ScreenHarness.h"
#include "core/services/ScreenFactory.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Resources.h"
#include "platform/store/SettingsStore.h"
#include "tools/led/demos/LedDemoKit.h"
#include "tools/logic/GateScreens.h"
#include "tools/logic/SequentialScreens.h"
#include "tools/opamp/OpAmpPages.h"
#include "tools/reference/RefPage.h"

using ohm::test::ScreenHarness;

namespace {

// Calculators by group and subtool (from 1): the dividers' swap button, the
// comparators' LEDs, the 555 astable's diode and formulas, the switches of
// the MOSFETs and of the LED's constant current, the cut-off finders'
// formulas, the pitch detector's pictures, the LED off delay's LED, switch
// and formulas, the DMX address switch.
const std::set<std::pair<int, int>> kCalculators = {{1, 3}, {1, 4}, {2, 7}, {2, 8}, {2, 9}, {3, 8}, {3, 9},
                                                    {4, 3}, {6, 5}, {8, 8}, {8, 9}, {10, 4}, {10, 14}, {12, 2}};
// Screens that show such a page or picture of their own: the non-linear
// parts' topics (their pages' texts), the SMD resistor code's variants, the
// EIA-96 code, the 555 turn-on delay's switch, the function generator's
// page, the waveform demos' segments and formula, the stroboscope's button,
// the LED circuit generator's parts, the spectrum, the bits' formula.
const std::set<std::pair<int, int>> kOthers = {{9, 2},  {9, 3},  {24, 6}, {24, 10}, {4, 11}, {6, 4},
                                               {6, 6},  {6, 7},  {6, 11}, {10, 6},  {10, 7}, {32, 6}};

bool placesOwnPictures(const ohm::ScreenFactory::Entry& e, const ohm::ViewController* s) {
    return dynamic_cast<const reference::RefPage*>(s) || dynamic_cast<const OpAmpPage*>(s) ||
           dynamic_cast<const GateScreen*>(s) || dynamic_cast<const SequentialScreen*>(s) ||
           dynamic_cast<const LedDemo::DemoPage*>(s) ||
           kCalculators.count({e.group, e.subtool + 1}) || kOthers.count({e.group, e.subtool + 1});
}

}  // namespace

TEST(PicturesAhead, PagesThatPlaceTheirOwnPicturesOpenOnPicturesDecodedAhead) {
    struct Setup {
        const char* name;
        bool dark;
        const char* language;
        const char* symbol;
        const char* letter;
    } setups[] = {{"light, English, EU, U", false, "en", "EU", "U"}, {"dark, German, US, V", true, "de", "US", "V"}};
    int pages = 0;
    for (const Setup& s : setups) {
        ScreenHarness h;
        ohm::SettingsStore& store = ohm::SettingsStore::standard();
        store.setBool(s.dark, "UseDarkMode");
        store.setString(s.symbol, "ResistorSymbolType");
        store.setString(s.letter, "VoltageCharacterType");
        ohm::AppState::setLanguageCode(s.language);
        for (const auto& e : ohm::ScreenFactory::entries()) {
            if (e.group <= 0 || (e.idiom && *e.idiom != ohm::Idiom::Pad)) continue;
            const auto make = [&e] { return ohm::ScreenFactory::create(e.group, e.subtool, ohm::Idiom::Pad); };
            const ohm::Resources::KeepDecoded group;
            {
                const std::unique_ptr<ohm::ViewController> ahead(make());
                if (!ahead || !placesOwnPictures(e, ahead.get())) continue;
                ahead->decodePicturesAhead();
            }
            ohm::Resources::aheadPool().waitForDone();
            const quint64 before = ohm::Resources::missedAhead();
            h.openWith(make);
            h.close();
            EXPECT_EQ(ohm::Resources::missedAhead(), before)
                << s.name << ": screen " << e.group << "." << e.subtool + 1 << " asked for a picture not decoded ahead";
            ++pages;
        }
    }
    ohm::AppState::setLanguageCode("en");
    EXPECT_GT(pages, 40);  // every such page of the program, in both setups
}
