// The program as a person drives it: started as `ohmquill` starts it (its
// own launch, shell, group hosts and window; under X when
// OHM_BENCH_PLATFORM=xcb, as for the figures of record), then walked from
// inside its event loop, each step timed until the event loop is idle again:
//   open    every group from the grid, every subtool chosen in its host,
//           first and second visit;
//   memory  resident memory after every subtool once, trimmed;
//   resize  the grid's window between two landscape sizes, right after a
//           language and an appearance switch;
//   keys    a digit and a backspace typed into each screen's first field,
//           beside a bare line edit's key in a window of its own (the floor),
//           typed into at the start, before each group and just before
//           and after each screen's keys (each screen is also given beyond
//           that floor beside it); each screen's keys once the fades it
//           started as it showed have ended;
//   growth  live heap over 100 cycles of 20 screens opened and closed.
// OHM_PROGRAM_GROUP=N opens only group N, and OHM_PROGRAM_PASSES=K chooses
// its subtools again K-1 times (for a profile of screens shown again).
// In the open phase a person pauses after each choice until the host has
// built what it builds ahead (untimed); OHM_PROGRAM_PACE=row taps the
// subtools one after another without a pause.
// OHM_PROGRAM_PHASES (comma list, default all) picks phases; results go to
// stdout, one line a figure. OHM_PROGRAM_ALL=1 lists every opening over its
// goal, not only the slowest six.
#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <QAbstractAnimation>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/hosts/PadGroupHost.h"
#include "app/shell/FontWarmUp.h"
#include "app/shell/GlobalSettingsViewController.h"
#include "app/shell/Launch.h"
#include "app/shell/MainViewController_pad.h"
#include "app/shell/MemoryUse.h"
#include "app/shell/StartUp.h"
#include "bench/support/pad_screens.h"
#include "platform/foundation/Resources.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/TextField.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Early {
    ohm::FontSettingsWarmUp* fonts;
    Early() {
        ohm::setUpAllocator();
        ohm::releaseRelocationTable();
        fonts = new ohm::FontSettingsWarmUp;
    }
} early __attribute__((init_priority(101)));

bool phase(const char* name) {
    const char* v = std::getenv("OHM_PROGRAM_PHASES");
    if (!v || !*v) return true;
    return QString::fromLatin1(v).split(',').contains(QLatin1String(name));
}

// The event loop's work until nothing is left, as in the screen benchmarks.
// The walk runs inside one of the loop's timers: what is deleted later is
// deleted here, as the loop would once back at its top.
[[gnu::noinline]] void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// OHM_PROGRAM_CLOCK=cpu: the GUI thread's processor time instead of the
// wall clock, for a comparison on a busy machine (the X server's share is
// left out then).
double nowMs() {
    static const bool cpu = qEnvironmentVariable("OHM_PROGRAM_CLOCK") == QLatin1String("cpu");
    if (!cpu) return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Kept out of line (as are settle, stripIn and pause), so a profile tells
// the timed steps from the untimed pauses between them.
template <class F>
[[gnu::noinline]] double timedMs(F&& f) {
    const double start = nowMs();
    f();
    settle();
    return nowMs() - start;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

double residentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    const auto m = QRegularExpression(QStringLiteral("VmRSS:\\s+([0-9]+) kB")).match(status.readAll());
    return m.hasMatch() ? m.captured(1).toDouble() / 1024 : 0;
}

// The resident memory's anonymous part (heaps, stacks, pictures); the rest
// is mapped files: code and data read from the program and its libraries.
double anonymousMiB() {
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly)) return 0;
    const auto m = QRegularExpression(QStringLiteral("Anonymous:\\s+([0-9]+) kB")).match(rollup.readAll());
    return m.hasMatch() ? m.captured(1).toDouble() / 1024 : 0;
}

void printResident(const char* when) {
    const double rss = residentMiB(), anon = anonymousMiB();
    std::printf("resident %-19s %7.1f MiB (anonymous %.1f, files %.1f)\n", when, rss, anon, rss - anon);
}

