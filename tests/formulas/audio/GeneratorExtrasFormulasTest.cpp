#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "audio/generator/extras/formulas/GeneratorExtrasFormulas.h"

namespace {
// The tables musicians use differ from the rounded rule in these 13 places.
const std::map<std::pair<int, int>, std::string> kKnownDepartures = {
    {{1, 43}, "193.32"},  {{1, 97}, "4374.44"}, {{2, 50}, "290.99"},  {{2, 100}, "5226.09"},
    {{3, 72}, "1041.74"}, {{4, 64}, "659.25"},  {{4, 98}, "4698.63"}, {{5, 61}, "556.88"},
    {{5, 89}, "2806.52"}, {{5, 96}, "4205.03"}, {{6, 86}, "2370.67"}, {{7, 84}, "2121.54"},
    {{7, 95}, "4004.95"}};
}  // namespace

TEST(GeneratorExtrasNotes, AllEightTablesFollowEqualTemperamentButTheKnownDepartures) {
    using Fn = std::vector<std::string> (*)();
    const Fn fns[] = {Music_Notes::musicNotes432, Music_Notes::musicNotes434, Music_Notes::musicNotes436,
                      Music_Notes::musicNotes438, Music_Notes::musicNotes440, Music_Notes::musicNotes442,
                      Music_Notes::musicNotes444, Music_Notes::musicNotes446};
    int departures = 0;
    for (int r = 0; r < 8; ++r) {
        const auto t = fns[r]();
        ASSERT_EQ(t.size(), 108u) << r;
        const double a = 432 + 2 * r;
        for (int n = 0; n < 108; ++n) {
            char want[32];
            std::snprintf(want, sizeof want, "%.2f", std::round(a * std::pow(2.0, (n - 57) / 12.0) * 100) / 100);
            const auto dep = kKnownDepartures.find({r, n});
            if (dep != kKnownDepartures.end()) {
                ++departures;
                EXPECT_EQ(t[n], dep->second) << r << "/" << n;
                EXPECT_NEAR(std::strtod(want, nullptr), std::strtod(t[n].c_str(), nullptr), 0.0100001);
            } else {
                EXPECT_EQ(t[n], want) << r << "/" << n;
            }
        }
        EXPECT_EQ(std::strtod(t[57].c_str(), nullptr), a);
    }
    EXPECT_EQ(departures, 13);
    // Anchors from the reference list: extremes and middle C.
    EXPECT_EQ(Music_Notes::musicNotes432()[0], "16.05");
    EXPECT_EQ(Music_Notes::musicNotes446()[107], "8009.89");
    EXPECT_EQ(Music_Notes::musicNotes440()[48], "261.63");
    EXPECT_EQ(Music_Notes::musicNotes440()[60], "523.25");  // not 2 × 261.63
    EXPECT_EQ(Music_Notes::musicNotes438()[107], "7866.21");
}

TEST(GeneratorExtrasNotes, OutOfRangeIndicesGiveNoFrequencyNeverZero) {
    EXPECT_DOUBLE_EQ(*Music_Notes::frequency(4, 57), 440.0);
    EXPECT_DOUBLE_EQ(*Music_Notes::frequency(4, 64), 659.25);
    for (auto [r, n] : {std::pair{-1, 57}, {8, 57}, {4, -1}, {4, 108}, {100, 1000}})
        EXPECT_FALSE(Music_Notes::frequency(r, n).has_value()) << r << " " << n;
    EXPECT_TRUE(Music_Notes::table(8).empty());
}

