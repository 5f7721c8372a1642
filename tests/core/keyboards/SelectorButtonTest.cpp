#include <gtest/gtest.h>

#include <QPushButton>

#include "core/keyboards/SelectorButton.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/store/SettingsStore.h"
#include "TempDataDir.h"

using namespace ohm;

namespace {
void setPad(int w, int h) {
    DeviceProfile p;
    p.width = w;
    p.height = h;
    p.osVersion = "11.0";
    DeviceProfile::setCurrent(p);
}
}  // namespace

TEST(SelectorButton, PhoneTilesGrowWithTheScreen) {
    struct Case { int tag; double surplus; SelectorButton::Rect r; };
    const Case cases[] = {
        {3, 0, {164, 116, 148, 100}},
        {0, 55, {8, 8, 175.5, 127.5}},
        {1, 55, {191.5, 8, 175.5, 127.5}},
        {2, 55, {8, 143.5, 175.5, 127.5}},
    };
    for (const auto& c : cases) {
        auto r = SelectorButton::tileFrame(c.tag, c.surplus);
        EXPECT_DOUBLE_EQ(r.x, c.r.x) << c.tag;
        EXPECT_DOUBLE_EQ(r.y, c.r.y) << c.tag;
        EXPECT_DOUBLE_EQ(r.w, c.r.w);
        EXPECT_DOUBLE_EQ(r.h, c.r.h);
    }
    AppState::screenMetrics().widthSurplus = 0;
    EXPECT_DOUBLE_EQ(SelectorButton::getScrollViewHeightForSize(5), 334);
    EXPECT_DOUBLE_EQ(SelectorButton::getScrollViewHeightForSize(0), 118);
    EXPECT_DOUBLE_EQ(SelectorButton::getScrollViewHeightForSize(1), 118);
}

TEST(SelectorButtonPad, StripOffsets) {
    setPad(768, 1024);  // portrait: large layout
    EXPECT_TRUE(SelectorButtonPad::largeLayout());
    EXPECT_DOUBLE_EQ(SelectorButtonPad::setContentViewOffset(2, 10), 0);
    EXPECT_DOUBLE_EQ(SelectorButtonPad::setContentViewOffset(6, 10), 653);
    EXPECT_DOUBLE_EQ(SelectorButtonPad::getScrollViewWidthForSize(10), 1590);
    EXPECT_DOUBLE_EQ(SelectorButtonPad::setContentViewChange(), 148);

    setPad(1024, 768);  // landscape: small layout
    EXPECT_FALSE(SelectorButtonPad::largeLayout());
    EXPECT_DOUBLE_EQ(SelectorButtonPad::setContentViewOffset(0, 5), -259.5);
    EXPECT_DOUBLE_EQ(SelectorButtonPad::setContentViewChange(), 89);
    auto f = SelectorButtonPad::buttonFrame(2);
    EXPECT_DOUBLE_EQ(f.x, 2 * 89 + 30);
    EXPECT_DOUBLE_EQ(f.y, 5);
    DeviceProfile p = DeviceProfile::current();
    p.osVersion = "17.0";
    DeviceProfile::setCurrent(p);
    EXPECT_DOUBLE_EQ(SelectorButtonPad::buttonFrame(0).y, 8);
    DeviceProfile::setCurrent(DeviceProfile());
}

TEST(SelectorButtonPad, ButtonCarriesTagAndSelection) {
    test::TempDataDir dir;
    setPad(768, 1024);
    QPushButton b;
    SelectorButtonPad::createSelectorButton(&b, 4, 2);
    EXPECT_EQ(buttonTag(&b), 4);
    EXPECT_EQ(b.geometry(), QRect(4 * 148 + 50, 13 - 3, 148, 100));
    SelectorButtonPad::setStateOfSelectorButton(&b, true);
    EXPECT_TRUE(b.styleSheet().contains("rgb(0,0,255)"));
    SettingsStore::standard().setBool(true, "UseDarkMode");
    SelectorButtonPad::setStateOfSelectorButton(&b, true);
    EXPECT_TRUE(b.styleSheet().contains("rgb(71,196,255)"));
    DeviceProfile::setCurrent(DeviceProfile());
}

// A tile's border says whether it is the subtool shown, as often as the
// choice moves to it and away, in either appearance.
TEST(SelectorButtonPad, ChosenTileDrawsItsBorderInTheAccent) {
    test::TempDataDir dir;
    setPad(768, 1024);
    struct Case { bool dark; QRgb chosen; };
    for (const Case c : {Case{false, qRgb(0, 0, 255)}, Case{true, qRgb(71, 196, 255)}}) {
        SettingsStore::standard().setBool(c.dark, "UseDarkMode");
        QWidget strip;
        strip.resize(400, 200);
        QPushButton b(&strip);
        SelectorButtonPad::createSelectorButton(&b, 0, 2);
        strip.show();
        for (const bool chosen : {true, false, true, false}) {
            SelectorButtonPad::setStateOfSelectorButton(&b, chosen);
            const QImage drawn = b.grab().toImage();
            for (const QPoint at : {QPoint(drawn.width() / 2, 0), QPoint(0, drawn.height() / 2)})
                EXPECT_EQ(drawn.pixel(at) & 0xffffff, (chosen ? c.chosen : qRgb(128, 128, 128)) & 0xffffff)
                    << "dark " << c.dark << " chosen " << chosen;
        }
    }
    DeviceProfile::setCurrent(DeviceProfile());
}
