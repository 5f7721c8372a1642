// A field that cannot be read or is emptied drives no number: the results
// worked out from it show none, not worked out from 0 or a default in its place.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "ContractChecks.h"
#include "ScreenHarness.h"
#include "core/calculator/CalculatorScreen.h"
#include "core/services/ScreenFactory.h"
#include "platform/ui/TextField.h"

using ohm::test::ScreenHarness;

namespace {

CalculatorScreen* open(ScreenHarness& h, int group, int subtool) {
    return dynamic_cast<CalculatorScreen*>(h.openTool(group, subtool));
}


}  // namespace

TEST(UnreadableFields, DriveNoResult) {
    struct Case {
        const char* what;
        int group, subtool, field;
        std::vector<const char*> texts;
        std::vector<int> none;  // the results that show no number
    };
    const Case cases[] = {
        {"single LED, V_IN", 10, 0, 1, {"4x7", ""}, {0, 1, 2, 3, 4, 5}},
        {"single LED, V_F", 10, 0, 2, {"4x7", ""}, {0, 1, 2, 3, 4, 5}},
        {"two LEDs, V_IN", 10, 1, 1, {"4x7", ""}, {1, 3, 4}},
        {"serial LEDs, V_IN", 10, 2, 1, {"4x7", ""}, {1, 3, 4}},
        {"speed of sound, temperature", 30, 0, 1, {"20m", "abc", ""}, {0, 1, 2}},
        {"cross converter, impedance", 32, 0, 4, {"4x7", ""}, {2}},
        {"cross converter, voltage", 32, 0, 5, {"4x7"}, {2}},
        {"non-inverting trigger, R1", 3, 9, 1, {"4x7", ""}, {0, 1, 2}},
        {"non-inverting trigger, R4", 3, 9, 4, {"4x7", ""}, {0, 1, 2}},
        {"inverting trigger, R3", 3, 8, 3, {"4x7", ""}, {0, 1, 2}},
        {"comparator, R2", 3, 7, 2, {"4x7", ""}, {0, 1}},
        {"comparator, V+", 3, 7, 3, {"4x7", ""}, {0, 1}},
        {"AWG, gauge", 27, 0, 2, {"4x7", ""}, {2, 3, 4, 5}},
        {"trace width, peak voltage", 25, 0, 6, {"4x7", ""}, {4}},
    };
    for (const Case& c : cases)
        for (const char* text : c.texts) {
            SCOPED_TRACE(std::string(c.what) + " \"" + text + "\"");
            ScreenHarness h;
            CalculatorScreen* s = open(h, c.group, c.subtool);
            ASSERT_TRUE(s);
            h.retype(s->textField(c.field), text);
            for (int t : c.none)
                EXPECT_TRUE(ohm::test::contract::showsNoNumber(s->resultTextField(t)->text()))
                    << "result " << t << " reads " << s->resultTextField(t)->text().toStdString();
        }
}

// Without a V+ the comparator's input stays the slider's setting, not 0.
TEST(UnreadableFields, ComparatorInputKeepsItsSetting) {
    for (auto [subtool, supply, input] : {std::tuple{7, 3, 2}, {8, 4, 3}, {9, 5, 3}}) {
        ScreenHarness h;
        CalculatorScreen* s = open(h, 3, subtool);
        ASSERT_TRUE(s);
        const QString was = s->resultTextField(input)->text();
        ASSERT_NE(was, "0.0");
        for (const char* text : {"4x7", ""}) {
            h.retype(s->textField(supply), text);
            EXPECT_EQ(s->resultTextField(input)->text(), was) << subtool << " \"" << text << "\"";
        }
        h.retype(s->textField(supply), "5");
        EXPECT_EQ(s->resultTextField(input)->text(), was) << subtool;
    }
}
