#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QScrollBar>
#include <QThreadPool>

#include <cmath>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "app/shell/AboutViewController.h"
#include "app/shell/GlobalSettingsViewController.h"
#include "app/shell/GroupPages.h"
#include "app/shell/InfoViewControllers.h"
#include "app/shell/MainScreenParts.h"
#include "app/shell/MainViewController_pad.h"
#include "app/shell/MainViewController_phone.h"
#include "app/shell/ShellLook.h"
#include "app/shell/ShellState.h"
#include "app/shell/StartUp.h"
#include "app/shell/TutorialViewControllers.h"
#include "core/services/Favorites.h"
#include "core/services/ManageStorageString.h"
#include "core/services/RetrieveStorageString.h"
#include "core/services/ToolScreen.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/Resources.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/KeyNavigation.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SideBar.h"
#include "platform/ui/StartPictures.h"
#include "platform/ui/RichTextView.h"
#include "ContractChecks.h"
#include "PhoneProfile.h"
#include "ScreenHarness.h"
#include "TempDataDir.h"
#include "TestClock.h"

using namespace ohm;

namespace {
SettingsStore& store() { return SettingsStore::standard(); }

// A pad window as the start-up builds it, past the introduction.
struct PadWindow {
    QWidget window;
    SplashViewController_pad* splash;
    explicit PadWindow(QSize size = {1180, 820}, bool intro = false) {
        DeviceProfile p;
        p.width = size.width();
        p.height = size.height();
        DeviceProfile::setCurrent(p);
        if (!intro) IntroView::setIntroductionViewDone();
        window.resize(size);
        splash = new SplashViewController_pad(&window);
        splash->setGeometry(window.rect());
        splash->loadViewIfNeeded();
        splash->beginAppearanceTransition(true, false);
        window.show();
        splash->endAppearanceTransition();
    }
    MainViewController_pad* main() const { return splash->mainViewController(); }
    void resize(QSize s) {
        window.resize(s);
        splash->setGeometry(window.rect());
    }
    void save(const char* name) {
        const QByteArray dir = qgetenv("OHM_BUILD_DIR");
        if (!dir.isEmpty()) window.grab().save(QString::fromLocal8Bit(dir) + "/shell-" + name + ".png");
    }
};

// The phone's start screen shown in a window of the phone's size.
SplashViewController_phone* showPhoneSplash(QWidget& win) {
    win.resize(390, 844);
    auto* splash = new SplashViewController_phone(&win);
    splash->setGeometry(win.rect());
    splash->appear(false);
    win.show();
    return splash;
}

EmptyGroupPage* openPage(MainViewController_pad* m) {
    auto pages = childrenWithTag(m, 999);
    return pages.size() == 1 ? qobject_cast<EmptyGroupPage*>(pages[0]) : nullptr;
}
}  // namespace

TEST(IconGeometry, PadAndPhoneRectangles) {
    using C = Icon_Text_Coordinates;
    struct Case {
        int i;
        float w, h, top;
        QRectF r;
    } pad[] = {
        {0, 768, 1024, 20, {20, 80, 140, 140}},  {5, 768, 1024, 20, {216, 261, 140, 140}},
        {19, 768, 1024, 20, {608, 804, 140, 140}}, {20, 768, 1024, 20, {788, 80, 140, 140}},
        {24, 1024, 768, 20, {1888, 80, 140, 140}},
    };
    for (const Case& c : pad) {
        const QRectF r = C::getIconCoordinateForToolPad(c.i, c.w, c.h, c.top, 0);
        EXPECT_NEAR(r.x(), c.r.x(), 0.01) << c.i;
        EXPECT_NEAR(r.y(), c.r.y(), 0.01) << c.i;
        EXPECT_NEAR(r.width(), c.r.width(), 0.01) << c.i;
    }
    const QRectF six = C::getIconCoordinateForToolPad(6, 1024, 768, 20, 0);
    EXPECT_NEAR(six.x(), 231, 0.01);
    EXPECT_NEAR(six.y(), 247.67, 0.01);
    EXPECT_EQ(C::getTextCoordinateForIconRectPad({20, 80, 140, 140}), QRectF(0, 215, 180, 34));
    const QRectF p4 = C::getIconCoordinateForTool(4, 375, 667, 20, 0);
    EXPECT_NEAR(p4.x(), 137.11, 0.01);
    EXPECT_NEAR(p4.y(), 164.07, 0.01);
    EXPECT_NEAR(C::getIconCoordinateForTool(0, 375, 667, 20, 0).width(), 100.78, 0.01);
    EXPECT_NEAR(C::getIconCoordinateForTool(12, 375, 667, 20, 0).x(), 391, 0.01);
}

TEST(PadMainScreen, StartUpRegistersDefaultsAndShowsTheGrid) {
    test::TempDataDir dir;
    LanguageBundle::setLanguage("en");
    PadWindow w;
    EXPECT_EQ(store().objectForKey("DecimalPointsGlobal"), Value(2));
    EXPECT_EQ(store().stringForKey("ResistorSymbolType"), "US");
    EXPECT_FLOAT_EQ(AppState::screenMetrics().width, 1180);
    ASSERT_NE(w.main(), nullptr);
    EXPECT_EQ(w.main()->icons.size(), 40);
    EXPECT_EQ(w.main()->icons[4]->group(), 22);
    EXPECT_EQ(w.main()->navigationBar->titleLabel()->text(), "Ohmquill");
    w.save("pad-grid");
}

// The start's icons glide out from the window's centre to their places. The
// resize that comes with showing the window had put them at their places for
// the first frame, and the glide then began from the centre.
TEST(PadMainScreen, StartGlidesTheIconsOutFromTheCentre) {
    test::TempDataDir dir;
    LanguageBundle::setLanguage("en");
    PadWindow w;
    MainViewController_pad* m = w.main();
    ASSERT_NE(m, nullptr);
    const QRect centre(m->width() / 2 - 63, m->height() / 2 - 63, 127, 127);
    const auto& metrics = AppState::screenMetrics();
    const auto place = [&](int i) {
        return Icon_Text_Coordinates::getIconCoordinateForToolPad(i, metrics.width, metrics.height, metrics.topInset,
                                                                  metrics.bottomInset)
            .toAlignedRect();
    };
    const int some[] = {0, 7, 19};
    for (int i : some) EXPECT_EQ(m->icons[i]->geometry(), centre) << i;
    test::runFor(16);
    for (int i : some)
        EXPECT_LT((m->icons[i]->geometry().center() - centre.center()).manhattanLength(),
                  (place(i).center() - centre.center()).manhattanLength() / 2)
            << i;
    test::runFor(500);
    for (int i : some) EXPECT_EQ(m->icons[i]->geometry(), place(i)) << i;
}

