#pragma once
// The keys' click, played by the keyboards on every key press. Silent on the
// desktop: there is no platform click to play.
namespace ohm::InputClick {
void play();
}
