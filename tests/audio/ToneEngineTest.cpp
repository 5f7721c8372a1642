// The tone engine without a sound device: the render callback per buffer,
// the envelope, the band limit, the noise colours' spectra and levels, and
// that the callback never allocates.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <utility>
#include <vector>

#include "AllocationHook.h"
#include "Spectrum.h"
#include "audio/engine/AudioOutput.h"
#include "audio/engine/ToneGenerator.h"

using ohm::audio::ToneGenerator;

namespace {

constexpr double kTwoPi = 6.283185307179586;

struct Render {
    std::vector<float> left, right;
};

Render render(ToneGenerator& g, unsigned frames, unsigned block = 512) {
    Render r;
    std::vector<float> l(block), rr(block);
    while (frames > 0) {
        const unsigned n = std::min(frames, block);
        float* bufs[2] = {l.data(), rr.data()};
        g.render(bufs, 2, n);
        r.left.insert(r.left.end(), l.begin(), l.begin() + n);
        r.right.insert(r.right.end(), rr.begin(), rr.begin() + n);
        frames -= n;
    }
    return r;
}

void sustain(ToneGenerator& g, unsigned ch, double f, double a, int waveform, double offset = 0) {
    auto& c = g.channel(ch);
    c.frequency = f;
    c.amplitude = a;
    c.waveform = waveform;
    c.phaseOffset = offset;
    c.envelopeGain = 1.0;
    c.envelopeState = 1;
}

// The additive wave as its definition writes it, with the math library's sine.
double reference(int waveform, double t, double f, double a, bool limit) {
    auto keep = [&](int n) { return n == 1 || !limit || f * n < 21000.0; };
    double sum = 0;
    switch (waveform) {
        case 0:
            return a * std::sin(t);
        case 1:
            for (int n = 1; n <= 101; n += 2)
                if (keep(n)) sum += std::sin(n * t) / n;
            return 4 * a / M_PI * sum;
        case 2:
            for (int n = 1; n <= 101; n += 2)
                if (keep(n)) sum += ((n % 4 == 3) ? -1 : 1) * std::sin(n * t) / (double(n) * n);
            return 8 * a / (M_PI * M_PI) * sum;
        default:
            for (int n = 1; n <= 51; ++n)
                if (keep(n)) sum += std::sin(n * t) / n;
            return 2 * a / M_PI * sum;
    }
}

}  // namespace

TEST(ToneEngine, AttackAndDecayFrames) {
    ToneGenerator g;
    struct Case {
        double attack, decay;
        int attackFrames, decayFrames;
    } cases[] = {{0.0, 0.0, 44, 0}, {0.05, 0.05, 2205, 2205}, {-1.0, -1.0, 44, 0}, {NAN, NAN, 44, 0}};
    for (const auto& c : cases) {
        g.setAttack(c.attack);
        g.setDecay(c.decay);
        EXPECT_EQ(g.attackFrames(), c.attackFrames) << c.attack;
        EXPECT_EQ(g.decayFrames(), c.decayFrames) << c.decay;
    }
}

TEST(ToneEngine, WavesMatchTheirDefinitionWithAndWithoutTheBandLimit) {
    struct Case {
        int waveform;
        double f;
        bool limit;
    } cases[] = {{0, 440, true},   {1, 440, true},    {2, 440, true},   {3, 440, true},  {1, 6000, true},
                 {1, 10000, true}, {3, 15000, true},  {1, 1000, false}, {3, 20, false},  {2, 20, false}};
    for (const auto& c : cases) {
        ToneGenerator g;
        g.filterIsOn = c.limit;
        sustain(g, 0, c.f, 0.5, c.waveform);
        const Render r = render(g, 2048);
        double worst = 0;
        for (size_t j = 0; j < r.left.size(); ++j) {
            const double t = std::fmod(double(j) * c.f * kTwoPi / 44100.0, kTwoPi);
            const double want = std::clamp(reference(c.waveform, t, c.f, 0.5, c.limit), -1.0, 1.0);
            worst = std::max(worst, std::fabs(r.left[j] - want));
        }
        // Float output and a phase summed per frame: well within 1e-4.
        EXPECT_LT(worst, 1e-4) << "waveform " << c.waveform << " at " << c.f << " Hz";
    }
}

