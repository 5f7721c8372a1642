// Memory a screen keeps: every registered pad screen opened and closed many
// times, the resident memory and the heap in use compared after a trim, so a
// cache or list that only grows shows as growth per visit. Each screen on a
// bare stage, and through the pad shell as the program shows it (Shell/...):
// the group opened from the grid, the subtool chosen in its host, back to the
// grid, each step through the event loop.
#include "bench/bench_stage.h"
#include "bench/support/pad_screens.h"

#include <dirent.h>
#include <execinfo.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/hosts/PadGroupHost.h"
#include "app/shell/MainViewController_pad.h"
#include "app/shell/MemoryUse.h"
#include "app/shell/StartUp.h"
#include "platform/foundation/VectorState.h"

// Every allocation of the process counted by its usable size, so what a
// visit keeps is known to the byte; mallinfo's heap in use also counts the
// chunks the allocator's per-thread caches hold, which a trim leaves.
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);
}

namespace {
std::atomic<long long> liveCount{0};

// OHM_MEM_TRACE=1: every allocation of the measured visits is kept with its
// call stack until it is freed, and what the visits leave is printed to
// stderr by stack, with what they freed of what was made before them (the
// last warm-up visit's): left less freed is what they kept, live_per_visit
// times the visits. A stack left about once per visit is growth; one left
// once is the last visit's or a cache's. Frames of this binary print as offsets
// (llvm-symbolizer --obj=build/bench/bench_memory 0x...); the table's own
// pages count in rss_per_visit.
namespace trace {
constexpr int kFrames = 24;
struct Slot {
    void* p;
    size_t n;
    int depth;
    void* stack[kFrames];
};
constexpr size_t kBits = 20, kSlots = size_t(1) << kBits;
Slot* table = nullptr;
size_t used = 0;
bool full = false;  // more allocations alive than the table takes: some went untraced
// Freed while tracing, made before it: what the visits left less these is
// what they kept.
long long beforeBytes = 0, beforeCount = 0;
std::atomic<bool> on{false};
std::atomic_flag busy = ATOMIC_FLAG_INIT;
thread_local bool inside = false;
size_t home(void* p) { return size_t((uintptr_t(p) >> 4) * 0x9E3779B97F4A7C15ull >> (64 - kBits)); }
void lock() { while (busy.test_and_set(std::memory_order_acquire)) {} }
void unlock() { busy.clear(std::memory_order_release); }
void add(void* p, size_t n) {
    Slot s;
    s.p = p;
    s.n = n;
    s.depth = 0;
    // One made while a stack is taken is kept without its own, so that what
    // the visits left and what they freed still sum to what they kept.
    if (!inside) {
        inside = true;
        s.depth = backtrace(s.stack, kFrames);
        inside = false;
    }
    lock();
    if (table && used < kSlots / 2) {
        size_t i = home(p);
        while (table[i].p) i = (i + 1) & (kSlots - 1);
        table[i] = s;
        ++used;
    } else if (table) {
        full = true;
    }
    unlock();
}
void remove(void* p, size_t n) {
    lock();
    if (!table) return unlock();
    size_t i = home(p);
    while (table[i].p && table[i].p != p) i = (i + 1) & (kSlots - 1);
    if (!table[i].p && on.load(std::memory_order_relaxed)) {
        beforeBytes += static_cast<long long>(n);
        ++beforeCount;
    }
    if (table[i].p) {
        --used;
        // Backward-shift deletion keeps every probe run unbroken.
        size_t j = i;
        for (;;) {
            table[i].p = nullptr;
            for (;;) {
                j = (j + 1) & (kSlots - 1);
                if (!table[j].p) { unlock(); return; }
                const size_t h = home(table[j].p);
                if (i <= j ? (i < h && h <= j) : (i < h || h <= j)) continue;
                break;
            }
            table[i] = table[j];
            i = j;
        }
    }
    unlock();
}
}  // namespace trace

void* counted(void* p) {
    if (p) {
        const size_t n = malloc_usable_size(p);
        liveCount.fetch_add(static_cast<long long>(n), std::memory_order_relaxed);
        if (trace::on.load(std::memory_order_relaxed)) trace::add(p, n);
    }
    return p;
}
void uncount(void* p) {
    if (p) {
        const size_t n = malloc_usable_size(p);
        liveCount.fetch_sub(static_cast<long long>(n), std::memory_order_relaxed);
        if (trace::table) trace::remove(p, n);
    }
}
}  // namespace

