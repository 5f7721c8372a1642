#pragma once
// A fast sum of bytes that a page written over, or two words changing places,
// changes: for files this program reads back and must not trust.
#include <cstddef>
#include <cstdint>

namespace ohm {

uint64_t checksum(const void* bytes, size_t n);

}  // namespace ohm