// The program's threads' work done (pictures decoded ahead, faces composed).
void threadsDone() {
    settle();
    QThreadPool::globalInstance()->waitForDone();
    for (QThreadPool* pool : qApp->findChildren<QThreadPool*>(Qt::FindDirectChildrenOnly)) pool->waitForDone();
    settle();
}

void quiet() {
    threadsDone();
    malloc_trim(0);
}

// The heap's live bytes, the blocks given pages of their own (decoded
// pictures, composed faces) among them: the allocator serves such a block
// from the heap when a free stretch there is large enough, so counted apart
// the same picture moved between the two from run to run.
long long liveHeap() {
    const struct mallinfo2 m = mallinfo2();
    return (long long)(m.uordblks + m.hblkhd);
}

void report(const char* what, const std::vector<double>& v, double goal) {
    if (v.empty()) return;
    const long over = std::count_if(v.begin(), v.end(), [goal](double t) { return t > goal; });
    std::printf("%-28s median %7.3f ms  worst %7.3f ms  %ld of %zu over %.1f ms\n", what, median(v),
                *std::max_element(v.begin(), v.end()), over, v.size(), goal);
}

struct Walk {
    QWidget* window = nullptr;
    MainViewController_pad* main = nullptr;

    ohm::PadGroupHost* host() const { return qobject_cast<ohm::PadGroupHost*>(main->groupScreen.data()); }

    // group -> its pad subtools, in order
    std::map<int, std::vector<const ohm::ScreenFactory::Entry*>> groups() const {
        std::map<int, std::vector<const ohm::ScreenFactory::Entry*>> g;
        for (const auto& p : bench::padScreens()) g[p.entry->group].push_back(p.entry);
        return g;
    }

    // The strip's tiles fade in after a group opens. A person chooses a tile
    // once they are in; chosen sooner, each opening also paints the fade's
    // frames. Untimed.
    [[gnu::noinline]] static void stripIn(ohm::PadGroupHost* h) {
        const auto fading = [h] {
            const auto animations = h->scrollViewButtons()->findChildren<QAbstractAnimation*>();
            return std::any_of(animations.begin(), animations.end(),
                               [](QAbstractAnimation* a) { return a->state() == QAbstractAnimation::Running; });
        };
        const auto until = Clock::now() + std::chrono::seconds(3);
        while (fading() && Clock::now() < until) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        settle();
    }

    // A person reads a screen before typing into it: the fades it starts as
    // it shows have ended by the first key. Animations that run on are left
    // running. Untimed.
    [[gnu::noinline]] static void fadesDone(QWidget* w) {
        const auto fading = [w] {
            const auto animations = w->findChildren<QAbstractAnimation*>();
            return std::any_of(animations.begin(), animations.end(), [](QAbstractAnimation* a) {
                return a->state() == QAbstractAnimation::Running && a->totalDuration() >= 0;
            });
        };
        const auto until = Clock::now() + std::chrono::seconds(3);
        while (fading() && Clock::now() < until) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        settle();
    }

    // A person's pause after a choice: the host builds the group's other
    // screens while the one chosen is looked at. Untimed.
    // The longest the event loop was held by one screen built ahead: what a
    // key or a tap coming then waits at most.
    static inline std::vector<double> slices;
    // The longest slices, with the subtool whose screen each built.
    static inline std::vector<std::pair<double, std::string>> namedSlices;
    using Entries = std::vector<const ohm::ScreenFactory::Entry*>;
    [[gnu::noinline]] static void pause(ohm::PadGroupHost* h, const Entries& entries) {
        static const bool row = qEnvironmentVariable("OHM_PROGRAM_PACE") == QLatin1String("row");
        if (row) return;
        const auto until = Clock::now() + std::chrono::seconds(5);
        while (h->buildsAhead() && Clock::now() < until) {
            std::vector<bool> had;
            for (const auto* e : entries) had.push_back(h->screenInSlot(e->subtool) != nullptr);
            const double start = nowMs();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            const double t = nowMs() - start;
            if (t <= 1) continue;
            slices.push_back(t);
            std::string built = "?";
            for (size_t k = 0; k < entries.size(); ++k)
                if (!had[k] && h->screenInSlot(entries[k]->subtool)) built = bench::screenName(*entries[k]);
            namedSlices.emplace_back(t, built);
        }
        settle();
    }

