#include "core/services/RetrieveStorageString.h"

#include <initializer_list>
#include <map>

namespace {

struct Row {
    std::initializer_list<const char*> prefixes;
    int32_t textFields;
    std::initializer_list<StorageCustomValue> customValues;
    int32_t unitSelectors;
};

using Table = std::map<std::string, StorageLayout, std::less<>>;

Table buildTable() {
    const StorageCustomValue picker{"INT", "Picker"};
    const StorageCustomValue segControl{"INT", "SegControl"};
    const std::initializer_list<Row> rows = {
        {{"C1S1", "C1S2"}, 2, {picker}, 5},
        {{"C1S3"}, 3, {{"DBL", "_zeroDBrefValue"}, {"DBL", "_zeroDBrefValue2"}, {"DBL", "_VoutValue"}, {"INT", "SEG_1_Val"}}, 7},
        {{"C1S4"}, 3, {}, 8},
        {{"C1S5", "C1S6"}, 3, {}, 9},
        {{"C1S7", "C1S8"}, 3, {}, 3},
        {{"C1S9"}, 1, {}, 10},
        {{"C1S10", "C1S11", "C1S12", "C1S13"}, 2, {picker}, 5},
        {{"C1S14", "C1S15", "C1S16"}, 2, {picker}, 6},
        {{"C1S17"}, 1, {}, 6},
        {{"C1S18"}, 4, {{"INT", "TF_fieldOne"}, {"INT", "TF_fieldTwo"}, {"INT", "TF_fieldThree"}, {"INT", "SEG_1"}}, 4},
        {{"C1S19"}, 1, {}, 6},
        {{"C1S20"}, 4, {}, 10},
        {{"C1S21"}, 2, {}, 2},
        {{"C1S22"}, 3, {}, 0},
        {{"C1S23"}, 2, {}, 2},
        {{"C1S24"}, 3, {}, 0},
        {{"C1S25", "C1S26"}, 5, {}, 6},
        {{"C2S1", "C2S2", "C2S3", "C2S4"}, 3, {}, 4},
        {{"C2S5", "C2S6"}, 4, {}, 7},
        {{"C2S7", "C2S8", "C2S9"}, 3, {{"INT", "selField"}}, 0},
        {{"C3S1", "C3S2"}, 3, {}, 3},
        {{"C3S3"}, 4, {}, 3},
        {{"C3S4"}, 5, {}, 3},
        {{"C3S6", "C3S7"}, 4, {}, 2},
        {{"C3S8"}, 3, {{"FLT", "SliderValue"}, {"INT", "SegmentedControl"}}, 3},
        {{"C3S9"}, 4, {{"FLT", "SliderValue"}}, 4},
        {{"C3S10"}, 5, {{"FLT", "SliderValue"}}, 4},
        {{"C4S1"}, 2, {}, 1},
        {{"C4S3"}, 3, {}, 3},
        {{"C4S5"}, 3, {}, 1},
        {{"C4S6", "C4S7", "C4S9"}, 1, {}, 1},
        {{"C4S10"}, 4, {}, 0},
        {{"C4S11"}, 2, {}, 1},
        {{"C5S1"}, 4, {}, 1},
        {{"C5S2", "C5S3"}, 5, {}, 1},
        {{"C5S4"}, 4, {}, 1},
        {{"C5S5", "C5S6", "C5S7"}, 5, {}, 1},
        {{"C5S8"}, 6, {}, 4},
        {{"C5S9"}, 5, {}, 2},
        {{"C5S10"}, 3, {}, 3},
        {{"C6S1"}, 2, {}, 2},
        {{"C6S2"}, 4, {segControl}, 6},
        {{"C6S3"}, 4, {}, 6},
        {{"C6S7"}, 2, {}, 0},
        {{"C6S8"}, 3, {}, 3},
        {{"C6S9"}, 4, {}, 4},
        {{"C6S10"}, 2, {picker}, 5},
        {{"C7S1"}, 4, {}, 3},
        {{"C8S1"}, 5, {}, 6},
        {{"C8S2", "C8S3"}, 6, {}, 6},
        {{"C8S4"}, 7, {}, 11},
        {{"C8S5"}, 2, {}, 1},
        {{"C8S7"}, 4, {}, 0},
        {{"C8S8", "C8S9"}, 3, {}, 4},
        {{"C10S1", "C10S2"}, 3, {segControl}, 6},
        {{"C10S3"}, 3, {segControl, {"INT", "SliderValue"}}, 6},
        {{"C10S4"}, 1, {{"BOO", "SwitchState"}}, 1},
        {{"C10S5"}, 1, {{"FLT", "SL_1_SndVal"}}, 1},
        {{"C10S6"}, 3, {segControl, {"INT", "SliderValue"}, {"INT", "SwitchValue"}}, 0},
        {{"C10S7"}, 0, {{"FLT", "SL_1_SndVal"}}, 0},
        {{"C10S8"}, 3, {{"BOO", "SwitchState"}, {"BOO", "BarrierSwitchState"}}, 0},
        {{"C10S14"}, 2, {}, 0},
        {{"C12S1", "C12S2"}, 1, {}, 0},
        {{"C13S1"}, 4, {{"INT", "TF_fieldOld"}, {"INT", "TF_fieldNew"}, {"INT", "SEG_1"}, {"INT", "TF_prevFormulaType"}}, 0},
        {{"C23S1"}, 4, {picker}, 4},
        {{"C23S2"}, 4, {}, 4},
        {{"C23S3", "C23S4"}, 5, {picker, {"BOO", "SwitchState"}}, 3},
        {{"C23S5", "C23S6"}, 2, {}, 3},
        {{"C23S7"}, 3, {}, 7},
        {{"C24S1", "C24S2", "C24S3"}, 1, {}, 0},
        {{"C24S4"}, 1, {{"DBL", "TF_1_Voltage"}}, 0},
        {{"C24S5", "C24S6", "C24S7", "C24S8", "C24S11"}, 1, {}, 0},
        {{"C25S1", "C25S2"}, 7, {}, 5},
        {{"C25S3"}, 5, {}, 1},
        {{"C26S1"}, 9, {picker, {"INT", "SEG_1"}, {"INT", "SEG_2"}}, 4},
        {{"C27S1"}, 3, {{"INT", "SEG_1"}}, 6},
        {{"C28S1"}, 3, {{"INT", "SelectedWaveform"}, {"DBL", "ScrollViewXPos"}, segControl}, 3},
        {{"C29S1"}, 1, {{"INT", "Slider"}}, 0},
        {{"C30S1"}, 5, {{"INT", "Val1_Picker"}, {"INT", "Val2_Picker"}}, 2},
        {{"C31S1"}, 5, {}, 2},
        {{"C32S1"}, 9, {{"INT", "TF_SelField"}}, 2},
        {{"C32S2"}, 5, {}, 0},
        {{"C32S3"}, 0, {{"INT", "SL_1_SndVal"}}, 5},
        {{"C32S4"}, 0, {{"INT", "SL_1_SndVal"}}, 0},
        {{"C32S5"}, 5, {}, 0},
        {{"C35S1"}, 3, {segControl}, 0},
        {{"C35S2"}, 4, {}, 4},
        {{"C35S3"}, 5, {}, 4},
        {{"C35S4"}, 4, {}, 4},
        {{"C35S5"}, 5, {}, 0},
        {{"C35S6"}, 5, {}, 2},
        {{"C38S1", "C38S2"}, 3, {}, 1},
        {{"C38S3"}, 4, {}, 2},
        {{"C38S4", "C38S5"}, 4, {}, 1},
        {{"C38S6"}, 6, {}, 2},
        {{"C39S1"}, 3, {}, 5},
        // The rectifier bridge screens show six results, each with its unit.
        {{"C39S2", "C39S3"}, 5, {}, 6},
    };
    Table table;
    for (const Row& row : rows)
        for (const char* prefix : row.prefixes)
            table.emplace(prefix, StorageLayout{row.textFields, StorageCustomValues(row.customValues),
                                                row.unitSelectors});
    return table;
}

const Table& table() {
    static const Table t = buildTable();
    return t;
}

}  // namespace

const StorageLayout* RetrieveStorageString::layoutForCalc(std::string_view prefix) {
    const Table& t = table();
    auto it = t.find(prefix);
    return it == t.end() ? nullptr : &it->second;
}

std::optional<std::vector<std::string>> RetrieveStorageString::getArrayForCalc(std::string_view prefix) {
    const StorageLayout* layout = layoutForCalc(prefix);
    if (!layout)
        return std::nullopt;
    return ManageStorageString::getArrayForCalc(prefix, numberOfTxtFieldsForCalc(prefix),
                                                &layout->customValues, layout->unitSelectors);
}

int32_t RetrieveStorageString::numberOfTxtFieldsForCalc(std::string_view prefix) {
    const StorageLayout* layout = layoutForCalc(prefix);
    return layout ? layout->textFields : 0;
}

StorageCustomValues RetrieveStorageString::arrHlpWithStrA(std::string_view type, std::string_view suffix) {
    return {StorageCustomValue{std::string(type), std::string(suffix)}};
}
