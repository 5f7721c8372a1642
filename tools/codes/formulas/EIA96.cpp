#include "tools/codes/formulas/EIA96.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/values/ESeriesTables.h"

namespace codes {

int eia96SecondWheelRows(int firstRow, int listLength) {
    if (firstRow == 0) return std::max(0, listLength - 1);
    if (firstRow == 9) return std::max(0, listLength - 3);
    return std::max(0, listLength);
}

int eia96SecondListRow(int firstRow, int secondRow) { return firstRow == 0 ? secondRow + 1 : secondRow; }

int eia96CodeIndex(int firstRow, int secondRow) {
    const int n = firstRow == 0 ? secondRow : 10 * firstRow - 1 + secondRow;
    return std::clamp(n, 0, 95);
}

double eia96Resistance(int firstRow, int secondRow, int letterRow) {
    const double mantissa = ESeriesTables::E96[eia96CodeIndex(firstRow, secondRow)];
    // three digits times a power of ten, as the double of its decimal text
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lde%d", std::lround(mantissa * 100), letterRow - 3);
    return std::strtod(buffer, nullptr);
}

std::string eia96Letter(const std::string& entry) {
    if (entry == "Y or R" || entry == "Y od R") return "Y";
    if (entry == "X or S" || entry == "X od S") return "X";
    if (entry == "B or H" || entry == "B od H") return "B";
    return entry;
}

std::string eia96Alternative(const std::string& letter) {
    if (letter == "Y") return "R";
    if (letter == "X") return "S";
    if (letter == "B") return "H";
    return "";
}

std::string eia96WheelText(const std::string& entry, bool german) {
    if (!german) return entry;
    if (entry == "Y or R") return "Y od R";
    if (entry == "X or S") return "X od S";
    if (entry == "B or H") return "B od H";
    return entry;
}

std::string eia96Marking(const std::string& d1, const std::string& d2, const std::string& letterEntry,
                         bool german) {
    const std::string letter = eia96Letter(letterEntry);
    std::string text = "EIA-96 Code: " + d1 + d2 + letter;
    const std::string other = eia96Alternative(letter);
    if (!other.empty()) text += std::string(german ? " oder " : " or ") + d1 + d2 + other;
    return text;
}

}  // namespace codes
