#include "audio/engine/ToneGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>

#include "audio/engine/AudioOutput.h"

namespace ohm::audio {

static_assert(std::atomic<double>::is_always_lock_free, "the render callback must not take locks");
static_assert(std::atomic<int>::is_always_lock_free, "the render callback must not take locks");
static_assert(std::atomic<bool>::is_always_lock_free, "the render callback must not take locks");

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;
constexpr double kBandLimit = 21000.0;
constexpr auto R = std::memory_order_relaxed;

// Output levels per colour, chosen so that fewer than one sample in 10^4
// reaches full scale at amplitude 1 (measured over long renders in the tests).
constexpr double kPinkGain = 0.13;  // the pink recurrence's own sum has a standard deviation near 1.8
constexpr double kBrownGain = 3.5;
constexpr double kBlueGain = 1.6;
constexpr double kVioletGain = 0.5;  // |w - w1| <= 2
constexpr double kGreyGain = 0.1;

// 1/n and 1/n^2 for the additive waves.
struct Tables {
    double inv[102];
    double invSq[102];
    Tables() {
        inv[0] = invSq[0] = 0;
        for (int n = 1; n < 102; ++n) {
            inv[n] = 1.0 / n;
            invSq[n] = 1.0 / (double(float(n) * float(n)));
        }
    }
};
const Tables& tables() {
    static const Tables t;
    return t;
}

inline float clampSample(double v) {
    if (v > 1.0) return 1.0f;
    if (v < -1.0) return -1.0f;
    if (v != v) return 0.0f;
    return float(v);
}

// Reduces a phase into [0, 2π); anything not finite starts again at 0.
inline double reducePhase(double t) {
    if (!std::isfinite(t)) return 0.0;
    if (t >= 0.0 && t < kTwoPi) return t;
    t = std::fmod(t, kTwoPi);
    if (t < 0) t += kTwoPi;
    return t;
}

// Highest harmonic kept: every term when the band limit is off, else those
// below 21 kHz (the fundamental always).
inline int highestHarmonic(double f, bool limit, int top) {
    if (!limit || f <= 0.0) return top;
    if (f * 2.0 >= kBandLimit) return 1;
    const double n = std::ceil(kBandLimit / f) - 1.0;  // largest n with f·n < 21000
    return n >= top ? top : std::max(1, int(n));
}

// A block's phases t0 + k·δ as sines and cosines: the rotations by k·δ
// once per buffer, then per block one sine and cosine of t0 and the angle
// addition. Re-anchored on every block, the error stays that of a few roundings.
constexpr int kBlock = 16;
struct Rotations {
    double c[kBlock], s[kBlock];  // cos(k·δ), sin(k·δ)
    explicit Rotations(double delta) {
        const double cd = std::cos(delta), sd = std::sin(delta);
        c[0] = 1.0;
        s[0] = 0.0;
        for (int k = 1; k < kBlock; ++k) {
            c[k] = c[k - 1] * cd - s[k - 1] * sd;
            s[k] = s[k - 1] * cd + c[k - 1] * sd;
        }
    }
};

// One additive sample per frame of a block whose first phase is t0, harmonics
// by the angle-addition recurrence sin((n+k)t) = 2cos(kt)·sin(nt) - sin((n-k)t)
// in double. The recurrence runs over the block in its inner loop, which the
// compiler vectorises; each frame keeps its own chain, so the rounding is the same.
inline void waveBlock(Waveform waveform, double t0, const Rotations& rot, int count, int nmax, double* out) {
    double s1[kBlock], c2[kBlock], prev[kBlock], cur[kBlock], sum[kBlock];
    const double s0 = std::sin(t0), c0 = std::cos(t0);
    for (int k = 0; k < kBlock; ++k) s1[k] = s0 * rot.c[k] + c0 * rot.s[k];
    if (waveform == Sine || nmax <= 1) {
        for (int k = 0; k < count; ++k) out[k] = s1[k];
        return;
    }
    const Tables& tb = tables();
    if (waveform == Sawtooth) {
        for (int k = 0; k < kBlock; ++k) {
            c2[k] = 2.0 * (c0 * rot.c[k] - s0 * rot.s[k]);
            prev[k] = 0.0;
            cur[k] = sum[k] = s1[k];
        }
        for (int n = 2; n <= nmax; ++n) {
            const double w = tb.inv[n];
            for (int k = 0; k < kBlock; ++k) {
                const double next = c2[k] * cur[k] - prev[k];
                prev[k] = cur[k];
                cur[k] = next;
                sum[k] += next * w;
            }
        }
    } else {
        for (int k = 0; k < kBlock; ++k) {
            c2[k] = 2.0 * (1.0 - 2.0 * s1[k] * s1[k]);
            prev[k] = -s1[k];
            cur[k] = sum[k] = s1[k];
        }
        for (int n = 3; n <= nmax; n += 2) {
            const double w = waveform == Square ? tb.inv[n] : ((n & 3) == 3 ? -tb.invSq[n] : tb.invSq[n]);
            for (int k = 0; k < kBlock; ++k) {
                const double next = c2[k] * cur[k] - prev[k];
                prev[k] = cur[k];
                cur[k] = next;
                sum[k] += next * w;
            }
        }
    }
    for (int k = 0; k < count; ++k) out[k] = sum[k];
}

inline double biquadStep(const ToneGenerator::Biquad& q, double x, double* s) {
    // s: x1, x2, y1, y2
    const double y = q.b0 * x + q.b1 * s[0] + q.b2 * s[1] - q.a1 * s[2] - q.a2 * s[3];
    s[1] = s[0];
    s[0] = x;
    s[3] = s[2];
    s[2] = y;
    return y;
}

inline void resetIfBroken(double* s, double y) {
    if (!std::isfinite(y))
        for (int i = 0; i < 4; ++i) s[i] = 0.0;
}

struct Section {
    double a, b;  // (s + a) / (s + b), rad/s
};

}  // namespace

