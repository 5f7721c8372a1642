#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include <functional>

#include "ScreenHarness.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "tools/regulators/FeedbackDividerScreen.h"

using ohm::test::ScreenHarness;

namespace {

using Make = std::function<ohm::ViewController*()>;
template <class S> Make make() { return [] { return static_cast<ohm::ViewController*>(new S()); }; }

std::string result(CalculatorScreen* s, int t) {
    return (s->resultTextField(t)->text() + " " + s->resultUnitButton(t)->text()).toStdString();
}

void set(ScreenHarness& h, CalculatorScreen* s, int k, const char* text) {
    h.clear(s->textField(k));
    h.type(s->textField(k), text);
}

}  // namespace

TEST(FeedbackDividerScreens, ExamplesLimitsAndOpenDivider) {
    struct Case {
        Make make;
        const char *vout, *vmin, *vmax, *r1Label, *r2Label;
        const char* atLimit;  // R1 in kΩ over the example's 10 kΩ... set below as top / bottom
        const char *top, *bottom, *above;
    };
    const Case cases[] = {
        {make<Calc23ViewControllerSub5IPAD>(), "3.27 V", "3.03 V", "3.53 V", "R4 = 10 kΩ", "R5 = 3.24 kΩ", "24.0 V", "290",
         "10", "291"},
        {make<Calc23ViewControllerSub6IPAD>(), "3.28 V", "3.01 V", "3.57 V", "R1 = 10 kΩ", "R2 = 1.8 kΩ", "5.5 V", "100",
         "10", "101"},
    };
    for (auto mode : {ScreenHarness::Mode::Mac, ScreenHarness::Mode::Touch}) {
        for (const auto& c : cases) {
            ScreenHarness h(mode);
            auto* s = static_cast<FeedbackDividerScreen*>(h.openWith(c.make));
            EXPECT_EQ(result(s, 0), c.vout);
            EXPECT_EQ(result(s, 1), c.vmin);
            EXPECT_EQ(result(s, 2), c.vmax);
            EXPECT_EQ(s->rLabel(0)->text().toStdString(), c.r1Label);
            EXPECT_EQ(s->rLabel(1)->text().toStdString(), c.r2Label);
            EXPECT_FALSE(s->warningLabel()->isVisible());
            if (mode == ScreenHarness::Mode::Touch) continue;
            set(h, s, 1, c.top);
            set(h, s, 2, c.bottom);
            EXPECT_EQ(s->resultTextField(0)->text() + " V", QString(c.atLimit));
            EXPECT_FALSE(s->warningLabel()->isVisible());  // exactly the limit
            set(h, s, 1, c.above);
            EXPECT_TRUE(s->warningLabel()->isVisible());
            EXPECT_TRUE(s->warningLabel()->text().startsWith("Vout > "));
            h.paste(s->textField(2), "0");  // no lower resistor
            for (int t = 0; t < 3; ++t) EXPECT_EQ(s->resultTextField(t)->text(), QString::fromUtf8("–"));
            EXPECT_TRUE(s->warningLabel()->isVisible());
        }
    }
}

TEST(FeedbackDividerScreens, SliderAndPreferredSeries) {
    ScreenHarness h;
    ohm::SettingsStore::standard().setString("E24", "PreferredESeries");
    ohm::SettingsStore::standard().setInteger(23, "PreferredESeriesRange");
    auto* s = h.open<Calc23ViewControllerSub5IPAD>();
    // 3.24 between E24's 3.0 and 3.3: the slider rests on 3.3 (position 12), the text stays.
    EXPECT_EQ(h.storedText("C23S5TF_2_EVal1"), "E24");
    EXPECT_EQ(s->slider(2)->value(), 12);
    EXPECT_EQ(s->textField(2)->text(), "3.24");
    h.moveSlider(s->slider(2), 13);
    EXPECT_EQ(s->textField(2)->text(), "3.6");
    EXPECT_DOUBLE_EQ(h.storedDouble("C23S5TF_2_rVal"), 3600);
    EXPECT_EQ(result(s, 0), "3.02 V");  // 0.8 · (10/3.6 + 1)
}
