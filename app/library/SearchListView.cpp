#include "app/library/SearchListView.h"

#include <algorithm>

#include <QAbstractListModel>
#include <QApplication>
#include <QFont>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "platform/ui/RichTextView.h"

namespace ohm::library {

// Rows as entry indexes over the index's texts: a new filter only swaps a
// vector, whatever the number of rows.
class SearchRowModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    const SearchIndex* source = nullptr;
    std::vector<int> rows;       // entry, or -1 - section for a heading
    bool results = false;

    void show(std::vector<int> r, bool asResults) {
        beginResetModel();
        rows = std::move(r);
        results = asResults;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows.size()); }
    QVariant data(const QModelIndex& i, int role) const override {
        if (!source || !i.isValid() || i.row() >= int(rows.size())) return {};
        const int r = rows[size_t(i.row())];
        if (role == Qt::DisplayRole) {
            if (r >= 0) return source->entry(r).text;
            return source->sections()[size_t(-1 - r)].title;
        }
        if (role == Qt::FontRole && r < 0) {
            QFont f = RichTextView::fontFor("HelveticaNeue-Bold", 13);
            return f;
        }
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        if (!i.isValid() || i.row() >= int(rows.size())) return Qt::NoItemFlags;
        return rows[size_t(i.row())] >= 0 ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled;
    }
};

// Draws a row as the style does, its text from a copy laid out once per
// text, width and font: a keystroke repaints every row in sight, and laying
// their texts out again took most of its time.
class SearchRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget* w = opt.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        const QString text = opt.text;
        // Placed without the text: beside no picture and no check box the
        // text's room does not depend on the text, and measuring it there
        // laid the text out again.
        if (!(opt.features & (QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator)))
            opt.text.clear();
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, w);
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
        if (text.isEmpty()) return;
        QPalette::ColorGroup cg = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (cg == QPalette::Normal && !(opt.state & QStyle::State_Active)) cg = QPalette::Inactive;
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
        const QRect r = textRect.adjusted(margin, 0, -margin, 0);
        const QStaticText& shown = laidOut(text, opt.font, r.width(), opt.textElideMode);
        const QSizeF size = shown.size();
        const QRect at = QStyle::alignedRect(opt.direction, QStyle::visualAlignment(opt.direction, opt.displayAlignment),
                                             size.toSize(), r);
        p->save();
        p->setPen(opt.palette.color(cg, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        p->setFont(opt.font);
        p->setClipRect(textRect, Qt::IntersectClip);
        p->drawStaticText(at.topLeft(), shown);
        p->restore();
    }

private:
    // By font and width: headings have a font of their own, and the list
    // narrows and widens as its scroll bar comes and goes.
    const QStaticText& laidOut(const QString& text, const QFont& font, int width, Qt::TextElideMode elide) const {
        auto slot = std::find_if(slots_.begin(), slots_.end(),
                                 [&](const Slot& s) { return s.width == width && s.font == font; });
        if (slot == slots_.end()) slot = slots_.insert(slots_.end(), Slot{font, width, {}});
        auto it = slot->texts.find(text);
        if (it == slot->texts.end()) {
            QStaticText t(QFontMetrics(font).elidedText(text, elide, width));
            t.setTextFormat(Qt::PlainText);
            t.prepare(QTransform(), font);
            it = slot->texts.insert(text, t);
        }
        return *it;
    }
    struct Slot {
        QFont font;
        int width;
        QHash<QString, QStaticText> texts;
    };
    mutable std::vector<Slot> slots_;
};