TEST(ToneEngine, TheBandLimitKeepsAndDropsThePartials) {
    // 6 kHz square with the limit: 6 and 18 kHz only; without it the 5th (30 kHz, folded to 14.1 kHz) is there.
    for (bool limit : {true, false}) {
        ToneGenerator g;
        g.filterIsOn = limit;
        sustain(g, 0, 6000, 0.5, 1);
        const Render r = render(g, 44100);
        const auto p = ohm::test::welch(r.left, 8192);
        const double fund = ohm::test::bandPower(p, 5900, 6100);
        const double third = ohm::test::bandPower(p, 17900, 18100);
        const double fifthFolded = ohm::test::bandPower(p, 14000, 14200);
        EXPECT_NEAR(ohm::test::dB(fund / third), 20 * std::log10(3.0), 0.5);
        if (limit)
            EXPECT_LT(ohm::test::dB(fifthFolded / fund), -80) << "a partial above 21 kHz was kept";
        else
            EXPECT_NEAR(ohm::test::dB(fund / fifthFolded), 20 * std::log10(5.0), 1.0);
    }
}

TEST(ToneEngine, BalancePhaseOffsetAndFullScale) {
    struct Case {
        double balance, offset, amplitude;
        double leftScale, rightScale;  // of the offset-free sine
        bool rightNegated;
    } cases[] = {{0, 0, 0.5, 1, 1, false},     {0, M_PI, 0.5, 1, 1, true},    {1, 0, 0.5, 0, 1, false},
                 {-0.5, 0, 0.5, 1, 0.5, false}, {5, 0, 0.5, 0, 1, false},     {NAN, 0, 0.5, 1, 1, false},
                 {0, 0, 1.5, 2, 2, false},      {0, 0, -0.5, -1, -1, false}};
    for (const auto& c : cases) {
        ToneGenerator g;
        g.balance = c.balance;
        sustain(g, 0, 440, c.amplitude, 0, c.offset);
        const Render r = render(g, 1000);
        for (size_t j = 0; j < r.left.size(); ++j) {
            const double s = 0.5 * std::sin(std::fmod(double(j) * 440 * kTwoPi / 44100.0, kTwoPi));
            ASSERT_NEAR(r.left[j], c.leftScale * s, 1e-5) << c.balance << " " << c.amplitude;
            ASSERT_NEAR(r.right[j], (c.rightNegated ? -1 : 1) * c.rightScale * s, 1e-5) << c.balance;
        }
    }
}

// The sine against the math library's at the exact phase of each frame
// (whole hertz: the phase of frame j is 2π·(f·j mod 44100)/44100), on both
// outputs with a phase offset, through an hour of audio in buffers of an odd
// length: an hour at 1 kHz, a minute at the ends of the range. Every 97th
// buffer and the last are compared in full: an error that grew with the
// frames rendered would pass -120 dBFS somewhere.
TEST(ToneEngine, TheSineHoldsToTheMathLibrarysThroughAnHour) {
    for (const auto& [f, seconds] : {std::pair{1000L, 3600L}, {17L, 60L}, {19997L, 60L}}) {
        ToneGenerator g;
        constexpr double kOffset = 1.2;
        sustain(g, 0, double(f), 1.0, 0, kOffset);
        constexpr unsigned kBuffer = 4093;
        const long kFrames = seconds * 44100;
        std::vector<float> l(kBuffer), r(kBuffer);
        float* bufs[2] = {l.data(), r.data()};
        double worst = 0;
        long checked = 0;
        for (long j0 = 0, n = 0; j0 < kFrames; j0 += kBuffer, ++n) {
            const unsigned count = unsigned(std::min<long>(kBuffer, kFrames - j0));
            g.render(bufs, 2, count);
            if (n % 97 != 0 && j0 + kBuffer < kFrames) continue;
            for (unsigned k = 0; k < count; ++k) {
                const double t = kTwoPi * double((f * (j0 + k)) % 44100) / 44100.0;
                worst = std::max(worst, std::fabs(l[k] - std::sin(t)));
                worst = std::max(worst, std::fabs(r[k] - std::sin(t + kOffset)));
            }
            checked += count;
        }
        EXPECT_GT(checked, kFrames / 100);
        EXPECT_LE(worst, 1e-6) << f << " Hz: " << 20 * std::log10(worst) << " dBFS";
    }
}

