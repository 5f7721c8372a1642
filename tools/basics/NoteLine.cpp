#include "tools/basics/NoteLine.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLayout>
#include <QPointer>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QWidgetItem>

#include <algorithm>
#include <vector>

#include "platform/ui/MeasuredLabel.h"

namespace {

class RowItem;

class Box : public QWidget {
public:
    Box(QLabel* line, QWidget* page) : QWidget(page), line_(line) {
        line->setParent(this);
        setSizePolicy(line->sizePolicy());
        setGeometry(QRect());  // no place until the line shows
    }
    // The item of a line in a grid's row, while the grid holds it.
    RowItem* inRow = nullptr;
    QSize sizeHint() const override { return line_->sizeHint(); }
    QSize minimumSizeHint() const override { return line_->minimumSizeHint(); }
    bool hasHeightForWidth() const override { return line_->hasHeightForWidth(); }
    int heightForWidth(int w) const override { return line_->heightForWidth(w); }

protected:
    void resizeEvent(QResizeEvent*) override { line_->setGeometry(rect()); }
    // New words of the shown line ask the box, which has no layout, for room.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::LayoutRequest) updateGeometry();
        return QWidget::event(e);
    }

private:
    QLabel* line_;
};

class Item : public QWidgetItem {
public:
    Item(Box* box, QLabel* line) : QWidgetItem(box), line_(line) {}
    bool isEmpty() const override { return line_->isHidden() || QWidgetItem::isEmpty(); }

private:
    QLabel* line_;
};

// A line in a grid's row stands in its box at its cells whether it shows or
// not, drawn as nothing while not shown. Not shown, its item asks for no
// room, stretch or growth: in a row and columns the others hold, the grid
// lays out exactly as without it.
class RowItem : public QWidgetItem {
public:
    RowItem(Box* box, ohm::MeasuredLabel* line) : QWidgetItem(box), box_(box), line_(line) {
        box->inRow = this;
        all().push_back(this);
    }
    ~RowItem() override {
        if (box_) box_->inRow = nullptr;
        all().erase(std::find(all().begin(), all().end(), this));
    }
    // Every line's item, of all pages.
    static std::vector<RowItem*>& all() {
        static std::vector<RowItem*> items;
        return items;
    }
    QWidget* page() const { return box_ ? box_->parentWidget() : nullptr; }
    bool shows() const { return !line_->faded(); }
    void setShown(bool shown) { line_->setFaded(!shown); }

    QSize sizeHint() const override { return shows() ? QWidgetItem::sizeHint() : QSize(0, 0); }
    QSize minimumSize() const override { return shows() ? QWidgetItem::minimumSize() : QSize(0, 0); }
    QSize maximumSize() const override {
        return shows() ? QWidgetItem::maximumSize() : QSize(QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX);
    }
    bool hasHeightForWidth() const override { return shows() && QWidgetItem::hasHeightForWidth(); }
    int heightForWidth(int w) const override { return shows() ? QWidgetItem::heightForWidth(w) : -1; }
    Qt::Orientations expandingDirections() const override { return shows() ? QWidgetItem::expandingDirections() : Qt::Orientations(); }

    // Not shown, it keeps its cells only where its words would fit them,
    // and so is never cut there.
    void setGeometry(const QRect& r) override {
        checked_ = false;
        shownAtLayout_ = shows();
        if (QGridLayout* g = grid()) hfwAtLayout_ = g->hasHeightForWidth();
        if (shows() || fits(r)) QWidgetItem::setGeometry(r);
        else if (box_) box_->setGeometry(QRect());
    }

