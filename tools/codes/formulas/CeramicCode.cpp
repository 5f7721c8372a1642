#include "tools/codes/formulas/CeramicCode.h"

#include <cstdio>
#include <cstdlib>

namespace codes {

namespace {

// Entry `row` of the list under `key`, "" when there is none.
std::string entry(const CeramicList& list, const std::string& key, int row) {
    const auto found = list.find(key);
    if (found == list.end() || row < 0 || row >= int(found->second.size())) return {};
    return found->second[std::size_t(row)];
}

const char* label(int mode, int column, bool german) {
    static const char* const kLabels[4][5][2] = {
        {{"Temperature coefficient α", "Temperaturkoeffizient α"},
         {"Multiplier of the temp coefficient", "Multiplikator des Temperaturkoeffizienten"},
         {"Tolerance of the temp coefficient", "Toleranz des Temperaturkoeffizienten"}},
        {{"Temperature coefficient α 10−6 /K", "Temperaturkoeffizient α in 10−6 /K"},
         {"α-Tolerance 10−6 /K", "α-Toleranz in 10−6 /K"},
         {"Sub-class", "Unterklasse"},
         {"IEC/EN-letter code", "IEC/EN Code"},
         {"EIA letter code", "EIA Code"}},
        {{"Low temperature", "Untere Temperatur"},
         {"Upper temperature", "Obere Temperatur"},
         {"Change of capacitance over temperature", "Änderung der Kapazität über Temperatur"}},
        {{"Max. capacitance change ΔC/C0 at U=0", "Max. Änderung der Kapazität ΔC/C0 bei U=0"},
         {"Code for temperature range", "Code für den Temperaturbereich"}},
    };
    const char* text = kLabels[mode][column][german ? 1 : 0];
    return text ? text : "";
}

}  // namespace

int ceramicMode(int classIndex, int standardIndex) {
    return 2 * (classIndex != 0 ? 1 : 0) + (standardIndex != 0 ? 1 : 0);
}

int ceramicColumns(int mode) {
    switch (mode) {
    case 1: return 1;
    case 3: return 2;
    default: return 3;
    }
}

float leadingNumber(const std::string& text) {
    return std::strtof(text.c_str(), nullptr);
}

std::string ceramicAlphaText(const std::string& figures, const std::string& multiplier) {
    float alpha = leadingNumber(figures) * leadingNumber(multiplier);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", double(alpha));
    std::string number = buffer;
    if (number == "-0.00") number = "0.00";
    return " (α = " + number + "·10−6/K)";
}

CeramicResult ceramicResult(int mode, const CeramicList& ids, const CeramicList& meanings,
                            const std::vector<int>& rows, bool german) {
    if (mode < 0 || mode > 3) mode = 2;
    CeramicResult r;
    const auto rowOf = [&rows](int k) { return k < int(rows.size()) ? rows[std::size_t(k)] : 0; };
    if (mode == 1) {
        const auto found = meanings.find(std::to_string(rowOf(0)));
        const std::vector<std::string> none;
        const auto& a = found == meanings.end() ? none : found->second;
        const auto at = [&a](std::size_t i) { return i < a.size() ? a[i] : std::string(); };
        r.headline = at(0);
        for (int i = 0; i < 5; ++i)
            r.explanation += std::string(label(1, i, german)) + ": " + at(std::size_t(i) + 1) + "\n\n";
        return r;
    }
    for (int k = 0; k < ceramicColumns(mode); ++k) {
        const std::string key = std::to_string(k);
        const std::string code = entry(ids, key, rowOf(k));
        r.headline += code;
        r.explanation += std::string(label(mode, k, german)) + "\n" + code + " = " + entry(meanings, key, rowOf(k));
        if (mode == 0 && k == 1)
            r.explanation += ceramicAlphaText(entry(meanings, "0", rowOf(0)), entry(meanings, "1", rowOf(1)));
        r.explanation += "\n\n";
    }
    return r;
}

}  // namespace codes