extern "C" {
void* malloc(size_t n) { return counted(__libc_malloc(n)); }
void* calloc(size_t n, size_t size) { return counted(__libc_calloc(n, size)); }
void free(void* p) {
    uncount(p);
    __libc_free(p);
}
void* realloc(void* p, size_t n) {
    const long long before = p ? static_cast<long long>(malloc_usable_size(p)) : 0;
    void* q = __libc_realloc(p, n);
    if (q || n == 0) {
        liveCount.fetch_sub(before, std::memory_order_relaxed);
        if (p && trace::table) trace::remove(p, size_t(before));
    }
    return counted(q);
}
void* memalign(size_t align, size_t n) { return counted(__libc_memalign(align, n)); }
void* aligned_alloc(size_t align, size_t n) { return counted(__libc_memalign(align, n)); }
int posix_memalign(void** out, size_t align, size_t n) {
    void* p = __libc_memalign(align, n);
    if (!p) return ENOMEM;
    *out = counted(p);
    return 0;
}
void* valloc(size_t n) { return counted(__libc_memalign(size_t(sysconf(_SC_PAGESIZE)), n)); }
}

namespace {

// The allocator set up as the program's main() sets it up.
const bool allocatorSetUp = (ohm::setUpAllocator(), true);

std::unique_ptr<bench::Stage> stage;

void visit(const ohm::ScreenFactory::Entry& e) { bench::closeScreen(stage->show(e.make())); }

// The pad window as the start builds it, past the introduction, in the
// stage's data directory.
std::unique_ptr<QWidget> shellWindow;
MainViewController_pad* shell() {
    static SplashViewController_pad* splash = nullptr;
    if (!shellWindow) {
        stage->window->hide();
        ohm::IntroView::setIntroductionViewDone();
        shellWindow = std::make_unique<QWidget>();
        shellWindow->resize(stage->window->size());
        splash = new SplashViewController_pad(shellWindow.get());
        splash->setGeometry(shellWindow->rect());
        splash->loadViewIfNeeded();
        splash->beginAppearanceTransition(true, false);
        shellWindow->show();
        splash->endAppearanceTransition();
        // The grid's second page and its icons' faces come after the first
        // frame, and the icons glide out for a quarter of a second, a new face
        // at every size: all done before the first count.
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(600)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThreadPool::globalInstance()->waitForDone();
        }
    }
    return splash->mainViewController();
}

void throughEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A screen opened as a person opens it: its group's icon, the subtool's tile
// in the group's host, then back to the grid.
void shellVisit(const ohm::ScreenFactory::Entry& e) {
    MainViewController_pad* m = shell();
    m->calcClicked(e.group);
    throughEvents();
    if (auto* host = qobject_cast<ohm::PadGroupHost*>(m->groupScreen.data()); host && e.subtool > 0) {
        host->doViewLoading(e.subtool, false);
        throughEvents();
    }
    m->viewDone();
    throughEvents();
}

double residentBytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    const auto m = QRegularExpression(QStringLiteral("VmRSS:\\s+([0-9]+) kB")).match(status.readAll());
    return m.hasMatch() ? m.captured(1).toDouble() * 1024 : 0;
}

// The resident anonymous memory: the heaps, the threads' stacks, pictures
// with pages of their own; the rest of the resident memory is mapped files.
double anonymousBytes() {
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly)) return 0;
    const auto m = QRegularExpression(QStringLiteral("Anonymous:\\s+([0-9]+) kB")).match(rollup.readAll());
    return m.hasMatch() ? m.captured(1).toDouble() * 1024 : 0;
}

double heapBytes() { return double(mallinfo2().uordblks); }

// The threads running, by name: one still running at a count holds its stack
// and its event dispatcher.
QStringList threadNames() {
    QStringList names;
    const QString tasks = QStringLiteral("/proc/self/task/");
    for (const QString& t : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks + t + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly)) names << QString::fromUtf8(comm.readAll().trimmed());
    }
    names.sort();
    return names;
}

// OHM_MEM_VISITS lowers the 200 visits for a quicker run.
int visitCount() {
    const char* v = std::getenv("OHM_MEM_VISITS");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : 200;
}

