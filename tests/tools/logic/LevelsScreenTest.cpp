#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QListWidget>

#include <cmath>

#include "ScreenHarness.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/WheelPicker.h"
#include "tools/logic/LevelsScreen.h"

using ohm::test::ScreenHarness;

TEST(LogicLevelsScreen, StoredRowAndDamagedRow) {
    struct Case { std::optional<int> stored; int shown; const char* title; };
    const Case cases[] = {{std::nullopt, 0, "TTL (5V)"}, {4, 4, "CMOS (2.5V)"}, {15, 0, "TTL (5V)"}, {-1, 0, "TTL (5V)"}};
    for (const auto& c : cases) {
        ScreenHarness h;
        if (c.stored) ohm::SettingsStore::standard().setInteger(*c.stored, "C34S1_LastSavedRow_0");
        auto* s = h.open<Calc34ViewControllerSub1IPAD>();
        EXPECT_EQ(s->picker()->selectedRow(0), c.shown);
        EXPECT_EQ(s->header()->text(), c.title);
        EXPECT_EQ(s->chart()->voltageRange(), &LogicCircuits::family(c.shown));
    }
}

TEST(LogicLevelsScreen, EveryRowPaintsItsBandsInOrder) {
    ScreenHarness h;
    auto* s = h.open<Calc34ViewControllerSub1IPAD>();
    for (int row = 0; row < LogicCircuits::kFamilyCount; ++row) {
        SCOPED_TRACE(row);
        s->picker()->selectRow(row, 0, false, true);
        EXPECT_EQ(ohm::SettingsStore::standard().integerForKey("C34S1_LastSavedRow_0"), row);
        EXPECT_TRUE(s->chart()->dissolving());
        const auto f = s->chart()->fills();
        ASSERT_EQ(f.size(), 5u);
        for (size_t i = 0; i < f.size(); ++i) {
            EXPECT_TRUE(std::isfinite(f[i].top()) && std::isfinite(f[i].height()));
            EXPECT_GT(f[i].height(), 0) << "band " << i << " is visible";
            if (i) { EXPECT_GT(f[i].top(), f[i - 1].top()) << "band " << i << " lies below band " << i - 1; }
        }
        EXPECT_GT(s->chart()->thresholdY(), f[2].top());
        EXPECT_LT(s->chart()->thresholdY(), f[3].top());
        EXPECT_FALSE(s->chart()->grab().isNull());
    }
    // The ECL family on VEE: GND on top, so the VOL band is the lowest, not over the others.
    s->picker()->selectRow(10, 0, false, true);
    EXPECT_EQ(s->header()->text(), "ECL (-5.2V)");
    const auto f = s->chart()->fills();
    EXPECT_NEAR(f[0].top(), s->chart()->padding(), 1e-9);
    EXPECT_GT(f[4].top(), f[3].top());
}

// Left while its chart dissolves and shown again as a host shows it, it
// reads as a new one: the stored family alone, the wheel on it.
TEST(LogicLevelsScreen, ShownAgainItReadsAsANewOne) {
    ScreenHarness h;
    auto* s = h.open<Calc34ViewControllerSub1IPAD>();
    s->picker()->selectRow(6, 0, false, true);
    ASSERT_TRUE(s->chart()->dissolving());
    ASSERT_TRUE(s->showsAgainAsLeft());
    s->disappear(false);
    s->appear(false);
    EXPECT_FALSE(s->chart()->dissolving());
    EXPECT_EQ(s->picker()->selectedRow(0), 6);
    EXPECT_EQ(s->chart()->voltageRange(), &LogicCircuits::family(6));
    const QImage again = s->chart()->grab().toImage();
    EXPECT_EQ(again, static_cast<Calc34ViewControllerSub1IPAD*>(h.restart())->chart()->grab().toImage());
}

TEST(LogicLevelsScreen, RowsReadLightBlueOnBlackInBothAppearances) {
    for (bool dark : {false, true}) {
        ScreenHarness h;
        ohm::SettingsStore::standard().setBool(dark, "UseDarkMode");
        auto* s = h.open<Calc34ViewControllerSub1IPAD>();
        const QImage shot = s->picker()->wheel(0)->viewport()->grab().toImage();
        int bright = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c.green() > 150 && c.blue() > 200 && c.red() < 150) ++bright;
            }
        EXPECT_GT(bright, 20) << (dark ? "dark" : "light");
    }
}
