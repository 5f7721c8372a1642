#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>
#include <vector>

#include "LayoutRequests.h"
#include "platform/ui/MeasuredLabel.h"
#include "tools/basics/NoteLine.h"

namespace {

// A page with a wrapping note between two lines, in a column or across a
// grid's row, the note either a widget of the layout or a note line.
struct Page {
    QWidget page;
    QLabel* note = new QLabel(QStringLiteral("A note long enough to wrap on a narrow page, and once more to be sure."));
    QLabel* below = new QLabel(QStringLiteral("below"), &page);

    Page(bool asNoteLine, bool grid) {
        note->setWordWrap(true);
        auto* above = new QLabel(QStringLiteral("above"), &page);
        QLayoutItem* item = nullptr;
        if (asNoteLine) item = NoteLine::place(note, &page);
        else note->setParent(&page);
        if (grid) {
            auto* g = new QGridLayout(&page);
            g->addWidget(above, 0, 0);
            g->addWidget(new QLabel(QStringLiteral("beside"), &page), 0, 1);
            if (item) g->addItem(item, 1, 0, 1, 3);
            else g->addWidget(note, 1, 0, 1, 3);
            g->addWidget(below, 2, 1);
        } else {
            auto* v = new QVBoxLayout(&page);
            v->addWidget(above);
            if (item) v->addItem(item);
            else v->addWidget(note);
            v->addWidget(below);
            v->addStretch(1);
        }
        note->hide();
        page.resize(160, 400);
        page.show();
    }
    QRect noteOnPage() const { return {note->mapTo(&page, QPoint(0, 0)), note->size()}; }
};

}  // namespace

TEST(NoteLine, IsLaidOutAsTheLabelItselfWouldBeShownOrHidden) {
    for (bool grid : {false, true}) {
        Page plain(false, grid), line(true, grid);
        for (bool shown : {true, false, true, true, false, true}) {
            plain.note->setVisible(shown);
            NoteLine::show(line.note, shown);
            QCoreApplication::sendPostedEvents();
            EXPECT_EQ(line.note->isVisibleTo(&line.page), shown);
            EXPECT_EQ(line.page.layout()->sizeHint(), plain.page.layout()->sizeHint()) << grid << shown;
            EXPECT_EQ(line.below->geometry(), plain.below->geometry()) << grid << shown;
            if (shown) EXPECT_EQ(line.noteOnPage(), plain.noteOnPage()) << grid;
            // Hidden, it leaves nothing on the page to cover another widget.
            else EXPECT_TRUE(line.note->parentWidget()->geometry().isEmpty()) << grid;
        }
        // New words while it shows: as many lines as they take.
        for (const char* words : {"Short.", "Longer words again, so that the note takes three lines or more here."}) {
            plain.note->setText(words);
            line.note->setText(words);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents();
            EXPECT_EQ(line.noteOnPage(), plain.noteOnPage()) << grid << words;
            EXPECT_EQ(line.below->geometry(), plain.below->geometry()) << grid << words;
        }
    }
}

// Two notes trading places in rows as tall as the labels beside them change
// no size of their page: the page is laid out, the widget around it is not.
// A note that makes the page taller still lays that out.
TEST(NoteLine, TellsTheWidgetAroundOnlyWhenThePageSizeChanges) {
    struct Requests : QObject {
        int laid = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            laid += e->type() == QEvent::LayoutRequest;
            return false;
        }
    };
    QWidget outer;
    auto* column = new QVBoxLayout(&outer);
    auto* page = new QWidget(&outer);
    auto* after = new QLabel(QStringLiteral("after"), &outer);
    column->addWidget(page);
    column->addWidget(after);
    column->addStretch(1);
    auto* grid = new QGridLayout(page);
    QLabel* notes[2];
    for (int row = 0; row < 2; ++row) {
        auto* beside = new QLabel(QStringLiteral("beside"), page);
        beside->setMinimumHeight(40);
        grid->addWidget(beside, row, 0);
        notes[row] = new QLabel(QStringLiteral("short note"));
        notes[row]->setWordWrap(true);
        grid->addItem(NoteLine::place(notes[row], page), row, 1);
    }
    NoteLine::show(notes[0], true);
    outer.resize(400, 400);
    outer.show();
    QCoreApplication::sendPostedEvents();
    Requests requests;
    outer.installEventFilter(&requests);
    const QRect afterAt = after->geometry();
    for (int key = 0; key < 4; ++key) {
        NoteLine::show(notes[key % 2], false);
        NoteLine::show(notes[1 - key % 2], true);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(requests.laid, 0) << key;
        EXPECT_EQ(after->geometry(), afterAt) << key;
        const QLabel* shown = notes[1 - key % 2];
        EXPECT_TRUE(shown->isVisible()) << key;
        EXPECT_FALSE(notes[key % 2]->isVisible()) << key;
        EXPECT_EQ(shown->parentWidget()->geometry(), grid->cellRect(1 - key % 2, 1)) << key;
    }
    // A note of many lines in a row taller than the label beside it.
    notes[1]->setText(QStringLiteral("A note long enough to take many lines in its column, and then some more lines, "
                                     "so that its row is taller than the label beside it."));
    ASSERT_TRUE(notes[1]->isHidden());
    NoteLine::show(notes[1], true);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_GT(requests.laid, 0);
    EXPECT_GT(after->y(), afterAt.y());
    outer.removeEventFilter(&requests);
}

