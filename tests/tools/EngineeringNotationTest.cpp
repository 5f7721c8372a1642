// Number fields of real screens read what an engineer types or pastes: the
// shown text, the unit button and the stored value; text that cannot be read
// gives no result, never one of a part of it.
#include <gtest/gtest.h>

#include <QPushButton>

#include <cmath>
#include <functional>

#include "ScreenHarness.h"
#include "core/calculator/CalculatorScreen.h"
#include "platform/foundation/AppState.h"
#include "platform/ui/TextField.h"
#include "tools/basics/dividers/DefaultDividerScreen.h"
#include "tools/basics/networks/NetworkScreens.h"
#include "tools/pcb/ParasiticScreens.h"
#include "tools/rlc/RlcScreens.h"

using ohm::test::ScreenHarness;

namespace {

using Make = std::function<ohm::ViewController*()>;
template <class S> Make make() { return [] { return static_cast<ohm::ViewController*>(new S()); }; }

struct Case {
    const char* screen;
    Make open;
    int field;
    const char* typed;
    bool pasted;
    const char* shown;  // once editing ended
    const char* unit;
    double rVal;
    int result;               // a result that follows the field
    const char* resultText;   // and what it reads
};

TEST(EngineeringNotation, TypedAndPastedFormsOnRealScreens) {
    const Make series = make<Calc1ViewControllerSub1IPAD>(), capacitors = make<Calc1ViewControllerSub10IPAD>(),
               filter = make<Calc2ViewControllerSub1IPAD>(), divider = make<Calc1ViewControllerSub3aIPAD>();
    const Case cases[] = {
        // Series resistors, R2 = 10 Ω: R_SER follows.
        {"series R", series, 1, "4k7", false, "4.7", "kΩ", 4700, 0, "4.71"},
        {"series R", series, 1, "4k7", true, "4.7", "kΩ", 4700, 0, "4.71"},
        {"series R", series, 1, "1M5", false, "1.5", "MΩ", 1.5e6, 0, "1.5"},
        {"series R", series, 1, "0R1", false, "0.1", "Ω", 0.1, 0, "10.1"},
        {"series R", series, 1, "1e3", false, "1", "kΩ", 1000, 0, "1.01"},
        {"series R", series, 1, "10 kΩ", true, "10", "kΩ", 1e4, 0, "10.01"},
        // Series capacitors, C2 = 10 µF.
        {"series C", capacitors, 1, "2n2", false, "2.2", "nF", 2.2e-9, -1, nullptr},
        {"series C", capacitors, 1, "2.2u", false, "2.2", "µF", 2.2e-6, -1, nullptr},
        {"series C", capacitors, 1, "100 nF", true, "100", "nF", 1e-7, -1, nullptr},
        // A frequency.
        {"RC filter", filter, 3, "1 kHz", false, "1", "kHz", 1000, -1, nullptr},
        {"RC filter", filter, 3, "2.5k", false, "2.5", "kHz", 2500, -1, nullptr},
        // A voltage: 3.3 V over 12 kΩ and 10 kΩ.
        {"divider", divider, 3, "3V3", false, "3.3", "V", 3.3, 0, "1.5"},
        {"divider", divider, 3, "500mV", true, "500", "mV", 0.5, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + ": " + c.typed + (c.pasted ? " pasted" : " typed"));
        ScreenHarness h;
        auto* s = static_cast<CalculatorScreen*>(h.openWith(c.open));
        auto* f = s->textField(c.field);
        if (c.pasted) {
            h.paste(f, c.typed);
        } else {
            h.tap(f);
            f->selectAll();
            ohm::test::typeKeys(f, c.typed);
            h.settle();
        }
        h.endEditing(f);
        EXPECT_EQ(f->text(), c.shown);
        EXPECT_EQ(s->unitButton(c.field)->text(), c.unit);
        EXPECT_NEAR(h.storedDouble(s->key(TF::rVal, c.field)), c.rVal, c.rVal * 1e-12);
        if (c.resultText) {
            EXPECT_EQ(s->resultTextField(c.result)->text(), c.resultText);
        }
        // After a restart the field shows it again.
        s = static_cast<CalculatorScreen*>(h.restart());
        EXPECT_EQ(s->textField(c.field)->text(), c.shown);
        EXPECT_EQ(s->unitButton(c.field)->text(), c.unit);
        EXPECT_NEAR(s->value(c.field), c.rVal, c.rVal * 1e-12);
    }
}

// A paste is a whole edit: a power of ten that moves the field to another
// unit shows at once as it is kept (it read as 1e-300 beside "m" while the
// store held 1e-306 m), in English and German, and again after a restart.
TEST(EngineeringNotation, APasteThatSwitchesTheUnitShowsWhatIsKept) {
    const struct {
        const char* pasted;
        const char* unitBefore;
        const char* shown;
        const char* unit;
        double rVal;
    } cases[] = {{"1e-300", "µm", "1e-306", "m", 1e-306}, {"1e-5", "m", "10", "µm", 1e-5}};
    for (const char* language : {"en", "de"}) {
        ohm::AppState::setLanguageCode(language);
        ScreenHarness h(ScreenHarness::Mode::Mac);
        auto* s = static_cast<CalculatorScreen*>(h.openWith(make<Calc5ViewControllerSub8IPAD>()));
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(language) + ": " + c.pasted);
            ASSERT_EQ(s->unitButton(2)->text(), c.unitBefore);
            auto* f = s->textField(2);
            h.paste(f, c.pasted);
            const auto agree = [&](CalculatorScreen* on) {
                EXPECT_EQ(on->textField(2)->text(), c.shown);
                EXPECT_EQ(on->unitButton(2)->text(), c.unit);
                EXPECT_EQ(h.storedText(on->key(TF::dVal, 2)), c.shown);
                EXPECT_EQ(h.storedText(on->key(TF::dUnit, 2)), c.unit);
                EXPECT_NEAR(h.storedDouble(on->key(TF::rVal, 2)), c.rVal, c.rVal * 1e-12);
                EXPECT_NEAR(on->value(2), c.rVal, c.rVal * 1e-12);
            };
            agree(s);
            h.endEditing(f);
            agree(s);
            s = static_cast<CalculatorScreen*>(h.restart());
            agree(s);
        }
    }
    ohm::AppState::setLanguageCode("en");
}

TEST(EngineeringNotation, UnreadableTextGivesNoResultNeverAPartOfIt) {
    const struct {
        const char* screen;
        Make open;
        int field;
    } screens[] = {{"series R", make<Calc1ViewControllerSub1IPAD>(), 1},
                   {"divider", make<Calc1ViewControllerSub3aIPAD>(), 3}};
    for (const auto& sc : screens) {
        SCOPED_TRACE(sc.screen);
        ScreenHarness h;
        auto* s = static_cast<CalculatorScreen*>(h.openWith(sc.open));
        const QString before = s->resultTextField(0)->text();
        ASSERT_FALSE(before.isEmpty());
        for (const char* bad : {"4x7", "1.2.3", "-5", "abc"}) {
            SCOPED_TRACE(bad);
            auto* f = s->textField(sc.field);
            h.tap(f);
            f->selectAll();
            ohm::test::typeKeys(f, bad);
            h.endEditing(f);
            EXPECT_EQ(f->text(), bad);
            EXPECT_TRUE(s->isUnreadable(sc.field));
            EXPECT_TRUE(s->fieldHint(sc.field)->isVisibleTo(s));
            EXPECT_EQ(s->resultTextField(0)->text(), "");
        }
    }
}

}  // namespace
