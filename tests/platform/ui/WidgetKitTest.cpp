// The widget kit through its public faces, with simulated input.
#include <QAbstractItemView>
#include <QApplication>
#include <QBackingStore>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "LayoutRequests.h"
#include "SameFrame.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/ScreenTimer.h"
#include <QStyleOptionButton>
#include <QFontMetrics>
#include "platform/ui/Alert.h"
#include "platform/ui/Animations.h"
#include "platform/ui/GlidingValue.h"
#include "platform/ui/GroundKept.h"
#include "platform/ui/GroundKeptButton.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/KeptFrameButton.h"
#include "platform/ui/ModalPopup.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/Popover.h"
#include "platform/ui/BuiltAhead.h"
#include "platform/ui/FitPicture.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/WheelPicker.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/ZoomOverlay.h"
#include "platform/ui/StraightAlpha.h"

using namespace ohm;

namespace {
using ohm::test::shownIn;

// A window's ground in one colour, as a page's.
void setGround(QWidget& window, const QColor& colour) {
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, colour);
    window.setPalette(pal);
}

// The window shown on its ground, and the pixels its paints go to.
QImage* shownPixels(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return nullptr;
    return dynamic_cast<QImage*>(window.backingStore()->paintDevice());
}

// An image like `like` filled with one colour: what a label shows faded.
QImage filledLike(const QImage& like, const QColor& colour) {
    QImage out(like.size(), like.format());
    out.fill(colour);
    return out;
}

// A text set in place on `w` shows as a whole repaint of it then shows it
// (and, where it `changes`, otherwise than before).
template <class W>
void expectInPlaceAsWhole(QWidget& window, W* w, const char* text, bool changes) {
    SCOPED_TRACE(text);
    const QImage before = shownIn(window, w);
    PageKit::setTextInPlace(w, QString::fromUtf8(text));
    const QImage inPart = shownIn(window, w);
    if (changes) {
        EXPECT_NE(inPart, before);
    }
    w->repaint();
    EXPECT_EQ(inPart, shownIn(window, w));
}

struct Steps : ViewController {
    QStringList log;
    void viewDidLoad() override { log << "load"; }
    void viewWillAppear(bool) override { log << "willAppear"; }
    void viewDidAppear(bool) override { log << "didAppear"; }
    void viewWillDisappear(bool) override { log << "willDisappear"; }
    void viewDidDisappear(bool) override { log << "didDisappear"; }
};

struct Win {
    QWidget w;
    Win() {
        w.resize(500, 400);
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
};

}  // namespace

TEST(ViewController, StepsRunInPairsAndLoadOnce) {
    Steps vc;
    vc.appear(false);
    vc.appear(false);  // on display already
    vc.disappear(false);
    vc.disappear(false);
    vc.appear(true);
    EXPECT_EQ(vc.log, QStringList({"load", "willAppear", "didAppear", "willDisappear", "didDisappear",
                                   "willAppear", "didAppear"}));
}

TEST(Popover, OutsideClickClosesOnceAndIsSwallowed) {
    Win win;
    auto* below = new QPushButton("below", &win.w);
    below->setGeometry(400, 300, 80, 30);
    below->show();
    QSignalSpy pressed(below, &QPushButton::clicked);
    auto* content = new Steps;
    QPointer<Popover> pop = new Popover(content);
    pop->setPreferredContentSize({100, 80});
    int dismissed = 0;
    pop->didDismiss = [&] { ++dismissed; };
    pop->presentFromRect(QRect(50, 50, 20, 20), &win.w, Popover::Arrow::Up, false);
    EXPECT_TRUE(pop->isVisible());
    EXPECT_EQ(pop->parentWidget(), &win.w);
    EXPECT_EQ(pop->geometry().top(), 70);  // below the rect, arrow up
    EXPECT_EQ(content->log.back(), "didAppear");

    // Inside: stays.
    QTest::mouseClick(content, Qt::LeftButton);
    EXPECT_TRUE(pop->isPresented());
    // Refused by shouldDismiss: stays.
    pop->shouldDismiss = [] { return false; };
    QTest::mouseClick(below, Qt::LeftButton);
    EXPECT_TRUE(pop->isPresented());
    EXPECT_EQ(pressed.count(), 1);
    // Allowed: closes, reports once, and the click presses nothing.
    pop->shouldDismiss = {};
    QTest::mouseClick(below, Qt::LeftButton);
    QTest::mouseClick(below, Qt::LeftButton);
    EXPECT_FALSE(pop->isPresented());
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(pressed.count(), 2);
    QPointer<Steps> shown = content;
    ScreenTimer::advance(250);  // the fade
    EXPECT_FALSE(pop->isVisible());
    EXPECT_EQ(content->log.back(), "didDisappear");
    // Closed, it goes with its content.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pop.isNull());
    EXPECT_TRUE(shown.isNull());

    // dismiss() by the presenter reports nothing, and goes as well.
    pop = new Popover(new Steps);
    pop->didDismiss = [&] { ++dismissed; };
    pop->presentFromRect(QRect(50, 50, 20, 20), &win.w, Popover::Arrow::Left, false);
    pop->dismiss(false);
    EXPECT_EQ(dismissed, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pop.isNull());
}

TEST(Popover, ClosesWhenTheViewItPointsAtGoes) {
    Win win;
    auto* anchor = new QPushButton("anchor", &win.w);
    auto* content = new Steps;
    QPointer<Popover> pop = new Popover(content);
    int dismissed = 0;
    pop->didDismiss = [&] { ++dismissed; };
    pop->presentFromRect(anchor->rect(), anchor, Popover::Arrow::Up, true);
    EXPECT_EQ(pop->parentWidget(), &win.w);  // not the anchor's child: it would outlive it otherwise
    delete anchor;
    EXPECT_FALSE(pop->isPresented());
    EXPECT_FALSE(pop->isVisible());
    EXPECT_EQ(content->log.back(), "didDisappear");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pop.isNull());
    EXPECT_EQ(dismissed, 0);
}

TEST(ModalPopup, RunsTheContentStepsAndGoesAway) {
    Win win;
    auto* content = new Steps;
    content->setPreferredContentSize({200, 100});
    QStringList seen;
    QObject::connect(content, &QObject::destroyed, [&] { seen << "gone"; });
    QPointer<ModalPopup> popup = ModalPopup::present(content, &win.w, false);
    ASSERT_TRUE(popup);
    EXPECT_EQ(ModalPopup::presentedOver(&win.w), popup.data());
    EXPECT_EQ(content->geometry(), QRect(150, 150, 200, 100));
    EXPECT_EQ(content->log, QStringList({"load", "willAppear", "didAppear"}));
    QStringList log;
    popup->dismiss(false, [&] { log = content->log; });
    popup->dismiss(false);  // closing already: nothing
    EXPECT_EQ(log.mid(3), QStringList({"willDisappear", "didDisappear"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(popup.isNull());
    EXPECT_EQ(seen, QStringList({"gone"}));
}

TEST(WheelPicker, ProgrammaticSelectionReportsOnlyWhenAsked) {
    WheelPicker p;
    p.setWheels({{"a", "b", "c"}, {"1", "2"}});
    QSignalSpy spy(&p, &WheelPicker::didSelectRow);
    p.selectRow(2, 0, false);
    EXPECT_EQ(p.selectedRow(0), 2);
    EXPECT_EQ(spy.count(), 0);
    p.selectRow(7, 1, true, true);  // held at the last row
    EXPECT_EQ(p.selectedRow(1), 1);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toInt(), 1);
    EXPECT_EQ(spy[0][1].toInt(), 1);
    p.wheel(0)->setCurrentRow(0);  // as a user's choice
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(p.selectedRow(5), -1);
}

TEST(Alert, TextFieldsButtonsAndCompletion) {
    Win win;
    QPointer<Alert> a = new Alert("Rename ...", "Rename saved calculation", &win.w);
    a->addTextField("Example 1");
    a->addTextField({}, "Example 2");
    QString saved;
    int answered = -1;
    a->addButton("Cancel", Alert::Style::Cancel);
    a->addButton("Save", Alert::Style::Default, [&](Alert& al) { saved = al.textOfField(0) + "|" + al.textOfField(1); });
    a->completion = [&](int i) { answered = i; };
    a->present();  // returns at once
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->textField(1)->placeholderText(), "Example 2");
    a->textField(0)->clear();
    QTest::keyClicks(a->textField(0), "Mine");
    QTest::mouseClick(a->button(1), Qt::LeftButton);
    EXPECT_EQ(saved, "Mine|");
    EXPECT_EQ(answered, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(a.isNull());
}

// A sheet over its window: no system title bar to cut its title, placed
// inside the window, the title whole in its own heading.
TEST(Alert, StandsInsideItsWindowWithItsTitleWhole) {
    Win win;
    win.w.resize(800, 600);
    win.w.show();
    auto* a = new Alert("Add Component", QString(), &win.w);
    a->addTextField();
    a->addButton("Cancel", Alert::Style::Cancel);
    a->present();
    EXPECT_TRUE(a->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(win.w.frameGeometry().contains(a->frameGeometry())) << "outside its window";
    bool whole = false;
    for (auto* l : a->findChildren<QLabel*>())
        if (l->text() == "Add Component") whole = l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width();
    EXPECT_TRUE(whole);
    a->close();
}

TEST(TableView, RowActionsByKeyAndMenu) {
    Win win;
    auto* t = new TableView(&win.w);
    t->setGeometry(win.w.rect());
    t->show();
    t->setRowActions({{"Delete", Qt::red, QKeySequence(Qt::Key_Delete)}, {"Rename", Qt::lightGray, QKeySequence(Qt::Key_F2)}});
    t->reloadData({{"A", "2024-01-01 10:00:00", ImageOps::filled(Qt::red, {120, 80})}, {"B", "", {}}}, true);
    QSignalSpy actions(t, &TableView::actionTriggered);
    QSignalSpy selected(t, &TableView::didSelectRow);

    QTest::mouseClick(t->list()->viewport(), Qt::LeftButton, {}, t->rowRect(1).center());
    EXPECT_EQ(t->selectedRow(), 1);
    EXPECT_EQ(selected.count(), 1);
    t->list()->setFocus();
    QTest::keyClick(t->list(), Qt::Key_F2);
    QTest::keyClick(t->list(), Qt::Key_Delete);
    ASSERT_EQ(actions.count(), 2);
    EXPECT_EQ(actions[0], QVariantList({1, 1}));
    EXPECT_EQ(actions[1], QVariantList({0, 1}));

    QMenu* m = t->openActionMenu(0, t->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(m);
    ASSERT_EQ(m->actions().size(), 2);
    EXPECT_EQ(m->actions()[1]->text(), "Rename");
    m->actions()[0]->trigger();
    EXPECT_EQ(actions.last(), QVariantList({0, 0}));
    m->close();

    // A reload keeps the selection, silently.
    t->reloadData({{"A", "", {}}, {"C", "", {}}});
    EXPECT_EQ(t->selectedRow(), 1);
    EXPECT_EQ(selected.count(), 1);
}

// A long list makes only the rows it draws, and what a reload leaves of the
// old rows (the selection, the widgets over them) is only what still fits.
TEST(TableView, LongListMakesTheRowsItDrawsAndReloadsCleanly) {
    Win win;
    auto* t = new TableView(&win.w);
    t->setGeometry(win.w.rect());
    t->show();
    QList<int> made;
    auto rows = [&](const QString& tag) {
        return [&made, tag](int i) {
            made << i;
            return TableView::Row{QStringLiteral("%1 %2").arg(tag).arg(i), {}, {}};
        };
    };
    t->reloadData(50000, rows("a"));
    QApplication::processEvents();  // the list lays out its rows
    t->list()->viewport()->grab();
    const int inSight = win.w.height() / t->rowRect(0).height() + 1;
    EXPECT_FALSE(made.isEmpty());
    EXPECT_LE(made.size(), inSight);
    EXPECT_EQ(t->row(49999).title, "a 49999");

    // Every row follows a change of the band below the texts.
    EXPECT_EQ(t->rowRect(40000).height(), 52);
    t->setAccessoryHeight(34);
    EXPECT_EQ(t->rowRect(0).height(), 86);
    EXPECT_EQ(t->rowRect(40000).top() - t->rowRect(39999).top(), 86);
    t->setAccessoryHeight(0);
    EXPECT_EQ(t->rowRect(1).top(), 52);

    // A row's widget follows its row: a taller band, a narrower list, a scroll.
    QPointer<QWidget> band = new QWidget;
    t->setRowWidget(2, band);
    const QRect row0 = t->rowRect(2), band0 = band->geometry();
    EXPECT_TRUE(row0.contains(band0));
    t->setAccessoryHeight(34);
    EXPECT_EQ(band->height() - band0.height(), 34);
    t->resize(t->width() - 40, t->height());
    QApplication::processEvents();
    EXPECT_LT(t->rowRect(2).width(), row0.width());
    EXPECT_EQ(band->width() - band0.width(), t->rowRect(2).width() - row0.width());
    t->list()->scrollToBottom();
    QApplication::processEvents();
    EXPECT_LT(t->rowRect(2).top(), 0);
    EXPECT_EQ(band->y() - t->rowRect(2).top(), band0.y() - row0.top());

    // Fewer rows: the selection and the widget on a row that is gone go too.
    t->list()->scrollToBottom();
    t->selectRow(49999);
    QPointer<QWidget> over = new QWidget;
    t->setRowWidget(49999, over);
    EXPECT_EQ(t->rowWidget(49999), over);
    QSignalSpy selected(t, &TableView::didSelectRow);
    made.clear();
    t->reloadData(3, rows("b"));
    EXPECT_EQ(t->selectedRow(), -1);
    EXPECT_EQ(t->rowWidget(2), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(over.isNull());
    EXPECT_TRUE(band.isNull());
    EXPECT_FALSE(t->rowRect(3).isValid());
    QApplication::processEvents();
    t->list()->viewport()->grab();
    EXPECT_EQ(made, (QList<int>{0, 1, 2}));  // the old rows' texts are never shown

    // More rows again: a new row is drawn and chosen like the others.
    t->reloadData(6, rows("c"));
    QTest::mouseClick(t->list()->viewport(), Qt::LeftButton, {}, t->rowRect(5).center());
    EXPECT_EQ(t->selectedRow(), 5);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected[0][0].toInt(), 5);
    EXPECT_EQ(t->row(5).title, "c 5");
    t->selectRow(-1);
    EXPECT_EQ(t->selectedRow(), -1);
    EXPECT_EQ(selected.count(), 1);
}

// The keys move the chosen row as a list's do and keep it in sight; a row
// asked for stands where asked, within the rows there are.
TEST(TableView, KeysAndScrollsKeepTheRowInSight) {
    Win win;
    auto* t = new TableView(&win.w);
    t->setGeometry(win.w.rect());
    t->show();
    t->reloadData(100, [](int i) { return TableView::Row{QString::number(i), {}, {}}; });
    QApplication::processEvents();
    QAbstractItemView* list = t->list();
    const int fits = list->viewport()->height() / t->rowRect(0).height();
    ASSERT_GE(fits, 2);
    const auto inSight = [&](int row) { return list->viewport()->rect().contains(t->rowRect(row)); };
    list->setFocus();

    struct Step {
        Qt::Key key;
        int row;
    };
    const Step steps[] = {{Qt::Key_Down, 0},          {Qt::Key_Down, 1},        {Qt::Key_PageDown, 1 + fits},
                          {Qt::Key_End, 99},          {Qt::Key_Down, 99},       {Qt::Key_PageUp, 99 - fits},
                          {Qt::Key_Up, 98 - fits},    {Qt::Key_Home, 0},        {Qt::Key_Up, 0}};
    for (const Step& s : steps) {
        QTest::keyClick(list, s.key);
        EXPECT_EQ(t->selectedRow(), s.row) << "after key " << s.key;
        EXPECT_TRUE(inSight(s.row)) << "row " << s.row;
    }

    // A row asked for stands where asked; below the last row there is none.
    list->scrollTo(list->model()->index(50, 0), QAbstractItemView::PositionAtTop);
    EXPECT_EQ(t->rowRect(50).top(), 0);
    list->scrollTo(list->model()->index(50, 0), QAbstractItemView::PositionAtBottom);
    EXPECT_EQ(t->rowRect(50).bottom(), t->rowRect(0).height() * fits - 1);
    list->scrollTo(list->model()->index(1, 0), QAbstractItemView::PositionAtCenter);
    EXPECT_EQ(t->rowRect(0).top(), 0);  // never above the first row
    list->scrollToBottom();
    EXPECT_TRUE(inSight(99));
    EXPECT_EQ(list->indexAt(t->rowRect(99).center()).row(), 99);
    EXPECT_FALSE(list->indexAt(t->rowRect(99).bottomLeft() + QPoint(0, 1)).isValid());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, t->rowRect(97).center());
    EXPECT_EQ(t->selectedRow(), 97);

    // A turn of the wheel scrolls three rows.
    list->scrollToTop();
    QWheelEvent wheel(QPointF(10, 10), list->viewport()->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120),
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &wheel);
    EXPECT_EQ(t->rowRect(3).top(), 0);
}

TEST(Controls, SliderAndSegments) {
    Slider s;
    s.setMinimumValue(0);
    s.setMaximumValue(11);
    QSignalSpy moved(&s, &Slider::valueChanged);
    s.setValue(20);
    EXPECT_EQ(s.value(), 11);
    s.setValue(2.5);
    EXPECT_EQ(s.value(), 2.5);
    EXPECT_EQ(moved.count(), 0);
    s.track()->setValue(s.track()->maximum());  // a user's drag
    ASSERT_EQ(moved.count(), 1);
    EXPECT_DOUBLE_EQ(moved[0][0].toDouble(), 11.0);

    SegmentedControl seg({"a", "b", "c"});
    QSignalSpy tapped(&seg, &SegmentedControl::valueChanged);
    seg.setSelectedSegmentIndex(1);
    EXPECT_EQ(tapped.count(), 0);
    seg.segment(2)->click();
    EXPECT_EQ(seg.selectedSegmentIndex(), 2);
    seg.setMomentary(true);
    seg.segment(0)->click();
    EXPECT_EQ(seg.selectedSegmentIndex(), -1);
    EXPECT_FALSE(seg.segment(0)->isChecked());
    EXPECT_EQ(tapped.count(), 2);
}

// A ground of many colours, copied, so each pixel is the same however the
// paint is cut up.
struct ManyColourGround : QWidget {
    int shift = 0;
    void paintEvent(QPaintEvent*) override {
        QImage g(size(), QImage::Format_RGB32);
        for (int y = 0; y < g.height(); ++y)
            for (int x = 0; x < g.width(); ++x) g.setPixel(x, y, qRgb(150 + (x + shift) % 90, 230 - y, 120 + (x * 7 + y) % 100));
        QPainter(this).drawImage(0, 0, g);
    }
};

// Each step taken in turn on one widget painted again and again shows on
// its window as the steps up to it taken on one painted there once.
template <class Shown>
void paintedAgainAsMade(const std::vector<std::pair<const char*, std::function<void(Shown&)>>>& steps) {
    Shown kept;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&kept.ground));
    (void)kept.pixels();
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].first);
        steps[i].second(kept);
        kept.ground.update();
        Shown made;
        for (size_t k = 0; k <= i; ++k) steps[k].second(made);
        made.ground.update();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&made.ground));
        EXPECT_EQ(kept.pixels(), made.pixels());
    }
}

