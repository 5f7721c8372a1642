#pragma once
// The magnitude response of a first-order RC low- or high-pass over ten
// decades, with its −3 dB marker and a cursor that follows a held mouse
// button (or finger) with the frequency and gain under it.
#include <QRectF>
#include <QWidget>

#include <memory>

class QImage;
class QPainter;

class FilterView : public QWidget {
    Q_OBJECT
public:
    explicit FilterView(QWidget* parent = nullptr);
    ~FilterView() override;

    void setR(double r) { R_ = r; }
    void setC(double c) { C_ = c; }
    // Both at once, as a key gives them: repaints where the cut-off label
    // was and will be (the curve stays), or all of it while the cursor shows.
    void setValues(double r, double c);
    void setIsLowPass(bool low) { isLowPass_ = low; }
    double R() const { return R_; }
    double C() const { return C_; }
    bool isLowPass() const { return isLowPass_; }
    double touchX() const { return touchX_; }
    double scaleFactor() const { return scaleFactor_; }
    // The texts the last paint drew (cut-off label and cursor read-out).
    QString labelText() const;
    QString readOut() const;
    int paintCount() const { return paints_; }
    // How often the curve, axes and titles were drawn anew (not on a key:
    // they depend on the size, appearance, language and kind only).
    int plotDrawCount() const { return plotDraws_; }
    // Where the paint puts the "-3dB" text and the upright gain title (its
    // turned box, and its font's pixel size): the title keeps below the
    // -3 dB text and above the frequency axis.
    struct AxisLabels {
        QRectF minus3, yTitle;
        double yTitlePx = 0;
    };
    AxisLabels axisLabels() const;

    void setupFilterView();

    QSize sizeHint() const override { return {320, 200}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return w * 5 / 8; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void handleLongPress(double x, bool down);
    void paintPlot(QPainter& p, bool dark) const;
    QRect labelArea(const QString& label) const;
    QRect area_;        // the last label set's area
    QString areaText_;  // that label
    QSize areaSize_;    // and the size it was measured at
    double R_ = 0, C_ = 0;
    bool isLowPass_ = true;
    double touchX_ = -1;
    double scaleFactor_ = 1;
    int paints_ = 0;
    int plotDraws_ = 0;
    std::unique_ptr<QImage> plot_;
    QString plotKey_;
};
