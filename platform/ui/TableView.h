#pragma once
// A one-section list of rows, each with a title, a subtitle and a 60 x 40
// icon. Rows may offer trailing actions ("Delete", "Rename", ...): on the
// desktop through the row's context menu and keys (Delete, F2 as each action
// names). Actions and selection report through signals; the table changes
// its rows only when given new ones.
#include <QColor>
#include <QImage>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <utility>
#include <unordered_map>

class QAbstractItemView;
class QMenu;

namespace ohm {

class TableRows;

class TableView : public QWidget {
    Q_OBJECT
public:
    struct Row {
        QString title;
        QString subtitle;
        QImage icon;  // drawn into 60 x 40, aspect kept
    };
    struct Action {
        QString title;
        QColor colour;
        QKeySequence key;  // empty: menu only
    };
    struct Look {
        QColor background{Qt::white};
        QColor text{Qt::black};
        QColor selected{71, 196, 255};
        int titleSize = 16;
    };
    static constexpr QSize kIconSize{60, 40};

    explicit TableView(QWidget* parent = nullptr);

    // Replaces all rows; with `fade` the list fades in anew. Keeps the
    // selection where the row still exists.
    void reloadData(const QList<Row>& rows, bool fade = false);
    // The same for `count` rows that `rowAt` makes only when one is first
    // drawn or asked for: a long list costs only what is seen of it.
    void reloadData(int count, std::function<Row(int)> rowAt, bool fade = false);
    int numberOfRows() const { return count_; }
    const Row& row(int i) const;
    int selectedRow() const;  // -1: none
    void selectRow(int row);  // silent
    void setRowActions(const QList<Action>& actions) { actions_ = actions; }
    const QList<Action>& rowActions() const { return actions_; }
    void setLook(const Look& look);
    const Look& look() const { return look_; }
    QAbstractItemView* list() const { return list_; }
    // A widget set over row `row`, where Qt sets an item's widget (null takes
    // the one there away and deletes it); it goes with the rows at the next
    // reload.
    void setRowWidget(int row, QWidget* widget);
    QWidget* rowWidget(int row) const;
    // Where row `row` stands in the list's viewport; empty for no such row.
    QRect rowRect(int row) const;
    // The first and last row in sight (last below first: none), never more
    // rows than the viewport holds, also while a new layout is pending.
    std::pair<int, int> rowsInSight() const;
    // A band of `height` below every row's texts, for widgets set over the
    // rows (their buttons), so that they never cover the name or the time.
    void setAccessoryHeight(int height);
    int accessoryHeight() const { return accessory_; }
    // Where row `row`'s title and subtitle are drawn, in the list's viewport.
    QRect textRect(int row) const;
    // The context menu of a row, as the right click opens it (for tests and
    // keyboard users); null without actions.
    QMenu* openActionMenu(int row, const QPoint& globalPos);

signals:
    void didSelectRow(int row);
    void actionTriggered(int action, int row);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void applyLook();
    void replaceRows(int count, bool fade);
    void setCurrent(int row);
    void placeRowWidgets();
    void dropRowWidgets();
    QAbstractItemView* list_;
    TableRows* model_;
    int count_ = 0;
    QList<Row> rows_;                // the rows given
    std::function<Row(int)> rowAt_;  // or what makes them
    mutable std::unordered_map<int, Row> made_;
    std::unordered_map<int, QPointer<QWidget>> rowWidgets_;
    QList<Action> actions_;
    Look look_;
    bool silent_ = false;
    int accessory_ = 0;
};

}  // namespace ohm
