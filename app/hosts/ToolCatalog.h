#pragma once
// Titles of every tool group and subtool in English and German, the main
// screens' icon order and titles, and the group titles of the pad title bar.
// Plain data; the Qt-facing classes (CalcHeadings, Language, IconTextMainView)
// pick the language at the moment of each call.
#include <array>
#include <span>

namespace ohm::ToolCatalog {

// UTF-8 texts.
struct Text {
    const char* english;
    const char* german;
};

constexpr int groupCount = 40;

// Subtools per group, groups 1..40.
inline constexpr std::array<int, groupCount> subtoolCounts{
    19, 9, 11, 12, 10, 11, 1, 9, 4, 14,  // 1..10
    1,  2, 1,  9,  1,  1,  1, 1, 1, 1,   // 11..20
    1,  11, 7, 10, 3,  1,  1, 1, 1, 1,   // 21..30
    1,  6, 8,  9,  6,  7,  8, 6, 4, 1};  // 31..40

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

// How a main-screen icon is drawn in the dark appearance.
enum class IconLook {
    Inverted,     // the picture colour-inverted
    DarkPicture,  // "%d_icon_ipad_dark" in place of "%d_icon_ipad"
    AsIs,
};

struct Icon {
    int group;
    IconLook dark;
};

// The forty icons in position order: positions 0-19 are the first pad page.
inline constexpr std::array<Icon, groupCount> mainScreenIcons{{
    {1, IconLook::Inverted},  {2, IconLook::Inverted},  {3, IconLook::Inverted},
    {8, IconLook::Inverted},  {22, IconLook::DarkPicture}, {10, IconLook::AsIs},
    {4, IconLook::Inverted},  {23, IconLook::Inverted}, {24, IconLook::AsIs},
    {13, IconLook::Inverted}, {5, IconLook::AsIs},      {25, IconLook::AsIs},
    {26, IconLook::Inverted}, {27, IconLook::Inverted}, {28, IconLook::Inverted},
    {7, IconLook::Inverted},  {6, IconLook::DarkPicture}, {29, IconLook::AsIs},
    {30, IconLook::Inverted}, {31, IconLook::Inverted}, {35, IconLook::Inverted},
    {36, IconLook::AsIs},     {32, IconLook::Inverted}, {33, IconLook::Inverted},
    {12, IconLook::Inverted}, {14, IconLook::AsIs},     {37, IconLook::AsIs},
    {9, IconLook::Inverted},  {34, IconLook::Inverted}, {38, IconLook::Inverted},
    {39, IconLook::Inverted}, {11, IconLook::AsIs},     {15, IconLook::Inverted},
    {40, IconLook::Inverted}, {16, IconLook::AsIs},     {17, IconLook::AsIs},
    {18, IconLook::AsIs},     {19, IconLook::Inverted}, {20, IconLook::Inverted},
    {21, IconLook::AsIs},
}};

// The group numbers in icon order (the main screens' userArray).
constexpr std::array<int, groupCount> mainScreenOrder() {
    std::array<int, groupCount> order{};
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = mainScreenIcons[i].group;
    return order;
}

// Subtool titles in subtool order; empty outside 1..40.
std::span<const Text> names(int group);
// The group title: the mainHeading of a multi-subtool group, the single
// subtool title otherwise; {"", ""} outside 1..40.
Text groupTitle(int group);
// Shorter button labels (groups 3, 6, 38), empty for the others.
std::span<const Text> namesShort(int group);
// Two-line labels, lines joined by "\n" (group 24), empty for the others.
std::span<const Text> namesPhone(int group);
// Short titles under the main-screen icons, in position order.
std::span<const Text, groupCount> iconTexts();
// Pad title-bar titles: groups 1..40, then settings, documents, about.
std::span<const Text, 43> screenTitles();
// "Done", "Open Datasheet" and an empty text.
std::span<const Text, 3> commonTitles();

}  // namespace ohm::ToolCatalog
