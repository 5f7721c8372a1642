// The dual-tone page's slider snap and range titles and the saved
// configurations' stepped-sweep length and drop rule.
#include <gtest/gtest.h>

#include <cmath>

#include "audio/generator/pages/formulas/PageFormulas.h"

TEST(SequenceRules, SteppedSweepLastsAsTheSweepPanelSays) {
    // Every step from start to stop, both ends included.
    EXPECT_FLOAT_EQ(SequenceRules::steppedSweepDuration(100, 1000, 100, 0.5), 5.0f);
    EXPECT_FLOAT_EQ(SequenceRules::steppedSweepDuration(1000, 100, 100, 0.5), 5.0f) << "downwards alike";
    EXPECT_FLOAT_EQ(SequenceRules::steppedSweepDuration(440, 440, 10, 2), 2.0f);
    for (double bad : {0.0, -1.0, std::nan("")}) {
        EXPECT_EQ(SequenceRules::steppedSweepDuration(100, 1000, bad, 0.5), 0.0f);
        EXPECT_EQ(SequenceRules::steppedSweepDuration(100, 1000, 100, bad), 0.0f);
    }
}

TEST(SequenceRules, DropMovesRemovesOrLeavesTheList) {
    const std::vector<int64_t> order{1, 2, 3, 4};
    struct Case {
        int64_t dragged, target;
        bool remove;
        std::vector<int64_t> want;
    } cases[] = {
        {1, 3, false, {2, 3, 1, 4}},  // forwards: to the target's place as it was
        {4, 2, false, {1, 4, 2, 3}},  // backwards
        {2, 2, false, {1, 2, 3, 4}},  // its own place
        {2, 9, false, {1, 2, 3, 4}},  // no such target
        {9, 2, false, {1, 2, 3, 4}},  // no such card
        {3, 0, true, {1, 2, 4}},
    };
    for (const auto& c : cases) EXPECT_EQ(SequenceRules::dropped(order, c.dragged, c.target, c.remove), c.want);
}

TEST(DualRules, SnapStaysWithinTheSliderEnds) {
    EXPECT_DOUBLE_EQ(DualRules::snapped(440.04, 0.1, 1, 21000), 440.0);
    EXPECT_DOUBLE_EQ(DualRules::snapped(0.25, 0.5, -5, 5), 0.5) << "halves away from zero";
    EXPECT_DOUBLE_EQ(DualRules::snapped(-0.25, 0.5, -5, 5), -0.5);
    // The left end with a step larger than the lowest frequency: never 0 Hz.
    EXPECT_DOUBLE_EQ(DualRules::snapped(1.0, 5.0, 1, 21000), 1.0);
    EXPECT_DOUBLE_EQ(DualRules::snapped(20999, 7.0, 1, 21000), 21000.0);
    EXPECT_NEAR(DualRules::snapped(2.6435, 0.01, 0, 4.32), 2.64, 1e-12);
    EXPECT_DOUBLE_EQ(DualRules::snapped(std::nan(""), 0.1, 1, 21000), 1.0);
}

TEST(DualRules, WaveformsAndRangeTitles) {
    const int64_t stored[] = {0, 1, 2, 3, 4, 5, -1};
    const int played[] = {0, 1, 2, 3, 0, 0, 0};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(DualRules::playedWaveform(stored[i]), played[i]);
    EXPECT_EQ(DualRules::rangeTitle(1), "1 Hz");
    EXPECT_EQ(DualRules::rangeTitle(999.6), "1000 Hz");
    EXPECT_EQ(DualRules::rangeTitle(1000), "1 kHz");
    EXPECT_EQ(DualRules::rangeTitle(1500), "1.5 kHz");
    EXPECT_EQ(DualRules::rangeTitle(21000), "21 kHz");
}
