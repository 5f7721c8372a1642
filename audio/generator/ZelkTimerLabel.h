#pragma once
// A countdown written into a label with a caption that says whether its end
// starts or stops the sound, redrawn ten times a second on an owned timer.
#include <QString>
#include <functional>

class QLabel;
class QObject;
namespace ohm {
class ScreenTimer;
}

class ZelkTimerLabel {
public:
    ZelkTimerLabel(QObject* owner, QLabel* timeLabel);
    ~ZelkTimerLabel();

    void setCountDownTime(double seconds);  // negative -> 0
    void start();
    void pause();
    void reset();
    bool counting() const { return counting_; }
    double getTimeCounted() const;
    double getTimeRemaining() const { return timeUserValue_ - getTimeCounted(); }
    double getCountDownTime() const { return timeUserValue_; }
    bool resetTimerAfterFinish = true;
    // On the dual-tone page: 0 the left, 1 the right channel's countdown.
    int tag = -1;

    // The countdown ran out (with its length).
    std::function<void(double)> finished;

    // "Stop In"/"Start In", a line break and the time.
    QString text() const;
    // "HH:mm:ss" when hours are set or the count needs them, else "mm:ss".
    QString timeFormat() const;
    static QString formatTime(double seconds, const QString& pattern);
    void updateLabel();

private:
    double now() const;
    QLabel* label_;
    ohm::ScreenTimer* timer_;
    double timeUserValue_ = 0;
    bool counting_ = false;
    bool started_ = false;
    double startAt_ = 0;    // clock reading at the start, moved on by pauses
    double pausedAt_ = -1;  // clock reading when paused
    double manualClock_ = 0;
};
