#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>
#include <optional>

#include "platform/foundation/AppState.h"
#include "platform/store/SettingsStore.h"
#include <QLabel>
#include <QImage>
#include "tools/bands/LEDPickerViewController.h"

namespace {

struct Recorder : LEDPickerViewControllerDelegate {
    std::optional<double> volts;
    int cancels = 0;
    void returnFromLEDPicker(LEDPickerViewController*, double v) override { volts = v; }
    void cancelButtonClicked(LEDPickerViewController*) override { ++cancels; }
};

class LEDPicker : public ::testing::Test {
protected:
    void SetUp() override {
        picker.setValue(1.85);
        picker.setDelegate(&rec);
        picker.show();
        picker.appear(false);
    }
    void TearDown() override { ohm::AppState::setLanguageCode("en"); }
    Recorder rec;
    LEDPickerViewController picker;
};

TEST_F(LEDPicker, AColourHandsBackItsTypicalVoltage) {
    const std::pair<int, double> cases[] = {{0, 1.9}, {3, 2.0}, {7, 3.2}, {8, 3.3}, {9, 3.2}};
    for (auto [row, volts] : cases) {
        SCOPED_TRACE(row);
        rec.volts.reset();
        QTest::mouseClick(picker.colourButton(row), Qt::LeftButton);
        ASSERT_TRUE(rec.volts);
        EXPECT_EQ(*rec.volts, volts);
    }
}

TEST_F(LEDPicker, TheCloseButtonHandsNothingBack) {
    QTest::mouseClick(picker.closeButton(), Qt::LeftButton);
    EXPECT_EQ(rec.cancels, 1);
    EXPECT_FALSE(rec.volts);  // the field keeps "1850 mV"
    EXPECT_EQ(picker.value(), 1.85);
}

TEST(LEDPickerTexts, NamesAreGermanTheRestStays) {
    ohm::AppState::setLanguageCode("de");
    LEDPickerViewController p;
    p.appear(false);
    // The forward voltage is named with the chosen letter.
    EXPECT_EQ(p.colourButton(3)->text().toStdString(), "Bernstein\ntyp Uf: 2.0V");
    QStringList texts;
    for (const QLabel* l : p.findChildren<QLabel*>()) texts << l->text();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Uf [V]: 1.8 < Uf < 2.2"))) << texts.join(" | ").toStdString();
    EXPECT_EQ(LEDPickerViewController::getWavelengthForRow(3).toStdString(), "585 < λ < 605");
    ohm::AppState::setLanguageCode("en");
    EXPECT_EQ(LEDPickerViewController::getColorForRow(3).toStdString(), "Amber");
}

// The panel and its texts follow the appearance.
TEST(LEDPickerTexts, DarkPanelWithLightTexts) {
    for (bool dark : {false, true}) {
        ohm::SettingsStore::standard().setBool(dark, "UseDarkMode");
        LEDPickerViewController p;
        p.appear(false);
        const QImage shot = p.grab().toImage();
        const int ground = qGray(shot.pixel(shot.width() / 2, shot.height() - 4));
        EXPECT_EQ(ground < 128, dark) << ground;
        QLabel* fact = nullptr;
        for (QLabel* l : p.findChildren<QLabel*>())
            if (l->text().startsWith("Material")) fact = l;
        ASSERT_NE(fact, nullptr);
        const QImage text = fact->grab().toImage();
        int darkest = 255, lightest = 0;
        for (int y = 0; y < text.height(); ++y)
            for (int x = 0; x < text.width(); ++x) {
                darkest = std::min(darkest, qGray(text.pixel(x, y)));
                lightest = std::max(lightest, qGray(text.pixel(x, y)));
            }
        EXPECT_EQ(dark ? lightest > 200 : darkest < 60, true) << darkest << " " << lightest;
    }
    ohm::SettingsStore::standard().setBool(false, "UseDarkMode");
}

}  // namespace
