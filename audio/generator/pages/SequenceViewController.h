#pragma once
// The saved configurations of the current generator page as a grid of cards:
// a click plays a card (a second click stops it), a drag moves it, a drop on
// the bin that slides in at the top right while a card is dragged deletes it
// after asking, and a button under
// the last card deletes all of the page's cards after asking. A text says
// how many configurations the other pages hold.
#include <QFrame>
#include <QPixmap>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/ViewController.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
namespace ohm {
class Alert;
class Popover;
class ScreenTimer;
}  // namespace ohm

class SequenceViewController;

// One card: picture, title, description and the play mark.
class SequenceCell : public QFrame {
    Q_OBJECT
public:
    SequenceCell(SequenceViewController* owner, int index, QWidget* parent);
    QLabel* headerLabel() const { return header_; }
    QLabel* mainText() const { return main_; }
    // The play mark, made hidden when first asked for.
    QLabel* playSymbol();
    void showPlaying(bool on);
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    QRect pictureRect() const;
    int index() const { return index_; }
    // A card has the fixed size it is given: the grid need not ask its texts
    // (laying out the wrapped description again at every question).
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSizeHint() const override { return minimumSize(); }
    bool hasHeightForWidth() const override { return false; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    SequenceViewController* owner_;
    int index_;
    QPixmap picture_;
    QLabel* header_;
    QLabel* main_;
    QLabel* play_ = nullptr;
};

class SequenceViewController : public ohm::ViewController {
    Q_OBJECT
public:
    explicit SequenceViewController(QWidget* parent = nullptr);
    ~SequenceViewController() override;

    // The presenters' pair of buttons: opens the screen over `page` in a
    // popover, after saving the page's configuration when `save`.
    static ohm::Popover* present(QWidget* page, bool save);

    bool savedNewSetting = false;

    void reloadData();
    const std::vector<int64_t>& orderArray() const { return order_; }
    const std::vector<int64_t>& orderArrayFiltered() const { return filtered_; }
    int cardCount() const { return int(filtered_.size()); }
    SequenceCell* card(int i) const;
    QLabel* headingLabel() const { return heading_; }
    QLabel* infoText() const { return info_; }
    QLabel* savedMessage() const { return saved_; }
    QPushButton* deleteAllButton() const { return deleteAll_; }
    QWidget* trashArea() const { return trash_; }
    bool playState() const { return playState_; }
    static int64_t playingIdentifier();
    ohm::Alert* lastAlert() const { return lastAlert_; }

    // Card gestures (the cards' mouse events come here; positions are global).
    void tapCard(int i);
    void dragMoved(int i, const QPoint& global);
    void showBin(bool over);
    void dragEnded(int i, const QPoint& global);
    bool isDragging() const { return dragging_; }
    bool binShown() const { return dropDownVisible_; }
    bool confirmDelete() const { return confirmDelete_; }

    ohm::Alert* deleteConfigurationAction();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void layoutCards();
    // Cards are made as they come into view: a long list opens at once.
    void ensureCards(int count);
    int visibleCards() const;
    void fillCard(SequenceCell* c, int64_t id);
    void markPlaying();
    void slideBinIn();
    void fadeBinOut();
    void removeAfterAsking(int64_t id);
    // The summary under the cards, from the count of records of each kind.
    QString composeInfo(const std::array<int64_t, 6>& count) const;

    std::vector<int64_t> order_;
    std::vector<int64_t> filtered_;
    std::vector<SequenceCell*> cells_;
    QLabel* heading_ = nullptr;
    QLabel* info_ = nullptr;
    QLabel* saved_ = nullptr;
    QLabel* hint_ = nullptr;
    QPushButton* deleteAll_ = nullptr;
    QLabel* trash_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* grid_ = nullptr;
    QGridLayout* gridLayout_ = nullptr;
    ohm::ScreenTimer* growTimer_ = nullptr;
    ohm::Alert* lastAlert_ = nullptr;
    ohm::Observation playStateObservation_;
    bool playState_ = false;
    bool dragging_ = false;
    bool confirmDelete_ = false;
    bool dropDownVisible_ = false;
    int columns_ = 0;
    int cardSize_ = 120;
};
