// A scroll area whose bars stand in place gives its view and bars the room
// and places Qt's own area gives them as what it shows grows and shrinks,
// scrolls as it does, and the window shows the same; a bar not needed stands
// without room, unseen, and a bar that comes under the pointer is pointed at.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCursor>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <ostream>
#include <vector>

#include "platform/ui/LastingPalette.h"
#include "platform/ui/StandingBars.h"
#include "tests/support/SameFrame.h"

namespace {

// What it shows: stripes, so that a scroll by a pixel shows.
class Stripes : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        for (int x = 0; x < width(); x += 7) p.fillRect(x, 0, 3, height(), QColor::fromHsv(x % 360, 200, 200));
        for (int y = 0; y < height(); y += 11) p.fillRect(0, y, width(), 2, Qt::darkBlue);
    }
};

QScrollArea* qtsOwn(QWidget* parent) {
    auto* a = new QScrollArea(parent);
    a->setFrameShape(QFrame::NoFrame);
    a->setHorizontalScrollBar(ohm::lastingScrollBar(Qt::Horizontal));
    a->setVerticalScrollBar(ohm::lastingScrollBar(Qt::Vertical));
    return a;
}

void fill(QScrollArea* a) {
    a->setWidgetResizable(false);
    a->setWidget(new Stripes);
}

struct Placed {
    QRect view, h, v;  // a bar's rect in the area; none where it does not show
    int hMax, vMax, hPage, vPage, hValue, vValue;
    QPoint shown;  // where what it shows stands
    QSize hint, least;
    bool operator==(const Placed&) const = default;
};
void PrintTo(const Placed& p, std::ostream* os) {
    const auto r = [os](const QRect& x) { *os << "(" << x.x() << "," << x.y() << " " << x.width() << "x" << x.height() << ") "; };
    r(p.view), r(p.h), r(p.v);
    *os << p.hMax << "/" << p.hPage << "@" << p.hValue << " " << p.vMax << "/" << p.vPage << "@" << p.vValue << " at " << p.shown.x()
        << "," << p.shown.y() << " hint " << p.hint.width() << "x" << p.hint.height() << " least " << p.least.width() << "x"
        << p.least.height();
}

Placed placed(const QScrollArea* a) {
    const auto at = [a](const QScrollBar* b) { return ohm::barShows(b) ? QRect(b->mapTo(a, QPoint()), b->size()) : QRect(); };
    const QScrollBar *h = a->horizontalScrollBar(), *v = a->verticalScrollBar();
    return {a->viewport()->geometry(), at(h), at(v), h->maximum(), v->maximum(), h->pageStep(), v->pageStep(), h->value(),
            v->value(), a->widget()->pos(), a->sizeHint(), a->minimumSizeHint()};
}

void settle() {
    for (int turn = 0; turn < 4; ++turn) QCoreApplication::processEvents();
}

}  // namespace

TEST(StandingBars, PlaceViewAndBarsAsQtAsWhatTheyShowGrowsAndShrinks) {
    QScrollBar probe(Qt::Vertical);
    const int e = probe.sizeHint().width();  // a bar's width
    // In a 400x300 area, one after another: no bar, one, the other, both;
    // within a bar's width of the edges, reached from both bars (Qt keeps
    // them) and from none; on the edges and a pixel past them.
    const std::vector<QSize> sizes = {{100, 100},         {500, 100},         {100, 500},        {500, 500},
                                      {400 - e / 2, 300 - e / 2}, {100, 100}, {400 - e / 2, 300 - e / 2},
                                      {410, 300 - e / 2}, {400 - e / 2, 310}, {400, 300},        {401, 300},
                                      {400, 301},         {400 - e, 300 - e}, {400 - e + 1, 700}, {900, 300 - e + 1},
                                      {60, 60}};
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        QWidget window;
        window.setLayoutDirection(direction);
        window.resize(840, 320);
        QScrollArea* ours = ohm::standingBarsArea(&window);
        QScrollArea* qts = qtsOwn(&window);
        ours->setGeometry(10, 10, 400, 300);
        qts->setGeometry(430, 10, 400, 300);
        fill(ours);
        fill(qts);
        window.show();
        settle();
        for (const QSize& size : sizes) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
            for (QScrollArea* a : {ours, qts}) a->widget()->resize(size);
            settle();
            EXPECT_EQ(placed(ours), placed(qts));
            EXPECT_EQ(ohm::test::shownIn(window, ours), ohm::test::shownIn(window, qts));
            // Scrolled to the end, by wheel and keys: the next size meets it there.
            for (QScrollArea* a : {ours, qts}) {
                a->setFocus();
                QTest::keyClick(a, Qt::Key_Right);
                QWheelEvent down(QPointF(50, 50), a->viewport()->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, -120), Qt::NoButton,
                                 Qt::NoModifier, Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(a->viewport(), &down);
                a->horizontalScrollBar()->setValue(a->horizontalScrollBar()->maximum());
            }
            settle();
            EXPECT_EQ(placed(ours), placed(qts));
            EXPECT_EQ(ohm::test::shownIn(window, ours), ohm::test::shownIn(window, qts));
        }
    }
}

