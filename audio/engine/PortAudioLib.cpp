#include "audio/engine/PortAudioLib.h"

#include <dlfcn.h>

namespace ohm::audio::pa {

namespace {

struct Calls {
    decltype(&Pa_Initialize) initialize = nullptr;
    decltype(&Pa_GetDefaultOutputDevice) defaultOutput = nullptr;
    decltype(&Pa_GetDefaultInputDevice) defaultInput = nullptr;
    decltype(&Pa_GetDeviceInfo) deviceInfo = nullptr;
    decltype(&Pa_GetErrorText) errorText = nullptr;
    decltype(&Pa_OpenStream) open = nullptr;
    decltype(&Pa_SetStreamFinishedCallback) setFinished = nullptr;
    decltype(&Pa_StartStream) start = nullptr;
    decltype(&Pa_StopStream) stop = nullptr;
    decltype(&Pa_IsStreamActive) isActive = nullptr;
    decltype(&Pa_IsStreamStopped) isStopped = nullptr;
    decltype(&Pa_CloseStream) close = nullptr;
    bool complete = false;
};

template <typename F>
bool find(void* lib, const char* name, F& f) {
    f = reinterpret_cast<F>(dlsym(lib, name));
    return f != nullptr;
}

// Loaded once; kept until the program ends, as PortAudio keeps its host APIs.
const Calls& calls() {
    static const Calls c = [] {
        Calls k;
        void* lib = dlopen("libportaudio.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!lib) return k;
        k.complete = find(lib, "Pa_Initialize", k.initialize) && find(lib, "Pa_GetDefaultOutputDevice", k.defaultOutput) &&
                     find(lib, "Pa_GetDefaultInputDevice", k.defaultInput) && find(lib, "Pa_GetDeviceInfo", k.deviceInfo) &&
                     find(lib, "Pa_GetErrorText", k.errorText) && find(lib, "Pa_OpenStream", k.open) &&
                     find(lib, "Pa_SetStreamFinishedCallback", k.setFinished) && find(lib, "Pa_StartStream", k.start) &&
                     find(lib, "Pa_StopStream", k.stop) && find(lib, "Pa_IsStreamActive", k.isActive) &&
                     find(lib, "Pa_IsStreamStopped", k.isStopped) && find(lib, "Pa_CloseStream", k.close);
        return k;
    }();
    return c;
}

}  // namespace

PaError Initialize() { return calls().complete ? calls().initialize() : paNotInitialized; }
PaDeviceIndex GetDefaultOutputDevice() { return calls().complete ? calls().defaultOutput() : paNoDevice; }
PaDeviceIndex GetDefaultInputDevice() { return calls().complete ? calls().defaultInput() : paNoDevice; }
const PaDeviceInfo* GetDeviceInfo(PaDeviceIndex d) { return calls().complete ? calls().deviceInfo(d) : nullptr; }
const char* GetErrorText(PaError e) { return calls().complete ? calls().errorText(e) : "PortAudio could not be loaded"; }
PaError OpenStream(PaStream** s, const PaStreamParameters* in, const PaStreamParameters* out, double rate,
                   unsigned long frames, PaStreamFlags flags, PaStreamCallback* cb, void* user) {
    return calls().complete ? calls().open(s, in, out, rate, frames, flags, cb, user) : paNotInitialized;
}
PaError SetStreamFinishedCallback(PaStream* s, PaStreamFinishedCallback* cb) {
    return calls().complete ? calls().setFinished(s, cb) : paNotInitialized;
}
PaError StartStream(PaStream* s) { return calls().complete ? calls().start(s) : paNotInitialized; }
PaError StopStream(PaStream* s) { return calls().complete ? calls().stop(s) : paNotInitialized; }
PaError IsStreamActive(PaStream* s) { return calls().complete ? calls().isActive(s) : paNotInitialized; }
PaError IsStreamStopped(PaStream* s) { return calls().complete ? calls().isStopped(s) : paNotInitialized; }
PaError CloseStream(PaStream* s) { return calls().complete ? calls().close(s) : paNotInitialized; }

}  // namespace ohm::audio::pa
