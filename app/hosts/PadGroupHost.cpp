#include "app/hosts/PadGroupHost.h"
#include "platform/foundation/Lang.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "app/hosts/CalcHeadings.h"
#include "app/hosts/Language.h"
#include "app/hosts/PhonePageLook.h"
#include "app/shell/MemoryUse.h"
#include "core/keyboards/CustomView.h"
#include "core/keyboards/SelectorButton.h"
#include "core/services/ScreenFactory.h"
#include "core/services/ToolGroups.h"
#include "core/services/ToolHasSubtools.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/ButtonName.h"
#include "platform/ui/GroundKept.h"
#include "platform/ui/GroundKeptButton.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/SharedIcons.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Animations.h"
#include "platform/ui/PageScroller.h"
#include "tools/boards/BoardScreens.h"

namespace ohm {

namespace {

constexpr uint32_t all(int n) { return n >= 32 ? ~0u : (1u << n) - 1; }
// Every subtool of the group, by the one table of counts.
constexpr uint32_t every(int group) { return all(ToolGroups::subtoolCount(group)); }
constexpr uint32_t bits(std::initializer_list<int> list) {
    uint32_t b = 0;
    for (int i : list) b |= 1u << i;
    return b;
}

using A = PadHostRow::Arrows;
using T = PadHostRow::Titles;

const std::vector<PadHostRow>& table() {
    static const std::vector<PadHostRow> rows = {
        {.group = 1, .hostClass = "Calc1ViewControllerIPAD", .arrows = A::Always, .forwarded = every(1)},
        {.group = 2, .hostClass = "Calc2ViewControllerIPAD", .forwarded = every(2)},
        {.group = 3, .hostClass = "Calc3ViewControllerIPAD", .forwarded = every(3) & ~bits({4, 10}), .titles = T::Short},
        {.group = 4,
         .hostClass = "Calc4ViewControllerIPAD",
         .forwarded = every(4) & ~bits({1, 3, 7, 11}),
         .darkPictures = bits({11}),
         .removedTags = {246875, 0},
         .datasheetPortrait = "Calc4ViewPortraitSub13_ipad",
         .datasheetLandscape = "Calc4ViewLandscapeSub13_ipad"},
        {.group = 5, .hostClass = "Calc5ViewControllerIPAD", .forwarded = every(5)},
        {.group = 6, .hostClass = "Calc6ViewControllerIPAD", .forwarded = every(6) & ~bits({3, 4, 5, 10}), .titles = T::ShortFading},
        {.group = 8, .hostClass = "Calc8ViewControllerIPAD", .forwarded = every(8) & ~bits({5})},
        {.group = 9, .hostClass = "Calc9ViewControllerIPAD", .arrows = A::Never, .elevenInch = bits({0, 1, 2})},
        {.group = 10,
         .hostClass = "Calc10ViewControllerIPAD",
         .arrows = A::Always,
         .forwarded = all(8) | bits({13}),
         .darkPictures = bits({13}),
         .removedTags = {246875, 246876},
         .datasheetPortrait = "Calc10PDFViewPortrait_ipad",
         .datasheetLandscape = "Calc10PDFViewLandscape_ipad"},
        {.group = 12, .hostClass = "Calc12ViewControllerIPAD", .arrows = A::Never, .forwarded = every(12)},
        {.group = 14,
         .hostClass = "Calc14ViewControllerIPAD",
         .datasheetPortrait = "Calc14PDFViewPortrait_ipad",
         .datasheetLandscape = "Calc14PDFViewLandscape_ipad",
         .delegateSubtool = 1},
        {.group = 22,
         .hostClass = "Calc22ViewControllerIPAD",
         .swipe = false,
         .darkPictures = bits({3, 6, 10}),
         .screens = PadHostRow::Screens::BoardLists},
        {.group = 23,
         .hostClass = "Calc23ViewControllerIPAD",
         .forwarded = every(23),
         .removedTags = {246875, 0},
         .datasheetPortrait = "Calc23PDFViewPortrait_ipad",
         .datasheetLandscape = "Calc23PDFViewLandscape_ipad"},
        {.group = 24, .hostClass = "Calc24ViewControllerIPAD", .forwarded = all(8), .titles = T::TwoLine},
        {.group = 25, .hostClass = "Calc25ViewControllerIPAD", .arrows = A::Never, .forwarded = every(25)},
        {.group = 32, .hostClass = "Calc32ViewControllerIPAD", .forwarded = all(5)},
        {.group = 33,
         .hostClass = "Calc33ViewControllerIPAD",
         .removedTags = {246875, 0},
         .datasheetPortrait = "Calc33ViewPortraitPDFView_ipad",
         .datasheetLandscape = "Calc33ViewLandscapePDFView_ipad"},
        {.group = 34,
         .hostClass = "Calc34ViewControllerIPAD",
         .removedTags = {246875, 0},
         .datasheetPortrait = "Calc34PDFViewPortrait",
         .datasheetLandscape = "Calc34PDFViewLandscape"},
        {.group = 35, .hostClass = "Calc35ViewControllerIPAD", .arrows = A::Never, .forwarded = every(35)},
        {.group = 36, .hostClass = "Calc36ViewControllerIPAD"},
        {.group = 37, .hostClass = "Calc37ViewControllerIPAD"},
        {.group = 38, .hostClass = "Calc38ViewControllerIPAD", .forwarded = every(38)},
        {.group = 39, .hostClass = "Calc39ViewControllerIPAD", .arrows = A::Never, .forwarded = every(39)},
    };
    return rows;
}

bool landscape() { return DeviceProfile::current().landscape(); }

QFont titleFont(bool bold, int size) {
    QFont f(QStringLiteral("Nimbus Sans"));
    f.setWeight(bold ? QFont::Bold : QFont::Light);
    f.setPixelSize(size);
    return f;
}

// Widgets that use horizontal drags and arrow keys themselves.
bool handlesOwnInput(const QObject* o) {
    return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QTextEdit*>(o) || qobject_cast<const QPlainTextEdit*>(o) ||
           qobject_cast<const QAbstractSpinBox*>(o) || qobject_cast<const QAbstractSlider*>(o);
}

// A horizontally scrollable area between the widget and the host takes horizontal scrolls itself.
bool scrollsHorizontally(const QWidget* w, const QWidget* host) {
    for (; w && w != host; w = w->parentWidget())
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(w); area && area->horizontalScrollBar()->maximum() > 0)
            return true;
    return false;
}

constexpr int kDragDistance = 80;  // a drag this long, mostly horizontal, is a swipe
constexpr double kScrollDistance = 120;
constexpr qint64 kScrollPauseMs = 350;  // a pause this long ends one scroll gesture
// Screens are built ahead once the strip's tiles have faded in (half a
// second), and after a change or a key only when the person pauses.
constexpr double kAheadAfterOpening = 0.6;
constexpr double kAheadAfterInput = 0.25;

// Subtools whose new screen said it cannot be shown as it was left: not
// built ahead again in this process.
std::vector<std::pair<int, int>>& declinedAhead() {  // group, subtool
    static std::vector<std::pair<int, int>> keys;
    return keys;
}

}  // namespace