// A window resized while the icons glide out puts them at the new size's
// places at once: the glide went on to the old size's places.
TEST(PadMainScreen, AResizeDuringTheStartGlideEndsItAtTheNewPlaces) {
    test::TempDataDir dir;
    LanguageBundle::setLanguage("en");
    PadWindow w;
    MainViewController_pad* m = w.main();
    ASSERT_NE(m, nullptr);
    test::runFor(16);
    w.resize({1366, 768});
    const auto& metrics = AppState::screenMetrics();
    ASSERT_FLOAT_EQ(metrics.width, 1366);
    const auto place = [&](int i) {
        return Icon_Text_Coordinates::getIconCoordinateForToolPad(i, metrics.width, metrics.height, metrics.topInset,
                                                                  metrics.bottomInset)
            .toAlignedRect();
    };
    for (int wait : {0, 500}) {
        test::runFor(wait);
        for (int i : {0, 7, 19, 33}) {
            EXPECT_EQ(m->icons[i]->geometry(), place(i)) << i << " after " << wait << " ms";
            EXPECT_EQ(m->iconTitles[i]->geometry(), m->titleRect(i)) << i << " after " << wait << " ms";
        }
    }
}

// Every title, in one or two lines, stays clear of the page dots, of every
// icon and of the window's edges, and is drawn whole inside its box, in
// windows from the smallest to wide and low ones; the page fits.
TEST(PadMainScreen, TitlesStayClearOfThePageDots) {
    test::TempDataDir dir;
    for (const char* language : {"en", "de"}) {
        LanguageBundle::setLanguage(language);
        for (QSize size : {QSize(1180, 820), QSize(1024, 768), QSize(1366, 768), QSize(800, 600), QSize(640, 480)}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(size.width()) + "x" + std::to_string(size.height()));
            PadWindow w(size);
            MainViewController_pad* m = w.main();
            ASSERT_NE(m, nullptr);
            test::runFor(500);  // the start's glide ends
            const QRect strip = m->pageControl->geometry();
            const QRect dots = PageDots::dotsArea(strip.size(), m->pageControl->numberOfPages()).translated(strip.topLeft());
            for (int i = 0; i < m->iconTitles.size(); ++i) {
                const QLabel* t = m->iconTitles[i];
                const QRect drawn = QFontMetrics(t->font()).boundingRect(t->rect(), int(t->alignment()) | Qt::TextWordWrap, t->text());
                EXPECT_TRUE(t->rect().contains(drawn)) << t->text().toStdString();
                const QRect onPage = drawn.translated(t->pos() - QPoint(i >= 20 ? m->width() : 0, 0));
                EXPECT_FALSE(onPage.intersects(dots)) << t->text().toStdString();
                EXPECT_TRUE(m->rect().adjusted(2, 0, -2, 0).contains(onPage)) << t->text().toStdString();
                // Its own icon's foot lies under its box's top; the smallest window's rows leave no line between them.
                for (const GroupIcon* icon : m->icons)
                    EXPECT_TRUE(icon == m->icons[i] || size.height() < 600 || !drawn.translated(t->pos()).intersects(icon->geometry()))
                        << t->text().toStdString() << " / icon " << icon->group();
            }
            for (const auto& problem : test::contract::fitProblems(*m)) ADD_FAILURE() << problem;
            for (const auto& problem : test::contract::labelTextProblems(*m)) ADD_FAILURE() << problem;
        }
    }
    LanguageBundle::setLanguage("en");
}

namespace {
// What the grid ends up as: every icon's place, title, title size and focus turn, and its picture.
struct GridState {
    std::vector<std::tuple<QRect, QString, QRect, int>> icons;
    std::vector<int> tabOrder;  // icon positions, -1 for any other stop, as Tab walks from the first icon
    QImage picture;
    bool operator==(const GridState&) const = default;
};
template <class Main>
GridState gridState(Main* m, QWidget& window) {
    GridState s;
    for (int i = 0; i < m->icons.size(); ++i)
        s.icons.emplace_back(m->icons[i]->geometry(), m->iconTitles[i]->text(), m->iconTitles[i]->geometry(),
                             m->iconTitles[i]->font().pixelSize());
    // Tab's walk once round the window, from the first icon.
    QWidget* w = m->icons.value(0);
    for (int n = 0; w && n < 1000; ++n, w = w->nextInFocusChain()) {
        const int at = int(m->icons.indexOf(qobject_cast<GroupIcon*>(w)));
        if (at < 0 && !(w->focusPolicy() & Qt::TabFocus)) continue;
        if (!s.tabOrder.empty() && at == s.tabOrder.front()) break;
        s.tabOrder.push_back(at);
    }
    s.picture = window.grab().toImage();
    return s;
}
}  // namespace

// The start builds the page it shows for the first frame and the other page
// after it: once both are there the grid is the one a build at once gives.
TEST(PadMainScreen, OtherPageAfterTheFirstFrameEndsAsABuildAtOnce) {
    test::TempDataDir dir;
    LanguageBundle::setLanguage("en");
    Shell::rememberedPadPage() = 0;
    GridState atOnce;
    {
        PadWindow w;
        test::runFor(500);
        atOnce = gridState(w.main(), w.window);
    }
    ASSERT_EQ(atOnce.icons.size(), 40u);
    Shell::otherPagesAfterFirstFrame() = true;
    {
        PadWindow w;
        EXPECT_EQ(w.main()->icons.size(), 20);
        test::runFor(500);
        EXPECT_EQ(gridState(w.main(), w.window), atOnce);
    }
    Shell::otherPagesAfterFirstFrame() = false;
}

namespace {
// A pad start on the pictures kept in `file` (`kept`: the file has them): its
// first frame, and the grid it ends as once it has kept its pictures.
struct Start {
    QImage firstFrame;
    GridState grid;
};
Start padStart(const std::filesystem::path& file, bool kept) {
    EXPECT_EQ(StartPictures::open(file), kept);
    Shell::otherPagesAfterFirstFrame() = true;
    PadWindow w;
    Start s{w.window.grab().toImage(), {}};
    test::runFor(50);
    QThreadPool::globalInstance()->waitForDone();  // the kept titles found again
    test::runFor(450);
    StartPictures::waitForSave();
    s.grid = gridState(w.main(), w.window);
    return s;
}

struct MadeThenKept {
    Start made;
    std::filesystem::file_time_type written;
};
// A start that makes its pictures, then one from what it kept: the second
// looks as the first and leaves the file as it was.
MadeThenKept madeThenKept(const std::filesystem::path& file) {
    MadeThenKept t{padStart(file, false), {}};
    if (!std::filesystem::exists(file)) {
        ADD_FAILURE() << "the first start kept no pictures";
        return t;
    }
    t.written = std::filesystem::last_write_time(file);
    const Start kept = padStart(file, true);
    EXPECT_EQ(kept.firstFrame, t.made.firstFrame);
    EXPECT_EQ(kept.grid, t.made.grid);
    EXPECT_EQ(std::filesystem::last_write_time(file), t.written);
    return t;
}
}  // namespace

