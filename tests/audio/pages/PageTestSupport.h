#pragma once
// What the generator page tests share: the tool opened on a page, the
// strongest frequency of a rendered channel, its loudest sample.
#include <algorithm>
#include <cmath>
#include <vector>

#include "../Spectrum.h"
#include "ScreenHarness.h"
#include "audio/generator/FunctionGeneratorContainer.h"

namespace pagetest {
inline Calc6ViewControllerSub4IPAD* openOn(ohm::test::ScreenHarness& h, int page) {
    auto* c = h.open<Calc6ViewControllerSub4IPAD>();
    c->segmentedControlClicked(page);
    return c;
}
// To a bin of 10.8 Hz.
inline double peak(const std::vector<float>& x) {
    const auto p = ohm::test::welch(x);
    const auto k = std::max_element(p.begin() + 1, p.end()) - p.begin();
    return double(k) * 44100.0 / 4096.0;
}
inline double loudest(const std::vector<float>& x, size_t from) {
    double m = 0;
    for (size_t i = from; i < x.size(); ++i) m = std::max(m, double(std::fabs(x[i])));
    return m;
}
}  // namespace pagetest