    // Whether the grid's last layout holds with the line as it is now:
    // shown or not as then, or its room within what its row and its columns
    // take for the others, at the widths the grid was laid out at.
    bool layoutHolds() {
        if (!changed()) return true;
        if (!checked_) {
            checked_ = true;
            within_ = findWithin();
        }
        return within_;
    }
    // Whether the grid's items followed widths at its last layout.
    bool hfwAtLayout() const { return hfwAtLayout_; }
    // How much the line shown adds to the height its row asks, its words at
    // the width they would take alone: where the grid follows widths, the
    // rows stand where they would all the same, and only the grid's own
    // hint changes (as another line's going may undo).
    int rowGrowth() const { return growth_; }
    // Whether it came or went since the grid's last layout.
    bool changed() const { return shows() != shownAtLayout_; }
    QGridLayout* grid() {
        if (grid_ && grid_->indexOf(this) >= 0) return grid_;
        grid_ = nullptr;
        if (QWidget* page = box_ ? box_->parentWidget() : nullptr)
            for (QGridLayout* g : page->findChildren<QGridLayout*>())
                if (g->parentWidget() == page && g->indexOf(this) >= 0) grid_ = g;
        return grid_;
    }

private:
    bool fits(const QRect& r) const {
        return !r.isEmpty() && line_->minimumSizeHint().width() <= r.width() &&
               (line_->hasHeightForWidth() ? line_->heightForWidth(r.width()) : line_->sizeHint().height()) <= r.height();
    }
    bool findWithin();

    QPointer<Box> box_;
    ohm::MeasuredLabel* line_;
    QPointer<QGridLayout> grid_;
    bool checked_ = false, within_ = false;
    bool shownAtLayout_ = false, hfwAtLayout_ = false;
    int growth_ = 0;
};

// What QGridLayout takes of the items of one row, one cell high (the most of
// each answer, the height at its columns' width), and of one column, one
// cell wide. A line's room within all of them changes none of the grid.
bool RowItem::findWithin() {
    growth_ = 0;
    QGridLayout* g = grid();
    if (!g || !box_) return false;
    const int me = g->indexOf(this);
    int row = 0, col = 0, rows = 0, cols = 0;
    g->getItemPosition(me, &row, &col, &rows, &cols);
    const QRect at = box_->geometry();
    const auto spanWidth = [g](int r, int c, int n) { return g->cellRect(r, c + n - 1).right() - g->cellRect(r, c).left() + 1; };
    // The grid's columns are those it laid out at, not another width's asked since.
    if (rows != 1 || at.isEmpty() || g->cellRect(row, col).left() != at.left() || spanWidth(row, col, cols) != at.width())
        return false;
    if (QWidgetItem::expandingDirections() & Qt::Vertical) return false;
    const QSize hint = QWidgetItem::sizeHint(), least = QWidgetItem::minimumSize(), most = QWidgetItem::maximumSize();
    const bool hfw = QWidgetItem::hasHeightForWidth();
    const int tall = hfw ? QWidgetItem::heightForWidth(at.width()) : hint.height();
    struct Taken {
        int hint = 0, least = 0;
        bool held = false;
    };
    Taken across;
    int hfwRow = 0;  // its height where the grid follows widths
    std::vector<Taken> down(size_t(std::max(cols, 0)));
    for (int i = 0; i < g->count(); ++i) {
        QLayoutItem* it = g->itemAt(i);
        // Other lines come and go without a layout: they hold nothing.
        if (i == me || it->isEmpty() || dynamic_cast<RowItem*>(it)) continue;
        int r = 0, c = 0, rs = 0, cs = 0;
        g->getItemPosition(i, &r, &c, &rs, &cs);
        if (r == row && rs == 1) {
            const QSize h = it->sizeHint(), m = it->minimumSize();
            if (it->maximumSize().height() > most.height()) return false;
            across = {std::max(across.hint, h.height()), std::max(across.least, m.height()), true};
            const int w = spanWidth(r, c, cs);
            const int inHfw = it->hasHeightForWidth() ? it->heightForWidth(w) : m.height();
            hfwRow = std::max(hfwRow, inHfw);
        }
        if (cs == 1 && c >= col && c < col + cols) {
            Taken& t = down[size_t(c - col)];
            t = {std::max(t.hint, it->sizeHint().width()), std::max(t.least, it->minimumSize().width()), true};
        }
    }
    if (!across.held) return false;
    const int gaps = std::max(g->horizontalSpacing(), 0) * (cols - 1);
    int spanHint = gaps, spanLeast = gaps;
    for (const Taken& t : down) {
        if (!t.held) return false;
        spanHint += t.hint;
        spanLeast += t.least;
    }
    if (hint.width() > spanHint || least.width() > spanLeast || least.height() > across.least) return false;
    // Where the grid follows widths its rows take their heights at their
    // widths; else their hints.
    growth_ = std::max(hint.height() - across.hint, 0);
    return hfwAtLayout_ ? tall <= hfwRow : growth_ == 0;
}