// A start whose first frame comes from the pictures the last start kept
// paints that frame and ends as a start that made them itself.
TEST(PadMainScreen, AStartFromTheLastStartsPicturesLooksAsOneWithout) {
    test::TempDataDir dir;
    LanguageBundle::setLanguage("en");
    Shell::rememberedPadPage() = 0;
    const auto file = Paths::dataDirectory() / "start-pictures";
    const auto [made, written] = madeThenKept(file);
    ASSERT_TRUE(std::filesystem::exists(file));

    // It shows what was kept: pictures changed in the file are what its first frame shows.
    ASSERT_TRUE(StartPictures::open(file));
    for (const QString& key : StartPictures::keys()) {
        QImage p = StartPictures::find(key);
        if (p.isNull()) {
            StartPictures::madeNumber(key, StartPictures::findNumber(key, 0));
            continue;
        }
        p = p.copy();
        p.fill(Qt::red);
        StartPictures::made(key, p);
    }
    StartPictures::save();
    StartPictures::waitForSave();
    EXPECT_NE(padStart(file, true).firstFrame, made.firstFrame);

    // Another window size wants other pictures: made, and kept for the next start.
    StartPictures::open(file);
    Shell::otherPagesAfterFirstFrame() = true;
    {
        PadWindow w({1024, 768});
        test::runFor(500);
    }
    StartPictures::waitForSave();
    EXPECT_NE(std::filesystem::last_write_time(file), written);
    StartPictures::close();
    Shell::otherPagesAfterFirstFrame() = false;
}

// Titles a grid built earlier in the same run had already sized are kept
// too: a start that kept none of their sizes had the next one size them all
// again and write the file again.
TEST(PadMainScreen, TitlesSizedBeforeTheStartAreKeptForTheNext) {
    test::TempDataDir dir;
    LanguageBundle::setLanguage("en");
    Shell::rememberedPadPage() = 0;
    {
        PadWindow w;
        test::runFor(500);
    }
    madeThenKept(Paths::dataDirectory() / "start-pictures");
    StartPictures::close();
    Shell::otherPagesAfterFirstFrame() = false;
}

// On the narrowest phones, the short one too, every title is read whole,
// clear of the next row's icons and of its neighbours, on every page.
TEST(PhoneMainScreen, TitlesClearTheNextRowOnTheNarrowestPhones) {
    test::TempDataDir dir;
    IntroView::setIntroductionViewDone();
    Shell::rememberedPhonePage() = 0;
    for (const char* language : {"en", "de"})
        for (const QSize size : {QSize(320, 480), QSize(320, 568)}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(size.height()));
            LanguageBundle::setLanguage(language);
            DeviceProfile phone;
            phone.idiom = Idiom::Phone;
            phone.width = size.width();
            phone.height = size.height();
            phone.macMode = false;
            DeviceProfile::setCurrent(phone);
            QWidget win;
            win.resize(size);
            auto* splash = new SplashViewController_phone(&win);
            splash->setGeometry(win.rect());
            splash->appear(false);
            win.show();
            test::runFor(500);
            MainViewController_phone* m = splash->mainViewController();
            ASSERT_NE(m, nullptr);
            ASSERT_EQ(m->icons.size(), 40);
            for (const auto& problem : test::contract::overlapProblems(*m)) ADD_FAILURE() << problem;
            for (const auto& problem : test::contract::labelTextProblems(*m)) ADD_FAILURE() << problem;
            for (const QLabel* t : m->iconTitles) {
                const int page = t->x() / size.width();
                EXPECT_GE(t->x() - page * size.width(), 0) << t->text().toStdString();
                EXPECT_LE(t->geometry().right() - page * size.width(), size.width() - 1) << t->text().toStdString();
            }
        }
    DeviceProfile::setCurrent(DeviceProfile());
    AppState::screenMetrics() = {};
}

TEST(PhoneMainScreen, OtherPagesAfterTheFirstFrameEndAsABuildAtOnce) {
    test::TempDataDir dir;
    LanguageBundle::setLanguage("en");
    IntroView::setIntroductionViewDone();
    Shell::rememberedPhonePage() = 0;
    test::usePhoneProfile();
    auto build = [](bool later, int before) {
        Shell::otherPagesAfterFirstFrame() = later;
        QWidget win;
        auto* splash = showPhoneSplash(win);
        EXPECT_EQ(splash->mainViewController()->icons.size(), before);
        test::runFor(500);
        return gridState(splash->mainViewController(), win);
    };
    const GridState atOnce = build(false, 40);
    EXPECT_EQ(build(true, 12), atOnce);
    Shell::otherPagesAfterFirstFrame() = false;
    DeviceProfile::setCurrent(DeviceProfile());
    AppState::screenMetrics() = {};
}

TEST(PadMainScreen, OpeningAGroupShowsItsTitlePageAndExitReturns) {
    test::TempDataDir dir;
    LanguageBundle::setLanguage("en");
    PadWindow w;
    MainViewController_pad* m = w.main();
    m->calcClicked(2);
    EXPECT_EQ(store().integerForKey("SelectedCalculator"), 2);
    EmptyGroupPage* page = openPage(m);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->x(), 0);
    EXPECT_EQ(page->findChild<QLabel*>("groupTitle")->text(), "RLC Circuits");
    EXPECT_EQ(m->navigationBar->titleLabel()->text(), "RLC Circuits");
    EXPECT_FALSE(m->scrollView->isVisible());
    w.save("pad-group");

    // A group of one subtool sits at the centring offset.
    m->calcClicked(7);
    EXPECT_EQ(openPage(m)->x(), 78);
    EXPECT_EQ(childrenWithTag(m, 999).size(), 1);

    m->viewDone();
    EXPECT_EQ(store().integerForKey("SelectedCalculator"), 0);
    QApplication::processEvents();
    EXPECT_TRUE(childrenWithTag(m, 999).isEmpty());
    EXPECT_TRUE(m->scrollView->isVisible());

    // A different page factory replaces the empty page.
    GroupPages::setFactory([](int group, bool) -> ViewController* {
        auto* p = new EmptyGroupPage(group, false);
        p->setObjectName("fromFactory");
        return p;
    });
    m->calcClicked(5);
    EXPECT_EQ(childrenWithTag(m, 999).value(0)->objectName(), "fromFactory");
    GroupPages::setFactory({});
}

