#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <utility>

#include "RepaintCheck.h"
#include "ScreenHarness.h"
#include "platform/foundation/AppState.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TextField.h"
#include "tools/capcharge/ChargingCurveView.h"
#include "tools/capcharge/ChargingScreen.h"
#include "TestClock.h"

using ohm::test::ScreenHarness;

namespace {
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }
}  // namespace

TEST(ChargingCapacitor, ExampleCurveLabelsBothDirections) {
    ScreenHarness h;
    auto* s = h.open<Calc35ViewControllerSub1IPAD>();
    ChargingCurveView* c = s->curveView();
    c->resize(700, 320);
    EXPECT_DOUBLE_EQ(c->tau(), 1e-4);
    EXPECT_EQ(c->timeLabels(), QStringList({"1τ\n100 µs", "2τ\n200 µs", "3τ\n300 µs", "4τ\n400 µs", "5τ\n500 µs"}));
    EXPECT_EQ(c->voltageLabels(), QStringList({"0 V", "3.2 V", "4.3 V", "4.8 V", "4.9 V", "5 V"}));
    EXPECT_EQ(c->percentLabels(), QStringList({"0%", "63%", "86%", "95%", "98%", "99%", "99.8%"}));
    EXPECT_EQ(s->formulaName(), "Calc35Sub1_pic03-u");

    s->triggerSegmentedControlChanged(1);
    EXPECT_EQ(store().integerForKey("C35S1SegControl"), 1);
    EXPECT_TRUE(c->shouldRampDown());
    EXPECT_EQ(c->voltageLabels(), QStringList({"5 V", "1.8 V", "676.7 mV", "248.9 mV", "91.6 mV", "33.7 mV"}));
    EXPECT_EQ(c->percentLabels(), QStringList({"100%", "37%", "14%", "5%", "2%", "1%", "0.2%"}));
    EXPECT_EQ(s->formulaName(), "Calc35Sub1_pic04-u");
    // The formula picture is there for either voltage letter.
    for (const char* letter : {"U", "V"}) {
        store().setString(letter, "VoltageCharacterType");
        s->triggerSegmentedControlChanged(1);
        ohm::test::runFor(300);
        auto* formula = s->findChild<QLabel*>("formulaImage01");
        ASSERT_NE(formula, nullptr);
        EXPECT_FALSE(formula->property("image").value<QImage>().isNull()) << letter;
    }
    store().setString("U", "VoltageCharacterType");
    // The fades end on the discharging circuit alone.
    ohm::test::runFor(1100);
    EXPECT_TRUE(s->circuit(true)->isVisibleTo(s));
    EXPECT_FALSE(s->circuit(false)->isVisibleTo(s));

    // The direction survives a restart with its control.
    s = static_cast<Calc35ViewControllerSub1IPAD*>(h.restart());
    EXPECT_TRUE(s->curveView()->shouldRampDown());
    EXPECT_EQ(s->triggerSegmentedControl()->selectedSegmentIndex(), 1);
    // The example goes back to charging.
    s->exampleButtonPressed();
    EXPECT_FALSE(s->curveView()->shouldRampDown());
    EXPECT_EQ(s->triggerSegmentedControl()->selectedSegmentIndex(), 0);
}

// Every τ step's percentage is drawn inside the view, none on another nor
// on the time labels below the plot, charging and discharging, on a pad's
// and a phone's width.
TEST(ChargingCapacitor, PercentLabelsStandApart) {
    ScreenHarness h;
    auto* s = h.open<Calc35ViewControllerSub1IPAD>();
    ChargingCurveView* c = s->curveView();
    for (int width : {360, 700, 1100})
        for (bool down : {false, true}) {
            SCOPED_TRACE(std::to_string(width) + (down ? " discharging" : " charging"));
            c->resize(width, 280);
            c->setCurve(1e-4, 5, down);
            const std::vector<QRectF> boxes = c->percentBoxes();
            ASSERT_EQ(boxes.size(), 7u);
            for (size_t i = 0; i < boxes.size(); ++i) {
                EXPECT_TRUE(QRectF(c->rect()).contains(boxes[i])) << i;
                EXPECT_LE(boxes[i].bottom(), c->height() - 40) << i;  // the time labels' top
                for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " " << j;
            }
        }
}

