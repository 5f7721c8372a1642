#include "app/library/FavoritesGrid.h"

#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <cmath>
#include <set>

#include "app/hosts/CalcHeadings.h"
#include "app/hosts/ToolCatalog.h"
#include "app/shell/ShellLook.h"
#include "app/shell/ShellState.h"
#include "core/keyboards/InvertImage.h"
#include "core/services/Favorites.h"
#include "core/services/ToolGroups.h"
#include "core/services/ToolHasSubtools.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Alert.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/Popover.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/PlainLines.h"

using namespace ohm;
using ohm::library::FavoritesGridView;

namespace {
using ohm::PageKit::dark;
bool pad() { return DeviceProfile::current().isPad(); }

// Pictures are read once per process: a grid opens often, its pictures never change.
const QImage& cachedImage(const QString& name) {
    static QHash<QString, QImage> cache;
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.insert(name, Resources::image(name));
    return *it;
}

std::optional<int> wholeNumber(const Value& v) {
    if (v.type() == Value::Type::Int) return int(v.toInteger());
    if (v.type() == Value::Type::Double || v.type() == Value::Type::Float) {
        const double d = v.toDouble();
        if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 1e6) return int(d);
    }
    return std::nullopt;
}
}  // namespace

// ---- data ----

std::vector<FavoritesSequenceViewController::Pair> FavoritesSequenceViewController::shownPairs(const Value& stored) {
    std::vector<Pair> out;
    const Array* a = stored.array();
    if (!a) return out;
    std::set<Pair> seen;
    for (const Value& e : *a) {
        const Array* p = e.array();
        if (!p || p->size() != 2) continue;
        const auto g = wholeNumber((*p)[0]), s = wholeNumber((*p)[1]);
        if (!g || !s || *g < 1 || *g > 40 || *s < 0 || *s >= ToolHasSubtools::nrOfToolsForCalc(*g)) continue;
        if (!seen.insert({*g, *s}).second) continue;
        out.push_back({*g, *s});
    }
    return out;
}

QImage FavoritesSequenceViewController::tileIcon(int g, int s) {
    QImage img;
    const bool d = dark();
    if (ToolHasSubtools::nrOfToolsForCalc(g) == 1) {
        img = Resources::image(QStringLiteral("%1_icon_ipad").arg(g));
        if (d && ToolGroups::iconInverts(g)) img = InvertImage::inverseColor(img);
        return img;
    }
    const QString name = QStringLiteral("Calc%1Item%2").arg(g).arg(s + 1);
    const bool us = ohm::settings().get(ohm::Key::ResistorSymbolType) == "US";
    if (us) img = Resources::image(name + "-us");
    if (img.isNull()) img = Resources::image(name);
    if (!d) return img;
    img = InvertImage::tileForAppearance(img);
    static const std::set<Pair> ownDark{{4, 11}, {10, 13}, {22, 3}, {22, 6}, {22, 10}};
    if (ownDark.count({g, s})) {
        const QImage own = Resources::image(name + "_dark");
        if (!own.isNull()) img = own;
    }
    return img;
}

QString FavoritesSequenceViewController::tileTitle(int g, int s) {
    QStringList t;
    switch (g) {
    case 3: t = Calc3Headings::calcNamesShort(); break;
    case 6: t = Calc6Headings::calcNamesShort(); break;
    case 24: t = Calc24Headings::calcNamesPhone(); break;
    case 25: t = Calc25Headings::calcNames(); break;
    case 38: t = Calc38Headings::calcNamesShort(); break;
    default: return tileName(g, s);
    }
    return t.value(s);
}

QString FavoritesSequenceViewController::tileName(int g, int s) {
    return ToolCatalog::inAppLanguage(ToolCatalog::names(g)).value(s);
}

// ---- screen ----

FavoritesSequenceViewController::FavoritesSequenceViewController(QWidget* parent) : ViewController(parent) {
    setObjectName("FavoritesSequenceViewController");
}

FavoritesSequenceViewController::~FavoritesSequenceViewController() = default;

