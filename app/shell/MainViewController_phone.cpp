#include "app/shell/MainViewController_phone.h"

#include <QLabel>
#include <algorithm>
#include <utility>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>

#include "app/hosts/IconTextMainView.h"
#include "app/hosts/ToolCatalog.h"
#include "app/hosts/PhoneHosts.h"
#include "app/hosts/PhonePageLook.h"
#include "app/shell/FirstFrame.h"
#include "app/shell/GroupPages.h"
#include "app/shell/MainScreenParts.h"
#include "app/shell/ShellLook.h"
#include "app/shell/ShellState.h"
#include "app/shell/WindowKeys.h"
#include "app/shell/StartUp.h"
#include "core/services/Favorites.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/ModalPopup.h"
#include "platform/ui/Popover.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/SideBar.h"

using namespace ohm;

namespace {
constexpr int kBarHeight = 44;
float W() { return AppState::screenMetrics().width; }
float H() { return AppState::screenMetrics().height; }
}  // namespace

MainViewController_phone::MainViewController_phone(QWidget* parent) : ViewController(parent) {
    setObjectName("MainViewController_phone");
}

MainViewController_phone::~MainViewController_phone() {
    if (sideBar) sideBar->dismiss(false);
}

void MainViewController_phone::viewDidLoad() {
    navigationBar = new TitleBar(this);
    navigationBar->setFixedHeight(kBarHeight);
    setUiMode();
    updateHeadingLanguage();
    Init::clearUserDefaults();
    Init::initializeSliders();
    Favorites::initFavorites();
    TitleBar::setButton(navigationBar->leftButton(), "burger", Lang::text("Menu", "Menü"), [this] { showMenu(); });
    if (shellScreens().favorites)
        TitleBar::setButton(navigationBar->rightButton(), "favorites_filled", Lang::text("Favorites", "Favoriten"),
                            [this] { showFavorites(); });
    else navigationBar->rightButton()->hide();
    if (IntroView::showIntroductionView()) {
        auto* intro = new IntroWalkthrough(this);
        intro->setGeometry(rect());
        intro->show();
        QPointer<MainViewController_phone> self(this);
        intro->finished = [self] {
            IntroView::setIntroductionViewDone();
            if (self) ScreenTimer::once(self, 0.25, [self] { self->myViewDidLoad(); });
        };
    } else {
        myViewDidLoad();
    }
    auto& nc = NotificationCenter::defaultCenter();
    observations_.push_back(nc.observe("openToolFromFavoriteView", [this](const Notification& n) {
        if (favoritesPopoverController) favoritesPopoverController->dismiss(true);
        if (formulaPopoverController) formulaPopoverController->dismiss(true);
        if (ModalPopup* m = ModalPopup::presentedOver(this)) m->dismiss(true);
        int g = 0, s = 0;
        if (const auto* v = n.info<std::vector<int>>("subtool"); v && !v->empty()) {
            g = (*v)[0];
            s = v->size() > 1 ? (*v)[1] : 0;
        } else if (const auto* a = n.info<Array>("subtool"); a && !a->empty()) {
            g = int((*a)[0].toInteger());
            s = a->size() > 1 ? int((*a)[1].toInteger()) : 0;
        }
        if (g < 1 || g > 40) return;
        // From the grid, the grid comes back when the tool is closed; from a formula it does not.
        const bool fromGrid = !Shell::openedFromFormulaSearch();
        QPointer<MainViewController_phone> self(this);
        openToolFromFavorite(g, s, this, [self, fromGrid] {
            if (self && fromGrid) self->showFavorites();
        });
    }));
    observations_.push_back(nc.observe("closeFormulaView", [this](const Notification&) {
        Shell::setFullSizePopover(false);
        if (formulaPopoverController) formulaPopoverController->dismiss(true);
        if (ModalPopup* m = ModalPopup::presentedOver(this)) m->dismiss(true);
    }));
    observations_.push_back(nc.observe("closeComponentSearchView", [this](const Notification&) {
        Shell::setFullSizePopover(false);
        if (ModalPopup* m = ModalPopup::presentedOver(this)) m->dismiss(true);
    }));
}