// A segment measured once answers again for what it shows now: a new
// title, font or icon measures as a segment made with it.
TEST(Controls, SegmentsMeasureWhatTheyShowNow) {
    QFont big = QApplication::font();
    big.setPixelSize(30);
    QPixmap dot(20, 40);
    dot.fill(Qt::red);
    // The first segment's hints, measured for the first time as made.
    const auto made = [&](const QString& title, bool large, bool icon) {
        SegmentedControl fresh({title, "b"});
        if (large) fresh.segment(0)->setFont(big);
        if (icon) {
            fresh.segment(0)->setIcon(QIcon(dot));
            fresh.segment(0)->setIconSize(dot.size());
        }
        return std::pair(fresh.segment(0)->sizeHint(), fresh.segment(0)->minimumSizeHint());
    };
    SegmentedControl seg({"a", "b"});
    QAbstractButton* s = seg.segment(0);
    const auto now = [&] { return std::pair(s->sizeHint(), s->minimumSizeHint()); };
    EXPECT_EQ(now(), made("a", false, false));
    s->setText("a much longer title");
    EXPECT_EQ(now(), made("a much longer title", false, false));
    s->setFont(big);
    EXPECT_EQ(now(), made("a much longer title", true, false));
    s->setIcon(QIcon(dot));
    s->setIconSize(dot.size());
    EXPECT_EQ(now(), made("a much longer title", true, true));
    EXPECT_GT(now().first.width(), made("a", false, false).first.width());
}

// A segmented control on a ground of many colours, painted again as it was,
// in another state or look, with other titles or on another ground, shows
// on its window as a new one painted there for the first time.
TEST(Controls, SegmentsPaintedAgainShowAsNewOnes) {
    struct Shown {
        ManyColourGround ground;
        SegmentedControl* seg = new SegmentedControl({"10µ", "20µ", "1m", "AUTO"}, &ground);
        Shown() {
            ground.resize(360, 60);
            seg->setGeometry(12, 14, 330, 24);
            ground.show();
        }
        QImage pixels() {
            for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
            auto* image = dynamic_cast<QImage*>(ground.backingStore()->paintDevice());
            return image ? image->copy(seg->geometry()) : QImage();
        }
    };
    SegmentedControl::Look other;
    other.tint = QColor(255, 149, 0);
    other.dividers = false;
    const std::vector<std::pair<const char*, std::function<void(Shown&)>>> steps = {
        {"as it was", [](Shown&) {}},
        {"another selected", [](Shown& s) { s.seg->setSelectedSegmentIndex(2); }},
        {"another look", [&](Shown& s) { s.seg->setLook(other); }},
        {"other titles", [](Shown& s) { s.seg->setTitles({"lin", "log"}); }},
        {"another ground", [](Shown& s) { s.ground.shift = 40; }},
        {"disabled", [](Shown& s) { s.seg->setSegmentEnabled(1, false); }},
    };
    paintedAgainAsMade<Shown>(steps);
}

// Built ahead of its showing, a segmented control paints its segments on the
// ground they will stand on as it hides: shown then, as built or after a
// change of state or ground, it shows as a new one painted there.
TEST(Controls, SegmentsBuiltAheadShowAsNewOnes) {
    // The window shows before the control does, as a host's does.
    struct Shown {
        ManyColourGround ground;
        SegmentedControl* seg = nullptr;
        explicit Shown(bool ahead) {
            ground.resize(360, 60);
            ground.show();
            if (!QTest::qWaitForWindowExposed(&ground)) return;
            QCoreApplication::processEvents();
            seg = new SegmentedControl({"10µ", "20µ", "1m", "AUTO"}, &ground);
            seg->setGeometry(12, 14, 330, 24);
            seg->setSelectedSegmentIndex(1);
            if (ahead) {
                seg->setUpdatesEnabled(false);
                seg->show();
                seg->hide();
                seg->setUpdatesEnabled(true);
            }
        }
        QImage pixels() {
            seg->show();
            ground.update();
            for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
            auto* image = dynamic_cast<QImage*>(ground.backingStore()->paintDevice());
            return image ? image->copy(seg->geometry()) : QImage();
        }
    };
    const std::vector<std::pair<const char*, std::function<void(Shown&)>>> changes = {
        {"as built", [](Shown&) {}},
        {"another selected", [](Shown& s) { s.seg->setSelectedSegmentIndex(3); }},
        {"another ground", [](Shown& s) { s.ground.shift = 40; }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Shown ahead(true), made(false);
        change(ahead);
        change(made);
        EXPECT_EQ(ahead.pixels(), made.pixels());
    }
}

// Widgets of one kind hiding ahead of their showing are each given, near the
// others (sharing one ground painted for the first) or far from them, in a
// container that paints or one that does not, the ground the window shows
// under them once they show.
TEST(Controls, GroundsAheadAreWhatTheWindowShowsUnderThem) {
    struct Probe : QWidget {
        using QWidget::QWidget;
        std::optional<QImage> ahead;
        void hideEvent(QHideEvent* e) override {
            QWidget::hideEvent(e);
            if (hiddenAheadOfShowing(this)) ahead = groundAhead(this);
        }
    };
    ManyColourGround ground;
    ground.resize(400, 300);
    ground.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ground));
    QCoreApplication::processEvents();
    // Places on the screen (null) or in a painted container on it.
    const auto check = [&](const std::vector<std::pair<bool, QRect>>& places) {
        auto* screen = new QWidget(&ground);
        screen->setGeometry(0, 0, 400, 300);
        auto* painted = new QWidget(screen);
        painted->setAutoFillBackground(true);
        QPalette pal = painted->palette();
        pal.setColor(QPalette::Window, QColor(40, 90, 160));
        painted->setPalette(pal);
        painted->setGeometry(200, 150, 180, 130);
        std::vector<Probe*> probes;
        for (const auto& [inPainted, r] : places) {
            probes.push_back(new Probe(inPainted ? painted : screen));
            probes.back()->setGeometry(r);
        }
        screen->setUpdatesEnabled(false);
        screen->show();
        screen->hide();
        screen->setUpdatesEnabled(true);
        screen->show();
        ground.update();
        for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
        auto* image = dynamic_cast<QImage*>(ground.backingStore()->paintDevice());
        ASSERT_NE(image, nullptr);
        for (size_t i = 0; i < probes.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(probes[i]->ahead.has_value());
            EXPECT_EQ(*probes[i]->ahead, image->copy(QRect(probes[i]->mapTo(&ground, QPoint()), probes[i]->size())));
        }
        delete screen;
    };
    check({{false, {10, 10, 100, 20}}, {false, {10, 40, 100, 20}}, {false, {10, 250, 60, 20}},
           {true, {5, 5, 80, 20}}, {true, {5, 40, 80, 20}}, {true, {95, 12, 80, 30}}});
    // All of them in the painted container, which paints on what is below it.
    check({{true, {5, 5, 80, 20}}, {true, {95, 90, 80, 30}}});
}

// A button on a ground of many colours, painted again as it was, checked,
// disabled, with another title or on another ground, shows on its window as
// a new one painted there for the first time.
TEST(Controls, AGroundKeptButtonPaintedAgainShowsAsANewOne) {
    struct Shown {
        ManyColourGround ground;
        GroundKeptButton* button = new GroundKeptButton(QStringLiteral("21 kHz"), &ground);
        Shown() {
            ground.resize(200, 60);
            button->setGeometry(12, 14, 160, 30);
            button->setCheckable(true);
            ground.show();
        }
        QImage pixels() {
            for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
            auto* image = dynamic_cast<QImage*>(ground.backingStore()->paintDevice());
            return image ? image->copy(button->geometry()) : QImage();
        }
    };
    const std::vector<std::pair<const char*, std::function<void(Shown&)>>> steps = {
        {"as it was", [](Shown&) {}},
        {"checked", [](Shown& s) { s.button->setChecked(true); }},
        {"another title", [](Shown& s) { s.button->setText(QStringLiteral("1 Hz")); }},
        {"another ground", [](Shown& s) { s.ground.shift = 40; }},
        {"disabled", [](Shown& s) { s.button->setEnabled(false); }},
    };
    paintedAgainAsMade<Shown>(steps);
}

// A tile of its own sheet keeping two looks, with a title over it, on a
// ground of many colours: chosen, left and chosen again, restyled, resized,
// retitled, under a sheet set above it or one that reads a property, shows
// on its window as a new one painted there for the first time.
TEST(Controls, GroundKeptTilesAndTitlesPaintedAgainShowAsNewOnes) {
    struct Shown {
        ManyColourGround ground;
        GroundKeptButton* tile = new GroundKeptButton(&ground);
        GroundKeptLabel* title = new GroundKeptLabel(QStringLiteral("Sine"), 2, &ground);
        Shown() {
            ground.resize(200, 130);
            tile->keepLooks(2);
            tile->setGeometry(10, 10, 148, 100);
            tile->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: 1px solid rgb(128,128,128);"
                                               " border-radius: 10px; } QPushButton:flat { border: 1px solid rgb(0,0,255); }"));
            title->setGeometry(10, 85, 148, 20);
            title->setAlignment(Qt::AlignCenter);
            title->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
            ground.show();
        }
        QImage pixels() {
            for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
            auto* image = dynamic_cast<QImage*>(ground.backingStore()->paintDevice());
            return image ? image->copy(tile->geometry()) : QImage();
        }
    };
    const auto choose = [](Shown& s, bool chosen) {
        s.tile->setFlat(chosen);
        s.title->update();
    };
    const std::vector<std::pair<const char*, std::function<void(Shown&)>>> steps = {
        {"as it was", [](Shown&) {}},
        {"chosen", [&](Shown& s) { choose(s, true); }},
        {"left", [&](Shown& s) { choose(s, false); }},
        {"chosen again", [&](Shown& s) { choose(s, true); }},
        {"restyled", [](Shown& s) { s.tile->setStyleSheet(QStringLiteral("QPushButton { border: 2px solid rgb(200,0,0); }")); }},
        {"resized", [](Shown& s) { s.tile->resize(120, 90); }},
        {"retitled", [](Shown& s) { s.title->setText(QStringLiteral("Sinus")); }},
        {"another font", [](Shown& s) { s.title->setFont(QFont(s.title->font().family(), 15)); }},
        {"another ground", [](Shown& s) { s.ground.shift = 40; }},
        {"a sheet above", [](Shown& s) { s.ground.setStyleSheet(QStringLiteral("QLabel { border: 2px solid rgb(0,140,0); } QPushButton { background: rgb(250,250,0); }")); }},
        {"no sheet above", [](Shown& s) { s.ground.setStyleSheet(QString()); }},
        {"a sheet that reads a property",
         [](Shown& s) {
             s.tile->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid gray; } QPushButton[chosen=\"true\"] { border: 3px solid blue; }"));
         }},
        {"the property set", [](Shown& s) {
             s.tile->setProperty("chosen", true);
             s.tile->style()->unpolish(s.tile);
             s.tile->style()->polish(s.tile);
             s.tile->update();
         }},
    };
    paintedAgainAsMade<Shown>(steps);
}

