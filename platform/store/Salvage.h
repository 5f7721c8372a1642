#pragma once
// Rows that can still be read from a damaged settings file.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/Value.h"

namespace ohm::store {

// Every row of the file's settings table that reads and decodes, in key
// order; damaged stretches are skipped. The file is opened read-only.
std::vector<std::pair<std::string, Value>> salvageSettings(const std::filesystem::path& file);

}  // namespace ohm::store
