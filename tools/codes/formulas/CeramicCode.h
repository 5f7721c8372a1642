#pragma once
// Decoding of the temperature-characteristic code of ceramic capacitors
// from the code and meaning lists of a mode (class 1 or 2, EIA or IEC).
#include <map>
#include <string>
#include <vector>

namespace codes {

// A property list of the ceramic data: an array of texts per key.
using CeramicList = std::map<std::string, std::vector<std::string>>;

// Mode 0 class 1 EIA, 1 class 1 IEC, 2 class 2 EIA, 3 class 2 IEC.
int ceramicMode(int classIndex, int standardIndex);
int ceramicColumns(int mode);

// The leading number of a text, read in single precision (0 without one).
float leadingNumber(const std::string& text);

// " (α = 2.00·10−6/K)" of the leading numbers of the two meanings; zero
// never reads "-0.00".
std::string ceramicAlphaText(const std::string& figures, const std::string& multiplier);

struct CeramicResult {
    std::string headline;
    std::string explanation;
};

// The headline and explanation of the rows chosen per column. Rows past a
// list, missing lists and short entries give empty texts, never a fault.
CeramicResult ceramicResult(int mode, const CeramicList& ids, const CeramicList& meanings,
                            const std::vector<int>& rows, bool german);

}  // namespace codes
