#pragma once
// Counts the layout requests a widget gets: a page that lays itself out
// again on a key that changed no size gets one.
#include <QEvent>
#include <QObject>

namespace ohm::test {

struct LayoutRequests : QObject {
    int laid = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        laid += e->type() == QEvent::LayoutRequest;
        return false;
    }
};

}  // namespace ohm::test