namespace {

// A grid whose first two rows each hold a label and, beside it, a wrapping
// note across two columns the third row holds; the notes either placed in
// their rows or plain labels shown and hidden.
struct RowsPage {
    QWidget page;
    QGridLayout* grid = new QGridLayout(&page);
    QLabel* beside[2];
    ohm::WrapLabel* notes[2];
    QLabel* edits[2];
    bool inRows;

    explicit RowsPage(bool inRows) : inRows(inRows) {
        for (int row = 0; row < 2; ++row) {
            beside[row] = new QLabel(QStringLiteral("beside"), &page);
            beside[row]->setMinimumHeight(40);
            grid->addWidget(beside[row], row, 0);
            notes[row] = new ohm::WrapLabel(QStringLiteral("short note"));
            if (inRows) {
                grid->addItem(NoteLine::placeInRow(notes[row], &page), row, 1, 1, 2);
            } else {
                notes[row]->setParent(&page);
                notes[row]->hide();
                grid->addWidget(notes[row], row, 1, 1, 2);
            }
            edits[row] = new QLabel(QStringLiteral("below"), &page);
            grid->addWidget(edits[row], 2, 1 + row);
        }
        page.resize(300, 300);
        page.show();
        QCoreApplication::sendPostedEvents();
    }
    void show(int row, bool shown) {
        if (inRows) NoteLine::show(notes[row], shown);
        else notes[row]->setVisible(shown);
    }
    std::vector<QRect> places() const {
        std::vector<QRect> r{QRect(QPoint(), grid->sizeHint()), QRect(0, 0, page.width(), grid->heightForWidth(page.width()))};
        for (int row = 0; row < 2; ++row) {
            r.push_back(beside[row]->geometry());
            r.push_back(edits[row]->geometry());
            if (NoteLine::shown(notes[row])) r.push_back({notes[row]->mapTo(&page, QPoint()), notes[row]->size()});
        }
        return r;
    }
};

void settle() {
    for (int turn = 0; turn < 3; ++turn) QCoreApplication::sendPostedEvents();
}

}  // namespace

// Notes in their rows trade places as plain labels shown and hidden would
// lay out, in rows as tall as the labels beside them without a layout and
// without moving a widget; a note taller than its row is laid out as it
// would be. Not shown, a note is invisible and says nothing to a screen
// reader, and never takes the focus.
TEST(NoteLine, InARowTradesPlacesWithoutALayout) {
    RowsPage plain(false), rows(true);
    ohm::test::LayoutRequests requests;
    rows.page.installEventFilter(&requests);
    const auto moved = [&rows] {
        return std::vector<QRect>{rows.notes[0]->parentWidget()->geometry(), rows.notes[1]->parentWidget()->geometry()};
    };
    const std::vector<QRect> boxes = [&] {
        for (RowsPage* p : {&plain, &rows}) p->show(0, true);
        settle();
        return moved();
    }();
    requests.laid = 0;
    for (const char* words : {"short note", "A note long enough to take many lines in its columns, and then some more lines again."}) {
        for (RowsPage* p : {&plain, &rows})
            for (QLabel* n : p->notes) n->setText(QString::fromLatin1(words));
        settle();
        const bool tall = rows.notes[0]->heightForWidth(rows.notes[0]->width()) > 40;
        for (int key = 0; key < 4; ++key) {
            const int on = (key + 1) % 2, off = key % 2;
            requests.laid = 0;
            for (RowsPage* p : {&plain, &rows}) {
                p->show(off, false);
                p->show(on, true);
            }
            settle();
            EXPECT_EQ(rows.places(), plain.places()) << words << key;
            for (int n = 0; n < 2; ++n) {
                QAccessibleInterface* read = QAccessible::queryAccessibleInterface(rows.notes[n]);
                ASSERT_NE(read, nullptr);
                EXPECT_EQ(read->state().invisible, n != on) << key;
                EXPECT_EQ(read->text(QAccessible::Name), n == on ? rows.notes[n]->text() : QString()) << key;
                EXPECT_EQ(NoteLine::shown(rows.notes[n]), n == on);
            }
            if (!tall) {
                EXPECT_EQ(requests.laid, 0) << key;
                EXPECT_EQ(moved(), boxes) << key;
            }
        }
    }
    // Narrower and wider after notes traded without a layout: laid out as
    // the plain labels are.
    for (RowsPage* p : {&plain, &rows})
        for (QLabel* n : p->notes) n->setText(QStringLiteral("short note"));
    settle();
    for (int width : {120, 300}) {
        for (RowsPage* p : {&plain, &rows}) {
            p->show(1, false);
            p->show(0, true);
        }
        settle();
        for (RowsPage* p : {&plain, &rows}) p->page.resize(width, 300);
        settle();
        EXPECT_EQ(rows.places(), plain.places()) << width;
    }
    // Tabs and clicks go past the notes.
    for (QLabel* n : rows.notes) EXPECT_EQ(n->focusPolicy(), Qt::NoFocus);
    rows.page.removeEventFilter(&requests);
}
