#pragma once
// Every registered pad screen, from the registry rather than a list by hand,
// so none escapes a benchmark that walks them all.
#include <string>
#include <vector>

#include "core/services/ScreenFactory.h"

namespace bench {

struct PadScreen {
    const ohm::ScreenFactory::Entry* entry;
    std::string name;  // "<group>.<subtool>", the subtool counted from 1
};

inline std::string screenName(const ohm::ScreenFactory::Entry& e) {
    return std::to_string(e.group) + "." + std::to_string(e.subtool + 1);
}

inline std::vector<PadScreen> padScreens() {
    std::vector<PadScreen> out;
    for (const auto& e : ohm::ScreenFactory::entries()) {
        if (e.group <= 0) continue;
        if (e.idiom && *e.idiom != ohm::Idiom::Pad) continue;
        out.push_back({&e, screenName(e)});
    }
    return out;
}

}  // namespace bench
