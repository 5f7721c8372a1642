#include "tools/opamp/formulas/IdealStageFormulas.h"

#include <numbers>

namespace IdealStageFormulas {

Stage integrator(double r, double c, double f, double vin) {
    return {vin / (2 * std::numbers::pi * f * c * r), 90.0, c * r};
}

Stage differentiator(double r, double c, double f, double vin) {
    return {2 * std::numbers::pi * f * c * r * vin, -90.0, c * r};
}

}  // namespace IdealStageFormulas
