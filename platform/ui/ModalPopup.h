#pragma once
// A popup centred over a window, above a dimmed backdrop that takes the
// clicks meant for what lies below. It fades in and out and always leads its
// content through the appearance steps. It closes only when asked; after
// closing it deletes itself and its content. The focus it had inside goes
// back to where it was when it opened (or setReturnFocus).
#include <QPointer>
#include <QWidget>
#include <functional>

namespace ohm {

class ViewController;

class ModalPopup : public QWidget {
    Q_OBJECT
public:
    // Shows `content` (taken over) centred over `over`'s window, at its
    // preferred content size (else its size hint).
    static ModalPopup* present(ViewController* content, QWidget* over, bool animated);
    // Dismissing one that is closing or closed does nothing.
    void dismiss(bool animated, std::function<void()> completion = {});
    ViewController* content() const;
    bool isClosing() const { return closing_; }
    void setReturnFocus(QWidget* w) { returnFocus_ = w; }
    // A part of the window (its coordinates) the popup leaves uncovered where
    // the window has room beside it; asked again at every resize.
    void setKeepClear(std::function<QRect()> area);

    // The popup presented over the window of `w`, or null.
    static ModalPopup* presentedOver(QWidget* w);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    explicit ModalPopup(QWidget* window);
    void place();
    QPointer<ViewController> content_;
    QPointer<QWidget> returnFocus_;
    std::function<QRect()> keepClear_;
    bool closing_ = false;
};

}  // namespace ohm
