#include "app/shell/MainViewController_pad.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVariantAnimation>
#include <QPushButton>
#include <QEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QScrollBar>
#include <QShortcut>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>
#include <cmath>

#include "app/hosts/IconTextMainView.h"
#include "app/hosts/Language.h"
#include "app/hosts/PhonePageLook.h"
#include "app/hosts/ToolCatalog.h"
#include "app/shell/FirstFrame.h"
#include "platform/ui/StartPictures.h"
#include "platform/ui/TextAhead.h"
#include "app/shell/GroupPages.h"
#include "app/shell/MainScreenParts.h"
#include "app/shell/ShellLook.h"
#include "app/shell/ShellState.h"
#include "app/shell/SideBarRules.h"
#include "app/shell/StartUp.h"
#include "app/shell/WindowKeys.h"
#include "core/services/Favorites.h"
#include "core/services/ToolHasSubtools.h"
#include "core/services/ToolScreen.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Animations.h"
#include "platform/ui/ModalPopup.h"
#include "platform/ui/Popover.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/SideBar.h"
#include "platform/ui/ZoomOverlay.h"
#include "platform/ui/PageScroller.h"

using namespace ohm;

namespace {
int selected() { return int(ohm::settings().get(ohm::Key::SelectedCalculator)); }
int previousTool(int g) { return int(ohm::settings().get(ohm::Key::PreviousTool, g)); }
constexpr int kIconsPerPage = 20;
constexpr int kOneLine = 14;  // the least a title's box keeps, where the rows leave no room
float W() { return AppState::screenMetrics().width; }
float H() { return AppState::screenMetrics().height; }
bool portrait() { return !(W() > H()); }

// The pair [group, 0-based subtool] of a hand-over, in any of the forms a poster may use.
bool toolPair(const Notification& n, int& g, int& s) {
    if (const auto* v = n.info<std::vector<int>>("subtool"); v && v->size() >= 2) {
        g = (*v)[0], s = (*v)[1];
        return true;
    }
    if (const auto* p = n.info<std::pair<int, int>>("subtool")) {
        g = p->first, s = p->second;
        return true;
    }
    if (const auto* a = n.info<Array>("subtool"); a && a->size() >= 2) {
        g = int((*a)[0].toInteger()), s = int((*a)[1].toInteger());
        return true;
    }
    if (const auto* q = n.info<QList<int>>("subtool"); q && q->size() >= 2) {
        g = (*q)[0], s = (*q)[1];
        return true;
    }
    return false;
}

Popover* presentSearchPopover(ViewController* content, QWidget* over, QWidget* returnFocus = nullptr) {
    const QSize size(int(W()) - 10, int(H()) - 40);
    content->setPreferredContentSize(size);
    auto* pop = new Popover(content, over);
    pop->setPreferredContentSize(size);
    if (returnFocus) pop->setReturnFocus(returnFocus);
    pop->presentFromRect(QRect(over->width() / 2 - size.width() / 2, over->height() / 2 - size.height() / 2,
                               size.width(), size.height()),
                         over, Popover::Arrow::None, true);
    return pop;
}

void closeModalPopup(QWidget* w) {
    if (ModalPopup* m = ModalPopup::presentedOver(w)) m->dismiss(true);
}
}  // namespace

MainViewController_pad::MainViewController_pad(QWidget* parent) : ViewController(parent) {
    setObjectName("MainViewController_pad");
    // It paints its whole rect, so the window and the start-up screen under it are not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

MainViewController_pad::~MainViewController_pad() {
    if (sideBar) sideBar->dismiss(false);
}

void MainViewController_pad::viewDidLoad() {
    setGeometry(0, 0, int(W()), int(H()));
    Init::clearUserDefaults();
    Init::initializeSliders();
    Favorites::initFavorites();
    if (IntroView::showIntroductionView()) buildIntro();
    else myViewDidLoad();
    auto& nc = NotificationCenter::defaultCenter();
    for (const char* name : {"openToolFromFavoriteView", "closeFormulaView", "closeComponentSearchViewAndLoadView",
                             "closeComponentSearchView", "closeInfoView"}) {
        observations_.push_back(nc.observe(name, [this](const Notification& n) { notificationUpdate(n); }));
    }
    auto* find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    connect(find, &QShortcut::activated, this, [this] { showFormulaSearch(); });
    // F1: the information of the subtool shown; the grid has none.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] {
        if (gridBuilt_ && selected() >= 1 && selected() <= 40 && groupScreen) showInfoView();
    });
}

void MainViewController_pad::viewDidAppear(bool) {
    if (gridBuilt_ && selected() <= 0) focusIcon(Shell::rememberedPadPage() * kIconsPerPage);
    zoom_ = NotificationCenter::defaultCenter().observe("genericZoomNotification", [this](const Notification& n) {
        if (const QImage* img = n.info<QImage>("image"); img && !img->isNull()) (new ZoomOverlay(*img))->showInView(this);
    });
}

