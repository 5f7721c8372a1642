// The LED demonstration pages without results: what their buttons, pads and
// sliders light, what survives a restart, and what a new visit resets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "ScreenHarness.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Slider.h"
#include "tools/led/demos/LedDemoKit.h"
#include "tools/led/demos/LedDemoScreens.h"
#include "tools/led/demos/LiquidView.h"

using ohm::ScreenTimer;
using ohm::test::ScreenHarness;

namespace {
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }
// Whether an LED is lit, its picture showing the same at the label's size
// (the label scales what it is given to its contents).
bool lit(QLabel* led) {
    const bool on = led->property("lit").toBool();
    const QSize room = led->contentsRect().size() * led->devicePixelRatio();
    const auto shown = [room](const QImage& i) {
        return i.scaled(room, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const QImage want = QPixmap::fromImage(ohm::Resources::image(on ? "Calc4_LEDon" : "Calc4_LEDoff")).toImage();
    EXPECT_EQ(shown(led->pixmap().toImage()), shown(want));
    return on;
}

// Whether a switch is on, its picture showing the same.
bool switchedOn(QAbstractButton* b) {
    const bool on = b->property("on").toBool();
    const QImage want = LedDemo::switchImage(on).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(b->icon().pixmap(want.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), want);
    return on;
}

// The harness's: it leaves the manual clock on, as every test program runs.
using ohm::test::ManualClock;

void mouse(QWidget* w, QEvent::Type type, QPoint at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
}  // namespace

TEST(LedTouchSensor, HoldReleaseDragOffAndToggle) {
    ScreenHarness h;
    auto* s = h.open<Calc10ViewControllerSub9IPAD>();
    auto* pad = s->button();
    const QPoint inside = pad->rect().center(), outside(pad->width() + 40, pad->height() + 40);
    EXPECT_FALSE(lit(s->led01()));
    // Held: lit; released inside: dark.
    mouse(pad, QEvent::MouseButtonPress, inside);
    EXPECT_TRUE(lit(s->led01()));
    mouse(pad, QEvent::MouseButtonRelease, inside);
    EXPECT_FALSE(lit(s->led01()));
    // Dragged off and released outside: dark as well.
    mouse(pad, QEvent::MouseButtonPress, inside);
    mouse(pad, QEvent::MouseMove, outside);
    mouse(pad, QEvent::MouseButtonRelease, outside);
    EXPECT_FALSE(lit(s->led01()));
    // Released outside without a move first, and a cancelled press.
    mouse(pad, QEvent::MouseButtonPress, inside);
    mouse(pad, QEvent::MouseButtonRelease, outside);
    EXPECT_FALSE(lit(s->led01()));
    mouse(pad, QEvent::MouseButtonPress, inside);
    QEvent ungrab(QEvent::UngrabMouse);
    QApplication::sendEvent(pad, &ungrab);
    EXPECT_FALSE(lit(s->led01()));

    // The chip toggles at every tap; a new visit starts dark.
    h.press(s->at42button());
    EXPECT_TRUE(lit(s->led02()));
    h.press(s->at42button());
    EXPECT_FALSE(lit(s->led02()));
    h.press(s->at42button());
    mouse(pad, QEvent::MouseButtonPress, inside);
    EXPECT_TRUE(s->showsAgainAsLeft());
    s->disappear(false);
    EXPECT_FALSE(lit(s->led01()));
    s->appear(false);
    EXPECT_FALSE(lit(s->led02()));
    EXPECT_EQ(s->toggle(), 0);
    EXPECT_EQ(h.storedText("C10S9TF_FirstTime-V2"), "NO");
}

TEST(LedWaterLevel, FirstRunSlidersAndDamagedLevels) {
    ScreenHarness h;
    auto* s = h.open<Calc10ViewControllerSub10IPAD>();
    // Half full: LED 1, digit 4, 50 %.
    EXPECT_TRUE(lit(s->led(0)));
    EXPECT_FALSE(lit(s->led(1)));
    EXPECT_EQ(s->shownDigit(), 4);
    EXPECT_EQ(s->waterLevelLabel()->text(), "Water Level: 50%");
    h.moveSlider(s->slider(), 1.0);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(lit(s->led(i)));
    EXPECT_EQ(s->waterLevelLabel()->text(), "Water Level: 100%");
    s->Slider2ValueChanged(0.65);
    EXPECT_EQ(s->shownDigit(), 5);
    EXPECT_FLOAT_EQ(store().floatForKey("C10S10SliderValue2"), 0.65f);

    // Damaged stored levels: within 0..1 for LEDs, digit, labels, liquids and sliders.
    store().setFloat(std::numeric_limits<float>::quiet_NaN(), "C10S10SliderValue");
    store().setFloat(7.5f, "C10S10SliderValue2");
    auto* r = static_cast<Calc10ViewControllerSub10IPAD*>(h.restart());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(lit(r->led(i)));
    EXPECT_EQ(r->waterLevelLabel()->text(), "Water Level: 0%");
    EXPECT_EQ(r->shownDigit(), 9);
    EXPECT_EQ(r->waterLevelLabel2()->text(), "Water Level: 100%");
    EXPECT_EQ(r->slider2()->value(), 1.0);
    EXPECT_DOUBLE_EQ(r->aView()->state().leftUpPointY, r->aView()->height());
    EXPECT_DOUBLE_EQ(r->aView2()->state().leftUpPointY, 0);
}

TEST(LedWaterLevel, LiquidsFollowSlidersAndNeverRunUnseen) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc10ViewControllerSub10IPAD>();
    using LedDemo::LiquidView;
    LiquidView* v = s->aView();
    ASSERT_TRUE(v && s->aView2());
    EXPECT_EQ(LiquidView::runningCount(), 2);
    EXPECT_EQ(v->pathPoints(), 0);  // nothing drawn before the first tick
    ScreenTimer::advance(50);
    EXPECT_DOUBLE_EQ(v->state().a, 0.01);
    EXPECT_EQ(v->pathPoints(), v->width());
    // A new level shows at the next tick.
    const double before = v->state().leftUpPointY;
    s->SliderValueChanged(1.0);
    EXPECT_NE(v->state().leftUpPointY, before);
    ScreenTimer::advance(50);
    EXPECT_NEAR(v->state().leftUpPointY, 0, 1e-9);
    // A resized view draws over its new width and keeps its level's fraction.
    s->SliderValueChanged(0.5);
    v->resize(v->width() + 40, v->height() + 20);
    ScreenTimer::advance(50);
    EXPECT_EQ(v->pathPoints(), v->width());
    EXPECT_DOUBLE_EQ(v->state().leftUpPointY, v->height() / 2.0);

    // Leaving stops and drops the pair; every visit makes exactly one per tank.
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(s->showsAgainAsLeft());
        s->disappear(false);
        ASSERT_EQ(ScreenTimer::activeCount(), 0);
        ASSERT_EQ(LiquidView::runningCount(), 0);
        s->appear(false);
        ASSERT_EQ(LiquidView::runningCount(), 2);
    }
    EXPECT_EQ(s->findChildren<LiquidView*>().size(), 2);
    // Hidden, the liquids pause; shown again, they go on.
    s->hide();
    EXPECT_EQ(ScreenTimer::activeCount(), 0);
    s->show();
    EXPECT_EQ(LiquidView::runningCount(), 2);
}

