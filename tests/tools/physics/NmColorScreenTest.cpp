#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "LayoutRequests.h"
#include "ScreenHarness.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "tools/physics/NmColorScreen.h"

using ohm::test::ScreenHarness;

namespace {
QStringList rgb(Calc29ViewControllerIPAD* s) {
    return {s->resultLabel(0)->text(), s->resultLabel(1)->text(), s->resultLabel(2)->text()};
}
}  // namespace

TEST(NmColorScreen, ExampleTypingAndTheSlider) {
    ScreenHarness h;
    auto* s = h.open<Calc29ViewControllerIPAD>();
    EXPECT_EQ(rgb(s), (QStringList{"0xFF (255)", "0xFF (255)", "0x00 (0)"}));
    EXPECT_EQ(s->colorView()->palette().color(QPalette::Window), QColor(255, 255, 0));
    h.clear(s->textField(1));
    h.type(s->textField(1), "580.5");
    EXPECT_EQ(s->nanometerSlider()->value(), 580.5);
    EXPECT_EQ(h.storedDouble("C29S1Slider"), 580);
    h.moveSlider(s->nanometerSlider(), 612.7);
    EXPECT_EQ(s->textField(1)->text(), "612");
    EXPECT_EQ(h.storedDouble("C29S1TF_1_rVal"), 612);
    EXPECT_EQ(rgb(s)[0], "0xFF (255)");
    s = static_cast<Calc29ViewControllerIPAD*>(h.restart());
    EXPECT_EQ(s->textField(1)->text(), "612");
    EXPECT_EQ(s->nanometerSlider()->value(), 612);
}

TEST(NmColorScreen, OutOfRangeShowsNoColour) {
    ScreenHarness h;
    auto* s = h.open<Calc29ViewControllerIPAD>();
    for (const char* typed : {"0", "2000", "4400"}) {
        SCOPED_TRACE(typed);
        h.clear(s->textField(1));
        h.type(s->textField(1), "440");
        EXPECT_EQ(rgb(s), (QStringList{"0x00 (0)", "0x00 (0)", "0xFF (255)"}));
        EXPECT_TRUE(s->colorView()->autoFillBackground());
        h.clear(s->textField(1));
        h.type(s->textField(1), typed);
        EXPECT_EQ(s->outOfRangeLabel()->text(), "Out of Range! Use 380 - 780.");
        EXPECT_EQ(rgb(s), (QStringList{"", "", ""}));
        EXPECT_FALSE(s->colorView()->autoFillBackground());  // no swatch of the old colour
        EXPECT_EQ(h.storedDouble("C29S1Slider"), 440);
    }
    h.clear(s->textField(1));  // empty: nothing to say
    EXPECT_EQ(s->outOfRangeLabel()->text(), "");
    h.type(s->textField(1), "580");
    EXPECT_EQ(rgb(s)[0], "0xFF (255)");
    EXPECT_TRUE(s->colorView()->autoFillBackground());
}

// The swatch is the wavelength's colour in both appearances: only the page
// around it follows the dark one.
TEST(NmColorScreen, TheSwatchKeepsItsTrueColourInTheDark) {
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        ScreenHarness h;
        ohm::SettingsStore::standard().setBool(dark, "UseDarkMode");
        auto* s = h.open<Calc29ViewControllerIPAD>();
        EXPECT_EQ(s->colorView()->palette().color(QPalette::Window), QColor(255, 255, 0));
        h.clear(s->textField(1));
        h.type(s->textField(1), "440");
        EXPECT_EQ(s->colorView()->palette().color(QPalette::Window), QColor(0, 0, 255));
        ohm::SettingsStore::standard().setBool(false, "UseDarkMode");
    }
}

// A key that leaves the range and the next that comes back change texts
// only: once each has been shown, nothing on the page moves or is laid out.
TEST(NmColorScreen, KeysInAndOutOfRangeLayNothingOut) {
    ScreenHarness h;
    auto* s = h.open<Calc29ViewControllerIPAD>();
    QWidget* page = s->resultLabel(0)->parentWidget();
    ohm::test::LayoutRequests laid;
    const auto where = [s] {
        return std::vector<QRect>{s->resultLabel(0)->geometry(), s->resultLabel(1)->geometry(), s->resultLabel(2)->geometry(),
                                  s->outOfRangeLabel()->geometry(), s->colorView()->geometry()};
    };
    ohm::TextField* field = s->textField(1);
    h.clear(field);
    h.type(field, "4401");
    QTest::keyClick(field, Qt::Key_Backspace);
    h.settle();
    const std::vector<QRect> at = where();
    page->installEventFilter(&laid);
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(field, Qt::Key_1);
        h.settle();
        EXPECT_EQ(s->outOfRangeLabel()->text(), "Out of Range! Use 380 - 780.");
        EXPECT_EQ(where(), at);
        QTest::keyClick(field, Qt::Key_Backspace);
        h.settle();
        EXPECT_EQ(rgb(s), (QStringList{"0x00 (0)", "0x00 (0)", "0xFF (255)"}));
        EXPECT_EQ(where(), at);
    }
    EXPECT_EQ(laid.laid, 0);
}