const PadHostRow* padHostRow(int group) {
    for (const auto& r : table())
        if (r.group == group) return &r;
    return nullptr;
}

const std::vector<PadHostRow>& padHostRows() { return table(); }

// ---------------------------------------------------------------------------

float PadStrip::height() { return height(SelectorButtonPad::largeLayout()); }

float PadStrip::height(bool large) { return large ? 120.0f : 71.0f; }

double PadStrip::clamp(double offset, int n, double visibleWidth) { return clamp(offset, n, visibleWidth, SelectorButtonPad::largeLayout()); }

double PadStrip::clamp(double offset, int n, double visibleWidth, bool large) {
    const double content = SelectorButtonPad::getScrollViewWidthForSize(n, large);
    if (content < visibleWidth) return -(visibleWidth - content) / 2;
    return std::clamp(offset, 0.0, content - visibleWidth);
}

double PadStrip::offsetFor(int index, int n, double visibleWidth) {
    return offsetFor(index, n, visibleWidth, SelectorButtonPad::largeLayout());
}

double PadStrip::offsetFor(int index, int n, double visibleWidth, bool large) {
    return clamp(SelectorButtonPad::setContentViewOffset(index, n, large, visibleWidth), n, visibleWidth, large);
}

SubtoolStrip::SubtoolStrip(QWidget* parent) : QWidget(parent), content_(new QWidget(this)) {}

void SubtoolStrip::setContentOffset(double x) {
    x = PadStrip::clamp(x, n_, width(), large_);
    const bool changed = x != offset_;
    offset_ = x;
    content_->move(int(std::lround(-x)), 0);
    if (changed) emit didScroll(offset_);
}

void SubtoolStrip::wheelEvent(QWheelEvent* e) {
    const QPoint px = e->pixelDelta();
    const QPoint ang = e->angleDelta();
    double d = !px.isNull() ? (std::abs(px.x()) >= std::abs(px.y()) ? px.x() : px.y())
                            : (std::abs(ang.x()) >= std::abs(ang.y()) ? ang.x() : ang.y()) / 3.0;
    setContentOffset(offset_ - d);
    e->accept();
}

