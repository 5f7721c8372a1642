#pragma once
// A panel of icon-and-text items that slides in from the side of a window,
// over a dimmed backdrop. A tap on an item reports its index; a tap on the
// backdrop closes the panel. The owner closes it otherwise (dismiss).
// The panel deletes itself once it is closed.
#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class QPropertyAnimation;

namespace ohm {

class SideBar : public QWidget {
    Q_OBJECT
public:
    struct Item {
        QImage icon;
        QString text;
        QString name;  // tooltip and accessible name; the text when empty
    };
    explicit SideBar(const QList<Item>& items, bool fromRight = false);

    // Shown in the window of `over`.
    void showIn(QWidget* over, bool animated = true, std::function<void()> completion = {});
    void dismiss(bool animated = true, std::function<void()> completion = {});
    bool isClosing() const { return closing_; }
    int itemCount() const { return int(items_.size()); }
    QWidget* itemWidget(int i) const;
    int panelWidth() const { return panelWidth_; }

    std::function<void(int index)> didTapItemAtIndex;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void slide(bool in, bool animated, std::function<void()> done);
    QRect panelRect(bool in) const;
    QList<Item> items_;
    QWidget* panel_;
    QList<QWidget*> itemWidgets_;
    bool fromRight_;
    bool closing_ = false;
    int panelWidth_ = 150;
};

}  // namespace ohm