TEST(LedTwilightSwitch, ButtonsFadeAndNoFadeAfterTheScreenGoes) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc10ViewControllerSub11IPAD>();
    EXPECT_TRUE(lit(s->led01()));
    EXPECT_TRUE(lit(s->led02()));
    h.press(s->button01());
    EXPECT_FALSE(lit(s->led01()));
    EXPECT_FALSE(s->flashlight01()->property("on").toBool());
    h.press(s->button02());
    EXPECT_FALSE(lit(s->led02()));
    EXPECT_TRUE(s->flashlight02()->property("on").toBool());
    // The fade waits five seconds.
    EXPECT_TRUE(s->fadeTimer()->isActive());
    ScreenTimer::advance(4990);
    EXPECT_EQ(s->flashlightInfoText()->graphicsEffect(), nullptr);
    ScreenTimer::advance(20);
    EXPECT_NE(s->flashlightInfoText()->graphicsEffect(), nullptr);
    // A new visit starts over: both LEDs lit, the fade scheduled anew; leaving cancels it.
    EXPECT_TRUE(s->showsAgainAsLeft());
    s->disappear(false);
    EXPECT_FALSE(s->fadeTimer()->isActive());
    s->appear(false);
    EXPECT_EQ(s->toggle01(), 1);
    EXPECT_EQ(s->toggle02(), 0);
    EXPECT_TRUE(lit(s->led01()) && lit(s->led02()));
    EXPECT_TRUE(s->fadeTimer()->isActive());
    // Destroyed while waiting: nothing is left to fire.
    h.close();
    EXPECT_EQ(ScreenTimer::activeCount(), 0);
    ScreenTimer::advance(6000);
}

