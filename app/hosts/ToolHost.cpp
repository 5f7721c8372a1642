#include "app/hosts/PhonePageLook.h"
#include "app/hosts/ToolHost.h"

#include <QDesktopServices>
#include <QLabel>
#include <QRadialGradient>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

#include "app/hosts/CalcHeadings.h"
#include "app/hosts/Language.h"
#include "app/hosts/PhonePresenter.h"
#include "app/shell/GroupPages.h"
#include "app/shell/InfoViewControllers.h"
#include "app/shell/MemoryUse.h"
#include "app/shell/ShellState.h"
#include "app/shell/SideBarRules.h"
#include "core/keyboards/InvertImage.h"
#include "core/services/Favorites.h"
#include "core/services/ScreenFactory.h"
#include "core/services/ToolHasSubtools.h"
#include "core/services/ToolScreen.h"
#include "core/services/ZoomableImageView.h"
#include "platform/net/Reachability.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/SharedIcons.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Animations.h"
#include "platform/ui/ModalPopup.h"
#include "platform/ui/Popover.h"
#include "platform/ui/SideBar.h"
#include "platform/ui/KeyNavigation.h"
#include "platform/ui/PageKit.h"

namespace ohm {

using ToolHostTable::Action;
using ToolHostTable::HostKind;

namespace {

bool gSideBarAnimated = true;
constexpr int kBarHeight = 44;

bool isComponentGroup(int g) { return SideBarCheck::showComponentPartForTool(g); }

QColor darkGray() { return QColor(85, 85, 85); }

QFont titleFont() {
    QFont f("Nimbus Sans");
    f.setWeight(QFont::Light);
    f.setPixelSize(16);
    return f;
}

// A label for an item whose picture is not among the resources.
// Does the datasheet site answer? A plain connection to its web port, short.
bool siteAnswers(const QUrl& url);

}  // namespace

// ---- hooks ----

ToolHostHooks ToolHostHooks::defaults() {
    ToolHostHooks h;
    h.makeScreen = [](int g, int s) { return ScreenFactory::create(g, s, Idiom::Phone); };
    h.information = [](int g, int n) -> ViewController* {
        auto* info = new InfoViewController;
        info->selectedMainTool = g;
        info->selectedSubTool = n;
        return info;
    };
    h.notes = [](const QString& prefix) -> ViewController* {
        auto* notes = new NotesHelperViewController;
        notes->setCalcName(prefix);
        return notes;
    };
    h.componentSearch = []() -> ViewController* {
        const auto& make = shellScreens().componentSearch;
        return make ? make() : nullptr;
    };
    h.presentDatasheet = [](QWidget*) { openStoredDatasheet(); };
    h.reachable = siteAnswers;
    h.openUrl = [](const QUrl& u) { return QDesktopServices::openUrl(u); };
    return h;
}

ToolHostHooks& ToolHostHooks::current() {
    static ToolHostHooks h = defaults();
    return h;
}

QUrl openStoredDatasheet() {
    const ToolHostHooks& h = ToolHostHooks::current();
    const QString link = QString::fromStdString(ohm::settings().get(ohm::Key::RefToolsWebLink));
    const QUrl url(link, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Only web links are ever handed on; anything else is not a datasheet.
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https")) return {};
    if (h.reachable && h.reachable(url)) {
        if (h.openUrl && h.openUrl(url)) return url;
        return {};
    }
    const QString offline = Resources::pdfPath("internet_not_available");
    if (offline.isEmpty()) return {};
    const QUrl local = QUrl::fromLocalFile(offline);
    if (h.openUrl && h.openUrl(local)) return local;
    return {};
}

// ---- styles ----

ToolHost::Style ToolHost::groupStyle(int group) {
    Style s;
    const bool single = ToolHasSubtools::nrOfToolsForCalc(group) == 1;
    s.fixedAddress = single;
    s.contentExtra = !single;
    s.fadeIn = single;
    s.closeTransition = single;
    s.zoom = group != 29 && group != 11;
    s.componentSearch = isComponentGroup(group);
    s.titlePictureHeight = 44;
    return s;
}

ToolHost::Style ToolHost::genericStyle() {
    Style s;
    s.kind = HostKind::Generic;
    s.componentSearch = true;
    s.writesSelectedCalculator = true;
    s.titlePictureHeight = 40;
    return s;
}

void ToolHost::setSideBarAnimated(bool on) { gSideBarAnimated = on; }

ToolHost::ToolHost(int group, const Style& style, QWidget* parent)
    : ViewController(parent), ownGroup_(group), selectedTool_(group), style_(style) {}

ToolHost::~ToolHost() {
    if (sideBar_) sideBar_->dismiss(false);
    if (componentPopover_) {
        if (componentPopover_->isPresented()) lowerPopoverFlag();
        delete componentPopover_.data();
    }
    // Its screens' memory goes back to the system, not only to the heap.
    giveBackFreeMemorySoon();
}

// ---- page ----

void ToolHost::viewDidLoad() {
    if (style_.fixedAddress) {
        selectedTool_ = ownGroup_;
        selectedSubtool_ = 0;
    }
    if (style_.writesSelectedCalculator) ohm::settings().set(ohm::Key::SelectedCalculator, selectedTool_);

    const DeviceProfile& p = DeviceProfile::current();
    PhonePageLook::applyBackground(this);
    statusBar_ = PhonePageLook::makeStatusBar(this);

    scrollView_ = new QScrollArea(this);
    scrollView_->setFrameShape(QFrame::NoFrame);
    scrollView_->setWidgetResizable(false);
    scrollView_->viewport()->setAutoFillBackground(false);
    scrollView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A thin indicator, as a phone shows, that leaves the grid its width.
    scrollView_->setStyleSheet("QScrollBar:vertical { width: 3px; background: transparent; }"
                               " QScrollBar::handle:vertical { background: rgba(128,128,128,160); border-radius: 1px; }"
                               " QScrollBar::add-line, QScrollBar::sub-line { height: 0; }");
    contentView_ = new QWidget;
    contentView_->setAutoFillBackground(false);
    scrollView_->setWidget(contentView_);
    ohm::PageKit::stepByLines(scrollView_);
    if (selectedTool_ == 22 && style_.kind == HostKind::Group) {
        // The board lists scroll themselves.
        scrollView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollView_->viewport()->installEventFilter(this);
    }

    buildBar();
    resize(p.width, p.height);
    createScreen();
    placeScreen();
}

void ToolHost::buildBar() {
    const bool dark = AppState::useDarkMode();
    navigationBar_ = new QWidget(this);
    navigationBar_->setAutoFillBackground(true);
    QPalette bp = navigationBar_->palette();
    bp.setColor(QPalette::Window, dark ? Shell::barColour() : darkGray());
    if (dark && Shell::barColour() == Qt::white) bp.setColor(QPalette::Window, Qt::black);
    bp.setColor(QPalette::WindowText, Qt::white);
    bp.setColor(QPalette::ButtonText, Qt::white);
    navigationBar_->setPalette(bp);

    leftBarButton_ = new QToolButton(navigationBar_);
    leftBarButton_->setAutoRaise(true);
    leftBarButton_->setText(Language::commonTitles().value(0));
    connect(leftBarButton_, &QToolButton::clicked, this, &ToolHost::viewDone);
    KeyNavigation::markEscapeButton(leftBarButton_, true);
    rightBarButton_ = new QToolButton(navigationBar_);
    rightBarButton_->setAutoRaise(true);
    const QIcon menu = SharedIcons::named(QStringLiteral("menu_iphone"));
    if (menu.isNull()) rightBarButton_->setText(QStringLiteral("\u2630"));
    else rightBarButton_->setIcon(menu);
    rightBarButton_->setToolTip(::Lang::text("Menu", "Menü"));
    rightBarButton_->setAccessibleName(rightBarButton_->toolTip());
    connect(rightBarButton_, &QToolButton::clicked, this, &ToolHost::showMenu);
    PhonePageLook::styleBarButton(leftBarButton_, 17);
    PhonePageLook::styleBarButton(rightBarButton_, 22);

    title_ = new QLabel(navigationBar_);
    title_->setAlignment(Qt::AlignCenter);
    title_->setWordWrap(true);
    title_->setFont(titleFont());
    if (selectedTool_ == 22) {
        buildTitlePicture();
    } else {
        QString t;
        const QStringList names = ToolCatalog::inAppLanguage(ToolCatalog::names(selectedTool_));
        if (style_.kind == HostKind::Group && !style_.fixedAddress && !titleName_.isEmpty()) t = titleName_;
        else t = names.value(selectedSubtool_);
        title_->setText(t);
    }
    if (dark) {
        divider_ = new QWidget(this);
        divider_->setAttribute(Qt::WA_StyledBackground);
        divider_->setStyleSheet("background: white; border-radius: 3px;");
    }
}

void ToolHost::buildTitlePicture() {
    const int k = selectedSubtool_;
    title_->setText(QString());
    QString name = QStringLiteral("Calc22Item%1").arg(k + 1);
    const bool dark = AppState::useDarkMode();
    bool ownDark = dark && (k == 3 || k == 6 || k == 10);
    QImage img = Resources::image(ownDark ? name + "_dark" : name);
    // A maker without its own dark picture shows its tile as the others do.
    if (ownDark && img.isNull()) {
        ownDark = false;
        img = Resources::image(name);
    }
    if (ownDark) name += "_dark";
    bool inverted = false;
    if (dark && !ownDark && InvertImage::checkIfToolInverts(22, k)) {
        img = InvertImage::inverseColor(img);
        inverted = true;
    }
    titlePicture_ = inverted ? name + " inverted" : name;
    auto* pic = new QLabel(navigationBar_);
    pic->setObjectName("titlePicture");
    pic->setAlignment(Qt::AlignCenter);
    const int h = style_.titlePictureHeight;
    if (!img.isNull())
        pic->setPixmap(QPixmap::fromImage(img.scaled(64, h, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    pic->setGeometry(int(std::lround(DeviceProfile::current().width / 2.0 - 32)), 0, 64, h);
}

QString ToolHost::titleText() const { return title_ ? title_->text() : QString(); }

void ToolHost::createScreen() {
    const auto row = ToolHostTable::row(selectedTool_, selectedSubtool_);
    const ToolHostHooks& h = ToolHostHooks::current();
    if (row) {
        layoutName_ = ToolHostTable::layoutName(*row);
        if (h.makeScreen) screen_ = h.makeScreen(selectedTool_, selectedSubtool_);
    }
    if (screen_) {
        screenMade_ = true;
        screen_->setProperty("layoutName", layoutName_);
        // The USB page asks its group host to open the USB-C introduction.
        if (selectedTool_ == 14 && selectedSubtool_ == 1 && style_.kind == HostKind::Group)
            screen_->setProperty("delegate", QVariant::fromValue(static_cast<QObject*>(this)));
        return;
    }
    // Nothing built for this address: an empty page under the title.
    screen_ = new ViewController;
    auto* l = new QVBoxLayout(screen_);
    auto* label = new QLabel(titleText(), screen_);
    label->setAlignment(Qt::AlignCenter);
    l->addWidget(label);
}

void ToolHost::placeScreen() {
    const auto row = ToolHostTable::row(selectedTool_, selectedSubtool_);
    screen_->loadViewIfNeeded();
    const DeviceProfile& p = DeviceProfile::current();
    const auto placement = row ? row->placement : ToolHostTable::Placement::Centred;
    offset_ = ToolHostTable::horizontalOffset(placement);
    const int barBottom = int(AppState::screenMetrics().topInset) + kBarHeight;
    int baseWidth = row && row->suffix && !ToolHostTable::layoutSuffix().isEmpty() ? 375 : 320;
    if (placement == ToolHostTable::Placement::LeftEdge) baseWidth = std::max(baseWidth, p.width);
    QSize size = screen_->testAttribute(Qt::WA_Resized) ? screen_->size() : screen_->sizeHint();
    if (!screen_->testAttribute(Qt::WA_Resized)) {
        // A screen laid out by its size hint never outgrows the phone: the page
        // does not scroll sideways (the list screens' wheels hint far wider).
        const int room = std::max(baseWidth, p.width - int(std::ceil(offset_)));
        size.setWidth(std::max(std::min(size.width(), room), baseWidth));
        // Narrower than its hint, a page's wrapped texts and fitted pictures
        // need more height: it scrolls rather than squeezing them.
        if (screen_->hasHeightForWidth()) size.setHeight(std::max(size.height(), screen_->heightForWidth(size.width())));
        size.setHeight(std::max(size.height(), p.height - barBottom));
    }
    contentSize_ = QSize(size.width(), size.height() + (style_.contentExtra ? 10 : 0));
    contentView_->resize(std::max(p.width, int(std::ceil(offset_)) + size.width()), contentSize_.height());
    screen_->setParent(contentView_);
    screen_->setGeometry(int(std::lround(offset_)), 0, size.width(), size.height());
    screen_->show();
    if (style_.fadeIn) Animations::fade(screen_, 0.0, 1.0, 0.5);
}

void ToolHost::resizeEvent(QResizeEvent* e) {
    ViewController::resizeEvent(e);
    if (!navigationBar_) return;
    const int top = int(AppState::screenMetrics().topInset);
    statusBar_->setGeometry(0, 0, width(), top);
    navigationBar_->setGeometry(0, top, width(), kBarHeight);
    leftBarButton_->setGeometry(4, 0, 80, kBarHeight);
    rightBarButton_->setGeometry(width() - 48, 0, 44, kBarHeight);
    title_->setGeometry(88, 0, std::max(0, width() - 176), kBarHeight);
    // A long name takes two lines and, where needed, a smaller type, every word whole.
    if (!title_->text().isEmpty()) PhonePageLook::fitFont(title_, titleFont());
    if (divider_) {
        divider_->setGeometry(0, top + kBarHeight - 1, width(), 2);
        divider_->raise();
    }
    scrollView_->setGeometry(0, top + kBarHeight, width(), std::max(0, height() - top - kBarHeight));
}

// ---- appearance and notifications ----

void ToolHost::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    if (screen_) screen_->appear(false);
    auto& nc = NotificationCenter::defaultCenter();
    if (style_.zoom) zoomObservation_ = nc.observe("genericZoomNotification", [this](const Notification& n) { zoomOpen(n); });
    if (style_.componentSearch) {
        auto update = [this](const Notification& n) { notificationUpdate(n.name); };
        closeSearchObservation_ = nc.observe("closeComponentSearchView", update);
        loadSearchObservation_ = nc.observe("closeComponentSearchViewAndLoadView", update);
    }
}

void ToolHost::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    zoomObservation_.reset();
    closeSearchObservation_.reset();
    loadSearchObservation_.reset();
    if (screen_) screen_->disappear(false);
    // The search closes as the page leaves, and its wide-popover flag with it.
    if (componentPopover_ && componentPopover_->isPresented()) {
        lowerPopoverFlag();
        componentPopover_->dismiss(false);
    }
}

void ToolHost::zoomOpen(const Notification& n) {
    if (n.name != "genericZoomNotification") return;
    const QImage* img = n.info<QImage>("image");
    if (!img || img->isNull()) return;
    (new ZoomableImageView(*img))->showInView(window());
}

bool ToolHost::eventFilter(QObject* o, QEvent* e) {
    if (scrollView_ && o == scrollView_->viewport() && e->type() == QEvent::Wheel) return true;
    return ViewController::eventFilter(o, e);
}

// ---- side bar ----

void ToolHost::viewDone() { PhonePresenter::dismiss(this, style_.closeTransition); }

void ToolHost::showMenu() {
    if (sideBar_ && !sideBar_->isClosing()) return;
    NotificationCenter::defaultCenter().post("hidePopupNotification");
    const QStringList pictures = GetSideBarArray::forImagesWithTool(selectedTool_, selectedSubtool_);
    QList<SideBar::Item> items;
    for (const QString& name : pictures) {
        const QImage img = Resources::image(name);
        const QString label = GetSideBarArray::nameOfPicture(name);
        items.push_back({img, img.isNull() ? label : QString(), label});
    }
    auto* bar = new SideBar(items, true);
    bar->setObjectName("toolHostSideBar");
    QPointer<ToolHost> self(this);
    bar->didTapItemAtIndex = [self](int i) {
        if (self) self->sidebarDidTapItemAtIndex(i);
    };
    sideBar_ = bar;
    bar->showIn(this, gSideBarAnimated);
}

void ToolHost::sidebarDidTapItemAtIndex(int index) {
    const auto step = ToolHostTable::sideBarStep(style_.kind, selectedTool_, selectedSubtool_, index);
    if (!step.afterClose) perform(step.action);
    QPointer<ToolHost> self(this);
    auto after = [self, step] {
        if (self && step.afterClose) self->perform(step.action);
    };
    // Full-screen pages wait until the side bar has gone.
    if (sideBar_ && !sideBar_->isClosing()) sideBar_->dismiss(gSideBarAnimated, after);
    else if (!sideBar_) after();
}

ToolScreen* ToolHost::toolScreen() const { return screenMade_ ? dynamic_cast<ToolScreen*>(screen_) : nullptr; }

void ToolHost::perform(Action action) {
    switch (action) {
    case Action::None: break;
    case Action::Favorite: Favorites::toggleFavoriteForToolSaying(this, selectedTool_, selectedSubtool_); break;
    case Action::SavedCalculations:
        if (auto* s = toolScreen()) s->showFMHelperView();
        break;
    case Action::Examples:
        if (auto* s = toolScreen()) s->loadExample();
        break;
    case Action::Notes: showNotesHelperView(); break;
    case Action::Information: loadInfoView(); break;
    case Action::Datasheet: openDatasheet(); break;
    case Action::ComponentSearch: showComponentSearchView(); break;
    case Action::ComponentDatasheet: openComponentsDatasheet(); break;
    }
}

// ---- pages behind the items ----

void ToolHost::presentFullScreen(ViewController* page) {
    if (!page) return;
    PhonePresenter::present(page, window(), style_.closeTransition);
}

void ToolHost::loadInfoView() {
    const auto& h = ToolHostHooks::current();
    if (!h.information) return;
    const int number = ToolHasSubtools::nrOfToolsForCalc(selectedTool_) == 1 ? 0 : selectedSubtool_ + 1;
    presentFullScreen(h.information(selectedTool_, number));
}

void ToolHost::showNotesHelperView() {
    const auto& h = ToolHostHooks::current();
    if (!h.notes) return;
    const QString prefix = QStringLiteral("C%1S%2").arg(selectedTool_).arg(selectedSubtool_ + 1);
    ViewController* popup = h.notes(prefix);
    if (!popup) return;
    if (auto* notes = dynamic_cast<NotesHelperViewController*>(popup)) notes->setDelegate(this);
    ModalPopup::present(popup, this, true);
}

void ToolHost::cancelButtonNotesClicked(NotesHelperViewController* popup) {
    ModalPopup* m = ModalPopup::presentedOver(this);
    if (m && m->content() == popup) m->dismiss(true);
}

void ToolHost::returnFromNotesHelper(NotesHelperViewController* popup, const QString&) { cancelButtonNotesClicked(popup); }

void ToolHost::openDatasheet() {
    const auto d = ToolHostTable::chipDatasheet(selectedTool_, selectedSubtool_);
    if (!d) return;
    auto& store = SettingsStore::standard();
    ohm::Settings(store).set(ohm::Key::RefToolsWebLink, (ToolHostTable::datasheetSiteAddress() + d->path).toStdString());
    ohm::Settings(store).set(ohm::Key::RefToolsComponentName, d->componentName.toStdString());
    store.synchronize();
    openComponentsDatasheet();
}

void ToolHost::openComponentsDatasheet() {
    // The list screen has stored the link of the component on show.
    if (style_.closeTransition || style_.kind == HostKind::Generic) PhonePresenter::windowTransition(window());
    if (const auto& present = ToolHostHooks::current().presentDatasheet) present(this);
}

void ToolHost::openDatasheetButtonClicked(QObject*) {
    const auto d = ToolHostTable::usbIntroduction();
    auto& store = SettingsStore::standard();
    ohm::Settings(store).set(ohm::Key::RefToolsWebLink, (ToolHostTable::datasheetSiteAddress() + d.path).toStdString());
    ohm::Settings(store).set(ohm::Key::RefToolsComponentName, d.componentName.toStdString());
    store.synchronize();
    if (const auto& present = ToolHostHooks::current().presentDatasheet) present(this);
}

void ToolHost::lowerPopoverFlag() {
    popoverRaisedFlag_ = false;
    Shell::setFullSizePopover(false);
}

void ToolHost::showComponentSearchView() {
    const DeviceProfile& p = DeviceProfile::current();
    const QSize s(p.width - 10, p.height - 40);
    Shell::setFullSizePopover(true);
    popoverRaisedFlag_ = true;
    const auto& h = ToolHostHooks::current();
    ViewController* search = h.componentSearch ? h.componentSearch() : nullptr;
    if (!search) search = new ViewController;
    search->setPreferredContentSize(s);
    search->setAttribute(Qt::WA_StyledBackground);
    search->setObjectName("componentSearch");
    search->setStyleSheet("#componentSearch { border: 1px solid white; }");
    // A new search replaces the last one.
    if (componentPopover_) componentPopover_->deleteLater();
    auto* popover = new Popover(search, window());
    popover->setPreferredContentSize(s);
    QPointer<ToolHost> self(this);
    // However it closes, the wide-popover flag comes down with it.
    popover->didDismiss = [self] {
        if (self) self->lowerPopoverFlag();
    };
    componentPopover_ = popover;
    popover->presentFromRect(QRect(width() / 2, height() / 2, s.width(), s.height()), this, Popover::Arrow::None, true);
}

void ToolHost::notificationUpdate(const std::string& name) {
    const bool load = name == "closeComponentSearchViewAndLoadView";
    if (!load && name != "closeComponentSearchView") return;
    lowerPopoverFlag();
    if (componentPopover_) componentPopover_->dismiss(true);
    if (load) refreshComponentView();
}

void ToolHost::refreshComponentView() {
    if (style_.kind == HostKind::Generic) PhonePresenter::windowTransition(window());
    if (!isComponentGroup(selectedTool_) || !screenMade_) return;
    // The list reads its selection keys again as it appears.
    screen_->disappear(false);
    screen_->appear(false);
}

// ---- reachability ----

namespace {

bool siteAnswers(const QUrl& url) {
    return Reachability::canConnect(url.host().toStdString(), url.port(url.scheme().toLower() == "https" ? 443 : 80), 2000);
}

}  // namespace
}  // namespace ohm