void MainViewController_pad::viewWillDisappear(bool) {
    zoom_.reset();
    if (favoritesPopoverController) favoritesPopoverController->dismiss(true);
    if (formulaPopoverController) formulaPopoverController->dismiss(true);
    closeModalPopup(this);
}

void MainViewController_pad::paintEvent(QPaintEvent*) {
    QPoint offset;
    QPaintDevice* device = redirected(&offset);
    if (GradientBackground::paintInto(this, device, offset, sharedPainter())) return;
    QPainter p(this);
    GradientBackground::paint(p, rect());
}

void MainViewController_pad::buildIntro() {
    auto* intro = new IntroWalkthrough(this);
    intro->setGeometry(rect());
    intro->show();
    QPointer<MainViewController_pad> self(this);
    intro->finished = [self] {
        IntroView::setIntroductionViewDone();
        if (self) ScreenTimer::once(self, 0.25, [self] { self->myViewDidLoad(); });
    };
}

void MainViewController_pad::myViewDidLoad() {
    GradientBackground::paintAhead(this);
    const bool dark = AppState::useDarkMode();
    Shell::setButtonColours(dark ? Qt::black : Qt::white, dark ? Shell::accentDark() : Shell::systemBlue());
    AppState::setPopoverColours(dark ? Rgba{0, 0, 0, 1} : Rgba{1, 1, 1, 1},
                                dark ? AppState::accentColour : Rgba{0.0f, 122 / 255.0f, 1.0f, 1.0f});
    delete scrollView;
    delete pageControl;
    delete navigationBar;
    icons.clear();
    iconTitles.clear();

    scrollView = new PagedArea(this);
    scrollView->setGeometry(0, 0, int(W()), int(H()));
    scrollView->setPageCount(2);
    pageControl = new PageDots(this);
    pageControl->setNumberOfPages(2);
    pageControl->setCurrentPage(Shell::rememberedPadPage());
    pageControl->setIndicatorColour(dark ? Qt::white : Qt::black);
    connect(pageControl, &PageDots::valueChanged, this, [this](int p) {
        Shell::rememberedPadPage() = p;
        scrollView->scrollToPage(p, true);
    });
    connect(scrollView, &PagedArea::pageChanged, this, [this](int p) {
        Shell::rememberedPadPage() = p;
        pageControl->setCurrentPage(p);
        // The keys stay on the page shown: Enter opens a group one can see.
        const int at = int(icons.indexOf(qobject_cast<GroupIcon*>(window()->focusWidget())));
        if (at >= 0 && at / kIconsPerPage != p) focusIcon(p * kIconsPerPage);
    });

    const bool returning = ohm::settings().get(ohm::Key::ReturnFromDropbox);
    // The first page is what the start's first frame shows.
    const bool later = std::exchange(Shell::otherPagesAfterFirstFrame(), false) && Shell::rememberedPadPage() == 0;
    const QStringList titles = IconTextMainView::iconTextArray();
    for (int i = 0; i < (later ? kIconsPerPage : 40); ++i) addIcon(i, titles);
    if (returning) ohm::settings().set(ohm::Key::ReturnFromDropbox, false);

    navigationBar = new TitleBar(this);
    navigationBar->setBackground(QColor(20, 20, 20));
    scrollView->show();
    pageControl->show();
    navigationBar->show();
    placeChrome();
    setMainTitle();
    if (later) {
        navigationBar->place();
        titlesAhead(!returning);
    }
    layoutIcons(!returning);
    scrollView->scrollToPage(Shell::rememberedPadPage(), false);
    TitleBar::setButton(navigationBar->rightButton(), "burger", Lang::text("Menu", "Menü"), [this] { showMenu(); });
    if (shellScreens().favorites) {
        TitleBar::setButton(navigationBar->leftButton(), "favorites_filled", Lang::text("Favorites", "Favoriten"),
                            [this] { showFavorites(); });
        navigationBar->leftButton()->show();
    } else {
        navigationBar->leftButton()->hide();
    }
    navigationBar->raise();
    gridBuilt_ = true;
    // The keys start on the grid, not on a bar button that Enter would press.
    if (selected() <= 0) focusIcon(Shell::rememberedPadPage() * kIconsPerPage);
    afterRotationLoader();
    if (later) {
        QPointer<MainViewController_pad> self(this);
        QPointer<PagedArea> area(scrollView);
        FirstFrame::whenPainted(window(), [self, area] {
            // Not for a grid built again meanwhile.
            if (self && area && self->scrollView == area) self->addOtherPage();
        });
    }
}