TEST(ChargingCapacitor, RefusalsAndReadOut) {
    ScreenHarness h;
    auto* s = h.open<Calc35ViewControllerSub1IPAD>();
    ChargingCurveView* c = s->curveView();
    c->resize(710, 320);
    // A press in the middle of the plot reads 2.5 τ.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50 + 600 / 2.0, 150), QPointF(), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(c, &press);
    EXPECT_EQ(c->readOut(), "4.6 V\n(250 µs)");
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(350, 150), QPointF(), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(c, &release);
    EXPECT_EQ(c->readOut(), "");

    h.clear(s->textField(1));
    EXPECT_EQ(c->message(), "τ is zero. Diagram cannot be created.");
    // A zero voltage is named first, with the letter of the setting.
    h.clear(s->textField(3));
    EXPECT_EQ(c->message(), "Uin is zero. Diagram cannot be created.");
    h.type(s->textField(1), "1");
    h.type(s->textField(3), "12");
    EXPECT_EQ(c->message(), "");
    EXPECT_EQ(c->voltageLabels().last(), "11.9 V");
}

TEST(ChargingCapacitor, HugeValuesKeepShortAxisLabels) {
    ScreenHarness h;
    auto* s = h.open<Calc35ViewControllerSub1IPAD>();
    ChargingCurveView* c = s->curveView();
    c->resize(700, 320);
    struct Case {
        double tau, vin;
    } cases[] = {{1e30, 5}, {1e-4, 1e30}, {1e300, 1e300}, {1e-30, 1e-30}};
    for (const Case& k : cases) {
        c->setCurve(k.tau, k.vin, false);
        for (const QString& l : c->timeLabels() + c->voltageLabels()) {
            EXPECT_LE(l.size(), 14) << l.toStdString();
            EXPECT_FALSE(l.contains("nan") || l.contains("inf")) << l.toStdString();
        }
        EXPECT_EQ(c->message(), "");
    }
    // A τ of days reads in days with its blank; past a million days in seconds with a power of ten.
    ohm::AppState::setLanguageCode("de");
    c->setCurve(1e5, 5, false);
    EXPECT_EQ(c->timeLabels().first(), "1τ\n1.2 Tage");
    c->setCurve(1e16 / 5, 5, false);
    EXPECT_EQ(c->timeLabels().last(), "5τ\n1e16 s");
    ohm::AppState::setLanguageCode("en");
    // One unit along the axis: 1τ just under a second is not "1000 ms" beside "2 s".
    c->setCurve(0.99999, 5, false);
    EXPECT_EQ(c->timeLabels(), QStringList({"1τ\n1000 ms", "2τ\n2000 ms", "3τ\n3000 ms", "4τ\n4000 ms", "5τ\n5000 ms"}));
}

// A new τ or V0 repaints the labels alone (a new τ alone its time labels, a
// new V0 alone its voltages): what that repaint leaves equals the whole plot
// drawn afresh, longer labels giving way to shorter ones and back, charging
// and discharging.
TEST(ChargingCapacitor, NewValueRepaintLeavesTheWholePlot) {
    for (bool down : {false, true}) {
        ChargingCurveView c;
        c.resize(700, 320);
        c.setCurve(1e-4, 5, down);
        c.show();
        for (const auto& [tau, vin] : {std::pair{123.456e-3, 12345.0}, std::pair{2e-6, 12345.0}, std::pair{2e-6, 1.0},
                                       std::pair{3.3, 47.0}, std::pair{3.3e-9, 47.0}, std::pair{3.3e-9, 0.5}}) {
            const auto r = ohm::test::repaintAfter(&c, [&, tau = tau, vin = vin] { c.setCurve(tau, vin, down); });
            ASSERT_FALSE(r.painted.isEmpty());
            EXPECT_NE(r.painted, QRegion(c.rect()));  // the plot's lines stay
            EXPECT_EQ(r.left, r.fresh) << down << " " << tau << " " << vin;
        }
    }
}