// The track paints as the style draws a slider: at either end, a step in,
// anywhere between, pressed, in two sizes, in the light and the dark
// palette, at one and two device pixels a point. Within a level of a
// channel: the groove and its highlight are put together before they are
// blended over what is under them, not one after the other.
TEST(Controls, SliderTrackPaintsAsTheStyleDrawsIt) {
    const auto worst = [](const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return 256;
        int w = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                w = std::max({w, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            }
        return w;
    };
    for (const qreal dpr : {1.0, 2.0})
    for (const bool dark : {false, true})
    for (const int width : {300, 121}) {
        SCOPED_TRACE(testing::Message() << (dark ? "dark " : "light ") << dpr << " " << width);
        Slider s;
        QSlider plain(Qt::Horizontal);
        QPalette pal = QApplication::palette();
        if (dark) {
            pal.setColor(QPalette::Window, QColor(30, 30, 30));
            pal.setColor(QPalette::Button, QColor(60, 60, 60));
            pal.setColor(QPalette::Highlight, QColor(10, 132, 255));
        }
        // The track stands on its window's ground; the stock slider is drawn over its own.
        s.setPalette(pal);
        plain.setPalette(pal);
        plain.setRange(s.track()->minimum(), s.track()->maximum());
        s.resize(width, 22);
        s.layout()->activate();
        ASSERT_EQ(s.track()->width(), width);
        plain.resize(s.track()->size());
        const auto grab = [dpr](QWidget* w) {
            QImage img(w->size() * dpr, QImage::Format_ARGB32_Premultiplied);
            img.setDevicePixelRatio(dpr);
            img.fill(QColor(200, 100, 50));
            w->render(&img, {}, {}, QWidget::DrawWindowBackground | QWidget::DrawChildren);
            return img;
        };
        const int top = plain.maximum();
        for (const int v : {0, 1, top / 4, top / 2 + 7, top - 1, top}) {
            SCOPED_TRACE(v);
            s.track()->setValue(v);
            plain.setValue(v);
            EXPECT_LE(worst(grab(s.track()), grab(&plain)), 1);
        }
        // Another track of the same look, which takes the first one's pictures.
        Slider twin;
        twin.setPalette(pal);
        twin.resize(width, 22);
        twin.layout()->activate();
        twin.track()->setValue(top / 3);
        plain.setValue(top / 3);
        EXPECT_LE(worst(grab(twin.track()), grab(&plain)), 1);
        // Pressed on its handle: drawn sunken.
        for (QSlider* t : {s.track(), &plain}) {
            t->setValue(t->maximum() / 3);
            QStyleOptionSlider o;
            o.initFrom(t);
            o.orientation = Qt::Horizontal;
            o.minimum = t->minimum();
            o.maximum = t->maximum();
            o.sliderPosition = o.sliderValue = t->value();
            QTest::mousePress(t, Qt::LeftButton, {}, t->style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, t).center());
        }
        EXPECT_TRUE(s.track()->isSliderDown());
        EXPECT_LE(worst(grab(s.track()), grab(&plain)), 1);
    }
}

// A shown slider moved to value after value, back and forth, by a step and
// across the track: the window shows what a grab of it draws, the columns
// repainted for each move included.
TEST(Controls, AMovedSliderShowsOnTheWindowAsAGrabDrawsIt) {
    QWidget window;
    window.resize(420, 60);
    auto* s = new Slider(&window);
    s->setGeometry(10, 10, 400, 24);
    s->setMinimumValue(1);
    s->setMaximumValue(21000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* pixels = dynamic_cast<QImage*>(window.backingStore()->paintDevice());
    ASSERT_TRUE(pixels);
    for (const double v : {10000.0, 21000.0, 10000.0, 10001.0, 1.0, 15000.0, 14990.0, 21000.0, 1.0}) {
        SCOPED_TRACE(v);
        s->setValue(v);
        for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
        EXPECT_EQ(pixels->copy(s->geometry()), s->grab().toImage().convertToFormat(pixels->format()));
    }
}

// Built ahead of its showing, a track takes its pictures as it hides: given
// another look or size before it shows, it paints as a track made with them.
TEST(Controls, ASliderBuiltAheadPaintsAsOneMadeAfter) {
    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Button, QColor(60, 60, 60));
    dark.setColor(QPalette::Highlight, QColor(10, 132, 255));
    for (const bool restyled : {false, true})
        for (const int width : {300, 240}) {
            SCOPED_TRACE(testing::Message() << restyled << " " << width);
            QWidget window;
            window.resize(320, 40);
            auto* s = new Slider(&window);
            s->setGeometry(0, 0, 300, 22);
            s->setValue(0.4);
            window.setUpdatesEnabled(false);
            window.show();
            window.hide();
            window.setUpdatesEnabled(true);
            if (restyled) s->setPalette(dark);
            s->resize(width, 22);
            s->layout()->activate();
            Slider made;
            if (restyled) made.setPalette(dark);
            made.resize(width, 22);
            made.layout()->activate();
            made.setValue(0.4);
            EXPECT_EQ(s->track()->grab().toImage(), made.track()->grab().toImage());
        }
}

TEST(ImageOps, InversionKeepsAlpha) {
    QImage img(3, 1, QImage::Format_ARGB32);
    img.setPixel(0, 0, qRgba(255, 255, 255, 255));
    img.setPixel(1, 0, qRgba(255, 0, 0, 255));
    img.setPixel(2, 0, qRgba(10, 20, 30, 0));
    img.setDevicePixelRatio(2);
    const QImage inv = ImageOps::invertedImage(img);
    EXPECT_EQ(inv.size(), img.size());
    EXPECT_EQ(inv.devicePixelRatio(), 2);
    EXPECT_EQ(inv.pixel(0, 0), qRgba(0, 0, 0, 255));
    EXPECT_EQ(inv.pixel(1, 0), qRgba(0, 255, 255, 255));
    EXPECT_EQ(qAlpha(inv.pixel(2, 0)), 0);

    const QImage half = ImageOps::invertedImage(ImageOps::filled(QColor(200, 100, 0, 128), {2, 2}));
    EXPECT_EQ(qAlpha(half.pixel(0, 0)), 128);
    EXPECT_NEAR(qRed(half.pixel(0, 0)), 55, 1);

    const QImage grey = ImageOps::grayScale(img);
    EXPECT_EQ(qAlpha(grey.pixel(2, 0)), 0);
    EXPECT_EQ(qRed(grey.pixel(1, 0)), qBlue(grey.pixel(1, 0)));

    const QImage white = ImageOps::whiteToTransparent(ImageOps::filled(Qt::white, {8, 8}));
    EXPECT_EQ(qAlpha(white.pixel(4, 4)), 0);
    const QImage filled = ImageOps::fillTransparency(img, Qt::black);
    EXPECT_EQ(filled.pixel(2, 0), qRgb(0, 0, 0));
    EXPECT_TRUE(ImageOps::reflection(img, 0).isNull());
    EXPECT_EQ(ImageOps::aspectFit(ImageOps::filled(Qt::red, {100, 50}), {200, 200}).size(), QSize(200, 100));
}

