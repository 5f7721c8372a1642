#pragma once
// PortAudio, loaded when the first stream is opened rather than at every
// start of the program (it brings the sound servers' libraries along).
// The calls are PortAudio's own; without the library each reports a failure.
#include <portaudio.h>

namespace ohm::audio::pa {

PaError Initialize();
PaDeviceIndex GetDefaultOutputDevice();
PaDeviceIndex GetDefaultInputDevice();
const PaDeviceInfo* GetDeviceInfo(PaDeviceIndex device);
const char* GetErrorText(PaError error);
PaError OpenStream(PaStream** stream, const PaStreamParameters* input, const PaStreamParameters* output,
                   double sampleRate, unsigned long framesPerBuffer, PaStreamFlags flags, PaStreamCallback* callback,
                   void* user);
PaError SetStreamFinishedCallback(PaStream* stream, PaStreamFinishedCallback* callback);
PaError StartStream(PaStream* stream);
PaError StopStream(PaStream* stream);
PaError IsStreamActive(PaStream* stream);
PaError IsStreamStopped(PaStream* stream);
PaError CloseStream(PaStream* stream);

}  // namespace ohm::audio::pa
