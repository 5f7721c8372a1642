#pragma once
// A number drawn on screen that glides to a new value: a new glide starts
// from the value shown at that moment, never jumping back to an old target.
#include <QObject>
#include <functional>

class QVariantAnimation;

namespace ohm {

class GlidingValue : public QObject {
    Q_OBJECT
public:
    GlidingValue(QObject* owner, std::function<void(double)> onValue, double initial = 0);

    void glideTo(double target, double seconds);
    void jumpTo(double value);  // at once, ending a glide
    double value() const { return value_; }
    double target() const { return target_; }
    bool isGliding() const;

private:
    void show(double v);
    std::function<void(double)> onValue_;
    QVariantAnimation* animation_ = nullptr;
    double value_ = 0;
    double target_ = 0;
};

}  // namespace ohm