void SubtoolStrip::resizeEvent(QResizeEvent*) { setContentOffset(offset_); }

// ---------------------------------------------------------------------------

EmptySubtoolPage::EmptySubtoolPage(const QString& title, QWidget* parent) : ViewController(parent), label_(new QLabel(title, this)) {
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    label_->setFont(titleFont(false, 24));
    label_->setStyleSheet(AppState::useDarkMode() ? QStringLiteral("color: white;") : QStringLiteral("color: black;"));
}

QString EmptySubtoolPage::title() const { return label_->text(); }

void EmptySubtoolPage::resizeEvent(QResizeEvent*) { label_->setGeometry(rect()); }

// ---------------------------------------------------------------------------

PadGroupHost::PadGroupHost(int group, QWidget* parent)
    : ViewController(parent), keepPictures_(std::make_unique<Resources::KeepDecoded>()) {
    if (const PadHostRow* r = padHostRow(group)) row_ = *r;
    else row_.group = group;
    n_ = ToolHasSubtools::nrOfToolsForCalc(group);
    slots_.resize(size_t(n_));
    slotLayouts_.resize(size_t(n_));
    resumable_.assign(size_t(n_), 0);
    holders_.resize(size_t(n_));
    ahead_ = new ScreenTimer(this, [this] { buildOneAhead(); });
    setFocusPolicy(Qt::StrongFocus);
    resize(DeviceProfile::current().width, DeviceProfile::current().height);
    large_ = tilesLarge_ = SelectorButtonPad::largeLayout(width(), height());
}

PadGroupHost::~PadGroupHost() {
    if (filtering_) qApp->removeEventFilter(this);
    // A screen still on display stops its timers and sound before it goes.
    if (shown_) shown_->disappear(false);
    holders_.clear();
    left_.reset();
    // Its screens' memory goes back to the system, not only to the heap, and
    // the pages of their code they ran (read again from the file if asked).
    giveBackFreeMemorySoon(true);
}

QString PadGroupHost::settingsKey() const { return QString::fromStdString(Key::PreviousTool.name(row_.group)); }

int PadGroupHost::rememberedSubtool() const {
    const Settings s = settings();
    // The board makers' group first opens on a maker whose list has boards.
    if (row_.group == 22 && !s.has(Key::PreviousTool, row_.group)) return std::clamp(boards::firstMakerWithBoards(), 0, n_ - 1);
    const int64_t p = s.get(Key::PreviousTool, row_.group);
    return p >= 0 && p < n_ ? int(p) : 0;
}

void PadGroupHost::storeSubtool(int index) { settings().set(Key::PreviousTool, row_.group, index); }

ViewController* PadGroupHost::screenInSlot(int index) const {
    return index >= 0 && index < n_ ? slots_[size_t(index)].data() : nullptr;
}

bool PadGroupHost::reachesScreen(int index) const {
    return index >= 0 && index < n_ && index < 32 && (row_.forwarded >> index & 1u);
}

QString PadGroupHost::layoutNameFor(int index) const {
    if (row_.screens == PadHostRow::Screens::BoardLists) return QStringLiteral("Calc%1ViewControllerSub%2_iphone").arg(row_.group).arg(index + 1);
    QString name = QStringLiteral("Calc%1View%2Sub%3_ipad")
                       .arg(row_.group)
                       .arg(landscape() ? QStringLiteral("Landscape") : QStringLiteral("Portrait"))
                       .arg(index + 1);
    const bool inset = AppState::screenMetrics().bottomInset > 0 || AppState::macMode();
    if (inset && index < 32 && (row_.elevenInch >> index & 1u)) name += QStringLiteral("_11Inch");
    return name;
}

ViewController* PadGroupHost::makeScreen(int index) {
    ViewController* vc = ScreenFactory::createByLayout(layoutNameFor(index));
    if (!vc) vc = ScreenFactory::create(row_.group, index, Idiom::Pad);
    if (!vc && row_.screens == PadHostRow::Screens::BoardLists) vc = ScreenFactory::create(row_.group, index, Idiom::Phone);
    if (!vc) {
        const QStringList titles = ToolCatalog::inAppLanguage(ToolCatalog::names(row_.group));
        vc = new EmptySubtoolPage(index < titles.size() ? titles[index] : QString());
    }
    return vc;
}

ViewController* PadGroupHost::makeDatasheetPage() {
    const QString portrait = QString::fromLatin1(row_.datasheetPortrait), other = QString::fromLatin1(row_.datasheetLandscape);
    const bool wide = landscape();
    ViewController* vc = ScreenFactory::createByLayout(wide ? other : portrait);
    if (!vc) vc = ScreenFactory::createByLayout(wide ? portrait : other);
    if (!vc) vc = new EmptySubtoolPage(Language::commonTitles().value(1));
    return vc;
}

