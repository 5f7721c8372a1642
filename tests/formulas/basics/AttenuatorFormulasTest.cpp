#include <gtest/gtest.h>

#include <cmath>

#include "tools/basics/formulas/AttenuatorFormulas.h"

using namespace AttenuatorFormulas;

TEST(AttenuatorFormulas, PadsBetweenTwoImpedances) {
    struct Case { Pad pad; double zin, zout, db, r0, r1, r2; };
    const Case cases[] = {
        {Pad::T, 75, 50, 20, 64.14, 12.37, 38.64},
        {Pad::Pi, 75, 50, 20, 97.05, 303.12, 58.46},
        {Pad::T, 50, 50, 20, 40.909, 10.101, 40.909},
        {Pad::Pi, 50, 50, 20, 61.111, 247.5, 61.111},
        // Swapping the impedances swaps the outer resistors.
        {Pad::T, 50, 75, 20, 38.64, 12.37, 64.14},
        {Pad::Pi, 50, 75, 20, 58.46, 303.12, 97.05},
    };
    for (const auto& c : cases) {
        const PadDesign d = design(c.pad, c.zin, c.zout, c.db);
        ASSERT_EQ(d.status, Design::Ok) << c.zin << " " << c.zout;
        EXPECT_NEAR(d.r[0], c.r0, 0.005) << c.zin << " " << c.zout;
        EXPECT_NEAR(d.r[1], c.r1, 0.005) << c.zin << " " << c.zout;
        EXPECT_NEAR(d.r[2], c.r2, 0.005) << c.zin << " " << c.zout;
    }
}

TEST(AttenuatorFormulas, SymmetricPads) {
    struct Case { Pad pad; double z0, db, arm, middle; };
    const Case cases[] = {
        {Pad::T, 75, 20, 61.36, 15.15},   {Pad::Pi, 75, 20, 91.67, 371.25},
        {Pad::T, 50, 6, 16.61, 66.93},    {Pad::Pi, 50, 6, 150.48, 37.35},
        {Pad::T, 50, 20, 40.909, 10.101}, {Pad::Pi, 50, 20, 61.111, 247.5},
        {Pad::T, 50, 40, 49.01, 1.00},    {Pad::Pi, 50, 40, 51.01, 2499.75},
        {Pad::T, 1000, 20, 818.18, 202.02},
    };
    for (const auto& c : cases) {
        const PadDesign d = symmetric(c.pad, c.z0, c.db);
        ASSERT_EQ(d.status, Design::Ok);
        EXPECT_NEAR(d.r[0], c.arm, 0.005) << c.z0 << " " << c.db;
        EXPECT_NEAR(d.r[1], c.middle, 0.005) << c.z0 << " " << c.db;
        EXPECT_EQ(d.r[2], d.r[0]);
        // The general design gives the same pad.
        const PadDesign g = design(c.pad, c.z0, c.z0, c.db);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(g.r[i], d.r[i], 1e-9 * d.r[i]);
    }
}

TEST(AttenuatorFormulas, MinimumLoss) {
    EXPECT_NEAR(minimumLossDb(75, 50), 5.719, 0.001);
    EXPECT_EQ(minimumLossDb(75, 50), minimumLossDb(50, 75));
    EXPECT_EQ(minimumLossDb(50, 50), 0);

    // 3 dB between 75 Ω and 50 Ω: the T's output arm would be -23.35 Ω and
    // the Pi's input shunt -160.6 Ω; no pad is offered instead.
    for (const Pad pad : {Pad::T, Pad::Pi}) {
        for (const double db : {3.0, 0.0, -6.0, double(NAN)}) {
            const PadDesign d = design(pad, 75, 50, db);
            EXPECT_EQ(d.status, Design::LossTooLow) << db;
            EXPECT_NEAR(d.minimumLossDb, 5.719, 0.001);
            EXPECT_TRUE(std::isnan(d.r[0]) && std::isnan(d.r[1]) && std::isnan(d.r[2]));
        }
        // Exactly at the minimum the T arm is 0 and the Pi shunt divides by 0.
        EXPECT_EQ(design(pad, 75, 50, minimumLossDb(75, 50)).status, Design::LossTooLow);
        // Just above it every resistor is positive and finite.
        const PadDesign above = design(pad, 75, 50, minimumLossDb(75, 50) + 0.01);
        ASSERT_EQ(above.status, Design::Ok);
        for (const double r : above.r) EXPECT_TRUE(r > 0 && std::isfinite(r)) << r;
    }
}