    // Every group from the grid, then each of its subtools chosen in its host.
    // Each subtool is chosen twice in one visit of its group: once new, then
    // again after the group's others (the second visit of the group's screens).
    void openAll(const char* label) {
        std::vector<double> groupsMs, firstMs, againMs, aheadMs, tapMs;
        std::vector<std::pair<double, std::string>> worst, worstAgain;
        // First openings that asked for pictures not decoded ahead, and how many.
        int notAhead = 0;
        quint64 pictures = 0;
        for (const auto& [group, entries] : groups()) {
            if (qEnvironmentVariableIsSet("OHM_PROGRAM_GROUP") && group != qEnvironmentVariableIntValue("OHM_PROGRAM_GROUP")) continue;
            groupsMs.push_back(timedMs([&] { main->calcClicked(group); }));
            if (ohm::PadGroupHost* h = host(); h && entries.size() > 1) {
                stripIn(h);
                pause(h, entries);
                // The subtool the host opened with was opened with the group.
                const int opened = h->rememberedSubtool();
                for (int pass = 0; pass < (qEnvironmentVariableIsSet("OHM_PROGRAM_PASSES") ? std::max(2, qEnvironmentVariableIntValue("OHM_PROGRAM_PASSES")) : 2); ++pass)
                    for (size_t k = 0; k < entries.size(); ++k) {
                        if (pass == 0 && entries[k]->subtool == opened) continue;
                        // The tile of the subtool shown is not chosen again after the
                        // others (a tap there makes it anew): where a pass would begin
                        // with the one the last ended on, that choice is left out.
                        if (pass > 0 && h->shownScreen() && h->screenInSlot(entries[k]->subtool) == h->shownScreen()) continue;
                        const quint64 missed = ohm::Resources::missedAhead();
                        const bool builtAhead = pass == 0 && h->screenInSlot(entries[k]->subtool);
                        const double t = timedMs([&] { h->doViewLoading(entries[k]->subtool, false); });
                        if (pass == 0) (builtAhead ? aheadMs : tapMs).push_back(t);
                        if (pass == 0 && ohm::Resources::missedAhead() > missed) {
                            ++notAhead;
                            pictures += ohm::Resources::missedAhead() - missed;
                        }
                        (pass ? againMs : firstMs).push_back(t);
                        (pass ? worstAgain : worst).emplace_back(t, bench::screenName(*entries[k]));
                        pause(h, entries);
                    }
            }
            timedMs([&] { main->viewDone(); });
        }
        const std::string l(label);
        report((l + " group opened").c_str(), groupsMs, 10);
        report((l + " subtool in host").c_str(), firstMs, 10);
        slowest(worst, 10);
        report("  built ahead", aheadMs, 10);
        report("  made at the tap", tapMs, 10);
        report("  one screen built ahead", slices, 16);
        slowest(namedSlices, 16);
        slices.clear();
        namedSlices.clear();
        std::printf("  pictures not decoded ahead: %llu, in %d openings\n", static_cast<unsigned long long>(pictures),
                    notAhead);
        report((l + " subtool again").c_str(), againMs, 5);
        slowest(worstAgain, 5);
        // OHM_PROGRAM_EACH: every opening in the order taken, to compare builds screen by screen.
        if (qEnvironmentVariableIsSet("OHM_PROGRAM_EACH")) {
            for (const auto& [list, what] : {std::pair{&worst, "first"}, std::pair{&worstAgain, "again"}}) {
                std::printf("  each %s:", what);
                for (const auto& [t, name] : *list) std::printf(" %s %.2f", name.c_str(), t);
                std::printf("\n");
            }
        }
    }