TEST(GeneratorExtrasBpm, TempoStepsHoldIntervalsAndTexts) {
    EXPECT_DOUBLE_EQ(BpmRules::halfBeatSeconds(60), 0.5);
    EXPECT_DOUBLE_EQ(BpmRules::halfBeatSeconds(300), 0.1);
    for (int64_t bad : {0, -5, 601, 700}) EXPECT_DOUBLE_EQ(BpmRules::halfBeatSeconds(bad), 30.0) << bad;
    EXPECT_EQ(BpmRules::step(599, true), 600);
    EXPECT_FALSE(BpmRules::step(600, true));
    EXPECT_FALSE(BpmRules::step(1, false));
    EXPECT_EQ(BpmRules::step(60, false), 59);
    // 0.25, 0.245 ... the interval settles at 5 ms after 49 reductions.
    float i = BpmRules::firstHoldInterval;
    int reductions = 0;
    for (int k = 0; k < 200; ++k) {
        const float n = BpmRules::nextHoldInterval(i);
        if (n != i) ++reductions;
        i = n;
    }
    EXPECT_EQ(reductions, 49);
    EXPECT_NEAR(i, 0.005f, 1e-6);
    EXPECT_FLOAT_EQ(BpmRules::nextHoldInterval(0.25f), 0.245f);
    EXPECT_EQ(BpmRules::integerOfText("60.5"), 60);
    EXPECT_DOUBLE_EQ(BpmRules::doubleOfText("60.5"), 60.5);
    for (const char* none : {"", "abc", "nan", "inf", "."}) EXPECT_EQ(BpmRules::integerOfText(none), 0) << none;
    EXPECT_EQ(BpmRules::integerOfText("1e400"), 1);  // the exponent is no part of a field's number
}

TEST(GeneratorExtrasPresets, TitlesAndFactoryRows) {
    const std::pair<float, const char*> cases[] = {{31.5f, "31.5"}, {125, "125"},   {6300, "6.3k"}, {18100, "18k"},
                                                   {20000, "20k"},  {99.96f, "100.0"}, {0, "0.0"},   {1000, "1.0k"}};
    for (auto [v, t] : cases) EXPECT_EQ(PresetHelperRules::segmentTitle(v), t) << v;
    EXPECT_EQ(PresetHelperRules::segmentTitle(std::nanf("")), "");
    EXPECT_EQ(PresetHelperRules::factoryRow(5)[3], "8000.0");
    EXPECT_EQ(PresetHelperRules::factoryRow(0).size(), 8u);
    EXPECT_TRUE(PresetHelperRules::factoryRow(6).empty());
}

TEST(GeneratorExtrasFineTune, StepFieldRules) {
    EXPECT_EQ(FineTuneRules::typedStep("5", 10), 5.0f);
    EXPECT_FALSE(FineTuneRules::typedStep("55", 10));
    EXPECT_EQ(FineTuneRules::typedStep("10", 10), 10.0f);
    EXPECT_FALSE(FineTuneRules::typedStep("10.5", 10));
    EXPECT_EQ(FineTuneRules::typedStep("-3", 10), -3.0f);  // stored while typing, cleaned on use
    EXPECT_EQ(FineTuneRules::stepOnClose(""), 1.0f);
    EXPECT_EQ(FineTuneRules::stepOnClose("0"), 1.0f);
    EXPECT_FALSE(FineTuneRules::stepOnClose("-2"));
    for (float bad : {0.0f, -1.0f, std::nanf("")}) EXPECT_EQ(FineTuneRules::usableStep(bad), 1.0f);
    EXPECT_EQ(FineTuneRules::usableStep(0.5f), 0.5f);
    EXPECT_EQ(FineTuneRules::stepText(0.5), "0.5");
    EXPECT_EQ(FineTuneRules::stepText(2), "2");
    EXPECT_EQ(FineTuneRules::stepText(0.1234), "0.123");
}