void PadGroupHost::viewDidLoad() {
    strip_ = new SubtoolStrip(this);
    strip_->setObjectName(QStringLiteral("scrollViewButtons"));
    strip_->setSubtoolCount(n_);
    connect(strip_, &SubtoolStrip::didScroll, this, [this](double x) { scrollViewDidScroll(x); });
    container_ = new QWidget(this);
    container_->setObjectName(QStringLiteral("uiView"));
    // Outside the window: Qt walks every widget of a window, hidden ones too,
    // each time it paints one under an effect (the strip's fading tiles).
    left_ = std::make_unique<QWidget>();
    scroller_ = new PageScroller(this, container_);
    layoutPage();
}

void PadGroupHost::viewDidAppear(bool) {
    // Swipes, and the input that holds off building screens ahead.
    if (!filtering_) {
        qApp->installEventFilter(this);
        filtering_ = true;
    }
    if (QWidget* f = QApplication::focusWidget(); !f || !inside(f)) setFocus(Qt::OtherFocusReason);
    if (!built_) {
        createScrollView();
    } else if (shown_) {
        shown_->appear(false);
        buildAheadSoon(kAheadAfterInput);
    } else {
        openRemembered();
    }
}

void PadGroupHost::openRemembered() {
    const int p = rememberedSubtool();
    // A value the group cannot show is put right, so the side bar acts on the subtool shown.
    const Settings s = settings();
    if (s.has(Key::PreviousTool, row_.group) && s.get(Key::PreviousTool, row_.group) != p) storeSubtool(p);
    doViewLoading(p, true);
}

void PadGroupHost::viewWillDisappear(bool) {
    if (filtering_) {
        qApp->removeEventFilter(this);
        filtering_ = false;
    }
    ahead_->stop();
    if (shown_) shown_->disappear(false);
}

void PadGroupHost::resizeEvent(QResizeEvent*) { layoutPage(); }

QRect PadGroupHost::containerFrame() const {
    const double stripH = PadStrip::height(large_);
    const bool wide = landscape();
    // The canvas, or a narrower window's own width down to 800 points: below
    // that the page scrolls sideways.
    const double canvas = std::clamp<double>(width(), std::min(800.0, wide ? 1024.0 : 768.0), wide ? 1024 : 768);
    double y;
    // Our screens start at their top edge, so none reaches under the strip
    // (the original's layouts kept a blank band for that in landscape).
    if (row_.screens == PadHostRow::Screens::BoardLists) y = wide ? stripH + 1 : stripH + 10;
    else y = stripH;
    // From fixed values, so no change of subtool moves or grows it.
    const int top = int(std::lround(y));
    return QRect(int(std::lround((width() - canvas) / 2)), top, int(canvas), std::max(0, height() - top));
}

void PadGroupHost::layoutPage() {
    if (!strip_) return;
    large_ = SelectorButtonPad::largeLayout(width(), height());
    strip_->setLarge(large_);
    if (large_ != tilesLarge_) placeTiles();
    const int stripH = int(std::lround(PadStrip::height(large_)));
    strip_->setGeometry(0, 0, width(), stripH);
    strip_->content()->resize(int(std::lround(SelectorButtonPad::getScrollViewWidthForSize(n_, large_))), stripH);
    if (stripBackground_) stripBackground_->setGeometry(strip_->geometry());
    // A window smaller than the canvas scrolls the page instead of cutting it off.
    const QRect frame = containerFrame();
    const int leastHeight = (landscape() ? 768 : 1024) - 50 - frame.top();
    scroller_->place(QRect(0, frame.top(), width(), frame.height()), QSize(frame.width(), leastHeight));
    for (QObject* c : container_->children())
        if (auto* w = qobject_cast<QWidget*>(c)) w->setGeometry(container_->rect());
    updateArrows();
}