void FavoritesSequenceViewController::viewDidLoad() {
    const QString text = dark() ? "white" : "black";
    heading_ = new QLabel(::Lang::text("Favorites", "Favoriten"), this);
    heading_->setAlignment(Qt::AlignCenter);
    heading_->setFont(RichTextView::fontFor("HelveticaNeue-Light", pad() ? 22 : 18));
    heading_->setStyleSheet(QStringLiteral("color: %1;").arg(text));
    separator_ = new QWidget(this);
    separator_->setStyleSheet("background: rgba(85,85,85,204); border-radius: 1px;");
    lineX_ = new QLabel("X", this);
    lineX_->setFont(RichTextView::fontFor("GillSans-Light", 20));
    lineX_->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(text));
    lineX_->setCursor(Qt::PointingHandCursor);
    lineX_->installEventFilter(this);

    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(false);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->setAutoFillBackground(false);
    scroll_->setStyleSheet("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }");
    grid_ = new FavoritesGridView(this);
    scroll_->setWidget(grid_);
    // The grid (and the empty-state text in it) follows the viewport: in a
    // popover the viewport takes its size only after this page's own resize.
    scroll_->viewport()->installEventFilter(this);
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int y) {
        const double a = std::clamp(1.0 - (y - 14) / 20.0, 0.0, 1.0);
        for (QWidget* w : {static_cast<QWidget*>(heading_), separator_, static_cast<QWidget*>(lineX_)}) w->setVisible(a > 0);
    });

    empty_ = new QLabel(::Lang::text("No saved favorites.", "Keine gespeicherten Favoriten."), grid_);
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setFont(RichTextView::fontFor("HelveticaNeue-Light", pad() ? 22 : 16));
    empty_->setStyleSheet(QStringLiteral("color: %1;").arg(dark() ? "white" : "gray"));
    deleteAll_ = new QPushButton(::Lang::text("Delete All Favorites", "Alle Favoriten Löschen"), grid_);
    deleteAll_->setFlat(true);
    deleteAll_->setFont(RichTextView::fontFor("HelveticaNeue-Light", pad() ? 20 : 16));
    deleteAll_->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; background: transparent; }")
                                  .arg(dark() ? Shell::accentDark().name() : QColor(Qt::blue).name()));
    connect(deleteAll_, &QPushButton::clicked, this, [this] { deleteAllConfigurations(); });
    hint_ = new QLabel(::Lang::text("Drag an icon to move it to another place. To remove a favorite, drag its icon onto "
                                    "the trash can that shows while you drag; \"Delete All Favorites\" removes them all.",
                                    "Ziehe ein Icon, um es an einen anderen Platz zu setzen. Um einen Favoriten zu entfernen, "
                                    "ziehe sein Icon auf den Papierkorb, der beim Ziehen erscheint; \"Alle Favoriten "
                                    "Löschen\" entfernt alle."),
                       grid_);
    hint_->setWordWrap(true);
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setFont(RichTextView::fontFor("HelveticaNeue-Light", pad() ? 14 : 12));
    hint_->setStyleSheet(QStringLiteral("color: %1;").arg(text));

    // The trash can lives over the grid, not in it, so it stays put while the grid scrolls.
    const QImage rest = cachedImage(dark() ? "trash_white" : "trash_black");
    const QImage armed = cachedImage("trash_red");
    trashRest_ = new QLabel(this);
    trashArmed_ = new QLabel(this);
    for (auto [l, img] : {std::pair{trashRest_, rest}, std::pair{trashArmed_, armed}}) {
        const QSize half = (img.isNull() ? QSize(60, 60) : img.size()) / 2;
        if (!img.isNull()) l->setPixmap(QPixmap::fromImage(img.scaled(half, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        l->resize(half);
        l->hide();
    }
    reloadData();
}

void FavoritesSequenceViewController::viewWillAppear(bool) { reloadData(); }

void FavoritesSequenceViewController::paintEvent(QPaintEvent*) {
    QPainter p(this);
    GradientBackground::paint(p, rect());
    const int side = std::max(0, width() - 40);
    if (side > 0) {
        // Scaled and faded once per size: drawn at a fifth of its opacity,
        // the fading cost every paint as much as the rest of the page.
        static QImage faint;
        static int faintFor = -1;
        if (faintFor != side) {
            faintFor = side;
            // Drawn at its size from its drawing: decoding the large picture
            // cost a third of the first opening.
            const QSize fit = Resources::imageSize(QStringLiteral("favorites_big")).scaled(side, side, Qt::KeepAspectRatio);
            QImage scaled = ImageOps::drawnAt(QStringLiteral("favorites_big"), fit);
            if (scaled.isNull()) {
                const QImage& big = cachedImage("favorites_big");
                if (!big.isNull()) scaled = big.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            }
            faint = {};
            if (!scaled.isNull()) {
                faint = QImage(scaled.size(), QImage::Format_ARGB32_Premultiplied);
                faint.fill(Qt::transparent);
                QPainter f(&faint);
                f.setOpacity(0.2);
                f.drawImage(0, 0, scaled);
            }
        }
        if (!faint.isNull()) ImageOps::drawInBands(p, QPoint(10, qRound((height() - side) / 2.0)), faint);
    }
}

bool FavoritesSequenceViewController::eventFilter(QObject* o, QEvent* e) {
    if (scroll_ && o == scroll_->viewport() && e->type() == QEvent::Resize) layoutGrid();
    if (o == lineX_ && e->type() == QEvent::MouseButtonRelease) {
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            if (auto* pop = qobject_cast<Popover*>(w)) {
                pop->dismiss(true);
                return true;
            }
    }
    return ViewController::eventFilter(o, e);
}

void FavoritesSequenceViewController::resizeEvent(QResizeEvent*) {
    if (!scroll_) return;
    heading_->setGeometry(0, 10, width(), 30);
    separator_->setGeometry(30, pad() ? 50 : 42, std::max(0, width() - 80), 1);
    lineX_->setGeometry(10, 10, 20, 20);
    scroll_->setGeometry(0, 56, width(), height() - 56);
    layoutGrid();
}

void FavoritesSequenceViewController::layoutGrid() {
    if (!grid_ || !empty_ || !hint_) return;
    grid_->resize(std::max(0, scroll_->width() - 8), 10);
    grid_->setCount(int(order_.size()));
    const int h = std::max(grid_->contentHeight(), scroll_->viewport()->height());
    const bool none = order_.empty();
    empty_->setVisible(none);
    deleteAll_->setVisible(!none);
    hint_->setVisible(!none);
    int bottom = 0;
    if (!none) {
        const QRect last = grid_->tileRect(int(order_.size()) - 1);
        const int y = last.y() + int(1.2 * last.height());
        deleteAll_->setGeometry(0, y, grid_->width(), 40);
        hint_->setGeometry(10, y + 40, std::max(0, grid_->width() - 40), 60);
        bottom = y + 110;
    } else {
        empty_->setGeometry(0, height() / 2 - 80, std::max(0, grid_->width() - 10), 50);
    }
    grid_->resize(grid_->width(), std::max(h, bottom));
}

void FavoritesSequenceViewController::reloadData() {
    order_ = shownPairs(Value(settings().get(Key::SelectedFavTools).value_or(Array{})));
    if (grid_) grid_->invalidateIcons();
    layoutGrid();
    if (grid_) grid_->update();
}

QString FavoritesSequenceViewController::emptyText() const { return empty_ && empty_->isVisible() ? empty_->text() : QString(); }

void FavoritesSequenceViewController::store(const std::vector<Pair>& pairs) {
    Array a;
    for (const auto& [g, s] : pairs) a.push_back(Value(Array{Value(g), Value(s)}));
    settings().set(Key::SelectedFavTools, std::move(a));
    SettingsStore::standard().synchronize();
}

void FavoritesSequenceViewController::openFavorite(int index) {
    if (index < 0 || index >= int(order_.size())) return;
    const auto [g, s] = order_[size_t(index)];
    Shell::setOpenedFromFormulaSearch(false);
    NotificationCenter::defaultCenter().post("openToolFromFavoriteView", this, {{"subtool", Array{Value(g), Value(s)}}});
}

QRectF FavoritesSequenceViewController::trashRect() const {
    if (!trashRest_) return {};
    // The can itself, a little larger so a finger finds it.
    const QSize s = trashRest_->size();
    const QRectF can(width() - 1.5 * s.width() * 2, 15, s.width(), s.height());
    return can.adjusted(-12, -12, 12, 12);
}

void FavoritesSequenceViewController::itemDragPosition(QPointF finger) {
    confirmDelete_ = trashRect().contains(finger);
    if (!dropDownVisible_) {
        dropDownVisible_ = true;
        const QRectF r = trashRect().adjusted(12, 12, -12, -12);
        for (QLabel* l : {trashRest_, trashArmed_}) {
            l->move(r.topLeft().toPoint());
            l->raise();
        }
    }
    trashArmed_->setVisible(confirmDelete_);
    trashRest_->setVisible(!confirmDelete_);
}

void FavoritesSequenceViewController::hideDropDownMenu() {
    dropDownVisible_ = false;
    trashRest_->hide();
    trashArmed_->hide();
    confirmDelete_ = false;
}

void FavoritesSequenceViewController::moveItem(int from, QPointF finger) {
    if (from < 0 || from >= int(order_.size())) return;
    const QPointF visible = grid_->mapTo(this, finger.toPoint());
    std::vector<Pair> next = order_;
    if (trashRect().contains(visible)) {
        // Clear the mark and every copy of the pair, whatever the mark read.
        const Pair p = next[size_t(from)];
        Favorites::clearFavoriteForTool(p.first, p.second);
        std::erase(next, p);
    } else {
        const Pair p = next[size_t(from)];
        next.erase(next.begin() + from);
        const int to = std::clamp(grid_->dropIndexAt(finger), 0, int(next.size()));
        next.insert(next.begin() + to, p);
    }
    store(next);
    hideDropDownMenu();
    reloadData();
}

void FavoritesSequenceViewController::deleteAllConfigurations() {
    auto* a = new Alert(::Lang::text("Are you sure you want to delete all favorites?",
                                     "Sind Sie sicher, dass Sie alle Favoriten löschen wollen?"),
                        {}, this);
    a->addButton(::Lang::text("Cancel", "Abbrechen"), Alert::Style::Cancel);
    QPointer<FavoritesSequenceViewController> self(this);
    a->addButton(::Lang::text("Delete", "Löschen"), Alert::Style::Destructive, [self](Alert&) {
        if (self) self->deleteAllConfirmed();
    });
    a->present();
}

void FavoritesSequenceViewController::deleteAllConfirmed() {
    Favorites::clearAllFavorites();
    SettingsStore::standard().synchronize();
    reloadData();
}

// ---- tiles ----

namespace ohm::library {

FavoritesGridView::FavoritesGridView(FavoritesSequenceViewController* owner) : owner_(owner) {
    setAutoFillBackground(false);
}

FavoritesGridView::Metrics FavoritesGridView::metrics() {
    const DeviceProfile& p = DeviceProfile::current();
    if (p.isPad()) return p.width > p.height ? Metrics{140, 20, 25} : Metrics{140, 10, 5};
    if (p.width >= 414) return {120, 10, 5};
    if (p.width >= 375) return {110, 7, 5};
    return {95, 5, 5};
}

int FavoritesGridView::columns() const {
    const Metrics m = metrics();
    return std::max(1, (width() - 2 * m.inset + m.spacing) / (m.side + m.spacing));
}

void FavoritesGridView::setCount(int n) {
    count_ = n;
    icons_.clear();
}

QRect FavoritesGridView::tileRect(int i) const {
    const Metrics m = metrics();
    const int cols = columns();
    const int free = width() - 2 * m.inset - cols * m.side;
    const int gap = cols > 1 ? std::max(m.spacing, free / (cols - 1)) : 0;
    const int x = cols > 1 ? m.inset + (i % cols) * (m.side + gap) : std::max(m.inset, (width() - m.side) / 2);
    const int y = m.inset + (i / cols) * (m.side + m.spacing);
    return {x, y, m.side, m.side};
}

int FavoritesGridView::contentHeight() const {
    if (count_ == 0) return 0;
    return tileRect(count_ - 1).bottom() + metrics().inset;
}

int FavoritesGridView::indexAt(QPointF p) const {
    for (int i = 0; i < count_; ++i)
        if (tileRect(i).contains(p.toPoint())) return i;
    return -1;
}

int FavoritesGridView::dropIndexAt(QPointF p) const {
    int best = count_ - 1;
    double bestD = 1e18;
    for (int i = 0; i < count_; ++i) {
        const QPointF d = QRectF(tileRect(i)).center() - p;
        const double dd = d.x() * d.x() + d.y() * d.y();
        if (dd < bestD) bestD = dd, best = i;
    }
    return best;
}

namespace {
// The font a title fits its box in: two lines at most, a long name takes a smaller font.
QFont fittedFont(const QFont& font, const QRect& box, int flags, const QString& title) {
    static QHash<QString, QFont> fitted;
    const QString key = QStringLiteral("%1|%2x%3|%4").arg(font.key()).arg(box.width()).arg(box.height()).arg(title);
    if (auto it = fitted.constFind(key); it != fitted.constEnd()) return *it;
    QFont f = font;
    const bool points = font.pixelSize() <= 0;
    for (int size = points ? font.pointSize() : font.pixelSize(); size > 7; --size) {
        if (points) f.setPointSize(size);
        else f.setPixelSize(size);
        const QRect need = QFontMetrics(f).boundingRect(box, flags, title);
        if (need.height() <= box.height() && need.width() <= box.width()) break;
    }
    return *fitted.insert(key, f);
}
}  // namespace

// Icons made once per address, appearance and symbol setting, at the size
// they are drawn in their tile, above the title or without one; each tile's
// at its first paint: decoding every favourite's picture on opening took
// longer than the rest of the opening where most stand out of view.
const QImage& FavoritesGridView::icon(int i) {
    std::optional<QImage>& kept = icons_[size_t(i)];
    if (kept) return *kept;
    static QHash<QString, QImage> made;
    const auto [g, s] = owner_->orderArray()[size_t(i)];
    const bool us = ohm::settings().get(ohm::Key::ResistorSymbolType) == "US";
    const int side = metrics().side;
    const bool titled = !titles_[size_t(i)].isEmpty();
    const QString key = QStringLiteral("%1:%2:%3:%4:%5:%6").arg(g).arg(s).arg(dark()).arg(us).arg(side).arg(!titled);
    auto it = made.find(key);
    if (it == made.end()) {
        QImage picture = FavoritesSequenceViewController::tileIcon(g, s);
        if (!picture.isNull()) {
            picture = picture.scaled(side - 16, side - 16, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            const QSize box(side - 16, titled ? side - 44 : side - 16);
            const QSize fit = picture.size().scaled(box, Qt::KeepAspectRatio);
            if (fit != picture.size()) picture = picture.scaled(fit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        it = made.insert(key, picture);
    }
    kept = *it;
    return *kept;
}

void FavoritesGridView::paintEvent(QPaintEvent* e) {
    const auto& order = owner_->orderArray();
    if (int(icons_.size()) != count_) {
        icons_.assign(order.size(), std::nullopt);
        titles_.clear();
        titleFonts_.clear();
        for (const auto& [g, s] : order) titles_.push_back(FavoritesSequenceViewController::tileTitle(g, s));
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool d = dark();
    const int radius = pad() ? 10 : 5;
    const QFont f = RichTextView::fontFor("HelveticaNeue-Light", !pad() && DeviceProfile::current().width < 375 ? 10 : 12);
    const qreal ratio = devicePixelRatioF();
    for (int i = 0; i < count_ && i < int(icons_.size()); ++i) {
        const QRect r = tileRect(i);
        if (!r.intersects(e->rect())) continue;
        if (i == dragFrom_) p.setOpacity(0.3);
        // Stroked once per size: stroking it antialiased for every tile took a
        // third of each paint of the grid.
        ImageOps::drawInBands(p, r.topLeft(), ImageOps::roundedFrame(r.size(), ratio, Qt::gray, Qt::NoBrush, radius));
        const QImage& img = icon(i);
        const QString& title = titles_[size_t(i)];
        if (!img.isNull()) {
            const QRect box = r.adjusted(8, 8, -8, title.isEmpty() ? -8 : -36);
            const QSize s = img.size().scaled(box.size(), Qt::KeepAspectRatio);
            const QRect at(box.center() - QPoint(s.width() / 2, s.height() / 2), s);
            // Made at the size drawn: a copy, not a scaling, at each paint.
            if (img.size() == s * ratio) ImageOps::drawInBands(p, at.topLeft(), img);
            else p.drawImage(at, img);
        }
        if (!title.isEmpty()) {
            const QRect box = r.adjusted(4, r.height() - 36, -4, -2);
            const int flags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap;
            // Each tile's font found once for its box: looking it up by a
            // key made of the title on every paint cost as much as drawing it.
            if (titleFonts_.size() != titles_.size() || titleFontsFor_ != f || titleBoxFor_ != box.size()) {
                titleFonts_.assign(titles_.size(), std::nullopt);
                titleFontsFor_ = f;
                titleBoxFor_ = box.size();
            }
            std::optional<QFont>& fitted = titleFonts_[size_t(i)];
            if (!fitted) fitted = fittedFont(f, box, flags, title);
            p.setFont(*fitted);
            p.setPen(d ? Qt::white : Qt::black);
            drawPlainText(p, box, flags, title);
        }
        p.setOpacity(1.0);
    }
    if (dragFrom_ >= 0 && dragFrom_ < int(icons_.size())) {
        const QSize side(metrics().side, metrics().side);
        const QRectF r(dragPos_ - QPointF(side.width() / 2.0, side.height() / 2.0), QSizeF(side));
        p.setOpacity(0.8);
        p.setPen(QPen(Qt::gray, 1));
        p.drawRoundedRect(r, radius, radius);
        const QImage& img = icon(dragFrom_);
        if (!img.isNull()) {
            const QSizeF s = QSizeF(img.size()).scaled(r.size() - QSizeF(16, 16), Qt::KeepAspectRatio);
            p.drawImage(QRectF(r.center() - QPointF(s.width() / 2, s.height() / 2), s), img);
        }
    }
}

QStringList FavoritesGridView::tileNames() const {
    QStringList out;
    for (const auto& [g, s] : owner_->orderArray()) out << FavoritesSequenceViewController::tileName(g, s);
    return out;
}

bool FavoritesGridView::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const int i = indexAt(help->pos());
        const QStringList names = tileNames();
        if (i >= 0 && i < names.size()) QToolTip::showText(help->globalPos(), names[i], this, tileRect(i));
        else QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

void FavoritesGridView::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    pressed_ = indexAt(e->position());
    pressPos_ = e->position();
    dragFrom_ = -1;
}

void FavoritesGridView::mouseMoveEvent(QMouseEvent* e) {
    if (pressed_ < 0 || !(e->buttons() & Qt::LeftButton)) return;
    if (dragFrom_ < 0 && (e->position() - pressPos_).manhattanLength() < 8) return;
    dragFrom_ = pressed_;
    dragPos_ = e->position();
    // The grid's parent reads the finger in its own, visible coordinates.
    owner_->itemDragPosition(mapTo(owner_, e->position().toPoint()));
    update();
}

void FavoritesGridView::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const int from = dragFrom_, pressed = pressed_;
    dragFrom_ = pressed_ = -1;
    if (from >= 0) {
        owner_->moveItem(from, e->position());
    } else if (pressed >= 0 && indexAt(e->position()) == pressed) {
        owner_->openFavorite(pressed);
    }
    update();
}

}  // namespace ohm::library
