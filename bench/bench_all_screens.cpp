// Every registered screen, from the registry rather than a list by hand, so
// none escapes: opening it again (the first visit with its example values is
// not measured) and, in the system-keyboard mode, a key in its first number
// field through to the stored keys and every result, laid out and painted
// (the handler's own share beside it, as handler_us, and the median key's
// time, as median_us: an animation's frame or another program's burst
// landing in a few keys moves the mean, not the median).
#include "bench/bench_stage.h"
#include "bench/support/pad_screens.h"

#include <QKeyEvent>
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include "platform/ui/MeasuredLabel.h"
#include <QPaintEvent>
#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include "platform/foundation/VectorState.h"

namespace {

std::unique_ptr<bench::Stage> stage;

ohm::ViewController* openEntry(const ohm::ScreenFactory::Entry& e) { return stage->show(e.make()); }

using bench::closeScreen;

ohm::TextField* firstInput(QWidget* s) {
    for (auto* f : s->findChildren<ohm::TextField*>())
        if (!f->isResultField() && f->isEnabled() && f->isVisible() && !f->isReadOnly()) return f;
    return nullptr;
}

void open(benchmark::State& state, const ohm::ScreenFactory::Entry* e) {
    closeScreen(openEntry(*e));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto* s = openEntry(*e);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        closeScreen(s);
    }
}

int keyPresses();

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Per screen, a key's mean time to its results painted, its handler's, and
// the median key's time to painted.
struct KeyTime {
    double painted = 0, handler = 0, median = 0;
};
std::map<std::string, KeyTime>& keyTimes() {
    static std::map<std::string, KeyTime> m;
    return m;
}

// How many screens miss 0.2 ms a key, painted and by the handler alone.
void printKeySummary() {
    const auto& m = keyTimes();
    if (m.empty()) return;
    std::vector<double> painted, handler, medians;
    for (const auto& [name, t] : m) {
        painted.push_back(t.painted);
        handler.push_back(t.handler);
        medians.push_back(t.median);
    }
    const auto over = [](const std::vector<double>& v) { return std::count_if(v.begin(), v.end(), [](double t) { return t > 200e-6; }); };
    std::fprintf(stderr, "Key to painted: %ld of %zu screens over 0.2 ms, median %.3f ms; handler alone: %ld over, median %.3f ms\n",
                 long(over(painted)), m.size(), median(painted) * 1e3, long(over(handler)), median(handler) * 1e3);
    std::fprintf(stderr, "Each screen's median key to painted: %ld of %zu screens over 0.2 ms, median %.3f ms\n",
                 long(over(medians)), m.size(), median(medians) * 1e3);
}

// The event loop's work until nothing is left: what a posted event posts
// (a layout request's resize, then the window's update request) runs too.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
}

