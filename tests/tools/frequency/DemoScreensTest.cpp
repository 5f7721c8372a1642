#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include "ScreenHarness.h"
#include "app/hosts/GroupHosts.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Switch.h"
#include "platform/ui/ZoomOverlay.h"
#include "tools/frequency/DemoScreens.h"
#include "tools/frequency/WaveLayers.h"

using ohm::ScreenTimer;
using ohm::test::ScreenHarness;

namespace {
// The harness's: it leaves the manual clock on, as every test program runs.
using ohm::test::ManualClock;
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }
}  // namespace

// A glide starts from the value on screen, runs 0.25 s, redraws every frame
// and once at the end, and leaves no timer behind.
TEST(WaveLayers, GlideRetargetsFromTheValueOnScreen) {
    ManualClock clock;
    FourierWaveView v;
    v.resize(400, 300);
    v.show();
    v.setAmplitude(100);
    EXPECT_TRUE(v.isAnimating());
    EXPECT_EQ(v.presentation(WaveLayerBase::Amplitude), 0);
    ScreenTimer::advance(128);
    const double half = v.presentation(WaveLayerBase::Amplitude);
    EXPECT_NEAR(half, 51.2, 0.01);
    v.setAmplitude(0);  // back from where it stands, not from 100
    ScreenTimer::advance(16);
    EXPECT_LT(v.presentation(WaveLayerBase::Amplitude), half);
    EXPECT_GT(v.presentation(WaveLayerBase::Amplitude), 40);
    ScreenTimer::advance(300);
    EXPECT_EQ(v.presentation(WaveLayerBase::Amplitude), 0);
    EXPECT_FALSE(v.isAnimating());
    EXPECT_EQ(ScreenTimer::activeCount(), 0);
    // The harmonics are drawn as the integer part of the count on screen.
    v.setFourierFactor(3);
    ScreenTimer::advance(300);
    v.setFourierFactor(50);
    ScreenTimer::advance(128);
    v.grab();
    EXPECT_GT(v.drawnHarmonics(), 3);
    EXPECT_LT(v.drawnHarmonics(), 50);
    EXPECT_EQ(v.drawnHarmonics(), int(v.presentation(WaveLayerBase::FourierFactor)));
    v.hide();
    EXPECT_FALSE(v.isAnimating());
    EXPECT_EQ(v.presentation(WaveLayerBase::FourierFactor), 50);
    // No width, nothing drawn and no crash.
    FourierWaveView zero;
    zero.resize(0, 0);
    zero.grab();
}

