#pragma once
// The tone page's waveform display: the wave channel 0 plays, over a
// ten-division graticule at a chosen time per division (or AUTO: about two
// periods), shifted sideways by a drag. It is a horizontally scrolling area,
// so the pad host never takes that drag for a page turn.
#include <QAbstractScrollArea>
#include <QImage>
#include <QPainterPath>
#include <vector>

class QPainter;

class GeneratorWaveformView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit GeneratorWaveformView(QWidget* parent = nullptr);

    struct Wave {
        double frequency = 1000;  // Hz
        double amplitude = 1;     // 0..1 (with the output level)
        int waveform = 0;
        bool bandLimit = true;
        double balance = 0;
    };
    void setWave(const Wave& w);
    const Wave& wave() const { return wave_; }
    // How many waves it was given (a key press gives one).
    int wavesSet() const { return wavesSet_; }

    // Seconds per division of each choice.
    static const std::vector<double>& timeScales();
    void setScaleIndex(int i);  // clamped
    int scaleIndex() const { return scaleIndex_; }
    void setAuto(bool on);
    bool isAuto() const { return auto_; }
    double secondsPerDivision() const;
    // The sideways shift, 0..1 of a period.
    double phaseShift() const;
    void setPhaseShift(double fraction);

    // The curve's points for a width, as drawn (tests look at them).
    std::vector<QPointF> curve(int width, int height) const;
    // Whether a curve of that width has half a period or more between its
    // points: then its points would draw another, slower wave (an alias),
    // and the view draws the band the wave sweeps in each pixel column.
    bool drawsBand(int width) const;
    // Off: a steep run's two lines are drawn one after the other, never in one
    // pass (tests compare the two).
    static void setOnePassForTests(bool on);

signals:
    void phaseShiftChanged(double fraction);

protected:
    void paintEvent(QPaintEvent*) override;
    void hideEvent(QHideEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void scrollContentsBy(int, int) override;

private:
    // One period of the wave, band-limited as the engine plays it, made once
    // per wave; the curve reads it by phase. The one before it is kept too:
    // typing moves a frequency back and forth across a harmonic's limit.
    const std::vector<double>& period() const;
    struct Period {
        std::vector<double> values;
        Wave of{-1, -1, -1, false, 0};
        int made = 0;  // which one made, for the ranges below
    };
    mutable Period period_, spare_;
    mutable int periodsMade_ = 0;
    // The period's lowest and highest values over runs of 2^k of its points,
    // for a band's columns; made for the period made `rangesOf_`.
    mutable std::vector<double> rangeLow_, rangeHigh_;
    mutable int rangesOf_ = -1;
    void valueRange(double from, double to, double& low, double& high) const;
    // What the curve of a size depends on: a paint of the same key draws the
    // kept points. Its numbers compare bit for bit, as their exact text would.
    struct CurveKey {
        int width = -1, height = -1, waveform = 0;
        bool bandLimit = false;
        double frequency = 0, amplitude = 0, secondsPerDivision = 0, phaseShift = 0;
        bool operator==(const CurveKey& o) const;
    };
    CurveKey curveKey(QSize size) const;
    // The stroked curve for the last size and settings.
    mutable std::vector<QPointF> points_;
    mutable CurveKey pathKey_;
    // A band's columns in device pixels: the rows each one covers, top and
    // bottom, for the last size and settings.
    void bandSpans(int deviceWidth, qreal dpr, int width, int height) const;
    mutable std::vector<std::pair<double, double>> spans_;
    mutable CurveKey spansKey_;
    mutable qreal spansDpr_ = 0;
    void keepGround(const QRect& r, qreal dpr, bool dark);
    void keepCurve(const QRect& r, qreal dpr) const;
    // Ground and graticule as the few rows they repeat, and each device
    // row's one among them: a paint reads a few rows at hand, not a whole
    // picture of the ground.
    QImage groundRows_;
    std::vector<int> groundRowOf_;
    QSize groundSize_;  // in device pixels
    QImage frame_;      // the ground and the curve over it, off the window
    bool groundDark_ = false;
    Wave wave_;
    int wavesSet_ = 0;
    int scaleIndex_ = 6;
    bool auto_ = false;
    int dragX_ = 0;
};