// A line in a row, not shown, is no more to a screen reader than a hidden
// widget: invisible, without words.
class RowLineAccessible : public QAccessibleWidget {
public:
    explicit RowLineAccessible(ohm::MeasuredLabel* line) : QAccessibleWidget(line, QAccessible::StaticText), line_(line) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (line_->faded()) s.invisible = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (line_->faded()) return {};
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        if (const QString name = line_->accessibleName(); !name.isEmpty()) return name;
        const QString words = line_->text();
        const bool rich = line_->textFormat() == Qt::RichText || (line_->textFormat() == Qt::AutoText && Qt::mightBeRichText(words));
        return rich ? QTextDocumentFragment::fromHtml(words).toPlainText() : words;
    }

private:
    ohm::MeasuredLabel* line_;
};

ohm::MeasuredLabel* rowLine(QObject* o) {
    auto* line = dynamic_cast<ohm::MeasuredLabel*>(o);
    auto* box = line ? dynamic_cast<Box*>(line->parent()) : nullptr;
    return box && box->inRow ? line : nullptr;
}

QAccessibleInterface* rowLineAccessible(const QString&, QObject* o) {
    ohm::MeasuredLabel* line = rowLine(o);
    return line ? new RowLineAccessible(line) : nullptr;
}

// Its own interface from its placing on, in place of one made before.
void readAsRowLine(ohm::MeasuredLabel* line) {
    static const bool installed = (QAccessible::installFactory(rowLineAccessible), true);
    (void)installed;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(line);
    if (iface && !dynamic_cast<RowLineAccessible*>(iface)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
        QAccessible::queryAccessibleInterface(line);
    }
}

// What the layout around a page asks of it. Where the page's height follows
// its width, that is all of its height the layout around asks (and by its
// width alone, a height is worked out again for each width asked).
struct Asked {
    QSize hint, least;
    bool hfw = false;
    int height = -1;
    Qt::Orientations grows;
    bool operator==(const Asked&) const = default;
};
Asked asked(const QWidget* page) {
    const QLayout* l = page->layout();
    const bool hfw = l->hasHeightForWidth();
    QSize hint = l->sizeHint();
    if (hfw) hint.setHeight(0);
    return {hint, l->minimumSize(), hfw, hfw ? page->heightForWidth(page->width()) : -1, l->expandingDirections()};
}

void layOutNow(QWidget* page, const Asked& before) {
    QLayout* layout = page->layout();
    if (!layout || page->isHidden()) return;
    // Marked hidden, the page forgets its kept sizes when laid out but
    // tells no one.
    page->setAttribute(Qt::WA_WState_Hidden, true);
    const bool laid = layout->activate();
    page->setAttribute(Qt::WA_WState_Hidden, false);
    if (laid && !(asked(page) == before)) page->updateGeometry();
}

// Pages whose layout is laid out ahead, in this key.
std::vector<QPointer<QWidget>>& ahead() {
    static std::vector<QPointer<QWidget>> pages;
    return pages;
}

