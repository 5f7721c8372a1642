#pragma once
// Small timing helpers. Every delay is owned by an object: when the object
// goes, nothing of it fires. Intervals are clamped to at least one frame and
// at most what a timer can hold.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QObject;
class QWidget;

namespace ohm::Animations {

constexpr int kFrameMs = 16;
int clampInterval(double seconds);  // to milliseconds, kFrameMs .. INT_MAX

// Runs the steps one after another: each action runs when its step's time
// is over, the next step starts then.
struct Step {
    double seconds;
    std::function<void()> action;
};
// The handle cancels what is still to come; dropping it does not.
class Chain {
public:
    void cancel() { if (cancelled_) *cancelled_ = true; }
    bool cancelled() const { return cancelled_ && *cancelled_; }

private:
    friend Chain chain(QObject*, std::vector<Step>);
    std::shared_ptr<bool> cancelled_;
};
Chain chain(QObject* owner, std::vector<Step> steps);

// Fades a widget's opacity (a graphics effect on it) from `from` to `to`;
// `done` runs at the end; with seconds <= 0 at once, before returning.
void fade(QWidget* w, double from, double to, double seconds, std::function<void()> done = {});

}  // namespace ohm::Animations
