#include "tools/basics/NoteLine.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QLabel>
#include <QWidgetItem>

#include <algorithm>
#include <vector>

namespace {

class Box : public QWidget {
public:
    Box(QLabel* line, QWidget* page) : QWidget(page), line_(line) {
        line->setParent(this);
        setSizePolicy(line->sizePolicy());
        setGeometry(QRect());  // no place until the line shows
    }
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
        QLayout* layout = page->layout();
        if (!layout || page->isHidden()) return;
        // Marked hidden, the page forgets its kept sizes when laid out but
        // tells no one.
        page->setAttribute(Qt::WA_WState_Hidden, true);
        const bool laid = layout->activate();
        page->setAttribute(Qt::WA_WState_Hidden, false);
        if (laid && !(asked(page) == before)) page->updateGeometry();
    }, Qt::QueuedConnection);
}

}  // namespace

namespace NoteLine {

QLayoutItem* place(QLabel* line, QWidget* page) {
    line->hide();
    return new Item(new Box(line, page), line);
}

void show(QLabel* line, bool shown) {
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
