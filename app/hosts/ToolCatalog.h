#pragma once
// Titles of every tool group and subtool in English and German, the main
// screens' icon order and titles, and the group titles of the pad title bar.
// Plain data; the Qt-facing classes (CalcHeadings, Language, IconTextMainView)
// pick the language at the moment of each call.
#include <array>
#include <span>
#include <vector>

#include "core/services/ToolGroups.h"

namespace ohm::ToolCatalog {

// UTF-8 texts.
struct Text {
    const char* english;
    const char* german;
};

constexpr int groupCount = ToolGroups::groupCount;
inline constexpr const auto& subtoolCounts = ToolGroups::subtoolCounts;

// 0 outside 1..40.
constexpr int subtoolCount(int group) {
    return group >= 1 && group <= groupCount ? subtoolCounts[static_cast<size_t>(group - 1)] : 0;
}

constexpr int subtoolTotal() {
    int sum = 0;
    for (int n : subtoolCounts)
        sum += n;
    return sum;
}

// Groups of one subtool have no group title of their own: their single
// subtool title serves.
constexpr bool hasMainHeading(int group) { return subtoolCount(group) > 1; }
constexpr bool hasShortNames(int group) { return group == 3 || group == 6 || group == 38; }
constexpr bool hasPhoneNames(int group) { return group == 24; }

using IconLook = ToolGroups::IconLook;
using Icon = ToolGroups::Icon;
inline constexpr const auto& mainScreenIcons = ToolGroups::mainScreenIcons;
using ToolGroups::mainScreenOrder;

// Subtool titles in subtool order; empty outside 1..40.
std::span<const Text> names(int group);
// The group title: the mainHeading of a multi-subtool group, the single
// subtool title otherwise; {"", ""} outside 1..40.
Text groupTitle(int group);
// Shorter button labels (groups 3, 6, 38), empty for the others.
std::span<const Text> namesShort(int group);
// Two-line labels, lines joined by "\n" (group 24), empty for the others.
std::span<const Text> namesPhone(int group);
// What each subtool's tile calls itself (tooltip, accessible name): its
// title, or its screen's heading where the title is only a number.
std::vector<Text> tileNames(int group);
// Short titles under the main-screen icons, in position order.
std::span<const Text, groupCount> iconTexts();
// Pad title-bar titles: groups 1..40, then settings, documents, about.
std::span<const Text, 43> screenTitles();
// "Done", "Open Datasheet" and an empty text.
std::span<const Text, 3> commonTitles();

}  // namespace ohm::ToolCatalog
