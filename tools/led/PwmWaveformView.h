#pragma once
// A rectangular wave between two levels, ±amplitude around the middle line,
// made by comparing a sine with a threshold D (-1..1): the upper level takes
// the share (D + 1) / 2 of each period. Every parameter change glides from
// the value on screen to the new one in 0.25 s; a frame timer runs only
// while a glide does, and the view draws nothing before its first change.
//
// Users (the PWM screen, the stroboscope) set frequency 0.05, amplitude 80
// and their threshold, in that order; they never ask for a redraw.
#include <QElapsedTimer>
#include <QWidget>
#include <vector>

namespace ohm {
class ScreenTimer;
}

class PwmWaveformView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kGlideSeconds = 0.25;

    struct Params {
        double amplitude = 0;  // points from the middle line to each level
        double frequency = 0;  // radians per point
        double phase = 0;      // radians, added to the frequency
        double dutycycle = 0;  // threshold D
    };

    explicit PwmWaveformView(QWidget* parent = nullptr);
    ~PwmWaveformView() override;

    // Ends the glides where they are heading, at once.
    void finish();

    // Each set starts a glide from the value shown now.
    void setAmplitude(double a);
    void setFrequency(double f);
    void setPhase(double phi);
    void setDutycycle(double d);

    // Where the glides are heading, and what is on screen now.
    const Params& target() const { return target_; }
    Params shown() const;
    bool isGliding() const;
    bool hasContent() const { return hasContent_; }
    // Repaints requested by the glide (frames and the last one).
    int frameCount() const { return frames_; }

    // Share of a period at the upper level for a threshold (clamped to -1..1).
    static double upperShare(double threshold);
    // Whether the trace is at the upper level at x for these parameters.
    static bool isUpper(const Params& p, double x);
    // The trace for a width: level changes only (the same picture as one
    // point per unit of width), y = -A upper, +A lower, middle line at 0.
    static std::vector<QPointF> trace(const Params& p, int width);

protected:
    void paintEvent(QPaintEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    struct Glide {
        double from = 0, to = 0;
        qint64 startMs = 0;
        bool running = false;
    };
    void set(int index, double value);
    double valueOf(int index, qint64 now) const;
    qint64 now() const;
    void tick();
    double& targetOf(int index);

    Params target_;
    Glide glides_[4];
    ohm::ScreenTimer* frameTimer_ = nullptr;
    QElapsedTimer clock_;
    qint64 manualMs_ = 0;  // time on the test clock: advanced by frame ticks
    bool hasContent_ = false;
    int frames_ = 0;
};
