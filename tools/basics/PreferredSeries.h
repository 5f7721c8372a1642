#pragma once
// The series list of a Basics screen (neighbours of a total or of a missing
// part): rows 0..4 are "E6" .. "E96".
#include "platform/store/Settings.h"

namespace PreferredSeries {

// The row chosen, under the screen's prefix.
inline constexpr ohm::schema::ScreenInt kPicker{{"Picker"}};

// A list never used takes the preferred E series of the settings and keeps
// it as the screen's own choice, so that the neighbours, their titles, a
// restart and a saved calculation all name the same series.
void keepAsChoice(ohm::ScreenSettings keys);

}  // namespace PreferredSeries
