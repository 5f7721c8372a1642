// The microphone analyser without a microphone: the capture ring, the null
// input, and the rolling spectrum's scaling and peak against an independent
// transform.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <random>
#include <thread>
#include <vector>

#include "tests/audio/Spectrum.h"
#include "audio/scope/AudioCapture.h"
#include "audio/scope/RollingFFT.h"

using ohm::audio::NullCapture;
using ohm::audio::RollingFFT;
using ohm::audio::SampleRing;

namespace {

std::vector<float> sine(double hz, double rate, size_t n, double amplitude = 0.5, double dc = 0.0) {
    std::vector<float> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = float(dc + amplitude * std::sin(2 * M_PI * hz * double(i) / rate));
    return v;
}

}  // namespace

TEST(ScopeRollingFFT, MagnitudesMatchAnIndependentTransform) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-1, 1);
    std::vector<float> x(8192);
    for (auto& s : x) s = u(rng) + 0.3f;  // with an offset, so bin 0 counts
    RollingFFT fft(8192, 44100);
    fft.appendSamples(x.data(), x.size());
    fft.compute();
    std::vector<std::complex<double>> ref(x.begin(), x.end());
    ohm::test::fft(ref);
    const double n = 8192;
    ASSERT_EQ(fft.magnitudes().size(), 4096u);
    for (size_t k = 1; k < 4096; k += 97) {
        const double want = std::pow(10 * std::abs(ref[k]) / n, 2);
        EXPECT_NEAR(fft.magnitudes()[k], want, want * 1e-3 + 1e-9) << "bin " << k;
    }
    const double want0 = std::pow(10 / n, 2) * (std::norm(ref[0]) + std::norm(ref[4096]));
    EXPECT_NEAR(fft.magnitudes()[0], want0, want0 * 1e-3);
}