    static void slowest(std::vector<std::pair<double, std::string>> v, double goal) {
        std::sort(v.rbegin(), v.rend());
        std::printf("  slowest:");
        for (size_t i = 0; i < std::min<size_t>(6, v.size()); ++i) std::printf(" %s %.1f", v[i].second.c_str(), v[i].first);
        std::printf("\n");
        if (!qEnvironmentVariableIsSet("OHM_PROGRAM_ALL")) return;
        std::printf("  over %.0f ms:", goal);
        for (const auto& [t, name] : v)
            if (t > goal) std::printf(" %s %.1f", name.c_str(), t);
        std::printf("\n");
    }

    void switchSetting(bool language, int segment) {
        GlobalSettingsViewController settings;
        settings.loadViewIfNeeded();
        settings.delegate = main;
        if (language) settings.changeSegmentLanguage(segment);
        else settings.changeSegmentUiMode(segment);
        main->globalSettingsViewControllerDidFinish(&settings);
        settle();
    }

    std::vector<double> resizes(int steps) {
        std::vector<double> v;
        for (int i = 0; i < steps; ++i)
            v.push_back(timedMs([&] { window->resize(i % 2 ? QSize(1180, 820) : QSize(1366, 768)); }));
        return v;
    }

    void resize() {
        const QSize before = window->size();
        std::vector<double> afterSwitch, all;
        std::string over;
        const auto run = [&](bool language, int segment, const char* name) {
            switchSetting(language, segment);
            auto v = resizes(20);
            afterSwitch.push_back(v.front());
            all.insert(all.end(), v.begin(), v.end());
            for (size_t i = 0; i < v.size(); ++i)
                if (v[i] > 16) over += " " + std::string(name) + "#" + std::to_string(i + 1) + " " + QString::number(v[i], 'f', 1).toStdString();
        };
        run(true, 1, "German");
        run(false, 2, "dark");
        run(true, 0, "English");
        run(false, 1, "light");
        report("resize step", all, 16);
        report("resize right after a switch", afterSwitch, 16);
        // Which step of which run (counted from the switch), for a step over a frame.
        std::printf("  over the goal:%s\n", over.c_str());
        window->resize(before);
        settle();
    }

    static ohm::TextField* firstInput(QWidget* s) {
        for (auto* f : s->findChildren<ohm::TextField*>())
            if (!f->isResultField() && f->isEnabled() && f->isVisible() && !f->isReadOnly()) return f;
        return nullptr;
    }

    // Each key to its results painted; a digit, then the backspace that takes it back.
    static std::vector<double> typeInto(QWidget* f, int keys) {
        f->setFocus();
        if (auto* le = qobject_cast<QLineEdit*>(f)) le->setCursorPosition(int(le->text().size()));
        settle();
        std::vector<double> v;
        for (int i = 0; i < keys; ++i) {
            const bool digit = i % 2 == 0;
            v.push_back(timedMs([&] {
                QKeyEvent e(QEvent::KeyPress, digit ? Qt::Key_1 : Qt::Key_Backspace, Qt::NoModifier,
                            digit ? QStringLiteral("1") : QString());
                QCoreApplication::sendEvent(f, &e);
            }));
        }
        return v;
    }

    // OHM_PROGRAM_SCREENS (comma list, "1.14,10.6") keeps the keys phase to
    // those screens, OHM_PROGRAM_KEYS (default 20) keys each: for a profile.
    static bool picked(const std::string& name) {
        const QString v = qEnvironmentVariable("OHM_PROGRAM_SCREENS");
        return v.isEmpty() || v.split(',').contains(QString::fromStdString(name));
    }