// Its bars are never hidden or shown: a bar not needed has no room, so
// takes no pointer, and reads to a screen reader as a hidden one does.
TEST(StandingBars, ABarNotNeededStandsWithoutRoomAndReadsAsHidden) {
    QWidget window;
    window.resize(420, 320);
    QScrollArea* area = ohm::standingBarsArea(&window);
    area->setGeometry(10, 10, 400, 300);
    fill(area);
    QScrollBar* bars[] = {area->horizontalScrollBar(), area->verticalScrollBar()};
    window.show();
    settle();
    struct Shows : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Show || e->type() == QEvent::Hide) ++n;
            return false;
        }
    } shows;
    for (QScrollBar* b : bars) b->installEventFilter(&shows);
    struct Row {
        QSize size;
        bool h, v;
    };
    for (const Row& row : {Row{{100, 100}, false, false}, Row{{900, 100}, true, false}, Row{{100, 900}, false, true},
                           Row{{900, 900}, true, true}, Row{{100, 100}, false, false}}) {
        SCOPED_TRACE(testing::Message() << row.size.width() << "x" << row.size.height());
        area->widget()->resize(row.size);
        settle();
        for (QScrollBar* b : bars) {
            const bool needed = b == bars[0] ? row.h : row.v;
            EXPECT_TRUE(b->isVisible());
            EXPECT_EQ(ohm::barShows(b), needed);
            EXPECT_EQ(b->size().isEmpty(), !needed);
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(b);
            ASSERT_TRUE(read);
            EXPECT_EQ(read->role(), QAccessible::ScrollBar);
            EXPECT_EQ(bool(read->state().invisible), !needed);
            ASSERT_TRUE(read->valueInterface());
            EXPECT_EQ(read->valueInterface()->maximumValue().toInt(), b->maximum());
            EXPECT_EQ(read->text(QAccessible::Value), QString::number(b->value()));
        }
        // Where a bar without room would stand, the pointer meets the view.
        const QPoint bottomRight = area->rect().bottomRight() - QPoint(2, 2);
        EXPECT_EQ(area->childAt(bottomRight) == area->viewport() || area->childAt(bottomRight) == area->widget(),
                  !row.h && !row.v);
    }
    EXPECT_EQ(shows.n, 0);
}

// A bar coming into room under a resting pointer is pointed at, as Qt's
// own bar shown there is; one coming elsewhere leaves the pointer where it was.
TEST(StandingBars, ABarComingUnderThePointerIsPointedAt) {
    for (const bool under : {true, false}) {
        SCOPED_TRACE(under ? "under the pointer" : "away from it");
        for (const bool standing : {true, false}) {
            QWidget window;
            window.resize(420, 320);
            QScrollArea* area = standing ? ohm::standingBarsArea(&window) : qtsOwn(&window);
            area->setGeometry(10, 10, 400, 300);
            fill(area);
            area->widget()->resize(100, 100);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            settle();
            const QPoint at = area->mapTo(&window, under ? QPoint(200, 295) : QPoint(200, 150));
            QCursor::setPos(window.mapToGlobal(at));
            QTest::mouseMove(window.windowHandle(), at);
            settle();
            ASSERT_TRUE(area->underMouse());
            area->widget()->resize(900, 100);
            settle();
            ASSERT_TRUE(ohm::barShows(area->horizontalScrollBar()));
            EXPECT_EQ(area->horizontalScrollBar()->underMouse(), under) << (standing ? "standing" : "Qt's");
            EXPECT_EQ(area->viewport()->underMouse(), !under) << (standing ? "standing" : "Qt's");
        }
    }
}
