#pragma once
#include "platform/foundation/DeviceProfile.h"

namespace ohm::test {
// The phone the phone shell tests are laid out for.
inline void usePhoneProfile() {
    DeviceProfile phone;
    phone.idiom = Idiom::Phone;
    phone.width = 390;
    phone.height = 844;
    phone.macMode = false;
    DeviceProfile::setCurrent(phone);
}
}  // namespace ohm::test
