#include "platform/ui/WheelPicker.h"
#include "platform/ui/LastingPalette.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <algorithm>

namespace ohm {

WheelPicker::WheelPicker(QWidget* parent) : QWidget(parent) {
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
}

void WheelPicker::setWheels(const QList<QStringList>& rows) {
    qDeleteAll(wheels_);
    wheels_.clear();
    silent_ = true;
    for (int w = 0; w < rows.size(); ++w) {
        auto* list = new QListWidget(this);
        list->setVerticalScrollBar(lastingScrollBar(Qt::Vertical));
        list->addItems(rows[w]);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        for (int i = 0; i < list->count(); ++i) list->item(i)->setTextAlignment(Qt::AlignCenter);
        if (list->count() > 0) list->setCurrentRow(0);
        connect(list, &QListWidget::currentRowChanged, this, [this, w](int row) {
            if (!silent_ && row >= 0) emit didSelectRow(row, w);
        });
        layout()->addWidget(list);
        list->viewport()->installEventFilter(this);
        wheels_.push_back(list);
    }
    silent_ = false;
}

void WheelPicker::setRows(int w, const QStringList& rows, int row) {
    QListWidget* list = wheel(w);
    if (!list) return;
    silent_ = true;
    list->clear();
    list->addItems(rows);
    for (int i = 0; i < list->count(); ++i) list->item(i)->setTextAlignment(Qt::AlignCenter);
    if (list->count() > 0) {
        list->setCurrentRow(std::clamp(row, 0, list->count() - 1));
        centre(list, true);
    }
    silent_ = false;
}

QListWidget* WheelPicker::wheel(int i) const { return i >= 0 && i < wheels_.size() ? wheels_[i] : nullptr; }

int WheelPicker::numberOfRows(int w) const { return wheel(w) ? wheel(w)->count() : 0; }

QString WheelPicker::titleForRow(int row, int w) const {
    auto* it = wheel(w) ? wheel(w)->item(row) : nullptr;
    return it ? it->text() : QString();
}

int WheelPicker::selectedRow(int w) const { return wheel(w) ? wheel(w)->currentRow() : -1; }

void WheelPicker::selectRow(int row, int w, bool animated, bool report) {
    QListWidget* list = wheel(w);
    if (!list || list->count() == 0) return;
    row = std::clamp(row, 0, list->count() - 1);
    silent_ = true;
    list->setCurrentRow(row);
    silent_ = false;
    centre(list, animated);
    if (report) emit didSelectRow(row, w);
}

void WheelPicker::centre(QListWidget* list, bool atCentre) {
    // Kept for the wheel's next resize: scrolled before the wheel has its
    // size (a screen built while hidden), the chosen row lay off the middle.
    list->setProperty("centred", atCentre);
    // A wheel not yet sized lays its rows out only to lay them out again at
    // its size; its first resize centres it.
    if (atCentre && list->viewport()->testAttribute(Qt::WA_PendingResizeEvent)) return;
    if (QListWidgetItem* it = list->currentItem())
        list->scrollToItem(it, atCentre ? QAbstractItemView::PositionAtCenter : QAbstractItemView::EnsureVisible);
}

bool WheelPicker::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Resize)
        for (QListWidget* list : wheels_)
            if (o == list->viewport() && list->property("centred").toBool()) centre(list, true);
    return QWidget::eventFilter(o, e);
}

}  // namespace ohm
