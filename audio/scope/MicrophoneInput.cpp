#include "audio/scope/MicrophoneInput.h"

namespace ohm::audio {

MicrophoneInput::MicrophoneInput(std::function<void()> onLost) {
    CaptureRequest r;
    r.framesPerBuffer = kBufferFrames;
    r.onLost = std::move(onLost);
    capture_ = openCapture(r, nullptr);
}

RollingFFT& MicrophoneInput::fft() {
    if (!fft_) fft_ = std::make_unique<RollingFFT>(RollingFFT::kDefaultWindow, sampleRate());
    return *fft_;
}

MicrophoneInput::~MicrophoneInput() { stop(); }

bool MicrophoneInput::start() { return capture_ && capture_->start(); }

void MicrophoneInput::stop() {
    if (capture_) capture_->stop();
}

int MicrophoneInput::drain(const std::function<void(const float*, int)>& perBuffer) {
    if (!capture_) return 0;
    SampleRing& ring = capture_->ring();
    int n = 0;
    while (ring.available() >= kBufferFrames) {
        ring.read(buffer_, kBufferFrames);
        if (perBuffer) perBuffer(buffer_, int(kBufferFrames));
        ++n;
    }
    return n;
}

bool MicrophoneInput::updateSpectrum() {
    RollingFFT& spectrum = fft();
    const int n = drain([&spectrum](const float* s, int count) { spectrum.appendSamples(s, std::size_t(count)); });
    if (n > 0) spectrum.compute();
    return n > 0;
}

}  // namespace ohm::audio
