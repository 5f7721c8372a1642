#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>
#include <numbers>

#include "ScreenHarness.h"
#include "platform/foundation/ScreenTimer.h"
#include "tools/led/PwmWaveformView.h"

using ohm::ScreenTimer;

namespace {

// The harness's: it leaves the manual clock on, as every test program runs.
using ohm::test::ManualClock;

// The share of the drawn trace at the upper level over many periods.
double drawnUpperShare(double d) {
    PwmWaveformView::Params p{80, 0.05, 0, d};
    const int width = int(std::lround(200 * 2 * std::numbers::pi / 0.05));  // 200 periods
    int upper = 0;
    for (int x = 0; x < width; ++x) upper += PwmWaveformView::isUpper(p, x);
    return double(upper) / width;
}

}  // namespace

TEST(PwmWaveformView, DrawnShareMatchesTheDutyCycle) {
    // The wave must say what its label says: D = -0.5 is a quarter, not a third.
    for (double d : {-1.0, -0.9, -0.5, -0.2, 0.0, 0.3, 0.5, 0.75, 1.0}) {
        SCOPED_TRACE(d);
        EXPECT_NEAR(drawnUpperShare(d), (d + 1) / 2, 0.003);
        EXPECT_DOUBLE_EQ(PwmWaveformView::upperShare(d), (d + 1) / 2);
    }
    EXPECT_DOUBLE_EQ(drawnUpperShare(1.5), 1.0);
    EXPECT_DOUBLE_EQ(drawnUpperShare(-3), 0.0);
    EXPECT_DOUBLE_EQ(PwmWaveformView::upperShare(std::nan("")), 0.5);
}

TEST(PwmWaveformView, TraceLevelsAndFlatCases) {
    // Starts at the upper level for D >= 0, keeps only level changes.
    auto t = PwmWaveformView::trace({80, 0.05, 0, 0}, 400);
    ASSERT_GE(t.size(), 4u);
    EXPECT_EQ(t.front(), QPointF(0, -80));
    EXPECT_EQ(t.back().x(), 400);
    for (const QPointF& pt : t) EXPECT_TRUE(pt.y() == 80 || pt.y() == -80);
    EXPECT_EQ(PwmWaveformView::trace({80, 0.05, 0, -0.1}, 400).front(), QPointF(0, 80));
    // Amplitude 0: a flat line on the middle, whatever the threshold.
    for (const QPointF& pt : PwmWaveformView::trace({0, 0.05, 0, 0.3}, 300)) EXPECT_EQ(pt.y(), 0);
    // D = 1 and -1: flat at one level, two points only.
    EXPECT_EQ(PwmWaveformView::trace({80, 0.05, 0, 1}, 300).size(), 2u);
    EXPECT_EQ(PwmWaveformView::trace({80, 0.05, 0, -1}, 300).back(), QPointF(300, 80));
    // No width: one point, nothing to stroke.
    EXPECT_EQ(PwmWaveformView::trace({80, 0.05, 0, 0}, 0).size(), 1u);
}

TEST(PwmWaveformView, GlidesAQuarterSecondFromWhatIsShownThenIdles) {
    ManualClock clock;
    PwmWaveformView v;
    v.resize(600, 200);
    v.show();
    EXPECT_FALSE(v.hasContent());
    EXPECT_EQ(ScreenTimer::activeCount(), 0);

    v.setDutycycle(-1);  // from 0 on screen
    EXPECT_TRUE(v.isGliding());
    ScreenTimer::advance(128);
    EXPECT_NEAR(v.shown().dutycycle, -128.0 / 250, 1e-9);
    // A new target mid-glide starts from the value on screen, no jump.
    const double mid = v.shown().dutycycle;
    v.setDutycycle(1);
    EXPECT_DOUBLE_EQ(v.shown().dutycycle, mid);
    ScreenTimer::advance(240);
    EXPECT_TRUE(v.isGliding());
    EXPECT_LT(v.shown().dutycycle, 1);
    ScreenTimer::advance(16);
    EXPECT_FALSE(v.isGliding());
    EXPECT_DOUBLE_EQ(v.shown().dutycycle, 1);

    // Idle: no frame timer, no frames.
    EXPECT_EQ(ScreenTimer::activeCount(), 0);
    const int frames = v.frameCount();
    ScreenTimer::advance(2000);
    EXPECT_EQ(v.frameCount(), frames);

    // Three properties together: one timer, all arriving together.
    v.setFrequency(0.05);
    v.setAmplitude(80);
    v.setDutycycle(0);
    EXPECT_EQ(ScreenTimer::activeCount(), 1);
    ScreenTimer::advance(256);
    EXPECT_FALSE(v.isGliding());
    EXPECT_EQ(ScreenTimer::activeCount(), 0);
    EXPECT_DOUBLE_EQ(v.shown().amplitude, 80);
    EXPECT_DOUBLE_EQ(v.shown().frequency, 0.05);

    // Hidden: no frames at all, the new value at once.
    v.hide();
    v.setDutycycle(0.5);
    EXPECT_FALSE(v.isGliding());
    EXPECT_EQ(ScreenTimer::activeCount(), 0);
    EXPECT_DOUBLE_EQ(v.shown().dutycycle, 0.5);
}
