// The tone, sweep and noise pages' side of the saved configurations: the
// pair of buttons that open (or save and open) them, and playing one record
// on a click, or stopping it on the next.
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "audio/engine/ToneGenerator.h"
#include "audio/generator/FrequencyGeneratorViewController.h"
#include "audio/generator/GeneratorModel.h"
#include "audio/generator/extras/GeneratorRecords.h"
#include "audio/generator/extras/formulas/GeneratorExtrasFormulas.h"
#include "audio/generator/pages/SequenceViewController.h"
#include "audio/generator/pages/formulas/PageFormulas.h"
#include "audio/generator/single/FrequencyEntry.h"
#include "audio/generator/single/GeneratorPage.h"
#include "platform/store/Settings.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TextField.h"

using namespace Generator;
namespace Record = ohm::Key::Record;

void FrequencyGeneratorViewController::openOrSaveSequencesButtonPressed(int tag) {
    // The list's first click always starts: whatever plays stops first.
    if (isPlaying()) {
        playPauseButton_->setChecked(false);
        page_->halt();
    }
    if (sequencePopover_) sequencePopover_->dismiss(false);
    sequencePopover_ = SequenceViewController::present(this, tag == 1);
}

void FrequencyGeneratorViewController::applyRecordBalance(int64_t id) {
    const auto s = ohm::settings();
    const int64_t c = s.get(Record::Channel, id);
    const float b = c == 0 ? 0.0f : c == 1 ? -1.0f : c == 2 ? 1.0f : BalanceRules::usable(float(s.get(Record::Balance, id)));
    if (c >= -1 && c <= 2) ohm::settings().set(ohm::Key::QovAppBalanceValue, b);
    updateLeftRightButtons();
}

void FrequencyGeneratorViewController::applyFrequencyRecord(int64_t id) {
    const auto s = ohm::settings();
    FrequencyEntry& e = *entry();
    const double hz = s.get(Record::Frequency, id).toDouble();
    e.show(hz);
    e.mark(QovRangeCheck::isFrequencyWithinRange(float(hz)));
    e.toChannel(hz);
    e.storeKeys();
    e.updateSlider();
    ohm::settings().set(ohm::Key::QovAppSelectedWaveformIndex, DualRules::playedWaveform(s.get(Record::Waveform, id)));
    playStoredWaveform();
    waveChanged();
    applyRecordBalance(id);
    const bool bpm = s.get(Record::BpmState, id);
    ohm::settings().set(ohm::Key::QovAppBPMSwitch, bpm);
    if (bpm) ohm::settings().set(ohm::Key::QovAppBMPIntegerValue, BpmRules::usableTempo(s.get(Record::BpmValue, id)));
    updateBPMSwitchText();
    const double l = PhaseRules::usable(s.get(Record::Phase[0], id));
    const double r = PhaseRules::usable(s.get(Record::Phase[1], id));
    generator_->channel(0).phaseOffset = r - l;
    ohm::settings().set(ohm::Key::LeftPhaseSliderValue, l);
    ohm::settings().set(ohm::Key::RightPhaseSliderValue, r);
    updatePhaseButton();
}

void FrequencyGeneratorViewController::handlePlaySequence(const ohm::Notification& n) {
    playPauseButton_->setChecked(!playPauseButton_->isChecked());
    int64_t id = 0;
    if (const auto* p = n.info<int64_t>("index")) id = *p;
    else if (const auto* q = n.info<int>("index")) id = *q;
    const int kind = SavedConfigurations::kindOf(id).value_or(-1);
    if (isPlaying()) {
        page_->applyRecord(id);
        // Only a record of this page's kind sounds; any other starts nothing.
        if (kind == pageIndex_) page_->play();
        else playPauseButton_->setChecked(false);
    } else {
        page_->halt();
    }
    if (id != SavedConfigurationRules::scratchIdentifier && isPlaying()) SaveToHistoryViewController::save();
    ohm::UserInfo info{{"index", std::any(isPlaying())}};
    ohm::NotificationCenter::defaultCenter().post("playStateNotification", this, info);
}