void MainViewController_phone::paintEvent(QPaintEvent*) {
    QPainter p(this);
    GradientBackground::paint(p, rect());
    const float top = AppState::screenMetrics().topInset;
    if (top > 0) p.fillRect(QRectF(0, 0, width(), top), AppState::useDarkMode() ? QColor(Qt::black) : QColor(85, 85, 85));
}

void MainViewController_phone::setUiMode() {
    const bool dark = AppState::useDarkMode();
    Shell::setButtonColours(dark ? Qt::black : Qt::white, dark ? Shell::accentDark() : Shell::systemBlue());
    AppState::setPopoverColours(dark ? Rgba{0, 0, 0, 1} : Rgba{1, 1, 1, 1},
                                dark ? AppState::accentColour : Rgba{0.0f, 122 / 255.0f, 1.0f, 1.0f});
    navigationBar->setBackground(dark ? Shell::barColour() : QColor(85, 85, 85));
    navigationBar->setDivider(dark);
}

void MainViewController_phone::updateHeadingLanguage() {
    navigationBar->setTitle("Ohmquill");
    navigationBar->titleLabel()->setFont(RichTextView::fontFor("HelveticaNeue-Light", 18));
}

void MainViewController_phone::myViewDidLoad() {
    delete scrollView;
    delete pageControl;
    icons.clear();
    iconTitles.clear();
    scrollView = new PagedArea(this);
    scrollView->setPageCount(4);
    pageControl = new PageDots(this);
    pageControl->setNumberOfPages(4);
    pageControl->setCurrentPage(Shell::rememberedPhonePage());
    pageControl->setIndicatorColour(AppState::useDarkMode() ? Qt::white : Qt::black);
    connect(pageControl, &PageDots::valueChanged, this, [this](int p) {
        Shell::rememberedPhonePage() = p;
        scrollView->scrollToPage(p, true);
    });
    connect(scrollView, &PagedArea::pageChanged, this, [this](int p) {
        Shell::rememberedPhonePage() = p;
        pageControl->setCurrentPage(p);
    });
    // The first page is what the start's first frame shows; the others follow.
    constexpr int kFirstPage = 12;
    const bool later = std::exchange(Shell::otherPagesAfterFirstFrame(), false) && Shell::rememberedPhonePage() == 0;
    layoutButtons(0, later ? kFirstPage : 40);
    scrollView->show();
    pageControl->show();
    navigationBar->raise();
    gridBuilt_ = true;
    placeChrome();
    scrollView->scrollToPage(Shell::rememberedPhonePage(), false);
    if (later) {
        QPointer<MainViewController_phone> self(this);
        QPointer<PagedArea> area(scrollView);
        FirstFrame::whenPainted(window(), [self, area] {
            // Not for a grid built again meanwhile.
            if (!self || !area || self->scrollView != area || self->icons.size() != kFirstPage) return;
            self->layoutButtons(kFirstPage, 40, false);
            for (int i = kFirstPage; i < 40; ++i) QWidget::setTabOrder(self->icons[i - 1], self->icons[i]);
        });
    }
}

