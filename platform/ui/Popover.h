#pragma once
// A small panel anchored to a rectangle of a view, with an arrow pointing at
// it. A click outside asks shouldDismiss (yes when unset); when yes, the
// popover closes and reports didDismiss, once. It never closes otherwise:
// the presenter calls dismiss(), which reports nothing.
//
// While presented, the popover is a child of the anchor view's window
// (hold it with QPointer); its content is its child. Closed (by a click
// outside or dismiss(), after the fade), it deletes itself with its content;
// it closes at once when the view it points at goes. Create it with new. A
// content that is a ViewController is led through its appearance steps. The
// arrow keys move the focus through its buttons, starting on the checked one
// (unless the content has put the focus somewhere of its own); Enter or Space
// presses the focused one, a letter jumps to the next title starting with it,
// and Escape counts as a click outside. When it closes with the focus inside,
// the focus goes back to where it was when it opened (or setReturnFocus).
#include <QColor>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>

class QAbstractButton;

namespace ohm {

class Popover : public QWidget {
    Q_OBJECT
public:
    enum class Arrow { Up, Left, Right, None };

    explicit Popover(QWidget* content, QWidget* parent = nullptr);
    ~Popover() override;

    QWidget* content() const { return content_; }
    // A content built with the popover as its parent resolves its styles once;
    // one moved in from outside resolves them again.
    void setContent(QWidget* content);
    void setPreferredContentSize(const QSize& s) { preferredSize_ = s; }
    QSize preferredContentSize() const;
    void setBackgroundColour(const QColor& c);

    // `rect` is in `view`'s coordinates. The popover lies below the rect for
    // Up, to its right for Left, to its left for Right, centred on it for None.
    void presentFromRect(const QRect& rect, QWidget* view, Arrow arrow, bool animated);
    void dismiss(bool animated);
    bool isPresented() const { return presented_; }
    // Dismisses, without animation, every popover pointing into `view`: a
    // screen that leaves takes its popovers with it.
    static void dismissAnchoredIn(const QWidget* view);
    void setReturnFocus(QWidget* w) { returnFocus_ = w; }
    QWidget* returnFocus() const { return returnFocus_; }
    Arrow arrow() const { return arrow_; }

    std::function<bool()> shouldDismiss;
    std::function<void()> didDismiss;

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void place();
    void close(bool animated, bool report);
    QList<QAbstractButton*> focusableButtons() const;
    bool moveFocus(int step);
    bool jumpToTitle(const QString& typed);
    QPointer<QWidget> content_;
    QPointer<QWidget> anchorView_;
    QMetaObject::Connection anchorGone_;
    QPointer<QWidget> returnFocus_;
    QRect anchorRect_;
    Arrow arrow_ = Arrow::None;
    QSize preferredSize_;
    QColor background_;
    bool presented_ = false;
};

}  // namespace ohm
