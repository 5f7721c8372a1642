#include "app/hosts/PhonePageLook.h"
#include "app/hosts/PhoneGroupMenu.h"

#include <QLabel>
#include <QPushButton>
#include <QRadialGradient>
#include <QScrollArea>
#include <QToolButton>
#include <cmath>

#include "app/hosts/CalcHeadings.h"
#include "app/hosts/PhoneHosts.h"
#include "app/hosts/PhonePresenter.h"
#include "app/hosts/ToolHost.h"
#include "app/shell/ShellState.h"
#include "core/keyboards/SelectorButton.h"
#include "core/services/ToolHasSubtools.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/ButtonName.h"
#include "platform/ui/KeyNavigation.h"
#include "platform/ui/SharedIcons.h"

namespace ohm {

namespace {

constexpr int kBarHeight = 44;

enum class Caption { None, OverBottomFifth, LowerHalf };

struct MenuExtras {
    Caption caption = Caption::None;
    QStringList (*texts)() = nullptr;
    int insetsTop = -1, insetsLeft = 0, insetsBottom = 0, insetsRight = 0;  // wide phones; -1: none
    QList<std::pair<int, const char*>> darkPictures;  // tile index, picture
};

MenuExtras extrasFor(int group) {
    MenuExtras e;
    switch (group) {
    case 3:
        e.caption = Caption::OverBottomFifth;
        e.texts = [] { return Calc3Headings::calcNamesShort(); };
        e.insetsTop = 3, e.insetsLeft = 8, e.insetsBottom = 18, e.insetsRight = 6;
        break;
    case 4: e.darkPictures = {{11, "Calc4Item12_dark"}}; break;
    case 6:
        e.caption = Caption::OverBottomFifth;
        e.texts = [] { return Calc6Headings::calcNamesShort(); };
        e.insetsTop = 3, e.insetsLeft = 8, e.insetsBottom = 6, e.insetsRight = 6;
        break;
    case 10: e.darkPictures = {{13, "Calc10Item14_dark"}}; break;
    case 22: e.darkPictures = {{3, "Calc22Item4_dark"}, {6, "Calc22Item7_dark"}, {10, "Calc22Item11_dark"}}; break;
    case 24:
        e.caption = Caption::LowerHalf;
        e.texts = [] { return Calc24Headings::calcNamesPhone(); };
        break;
    case 25:
        e.caption = Caption::OverBottomFifth;
        e.texts = [] { return Calc25Headings::calcNames(); };
        break;
    case 38:
        e.caption = Caption::OverBottomFifth;
        e.texts = [] { return Calc38Headings::calcNamesShort(); };
        e.insetsTop = 3, e.insetsLeft = 8, e.insetsBottom = 6, e.insetsRight = 6;
        break;
    case 39: e.insetsTop = 3, e.insetsLeft = 8, e.insetsBottom = 6, e.insetsRight = 6; break;
    default: break;
    }
    // Every group names its subtools under their tiles, the picture above the name.
    if (e.caption == Caption::None) {
        e.caption = Caption::OverBottomFifth;
        e.texts = nullptr;
        if (e.insetsTop < 0) e.insetsTop = 3, e.insetsLeft = 8, e.insetsBottom = 18, e.insetsRight = 6;
    }
    return e;
}

// The picture sits inside the tile by these insets: top, left, bottom, right.
void setImageInsets(QPushButton* tile, int t, int l, int b, int r) {
    tile->setStyleSheet(tile->styleSheet() +
                        QStringLiteral(" QPushButton { padding: %1px %2px %3px %4px; }").arg(t).arg(r).arg(b).arg(l));
    tile->setIconSize(QSize(std::max(0, tile->width() - l - r), std::max(0, tile->height() - t - b)));
    tile->setProperty("imageInsets", QVariant::fromValue(QList<int>{t, l, b, r}));
}

QFont lightFont(int px) {
    QFont f("Nimbus Sans");
    f.setWeight(QFont::Light);
    f.setPixelSize(px);
    return f;
}

}  // namespace

PhoneGroupMenu::PhoneGroupMenu(int group, QWidget* parent) : ViewController(parent), group_(group) {}

QString PhoneGroupMenu::titleText() const { return title_ ? title_->text() : QString(); }

void PhoneGroupMenu::viewDidLoad() {
    const bool dark = AppState::useDarkMode();
    const DeviceProfile& p = DeviceProfile::current();
    PhonePageLook::applyBackground(this);
    statusBar_ = PhonePageLook::makeStatusBar(this);

    navigationBar_ = new QWidget(this);
    navigationBar_->setAutoFillBackground(true);
    QPalette bp = navigationBar_->palette();
    bp.setColor(QPalette::Window, dark ? QColor(Qt::black) : QColor(85, 85, 85));
    bp.setColor(QPalette::WindowText, Qt::white);
    bp.setColor(QPalette::ButtonText, Qt::white);
    navigationBar_->setPalette(bp);
    leftBarButton_ = new QToolButton(navigationBar_);
    leftBarButton_->setAutoRaise(true);
    leftBarButton_->setText(QStringLiteral("\u2039"));
    connect(leftBarButton_, &QToolButton::clicked, this, &PhoneGroupMenu::viewDone);
    KeyNavigation::markEscapeButton(leftBarButton_, true);
    PhonePageLook::styleBarButton(leftBarButton_, 34);  // the back arrow reads at a glance
    title_ = new QLabel(navigationBar_);
    title_->setAlignment(Qt::AlignCenter);
    title_->setFont(lightFont(16));
    const ToolCatalog::Text heading = ToolCatalog::groupTitle(group_);
    title_->setText(ToolCatalog::inAppLanguage(std::span(&heading, 1)).value(0));
    if (dark) {
        divider_ = new QWidget(this);
        divider_->setAttribute(Qt::WA_StyledBackground);
        divider_->setStyleSheet("background: white; border-radius: 3px;");
    }

    scrollView_ = new QScrollArea(this);
    scrollView_->setFrameShape(QFrame::NoFrame);
    scrollView_->setWidgetResizable(false);
    scrollView_->viewport()->setAutoFillBackground(false);
    scrollView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A thin indicator, as a phone shows, that leaves the grid its width.
    scrollView_->setStyleSheet("QScrollBar:vertical { width: 3px; background: transparent; }"
                               " QScrollBar::handle:vertical { background: rgba(128,128,128,160); border-radius: 1px; }"
                               " QScrollBar::add-line, QScrollBar::sub-line { height: 0; }");
    content_ = new QWidget;
    content_->setAutoFillBackground(false);
    scrollView_->setWidget(content_);
    resize(p.width, p.height);
    updateScrollView();
}

void PhoneGroupMenu::updateScrollView() {
    const int n = ToolHasSubtools::nrOfToolsForCalc(group_);
    const MenuExtras extras = extrasFor(group_);
    const QStringList names = ToolCatalog::inAppLanguage(ToolCatalog::names(group_));
    const QStringList texts = extras.texts ? extras.texts() : names;
    const QStringList spoken = ToolCatalog::inAppLanguage(ToolCatalog::tileNames(group_));
    const bool dark = AppState::useDarkMode();
    const DeviceProfile& p = DeviceProfile::current();
    const bool narrow = p.isPhone() && p.width >= 320 && p.width < 375;
    for (int i = 0; i < n; ++i) {
        auto* tile = new QPushButton;
        connect(tile, &QPushButton::clicked, this, [this, tile] { buttonClicked(tile); });
        SelectorButton::createSelectorButton(tile, i, group_);
        nameButton(tile, spoken.value(i));  // the caption is a label of its own: the tile names itself too
        if (extras.insetsTop >= 0) {
            if (narrow) setImageInsets(tile, 10, 25, 20, 20);
            else {
                // A name over the tile's bottom fifth: the picture stays above it.
                const int bottom = extras.caption == Caption::OverBottomFifth ? std::max(extras.insetsBottom, tile->height() / 5 + 2)
                                                                              : extras.insetsBottom;
                setImageInsets(tile, extras.insetsTop, extras.insetsLeft, bottom, extras.insetsRight);
            }
        }
        if (dark)
            for (const auto& [index, picture] : extras.darkPictures)
                if (index == i) {
                    // Without its own dark picture the tile keeps the one it has.
                    const QImage img = Resources::image(picture);
                    if (img.isNull()) continue;
                    tile->setIcon(ohm::SharedIcons::ofPicture(img));
                    tile->setProperty("picture", QString::fromLatin1(picture));
                }
        QLabel* caption = nullptr;
        if (extras.caption != Caption::None) {
            caption = new QLabel(texts.value(i));
            caption->setAlignment(Qt::AlignCenter);
            caption->setWordWrap(true);
            caption->setAttribute(Qt::WA_TransparentForMouseEvents);
            QPalette cp = caption->palette();
            cp.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
            caption->setPalette(cp);
            const QRect t = tile->geometry();
            if (extras.caption == Caption::OverBottomFifth) {
                caption->setGeometry(t.x(), t.y() + t.height() - t.height() / 5, t.width(), t.height() / 5);
                // A long name takes a smaller type rather than losing its last words below the fifth.
                PhonePageLook::fitFont(caption, lightFont(14));
            }
            captions_.push_back(caption);
        }
        tile->setParent(content_);
        if (caption && extras.caption == Caption::OverBottomFifth) caption->setParent(content_);
        // Group 24's two-line labels take the tile's lower half, its picture the upper.
        if (caption && extras.caption == Caption::LowerHalf) PhonePageLook::captionLowerHalf(tile, caption, lightFont(16));
        tile->show();
        if (caption) caption->show();
        tiles_.push_back(tile);
    }
    // The grid's full width: the right column ends 8 points before the edge.
    const double surplus = AppState::screenMetrics().widthSurplus;
    contentSize_ = QSize(int(std::lround(320 + surplus)),
                         int(std::lround(SelectorButton::getScrollViewHeightForSize(n) + AppState::screenMetrics().bottomInset)));
    content_->resize(contentSize_);
}

void PhoneGroupMenu::buttonClicked(QPushButton* tile) {
    const int tag = buttonTag(tile);
    ToolHost* host = makePhoneToolHost(group_);
    if (!host) return;
    host->setSelectedTool(group_);
    host->setSelectedSubtool(tag);
    host->setTitleName(ToolCatalog::inAppLanguage(ToolCatalog::names(group_)).value(tag));
    PhonePresenter::present(host, window(), true);
}

void PhoneGroupMenu::viewDone() { PhonePresenter::dismiss(this, true); }

void PhoneGroupMenu::resizeEvent(QResizeEvent* e) {
    ViewController::resizeEvent(e);
    if (!navigationBar_) return;
    const int top = int(AppState::screenMetrics().topInset);
    statusBar_->setGeometry(0, 0, width(), top);
    navigationBar_->setGeometry(0, top, width(), kBarHeight);
    leftBarButton_->setGeometry(4, 0, 44, kBarHeight);
    title_->setGeometry(52, 0, std::max(0, width() - 104), kBarHeight);
    if (divider_) {
        divider_->setGeometry(0, top + kBarHeight - 1, width(), 2);
        divider_->raise();
    }
    scrollView_->setGeometry(0, top + kBarHeight, width(), std::max(0, height() - top - kBarHeight));
}

}  // namespace ohm