ToneGenerator::ToneGenerator(unsigned n)
    : numChannels(n), channels_(new ToneChannel[n]), alive_(std::make_shared<ToneGenerator*>(this)) {
    tables();
    greySections();
    custom_ = customFilter(cutOffFrequency.load(R), LowPass);
}

ToneGenerator::~ToneGenerator() {
    *alive_ = nullptr;
    stop();
}

void ToneGenerator::setAttack(double seconds) {
    if (!(seconds >= 0.001)) seconds = 0.001;
    if (seconds > 60.0) seconds = 60.0;
    attack_ = seconds;
    attackFrames_.store(int(seconds * 44100.0), R);
}

void ToneGenerator::setDecay(double seconds) {
    if (!(seconds >= 0.0)) seconds = 0.0;
    if (seconds > 60.0) seconds = 60.0;
    decay_ = seconds;
    decayFrames_.store(int(seconds * 44100.0), R);
}

bool ToneGenerator::play() {
    if (stream_) return true;
    OpenRequest r;
    r.channels = numChannels;
    r.sampleRate = sampleRate;
    r.render = &ToneGenerator::renderCallback;
    r.context = this;
    std::weak_ptr<ToneGenerator*> guard = alive_;
    r.onLost = [guard] {
        if (auto p = guard.lock())
            if (*p) (*p)->handleLost();
    };
    lastError_.clear();
    auto s = openOutput(r, &lastError_);
    if (!s) return false;
    prepare();  // after the opening, which runs through the caches itself
    if (!s->start()) {
        lastError_ = "the output stream did not start";
        return false;
    }
    stream_ = std::move(s);
    return true;
}

