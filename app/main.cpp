#include "app/shell/Launch.h"
#include "app/shell/MemoryUse.h"

int main(int argc, char** argv) {
    ohm::setUpAllocator();
    return ohm::launch(argc, argv);
}