namespace {
// The grid's titles, before a small window's narrower columns fit them smaller.
QFont titleFont() { return RichTextView::fontFor("HelveticaNeue-Bold", 17); }

// The titles' sizes and pictures as the last start found them, when it kept
// all of them: the first frame does not wait for a font. They are found again
// once it is painted, and a title whose size the fonts now give otherwise is fitted again.
bool titlesFromLastStart(MainViewController_pad* grid, const QList<PhonePageLook::FitAhead>& fits,
                         std::vector<TextAhead::Shown> texts) {
    std::vector<int> sizes;
    for (qsizetype i = 0; i < fits.size(); ++i) {
        const int px = PhonePageLook::fitFromLastStart(fits[i]);
        if (px <= 0) return false;
        sizes.push_back(px);
        texts[size_t(i)].text.font.setPixelSize(px);
    }
    QLabel* barTitle = grid->navigationBar->titleLabel();
    texts.push_back({barTitle, TextAhead::textOf(barTitle)});
    std::vector<TextAhead::Text> shown;
    for (const auto& t : texts) shown.push_back(t.text);
    // All or none: the first frame shows no title in another's size.
    if (!TextAhead::allFromLastStart(texts)) return false;
    for (qsizetype i = 0; i < fits.size(); ++i) PhonePageLook::useFit(fits[i], sizes[size_t(i)]);
    QPointer<MainViewController_pad> self(grid);
    FirstFrame::whenPainted(grid->window(), [self, fits, sizes, shown] {
        StartPictures::framePainted();
        TextAhead::run({}, [self, fits, sizes, shown]() mutable {
            std::vector<int> now;
            for (qsizetype i = 0; i < fits.size(); ++i) {
                now.push_back(PhonePageLook::findFitAgain(fits[i]));
                shown[size_t(i)].font.setPixelSize(now.back());
            }
            for (const auto& t : shown) TextAhead::picture(t);
            StartPictures::save();
            if (now == sizes) return;
            QMetaObject::invokeMethod(QCoreApplication::instance(), [self, fits, now] {
                if (!self) return;
                for (qsizetype i = 0; i < fits.size() && i < self->iconTitles.size(); ++i) {
                    PhonePageLook::useFit(fits[i], now[size_t(i)]);
                    PhonePageLook::fitFont(self->iconTitles[i], titleFont(), fits[i].room);
                }
            });
        });
    });
    return true;
}
}  // namespace

void MainViewController_pad::addIcon(int i, const QStringList& titles) {
    const int g = ToolCatalog::mainScreenOrder()[size_t(i)];
    const QString title = titles.value(i);
    QWidget* content = scrollView->content();
    auto* icon = new GroupIcon(g, i, 20, content);
    icon->setObjectName(QString("groupIcon%1").arg(g));
    icon->installEventFilter(this);
    icon->setAccessibleName(title);
    connect(icon, &QAbstractButton::clicked, this, [this, g] { calcClicked(g); });
    auto* label = new QLabel(title, content);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFont(titleFont());
    // One palette for the titles: a style sheet each costs a polish each.
    QPalette titlePalette = content->palette();
    titlePalette.setColor(QPalette::WindowText, AppState::useDarkMode() ? Qt::white : Qt::black);
    label->setPalette(titlePalette);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    icons << icon;
    iconTitles << label;
}

void MainViewController_pad::addOtherPage() {
    if (icons.size() != kIconsPerPage) return;
    const QStringList titles = IconTextMainView::iconTextArray();
    for (int i = kIconsPerPage; i < 40; ++i) addIcon(i, titles);
    // Off screen: at their places at once, where the start's glide would have ended.
    layoutIcons(false, kIconsPerPage);
    for (int i = kIconsPerPage; i < 40; ++i) {
        icons[i]->show();
        iconTitles[i]->show();
        // Tab goes on from the first page's last icon, not from the bar buttons made before.
        QWidget::setTabOrder(icons[i - 1], icons[i]);
    }
}

// Where the keys go back to on the grid after a search or the favorites (the
// menu that opened them is gone by then): the icon they were on, else the page's first.
QWidget* MainViewController_pad::gridFocus() const {
    if (!scrollView || !scrollView->isVisible() || icons.isEmpty()) return nullptr;
    if (auto* icon = qobject_cast<GroupIcon*>(window()->focusWidget()); icon && icons.contains(icon)) return icon;
    return icons.value(Shell::rememberedPadPage() * kIconsPerPage);
}

void MainViewController_pad::focusIcon(int index) {
    if (index < 0 || index >= icons.size() || !scrollView || !scrollView->isVisible()) return;
    icons[index]->setFocus(Qt::OtherFocusReason);
}

bool MainViewController_pad::eventFilter(QObject* o, QEvent* e) {
    // Tab onto an icon of the other page turns to that page.
    if (e->type() == QEvent::FocusIn && scrollView && scrollView->isVisible()) {
        const int at = int(icons.indexOf(qobject_cast<GroupIcon*>(o)));
        const int page = at / kIconsPerPage;
        if (at >= 0 && page != pageControl->currentPage()) {
            Shell::rememberedPadPage() = page;
            pageControl->setCurrentPage(page);
            scrollView->scrollToPage(page, true);
        }
    }
    return ViewController::eventFilter(o, e);
}

