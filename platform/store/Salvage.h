#pragma once
// Rows that can still be read from a damaged store file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/Value.h"

namespace ohm::store {

// Every row of the file's settings table that reads and decodes, in key
// order; damaged stretches are skipped. The file is opened read-only.
std::vector<std::pair<std::string, Value>> salvageSettings(const std::filesystem::path& file);

// One saved calculation as its file held it (the time in milliseconds).
struct SalvagedCalc {
    int64_t identifier = 0;
    std::string savedName;
    std::string savedData;
    int64_t timeStamp = 0;
};
// Every record of the file's CalcData table that reads, by identifier.
std::vector<SalvagedCalc> salvageCalculations(const std::filesystem::path& file);

}  // namespace ohm::store
