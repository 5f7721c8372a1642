#pragma once
// What the scope and the pitch detector share: the microphone capture, the
// rolling spectrum at the capture's rate, and the drain of captured buffers
// on the main thread. A screen creates one each time it is shown and drops
// it when it leaves.
#include <functional>
#include <memory>

#include "audio/scope/AudioCapture.h"
#include "audio/scope/RollingFFT.h"

namespace ohm::audio {

class MicrophoneInput {
public:
    static constexpr unsigned kBufferFrames = 512;

    // onLost: the device went away while capturing (main thread; the caller
    // guards its own lifetime).
    explicit MicrophoneInput(std::function<void()> onLost = {});
    ~MicrophoneInput();

    bool available() const { return capture_ != nullptr; }
    double sampleRate() const { return capture_ ? capture_->sampleRate() : 0.0; }
    bool start();
    void stop();
    bool isRunning() const { return capture_ && capture_->isRunning(); }
    AudioCapture* capture() const { return capture_.get(); }
    // Made at its first use: a screen without an input never transforms,
    // and making its tables was 6 % of opening the pitch detector without one.
    RollingFFT& fft();

    // Hands every complete captured buffer to perBuffer, oldest first; a
    // partial buffer waits for the next call. Returns the buffers handed on.
    int drain(const std::function<void(const float*, int)>& perBuffer);
    // Moves everything captured into the spectrum and transforms it when
    // anything came; true when the spectrum changed.
    bool updateSpectrum();

private:
    std::unique_ptr<AudioCapture> capture_;
    std::unique_ptr<RollingFFT> fft_;
    float buffer_[kBufferFrames];
};

}  // namespace ohm::audio