void MainViewController_phone::layoutButtons(int from, int to, bool animated) {
    const bool dark = AppState::useDarkMode();
    const QStringList titles = IconTextMainView::iconTextArray();
    const auto order = ToolCatalog::mainScreenOrder();
    const auto& m = AppState::screenMetrics();
    auto* anim = animated ? new QParallelAnimationGroup(this) : nullptr;
    const QRect centre(int(W() / 2) - 35, int(H() / 2) - 35, 70, 70);
    // Half the gap between two icons of a row: what a title may take beside
    // its icon, short of the page's edge (16 px beside the outer icons).
    const QRectF first = Icon_Text_Coordinates::getIconCoordinateForTool(0, W(), H(), 0, m.bottomInset);
    const QRectF second = Icon_Text_Coordinates::getIconCoordinateForTool(1, W(), H(), 0, m.bottomInset);
    const int half = std::clamp(int((second.left() - first.right()) / 2) - 1, 0, int(first.left()) - 1);
    // One palette for the forty titles: a style sheet each costs a polish each.
    QPalette titlePalette = scrollView->content()->palette();
    titlePalette.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
    for (int i = from; i < to; ++i) {
        const int g = order[size_t(i)];
        auto* icon = new GroupIcon(g, i, 10, scrollView->content());
        icon->setObjectName(QString("groupIcon%1").arg(g));
        icon->setAccessibleName(titles.value(i));
        connect(icon, &QAbstractButton::clicked, this, [this, g] { calcClicked(g); });
        auto* label = new QLabel(titles.value(i), scrollView->content());
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        label->setFont(RichTextView::fontFor("HelveticaNeue-Bold", W() >= 375 ? 12 : 11));
        label->setPalette(titlePalette);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        icons << icon;
        iconTitles << label;
        const QRectF r = Icon_Text_Coordinates::getIconCoordinateForTool(i, W(), H(), 0, m.bottomInset);
        const int page = i / 12;
        icon->setGeometry(centre.translated(int(page * W()), 0));
        label->setGeometry(centre.translated(int(page * W()) - 20, 35));
        // Our icons fill their frame to the edge: the title starts below it, in
        // two lines at most and no wider than its column, so a long catalog
        // title takes a smaller type rather than run into its neighbour's.
        const QRect below = Icon_Text_Coordinates::getTextCoordinateForIconRect(r).toAlignedRect().translated(0, 11);
        const QRect frame = r.toAlignedRect();
        const QRect text(frame.x() - half, below.y(), frame.width() + 2 * half, below.height() + 8);
        PhonePageLook::fitFont(label, label->font(), text.size());
        for (auto [w, target] : {std::pair<QWidget*, QRect>{icon, frame}, {label, text}}) {
            if (!anim) {
                w->setGeometry(target);
                continue;
            }
            auto* a = new QPropertyAnimation(w, "geometry", anim);
            a->setDuration(250);
            a->setEndValue(target);
            anim->addAnimation(a);
        }
        icon->show();
        label->show();
    }
    if (anim) anim->start(QAbstractAnimation::DeleteWhenStopped);
}

void MainViewController_phone::placeChrome() {
    const auto& m = AppState::screenMetrics();
    navigationBar->setGeometry(0, int(m.topInset), width(), kBarHeight);
    const int top = int(m.topInset) + kBarHeight;
    if (scrollView) scrollView->setGeometry(0, top, width(), height() - top);
    if (pageControl) pageControl->setGeometry(0, int(height() - m.bottomInset - 20), width(), 20);
}

void MainViewController_phone::resizeEvent(QResizeEvent*) {
    placeChrome();
    for (QWidget* w : findChildren<IntroWalkthrough*>(Qt::FindDirectChildrenOnly)) w->setGeometry(rect());
}

void MainViewController_phone::calcClicked(int group) {
    ohm::settings().set(ohm::Key::SelectedCalculator, group);
    Presenter::presentFullScreen(GroupPages::make(group, true), this);
}

QList<MainViewController_phone::MenuItem> MainViewController_phone::menuItems() {
    QList<MenuItem> items;
    const ShellScreens& s = shellScreens();
    QPointer<MainViewController_phone> self(this);
    auto present = [self](const std::function<ViewController*()>& make) {
        return [self, make] {
            if (self)
                if (ViewController* vc = make()) Presenter::presentFullScreen(vc, self);
        };
    };
    if (s.documents) items.append({"icloud_iphone", Lang::text("Documents", "Dokumente"), present(s.documents)});
    if (s.customDatabase) items.append({"database_icon", Lang::text("Components", "Bauteile"), present(s.customDatabase)});
    if (s.formulaSearch)
        items.append({"formula_search_iphone", Lang::text("Formulas", "Formeln"), [self] {
                          if (!self) return;
                          Shell::setFullSizePopover(true);
                          if (ViewController* vc = shellScreens().formulaSearch()) {
                              const QSize size(int(W()) - 10, int(H()) - 40);
                              auto* pop = new Popover(vc, self);
                              pop->setPreferredContentSize(size);
                              pop->presentFromRect(QRect(5, 20, size.width(), size.height()), self, Popover::Arrow::None, true);
                              self->formulaPopoverController = pop;
                          }
                      }});
    items.append({"settings_phone", Lang::text("Settings", "Einstellungen"), [self] { if (self) self->showSettingsView(); }});
    items.append({"manual", "Tutorial", [self] { if (self) self->showManualView(); }});
    items.append({"info", Lang::text("About", "Über"), [self] { if (self) self->showAboutView(); }});
    if (s.notesSummary)
        items.append({"notes", Lang::text("Notes", "Notizen"), [self] {
                          if (self)
                              if (ViewController* vc = shellScreens().notesSummary()) ModalPopup::present(vc, self, true);
                      }});
    items.append({"quit", Lang::text("Quit", "Beenden"), [] { quitProgram(); }});
    return items;
}

