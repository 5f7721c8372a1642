// The spectrum, light barrier and off delay: their departures from the
// template (switch states, animations, the discharge chain) in both modes.
#include <gtest/gtest.h>

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <limits>

#include "ContractChecks.h"
#include "ScreenHarness.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "tools/led/demos/BarrierView.h"
#include "tools/led/demos/LedCalcScreens.h"
#include "tools/led/demos/SpectrumView.h"
#include "TestClock.h"

using ohm::ScreenTimer;
using ohm::test::ScreenHarness;
namespace contract = ohm::test::contract;

namespace {
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }
bool lit(QLabel* led) { return led->property("lit").toBool(); }
QString plain(QLabel* l) { return l->text().remove("<sub>").remove("</sub>"); }
double opacity(QWidget* w) {
    auto* e = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
    return e ? e->opacity() : 1.0;
}
// The harness's: it leaves the manual clock on, as every test program runs.
using ohm::test::ManualClock;
}  // namespace

TEST(LedSpectrum, MarkerTextRestartAndSavedWavelength) {
    ScreenHarness h;
    auto* s = h.open<Calc10ViewControllerSub7IPAD>();
    EXPECT_EQ(s->wavelengthField()->text(), "550.0 nm");
    auto* v = s->spectrum();
    h.moveSlider(s->slider1(), 400);
    EXPECT_EQ(v->marker()->x(), int(v->bandX0()));
    h.moveSlider(s->slider1(), 740);
    EXPECT_EQ(v->marker()->x(), int(v->bandX0() + v->bandWidth()));
    EXPECT_EQ(s->wavelengthField()->text(), "740.0 nm");
    EXPECT_EQ(v->findChildren<QWidget*>().size(), 1);  // one marker, however often it moved
    const QString saved = contract::savedString(*s);
    auto* r = static_cast<Calc10ViewControllerSub7IPAD*>(h.restart());
    EXPECT_EQ(r->wavelengthField()->text(), "740.0 nm");
    h.moveSlider(r->slider1(), 450);
    r->returnFromFMHelper(saved);
    EXPECT_EQ(r->wavelengthField()->text(), "740.0 nm");
    EXPECT_EQ(r->slider1()->value(), 740);
    // A damaged wavelength: within the slider's range.
    for (auto [stored, text] : {std::pair{std::numeric_limits<float>::quiet_NaN(), "400.0 nm"}, {900.0f, "740.0 nm"}}) {
        store().setFloat(stored, "C10S7SL_1_SndVal");
        r = static_cast<Calc10ViewControllerSub7IPAD*>(h.restart());
        EXPECT_EQ(r->wavelengthField()->text(), text);
    }
    r->exampleButtonPressed();
    EXPECT_EQ(r->wavelengthField()->text(), "550.0 nm");
}

TEST(LedSpectrum, PhoneMarkerStaysWhileThePictureMoves) {
    for (auto [width, x] : {std::pair{320, 70}, {375, 90}, {414, 90}}) {
        ScreenHarness h(ScreenHarness::Mode::Touch, ohm::Idiom::Phone);
        ohm::DeviceProfile::current().width = width;
        auto* s = h.open<Calc10ViewControllerSub7IPAD>();
        auto* v = s->spectrum();
        double lastOffset = 1e9;
        for (double nm : {400.0, 550.0, 740.0}) {
            h.moveSlider(s->slider1(), nm);
            EXPECT_EQ(v->marker()->x(), x) << width << " " << nm;
            // The picture's band puts the wavelength under the marker.
            EXPECT_NEAR(v->bandX0() + (s->slider1()->value() - 400) * v->bandWidth() / 340, x, 1e-9);
            EXPECT_LT(v->imageOffset(), lastOffset);
            lastOffset = v->imageOffset();
        }
        EXPECT_EQ(v->findChildren<QWidget*>().size(), 1);
    }
}

class LedBarrier : public ::testing::TestWithParam<ScreenHarness::Mode> {};

