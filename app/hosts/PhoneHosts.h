#pragma once
// The phone main screen's ways into the tools.
#include <functional>

class QWidget;
class FavoritesViewController;

namespace ohm {
class PhoneGroupMenu;
class ToolHost;
class ViewController;

// A tap on a group icon: the group's menu, or for a one-subtool group its
// tool host, full screen over `window`. Stores the group under
// "SelectedCalculator". Answers the page shown; null outside 1..40.
ViewController* openPhoneGroup(int group, QWidget* window);

// A favorite or a formula's tool: the generic host for the address, full
// screen over `window`. `didFinish` runs when the host has gone.
FavoritesViewController* openToolFromFavorite(int group, int subtool, QWidget* window,
                                              std::function<void()> didFinish = {});

// The group's own host class (Calc2SubViewController for 2, ...); null outside 1..40.
ToolHost* makePhoneToolHost(int group);
// The group's menu class (Calc2ViewControllerIPHONE, ...); null for a group of one subtool.
PhoneGroupMenu* makePhoneGroupMenu(int group);

}  // namespace ohm
