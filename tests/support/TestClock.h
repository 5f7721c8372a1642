#pragma once
// Time in the test programs: every timer and animation runs on the manual
// clock, which only moves when a test says so.
namespace ohm::test {

// What a running program does in `ms` milliseconds: the clock moves on a
// frame at a time (timers fire, animations step), then the queued events
// and the deferred deletions run.
void runFor(int ms);

}  // namespace ohm::test