void MainViewController_pad::placeChrome() {
    if (scrollView) scrollView->setGeometry(0, 0, width(), height());
    if (pageControl) pageControl->setGeometry(dotsStrip());
    if (navigationBar) navigationBar->setGeometry(0, 0, width(), 50);
}

QRect MainViewController_pad::dotsStrip() const {
    return QRect(0, int(height() - AppState::screenMetrics().bottomInset - 30), width(), 30);
}

QRect MainViewController_pad::iconRect(int i) const {
    const auto& m = AppState::screenMetrics();
    return Icon_Text_Coordinates::getIconCoordinateForToolPad(i, W(), H(), m.topInset, m.bottomInset).toAlignedRect();
}

QRect MainViewController_pad::titleRect(int i) const {
    const auto& m = AppState::screenMetrics();
    const QRectF r = Icon_Text_Coordinates::getIconCoordinateForToolPad(i, W(), H(), m.topInset, m.bottomInset);
    QRect text = Icon_Text_Coordinates::getTextCoordinateForIconRectPad(r).toAlignedRect().adjusted(0, 0, 0, 10);
    // A bottom-row title under the page dots stops above them (a second line ran over them).
    const QRect strip = dotsStrip();
    const QRect dots = PageDots::dotsArea(strip.size(), 2).translated(strip.topLeft()).adjusted(-4, -3, 4, 0);
    const int pageX = i >= 20 ? int(W()) : 0;
    if (text.translated(-pageX, 0).intersects(dots)) text.setBottom(dots.top() - 1);
    // A low window leaves less than two lines between the rows: the title
    // stops above the next row's icon and takes a smaller font there.
    const int columns = W() > H() ? 5 : 4;
    if (i % kIconsPerPage + columns < kIconsPerPage)
        text.setBottom(std::min(text.bottom(), std::max(iconRect(i + columns).top() - 3, text.top() + kOneLine)));
    // The outer columns' titles keep clear of the window's edges, centred under their icons.
    const int margin = 6;
    const int over = std::max(pageX + margin - text.left(), text.right() - (pageX + int(W()) - 1 - margin));
    if (over > 0) text.adjust(over, 0, -over, 0);
    return text;
}

QRect MainViewController_pad::glideStartOfTitle(int i) const {
    const QPoint c = QRect(width() / 2 - 63, height() / 2 - 63, 127, 127).center();
    return QRect(c.x() - 90 + int(i >= 20 ? W() : 0), c.y() - 25, 180, 50);
}

// The first page's titles are fitted and drawn on another thread while this
// one builds and paints the rest of the first frame; the bar's title, in a
// font of its own, on a third once the titles' fonts are open: opening fonts
// on two threads at once, each waits for the other.
void MainViewController_pad::titlesAhead(bool animated) {
    QList<PhonePageLook::FitAhead> fits;
    std::vector<std::shared_ptr<TextAhead::Slot>> ahead;
    std::vector<TextAhead::Shown> texts;
    const int n = std::min(int(iconTitles.size()), kIconsPerPage);
    for (int i = 0; i < n; ++i) {
        fits << PhonePageLook::fitFor(iconTitles[i], titleFont(), titleRect(i).size());
        TextAhead::Text t = TextAhead::textOf(iconTitles[i]);
        t.size = (animated ? glideStartOfTitle(i) : titleRect(i)).size();
        texts.push_back({iconTitles[i], t});
    }
    QLabel* barTitle = navigationBar->titleLabel();
    QPointer<MainViewController_pad> self(this);
    QPointer<QLabel> bar(barTitle);
    auto letGo = [self, bar] {
        if (self)
            for (QLabel* t : self->iconTitles) TextAhead::unwatch(t);
        if (bar) TextAhead::unwatch(bar);
    };
    if (titlesFromLastStart(this, fits, texts)) {
        FirstFrame::whenPainted(window(), letGo);
        return;
    }
    for (const auto& t : texts) ahead.push_back(TextAhead::watch(t.label));
    PhonePageLook::expectFits(fits);
    TextAhead::run(ahead, [fits, ahead, texts, bar = TextAhead::drawAheadLater(barTitle)]() mutable {
        std::vector<int> sizes;
        for (const auto& f : fits) sizes.push_back(PhonePageLook::findFitAhead(f));
        bar();
        for (size_t i = 0; i < ahead.size(); ++i) {
            texts[i].text.font.setPixelSize(sizes[i]);
            TextAhead::draw(*ahead[i], texts[i].text);
        }
    });
    FirstFrame::whenPainted(window(), [letGo] {
        letGo();
        StartPictures::save();
    });
}


namespace {
// A widget's way in the start's glide.
struct Glide {
    QPointer<QWidget> widget;
    QRect from, to;
};
// Where a glide is at `progress`, as a geometry animation puts it.
QRect glidingAt(const Glide& g, qreal progress) {
    const auto at = [progress](int from, int to) { return int(from + (to - from) * progress); };
    QRect r;
    r.setCoords(at(g.from.left(), g.to.left()), at(g.from.top(), g.to.top()), at(g.from.right(), g.to.right()),
                at(g.from.bottom(), g.to.bottom()));
    return r;
}
}  // namespace