TEST(ScrollingWaveform, StartUpDragRangeAndControls) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc6ViewControllerSub6IPAD>();
    s->window()->resize(1024, 768);
    h.settle();
    MySineWaveView* w = s->sineWaveLayer();
    EXPECT_EQ(s->VpLabel()->text(), "Vp = 5.0 V");
    EXPECT_EQ(s->VppLabel()->text(), "Vpp = 10.0 V");
    EXPECT_EQ(s->sliderLabel()->text(), "10.0 V");
    EXPECT_FALSE(s->vpSwitch()->isOn());
    ScreenTimer::advance(600);
    EXPECT_DOUBLE_EQ(w->model(WaveLayerBase::Frequency), 0.02);
    ScreenTimer::advance(400);
    EXPECT_DOUBLE_EQ(s->scrollOffsetX(), 35.5);
    EXPECT_NEAR(w->model(WaveLayerBase::Frequency), 0.039982, 1e-6);
    ScreenTimer::advance(300);
    w->grab();
    EXPECT_EQ(w->periodLabel(), "T = 1/f = 500.225ms, f = 1/T = 1.999Hz");
    EXPECT_GT(w->lastO(), 0);
    // The range changes the label only.
    const int period = w->lastO() - w->lastM();
    s->rangeSegmentedControlChanged(1);
    EXPECT_EQ(store().integerForKey("Calc6Sub6SegControl"), 1);
    ScreenTimer::advance(300);
    w->grab();
    EXPECT_TRUE(w->periodLabel().endsWith("19.991Hz")) << w->periodLabel().toStdString();
    EXPECT_EQ(w->lastO() - w->lastM(), period);
    // A drag to the left raises the frequency; the area scrolls sideways, so
    // a pad host takes it for the screen's own, not for a page swipe.
    EXPECT_GT(s->scrollView()->horizontalScrollBar()->maximum(), 0);
    QWidget* vp = s->scrollView()->viewport();
    QTest::mousePress(vp, Qt::LeftButton, {}, QPoint(300, 100));
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 100), vp->mapToGlobal(QPointF(200, 100)), Qt::NoButton,
                     Qt::LeftButton, {});
    QCoreApplication::sendEvent(vp, &move);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, QPoint(200, 100));
    EXPECT_DOUBLE_EQ(s->scrollOffsetX(), 135.5);
    EXPECT_NEAR(w->model(WaveLayerBase::Frequency), 135.5 / 1776.6 + 0.02, 1e-9);
    // Waveform, amplitude and switches are stored at once.
    s->waveformSegmentedControlChanged(3);
    EXPECT_EQ(store().integerForKey("Calc6Sub6SegControlWaveform"), 3);
    EXPECT_EQ(w->model(WaveLayerBase::Type), 3);
    s->waveformSegmentedControlChanged(9);  // unknown: a sine
    EXPECT_EQ(w->model(WaveLayerBase::Type), 0);
    h.moveSlider(s->amplitudeSlider(), 60.9);
    EXPECT_EQ(store().integerForKey("C6S6SL_1_SndVal"), 60);
    EXPECT_EQ(s->VpLabel()->text(), "Vp = 3.0 V");
    EXPECT_EQ(s->VppLabel()->text(), "Vpp = 6.0 V");
    EXPECT_EQ(s->sliderLabel()->text(), "6.0 V");
    s->vpSwitch()->setOn(true);
    EXPECT_TRUE(store().boolForKey("Calc6Sub6VpSwitch"));
    // Leaving stops every timer and glide; shown again it starts as a new page.
    ASSERT_TRUE(s->showsAgainAsLeft());
    s->disappear(false);
    EXPECT_EQ(ScreenTimer::activeCount(), 0);
    EXPECT_FALSE(w->isAnimating());
    EXPECT_EQ(s->amplitudeSlider()->value(), 60);
    for (int p = 0; p < WaveLayerBase::kCount; ++p)
        EXPECT_EQ(w->presentation(WaveLayerBase::Property(p)) + w->model(WaveLayerBase::Property(p)), 0) << p;
    s->appear(false);
    EXPECT_DOUBLE_EQ(s->scrollOffsetX(), 0);
    ScreenTimer::advance(600);
    EXPECT_DOUBLE_EQ(w->model(WaveLayerBase::Frequency), 0.02);
    s->disappear(false);
    s = static_cast<Calc6ViewControllerSub6IPAD*>(h.restart());
    EXPECT_TRUE(s->vpSwitch()->isOn());
    EXPECT_EQ(s->rangeSegmentedControl()->selectedSegmentIndex(), 1);
    EXPECT_DOUBLE_EQ(s->scrollOffsetX(), 0);
}

TEST(ScrollingWaveform, DamagedKeysAreHeldInRange) {
    ManualClock clock;
    ScreenHarness h;
    store().setString("NO", "C6S6TF_FirstTime-V2");
    store().setInteger(5000, "C6S6SL_1_SndVal");
    store().setInteger(-3, "Calc6Sub6SegControlWaveform");
    store().setInteger(42, "Calc6Sub6SegControl");
    auto* s = h.open<Calc6ViewControllerSub6IPAD>();
    ScreenTimer::advance(1400);
    EXPECT_EQ(s->sineWaveLayer()->model(WaveLayerBase::Amplitude), 100);
    EXPECT_EQ(s->sineWaveLayer()->model(WaveLayerBase::Type), 0);
    EXPECT_EQ(s->rangeSegmentedControl()->selectedSegmentIndex(), 3);
    s->sineWaveLayer()->grab();  // range 42 labels as the default ×500
    EXPECT_TRUE(s->sineWaveLayer()->periodLabel().endsWith("19.991Hz") || s->sineWaveLayer()->periodLabel().isEmpty());
}

