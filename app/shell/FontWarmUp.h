#pragma once
// The first text a program measures loads the system's font settings and
// list and opens the font (several ms, more than building the grid). Started
// on threads of their own at start, that work is done while the main thread
// builds the window. Qt's font list is safe to share between threads.
#include <thread>

namespace ohm {

// Before the QApplication: the system's font settings. Waits when it goes.
class FontSettingsWarmUp {
public:
    FontSettingsWarmUp();
    ~FontSettingsWarmUp();
    FontSettingsWarmUp(const FontSettingsWarmUp&) = delete;
    FontSettingsWarmUp& operator=(const FontSettingsWarmUp&) = delete;

private:
    friend class FontWarmUp;
    std::thread thread_;
};

// Once the QApplication exists: the font list and the grid's title font.
// Goes before the QApplication does, and waits for its thread then.
class FontWarmUp {
public:
    explicit FontWarmUp(FontSettingsWarmUp& settings);
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::thread thread_;
};

}  // namespace ohm