void allSubtoolsOnce(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& p : bench::padScreens()) visit(*p.entry);
    state.counters["rss_mib"] = residentBytes() / (1024 * 1024);
    state.counters["anon_mib"] = anonymousBytes() / (1024 * 1024);
    state.counters["heap_mib"] = heapBytes() / (1024 * 1024);
    state.counters["live_mib"] = double(liveCount.load()) / (1024 * 1024);
    const auto trimStart = std::chrono::steady_clock::now();
    malloc_trim(0);
    state.counters["trim_ms"] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - trimStart).count();
    state.counters["rss_trimmed_mib"] = residentBytes() / (1024 * 1024);
}

void startTrace() {
    if (!std::getenv("OHM_MEM_TRACE")) return;
    if (!trace::table) {
        void* stack[2];
        backtrace(stack, 2);  // loads the unwinder before any allocation is traced
        trace::table = static_cast<trace::Slot*>(
            mmap(nullptr, trace::kSlots * sizeof(trace::Slot), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0));
    }
    trace::on = true;
}

// What the traced visits left, summed by call stack, the most bytes first.
void printTrace(const std::string& name) {
    if (!trace::table) return;
    trace::on = false;
    struct Sum { long long bytes = 0; int count = 0; };
    std::map<std::vector<void*>, Sum> sums;
    // Frees while the table is read would lock it again: they skip it.
    trace::lock();
    trace::Slot* const table = std::exchange(trace::table, nullptr);
    trace::unlock();
    std::vector<trace::Slot> left;
    for (size_t i = 0; i < trace::kSlots; ++i)
        if (table[i].p) left.push_back(table[i]);
    madvise(table, trace::kSlots * sizeof(trace::Slot), MADV_DONTNEED);  // emptied, its pages given back
    trace::used = 0;
    trace::table = table;
    if (std::exchange(trace::full, false)) std::fprintf(stderr, "=== %s: the trace table was full\n", name.c_str());
    for (const auto& s : left) {
        Sum& sum = sums[std::vector<void*>(s.stack + std::min(s.depth, 1), s.stack + s.depth)];
        sum.bytes += s.n;
        ++sum.count;
    }
    std::vector<std::pair<Sum, std::vector<void*>>> sorted;
    for (const auto& [k, v] : sums) sorted.push_back({v, k});
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first.bytes > b.first.bytes; });
    long long leftBytes = 0;
    for (const auto& s : left) leftBytes += static_cast<long long>(s.n);
    const long long freed = std::exchange(trace::beforeBytes, 0), freedCount = std::exchange(trace::beforeCount, 0);
    std::fprintf(stderr, "=== %s: %zu allocations left by %zu stacks, %lld bytes; %lld bytes freed of %lld made before: %lld kept\n",
                 name.c_str(), left.size(), sorted.size(), leftBytes, freed, freedCount, leftBytes - freed);
    for (const auto& [sum, st] : sorted) {
        std::fprintf(stderr, "--- %lld bytes in %d\n", sum.bytes, sum.count);
        if (st.empty()) std::fprintf(stderr, "  (made while a stack was taken)\n");
        char** names = backtrace_symbols(st.data(), int(st.size()));
        for (size_t i = 0; i < st.size(); ++i) std::fprintf(stderr, "  %s\n", names ? names[i] : "?");
        std::free(names);
    }
}

// Whether one of the pools' threads still runs; read without the heap, as
// it is asked between the counts.
bool pooledThreadAlive() {
    DIR* dir = opendir("/proc/self/task");
    if (!dir) return false;
    bool alive = false;
    while (const dirent* d = readdir(dir)) {
        if (d->d_name[0] == '.') continue;
        char path[300], name[32] = {};
        std::snprintf(path, sizeof path, "/proc/self/task/%s/comm", d->d_name);
        const int fd = open(path, O_RDONLY);
        if (fd < 0) continue;
        const ssize_t n = read(fd, name, sizeof name - 1);
        close(fd);
        if (n > 0 && std::strncmp(name, "Thread (pooled)", 15) == 0) alive = true;
    }
    closedir(dir);
    return alive;
}

// Both counts are taken with the events the last visit posted delivered (a
// call queued by an animation's timer, a window's update) and then the pools'
// threads ended: one still idling from a visit, or started by such an event's
// painting, holds its event dispatcher and heap caches, a few KB that are no
// growth but read as such when it started after the first count.
void settle() {
    QCoreApplication::sendPostedEvents();
    QThreadPool::globalInstance()->waitForDone();
    // The shell's pictures are decoded on a pool of its own, the application's child.
    for (QThreadPool* pool : qApp->findChildren<QThreadPool*>(Qt::FindDirectChildrenOnly)) pool->waitForDone();
    // A pool's wait ends once its threads said they finished; each still
    // frees its own caches for a moment after, and is gone then.
    for (int i = 0; i < 500 && pooledThreadAlive(); ++i) QThread::msleep(1);
    malloc_trim(0);
}

