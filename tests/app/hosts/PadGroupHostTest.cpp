#include <gtest/gtest.h>

#include "core/services/ScreenFactory.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QWheelEvent>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TempDataDir.h"
#include "app/hosts/CalcHeadings.h"
#include "app/hosts/GroupHosts.h"
#include "ContractChecks.h"
#include "app/hosts/PadGroupHosts.h"
#include "core/keyboards/SelectorButton.h"
#include "core/services/ToolHasSubtools.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/SettingsStore.h"
#include "tools/boards/BoardScreens.h"
#include "core/services/ToolGroups.h"

namespace {

using namespace ohm;

// A subtool screen that counts what the host does to it.
struct StandIn : ViewController, ToolScreen {
    explicit StandIn(int index) : index(index) {}
    int index;
    int examples = 0, savedCalculations = 0, willAppear = 0, willDisappear = 0;
    bool storesAll = false;  // as a calculator screen: shown again as it was left
    bool showsAgainAsLeft() const override { return storesAll && !runsAnything(); }
    static inline int leftOnDisplay = 0;  // destroyed without their disappear step
    void exampleButtonPressed() override { ++examples; }
    void showFMHelperView() override { ++savedCalculations; }
    ~StandIn() override {
        if (isOnDisplay()) ++leftOnDisplay;
    }

protected:
    void viewWillAppear(bool) override { ++willAppear; }
    void viewWillDisappear(bool) override { ++willDisappear; }
};

class StandInHost : public PadGroupHost {
public:
    explicit StandInHost(int group, bool storesAll = false) : PadGroupHost(group), storesAll_(storesAll) {}
    StandIn* slot(int i) const { return static_cast<StandIn*>(screenInSlot(i)); }
    StandIn* shown() const { return static_cast<StandIn*>(shownScreen()); }

protected:
    ViewController* makeScreen(int index) override {
        auto* s = new StandIn(index);
        s->storesAll = storesAll_;
        return s;
    }
    ViewController* makeDatasheetPage() override { return new StandIn(-1); }

private:
    bool storesAll_;
};

QStringList qtWarnings;
void recordWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg) qtWarnings << text;
}

class PadGroupHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        qtWarnings.clear();
        previousHandler_ = qInstallMessageHandler(recordWarnings);
        savedProfile_ = DeviceProfile::current();
        savedMac_ = AppState::macMode();
        setOrientation(true);
        AppState::setMacMode(true);
        window_ = std::make_unique<QWidget>();
        window_->resize(1180, 820);
        window_->show();
        closeInfo_ = NotificationCenter::defaultCenter().observe("closeInfoView", [this](const Notification&) { ++closeInfoPosts; });
    }
    void TearDown() override {
        window_.reset();
        DeviceProfile::setCurrent(savedProfile_);
        AppState::setMacMode(savedMac_);
        qInstallMessageHandler(previousHandler_);
        EXPECT_TRUE(qtWarnings.isEmpty()) << qtWarnings.join("\n").toStdString();
    }
    static void setOrientation(bool landscape) {
        DeviceProfile p;
        p.width = landscape ? 1180 : 820;
        p.height = landscape ? 820 : 1180;
        p.macMode = AppState::macMode();
        DeviceProfile::setCurrent(p);
    }
    // Puts the page in the window as the main screen does and shows it.
    template <class H>
    H* show(H* host) {
        host->setParent(window_.get());
        host->setGeometry(0, 0, DeviceProfile::current().width, DeviceProfile::current().height - 50);
        host->show();
        host->appear(false);
        return host;
    }
    StandInHost* showStandIn(int group, bool storesAll = false) { return show(new StandInHost(group, storesAll)); }
    int64_t stored(int group) const {
        return SettingsStore::standard().integerForKey("Calc" + std::to_string(group) + "PreviousTool");
    }
    void store(int group, int64_t value) {
        SettingsStore::standard().setInteger(value, "Calc" + std::to_string(group) + "PreviousTool");
    }
    static QPushButton* button(PadGroupHost* h, int i) { return h->stripButtons().at(i); }
    static bool selected(QPushButton* b) { return b->property("selectedState").toBool(); }

    test::TempDataDir dir_;
    std::unique_ptr<QWidget> window_;
    int closeInfoPosts = 0;