// The title bar's buttons are set again at every opening and return: each
// picture keeps one icon, so the style finds its scaled copy again.
TEST(PadMainScreen, TitleBarButtonsKeepTheirIconsFromVisitToVisit) {
    test::TempDataDir dir;
    LanguageBundle::setLanguage("en");
    PadWindow w;
    MainViewController_pad* m = w.main();
    auto keys = [m] {
        return std::pair{m->navigationBar->leftButton()->icon().cacheKey(), m->navigationBar->rightButton()->icon().cacheKey()};
    };
    const auto grid = keys();
    m->calcClicked(2);
    const auto group = keys();
    EXPECT_FALSE(m->navigationBar->leftButton()->icon().isNull());
    m->viewDone();
    EXPECT_EQ(keys().second, grid.second);  // the grid's menu (its left button shows only with favorites)
    m->calcClicked(5);
    EXPECT_EQ(keys(), group);
}

TEST(PadMainScreen, SettingsPageHidesSideBarButtonAndRebuildsInGerman) {
    test::TempDataDir dir;
    LanguageBundle::setLanguage("en");
    PadWindow w;
    MainViewController_pad* m = w.main();
    m->calcClicked(41);
    EXPECT_EQ(m->navigationBar->titleLabel()->text(), "Settings");
    EXPECT_TRUE(m->navigationBar->rightButton()->isHidden());
    auto* settings = qobject_cast<GlobalSettingsViewController*>(childrenWithTag(m, 999).value(0));
    ASSERT_NE(settings, nullptr);
    w.save("pad-settings");
    settings->changeSegmentLanguage(1);
    EXPECT_EQ(store().stringForKey("UserConfiguredLanguage"), "de");
    EXPECT_EQ(settings->textLabels[0]->text(), "Sprache");
    EXPECT_EQ(m->navigationBar->titleLabel()->text(), "Einstellungen");  // the bar follows at once
    EXPECT_TRUE(Shell::mainScreenRebuild());
    m->viewDone();
    EXPECT_FALSE(Shell::mainScreenRebuild());
    EXPECT_EQ(m->iconTitles[0]->text(), "Grundlagen");
    LanguageBundle::setLanguage("en");
}

TEST(PadMainScreen, TurningTheWindowRebuildsAndReopensTheGroup) {
    test::TempDataDir dir;
    PadWindow w;
    MainViewController_pad* before = w.main();
    before->calcClicked(5);
    w.resize({820, 1180});
    EXPECT_NE(w.main(), before);
    EXPECT_FLOAT_EQ(Shell::layoutMetrics().stripHeight, 120);
    test::runFor(500);
    ASSERT_NE(openPage(w.main()), nullptr);
    EXPECT_EQ(openPage(w.main())->group(), 5);
    // A resize that keeps the orientation keeps the main screen.
    MainViewController_pad* same = w.main();
    w.resize({840, 1200});
    EXPECT_EQ(w.main(), same);
}

TEST(PadMainScreen, FavoriteHandOverOpensTheSubtool) {
    test::TempDataDir dir;
    PadWindow w;
    Shell::setOpenedFromFormulaSearch(false);
    NotificationCenter::defaultCenter().post("openToolFromFavoriteView", nullptr, {{"subtool", std::vector<int>{2, 3}}});
    EXPECT_EQ(store().integerForKey("SelectedCalculator"), 2);
    EXPECT_EQ(store().integerForKey("Calc2PreviousTool"), 3);
    EXPECT_TRUE(w.main()->mustShowFavorites);
    test::runFor(500);
    EXPECT_NE(openPage(w.main()), nullptr);

    w.main()->viewDone();
    Shell::setOpenedFromFormulaSearch(true);
    NotificationCenter::defaultCenter().post("openToolFromFavoriteView", nullptr, {{"subtool", std::vector<int>{13, 0}}});
    EXPECT_FALSE(store().hasObject("Calc13PreviousTool"));
    EXPECT_FALSE(w.main()->mustShowFavorites);
    Shell::setOpenedFromFormulaSearch(false);
}

TEST(PadMainScreen, SideBarItemsAndInformationPanel) {
    test::TempDataDir dir;
    LanguageBundle::setLanguage("en");
    PadWindow w;
    MainViewController_pad* m = w.main();
    m->calcClicked(2);
    store().setInteger(1, "Calc2PreviousTool");
    m->groupSideBarTapped(0);
    EXPECT_TRUE(Favorites::isFavoriteForTool(2, 1));
    m->groupSideBarTapped(4);
    auto* info = qobject_cast<InfoPopupViewController*>(childrenWithTag(m, 1991).value(0));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(childrenWithTag(m, 1990).size(), 1);
    EXPECT_EQ(info->heading->text(), "Info");
    EXPECT_FALSE(info->coreTextView->text().isEmpty());  // the group's text stands in for the subtool's
    test::runFor(400);
    w.save("pad-info");
    NotificationCenter::defaultCenter().post("closeInfoView");
    QApplication::processEvents();
    EXPECT_TRUE(childrenWithTag(m, 1991).isEmpty());
    EXPECT_TRUE(childrenWithTag(m, 1990).isEmpty());

    // Group 34 with a datasheet: item 2 is the datasheet, nothing opens the information.
    m->calcClicked(34);
    store().setInteger(3, "Calc34PreviousTool");
    m->groupSideBarTapped(2);
    m->groupSideBarTapped(3);
    EXPECT_TRUE(childrenWithTag(m, 1991).isEmpty());

    m->showMenu();
    ASSERT_TRUE(m->sideBar);
    EXPECT_EQ(m->sideBar->objectName(), "mainMenu");
    test::runFor(500);
    w.save("pad-menu");
}

