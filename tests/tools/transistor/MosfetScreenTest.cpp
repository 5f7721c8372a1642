#include <gtest/gtest.h>

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ScreenHarness.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/TextField.h"
#include "tools/transistor/MosfetScreen.h"

using ohm::test::ScreenHarness;

namespace {

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }
QString result(CalculatorScreen* s, int t) { return s->resultTextField(t)->text() + " " + s->resultUnitButton(t)->text(); }

}  // namespace

TEST(MosfetScreens, OnAndOffForBothChannels) {
    for (auto mode : {ScreenHarness::Mode::Mac, ScreenHarness::Mode::Touch}) {
        ScreenHarness h(mode);
        auto* n = h.open<Calc8ViewControllerSub8IPAD>();
        // Off when the key is absent: no current, VIN across the open switch.
        EXPECT_EQ(result(n, 0), "0.0 A");
        EXPECT_EQ(n->resultTextField(1)->text(), "6.0");
        QTest::mouseClick(n->tapHint(), Qt::LeftButton);
        EXPECT_EQ(store().integerForKey("MOSFETCalculationMethod"), 1);
        EXPECT_EQ(result(n, 0), "3.75 A");
        EXPECT_EQ(result(n, 1), "375.0 mV");
        EXPECT_EQ(result(n, 2), "21.09 W");
        auto* p = static_cast<Calc8ViewControllerSub9IPAD*>(h.openWith([] { return new Calc8ViewControllerSub9IPAD(); }));
        EXPECT_EQ(result(p, 0), "3.75 A");
        EXPECT_EQ(result(p, 1), "5.63 V");  // 5.625 V, half away from zero
        QTest::mouseClick(p->tapHint(), Qt::LeftButton);
        EXPECT_EQ(p->resultTextField(1)->text(), "0.0");
        store().removeObjectForKey("MOSFETCalculationMethod");
    }
}

TEST(MosfetScreens, SharedStateIsReadOnEveryAppearance) {
    ScreenHarness h;
    auto* n = h.open<Calc8ViewControllerSub8IPAD>();
    const QString off = n->resultTextField(0)->text();
    // The P-channel screen switches while this one stays in its slot.
    store().setInteger(1, "MOSFETCalculationMethod");
    n->disappear(false);
    n->appear(false);
    EXPECT_EQ(result(n, 0), "3.75 A");
    EXPECT_NE(n->resultTextField(0)->text(), off);
    store().setInteger(7, "MOSFETCalculationMethod");  // any number but 0 is on
    EXPECT_EQ(MosfetScreen::calculationMethod(), 1);
    store().removeObjectForKey("MOSFETCalculationMethod");
}

TEST(MosfetScreens, NoSeriesResistanceShowsDashes) {
    ScreenHarness h;
    store().setInteger(1, "MOSFETCalculationMethod");
    auto* p = h.open<Calc8ViewControllerSub9IPAD>();
    h.clear(p->textField(1));
    h.type(p->textField(1), "0");
    h.clear(p->textField(2));
    h.type(p->textField(2), "0");
    for (int t = 0; t < 4; ++t) EXPECT_EQ(p->resultTextField(t)->text(), QString::fromUtf8("–")) << t;
    store().removeObjectForKey("MOSFETCalculationMethod");
}