private:
    DeviceProfile savedProfile_;
    bool savedMac_ = false;
    QtMessageHandler previousHandler_ = nullptr;
    Observation closeInfo_;
};

// Every group: subtool count, strip, the subtools the side-bar commands
// reach, the datasheet page, and where the Mac arrows are shown.
TEST_F(PadGroupHostTest, HostTable) {
    enum Arrows { Portrait, Always, Never };
    struct Expected {
        int group;
        std::set<int> notForwarded;  // with forwarding on; all subtools when forwarding is off
        bool forwarding;
        bool datasheet;
        Arrows arrows;
        bool swipe;
    };
    const std::vector<Expected> hosts = {
        {1, {}, true, false, Always, true},         {2, {}, true, false, Portrait, true},
        {3, {4, 10}, true, false, Portrait, true},  {4, {1, 3, 7, 11}, true, true, Portrait, true},
        {5, {}, true, false, Portrait, true},       {6, {3, 4, 5, 10}, true, false, Portrait, true},
        {8, {5}, true, false, Portrait, true},       {9, {}, false, false, Never, true},
        {10, {8, 9, 10, 11, 12}, true, true, Always, true},
        {12, {}, true, false, Never, true},          {14, {}, false, true, Portrait, true},
        {22, {}, false, false, Portrait, false},    {23, {}, true, true, Portrait, true},
        {24, {8, 9}, true, false, Portrait, true},  {25, {}, true, false, Never, true},
        {32, {5}, true, false, Portrait, true},      {33, {}, false, true, Portrait, true},
        {34, {}, false, true, Portrait, true},       {35, {}, true, false, Never, true},
        {36, {}, false, false, Portrait, true},      {37, {}, false, false, Portrait, true},
        {38, {}, true, false, Portrait, true},       {39, {}, true, false, Never, true},
    };
    std::set<int> hosted;
    for (const Expected& x : hosts) {
        SCOPED_TRACE("group " + std::to_string(x.group));
        hosted.insert(x.group);
        const int n = ohm::ToolGroups::subtoolCount(x.group);
        for (bool landscape : {false, true}) {
            setOrientation(landscape);
            std::unique_ptr<ViewController> page(makePadGroupPage(x.group));
            auto* host = qobject_cast<PadGroupHost*>(page.get());
            ASSERT_NE(host, nullptr);
            EXPECT_EQ(host->row().hostClass, "Calc" + std::to_string(x.group) + "ViewControllerIPAD");
            EXPECT_EQ(host->subtoolCount(), n);
            EXPECT_EQ(host->row().hasDatasheet(), x.datasheet);
            EXPECT_EQ(host->row().swipe, x.swipe);
            for (int i = 0; i < n; ++i)
                EXPECT_EQ(host->reachesScreen(i), x.forwarding && !x.notForwarded.count(i)) << "subtool " << i;
            EXPECT_FALSE(host->reachesScreen(n));
            show(host);
            EXPECT_EQ(host->stripButtons().size(), n);
            // Where the table puts them, and wherever the tiles do not all fit.
            const bool overflows = SelectorButtonPad::getScrollViewWidthForSize(n) > host->width();
            const bool arrows = overflows || x.arrows == Always || (x.arrows == Portrait && !landscape);
            EXPECT_EQ(host->arrowButton(0) != nullptr, arrows) << (landscape ? "landscape" : "portrait");
            EXPECT_EQ(host->arrowButton(1) != nullptr, arrows);
            // The first subtool shows its screen, or while it is not built an empty page with its title.
            ASSERT_NE(host->shownScreen(), nullptr);
            auto* empty = qobject_cast<EmptySubtoolPage*>(host->shownScreen());
            if (ScreenFactory::has(x.group, 0, Idiom::Pad)) {
                EXPECT_EQ(empty, nullptr);
            } else {
                ASSERT_NE(empty, nullptr);
                EXPECT_EQ(empty->title(), ToolCatalog::inAppLanguage(ToolCatalog::names(x.group)).value(0));
            }
        }
    }
    // The one-subtool groups open their only screen, or their title while it is not built.
    for (int g = 1; g <= 40; ++g) {
        if (hosted.count(g)) continue;
        SCOPED_TRACE("group " + std::to_string(g));
        EXPECT_EQ(ToolHasSubtools::nrOfToolsForCalc(g), 1);
        std::unique_ptr<ViewController> page(makePadGroupPage(g));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(qobject_cast<PadGroupHost*>(page.get()), nullptr);
    }
    // Subtools 1 to 3 of group 9 have layouts of their own on a Mac and on devices with a bottom inset.
    setOrientation(true);
    Calc9ViewControllerIPAD sensors;
    EXPECT_EQ(sensors.layoutNameFor(1), "Calc9ViewLandscapeSub2_ipad_11Inch");
    EXPECT_EQ(sensors.layoutNameFor(3), "Calc9ViewLandscapeSub4_ipad");
    AppState::setMacMode(false);
    EXPECT_EQ(sensors.layoutNameFor(1), "Calc9ViewLandscapeSub2_ipad");
    EXPECT_EQ(Calc22ViewControllerIPAD().layoutNameFor(10), "Calc22ViewControllerSub11_iphone");
    EXPECT_EQ(makePadGroupPage(0), nullptr);
    EXPECT_EQ(makePadGroupPage(41), nullptr);
}