// The window's update requests: each one paints its widgets' dirty regions.
// OHM_PAINT_LOG=1 lists what the first two timed keys (OHM_PAINT_KEYS=n:
// the first n) paint and lay out again: which widget, which rect of it in
// how many rects (and pixels), a label's text, where the widget stands in its window.
struct PaintLog : QObject {
    bool on = false;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (on && (e->type() == QEvent::Paint || e->type() == QEvent::LayoutRequest)) {
            auto* w = qobject_cast<QWidget*>(o);
            QString t;
            if (auto* l = qobject_cast<QLabel*>(o)) t = (dynamic_cast<ohm::MeasuredLabel*>(o) ? QStringLiteral("M:") : QStringLiteral("Q:")) + l->text().left(40);
            else if (auto* b = qobject_cast<QAbstractButton*>(o)) t = b->text().left(40);
            else if (auto* le = qobject_cast<QLineEdit*>(o)) t = le->text().left(40);
            auto r = e->type() == QEvent::Paint ? static_cast<QPaintEvent*>(e)->rect() : QRect();
            const int rects = e->type() == QEvent::Paint ? static_cast<QPaintEvent*>(e)->region().rectCount() : 0;
            long area = 0;
            if (e->type() == QEvent::Paint)
                for (const QRect& x : static_cast<QPaintEvent*>(e)->region()) area += long(x.width()) * x.height();
            const QPoint at = w ? w->mapTo(w->window(), QPoint()) : QPoint();
            // "opaque": Qt may paint it alone; any other repainted widget
            // sends its region through the window's whole tree.
            const bool opaque = w && w->testAttribute(Qt::WA_OpaquePaintEvent);
            // "effect": painted into a pixmap of its own, then onto the page.
            const bool effect = w && w->graphicsEffect();
            std::fprintf(stderr, "%s%s%s %s '%s' [%s] %dx%d+%d+%d in %d rects (%ld px) of %dx%d at %d,%d\n", e->type() == QEvent::Paint ? "PAINT" : "LAYOUT", opaque ? " opaque" : "", effect ? " effect" : "", o->metaObject()->className(), qPrintable(o->objectName()), qPrintable(t), r.width(), r.height(), r.x(), r.y(), rects, area, w ? w->width() : 0, w ? w->height() : 0, at.x(), at.y());
        }
        return false;
    }
};
// OHM_PAINT_TIME=1 splits each timed key's time by what runs: the handler,
// the event loop up to the first paint, and from each widget's paint event to
// the next one (its own paint, then what Qt does before the next: the
// next widget's background, the painters' setup), averaged over the keys.
struct PaintTimer : QObject {
    bool on = false;
    std::map<std::string, double> us;
    std::string last;
    std::chrono::steady_clock::time_point since;
    void mark(std::string next, std::chrono::steady_clock::time_point at = std::chrono::steady_clock::now()) {
        if (!last.empty()) us[last] += std::chrono::duration<double, std::micro>(at - since).count();
        last = std::move(next);
        since = at;
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (on && e->type() == QEvent::Paint) {
            std::string n = o->metaObject()->className();
            if (!o->objectName().isEmpty()) n += " " + o->objectName().toStdString();
            mark(std::move(n));
        }
        return false;
    }
    void print(double keys) const {
        std::vector<std::pair<double, std::string>> v;
        for (const auto& [what, t] : us) v.emplace_back(t / keys, what);
        std::sort(v.rbegin(), v.rend());
        for (const auto& [t, what] : v) std::fprintf(stderr, "  %7.1f us  %s\n", t, what.c_str());
    }
};
struct PaintCounter : QObject {
    long count = 0, late = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::UpdateRequest) ++count;
        return false;
    }
};

