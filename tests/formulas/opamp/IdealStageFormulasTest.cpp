#include <gtest/gtest.h>

#include <cmath>

#include "tools/opamp/formulas/IdealStageFormulas.h"

TEST(IdealStageFormulas, AmplitudePhaseAndTimeConstant) {
    // 22 kΩ, 4.7 µF, 1 kHz, 6 V.
    const auto in = IdealStageFormulas::integrator(22e3, 4.7e-6, 1e3, 6);
    EXPECT_NEAR(in.vout, 9.2353e-3, 1e-7);
    EXPECT_EQ(in.phaseDeg, 90);
    EXPECT_NEAR(in.tau, 0.1034, 1e-12);
    const auto d = IdealStageFormulas::differentiator(22e3, 4.7e-6, 1e3, 6);
    EXPECT_NEAR(d.vout, 3898.088, 1e-3);
    EXPECT_EQ(d.phaseDeg, -90);
    EXPECT_NEAR(IdealStageFormulas::differentiator(22e3, 4.7e-6, 1e3, -6).vout, -3898.088, 1e-3);
    // Doubling f halves the integrator's amplitude and doubles the differentiator's.
    EXPECT_NEAR(IdealStageFormulas::integrator(22e3, 4.7e-6, 2e3, 6).vout, in.vout / 2, 1e-12);
    EXPECT_NEAR(IdealStageFormulas::differentiator(22e3, 4.7e-6, 2e3, 6).vout, d.vout * 2, 1e-9);
    // f = 0: the integrator has no bound, the differentiator gives nothing.
    EXPECT_TRUE(std::isinf(IdealStageFormulas::integrator(22e3, 4.7e-6, 0, 6).vout));
    EXPECT_TRUE(std::isnan(IdealStageFormulas::integrator(22e3, 4.7e-6, 0, 0).vout));
    EXPECT_EQ(IdealStageFormulas::differentiator(22e3, 4.7e-6, 0, 6).vout, 0);
    EXPECT_EQ(IdealStageFormulas::integrator(0, 4.7e-6, 1e3, 6).tau, 0);
}
