#pragma once
// A test-only hook on the audio test program's operator new: it counts the
// allocations of one thread while that thread is inside a watched call, so
// an allocation on the rendering thread is caught, whatever other threads do.
namespace ohm::test {

// While one lives on a thread, every operator new on that thread is counted.
class AllocationWatch {
public:
    AllocationWatch();
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;
};

// Allocations counted on the calling thread so far.
long watchedAllocations();

}  // namespace ohm::test