void PadGroupHost::createScrollView() {
    loadViewIfNeeded();
    if (built_) return;
    built_ = true;
    const bool dark = AppState::useDarkMode();
    QStringList titles;
    if (row_.titles == PadHostRow::Titles::Short || row_.titles == PadHostRow::Titles::ShortFading)
        titles = ToolCatalog::inAppLanguage(ToolCatalog::namesShort(row_.group));
    else if (row_.titles == PadHostRow::Titles::TwoLine)
        titles = ToolCatalog::inAppLanguage(ToolCatalog::namesPhone(row_.group));
    // Every tile says which subtool it opens, whether or not a caption shows.
    const QStringList names = ToolCatalog::inAppLanguage(ToolCatalog::tileNames(row_.group));
    tilesLarge_ = large_;
    for (int i = 0; i < n_; ++i) {
        // A tile keeps both its looks, chosen and not: choosing a subtool
        // repaints the two tiles that trade them, and their titles.
        auto* tile = new GroundKeptButton(strip_->content());
        tile->keepLooks(2);
        auto* b = SelectorButtonPad::createSelectorButton(tile, i, row_.group);
        SelectorButtonPad::placeButton(b, i, large_);
        b->setFocusPolicy(Qt::NoFocus);
        nameButton(b, names.value(i));
        connect(b, &QPushButton::clicked, this, [this, b] { CalcViewLoading(b); });
        if (dark && i < 32 && (row_.darkPictures >> i & 1u)) {
            const QIcon icon = SharedIcons::named(QStringLiteral("Calc%1Item%2_dark").arg(row_.group).arg(i + 1));
            if (!icon.isNull()) b->setIcon(icon);
        }
        b->show();  // made after the strip is on screen
        b->raise();
        addStripTitle(b, i, titles);  // over its tile
        buttons_.append(b);
        Animations::fade(b, 0, 1, 0.5 / n_ * i);
    }
    layoutPage();
    stripBackground_ = CustomView::createBackgroundViewForView(strip_);
    stripBackground_->setParent(this);
    stripBackground_->setGeometry(strip_->geometry());
    stripBackground_->stackUnder(strip_);
    stripBackground_->show();
    openRemembered();
    addArrowButtons();
    QTimer::singleShot(0, this, [this] { decodePicturesAhead(); });
    buildAheadSoon(kAheadAfterOpening);
}

// The other screens' pictures are decoded (a board list's row faces made) on
// other threads while the first is looked at: decoding them as each first
// opened was a third of its opening, and most of a board list's.
void PadGroupHost::decodePicturesAhead() {
    for (int i = 0; i < n_; ++i) {
        if (screenInSlot(i)) continue;
        const std::unique_ptr<ViewController> screen(makeScreen(i));
        if (auto* b = dynamic_cast<const boards::BoardList*>(screen.get())) b->makeFacesAhead();
        else if (screen) screen->decodePicturesAhead();
    }
}

// The other screens are built while the person looks at the one shown, the
// nearest first, one at a time with the event loop's work between: made at
// the tap, building one was most of a change of subtool. Only a screen that
// says it can be shown as it was left is kept; it reads as one made at the tap.
int PadGroupHost::nextAhead() const {
    int at = rememberedSubtool();
    for (int i = 0; i < n_; ++i)
        if (shown_ && slots_[size_t(i)] == shown_) at = i;
    const auto& declined = declinedAhead();
    for (int d = 1; d < n_; ++d)
        for (const int i : {at + d, at - d})
            if (i >= 0 && i < n_ && !slots_[size_t(i)] &&
                std::find(declined.begin(), declined.end(), std::pair(row_.group, i)) == declined.end())
                return i;
    return -1;
}

bool PadGroupHost::buildsAhead() const { return built_ && nextAhead() >= 0; }

void PadGroupHost::buildAheadSoon(double seconds) {
    if (buildsAhead()) {
        ahead_->start(seconds, false);
        return;
    }
    ahead_->stop();
}

void PadGroupHost::buildOneAhead() {
    if (!isOnDisplay() || !built_) return;
    const int i = nextAhead();
    if (i < 0) return;
    ViewController* screen = makeScreen(i);
    if (i == row_.delegateSubtool) screen->setProperty("delegate", QVariant::fromValue(static_cast<QObject*>(this)));
    // Shown once where it will show, with its updates off so that nothing
    // of the window is painted: polished, sized and laid out as at a tap
    // (its widgets prepare their first paints as it hides: BuiltAhead.h).
    screen->setUpdatesEnabled(false);
    screen->setParent(container_);
    screen->setGeometry(container_->rect());
    screen->loadViewIfNeeded();
    screen->show();
    // What its layouts asked for as it showed is done while it shows: a
    // layout asked for while hidden waits, and a page's scroll bar with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    screen->hide();
    screen->setUpdatesEnabled(true);
    screen->setParent(holder(i));
    if (screen->showsAgainAsLeft()) {
        slots_[size_t(i)] = screen;
        slotLayouts_[size_t(i)] = layoutNameFor(i);
        resumable_[size_t(i)] = 1;
    } else {
        declinedAhead().emplace_back(row_.group, i);
        delete screen;
    }
    buildAheadSoon(0);
}

