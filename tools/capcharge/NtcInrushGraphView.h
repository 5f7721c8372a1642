#pragma once
// The switch-on current with and without an NTC on ticked axes, with a
// press-and-hold read-out of the time and both currents. The curves are
// traced once per inputs and size; a read-out only repaints.
#include <QPolygonF>
#include <memory>
#include <QStringList>
#include <QWidget>

#include "platform/ui/KeptPaint.h"
#include "tools/capcharge/formulas/NtcInrushFormulas.h"

class QPainter;

class NtcInrushGraphView : public QWidget {
public:
    explicit NtcInrushGraphView(QWidget* parent = nullptr);
    void setInputs(const NtcInrushFormulas::Inputs& in);

    // For tests and the bench.
    QString message() const;
    QStringList timeLabels() const;
    QStringList currentLabels() const;
    QStringList readOut() const { return readOut_; }
    int paintCount() const { return paints_; }
    int buildCount() const { return builds_; }
    void buildCurves();
    QSize sizeHint() const override { return {600, 320}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void readAt(double x);
    void paintPlot(QPainter& p, bool dark);
    void paintGraph();
    QRegion changedFrom(const QPolygonF& without, const QPolygonF& with, const NtcInrushFormulas::Model& before) const;
    NtcInrushFormulas::Inputs in_;
    NtcInrushFormulas::Model model_;
    bool haveInputs_ = false;
    QPolygonF without_, with_;
    QSize builtFor_;
    double touchX_ = -1;
    bool pressed_ = false;
    QStringList readOut_;
    int paints_ = 0;
    int builds_ = 0;
    std::shared_ptr<struct KeptTexts> kept_;  // the axes' texts as the pixels they set
    ohm::KeptPaint shownAgain_;
};