void ToneGenerator::prepare() {
    ToneGenerator g;
    float left[kBlock], right[kBlock];
    float* bufs[2] = {left, right};
    for (unsigned i = 0; i < 2; ++i) {
        g.channel(i).frequency.store(440.0, R);
        g.channel(i).amplitude.store(1.0, R);
        g.channel(i).phaseOffset.store(1.0, R);
    }
    g.setAttack(0.001);
    for (int m : {SingleTone, DualTone})
        for (bool limit : {false, true})
            for (int w : {Sine, Square, Triangle, Sawtooth}) {
                g.mode = m;
                g.filterIsOn.store(limit, R);
                for (unsigned i = 0; i < 2; ++i) g.channel(i).waveform = w;
                g.render(bufs, 2, kBlock);
            }
    g.mode = NoiseOnly;
    for (int colour = 1; colour <= 7; ++colour) {
        g.noise.store(colour, R);
        g.render(bufs, 2, kBlock);
    }
    g.pausePlaying();
    g.render(bufs, 2, kBlock);
}

void ToneGenerator::stop() {
    if (!stream_) return;
    stream_->stop();
    stream_.reset();
}

void ToneGenerator::reset() {
    stop();
    for (unsigned i = 0; i < numChannels; ++i) {
        ToneChannel& c = channels_[i];
        for (auto* v : {&c.frequency, &c.amplitude, &c.phase, &c.envelopeGain, &c.phaseOffset}) v->store(0.0);
        c.envelopeState = Attack;
        c.waveform = Sine;
    }
    filterIsOn.store(true);
    mode = SingleTone;
    balance.store(0.0);
    cutOffFrequency.store(1000.0);
    filterType = LowPass;
    noise.store(1);
    outputGain.store(1.0);
    mismatches_.store(0);
    noise_ = NoiseState{};
    custom_ = customFilter(cutOffFrequency.load(R), LowPass);
    lastError_.clear();
}

void ToneGenerator::pausePlaying() {
    for (unsigned i = 0; i < numChannels && i < 2; ++i) channels_[i].envelopeState.store(Release, R);
}

void ToneGenerator::handleLost() {
    stop();
    if (onInterruption) onInterruption();
}

void ToneGenerator::renderCallback(void* context, float* const* buffers, unsigned numBuffers, unsigned frames) {
    static_cast<ToneGenerator*>(context)->render(buffers, numBuffers, frames);
}

ToneGenerator::Biquad ToneGenerator::customFilter(double fc, int type, double fs) {
    if (!std::isfinite(fc) || fc < kMinCutOff) fc = kMinCutOff;
    if (fc > kMaxCutOff) fc = kMaxCutOff;
    if (!(fs > 2.0 * fc)) fs = 2.2 * fc;
    const double w = kTwoPi * fc / fs;
    const double sn = std::sin(w), cs = std::cos(w);
    const double alpha = sn / std::sqrt(2.0);  // Q = 1/√2
    const double k = 1.0 / (1.0 + alpha);
    Biquad q{};
    if (type == HighPass) {
        q.b0 = q.b2 = (1.0 + cs) * 0.5 * k;
        q.b1 = -(1.0 + cs) * k;
    } else {
        q.b0 = q.b2 = (1.0 - cs) * 0.5 * k;
        q.b1 = (1.0 - cs) * k;
    }
    q.a1 = -2.0 * cs * k;
    q.a2 = (1.0 - alpha) * k;
    return q;
}

