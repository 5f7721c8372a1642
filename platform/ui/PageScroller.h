#pragma once
// Scroll bars for a page laid out for a fixed canvas: while the window is
// larger the page sits centred as before; when it is smaller, thin bars
// along the edges of the visible area move the page, and the mouse wheel
// scrolls it up and down.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QScrollBar;
class QWidget;

namespace ohm {

class PageScroller : public QObject {
public:
    // The bars are children of `host`; `page` is a child of `host` too.
    PageScroller(QWidget* host, QWidget* page = nullptr);
    // Another page (or none: the bars hide).
    void setPage(QWidget* page);

    // `visible`: where the page may show, in the host's coordinates.
    // `canvas`: the page's width and the least height it needs; it grows to
    // fill a taller area. Places the page and shows the bars it needs.
    void place(const QRect& visible, const QSize& canvas);

    QWidget* page() const { return page_; }
    QScrollBar* horizontalBar() const { return h_; }
    QScrollBar* verticalBar() const { return v_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void apply();
    QPointer<QWidget> host_, page_;
    QScrollBar* h_;
    QScrollBar* v_;
    QRect visible_;
    QSize canvas_;
};

}  // namespace ohm
