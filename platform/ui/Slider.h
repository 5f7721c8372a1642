#pragma once
// A horizontal slider on doubles. valueChanged reports the user's moves
// only; setValue is silent. The value is always within [minimum, maximum].
#include <QWidget>

class QSlider;

namespace ohm {

class Slider : public QWidget {
    Q_OBJECT
public:
    explicit Slider(QWidget* parent = nullptr);

    void setMinimumValue(double v);
    void setMaximumValue(double v);
    double minimumValue() const { return min_; }
    double maximumValue() const { return max_; }
    // One arrow key press moves the value by `step` (a slider of whole
    // steps: digits, counts); without one, by a hundredth of the range.
    void setKeyStep(double step);
    void setValue(double v, bool animated = false);
    double value() const { return value_; }
    QSlider* track() const { return slider_; }

signals:
    void valueChanged(double value);

private:
    void sync();
    void applyKeyStep();
    QSlider* slider_;
    double min_ = 0, max_ = 1, value_ = 0, keyStep_ = 0;
    bool syncing_ = false;
};

}  // namespace ohm
