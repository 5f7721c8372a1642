#include "core/services/FieldValue.h"

#include <cmath>

#include "platform/store/Settings.h"

namespace ohm {

void storeFieldValue(ScreenSettings& keys, int k, const FieldValue& v) {
    if (v.unit) keys.set(FieldKey::dUnit, k, v.unit->toStdString());
    if (v.base) keys.set(FieldKey::rUnit, k, v.base->toStdString());
    if (v.fieldFactor) keys.set(FieldKey::rF, k, *v.fieldFactor);
    if (v.sliderFactor) keys.set(SliderKey::rF, k, *v.sliderFactor);
    keys.set(FieldKey::dVal, k, v.text.toStdString());
    keys.set(FieldKey::rVal, k, std::isfinite(v.value) ? v.value : 0.0);
}

}  // namespace ohm