TEST(ZoomOverlay, DoubleClickTogglesAndSingleClickWaits) {
    Win win;
    QPointer<ZoomOverlay> z = new ZoomOverlay(ImageOps::filled(Qt::red, {100, 100}));
    z->showInView(&win.w);
    EXPECT_EQ(z->geometry(), win.w.rect());
    QTest::mouseDClick(z, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(z->zoomScale(), 2.0);
    z->setZoomScale(1.5);
    QTest::mouseDClick(z, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(z->zoomScale(), 1.0);
    z->setZoomScale(9);
    EXPECT_EQ(z->zoomScale(), 4.0);
    ScreenTimer::advance(QApplication::doubleClickInterval() + 100);
    EXPECT_FALSE(z->isClosing());  // the double clicks closed nothing
    QTest::mouseClick(z, Qt::LeftButton);
    ScreenTimer::advance(QApplication::doubleClickInterval() - 20);
    EXPECT_FALSE(z->isClosing());  // a second click may still come
    ScreenTimer::advance(40);
    EXPECT_TRUE(z->isClosing());
    ScreenTimer::advance(300);  // the fade out
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(z.isNull());
}

// Every page's zoom: over the window on a pad, handed to the phone's host on
// a phone, and nothing at all for a missing picture.
TEST(PageKit, ZoomGoesOverThePadWindowOrToThePhoneHost) {
    Win win;
    auto* page = new QWidget(&win.w);
    const DeviceProfile saved = DeviceProfile::current();
    int posted = 0;
    Observation seen = NotificationCenter::defaultCenter().observe(
        "genericZoomNotification", [&](const Notification&) { ++posted; });
    auto overlays = [&] { return win.w.findChildren<ZoomOverlay*>().size(); };
    const QImage picture = ImageOps::filled(Qt::red, {40, 40});
    for (Idiom idiom : {Idiom::Pad, Idiom::Phone}) {
        DeviceProfile p = saved;
        p.idiom = idiom;
        DeviceProfile::setCurrent(p);
        const auto shown = overlays();
        const int before = posted;
        PageKit::zoom(page, QImage());
        EXPECT_EQ(overlays(), shown);
        EXPECT_EQ(posted, before);
        PageKit::zoom(page, picture);
    }
    DeviceProfile::setCurrent(saved);
    EXPECT_EQ(overlays(), 1);  // the pad's, over the whole window
    EXPECT_EQ(win.w.findChild<ZoomOverlay*>()->geometry(), win.w.rect());
    EXPECT_EQ(posted, 1);  // the phone's
}

// An error text paints as the "color" sheet it replaced painted it: plain
// and rich, enabled and not, in a light and a dark palette, and under a page
// sheet that colours every label, set before the label is made or after.
TEST(PageKit, AnErrorTextPaintsAsItsOldSheet) {
    const QPalette light = QApplication::palette();
    QPalette dark(QColor(30, 30, 30), QColor(0, 0, 0));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    enum class PageSheet { None, Before, After };
    for (bool inDark : {false, true})
        for (PageSheet sheet : {PageSheet::None, PageSheet::Before, PageSheet::After})
            for (const char* text : {"Out of range", "<b>Out</b> of range"})
                for (bool enabled : {true, false}) {
                    SCOPED_TRACE(std::string(text) + (inDark ? " / dark" : "") + " / page sheet " +
                                 std::to_string(int(sheet)) + (enabled ? "" : " / disabled"));
                    QApplication::setPalette(inDark ? dark : light);
                    Win win;
                    auto* page = new QWidget(&win.w);
                    page->setGeometry(0, 0, 300, 100);
                    const QString pageSheet = QStringLiteral("QLabel { color: white; }");
                    if (sheet == PageSheet::Before) page->setStyleSheet(pageSheet);
                    QLabel shown(text, page), twin(text, page);
                    PageKit::showAsError(&shown);
                    twin.setStyleSheet("color: #d03030;");
                    for (QLabel* l : {&shown, &twin}) {
                        l->setGeometry(0, 0, 200, 30);
                        l->setEnabled(enabled);
                    }
                    page->show();
                    if (sheet == PageSheet::After) page->setStyleSheet(pageSheet);
                    EXPECT_EQ(shown.grab().toImage(), twin.grab().toImage());
                }
    QApplication::setPalette(light);
}

TEST(Animations, NothingFiresAfterItsOwnerIsGone) {
    int fired = 0;
    auto* owner = new QObject;
    Animations::chain(owner, {{0.0, [&] { ++fired; }}, {0.02, [&] { ++fired; }}});
    ScreenTimer::advance(Animations::kFrameMs);
    EXPECT_EQ(fired, 1);
    ScreenTimer::advance(20);
    EXPECT_EQ(fired, 2);
    Animations::chain(owner, {{0.02, [&] { ++fired; }}});
    delete owner;
    ScreenTimer::advance(60);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(Animations::clampInterval(0), Animations::kFrameMs);
    EXPECT_EQ(Animations::clampInterval(1e12), INT_MAX);
    EXPECT_EQ(Animations::clampInterval(std::nan("")), Animations::kFrameMs);
}

// Fades asked for faster than the event loop runs (one a key): each gives
// way to the next and only the last one runs to its end and reports.
TEST(Animations, FadesFasterThanTheLoopLeaveOneRunning) {
    QWidget w;
    int done = 0;
    for (int i = 0; i < 40; ++i) Animations::fade(&w, i % 2, 1 - i % 2, 0.5, [&] { ++done; });
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(w.graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->findChildren<QPropertyAnimation*>().size(), 1);
    ScreenTimer::advance(600);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(effect->opacity(), 0, 1e-9);  // the last one: 1 -> 0
}

// A fading picture is drawn at its opacity straight onto the page, without
// the label's own paint, and shows as under Qt's opacity effect: at any
// opacity, placed off the label's corner, after a new drawing mid-fade. A
// label with more than its pixmap (a part placed over it, disabled) is drawn
// by the effect as Qt draws it.
TEST(Animations, AFadingPictureShowsAsUnderQtsEffect) {
    const auto drawing = [](QColor ink) {
        QImage img(61, 37, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ink, 2.5));
        p.setBrush(QColor(30, 90, 200, 120));
        p.drawEllipse(QRectF(3.5, 2.25, 50, 31));
        p.drawLine(QPointF(0, 36), QPointF(60, 4));
        return img;
    };
    struct PaintsOfItsOwn : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override { return n += e->type() == QEvent::Paint, false; }
    };
    struct Case {
        const char* what;
        double opacity;
        std::function<void(QLabel&)> setUp, whileShown;
        bool straight;
    };
    const std::vector<Case> cases = {
        {"a quarter", 0.25, {}, {}, true},
        {"most of the way", 0.771, {}, {}, true},
        {"centred in a larger label", 0.5, [](QLabel& l) { l.setFixedSize(90, 60); }, {}, true},
        {"a new drawing mid-fade", 0.6, {},
         [&](QLabel& l) { static_cast<FitPicture&>(l).setImage(drawing(QColor(20, 160, 60))); }, true},
        {"with a part placed over it", 0.5,
         [](QLabel& l) {
             QPixmap lit(8, 8);
             lit.fill(QColor(250, 40, 40));
             auto* led = new QLabel;
             led->setPixmap(lit);
             led->setFixedSize(8, 8);
             static_cast<FitPicture&>(l).place(led, 0.5, 0.5);
         },
         {}, false},
        {"disabled", 0.5, [](QLabel& l) { l.setEnabled(false); }, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.setAutoFillBackground(true);
        window.setPalette(QColor(235, 225, 205));
        window.resize(220, 90);
        FitPicture* shown[2];
        for (int k = 0; k < 2; ++k) {
            shown[k] = new FitPicture(&window);
            shown[k]->setImage(drawing(QColor(180, 20, 20, 230)));
            shown[k]->setGeometry(7 + 105 * k, 11, 61, 37);
            if (c.setUp) c.setUp(*shown[k]);
        }
        auto* qts = new QGraphicsOpacityEffect(shown[1]);
        qts->setOpacity(c.opacity);
        shown[1]->setGraphicsEffect(qts);
        Animations::fade(shown[0], c.opacity, c.opacity, 0);
        PaintsOfItsOwn paints;
        shown[0]->installEventFilter(&paints);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        shownIn(window, &window);
        if (c.whileShown)
            for (FitPicture* p : shown) c.whileShown(*p);
        const QImage ours = shownIn(window, shown[0]);
        EXPECT_EQ(ours, shownIn(window, shown[1]));
        EXPECT_EQ(paints.n == 0, c.straight);
        EXPECT_NE(ours.pixel(shown[0]->drawnRect().center() - QPoint(10, 6)), window.palette().window().color().rgb());
    }
}

TEST(Animations, ACancelledChainRunsNothingMore) {
    int fired = 0;
    QObject owner;
    auto c = Animations::chain(&owner, {{0.0, [&] { ++fired; }}, {0.03, [&] { ++fired; }}});
    ScreenTimer::advance(Animations::kFrameMs);
    EXPECT_EQ(fired, 1);
    c.cancel();
    ScreenTimer::advance(80);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(c.cancelled());
}

TEST(ImageOpsTint, KeepsAlphaTakesTheColour) {
    QImage img(2, 1, QImage::Format_ARGB32);
    img.setPixel(0, 0, qRgba(10, 20, 30, 255));
    img.setPixel(1, 0, qRgba(200, 100, 0, 0));
    const QImage t = ImageOps::tinted(img, QColor(255, 0, 0));
    EXPECT_EQ(t.pixel(0, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(t.pixel(1, 0)), 0);
    EXPECT_TRUE(ImageOps::tinted(QImage(), Qt::red).isNull());
}

TEST(GlidingValue, ANewGlideStartsFromWhatIsShown) {
    QObject owner;
    std::vector<double> shown;
    ohm::GlidingValue v(&owner, [&](double x) { shown.push_back(x); }, 0);
    v.glideTo(100, 0.2);
    ScreenTimer::advance(64);
    const double mid = v.value();
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 100);
    v.glideTo(-50, 0.05);  // turns round where it is
    EXPECT_NEAR(v.value(), mid, 1e-9);
    EXPECT_TRUE(v.isGliding());
    ScreenTimer::advance(100);
    EXPECT_FALSE(v.isGliding());
    EXPECT_DOUBLE_EQ(v.value(), -50);
    for (size_t i = 1; i < shown.size(); ++i)
        if (shown[i - 1] <= mid && shown[i] > mid + 1) ADD_FAILURE() << "jumped back up to " << shown[i];
    v.jumpTo(7);
    EXPECT_DOUBLE_EQ(v.value(), 7);
}

// A label showing a picture has no text to tell one picture from another:
// its sizes follow the picture it shows, not one measured for another label
// of the same look or for its own earlier picture.
TEST(MeasuredLabel, PictureSizesFollowThePicture) {
    QPixmap wide(393, 72), narrow(340, 62);
    wide.fill(Qt::black);
    narrow.fill(Qt::black);
    MeasuredLabel a, b;
    a.setPixmap(wide);
    const QSize wideHint = a.sizeHint();
    a.setPixmap(narrow);
    QLabel plain;
    plain.setPixmap(narrow);
    EXPECT_EQ(a.sizeHint(), plain.sizeHint());
    EXPECT_EQ(a.minimumSizeHint(), plain.minimumSizeHint());
    EXPECT_NE(a.sizeHint(), wideHint);
    b.setPixmap(wide);
    EXPECT_EQ(b.sizeHint(), wideHint);
    b.setText("x");  // text again: measured and kept as before
    plain.setText("x");
    EXPECT_EQ(b.sizeHint(), plain.sizeHint());
}

// The kept sizes follow the label: a new text, font or sheet is measured
// afresh, and two labels of one look agree with a plain label's answers.
TEST(MeasuredLabel, SizesFollowTextFontAndSheet) {
    const QString shortText = "Threshold", longText = QString("Threshold and trigger at two thirds of the supply. ").repeated(8);
    QLabel plain(longText);
    plain.setWordWrap(true);
    WrapLabel a(longText), b(longText);
    EXPECT_EQ(a.sizeHint(), plain.sizeHint());
    EXPECT_EQ(a.minimumSizeHint(), plain.minimumSizeHint());
    for (int w : {120, 300, 600}) {
        EXPECT_EQ(a.heightForWidth(w), plain.heightForWidth(w)) << w;
        EXPECT_EQ(b.heightForWidth(w), a.heightForWidth(w)) << w;
    }
    const int tall = a.heightForWidth(200);
    a.setText(shortText);
    EXPECT_LT(a.heightForWidth(200), tall);
    a.setText(longText);
    QFont big = a.font();
    big.setPixelSize(big.pixelSize() > 0 ? big.pixelSize() * 2 : 30);
    a.setFont(big);
    EXPECT_GT(a.heightForWidth(200), tall);
    b.setStyleSheet("font-size: 30px;");
    b.ensurePolished();
    EXPECT_GT(b.heightForWidth(200), tall);
    // The hints asked again of one label after each change are a plain
    // label's after the same change.
    QLabel twin(longText);
    twin.setWordWrap(true);
    WrapLabel c(longText);
    const std::vector<std::function<void(QLabel&)>> changes = {
        [&](QLabel& l) { l.setText(shortText); },
        [&](QLabel& l) { l.setFont(big); },
        [&](QLabel& l) { l.setMargin(6); },
        [&](QLabel& l) { l.setStyleSheet("font-size: 9px;"); },
        [&](QLabel& l) { l.setText(longText); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(c.sizeHint(), twin.sizeHint()) << i;
        EXPECT_EQ(c.minimumSizeHint(), twin.minimumSizeHint()) << i;
        changes[i](c);
        changes[i](twin);
        c.ensurePolished();
        twin.ensurePolished();
        EXPECT_EQ(c.sizeHint(), twin.sizeHint()) << i;
        EXPECT_EQ(c.minimumSizeHint(), twin.minimumSizeHint()) << i;
    }
}

// Rows in a group widget stand where the same rows in a layout of the page
// would, shown or all hidden (no room, no spacing, over nothing then).
TEST(PageKit, AGroupStandsAsItsLayoutWould) {
    struct Page {
        QWidget w;
        QLabel* above;
        QLabel* below;
        QWidget* group = nullptr;
        std::vector<QLineEdit*> rows;
        explicit Page(bool grouped) {
            auto* v = new QVBoxLayout(&w);
            v->setSpacing(10);
            above = new QLabel(QStringLiteral("above"), &w);
            below = new QLabel(QStringLiteral("below"), &w);
            v->addWidget(above);
            if (grouped) group = new QWidget(&w);
            QWidget* parent = grouped ? group : &w;
            auto* grid = grouped ? new QGridLayout(group) : new QGridLayout;
            if (grouped) {
                grid->setContentsMargins(0, 0, 0, 0);
                grid->setVerticalSpacing(v->spacing());
            }
            for (int r = 0; r < 3; ++r) {
                rows.push_back(new QLineEdit(parent));
                grid->addWidget(rows.back(), r, 1);
            }
            if (grouped) PageKit::addGroup(v, group);
            else v->addLayout(grid);
            v->addWidget(below);
            v->addStretch(1);
            w.resize(300, 400);
            w.show();
        }
        void showRows(bool on) {
            for (QLineEdit* e : rows) e->setVisible(on);
        }
    };
    Page nested(false), grouped(true);
    const auto settled = [] { QCoreApplication::processEvents(); QCoreApplication::sendPostedEvents(); };
    const auto alike = [&](const char* what) {
        settled();
        EXPECT_EQ(grouped.below->geometry(), nested.below->geometry()) << what;
        for (size_t r = 0; r < 3; ++r) {
            if (!nested.rows[r]->isVisible()) continue;
            EXPECT_EQ(grouped.rows[r]->mapTo(&grouped.w, QPoint()), nested.rows[r]->mapTo(&nested.w, QPoint())) << what;
        }
    };
    alike("shown");
    nested.showRows(false);
    grouped.showRows(false);
    alike("hidden");
    EXPECT_TRUE(grouped.group->geometry().isEmpty());
    EXPECT_FALSE(grouped.group->geometry().intersects(grouped.above->geometry()));
    nested.rows[1]->show();
    grouped.rows[1]->show();
    alike("one shown again");
}

// A new text lays the page out only when it changes what the layout asks:
// a unit within the button's minimum width paints and moves nothing, a text
// that needs more room (or less) gets it, as with setText.
TEST(PageKit, TextInPlaceLaysOutOnlyForNewSizes) {
    QWidget window;
    auto* page = new QWidget(&window);
    auto* grid = new QGridLayout(page);
    auto* caption = new MeasuredLabel(QStringLiteral("Resistance"), page);
    auto* unit = new QPushButton(QStringLiteral("Ω"), page);
    unit->setMinimumWidth(72);
    grid->addWidget(caption, 0, 0);
    grid->addWidget(new QLineEdit(page), 0, 1);
    grid->addWidget(unit, 0, 2);
    auto* value = new QLabel(QStringLiteral("4.71 kΩ"), page);
    grid->addWidget(value, 1, 0);
    page->resize(800, 60);
    window.resize(800, 60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    struct Requests : QObject {
        int laid = 0, painted = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            laid += e->type() == QEvent::LayoutRequest;
            painted += e->type() == QEvent::Paint;
            return false;
        }
    } page_, button;
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    page->installEventFilter(&page_);
    unit->installEventFilter(&button);
    const auto settle = [] {
        QApplication::processEvents();
        QApplication::sendPostedEvents();
        QApplication::sendPostedEvents();
    };
    const QRect unitAt = unit->geometry();
    PageKit::setTextInPlace(unit, QStringLiteral("kΩ"));
    settle();
    EXPECT_EQ(unit->text(), QStringLiteral("kΩ"));
    EXPECT_EQ(page_.laid, 0);
    EXPECT_GE(button.painted, 1);
    EXPECT_EQ(unit->geometry(), unitAt);

    // Wider than the minimum: the column widens for it, and narrows again.
    PageKit::setTextInPlace(unit, QStringLiteral("kΩ per square metre"));
    settle();
    EXPECT_GE(page_.laid, 1);
    EXPECT_GE(unit->width(), unit->sizeHint().width());
    PageKit::setTextInPlace(unit, QStringLiteral("Ω"));
    settle();
    EXPECT_EQ(unit->geometry(), unitAt);

    // A plain label: the same width of digits stays, a longer text gets room.
    const QRect valueAt = value->geometry();
    page_.laid = 0;
    PageKit::setTextInPlace(value, QStringLiteral("5.68 kΩ"));
    settle();
    EXPECT_EQ(page_.laid, 0);
    EXPECT_EQ(value->geometry(), valueAt);
    PageKit::setTextInPlace(value, QStringLiteral("5.68 kΩ at the top of its range"));
    settle();
    EXPECT_GE(page_.laid, 1);
    EXPECT_GE(value->width(), value->sizeHint().width());

    const int captionWidth = caption->width();
    PageKit::setTextInPlace(caption, QStringLiteral("Resistance of the trace at its temperature"));
    settle();
    EXPECT_GT(caption->width(), captionWidth);
    EXPECT_GE(caption->width(), caption->sizeHint().width());

    // Hidden, the text is set all the same and sized once shown.
    unit->hide();
    PageKit::setTextInPlace(unit, QStringLiteral("kΩ per square metre"));
    unit->show();
    settle();
    EXPECT_EQ(unit->text(), QStringLiteral("kΩ per square metre"));
    EXPECT_GE(unit->width(), unit->sizeHint().width());
}

// One icon for another of another picture size leaves a push button's size
// and its page's layout; an icon coming or going gets the button its new size.
TEST(PageKit, IconInPlaceLaysOutOnlyForANewSize) {
    QWidget page;
    auto* row = new QHBoxLayout(&page);
    auto* button = new QPushButton(&page);
    row->addWidget(button);
    row->addStretch();
    const auto icon = [](int side) {
        QPixmap p(side, side);
        p.fill(Qt::red);
        return QIcon(p);
    };
    button->setIcon(icon(16));
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    test::LayoutRequests laid;
    QApplication::sendPostedEvents();
    page.installEventFilter(&laid);
    const QSize hint = button->sizeHint();
    const QRect at = button->geometry();
    const QIcon big = icon(64);
    PageKit::setIconInPlace(button, big);
    QApplication::sendPostedEvents();
    EXPECT_EQ(button->icon().cacheKey(), big.cacheKey());
    EXPECT_EQ(laid.laid, 0);
    EXPECT_EQ(button->geometry(), at);
    EXPECT_EQ(button->sizeHint(), hint);  // the premise: the picture's size is not the button's

    PageKit::setIconInPlace(button, QIcon());
    QApplication::sendPostedEvents();
    EXPECT_GE(laid.laid, 1);
    EXPECT_NE(button->sizeHint(), hint);
    laid.laid = 0;
    PageKit::setIconInPlace(button, big);
    QApplication::sendPostedEvents();
    EXPECT_GE(laid.laid, 1);
    EXPECT_EQ(button->sizeHint(), hint);
}

// A wrapped text keeps its place while its lines do (other digits of the
// same width), and gets the height of a line more when it needs one.
TEST(PageKit, WrappedTextInPlaceLaysOutForAnotherHeight) {
    QWidget page;
    auto* grid = new QGridLayout(&page);
    auto* line = new WrapLabel(QStringLiteral("Outside the charts above 1234 A: the value is an estimate."), &page);
    grid->addWidget(line, 0, 0);
    grid->addWidget(new QLineEdit(&page), 1, 0);
    grid->setRowStretch(2, 1);
    page.resize(300, 200);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    test::LayoutRequests requests;
    page.installEventFilter(&requests);
    const auto settle = [] {
        QApplication::processEvents();
        QApplication::sendPostedEvents();
        QApplication::sendPostedEvents();
    };
    const QRect at = line->geometry();
    PageKit::setTextInPlace(line, QStringLiteral("Outside the charts above 4321 A: the value is an estimate."));
    settle();
    EXPECT_EQ(requests.laid, 0);
    EXPECT_EQ(line->geometry(), at);

    PageKit::setTextInPlace(line, QStringLiteral("Outside the charts above 4321 A: the value is an estimate, and the "
                                                 "wider the trace, the more it may differ from a measured one."));
    settle();
    EXPECT_GE(requests.laid, 1);
    EXPECT_GT(line->height(), at.height());
    EXPECT_GE(line->height(), line->heightForWidth(line->width()));
}

// A button whose sheet draws its frame paints as the plain button does, in
// every state it goes through in turn (the kept frame follows it) and after
// a new sheet, with titles coming back and a new font: at most a level apart
// where the frame's edge is blended.
TEST(KeptFrameButton, PaintsAsThePlainButton) {
    QWidget ground;
    ground.setAutoFillBackground(true);
    QPalette pal = ground.palette();
    pal.setColor(QPalette::Window, QColor(90, 120, 150));
    ground.setPalette(pal);
    ground.resize(200, 40);
    auto* kept = new KeptFrameButton(QStringLiteral("kΩ"), &ground);
    auto* plain = new QPushButton(QStringLiteral("kΩ"), &ground);
    kept->setGeometry(4, 4, 72, 25);
    plain->setGeometry(100, 4, 72, 25);
    const auto look = [&](const QString& sheet) {
        for (QPushButton* b : {static_cast<QPushButton*>(kept), plain}) PageKit::setSheet(b, sheet);
    };
    look(QStringLiteral("QAbstractButton { background: transparent; color: #0000ff; border: 1px solid #555555;"
                        " border-radius: 6px; } QAbstractButton:pressed { background: rgba(255,255,255,0.35); }"));
    const auto same = [&](const char* what) {
        const QImage all = ohm::straightAlpha(ground.grab().toImage());
        const QImage a = all.copy(kept->geometry()), b = all.copy(plain->geometry());
        int worst = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                  std::abs(qBlue(p) - qBlue(q))});
            }
        EXPECT_LE(worst, 1) << what;
    };
    same("as made");
    for (QPushButton* b : {static_cast<QPushButton*>(kept), plain}) b->setDown(true);
    same("pressed");
    for (QPushButton* b : {static_cast<QPushButton*>(kept), plain}) {
        b->setDown(false);
        b->setText(QStringLiteral("MΩ"));
    }
    same("new title");
    // What the button shows by, set without an event to it.
    for (QPushButton* b : {static_cast<QPushButton*>(kept), plain}) {
        b->setCheckable(true);
        b->setChecked(true);
    }
    same("checked");
    for (QPushButton* b : {static_cast<QPushButton*>(kept), plain}) b->setChecked(false);
    same("no longer checked");
    for (QPushButton* b : {static_cast<QPushButton*>(kept), plain}) b->setDefault(true);
    same("a default");
    for (QPushButton* b : {static_cast<QPushButton*>(kept), plain}) b->setDefault(false);
    for (QPushButton* b : {static_cast<QPushButton*>(kept), plain}) b->setFlat(true);
    same("flat");
    for (QPushButton* b : {static_cast<QPushButton*>(kept), plain}) b->setFlat(false);
    same("framed again");
    for (QPushButton* b : {static_cast<QPushButton*>(kept), plain}) b->setEnabled(false);
    same("disabled");
    look(QStringLiteral("QAbstractButton { background: black; color: white; border: 1px solid #aaaaaa; border-radius: 5px; }"));
    same("another sheet");
    for (QPushButton* b : {static_cast<QPushButton*>(kept), plain}) b->resize(90, 30);
    same("resized");
    // Hidden with what holds them, changed and shown again, as on a screen
    // chosen again.
    const auto shownAgain = [&](const char* what, const std::function<void(QPushButton*)>& change) {
        ground.show();
        ground.hide();
        for (QPushButton* b : {static_cast<QPushButton*>(kept), plain}) change(b);
        ground.show();
        same(what);
    };
    shownAgain("shown again, resized and enabled", [](QPushButton* b) {
        b->resize(80, 28);
        b->setEnabled(true);
    });
    shownAgain("shown again, disabled", [](QPushButton* b) {
        b->setEnabled(false);
        b->resize(90, 30);
    });
    for (QPushButton* b : {static_cast<QPushButton*>(kept), plain}) {
        b->setEnabled(true);
        b->setText(QStringLiteral("µF"));
    }
    same("enabled under another sheet");
    // Titles shown before come back from their kept lines; a new font lays them out anew.
    for (const char* t : {"kΩ", "µF", "kΩ", "Ω"}) {
        for (QPushButton* b : {static_cast<QPushButton*>(kept), plain}) b->setText(QString::fromUtf8(t));
        same(t);
    }
    QFont larger = kept->font();
    larger.setPointSizeF(larger.pointSizeF() + 3);
    for (QPushButton* b : {static_cast<QPushButton*>(kept), plain}) b->setFont(larger);
    same("a larger font, a title shown before");
    // Its frame composed over the ground follows a new ground, and one it
    // no longer knows (a widget below it).
    look(QStringLiteral("QAbstractButton { background: transparent; color: #0000ff; border: 1px solid #555555;"
                        " border-radius: 6px; }"));
    pal.setColor(QPalette::Window, QColor(230, 40, 60));
    ground.setPalette(pal);
    same("a new ground");
    auto* below = new QWidget(&ground);
    below->setAutoFillBackground(true);
    QPalette green = below->palette();
    green.setColor(QPalette::Window, QColor(20, 200, 40));
    below->setPalette(green);
    below->setGeometry(0, 0, 200, 40);
    below->lower();
    below->show();
    same("over another widget");
    // The plain style's frame is kept too.
    look(QString());
    same("the plain style over another widget");
    below->hide();
    same("the plain style");
    shownAgain("the plain style shown again, flat, a new title", [](QPushButton* b) {
        b->setFlat(true);
        b->setText(QStringLiteral("nF"));
    });
    shownAgain("the plain style shown again, framed", [](QPushButton* b) { b->setFlat(false); });
    for (QPushButton* b : {static_cast<QPushButton*>(kept), plain}) b->setText(QStringLiteral("1"));
    same("the plain style, a new title");
    for (QPushButton* b : {static_cast<QPushButton*>(kept), plain}) b->setDefault(true);
    same("the plain style, a default");
    for (QPushButton* b : {static_cast<QPushButton*>(kept), plain}) b->setDefault(false);
    same("the plain style, no default");
    for (QPushButton* b : {static_cast<QPushButton*>(kept), plain}) b->setChecked(true);
    same("the plain style, checked");
    for (QPushButton* b : {static_cast<QPushButton*>(kept), plain}) b->setChecked(false);
    same("the plain style, no longer checked");
    // Pressed in the paint that finds a widget below it.
    below->show();
    for (QPushButton* b : {static_cast<QPushButton*>(kept), plain}) b->setDown(true);
    same("pressed over another widget");
}