TEST(InfoTexts, LookupByGroupSubtoolAndLanguage) {
    test::TempDataDir dir;
    struct Case {
        int g, previous;
        const char* lang;
        const char* name;
        const char* heading;
    } cases[] = {
        {2, 3, "en", "Calc2_Sub4_Info_en", "Info"},  {22, 5, "en", "Calc22_Info_en", "Info"},
        {36, 2, "de", "Calc36_Info_de", "Info"},     {0, 0, "de", "Manual_ipad_de", "Kurzanleitung"},
        {0, 0, "en", "Manual_ipad_en", "Quick Guide"}, {13, 0, "de", "Calc13_Info_de", "Info"},
    };
    for (const Case& c : cases) {
        LanguageBundle::setLanguage(c.lang);
        store().setInteger(c.g, "SelectedCalculator");
        store().setInteger(c.previous, QString("Calc%1PreviousTool").arg(c.g).toStdString());
        QString heading;
        EXPECT_EQ(InfoPopupViewController::textName(&heading), c.name);
        EXPECT_EQ(heading, c.heading);
    }
    InfoViewController phone;
    phone.selectedMainTool = 13;
    phone.selectedSubTool = 0;
    EXPECT_EQ(phone.textName(), "Calc13_Info_de");
    phone.selectedMainTool = 22;
    phone.selectedSubTool = 4;
    EXPECT_EQ(phone.textName(), "Calc22_Sub4_Info_de");
    LanguageBundle::setLanguage("en");

    // Every group, the quick guide and the about texts exist in both languages, in the mark-up.
    for (const char* l : {"en", "de"}) {
        LanguageBundle::setLanguage(l);
        for (int g = 1; g <= 40; ++g) {
            const QString t = InfoTexts::load(InfoTexts::groupTextName(g), g);
            EXPECT_TRUE(t.contains("<title>")) << g << l;
        }
        EXPECT_FALSE(InfoTexts::load(InfoTexts::quickGuideName(), 0).isEmpty()) << l;
        EXPECT_FALSE(InfoTexts::load(QString("About_%1").arg(l), 0).isEmpty()) << l;
        EXPECT_FALSE(InfoTexts::load(QString("About_Pad_%1").arg(l), 0).isEmpty()) << l;
        // A group with one text for all its subtools has none of its own: the group text stands in.
        EXPECT_EQ(InfoTexts::load(QString("Calc7_Sub1_Info_%1").arg(l), 7), InfoTexts::load(QString("Calc7_Info_%1").arg(l), 7));
        // The boards and the GPIO pages share the group text on the pad; the phone asks for each subtool's own.
        for (const auto& [g, k] : {std::pair{22, 1}, {22, 11}, {36, 1}, {36, 7}}) {
            const QString own = InfoTexts::load(QString("Calc%1_Sub%2_Info_%3").arg(g).arg(k).arg(l), g);
            EXPECT_TRUE(own.contains("<title>")) << g << "." << k << l;
            EXPECT_NE(own, InfoTexts::load(QString("Calc%1_Info_%2").arg(g).arg(l), g)) << g << "." << k << l;
        }
    }
    LanguageBundle::setLanguage("en");
}

// An information text names voltages with the letter chosen, as the screens
// do; units, supply pins and a board's version keep their V.
TEST(InfoTexts, VoltageSymbolsTakeTheChosenLetter) {
    struct Case {
        const char *text, *withU, *withV;
    };
    const Case cases[] = {
        {"Vout = Vin·R2 / (R1 + R2)", "Uout = Uin·R2 / (R1 + R2)", "Vout = Vin·R2 / (R1 + R2)"},
        {"V(t) = V0·(1 − e^(−t/τ)), VC(t), ΔVBE", "U(t) = U0·(1 − e^(−t/τ)), UC(t), ΔUBE", "V(t) = V0·(1 − e^(−t/τ)), VC(t), ΔVBE"},
        {"UL = 1.97 V, Voltage 1 (U1) = 12 V, UOUT", "UL = 1.97 V, Voltage 1 (U1) = 12 V, UOUT", "VL = 1.97 V, Voltage 1 (V1) = 12 V, VOUT"},
        {"5 V, 12 VDC, 2 Vpp, VCC, VSS, VBUS, VIL, VSWR, V/div, USB, Up", "5 V, 12 VDC, 2 Vpp, VCC, VSS, VBUS, VIL, VSWR, V/div, USB, Up",
         "5 V, 12 VDC, 2 Vpp, VCC, VSS, VBUS, VIL, VSWR, V/div, USB, Up"},
        {"the BBC micro:bit V2", "the BBC micro:bit V2", "the BBC micro:bit V2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InfoTexts::withVoltageLetter(QString::fromUtf8(c.text), 'U'), QString::fromUtf8(c.withU)) << c.text;
        EXPECT_EQ(InfoTexts::withVoltageLetter(QString::fromUtf8(c.text), 'V'), QString::fromUtf8(c.withV)) << c.text;
    }
    // Loaded texts follow the setting.
    test::TempDataDir data;
    for (const char* letter : {"U", "V"}) {
        SettingsStore::standard().setString(letter, "VoltageCharacterType");
        const QString t = InfoTexts::load("Calc1_Sub3_Info_en", 1);
        EXPECT_EQ(t.contains(QStringLiteral("Uout = Uin")), letter[0] == 'U') << letter;
        EXPECT_EQ(t.contains(QStringLiteral("Vout = Vin")), letter[0] == 'V') << letter;
    }
}

TEST(SettingsScreen, WritesItsKeysAndRewritesStoredInputs) {
    test::TempDataDir dir;
    LanguageBundle::setLanguage("en");
    registerMissingDefaults();
    store().setInteger(2, "DecimalPointsGlobal");
    AppState::screenMetrics().width = 1180;
    GlobalSettingsViewController s;
    s.resize(800, 700);
    s.loadViewIfNeeded();
    EXPECT_EQ(s.SegmentESeries->selectedSegmentIndex(), 1);
    EXPECT_EQ(s.SegmentResistorTolerance->selectedSegmentIndex(), 6);
    EXPECT_EQ(s.SegmentResistorTolerance->titleForSegment(0), "0.05%");

    const std::string evalKey = ManageStorageString::fieldKey("C1S1", "TF", 1, "EVal1");
    ASSERT_GT(RetrieveStorageString::numberOfTxtFieldsForCalc("C1S1"), 0);
    // A resistor input of the first calculator, stored as a screen stores it.
    store().setString("E12", evalKey);
    store().setString("kΩ", ManageStorageString::fieldKey("C1S1", "TF", 1, "dUnit"));
    s.changePreferredESeries(3);
    EXPECT_EQ(store().stringForKey("PreferredESeries"), "E48");
    EXPECT_EQ(store().doubleForKey("PreferredESeriesRange"), 47);
    EXPECT_EQ(store().stringForKey(evalKey), "E48");
    s.changePreferredESeries(0);
    EXPECT_EQ(store().stringForKey(evalKey), "E6");
    s.changePreferredResistorTolerance(4);
    EXPECT_EQ(store().stringForKey("PreferredResistorTolerance"), "1%");
    EXPECT_DOUBLE_EQ(store().doubleForKey("PreferredResistorToleranceDouble"), 0.01);
    s.changeSegmentResistorSymbolType(1);
    EXPECT_EQ(store().stringForKey("ResistorSymbolType"), "EU");
    s.changeSegmentVoltageCharacterType(1);
    EXPECT_EQ(store().stringForKey("VoltageCharacterType"), "U");
    EXPECT_FALSE(Shell::mainScreenRebuild());

    s.decimalPointSliderChanged(3.4);
    EXPECT_EQ(store().integerForKey("DecimalPointsGlobal"), 3);
    EXPECT_EQ(s.decimalLabel->text(), "3");
    EXPECT_EQ(s.exampleDecimalNumber->text(), "Example: 27.345");
    EXPECT_EQ(GlobalSettingsViewController::exampleText(10), "Example: 27.3450295685");
    EXPECT_EQ(GlobalSettingsViewController::exampleText(4), "Example: 27.3450");

    // Appearance: "Light" while light sets no rebuild; "Dark" does.
    store().setBool(false, "UseDarkMode");
    s.changeSegmentUiMode(1);
    EXPECT_FALSE(store().boolForKey("UseDarkModeAuto"));
    EXPECT_FALSE(Shell::mainScreenRebuild());
    s.changeSegmentUiMode(2);
    EXPECT_TRUE(store().boolForKey("UseDarkMode"));
    EXPECT_TRUE(Shell::mainScreenRebuild());
    EXPECT_EQ(Shell::barColour(), QColor(Qt::black));
    Shell::setMainScreenRebuild(false);
    store().setBool(false, "UseDarkMode");
    AppDelegate::applyGlobalLook();

    EXPECT_EQ(GlobalSettingsViewController::toleranceTitles(375).value(6), "5");
    AppState::screenMetrics() = {};
}

// Each resistor symbol stands out from its segment's ground, chosen or not,
// in both appearances; one arrow press moves the digits by one.
TEST(SettingsScreen, SymbolsReadInEitherStateAndDigitsStepByOnePress) {
    const auto luminance = [](QRgb c) {
        const auto lin = [](int v) { const double x = v / 255.0; return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
    };
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        test::ScreenHarness h;
        LanguageBundle::setLanguage("en");
        store().setBool(dark, "UseDarkMode");
        store().setInteger(2, "DecimalPointsGlobal");
        AppDelegate::applyGlobalLook();
        auto& s = *static_cast<GlobalSettingsViewController*>(h.openWith([] { return new GlobalSettingsViewController; }));
        const QImage shot = s.grab().toImage();
        for (int i = 0; i < 2; ++i) {
            QAbstractButton* b = s.SegmentResistorSymbolType->segment(i);
            ASSERT_NE(b, nullptr);
            SCOPED_TRACE(b->isChecked() ? "chosen" : "not chosen");
            // Inside the segment's border: its ground and the symbol's strongest ink.
            QRect area(QPoint(), b->iconSize());
            area.moveCenter(QRect(b->mapTo(&s, QPoint()), b->size()).center());
            area &= QRect(b->mapTo(&s, QPoint()), b->size()).adjusted(3, 3, -3, -3);
            double lo = 1, hi = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    const double l = luminance(shot.pixel(x, y));
                    lo = std::min(lo, l);
                    hi = std::max(hi, l);
                }
            EXPECT_GE((hi + 0.05) / (lo + 0.05), 3.0);
        }
        QSlider* track = s.decimalSlider->track();
        track->setFocus();
        QTest::keyClick(track, Qt::Key_Right);
        EXPECT_EQ(store().integerForKey("DecimalPointsGlobal"), 3);
        QTest::keyClick(track, Qt::Key_Left);
        QTest::keyClick(track, Qt::Key_Left);
        EXPECT_EQ(store().integerForKey("DecimalPointsGlobal"), 1);
        QTest::keyClick(track, Qt::Key_Left);
        EXPECT_EQ(store().integerForKey("DecimalPointsGlobal"), 1) << "the least is one digit";
        for (int k = 0; k < 9; ++k) QTest::keyClick(track, Qt::Key_Right);
        EXPECT_EQ(store().integerForKey("DecimalPointsGlobal"), 10);
    }
    store().setBool(false, "UseDarkMode");
    AppDelegate::applyGlobalLook();
}