TEST(LedSevenSegment, SwitchesSliderAndDamagedCode) {
    ScreenHarness h;
    auto* s = h.open<Calc10ViewControllerSub12IPAD>();
    EXPECT_EQ(s->switchValue(), 0);
    EXPECT_EQ(s->binaryLabel()->text(), "0000b");
    h.press(s->switchButton(1));
    h.press(s->switchButton(3));
    EXPECT_EQ(s->switchValue(), 10);
    EXPECT_EQ(s->shownPicture(), "Calc33_sub06_number_blank");
    EXPECT_EQ(s->binaryLabel()->text(), "1010b");
    EXPECT_EQ(s->slider()->value(), 10);
    h.press(s->switchButton(3));
    EXPECT_EQ(s->shownPicture(), "Calc33_sub06_number2");
    s->sliderValueChanged(9.9);
    EXPECT_EQ(s->switchValue(), 9);
    for (int t = 0; t < 4; ++t) EXPECT_EQ(switchedOn(s->switchButton(t)), t == 0 || t == 3) << t;
    EXPECT_EQ(store().integerForKey("C10S12SwitchValue"), 9);
    // Let go between two codes and shown again, the slider stands on its code as on a new page.
    h.moveSlider(s->slider(), 6.6);
    EXPECT_EQ(s->switchValue(), 6);
    ASSERT_TRUE(s->showsAgainAsLeft());
    s->disappear(false);
    s->appear(false);
    EXPECT_EQ(s->slider()->value(), 6);
    for (auto [stored, code] : {std::pair{-3, 0}, {99, 15}}) {
        store().setInteger(stored, "C10S12SwitchValue");
        auto* r = static_cast<Calc10ViewControllerSub12IPAD*>(h.restart());
        EXPECT_EQ(r->switchValue(), code);
        EXPECT_EQ(r->slider()->value(), code);
        EXPECT_EQ(r->binaryLabel()->text(), code ? "1111b" : "0000b");
        EXPECT_FALSE(r->ledDisplay()->pixmap().isNull());
    }
}

TEST(LedBarDisplay, ModesVoltageRestartAndDamagedVoltage) {
    ScreenHarness h;
    auto* s = h.open<Calc10ViewControllerSub13IPAD>();
    EXPECT_EQ(s->modeLabel()->text(), "Bar Mode");
    EXPECT_EQ(s->vSigLabel()->text(), "VSIG = 0.0 V");
    h.moveSlider(s->slider(), 2.3);
    for (int t = 0; t < 10; ++t) EXPECT_EQ(s->ledLit(t), t < 4) << t;
    h.press(s->switchButton());
    EXPECT_EQ(s->modeLabel()->text(), "Dot Mode");
    for (int t = 0; t < 10; ++t) EXPECT_EQ(s->ledLit(t), t == 3) << t;
    auto* r = static_cast<Calc10ViewControllerSub13IPAD*>(h.restart());
    EXPECT_EQ(r->modeLabel()->text(), "Dot Mode");
    EXPECT_EQ(r->vSigLabel()->text(), "VSIG = 2.3 V");
    store().setFloat(50.0f, "C10S13SliderValue");
    r = static_cast<Calc10ViewControllerSub13IPAD*>(h.restart());
    EXPECT_EQ(r->vSigLabel()->text(), "VSIG = 5.1 V");
    EXPECT_TRUE(r->ledLit(9));
}

