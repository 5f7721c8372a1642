#include "audio/generator/extras/BpmGate.h"

#include "audio/engine/ToneGenerator.h"
#include "audio/generator/GeneratorModel.h"
#include "audio/generator/extras/formulas/GeneratorExtrasFormulas.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"

BpmGate::BpmGate(QObject* owner, ohm::audio::ToneGenerator* engine, std::function<bool()> isPlaying,
                 std::function<void()> redraw)
    : QObject(owner), engine_(engine), isPlaying_(std::move(isPlaying)), redraw_(std::move(redraw)),
      timer_(new ohm::ScreenTimer(this, [this] { bpmTimerTick(); })) {}

BpmGate::~BpmGate() = default;

int& BpmGate::bpmGatePhase() {
    static int phase = 0;
    return phase;
}

void BpmGate::schedule(double seconds) { timer_->start(seconds, false); }

void BpmGate::start() {
    closed_ = false;
    if (ohm::settings().get(ohm::Key::QovAppBPMSwitch))
        schedule(BpmRules::halfBeatSeconds(ohm::settings().get(ohm::Key::QovAppBMPIntegerValue)));
}

void BpmGate::updateBPMValue(float tempo) {
    if (!isPlaying_ || !isPlaying_()) return;
    // A tempo typed with decimals keeps them in the interval; outside 1..600 it is 1.
    const double t = (tempo >= 1.0f && tempo <= 600.0f) ? double(tempo) : 1.0;
    schedule(60.0 / (2.0 * t));  // restarting replaces the pending tick
}

void BpmGate::cancel() {
    timer_->stop();
    closed_ = false;
}

void BpmGate::bpmTimerTick() {
    timer_->stop();
    if (ohm::settings().get(ohm::Key::QovAppBPMSwitch)) {
        int& phase = bpmGatePhase();
        const int p = phase;
        phase = 1 - p;
        if (engine_) {
            if (p == 1) {
                engine_->channel(0).envelopeState.store(ohm::audio::Release, std::memory_order_relaxed);
                closed_ = true;
            } else {
                Generator::state().amplitude = ohm::settings().get(ohm::Key::AmplitudeSlider);
                engine_->channel(0).envelopeState.store(ohm::audio::Attack, std::memory_order_relaxed);
                closed_ = false;
            }
        }
        if (isPlaying_ && isPlaying_())
            schedule(BpmRules::halfBeatSeconds(ohm::settings().get(ohm::Key::QovAppBMPIntegerValue)));
    }
    if (redraw_) redraw_();
}

bool BpmGate::isPending() const { return timer_->isActive(); }
int BpmGate::pendingIntervalMs() const { return timer_->intervalMs(); }