    void keys() {
        const int keysEach = qEnvironmentVariableIntValue("OHM_PROGRAM_KEYS") > 0 ? qEnvironmentVariableIntValue("OHM_PROGRAM_KEYS") : 20;
        // The floor: a bare line edit in a window of its own, repainted and
        // flushed. Typed into before each group as well as at the start, so
        // the floor meets the machine's load as the screens' keys do.
        QWidget bare;
        auto* l = new QVBoxLayout(&bare);
        auto* edit = new QLineEdit(&bare);
        l->addWidget(edit);
        bare.resize(300, 80);
        // Beside the program's window, not over it.
        bare.move(window->frameGeometry().right() + 40, 40);
        bare.show();
        for (int i = 0; i < 20; ++i) settle();
        std::vector<double> floorKeys;
        const auto typeFloor = [&](int n) {
            bare.activateWindow();
            settle();
            const auto v = typeInto(edit, n);
            floorKeys.insert(floorKeys.end(), v.begin(), v.end());
            window->activateWindow();
            settle();
            return v;
        };
        typeFloor(40);
        const double floorAtStart = median(floorKeys);
        std::vector<double> medians, besides;
        std::vector<std::pair<double, std::string>> worst, worstBeside;
        for (const auto& [group, entries] : groups()) {
            if (std::none_of(entries.begin(), entries.end(), [](auto* e) { return picked(bench::screenName(*e)); })) continue;
            typeFloor(10);
            main->calcClicked(group);
            settle();
            // Typed once the strip is in, as a person types: the fade's
            // frames were painted with the first screen's keys.
            if (ohm::PadGroupHost* h = host()) stripIn(h);
            for (size_t k = 0; k < entries.size(); ++k) {
                if (!picked(bench::screenName(*entries[k]))) continue;
                ohm::PadGroupHost* h = host();
                if (k > 0 && h) h->doViewLoading(entries[k]->subtool, false);
                settle();
                QWidget* screen = h ? static_cast<QWidget*>(h) : window;
                fadesDone(screen);
                ohm::TextField* f = firstInput(screen);
                if (!f) continue;
                // The floor typed just before and after the screen's keys as
                // well: the machine's load drifts over seconds, and a whole
                // group's keys can meet a slower stretch than the run's floor.
                auto nearby = typeFloor(10);
                const auto raw = typeInto(f, keysEach);
                // OHM_PROGRAM_RAW: each key's time, to see a level change within a screen's keys.
                if (qEnvironmentVariableIsSet("OHM_PROGRAM_RAW")) {
                    std::printf("raw %s:", bench::screenName(*entries[k]).c_str());
                    for (double r : raw) std::printf(" %.3f", r);
                    std::printf("\n");
                }
                const double m = median(raw);
                const auto after = typeFloor(10);
                nearby.insert(nearby.end(), after.begin(), after.end());
                medians.push_back(m);
                besides.push_back(m - median(nearby));
                worst.emplace_back(m, bench::screenName(*entries[k]));
                worstBeside.emplace_back(besides.back(), bench::screenName(*entries[k]));
            }
            main->viewDone();
            settle();
        }
        const double floor = median(floorKeys);
        std::vector<double> beyond;
        for (double m : medians) beyond.push_back(m - floor);
        std::printf("bare line edit key (floor)   median %7.3f ms  (%zu keys; %.3f in the first 40)\n", floor,
                    floorKeys.size(), floorAtStart);
        report("screen's median key", medians, 0.2 + floor);
        report("  beyond the floor", beyond, 0.2);
        const auto typed = worst;
        std::sort(worst.rbegin(), worst.rend());
        std::printf("  slowest:");
        for (size_t i = 0; i < std::min<size_t>(6, worst.size()); ++i)
            std::printf(" %s %.3f", worst[i].second.c_str(), worst[i].first);
        std::printf("\n  over the goal (beyond the floor):");
        for (const auto& [m, name] : worst)
            if (m - floor > 0.2) std::printf(" %s %.3f", name.c_str(), m - floor);
        std::printf("\n");
        report("  beyond the floor typed beside it", besides, 0.2);
        const auto typedBeside = worstBeside;
        std::sort(worstBeside.rbegin(), worstBeside.rend());
        std::printf("  over the goal (beside it):");
        for (const auto& [b, name] : worstBeside)
            if (b > 0.2) std::printf(" %s %.3f", name.c_str(), b);
        std::printf("\n");
        // OHM_PROGRAM_EACH: every screen's key beyond the floor, in the order typed.
        if (qEnvironmentVariableIsSet("OHM_PROGRAM_EACH")) {
            std::printf("  each key:");
            for (const auto& [m, name] : typed) std::printf(" %s %.3f", name.c_str(), m - floor);
            std::printf("\n  each key beside:");
            for (const auto& [b, name] : typedBeside) std::printf(" %s %.3f", name.c_str(), b);
            std::printf("\n");
        }
    }

