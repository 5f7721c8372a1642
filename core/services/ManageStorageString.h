#pragma once
// The saved-calculation string: a snapshot of one calculator's stored inputs
// as ";"-terminated tokens. The writer builds it from the settings store, the
// reader writes one back.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One custom value of a layout: its type ("INT", "DBL", "FLT" or "BOO") and
// the key suffix that follows the storage prefix.
struct StorageCustomValue {
    std::string type;
    std::string suffix;
    bool operator==(const StorageCustomValue&) const = default;
};
using StorageCustomValues = std::vector<StorageCustomValue>;

class ManageStorageString {
public:
    // The token list of the snapshot of `prefix` with `nrOfTextFields` fields,
    // the custom values (null for none) and `nrOfIDs` unit selectors. Ends
    // with one empty token, so joining with ";" gives the string with its
    // final ";". Reads only.
    static std::vector<std::string> getArrayForCalc(std::string_view prefix, int32_t nrOfTextFields,
                                                    const StorageCustomValues* subStrings,
                                                    int32_t nrOfIDs);

    // Writes the snapshot `string` into the keys of `prefix`, fields 1..n,
    // in one batch. Whatever cannot be matched to its key safely is left
    // alone: a field cut short, shifted or holding no number where a number
    // belongs; a custom value the prefix's layout does not list; a unit
    // selector section whose length is not the layout's. A text saved as
    // absent ("(null)") removes its key; each field written also gets the
    // unit factor of its displayed unit under "%@TF_%d_rF".
    static void setStringForCalc(std::string_view prefix, std::string_view string,
                                 int32_t nrOfTextFields);

    // Whether a field's text comes back from the string as it went in: it
    // holds no ";" and is no marker and not the absent mark.
    static bool carriesText(std::string_view text);

    // "%@TF_%d_dVal" and its kin, filled with prefix and field number.
    static std::string fieldKey(std::string_view prefix, std::string_view group, int32_t field,
                                std::string_view suffix);
};