TEST(GeneratorExtrasConfigurations, IdentifierAllocation) {
    using SavedConfigurationRules::allocate;
    struct Case {
        std::vector<int64_t> listed;
        int64_t counter, id, newCounter;
    } cases[] = {
        {{}, 0, 1, 1},         // fresh install
        {{}, 7, 1, 8},         // emptied list: 1 again, counter grows
        {{1}, 8, 9, 9},        // next after that
        {{2, 5}, 999, 1001, 1001},  // the scratch record's number is never handed out
        {{10}, 9, 11, 11},     // a damaged counter below a listed id does not duplicate it
        {{3}, -4, 1, 1},
    };
    for (const Case& c : cases) {
        const auto a = allocate(c.listed, c.counter);
        EXPECT_EQ(a.identifier, c.id) << c.counter;
        EXPECT_EQ(a.counter, c.newCounter) << c.counter;
    }
    EXPECT_EQ(SavedConfigurationRules::parseIdentifier("12"), 12);
    for (const char* bad : {"", "0", "-3", "1a", " 4", "99999999999999999"})
        EXPECT_FALSE(SavedConfigurationRules::parseIdentifier(bad)) << bad;
    for (auto [w, want] : {std::pair<int64_t, int64_t>{4, 3}, {1, 0}, {5, 0}, {0, 0}, {7, 7}, {-1, -1}})
        EXPECT_EQ(SavedConfigurationRules::convertedWaveform(w), want) << w;
}

TEST(GeneratorExtrasHistory, ChannelWaveformAndPhaseTexts) {
    const std::tuple<int64_t, double, const char*> ch[] = {{0, 0.7, "L+R"}, {1, 0, "L"},          {2, 0, "R"},
                                                           {-1, 0, "L+R"},  {-1, -1, "L"},        {-1, -1.5, "L"},
                                                           {-1, 1, "R"},    {-1, 0.3, "L+R (0.3)"}, {-1, -0.25, "L+R (-0.2)"}};
    for (auto [c, b, t] : ch) EXPECT_EQ(HistoryRules::channelText(c, b), t) << c << " " << b;
    EXPECT_STREQ(HistoryRules::waveformKey(2), "triangleText");
    EXPECT_STREQ(HistoryRules::waveformKey(9), "sineText");
    EXPECT_STREQ(HistoryRules::waveformKey(9, true), "");
    EXPECT_STREQ(HistoryRules::noiseKey(6), "customNoiseText");
    EXPECT_STREQ(HistoryRules::noiseKey(7), "");
    EXPECT_NEAR(HistoryRules::phaseDifferenceDegrees(0, 3.14159265358979 / 2), 90.0, 1e-9);
    EXPECT_EQ(HistoryRules::phaseDifferenceDegrees(0, 2 * 3.14159265358979324), 0.0);
    EXPECT_EQ(HistoryRules::slotKey(3, 1), "3HistoryDataForTab1");
}

TEST(GeneratorExtrasBalance, SnapClampAndIndicator) {
    EXPECT_EQ(BalanceRules::snapped(0.04f), 0.0f);
    EXPECT_EQ(BalanceRules::snapped(-0.049f), 0.0f);
    EXPECT_EQ(BalanceRules::snapped(-0.63f), -0.63f);
    EXPECT_EQ(BalanceRules::usable(3.0f), 1.0f);
    EXPECT_EQ(BalanceRules::usable(std::nanf("")), 0.0f);
    for (auto [b, x] : {std::pair{-1.0, 0}, {0.0, 20}, {1.0, 40}, {7.0, 40}, {-3.0, 0}, {0.5, 30}})
        EXPECT_EQ(BalanceRules::indicatorX(b, 41), x) << b;
    EXPECT_EQ(BalanceRules::indicatorX(std::nan(""), 41), 20);
}

