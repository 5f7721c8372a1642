#include "audio/scope/RollingFFT.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ohm::audio {

RollingFFT::RollingFFT(std::size_t windowSize, double sampleRate)
    : window_(std::max<std::size_t>(2, windowSize & ~std::size_t(1))),
      sampleRate_(sampleRate > 0 ? sampleRate : 0.0),
      history_(window_, 0.0f),
      ordered_(window_, 0.0f),
      spectrum_(2 * (window_ / 2 + 1), 0.0f),
      magnitudes_(window_ / 2, 0.0f) {
    cfg_ = kiss_fftr_alloc(int(window_), 0, nullptr, nullptr);
}

RollingFFT::~RollingFFT() { kiss_fftr_free(cfg_); }

void RollingFFT::appendSamples(const float* samples, std::size_t count) {
    if (!samples || count == 0) return;
    if (count >= window_) {  // only the newest window matters
        samples += count - window_;
        count = window_;
    }
    const std::size_t first = std::min(count, window_ - writePos_);
    std::memcpy(history_.data() + writePos_, samples, first * sizeof(float));
    std::memcpy(history_.data(), samples + first, (count - first) * sizeof(float));
    writePos_ = (writePos_ + count) % window_;
}

void RollingFFT::compute() {
    const std::size_t tail = window_ - writePos_;
    std::memcpy(ordered_.data(), history_.data() + writePos_, tail * sizeof(float));
    std::memcpy(ordered_.data() + tail, history_.data(), writePos_ * sizeof(float));
    auto* out = reinterpret_cast<kiss_fft_cpx*>(spectrum_.data());
    if (cfg_) kiss_fftr(cfg_, ordered_.data(), out);
    const std::size_t half = window_ / 2;
    const double n = double(window_);
    const double scale = 100.0 / (n * n);  // (10·|X|/N)² without the square root
    for (std::size_t k = 1; k < half; ++k) {
        const double re = out[k].r, im = out[k].i;
        magnitudes_[k] = float(scale * (re * re + im * im));
    }
    const double dc = out[0].r, nyquist = out[half].r;
    magnitudes_[0] = float((10.0 / n) * (10.0 / n) * (dc * dc + nyquist * nyquist));
    peakIndex_ = peakIndexOf(magnitudes_.data(), half);
    peakFrequency_ = float(double(peakIndex_) * sampleRate_ / n);
    pitchFrequency_ = peakIndex_ == 0 ? 0.0f : float(refinedBin(fundamentalBin(peakIndex_)) * sampleRate_ / n);
}

namespace {
// A partial this far below the strongest one still counts as the
// fundamental; noise and the rectangular window's leakage stay far lower.
constexpr double kFundamentalFloor = 0.01;  // -20 dB in power
constexpr std::size_t kLargestDivisor = 6;
}  // namespace

std::size_t RollingFFT::fundamentalBin(std::size_t peak) const {
    const std::size_t half = window_ / 2;
    const float floor = float(double(magnitudes_[peak]) * kFundamentalFloor);
    for (std::size_t d = kLargestDivisor; d >= 2; --d) {
        const double centre = double(peak) / double(d);
        if (centre < 3) continue;  // too near DC to be told apart
        const std::size_t lo = std::size_t(std::floor(centre - 1)), hi = std::min(half - 2, std::size_t(std::ceil(centre + 1)));
        std::size_t best = lo;
        for (std::size_t k = lo + 1; k <= hi; ++k)
            if (magnitudes_[k] > magnitudes_[best]) best = k;
        const bool localPeak = magnitudes_[best] >= magnitudes_[best - 1] && magnitudes_[best] >= magnitudes_[best + 1];
        if (localPeak && magnitudes_[best] >= floor) return best;
    }
    return peak;
}

double RollingFFT::refinedBin(std::size_t k) const {
    const std::size_t half = window_ / 2;
    if (k < 3 || k + 3 > half) return double(k);
    const auto* x = reinterpret_cast<const kiss_fft_cpx*>(spectrum_.data());
    // Hann window applied in the frequency domain: 0.5·X[k] - 0.25·(X[k-1] + X[k+1]).
    auto hannPower = [x](std::size_t j) {
        const double re = 0.5 * x[j].r - 0.25 * (x[j - 1].r + x[j + 1].r);
        const double im = 0.5 * x[j].i - 0.25 * (x[j - 1].i + x[j + 1].i);
        return re * re + im * im;
    };
    double pm = hannPower(k - 1), p0 = hannPower(k), pp = hannPower(k + 1);
    // The windowed peak may sit one bin over from the unwindowed one.
    if (pm > p0 && k >= 4) {
        --k;
        pp = p0; p0 = pm; pm = hannPower(k - 1);
    } else if (pp > p0 && k + 4 <= half) {
        ++k;
        pm = p0; p0 = pp; pp = hannPower(k + 1);
    }
    // The Hann window's main lobe fitted exactly: for a tone at k + δ the
    // three magnitudes stand as (1-δ)(2-δ) : 4-δ² : (1+δ)(2+δ), whence
    // δ = 2(m₊ - m₋)/(m₋ + 2m₀ + m₊), without the bias of a parabola.
    const double a = std::sqrt(pm), b = std::sqrt(p0), c = std::sqrt(pp);
    const double sum = a + 2 * b + c;
    if (!(sum > 0)) return double(k);
    const double delta = 2 * (c - a) / sum;
    return double(k) + std::clamp(delta, -0.5, 0.5);
}

std::size_t RollingFFT::peakIndexOf(const float* values, std::size_t count) {
    if (!values || count < 2) return 0;
    std::size_t best = 1;
    float lowest = values[1];
    for (std::size_t k = 2; k < count; ++k) {
        if (values[k] > values[best]) best = k;  // strict: the lowest index wins a tie
        lowest = std::min(lowest, values[k]);
    }
    return values[best] > lowest ? best : 0;
}

}  // namespace ohm::audio