TEST(ToneEngine, EveryToneSampleStaysWithinFullScale) {
    for (int wf = 1; wf <= 3; ++wf) {
        ToneGenerator g;
        g.filterIsOn = false;
        sustain(g, 0, 100, 1.0, wf);
        const Render r = render(g, 44100);
        float peak = 0;
        for (float v : r.left) peak = std::max(peak, std::fabs(v));
        EXPECT_LE(peak, 1.0f) << "waveform " << wf;
        EXPECT_GT(peak, 0.99f) << "waveform " << wf;
    }
}

TEST(ToneEngine, EnvelopeRampsReleaseAndRestartFromThePartialGain) {
    ToneGenerator g;
    g.setAttack(0.05);
    g.setDecay(0.05);
    auto& c = g.channel(0);
    c.frequency = 0;  // a still phase at π/2: each sample is the gain itself
    c.phase = M_PI / 2;
    c.amplitude = 1.0;
    c.envelopeState = 0;
    Render r = render(g, 2205 + 10);
    EXPECT_EQ(r.left[0], 0.0f);
    EXPECT_NEAR(r.left[1], 1.0 / 2205, 1e-6);
    EXPECT_NEAR(r.left[1000], 1000.0 / 2205, 1e-5);
    EXPECT_EQ(c.envelopeState.load(), 1);
    EXPECT_FLOAT_EQ(r.left[2214], 1.0f);

    c.envelopeState = 2;
    r = render(g, 1000);
    EXPECT_NEAR(r.left[999], 1.0 - 999.0 / 2205, 1e-5);
    const double partial = c.envelopeGain.load();
    c.envelopeState = 0;
    r = render(g, 10);
    EXPECT_NEAR(r.left[0], partial, 1e-6) << "a new attack starts from the gain it has";

    // Release with no decay time: the first frame still at the old gain, then silence.
    g.setDecay(0);
    c.envelopeState = 2;
    r = render(g, 3);
    EXPECT_GT(r.left[0], 0.0f);
    EXPECT_EQ(r.left[1], 0.0f);
    EXPECT_EQ(c.envelopeState.load(), 2);
}

TEST(ToneEngine, DualModeEachBufferItsOwnChannel) {
    ToneGenerator g;
    g.mode = 2;
    sustain(g, 0, 440, 0.5, 0, 0.3);
    sustain(g, 1, 1000, 0.25, 0, 0);
    g.balance = 1;  // not used in mode 2
    const Render r = render(g, 500);
    for (size_t j = 0; j < r.left.size(); ++j) {
        const double t = double(j) * kTwoPi / 44100.0;
        ASSERT_NEAR(r.left[j], 0.5 * std::sin(440 * t + 0.3), 1e-5);
        ASSERT_NEAR(r.right[j], 0.25 * std::sin(1000 * t), 1e-5);
    }
}

TEST(ToneEngine, HostileFieldsGiveFiniteSamples) {
    struct Case {
        double f, a, phase;
        int mode, waveform;
    } cases[] = {{-440, 1, 0, 0, 1},  {NAN, 1, 0, 0, 0},      {INFINITY, 1, 0, 0, 3}, {30000, 1, 0, 0, 1},
                 {1e12, 1, 0, 2, 2},  {440, NAN, 0, 0, 1},     {440, 1, NAN, 0, 0},    {440, 1, 1e300, 0, 3},
                 {440, 1, 0, 7, 0},   {440, 1, 0, -1, 0},      {440, 1, 0, 0, 9}};
    for (const auto& c : cases) {
        ToneGenerator g;
        g.mode = c.mode;
        sustain(g, 0, c.f, c.a, c.waveform);
        sustain(g, 1, c.f, c.a, c.waveform);
        g.channel(0).phase = c.phase;
        const Render r = render(g, 4096);
        for (size_t j = 0; j < r.left.size(); ++j) {
            ASSERT_TRUE(std::isfinite(r.left[j]) && std::fabs(r.left[j]) <= 1.0f) << c.f << " " << c.mode;
            ASSERT_TRUE(std::isfinite(r.right[j]) && std::fabs(r.right[j]) <= 1.0f) << c.f << " " << c.mode;
        }
        const double p = g.channel(0).phase.load();
        EXPECT_TRUE(p >= 0 && p <= kTwoPi) << c.f;
    }
}

