#pragma once
// What the pad main screen opens for a tool group, and how its side bar talks
// to it. The page is a ViewController the caller owns, places (tag 999) and
// leads through appear/disappear; a group host builds its strip and shows the
// remembered subtool ("Calc%dPreviousTool") when it first appears.
namespace ohm {
class ViewController;

// Group 1..40: the group host for a group with several subtools, else the
// group's only screen, or an empty page with the group's title while that
// screen is not built. Null outside 1..40.
ViewController* makePadGroupPage(int group);

// The side-bar items that act on the page (the favorite, notes and
// information items stay with the main screen).
enum class PadSideBarCommand { SavedCalculations, ExampleValues, Datasheet };
// A group host passes the command to the subtool it shows, where that subtool
// offers it; a single screen (ToolScreen) answers it itself; others ignore it.
// A group host is itself a ToolScreen (showFMHelperView, exampleButtonPressed
// and openDatasheet are these commands), so a caller that already sends them
// through ToolScreen reaches hosts and single screens alike.
void sendPadSideBarCommand(ViewController* page, PadSideBarCommand command);
}  // namespace ohm
