#pragma once
// What the phone tool hosts need to know of a tool address, as data: the
// screen's layout name and width variant, where the screen sits, the chip
// datasheets, and what each side-bar position does. No widgets here.
#include <QString>
#include <optional>
#include <vector>

namespace ohm::ToolHostTable {

enum class Placement {
    Centred,        // (width - 320) / 2, or (width - 375) / 2 on a phone of 375 or more
    LeftEdge,       // x = 0
    HalfSurplus,    // half the width surplus measured at start-up
};

struct Row {
    int group = 0;
    int subtool = 0;         // 0-based
    QString layout;          // layout (or storyboard) name before the width suffix
    bool suffix = true;      // "_4_7" on a phone at least 375 wide
    bool storyboard = false; // the board families: created by identifier
    QString identifier;      // storyboard identifier, else empty
    QString screenClass;
    QString slot;            // the host's field that keeps the screen
    Placement placement = Placement::Centred;
};

// Every subtool of every group, in catalog order (one row per subtool of ToolGroups).
const std::vector<Row>& rows();
std::optional<Row> row(int group, int subtool);

// "_4_7" or empty, for the current device.
QString layoutSuffix();
// The layout name the row loads on the current device.
QString layoutName(const Row& row);
// Horizontal position of the screen for a placement on the current device.
double horizontalOffset(Placement placement);

// Chip datasheets of the subtools with a datasheet item.
struct Datasheet {
    QString componentName;  // written to "RefToolsComponentName"
    QString path;           // below the datasheet site
};
std::optional<Datasheet> chipDatasheet(int group, int subtool);
// The USB-C introduction that the USB page of the connectors group asks for.
Datasheet usbIntroduction();
// Scheme and host of the datasheet site: the setting "DatasheetSiteAddress",
// empty when it is not set.
QString datasheetSiteAddress();

// What a side-bar position does and whether it waits for the side bar to close.
enum class Action {
    None,
    Favorite,
    SavedCalculations,
    Notes,
    Examples,
    Information,
    Datasheet,           // the subtool's chip datasheet
    ComponentSearch,
    ComponentDatasheet,  // the datasheet of the component on show
};
struct Step {
    Action action = Action::None;
    bool afterClose = false;
};
enum class HostKind { Group, Generic };
// By the item at that position of the subtool's side bar. Full-screen pages
// (information, datasheets) always open once the side bar has gone.
Step sideBarStep(HostKind kind, int group, int subtool, int index);

}  // namespace ohm::ToolHostTable