TEST(ToneEngine, NoFramesAndMismatchedBuffers) {
    ToneGenerator g;
    sustain(g, 0, 440, 1, 0);
    g.channel(0).phase = 1.0;
    float a[8], b[8], c[8];
    float* bufs[3] = {a, b, c};
    g.render(bufs, 2, 0);
    EXPECT_EQ(g.channel(0).phase.load(), 1.0) << "no frames: the phase stays";
    std::fill(std::begin(a), std::end(a), 5.0f);
    g.render(bufs, 1, 8);  // one buffer for two channels
    for (float v : a) EXPECT_EQ(v, 0.0f);
    g.render(bufs, 3, 8);
    EXPECT_EQ(g.mismatchedCalls(), 2u);
    EXPECT_EQ(g.channel(0).phase.load(), 1.0);
}

TEST(ToneEngine, PlayOpensOneStreamOnTheNullBackend) {
    ASSERT_EQ(ohm::audio::backend(), ohm::audio::Backend::Null);
    ToneGenerator g;
    g.stop();  // stopped: nothing happens
    EXPECT_FALSE(g.getPlayState());
    ASSERT_TRUE(g.play());
    auto* s = g.stream();
    ASSERT_TRUE(g.play());
    EXPECT_EQ(g.stream(), s);
    sustain(g, 0, 1000, 0.5, 0);
    auto* ns = dynamic_cast<ohm::audio::NullStream*>(s);
    ASSERT_NE(ns, nullptr);
    ns->pull(4410, 441);
    EXPECT_EQ(ns->channel(0).size(), 4410u);
    g.stop();
    EXPECT_FALSE(g.getPlayState());
}

namespace {

// Noise of one colour through the callback at amplitude 1.
std::vector<float> noise(int colour, unsigned frames, double cutOff = 1000, int type = 0) {
    ToneGenerator g;
    g.mode = 1;
    g.noise = colour;
    g.cutOffFrequency = cutOff;
    g.filterType = type;
    sustain(g, 0, 0, 1.0, 0);
    return render(g, frames).left;
}

// Slope of the power spectrum in dB per octave between 200 Hz and 6.4 kHz.
double slopePerOctave(const std::vector<double>& p) {
    std::vector<double> xs, ys;
    for (double f = 200; f <= 6400; f *= 2) {
        xs.push_back(std::log2(f));
        ys.push_back(ohm::test::dB(ohm::test::bandPower(p, f / std::sqrt(std::sqrt(2.0)), f * std::sqrt(std::sqrt(2.0)))));
    }
    double mx = 0, my = 0;
    for (size_t i = 0; i < xs.size(); ++i) mx += xs[i], my += ys[i];
    mx /= xs.size();
    my /= ys.size();
    double sxy = 0, sxx = 0;
    for (size_t i = 0; i < xs.size(); ++i) sxy += (xs[i] - mx) * (ys[i] - my), sxx += (xs[i] - mx) * (xs[i] - mx);
    return sxy / sxx;
}

double inverseAWeightingDb(double f) {
    const double f2 = f * f;
    const double ra = (12194.0 * 12194.0 * f2 * f2) /
                      ((f2 + 20.6 * 20.6) * std::sqrt((f2 + 107.7 * 107.7) * (f2 + 737.9 * 737.9)) * (f2 + 12194.0 * 12194.0));
    return -(20 * std::log10(ra) + 2.0);
}

}  // namespace

TEST(ToneNoise, EachColourHasTheSlopeOfItsName) {
    struct Case {
        int colour;
        const char* name;
        double slope;  // dB per octave
        double tolerance;
    } cases[] = {{1, "white", 0, 0.3}, {2, "pink", -3, 0.5}, {3, "brown", -6, 0.7}, {4, "blue", 3, 0.5}, {5, "violet", 6, 0.7}};
    for (const auto& c : cases) {
        const auto p = ohm::test::welch(noise(c.colour, 441000));
        // The differences bend near Nyquist (sin², not f²); the octaves up to 6.4 kHz stay within the tolerance.
        EXPECT_NEAR(slopePerOctave(p), c.slope, c.tolerance) << c.name;
    }
}

