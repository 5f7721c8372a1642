#include <gtest/gtest.h>

#include <cmath>

#include "tools/basics/formulas/StarDeltaFormulas.h"

using namespace StarDeltaFormulas;

namespace {

constexpr double kInf = INFINITY;

void expectTriple(const Triple& got, const Triple& want, const char* what) {
    for (int i = 0; i < 3; ++i) {
        if (std::isnan(want[i])) {
            EXPECT_TRUE(std::isnan(got[i])) << what << " " << i << ": " << got[i];
        } else if (std::isinf(want[i])) {
            EXPECT_EQ(got[i], want[i]) << what << " " << i;
        } else {
            EXPECT_NEAR(got[i], want[i], 1e-9 * std::fabs(want[i]) + 1e-12) << what << " " << i;
        }
    }
}

}  // namespace

TEST(StarDeltaFormulas, NominalConversions) {
    struct Case { Direction d; Triple in, out; };
    const Case cases[] = {
        // The screens' example: 22 kΩ, 10 kΩ, 47 kΩ.
        {Direction::StarToDelta, {22e3, 10e3, 47e3}, {172.4e3, 1724e3 / 47, 1724e3 / 22}},
        {Direction::DeltaToStar, {22e3, 10e3, 47e3}, {220e3 / 79, 470e3 / 79, 1034e3 / 79}},
        {Direction::StarToDelta, {100, 100, 100}, {300, 300, 300}},
        {Direction::DeltaToStar, {300, 300, 300}, {100, 100, 100}},
        // A zero star arm opens the opposite delta side.
        {Direction::StarToDelta, {22, 10, 0}, {22, kInf, 10}},
        // Two zero arms: the sides divided by a zero arm have no value.
        {Direction::StarToDelta, {0, 0, 47}, {NAN, 0, NAN}},
        {Direction::StarToDelta, {0, 0, 0}, {NAN, NAN, NAN}},
        // A zero delta resistor: the two arms at its ends vanish, the third
        // is the other two in parallel.
        {Direction::DeltaToStar, {0, 10, 40}, {0, 8, 0}},
        {Direction::DeltaToStar, {0, 0, 40}, {0, 0, 0}},
        {Direction::DeltaToStar, {0, 0, 0}, {NAN, NAN, NAN}},
    };
    for (const auto& c : cases) expectTriple(convert(c.d, c.in), c.out, "nominal");
}

TEST(StarDeltaFormulas, ConversionsInvertEachOther) {
    // The delta order (A-C, A-B, B-C) is the one delta to star reads, so the
    // round trip gives the arms back at their corners A, B, C.
    for (const Triple star : {Triple{22e3, 10e3, 47e3}, Triple{1, 1e6, 330}}) {
        expectTriple(convert(Direction::DeltaToStar, convert(Direction::StarToDelta, star)), star, "round trip");
    }
}

TEST(StarDeltaFormulas, BoundsAreTheWorstCornerNotAllLowTogether) {
    const Triple t{0.05, 0.05, 0.05};
    const Bounded b = withTolerances(Direction::StarToDelta, {22e3, 10e3, 47e3}, t);
    // RAC = R1 + R3 + R1·R3/R2 falls as R2 rises: its minimum has R2 high.
    const double lo1 = 22e3 * 0.95, lo3 = 47e3 * 0.95, hi2 = 10e3 * 1.05;
    EXPECT_NEAR(b.min[0], lo1 + lo3 + lo1 * lo3 / hi2, 1e-6);
    EXPECT_NEAR(b.min[0], 154.42e3, 10);  // below the 163.78 kΩ of "all low"
    const double hi1 = 22e3 * 1.05, hi3 = 47e3 * 1.05, lo2 = 10e3 * 0.95;
    EXPECT_NEAR(b.max[0], hi1 + hi3 + hi1 * hi3 / lo2, 1e-6);

    // Delta to star: RA = R1·R2/S falls as R3 rises.
    const Bounded s = withTolerances(Direction::DeltaToStar, {22e3, 10e3, 47e3}, t);
    EXPECT_NEAR(s.min[0], 22e3 * 0.95 * 10e3 * 0.95 / (22e3 * 0.95 + 10e3 * 0.95 + 47e3 * 1.05), 1e-9);
    EXPECT_NEAR(s.max[0], 22e3 * 1.05 * 10e3 * 1.05 / (22e3 * 1.05 + 10e3 * 1.05 + 47e3 * 0.95), 1e-9);
}

TEST(StarDeltaFormulas, BoundsEncloseTheUniformScaling) {
    // With equal tolerances all-low and all-high scale every result by 1 ± t;
    // the corner bounds contain those and lie strictly outside them.
    for (const auto d : {Direction::StarToDelta, Direction::DeltaToStar}) {
        for (const double tol : {0.0005, 0.05, 0.2}) {
            const Bounded b = withTolerances(d, {470, 1000, 2200}, {tol, tol, tol});
            for (int i = 0; i < 3; ++i) {
                EXPECT_LT(b.min[i], b.nominal[i] * (1 - tol)) << tol << " " << i;
                EXPECT_GT(b.max[i], b.nominal[i] * (1 + tol)) << tol << " " << i;
            }
        }
    }
    // No tolerance: the bounds are the nominal values.
    const Bounded exact = withTolerances(Direction::StarToDelta, {470, 1000, 2200}, {0, 0, 0});
    expectTriple(exact.min, exact.nominal, "min");
    expectTriple(exact.max, exact.nominal, "max");
}

TEST(StarDeltaFormulas, BoundsWithZeroArms) {
    // R3 = 0: RAB open in every corner; RBC = R2 moves by R2's tolerance only.
    const Bounded b = withTolerances(Direction::StarToDelta, {22, 10, 0}, {0.05, 0.1, 0.2});
    EXPECT_EQ(b.min[1], kInf);
    EXPECT_EQ(b.max[1], kInf);
    EXPECT_NEAR(b.min[2], 9, 1e-12);
    EXPECT_NEAR(b.max[2], 11, 1e-12);
    EXPECT_NEAR(b.min[0], 22 * 0.95, 1e-12);

    // Values that are undefined stay undefined in the bounds.
    const Bounded u = withTolerances(Direction::StarToDelta, {0, 0, 47}, {0.05, 0.05, 0.05});
    EXPECT_TRUE(std::isnan(u.min[0]) && std::isnan(u.max[0]) && std::isnan(u.max[2]));
    EXPECT_EQ(u.min[1], 0);
    const Bounded v = withTolerances(Direction::DeltaToStar, {0, 0, 0}, {0.05, 0.05, 0.05});
    EXPECT_TRUE(std::isnan(v.min[1]) && std::isnan(v.max[1]));
}
