#pragma once
// The phone main screen: four pages of twelve group icons under a bar with
// the side menu and the favorites. Everything it opens is presented over
// the whole window.
#include <QList>
#include <QPointer>

#include "app/shell/AboutViewController.h"
#include "app/shell/GlobalSettingsViewController.h"
#include "app/shell/TutorialViewControllers.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/ViewController.h"

class QLabel;

namespace ohm {
class GroupIcon;
class PageDots;
class PagedArea;
class Popover;
class SideBar;
class TitleBar;
}

class MainViewController_phone : public ohm::ViewController,
                                 public GlobalSettingsViewControllerDelegate,
                                 public AboutViewControllerDelegate,
                                 public ManualViewControllerDelegate {
    Q_OBJECT
public:
    explicit MainViewController_phone(QWidget* parent = nullptr);
    ~MainViewController_phone() override;

    void calcClicked(int group);
    void showMenu();
    void showSettingsView();
    void showManualView();
    void showAboutView();
    void showFavorites();
    void myViewDidLoad();
    void updateHeadingLanguage();
    void setUiMode();
    // The icons and titles of positions [from, to), gliding out from the centre
    // or put at their places at once.
    void layoutButtons(int from = 0, int to = 40, bool animated = true);
    void globalSettingsViewControllerDidFinish(GlobalSettingsViewController*) override;

    struct MenuItem {
        QString picture, text;
        std::function<void()> action;
    };
    QList<MenuItem> menuItems();

    ohm::TitleBar* navigationBar = nullptr;
    ohm::PagedArea* scrollView = nullptr;
    ohm::PageDots* pageControl = nullptr;
    QList<ohm::GroupIcon*> icons;
    QList<QLabel*> iconTitles;
    QPointer<ohm::SideBar> sideBar;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void placeChrome();
    QPointer<ohm::Popover> favoritesPopoverController, formulaPopoverController;
    std::vector<ohm::Observation> observations_;
    bool gridBuilt_ = false;
};

class SplashViewController_phone : public ohm::ViewController {
    Q_OBJECT
public:
    explicit SplashViewController_phone(QWidget* parent = nullptr);
    void updateScreenSizeParameters();
    void mainViewLoading();
    MainViewController_phone* mainViewController() const { return main_; }

protected:
    void viewDidAppear(bool animated) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QPointer<MainViewController_phone> main_;
};