SearchListView::SearchListView(QWidget* parent) : QWidget(parent) {
    field_ = new QLineEdit(this);
    field_->setClearButtonEnabled(true);
    list_ = new QListView(this);
    model_ = new SearchRowModel(this);
    list_->setModel(model_);
    list_->setItemDelegate(new SearchRowDelegate(list_));
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    l->addWidget(field_);
    l->addWidget(list_, 1);
    field_->installEventFilter(this);
    list_->installEventFilter(this);
    connect(field_, &QLineEdit::textChanged, this, [this](const QString& t) {
        refilter();
        if (textChanged) textChanged(t);
    });
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& i) { pickRow(i.row()); });
    connect(list_, &QListView::activated, this, [this](const QModelIndex& i) { pickRow(i.row()); });
}

SearchListView::~SearchListView() = default;

void SearchListView::setIndex(const SearchIndex* index) {
    index_ = index;
    lastText_.clear();
    lastRows_.clear();
    model_->source = index;
    refilter();
}

void SearchListView::setPlaceholder(const QString& t) { field_->setPlaceholderText(t); }

void SearchListView::setText(const QString& t) {
    if (field_->text() == t) refilter();
    else field_->setText(t);
}

QString SearchListView::text() const { return field_->text(); }

void SearchListView::setLook(bool dark, int fontSize) {
    QFont f = RichTextView::fontFor("HelveticaNeue-Light", fontSize);
    list_->setFont(f);
    field_->setFont(f);
    const QString fg = dark ? "white" : "black", bg = dark ? "black" : "white";
    list_->setStyleSheet(QStringLiteral("QListView { color: %1; background: %2; }").arg(fg, bg));
}

void SearchListView::refilter() {
    std::vector<int> rows;
    const QString t = field_->text();
    if (!index_) {
        model_->show({}, false);
        return;
    }
    if (t.isEmpty()) {
        const auto& sections = index_->sections();
        rows.reserve(size_t(index_->size()) + sections.size());
        for (size_t s = 0; s < sections.size(); ++s) {
            rows.push_back(-1 - int(s));
            rows.insert(rows.end(), sections[s].rows.begin(), sections[s].rows.end());
        }
        model_->show(std::move(rows), false);
        lastText_.clear();
        lastRows_.clear();
    } else {
        const QString folded = t.toCaseFolded();
        std::vector<int> rows2 = !lastText_.isEmpty() && folded.startsWith(lastText_) ? index_->filter(t, lastRows_)
                                                                                        : index_->filter(t);
        lastText_ = folded;
        lastRows_ = rows2;
        model_->show(std::move(rows2), true);
    }
}

int SearchListView::rowCount() const { return int(model_->rows.size()); }
int SearchListView::entryAt(int row) const {
    return row >= 0 && row < rowCount() ? std::max(-1, model_->rows[size_t(row)]) : -1;
}
QString SearchListView::textAt(int row) const { return model_->data(model_->index(row), Qt::DisplayRole).toString(); }
int SearchListView::currentRow() const { return list_->currentIndex().isValid() ? list_->currentIndex().row() : -1; }
bool SearchListView::showingResults() const { return model_->results; }

void SearchListView::pickRow(int row) {
    const int e = entryAt(row);
    if (e >= 0 && picked) picked(e);
}

void SearchListView::moveSelection(int step) {
    const int n = rowCount();
    if (n == 0) return;
    int r = currentRow();
    for (int k = 0; k < n; ++k) {
        r = r < 0 ? (step > 0 ? 0 : n - 1) : r + step;
        if (r < 0 || r >= n) return;
        if (entryAt(r) >= 0) break;
    }
    if (entryAt(r) < 0) return;
    list_->setCurrentIndex(model_->index(r));
    list_->scrollTo(model_->index(r));
}

bool SearchListView::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        switch (k->key()) {
        case Qt::Key_Down: moveSelection(1); return true;
        case Qt::Key_Up: moveSelection(-1); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            pickRow(currentRow() >= 0 ? currentRow() : (showingResults() ? 0 : -1));
            return true;
        default: break;
        }
        if (o == list_ && !k->text().isEmpty() && k->text().at(0).isPrint()) {
            // Typing over the list goes on in the field.
            field_->setFocus();
            field_->insert(k->text());
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace ohm::library