// Inverse A-weighting: zeros at the A-weighting poles (20.6 Hz twice, 107.7 Hz,
// 737.9 Hz, 12194 Hz twice), its four poles at 0 Hz moved to 40 Hz so the bass
// boost levels off instead of growing without bound, and two poles at 60 kHz to
// keep it proper. Bilinear transform, the corners below Nyquist prewarped,
// scaled to 0 dB at 1 kHz.
const ToneGenerator::Biquad* ToneGenerator::greySections() {
    static const auto sections = [] {
        const double fs = kSampleRate, K = 2.0 * fs;
        auto warp = [&](double hz) {
            const double w = kTwoPi * hz;
            return w / K < 1.4 ? K * std::tan(w / K) : w;
        };
        const double z1 = warp(20.598997), z2 = warp(107.65265), z3 = warp(737.86223), z4 = warp(12194.217);
        const double pc = warp(40.0), ph = kTwoPi * 60000.0;
        const Section pairs[3][2] = {{{z1, pc}, {z1, pc}}, {{z2, pc}, {z3, pc}}, {{z4, ph}, {z4, ph}}};
        std::array<Biquad, 3> out{};
        for (int i = 0; i < 3; ++i) {
            // (s+a1)(s+a2)/((s+b1)(s+b2)) with s = K(1-z^-1)/(1+z^-1): each first-order
            // factor becomes ((K+a) - (K-a) z^-1) / ((K+b) - (K-b) z^-1).
            const auto& p = pairs[i];
            const double n0a = K + p[0].a, n1a = -(K - p[0].a), n0b = K + p[1].a, n1b = -(K - p[1].a);
            const double d0a = K + p[0].b, d1a = -(K - p[0].b), d0b = K + p[1].b, d1b = -(K - p[1].b);
            const double b0 = n0a * n0b, b1 = n0a * n1b + n1a * n0b, b2 = n1a * n1b;
            const double a0 = d0a * d0b, a1 = d0a * d1b + d1a * d0b, a2 = d1a * d1b;
            out[i] = {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
        }
        // 0 dB at 1 kHz.
        const std::complex<double> z = std::polar(1.0, -kTwoPi * 1000.0 / fs);
        std::complex<double> h = 1.0;
        for (const auto& q : out) h *= (q.b0 + q.b1 * z + q.b2 * z * z) / (1.0 + q.a1 * z + q.a2 * z * z);
        const double g = 1.0 / std::abs(h);
        out[0].b0 *= g;
        out[0].b1 *= g;
        out[0].b2 *= g;
        return out;
    }();
    return sections.data();
}

double ToneGenerator::noiseSample(int colour) {
    NoiseState& n = noise_;
    // xorshift64*: a private generator (the C library's rand() takes a lock).
    n.rng ^= n.rng >> 12;
    n.rng ^= n.rng << 25;
    n.rng ^= n.rng >> 27;
    const uint32_t r = uint32_t((n.rng * 0x2545F4914F6CDD1Dull) >> 33);  // 0 .. 2^31 - 1
    const float u = float(double(r) * (1.0 / 2147483648.0));
    const double w = 2.0 * double(u) - 1.0;
    auto pinkStep = [](float* b, double wv) {
        b[0] = float(0.99886 * b[0] + 0.0555179 * wv);
        b[1] = float(0.99332 * b[1] + 0.0750759 * wv);
        b[2] = float(0.969 * b[2] + 0.153852 * wv);
        b[3] = float(0.8665 * b[3] + 0.3104856 * wv);
        b[4] = float(0.55 * b[4] + 0.5329522 * wv);
        b[5] = float(-0.7616 * b[5] - 0.016898 * wv);
        const double p = (double(b[6]) + (double(b[0]) + b[1] + b[2] + b[3] + b[4] + b[5])) + 0.5362 * wv;
        b[6] = float(0.115926 * wv);
        return p;
    };
    switch (colour) {
        case 2:
            return pinkStep(n.pink, w) * kPinkGain;
        case 3:
            n.brown = float((double(n.brown) + 0.02 * w) / 1.02);
            return kBrownGain * double(n.brown);
        case 4: {
            // Pink (power ∝ 1/f) differenced (× f²): power ∝ f.
            const double p = pinkStep(n.bluePink, w);
            const double s = (p - n.pinkPrev) * kPinkGain * kBlueGain;
            n.pinkPrev = p;
            return s;
        }
        case 5: {
            // White differenced once: power ∝ f².
            const double s = (w - n.violetW1) * kVioletGain;
            n.violetW1 = w;
            return s;
        }
        case 6: {
            const Biquad* q = greySections();
            double y = w;
            for (int i = 0; i < 3; ++i) y = biquadStep(q[i], y, n.grey[i]);
            if (!std::isfinite(y)) {
                for (auto& s : n.grey)
                    for (double& v : s) v = 0.0;
                return 0.0;
            }
            return y * kGreyGain;
        }
        case 7: {
            double* s = filterType.load(R) == HighPass ? n.hp : n.lp;
            const double y = biquadStep(custom_, w, s);
            resetIfBroken(s, y);
            return std::isfinite(y) ? y * kCustomGain : 0.0;
        }
        default:
            return w;
    }
}

// What one buffer renders with, each field read once.
struct ToneGenerator::Snapshot {
    ToneMode mode;
    bool limit;                     // band limit of the additive waves
    int attackFrames, decayFrames;  // attack at least one frame
    double out;                     // output gain in [0, 1]
    double leftGain, rightGain;     // the output gain balanced
    int colour;                     // noise colour 1..7
};

// One channel's parameters over a buffer, and its running phase and envelope.
struct ToneGenerator::ChannelRun {
    double amplitude;
    bool silent;      // no finite frequency: the tone part stays 0
    bool knownWave;
    bool needX;       // the first sample of the pair has a wave of its own (single tone with a phase offset)
    Waveform waveform;
    int nmax;         // highest harmonic
    double factor;    // the wave's series factor times the amplitude
    double delta;     // phase step per frame
    double theta;     // phase
    double phi;       // phase offset of the second sample
    Envelope stage;
    double gain;      // envelope gain
};

namespace {

inline void silence(float* const* buffers, unsigned from, unsigned to, unsigned frames) {
    for (unsigned b = from; b < to; ++b) std::fill(buffers[b], buffers[b] + frames, 0.0f);
}

// The series factor and highest harmonic of a waveform.
inline void seriesOf(Waveform wf, double f, double A, bool limit, double& factor, int& nmax) {
    factor = A;
    nmax = 1;
    switch (wf) {
        case Square:
            factor = 4.0 * A / kPi;
            nmax = highestHarmonic(f, limit, 101);
            break;
        case Triangle:
            factor = 8.0 * A / 9.869604401089358;
            nmax = highestHarmonic(f, limit, 101);
            break;
        case Sawtooth:
            factor = 2.0 * A / kPi;
            nmax = highestHarmonic(f, limit, 51);
            break;
        default:
            break;
    }
}

// The envelope's factor for this frame, then one step on: attack rises to
// sustain, release falls to 0.
inline double envelopeStep(ToneChannel& ch, Envelope& st, double& g, int af, int df) {
    double e = 1.0;
    if (st == Attack) {
        e = g;
        g += 1.0 / af;
        if (g >= 1.0) {
            g = 1.0;
            Envelope expected = Attack;
            // Only from attack: a release stored meanwhile stays.
            st = ch.envelopeState.compare_exchange_strong(expected, Sustain, R) ? Sustain : expected;
        }
    } else if (st == Release) {
        e = g;
        g = df > 0 ? g - 1.0 / df : 0.0;
        if (g <= 0.0) g = 0.0;
    }
    return e;
}

}  // namespace

ToneGenerator::Snapshot ToneGenerator::snapshot() const {
    Snapshot s{};
    s.mode = mode.load(R);
    s.limit = filterIsOn.load(R);
    s.attackFrames = std::max(1, attackFrames_.load(R));
    s.decayFrames = decayFrames_.load(R);
    float bal = float(balance.load(R));
    if (!(bal >= -1.0f)) bal = bal > 0 ? 1.0f : (bal != bal ? 0.0f : -1.0f);
    if (bal > 1.0f) bal = 1.0f;
    double out = outputGain.load(R);
    if (!std::isfinite(out)) out = 0.0;
    s.out = std::clamp(out, 0.0, 1.0);
    s.leftGain = (1.0 - std::max(bal, 0.0f)) * s.out;
    s.rightGain = (1.0 + std::min(bal, 0.0f)) * s.out;
    s.colour = noise.load(R);
    if (s.colour < 1 || s.colour > 7) s.colour = 1;
    return s;
}

void ToneGenerator::render(float* const* buffers, unsigned numBuffers, unsigned frames) {
    if (frames == 0 || !buffers) return;
    if (numBuffers != numChannels) {
        // Only the buffers we were given, silenced.
        for (unsigned b = 0; b < numBuffers; ++b)
            if (buffers[b]) std::fill(buffers[b], buffers[b] + frames, 0.0f);
        mismatches_.fetch_add(1, R);
        return;
    }
    for (unsigned b = 0; b < numBuffers; ++b)
        if (!buffers[b]) return;

    const Snapshot s = snapshot();
    if (s.mode < SingleTone || s.mode > DualTone) return silence(buffers, 0, numBuffers, frames);
    if (s.mode == NoiseOnly && s.colour == 7) custom_ = customFilter(cutOffFrequency.load(R), filterType.load(R));

    const bool dual = s.mode == DualTone;
    const unsigned rendered = dual ? std::min(2u, numChannels) : 1u;
    for (unsigned i = 0; i < rendered; ++i) {
        float* out0 = buffers[dual ? i : 0];
        float* out1 = dual ? nullptr : (numBuffers > 1 ? buffers[1] : nullptr);
        renderChannel(channels_[i], s, out0, out1, frames);
    }
    // Dual tone with one channel only: the second buffer stays silent.
    if (dual) silence(buffers, rendered, numBuffers, frames);
}

void ToneGenerator::renderChannel(ToneChannel& ch, const Snapshot& s, float* out0, float* out1, unsigned frames) {
    ChannelRun c{};
    const double f = ch.frequency.load(R);
    double A = ch.amplitude.load(R);
    if (!std::isfinite(A)) A = 0.0;
    c.amplitude = std::clamp(A, -1.0, 1.0);
    c.silent = !std::isfinite(f);
    c.delta = c.silent ? 0.0 : reducePhase(f * kTwoPi / sampleRate);
    c.theta = reducePhase(ch.phase.load(R));
    double phi = ch.phaseOffset.load(R);
    if (!std::isfinite(phi)) phi = 0.0;
    c.phi = reducePhase(phi);
    c.waveform = ch.waveform.load(R);
    seriesOf(c.waveform, f, c.amplitude, s.limit, c.factor, c.nmax);
    c.knownWave = c.waveform >= Sine && c.waveform <= Sawtooth;
    c.needX = s.mode == SingleTone && c.phi != 0.0;  // dual tone outputs y only; without an offset x == y
    c.stage = ch.envelopeState.load(R);
    double g = ch.envelopeGain.load(R);
    if (!std::isfinite(g)) g = 0.0;
    c.gain = std::clamp(g, 0.0, 1.0);

    const bool noise = s.mode == NoiseOnly, dual = s.mode == DualTone;
    const bool tone = !noise && !c.silent && c.knownWave;
    double xs[kBlock], ys[kBlock];
    const Rotations rot(tone ? c.delta : 0.0);
    for (unsigned j0 = 0; j0 < frames; j0 += kBlock) {
        const int count = int(std::min<unsigned>(kBlock, frames - j0));
        const double tx = c.theta, ty = c.theta + c.phi;
        // The phase advanced frame by frame, as it is stored.
        for (int k = 0; k < count; ++k) {
            c.theta += c.delta;
            if (c.theta > kTwoPi) c.theta -= kTwoPi;
        }
        if (tone) {
            waveBlock(c.waveform, ty, rot, count, c.nmax, ys);
            if (c.needX) waveBlock(c.waveform, tx, rot, count, c.nmax, xs);
        }
        for (int k = 0; k < count; ++k) {
            const unsigned j = j0 + unsigned(k);
            double x = 0.0, y = 0.0;
            if (noise) {
                x = y = c.amplitude * noiseSample(s.colour);
            } else if (tone) {
                y = c.factor * ys[k];
                x = c.needX ? c.factor * xs[k] : y;
            }
            const double e = envelopeStep(ch, c.stage, c.gain, s.attackFrames, s.decayFrames);
            x *= e;
            y *= e;
            if (dual) {
                out0[j] = clampSample(s.out * y);
            } else {
                out0[j] = clampSample(s.leftGain * x);
                if (out1) out1[j] = clampSample(s.rightGain * y);
            }
        }
    }
    ch.phase.store(c.theta, R);
    ch.envelopeGain.store(c.gain, R);
}

}  // namespace ohm::audio
