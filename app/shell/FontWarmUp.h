#pragma once
// The first text a program measures loads the system's font settings and
// list and opens the font (several ms, more than building the grid). Started
// on a thread of its own at start, that work is done while the main thread
// builds the window. Qt's font list is safe to share between threads, but
// each thread opens fonts and makes glyphs of its own: the start's texts are
// drawn on the thread that has them open.
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace ohm {

// Before the QApplication: the system's font settings, then (once told the
// QApplication exists) the grid's title font and the work handed to it.
class FontSettingsWarmUp {
public:
    FontSettingsWarmUp();
    ~FontSettingsWarmUp();
    FontSettingsWarmUp(const FontSettingsWarmUp&) = delete;
    FontSettingsWarmUp& operator=(const FontSettingsWarmUp&) = delete;
    // The settings are read from now on. Until then the thread waits: read
    // beside the start, they slow it down by more than they take (the
    // reading maps many files while the GUI thread's first pages fault in).
    void readNow();
    // Reads them now and waits until they are read. Call it before the GUI
    // thread's first font: fontconfig keeps one set of settings, and a
    // thread that asks for it while another reads it reads all of it again
    // itself (10 ms here).
    void wait();
    // The QApplication exists: open the title font, then run what is posted.
    void appReady();
    // Runs `work` on this thread after what was posted before; false once
    // the thread takes no more work.
    bool post(std::function<void()> work);
    // No more work: the thread ends after what was posted.
    void close();
    // The same, and the thread is waited for.
    void finish();

private:
    void serve();
    // Sets one of the flags below and wakes the thread.
    void raise(bool& flag);

    std::promise<void> reading_;
    std::shared_future<void> read_;
    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> work_;
    bool go_ = false, ready_ = false, closed_ = false;
    std::thread thread_;
};

// Once the QApplication exists: hands the start's texts to the font thread.
// Goes before the QApplication does, and waits for that thread's work then.
class FontWarmUp {
public:
    explicit FontWarmUp(FontSettingsWarmUp& settings);
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;
    // The texts go to the pool's threads from now on; the font thread ends
    // after what it was given (it is waited for when this goes).
    void done();

private:
    FontSettingsWarmUp& settings_;
};

}  // namespace ohm
