#include <gtest/gtest.h>

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "ContractChecks.h"
#include "ScreenHarness.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "tools/led/CurrentScreens.h"
#include "tools/led/PwmWaveformView.h"

using ohm::ScreenTimer;
using ohm::test::ScreenHarness;

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

// The harness's: it leaves the manual clock on, as every test program runs.
using ohm::test::ManualClock;

QString result(CalculatorScreen* s) { return s->resultTextField(0)->text() + " " + s->resultUnitButton(0)->text(); }

void retype(ScreenHarness& h, ohm::TextField* f, const QString& text) {
    h.clear(f);
    h.type(f, text);
}

double opacity(QWidget* w) {
    auto* e = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
    return e ? e->opacity() : 1.0;
}

}  // namespace

TEST(LedConstantCurrent, SwitchCurrentAndTwoDecimals) {
    for (auto mode : {ScreenHarness::Mode::Mac, ScreenHarness::Mode::Touch}) {
        ScreenHarness h(mode);
        auto* s = h.open<Calc10ViewControllerSub4IPAD>();
        EXPECT_TRUE(s->switchClosed());
        EXPECT_EQ(result(s), "19.44 mA");
        EXPECT_EQ(s->resultText()->text(), "I = 19.44 mA");
        h.press(s->switchButton());
        EXPECT_FALSE(store().boolForKey("C10S4SwitchState"));
        EXPECT_EQ(result(s), "0.0 A");
        EXPECT_EQ(s->resultText()->text(), "I = 0.0 A");
        h.press(s->switchButton());
        // Two fraction digits at most: 36.125 is kept as 36.12.
        retype(h, s->textField(1), "36.125");
        EXPECT_EQ(s->textField(1)->text(), "36.12");
        EXPECT_EQ(h.storedText("C10S4TF_1_dVal"), "36.12");
        EXPECT_DOUBLE_EQ(h.storedDouble("C10S4TF_1_rVal"), 36.12);
        EXPECT_DOUBLE_EQ(s->value(1), 36.12);
        EXPECT_EQ(s->resultText()->text(), "I = 19.38 mA");
        // No resistor: a dash, never inf.
        retype(h, s->textField(1), "0");
        EXPECT_EQ(s->resultTextField(0)->text(), "–");
        EXPECT_EQ(s->resultText()->text(), "I = –");
        if (mode == ScreenHarness::Mode::Mac) {
            // 2.2 nΩ is below the field's units: written with a power of ten, never cut to 0.
            retype(h, s->textField(1), "2n2");
            h.endEditing(s->textField(1));
            EXPECT_EQ(s->textField(1)->text(), "2.2e-6");
            EXPECT_DOUBLE_EQ(h.storedDouble("C10S4TF_1_rVal"), 2.2e-9);
            EXPECT_DOUBLE_EQ(s->value(1), 2.2e-9);
            // The cut keeps the power of ten.
            retype(h, s->textField(1), "1.2345e-6");
            h.endEditing(s->textField(1));
            EXPECT_TRUE(s->textField(1)->text().startsWith("1.23e-")) << s->textField(1)->text().toStdString();
        }
        s = static_cast<Calc10ViewControllerSub4IPAD*>(h.restart());
        EXPECT_TRUE(s->switchClosed());
    }
}

TEST(LedConstantCurrent, ExampleKeepsTheUnitAndTheHintFadesOnItsOwnTimer) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc10ViewControllerSub4IPAD>();
    store().setInteger(3, "C10S4US_0");  // µA
    h.press(s->switchButton());
    s->exampleButtonPressed();
    EXPECT_EQ(store().integerForKey("C10S4US_0"), 3);
    EXPECT_EQ(s->resultTextField(0)->text(), "19444.44");  // still in µA
    EXPECT_TRUE(s->switchClosed());
    // The switch layers lie over the circuit, the tap target over the switch.
    EXPECT_FALSE(s->switchClosedView()->pixmap().isNull());
    EXPECT_EQ(s->switchClosedView()->geometry(), s->switchOpenedView()->geometry());
    EXPECT_TRUE(s->switchClosedView()->geometry().contains(s->switchButton()->geometry()));
    EXPECT_GT(s->switchButton()->width(), 10);
    EXPECT_EQ(opacity(s->tapOnSchematicToTextView()), 1.0);
    ScreenTimer::advance(2900);
    EXPECT_EQ(opacity(s->tapOnSchematicToTextView()), 1.0);
    h.close();  // gone before the fade: nothing of it runs later
    EXPECT_EQ(ScreenTimer::activeCount(), 0);
    ScreenTimer::advance(5000);
}

