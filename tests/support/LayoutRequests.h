#pragma once
// Counts the layout requests a widget gets: a page that lays itself out
// again on a key that changed no size gets one.
#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QRect>
#include <QSizePolicy>
#include <QStringList>
#include <QTest>
#include <vector>

#include "ScreenHarness.h"
#include "platform/ui/TextField.h"

namespace ohm::test {

struct LayoutRequests : QObject {
    int laid = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        laid += e->type() == QEvent::LayoutRequest;
        return false;
    }
};

// Types "1" at the end of a field, then "1" and Backspace in turn: what `line` showed
// after each of those keys, the layout requests its page got meanwhile and
// whether `still` stayed where it was.
struct KeysInTurn {
    QStringList shown;
    int laid = 0;
    bool moved = false;
};
inline KeysInTurn typeInTurn(ScreenHarness& h, ohm::TextField* field, QLabel* line, QWidget* still, int keys = 4) {
    field->setFocus();
    h.settle();
    field->end(false);
    QTest::keyClick(field, '1');
    h.settle();
    KeysInTurn out;
    LayoutRequests requests;
    line->parentWidget()->installEventFilter(&requests);
    const QPoint at = still->pos();
    for (int key = 0; key < keys; ++key) {
        if (key % 2 == 0) QTest::keyClick(field, '1');
        else QTest::keyClick(field, Qt::Key_Backspace);
        h.settle();
        out.shown << line->text();
        out.moved = out.moved || still->pos() != at;
    }
    line->parentWidget()->removeEventFilter(&requests);
    out.laid = requests.laid;
    return out;
}

// Where each shown widget of `w` stands, in the order they were made.
inline std::vector<QRect> shownPlaces(QWidget* w) {
    std::vector<QRect> r;
    for (QWidget* c : w->findChildren<QWidget*>())
        if (c->isVisible()) r.push_back(c->geometry());
    return r;
}

// For a wrapped line sized by its row (PageKit::sizedByItsRow): where the
// shown widgets of `screen` stand with the line's own sizes counted.
inline std::vector<QRect> placesWithSizesCounted(ScreenHarness& h, QWidget* screen, QLabel* line) {
    const QSizePolicy kept = line->sizePolicy();
    QSizePolicy counted = kept;
    counted.setHorizontalPolicy(QSizePolicy::Preferred);
    counted.setVerticalPolicy(QSizePolicy::Preferred);
    line->setSizePolicy(counted);
    h.settle();
    std::vector<QRect> r = shownPlaces(screen);
    line->setSizePolicy(kept);
    h.settle();
    return r;
}

}  // namespace ohm::test
