#pragma once
// The fixed facts of the forty tool groups that both the page services and
// the app's catalog need: subtools per group and the main screens' icon order
// with each icon's dark look. Plain constexpr data.
#include <array>
#include <cstddef>

namespace ohm::ToolGroups {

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

// The group numbers in icon order.
constexpr std::array<int, groupCount> mainScreenOrder() {
    std::array<int, groupCount> order{};
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = mainScreenIcons[i].group;
    return order;
}

// Whether the group's main-screen icon is shown colour-inverted in the dark appearance.
constexpr bool iconInverts(int group) {
    for (const Icon& i : mainScreenIcons)
        if (i.group == group) return i.dark == IconLook::Inverted;
    return false;
}

}  // namespace ohm::ToolGroups
