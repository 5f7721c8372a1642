#include <gtest/gtest.h>

#include <cmath>

#include "tools/pcb/formulas/ImpedanceFormulas.h"

using namespace ImpedanceFormulas;

namespace {
// Millimetres are as good as metres: only ratios enter.
Geometry mm(double w, double t, double h, double x, double er) { return {w, t, h, x, er}; }
}  // namespace

TEST(ImpedanceFormulas, StructuresAtTheirExamples) {
    struct Case {
        Structure s;
        Geometry g;
        double z0;
    } cases[] = {
        {Structure::SurfaceMicrostrip, mm(1, 0.043, 1.6, 0, 4.2), 89.228},
        {Structure::EdgeCoupledMicrostrip, mm(1, 0.043, 1.6, 0.15, 4.2), 100.170},
        {Structure::EdgeCoupledMicrostrip, mm(1, 0.043, 1.6, 0, 4.2), 92.797},
        {Structure::EmbeddedMicrostrip, mm(1, 0.043, 0.2, 1.4, 4.2), 10.24},
        {Structure::EmbeddedMicrostrip, mm(0.3, 0.043, 0.2, 1.4, 4.2), 42.197},
        {Structure::SymmetricStripline, mm(1, 0.043, 0.8, 0, 4.2), 38.33},
        {Structure::AsymmetricStripline, mm(0.8, 0.043, 0.8, 1.2, 4.2), 49.43},
        {Structure::DifferentialStripline, mm(1, 0.043, 0.8, 0.15, 4.2), 56.24},
        {Structure::DualStripline, mm(1, 0.043, 0.8, 0.15, 4.2), 40.81},
        {Structure::DualStripline, mm(0.5, 0.043, 0.8, 0.15, 4.2), 60.869},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.s));
        EXPECT_NEAR(impedance(c.s, c.g), c.z0, 0.006);
    }
    // Same geometry in another unit, same impedance.
    EXPECT_NEAR(impedance(Structure::SurfaceMicrostrip, mm(1e-3, 43e-6, 1.6e-3, 0, 4.2)), 89.228, 1e-3);
    // 1 oz of copper (34.798 µm), 10 mil on 1.6 mm.
    EXPECT_NEAR(impedance(Structure::SurfaceMicrostrip, mm(0.254, 0.034798, 1.6, 0, 4.2)), 135.68, 0.01);
}

TEST(ImpedanceFormulas, RatioText) {
    const std::pair<double, const char*> cases[] = {
        {0.625, "0.625"}, {3.125, "3.125"}, {7.9375, "7.9375"}, {1, "1.0"}, {0.0625, "0.0625"},
        {1.0 / 3, "0.333333"}, {2.5, "2.5"}, {INFINITY, "∞"}, {-INFINITY, "-∞"}, {NAN, "–"}, {1234567.5, "1234567.5"},
    };
    for (const auto& [r, text] : cases) EXPECT_EQ(ratioText(r), text) << r;
}