TEST_P(LedBarrier, ExampleSwitchesAndNoDivider) {
    ScreenHarness h(GetParam());
    auto* s = h.open<Calc10ViewControllerSub8IPAD>();
    EXPECT_EQ(plain(s->vrefLabel()), "UREF = 6.00V");
    EXPECT_EQ(plain(s->vceResultLabel()), "UCE = 400.00mV");
    EXPECT_FALSE(lit(s->led01()));
    EXPECT_EQ(s->irLabel()->text(), "IR LED = ON");
    EXPECT_FALSE(store().boolForKey("C10S8BarrierSwitchState"));
    // The barrier grows into the beam: 12 V, lit.
    s->doBarrierSwitchAction(true);
    EXPECT_EQ(plain(s->vceResultLabel()), "UCE = 12.00V");
    EXPECT_TRUE(lit(s->led01()));
    EXPECT_EQ(s->barrierView()->targetScale(), 1.0);
    // The IR LED's switch under the barrier changes neither.
    h.press(s->switchButton());
    EXPECT_FALSE(s->switchState());
    EXPECT_EQ(s->irLabel()->text(), "IR LED = OFF");
    EXPECT_FALSE(store().boolForKey("C10S8SwitchState"));
    EXPECT_EQ(plain(s->vceResultLabel()), "UCE = 12.00V");
    EXPECT_TRUE(lit(s->led01()));
    // Both states survive a restart.
    s = static_cast<Calc10ViewControllerSub8IPAD*>(h.restart());
    EXPECT_FALSE(s->switchState());
    EXPECT_TRUE(s->barrierState());
    EXPECT_TRUE(static_cast<ohm::Switch*>(s->barrierSwitch())->isOn());
    // No divider: a dash, and the LED dark.
    for (int k : {1, 2}) {
        h.clear(s->textField(k));
        h.type(s->textField(k), "0");
    }
    EXPECT_EQ(plain(s->vrefLabel()), "UREF = –");
    EXPECT_FALSE(lit(s->led01()));
    EXPECT_FALSE(s->vrefLabel()->text().contains("nan"));
}

INSTANTIATE_TEST_SUITE_P(Modes, LedBarrier, ::testing::Values(ScreenHarness::Mode::Mac, ScreenHarness::Mode::Touch));

TEST(LedBarrierSaved, MillivoltsAndBothSwitchStatesComeBack) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    store().setString("V", "VoltageCharacterType");
    auto* s = h.open<Calc10ViewControllerSub8IPAD>();
    h.clear(s->textField(3));
    h.type(s->textField(3), "400");
    ASSERT_TRUE(h.pressKey(s->textField(3), "mV"));
    EXPECT_EQ(plain(s->vceResultLabel()), "VCE = 400.00mV");
    s->doBarrierSwitchAction(true);
    const QString saved = contract::savedString(*s);
    // Changed: the unit back to V, the IR LED off, the barrier out.
    ASSERT_TRUE(h.pressKey(s->textField(3), "V"));
    h.press(s->switchButton());
    s->doBarrierSwitchAction(false);
    EXPECT_EQ(s->barrierView()->targetScale(), 0.0);
    s->returnFromFMHelper(saved);
    h.settle();
    EXPECT_EQ(s->unitButton(3)->text(), "mV");
    EXPECT_DOUBLE_EQ(s->value(3), 0.4);
    EXPECT_TRUE(s->switchState());
    EXPECT_TRUE(s->barrierState());
    EXPECT_EQ(s->barrierView()->targetScale(), 1.0);
    EXPECT_TRUE(static_cast<ohm::Switch*>(s->barrierSwitch())->isOn());
    EXPECT_EQ(s->irLabel()->text(), "IR LED = ON");
    EXPECT_EQ(plain(s->vceResultLabel()), "VCE = 12.00V");
    // The closed switch fades in over the open one.
    ohm::test::runFor(1000);
    EXPECT_EQ(opacity(s->switchOpened()), 0.0);
    EXPECT_EQ(opacity(s->switchClosed()), 1.0);
    h.press(s->switchButton());  // IR LED off under the barrier: still 12 V
    EXPECT_EQ(plain(s->vceResultLabel()), "VCE = 12.00V");
    store().setString("U", "VoltageCharacterType");
}

class LedOffDelay : public ::testing::TestWithParam<ScreenHarness::Mode> {};