// A button that never had a sheet draws its titles itself, as the plain
// style draws them: flat and framed, titles coming and going.
TEST(KeptFrameButton, PaintsAsThePlainButtonWithoutASheet) {
    QWidget ground;
    ground.setAutoFillBackground(true);
    ground.resize(320, 60);
    auto* kept = new KeptFrameButton(&ground);
    auto* plain = new QPushButton(&ground);
    kept->setGeometry(4, 4, 300, 22);
    plain->setGeometry(4, 32, 300, 22);
    const auto same = [&](const char* what) {
        const QImage all = ohm::straightAlpha(ground.grab().toImage());
        EXPECT_EQ(all.copy(kept->geometry()), all.copy(plain->geometry())) << what;
    };
    for (bool flat : {true, false})
        for (const char* t : {"Air: 343.21 m/s", "Water: 1484.0 m/s", "Air: 343.21 m/s"}) {
            for (QPushButton* b : {static_cast<QPushButton*>(kept), plain}) {
                b->setFlat(flat);
                b->setText(QString::fromUtf8(t));
            }
            same(t);
        }
}

// A new title set in place paints as a whole repaint does: on wide buttons,
// flat and framed, and a unit button under a sheet, for titles growing,
// shrinking, going, coming and ones the style draws.
TEST(KeptFrameButton, ANewTitleInPlaceShowsAsAWholeRepaint) {
    QWidget window;
    window.resize(640, 140);
    auto* flat = new KeptFrameButton(&window);
    flat->setFlat(true);
    flat->setGeometry(10, 10, 600, 22);
    auto* framed = new KeptFrameButton(&window);
    framed->setGeometry(10, 40, 600, 26);
    auto* unit = new KeptFrameButton(&window);
    unit->setGeometry(10, 80, 72, 25);
    PageKit::setSheet(unit, QStringLiteral("QAbstractButton { background: transparent; color: #0000ff; border: 1px solid "
                                           "#555555; border-radius: 6px; }"));
    window.show();
    for (KeptFrameButton* b : {flat, framed, unit}) {
        SCOPED_TRACE(b->width());
        for (const char* t : {"Air: 343.21 m/s", "Air: 436.49 m/s", "Air: 1436.49 m/s", "Air: 3.2 m/s", "Water: 1484.0 m/s",
                              "", "kΩ", "&Save", "Ω", "fj", "µF"})
            expectInPlaceAsWhole(window, b, t, true);
    }
}

// A title set in place while its button is scrolled out of the page's view
// shows, once scrolled back, as a whole repaint does.
TEST(KeptFrameButton, ANewTitleOutOfViewShowsOnceScrolledBack) {
    QWidget window;
    window.resize(200, 100);
    auto* area = new QScrollArea(&window);
    area->setGeometry(0, 0, 200, 100);
    auto* page = new QWidget;
    page->resize(180, 400);
    auto* unit = new KeptFrameButton(page);
    unit->setGeometry(10, 300, 72, 25);
    unit->setText(QStringLiteral("Ω"));
    area->setWidget(page);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QScrollBar* bar = area->verticalScrollBar();
    for (const char* t : {"kΩ", "", "MΩ"}) {
        bar->setValue(0);
        shownIn(window, area);
        PageKit::setTextInPlace(unit, QString::fromUtf8(t));
        bar->setValue(bar->maximum());
        const QImage shown = shownIn(window, unit);
        unit->repaint();
        EXPECT_EQ(shown, shownIn(window, unit)) << t;
    }
}

// Where a title inks is the same whether the button has painted itself (its
// contents rect then kept) or not, for a sheet and the plain style.
TEST(KeptFrameButton, ItsTitleInksAlikeBeforeAndAfterAPaint) {
    for (const bool sheet : {true, false}) {
        SCOPED_TRACE(sheet);
        QWidget window;
        window.resize(200, 60);
        auto* unit = new KeptFrameButton(QStringLiteral("kΩ"), &window);
        if (sheet)
            PageKit::setSheet(unit, QStringLiteral("QAbstractButton { background: transparent; color: #0000ff; border: 1px "
                                                   "solid #555555; border-radius: 6px; }"));
        unit->setGeometry(10, 10, 72, 25);
        unit->setFocusPolicy(Qt::NoFocus);  // a focused button draws its title through the style
        std::vector<std::optional<QRect>> before;
        const QStringList titles{QStringLiteral("µF"), QStringLiteral("Ω"), QString(), QStringLiteral("MHz")};
        for (const QString& t : titles) before.push_back(unit->titleInk(t));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        unit->repaint();
        for (int i = 0; i < titles.size(); ++i) EXPECT_EQ(unit->titleInk(titles[i]), before[size_t(i)]) << titles[i].toStdString();
        EXPECT_TRUE(before[0].has_value() && !before[0]->isEmpty());
    }
}

// A page's result, unit button and value labels shown on its window paint
// straight into the window's pixels: the very pixels a grab of the page
// draws through a painter, text after text, in the light look and the dark.
TEST(KeptFrameButton, TheWindowShowsWhatAGrabDraws) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        QWidget window;
        window.resize(420, 110);
        QPalette pal = window.palette();
        pal.setColor(QPalette::Window, dark ? QColor(28, 28, 30) : QColor(242, 242, 247));
        pal.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
        window.setPalette(pal);
        auto* page = new QWidget(&window);  // a plain container, as a screen's page
        page->setGeometry(window.rect());
        auto* field = new TextField(page);
        field->setResultField(true);
        field->setFrameSheet(dark ? "QLineEdit { border: 1px solid rgb(90,90,90); border-radius: 5px; background: black; color: white; }"
                                  : "QLineEdit { border: 1px solid rgb(85,85,85); border-radius: 5px; background: white; }",
                             1);
        field->setGeometry(10, 10, 200, 24);
        auto* unit = new KeptFrameButton(QStringLiteral("kΩ"), page);
        PageKit::setSheet(unit, QStringLiteral("QAbstractButton { background: transparent; color: #0a84ff; border: 1px solid "
                                               "#555555; border-radius: 6px; }"));
        unit->setGeometry(220, 10, 72, 25);
        auto* label = new MeasuredLabel(page);
        label->setGeometry(10, 50, 300, 20);
        auto* rich = new MeasuredLabel(page);  // a value's label with a subscript
        rich->setGeometry(10, 75, 300, 24);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        auto* pixels = dynamic_cast<QImage*>(window.backingStore()->paintDevice());
        ASSERT_TRUE(pixels);
        // Enough texts for the font's glyphs to be trusted and blended.
        const char* values[] = {"4.7", "330.0", "12345.678", "0.305", "1.08", "-12.5", "8.61", "47.11", "3.3", "9"};
        int k = 0;
        for (const char* v : values) {
            SCOPED_TRACE(v);
            field->setText(QString::fromUtf8(v));
            PageKit::setTextInPlace(unit, ++k % 2 ? QStringLiteral("Ω") : QStringLiteral("kΩ"));
            PageKit::setTextInPlace(label, QStringLiteral("R = %1 kΩ").arg(QString::fromUtf8(v)));
            PageKit::setTextInPlace(rich, QStringLiteral("U<sub>REF</sub> = %1 V").arg(QString::fromUtf8(v)));
            for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
            EXPECT_EQ(pixels->copy(page->geometry()), page->grab().toImage().convertToFormat(pixels->format()));
        }
        // The page's ground no longer one known colour, then that colour
        // changed: the labels show over what the page paints then.
        for (const char* sheet : {"background: rgb(200, 120, 40);", ""}) {
            SCOPED_TRACE(sheet);
            page->setStyleSheet(QString::fromUtf8(sheet));
            if (!*sheet) {
                pal.setColor(QPalette::Window, dark ? QColor(60, 20, 20) : QColor(220, 250, 220));
                window.setPalette(pal);
            }
            PageKit::setTextInPlace(label, QStringLiteral("R = 1 kΩ"));
            for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
            EXPECT_EQ(pixels->copy(page->geometry()), page->grab().toImage().convertToFormat(pixels->format()));
        }
    }
}

// Repaints asked while a RepaintsInOrder lives wait for its end, then go to
// Qt top to bottom and left to right; a unit's new title repaints in its
// value's rows where its glyphs lie within them, and in its glyphs' own rows
// where they do not. The window shows what a grab draws either way.
TEST(PageKit, RepaintsHeldGoInThePageOrder) {
    QWidget window;
    window.resize(420, 90);
    setGround(window, QColor(242, 242, 247));
    auto* page = new QWidget(&window);
    page->setGeometry(window.rect());
    auto* field = new TextField(page);
    field->setResultField(true);
    field->setFrameSheet("QLineEdit { border: 1px solid rgb(85,85,85); border-radius: 5px; background: white; }", 1);
    field->setGeometry(10, 13, 200, 18);
    auto* unit = new KeptFrameButton(QStringLiteral("kΩ"), page);
    PageKit::setSheet(unit, QStringLiteral("QAbstractButton { background: transparent; color: #0a84ff; border: 1px solid "
                                           "#555555; border-radius: 6px; }"));
    unit->setGeometry(220, 10, 72, 25);
    auto* label = new MeasuredLabel(QStringLiteral("R = 4.7 kΩ"), page);
    label->setGeometry(10, 50, 300, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* pixels = dynamic_cast<QImage*>(window.backingStore()->paintDevice());
    ASSERT_TRUE(pixels);
    struct Order : QObject {
        std::vector<QObject*> painted;
        QRegion unitRegion;
        QObject* unit = nullptr;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint) {
                painted.push_back(o);
                if (o == unit) unitRegion += static_cast<QPaintEvent*>(e)->region();
            }
            return false;
        }
    } order;
    order.unit = unit;
    const auto settle = [] {
        for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
    };
    // Shown once in each text first: what a widget measures for a text it
    // shows again is kept, and each stands opaque on the page from then on.
    for (const char* t : {"8.61", "47.1"}) field->setText(QString::fromUtf8(t));
    for (const char* t : {"Ω", "kΩ"}) PageKit::setTextInPlace(unit, QString::fromUtf8(t));
    settle();
    for (QWidget* w : {static_cast<QWidget*>(field), static_cast<QWidget*>(unit), static_cast<QWidget*>(label)})
        w->installEventFilter(&order);
    {
        PageKit::RepaintsInOrder held;
        PageKit::setTextInPlace(label, QStringLiteral("R = 47 kΩ"));
        PageKit::setTextInPlace(unit, QStringLiteral("Ω"));
        field->setText(QStringLiteral("8.61"));
        settle();
        EXPECT_TRUE(order.painted.empty());
    }
    settle();
    EXPECT_EQ(order.painted, (std::vector<QObject*>{field, unit, label}));
    EXPECT_EQ(order.unitRegion, QRegion(0, 3, 72, 18));  // the field's rows
    EXPECT_EQ(pixels->copy(page->geometry()), page->grab().toImage().convertToFormat(pixels->format()));

    // A value's rows too narrow for the title's glyphs: they repaint in their own.
    field->setGeometry(10, 17, 200, 10);
    settle();
    order.painted.clear();
    order.unitRegion = QRegion();
    {
        PageKit::RepaintsInOrder held;
        PageKit::setTextInPlace(unit, QStringLiteral("µF"));
        field->setText(QStringLiteral("47.1"));
    }
    settle();
    EXPECT_FALSE(QRect(0, 7, 72, 10).contains(order.unitRegion.boundingRect()));
    EXPECT_EQ(pixels->copy(page->geometry()), page->grab().toImage().convertToFormat(pixels->format()));
    {
        PageKit::RepaintsInOrder held;  // the old title's tail goes too
        PageKit::setTextInPlace(unit, QStringLiteral("Ω"));
        field->setText(QStringLiteral("8.61"));
    }
    settle();
    EXPECT_EQ(pixels->copy(page->geometry()), page->grab().toImage().convertToFormat(pixels->format()));
}

