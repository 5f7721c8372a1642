#include "app/hosts/GroupHosts.h"

#include "app/hosts/CalcHeadings.h"
#include "app/hosts/PadGroupHosts.h"
#include "core/services/ScreenFactory.h"
#include "core/services/ToolHasSubtools.h"

namespace ohm {

PadGroupHost* makePadGroupHost(int group) {
    switch (group) {
#define OHM_HOST_CASE(N) \
    case N:              \
        return new Calc##N##ViewControllerIPAD();
        OHM_HOST_CASE(1) OHM_HOST_CASE(2) OHM_HOST_CASE(3) OHM_HOST_CASE(4) OHM_HOST_CASE(5) OHM_HOST_CASE(6)
        OHM_HOST_CASE(8) OHM_HOST_CASE(9) OHM_HOST_CASE(10) OHM_HOST_CASE(12) OHM_HOST_CASE(14) OHM_HOST_CASE(22)
        OHM_HOST_CASE(23) OHM_HOST_CASE(24) OHM_HOST_CASE(25) OHM_HOST_CASE(32) OHM_HOST_CASE(33) OHM_HOST_CASE(34)
        OHM_HOST_CASE(35) OHM_HOST_CASE(36) OHM_HOST_CASE(37) OHM_HOST_CASE(38) OHM_HOST_CASE(39)
#undef OHM_HOST_CASE
    default:
        return nullptr;
    }
}

ViewController* makePadGroupPage(int group) {
    if (ToolHasSubtools::nrOfToolsForCalc(group) == 0) return nullptr;
    if (PadGroupHost* host = makePadGroupHost(group)) return host;
    if (ViewController* screen = ScreenFactory::create(group, 0, Idiom::Pad)) return screen;
    const ToolCatalog::Text title = ToolCatalog::groupTitle(group);
    return new EmptySubtoolPage(ToolCatalog::inAppLanguage(std::span(&title, 1)).value(0));
}

void sendPadSideBarCommand(ViewController* page, PadSideBarCommand command) {
    if (auto* host = qobject_cast<PadGroupHost*>(page)) {
        switch (command) {
        case PadSideBarCommand::SavedCalculations: host->pushFMHelperView(); break;
        case PadSideBarCommand::ExampleValues: host->pushExampleHelper(); break;
        case PadSideBarCommand::Datasheet: host->openDatasheet(); break;
        }
        return;
    }
    auto* screen = dynamic_cast<ToolScreen*>(page);
    if (!screen) return;
    switch (command) {
    case PadSideBarCommand::SavedCalculations: screen->showFMHelperView(); break;
    case PadSideBarCommand::ExampleValues: screen->loadExample(); break;
    case PadSideBarCommand::Datasheet: screen->openDatasheet(); break;
    }
}

}  // namespace ohm
