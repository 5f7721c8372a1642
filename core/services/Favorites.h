#pragma once
// The user's favorite subtools: a flag list per group ("FavoriteToolsForCalc%d",
// one entry per subtool) and one ordered list of [group, subtool] pairs
// ("SelectedFavToolsForAllCalcs") in the order the user marked them.
#include <cstdint>
#include <optional>

#include "platform/foundation/Value.h"

class QWidget;

class Favorites {
public:
    // First run only (no "InitFavoriteStates" yet): zero flag lists for every group.
    static bool initFavorites();
    // A missing or mis-sized flag list is replaced by zeros and answers false.
    static bool isFavoriteForTool(int32_t group, int32_t andSubTool);
    // Flips the mark and appends or removes the pair in the ordered list.
    static bool toggleFavoriteForTool(int32_t group, int32_t andSubTool);
    // The same from a button: says for a moment over `over` what it did.
    static bool toggleFavoriteForToolSaying(QWidget* over, int32_t group, int32_t andSubTool);
    // Clears the flag only; the ordered list is left as it is.
    static bool clearFavoriteForTool(int32_t group, int32_t andSubTool);
    // Zero flags everywhere and an empty ordered list, in one batch.
    static bool clearAllFavorites();
    static std::optional<ohm::Array> getFavoritesFromTool(int32_t group);
    static bool setFavoritesForTool(int32_t group, const ohm::Array& withValues);
};