// The sizes kept per title are the plain button's: for titles shown again and
// again, after a new font, a new sheet on the button and one above it, in a
// state the sheet sizes by, and with an icon.
TEST(KeptFrameButton, SizesAsThePlainButton) {
    QWidget ground;
    auto* kept = new KeptFrameButton(&ground);
    auto* plain = new QPushButton(&ground);
    const QList<QPushButton*> both{kept, plain};
    const QStringList titles{QStringLiteral("kΩ"), QStringLiteral("Ω"), QStringLiteral("MΩ"),
                             QStringLiteral("mΩ"), QStringLiteral("µF"), QString()};
    const auto same = [&](const char* what) {
        for (int round = 0; round < 2; ++round)
            for (const QString& t : titles) {
                for (QPushButton* b : both) b->setText(t);
                EXPECT_EQ(kept->sizeHint(), plain->sizeHint()) << what << " " << t.toStdString();
                EXPECT_EQ(kept->minimumSizeHint(), plain->minimumSizeHint()) << what << " " << t.toStdString();
            }
    };
    const auto look = [&](const QString& sheet) {
        for (QPushButton* b : both) PageKit::setSheet(b, sheet);
    };
    look(QStringLiteral("QAbstractButton { background: transparent; color: #0000ff; border: 1px solid #555555;"
                        " border-radius: 6px; padding: 2px 8px; }"));
    ground.show();
    same("under a sheet");
    QFont big = kept->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    for (QPushButton* b : both) b->setFont(big);
    same("a new font");
    look(QStringLiteral("QAbstractButton { border: 3px solid black; padding: 6px 20px; font-size: 9px; }"));
    same("a new sheet");
    ground.setStyleSheet(QStringLiteral("QPushButton { font-size: 21px; }"));
    look(QString());
    same("a sheet above");
    look(QStringLiteral("QPushButton { padding: 2px; } QPushButton:flat { padding: 9px 30px; }"));
    same("a sheet by state");
    for (QPushButton* b : both) b->setFlat(true);
    same("flat");
    QPixmap dot(8, 8);
    dot.fill(Qt::red);
    for (QPushButton* b : both) {
        b->setIcon(QIcon(dot));
        b->setIconSize(QSize(12, 12));
    }
    same("an icon");
}

// A plain text sizes and paints as QLabel does from its one layout: every
// alignment, margin, indent and frame, line breaks, word wrap, trailing spaces,
// a label too short for its lines, a minimum width, disabled, sheets that
// colour it (and more); then a new text and a new font.
TEST(MeasuredLabel, PlainTextSizesAndPaintsAsQLabel) {
    struct Case {
        QString text;
        Qt::Alignment align;
        int margin, indent;
        bool frame;
        int height, minWidth;
        bool enabled;
        bool wrap = false;
        const char* sheet = "";
    };
    const QString words = QStringLiteral("These impedances need an attenuation above 6 dB, and the wider the trace, "
                                         "the more it may differ from a measured one.");
    const Case cases[] = {
        {words, Qt::AlignLeft | Qt::AlignVCenter, 0, -1, false, 60, 0, true, true},
        {words, Qt::AlignRight | Qt::AlignBottom, 2, 5, true, 50, 0, true, true},
        {words, Qt::AlignCenter, 0, -1, false, 20, 0, true, true},
        {words, Qt::AlignCenter, 0, -1, false, 40, 0, true, true, "color: rgb(230, 40, 40);"},
        {QStringLiteral("4.7 kΩ"), Qt::AlignRight | Qt::AlignVCenter, 0, -1, false, 20, 0, false, false, "color: white;"},
        {QStringLiteral("4.7 kΩ"), Qt::AlignLeft | Qt::AlignVCenter, 0, -1, false, 20, 0, true, false,
         "color: white; font-size: 19px;"},
        {QStringLiteral("4.7 kΩ"), Qt::AlignLeft | Qt::AlignVCenter, 0, -1, false, 20, 0, true, false,
         "QLabel { color: blue; } QLabel:hover { color: red; }"},
        // A code on a chip of its own sheet, and a ground that is a gradient.
        {QStringLiteral("106J"), Qt::AlignCenter, 0, -1, false, 44, 120, true, false,
         "QLabel { color: black; background: rgb(232,150,62); border-radius: 18px; }"},
        {QStringLiteral("4K7"), Qt::AlignCenter, 0, -1, false, 44, 120, true, false,
         "color: white; background-color: rgb(28,28,30); border-radius: 4px"},
        {QStringLiteral("4K7"), Qt::AlignCenter, 0, -1, false, 44, 120, true, false,
         "QLabel { color: white; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 red, stop:1 blue); }"},
        {QStringLiteral("727.02 Ω"), Qt::AlignLeft | Qt::AlignVCenter, 0, -1, false, 14, 0, true},
        {QStringLiteral("541.32 µA"), Qt::AlignRight | Qt::AlignVCenter, 2, -1, true, 30, 0, true},
        {QStringLiteral("C1: 33µF   C2: 150µF"), Qt::AlignCenter, 0, 6, false, 40, 0, true},
        {QStringLiteral("12 kΩ  "), Qt::AlignRight | Qt::AlignBottom, 1, 4, true, 40, 0, true},
        {QStringLiteral("Vout max\r\nsecond line"), Qt::AlignHCenter | Qt::AlignTop, 0, -1, false, 60, 0, true},
        {QStringLiteral("first line\nsecond, cut off"), Qt::AlignLeft | Qt::AlignVCenter, 0, -1, false, 14, 0, true},
        {QStringLiteral("–"), Qt::AlignLeft | Qt::AlignVCenter, 0, -1, false, 14, 90, false},
        {QStringLiteral("Warning: valid for w/h from 0.1 - 2.0 (w/h = 69.375)!\nWarning: valid for εr 1 - 15!"),
         Qt::AlignLeft | Qt::AlignTop, 0, -1, false, 60, 0, true, true},
        {QStringLiteral("Warning: valid for w/h from 0.1 - 2.0 (w/h = 3.125)!\n"), Qt::AlignLeft | Qt::AlignVCenter, 0,
         -1, false, 50, 0, true, true, "color: red;"},
        {QStringLiteral("A short line, wrapped"), Qt::AlignRight | Qt::AlignVCenter, 3, 2, true, 40, 90, true, true},
        // Pairs a font kerns or joins, and texts of numbers and units it sets without.
        {QStringLiteral("AVATAR: Ty To Te Yo We, office"), Qt::AlignLeft | Qt::AlignVCenter, 0, -1, false, 20, 0, true},
        {QStringLiteral("1000000000 pF = 1000000 nF"), Qt::AlignLeft | Qt::AlignVCenter, 0, -1, false, 20, 0, true},
        {QStringLiteral("U = 450.45 mV, 66.00V, 11.00kΩ"), Qt::AlignCenter, 0, -1, false, 20, 0, true},
    };
    for (const Case& c : cases) {
        QWidget ground;
        ground.resize(640, 60);
        auto* ours = new MeasuredLabel(&ground);
        auto* theirs = new QLabel(&ground);
        for (QLabel* l : {static_cast<QLabel*>(ours), theirs}) {
            l->setAlignment(c.align);
            l->setMargin(c.margin);
            l->setIndent(c.indent);
            if (c.frame) l->setFrameStyle(QFrame::Box | QFrame::Plain);
            l->setMinimumWidth(c.minWidth);
            l->setEnabled(c.enabled);
            l->setWordWrap(c.wrap);
            l->setStyleSheet(QLatin1String(c.sheet));
            l->setText(c.text);
        }
        ours->setGeometry(0, 0, 300, c.height);
        theirs->setGeometry(320, 0, 300, c.height);
        const std::string what = c.text.toStdString();
        const auto text = [](QSize s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); };
        const auto same = [&](const char* step) {
            EXPECT_EQ(text(ours->sizeHint()), text(theirs->sizeHint())) << step << " " << what;
            EXPECT_EQ(text(ours->minimumSizeHint()), text(theirs->minimumSizeHint())) << step << " " << what;
            // Every width up to and past where the lines stop breaking.
            for (int w = 0; w <= 2000; w += w < 720 ? 3 : 640)
                EXPECT_EQ(ours->heightForWidth(w), theirs->heightForWidth(w)) << step << " " << what << " at " << w;
            const QImage all = ground.grab().toImage();
            const QImage a = all.copy(ours->geometry()), b = all.copy(theirs->geometry());
            int differing = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
            EXPECT_EQ(differing, 0) << step << " " << what;
        };
        same("as set");
        for (QLabel* l : {static_cast<QLabel*>(ours), theirs}) l->setText(c.text + QStringLiteral("9 m"));
        same("new text");
        QFont f = ours->font();
        f.setPixelSize(17);
        f.setBold(true);
        for (QLabel* l : {static_cast<QLabel*>(ours), theirs}) l->setFont(f);
        same("new font");
        // A look changed after it painted: its state, a font with lines of
        // its own, another sheet, and back.
        for (QLabel* l : {static_cast<QLabel*>(ours), theirs}) l->setEnabled(!c.enabled);
        same("other state");
        f.setUnderline(true);
        for (QLabel* l : {static_cast<QLabel*>(ours), theirs}) l->setFont(f);
        same("underlined");
        f.setUnderline(false);
        for (QLabel* l : {static_cast<QLabel*>(ours), theirs}) {
            l->setFont(f);
            l->setEnabled(c.enabled);
            l->setStyleSheet(QStringLiteral("color: rgb(20, 120, 60);"));
        }
        same("other sheet");
        for (QLabel* l : {static_cast<QLabel*>(ours), theirs}) l->setStyleSheet(QString());
        same("no sheet");
    }
}

// A label whose own sheet draws a chip behind its text (round corners) on a
// page of one colour: the chip drawn once and copied shows as a plain
// QLabel with the same sheet shows, for new texts set in place, a page of
// another colour, and a grab of the page.
TEST(MeasuredLabel, ASheetsChipShowsAsTheSheetDrawsIt) {
    QWidget window;
    window.resize(420, 200);
    window.setAutoFillBackground(true);
    QPalette ground = window.palette();
    ground.setColor(QPalette::Window, QColor(239, 239, 239));
    window.setPalette(ground);
    const char* sheets[] = {"QLabel { color: white; background: rgb(28,28,30); border-radius: 4px; }",
                            "QLabel { color: black; background: rgb(232,150,62); border-radius: 18px; }"};
    std::vector<std::pair<MeasuredLabel*, QLabel*>> pairs;
    for (int k = 0; k < 2; ++k) {
        auto* ours = new MeasuredLabel(&window);
        auto* theirs = new QLabel(&window);
        for (QLabel* l : {static_cast<QLabel*>(ours), theirs}) {
            l->setAlignment(Qt::AlignCenter);
            QFont f = l->font();
            f.setPointSizeF(f.pointSizeF() * 1.6);
            f.setBold(true);
            l->setFont(f);
            l->setStyleSheet(QString::fromLatin1(sheets[k]));
        }
        ours->setGeometry(10, 10 + 60 * k, 120, 44);
        theirs->setGeometry(200, 10 + 60 * k, 120, 44);
        pairs.emplace_back(ours, theirs);
    }
    window.show();
    const auto same = [&](const char* what) {
        for (auto [ours, theirs] : pairs) {
            const QImage a = shownIn(window, ours), b = shownIn(window, theirs);
            EXPECT_EQ(a, b) << what;
            const QRect at(ours->mapTo(&window, QPoint()), ours->size());
            EXPECT_EQ(window.grab(at).toImage().convertToFormat(a.format()), a) << what << " grabbed";
        }
    };
    same("shown");
    for (const char* text : {"473", "107J", "", "1R0", "4n7K", "473"}) {
        for (auto [ours, theirs] : pairs) {
            PageKit::setTextInPlace(ours, QString::fromUtf8(text));
            theirs->setText(QString::fromUtf8(text));
        }
        same(text);
    }
    ground.setColor(QPalette::Window, QColor(28, 28, 30));
    window.setPalette(ground);
    same("dark page");
    for (auto [ours, theirs] : pairs) {
        PageKit::setTextInPlace(ours, QStringLiteral("22"));
        theirs->setText(QStringLiteral("22"));
    }
    same("dark page, new text");
    // Each drew its chip itself, not the sheet's paint of its ground.
    for (auto [ours, theirs] : pairs) EXPECT_TRUE(ours->testAttribute(Qt::WA_NoSystemBackground));
    // Its sheet gone and a fill of its own instead: filled from its first paint on.
    for (auto [ours, theirs] : pairs)
        for (QLabel* l : {static_cast<QLabel*>(ours), theirs}) {
            l->setStyleSheet(QString());
            QPalette own = l->palette();
            own.setColor(QPalette::Window, QColor(40, 120, 200));
            l->setPalette(own);
            l->setAutoFillBackground(true);
        }
    same("a fill of its own");
}

// A label faded out keeps its place and shows nothing of its text: on a
// page of one colour it stands opaque on it (the page is not painted under
// it), the window shows the page's colour where it stands and what a grab
// draws; faded in again its text shows as before, a new text set while
// faded included.
TEST(MeasuredLabel, AFadedLabelShowsOnlyTheGroundWhereItStands) {
    QWidget window;
    window.resize(400, 80);
    setGround(window, QColor(242, 242, 247));
    auto* label = new MeasuredLabel(QStringLiteral("Out of range"), &window);
    label->setGeometry(10, 10, 300, 30);
    QImage* pixels = shownPixels(window);
    ASSERT_TRUE(pixels);
    const auto settle = [] { for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents(); };
    const auto shown = [&] { return pixels->copy(label->geometry()); };
    const QImage withText = shown();
    const QImage ground = filledLike(withText, QColor(242, 242, 247));
    ASSERT_NE(withText, ground);
    const QPoint at = label->pos();
    for (int turn = 0; turn < 2; ++turn) {
        PageKit::fadeOut(label, true);
        settle();
        EXPECT_TRUE(PageKit::fadedOut(label));
        EXPECT_EQ(label->pos(), at);
        EXPECT_EQ(shown(), ground);
        EXPECT_EQ(shown(), label->grab().toImage().convertToFormat(pixels->format()));
        EXPECT_TRUE(label->testAttribute(Qt::WA_OpaquePaintEvent));
        PageKit::setTextInPlace(label, turn ? QStringLiteral("Out of range") : QStringLiteral("Too high"));
        settle();
        EXPECT_EQ(shown(), ground);
        PageKit::setTextInPlace(label, QStringLiteral("Out of range"));
        PageKit::fadeOut(label, false);
        settle();
        EXPECT_FALSE(PageKit::fadedOut(label));
        EXPECT_EQ(shown(), withText);
    }
}

