#include "app/shell/FontWarmUp.h"
#include "app/shell/Launch.h"
#include "app/shell/MemoryUse.h"

namespace {
// Before the other static objects are made: the allocator's settings, the
// loader's table given back, and
// the system's font settings read on their own thread while the rest of the
// program starts (the first frame waits for them).
struct Early {
    ohm::FontSettingsWarmUp* fonts;
    Early() {
        ohm::setUpAllocator();
        ohm::releaseRelocationTable();
        fonts = new ohm::FontSettingsWarmUp;  // kept: waited for in launch()
    }
} early __attribute__((init_priority(101)));
}  // namespace

int main(int argc, char** argv) { return ohm::launch(argc, argv, *early.fonts); }
