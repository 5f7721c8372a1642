#include "platform/ui/Slider.h"

#include <QHBoxLayout>
#include <QSlider>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace ohm {

namespace {
constexpr int kSteps = 100000;  // resolution of the track

// The wheel moves the thumb only once the slider has the focus; otherwise
// it scrolls the page the slider sits on, as the user meant.
class Track : public QSlider {
public:
    using QSlider::QSlider;

protected:
    void wheelEvent(QWheelEvent* e) override {
        if (hasFocus()) QSlider::wheelEvent(e);
        else e->ignore();
    }
};
}  // namespace

Slider::Slider(QWidget* parent) : QWidget(parent), slider_(new Track(Qt::Horizontal, this)) {
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(slider_);
    slider_->setRange(0, kSteps);
    applyKeyStep();
    connect(slider_, &QSlider::valueChanged, this, [this](int pos) {
        if (syncing_) return;
        value_ = max_ > min_ ? min_ + (max_ - min_) * pos / kSteps : min_;
        emit valueChanged(value_);
    });
}

void Slider::setMinimumValue(double v) {
    if (!std::isfinite(v)) return;
    min_ = v;
    if (max_ < min_) max_ = min_;
    value_ = std::clamp(value_, min_, max_);
    applyKeyStep();
    sync();
}

void Slider::setMaximumValue(double v) {
    if (!std::isfinite(v)) return;
    max_ = v;
    if (min_ > max_) min_ = max_;
    value_ = std::clamp(value_, min_, max_);
    applyKeyStep();
    sync();
}

void Slider::setKeyStep(double step) {
    keyStep_ = std::isfinite(step) && step > 0 ? step : 0;
    applyKeyStep();
}

void Slider::applyKeyStep() {
    // Arrow keys move a hundredth of the track or the slider's own step,
    // Page Up/Down a tenth, or one step where that is more.
    int single = kSteps / 100;
    if (keyStep_ > 0 && max_ > min_) single = int(std::clamp(std::lround(keyStep_ / (max_ - min_) * kSteps), 1L, long(kSteps)));
    slider_->setSingleStep(single);
    slider_->setPageStep(std::max(single, kSteps / 10));
}

void Slider::setValue(double v, bool) {
    if (std::isnan(v)) return;
    value_ = std::clamp(v, min_, max_);
    sync();
}

void Slider::sync() {
    syncing_ = true;
    const double f = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0;
    slider_->setValue(int(std::lround(f * kSteps)));
    syncing_ = false;
}

}  // namespace ohm
