#include "platform/ui/TableView.h"

#include <QContextMenuEvent>
#include <algorithm>
#include <QAbstractListModel>
#include <QKeyEvent>
#include <QAbstractItemView>
#include <QPaintEvent>
#include <QScrollBar>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "platform/ui/Animations.h"

namespace ohm {

namespace {

constexpr int kRowHeight = 52;
constexpr int kPad = 6;

// The texts stand right of the icon in the row's top band.
QRect textRectIn(const QRect& row) {
    const int x = row.left() + kPad + TableView::kIconSize.width() + kPad * 2;
    return QRect(x, row.top() + kPad, row.right() - x - kPad, kRowHeight - 2 * kPad);
}

class RowDelegate : public QStyledItemDelegate {
public:
    RowDelegate(TableView* t) : QStyledItemDelegate(t), table_(t) {}
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {200, kRowHeight + table_->accessoryHeight()};
    }
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override {
        const int i = index.row();
        if (i < 0 || i >= table_->numberOfRows()) return;
        const TableView::Row& row = table_->row(i);
        const TableView::Look& look = table_->look();
        p->save();
        const bool selected = opt.state & QStyle::State_Selected;
        p->fillRect(opt.rect, selected ? look.selected : look.background);
        const QRect band(opt.rect.topLeft(), QSize(opt.rect.width(), kRowHeight));
        QRect icon(band.left() + kPad, band.center().y() - TableView::kIconSize.height() / 2,
                   TableView::kIconSize.width(), TableView::kIconSize.height());
        if (!row.icon.isNull()) {
            const QImage& img = scaled(row.icon, icon.size());
            p->drawImage(QPoint(icon.left() + (icon.width() - img.width()) / 2,
                                icon.top() + (icon.height() - img.height()) / 2), img);
        }
        const QRect text = textRectIn(opt.rect);
        QFont f = opt.font;
        f.setPixelSize(look.titleSize);
        p->setFont(f);
        p->setPen(look.text);
        p->drawText(text, Qt::AlignLeft | Qt::AlignTop, row.title);
        f.setPixelSize(std::max(8, look.titleSize - 4));
        p->setFont(f);
        p->drawText(text, Qt::AlignLeft | Qt::AlignBottom, row.subtitle);
        p->setPen(QColor(128, 128, 128, 80));
        p->drawLine(opt.rect.bottomLeft(), opt.rect.bottomRight());
        p->restore();
    }

private:
    // Rows mostly share their icon: scaled once, not for every row at every paint.
    const QImage& scaled(const QImage& icon, QSize box) const {
        if (icon.cacheKey() != scaledFrom_ || box != scaledBox_) {
            scaled_ = icon.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            scaledFrom_ = icon.cacheKey();
            scaledBox_ = box;
        }
        return scaled_;
    }
    TableView* table_;
    mutable QImage scaled_;
    mutable qint64 scaledFrom_ = 0;
    mutable QSize scaledBox_;
};

}  // namespace

