#pragma once
// Qt's start-up and painting can leave the upper halves of the AVX registers
// in use; SSE-encoded code (libm among it) then pays a transition penalty on
// every call, some twenty times its cost. Clearing the state once after
// start-up and at the start of every thread of ours restores full speed.
namespace ohm {

// No effect on a processor without AVX.
void clearUpperVectorState() noexcept;

}  // namespace ohm
