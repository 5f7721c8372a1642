#include "app/hosts/PhoneHosts.h"

#include <array>
#include <utility>

#include "app/hosts/PhoneGroupMenu.h"
#include "app/hosts/PhonePresenter.h"
#include "app/hosts/PhoneToolHosts.h"
#include "core/services/ToolHasSubtools.h"
#include "platform/store/SettingsStore.h"

namespace ohm {

namespace {

template <int... I>
constexpr auto hostMakers(std::integer_sequence<int, I...>) {
    return std::array<ToolHost* (*)(), sizeof...(I)>{+[]() -> ToolHost* { return new GroupToolHost<I + 1>(); }...};
}

}  // namespace

ToolHost* makePhoneToolHost(int group) {
    static constexpr auto makers = hostMakers(std::make_integer_sequence<int, 40>{});
    if (group < 1 || group > 40) return nullptr;
    return makers[size_t(group - 1)]();
}

PhoneGroupMenu* makePhoneGroupMenu(int group) {
    if (ToolHasSubtools::nrOfToolsForCalc(group) < 2) return nullptr;
    return new PhoneGroupMenu(group);
}

ViewController* openPhoneGroup(int group, QWidget* window) {
    const int n = ToolHasSubtools::nrOfToolsForCalc(group);
    if (n == 0 || !window) return nullptr;
    SettingsStore::standard().setInteger(group, "SelectedCalculator");
    ViewController* page = n > 1 ? static_cast<ViewController*>(makePhoneGroupMenu(group)) : makePhoneToolHost(group);
    PhonePresenter::present(page, window, true);
    return page;
}

FavoritesViewController* openToolFromFavorite(int group, int subtool, QWidget* window, std::function<void()> didFinish) {
    if (!window) return nullptr;
    auto* host = new FavoritesViewController;
    host->setSelectedTool(group);
    host->setSelectedSubtool(subtool);
    host->didFinish = std::move(didFinish);
    PhonePresenter::present(host, window, true);
    return host;
}

}  // namespace ohm