void key(benchmark::State& state, const ohm::ScreenFactory::Entry* e) {
    auto* s = openEntry(*e);
    ohm::TextField* f = firstInput(s);
    if (!f) {
        state.SkipWithError("no number field");
        closeScreen(s);
        return;
    }
    f->setFocus();
    f->setCursorPosition(int(f->text().size()));
    const auto press = [f](bool digit, int d = 1) {
        QKeyEvent e(QEvent::KeyPress, digit ? Qt::Key(Qt::Key_0 + d) : Qt::Key_Backspace, Qt::NoModifier,
                    digit ? QString(QChar(u'0' + d)) : QString());
        QCoreApplication::sendEvent(f, &e);
    };
    // OHM_KEY_NEW_TEXTS=1: each timed key types over the last digit with the
    // next of 1..9, so a text comes back only every ninth key and what a kept
    // answer per text saves shows (the last digit is selected untimed).
    const bool newTexts = std::getenv("OHM_KEY_NEW_TEXTS") != nullptr;
    int next = 1;
    // Every run types on the example value with one more digit, whatever its
    // number of keys: an odd run used to leave that digit stored for the next
    // runs only, so a fixed count measured another text than the timed runs.
    press(true);
    bool digit = true;
    // Counted keys (callgrind) start once both texts have been laid out:
    // the first shaping of a text is not what every key costs.
    if (keyPresses() > 0)
        for (int i = 0; i < 4; ++i) {
            press(digit);
            digit = !digit;
            settle();
        }
    // Each key is timed to its results laid out and painted: the key, then
    // the event loop's work it leaves (layout requests, timers due at once,
    // the window's update request and its paint). The handler alone is kept
    // beside it; paints left for after the timed part are counted.
    settle();
    // A user pauses between screens, and a pause folds the settings journal
    // into its file: without it, the walk's keys would fold it inside a timed
    // key every couple of thousand keys, in whichever screen that falls.
    ohm::SettingsStore::standard().synchronize();
    PaintCounter paints;
    stage->window->installEventFilter(&paints);
    double handler = 0, total = 0;
    std::vector<double> each;  // every key's time to painted, for its median
    long painted = 0;
    CALLGRIND_TOGGLE_COLLECT;  // with --collect-atstart=no: the key loop alone
    static PaintLog plog;
    if (getenv("OHM_PAINT_LOG")) {
        qApp->installEventFilter(&plog);
        plog.on = true;
        std::fprintf(stderr, "=== %s\n", bench::screenName(*e).c_str());
    }
    int logged = 0;
    PaintTimer timer;
    const bool timed = std::getenv("OHM_PAINT_TIME") != nullptr;
    if (timed) qApp->installEventFilter(&timer);
    for (auto _ : state) {
        if (plog.on && ++logged > (std::getenv("OHM_PAINT_KEYS") ? std::atoi(std::getenv("OHM_PAINT_KEYS")) : 2)) plog.on = false;
        if (plog.on) std::fprintf(stderr, "--- key\n");
        if (newTexts) {
            f->setSelection(int(f->text().size()) - 1, 1);
            settle();
            next = next % 9 + 1;
        }
        paints.count = 0;
        const auto start = std::chrono::steady_clock::now();
        if (newTexts) press(true, next);
        else press(digit);
        benchmark::ClobberMemory();
        const auto handled = std::chrono::steady_clock::now();
        if (timed) {
            timer.on = true;
            timer.last = "handler";
            timer.since = start;
            timer.mark("until the first paint", handled);
        }
        settle();
        if (timed) {
            timer.mark({});
            timer.on = false;
        }
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        handler += std::chrono::duration<double>(handled - start).count();
        total += std::chrono::duration<double>(end - start).count();
        each.push_back(std::chrono::duration<double>(end - start).count());
        painted += paints.count > 0;
        if (!newTexts) digit = !digit;
        paints.count = 0;
        CALLGRIND_TOGGLE_COLLECT;
        settle();
        CALLGRIND_TOGGLE_COLLECT;
        paints.late += paints.count;
    }
    CALLGRIND_TOGGLE_COLLECT;
    if (timed && state.iterations() > 0) timer.print(double(state.iterations()));
    CALLGRIND_DUMP_STATS_AT(bench::screenName(*e).c_str());  // a profile per screen from one run of them all
    const double n = double(state.iterations());
    if (n > 0) {
        // The last run of a screen is the one reported.
        // OHM_KEY_SPLIT=1: the keys that type the digit and those that take it
        // back, apart (two texts, two results: the median falls between them).
        if (std::getenv("OHM_KEY_SPLIT") && !newTexts && each.size() >= 2) {
            std::vector<double> typed, taken;
            for (size_t i = 0; i < each.size(); ++i) (i % 2 ? taken : typed).push_back(each[i]);
            std::fprintf(stderr, "%s typed %.1f us, taken back %.1f us\n", bench::screenName(*e).c_str(),
                         median(std::move(typed)) * 1e6, median(std::move(taken)) * 1e6);
        }
        const double middle = median(std::move(each));
        keyTimes()[bench::screenName(*e)] = {total / n, handler / n, middle};
        state.counters["handler_us"] = handler / n * 1e6;
        state.counters["median_us"] = middle * 1e6;
        state.counters["painted"] = double(painted) / n;  // keys whose paint fell inside the timed part
        state.counters["late_paints"] = double(paints.late) / n;
    }
    stage->window->removeEventFilter(&paints);
    if (!digit) press(false);
    press(false);
    closeScreen(s);
}

// OHM_KEY_PRESSES fixes the key presses per screen, for callgrind, where
// the time-driven count would be one (run it with --collect-atstart=no).
int keyPresses() {
    const char* v = std::getenv("OHM_KEY_PRESSES");
    return v ? std::atoi(v) : 0;
}

}  // namespace

// Every pad screen's opening and key press, registered once the application stands.
const bool registered = [] {
    bench::hooks().atStart.push_back([] {
        ohm::clearUpperVectorState();
        stage = std::make_unique<bench::Stage>(false);
        for (const auto& p : bench::padScreens()) {
            benchmark::RegisterBenchmark(("Open/" + p.name).c_str(), open, p.entry)
                ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
            auto* k = benchmark::RegisterBenchmark(("Key/" + p.name).c_str(), key, p.entry)->UseManualTime()->Unit(benchmark::kMicrosecond);
            if (keyPresses() > 0) k->Iterations(keyPresses());
            else k->MinTime(0.05);
        }
    });
    bench::hooks().atEnd.push_back([] {
        stage.reset();
        printKeySummary();
    });
    return true;
}();