// Lays a page's layout out in the event loop, once the key's other changes
// are in, ahead of Qt, and tells the widget around it only if the page's
// sizes changed: Qt tells it whatever changed, and lays that out too, and its
// scroll area. Two warnings trading places in a grid's rows change none.
void layOutAhead(QWidget* page) {
    if (!page->layout() || page->isWindow() || !page->isVisible()) return;
    auto& pages = ahead();
    if (std::find(pages.begin(), pages.end(), page) != pages.end()) return;
    pages.emplace_back(page);
    QMetaObject::invokeMethod(page, [page, before = asked(page)] {
        auto& pages = ahead();
        pages.erase(std::remove_if(pages.begin(), pages.end(), [page](const QPointer<QWidget>& p) { return !p || p == page; }),
                    pages.end());
        layOutNow(page, before);
    }, Qt::QueuedConnection);
}

// Once the key's lines are in, a page whose grid's layout no longer holds
// for them is laid out, as ahead above (its sizes asked before the key's
// first line came or went). It holds where each line that came or went
// since lies within the others' room and the grid follows widths as it did:
// two warnings trading places beside results.
void settleRows(QWidget* page) {
    static std::vector<QPointer<QWidget>> pages;
    if (std::find(pages.begin(), pages.end(), page) != pages.end()) return;
    pages.emplace_back(page);
    const bool ahead = page->layout() && !page->isWindow() && page->isVisible();
    QMetaObject::invokeMethod(page, [page, ahead, before = ahead ? asked(page) : Asked{}] {
        pages.erase(std::remove_if(pages.begin(), pages.end(), [page](const QPointer<QWidget>& p) { return !p || p == page; }),
                    pages.end());
        QGridLayout* grid = nullptr;
        bool holds = true, hfw = false, hfwThen = false;
        int growth = 0;
        std::vector<int> rows;
        for (RowItem* item : RowItem::all()) {
            if (item->page() != page || !item->changed() || !item->grid()) continue;
            grid = item->grid();
            hfwThen = item->hfwAtLayout();
            holds = holds && item->layoutHolds();
            growth += item->shows() ? item->rowGrowth() : -item->rowGrowth();
            // Lines of one row would grow it together.
            int row = 0, col = 0, span = 0;
            grid->getItemPosition(grid->indexOf(item), &row, &col, &span, &span);
            holds = holds && std::find(rows.begin(), rows.end(), row) == rows.end();
            rows.push_back(row);
        }
        if (!grid) return;
        for (int i = 0; i < grid->count() && !hfw; ++i) hfw = grid->itemAt(i)->hasHeightForWidth();
        if (holds && growth == 0 && hfw == hfwThen) return;
        grid->invalidate();
        if (ahead) layOutNow(page, before);
    }, Qt::QueuedConnection);
}

}  // namespace

namespace NoteLine {

QLayoutItem* place(QLabel* line, QWidget* page) {
    line->hide();
    return new Item(new Box(line, page), line);
}

QLayoutItem* placeInRow(ohm::MeasuredLabel* line, QWidget* page) {
    line->setFaded(true);
    auto* box = new Box(line, page);
    auto* item = new RowItem(box, line);
    readAsRowLine(line);
    return item;
}

bool shown(const QLabel* line) {
    if (auto* box = dynamic_cast<const Box*>(line->parentWidget()); box && box->inRow) return box->inRow->shows();
    return !line->isHidden();
}

void show(QLabel* line, bool shown) {
    if (auto* box = dynamic_cast<Box*>(line->parentWidget()); box && box->inRow) {
        RowItem* item = box->inRow;
        if (item->shows() == shown) return;
        settleRows(box->parentWidget());
        item->setShown(shown);
        QAccessibleEvent told(line, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&told);
        return;
    }
    if (line->isHidden() != shown) return;
    QWidget* box = line->parentWidget();
    layOutAhead(box->parentWidget());
    line->setVisible(shown);
    // The box asks for room itself, below: the line's own request would ask
    // again after the page was laid out ahead.
    QCoreApplication::removePostedEvents(box, QEvent::LayoutRequest);
    if (!shown) box->setGeometry(QRect());
    box->updateGeometry();
}

}  // namespace NoteLine
