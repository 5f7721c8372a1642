#pragma once
// The logic-levels chart: a wheel picks one of eleven logic families, the
// chart shows its output and input bands between its rails, the threshold
// line and the values.
#include <QPixmap>
#include <QRectF>
#include <QWidget>
#include <vector>

#include "core/services/ToolScreen.h"
#include "platform/ui/ViewController.h"
#include "tools/logic/formulas/LogicCircuits.h"

class QLabel;
class QVariantAnimation;
namespace ohm {
class WheelPicker;
}

class VoltageRangeView : public QWidget {
public:
    explicit VoltageRangeView(QWidget* parent = nullptr);
    // Shows a family, cross-dissolving from the last one over 0.3 s.
    void setVoltageRange(const LogicCircuits::Levels* levels);
    const LogicCircuits::Levels* voltageRange() const { return levels_; }
    double padding() const { return padding_; }
    // The five fills as painted, top rail band first.
    std::vector<QRectF> fills() const;
    double thresholdY() const;
    bool dissolving() const;
    // The running dissolve ended: the family alone, as a new view shows it.
    void endDissolve();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void paintChart(QPainter& p) const;
    double yOf(double volts) const;
    void drawLabel(QPainter& p, const QString& name, double volts, const QColor& colour) const;
    const LogicCircuits::Levels* levels_ = nullptr;
    double padding_;
    QPixmap previous_;
    double dissolve_ = 1.0;
    QVariantAnimation* anim_ = nullptr;
};

class Calc34ViewControllerSub1IPAD : public ohm::ViewController, public ToolScreen {
    Q_OBJECT
public:
    explicit Calc34ViewControllerSub1IPAD(QWidget* parent = nullptr);
    // Its family is stored; leaving ends the chart's dissolve and puts the wheel on it.
    bool showsAgainAsLeft() const override { return !runsAnything(); }
    ohm::WheelPicker* picker() const { return picker_; }
    QLabel* header() const { return header_; }
    VoltageRangeView* chart() const { return chart_; }

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    void showResult();
    ohm::WheelPicker* picker_ = nullptr;
    QLabel* header_ = nullptr;
    VoltageRangeView* chart_ = nullptr;
};
