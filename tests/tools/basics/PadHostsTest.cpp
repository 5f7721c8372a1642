#include <gtest/gtest.h>

#include <QLabel>
#include <QAbstractButton>
#include <QScrollArea>

#include "ScreenHarness.h"
#include "core/services/ScreenFactory.h"
#include "platform/foundation/AppState.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TextField.h"
#include "tools/basics/attenuators/PadHosts.h"
#include "tools/basics/attenuators/PadScreens.h"

using ohm::test::ScreenHarness;

namespace {

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

void typeInto(ScreenHarness& h, ohm::TextField* f, const QString& text) {
    h.clear(f);
    if (!text.isEmpty()) h.type(f, text);
}

}  // namespace

TEST(PadHosts, FirstVisitShowsPadOneAndASwitchIsRemembered) {
    ScreenHarness h;
    auto* host = h.open<Calc1ViewControllerSub7IPAD>();
    EXPECT_EQ(host->shownNumber(), 1);
    EXPECT_NE(dynamic_cast<Calc1ViewControllerSub7aIPAD*>(host->shownScreen()), nullptr);
    EXPECT_EQ(store().integerForKey("C1S7PreviousCalc"), 1);
    EXPECT_FALSE(h.stored("C1S7SegmentedControl"));
    EXPECT_TRUE(host->shownScreen()->isOnDisplay());
    EXPECT_EQ(host->segmentedControl()->titleForSegment(2), "T pad 3");

    h.press(host->segmentedControl()->segment(2));
    EXPECT_EQ(host->shownNumber(), 3);
    EXPECT_NE(dynamic_cast<Calc1ViewControllerSub7cIPAD*>(host->shownScreen()), nullptr);
    EXPECT_EQ(store().integerForKey("C1S7SegmentedControl"), 2);
    EXPECT_EQ(store().integerForKey("C1S7PreviousCalc"), 3);
    EXPECT_TRUE(host->shownScreen()->isOnDisplay());

    host = static_cast<Calc1ViewControllerSub7IPAD*>(h.restart());
    EXPECT_EQ(host->shownNumber(), 3);
    EXPECT_EQ(host->segmentedControl()->selectedSegmentIndex(), 2);
    // The other tool keeps its own choice.
    ScreenHarness other;
    store().setInteger(2, "C1S8PreviousCalc");
    auto* pi = other.open<Calc1ViewControllerSub8IPAD>();
    EXPECT_NE(dynamic_cast<Calc1ViewControllerSub8bIPAD*>(pi->shownScreen()), nullptr);
    EXPECT_EQ(pi->segmentedControl()->titleForSegment(0), QString::fromUtf8("Π pad 1"));
}

TEST(PadHosts, DamagedKeysAreClampedAndTheSegmentFollowsTheScreen) {
    struct Case { int previous, segment, shown; };
    for (const Case c : {Case{4, 0, 3}, Case{0, 2, 1}, Case{-7, 1, 1}, Case{2, 0, 2}}) {
        ScreenHarness h;
        store().setInteger(c.previous, "C1S7PreviousCalc");
        store().setInteger(c.segment, "C1S7SegmentedControl");
        auto* host = h.open<Calc1ViewControllerSub7IPAD>();
        EXPECT_EQ(host->shownNumber(), c.shown) << c.previous;
        EXPECT_EQ(host->segmentedControl()->selectedSegmentIndex(), c.shown - 1) << c.previous;
        EXPECT_EQ(store().integerForKey("C1S7PreviousCalc"), c.shown) << c.previous;
        ASSERT_NE(host->shownScreen(), nullptr);
        // The side bar reaches the screen shown.
        host->exampleButtonPressed();
    }
}

TEST(PadHosts, SideBarCommandsReachTheShownPadOnly) {
    ScreenHarness h;
    auto* host = h.open<Calc1ViewControllerSub8IPAD>();
    auto* pad1 = static_cast<PadDesignScreen*>(host->shownScreen());
    typeInto(h, pad1->textField(1), "600");
    h.press(host->segmentedControl()->segment(1));
    auto* pad2 = static_cast<PadDesignScreen*>(host->shownScreen());
    typeInto(h, pad2->textField(1), "300");
    host->exampleButtonPressed();
    EXPECT_EQ(pad2->textField(1)->text(), "75");
    EXPECT_EQ(h.storedText("C1S23TF_1_dVal"), "75");
    EXPECT_EQ(h.storedText("C1S8TF_1_dVal"), "600");
    // Back on pad 1: a new screen restores what was typed there.
    h.press(host->segmentedControl()->segment(0));
    EXPECT_EQ(static_cast<PadDesignScreen*>(host->shownScreen())->textField(1)->text(), "600");
}

TEST(PadHosts, AScreenShownTwiceIsBuiltOnce) {
    ScreenHarness h;
    store().setInteger(3, "C1S8PreviousCalc");
    store().setBool(true, "UseDarkMode");
    auto* host = h.open<Calc1ViewControllerSub8IPAD>();
    auto* pad3 = static_cast<PadAnalysisScreen*>(host->shownScreen());
    auto pictures = [&] {
        std::vector<qint64> keys;
        for (auto* l : pad3->findChildren<QLabel*>())
            if (!l->pixmap().isNull()) keys.push_back(l->pixmap().cacheKey());
        return keys;
    };
    const auto before = pictures();
    ASSERT_FALSE(before.empty());
    const QRect frame = pad3->resultTextField(0)->geometry();
    for (int i = 0; i < 2; ++i) {
        host->disappear(false);
        EXPECT_FALSE(pad3->isOnDisplay());
        host->appear(false);
        EXPECT_TRUE(pad3->isOnDisplay());
    }
    EXPECT_EQ(pictures(), before);
    EXPECT_EQ(pad3->resultTextField(0)->geometry(), frame);
    EXPECT_EQ(pad3->resultTextField(0)->text(), "5.42");
    store().setBool(false, "UseDarkMode");
}

TEST(PadHosts, EveryScreenFitsAPhonesWidth) {
    const std::vector<std::pair<int, int>> tools = {{1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 18}};
    for (const auto& [group, subtool] : tools) {
        for (int segment = 0; segment < 3; ++segment) {
            ScreenHarness h(ScreenHarness::Mode::Touch, ohm::Idiom::Phone);
            store().setInteger(segment + 1, "C1S7PreviousCalc");
            store().setInteger(segment + 1, "C1S8PreviousCalc");
            store().setInteger(segment + 1, "C1S19PreviousCalc");
            auto* s = h.openWith([g = group, t = subtool] { return ohm::ScreenFactory::create(g, t, ohm::Idiom::Phone); });
            ASSERT_NE(s, nullptr);
            h.settle();
            // The page inside the screen's scroll area: wider, and the unit buttons lie off the screen.
            auto* area = s->findChild<QScrollArea*>();
            ASSERT_TRUE(area && area->widget());
            EXPECT_LE(area->widget()->minimumSizeHint().width(), h.window()->width()) << group << " " << subtool << " " << segment;
        }
    }
}
