#pragma once
// The scope's plot: a waveform, a rolling level envelope or a spectrum with
// its peak frequency labelled, drawn as one path over an optional
// background picture. Redraws follow an owned refresh timer that runs only
// while its screen lets it (setRefreshActive), never each update.
#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QWidget>
#include <functional>
#include <vector>

namespace ohm {
class ScreenTimer;
}

// The plot's settings only; drawing is the audio plot's.
class BrixPlot : public QWidget {
    Q_OBJECT
public:
    explicit BrixPlot(QWidget* parent = nullptr) : QWidget(parent) {}

    QColor backgroundColor() const { return backgroundColor_; }
    virtual void setBackgroundColor(const QColor& c) { backgroundColor_ = c; }
    QColor color() const { return color_; }
    virtual void setColor(const QColor& c) { color_ = c; }
    float gain() const { return gain_; }
    void setGain(float g) { gain_ = g; }
    float labelSize() const { return labelSize_; }
    void setLabelSize(float s) { labelSize_ = s; }
    float xScale() const { return xScale_; }
    void setXScale(float s) { xScale_ = s; }
    float maxFrequency() const { return maxFrequency_; }
    void setMaxFrequency(float f) { maxFrequency_ = f; }
    int captureType() const { return captureType_; }  // 0 waveform, 1 rolling, 2 spectrum
    void setCaptureType(int t) { captureType_ = t; }
    int plotType() const { return plotType_; }  // 0 buffer, 1 rolling
    void setPlotType(int t) { plotType_ = t; }
    bool shouldFill() const { return shouldFill_; }
    virtual void setShouldFill(bool on) { shouldFill_ = on; }
    bool shouldMirror() const { return shouldMirror_; }
    void setShouldMirror(bool on) { shouldMirror_ = on; }

    virtual void clear() {}
    virtual void updateBuffer(const float* /*buffer*/, int /*size*/) {}

private:
    QColor backgroundColor_;
    QColor color_ = QColor::fromHsvF(0, 1, 1, 1);
    float gain_ = 1.0f;
    float labelSize_ = 12.0f;
    float xScale_ = 0.0f;
    float maxFrequency_ = 0.0f;
    int captureType_ = 0;
    int plotType_ = 0;
    bool shouldFill_ = false;
    bool shouldMirror_ = false;
};

class BrixAudioPlot : public BrixPlot {
    Q_OBJECT
public:
    static constexpr int kMaxPoints = 8192;
    static constexpr int maximumRollingHistoryLength = 8192;
    static constexpr int defaultRollingHistoryLength = 512;
    enum PlotType { Buffer = 0, Rolling = 1 };

    explicit BrixAudioPlot(QWidget* parent = nullptr);
    ~BrixAudioPlot() override;

    void updateBuffer(const float* buffer, int size) override;
    void setSampleData(const float* data, int length);
    void redraw();
    void clear() override;

    void setColor(const QColor& c) override;
    void setBackgroundColor(const QColor& c) override;
    void setShouldFill(bool on) override;
    bool shouldOptimizeForRealtimePlot() const { return optimize_; }
    void setShouldOptimizeForRealtimePlot(bool on);
    bool shouldCenterYAxis() const { return centerY_; }
    void setShouldCenterYAxis(bool on) { centerY_ = on; }
    // The graticule, drawn at the plot's size under the path; `frame` is where
    // its frame lines lie in the picture's pixels (none: no frame), and the
    // peak label is kept above the bottom one.
    void setBackgroundImage(const QImage& image, const QRectF& frame = QRectF());

    int rollingHistoryLength() const { return historyLength_; }
    void setRollingHistoryLength(int length);
    void resetHistoryBuffers();
    // The newest rollingHistoryLength() levels, oldest first.
    std::vector<float> rollingHistory() const;

    // Builds the path in rect and places the peak label.
    QPainterPath createPathWithPoints(const QPointF* points, int count, const QRectF& rect);

    // The refresh timer runs only while the owner says so (its screen is
    // shown); each tick first calls onRefresh, then redraws.
    void setRefreshActive(bool on);
    bool refreshActive() const { return refreshActive_; }
    std::function<void()> onRefresh;

    // What is drawn, for tests.
    int pointCount() const { return pointCount_; }
    const QPointF* points() const { return points_.data(); }
    const QPainterPath& path() const { return path_; }
    QRectF labelFrame() const { return labelFrame_; }
    QString labelText() const { return labelText_; }
    ohm::ScreenTimer* displayLink() const { return displayLink_; }
    static QString frequencyLabel(float hz);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void refreshTick();
    void syncDisplayLink();
    bool optimize_ = true;
    bool centerY_ = true;
    bool refreshActive_ = false;
    ohm::ScreenTimer* displayLink_ = nullptr;
    std::vector<QPointF> points_;
    int pointCount_ = 100;
    std::vector<float> history_;  // ring
    int historyWrite_ = 0;
    int historyLength_ = defaultRollingHistoryLength;
    std::vector<float> scratch_;
    std::vector<float> colLo_, colHi_;  // paint: the line's span per pixel column
    std::vector<QLineF> lines_;
    QPainterPath path_;
    QRectF labelFrame_;
    QString labelText_;
    QImage background_;
    double frameBottom_ = 0;  // the frame's bottom line, a fraction of the height; 0: none
};
