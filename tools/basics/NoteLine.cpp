#include "tools/basics/NoteLine.h"

#include <QEvent>
#include <QLabel>
#include <QWidgetItem>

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

}  // namespace

namespace NoteLine {

QLayoutItem* place(QLabel* line, QWidget* page) {
    line->hide();
    return new Item(new Box(line, page), line);
}

void show(QLabel* line, bool shown) {
    if (line->isHidden() != shown) return;
    line->setVisible(shown);
    QWidget* box = line->parentWidget();
    if (!shown) box->setGeometry(QRect());
    box->updateGeometry();
}

}  // namespace NoteLine