TEST(AboutScreen, TextsVersionAndMail) {
    test::TempDataDir dir;
    LanguageBundle::setLanguage("de");
    DeviceProfile pad;
    DeviceProfile::setCurrent(pad);
    EXPECT_EQ(AboutViewController::textName(), "About_Pad_de");
    DeviceProfile phone;
    phone.idiom = Idiom::Phone;
    phone.width = 320;
    DeviceProfile::setCurrent(phone);
    EXPECT_EQ(AboutViewController::textName(), "About_3_5_de");
    phone.width = 390;
    DeviceProfile::setCurrent(phone);
    EXPECT_EQ(AboutViewController::textName(), "About_de");
    EXPECT_TRUE(AboutViewController::feedbackSubject().startsWith(QString("Ohmquill: App feedback V") + OHM_VERSION + " (iPhone, "));
    EXPECT_TRUE(AboutViewController::feedbackMailLink().startsWith("mailto:"));
    EXPECT_TRUE(AboutViewController::feedbackMailLink().contains("subject=Ohmquill%3A%20App%20feedback%20V"));
    const QStringList notes = ReleaseNotes::getText().split('\n');
    EXPECT_EQ(notes.value(0), "------------");
    EXPECT_EQ(notes.value(1), QString("V") + OHM_VERSION);
    EXPECT_EQ(notes.value(2), "------------");
    EXPECT_TRUE(notes.value(3).startsWith("Ω "));
    EXPECT_TRUE(Copyright::getText().contains("HAFTUNGSAUSSCHLUSS"));
    EXPECT_TRUE(ReleaseNotes::getText().contains("erste Desktop-Version"));
    EXPECT_EQ(tutorialAddress().section('/', 3), "ohmquill-anleitung");
    LanguageBundle::setLanguage("en");
    EXPECT_TRUE(Copyright::getText().contains("DISCLAIMER"));
    EXPECT_EQ(tutorialAddress().section('/', 3), "tutorial");

    QWidget win;
    win.resize(390, 844);
    auto* about = new AboutViewController(true);
    Presenter::presentFullScreen(about, &win);
    win.show();
    EXPECT_FALSE(about->coreTextView->text().isEmpty());
    about->releaseNotesButtonRoutine();
    EXPECT_NE(about->findChild<ReleaseNotesView*>(), nullptr);
    DeviceProfile::setCurrent(DeviceProfile());
}

