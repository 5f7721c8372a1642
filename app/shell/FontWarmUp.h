#pragma once
// The first text a program measures loads the system's font settings and
// list and opens the font (several ms, more than building the grid). Started
// on threads of their own at start, that work is done while the main thread
// builds the window. Qt's font list is safe to share between threads.
#include <future>
#include <thread>

namespace ohm {

// Before the QApplication: the system's font settings. Waits when it goes.
class FontSettingsWarmUp {
public:
    FontSettingsWarmUp();
    ~FontSettingsWarmUp();
    FontSettingsWarmUp(const FontSettingsWarmUp&) = delete;
    FontSettingsWarmUp& operator=(const FontSettingsWarmUp&) = delete;
    // Until the settings are read. Call it before the GUI thread's first
    // font: fontconfig keeps one set of settings, and a thread that asks for
    // it while another reads it reads all of it again itself (10 ms here).
    void wait() const { read_.wait(); }

private:
    std::promise<void> reading_;
    std::shared_future<void> read_;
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