    void visit(const ohm::ScreenFactory::Entry& e) {
        main->calcClicked(e.group);
        // As a person looks at the group before choosing: what its threads
        // decode ahead is then the same each cycle, where it was as far as
        // they got before the group closed (kilobytes a cycle either way).
        threadsDone();
        if (ohm::PadGroupHost* h = host(); h && e.subtool > 0) {
            h->doViewLoading(e.subtool, false);
            settle();
        }
        main->viewDone();
        settle();
    }

    void growth() {
        // Twenty screens from across the groups.
        std::vector<const ohm::ScreenFactory::Entry*> twenty;
        const auto all = bench::padScreens();
        for (size_t i = 0; i < all.size() && twenty.size() < 20; i += std::max<size_t>(1, all.size() / 20))
            twenty.push_back(all[i].entry);
        // OHM_PROGRAM_CYCLES: other than 100, for a heap profile's difference
        // between two lengths (with OHM_PROGRAM_STOP=growth).
        const int cycles = std::max(21, qEnvironmentVariableIntValue("OHM_PROGRAM_CYCLES") ?: 100);
        long long at20 = 0;
        for (int cycle = 1; cycle <= cycles; ++cycle) {
            for (const auto* e : twenty) visit(*e);
            if (cycle == 20) {
                quiet();
                at20 = liveHeap();
            }
        }
        quiet();
        const long long at100 = liveHeap();
        std::printf("growth per 20-screen cycle   %7.2f KB (cycles 20 to %d)\n", double(at100 - at20) / (cycles - 20) / 1024,
                    cycles);
        if (qEnvironmentVariable("OHM_PROGRAM_STOP") == QLatin1String("growth")) {
            std::fflush(stdout);
            std::_Exit(0);
        }
    }

    void run() {
        std::printf("platform %s, window %dx%d\n", qPrintable(QGuiApplication::platformName()), window->width(),
                    window->height());
        printResident("at start");
        if (phase("open") || phase("memory")) {
            openAll("first");
            quiet();
            printResident("after every subtool");
            // OHM_PROGRAM_STOP=memory: ended here without clean-up, so a heap
            // profiler's "leaked" is what the walk left alive.
            if (qEnvironmentVariable("OHM_PROGRAM_STOP") == QLatin1String("memory")) {
                std::fflush(stdout);
                std::_Exit(0);
            }
            if (phase("open")) openAll("second");
        }
        if (phase("resize")) resize();
        if (phase("keys")) keys();
        if (phase("growth")) growth();
        std::fflush(stdout);
    }
};

// Waits for the window the launch shows, lets its grid finish gliding in,
// then walks and ends the program.
void drive() {
    auto* poll = new QTimer(qApp);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->windowTitle() != QLatin1String("Ohmquill")) continue;
            auto* splash = w->findChild<SplashViewController_pad*>();
            if (!splash || !splash->mainViewController()) continue;
            poll->stop();
            poll->deleteLater();
            QTimer::singleShot(800, qApp, [w, splash] {
                Walk walk;
                walk.window = w;
                walk.main = splash->mainViewController();
                settle();
                walk.run();
                QCoreApplication::exit(0);
            });
            return;
        }
    });
    poll->start();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(drive)

int main(int, char** argv) {
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("OHM_BENCH_PLATFORM", QStringLiteral("offscreen")).toUtf8());
    // A data folder of its own, past the introduction, as after a first start.
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ohm-bench-program-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // Removed once the program's own statics (its store among them) are gone.
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    });
    {
        ohm::SettingsStore::openStandard(dir);
        ohm::IntroView::setIntroductionViewDone();
        ohm::SettingsStore::closeStandard();
    }
    const std::string dataDir = dir.string();
    std::vector<std::string> args = {argv[0], "--idiom", "pad", "--size", "1180x820", "--lang", "en", "--audio", "null",
                                     "--data-dir", dataDir};
    std::vector<char*> av;
    for (auto& a : args) av.push_back(a.data());
    av.push_back(nullptr);
    return ohm::launch(int(args.size()), av.data(), *early.fonts);
}