// Rows of one height stacked from the top, scrolled a row at a time: where a
// row stands is arithmetic. A list view lays out every row for each new
// height or set of rows (half of opening a 50,000-row list in Edit mode),
// though each stands where its number says. Scrolls, moves and places as a
// one-column list view scrolled by item does.
class RowList : public QAbstractItemView {
public:
    explicit RowList(TableView* table) : QAbstractItemView(table), table_(table) {
        setVerticalScrollMode(ScrollPerItem);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    int rowHeight() const { return kRowHeight + table_->accessoryHeight(); }
    int rows() const { return model() ? model()->rowCount(rootIndex()) : 0; }
    // Rows wholly in a viewport's height, at least one.
    int fits() const { return std::max(1, viewport()->height() / rowHeight()); }

    QRect visualRect(const QModelIndex& index) const override {
        if (!index.isValid() || index.parent() != rootIndex() || index.column() != 0 || index.row() >= rows())
            return {};
        return QRect(0, index.row() * rowHeight() - verticalOffset(), viewport()->width(), rowHeight());
    }
    QModelIndex indexAt(const QPoint& p) const override {
        if (p.x() < 0 || p.x() >= viewport()->width() || p.y() + verticalOffset() < 0) return {};
        const int row = (p.y() + verticalOffset()) / rowHeight();
        return row < rows() ? model()->index(row, 0, rootIndex()) : QModelIndex();
    }
    void scrollTo(const QModelIndex& index, ScrollHint hint) override {
        const QRect r = visualRect(index);
        if (!r.isValid()) return;
        const QRect area = viewport()->rect();
        if (hint == EnsureVisible && area.contains(r)) {
            viewport()->update(r);
            return;
        }
        if (hint == EnsureVisible) {
            if (r.top() < area.top()) hint = PositionAtTop;
            else if (r.bottom() > area.bottom()) hint = PositionAtBottom;
            else return;
        }
        // The rows that fit ending at this one, as many as there are above it.
        const int row = index.row(), shown = std::min(fits(), row + 1);
        const int top = hint == PositionAtTop ? row : hint == PositionAtBottom ? row - shown + 1 : row - shown / 2;
        verticalScrollBar()->setValue(top);
    }
    // A list's own moves; with no current row, each goes to the first.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers) override {
        const int n = rows();
        if (n == 0) return {};
        const QModelIndex current = currentIndex();
        if (!current.isValid()) return model()->index(0, 0, rootIndex());
        int row = current.row();
        switch (action) {
            case MoveUp:
            case MovePrevious: row -= 1; break;
            case MoveDown:
            case MoveNext: row += 1; break;
            case MovePageUp: row -= fits(); break;
            case MovePageDown: row += fits(); break;
            case MoveHome: row = 0; break;
            case MoveEnd: row = n - 1; break;
            default: break;
        }
        return model()->index(std::clamp(row, 0, n - 1), 0, rootIndex());
    }
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override { return verticalScrollBar()->value() * rowHeight(); }
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override {
        const QRect r = rect.normalized();
        const int n = rows();
        QItemSelection picked;
        if (n > 0 && r.right() >= 0 && r.left() < viewport()->width()) {
            const int first = std::max(0, (r.top() + verticalOffset()) / rowHeight());
            const int last = std::min(n - 1, (r.bottom() + verticalOffset()) / rowHeight());
            if (r.bottom() + verticalOffset() >= 0 && first <= last)
                picked.select(model()->index(first, 0, rootIndex()), model()->index(last, 0, rootIndex()));
        }
        selectionModel()->select(picked, command);
    }
    QRegion visualRegionForSelection(const QItemSelection& selection) const override {
        QRegion region;
        for (const QItemSelectionRange& range : selection) {
            if (range.parent() != rootIndex() || range.left() > 0) continue;
            const QRect top = visualRect(model()->index(range.top(), 0, rootIndex()));
            const QRect bottom = visualRect(model()->index(range.bottom(), 0, rootIndex()));
            if (top.isValid() && bottom.isValid()) region += (top | bottom) & viewport()->rect();
        }
        return region;
    }
    // Qt makes the first row current when the focus comes in without one
    // (back from a popover the row opened): no choice of the user's, and it
    // would open that row again.
    void focusInEvent(QFocusEvent* e) override {
        QAbstractScrollArea::focusInEvent(e);
        viewport()->update();
    }
    void place(QWidget* w, const QModelIndex& index) const {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = visualRect(index);
        itemDelegate()->updateEditorGeometry(w, option, index);
    }

protected:
    void updateGeometries() override {
        const int n = rows();
        QScrollBar* bar = verticalScrollBar();
        bar->setSingleStep(1);
        bar->setPageStep(fits());
        bar->setRange(0, qint64(n) * rowHeight() > viewport()->height() ? n - fits() : 0);
        QAbstractItemView::updateGeometries();
    }
    // The bar counts rows; the rows and the widgets over them move by pixels.
    void scrollContentsBy(int dx, int dy) override { viewport()->scroll(dx, dy * rowHeight()); }
    void paintEvent(QPaintEvent* e) override {
        QPainter painter(viewport());
        const int n = rows();
        if (n == 0) return;
        const QRect area = e->rect();
        const int h = rowHeight();
        const int first = std::max(0, (area.top() + verticalOffset()) / h);
        const int last = std::min(n - 1, (area.bottom() + verticalOffset()) / h);
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QModelIndex current = currentIndex();
        const bool focus = hasFocus() && current.isValid();
        for (int row = first; row <= last; ++row) {
            const QModelIndex index = model()->index(row, 0, rootIndex());
            QStyleOptionViewItem o = option;
            o.rect = visualRect(index);
            o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
            if (selectionModel()->isSelected(index)) o.state |= QStyle::State_Selected;
            if (focus && index == current) o.state |= QStyle::State_HasFocus;
            itemDelegate()->paint(&painter, o, index);
        }
    }

private:
    TableView* table_;
};