void MainViewController_pad::layoutIcons(bool animated, int from) {
    laidOutFor_ = size();
    // One animation moves every icon and title: forty geometry animations
    // took the first frame half a millisecond to make and start.
    std::shared_ptr<std::vector<Glide>> glides = animated ? std::make_shared<std::vector<Glide>>() : nullptr;
    const QRect centre(width() / 2 - 63, height() / 2 - 63, 127, 127);
    for (int i = from; i < icons.size(); ++i) {
        const QRect target = iconRect(i), text = titleRect(i);
        // A small window's narrower columns take a smaller title, never a cut one.
        PhonePageLook::fitFont(iconTitles[i], titleFont(), text.size());
        if (!glides) {
            icons[i]->setGeometry(target);
            icons[i]->glideTo(target.size());
            iconTitles[i]->setGeometry(text);
            continue;
        }
        icons[i]->setGeometry(centre.translated(int(i >= 20 ? W() : 0), 0));
        icons[i]->glideTo(target.size());
        iconTitles[i]->setGeometry(glideStartOfTitle(i));
        glides->push_back({icons[i], icons[i]->geometry(), target});
        glides->push_back({iconTitles[i], iconTitles[i]->geometry(), text});
    }
    if (!glides) return;
    auto* glide = new QVariantAnimation(this);
    glide_ = glide;
    glide->setDuration(250);
    glide->setStartValue(0.0);
    glide->setEndValue(1.0);
    connect(glide, &QVariantAnimation::valueChanged, this, [glides](const QVariant& progress) {
        const qreal p = progress.toReal();
        for (const Glide& g : *glides)
            if (g.widget) g.widget->setGeometry(glidingAt(g, p));
    });
    glide->start(QAbstractAnimation::DeleteWhenStopped);
}

void MainViewController_pad::resizeEvent(QResizeEvent*) {
    if (!gridBuilt_) {
        for (QWidget* w : findChildren<IntroWalkthrough*>(Qt::FindDirectChildrenOnly)) w->setGeometry(rect());
        return;
    }
    // The resize that comes with showing, at the size the grid was built for,
    // would put the icons at their places before the start's glide began.
    if (size() == laidOutFor_) return;
    // A glide under way would take the icons on to the last size's places,
    // and compose each one's face at every size on the way.
    if (glide_) glide_->stop();
    placeChrome();
    scrollView->setPageCount(2);
    layoutIcons(false);
    scrollView->scrollToPage(Shell::rememberedPadPage(), false);
    if (groupScreen) placeGroupScreen(groupScreen, selected());
    else if (pageScroller_) pageScroller_->setPage(nullptr);
}

// A one-subtool screen keeps its canvas; a window smaller than that scrolls
// it instead of cutting it off. Hosts of several subtools scroll themselves.
void MainViewController_pad::placeGroupScreen(QWidget* screen, int g) {
    if (!pageScroller_) pageScroller_ = new PageScroller(this);
    const bool single = g <= 40 && ToolHasSubtools::nrOfToolsForCalc(g) == 1;
    if (!single) {
        pageScroller_->setPage(nullptr);
        screen->setGeometry(0, 50, width(), height() - 50);
        return;
    }
    if (pageScroller_->page() != screen) pageScroller_->setPage(screen);
    QSize canvas = portrait() ? QSize(768, 1024 - 50) : QSize(1024, 768 - 50);
    // A narrower window down to 800 points gives the page its own width.
    canvas.setWidth(std::clamp(width(), std::min(800, canvas.width()), canvas.width()));
    pageScroller_->place(QRect(0, 50, width(), height() - 50), canvas);
}

void MainViewController_pad::setMainTitle() { navigationBar->setTitle("Ohmquill"); }

void MainViewController_pad::calcClicked(int tag) {
    if (tag != 0) ohm::settings().set(ohm::Key::SelectedCalculator, tag);
    const int n = selected();
    if (n < 1 || n > 43) return;
    if (n == 42) {
        // The documents screen covers the whole window; it resets the state when it closes.
        if (shellScreens().documents)
            if (ViewController* vc = shellScreens().documents()) Presenter::presentFullScreen(vc, window());
        return;
    }
    removeChildrenWithTag(this, 999);
    ViewController* screen = nullptr;
    if (n <= 40) {
        screen = GroupPages::make(n, false);
        slots_[n] = screen;
    } else if (n == 41) {
        navigationBar->rightButton()->hide();
        auto* settings = new GlobalSettingsViewController(false);
        settings->delegate = this;
        screen = settings;
    } else {
        navigationBar->rightButton()->hide();
        auto* about = new AboutViewController(false);
        about->delegate = this;
        screen = about;
    }
    ViewHandler::myView(screen);
    screen->setParent(this);
    // Below the title bar: our pages start at their top edge.
    placeGroupScreen(screen, n);
    groupScreen = screen;
    screen->loadViewIfNeeded();
    screen->beginAppearanceTransition(true, false);
    screen->show();
    screen->endAppearanceTransition();
    navigationBarSetup();
}

