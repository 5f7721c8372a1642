#pragma once
// Pieces both main screens are built from: the paged icon area, the page
// dots, the group icons and the introduction walkthrough.
#include <QAbstractButton>
#include <QBasicTimer>
#include <QImage>
#include <QPointer>
#include <QScrollArea>
#include <functional>
#include <memory>

class QLabel;
class QVariantAnimation;

namespace ohm {

struct GroupIconFace;

// A horizontally paged area; the wheel, the arrow keys and a sideways drag
// (mouse or finger, over the icons too) turn pages.
class PagedArea : public QScrollArea {
    Q_OBJECT
public:
    explicit PagedArea(QWidget* parent = nullptr);
    QWidget* content() const { return content_; }
    void setPageCount(int n);
    int pageCount() const { return pages_; }
    void scrollToPage(int page, bool animated);
    // floor((offset - w / 2) / w) + 1: the nearer page.
    int pageForOffset(int offset) const;
    bool pageControlUsed = false;

signals:
    void pageChanged(int page);

protected:
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // A press, move or release on the content or one of its buttons; true when the drag takes it.
    bool drag(QWidget* on, QEvent* e);
    QWidget* content_;
    int pages_ = 1;
    qint64 lastWheelMs_ = -1;  // none yet
    QPointer<QVariantAnimation> glide_;
    // The drag under way: where and when it was pressed, the page and offset it started from.
    bool pressed_ = false, dragging_ = false;
    QPoint pressAt_;
    qint64 pressMs_ = 0;
    int startPage_ = 0, startOffset_ = 0;
};

class PageDots : public QWidget {
    Q_OBJECT
public:
    explicit PageDots(QWidget* parent = nullptr);
    void setNumberOfPages(int n);
    int numberOfPages() const { return n_; }
    void setCurrentPage(int p);
    int currentPage() const { return current_; }
    void setIndicatorColour(const QColor& c);
    // Where a control of that size draws the dots of that many pages.
    static QRect dotsArea(QSize size, int pages);

signals:
    void valueChanged(int page);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QRect dotRect(int i) const;
    int n_ = 1, current_ = 0;
    QColor colour_ = Qt::black;
};

// A group's picture in a framed rounded square; the whole square is the button.
class GroupIcon : public QAbstractButton {
    Q_OBJECT
public:
    // The picture of the group at that place of the grid, read when the icon is first composed.
    GroupIcon(int group, int position, double radius, QWidget* parent = nullptr);
    ~GroupIcon() override;
    int group() const { return group_; }
    // Starts composing the icon at its present size on another thread, unless it is made or under way.
    void prepareFace();
    // The icon glides to `size`: its face at that size is composed ahead on
    // another thread, and on the way the face at hand is drawn scaled.
    void glideTo(QSize size);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* e) override;
    // Left/Right and the page keys are the paged area's; Up/Down go to the
    // icon above or below.
    void keyPressEvent(QKeyEvent* e) override;
    void timerEvent(QTimerEvent* e) override;

private:
    // The picture in its frame at the icon's size.
    const QImage& face() const;
    // The group's decoded picture, kept while the icon's size changes (a
    // resize or a drag composes every face anew, step after step) and let
    // go a moment after: the grid stays small the rest of the time.
    QImage picture(bool dark) const;
    // A face composed on the icons' threads, with the picture it was made of kept.
    QImage taken(const std::shared_ptr<GroupIconFace>& job) const;
    mutable QImage picture_;
    mutable bool pictureDark_ = false;
    mutable QBasicTimer dropPicture_;
    mutable QImage face_;
    mutable QColor faceFrame_;
    mutable std::shared_ptr<GroupIconFace> job_, glideEnd_;
    // A face composed on another thread for `logical` at the icon's look.
    std::shared_ptr<GroupIconFace> startFace(QSize logical) const;
    int group_;
    int position_;
    double radius_;
};

// The picture of a main-screen icon for the group, in the current appearance.
QImage groupIconPicture(int group, int position);
// Starts decoding the first page's main-screen icon pictures on other threads,
// so the grid's first paint finds them decoded.
void prefetchGroupIconPictures();

// Five panels of the first launch, paged with Back / Next; "finished" once.
class IntroWalkthrough : public QWidget {
    Q_OBJECT
public:
    explicit IntroWalkthrough(QWidget* parent = nullptr);
    int panel() const { return panel_; }
    void showPanel(int i);
    void finish();
    std::function<void()> finished;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QLabel* title_;
    QLabel* description_;
    QLabel* picture_;
    QAbstractButton* back_;
    QAbstractButton* next_;
    QAbstractButton* skip_;
    int panel_ = 0;
    bool done_ = false;
};

}  // namespace ohm