TEST(FourierScreen, FirstVisitHarmonicsAndSine) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc6ViewControllerSub11IPAD>();
    FourierWaveView* w = s->sineWaveLayer();
    EXPECT_EQ(s->waveformSegmentedControl()->selectedSegmentIndex(), 1);
    EXPECT_EQ(s->sliderLabel()->text(), "3");
    EXPECT_EQ(s->formulaName(), "Calc6_sub11_pic02");
    ScreenTimer::advance(600 + 300);
    w->grab();
    EXPECT_EQ(w->drawnHarmonics(), 3);
    EXPECT_EQ(w->model(WaveLayerBase::Amplitude), 100);
    EXPECT_DOUBLE_EQ(w->model(WaveLayerBase::Frequency), 0.03);
    h.moveSlider(s->fourierFactorSlider(), 50);
    EXPECT_EQ(store().integerForKey("C6S11SL_1_SndVal"), 50);
    EXPECT_EQ(s->sliderLabel()->text(), "50");
    ScreenTimer::advance(300);
    w->grab();
    EXPECT_EQ(w->drawnHarmonics(), 50);
    s->waveformSegmentedControlChanged(0);
    EXPECT_FALSE(s->harmonicsShown());
    EXPECT_EQ(s->formulaName(), "Calc6_sub11_pic01");
    s->waveformSegmentedControlChanged(2);
    EXPECT_TRUE(s->harmonicsShown());
    EXPECT_EQ(s->formulaName(), "Calc6_sub11_pic03");
    // Left on the sine and shown again, it starts as a new page: the
    // harmonics' controls in view until its first update.
    h.moveSlider(s->fourierFactorSlider(), 20.6);
    s->waveformSegmentedControlChanged(0);
    ASSERT_TRUE(s->showsAgainAsLeft());
    s->disappear(false);
    EXPECT_EQ(ScreenTimer::activeCount(), 0);
    EXPECT_EQ(s->fourierFactorSlider()->value(), 20);
    s->appear(false);
    EXPECT_TRUE(s->harmonicsShown());
    EXPECT_EQ(w->model(WaveLayerBase::FourierFactor), 0);
    ScreenTimer::advance(600);
    EXPECT_FALSE(s->harmonicsShown());
    EXPECT_EQ(w->model(WaveLayerBase::FourierFactor), 20);
    s->disappear(false);
    // Damaged: harmonics beyond 50 and an unknown waveform.
    store().setInteger(99, "C6S11SL_1_SndVal");
    store().setInteger(17, "Calc6Sub11SegControlWaveform");
    s = static_cast<Calc6ViewControllerSub11IPAD*>(h.restart());
    ScreenTimer::advance(900);
    EXPECT_EQ(s->sineWaveLayer()->model(WaveLayerBase::FourierFactor), 50);
    EXPECT_EQ(s->sineWaveLayer()->model(WaveLayerBase::Type), 0);
    EXPECT_EQ(s->formulaName(), "Calc6_sub11_pic01");
}

TEST(FourierScreen, FormulaClickZooms) {
    {
        ScreenHarness h;
        auto* s = h.open<Calc6ViewControllerSub11IPAD>();
        QTest::mouseClick(s->formulaImageView(), Qt::LeftButton);
        EXPECT_EQ(s->window()->findChildren<ohm::ZoomOverlay*>().size(), 1);
    }
    ScreenHarness h(ScreenHarness::Mode::Touch, ohm::Idiom::Phone);
    auto* s = h.open<Calc6ViewControllerSub11IPAD>();
    int posted = 0;
    auto seen = ohm::NotificationCenter::defaultCenter().observe("genericZoomNotification", [&](const ohm::Notification& n) {
        if (n.sender == s) ++posted;
    });
    QTest::mouseClick(s->formulaImageView(), Qt::LeftButton);
    EXPECT_EQ(posted, 1);
}

// In the Frequency group's pad host a sideways drag over the wave changes its
// frequency and leaves the page where it is; the same drag beside it turns it.
TEST(ScrollingWaveform, DragInThePadHostDoesNotTurnThePage) {
    ScreenHarness h;
    store().setInteger(5, "Calc6PreviousTool");
    auto* page = h.openWith([] { return ohm::makePadGroupPage(6); });
    page->window()->resize(1024, 768);
    h.settle();
    auto* s = page->findChild<Calc6ViewControllerSub6IPAD*>();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->isVisible());
    auto drag = [&](QWidget* to, int dx) {
        const QPointF a(400, 100), b(400 + dx, 102);
        QMouseEvent press(QEvent::MouseButtonPress, a, to->mapToGlobal(a), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(to, &press);
        QMouseEvent move(QEvent::MouseMove, b, to->mapToGlobal(b), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(to, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, b, to->mapToGlobal(b), Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(to, &release);
    };
    drag(s->scrollView()->viewport(), -200);
    EXPECT_EQ(store().integerForKey("Calc6PreviousTool"), 5);
    EXPECT_DOUBLE_EQ(s->scrollOffsetX(), 200);
    drag(s, -200);  // the page around the wave
    EXPECT_EQ(store().integerForKey("Calc6PreviousTool"), 6);
}
