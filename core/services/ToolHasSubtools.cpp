#include "core/services/ToolHasSubtools.h"

#include <array>

int32_t ToolHasSubtools::nrOfToolsForCalc(int32_t group) {
    static constexpr std::array<int32_t, 40> counts{
        19, 9, 11, 12, 10, 11, 1, 9, 4, 14,  // 1..10
        1,  2, 1,  9,  1,  1,  1, 1, 1, 1,   // 11..20
        1,  11, 7, 10, 3,  1,  1, 1, 1, 1,   // 21..30
        1,  6, 8,  9,  6,  7,  8, 6, 4, 1};  // 31..40
    if (group < 1 || group > 40)
        return 0;
    return counts[static_cast<size_t>(group - 1)];
}
