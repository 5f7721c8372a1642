// PortAudio is opened on first use: the library is found and its calls answer.
#include <gtest/gtest.h>

#include <string>

#include "audio/engine/PortAudioLib.h"

TEST(PortAudioLib, LoadsTheLibraryOnFirstCall) {
    // PortAudio's own text, which only the loaded library can give.
    EXPECT_EQ(std::string(ohm::audio::pa::GetErrorText(paNoError)), "Success");
    EXPECT_NE(std::string(ohm::audio::pa::GetErrorText(paInvalidChannelCount)), "PortAudio could not be loaded");
}
