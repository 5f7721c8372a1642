// Memory a screen keeps: every registered pad screen opened and closed many
// times, the resident memory and the heap in use compared after a trim, so a
// cache or list that only grows shows as growth per visit.
#include "bench/bench_stage.h"
#include "bench/support/pad_screens.h"

#include <malloc.h>
#include <unistd.h>

#include <QFile>
#include <QRegularExpression>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "app/shell/MemoryUse.h"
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
void* counted(void* p) {
    if (p) liveCount.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}
void uncount(void* p) {
    if (p) liveCount.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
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
    if (q || n == 0) liveCount.fetch_sub(before, std::memory_order_relaxed);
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

void repeatedVisits(benchmark::State& state, const ohm::ScreenFactory::Entry* e) {
    const int n = visitCount();
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) visit(*e);
        malloc_trim(0);
        const double rss0 = residentBytes(), heap0 = heapBytes();
        const long long live0 = liveCount.load();
        for (int i = 0; i < n; ++i) visit(*e);
        malloc_trim(0);
        state.counters["live_per_visit"] = double(liveCount.load() - live0) / n;
        state.counters["heap_per_visit"] = (heapBytes() - heap0) / n;
        state.counters["rss_per_visit"] = (residentBytes() - rss0) / n;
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
            benchmark::RegisterBenchmark(("Visits/" + p.name).c_str(), repeatedVisits, p.entry)
                ->Unit(benchmark::kMillisecond)->Iterations(1);
    });
    bench::hooks().atEnd.push_back([] { stage.reset(); });
    return true;
}();