// Only a count: the delegate draws each row from the table's rows, so a row is
// made when it is first drawn and nothing is held per row here.
class TableRows : public QAbstractListModel {
public:
    explicit TableRows(TableView* t) : QAbstractListModel(t), table_(t) {}
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : table_->numberOfRows(); }
    // The list asks for every row's index at each layout: without the two
    // virtual calls of the general check, a layout of 50,000 rows costs a
    // third less.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override {
        return row >= 0 && row < table_->numberOfRows() && column == 0 && !parent.isValid() ? createIndex(row, 0)
                                                                                              : QModelIndex();
    }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        return i.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }
    template <class Change>
    void reset(Change change) {
        beginResetModel();
        change();
        endResetModel();
    }

private:
    TableView* table_;
};

TableView::TableView(QWidget* parent)
    : QWidget(parent), list_(new RowList(this)), model_(new TableRows(this)) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(list_);
    list_->setItemDelegate(new RowDelegate(this));
    list_->setModel(model_);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setContextMenuPolicy(Qt::DefaultContextMenu);
    list_->installEventFilter(this);
    list_->viewport()->installEventFilter(this);
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        if (!silent_ && i.isValid()) emit didSelectRow(i.row());
    });
    applyLook();
}

void TableView::reloadData(const QList<Row>& rows, bool fade) {
    rowAt_ = {};
    made_.clear();
    rows_ = rows;
    replaceRows(int(rows_.size()), fade);
}

void TableView::reloadData(int count, std::function<Row(int)> rowAt, bool fade) {
    rowAt_ = std::move(rowAt);
    made_.clear();
    rows_.clear();
    replaceRows(std::max(0, count), fade);
}

const TableView::Row& TableView::row(int i) const {
    if (!rowAt_) return rows_.at(i);
    Q_ASSERT(i >= 0 && i < count_);
    auto it = made_.find(i);
    if (it == made_.end()) it = made_.emplace(i, rowAt_(i)).first;
    return it->second;
}

void TableView::replaceRows(int count, bool fade) {
    const int keep = selectedRow();
    silent_ = true;
    // The reset takes the selection with the old rows.
    dropRowWidgets();
    model_->reset([&] { count_ = count; });
    if (keep >= 0 && keep < count) setCurrent(keep);
    silent_ = false;
    if (fade) Animations::fade(list_, 0.0, 1.0, 0.25);
}

void TableView::setCurrent(int row) {
    list_->selectionModel()->setCurrentIndex(model_->index(row), QItemSelectionModel::ClearAndSelect);
}

int TableView::selectedRow() const {
    const auto sel = list_->selectionModel()->selectedIndexes();
    return sel.isEmpty() ? -1 : sel.first().row();
}

void TableView::selectRow(int row) {
    silent_ = true;
    if (row >= 0 && row < count_) {
        setCurrent(row);
    } else {
        list_->clearSelection();
        setCurrent(-1);
    }
    silent_ = false;
}

