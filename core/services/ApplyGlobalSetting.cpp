#include "core/services/ApplyGlobalSetting.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "core/services/ManageStorageString.h"
#include "core/services/RetrieveStorageString.h"
#include "core/services/ToolHasSubtools.h"
#include "platform/store/SettingsStore.h"

namespace {

// Calls `write` for every text field of every calculator with a saved layout,
// all in one batch.
void forEveryField(const std::function<void(ohm::SettingsStore&, const std::string&, int32_t)>& write) {
    ohm::SettingsStore& store = ohm::SettingsStore::standard();
    ohm::BatchWrite batch(store);
    for (int32_t g = 1; g <= 40; ++g) {
        // Group 1 and group 24 keep prefixes beyond their subtool count.
        const int32_t numbers = g == 1 ? 20 : g == 24 ? 11 : ToolHasSubtools::nrOfToolsForCalc(g);
        for (int32_t n = 1; n <= numbers; ++n) {
            const std::string prefix = "C" + std::to_string(g) + "S" + std::to_string(n);
            const int32_t fields = RetrieveStorageString::numberOfTxtFieldsForCalc(prefix);
            for (int32_t k = 1; k <= fields; ++k)
                write(store, prefix, k);
        }
    }
}

}  // namespace

bool ApplyGlobalSetting::setGobalESeries(std::string_view series) {
    static constexpr std::array<std::string_view, 5> accepted{"E6", "E12", "E24", "E48", "E96"};
    if (std::find(accepted.begin(), accepted.end(), series) == accepted.end())
        return false;
    const double maxVal = std::stod(std::string(series.substr(1))) - 1.0;
    forEveryField([&](ohm::SettingsStore& store, const std::string& prefix, int32_t k) {
        store.setString(series, ManageStorageString::fieldKey(prefix, "TF", k, "EVal1"));
        store.setDouble(maxVal, ManageStorageString::fieldKey(prefix, "SL", k, "MaxVal"));
    });
    return false;
}

bool ApplyGlobalSetting::setGobalTolerances(std::string_view tolerance) {
    struct Choice {
        std::string_view text;
        double fraction;
    };
    static constexpr std::array<Choice, 9> accepted{{{"0.05%", 0.0005},
                                                     {"0.1%", 0.001},
                                                     {"0.25%", 0.0025},
                                                     {"0.5%", 0.005},
                                                     {"1%", 0.01},
                                                     {"2%", 0.02},
                                                     {"5%", 0.05},
                                                     {"10%", 0.1},
                                                     {"20%", 0.2}}};
    auto it = std::find_if(accepted.begin(), accepted.end(), [&](const Choice& c) { return c.text == tolerance; });
    if (it == accepted.end())
        return false;
    const double fraction = it->fraction;
    forEveryField([&](ohm::SettingsStore& store, const std::string& prefix, int32_t k) {
        store.setString(tolerance, ManageStorageString::fieldKey(prefix, "TF", k, "TVal"));
        // The fraction goes where the fields read it back.
        store.setDouble(fraction, ManageStorageString::fieldKey(prefix, "TF", k, "TrVal"));
    });
    return false;
}