void MainViewController_phone::showMenu() {
    const QList<MenuItem> items = menuItems();
    QList<SideBar::Item> bar;
    for (const MenuItem& m : items) bar.append({Resources::image(m.picture), m.text});
    if (sideBar) sideBar->dismiss(false);
    sideBar = new SideBar(bar, true);
    sideBar->setObjectName("mainMenu");
    QPointer<MainViewController_phone> self(this);
    sideBar->didTapItemAtIndex = [self, items](int i) {
        if (!self || !self->sideBar) return;
        self->sideBar->dismiss(true, [self, items, i] {
            if (self && i >= 0 && i < items.size()) items[i].action();
        });
    };
    sideBar->showIn(this, true);
}

void MainViewController_phone::showSettingsView() {
    auto* s = new GlobalSettingsViewController(true);
    s->delegate = this;
    Presenter::presentFullScreen(s, this);
}

void MainViewController_phone::showManualView() {
    auto* m = new ManualViewController;
    m->delegate = this;
    Presenter::presentFullScreen(m, this);
}

void MainViewController_phone::showAboutView() {
    auto* a = new AboutViewController(true);
    a->delegate = this;
    Presenter::presentFullScreen(a, this);
}

void MainViewController_phone::showFavorites() {
    if (!shellScreens().favorites) return;
    if (ViewController* vc = shellScreens().favorites()) {
        const QSize size(int(W()) - 10, int(H()) - 40);
        auto* pop = new Popover(vc, this);
        pop->setPreferredContentSize(size);
        pop->presentFromRect(QRect(5, 20, size.width(), size.height()), this, Popover::Arrow::None, true);
        favoritesPopoverController = pop;
    }
}

void MainViewController_phone::globalSettingsViewControllerDidFinish(GlobalSettingsViewController*) {
    if (!Shell::mainScreenRebuild()) return;
    Shell::setMainScreenRebuild(false);
    setUiMode();
    updateHeadingLanguage();
    myViewDidLoad();
    update();
}

void MainViewController_phone::viewWillAppear(bool) {
    if (!Shell::mainScreenRebuild() || !gridBuilt_) return;
    Shell::setMainScreenRebuild(false);
    updateHeadingLanguage();
    myViewDidLoad();
}

SplashViewController_phone::SplashViewController_phone(QWidget* parent) : ViewController(parent) {
    setObjectName("SplashViewController_phone");
}

void SplashViewController_phone::updateScreenSizeParameters() {
    const Insets& in = DeviceProfile::current().safeArea;
    measurePhoneScreen(float(width()), float(height()), in.top, in.bottom);
}

void SplashViewController_phone::mainViewLoading() {
    main_ = new MainViewController_phone(this);
    main_->setGeometry(rect());
    main_->loadViewIfNeeded();
    main_->beginAppearanceTransition(true, true);
    main_->show();
    main_->endAppearanceTransition();
}

void SplashViewController_phone::viewDidAppear(bool) {
    if (main_) return;
    registerMissingDefaults();
    updateScreenSizeParameters();
    mainViewLoading();
}

void SplashViewController_phone::resizeEvent(QResizeEvent*) {
    if (main_) main_->setGeometry(rect());
}
