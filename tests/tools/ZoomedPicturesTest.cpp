// A screen's picture enlarged is drawn anew at the size it is shown, in
// either appearance: a drawing alone by the zoom itself, one under value
// labels beneath sharp labels.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <cstdlib>

#include "ScreenHarness.h"
#include "TestClock.h"
#include "core/calculator/CalculatorScreen.h"
#include "platform/ui/ImageOps.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/ZoomOverlay.h"
#include "tools/basics/dividers/DefaultDividerScreen.h"
#include "tools/led/demos/LedDemoScreens.h"
#include "tools/physics/SoundSpeedScreen.h"

using ohm::test::ScreenHarness;

namespace {

struct ZoomCase {
    const char* name;
    bool labels;  // the divider, its values written over the picture; else the speed of sound's formula
    bool dark;
};

// The part of a picture that stands apart from its ground (its top left pixel).
double inkShare(const QImage& img) {
    const int ground = qGray(img.pixel(0, 0));
    long ink = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ink += std::abs(qGray(img.pixel(x, y)) - ground) > 100;
    return double(ink) / (double(img.width()) * img.height());
}

class ZoomedPicture : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomedPicture, IsDrawnAtTheSizeItShows) {
    const ZoomCase c = GetParam();
    ScreenHarness h;
    ohm::SettingsStore::standard().setBool(c.dark, "UseDarkMode");
    CalculatorScreen* screen = c.labels ? static_cast<CalculatorScreen*>(h.open<Calc1ViewControllerSub3aIPAD>())
                                        : h.open<Calc30ViewControllerIPAD>();
    auto* pic = screen->findChild<QLabel*>("picture0");
    ASSERT_NE(pic, nullptr);
    QTest::mouseClick(pic, Qt::LeftButton, {}, pic->rect().center());
    auto* zoom = h.window()->findChild<ohm::ZoomOverlay*>();
    ASSERT_NE(zoom, nullptr);
    ohm::test::runFor(400);
    zoom->setZoomScale(4);
    zoom->grab();  // painted once
    // Its lines show on the ground in either appearance (in the dark they were
    // light lines on white).
    EXPECT_GT(inkShare(zoom->image()), 0.01);
    if (c.labels) {
        // Four times the labels' size, which the zoom scales down, not up.
        EXPECT_EQ(zoom->image().devicePixelRatio(), 4);
        EXPECT_EQ(ohm::ImageOps::pointSize(zoom->image()).toSize(), pic->size());
    } else {
        EXPECT_TRUE(zoom->drawsAnew());
    }
    ohm::SettingsStore::standard().setBool(false, "UseDarkMode");
}

INSTANTIATE_TEST_SUITE_P(Screens, ZoomedPicture,
                         ::testing::Values(ZoomCase{"Formula", false, false}, ZoomCase{"FormulaDark", false, true},
                                           ZoomCase{"DividerWithValues", true, false},
                                           ZoomCase{"DividerWithValuesDark", true, true}),
                         [](const ::testing::TestParamInfo<ZoomCase>& i) { return std::string(i.param.name); });

// A demo circuit with its switches and LEDs over it: the drawing beneath them
// is drawn anew too, not the page grabbed at its shown size.
TEST(ZoomedPicture, DemoCircuitWithWhatStandsOverIt) {
    ScreenHarness h;
    auto* s = h.open<Calc10ViewControllerSub12IPAD>();
    auto* pic = s->findChild<QLabel*>("Calc10_sub12_pic01");
    ASSERT_NE(pic, nullptr);
    QTest::mouseClick(pic, Qt::LeftButton, {}, pic->rect().center());
    auto* zoom = h.window()->findChild<ohm::ZoomOverlay*>();
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->image().devicePixelRatio(), 4);
    EXPECT_EQ(ohm::ImageOps::pointSize(zoom->image()).toSize(), pic->size());
    EXPECT_GT(inkShare(zoom->image()), 0.01);
}

}  // namespace
