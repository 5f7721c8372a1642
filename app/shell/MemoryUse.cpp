#include "app/shell/MemoryUse.h"

#include <elf.h>
#include <link.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QThreadPool>
#include <QPixmapCache>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace ohm {

void setUpAllocator() {
    // A block of 128 KiB or more (a decoded picture, a composed face) gets
    // pages of its own that go back when it is freed. Left to itself the
    // allocator raises this bound to the largest block freed so far, and
    // every later picture stays in a heap that only a trim shrinks.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // The threads keep heaps of their own: one shared heap made the first
    // paint wait 3-5 ms on the pictures' and fonts' threads. Four are as fast
    // at start as one per thread, and each heap more kept its own free pages.
    mallopt(M_ARENA_MAX, 4);
}

unsigned long releaseRelocationTable() {
    unsigned long released = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            ElfW(Addr) table = 0;
            ElfW(Xword) size = 0;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                if (info->dlpi_phdr[i].p_type != PT_DYNAMIC) continue;
                for (auto* d = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
                     d->d_tag != DT_NULL; ++d) {
                    if (d->d_tag == DT_RELA) table = d->d_un.d_ptr;
                    if (d->d_tag == DT_RELASZ) size = d->d_un.d_val;
                }
            }
            if (!table) return 0;
            // The loader may have made the address absolute in place.
            if (table < info->dlpi_addr) table += info->dlpi_addr;
            const auto page = ElfW(Addr)(sysconf(_SC_PAGESIZE));
            const ElfW(Addr) from = (table + page - 1) & ~(page - 1), to = (table + size) & ~(page - 1);
            if (to <= from) return 0;
            // Only pages of a segment never written: dropped, they are read
            // again from the file if ever touched. A written page (the
            // relocated data) would lose what the loader wrote.
            bool readOnly = false;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& h = info->dlpi_phdr[i];
                const ElfW(Addr) start = info->dlpi_addr + h.p_vaddr;
                if (h.p_type == PT_LOAD && !(h.p_flags & PF_W) && from >= start && to <= start + h.p_filesz) readOnly = true;
                if (h.p_type == PT_GNU_RELRO && from < start + h.p_memsz && to > start) return 0;
            }
            if (readOnly && madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED) == 0)
                *static_cast<unsigned long*>(out) += to - from;
            return 0;  // the program, then each library loaded with it
        },
        &released);
    return released;
}

unsigned long handBackStartCode() {
    unsigned long released = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            const auto page = ElfW(Addr)(sysconf(_SC_PAGESIZE));
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& h = info->dlpi_phdr[i];
                // Only what is mapped from the file and never written: a
                // writable segment's pages hold the relocated tables.
                if (h.p_type != PT_LOAD || (h.p_flags & PF_W)) continue;
                const ElfW(Addr) start = info->dlpi_addr + h.p_vaddr;
                const ElfW(Addr) from = start & ~(page - 1), to = (start + h.p_filesz) & ~(page - 1);
                if (to > from && madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED) == 0)
                    *static_cast<unsigned long*>(out) += to - from;
            }
            return 1;  // the program itself; the libraries are left as they are
        },
        &released);
    return released;
}

void setUpThreadPools() {
    // Four threads fill the window as fast as one per core did, and each
    // thread kept its stack and its share of the heap.
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(std::min(4, pool->maxThreadCount()));
    pool->setExpiryTimeout(1000);
}

void setUpPixmapCache() { QPixmapCache::setCacheLimit(2048); }

void giveBackFreeMemorySoon(bool code) {
    static bool pending = false, withCode = false;
    QCoreApplication* app = QCoreApplication::instance();
    withCode |= code;
    if (pending || !app) return;
    pending = true;
    QTimer::singleShot(0, app, [] {
        pending = false;
        malloc_trim(0);
        if (std::exchange(withCode, false)) handBackStartCode();
    });
}

}  // namespace ohm