TEST(ImpedanceFormulas, MicrostripWarnings) {
    using S = Structure;
    EXPECT_EQ(warning(S::SurfaceMicrostrip, mm(1, 0.043, 1.6, 0, 4.2), false), "");
    EXPECT_EQ(warning(S::SurfaceMicrostrip, mm(3.2, 0.043, 1.6, 0, 4.2), false), "");  // w/h 2.0 holds
    EXPECT_EQ(warning(S::SurfaceMicrostrip, mm(5, 0.043, 1.6, 0, 4.2), false),
              "Warning: valid for w/h from 0.1 - 2.0 (w/h = 3.125)!\n");
    EXPECT_EQ(warning(S::EdgeCoupledMicrostrip, mm(0.1, 0.043, 1.6, 0.15, 20), true),
              "Achtung: gültig für w/h von 0.1 - 2.0 (w/h = 0.0625)!\nAchtung: gültig für εr von 1 - 15 (εr = 20.0)!");
    EXPECT_EQ(warning(S::SurfaceMicrostrip, mm(1, 0.043, 1.6, 0, 0.5), false),
              "Warning: valid for εr from 1 - 15 (εr = 0.5)!");
    EXPECT_EQ(warning(S::SurfaceMicrostrip, mm(1, 0.043, 0, 0, 4.2), false),
              "Warning: valid for w/h from 0.1 - 2.0 (w/h = ∞)!\n");
    EXPECT_EQ(warning(S::SurfaceMicrostrip, mm(0, 0, 0, 0, 4.2), false),
              "Warning: valid for w/h from 0.1 - 2.0 (w/h = –)!\n");

    EXPECT_EQ(warning(S::EmbeddedMicrostrip, mm(0.3, 0.043, 0.2, 1.4, 4.2), false), "");
    EXPECT_EQ(warning(S::EmbeddedMicrostrip, mm(0.3, 0.043, 0.2, 0.24, 4.2), false), "");  // h1/h 1.2 holds
    EXPECT_EQ(warning(S::EmbeddedMicrostrip, mm(0.3, 0.043, 0.2, 0.2, 4.2), false),
              "Warning: valid for h1/h greater than 1.2 (h1/h = 1.0)!");
    EXPECT_EQ(warning(S::EmbeddedMicrostrip, mm(1, 0.043, 0.2, 1.4, 4.2), false),
              "Warning: valid for w/h from 0.1 - 2.0 (w/h = 5.0)!\n");
}

TEST(ImpedanceFormulas, StriplineWarnings) {
    using S = Structure;
    // b = 2h + t: w/(b - t) = w/2h, t/b.
    EXPECT_EQ(warning(S::SymmetricStripline, mm(0.5, 0.043, 0.8, 0, 4.2), false), "");
    EXPECT_EQ(warning(S::SymmetricStripline, mm(1, 0.043, 0.8, 0, 4.2), false),
              "Warning: valid for w/(b-t) smaller than 0.35 (w/(b-t) = 0.625)!\n");
    EXPECT_EQ(warning(S::DualStripline, mm(0.2, 0.6, 0.8, 0.15, 4.2), false),
              "Warning: valid for t/b smaller than 0.25 (t/b = 0.272727)!");
    EXPECT_EQ(warning(S::DifferentialStripline, mm(1, 0.6, 0.8, 0.15, 4.2), true),
              "Achtung: gültig für w/(b-t) kleiner als 0.35 (w/(b-t) = 0.625)!\n"
              "Achtung: gültig für t/b kleiner als 0.25 (t/b = 0.272727)!");
    // The asymmetric formula takes h as the nearer plane.
    EXPECT_EQ(warning(S::AsymmetricStripline, mm(0.5, 0.043, 0.8, 1.2, 4.2), false), "");
    EXPECT_EQ(warning(S::AsymmetricStripline, mm(0.5, 0.043, 0.8, 0.4, 4.2), false),
              "Warning: h is the nearer plane, h1/h must be at least 1 (h1/h = 0.5)!");
    EXPECT_EQ(warning(S::AsymmetricStripline, mm(1, 0.043, 0.8, 0.1, 4.2), false),
              "Warning: valid for w/(b-t) smaller than 0.35 (w/(b-t) = 0.625)!\n"
              "Warning: h is the nearer plane, h1/h must be at least 1 (h1/h = 0.125)!");
    EXPECT_LT(impedance(S::AsymmetricStripline, mm(0.5, 0.043, 0.8, 0.1, 4.2)), 0);
}

TEST(ImpedanceFormulas, NonPositiveImpedanceAlwaysWarns) {
    for (auto s : {Structure::SurfaceMicrostrip, Structure::SymmetricStripline, Structure::AsymmetricStripline}) {
        const Geometry wide = mm(12.7, 0.043, 1.6, 1.6, 4.2);
        ASSERT_LE(impedance(s, wide), 0) << int(s);
        EXPECT_FALSE(warning(s, wide, false).empty()) << int(s);
    }
}
