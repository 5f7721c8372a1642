#pragma once
// A restartable one-shot or repeating timer owned by the object it serves
// (its QObject parent), so it dies with it. Demonstrations run on it; tests
// switch every timer to a manual clock and advance that clock by hand. The
// manual clock drives Qt's animations (fades, slides) as well, a frame at a
// time, so nothing a test waits for runs on real time.
#include <QObject>
#include <functional>
#include <vector>

class QTimer;

namespace ohm {

class ScreenTimer : public QObject {
    Q_OBJECT
public:
    ScreenTimer(QObject* owner, std::function<void()> onTimeout);
    ~ScreenTimer() override;

    // Runs `action` once after `seconds` unless `owner` goes first. Such a
    // step ends by itself: activeCount() leaves it out.
    static void once(QObject* owner, double seconds, std::function<void()> action);

    // (Re)starts: a running timer begins its interval anew.
    void start(double seconds, bool repeats);
    void stop();
    bool isActive() const { return active_; }
    bool repeats() const { return repeats_; }
    int intervalMs() const { return intervalMs_; }

    // At least one frame, at most what a timer can hold; NaN is one frame.
    static int clampInterval(double seconds);
    // A timer that must keep shorter intervals than a frame (a strobe's
    // phases): its lower bound in milliseconds, at least 1.
    void setMinimumInterval(int ms);

    // A timer of the process (the settings store's), not of a screen:
    // activeCount() leaves it out.
    void setBackground(bool background) { background_ = background; }

    // Milliseconds on the manual clock since it was switched on (0 otherwise).
    static long long manualNow();
    // Milliseconds on the clock timers run on: the manual one, else a steady
    // real clock (for gestures that measure the time between events).
    static long long now();

    // The clock every timer runs on. Manual: nothing fires until advance().
    static void setManualClock(bool manual);
    static bool manualClock();
    // Moves the manual clock on a frame at a time, firing what falls due in
    // time order and stepping the running animations.
    static void advance(int ms);
    // Timers running now, on either clock (for leak checks).
    static int activeCount();
    static std::vector<const ScreenTimer*> active();

private:
    void fire();
    std::function<void()> onTimeout_;
    QTimer* timer_ = nullptr;
    bool active_ = false;
    bool repeats_ = false;
    int intervalMs_ = 0;
    int minimumMs_ = 0;  // 0: one frame
    long long due_ = 0;  // manual clock
    bool background_ = false;
};

}  // namespace ohm
