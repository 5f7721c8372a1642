#pragma once
// What a table of the catalog lacks or has beyond it, by the one table of
// subtool counts: a test that checks a table names each subtool it misses
// ("3.12"), not a bare total.
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/services/ToolGroups.h"

namespace ohm::test {

// Every subtool, as (group, 0-based subtool).
inline std::vector<std::pair<int, int>> everySubtool() {
    std::vector<std::pair<int, int>> all;
    for (int g = 1; g <= ToolGroups::groupCount; ++g)
        for (int s = 0; s < ToolGroups::subtoolCount(g); ++s) all.emplace_back(g, s);
    return all;
}

inline int subtoolTotal() { return int(everySubtool().size()); }

// "group.subtool" (1-based) of each subtool `has` says the table lacks.
inline std::string missingSubtools(const std::function<bool(int group, int subtool)>& has) {
    std::string missing;
    for (const auto& [g, s] : everySubtool())
        if (!has(g, s)) missing += (missing.empty() ? "" : " ") + std::to_string(g) + "." + std::to_string(s + 1);
    return missing;
}

// The same for a table's rows that name no subtool of the catalog, or one twice.
inline std::string rowsBeyond(const std::vector<std::pair<int, int>>& rows) {
    std::string beyond;
    std::set<std::pair<int, int>> seen;
    for (const auto& [g, s] : rows)
        if (g < 1 || g > ToolGroups::groupCount || s < 0 || s >= ToolGroups::subtoolCount(g) || !seen.insert({g, s}).second)
            beyond += (beyond.empty() ? "" : " ") + std::to_string(g) + "." + std::to_string(s + 1);
    return beyond;
}

}  // namespace ohm::test
