#pragma once
#include <cstdint>

// The fixed number of subtools of each of the forty tool groups.
class ToolHasSubtools {
public:
    // 0 for any group outside 1..40.
    static int32_t nrOfToolsForCalc(int32_t group);
};
