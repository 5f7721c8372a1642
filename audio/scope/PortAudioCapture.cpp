// The default input device through PortAudio: mono float32 at the device's
// default rate, 512-frame buffers. A stream that ends without being asked
// to (the device went away) is reported on the main thread.
#include "audio/engine/PortAudioLib.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <atomic>

#include "audio/scope/AudioCapture.h"
#include "platform/foundation/VectorState.h"

namespace ohm::audio {

namespace {

bool initialized() {
    static const bool ok = pa::Initialize() == paNoError;
    return ok;
}

class PortAudioCapture : public AudioCapture {
public:
    explicit PortAudioCapture(const CaptureRequest& r) : request_(r) {}
    ~PortAudioCapture() override {
        stop();
        if (stream_) pa::CloseStream(stream_);
    }

    bool open(std::string* error) {
        const PaDeviceIndex dev = pa::GetDefaultInputDevice();
        const PaDeviceInfo* info = dev == paNoDevice ? nullptr : pa::GetDeviceInfo(dev);
        if (!info || info->maxInputChannels < 1) {
            if (error) *error = "no input device";
            return false;
        }
        PaStreamParameters in{};
        in.device = dev;
        in.channelCount = 1;
        in.sampleFormat = paFloat32;
        in.suggestedLatency = info->defaultLowInputLatency;
        rate_ = info->defaultSampleRate > 0 ? info->defaultSampleRate : 44100.0;
        const PaError e = pa::OpenStream(&stream_, &in, nullptr, rate_, request_.framesPerBuffer, paNoFlag,
                                        &PortAudioCapture::callback, this);
        if (e != paNoError) {
            stream_ = nullptr;
            if (error) *error = pa::GetErrorText(e);
            return false;
        }
        pa::SetStreamFinishedCallback(stream_, &PortAudioCapture::finished);
        return true;
    }

    double sampleRate() const override { return rate_; }

    bool start() override {
        if (!stream_) return false;
        if (pa::IsStreamActive(stream_) == 1) return true;
        stopping_.store(false);
        return pa::StartStream(stream_) == paNoError;
    }

    void stop() override {
        if (!stream_) return;
        stopping_.store(true);
        if (pa::IsStreamStopped(stream_) == 0) pa::StopStream(stream_);  // waits for the callback to return
    }

    bool isRunning() const override { return stream_ && pa::IsStreamActive(stream_) == 1; }

private:
    // The capture thread: a copy into the ring, nothing else.
    static int callback(const void* input, void*, unsigned long frames, const PaStreamCallbackTimeInfo*,
                        PaStreamCallbackFlags, void* user) {
        clearUpperVectorState();
        if (input) static_cast<PortAudioCapture*>(user)->deliver(static_cast<const float*>(input), frames);
        return paContinue;
    }
    static void finished(void* user) {
        auto* self = static_cast<PortAudioCapture*>(user);
        if (self->stopping_.load() || !self->request_.onLost) return;
        auto lost = self->request_.onLost;
        if (auto* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [lost] { lost(); }, Qt::QueuedConnection);
    }

    CaptureRequest request_;
    PaStream* stream_ = nullptr;
    double rate_ = 44100.0;
    std::atomic<bool> stopping_{false};
};

}  // namespace

std::unique_ptr<AudioCapture> openDeviceCapture(const CaptureRequest& request, std::string* error) {
    if (!initialized()) {
        if (error) *error = "the sound system could not be started";
        return nullptr;
    }
    auto c = std::make_unique<PortAudioCapture>(request);
    if (!c->open(error)) return nullptr;
    return c;
}

}  // namespace ohm::audio
