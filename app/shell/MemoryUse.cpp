#include "app/shell/MemoryUse.h"

#include <malloc.h>

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>

namespace ohm {

void setUpAllocator() {
    // A block of 128 KiB or more (a decoded picture, a composed face) gets
    // pages of its own that go back when it is freed. Left to itself the
    // allocator raises this bound to the largest block freed so far, and
    // every later picture stays in a heap that only a trim shrinks.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // The threads keep a heap each: shared heaps made the first paint wait
    // 3-5 ms on the pictures' and fonts' threads.
}

void setUpThreadPools() {
    // Four threads fill the window as fast as one per core did, and each
    // thread kept its stack and its share of the heap.
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(std::min(4, pool->maxThreadCount()));
    pool->setExpiryTimeout(1000);
}

void giveBackFreeMemorySoon() {
    static bool pending = false;
    QCoreApplication* app = QCoreApplication::instance();
    if (pending || !app) return;
    pending = true;
    QTimer::singleShot(0, app, [] {
        pending = false;
        malloc_trim(0);
    });
}

}  // namespace ohm
