// The default output device through PortAudio: 32-bit float, non-interleaved,
// low latency. A stream that ends without being asked to (the device went
// away) is reported on the main thread.
#include "audio/engine/PortAudioLib.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <atomic>
#include <memory>

#include "audio/engine/AudioOutput.h"
#include "platform/foundation/VectorState.h"

namespace ohm::audio {

namespace {

bool initialized() {
    // Once per process; PortAudio keeps its host APIs until the program ends.
    static const bool ok = pa::Initialize() == paNoError;
    return ok;
}

class PortAudioStream : public AudioStream {
public:
    explicit PortAudioStream(const OpenRequest& r) : request_(r) {}
    ~PortAudioStream() override {
        stop();
        if (stream_) pa::CloseStream(stream_);
    }

    bool open(std::string* error) {
        const PaDeviceIndex dev = pa::GetDefaultOutputDevice();
        if (dev == paNoDevice) {
            if (error) *error = "no output device";
            return false;
        }
        const PaDeviceInfo* info = pa::GetDeviceInfo(dev);
        PaStreamParameters out{};
        out.device = dev;
        out.channelCount = int(request_.channels);
        out.sampleFormat = paFloat32 | paNonInterleaved;
        out.suggestedLatency = info ? info->defaultLowOutputLatency : 0.02;
        const PaError e = pa::OpenStream(&stream_, nullptr, &out, request_.sampleRate, paFramesPerBufferUnspecified,
                                        paNoFlag, &PortAudioStream::callback, this);
        if (e != paNoError) {
            stream_ = nullptr;
            if (error) *error = pa::GetErrorText(e);
            return false;
        }
        pa::SetStreamFinishedCallback(stream_, &PortAudioStream::finished);
        return true;
    }

    bool start() override {
        if (!stream_) return false;
        stopping_.store(false);
        return pa::StartStream(stream_) == paNoError;
    }

    void stop() override {
        if (!stream_) return;
        stopping_.store(true);
        if (pa::IsStreamStopped(stream_) == 0) pa::StopStream(stream_);  // waits for the callback to return
    }

private:
    static int callback(const void*, void* output, unsigned long frames, const PaStreamCallbackTimeInfo*,
                        PaStreamCallbackFlags, void* user) {
        clearUpperVectorState();
        auto* self = static_cast<PortAudioStream*>(user);
        self->request_.render(self->request_.context, static_cast<float* const*>(output), self->request_.channels,
                              unsigned(frames));
        return paContinue;
    }
    // On the audio thread; the lost notice goes to the main thread, and only
    // while the engine that asked for it still wants it (its own guard).
    static void finished(void* user) {
        auto* self = static_cast<PortAudioStream*>(user);
        if (self->stopping_.load() || !self->request_.onLost) return;
        auto lost = self->request_.onLost;
        if (auto* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [lost] { lost(); }, Qt::QueuedConnection);
    }

    OpenRequest request_;
    PaStream* stream_ = nullptr;
    std::atomic<bool> stopping_{false};
};

}  // namespace

std::unique_ptr<AudioStream> openDeviceOutput(const OpenRequest& request, std::string* error) {
    if (!initialized()) {
        if (error) *error = "the sound system could not be started";
        return nullptr;
    }
    auto s = std::make_unique<PortAudioStream>(request);
    if (!s->open(error)) return nullptr;
    return s;
}

}  // namespace ohm::audio