// A tone on a bin: 25·A² in its bin, the peak at k·rate/N, at both rates.
TEST(ScopeRollingFFT, SinePeaksInItsBin) {
    struct Case {
        double rate;
        size_t bin;
        double amplitude, dc;
    } cases[] = {{48000, 75, 0.5, 0}, {48000, 171, 0.5, 0}, {44100, 82, 0.25, 0}, {44100, 1000, 0.9, 0},
                 // An offset above half the amplitude outweighs the tone in bin 0; the peak stays on the tone.
                 {48000, 75, 0.3, 0.8}, {44100, 82, 0.1, -0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, bin " << c.bin << ", dc " << c.dc);
        RollingFFT fft(8192, c.rate);
        const auto x = sine(double(c.bin) * c.rate / 8192, c.rate, 8192, c.amplitude, c.dc);
        fft.appendSamples(x.data(), x.size());
        fft.compute();
        EXPECT_EQ(fft.peakIndex(), c.bin);
        EXPECT_FLOAT_EQ(fft.peakFrequency(), float(double(c.bin) * c.rate / 8192));
        EXPECT_NEAR(fft.magnitudes()[c.bin], 25 * c.amplitude * c.amplitude, 1e-3);
        EXPECT_NEAR(fft.magnitudes()[0], 100 * c.dc * c.dc, 1e-3);  // the plot keeps the offset
    }
    // 440 Hz off-bin at 48 kHz lands on bin 75 (439.45 Hz).
    RollingFFT fft(8192, 48000);
    const auto x = sine(440, 48000, 8192);
    fft.appendSamples(x.data(), x.size());
    fft.compute();
    EXPECT_NEAR(fft.peakFrequency(), 439.453125, 1e-3);
}

TEST(ScopeRollingFFT, KeepsOnlyTheNewestWindowAcrossOddChunks) {
    RollingFFT fft(8192, 48000);
    const auto loud = sine(171 * 48000.0 / 8192, 48000, 10000, 0.9);
    fft.appendSamples(loud.data(), loud.size());
    const auto quiet = sine(75 * 48000.0 / 8192, 48000, 8192, 0.1);
    for (size_t i = 0; i < quiet.size(); i += 333) fft.appendSamples(quiet.data() + i, std::min<size_t>(333, quiet.size() - i));
    fft.compute();
    EXPECT_EQ(fft.peakIndex(), 75u);
    EXPECT_LT(fft.magnitudes()[171], 1e-6);  // the loud tone has left the window
}

TEST(ScopeRollingFFT, SilenceAndTiesPeakAsDefined) {
    RollingFFT fft(8192, 44100);
    fft.compute();  // nothing captured yet
    EXPECT_EQ(fft.peakFrequency(), 0.0f);
    const std::vector<float> dcOnly(8192, 0.5f);
    fft.appendSamples(dcOnly.data(), dcOnly.size());
    fft.compute();
    EXPECT_EQ(fft.peakFrequency(), 0.0f);  // all bins above 0 equal
    const float ties[] = {9, 1, 3, 3, 2};
    EXPECT_EQ(RollingFFT::peakIndexOf(ties, 5), 2u);  // the lowest of the highest; bin 0 left out
    const float flat[] = {0, 0, 0};
    EXPECT_EQ(RollingFFT::peakIndexOf(flat, 3), 0u);
    EXPECT_EQ(RollingFFT::peakIndexOf(flat, 1), 0u);
}

// The pitch in cents against the tone played: sines over the audio range, the
// same with white noise 20 dB below, and a plucked A2 whose second partial
// outweighs its fundamental. Bin centres alone would be up to 80 cents off at 55 Hz.
TEST(ScopeRollingFFT, PitchLiesBetweenTheBinsOnTheFundamental) {
    std::mt19937 rng(11);
    auto tone = [&](double hz, double rate, double noise, bool plucked) {
        std::normal_distribution<double> g(0, 1);
        const double partials[] = {0.35, 1.0, 0.55, 0.4, 0.25, 0.15};
        std::vector<float> v(8192);
        for (size_t i = 0; i < v.size(); ++i) {
            const double t = double(i) / rate;
            double x = 0;
            if (plucked)
                for (int p = 0; p < 6; ++p) x += 0.15 * partials[p] * std::exp(-3 * t) * std::sin(2 * M_PI * hz * (p + 1) * t + p);
            else
                x = 0.5 * std::sin(2 * M_PI * hz * t + 0.3);
            v[i] = float(x + noise * 0.5 / std::sqrt(2.0) * g(rng));  // noise relative to the tone's RMS
        }
        return v;
    };
    struct Case {
        double hz, noise;
        bool plucked;
        double cents;
    } cases[] = {{55, 0, false, 15},     {110, 0, false, 5},    {440, 0, false, 5},   {1000, 0, false, 5},
                 {3520, 0, false, 5},    {10000, 0, false, 5},  {55, 0.1, false, 15}, {110, 0.1, false, 5},
                 {440, 0.1, false, 5},   {10000, 0.1, false, 5}, {110, 0, true, 5},   {110, 0.1, true, 5}};
    for (double rate : {44100.0, 48000.0})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.hz << " Hz at " << rate << ", noise " << c.noise << (c.plucked ? ", plucked" : ""));
            RollingFFT fft(8192, rate);
            const auto x = tone(c.hz, rate, c.noise, c.plucked);
            fft.appendSamples(x.data(), x.size());
            fft.compute();
            ASSERT_GT(fft.pitchFrequency(), 0.0f);
            EXPECT_LT(std::abs(1200 * std::log2(fft.pitchFrequency() / c.hz)), c.cents) << fft.pitchFrequency();
        }
    RollingFFT silent(8192, 44100);
    silent.compute();
    EXPECT_EQ(silent.pitchFrequency(), 0.0f);
}

