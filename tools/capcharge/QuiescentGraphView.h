#pragma once
// The discharge graph of the quiescent-current screen: the voltage of a
// resistive discharge from Vi through Vf at Δt over twice Δt, with ticked
// axes and a drag read-out. The curve is built once per inputs and size; a
// drag moves the marker only.
#include <QPainterPath>
#include <QString>
#include <QWidget>

#include "platform/ui/KeptPaint.h"
#include "tools/capcharge/formulas/QuiescentFormulas.h"

class QuiescentGraphView : public QWidget {
public:
    explicit QuiescentGraphView(QWidget* parent = nullptr);
    void drawCapacitorDischarge(double vi, double vf, double vfull, double deltaT, double capacitance);

    // For tests: the refusal text (empty while drawable), the read-out while
    // dragging, the axis labels, and how often the view painted and built its curve.
    QString message() const;
    QString readOut() const { return readOut_; }
    QStringList timeLabels() const;
    QStringList voltageLabels() const;
    int paintCount() const { return paints_; }
    int buildCount() const { return builds_; }
    QSize sizeHint() const override { return {600, 250}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void buildCurve();
    void paintGraph();
    void readAt(double x);
    QuiescentFormulas::Discharge model_;
    bool haveInputs_ = false;
    QPainterPath curve_;
    QSize builtFor_;
    double markerX_ = -1;
    bool dragging_ = false;
    QString readOut_;
    int paints_ = 0;
    int builds_ = 0;
    ohm::KeptPaint kept_;
};
