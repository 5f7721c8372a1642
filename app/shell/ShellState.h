#pragma once
// Process-wide state of the app shell beyond what AppState keeps: the pad
// layout offsets and strip height, the phone surpluses, the bar and button
// colours and the flags the main screens and the settings screen share.
// Main thread only.
#include <QColor>

namespace ohm::Shell {

// Measured by the start-up screen; 0 until then and on the idiom that does not use them.
struct LayoutMetrics {
    float stripHeight = 0;          // pad: band above the group hosts' page area
    float horizontalCentring = 0;   // pad: offset of the 768/1024-wide page area
    float verticalCentring = 0;
    float heightSurplus = 0;        // phone: height - 480
    float layoutWidthSurplus = 0;   // phone: width over 414, 375 or 320
};
LayoutMetrics& layoutMetrics();

// Black in the dark appearance, else white.
QColor barColour();
void setBarColour(const QColor& c);
// Set by the main screens when they build their grid.
QColor buttonBackgroundColour();
QColor buttonTitleColour();
void setButtonColours(const QColor& background, const QColor& title);

// The settings screen changed language or appearance: rebuild when it closes.
bool mainScreenRebuild();
void setMainScreenRebuild(bool on);
// Raised while a search is shown in an arrowless popover.
bool fullSizePopover();
void setFullSizePopover(bool on);
// The last tool hand-over came from the formula search, not the favorites.
bool openedFromFormulaSearch();
void setOpenedFromFormulaSearch(bool on);

// Set by the program's start: the first grid a main screen builds gets the
// pages it does not show after the window's first frame (tests and later
// grids build them at once). The grid resets it.
bool& otherPagesAfterFirstFrame();

// The page each main screen shows, kept across rebuilds.
int& rememberedPadPage();
int& rememberedPhonePage();

// The light accent is the platform blue.
inline QColor systemBlue() { return QColor(0, 122, 255); }
inline QColor accentDark() { return QColor::fromRgbF(0.28f, 0.77f, 1.0f); }
// Accent colour of the current appearance.
QColor accentColour();

}  // namespace ohm::Shell
