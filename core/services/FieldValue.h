#pragma once
// What a calculator field's value keys hold, and the one place that writes
// them: the template's writeField and its typing go through it, and so does
// the unit popover, which sits below the template.
#include <QString>
#include <limits>
#include <optional>

namespace ohm {

class ScreenSettings;

struct FieldValue {
    QString text;  // as the field shows it: the stored "dVal"
    double value = std::numeric_limits<double>::quiet_NaN();  // in the base unit; NaN: none
    // The unit the text is in and the base unit it stands for; none: the stored ones stay.
    std::optional<QString> unit, base;
    std::optional<double> fieldFactor, sliderFactor;  // the unit's factor, under the field's or its slider's key
    bool slides = true;  // the slider moves to the nearest entry of its list
};

// Writes v under field k's keys. No value is kept as 0, as typing keeps it:
// the saved string carries no other.
void storeFieldValue(ScreenSettings& keys, int k, const FieldValue& v);

}  // namespace ohm