using Visit = void (*)(const ohm::ScreenFactory::Entry&);

// Every subtool once through the shell, then 19 rounds more: the resident
// memory after the first round and after the twentieth, both trimmed.
void shellRounds(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& p : bench::padScreens()) shellVisit(*p.entry);
        settle();
        const double rss1 = residentBytes(), live1 = double(liveCount.load());
        for (int r = 1; r < 20; ++r)
            for (const auto& p : bench::padScreens()) shellVisit(*p.entry);
        settle();
        const double rss20 = residentBytes(), live20 = double(liveCount.load());
        state.counters["rss_round1_mib"] = rss1 / (1024 * 1024);
        state.counters["rss_round20_mib"] = rss20 / (1024 * 1024);
        state.counters["rss_growth_mib"] = (rss20 - rss1) / (1024 * 1024);
        state.counters["live_round1_mib"] = live1 / (1024 * 1024);
        state.counters["live_growth_kib"] = (live20 - live1) / 1024;
    }
}

void repeatedVisits(benchmark::State& state, const ohm::ScreenFactory::Entry* e, Visit visit) {
    const int n = visitCount();
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) visit(*e);
        settle();
        const QStringList threads0 = threadNames();
        const double rss0 = residentBytes(), heap0 = heapBytes();
        // Made before the first count: the counts' own storage is not the visits'.
        const int per = std::max(1, n / 10);
        std::vector<double> runs;
        runs.reserve(size_t(n / per + 1));
        const long long live0 = liveCount.load();
        startTrace();
        // The visits in ten runs, the heap counted after each: a lasting
        // growth shows in every run, a cache's one step (a table grown once,
        // freed in a later run) in one, and the median run leaves it out.
        long long runStart = live0;
        for (int i = 0; i < n; ++i) {
            visit(*e);
            if ((i + 1) % per == 0 || i + 1 == n) {
                settle();
                const long long now = liveCount.load();
                runs.push_back(double(now - runStart) / double(i % per + 1));
                runStart = now;
            }
        }
        const long long live = liveCount.load();
        trace::on = false;  // what the counts themselves make is not the visits'
        const double heap = heapBytes(), rss = residentBytes();
        const QStringList threads = threadNames();
        const std::string name = bench::screenName(*e);
        printTrace(name);
        state.counters["live_per_visit"] = double(live - live0) / n;
        std::nth_element(runs.begin(), runs.begin() + runs.size() / 2, runs.end());
        state.counters["live_per_visit_median_run"] = runs[runs.size() / 2];
        state.counters["heap_per_visit"] = (heap - heap0) / n;
        state.counters["rss_per_visit"] = (rss - rss0) / n;
        state.counters["threads_left"] = double(threads.size() - threads0.size());
        if (threads != threads0)
            std::fprintf(stderr, "%s: threads %s before, %s after\n", name.c_str(), qPrintable(threads0.join(u',')),
                         qPrintable(threads.join(u',')));
    }
}

}  // namespace

const bool registered = [] {
    bench::hooks().atStart.push_back([] {
        ohm::clearUpperVectorState();
        ohm::setUpThreadPools();
        stage = std::make_unique<bench::Stage>(false);
        benchmark::RegisterBenchmark("AllSubtoolsOnce", allSubtoolsOnce)->Unit(benchmark::kMillisecond)->Iterations(1);
        for (const auto& p : bench::padScreens())
            benchmark::RegisterBenchmark(("Visits/" + p.name).c_str(), repeatedVisits, p.entry, &visit)
                ->Unit(benchmark::kMillisecond)->Iterations(1);
        // Through the shell: run apart from the bare stage (--benchmark_filter=Shell/),
        // so that the first round's memory is the shell's alone.
        benchmark::RegisterBenchmark("Shell/Rounds", shellRounds)->Unit(benchmark::kMillisecond)->Iterations(1);
        for (const auto& p : bench::padScreens())
            benchmark::RegisterBenchmark(("Shell/Visits/" + p.name).c_str(), repeatedVisits, p.entry, &shellVisit)
                ->Unit(benchmark::kMillisecond)->Iterations(1);
    });
    bench::hooks().atEnd.push_back([] {
        shellWindow.reset();
        stage.reset();
    });
    return true;
}();