void PadGroupHost::addStripTitle(QPushButton* b, int i, const QStringList& titles) {
    if (row_.titles == PadHostRow::Titles::None) {
        titles_.append(nullptr);
        return;
    }
    auto* label = new GroundKeptLabel(titles.value(i), 2, strip_->content());
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(AppState::useDarkMode() ? QStringLiteral("color: white; background: transparent;")
                                                 : QStringLiteral("color: black; background: transparent;"));
    label->setObjectName(QStringLiteral("stripTitle"));
    label->show();
    titles_.append(label);
    placeTitle(b, label);
    if (row_.titles == PadHostRow::Titles::TwoLine || row_.titles == PadHostRow::Titles::ShortFading)
        Animations::fade(label, 0, 1, 0.5 / n_ * i);
}

void PadGroupHost::placeTiles() {
    tilesLarge_ = large_;
    // A title's placing restyles its tile: the next change sets every tile's state again.
    tilesStyled_ = false;
    for (int i = 0; i < buttons_.size(); ++i) {
        QPushButton* b = buttons_[i];
        SelectorButtonPad::placeButton(b, i, large_);
        if (QLabel* t = titles_.value(i)) {
            // The picture's room beside the title is worked out again for the new size.
            b->setProperty("imageInsets", QVariant());
            SelectorButtonPad::setStateOfSelectorButton(b, b->property("selectedState").toBool());
            placeTitle(b, t);
        }
    }
}

void PadGroupHost::placeTitle(QPushButton* b, QLabel* label) {
    const bool large = large_;
    if (row_.titles == PadHostRow::Titles::TwoLine) {
        // Over the tile's lower half, the picture above it.
        PhonePageLook::captionLowerHalf(b, label, titleFont(true, large ? 16 : 12));
        return;
    }
    const QRect f = b->geometry();
    label->setGeometry(f.x(), f.y() + f.height() * 3 / 4, f.width(), f.height() / 5);
    label->setWordWrap(false);
    PhonePageLook::fitFont(label, titleFont(false, large ? 14 : 9));
    // The picture sits above the title, never over it.
    const int top = large ? 6 : 3, side = large ? 20 : 12, bottom = f.height() - f.height() * 3 / 4 + 2;
    b->setProperty("imageInsets", QVariant::fromValue(QList<int>{top, side, bottom, side}));
    b->setIconSize(QSize(std::max(0, f.width() - 2 * side), std::max(0, f.height() - top - bottom)));
    SelectorButtonPad::setStateOfSelectorButton(b, b->property("selectedState").toBool());
    label->raise();
}

QPushButton* PadGroupHost::arrowButton(int tag) const {
    QPushButton* b = tag == 0 ? previous_.data() : next_.data();
    return b && !b->isHidden() ? b : nullptr;
}

bool PadGroupHost::wantsArrows() const {
    // Tiles beyond the strip's edge always get the arrows: a cut tile alone
    // does not say that more follow.
    if (strip_ && SelectorButtonPad::getScrollViewWidthForSize(n_, large_) > strip_->width()) return true;
    if (!AppState::macMode() || row_.arrows == PadHostRow::Arrows::Never) return false;
    return !(row_.arrows == PadHostRow::Arrows::Portrait && landscape());
}

void PadGroupHost::updateArrows() {
    const bool shown = wantsArrows();
    for (QPushButton* b : {previous_.data(), next_.data()})
        if (b) b->setVisible(shown);
    // Beside the strip at its present height.
    const double mid = strip_ ? strip_->y() + strip_->height() / 2.0 : 0;
    if (previous_) previous_->move(0, int(std::lround(mid - 17.5)));
    if (next_) next_->move(width() - 40, int(std::lround(mid - 20)));
}

void PadGroupHost::addArrowButtons() {
    const QRect s = strip_->geometry();
    auto make = [this, &s](int tag, const char* picture, int x, double dy) {
        auto* b = new QPushButton(this);
        b->setProperty("tag", tag);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIcon(SharedIcons::named(QString::fromLatin1(picture)));
        b->setIconSize(QSize(40, 40));
        b->setFlat(true);
        b->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
        b->setGeometry(x, int(std::lround(s.y() + s.height() / 2.0 - dy)), 40, 40);
        auto* alpha = new QGraphicsOpacityEffect(b);
        alpha->setOpacity(0.7);
        b->setGraphicsEffect(alpha);
        connect(b, &QPushButton::clicked, this, [this, b] { backForwardButtonClicked(b); });
        b->show();
        b->raise();
        return b;
    };
    previous_ = make(0, "ArrowPrevious", 0, 17.5);
    next_ = make(1, "ArrowNext", width() - 40, 20);
    for (auto [b, name] : {std::pair{previous_, ::Lang::text("Scroll back", "Zurückblättern")},
                           std::pair{next_, ::Lang::text("Scroll on", "Weiterblättern")}}) {
        b->setToolTip(name);
        b->setAccessibleName(name);
    }
    updateArrows();
}