// A label as wide as its page fades out and in where its text paints:
// the window shows the ground, then the text again, as a grab draws it,
// and the columns right of the text (on one line or on wrapped lines)
// are not painted again.
TEST(MeasuredLabel, AFadeRepaintsOnlyWhereTheTextPaints) {
    QWidget window;
    window.resize(640, 120);
    setGround(window, QColor(242, 242, 247));
    auto* line = new MeasuredLabel(QStringLiteral("Out of range"), &window);
    line->setGeometry(10, 10, 600, 20);
    auto* wrapped = new WrapLabel(QStringLiteral("supported input range:\n>= 10pF and < 1mF"), &window);
    wrapped->setGeometry(10, 40, 600, 60);
    QImage* pixels = shownPixels(window);
    ASSERT_TRUE(pixels);
    const auto settle = [] { for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents(); };
    struct Painted : QObject {
        QRegion region;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    };
    for (MeasuredLabel* label : {line, static_cast<MeasuredLabel*>(wrapped)}) {
        SCOPED_TRACE(label->text().toStdString());
        const auto shown = [&] { return pixels->copy(label->geometry()); };
        const QImage withText = shown();
        const QImage ground = filledLike(withText, QColor(242, 242, 247));
        ASSERT_NE(withText, ground);
        const int inkRight = label->fontMetrics().horizontalAdvance(QStringLiteral("supported input range:")) + 40;
        Painted painted;
        label->installEventFilter(&painted);
        for (bool out : {true, false}) {
            painted.region = QRegion();
            PageKit::fadeOut(label, out);
            settle();
            // Before the grab, which paints the label whole.
            const QRegion repainted = painted.region;
            EXPECT_EQ(shown(), out ? ground : withText);
            EXPECT_EQ(shown(), label->grab().toImage().convertToFormat(pixels->format()));
            EXPECT_FALSE(repainted.isEmpty());
            EXPECT_LT(repainted.boundingRect().right(), inkRight);
        }
        label->removeEventFilter(&painted);
    }
}

// A new text set in place repaints the columns of the old and the new text,
// less a start they share: the window then shows, pixel for pixel, what a
// repaint of the label shows, at every alignment, for longer and shorter
// texts, kerned pairs and ligatures where they differ, italics, lines, a
// text wider than the label, and wrapped labels whose text goes onto more
// lines and back onto one, or changes on some of its lines only.
TEST(MeasuredLabel, ANewTextInPlaceShowsAsAWholeRepaint) {
    QWidget window;
    window.resize(640, 300);
    std::vector<MeasuredLabel*> labels;
    int y = 0;
    for (const Qt::Alignment align : {Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter), Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter),
                                      Qt::Alignment(Qt::AlignCenter), Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter),
                                      Qt::Alignment(Qt::AlignRight | Qt::AlignTop)}) {
        auto* l = new MeasuredLabel(&window);
        l->setAlignment(align);
        const bool wrapped = labels.size() >= 3;
        l->setWordWrap(wrapped);
        l->setGeometry(10, y, 600, wrapped ? 70 : 40);
        y += wrapped ? 75 : 45;
        labels.push_back(l);
    }
    QFont italic = labels[1]->font();
    italic.setItalic(true);
    italic.setPixelSize(19);
    labels[1]->setFont(italic);
    window.show();
    for (MeasuredLabel* l : labels) {
        SCOPED_TRACE(std::to_string(int(l->alignment())) + (l->wordWrap() ? " wrapped" : ""));
        for (const char* text : {"1000000000 pF = 1000000 nF", "100000000 pF = 100000 nF", "100000000 pF = 100 µF",
                                 "100 pF = 0.1 nF", "AVATAR: Ty To We, office ffi", "AVATAR: Ty To We, office ffl",
                                 "AVATAR: Ty To Wo", "AVATAR: Ty To W", "AVATAR: Ty To W 100 Ω", "fj",
                                 "first line\nand a second, longer one", "—", "",
                                 "12 kΩ  ", "Four bands show only two digits: shown is the nearest value they can give, 1 mF.",
                                 "Four bands show only two digits: shown is the nearest value they can give, 0.1 mF.",
                                 "A text far wider than the label it is set in, which cuts it off at its end or "
                                 "its start or both, where it stands out of the label on either side of it",
                                 "A text far wider than the label it is set in.", "A text far wider",
                                 "U<sub>REF</sub> = 1.09V", "U<sub>REF</sub> = 10.9V", "U<sub>REF</sub> = 1.1 V",
                                 "P<sub>R</sub> = 2 W<br>U<sub>R</sub> = 1 V", "<table><tr><td>1</td><td>2</td></tr></table>",
                                 "U<sup>2</sup>/R", "12 kΩ", "Frequency = 8.97e-3 Hz", "Frequency = 12.5 Hz",
                                 "Frequency = 12.5 kHz", "Frequency = –", "Four bands give 1.0 MΩ.",
                                 "Four bands give 10.0 MΩ.", "P (68 kΩ Resistor)", "P (6.8 kΩ Resistor)",
                                 "P (6.8 kΩ Resistor) 5", "Four bands give, 100.0 µF. Ty"})
            expectInPlaceAsWhole(window, l, text, *text != 0);
    }
    // A paragraph wrapped onto several lines, changing on one or two of them,
    // rewrapping, and gaining a line.
    for (MeasuredLabel* l : {labels[3], labels[4]}) {
        SCOPED_TRACE(int(l->alignment()));
        for (const char* text : {"To ensure an inrush current of less than 200mA, a Load Switch with a controlled rise time greater "
                                 "than 77.55 µs must be used. If the Load Switch has a faster rise time than 77.55 µs, this would "
                                 "result in an inrush current larger than desired.",
                                 "To ensure an inrush current of less than 200mA, a Load Switch with a controlled rise time greater "
                                 "than 77.54 µs must be used. If the Load Switch has a faster rise time than 77.54 µs, this would "
                                 "result in an inrush current larger than desired.",
                                 "To ensure an inrush current of less than 2A, a Load Switch with a controlled rise time greater "
                                 "than 77.54 µs must be used. If the Load Switch has a faster rise time than 77.54 µs, this would "
                                 "result in an inrush current larger than desired.",
                                 "To ensure an inrush current of less than 2A, a Load Switch with a controlled rise time greater "
                                 "than 1.2 ms must be used. If the Load Switch has a faster rise time than 1.2 ms, this would "
                                 "result in an inrush current larger than desired.",
                                 "To ensure an inrush current of less than 2A, a Load Switch with a controlled rise time greater "
                                 "than 1.2 ms must be used. If the Load Switch has a faster rise time than 1.2 ms, that would "
                                 "result in an inrush current larger than wanted.",
                                 "To ensure an inrush current of less than 2A, a Load Switch with a controlled rise time greater "
                                 "than 1.2 ms must be used. If the Load Switch has a faster rise time than 1.2 ms, that would "
                                 "result in an inrush current larger than wanted.\nA second paragraph."})
            expectInPlaceAsWhole(window, l, text, true);
    }
}

// A text set while its label is scrolled out of view shows once it is
// scrolled into view, plain and rich.
TEST(MeasuredLabel, ANewTextOutOfViewShowsWhenScrolledTo) {
    QScrollArea area;
    area.resize(320, 120);
    auto* page = new QWidget;
    page->resize(300, 700);
    auto* plain = new MeasuredLabel(page);
    auto* rich = new MeasuredLabel(page);
    plain->setGeometry(10, 560, 280, 20);
    rich->setGeometry(10, 600, 280, 24);
    plain->setText(QStringLiteral("R = 10 kΩ"));
    rich->setText(QStringLiteral("U<sub>R</sub> = 1 V"));
    area.setWidget(page);
    area.show();
    for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
    PageKit::setTextInPlace(plain, QStringLiteral("R = 4.7 kΩ"));
    PageKit::setTextInPlace(rich, QStringLiteral("U<sub>R</sub> = 12.5 V"));
    for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
    area.ensureWidgetVisible(rich);
    for (MeasuredLabel* l : {plain, rich}) {
        const QImage inPart = shownIn(area, l);
        l->repaint();
        EXPECT_EQ(inPart, shownIn(area, l)) << l->text().toStdString();
    }
}

// A long rich text whose new values are set while only its first rows show
// (the rest below the window's edge) shows as QLabel shows it once scrolled
// into view: figures changed, a unit, a line's length, a line gone.
TEST(MeasuredLabel, ARichTextShownInPartShowsWholeWhenScrolledTo) {
    QScrollArea area;
    area.resize(660, 320);
    auto* page = new QWidget;
    page->resize(640, 900);
    auto* ours = new MeasuredLabel(page);
    auto* theirs = new QLabel(page);
    for (QLabel* l : {static_cast<QLabel*>(ours), theirs}) {
        l->setTextFormat(Qt::RichText);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        l->setAlignment(Qt::AlignCenter);
    }
    ours->setGeometry(0, 300, 300, 270);
    theirs->setGeometry(320, 300, 300, 270);
    area.setWidget(page);
    area.show();
    const auto network = [](const char* in, const char* r1, const char* unit, bool last) {
        QString t = QStringLiteral("U<sub>RIN</sub> = %1 µV<br>P<sub>RIN</sub> = 3.44 nW<br><br>").arg(in);
        t += QStringLiteral("U<sub>R1</sub> = %1 V<br>P<sub>R1</sub> = 24.90 %2<br><br>").arg(r1, unit);
        if (last) t += QStringLiteral("U<sub>R2</sub> = 0.41 V<br>P<sub>R2</sub> = 1.72 mW<br><br>");
        return t;
    };
    const QString texts[] = {network("414.72", "4.99", "mW", true), network("415.01", "5.01", "mW", true),
                             network("415.01", "5.01", "µW", true), network("415.01", "10.01", "µW", true),
                             network("9.13", "10.01", "µW", false), network("414.72", "4.99", "mW", true)};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        area.verticalScrollBar()->setValue(0);
        for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
        PageKit::setTextInPlace(ours, text);
        theirs->setText(text);
        for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
        area.ensureWidgetVisible(ours, 0, 0);
        EXPECT_EQ(shownIn(area, ours), shownIn(area, theirs));
    }
}

// A rich text paints as QLabel paints it: subscripts, breaks, a table, word
// wrap, every alignment, margin, indent and frame, a new text and a new font;
// also where spaces fold, entities stand for characters and a centred line
// is wider than the label.
// A rich text's sizes, answered from a document of the label's own, are
// those QLabel's text control gives: tables with padding and borders,
// shifts and breaks, wrapped or not, with margins, an indent, a frame, a
// least width, a sheet's font, selectable or not, and after a new text.
TEST(MeasuredLabel, RichTextSizesAsQLabel) {
    struct Case {
        QString text;
        Qt::Alignment align;
        bool wrap;
        int margin, indent;
        bool frame;
        int minWidth;
        bool selectable;
        const char* sheet;
    };
    const QString table = QStringLiteral(
        "<table cellpadding='4' border='1' cellspacing='0'><tr><th>RESET</th><th>TRIG&shy;GER</th><th>OUT&shy;PUT</th></tr>"
        "<tr><td>High</td><td>&lt; 1/3 V<sub>CC</sub></td><td colspan='1'>as before</td></tr></table>");
    const QString words = QStringLiteral("A long text that wraps over several lines, with I<sub>max</sub> and <b>bold</b> "
                                         "words in it and more after them to fill a third line.");
    const Case cases[] = {
        {table, Qt::AlignLeft | Qt::AlignVCenter, true, 0, -1, false, 0, true, "color: black;"},
        {table, Qt::AlignLeft | Qt::AlignTop, false, 2, 4, true, 0, false, ""},
        {words, Qt::AlignLeft | Qt::AlignTop, true, 3, 6, true, 0, false, ""},
        {words, Qt::AlignCenter, true, 0, -1, false, 260, true, "font-size: 19px; color: white;"},
        {QStringLiteral("U<sub>RIN</sub> = 414.72 µV<br>P<sub>RIN</sub> = 3.44 nW"), Qt::AlignRight | Qt::AlignBottom, false, 1,
         -1, false, 0, false, ""},
        {QStringLiteral("R<sub>L</sub>"), Qt::AlignCenter, true, 0, -1, false, 80, false, ""},
    };
    for (const Case& c : cases) {
        QLabel plain;
        WrapLabel ours;
        for (QLabel* l : {&plain, static_cast<QLabel*>(&ours)}) {
            l->setTextFormat(Qt::RichText);
            l->setWordWrap(c.wrap);
            l->setAlignment(c.align);
            l->setMargin(c.margin);
            l->setIndent(c.indent);
            if (c.frame) l->setFrameShape(QFrame::Box);
            if (c.minWidth) l->setMinimumWidth(c.minWidth);
            if (c.selectable) l->setTextInteractionFlags(Qt::TextSelectableByMouse);
            l->setStyleSheet(c.sheet);
            l->setText(c.text);
        }
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(ours.sizeHint(), plain.sizeHint()) << c.text.toStdString() << " " << round;
            EXPECT_EQ(ours.minimumSizeHint(), plain.minimumSizeHint()) << c.text.toStdString() << " " << round;
            for (int w : {0, 60, 150, 333, 700, QWIDGETSIZE_MAX})
                EXPECT_EQ(ours.heightForWidth(w), plain.heightForWidth(w)) << c.text.toStdString() << " at " << w;
            for (QLabel* l : {&plain, static_cast<QLabel*>(&ours)}) l->setText(c.text + QStringLiteral(" and V<sub>2</sub>"));
        }
    }
}

