#include "AllocationHook.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {
thread_local bool tWatching = false;
thread_local long tCount = 0;

void* allocate(std::size_t n) {
    if (tWatching) ++tCount;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t n, std::align_val_t a) {
    if (tWatching) ++tCount;
    const std::size_t align = std::max(sizeof(void*), std::size_t(a));
    n = (n + align - 1) / align * align;  // aligned_alloc wants a multiple
    if (void* p = std::aligned_alloc(align, n ? n : align)) return p;
    throw std::bad_alloc();
}
}  // namespace

namespace ohm::test {
AllocationWatch::AllocationWatch() { tWatching = true; }
AllocationWatch::~AllocationWatch() { tWatching = false; }
long watchedAllocations() { return tCount; }
}  // namespace ohm::test

// Every form of operator new goes through the counter; deletes free.
void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t n, std::align_val_t a) { return allocateAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return allocateAligned(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
