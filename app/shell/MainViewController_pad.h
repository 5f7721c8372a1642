#pragma once
// The pad main screen: two pages of twenty group icons under a title bar.
// Groups, the settings and the about page open inside it; its side menu and
// the group side bar slide in from the right.
#include <QList>
#include <QPointer>
#include <map>

#include "app/shell/AboutViewController.h"
#include "app/shell/GlobalSettingsViewController.h"
#include "app/shell/InfoViewControllers.h"
#include "app/shell/TutorialViewControllers.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/ViewController.h"

class QLabel;
class QVariantAnimation;

namespace ohm {
class GroupIcon;
class PageDots;
class PagedArea;
class SideBar;
class TitleBar;
class IntroWalkthrough;
class PageScroller;
class Popover;
}

class MainViewController_pad : public ohm::ViewController,
                               public InfoPopupViewControllerDelegate,
                               public TutorialPopupViewControllerDelegate,
                               public GlobalSettingsViewControllerDelegate,
                               public AboutViewControllerDelegate {
    Q_OBJECT
public:
    explicit MainViewController_pad(QWidget* parent = nullptr);
    ~MainViewController_pad() override;

    // Opens the screen of a "SelectedCalculator" value; 0: the stored one.
    void calcClicked(int tag);
    void navigationBarSetup();
    void viewDone();
    void showMenu();
    void showSubMenu();
    void mainMenuTapped(int item);
    void groupSideBarTapped(int item);
    void showInfoView();
    void removeInfoView();
    void showTutorialView();
    void removeTutorialView();
    void showNotesHelperView();
    void showFavorites();
    // The formula search (Ctrl+F); one already open gets the keys again.
    void showFormulaSearch();
    void afterRotationLoader();
    void myViewDidLoad();
    void buildIntro();
    void setMainTitle();
    // Moves the icons to the places of the current screen size (no rebuild).
    void layoutIcons(bool animated, int from = 0);
    QRect iconRect(int i) const;
    QRect titleRect(int i) const;  // a title's box at its place
    QRect glideStartOfTitle(int i) const;
    void titlesAhead(bool animated);

    void infoPopupViewControllerDidFinish(InfoPopupViewController*) override { removeInfoView(); }
    void tutorialPopupViewControllerDidFinish(TutorialPopupViewController*) override { removeTutorialView(); }
    void globalSettingsViewControllerDidFinish(GlobalSettingsViewController*) override;
    void globalSettingsViewControllerDidChangeLanguage(GlobalSettingsViewController*) override;

    // The main side menu's items in order: picture name and action.
    struct MenuItem {
        QString picture, text;
        std::function<void()> action;
    };
    QList<MenuItem> mainMenuItems();

    ohm::TitleBar* navigationBar = nullptr;
    ohm::PagedArea* scrollView = nullptr;
    ohm::PageDots* pageControl = nullptr;
    QList<ohm::GroupIcon*> icons;
    QList<QLabel*> iconTitles;
    QPointer<ohm::ViewController> groupScreen;  // the screen tagged 999
    void placeGroupScreen(QWidget* screen, int group);
    ohm::PageScroller* pageScroller_ = nullptr;
    QPointer<ohm::SideBar> sideBar;
    bool isSubView = false;
    bool mustShowFavorites = false;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The icon and title at a grid position, appended to icons and iconTitles.
    void addIcon(int position, const QStringList& titles);
    // The second page, once the first is on screen.
    void addOtherPage();
    void notificationUpdate(const ohm::Notification& n);
    void focusIcon(int index);
    QWidget* gridFocus() const;
    void placeChrome();
    // The page dots' strip along the bottom.
    QRect dotsStrip() const;
    std::map<int, QPointer<ohm::ViewController>> slots_;
    QPointer<InfoPopupViewController> infoViewController;
    QPointer<TutorialPopupViewController> tutorialViewController;
    QPointer<ohm::Popover> favoritesPopoverController, formulaPopoverController, componentPopoverController;
    std::vector<ohm::Observation> observations_;
    ohm::Observation zoom_;
    bool gridBuilt_ = false;
    QSize laidOutFor_;  // the size the icons were last placed for
    QPointer<QVariantAnimation> glide_;  // the icons' and titles' glide from the centre, while it runs
};

// The root of the pad window: measures the screen, owns the main screen and
// builds a new one when the window turns between landscape and portrait.
class SplashViewController_pad : public ohm::ViewController {
    Q_OBJECT
public:
    explicit SplashViewController_pad(QWidget* parent = nullptr);
    void updateScreenSizeParameters();
    void mainViewLoading();
    MainViewController_pad* mainViewController() const { return main_; }

protected:
    void viewDidAppear(bool animated) override;
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    QPointer<MainViewController_pad> main_;
    bool landscape_ = true;
    bool shown_ = false;
};
