#pragma once
// A search field over a sectioned list: with an empty field the whole list
// under its "#", "A".."Z" headings; with text the matching rows in entry
// order. Arrow keys move through the rows from the field, Enter or a click
// picks one. Rows report the entry they stand for, never their text.
#include <QWidget>
#include <functional>
#include <vector>

#include "app/library/SearchIndex.h"

class QLabel;
class QLineEdit;
class QListView;

namespace ohm::library {

class SearchRowModel;
class SearchRowDelegate;

class SearchListView : public QWidget {
    Q_OBJECT
public:
    explicit SearchListView(QWidget* parent = nullptr);
    ~SearchListView() override;

    void setIndex(const SearchIndex* index);  // not owned; shows the sectioned list
    void setPlaceholder(const QString& text);
    void setText(const QString& text);        // filters at once
    QString text() const;
    void setLook(bool dark, int fontSize);
    // Said over the list while a search finds nothing; without it the list stays blank.
    void setNoResultsText(const QString& text);
    bool showingNoResults() const;

    // What is shown: entry indexes, -1 for a section heading.
    int rowCount() const;
    int entryAt(int row) const;
    QString textAt(int row) const;
    int currentRow() const;
    void pickRow(int row);  // as a click on the row
    bool showingResults() const;

    QLineEdit* field() const { return field_; }
    QListView* list() const { return list_; }

    std::function<void(const QString& text)> textChanged;
    std::function<void(int entry)> picked;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void refilter();
    void updateNoResults();
    void moveSelection(int step);
    QLineEdit* field_;
    QListView* list_;
    SearchRowModel* model_;
    SearchRowDelegate* rows_;
    const SearchIndex* index_ = nullptr;
    QLabel* noResults_ = nullptr;
    bool dark_ = false;
    QString lastText_;  // folded, with its results below
    std::vector<int> lastRows_;
};

}  // namespace ohm::library
