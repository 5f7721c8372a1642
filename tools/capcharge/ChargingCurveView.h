#pragma once
// The voltage of a capacitor charging towards V0 (or discharging from it)
// through R over five τ: level lines at whole τ with their voltages and
// percentages, and a read-out under the pointer while a button is held.
#include <QImage>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

#include "platform/ui/KeptPaint.h"

class QPainter;

class ChargingCurveView : public QWidget {
public:
    explicit ChargingCurveView(QWidget* parent = nullptr);
    void setCurve(double tau, double vin, bool rampDown);
    double tau() const { return tau_; }
    double vin() const { return vin_; }
    bool shouldRampDown() const { return rampDown_; }
    double touchX() const { return touchX_; }

    // For tests: the refusal (empty while drawable), the labels and the read-out.
    QString message() const;
    QStringList timeLabels() const;
    QStringList voltageLabels() const;
    QStringList percentLabels() const;  // every line's, from 0τ up
    std::vector<QRectF> percentBoxes() const;  // where they are drawn
    QString readOut() const;
    QSize sizeHint() const override { return {600, 320}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    double plotWidth() const { return width() - 110.0; }
    void paintLines(QPainter& p, bool dark) const;
    void paintCurve(QPaintEvent* e);
    // Where the labels carrying τ (times) or V0 (volts) stand.
    QRegion valueLabelArea(bool times, bool volts) const;
    QImage lines_;
    bool linesDark_ = false, linesRampDown_ = false;
    mutable std::vector<QRectF> boxes_;  // percentBoxes for boxesFor_ and boxesRampDown_
    mutable QSize boxesFor_;
    mutable bool boxesRampDown_ = false;
    double tau_ = 100, vin_ = 5;
    bool rampDown_ = false;
    double touchX_ = -1;
    ohm::KeptPaint kept_;
};