TEST(PhoneMainScreen, GroupsOpenFullScreen) {
    test::TempDataDir dir;
    LanguageBundle::setLanguage("en");
    IntroView::setIntroductionViewDone();
    test::usePhoneProfile();
    QWidget win;
    auto* splash = showPhoneSplash(win);
    EXPECT_FLOAT_EQ(AppState::screenMetrics().widthSurplus, 70);
    MainViewController_phone* m = splash->mainViewController();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->pageControl->numberOfPages(), 4);
    test::runFor(300);
    const QByteArray build = qgetenv("OHM_BUILD_DIR");
    if (!build.isEmpty()) win.grab().save(QString::fromLocal8Bit(build) + "/shell-phone-grid.png");
    m->calcClicked(13);
    EXPECT_EQ(store().integerForKey("SelectedCalculator"), 13);
    auto* page = win.findChild<EmptyGroupPage*>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->group(), 13);
    EXPECT_EQ(page->geometry(), win.rect());
    Presenter::dismiss(page);
    m->showSettingsView();
    EXPECT_NE(win.findChild<GlobalSettingsViewController*>(), nullptr);
    DeviceProfile::setCurrent(DeviceProfile());
    AppState::screenMetrics() = {};
}

// The side menu's items on the dark panel: the one under the mouse (the
// first, right under the menu button, as the menu opens) keeps light text on
// a dark ground in both appearances.
TEST(PhoneMainScreen, SideMenuItemUnderTheMouseStaysReadable) {
    test::TempDataDir dir;
    for (bool dark : {false, true}) {
        store().setBool(dark, "UseDarkMode");
        AppDelegate::applyGlobalLook();
        QWidget win;
        win.resize(390, 844);
        win.show();
        auto* bar = new SideBar({{QImage(), "Dokumente"}, {QImage(), "Bauteile"}}, true);
        bar->showIn(&win, false);
        QWidget* item = bar->itemWidget(0);
        ASSERT_NE(item, nullptr);
        item->setAttribute(Qt::WA_UnderMouse, true);
        // As the panel draws it, its dark ground included.
        const QImage shot = bar->grab(QRect(item->mapTo(bar, QPoint()), item->size())).toImage();
        int light = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (qGray(shot.pixel(x, y)) > 190) ++light;
        const int all = shot.width() * shot.height();
        EXPECT_GT(light, 10) << (dark ? "dark" : "light") << ": the text shows";
        EXPECT_LT(light, all / 4) << (dark ? "dark" : "light") << ": the ground stays dark";
        bar->dismiss(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    store().setBool(false, "UseDarkMode");
    AppDelegate::applyGlobalLook();
}

TEST(Launch, SelectedCalculatorResetAtEveryLaunch) {
    const QByteArray build = qgetenv("OHM_BUILD_DIR");
    const QString exe = QString::fromLocal8Bit(build) + "/ohmquill";
    if (build.isEmpty() || !QFileInfo::exists(exe)) GTEST_SKIP() << "ohmquill not built";
    QTemporaryDir data;
    {
        SettingsStore s(std::filesystem::path(data.path().toStdString()) / "settings.sqlite");
        s.setInteger(5, "SelectedCalculator");
        s.setInteger(7, "DecimalPointsGlobal");
        s.setString("YES", "SliderInitialCheck");
    }
    for (const char* idiom : {"pad", "phone"}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.start(exe, {"--data-dir", data.path(), "--idiom", idiom, "--exit-after-show"});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        EXPECT_TRUE(p.readAllStandardOutput().contains("first window shown"));
    }
    SettingsStore s(std::filesystem::path(data.path().toStdString()) / "settings.sqlite");
    EXPECT_EQ(s.integerForKey("SelectedCalculator"), 0);
    EXPECT_EQ(s.integerForKey("DecimalPointsGlobal"), 7);
    EXPECT_EQ(s.stringForKey("PreferredESeries"), "E12");
    EXPECT_TRUE(s.hasObject("UseDarkModeAuto"));
}

TEST(PadMainScreen, DarkAppearanceIconPictures) {
    test::TempDataDir dir;
    auto iconAt = [](int position, int group) { return groupIconPicture(group, position); };
    const QImage lightOne = iconAt(0, 1), lightTwentyFour = iconAt(8, 24), lightTwentyTwo = iconAt(4, 22);
    ASSERT_FALSE(lightOne.isNull());
    store().setBool(true, "UseDarkMode");
    const QImage darkOne = iconAt(0, 1);
    EXPECT_NE(darkOne.pixelColor(2, 2), lightOne.pixelColor(2, 2));  // inverted
    EXPECT_EQ(iconAt(8, 24), lightTwentyFour);                       // as is
    EXPECT_EQ(iconAt(4, 22), Resources::image("22_icon_ipad_dark"));  // its dark picture, not inverted
    EXPECT_NE(iconAt(4, 22), lightTwentyTwo);
    PadWindow w;
    w.save("pad-grid-dark");
    store().setBool(false, "UseDarkMode");
}

TEST(PadMainScreen, IntroductionFirstThenTheGrid) {
    test::TempDataDir dir;
    LanguageBundle::setLanguage("de");
    PadWindow w({1180, 820}, true);
    auto* intro = w.main()->findChild<IntroWalkthrough*>();
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(w.main()->icons.isEmpty());
    intro->showPanel(1);
    w.save("pad-intro");
    intro->finish();
    EXPECT_EQ(store().stringForKey("showIntroductionAtStartupV10"), "NO");
    test::runFor(300);
    ASSERT_EQ(w.main()->icons.size(), 40);
    EXPECT_EQ(w.main()->iconTitles[2]->text(), "OPV Schaltungen");
    LanguageBundle::setLanguage("en");
}

// The keys start on Next and Enter walks the panels; the second panel speaks
// of the keyboard the fields take: ours on a touch screen, the computer's on
// the desktop.
TEST(PadMainScreen, IntroductionStartsOnNextAndNamesTheKeyboardInUse) {
    struct Case {
        bool desktop;
        const char* language;
        const char* promise;  // the on-screen keyboard, promised only on touch
    };
    const Case cases[] = {{false, "en", "multi-function keyboard"}, {false, "de", "Multifunktionstastatur"},
                          {true, "en", "multi-function keyboard"}, {true, "de", "Multifunktionstastatur"}};
    const bool wasMac = AppState::macMode();
    KeyNavigation::install();  // as the program's start does: Return presses the focused button
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.desktop ? " desktop" : " touch"));
        test::TempDataDir dir;
        LanguageBundle::setLanguage(c.language);
        AppState::setMacMode(c.desktop);
        PadWindow w({1180, 820}, true);
        auto* intro = w.main()->findChild<IntroWalkthrough*>();
        ASSERT_NE(intro, nullptr);
        QApplication::processEvents();
        auto* focused = qobject_cast<QPushButton*>(w.window.focusWidget());
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->text(), Lang::text("Next", "Weiter"));
        QTest::keyClick(focused, Qt::Key_Return);
        test::runFor(100);  // shown pressed for a moment first
        EXPECT_EQ(intro->panel(), 1);
        QString shown;
        for (QLabel* l : intro->findChildren<QLabel*>()) shown += l->text() + "\n";
        EXPECT_EQ(shown.contains(QString::fromUtf8(c.promise)), !c.desktop) << shown.toStdString();
        EXPECT_EQ(shown.contains("4k7"), c.desktop);
        intro->finish();
        test::runFor(300);
    }
    AppState::setMacMode(wasMac);
    LanguageBundle::setLanguage("en");
}