TEST(AttenuatorFormulas, EqualImpedancesNeedALoss) {
    for (const Pad pad : {Pad::T, Pad::Pi}) {
        for (const double db : {0.0, -3.0}) {
            EXPECT_EQ(symmetric(pad, 50, db).status, Design::LossTooLow) << db;
            EXPECT_EQ(symmetric(pad, 50, db).minimumLossDb, 0);
            EXPECT_EQ(design(pad, 50, 50, db).status, Design::LossTooLow) << db;
        }
        EXPECT_EQ(symmetric(pad, 50, 0.01).status, Design::Ok);
    }
}

TEST(AttenuatorFormulas, ImpedancesMustBePositive) {
    for (const Pad pad : {Pad::T, Pad::Pi}) {
        EXPECT_EQ(symmetric(pad, 0, 20).status, Design::ImpedanceNotPositive);
        EXPECT_EQ(symmetric(pad, -50, 20).status, Design::ImpedanceNotPositive);
        EXPECT_EQ(design(pad, 75, 0, 20).status, Design::ImpedanceNotPositive);
        EXPECT_EQ(design(pad, 0, 75, 20).status, Design::ImpedanceNotPositive);
        EXPECT_EQ(design(pad, NAN, 75, 20).status, Design::ImpedanceNotPositive);
        EXPECT_TRUE(std::isnan(design(pad, 0, 75, 20).r[1]));
    }
}

TEST(AttenuatorFormulas, AnalysisOfBuiltPads) {
    struct Case { Pad pad; double r1, r2, z0, returnLoss, attenuation; };
    const Case cases[] = {
        {Pad::T, 22, 33, 50, 24.92, 9.57},
        {Pad::T, 25.97, 35.14, 50, 89.15, 9.9987},  // a matched 10 dB pad
        {Pad::T, 0, 33, 50, 7.31, 4.898},            // no series arms
        {Pad::Pi, 22, 33, 50, 5.42, 16.66},
        {Pad::Pi, 150, 37.4, 50, 67.04, 6.01},       // a matched 6 dB pad
        {Pad::Pi, 61.9, 249, 50, 44.74, 19.95},
        {Pad::Pi, 96.2, 71.5, 75, 14.89, 10.34},
        {Pad::Pi, 22, 0, 50, 3.17, 10.30},           // no series arm
    };
    for (const auto& c : cases) {
        const Analysis a = analyse(c.pad, c.r1, c.r2, c.z0);
        EXPECT_NEAR(a.returnLossDb, c.returnLoss, 0.005) << c.r1 << " " << c.r2;
        EXPECT_NEAR(a.attenuationDb, c.attenuation, 0.005) << c.r1 << " " << c.r2;
    }
    EXPECT_NEAR(analyse(Pad::T, 22, 33, 50).inputImpedance, 44.6286, 1e-4);
    EXPECT_NEAR(analyse(Pad::Pi, 22, 33, 50).inputImpedance, 15.1130, 1e-4);
    // The impedance's unit does not matter, only its value in ohms.
    EXPECT_EQ(analyse(Pad::Pi, 22, 33, 0.05 * 1000).returnLossDb, analyse(Pad::Pi, 22, 33, 50).returnLossDb);
}

TEST(AttenuatorFormulas, AnalysisEdges) {
    // A perfect match (25 Ω arms, 37.5 Ω shunt for 50 Ω) has no reflection.
    const Analysis matched = analyse(Pad::T, 25, 37.5, 50);
    EXPECT_EQ(matched.returnLossDb, INFINITY);
    EXPECT_NEAR(matched.attenuationDb, 20 * std::log10(3.0), 1e-9);

    // A shorted shunt passes nothing on: the loss is infinite, exactly.
    const Analysis t = analyse(Pad::T, 22, 0, 50);
    EXPECT_EQ(t.attenuationDb, INFINITY);
    EXPECT_NEAR(t.returnLossDb, 8.2, 0.05);
    const Analysis pi = analyse(Pad::Pi, 0, 33, 50);
    EXPECT_EQ(pi.attenuationDb, INFINITY);
    EXPECT_EQ(pi.returnLossDb, 0);

    // No system impedance, or two empty values: nothing to show.
    for (const Pad pad : {Pad::T, Pad::Pi}) {
        for (const auto& in : {std::array<double, 3>{22, 33, 0}, {0, 0, 50}, {0, 33, 0}, {0, 0, 0}, {22, 33, -50}}) {
            const Analysis a = analyse(pad, in[0], in[1], in[2]);
            EXPECT_TRUE(std::isnan(a.returnLossDb) && std::isnan(a.attenuationDb)) << in[0] << " " << in[1] << " " << in[2];
        }
    }
}