void PadGroupHost::CalcViewLoading(QPushButton* sender) {
    const int tag = buttonTag(sender);
    storeSubtool(tag);
    doViewLoading(tag, false);
    // A tile chosen while the strip showed it only in part comes whole into view,
    // clear of the Mac arrows.
    if (!sender || !strip_) return;
    const int margin = arrowButton(0) ? 40 : 4;
    const double left = sender->x(), right = sender->x() + sender->width();
    const double x = strip_->contentOffset(), w = strip_->width();
    if (left < x + margin) strip_->setContentOffset(left - margin);
    else if (right > x + w - margin) strip_->setContentOffset(right - w + margin);
    offset = float(strip_->contentOffset());
}

void PadGroupHost::emptyContainer() {
    for (QObject* c : container_->children()) {
        auto* w = qobject_cast<QWidget*>(c);
        if (!w) continue;
        // A screen that leaves stops its timers, sound and microphone.
        if (auto* vc = qobject_cast<ViewController*>(w)) {
            for (int i = 0; i < n_; ++i)
                if (slots_[size_t(i)] == vc) resumable_[size_t(i)] = vc->showsAgainAsLeft();
            vc->disappear(false);
        }
        w->hide();
        // Held in a widget of its own: a screen given back to the host itself
        // marked its old rect there as dirty, and the strip and the page's
        // margins were painted anew at every change of subtool.
        w->setParent(holderOf(w));
    }
    shown_ = nullptr;
}

// Each slot's screen waits in a widget of its own: moved back into the
// container, a screen's focus chain is walked whole by Qt, and in one widget
// for all it was every kept screen's.
QWidget* PadGroupHost::holder(int index) {
    auto& h = holders_[size_t(index)];
    if (!h) h = std::make_unique<QWidget>();
    return h.get();
}

QWidget* PadGroupHost::holderOf(const QWidget* w) {
    for (int i = 0; i < n_; ++i)
        if (slots_[size_t(i)] == w) return holder(i);
    return left_.get();
}

void PadGroupHost::place(ViewController* screen) {
    screen->setParent(container_);
    screen->setGeometry(container_->rect());
    const bool live = isOnDisplay();
    if (live) screen->beginAppearanceTransition(true, false);
    else screen->loadViewIfNeeded();
    screen->show();
    if (live) screen->endAppearanceTransition();
    shown_ = screen;
}

void PadGroupHost::doViewLoading(int index, bool swipeUsed) {
    loadViewIfNeeded();
    if (index < 0 || index >= n_) index = 0;
    NotificationCenter::defaultCenter().post("closeInfoView");
    const ViewController* previous = shown_;
    emptyContainer();
    for (int tag : row_.removedTags) {
        if (tag == 0) continue;
        for (QObject* c : children())
            if (auto* w = qobject_cast<QWidget*>(c); w && w->property("tag").toInt() == tag) delete w;
    }
    // The tiles that trade their looks: the others stay as they were, but
    // all are set on the first change and after one of appearance.
    const bool dark = AppState::useDarkMode();
    for (QPushButton* b : buttons_) {
        const bool chosen = buttonTag(b) == index;
        if (tilesStyled_ && tilesDark_ == dark && b->isFlat() == chosen) continue;
        SelectorButtonPad::setStateOfSelectorButton(b, chosen);
    }
    tilesStyled_ = true;
    tilesDark_ = dark;
    if (n_ == 0) return;
    // A screen the group showed earlier in this visit is shown as it was left:
    // it holds what its stored values give. The one shown is made anew.
    ViewController* screen = slots_[size_t(index)].data();
    const QString layout = layoutNameFor(index);
    if (!screen || screen == previous || !resumable_[size_t(index)] || slotLayouts_[size_t(index)] != layout ||
        !screen->standsAsStored()) {
        ViewController* made = makeScreen(index);
        delete screen;
        screen = made;
        slots_[size_t(index)] = screen;
        slotLayouts_[size_t(index)] = layout;
    }
    resumable_[size_t(index)] = 0;
    if (index == row_.delegateSubtool) screen->setProperty("delegate", QVariant::fromValue(static_cast<QObject*>(this)));
    place(screen);
    if (swipeUsed) strip_->setContentOffset(PadStrip::offsetFor(index, n_, strip_->width(), large_));
    buildAheadSoon(kAheadAfterInput);
}

void PadGroupHost::handleSwipeFromLeft() {
    const int p = rememberedSubtool();
    if (p >= n_ - 1) return;
    storeSubtool(p + 1);
    doViewLoading(p + 1, true);
}

