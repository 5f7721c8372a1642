#include "platform/ui/InputClick.h"

namespace ohm::InputClick {

void play() {}

}  // namespace ohm::InputClick
