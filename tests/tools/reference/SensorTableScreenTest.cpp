#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>

#include "ScreenHarness.h"
#include "platform/foundation/AppState.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WheelPicker.h"
#include "tools/reference/SensorTableScreen.h"

using ohm::test::ScreenHarness;
using Screen = Calc9ViewControllerSub4IPAD;

TEST(SensorTable, TextsAsShown) {
    struct Case {
        int row;
        double t;
        const char* text;
    };
    const Case cases[] = {{0, 0, "100.00 Ω"},   {0, -40, "84.27 Ω"},  {0, 150, "157.33 Ω"}, {1, 25, "548.67 Ω"},
                          {2, 0, "1.00 kΩ"},    {2, -40, "842.71 Ω"}, {2, 150, "1.57 kΩ"},  {3, -40, "791.31 Ω"},
                          {3, 100, "1.62 kΩ"},  {4, -40, "567.37 Ω"}, {5, 25, "2.00 kΩ"},   {7, 100, "3.39 kΩ"},
                          {8, -40, "576.86 Ω"}, {9, 100, "1.00 kΩ"},  {9, 25, "602.88 Ω"}};
    for (const auto& c : cases) EXPECT_EQ(Screen::resistanceText(c.row, c.t), QString::fromUtf8(c.text)) << c.row << " " << c.t;
    EXPECT_EQ(Screen::temperatureText(-40), "-40°C\n(-40 F)");
    EXPECT_EQ(Screen::temperatureText(150), "150°C\n(302 F)");
    EXPECT_EQ(Screen::temperatureText(37), "37°C\n(99 F)");
}

TEST(SensorTable, RowKeptAcrossRestartTemperatureNot) {
    ScreenHarness h;
    auto* s = h.open<Screen>();
    EXPECT_EQ(s->pickerView()->selectedRow(0), 0);
    EXPECT_EQ(h.storedText("C9S4TF_FirstTime-V2"), "NO");
    EXPECT_EQ(s->resultLabel()->text(), QString::fromUtf8("109.73 Ω"));  // Pt100 at 25 °C
    h.moveSlider(s->tempSlider(), 23.6);
    EXPECT_EQ(s->tempSlider()->value(), 24);
    EXPECT_EQ(s->tempLabel()->text(), "24°C\n(75 F)");
    // A user's choice on the wheel.
    s->pickerView()->wheel(0)->setCurrentRow(8);
    h.settle();
    EXPECT_EQ(ohm::SettingsStore::standard().integerForKey("C9S4_LastSavedRow_0"), 8);
    // Shown again as a host shows it, it starts as a new visit does.
    h.moveSlider(s->tempSlider(), 80);
    ASSERT_TRUE(s->showsAgainAsLeft());
    s->disappear(false);
    s->appear(false);
    EXPECT_EQ(s->pickerView()->selectedRow(0), 8);
    EXPECT_EQ(s->tempSlider()->value(), Screen::kStartTemperature);
    EXPECT_EQ(s->tempLabel()->text(), "25°C\n(77 F)");
    EXPECT_EQ(s->resultLabel()->text(), QString::fromUtf8("1.00 kΩ"));
    s = static_cast<Screen*>(h.restart());
    EXPECT_EQ(s->pickerView()->selectedRow(0), 8);
    EXPECT_EQ(s->tempSlider()->value(), Screen::kStartTemperature);
    EXPECT_EQ(s->resultLabel()->text(), QString::fromUtf8("1.00 kΩ"));
}

TEST(SensorTable, DamagedRowShowsTheFirstSensorAndGermanHeading) {
    for (int64_t bad : {12, -3}) {
        ScreenHarness h;
        ohm::SettingsStore::standard().setInteger(bad, "C9S4_LastSavedRow_0");
        ohm::AppState::setLanguageCode("de");
        auto* s = h.open<Screen>();
        ohm::AppState::setLanguageCode("en");
        EXPECT_EQ(s->pickerView()->selectedRow(0), 0) << bad;
        EXPECT_EQ(s->mainHeading()->text(), "Temperatursensoren");
        EXPECT_FALSE(s->resultLabel()->text().isEmpty());
    }
}