TEST_F(PadGroupHostTest, SideBarCommandsReachOnlyTheScreenShown) {
    StandInHost* host = showStandIn(8);
    button(host, 2)->click();
    StandIn* earlier = host->slot(2);
    button(host, 3)->click();
    sendPadSideBarCommand(host, PadSideBarCommand::ExampleValues);
    sendPadSideBarCommand(host, PadSideBarCommand::SavedCalculations);
    EXPECT_EQ(host->slot(3)->examples, 1);
    EXPECT_EQ(host->slot(3)->savedCalculations, 1);
    EXPECT_EQ(earlier->examples + earlier->savedCalculations, 0);  // alive in its slot, not shown
    // The bistable circuit offers neither.
    button(host, 5)->click();
    host->pushExampleHelper();
    host->pushFMHelperView();
    EXPECT_EQ(host->slot(5)->examples + host->slot(5)->savedCalculations, 0);

    // A group without forwarding sends nothing.
    StandInHost* refs = showStandIn(36);
    refs->pushExampleHelper();
    EXPECT_EQ(refs->slot(0)->examples, 0);
}

TEST_F(PadGroupHostTest, SwipesStopAtBothEndsAndPostCloseInfoAtEachChange) {
    StandInHost* host = showStandIn(2);
    EXPECT_EQ(host->shown()->index, 0);
    const int posts = closeInfoPosts;
    host->handleSwipeFromRight();
    EXPECT_EQ(closeInfoPosts, posts);
    EXPECT_FALSE(SettingsStore::standard().hasObject("Calc2PreviousTool"));
    for (int i = 1; i <= 8; ++i) {
        host->handleSwipeFromLeft();
        EXPECT_EQ(host->shown()->index, i);
        EXPECT_EQ(stored(2), i);
        EXPECT_TRUE(selected(button(host, i)));
        EXPECT_FALSE(selected(button(host, i - 1)));
    }
    EXPECT_EQ(closeInfoPosts, posts + 8);
    host->handleSwipeFromLeft();
    EXPECT_EQ(host->shown()->index, 8);
    EXPECT_EQ(closeInfoPosts, posts + 8);
    // A swipe scrolls the strip to the selected button, kept within the content.
    EXPECT_DOUBLE_EQ(host->scrollViewButtons()->contentOffset(), PadStrip::offsetFor(8, 9, host->scrollViewButtons()->width()));
    // A tap on the selected button makes its screen anew.
    StandIn* before = host->slot(8);
    button(host, 8)->click();
    EXPECT_NE(host->slot(8), before);
    EXPECT_EQ(closeInfoPosts, posts + 9);
}