// Within a cent from the low E of a bass up, as the detector reads it: a
// steady tone arrives in capture buffers of 512 and the pitch is taken from
// the newest window every quarter second, each reading at another phase and
// place between the bins; clean and with white noise 20 dB below the tone.
TEST(ScopeRollingFFT, PitchWithinACentFrom41HzUp) {
    const double tones[] = {41.2, 43.65, 46.25, 49.0, 51.91, 55.0, 56.3, 61.74, 73.42, 98.0,
                            122.0, 134.0, 196.0, 261.63, 440.0, 987.77, 1000.0, 2093.0, 3520.0, 4000.0};
    std::mt19937 rng(7);
    std::normal_distribution<double> g(0, 1);
    for (double rate : {44100.0, 48000.0})
        for (double noise : {0.0, 0.1})
            for (double hz : tones) {
                RollingFFT fft(8192, rate);
                const size_t update = size_t(rate / 4);
                std::vector<float> buffer(512);
                double worst = 0;
                int readings = 0;
                for (size_t at = 0; at < size_t(2.5 * rate); at += buffer.size()) {
                    for (size_t i = 0; i < buffer.size(); ++i) {
                        const double t = double(at + i) / rate;
                        buffer[i] = float(0.5 * std::sin(2 * M_PI * hz * t) + noise * 0.5 / std::sqrt(2.0) * g(rng));
                    }
                    fft.appendSamples(buffer.data(), buffer.size());
                    if (at < 8192 || (at + buffer.size()) / update == at / update) continue;
                    fft.compute();
                    worst = std::max(worst, std::abs(1200 * std::log2(fft.pitchFrequency() / hz)));
                    ++readings;
                }
                EXPECT_GE(readings, 8);
                EXPECT_LT(worst, 1.0) << hz << " Hz at " << rate << ", noise " << noise;
            }
}

TEST(ScopeCapture, RingWrapsDropsWhenFullAndKeepsOrderAcrossThreads) {
    SampleRing ring(8);
    const float a[] = {1, 2, 3, 4, 5, 6};
    float out[16];
    EXPECT_EQ(ring.write(a, 6), 6u);
    EXPECT_EQ(ring.read(out, 4), 4u);
    EXPECT_EQ(ring.write(a, 6), 6u);  // wraps
    EXPECT_EQ(ring.write(a, 6), 0u);  // full: dropped, not waited for
    EXPECT_EQ(ring.dropped(), 6u);
    ASSERT_EQ(ring.read(out, 16), 8u);
    const float want[] = {5, 6, 1, 2, 3, 4, 5, 6};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(out[i], want[i]);

    SampleRing big(1024);
    constexpr int total = 200000;
    std::thread writer([&] {
        float block[64];
        for (int i = 0; i < total;) {
            int n = 0;
            for (; n < 64 && i + n < total; ++n) block[n] = float(i + n);
            int done = 0;
            while (done < n) done += int(big.write(block + done, size_t(n - done)));
            i += n;
        }
    });
    int expected = 0;
    bool inOrder = true;
    while (expected < total) {
        float buf[100];
        const size_t n = big.read(buf, 100);
        for (size_t i = 0; i < n; ++i) inOrder &= buf[i] == float(expected++);
    }
    writer.join();
    EXPECT_TRUE(inOrder);
}

TEST(ScopeCapture, NullInputDeliversOnlyWhileRunningAndCanBeAbsent) {
    std::string error;
    auto c = ohm::audio::openCapture({}, &error);
    ASSERT_NE(c, nullptr);
    auto* null = NullCapture::latest();
    ASSERT_EQ(null, c.get());
    null->feed(sine(440, 44100, 1024));
    EXPECT_EQ(c->ring().available(), 0u);  // not started
    c->start();
    null->feed(sine(440, 44100, 1000));
    EXPECT_EQ(c->ring().available(), 1000u);
    c.reset();
    EXPECT_EQ(NullCapture::latest(), nullptr);

    NullCapture::setInputAvailable(false);
    EXPECT_EQ(ohm::audio::openCapture({}, &error), nullptr);
    EXPECT_EQ(error, "no input device");
    NullCapture::setInputAvailable(true);
}
