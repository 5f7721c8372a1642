#include <gtest/gtest.h>

#include <QPalette>
#include <QTest>

#include <functional>
#include <memory>

#include "SameFrame.h"
#include "TempDataDir.h"
#include "platform/store/SettingsStore.h"
#include "tools/capcharge/ChargingCurveView.h"
#include "tools/capcharge/NtcInrushGraphView.h"
#include "tools/capcharge/QuiescentGraphView.h"

namespace {

using namespace ohm;

// A graph of the capacitor screens, with two sets of its inputs.
struct Graph {
    const char* name;
    std::function<QWidget*(QWidget*)> make;
    std::function<void(QWidget*, bool)> setInputs;  // the first set or the other
};

const Graph kGraphs[] = {
    {"charging",
     [](QWidget* p) { return new ChargingCurveView(p); },
     [](QWidget* w, bool other) { static_cast<ChargingCurveView*>(w)->setCurve(other ? 4.7e-3 : 1e-3, 5, false); }},
    {"quiescent",
     [](QWidget* p) { return new QuiescentGraphView(p); },
     [](QWidget* w, bool other) {
         static_cast<QuiescentGraphView*>(w)->drawCapacitorDischarge(3.2, other ? 2.9 : 3.1, 3.3, 36000, 10);
     }},
    {"ntc",
     [](QWidget* p) { return new NtcInrushGraphView(p); },
     [](QWidget* w, bool other) {
         static_cast<NtcInrushGraphView*>(w)->setInputs({other ? 24.0 : 12.0, 1e-3, 10, 0.5, 30});
     }},
};

// A page of one colour holding one graph, shown in a window of its own.
struct Page {
    QWidget window;
    QWidget* graph;
    explicit Page(const Graph& g, bool other = false) {
        QPalette pal = window.palette();
        pal.setColor(QPalette::Window, QColor(240, 240, 236));
        window.setPalette(pal);
        window.resize(700, 360);
        graph = g.make(&window);
        graph->setGeometry(20, 10, 640, 330);
        g.setInputs(graph, other);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QImage shown() { return test::shownIn(window, graph); }
    void showAgain() {
        graph->hide();
        test::shownIn(window, graph);
        graph->show();
    }
};

// Shown again unchanged, a graph looks as it did; changed while hidden (its
// inputs, the appearance), it looks as one drawn anew for what it shows now.
TEST(GraphsShownAgain, LookAsOnesDrawnAnew) {
    for (const Graph& g : kGraphs) {
        SCOPED_TRACE(g.name);
        test::TempDataDir data;
        Page page(g);
        const QImage first = page.shown();
        page.showAgain();
        EXPECT_TRUE(page.shown() == first) << "unchanged";

        page.graph->hide();
        g.setInputs(page.graph, true);
        page.graph->show();
        const QImage changed = page.shown();
        EXPECT_FALSE(changed == first);
        EXPECT_TRUE(changed == Page(g, true).shown()) << "new inputs";

        page.graph->hide();
        SettingsStore::standard().setBool(true, "UseDarkMode");
        page.graph->show();
        const QImage dark = page.shown();
        EXPECT_TRUE(dark == Page(g, true).shown()) << "dark";
        page.showAgain();
        EXPECT_TRUE(page.shown() == dark) << "dark, unchanged";
    }
}

// A graph kept as shown follows a change of the page's colour.
TEST(GraphsShownAgain, FollowTheirPagesColour) {
    for (const Graph& g : kGraphs) {
        SCOPED_TRACE(g.name);
        test::TempDataDir data;
        Page page(g);
        page.shown();
        page.graph->hide();
        QPalette pal = page.window.palette();
        pal.setColor(QPalette::Window, QColor(200, 210, 255));
        page.window.setPalette(pal);
        page.graph->show();
        const QImage shown = page.shown();
        Page fresh(g);
        fresh.window.setPalette(pal);
        EXPECT_TRUE(shown == fresh.shown());
    }
}

}  // namespace