TEST(ToneNoise, GreyFollowsInverseAWeightingWithTheBassCapped) {
    const auto p = ohm::test::welch(noise(6, 441000 * 2), 8192);
    const double ref = ohm::test::dB(ohm::test::bandPower(p, 950, 1050));
    for (double f : {200.0, 400.0, 2000.0, 4000.0, 8000.0}) {
        const double got = ohm::test::dB(ohm::test::bandPower(p, f * 0.95, f * 1.05)) - ref;
        // The bilinear transform bends the top octave a little.
        EXPECT_NEAR(got, inverseAWeightingDb(f) - inverseAWeightingDb(1000), f > 5000 ? 1.5 : 1.0) << f << " Hz";
    }
    // The boost levels off below 40 Hz instead of growing towards 0 Hz.
    const double at20 = ohm::test::dB(ohm::test::bandPower(p, 15, 25)) - ref;
    const double at10 = ohm::test::dB(ohm::test::bandPower(p, 8, 12)) - ref;
    EXPECT_LT(at20, inverseAWeightingDb(20) - inverseAWeightingDb(1000) - 10);
    EXPECT_LT(std::fabs(at10 - at20), 6);
}

TEST(ToneNoise, CustomFilterFollowsTheBiquadsResponse) {
    for (int type : {0, 1}) {
        const double fc = 2000;
        const auto q = ToneGenerator::customFilter(fc, type);
        const auto white = ohm::test::welch(noise(1, 441000), 8192);
        const auto p = ohm::test::welch(noise(7, 441000, fc, type), 8192);
        for (double f : {250.0, 1000.0, 2000.0, 4000.0, 12000.0}) {
            const std::complex<double> z = std::polar(1.0, -kTwoPi * f / 44100.0);
            const double h = std::norm((q.b0 + q.b1 * z + q.b2 * z * z) / (1.0 + q.a1 * z + q.a2 * z * z)) *
                             ToneGenerator::kCustomGain * ToneGenerator::kCustomGain;
            const double got = ohm::test::bandPower(p, f * 0.97, f * 1.03) / ohm::test::bandPower(white, f * 0.97, f * 1.03);
            EXPECT_NEAR(ohm::test::dB(got), ohm::test::dB(h), 1.0) << (type ? "high" : "low") << "-pass at " << f;
        }
    }
}

TEST(ToneNoise, FewSamplesReachFullScaleAndNoneBeyond) {
    struct Case {
        int colour;
        double cutOff;
        int type;
    } cases[] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0},
                 {7, 21000, 0}, {7, 2000, 1}, {7, 1, 1}, {7, 8000, 0}};
    for (const auto& c : cases) {
        const auto s = noise(c.colour, 441000, c.cutOff, c.type);
        int atFull = 0;
        for (float v : s) {
            ASSERT_LE(std::fabs(v), 1.0f) << c.colour;
            if (std::fabs(v) >= 1.0f) ++atFull;
        }
        EXPECT_LT(atFull, int(s.size() / 10000)) << "colour " << c.colour << " at " << c.cutOff;
    }
}

TEST(ToneNoise, CustomCutOffAtZeroOrBrokenStaysBounded) {
    // A fresh install stores no cut-off: 0 Hz would put the high-pass's poles on the unit circle.
    for (double fc : {0.0, -5.0, double(NAN)}) {
        const auto s = noise(7, 441000, fc, 1);
        double sum = 0;
        for (float v : s) sum += double(v) * v;
        // Clamped to 1 Hz: nearly white at the filtered level, not a run-away pinned to full scale.
        EXPECT_NEAR(std::sqrt(sum / s.size()), 0.577 * ToneGenerator::kCustomGain, 0.03) << fc;
    }
    {
        // Far above: the high-pass at its 21 kHz end, quiet and finite.
        const auto s = noise(7, 44100, 1e9, 1);
        double sum = 0;
        for (float v : s) sum += double(v) * v;
        EXPECT_LT(std::sqrt(sum / s.size()), 0.1);
    }
    ToneGenerator g;
    g.mode = 1;
    g.noise = 7;
    g.filterType = 0;
    sustain(g, 0, 0, 1, 0);
    g.noiseState().lp[2] = INFINITY;  // a broken memory starts again
    render(g, 10);
    const Render r = render(g, 100);
    for (float v : r.left) ASSERT_TRUE(std::isfinite(v) && std::fabs(v) < 1.0f);
}

TEST(ToneNoise, SwitchingColoursKeepsTheOtherStates) {
    ToneGenerator g;
    for (int i = 0; i < 100; ++i) g.noiseSample(3);
    const float brown = g.noiseState().brown;
    for (int i = 0; i < 100; ++i) g.noiseSample(2);
    EXPECT_EQ(g.noiseState().brown, brown);
}

