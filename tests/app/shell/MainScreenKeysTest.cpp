// The pad main screen by keys: pages, groups, Escape from the innermost
// thing open outwards, and the program's shortcuts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "TempDataDir.h"
#include "TestClock.h"
#include "app/library/LibraryScreens.h"
#include "app/shell/MainScreenParts.h"
#include "app/shell/MainViewController_pad.h"
#include "app/shell/ShellLook.h"
#include "app/shell/StartUp.h"
#include "app/shell/WindowKeys.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/KeyNavigation.h"
#include "platform/ui/Popover.h"
#include "platform/ui/ZoomOverlay.h"

using namespace ohm;

namespace {
SettingsStore& store() { return SettingsStore::standard(); }

struct PadKeys {
    test::TempDataDir dir;
    QWidget window;
    SplashViewController_pad* splash;
    PadKeys() {
        KeyNavigation::install();
        library::installScreens();  // the bar's Favorites button and the formula search
        AppState::setMacMode(true);
        LanguageBundle::setLanguage("en");
        DeviceProfile p;
        p.width = 1180;
        p.height = 820;
        DeviceProfile::setCurrent(p);
        IntroView::setIntroductionViewDone();
        window.resize(1180, 820);
        splash = new SplashViewController_pad(&window);
        splash->setGeometry(window.rect());
        splash->loadViewIfNeeded();
        splash->beginAppearanceTransition(true, false);
        window.show();
        splash->endAppearanceTransition();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
        test::runFor(500);  // the start's glide ends: the keys walk the grid by the icons' places
    }
    MainViewController_pad* main() const { return splash->mainViewController(); }
    QWidget* focus() const { return window.focusWidget(); }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(focus() ? focus() : &window, Qt::Key(k), mods);
        QApplication::processEvents();
    }
    int shownPage() const { return main()->pageControl->currentPage(); }
    QList<Popover*> openPopovers() const {
        QList<Popover*> out;
        for (Popover* p : window.findChildren<Popover*>())
            if (p->isPresented()) out << p;
        return out;
    }
};
}  // namespace

TEST(MainScreenKeys, PagesByArrowsAndPageKeysEnterOpensTheFocusedGroupEscapeComesBack) {
    PadKeys w;
    MainViewController_pad* m = w.main();
    ASSERT_EQ(w.shownPage(), 0);
    EXPECT_EQ(w.focus(), m->icons[0]);  // on the grid, not on a bar button

    const struct {
        int key;
        int page;
    } turns[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 1}, {Qt::Key_PageUp, 0}, {Qt::Key_PageDown, 1},
                 {Qt::Key_Left, 0}};
    for (const auto& t : turns) {
        w.key(t.key);
        EXPECT_EQ(w.shownPage(), t.page) << t.key;
        // The keys follow to the page shown, so Enter opens a group one sees.
        auto* icon = qobject_cast<GroupIcon*>(w.focus());
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(m->icons.indexOf(icon) / 20, t.page) << t.key;
    }
    // Up and Down walk the grid of the page shown.
    const QRect start = w.focus()->geometry();
    w.key(Qt::Key_Down);
    EXPECT_EQ(w.focus()->geometry().x(), start.x());
    EXPECT_GT(w.focus()->geometry().y(), start.y());
    w.key(Qt::Key_Up);
    EXPECT_EQ(w.focus()->geometry(), start);
    w.key(Qt::Key_Tab);  // on to the second icon
    const int group = qobject_cast<GroupIcon*>(w.focus())->group();
    w.key(Qt::Key_Return);
    test::runFor(150);  // the button shows pressed for a moment
    EXPECT_EQ(store().integerForKey("SelectedCalculator"), group);

    w.key(Qt::Key_Escape);  // leaves the group
    EXPECT_EQ(store().integerForKey("SelectedCalculator"), 0);
    EXPECT_EQ(qobject_cast<GroupIcon*>(w.focus())->group(), group);  // where the user was
    // Nothing open: Escape does nothing (the bar's former back button is the Favorites button now).
    w.key(Qt::Key_Escape);
    EXPECT_TRUE(w.openPopovers().isEmpty());
    EXPECT_EQ(store().integerForKey("SelectedCalculator"), 0);
}

TEST(MainScreenKeys, EscapeClosesTheEnlargedPictureThenAPopoverThenLeavesTheTool) {
    PadKeys w;
    MainViewController_pad* m = w.main();
    m->calcClicked(2);
    m->showFavorites();
    ASSERT_EQ(w.openPopovers().size(), 1);
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    NotificationCenter::defaultCenter().post("genericZoomNotification", nullptr, {{"image", picture}});
    auto* zoom = m->findChild<ZoomOverlay*>();
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(w.focus(), zoom);

    w.key(Qt::Key_Escape);
    EXPECT_TRUE(zoom->isClosing());
    EXPECT_EQ(w.openPopovers().size(), 1);
    EXPECT_EQ(store().integerForKey("SelectedCalculator"), 2);
    w.key(Qt::Key_Escape);
    EXPECT_TRUE(w.openPopovers().isEmpty());
    EXPECT_EQ(store().integerForKey("SelectedCalculator"), 2);
    w.key(Qt::Key_Escape);
    EXPECT_EQ(store().integerForKey("SelectedCalculator"), 0);
}

TEST(MainScreenKeys, CtrlFSearchesF1InformsAndTheMenuQuits) {
    PadKeys w;
    MainViewController_pad* m = w.main();
    w.key(Qt::Key_F1);  // the grid has no information of its own
    EXPECT_TRUE(childrenWithTag(m, 1991).isEmpty());

    w.key(Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(w.openPopovers().size(), 1);
    auto* box = qobject_cast<QLineEdit*>(w.focus());
    ASSERT_NE(box, nullptr);  // typing goes into the search at once
    EXPECT_TRUE(w.openPopovers()[0]->isAncestorOf(box));
    w.key(Qt::Key_Escape);
    EXPECT_TRUE(w.openPopovers().isEmpty());
    // Opened from the side menu, closed: the keys are back on the grid.
    if (w.focus()) w.focus()->clearFocus();  // the menu had the keys and is gone
    for (const auto& item : m->mainMenuItems())
        if (item.text == "Formulas") item.action();
    ASSERT_EQ(w.openPopovers().size(), 1);
    w.key(Qt::Key_Escape);
    EXPECT_EQ(w.focus(), m->icons[0]);

    m->calcClicked(5);
    w.key(Qt::Key_F1);
    EXPECT_EQ(childrenWithTag(m, 1991).size(), 1);

    const auto items = m->mainMenuItems();
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.last().text, "Quit");
    EXPECT_EQ(items.last().picture, "quit");
}

TEST(MainScreenKeys, CtrlWClosesTheWindowCtrlQEveryWindow) {
    QWidget window, other;
    installWindowKeys(&window);
    for (QWidget* w : {&window, &other}) w->show();
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(other.isVisible());
    window.show();
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(other.isVisible());
}
