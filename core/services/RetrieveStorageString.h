#pragma once
// The saved-calculation layout of every storage prefix that offers saved
// calculations: number of text fields, custom values, unit selectors.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/ManageStorageString.h"

struct StorageLayout {
    int32_t textFields = 0;
    StorageCustomValues customValues;
    int32_t unitSelectors = 0;
};

class RetrieveStorageString {
public:
    // The snapshot of `prefix` as tokens (ending with an empty token), or
    // nothing when the prefix has no layout. Prefixes match exactly.
    static std::optional<std::vector<std::string>> getArrayForCalc(std::string_view prefix);
    // 0 for a prefix without a layout.
    static int32_t numberOfTxtFieldsForCalc(std::string_view prefix);
    // A list holding the one custom value (type, suffix).
    static StorageCustomValues arrHlpWithStrA(std::string_view type, std::string_view suffix);
    // Null for a prefix without a layout.
    static const StorageLayout* layoutForCalc(std::string_view prefix);
};
