// The microphone analyser's costs: one captured buffer into the rolling
// 8192-point spectrum, the plot's path of 8192 points and its paint, the
// capture ring per buffer, and the detector's error on generated tones.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "audio/scope/AudioCapture.h"
#include "audio/scope/BrixAudioPlot.h"
#include "audio/scope/RollingFFT.h"

namespace {

std::vector<float> noiseAndTone(size_t n, double hz, double rate, float noise = 0.05f) {
    std::mt19937 rng(3);
    std::normal_distribution<float> g(0, noise);
    std::vector<float> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = float(0.4 * std::sin(2 * M_PI * hz * double(i) / rate)) + g(rng);
    return v;
}

void BM_RollingFFTPerBuffer(benchmark::State& state) {
    ohm::audio::RollingFFT fft(8192, 48000);
    const auto x = noiseAndTone(512 * 64, 440, 48000);
    size_t at = 0;
    for (auto _ : state) {
        fft.appendSamples(x.data() + at, 512);
        fft.compute();
        benchmark::DoNotOptimize(fft.peakFrequency());
        at = (at + 512) % x.size();
    }
}
BENCHMARK(BM_RollingFFTPerBuffer)->Unit(benchmark::kMicrosecond);

void BM_CaptureRingPerBuffer(benchmark::State& state) {
    ohm::audio::SampleRing ring;
    std::vector<float> in(512, 0.25f), out(512);
    for (auto _ : state) {
        ring.write(in.data(), in.size());
        benchmark::DoNotOptimize(ring.read(out.data(), out.size()));
    }
}
BENCHMARK(BM_CaptureRingPerBuffer)->Unit(benchmark::kMicrosecond);

void BM_PlotPath8192(benchmark::State& state) {
    BrixAudioPlot plot;
    plot.resize(768, 620);
    plot.setCaptureType(2);
    plot.setShouldFill(true);
    ohm::audio::RollingFFT fft(8192, 48000);
    const auto x = noiseAndTone(8192, 1000, 48000);
    fft.appendSamples(x.data(), x.size());
    fft.compute();
    std::vector<float> mags(8192);
    for (size_t i = 0; i < mags.size(); ++i) mags[i] = fft.magnitudes()[i % 4096];
    plot.setSampleData(mags.data(), 8192);
    for (auto _ : state) {
        plot.redraw();
        benchmark::DoNotOptimize(plot.path().elementCount());
    }
}
BENCHMARK(BM_PlotPath8192)->Unit(benchmark::kMicrosecond);

// Arg 0: a noisy waveform of 8192 points; 1: a filled spectrum of 4096.
void BM_PlotPaint(benchmark::State& state) {
    const bool spectrum = state.range(0) == 1;
    BrixAudioPlot plot;
    plot.resize(768, 620);
    std::vector<float> x = noiseAndTone(8192, 440, 48000);
    if (spectrum) {
        ohm::audio::RollingFFT fft(8192, 48000);
        fft.appendSamples(x.data(), x.size());
        fft.compute();
        x.assign(fft.magnitudes().begin(), fft.magnitudes().end());
        plot.setCaptureType(2);
        plot.setShouldFill(true);
        plot.setShouldCenterYAxis(false);
    }
    plot.setGain(2);
    plot.setSampleData(x.data(), int(x.size()));
    plot.redraw();
    QImage img(768, 620, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        img.fill(Qt::black);
        plot.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    }
}
BENCHMARK(BM_PlotPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Median and largest error of the detected pitch in cents over tones from
// 41 Hz to 10 kHz with white noise (arg 2: dB below the tone), at 44.1 and
// 48 kHz, beside the strongest bin's centre it replaced.
void BM_PitchErrorOnGeneratedTones(benchmark::State& state) {
    const double rate = double(state.range(0));
    const float noise = float(0.4 / std::sqrt(2.0) * std::pow(10.0, -double(state.range(1)) / 20));
    std::vector<double> errors, binErrors;
    for (auto _ : state) {
        errors.clear();
        binErrors.clear();
        for (double hz = 41.2; hz < 10000; hz *= 1.0595) {
            ohm::audio::RollingFFT fft(8192, rate);
            const auto x = noiseAndTone(8192, hz, rate, noise);
            fft.appendSamples(x.data(), x.size());
            fft.compute();
            errors.push_back(std::abs(1200 * std::log2(fft.pitchFrequency() / hz)));
            binErrors.push_back(std::abs(1200 * std::log2(fft.peakFrequency() / hz)));
        }
    }
    std::sort(errors.begin(), errors.end());
    std::sort(binErrors.begin(), binErrors.end());
    state.counters["median_cents"] = errors[errors.size() / 2];
    state.counters["max_cents"] = errors.back();
    state.counters["bin_centre_median_cents"] = binErrors[binErrors.size() / 2];
    state.counters["bin_centre_max_cents"] = binErrors.back();
}
BENCHMARK(BM_PitchErrorOnGeneratedTones)
    ->ArgsProduct({{44100, 48000}, {15, 20}})
    ->ArgNames({"rate", "noise_db_below"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

