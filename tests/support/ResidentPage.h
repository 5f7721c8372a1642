#pragma once
// Whether the page holding an address is mapped into this process now.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>

namespace ohm::test {
inline bool residentPage(const void* address) {
    const int pagemap = open("/proc/self/pagemap", O_RDONLY);
    std::uint64_t entry = 0;
    const auto at = off_t(reinterpret_cast<std::uintptr_t>(address) / std::uintptr_t(sysconf(_SC_PAGESIZE)) * sizeof entry);
    const bool read = pread(pagemap, &entry, sizeof entry, at) == sizeof entry;
    close(pagemap);
    return read && ((entry >> 63) & 1);
}
}  // namespace ohm::test
