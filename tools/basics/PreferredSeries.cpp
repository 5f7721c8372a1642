#include "tools/basics/PreferredSeries.h"

#include <algorithm>

#include "tools/basics/formulas/NetworkFormulas.h"

namespace PreferredSeries {

void keepAsChoice(ohm::ScreenSettings keys) {
    if (keys.has(kPicker)) return;
    const int row = NetworkFormulas::rowForSeries(ohm::settings().get(ohm::Key::PreferredESeries));
    keys.set(kPicker, std::max(row, 0));
}

}  // namespace PreferredSeries
