#pragma once
// The phone menu of a group with several subtools: the group title in a bar
// with a back control, and a two-column grid of picture tiles, one per
// subtool; a tile opens the group's tool host on that subtool. The groups'
// extras (captions, picture insets, dark pictures) are rows of a small table.
#include <QList>

#include "platform/ui/ViewController.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace ohm {

class PhoneGroupMenu : public ViewController {
    Q_OBJECT
public:
    explicit PhoneGroupMenu(int group, QWidget* parent = nullptr);

    int group() const { return group_; }
    // Makes the tiles and sets the grid's content size.
    void updateScrollView();
    // A tile: opens the group's host on the tile's subtool.
    void buttonClicked(QPushButton* tile);
    // The back control.
    void viewDone();

    const QList<QPushButton*>& tiles() const { return tiles_; }
    const QList<QLabel*>& captions() const { return captions_; }
    QSize contentSize() const { return contentSize_; }
    QString titleText() const;
    QScrollArea* scrollView() const { return scrollView_; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    int group_;
    QWidget* statusBar_ = nullptr;
    QWidget* navigationBar_ = nullptr;
    QWidget* divider_ = nullptr;
    QLabel* title_ = nullptr;
    QToolButton* leftBarButton_ = nullptr;
    QScrollArea* scrollView_ = nullptr;
    QWidget* content_ = nullptr;
    QList<QPushButton*> tiles_;
    QList<QLabel*> captions_;
    QSize contentSize_;
};

}  // namespace ohm

template <int Group>
class GroupMenuIPHONE : public ohm::PhoneGroupMenu {
public:
    explicit GroupMenuIPHONE(QWidget* parent = nullptr) : PhoneGroupMenu(Group, parent) {}
};

#define OHM_PHONE_MENU(N) \
    class Calc##N##ViewControllerIPHONE : public GroupMenuIPHONE<N> { \
    public: \
        using GroupMenuIPHONE<N>::GroupMenuIPHONE; \
    };
OHM_PHONE_MENU(1) OHM_PHONE_MENU(2) OHM_PHONE_MENU(3) OHM_PHONE_MENU(4) OHM_PHONE_MENU(5) OHM_PHONE_MENU(6)
OHM_PHONE_MENU(8) OHM_PHONE_MENU(9) OHM_PHONE_MENU(10) OHM_PHONE_MENU(12) OHM_PHONE_MENU(14) OHM_PHONE_MENU(22)
OHM_PHONE_MENU(23) OHM_PHONE_MENU(24) OHM_PHONE_MENU(25) OHM_PHONE_MENU(32) OHM_PHONE_MENU(33) OHM_PHONE_MENU(34)
OHM_PHONE_MENU(35) OHM_PHONE_MENU(36) OHM_PHONE_MENU(37) OHM_PHONE_MENU(38) OHM_PHONE_MENU(39)
#undef OHM_PHONE_MENU