void TableView::setRowWidget(int row, QWidget* widget) {
    if (row < 0 || row >= count_ || rowWidget(row) == widget) return;
    if (QWidget* old = rowWidget(row)) {
        old->hide();
        old->deleteLater();
    }
    if (!widget) {
        rowWidgets_.erase(row);
        return;
    }
    rowWidgets_[row] = widget;
    widget->setParent(list_->viewport());
    static_cast<RowList*>(list_)->place(widget, model_->index(row));
    widget->show();
}

QWidget* TableView::rowWidget(int row) const {
    const auto it = rowWidgets_.find(row);
    return it == rowWidgets_.end() ? nullptr : it->second.data();
}

void TableView::placeRowWidgets() {
    for (const auto& [row, w] : rowWidgets_)
        if (w) static_cast<RowList*>(list_)->place(w, model_->index(row));
}

void TableView::dropRowWidgets() {
    for (const auto& [row, w] : rowWidgets_) {
        if (!w) continue;
        w->hide();
        w->deleteLater();
    }
    rowWidgets_.clear();
}

QRect TableView::rowRect(int row) const { return list_->visualRect(model_->index(row)); }

std::pair<int, int> TableView::rowsInSight() const {
    if (count_ == 0) return {0, -1};
    const QRect sight = list_->viewport()->rect();
    QModelIndex top = list_->indexAt(sight.topLeft());
    // Right after new rows the list has placed none yet: where none is
    // placed, every row would count as in sight.
    if (!top.isValid()) {
        list_->doItemsLayout();
        top = list_->indexAt(sight.topLeft());
    }
    const int first = top.isValid() ? top.row() : 0;
    const QModelIndex bottom = list_->indexAt(sight.bottomLeft());
    const int fits = sight.height() / (kRowHeight + accessory_) + 1;
    const int last = std::min({bottom.isValid() ? bottom.row() : count_ - 1, first + fits, count_ - 1});
    return {first, last};
}

void TableView::setAccessoryHeight(int height) {
    if (height == accessory_) return;
    accessory_ = std::max(0, height);
    list_->doItemsLayout();
    placeRowWidgets();
}

QRect TableView::textRect(int row) const {
    const QRect r = rowRect(row);
    return r.isValid() ? textRectIn(r) : QRect();
}

void TableView::setLook(const Look& look) {
    look_ = look;
    applyLook();
}

void TableView::applyLook() {
    QPalette pal = list_->palette();
    pal.setColor(QPalette::Base, look_.background);
    pal.setColor(QPalette::Text, look_.text);
    pal.setColor(QPalette::Highlight, look_.selected);
    list_->setPalette(pal);
    list_->viewport()->update();
}

QMenu* TableView::openActionMenu(int row, const QPoint& globalPos) {
    if (actions_.isEmpty() || row < 0 || row >= count_) return nullptr;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (int a = 0; a < actions_.size(); ++a) {
        QAction* act = menu->addAction(actions_[a].title);
        if (!actions_[a].key.isEmpty()) act->setShortcut(actions_[a].key);
        connect(act, &QAction::triggered, this, [this, a, row] {
            if (row < count_) emit actionTriggered(a, row);
        });
    }
    menu->popup(globalPos);
    return menu;
}

bool TableView::eventFilter(QObject* o, QEvent* e) {
    // Scrolling moves the row widgets with the rows; a new width reshapes them.
    if (o == list_->viewport() && e->type() == QEvent::Resize) placeRowWidgets();
    if (o == list_->viewport() && e->type() == QEvent::ContextMenu) {
        auto* ce = static_cast<QContextMenuEvent*>(e);
        const QModelIndex at = list_->indexAt(ce->pos());
        if (at.isValid()) {
            openActionMenu(at.row(), ce->globalPos());
            return true;
        }
    }
    if (o == list_ && e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        const QKeySequence pressed(ke->keyCombination());
        const int row = selectedRow();
        for (int a = 0; a < actions_.size() && row >= 0; ++a) {
            if (!actions_[a].key.isEmpty() && actions_[a].key == pressed) {
                emit actionTriggered(a, row);
                return true;
            }
        }
    }
    return false;
}

}  // namespace ohm