TEST(MeasuredLabel, RichTextPaintsAsQLabel) {
    struct Case {
        QString text;
        Qt::Alignment align;
        bool wrap;
        int margin, indent;
        bool frame;
        bool selectable = false;  // by the mouse, shown without and then with a selection
        const char* sheet = "";
    };
    const QString kirchhoff = QStringLiteral(
        "U<sub>RIN</sub> = 414.72 µV<br>P<sub>RIN</sub> = 3.44 nW<br><br>U<sub>R1</sub> = 4.99 V<br>P<sub>R1</sub> = 24.90 mW");
    const Case cases[] = {
        {QStringLiteral("<b>Bold</b> and R<sub>L</sub> = 4.7 kΩ"), Qt::AlignLeft | Qt::AlignVCenter, false, 0, -1, false},
        {kirchhoff, Qt::AlignCenter, false, 0, -1, false},
        {kirchhoff, Qt::AlignLeft | Qt::AlignTop, false, 1, 3, true},
        {QStringLiteral("E = m·c<sup>2</sup> at U<sub>CE</sub> = 0.25 V"), Qt::AlignLeft | Qt::AlignVCenter, false, 0, -1, false},
        {QStringLiteral("A long text that wraps over several lines of the label, with I<sub>max</sub> in it and "
                        "more words after it to fill a third line."),
         Qt::AlignLeft | Qt::AlignTop, true, 3, 6, true},
        {QStringLiteral("<table><tr><td>R<sub>1</sub></td><td>4.7 kΩ</td></tr><tr><td>C</td><td>10 nF</td></tr></table>"),
         Qt::AlignRight | Qt::AlignBottom, false, 2, -1, true},
        {QStringLiteral("x<sup>2</sup> &amp; y &lt; z<sub>0</sub> &gt; &quot;w&quot;"), Qt::AlignRight | Qt::AlignVCenter, false, 0, -1, false},
        {QStringLiteral("  T<sub>1</sub>  (LED1)   [s] <br> U<sub>1</sub>"), Qt::AlignCenter, false, 0, -1, false},
        {QStringLiteral("A caption wider than its label: U<sub>REF</sub> = 1.09 V, and then some more words"), Qt::AlignCenter, false, 0, -1, false},
        {QStringLiteral("U<sub>1</sub> = 1 V<br>"), Qt::AlignHCenter | Qt::AlignTop, false, 0, 4, false},
        // Pairs a font kerns, in the text and in a subscript.
        {QStringLiteral("AVATAR: T<sub>Yo</sub> = 4.7 kΩ<br>Ty To We"), Qt::AlignLeft | Qt::AlignVCenter, false, 0, -1, false},
        // Selectable tables and texts coloured by a sheet of their own.
        {QStringLiteral("<table cellpadding='4' border='1' cellspacing='0'><tr><th>RESET</th><th>OUT&shy;PUT</th></tr>"
                        "<tr><td>High</td><td>&lt; 1/3 V<sub>CC</sub></td></tr></table>"),
         Qt::AlignLeft | Qt::AlignVCenter, true, 0, -1, false, true, "color: black;"},
        {QStringLiteral("U<sub>RIN</sub> = 414.72 µV<br>P<sub>RIN</sub> = 3.44 nW"), Qt::AlignLeft | Qt::AlignTop, false, 0, -1,
         false, true, "color: rgb(200, 30, 30);"},
        {QStringLiteral("A long text that wraps over several lines, with I<sub>max</sub> and <b>bold</b> words in it."),
         Qt::AlignCenter, true, 2, 3, true, false, "color: white; background: rgb(20, 20, 20);"},
    };
    for (const Case& c : cases) {
        QWidget ground;
        ground.resize(640, 200);
        MeasuredLabel* ours = new MeasuredLabel(&ground);
        QLabel* theirs = new QLabel(&ground);
        for (QLabel* l : {static_cast<QLabel*>(ours), theirs}) {
            l->setTextFormat(Qt::RichText);
            l->setTextInteractionFlags(c.selectable ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
            l->setStyleSheet(c.sheet);
            l->setAlignment(c.align);
            l->setWordWrap(c.wrap);
            l->setMargin(c.margin);
            l->setIndent(c.indent);
            if (c.frame) l->setFrameStyle(QFrame::Box | QFrame::Plain);
            l->setText(c.text);
        }
        ours->setGeometry(0, 0, 300, 180);
        theirs->setGeometry(320, 0, 300, 180);
        const auto same = [&](const char* what) {
            const QImage all = ground.grab().toImage();
            EXPECT_EQ(all.copy(ours->geometry()), all.copy(theirs->geometry())) << what << " " << c.text.toStdString();
        };
        same("as set");
        // Other figures in the same letters: lines of the same fonts.
        QString figures = c.text;
        for (QChar& ch : figures)
            if (ch.isDigit() && (&ch == figures.data() || *(&ch - 1) != u'R')) ch = QChar(u'0' + (ch.unicode() - u'0' + 7) % 10);
        for (QLabel* l : {static_cast<QLabel*>(ours), theirs}) l->setText(figures);
        same("other figures");
        for (QLabel* l : {static_cast<QLabel*>(ours), theirs}) l->setText(c.text + QStringLiteral("<br>H<sup>2</sup>"));
        same("new text");
        QFont f = ours->font();
        f.setPixelSize(17);
        for (QLabel* l : {static_cast<QLabel*>(ours), theirs}) l->setFont(f);
        same("new font");
        if (c.selectable) {
            for (QLabel* l : {static_cast<QLabel*>(ours), theirs}) l->setSelection(2, 6);
            same("a selection");
            for (QLabel* l : {static_cast<QLabel*>(ours), theirs}) l->setSelection(0, 0);
            same("the selection gone");
        }
    }
}

// Each answer's text stands whole on its button, the default one in bold,
// also where the row of buttons is at their own widths (German texts).
TEST(Alert, ButtonsShowTheirTextsWhole) {
    const QStringList rows[] = {{"Abbrechen", "Speichern"},
                                {"Abbrechen", "Nicht speichern", "Speichern unter neuem Namen"},
                                {"Löschen", "Umbenennen", "Abbrechen"}};
    for (const QStringList& titles : rows) {
        Win win;
        win.w.resize(1024, 768);
        win.w.show();
        auto* a = new Alert("Speichern ...", "Speichere deine Berechnung", &win.w);
        a->addTextField();
        for (const QString& t : titles)
            a->addButton(t, t == "Abbrechen" ? Alert::Style::Cancel : Alert::Style::Default);
        a->present();
        ASSERT_NE(a->defaultButton(), nullptr);
        for (int i = 0; i < a->buttonCount(); ++i) {
            QPushButton* b = a->button(i);
            QFont drawn = b->font();
            drawn.setBold(b->isDefault());
            QStyleOptionButton o;
            o.initFrom(b);
            const QRect text = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
            EXPECT_LE(QFontMetrics(drawn).horizontalAdvance(b->text()), text.width()) << b->text().toStdString();
        }
        a->close();
    }
}

// A widget knows its page's ground only while nothing else that paints
// meets it, on its page or stacked over the page; each change of what meets
// it is seen on the next look, however often it was looked at before.
TEST(PageKit, AGroundIsKnownWhileNothingElseMeetsTheWidget) {
    QWidget window;
    window.resize(400, 300);
    auto* page = new QWidget(&window);
    page->setGeometry(0, 0, 400, 300);
    page->setAutoFillBackground(true);
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, QColor(12, 34, 56));
    page->setPalette(pal);
    auto* label = new QLabel(QStringLiteral("4.7 kΩ"), page);
    label->setGeometry(10, 10, 60, 20);
    auto* other = new QWidget(page);
    other->setGeometry(200, 10, 60, 20);
    auto* over = new QWidget(&window);  // a keyboard over the page
    over->setGeometry(0, 200, 400, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::optional<QColor> ground = QColor(12, 34, 56);
    const auto known = [&] { return PageKit::solidGround(label); };
    ASSERT_EQ(known(), ground);
    ASSERT_EQ(known(), ground);  // looked at again, unchanged

    other->move(40, 15);  // on the page, meeting it
    EXPECT_EQ(known(), std::nullopt);
    other->hide();
    EXPECT_EQ(known(), ground);
    other->show();
    other->stackUnder(label);  // under it on the page: still not its ground
    EXPECT_EQ(known(), std::nullopt);
    PageKit::paintsNothing(other);
    EXPECT_EQ(known(), ground);

    over->move(0, 20);  // stacked over the page, meeting it
    EXPECT_EQ(known(), std::nullopt);
    over->stackUnder(page);  // under the page that fills the ground
    EXPECT_EQ(known(), ground);
    over->raise();
    EXPECT_EQ(known(), std::nullopt);
    over->move(0, 200);
    EXPECT_EQ(known(), ground);

    label->move(10, 210);  // the label under the keyboard
    EXPECT_EQ(known(), std::nullopt);
    label->move(10, 10);
    EXPECT_EQ(known(), ground);

    auto* added = new QWidget(page);  // a new child over it
    added->setGeometry(0, 0, 100, 100);
    added->show();
    EXPECT_EQ(known(), std::nullopt);
    delete added;
    EXPECT_EQ(known(), ground);

    auto* holder = new QWidget(page);  // the label moved into a holder
    holder->setGeometry(0, 0, 100, 50);
    holder->show();
    label->setParent(holder);
    label->show();
    EXPECT_EQ(known(), ground);  // the holder paints nothing of its own
    holder->move(0, 180);
    EXPECT_EQ(known(), std::nullopt);  // under the keyboard with its holder
}

// A page whose height grows with its width, too tall for the viewport
// without the scroll bar and short enough with it: the area keeps the bar
// instead of showing and hiding it from within each resize (a stack overflow
// in a plain QScrollArea), and lets it go when it is resized to room enough.
TEST(PageKit, APageThatFitsOnlyBesideItsScrollBarSettles) {
    class Widening : public QWidget {
    public:
        Widening() {
            QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
            p.setHeightForWidth(true);
            setSizePolicy(p);
        }
        bool hasHeightForWidth() const override { return true; }
        int heightForWidth(int w) const override { return 2 * w; }
        QSize sizeHint() const override { return {100, 200}; }

    protected:
        // As a picture keeps its height for its width.
        void resizeEvent(QResizeEvent*) override { setMinimumHeight(heightForWidth(width())); }
    };
    QWidget owner;
    owner.resize(300, 590);
    QScrollArea* area = PageKit::pageScrollArea(&owner);
    area->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    auto* rows = new QVBoxLayout(page);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(new Widening);
    area->setWidget(page);
    area->setGeometry(0, 0, 300, 590);
    owner.show();
    for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
    ASSERT_GT(area->verticalScrollBar()->width(), 0);
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_EQ(page->width(), area->viewport()->width());
    EXPECT_GE(page->height(), page->heightForWidth(page->width()));

    area->setGeometry(0, 0, 300, 900);
    for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_EQ(page->width(), 300);
}

namespace {
// A window of one scrolling page: the page's ground, and what the window shows of it.
struct PageWindow {
    QWidget window;
    PageKit::ScrollingPage p = PageKit::scrollingPage(&window, false);
    void setBrush(const QBrush& b) {
        QPalette pal = p.page->palette();
        pal.setBrush(QPalette::Window, b);
        p.page->setPalette(pal);
    }
    QImage shown() {
        for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
        return shownIn(window, p.page);
    }
    // An opaque widget of its own ground on the page.
    static QWidget* block() {
        auto* b = new QWidget;
        b->setAutoFillBackground(true);
        setGround(*b, Qt::darkRed);
        b->setFixedSize(60, 40);
        return b;
    }
    // A ground of one colour, and one of a picture.
    static std::vector<QBrush> grounds() {
        QImage tile(8, 8, QImage::Format_RGB32);
        tile.fill(Qt::blue);
        tile.setPixel(3, 3, qRgb(255, 255, 0));
        return {QBrush(QColor(230, 240, 250)), QBrush(tile)};
    }
};
}  // namespace

// A scrolling page fills its own ground as Qt fills it: on its colour in
// the window and in a grab, around an opaque widget and under a label, also
// after its colour changed; on a picture for its ground Qt fills it again.
TEST(PageKit, AScrollingPageFillsItsGroundAsQtWould) {
    struct Owner : PageWindow {
        explicit Owner(const QBrush& ground) {
            window.resize(260, 200);
            p.rows->addWidget(block());
            p.rows->addWidget(new QLabel("Ground"));
            setBrush(ground);
            window.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        }
    };
    for (const QBrush& ground : PageWindow::grounds()) {
        SCOPED_TRACE(ground.style());
        Owner own(QColor(250, 250, 240));
        const QImage first = own.shown();  // filled by Qt
        own.p.page->update();
        EXPECT_TRUE(own.shown() == first);
        own.setBrush(ground);
        const QImage changed = own.shown();
        own.p.page->update();
        EXPECT_TRUE(own.shown() == changed);
        Owner fresh(ground);
        EXPECT_TRUE(changed == fresh.shown());
        EXPECT_TRUE(changed == own.p.page->grab().toImage().convertToFormat(changed.format()));
    }
}

// A group of rows fills the ground between its widgets as the page under it
// would: on one colour it stands opaque, and the window shows the same after
// a line in it is hidden and another shown, and after the colour changed, as
// a window made so; on a picture for its ground Qt fills it again.
TEST(PageKit, AGroupOfRowsFillsTheGroundAsThePageWould) {
    struct Owner : PageWindow {
        QWidget* group = PageKit::groundFillingGroup(p.page);
        QLabel* lines[2];
        explicit Owner(const QBrush& ground, int shownLine) {
            window.resize(260, 220);
            auto* grid = new QGridLayout(group);
            grid->addWidget(block(), 0, 0);
            grid->addWidget(new QLabel("Ground"), 0, 1);
            for (int i = 0; i < 2; ++i) {
                lines[i] = new QLabel(i == 0 ? "First line" : "Second line");
                lines[i]->setVisible(i == shownLine);
                grid->addWidget(lines[i], 1 + i, 0, 1, 2);
            }
            p.rows->addWidget(group);
            setBrush(ground);
            window.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        }
    };
    for (const QBrush& ground : PageWindow::grounds()) {
        SCOPED_TRACE(ground.style());
        Owner own(QColor(250, 250, 240), 0);
        own.shown();
        EXPECT_TRUE(own.group->testAttribute(Qt::WA_OpaquePaintEvent));
        own.lines[0]->hide();
        own.lines[1]->show();
        EXPECT_TRUE(own.shown() == Owner(QColor(250, 250, 240), 1).shown());
        own.setBrush(ground);
        const QImage changed = own.shown();
        EXPECT_EQ(own.group->testAttribute(Qt::WA_OpaquePaintEvent), ground.style() == Qt::SolidPattern);
        EXPECT_TRUE(changed == Owner(ground, 1).shown());
        EXPECT_TRUE(changed == own.p.page->grab().toImage().convertToFormat(changed.format()));
    }
}

// A line shown on one key and hidden on the next (a warning at the page's
// foot) neither brings nor takes the scroll bar each time: the page keeps its
// width, so nothing else is laid out or painted again, until the area itself
// is resized.
TEST(PageKit, AScrollBarOnceShownStaysUntilTheAreaIsResized) {
    QWidget owner;
    owner.resize(300, 400);
    QScrollArea* area = PageKit::pageScrollArea(&owner);
    area->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    auto* rows = new QVBoxLayout(page);
    auto* body = new QWidget;
    body->setMinimumHeight(380);
    auto* warning = new QLabel("Warning");
    warning->setMinimumHeight(60);
    warning->hide();
    rows->addWidget(body);
    rows->addWidget(warning);
    area->setWidget(page);
    area->setGeometry(0, 0, 300, 400);
    owner.show();
    auto settle = [] {
        for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
    };
    settle();
    ASSERT_FALSE(area->verticalScrollBar()->isVisible());
    const int wide = page->width();
    warning->show();
    settle();
    ASSERT_TRUE(area->verticalScrollBar()->isVisible());
    const int narrow = page->width();
    EXPECT_LT(narrow, wide);
    for (bool shown : {false, true, false}) {
        warning->setVisible(shown);
        settle();
        EXPECT_TRUE(area->verticalScrollBar()->isVisible()) << shown;
        EXPECT_EQ(page->width(), narrow) << shown;
    }
    area->setGeometry(0, 0, 300, 420);
    settle();
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_EQ(page->width(), 300);
}

// A value and the one before it, key by key: each text that comes back, in
// the font it had or another, sizes and paints as on a label made with it.
TEST(MeasuredLabel, ATextThatComesBackSizesAndPaintsAsNew) {
    MeasuredLabel label;
    label.resize(360, 24);
    QFont big = label.font();
    big.setPixelSize(22);
    const QString a = QStringLiteral("P(single LED): 36.00 mW, P(Total): 1.19 W");
    const QString b = QStringLiteral("P(single LED): 36.00 mW, P(Total): 1.08 W");
    const struct {
        const QString& text;
        bool big;
    } steps[] = {{a, false}, {b, false}, {a, false}, {b, false}, {a, true}, {b, true}, {a, false}, {b, true}, {b, false}};
    int k = 0;
    for (const auto& s : steps) {
        label.setFont(s.big ? big : QFont());
        label.setText(s.text);
        MeasuredLabel fresh(s.text);
        fresh.setFont(label.font());
        fresh.resize(label.size());
        EXPECT_EQ(label.sizeHint(), fresh.sizeHint()) << k;
        EXPECT_EQ(label.textSpan(), fresh.textSpan()) << k;
        EXPECT_EQ(label.grab().toImage(), fresh.grab().toImage()) << k;
        ++k;
    }
}