TEST(GeneratorExtrasSettings, RangeCheckRulesInOrder) {
    const double nan = std::nan("");
    struct Case {
        double minF, maxF, sweep, step;
        double wantMin, wantMax, wantSweep, wantStep;
        int last;
    } cases[] = {
        {20, 20000, 10, 0.1, 20, 20000, 10, 0.1, 0},
        {0.5, 20000, 10, 0.1, 1, 20000, 10, 0.1, 1},
        {30000, 20000, 10, 0.1, 1, 20000, 10, 0.1, 2},
        {20, 25000, 10, 0.1, 20, 21000, 10, 0.1, 3},
        {20, 0.5, 10, 0.1, 20, 21000, 10, 0.1, 3},      // a maximum below 1 Hz is reset, not kept
        {500, 200, 10, 0.1, 500, 21000, 10, 0.1, 3},    // nor one below the minimum
        {20, 20000, 700, 200, 20, 20000, 10, 0.1, 5},   // both reset, the later rule named
        {20, 20000, 0.05, 0.005, 20, 20000, 10, 0.1, 5},
        {nan, nan, nan, nan, 1, 21000, 10, 0.1, 5},
        {1, 1, 0.1, 0.01, 1, 1, 0.1, 0.01, 0},          // the limits themselves pass
    };
    for (const Case& c : cases) {
        const auto r = SettingsRules::rangeCheck(c.minF, c.maxF, c.sweep, c.step);
        EXPECT_EQ(r.minFrequency, c.wantMin) << c.minF << " " << c.maxF;
        EXPECT_EQ(r.maxFrequency, c.wantMax) << c.minF << " " << c.maxF;
        EXPECT_EQ(r.maxSweepTime, c.wantSweep) << c.sweep;
        EXPECT_EQ(r.stepSize, c.wantStep) << c.step;
        EXPECT_EQ(r.lastFailedRule, c.last) << c.minF << " " << c.maxF << " " << c.sweep << " " << c.step;
        EXPECT_LE(r.minFrequency, r.maxFrequency);
    }
}

TEST(GeneratorExtrasPhase, DegreesStepperAndPreviewTrace) {
    const double pi = 3.14159265358979323846;
    EXPECT_EQ(PhaseRules::degreeText(pi / 2), "90\u00B0");
    EXPECT_EQ(PhaseRules::degreeText(-pi), "-180\u00B0");
    EXPECT_EQ(PhaseRules::degreeText(0.0087), "0\u00B0");
    EXPECT_EQ(PhaseRules::degreeText(9.0), "180\u00B0");  // damaged: clamped
    EXPECT_NEAR(PhaseRules::stepped(37, 37 * pi / 180, true), 38 * pi / 180, 1e-12);
    EXPECT_NEAR(PhaseRules::stepped(180, pi, true), pi, 1e-12);
    EXPECT_NEAR(PhaseRules::stepped(-180, -pi, false), -pi, 1e-12);
    // 400 Hz spans about a quarter of the screen width per period.
    const auto sine = PhaseRules::trace(25, 400, 0, 0, 500, 1000);
    ASSERT_EQ(sine.size(), 501u);
    int up = 0;
    for (size_t x = 1; x < 400; ++x) up += sine[x - 1] < 0 && sine[x] >= 0;
    EXPECT_EQ(up, 1);  // a period of about 250 points on a screen 1000 wide
    // Triangle peaks and sawtooth rises through zero where the sine peaks and rises.
    const auto tri = PhaseRules::trace(25, 400, 0, 2, 500, 1000);
    const auto saw = PhaseRules::trace(25, 400, 0, 3, 500, 1000);
    const size_t peak = std::max_element(sine.begin(), sine.begin() + 200) - sine.begin();
    EXPECT_NEAR(tri[peak], 25.0f, 1.0f);
    EXPECT_NEAR(saw[0], 0.0f, 1e-3f);
    EXPECT_EQ(PhaseRules::trace(25, 400, 0, 4, 10, 1000), PhaseRules::trace(25, 400, 0, 0, 10, 1000));
    for (float v : PhaseRules::trace(25, 400, 1, 9, 50, 1000)) EXPECT_EQ(v, 0.0f);  // unknown: flat
    for (float v : PhaseRules::trace(0, 400, 1, 2, 50, 1000)) EXPECT_EQ(v, 0.0f);   // no amplitude: no period
    for (float v : PhaseRules::trace(25, 400, 0.3, 1, 100, 1000)) EXPECT_EQ(std::fabs(v), 25.0f);
}