namespace {
struct RecordingScreen : EmptyGroupPage, ToolScreen {
    using EmptyGroupPage::EmptyGroupPage;
    QStringList calls;
    void exampleButtonPressed() override { calls << "example"; }
    void showFMHelperView() override { calls << "saved"; }
    void openDatasheet() override { calls << "datasheet"; }
};
}  // namespace

TEST(PadMainScreen, SideBarItemsReachTheShownScreen) {
    test::TempDataDir dir;
    PadWindow w;
    RecordingScreen* shown = nullptr;
    GroupPages::setFactory([&](int group, bool) -> ViewController* { return shown = new RecordingScreen(group, false); });
    w.main()->calcClicked(13);
    w.main()->groupSideBarTapped(1);
    w.main()->groupSideBarTapped(3);
    EXPECT_EQ(shown->calls, (QStringList{"saved", "example"}));
    // Group 10, subtool 4: the datasheet is item 5.
    w.main()->calcClicked(10);
    store().setInteger(4, "Calc10PreviousTool");
    w.main()->groupSideBarTapped(5);
    EXPECT_EQ(shown->calls, QStringList{"datasheet"});
    GroupPages::setFactory({});
}

TEST(PadMainScreen, AboutPageOpensInsideAndHidesTheSideBarButton) {
    test::TempDataDir dir;
    LanguageBundle::setLanguage("en");
    PadWindow w;
    w.main()->calcClicked(43);
    auto* about = qobject_cast<AboutViewController*>(childrenWithTag(w.main(), 999).value(0));
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(w.main()->navigationBar->rightButton()->isHidden());
    EXPECT_EQ(w.main()->navigationBar->titleLabel()->text(), "About Ohmquill");
    EXPECT_EQ(about->buttons.size(), 5);
    EXPECT_TRUE(about->buttons[3]->isHidden());  // no other products to show
    w.save("pad-about");
}

namespace {
// A main screen of either idiom, past the introduction, its icons in place.
struct Grid {
    test::TempDataDir dir;
    QWidget win;
    std::unique_ptr<PadWindow> pad;
    PagedArea* area = nullptr;
    PageDots* dots = nullptr;
    QList<GroupIcon*> icons;
    explicit Grid(bool phone) {
        LanguageBundle::setLanguage("en");
        IntroView::setIntroductionViewDone();
        if (phone) {
            test::usePhoneProfile();
            MainViewController_phone* m = showPhoneSplash(win)->mainViewController();
            area = m->scrollView;
            dots = m->pageControl;
            icons = m->icons;
        } else {
            pad = std::make_unique<PadWindow>();
            MainViewController_pad* m = pad->main();
            area = m->scrollView;
            dots = m->pageControl;
            icons = m->icons;
        }
        test::runFor(500);
    }
    ~Grid() {
        DeviceProfile::setCurrent(DeviceProfile());
        AppState::screenMetrics() = {};
    }
    int offset() const { return area->horizontalScrollBar()->value(); }
    // The first icon of the page shown, under the mouse; dragged by dx over `ms` and let go.
    void drag(int dx, int ms = 200) {
        const int page = dots->currentPage();
        const int perPage = int(icons.size()) / dots->numberOfPages();
        GroupIcon* icon = icons[page * perPage];
        // Points of the viewport, which stays put while the icon moves with the page.
        const QPoint at = icon->mapTo(area->viewport(), icon->rect().center());
        auto onIcon = [&](QPoint p) { return icon->mapFrom(area->viewport(), p); };
        QTest::mousePress(icon, Qt::LeftButton, {}, onIcon(at));
        for (int step = 1; step <= 4; ++step) {
            test::runFor(ms / 4);
            QTest::mouseMove(icon, onIcon(at + QPoint(dx * step / 4, 2)));
        }
        QTest::mouseRelease(icon, Qt::LeftButton, {}, onIcon(at + QPoint(dx, 2)));
        test::runFor(400);
    }
    void clickDot(int i, int dy) {
        const QRect all = PageDots::dotsArea(dots->size(), dots->numberOfPages());
        const int step = (all.width() - all.height()) / (dots->numberOfPages() - 1);
        QTest::mouseClick(dots, Qt::LeftButton, {}, QPoint(all.x() + i * step + all.height() / 2, all.center().y() + dy));
        test::runFor(400);
    }
};
}  // namespace

// A sideways drag over the icons (a finger's too: it arrives as the mouse)
// turns one page, as far as the pages go, opens no group, and ends on the page.
TEST(MainScreenPaging, SidewaysDragTurnsOnePage) {
    for (bool phone : {false, true}) {
        Grid g(phone);
        const int last = g.dots->numberOfPages() - 1;
        const struct {
            int dx, ms, turn;  // the pages it turns on
        } drags[] = {{-200, 200, 1}, {-60, 200, 1}, {300, 200, -1}, {-60, 200, 1}, {20, 200, 0},
                     {-25, 200, 0}, {-25, 40, 1}, {200, 200, -1}, {200, 200, -1}, {200, 200, -1}};
        for (const auto& d : drags) {
            const int page = std::clamp(g.dots->currentPage() + d.turn, 0, last);
            g.drag(d.dx, d.ms);
            EXPECT_EQ(g.dots->currentPage(), page) << "phone " << phone << " dx " << d.dx;
            EXPECT_EQ(g.offset(), page * g.area->viewport()->width()) << "phone " << phone << " dx " << d.dx;
            EXPECT_EQ(store().integerForKey("SelectedCalculator"), 0) << "phone " << phone;
        }
    }
}

// A click on a dot, or on the band above and below it, goes to the dot's page.
TEST(MainScreenPaging, ADotGoesToItsPage) {
    Grid g(true);
    ASSERT_EQ(g.dots->numberOfPages(), 4);
    const int top = -g.dots->height() / 2 + 2;
    const struct {
        int dot, dy;
    } clicks[] = {{2, 0}, {0, top}, {3, -top}, {1, 0}, {1, top}};
    for (const auto& c : clicks) {
        g.clickDot(c.dot, c.dy);
        EXPECT_EQ(g.dots->currentPage(), c.dot) << c.dot;
        EXPECT_EQ(g.offset(), c.dot * g.area->viewport()->width()) << c.dot;
    }
    Grid pad(false);
    pad.clickDot(1, 0);
    EXPECT_EQ(pad.dots->currentPage(), 1);
}
