#pragma once
// The favorites grid: the favorite subtools as tiles in the user's order. A
// click opens one; a drag moves a tile, or removes it when dropped on the
// trash can; "Delete All Favorites" asks first. Stored pairs that name no
// subtool, or repeat one, are not shown and never opened.
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "platform/foundation/Value.h"
#include "platform/ui/ViewController.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace ohm::library {
class FavoritesGridView;
}

class FavoritesSequenceViewController : public ohm::ViewController {
    Q_OBJECT
public:
    using Pair = std::pair<int, int>;  // group 1..40, 0-based subtool
    explicit FavoritesSequenceViewController(QWidget* parent = nullptr);
    ~FavoritesSequenceViewController() override;

    // The shown pairs of a stored list: well formed, inside the catalog, first copies only.
    static std::vector<Pair> shownPairs(const ohm::Value& stored);

    void reloadData();
    const std::vector<Pair>& orderArray() const { return order_; }
    void openFavorite(int index);
    // A drop of the tile at `from` with the finger at `finger` (grid coordinates).
    void moveItem(int from, QPointF finger);
    void deleteAllConfigurations();  // asks first
    void deleteAllConfirmed();

    // The finger during a drag, in the grid's visible coordinates.
    void itemDragPosition(QPointF finger);
    bool favoritesConfirmDelete() const { return confirmDelete_; }
    bool dropDownVisible() const { return dropDownVisible_; }
    QRectF trashRect() const;  // visible coordinates
    void hideDropDownMenu();

    ohm::library::FavoritesGridView* grid() const { return grid_; }
    QScrollArea* scrollArea() const { return scroll_; }
    QPushButton* deleteAllButton() const { return deleteAll_; }
    QString emptyText() const;
    QLabel* headingLabel() const { return heading_; }

    // The tile picture and title of a pair (a group's caption, else the subtool's
    // name), and the subtool's name as the tile's tooltip gives it.
    static QImage tileIcon(int group, int subtool);
    static QString tileTitle(int group, int subtool);
    static QString tileName(int group, int subtool);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void store(const std::vector<Pair>& pairs);
    void layoutGrid();

    std::vector<Pair> order_;
    bool dropDownVisible_ = false;
    bool confirmDelete_ = false;
    QLabel* heading_ = nullptr;
    QLabel* lineX_ = nullptr;
    QWidget* separator_ = nullptr;
    QLabel* empty_ = nullptr;
    QLabel* hint_ = nullptr;
    QPushButton* deleteAll_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    ohm::library::FavoritesGridView* grid_ = nullptr;
    QLabel* trashRest_ = nullptr;
    QLabel* trashArmed_ = nullptr;
};

namespace ohm::library {

// The tiles; drags report to the grid screen.
class FavoritesGridView : public QWidget {
    Q_OBJECT
    // The tiles are drawn, not widgets: their names, in tile order, for tooltips and checks.
    Q_PROPERTY(QStringList tileNames READ tileNames)
public:
    QStringList tileNames() const;
    explicit FavoritesGridView(FavoritesSequenceViewController* owner);
    struct Metrics {
        int side, inset, spacing;
    };
    static Metrics metrics();
    void setCount(int n);
    int count() const { return count_; }
    QRect tileRect(int i) const;
    int indexAt(QPointF p) const;     // -1: none
    int dropIndexAt(QPointF p) const;  // nearest place for a dropped tile
    int contentHeight() const;
    int dragging() const { return dragFrom_; }
    void invalidateIcons() { icons_.clear(); }

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int columns() const;
    FavoritesSequenceViewController* owner_;
    int count_ = 0;
    int pressed_ = -1;
    int dragFrom_ = -1;
    QPointF pressPos_, dragPos_;
    const QImage& icon(int i);
    std::vector<std::optional<QImage>> icons_;
    std::vector<QString> titles_;
    std::vector<std::optional<QFont>> titleFonts_;  // each title's fitted font, found at its first paint
    QFont titleFontsFor_;
    QSize titleBoxFor_;
};

}  // namespace ohm::library
