#pragma once
// The two animated waveform views. Every property change glides from the
// value on screen to the new one over 0.25 s on an owned frame timer, which
// runs only while something glides and redraws once more at the end; `type`
// and `fourierFactor` are drawn as the integer part of the value shown.
#include <QWidget>
#include <array>

namespace ohm {
class ScreenTimer;
}

class WaveLayerBase : public QWidget {
    Q_OBJECT
public:
    enum Property { Amplitude, Frequency, Phase, Dutycycle, Type, FourierFactor, kCount };
    explicit WaveLayerBase(QWidget* parent = nullptr);

    void setProperty(Property p, double value);
    void setAmplitude(double v) { setProperty(Amplitude, v); }
    void setFrequency(double v) { setProperty(Frequency, v); }
    void setPhase(double v) { setProperty(Phase, v); }
    void setDutycycle(double v) { setProperty(Dutycycle, v); }
    void setType(int v) { setProperty(Type, v); }
    // The value on screen and the one it glides to.
    double presentation(Property p) const { return props_[p].shown; }
    double model(Property p) const { return props_[p].to; }
    // While something glides the frame timer runs.
    bool isAnimating() const;
    // Ends every glide at its target (leaving the screen).
    void stopAnimations();
    // Every property at zero and still, as a new view starts.
    void startOver();
    int paintCount() const { return paints_; }

    static constexpr double kDuration = 0.25;

protected:
    void hideEvent(QHideEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    virtual void drawWave(class QPainter& p) = 0;

private:
    void tick();
    double now() const;
    struct Glide {
        double shown = 0, from = 0, to = 0, start = 0;
        bool running = false;
    };
    std::array<Glide, kCount> props_{};
    ohm::ScreenTimer* frame_ = nullptr;
    double manualNow_ = 0;
    qint64 realStart_ = 0;
    int paints_ = 0;
};

// The scrolling waveform: sine, square, triangle or sawtooth with its period
// markers and arrows, the Vp and Vpp arrows the screen's switches ask for and
// the period label of its range.
class MySineWaveView : public WaveLayerBase {
    Q_OBJECT
public:
    using WaveLayerBase::WaveLayerBase;
    // What the last drawing measured and wrote (for tests).
    int lastM() const { return m_; }
    int lastO() const { return o_; }
    int lastE() const { return e_; }
    QString periodLabel() const { return label_; }

protected:
    void drawWave(QPainter& p) override;

private:
    int m_ = 0, o_ = 0, e_ = 0;
    QString label_;
};

// The Fourier partial sums with the number of harmonics shown.
class FourierWaveView : public WaveLayerBase {
    Q_OBJECT
public:
    using WaveLayerBase::WaveLayerBase;
    void setFourierFactor(double v) { setProperty(FourierFactor, v); }
    int drawnHarmonics() const { return drawn_; }

protected:
    void drawWave(QPainter& p) override;

private:
    int drawn_ = 0;
};

// A double-headed arrow from a to b: heads 10 long, 5 wide, not filled.
void drawDoubleArrow(QPainter& p, QPointF a, QPointF b);
