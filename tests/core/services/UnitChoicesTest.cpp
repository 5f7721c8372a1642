#include <gtest/gtest.h>

#include "core/services/UnitChoices.h"
#include "core/values/Units.h"

// Every unit a keyboard page offers has its factor in the one unit table.
TEST(UnitChoices, EveryUnitPageTakesItsFactorsFromTheUnitTable) {
    for (const char* name : {"Ω", "F", "H", "V", "Hz", "Sec", "A", "W", "m", "mOz", "m2", "m/s", "Time"}) {
        const UnitChoices::Page* page = UnitChoices::page(name);
        ASSERT_NE(page, nullptr) << name;
        for (const auto& c : page->choices) {
            EXPECT_GT(c.value, 0) << name << " " << c.title;
            EXPECT_EQ(Units::factor(c.title), c.value) << c.title;
        }
    }
    EXPECT_DOUBLE_EQ(UnitChoices::find(UnitChoices::page("Ω"), "kΩ")->value, 1000);
}
