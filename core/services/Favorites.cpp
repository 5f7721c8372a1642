#include "core/services/Favorites.h"

#include <string>

#include "core/services/ToolHasSubtools.h"
#include "platform/foundation/Lang.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Toast.h"

namespace {

using ohm::Key::FavoriteTools;
using ohm::Key::SelectedFavTools;

ohm::Array zeros(int32_t count) {
    return ohm::Array(static_cast<size_t>(count > 0 ? count : 0), ohm::Value(0));
}

// The group's flag list, or zeros of the group's length when the stored one
// is missing or of another length.
ohm::Array flagsOrZeros(int32_t group) {
    const int32_t count = ToolHasSubtools::nrOfToolsForCalc(group);
    auto flags = ohm::settings().get(FavoriteTools, group);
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
    auto s = ohm::settings();
    if (s.has(ohm::Key::InitFavoriteStates))
        return true;
    ohm::BatchWrite batch;
    s.set(ohm::Key::InitFavoriteStates, "OK");
    for (int32_t g = 1; g <= 40; ++g)
        s.set(FavoriteTools, g, zeros(ToolHasSubtools::nrOfToolsForCalc(g)));
    return true;
}

bool Favorites::isFavoriteForTool(int32_t group, int32_t andSubTool) {
    const int32_t count = ToolHasSubtools::nrOfToolsForCalc(group);
    if (count == 0)
        return false;  // no such group: nothing to repair
    auto s = ohm::settings();
    auto flags = s.get(FavoriteTools, group);
    if (!flags || flags->size() != static_cast<size_t>(count)) {
        s.set(FavoriteTools, group, zeros(count));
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
    auto s = ohm::settings();
    ohm::Array ordered = s.get(SelectedFavTools).value_or(ohm::Array{});
    ohm::Value& flag = flags[static_cast<size_t>(andSubTool)];
    if (!isSet(flag)) {
        flag = ohm::Value(1);
        ordered.push_back(ohm::Value(ohm::Array{ohm::Value(group), ohm::Value(andSubTool)}));
    } else {
        flag = ohm::Value(0);
        std::erase_if(ordered, [&](const ohm::Value& e) { return isPair(e, group, andSubTool); });
    }
    s.set(FavoriteTools, group, std::move(flags));
    s.set(SelectedFavTools, std::move(ordered));
    return true;
}

bool Favorites::clearFavoriteForTool(int32_t group, int32_t andSubTool) {
    ohm::Array flags = flagsOrZeros(group);
    if (andSubTool < 0 || static_cast<size_t>(andSubTool) >= flags.size())
        return true;
    flags[static_cast<size_t>(andSubTool)] = ohm::Value(0);
    ohm::settings().set(FavoriteTools, group, std::move(flags));
    return true;
}

bool Favorites::clearAllFavorites() {
    auto s = ohm::settings();
    ohm::BatchWrite batch;
    for (int32_t g = 1; g <= 40; ++g)
        s.set(FavoriteTools, g, zeros(ToolHasSubtools::nrOfToolsForCalc(g)));
    s.set(SelectedFavTools, ohm::Array{});
    return true;
}

std::optional<ohm::Array> Favorites::getFavoritesFromTool(int32_t group) {
    return ohm::settings().get(FavoriteTools, group);
}

bool Favorites::setFavoritesForTool(int32_t group, const ohm::Array& withValues) {
    ohm::settings().set(FavoriteTools, group, withValues);
    return true;
}