void MainViewController_pad::navigationBarSetup() {
    scrollView->hide();
    pageControl->hide();
    const int n = selected();
    navigationBar->leftButton()->show();
    TitleBar::setButton(navigationBar->leftButton(), "exit", Lang::text("Back", "Zurück"), [this] { viewDone(); });
    TitleBar::setButton(navigationBar->rightButton(), "burger", Lang::text("Menu", "Menü"), [this] { showSubMenu(); });
    navigationBar->setTitle(n == 41 ? Lang::text("Settings", "Einstellungen") : Language::calcTitles().value(n - 1));
    navigationBar->raise();
}

void MainViewController_pad::viewDone() {
    const int left = selected();
    scrollView->scrollToPage(Shell::rememberedPadPage(), false);
    navigationBar->rightButton()->show();
    if (mustShowFavorites) {
        mustShowFavorites = false;
        showFavorites();
    }
    NotificationCenter::defaultCenter().post("closeInfoView");
    if (shellScreens().favorites) {
        TitleBar::setButton(navigationBar->leftButton(), "favorites_filled", Lang::text("Favorites", "Favoriten"),
                            [this] { showFavorites(); });
    } else {
        navigationBar->leftButton()->hide();
    }
    TitleBar::setButton(navigationBar->rightButton(), "burger", Lang::text("Menu", "Menü"), [this] { showMenu(); });
    if (selected() > 40) removeInfoView();
    ohm::settings().set(ohm::Key::SelectedCalculator, 0);
    scrollView->show();
    pageControl->show();
    setMainTitle();
    removeChildrenWithTag(this, 999);
    if (pageScroller_) pageScroller_->setPage(nullptr);
    if (Shell::mainScreenRebuild()) {
        Shell::setMainScreenRebuild(false);
        myViewDidLoad();
        update();
    }
    // Back on the grid the keys go on at the group just left.
    int at = -1;
    for (int i = 0; i < icons.size(); ++i)
        if (icons[i]->group() == left) at = i;
    focusIcon(at >= 0 ? at : Shell::rememberedPadPage() * kIconsPerPage);
}

// The bar above the settings takes the new language's title and back text.
void MainViewController_pad::globalSettingsViewControllerDidChangeLanguage(GlobalSettingsViewController*) {
    navigationBarSetup();
}

void MainViewController_pad::globalSettingsViewControllerDidFinish(GlobalSettingsViewController*) {
    if (Shell::mainScreenRebuild()) viewDone();
}

QList<MainViewController_pad::MenuItem> MainViewController_pad::mainMenuItems() {
    QList<MenuItem> items;
    const ShellScreens& s = shellScreens();
    QPointer<MainViewController_pad> self(this);
    if (s.documents) items.append({"icloud_iphone", Lang::text("Documents", "Dokumente"), [self] { if (self) self->calcClicked(42); }});
    if (s.customDatabase)
        items.append({"database_icon", Lang::text("Components", "Bauteile"), [self] {
                          if (!self) return;
                          if (ViewController* vc = shellScreens().customDatabase()) Presenter::presentFullScreen(vc, self);
                      }});
    if (s.formulaSearch)
        items.append({"formula_search_iphone", Lang::text("Formulas", "Formeln"), [self] {
                          if (self) self->showFormulaSearch();
                      }});
    items.append({"settings_phone", Lang::text("Settings", "Einstellungen"), [self] { if (self) self->calcClicked(41); }});
    items.append({"manual", "Tutorial", [self] { if (self) self->showTutorialView(); }});
    items.append({"info", Lang::text("About", "Über"), [self] { if (self) self->calcClicked(43); }});
    if (s.notesSummary)
        items.append({"notes", Lang::text("Notes", "Notizen"), [self] {
                          if (!self) return;
                          if (ViewController* vc = shellScreens().notesSummary()) ModalPopup::present(vc, self, true);
                      }});
    items.append({"quit", Lang::text("Quit", "Beenden"), [] { quitProgram(); }});
    return items;
}