TEST_F(PadGroupHostTest, DesktopSwipesKeysAndScrollsChangeTheSubtoolButNotOnTheStrip) {
    StandInHost* host = showStandIn(5);
    auto key = [&](QWidget* to, int k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(to, &e);
    };
    ulong stamp = 1;
    auto scroll = [&](QWidget* to, int dx, double y = 300) {
        QWheelEvent e(QPointF(400, y), to->mapToGlobal(QPointF(400, y)), QPoint(), QPoint(dx, 0), Qt::NoButton, Qt::NoModifier,
                      Qt::ScrollBegin, false);
        e.setTimestamp(stamp++);
        QApplication::sendEvent(to, &e);
    };
    auto drag = [&](QWidget* to, int dx, double y = 300) {
        const QPointF a(400, y), b(400 + dx, y + 10);
        // One after the other: the events of a device share their point.
        QMouseEvent press(QEvent::MouseButtonPress, a, to->mapToGlobal(a), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(to, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, b, to->mapToGlobal(b), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(to, &release);
    };
    key(host->shown(), Qt::Key_Right);
    EXPECT_EQ(stored(5), 1);
    key(host->shown(), Qt::Key_Left);
    key(host->shown(), Qt::Key_Left);
    EXPECT_EQ(stored(5), 0);
    scroll(host->shown(), -240);
    EXPECT_EQ(stored(5), 1);
    drag(host->shown(), -200);
    EXPECT_EQ(stored(5), 2);
    drag(host->shown(), 200);
    EXPECT_EQ(stored(5), 1);
    // On the strip the same moves scroll it, the subtool stays.
    scroll(host->scrollViewButtons(), -240, 30);
    drag(host->scrollViewButtons()->content(), -200, 30);
    EXPECT_EQ(stored(5), 1);

    // The board-list host changes only on a tap; it first opens on a maker with boards.
    StandInHost* boards = showStandIn(22);
    const int first = boards->shown()->index;
    EXPECT_EQ(first, boards::firstMakerWithBoards());
    key(boards->shown(), Qt::Key_Right);
    drag(boards->shown(), -200);
    EXPECT_EQ(boards->shown()->index, first);
}

// A host made again, as each visit of the group makes one, shows the icons
// of the last: a new icon each visit would leave new scaled copies in the
// pixmap cache every time.
TEST_F(PadGroupHostTest, AHostMadeAgainShowsTheSameIcons) {
    auto keys = [](PadGroupHost* h) {
        std::vector<qint64> k;
        for (QPushButton* b : h->stripButtons()) k.push_back(b->icon().cacheKey());
        for (int tag : {0, 1})
            if (QPushButton* a = h->arrowButton(tag)) k.push_back(a->icon().cacheKey());
        return k;
    };
    StandInHost* first = showStandIn(8);
    const std::vector<qint64> before = keys(first);
    ASSERT_GT(before.size(), 2u);
    EXPECT_FALSE(first->stripButtons().at(0)->icon().isNull());
    delete first;
    StandInHost* again = showStandIn(8);
    EXPECT_EQ(keys(again), before);
    // Another group's tiles are pictures of their own.
    EXPECT_NE(showStandIn(2)->stripButtons().at(0)->icon().cacheKey(), before[0]);
}

TEST_F(PadGroupHostTest, OpensTheRememberedSubtoolAndTheFirstForAnyOtherValue) {
    store(3, 4);
    StandInHost* host = showStandIn(3);
    EXPECT_EQ(host->shown()->index, 4);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(selected(button(host, i)), i == 4);
    EXPECT_DOUBLE_EQ(host->scrollViewButtons()->contentOffset(), PadStrip::offsetFor(4, 11, host->scrollViewButtons()->width()));
    delete host;

    // The board makers: a chosen maker stays, also one without boards.
    store(22, 0);
    StandInHost* chosen = showStandIn(22);
    EXPECT_EQ(chosen->shown()->index, 0);
    delete chosen;

    for (int64_t bad : {int64_t(11), int64_t(99), int64_t(-1)}) {
        store(3, bad);
        StandInHost* h = showStandIn(3);
        EXPECT_EQ(h->shown()->index, 0) << bad;
        EXPECT_EQ(stored(3), 0);
        EXPECT_TRUE(selected(button(h, 0)));
        // The side bar then acts on the subtool shown.
        h->pushExampleHelper();
        EXPECT_EQ(h->slot(0)->examples, 1);
        delete h;
    }
}

TEST_F(PadGroupHostTest, ContainerAndStripComeFromFixedValues) {
    StandInHost* host = showStandIn(2);  // landscape
    const QRect frame = host->uiView()->geometry();
    EXPECT_EQ(frame.y(), 71);
    EXPECT_EQ(frame.x(), (1180 - 1024) / 2);
    EXPECT_EQ(frame.width(), 1024);
    for (int i = 0; i < 6; ++i) host->handleSwipeFromLeft();
    host->openDatasheet();  // group 2 has none
    EXPECT_EQ(host->uiView()->geometry(), frame);
    EXPECT_EQ(host->shown()->geometry(), host->uiView()->rect());

    // A second showing keeps the one strip and shows the same screen again.
    StandIn* shown = host->shown();
    host->disappear(false);
    EXPECT_FALSE(shown->isOnDisplay());
    host->appear(false);
    EXPECT_EQ(host->stripButtons().size(), 9);
    EXPECT_EQ(host->scrollViewButtons()->content()->findChildren<QPushButton*>().size(), 9);
    EXPECT_EQ(host->shown(), shown);
    EXPECT_TRUE(shown->isOnDisplay());

    // The board lists sit 10 below the strip in portrait, 24 into it in landscape.
    EXPECT_EQ(showStandIn(22)->uiView()->y(), 71 + 1);
    setOrientation(false);
    EXPECT_EQ(showStandIn(22)->uiView()->y(), 120 + 10);
    EXPECT_EQ(showStandIn(2)->uiView()->y(), 120);
}

TEST_F(PadGroupHostTest, StripOffsetStaysWithinItsContent) {
    for (bool landscape : {true, false}) {
        setOrientation(landscape);
        const int last = ohm::ToolGroups::subtoolCount(1) - 1;
        store(1, last);
        StandInHost* host = showStandIn(1);
        SubtoolStrip* strip = host->scrollViewButtons();
        const double content = SelectorButtonPad::getScrollViewWidthForSize(last + 1);
        EXPECT_DOUBLE_EQ(strip->contentOffset(), content - strip->width());
        // The last button ends inside the strip.
        EXPECT_LE(button(host, last)->geometry().right() - strip->contentOffset(), strip->width());

        // The Mac arrows step the strip and stop at both ends.
        for (int i = 0; i < 30; ++i) host->backForwardButtonClicked(host->arrowButton(1));
        EXPECT_DOUBLE_EQ(host->offset, content - strip->width());
        for (int i = 0; i < 30; ++i) host->backForwardButtonClicked(host->arrowButton(0));
        EXPECT_DOUBLE_EQ(host->offset, 0);
        host->backForwardButtonClicked(host->arrowButton(1));
        EXPECT_DOUBLE_EQ(host->offset, SelectorButtonPad::setContentViewChange());
        delete host;
    }
    // A strip shorter than the page stays centred.
    StandInHost* short3 = showStandIn(39);
    const double w = short3->scrollViewButtons()->width();
    EXPECT_DOUBLE_EQ(short3->scrollViewButtons()->contentOffset(), -(w - SelectorButtonPad::getScrollViewWidthForSize(4)) / 2);
}

// The tiles take the size of the window they are in now, not of the one at
// start-up, and the arrows still come wherever the tiles do not all fit.
TEST_F(PadGroupHostTest, StripTilesFollowTheWindowWhenResized) {
    struct Size { int w, h; bool large; };
    const Size sizes[] = {{1180, 770, false}, {1366, 718, true}, {900, 1100, true}, {1024, 718, false}, {1180, 770, false}};
    for (int group : {1, 3, 24, 39}) {
        SCOPED_TRACE("group " + std::to_string(group));
        StandInHost* host = showStandIn(group);  // started at 1180 x 820
        const int n = host->subtoolCount();
        for (const Size& z : sizes) {
            SCOPED_TRACE(std::to_string(z.w) + "x" + std::to_string(z.h));
            host->resize(z.w, z.h);
            const SelectorButton::Rect want = SelectorButtonPad::buttonFrame(n - 1, z.large);
            EXPECT_EQ(button(host, n - 1)->geometry(), QRect(int(want.x), int(want.y), int(want.w), int(want.h)));
            const int stripH = z.large ? 120 : 71;
            EXPECT_EQ(host->scrollViewButtons()->height(), stripH);
            EXPECT_EQ(host->uiView()->y(), stripH);
            EXPECT_EQ(host->scrollViewButtons()->content()->width(), int(SelectorButtonPad::getScrollViewWidthForSize(n, z.large)));
            const bool overflows = SelectorButtonPad::getScrollViewWidthForSize(n, z.large) > z.w;
            if (overflows) {
                ASSERT_NE(host->arrowButton(1), nullptr);
                EXPECT_LT(host->arrowButton(1)->geometry().bottom(), stripH);
                EXPECT_EQ(host->arrowButton(1)->x(), z.w - 40);
            } else if (group == 39) {
                EXPECT_EQ(host->arrowButton(1), nullptr);  // a group without arrows of its own
            }
            // Titles stay on their tiles.
            for (int i = 0; i < n; ++i) {
                QPushButton* b = button(host, i);
                for (QLabel* t : host->scrollViewButtons()->content()->findChildren<QLabel*>("stripTitle")) {
                    if (t->parentWidget() == b) { EXPECT_TRUE(b->rect().contains(t->geometry())) << i; }
                }
            }
            // The arrows step a tile of the size shown and stop at the end of the content.
            if (host->arrowButton(1)) {
                for (int i = 0; i < 40; ++i) host->backForwardButtonClicked(host->arrowButton(1));
                EXPECT_DOUBLE_EQ(host->scrollViewButtons()->contentOffset(),
                                 SelectorButtonPad::getScrollViewWidthForSize(n, z.large) - z.w);
            }
        }
        delete host;
    }
    // Short titles under the picture, at the new size too.
    StandInHost* opamps = showStandIn(3);
    opamps->resize(1366, 718);
    const auto titles = opamps->scrollViewButtons()->content()->findChildren<QLabel*>("stripTitle");
    ASSERT_EQ(titles.size(), 11);
    for (int i = 0; i < 11; ++i) {
        const QRect b = button(opamps, i)->geometry();
        EXPECT_TRUE(b.contains(titles[i]->geometry())) << i;
        EXPECT_GE(titles[i]->y(), b.y() + b.height() / 2) << i;
    }
}

TEST_F(PadGroupHostTest, ScreensLeftBehindStopBeforeTheyWait) {
    StandIn::leftOnDisplay = 0;
    StandInHost* host = showStandIn(6);
    StandIn* first = host->shown();
    EXPECT_TRUE(first->isOnDisplay());
    button(host, 4)->click();
    EXPECT_FALSE(first->isOnDisplay());
    EXPECT_EQ(first->willDisappear, 1);
    EXPECT_TRUE(host->slot(4)->isOnDisplay());
    // A new screen for the same slot: the old one stops before it goes.
    button(host, 4)->click();
    EXPECT_EQ(StandIn::leftOnDisplay, 0);

    // The datasheet page takes the container and leaves at the next change.
    StandInHost* gates = showStandIn(34);
    button(gates, 3)->click();
    StandIn* gate = gates->shown();
    const int posts = closeInfoPosts;
    gates->openDatasheet();
    QPointer<StandIn> firstPage = static_cast<StandIn*>(gates->datasheetPage());
    gates->openDatasheet();
    EXPECT_TRUE(firstPage.isNull());
    EXPECT_EQ(gates->uiView()->findChildren<StandIn*>(Qt::FindDirectChildrenOnly).size(), 1);
    EXPECT_EQ(gates->shownScreen(), gates->datasheetPage());
    EXPECT_FALSE(gate->isOnDisplay());
    EXPECT_EQ(closeInfoPosts, posts);
    EXPECT_EQ(stored(34), 3);
    EXPECT_TRUE(selected(button(gates, 3)));
    auto* page = static_cast<StandIn*>(gates->datasheetPage());
    button(gates, 3)->click();
    EXPECT_FALSE(page->isOnDisplay());
    EXPECT_EQ(gates->shown()->index, 3);

    // The USB page of group 14 opens the datasheet through its delegate.
    store(14, 1);
    StandInHost* connectors = showStandIn(14);
    auto* delegate = connectors->shown()->property("delegate").value<QObject*>();
    ASSERT_EQ(delegate, connectors);
    QMetaObject::invokeMethod(delegate, "openDatasheetButtonClicked", Q_ARG(QObject*, connectors->shown()));
    EXPECT_EQ(connectors->shownScreen(), connectors->datasheetPage());
    EXPECT_FALSE(connectors->datasheetPage() == nullptr);

    // Leaving the group and releasing the host stop the screen shown.
    StandIn* shown = host->shown();
    host->disappear(false);
    EXPECT_FALSE(shown->isOnDisplay());
    host->appear(false);
    delete host;
    delete gates;
    delete connectors;
    EXPECT_EQ(StandIn::leftOnDisplay, 0);
}

// A screen the group showed earlier in the visit comes back as it was left,
// unless it might hold what a new one would not: something of it still ran
// when it left, the page's layout changed, or it is the screen shown.
TEST_F(PadGroupHostTest, AScreenChosenAgainIsShownAsItWasLeftWhenNothingOfItRan) {
    StandInHost* host = showStandIn(34, true);
    StandIn* first = host->shown();
    button(host, 3)->click();
    StandIn* third = host->slot(3);
    button(host, first->index)->click();
    EXPECT_EQ(host->shown(), first);
    EXPECT_TRUE(first->isOnDisplay());
    EXPECT_EQ(first->willAppear, 2);
    EXPECT_EQ(first->willDisappear, 1);
    EXPECT_EQ(host->uiView()->findChildren<StandIn*>(Qt::FindDirectChildrenOnly).size(), 1);

    // The one shown, chosen again, is made anew.
    button(host, first->index)->click();
    EXPECT_NE(host->shown(), first);

    // Back from the datasheet page to the screen it replaced.
    button(host, 3)->click();
    EXPECT_EQ(host->shown(), third);
    host->openDatasheet();
    button(host, 3)->click();
    EXPECT_EQ(host->shown(), third);

    // Left with a timer of its own running.
    auto* timer = new ScreenTimer(third, [] {});
    timer->start(10, false);
    button(host, 5)->click();
    timer->stop();
    button(host, 3)->click();
    EXPECT_NE(host->shown(), third);

    // Left in the other orientation's layout.
    StandIn* landscape = host->shown();
    button(host, 5)->click();
    setOrientation(false);
    button(host, 3)->click();
    EXPECT_NE(host->shown(), landscape);
    setOrientation(true);

    // A screen that keeps something only in memory is always made anew.
    StandInHost* plain = showStandIn(2);
    StandIn* before = plain->shown();
    button(plain, 4)->click();
    button(plain, before->index)->click();
    EXPECT_NE(plain->shown(), before);
    delete host;
    delete plain;
    EXPECT_EQ(StandIn::leftOnDisplay, 0);
}

// Every tile of every strip names its subtool by the catalog's title (the
// screen's heading where the title is a number), in both languages, whether or not a caption shows on it.
TEST_F(PadGroupHostTest, EveryTileNamesItsSubtool) {
    const struct {
        const char* lang;
        int group, tile;
        const char* name;
    } spots[] = {{"en", 1, 2, "Voltage Divider Calculator"}, {"de", 1, 2, "Spannungsteiler"},
                 {"en", 22, 1, "Raspberry Pi"},              {"en", 38, 0, "Active Low-Pass Filter (Inv.)"},
                 {"de", 38, 3, "Aktiver Tiefpassfilter (Nicht-Inv.)"},
                 // Titled only by number: the screen's heading names the tile.
                 {"en", 5, 3, "Embedded Symmetric Microstrip Impedance"},
                 {"de", 5, 0, "Impedanz einer einzelnen Leitung"},
                 {"en", 5, 7, "PCB Via RLC"}};
    for (const char* lang : {"en", "de"}) {
        AppState::setLanguageCode(lang);
        for (int g = 1; g <= 40; ++g) {
            if (ToolHasSubtools::nrOfToolsForCalc(g) < 2) continue;
            SCOPED_TRACE(std::string(lang) + " group " + std::to_string(g));
            StandInHost* host = showStandIn(g);
            for (const auto& problem : test::contract::tileNameProblems(*host)) ADD_FAILURE() << problem;
            for (const auto& s : spots) {
                if (s.group != g || std::string(s.lang) != lang) continue;
                EXPECT_EQ(button(host, s.tile)->accessibleName().toStdString(), s.name);
            }
            delete host;
        }
    }
    AppState::setLanguageCode("en");
}

TEST_F(PadGroupHostTest, StripTitles) {
    setOrientation(false);
    StandInHost* codes = showStandIn(24);
    const QStringList phone = Calc24Headings::calcNamesPhone();
    const auto labels = codes->scrollViewButtons()->content()->findChildren<QLabel*>("stripTitle");
    ASSERT_EQ(labels.size(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(labels[i]->text(), phone[i]);
        // Over the button's lower half, its picture in the upper half; the
        // button takes the taps.
        QPushButton* b = button(codes, i);
        EXPECT_EQ(labels[i]->parentWidget(), b);
        EXPECT_EQ(labels[i]->geometry().top(), b->height() / 2);
        EXPECT_LE(b->iconSize().height(), b->height() / 2);
        EXPECT_LE(labels[i]->font().pixelSize(), 16);
        EXPECT_TRUE(labels[i]->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    StandInHost* opamps = showStandIn(3);
    const auto shortTitles = opamps->scrollViewButtons()->content()->findChildren<QLabel*>("stripTitle");
    ASSERT_EQ(shortTitles.size(), 11);
    EXPECT_EQ(shortTitles[9]->text(), Calc3Headings::calcNamesShort()[9]);
    EXPECT_TRUE(showStandIn(2)->scrollViewButtons()->content()->findChildren<QLabel*>().isEmpty());
}

}  // namespace