// Every path of the callback, called as the stream calls it on a thread of
// its own, with the allocation hook watching that thread inside each call;
// between calls the fields change as the screens change them.
TEST(ToneEngine, TheCallbackNeverAllocatesOnAnyPath) {
    ToneGenerator g;
    std::vector<float> l(4096), r(4096), spare(4096);
    long inside = 0, calls = 0;
    auto call = [&](unsigned numBuffers, unsigned frames) {
        float* bufs[3] = {l.data(), r.data(), spare.data()};
        const long before = ohm::test::watchedAllocations();
        {
            ohm::test::AllocationWatch watch;
            ToneGenerator::renderCallback(&g, bufs, numBuffers, frames);
        }
        inside += ohm::test::watchedAllocations() - before;
        ++calls;
    };
    std::thread audio([&] {
        sustain(g, 0, 440, 1, 0, 0.5);
        sustain(g, 1, 20, 1, 3);
        // Modes (an unknown one too), waveforms, colours, the custom filter
        // on and off, both types and an unknown one, a new cut-off each time.
        for (int mode : {0, 1, 2, 7})
            for (int wf : {0, 1, 2, 3, 9})
                for (int colour : {1, 2, 3, 4, 5, 6, 7, 0, 12})
                    for (int filter = 0; filter < 4; ++filter) {
                        g.mode = mode;
                        g.channel(0).waveform = wf;
                        g.channel(1).waveform = (wf + 1) % 4;
                        g.noise = colour;
                        g.filterIsOn = filter < 3;
                        g.filterType = filter == 2 ? 5 : filter;
                        g.cutOffFrequency = 50.0 + 997.0 * (calls % 20);
                        call(2, 64);
                    }
        // The envelope from the attack through the sustain to the release and silence.
        for (int mode : {0, 1, 2}) {
            g.mode = mode;
            g.setAttack(0.01);
            g.setDecay(0.01);
            for (unsigned ch = 0; ch < 2; ++ch) {
                g.channel(ch).envelopeGain = 0.0;
                g.channel(ch).envelopeState = ohm::audio::Attack;
            }
            for (int k = 0; k < 20; ++k) call(2, 64);
            g.pausePlaying();
            for (int k = 0; k < 20; ++k) call(2, 64);
        }
        // Hostile fields: no number, no end, beyond full scale.
        const double nan = std::nan(""), inf = INFINITY;
        for (double x : {nan, inf, -inf, -5.0, 1e9}) {
            for (int mode : {0, 1, 2}) {
                sustain(g, 0, x, 1, 1);
                sustain(g, 1, 440, x, 2, x);
                g.mode = mode;
                g.balance = x;
                g.outputGain = x;
                g.cutOffFrequency = x;
                g.filterIsOn = true;
                g.noise = 7;
                call(2, 64);
            }
        }
        g.balance = 0.0;
        g.outputGain = 1.0;
        // Buffer shapes: one frame, none, a long buffer, and the wrong number of buffers.
        sustain(g, 0, 440, 1, 3);
        for (int mode : {0, 1, 2}) {
            g.mode = mode;
            for (unsigned frames : {1u, 0u, 4096u}) call(2, frames);
            call(1, 64);
            call(3, 64);
        }
    });
    audio.join();
    EXPECT_GE(calls, 700);
    EXPECT_EQ(inside, 0) << "allocations inside the render callback";
    // The hook itself sees what it should: an allocation under the watch counts.
    const long before = ohm::test::watchedAllocations();
    {
        ohm::test::AllocationWatch watch;
        // Through a volatile pointer: a new and delete the compiler can see
        // through may be left out altogether.
        static std::vector<float>* volatile escaped = nullptr;
        escaped = new std::vector<float>(8);
        delete escaped;
    }
    EXPECT_EQ(ohm::test::watchedAllocations() - before, 2);
}

TEST(ToneEngine, NullBackendWritesAFloatWav) {
    ToneGenerator g;
    sustain(g, 0, 1000, 0.5, 0);
    const Render r = render(g, 4410);
    const auto path = std::filesystem::temp_directory_path() / "ohm_tone_1k.wav";
    ASSERT_TRUE(ohm::audio::writeFloatWav(path.string(), {r.left, r.right}, 44100));
    EXPECT_EQ(std::filesystem::file_size(path), 44u + 4410u * 2 * 4);
    std::filesystem::remove(path);
    EXPECT_FALSE(ohm::audio::writeFloatWav("/nonexistent-dir/x.wav", {r.left}, 44100));
}
