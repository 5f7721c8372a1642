#include "tools/codes/CodeLists.h"

#include "platform/foundation/Resources.h"

namespace codes_ui {

codes::CeramicList loadCodeList(const QString& plistName) {
    codes::CeramicList out;
    for (const auto& [key, value] : ohm::Resources::propertyList(plistName)) {
        const auto* array = value.array();
        if (!array) continue;
        auto& column = out[key];
        for (const auto& item : *array) column.push_back(item.toText().value_or(std::string()));
    }
    return out;
}

}  // namespace codes_ui
