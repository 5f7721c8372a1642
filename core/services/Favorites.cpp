#include "core/services/Favorites.h"

#include <string>

#include "core/services/ToolHasSubtools.h"
#include "platform/foundation/Lang.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Toast.h"

namespace {

constexpr const char* kOrderedKey = "SelectedFavToolsForAllCalcs";
constexpr const char* kInitKey = "InitFavoriteStates";

std::string flagsKey(int32_t group) {
    return "FavoriteToolsForCalc" + std::to_string(group);
}

ohm::Array zeros(int32_t count) {
    return ohm::Array(static_cast<size_t>(count > 0 ? count : 0), ohm::Value(0));
}

// The group's flag list, or zeros of the group's length when the stored one
// is missing or of another length.
ohm::Array flagsOrZeros(int32_t group) {
    const int32_t count = ToolHasSubtools::nrOfToolsForCalc(group);
    auto flags = ohm::SettingsStore::standard().arrayForKey(flagsKey(group));
    if (!flags || flags->size() != static_cast<size_t>(count))
        return zeros(count);
    return *flags;
}

bool isSet(const ohm::Value& flag) {
    return flag.toDouble() != 0.0;
}

bool isPair(const ohm::Value& entry, int32_t group, int32_t subtool) {
    const ohm::Array* pair = entry.array();
    return pair && pair->size() >= 2 && (*pair)[0].toInteger() == group && (*pair)[1].toInteger() == subtool;
}

}  // namespace

bool Favorites::initFavorites() {
    ohm::SettingsStore& store = ohm::SettingsStore::standard();
    if (store.stringForKey(kInitKey))
        return true;
    ohm::BatchWrite batch(store);
    store.setString("OK", kInitKey);
    for (int32_t g = 1; g <= 40; ++g)
        store.setObject(zeros(ToolHasSubtools::nrOfToolsForCalc(g)), flagsKey(g));
    return true;
}

bool Favorites::isFavoriteForTool(int32_t group, int32_t andSubTool) {
    const int32_t count = ToolHasSubtools::nrOfToolsForCalc(group);
    if (count == 0)
        return false;  // no such group: nothing to repair
    ohm::SettingsStore& store = ohm::SettingsStore::standard();
    auto flags = store.arrayForKey(flagsKey(group));
    if (!flags || flags->size() != static_cast<size_t>(count)) {
        store.setObject(zeros(count), flagsKey(group));
        return false;
    }
    return andSubTool >= 0 && andSubTool < count && isSet((*flags)[static_cast<size_t>(andSubTool)]);
}

bool Favorites::toggleFavoriteForToolSaying(QWidget* over, int32_t group, int32_t andSubTool) {
    const bool ok = toggleFavoriteForTool(group, andSubTool);
    ohm::Toast::show(over, isFavoriteForTool(group, andSubTool)
                               ? Lang::text("Added to Favorites", "Zu den Favoriten hinzugefügt")
                               : Lang::text("Removed from Favorites", "Aus den Favoriten entfernt"));
    return ok;
}

bool Favorites::toggleFavoriteForTool(int32_t group, int32_t andSubTool) {
    ohm::Array flags = flagsOrZeros(group);
    if (andSubTool < 0 || static_cast<size_t>(andSubTool) >= flags.size())
        return true;
    ohm::SettingsStore& store = ohm::SettingsStore::standard();
    ohm::Array ordered = store.arrayForKey(kOrderedKey).value_or(ohm::Array{});
    ohm::Value& flag = flags[static_cast<size_t>(andSubTool)];
    if (!isSet(flag)) {
        flag = ohm::Value(1);
        ordered.push_back(ohm::Value(ohm::Array{ohm::Value(group), ohm::Value(andSubTool)}));
    } else {
        flag = ohm::Value(0);
        std::erase_if(ordered, [&](const ohm::Value& e) { return isPair(e, group, andSubTool); });
    }
    store.setObject(ohm::Value(std::move(flags)), flagsKey(group));
    store.setObject(ohm::Value(std::move(ordered)), kOrderedKey);
    return true;
}

bool Favorites::clearFavoriteForTool(int32_t group, int32_t andSubTool) {
    ohm::Array flags = flagsOrZeros(group);
    if (andSubTool < 0 || static_cast<size_t>(andSubTool) >= flags.size())
        return true;
    flags[static_cast<size_t>(andSubTool)] = ohm::Value(0);
    ohm::SettingsStore::standard().setObject(ohm::Value(std::move(flags)), flagsKey(group));
    return true;
}

bool Favorites::clearAllFavorites() {
    ohm::SettingsStore& store = ohm::SettingsStore::standard();
    ohm::BatchWrite batch(store);
    for (int32_t g = 1; g <= 40; ++g)
        store.setObject(zeros(ToolHasSubtools::nrOfToolsForCalc(g)), flagsKey(g));
    store.setObject(ohm::Value(ohm::Array{}), kOrderedKey);
    return true;
}

std::optional<ohm::Array> Favorites::getFavoritesFromTool(int32_t group) {
    return ohm::SettingsStore::standard().arrayForKey(flagsKey(group));
}

bool Favorites::setFavoritesForTool(int32_t group, const ohm::Array& withValues) {
    ohm::SettingsStore::standard().setObject(ohm::Value(withValues), flagsKey(group));
    return true;
}
