#pragma once
// The spectrum of the most recent samples: a ring of the latest window's
// samples, transformed without a window function and unscaled, as power
// values the scope draws and the pitch detector reads. Plain C++.
#include <cstddef>
#include <vector>

struct kiss_fftr_state;

namespace ohm::audio {

class RollingFFT {
public:
    static constexpr std::size_t kDefaultWindow = 8192;

    // An odd or tiny window is rounded to an even one of at least 2.
    explicit RollingFFT(std::size_t windowSize = kDefaultWindow, double sampleRate = 44100.0);
    ~RollingFFT();
    RollingFFT(const RollingFFT&) = delete;
    RollingFFT& operator=(const RollingFFT&) = delete;

    std::size_t windowSize() const { return window_; }
    double sampleRate() const { return sampleRate_; }

    // Keeps the newest windowSize() samples; no allocation.
    void appendSamples(const float* samples, std::size_t count);
    // Transforms the window (oldest sample first) and finds the peak.
    void compute();

    // windowSize()/2 values: (10·|X(k)|/N)² for k ≥ 1; value 0 holds DC and
    // Nyquist together, (10/N)²·(X(0)² + X(N/2)²).
    const std::vector<float>& magnitudes() const { return magnitudes_; }
    float peakFrequency() const { return peakFrequency_; }
    std::size_t peakIndex() const { return peakIndex_; }
    // The pitch: the fundamental under the strongest bin (a weaker partial
    // at a whole fraction of it, as on plucked strings), placed between the
    // bins by the Hann window's main lobe fitted to three bins. The bin
    // centre alone is up to half a bin off, 80 cents at 55 Hz. 0 for silence.
    float pitchFrequency() const { return pitchFrequency_; }

    // The lowest index holding the largest value, bin 0 left out: it mixes
    // DC with Nyquist, so an offset would hide every tone. 0 when all the
    // searched values are equal (silence).
    static std::size_t peakIndexOf(const float* values, std::size_t count);

private:
    std::size_t window_;
    double sampleRate_;
    kiss_fftr_state* cfg_ = nullptr;
    std::vector<float> history_;  // ring of the latest window
    std::size_t writePos_ = 0;
    std::vector<float> ordered_;
    std::vector<float> spectrum_;  // interleaved re/im, window/2 + 1 bins
    std::vector<float> magnitudes_;
    std::size_t peakIndex_ = 0;
    float peakFrequency_ = 0;
    float pitchFrequency_ = 0;

    double refinedBin(std::size_t k) const;
    std::size_t fundamentalBin(std::size_t peak) const;
};

}  // namespace ohm::audio
