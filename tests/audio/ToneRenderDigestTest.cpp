// The tone engine's output, sample for sample: each configuration renders a
// run of buffers of uneven lengths and is reduced to a digest of every sample's
// bits and the channels' end states. The digests were taken from the engine as
// it rendered before its render step was taken apart, and taken again when the
// sines of a block came from one sine and cosine by angle addition (a few
// samples moved by their last bit, at most 1e-13); a change that moves one
// sample by one bit shows here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "audio/engine/ToneGenerator.h"

using ohm::audio::ToneGenerator;

namespace {

struct Digest {
    uint64_t h = 1469598103934665603ull;
    void add(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void value(T v) {
        add(&v, sizeof v);
    }
};

// Buffers of these lengths in turn: full blocks, ragged tails, a single frame.
constexpr unsigned kLengths[] = {512, 300, 17, 1, 64, 129, 1000};

// Renders `runs` buffers, calling `between` before each, into one digest.
uint64_t renderDigest(ToneGenerator& g, int runs, const std::function<void(int)>& between = {}) {
    Digest d;
    std::vector<float> l(1024), r(1024);
    for (int i = 0; i < runs; ++i) {
        if (between) between(i);
        const unsigned n = kLengths[i % std::size(kLengths)];
        std::fill(l.begin(), l.end(), 7.0f);
        std::fill(r.begin(), r.end(), 7.0f);
        float* bufs[2] = {l.data(), r.data()};
        g.render(bufs, g.numChannels, n);
        d.add(l.data(), n * sizeof(float));
        d.add(r.data(), n * sizeof(float));
    }
    for (unsigned c = 0; c < g.numChannels; ++c) {
        d.value(g.channel(c).phase.load());
        d.value(g.channel(c).envelopeGain.load());
        d.value(int(g.channel(c).envelopeState.load()));
    }
    return d.h;
}

void tone(ToneGenerator& g, unsigned ch, double f, double a, int waveform, double offset, int envelope, double gain) {
    auto& c = g.channel(ch);
    c.frequency = f;
    c.amplitude = a;
    c.waveform = waveform;
    c.phaseOffset = offset;
    c.envelopeState = envelope;
    c.envelopeGain = gain;
}

struct Case {
    const char* name;
    std::function<uint64_t()> run;
};

std::vector<Case> cases() {
    std::vector<Case> out;
    // Single tone: each waveform, with and without the band limit and a phase offset, balanced off centre.
    for (int wf = 0; wf <= 3; ++wf)
        for (int limit = 0; limit <= 1; ++limit) {
            out.push_back({"tone", [wf, limit] {
                               ToneGenerator g;
                               g.filterIsOn = limit == 1;
                               g.balance = wf % 2 ? 0.4 : -0.7;
                               g.outputGain = 0.8;
                               tone(g, 0, wf < 2 ? 440.0 : 2750.5, 0.9, wf, wf == 1 ? 0.0 : 1.2, 1, 1.0);
                               return renderDigest(g, 14);
                           }});
        }
    // A sweep: the frequency and amplitude move between buffers, through the band limit.
    for (int wf = 0; wf <= 3; ++wf) {
        out.push_back({"sweep", [wf] {
                           ToneGenerator g;
                           tone(g, 0, 20.0, 0.5, wf, 0.3, 0, 0.0);
                           return renderDigest(g, 40, [&g](int i) {
                               g.channel(0).frequency = 20.0 * std::pow(1.2, i);
                               g.channel(0).amplitude = 0.2 + 0.02 * i;
                           });
                       }});
    }
    // Every noise colour, the custom one through both filters with a moving cut-off.
    for (int colour = 1; colour <= 7; ++colour)
        for (int type = 0; type <= 1; ++type) {
            if (colour != 7 && type == 1) continue;
            out.push_back({"noise", [colour, type] {
                               ToneGenerator g;
                               g.mode = 1;
                               g.noise = colour;
                               g.filterType = type;
                               g.balance = 0.25;
                               tone(g, 0, 1000.0, 0.7, 0, 0.0, 1, 1.0);
                               return renderDigest(g, 21, [&g](int i) { g.cutOffFrequency = 200.0 + 900.0 * i; });
                           }});
        }
    // The envelope: attack into sustain, a release mid-run, a new attack from the partial gain, no decay time.
    {
        for (int k = 0; k < 3; ++k)
            out.push_back({"envelope", [k] {
                               ToneGenerator g;
                               g.setAttack(k == 2 ? 0.001 : 0.03);
                               g.setDecay(k == 1 ? 0.0 : 0.02);
                               tone(g, 0, 523.25, 1.0, k, 0.5, 0, 0.0);
                               return renderDigest(g, 28, [&g](int i) {
                                   if (i == 6) g.channel(0).envelopeState = 2;
                                   if (i == 9) g.channel(0).envelopeState = 0;
                                   if (i == 20) g.channel(0).envelopeState = 2;
                               });
                           }});
    }
    // Dual tone: each channel its own wave and envelope; and a one-channel engine in dual mode.
    {
        out.push_back({"dual", [] {
                           ToneGenerator g;
                           g.mode = 2;
                           g.balance = 1.0;  // not used in dual mode
                           g.outputGain = 0.6;
                           tone(g, 0, 300.0, 0.8, 1, 0.4, 0, 0.0);
                           tone(g, 1, 4100.0, 0.5, 3, 0.0, 1, 1.0);
                           return renderDigest(g, 21, [&g](int i) {
                               if (i == 10) g.channel(1).envelopeState = 2;
                               if (i == 12) g.channel(0).waveform = 2;
                           });
                       }});
        out.push_back({"dual, one channel", [] {
                           ToneGenerator g(1);
                           g.mode = 2;
                           tone(g, 0, 880.0, 0.8, 2, 0.0, 1, 1.0);
                           return renderDigest(g, 7);
                       }});
    }
    // Values no caller should send: each is held to the output it has always given.
    {
        const std::function<void(ToneGenerator&)> broken[6] = {
            [](ToneGenerator& g) { g.channel(0).frequency = NAN; },
            [](ToneGenerator& g) { g.channel(0).amplitude = 3.0, g.outputGain = INFINITY; },
            [](ToneGenerator& g) { g.channel(0).waveform = 7; },
            [](ToneGenerator& g) { g.mode = 5; },
            [](ToneGenerator& g) { g.balance = NAN, g.channel(0).envelopeGain = -2.0, g.channel(0).phase = 1e300; },
            [](ToneGenerator& g) { g.noise = 11, g.mode = 1, g.channel(0).phaseOffset = NAN; },
        };
        for (int k = 0; k < 6; ++k)
            out.push_back({"out of range", [f = broken[k]] {
                               ToneGenerator g;
                               tone(g, 0, 12000.0, 0.5, 1, 0.7, 1, 1.0);
                               f(g);
                               return renderDigest(g, 7);
                           }});
    }
    return out;
}

}  // namespace

// In the order cases() makes them.
constexpr uint64_t kDigests[] = {
    0x45093eaf43173d95ull, 0x45093eaf43173d95ull, 0x0e4fb5b4a767bf02ull,
    0xcf359e0bd11da9faull, 0xff54a0bba6589111ull, 0xe5e2430f98bd9b76ull,
    0xa7a1008db6a80f14ull, 0x574efb917907e6f6ull, 0x3e45fc36c5cbc869ull,
    0xc84a4980712ea85eull, 0x1bcd6f092056b7c2ull, 0x7d2a18fbf747a368ull,
    0x34968c901b3c3815ull, 0xfaca0567f80cd45aull, 0xb260550aec5a511full,
    0xedabb175389189fcull, 0x97e99cce7ae6ff95ull, 0xa0d0984219d344d1ull,
    0xd6213c4869a0cc17ull, 0x784cccbe3fa4fe2bull, 0x712b2a6dd3b14ebcull,
    0x80af77ed93aa3c55ull, 0x92f5fb4b9c4d8d19ull, 0xdd5415c164ee6337ull,
    0xc7a9f2cc67f140e6ull, 0x3531ef46e0737c1bull, 0x43e70d253d201bb0ull,
    0x050c663ec6b14530ull, 0x3531ef46e0737c1bull, 0x2c1cbdc302ab4978ull,
    0x56f20eea996dc6f4ull,
};

TEST(ToneRender, EveryConfigurationRendersAsItAlwaysHas) {
    const std::vector<Case> all = cases();
    ASSERT_EQ(all.size(), std::size(kDigests));
    for (size_t i = 0; i < all.size(); ++i) {
        const uint64_t got = all[i].run();
        EXPECT_EQ(got, kDigests[i]) << "case " << i << " (" << all[i].name << "): 0x" << std::hex << got << "ull";
    }
}
