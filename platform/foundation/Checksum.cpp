#include "platform/foundation/Checksum.h"

#include <cstring>

namespace ohm {

// Two running sums of 8-byte words in each of eight lanes, the second
// weighing every word by its place, folded at the end: several times faster
// than a hash over the bytes (a start sums about 4 MB of its first frame's
// pictures, 2 MB on the GUI thread).
uint64_t checksum(const void* bytes, size_t n) {
    constexpr int kLanes = 8;
    const auto* b = static_cast<const unsigned char*>(bytes);
    uint64_t sum[kLanes] = {}, weighed[kLanes] = {};
    size_t i = 0;
    for (; i + 8 * kLanes <= n; i += 8 * kLanes)
        for (int k = 0; k < kLanes; ++k) {
            uint64_t word;
            std::memcpy(&word, b + i + 8 * k, 8);
            sum[k] += word;
            weighed[k] += sum[k];
        }
    uint64_t h = 0x9E3779B97F4A7C15ull ^ uint64_t(n);
    for (; i < n; ++i) h = (h ^ b[i]) * 0x100000001B3ull;
    for (int k = 0; k < kLanes; ++k) {
        h = (h ^ sum[k]) * 0x9FB21C651E98DF25ull;
        h ^= h >> 31;
        h = (h ^ weighed[k]) * 0x9FB21C651E98DF25ull;
        h ^= h >> 29;
    }
    return h;
}

}  // namespace ohm