TEST(LedPwm, DutyCurrentWarningAndClampedSetting) {
    ScreenHarness h;
    auto* s = h.open<Calc10ViewControllerSub5IPAD>();
    EXPECT_EQ(s->dutyCycleLabel()->text(), "Duty Cycle: 0.50 (50%)");
    EXPECT_EQ(s->vfbLabel()->text(), "V<sub>FB</sub>: 100.0 mV");
    EXPECT_EQ(result(s), "33.33 mA");
    EXPECT_EQ(s->errorLabel()->text(), "");
    h.moveSlider(s->slider1(), -0.5);
    EXPECT_FLOAT_EQ(store().floatForKey("C10S5SL_1_SndVal"), -0.5f);
    EXPECT_EQ(s->dutyCycleLabel()->text(), "Duty Cycle: 0.25 (25%)");
    EXPECT_EQ(s->sineWaveLayer()->target().dutycycle, -0.5);
    h.moveSlider(s->slider1(), 1);
    retype(h, s->textField(1), "0.16");
    EXPECT_EQ(result(s), "1.25 A");
    EXPECT_FALSE(s->errorLabel()->text().isEmpty());
    retype(h, s->textField(1), "0");
    EXPECT_EQ(s->resultTextField(0)->text(), "–");
    EXPECT_FALSE(s->errorLabel()->text().isEmpty());

    // A damaged setting is held to the slider's range before anything uses it.
    for (float bad : {std::nanf(""), 7.0f, -3.0f}) {
        store().setFloat(bad, "C10S5SL_1_SndVal");
        s = static_cast<Calc10ViewControllerSub5IPAD*>(h.restart());
        const double want = std::isnan(bad) ? 0.0 : bad > 0 ? 1.0 : -1.0;
        EXPECT_DOUBLE_EQ(s->setting(), want);
        EXPECT_DOUBLE_EQ(s->slider1()->value(), want);
        EXPECT_FALSE(s->dutyCycleLabel()->text().contains("nan"));
    }
}

TEST(LedPwm, WaveAfterASecondGlidesAndNothingRunsAfterClosing) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = h.open<Calc10ViewControllerSub5IPAD>();
    auto* wave = s->sineWaveLayer();
    ASSERT_TRUE(wave);
    EXPECT_FALSE(wave->hasContent());
    ScreenTimer::advance(990);
    EXPECT_FALSE(wave->hasContent());
    ScreenTimer::advance(20);
    EXPECT_TRUE(wave->hasContent());
    EXPECT_EQ(wave->target().amplitude, 80);
    EXPECT_EQ(wave->target().frequency, 0.05);
    ScreenTimer::advance(300);
    EXPECT_FALSE(wave->isGliding());
    h.moveSlider(s->slider1(), 0.5);
    EXPECT_TRUE(wave->isGliding());
    ScreenTimer::advance(256);
    EXPECT_DOUBLE_EQ(wave->shown().dutycycle, 0.5);
    EXPECT_EQ(ScreenTimer::activeCount(), 0);  // idle: no frame timer

    // Closed within the first second: the pending update never runs.
    auto* again = static_cast<Calc10ViewControllerSub5IPAD*>(h.restart());
    ASSERT_TRUE(again->updateTimer()->isActive());
    h.close();
    EXPECT_EQ(ScreenTimer::activeCount(), 0);
    ScreenTimer::advance(3000);
}

TEST(LedPwm, SavedCalculationBringsBackTheSetting) {
    ScreenHarness h;
    auto* s = h.open<Calc10ViewControllerSub5IPAD>();
    h.moveSlider(s->slider1(), 0.3);
    const QString saved = ohm::test::contract::savedString(*s);
    h.moveSlider(s->slider1(), -0.8);
    s->returnFromFMHelper(saved);
    h.settle();
    EXPECT_NEAR(s->slider1()->value(), 0.3, 1e-6);
    EXPECT_EQ(s->dutyCycleLabel()->text(), "Duty Cycle: 0.65 (65%)");
}