TEST_P(LedOffDelay, DischargeChainOnTheTestClock) {
    ManualClock clock;
    ScreenHarness h(GetParam());
    auto* s = h.open<Calc10ViewControllerSub14IPAD>();
    EXPECT_EQ(s->c1Voltage()->text(), "0.00V");
    EXPECT_EQ(s->rLabel(0)->text(), QString::fromUtf8("10 kΩ"));
    EXPECT_EQ(s->rLabel(1)->text(), QString::fromUtf8("100 µF"));
    h.press(s->switchButton());
    EXPECT_EQ(s->c1Voltage()->text(), "11.88V");
    EXPECT_EQ(s->ledOpacity(), 1);
    EXPECT_FALSE(s->timer01()->isActive());
    h.press(s->switchButton());
    ScreenTimer::advance(100);  // first tick: V0
    EXPECT_EQ(s->c1Voltage()->text(), "11.88V");
    ScreenTimer::advance(800);  // t = 0.8 s: still full
    EXPECT_EQ(s->ledOpacity(), 1);
    ScreenTimer::advance(100);  // t = 0.9 s
    EXPECT_EQ(s->c1Voltage()->text(), "4.83V");
    EXPECT_NEAR(s->ledOpacity(), 0.93, 0.005);
    ScreenTimer::advance(700);  // t = 1.6 s
    EXPECT_EQ(s->c1Voltage()->text(), "2.40V");
    EXPECT_EQ(s->ledOpacity(), 0);
    ScreenTimer::advance(3400);  // t = 5.0 s, the last tick
    EXPECT_EQ(s->c1Voltage()->text(), "80.05mV");
    ScreenTimer::advance(1000);
    EXPECT_FALSE(s->timer01()->isActive());
    EXPECT_EQ(s->c1Voltage()->text(), "80.05mV");

    // On again mid-discharge: V0 and full light, no timer.
    h.press(s->switchButton());
    h.press(s->switchButton());
    ScreenTimer::advance(500);
    h.press(s->switchButton());
    EXPECT_EQ(s->c1Voltage()->text(), "11.88V");
    EXPECT_EQ(s->ledOpacity(), 1);
    EXPECT_FALSE(s->timer01()->isActive());
    // An input during a discharge resets it.
    h.press(s->switchButton());
    ScreenTimer::advance(300);
    h.type(s->textField(1), "0");
    EXPECT_FALSE(s->switchOn());
    EXPECT_FALSE(s->timer01()->isActive());
    EXPECT_EQ(s->c1Voltage()->text(), "0.00V");
    EXPECT_EQ(s->ledOpacity(), 0);
    // Hidden mid-discharge: nothing left running.
    h.press(s->switchButton());
    h.press(s->switchButton());
    ScreenTimer::advance(200);
    s->hide();
    EXPECT_EQ(ScreenTimer::activeCount(), 0);
    s->show();
    EXPECT_EQ(s->c1Voltage()->text(), "0.00V");
}

INSTANTIATE_TEST_SUITE_P(Modes, LedOffDelay, ::testing::Values(ScreenHarness::Mode::Mac, ScreenHarness::Mode::Touch));

TEST(LedOffDelayDamaged, NoVoltageNoLightNoChain) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc10ViewControllerSub14IPAD>();
    for (double r1 : {-100.0, std::numeric_limits<double>::quiet_NaN()}) {
        store().setDouble(r1, "C10S14TF_1_rVal");
        s = static_cast<Calc10ViewControllerSub14IPAD*>(h.restart());
        h.press(s->switchButton());
        EXPECT_EQ(s->c1Voltage()->text(), QString::fromUtf8("–")) << r1;
        EXPECT_EQ(s->ledOpacity(), 0);
        h.press(s->switchButton());
        EXPECT_FALSE(s->timer01()->isActive()) << r1;
    }
    // Five time constants below one tick: dark at the first tick, then the end.
    store().setDouble(10, "C10S14TF_1_rVal");
    s = static_cast<Calc10ViewControllerSub14IPAD*>(h.restart());
    h.press(s->switchButton());
    h.press(s->switchButton());
    ScreenTimer::advance(100);
    EXPECT_EQ(s->c1Voltage()->text(), "0.00V");
    EXPECT_EQ(s->ledOpacity(), 0);
    ScreenTimer::advance(200);
    EXPECT_FALSE(s->timer01()->isActive());
}