void PadGroupHost::handleSwipeFromRight() {
    const int p = rememberedSubtool();
    if (p <= 0) return;
    storeSubtool(p - 1);
    doViewLoading(p - 1, true);
}

bool PadGroupHost::shouldReceiveTouch(const QPoint& globalPosition) const {
    return !(strip_ && strip_->rect().contains(strip_->mapFromGlobal(globalPosition)));
}

void PadGroupHost::backForwardButtonClicked(QPushButton* sender) {
    const double step = SelectorButtonPad::setContentViewChange(large_);
    const double x = offset + (buttonTag(sender) == 1 ? step : -step);
    strip_->setContentOffset(x);
    offset = float(strip_->contentOffset());
}

void PadGroupHost::pushFMHelperView() {
    const int p = rememberedSubtool();
    if (!reachesScreen(p)) return;
    if (auto* s = dynamic_cast<ToolScreen*>(screenInSlot(p))) s->showFMHelperView();
}

void PadGroupHost::pushExampleHelper() {
    const int p = rememberedSubtool();
    if (!reachesScreen(p)) return;
    if (auto* s = dynamic_cast<ToolScreen*>(screenInSlot(p))) s->loadExample();
}

void PadGroupHost::openDatasheet() {
    if (!row_.hasDatasheet()) return;
    loadViewIfNeeded();
    emptyContainer();
    ViewController* page = makeDatasheetPage();
    delete datasheet_.data();
    datasheet_ = page;
    place(page);
}

void PadGroupHost::openDatasheetButtonClicked(QObject*) { openDatasheet(); }

// ---------------------------------------------------------------------------
// Desktop swipes over the page.

bool PadGroupHost::inside(const QObject* o) const {
    const auto* w = qobject_cast<const QWidget*>(o);
    return w && (w == this || isAncestorOf(w));
}

bool PadGroupHost::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
        if (isOnDisplay() && isVisible() && inside(watched)) {
            if (ahead_->isActive()) ahead_->start(kAheadAfterInput, false);
            return row_.swipe && gesture(watched, e);
        }
        break;
    default:
        break;
    }
    return false;
}

bool PadGroupHost::gesture(QObject* watched, QEvent* e) {
    auto* w = static_cast<QWidget*>(watched);
    const bool onStrip = strip_ && (w == strip_ || strip_->isAncestorOf(w));
    auto swipe = [this](bool forward) {
        const int before = rememberedSubtool();
        forward ? handleSwipeFromLeft() : handleSwipeFromRight();
        return rememberedSubtool() != before;
    };
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->modifiers() != Qt::NoModifier && k->modifiers() != Qt::KeypadModifier) return false;
        if (handlesOwnInput(w) || (k->key() != Qt::Key_Left && k->key() != Qt::Key_Right)) return false;
        return swipe(k->key() == Qt::Key_Right);
    }
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        pressed_ = m->button() == Qt::LeftButton && !onStrip && !handlesOwnInput(w) && !scrollsHorizontally(w, this) &&
                   shouldReceiveTouch(m->globalPosition().toPoint());
        pressAt_ = m->globalPosition().toPoint();
        return false;
    }
    case QEvent::MouseButtonRelease: {
        if (!pressed_) return false;
        pressed_ = false;
        const QPoint d = static_cast<QMouseEvent*>(e)->globalPosition().toPoint() - pressAt_;
        if (std::abs(d.x()) >= kDragDistance && std::abs(d.x()) > 2 * std::abs(d.y())) swipe(d.x() < 0);
        return false;
    }
    case QEvent::Wheel: {
        auto* we = static_cast<QWheelEvent*>(e);
        // One scroll reaches the filter again for each parent it is passed on to.
        if (we->timestamp() == lastWheelStamp_ && lastWheelMs_ >= 0) return false;
        lastWheelStamp_ = we->timestamp();
        const qint64 now = ScreenTimer::now();
        if (lastWheelMs_ < 0 || now - lastWheelMs_ > kScrollPauseMs || we->phase() == Qt::ScrollBegin) {
            wheelSum_ = 0;
            wheelFired_ = false;
        }
        lastWheelMs_ = now;
        if (onStrip || scrollsHorizontally(w, this) || !shouldReceiveTouch(we->globalPosition().toPoint())) return false;
        const QPoint px = we->pixelDelta(), ang = we->angleDelta();
        const QPoint d = px.isNull() ? ang : px;
        if (std::abs(d.x()) <= std::abs(d.y())) return false;
        wheelSum_ += d.x();
        if (!wheelFired_ && std::abs(wheelSum_) >= kScrollDistance) {
            wheelFired_ = true;
            swipe(wheelSum_ < 0);
        }
        return true;
    }
    default:
        return false;
    }
}

}  // namespace ohm