void MainViewController_pad::showFormulaSearch() {
    if (!shellScreens().formulaSearch) return;
    if (formulaPopoverController && formulaPopoverController->isPresented()) {
        if (auto* field = formulaPopoverController->findChild<QLineEdit*>()) field->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    if (sideBar) sideBar->dismiss(false);
    if (favoritesPopoverController) favoritesPopoverController->dismiss(false);
    Shell::setFullSizePopover(true);
    if (ViewController* vc = shellScreens().formulaSearch()) formulaPopoverController = presentSearchPopover(vc, this, gridFocus());
}

void MainViewController_pad::showMenu() {
    removeTutorialView();
    removeInfoView();
    isSubView = false;
    const QList<MenuItem> items = mainMenuItems();
    QList<SideBar::Item> bar;
    for (const MenuItem& m : items) bar.append({Resources::image(m.picture), m.text});
    if (sideBar) sideBar->dismiss(false);
    sideBar = new SideBar(bar, true);
    sideBar->setObjectName("mainMenu");
    QPointer<MainViewController_pad> self(this);
    sideBar->didTapItemAtIndex = [self, items](int i) {
        if (!self || !self->sideBar) return;
        self->sideBar->dismiss(true, [self, items, i] {
            if (self && i >= 0 && i < items.size()) items[i].action();
        });
    };
    sideBar->showIn(this, true);
}

void MainViewController_pad::mainMenuTapped(int item) {
    const QList<MenuItem> items = mainMenuItems();
    if (item >= 0 && item < items.size()) items[item].action();
}

void MainViewController_pad::showSubMenu() {
    NotificationCenter::defaultCenter().post("hidePopupNotification");
    const int g = selected(), s = previousTool(g);
    const QStringList pictures = GetSideBarArray::forImagesWithTool(g, s);
    isSubView = true;
    QList<SideBar::Item> bar;
    for (const QString& p : pictures) bar.append({Resources::image(p), {}, GetSideBarArray::nameOfPicture(p)});
    if (sideBar) sideBar->dismiss(false);
    sideBar = new SideBar(bar, true);
    sideBar->setObjectName("groupSideBar");
    QPointer<MainViewController_pad> self(this);
    sideBar->didTapItemAtIndex = [self](int i) {
        if (!self || !self->sideBar) return;
        self->sideBar->dismiss(true, [self, i] {
            if (self) self->groupSideBarTapped(i);
        });
    };
    sideBar->showIn(this, true);
}

void MainViewController_pad::groupSideBarTapped(int i) {
    const int g = selected(), s = previousTool(g);
    // A group host passes the request to the screen it shows; a group of one
    // subtool holds that screen itself.
    struct Forward : GroupScreenActions {
        ToolScreen* screen = nullptr;
        void pushFMHelperView() override { screen->showFMHelperView(); }
        void pushExampleHelper() override { screen->loadExample(); }
        void openDatasheet() override { screen->openDatasheet(); }
    } forward;
    GroupScreenActions* actions = nullptr;
    if ((forward.screen = dynamic_cast<ToolScreen*>(slots_[g].data()))) actions = &forward;
    else actions = dynamic_cast<GroupScreenActions*>(slots_[g].data());
    if (i == 0) {
        Favorites::toggleFavoriteForToolSaying(this, g, s);
        return;
    }
    if (SideBarCheck::showFolderForTool(g, s)) {
        static const int withHelpers[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 13, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 35, 38, 39};
        const bool helpers = std::find(std::begin(withHelpers), std::end(withHelpers), g) != std::end(withHelpers);
        if (i == 1 && helpers && actions) actions->pushFMHelperView();
        else if (i == 3 && helpers && actions) actions->pushExampleHelper();
        else if (i == 2) showNotesHelperView();
        else if (i == 4) showInfoView();
        else if (i == 5 && SideBarCheck::hasPDFLinkForTool(g, s) && (g == 10 || g == 23) && actions) actions->openDatasheet();
        return;
    }
    if (SideBarCheck::showComponentPartForTool(g)) {
        if (i == 1 && shellScreens().componentSearch) {
            Shell::setFullSizePopover(true);
            if (ViewController* vc = shellScreens().componentSearch()) componentPopoverController = presentSearchPopover(vc, this);
        } else if (i == 2) {
            showNotesHelperView();
        } else if (i == 3 && actions) {
            // The list screen opens the datasheet of the part it shows.
            actions->openDatasheet();
        }
        return;
    }
    if (i == 1) {
        showNotesHelperView();
        return;
    }
    if (!SideBarCheck::hasPDFLinkForTool(g, s)) {
        if (i == 2) showInfoView();
        return;
    }
    if (g == 4) {
        if (i == 2 && actions) actions->openDatasheet();
        else if (i == 3) showInfoView();
    } else if (g == 10 || g == 33) {
        if (i == 2) showInfoView();
        else if (i == 3 && actions) actions->openDatasheet();
    } else if (g == 34) {
        if (i == 2 && actions) actions->openDatasheet();
    }
}

void MainViewController_pad::showNotesHelperView() {
    if (!shellScreens().notes) return;
    const int g = selected();
    const QString prefix = QString("C%1S%2").arg(g).arg(previousTool(g) + 1);
    if (ViewController* vc = shellScreens().notes(prefix)) ModalPopup::present(vc, this, true);
}

void MainViewController_pad::showFavorites() {
    if (!shellScreens().favorites) return;
    if (ViewController* vc = shellScreens().favorites()) favoritesPopoverController = presentSearchPopover(vc, this, gridFocus());
}

void MainViewController_pad::showInfoView() {
    removeInfoView();
    auto* shade = new QPushButton(this);
    shade->setObjectName("infoShade");
    shade->setFlat(true);
    shade->setStyleSheet("QPushButton { background: transparent; border: none; }");
    shade->setGeometry(rect());
    setTag(shade, 1990);
    connect(shade, &QPushButton::clicked, this, [this] { removeInfoView(); });
    shade->show();
    shade->raise();
    auto* info = new InfoPopupViewController(this);
    infoViewController = info;
    info->delegate = this;
    setTag(info, 1991);
    const float d = portrait() ? 250 : 150;
    // A desktop window may be lower than the panel's place allows: keep it inside.
    const int h = std::min(600, std::max(200, height() - 20));
    const int y = std::clamp(int(Shell::layoutMetrics().verticalCentring + d), 10, std::max(10, height() - h - 10));
    info->setGeometry(int((W() - 450) / 2), y, 450, h);
    info->loadViewIfNeeded();
    info->appear(true);
    info->show();
    info->raise();
    Animations::fade(info, 0, 1, 0.3);
}

void MainViewController_pad::removeInfoView() {
    removeChildrenWithTag(this, 1990);
    removeChildrenWithTag(this, 1991);
}

void MainViewController_pad::showTutorialView() {
    removeTutorialView();
    auto* t = new TutorialPopupViewController(this);
    tutorialViewController = t;
    t->delegate = this;
    setTag(t, 2991);
    t->setGeometry(20, 50, width() - 40, height() - 80);
    t->loadViewIfNeeded();
    t->appear(true);
    t->show();
    t->raise();
    Animations::fade(t, 0, 1, 0.3);
}

void MainViewController_pad::removeTutorialView() { removeChildrenWithTag(this, 2991); }

void MainViewController_pad::notificationUpdate(const Notification& n) {
    if (n.name == "closeComponentSearchViewAndLoadView") {
        Shell::setFullSizePopover(false);
        if (componentPopoverController) componentPopoverController->dismiss(true);
        closeModalPopup(this);
        calcClicked(selected());
    } else if (n.name == "closeComponentSearchView") {
        Shell::setFullSizePopover(false);
        if (componentPopoverController) componentPopoverController->dismiss(true);
        closeModalPopup(this);
    } else if (n.name == "closeFormulaView") {
        Shell::setFullSizePopover(false);
        if (formulaPopoverController) formulaPopoverController->dismiss(true);
        closeModalPopup(this);
    } else if (n.name == "closeInfoView") {
        removeInfoView();
    } else if (n.name == "openToolFromFavoriteView") {
        int g = 0, s = 0;
        if (!toolPair(n, g, s) || g < 1 || g > 40) return;
        if (favoritesPopoverController) favoritesPopoverController->dismiss(true);
        if (formulaPopoverController) formulaPopoverController->dismiss(true);
        closeModalPopup(this);
        ohm::settings().set(ohm::Key::SelectedCalculator, g);
        if (ToolHasSubtools::nrOfToolsForCalc(g) > 1) ohm::settings().set(ohm::Key::PreviousTool, g, s);
        if (!Shell::openedFromFormulaSearch()) mustShowFavorites = true;
        afterRotationLoader();
    }
}

void MainViewController_pad::afterRotationLoader() {
    if (selected() <= 0) return;
    scrollView->hide();
    pageControl->hide();
    ScreenTimer::once(this, 0.1, [this] { calcClicked(0); });
}

SplashViewController_pad::SplashViewController_pad(QWidget* parent) : ViewController(parent) {
    setObjectName("SplashViewController_pad");
}

void SplashViewController_pad::updateScreenSizeParameters() {
    const Insets& in = DeviceProfile::current().safeArea;
    measurePadScreen(float(width()), float(height()), in.top, in.bottom);
    landscape_ = width() > height();
}

void SplashViewController_pad::mainViewLoading() {
    if (main_) {
        main_->disappear(false);
        main_->hide();
        main_->deleteLater();
    }
    main_ = new MainViewController_pad(this);
    main_->setGeometry(0, 0, int(AppState::screenMetrics().width), int(AppState::screenMetrics().height));
    main_->loadViewIfNeeded();
    main_->beginAppearanceTransition(true, true);
    main_->show();
    main_->endAppearanceTransition();
}

void SplashViewController_pad::viewDidAppear(bool) {
    shown_ = true;
    updateScreenSizeParameters();
    registerMissingDefaults();
    mainViewLoading();
}

void SplashViewController_pad::resizeEvent(QResizeEvent*) {
    if (!shown_ || !main_) return;
    const bool wasLandscape = landscape_;
    updateScreenSizeParameters();
    if (wasLandscape != landscape_) {
        // Turning the window rebuilds the main screen as a rotation does; it reopens the open group.
        mainViewLoading();
    } else {
        main_->setGeometry(rect());
    }
}

void SplashViewController_pad::paintEvent(QPaintEvent*) {
    QPainter p(this);
    GradientBackground::paint(p, rect());
}
