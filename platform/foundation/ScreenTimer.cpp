#include "platform/foundation/ScreenTimer.h"

#include <QTimer>
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace ohm {

namespace {
constexpr int kFrameMs = 16;
bool gManual = false;
long long gNow = 0;
std::vector<ScreenTimer*>& live() {
    static std::vector<ScreenTimer*> all;
    return all;
}
}  // namespace

ScreenTimer::ScreenTimer(QObject* owner, std::function<void()> onTimeout)
    : QObject(owner), onTimeout_(std::move(onTimeout)) {
    live().push_back(this);
}

ScreenTimer::~ScreenTimer() { std::erase(live(), this); }

int ScreenTimer::clampInterval(double seconds) {
    if (!(seconds * 1000.0 >= kFrameMs)) return kFrameMs;  // NaN too
    if (seconds * 1000.0 >= double(INT_MAX)) return INT_MAX;
    return int(std::lround(seconds * 1000.0));
}

void ScreenTimer::setMinimumInterval(int ms) { minimumMs_ = std::max(1, ms); }

long long ScreenTimer::manualNow() { return gManual ? gNow : 0; }

void ScreenTimer::start(double seconds, bool repeats) {
    stop();
    intervalMs_ = clampInterval(seconds);
    if (minimumMs_ > 0 && seconds * 1000.0 >= minimumMs_ && seconds * 1000.0 < kFrameMs)
        intervalMs_ = int(std::lround(seconds * 1000.0));
    else if (minimumMs_ > 0 && !(seconds * 1000.0 >= minimumMs_))
        intervalMs_ = minimumMs_;
    repeats_ = repeats;
    active_ = true;
    if (gManual) {
        due_ = gNow + intervalMs_;
        return;
    }
    if (!timer_) {
        timer_ = new QTimer(this);
        timer_->setTimerType(Qt::PreciseTimer);
        connect(timer_, &QTimer::timeout, this, [this] { fire(); });
    }
    timer_->setSingleShot(!repeats);
    timer_->start(intervalMs_);
}

void ScreenTimer::stop() {
    active_ = false;
    if (timer_) timer_->stop();
}

void ScreenTimer::fire() {
    if (!active_) return;
    if (!repeats_) active_ = false;
    else if (gManual) due_ += intervalMs_;
    if (onTimeout_) onTimeout_();  // may restart, stop or delete others
}

void ScreenTimer::setManualClock(bool manual) {
    for (auto* t : live()) t->stop();
    gManual = manual;
    gNow = 0;
}

bool ScreenTimer::manualClock() { return gManual; }

void ScreenTimer::advance(int ms) {
    const long long end = gNow + std::max(0, ms);
    for (;;) {
        // The earliest due timer within the step; callbacks may change the list.
        ScreenTimer* next = nullptr;
        for (auto* t : live())
            if (t->active_ && t->due_ <= end && (!next || t->due_ < next->due_)) next = t;
        if (!next) break;
        gNow = std::max(gNow, next->due_);
        next->fire();
    }
    gNow = end;
}

int ScreenTimer::activeCount() {
    return int(std::count_if(live().begin(), live().end(), [](ScreenTimer* t) { return t->active_ && !t->background_; }));
}

}  // namespace ohm
