#pragma once
// Plain arithmetic of the dual-tone page and the saved-configurations screen.
// No Qt here.
#include <cstdint>
#include <string>
#include <vector>

namespace SequenceRules {
// A stepped sweep's length: every step from start to stop, both ends
// included, held for `stepDuration` (single precision, as the sweep panel
// shows it). 0 when the step or its duration is no positive number.
float steppedSweepDuration(double start, double stop, double stepSize, double stepDuration);
// The list after a drop of `dragged` on the place of `target` (both
// identifiers of `order`): moved there, or removed when `remove`. The same
// list when nothing changes.
std::vector<int64_t> dropped(const std::vector<int64_t>& order, int64_t dragged, int64_t target, bool remove);
}  // namespace SequenceRules

namespace DualRules {
// A slider position snapped to the nearest multiple of `step` (halves away
// from zero) and held within the slider's ends.
double snapped(double position, double step, double lo, double hi);
// A stored waveform as the engine plays it: 1..3 as they are, else sine.
int playedWaveform(int64_t stored);
// The slider ends' titles: "999 Hz" below 1000 Hz, "1.5 kHz" from there on.
std::string rangeTitle(double hz);
}  // namespace DualRules
