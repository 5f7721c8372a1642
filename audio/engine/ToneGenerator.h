#pragma once
// The generator pages' sound source: two synthesis channels rendered by a
// plain C++ callback on the audio thread. The screens write the public fields
// (single atomic stores, relaxed) and call play/stop on the main thread; the
// callback reads them once per buffer. No Qt here.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ohm::audio {

class AudioStream;

// The numbers are those the stored records and settings hold.
enum Waveform : int { Sine = 0, Square = 1, Triangle = 2, Sawtooth = 3 };
enum Envelope : int { Attack = 0, Sustain = 1, Release = 2 };
enum ToneMode : int { SingleTone = 0, NoiseOnly = 1, DualTone = 2 };
enum FilterType : int { LowPass = 0, HighPass = 1 };

// A lock-free state field read as its enum. A plain number is taken as it
// comes (a record may hold one outside the names); the renderer gives such a
// number the output it always has: silence for an unknown mode or waveform.
template <class E>
class AtomicEnum {
public:
    constexpr AtomicEnum(E v = E{}) noexcept : v_(int(v)) {}
    AtomicEnum(const AtomicEnum&) = delete;
    AtomicEnum& operator=(const AtomicEnum&) = delete;
    E load(std::memory_order o = std::memory_order_seq_cst) const noexcept { return E(v_.load(o)); }
    void store(E v, std::memory_order o = std::memory_order_seq_cst) noexcept { v_.store(int(v), o); }
    bool compare_exchange_strong(E& expected, E desired, std::memory_order o) noexcept {
        int e = int(expected);
        const bool done = v_.compare_exchange_strong(e, int(desired), o);
        expected = E(e);
        return done;
    }
    AtomicEnum& operator=(E v) noexcept {
        store(v);
        return *this;
    }
    AtomicEnum& operator=(int v) noexcept {
        v_.store(v);
        return *this;
    }
    operator E() const noexcept { return load(); }

private:
    std::atomic<int> v_;
};

struct ToneChannel {
    std::atomic<double> frequency{0.0};     // Hz
    std::atomic<double> amplitude{0.0};     // linear, limited to [-1, 1] when rendered
    std::atomic<double> phase{0.0};         // radians, written by the callback
    std::atomic<double> envelopeGain{0.0};  // 0..1, written by the callback
    std::atomic<double> phaseOffset{0.0};   // radians, for the second sample of the pair
    AtomicEnum<Envelope> envelopeState{Attack};
    AtomicEnum<Waveform> waveform{Sine};
};

// Per-colour filter memories; each colour keeps its own, so switching colours
// resumes a colour where it was left.
struct NoiseState {
    uint64_t rng = 0x9E3779B97F4A7C15ull;
    float pink[7] = {};
    double pinkPrev = 0;   // the blue colour's own pink filter output of the previous frame
    float bluePink[7] = {};
    float brown = 0;
    double violetW1 = 0;
    double grey[3][4] = {};  // three biquads: x1, x2, y1, y2
    double lp[4] = {};       // custom low-pass: x1, x2, y1, y2
    double hp[4] = {};       // custom high-pass
};

class ToneGenerator {
public:
    static constexpr double kSampleRate = 44100.0;
    static constexpr double kMinCutOff = 1.0;
    static constexpr double kMaxCutOff = 21000.0;
    // The filtered colour's level: filtered uniform noise tends to a normal
    // distribution, which this keeps below full scale.
    static constexpr double kCustomGain = 0.43;

    explicit ToneGenerator(unsigned numChannels = 2);
    ~ToneGenerator();
    ToneGenerator(const ToneGenerator&) = delete;
    ToneGenerator& operator=(const ToneGenerator&) = delete;

    const double sampleRate = kSampleRate;
    const unsigned numChannels;
    ToneChannel* toneChannels() { return channels_.get(); }
    ToneChannel& channel(unsigned i) { return channels_[i]; }

    std::atomic<bool> filterIsOn{true};
    AtomicEnum<ToneMode> mode{SingleTone};
    std::atomic<double> balance{0.0};
    std::atomic<double> cutOffFrequency{1000.0};
    AtomicEnum<FilterType> filterType{LowPass};
    std::atomic<int> noise{1};  // 1 white .. 7 custom
    // The app's own output level (in place of a system volume), on every sample.
    std::atomic<double> outputGain{1.0};

    void setAttack(double seconds);
    void setDecay(double seconds);
    double attack() const { return attack_; }
    double decay() const { return decay_; }
    int attackFrames() const { return attackFrames_.load(std::memory_order_relaxed); }
    int decayFrames() const { return decayFrames_.load(std::memory_order_relaxed); }
    void setCutOffFilterFrequency(float hz) { cutOffFrequency.store(double(hz), std::memory_order_relaxed); }
    void setCutOffFilterType(FilterType t) { filterType.store(t, std::memory_order_relaxed); }

    // Opens and starts the output stream; true when it runs (also when it ran
    // already). False when no stream could be opened: lastError() says why.
    // Runs prepare() before the stream starts.
    bool play();
    // Runs every path of the render once on a scratch engine, so that the
    // first callbacks find the code, the maths library's entries and the
    // tables in memory instead of faulting them in. Changes nothing here.
    static void prepare();
    // Ends the stream at once (no fade); returns once no render call runs.
    void stop();
    // Stopped, and back as made: its settings and what rendering left in the
    // channels and the noise (a level still up would start the next attack there).
    void reset();
    // Release on every channel; the stream keeps running, silent at the end.
    void pausePlaying();
    bool getPlayState() const { return stream_ != nullptr; }
    AudioStream* stream() const { return stream_.get(); }
    const std::string& lastError() const { return lastError_; }

    // The stream went away by itself (device lost): the engine is stopped
    // already when this runs, on the main thread.
    std::function<void()> onInterruption;

    // The render callback's body: `numBuffers` must equal numChannels, else
    // the given buffers are silenced and the call counted.
    void render(float* const* buffers, unsigned numBuffers, unsigned frames);
    static void renderCallback(void* context, float* const* buffers, unsigned numBuffers, unsigned frames);
    uint64_t mismatchedCalls() const { return mismatches_.load(std::memory_order_relaxed); }

    // One noise sample of colour `noise` (1..7) at amplitude 1, advancing the
    // states; exposed for the tests of the recurrences.
    double noiseSample(int colour);
    // The custom filter's coefficients for the cut-off (clamped) and type.
    struct Biquad {
        double b0, b1, b2, a1, a2;
    };
    static Biquad customFilter(double cutOffHz, int type, double rate = kSampleRate);
    // The grey colour's three sections (inverse A-weighting, bass boost capped, 0 dB at 1 kHz).
    static const Biquad* greySections();
    NoiseState& noiseState() { return noise_; }

private:
    struct Snapshot;
    struct ChannelRun;
    void handleLost();
    Snapshot snapshot() const;
    void renderChannel(ToneChannel& ch, const Snapshot& s, float* out0, float* out1, unsigned frames);

    std::unique_ptr<ToneChannel[]> channels_;
    std::atomic<int> attackFrames_{2205};
    std::atomic<int> decayFrames_{2205};
    double attack_ = 0.05;
    double decay_ = 0.05;
    std::unique_ptr<AudioStream> stream_;
    std::string lastError_;
    std::shared_ptr<ToneGenerator*> alive_;
    std::atomic<uint64_t> mismatches_{0};
    NoiseState noise_;
    // Custom-filter coefficients of the current buffer.
    Biquad custom_{};
};

}  // namespace ohm::audio
