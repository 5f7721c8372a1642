#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include <functional>

#include "ScreenHarness.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/SegmentedControl.h"
#include "tools/logic/GateScreens.h"
#include "TestClock.h"

using ohm::test::ScreenHarness;

namespace {

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

using Open = std::function<GateScreen*(ScreenHarness&)>;
template <class S>
Open opener() {
    return [](ScreenHarness& h) -> GateScreen* { return h.open<S>(); };
}

const std::vector<std::pair<Open, int>>& allGates() {
    // with the output for both inputs at 0
    static const std::vector<std::pair<Open, int>> v = {
        {opener<Calc34ViewControllerSub2IPAD>(), 0}, {opener<Calc34ViewControllerSub3IPAD>(), 1},
        {opener<Calc34ViewControllerSub4IPAD>(), 0}, {opener<Calc34ViewControllerSub5IPAD>(), 0},
        {opener<Calc34ViewControllerSub6IPAD>(), 1}, {opener<Calc34ViewControllerSub7IPAD>(), 1},
        {opener<Calc34ViewControllerSub8IPAD>(), 0}, {opener<Calc34ViewControllerSub9IPAD>(), 1}};
    return v;
}

void settleFade(ScreenHarness& h) {
    for (int i = 0; i < 40; ++i) h.settle();
    ohm::test::runFor(300);
}

}  // namespace

TEST(LogicGateScreens, FirstVisitAndEveryToggleFollowTheTruthTable) {
    int n = 2;
    for (const auto& [open, q00] : allGates()) {
        SCOPED_TRACE(n);
        ScreenHarness h;
        GateScreen* s = open(h);
        EXPECT_EQ(store().integerForKey("Calc34_Component_LogicGates"), n - 1);
        EXPECT_EQ(s->standardControl()->selectedSegmentIndex(), 0);
        EXPECT_EQ(s->shownInput(1), 0);
        EXPECT_EQ(s->shownOutput(), q00);
        // every input combination through clicks
        for (int combo = 1; combo < (1 << s->inputCount()); ++combo) {
            const int a = s->inputCount() == 2 ? (combo >> 1) & 1 : combo & 1, b = combo & 1;
            if (s->shownInput(1) != a) h.press(s->inputButton(1));
            if (s->inputCount() == 2 && s->shownInput(2) != b) h.press(s->inputButton(2));
            EXPECT_EQ(s->shownInput(1), a);
            EXPECT_EQ(s->shownOutput(), int(LogicCircuits::gate(s->gate(), a, b))) << "inputs " << a << b;
            EXPECT_EQ(store().integerForKey(s->inputKey(1).toStdString()), a);
        }
        ++n;
    }
}

TEST(LogicGateScreens, StandardIsSharedAndBadValuesAreWrittenBack) {
    ScreenHarness h;
    auto* orGate = h.open<Calc34ViewControllerSub5IPAD>();
    settleFade(h);
    EXPECT_DOUBLE_EQ(orGate->symbolOpacity(0), 1.0);
    h.press(orGate->standardControl()->segment(2));
    EXPECT_EQ(store().integerForKey("Calc34Standard"), 2);
    settleFade(h);
    EXPECT_DOUBLE_EQ(orGate->symbolOpacity(2), 1.0);
    EXPECT_DOUBLE_EQ(orGate->symbolOpacity(0), 0.0);
    h.close();

    ScreenHarness h2;
    store().setInteger(2, "Calc34Standard");
    auto* nor = h2.open<Calc34ViewControllerSub7IPAD>();
    EXPECT_EQ(nor->standardControl()->selectedSegmentIndex(), 2);
    h2.close();

    // Standards outside 0..2 show IEC; input 1 of a two-input gate becomes 1, every other input 0.
    struct Case { Open open; int n; long long standard, in1, in2, want1, want2; };
    const Case cases[] = {{opener<Calc34ViewControllerSub4IPAD>(), 4, 3, 2, -1, 1, 0},
                          {opener<Calc34ViewControllerSub8IPAD>(), 8, -1, -1, 7, 1, 0},
                          {opener<Calc34ViewControllerSub2IPAD>(), 2, 3, 2, 0, 0, 0},
                          {opener<Calc34ViewControllerSub3IPAD>(), 3, 1, -1, 0, 0, 0},
                          {opener<Calc34ViewControllerSub6IPAD>(), 6, 2, (1LL << 32) + 1, (1LL << 32), 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        ScreenHarness hc;
        const std::string k1 = "Calc34_" + std::to_string(c.n) + "InputState1";
        const std::string k2 = "Calc34_" + std::to_string(c.n) + "InputState2";
        store().setInteger(c.standard, "Calc34Standard");
        store().setInteger(c.in1, k1);
        store().setInteger(c.in2, k2);
        GateScreen* s = c.open(hc);
        const long long wantStandard = c.standard >= 0 && c.standard <= 2 ? c.standard : 0;
        EXPECT_EQ(store().integerForKey("Calc34Standard"), wantStandard);
        EXPECT_EQ(s->standardControl()->selectedSegmentIndex(), int(wantStandard));
        EXPECT_EQ(store().integerForKey(k1), c.want1);
        EXPECT_EQ(s->shownInput(1), int(c.want1));
        EXPECT_EQ(store().integerForKey(k2), c.want2);
    }
}

TEST(LogicGateScreens, InputsBelongToTheirScreenAndZoomShowsTheStrip) {
    ScreenHarness h;
    auto* andGate = h.open<Calc34ViewControllerSub4IPAD>();
    h.press(andGate->inputButton(2));
    h.press(andGate->inputButton(1));
    EXPECT_EQ(andGate->shownOutput(), 1);
    h.press(andGate->inputButton(1));
    EXPECT_EQ(andGate->shownOutput(), 0);
    const QImage strip = andGate->zoomImage(true);
    ASSERT_FALSE(strip.isNull());
    EXPECT_GT(strip.width(), 140);  // inputs, symbol and output
    EXPECT_FALSE(andGate->zoomImage(false).isNull());
    auto* again = static_cast<GateScreen*>(h.restart());
    EXPECT_EQ(again->shownInput(2), 1);
    h.close();
    ScreenHarness h2;
    auto* xorGate = h2.open<Calc34ViewControllerSub8IPAD>();
    EXPECT_EQ(xorGate->shownInput(2), 0);  // its own keys
}
