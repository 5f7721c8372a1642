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
#include "platform/foundation/NumberText.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Popover.h"

using namespace Generator;
using SavedConfigurations::key;

namespace {
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }
}  // namespace

void FrequencyGeneratorViewController::openOrSaveSequencesButtonPressed(int tag) {
    // The list's first click always starts: whatever plays stops first.
    if (isPlaying()) {
        playPauseButton_->setChecked(false);
        if (page_ == 2) stopNoise();
        else stopPlaybackWithDelay();
    }
    if (sequencePopover_) sequencePopover_->dismiss(false);
    sequencePopover_ = SequenceViewController::present(this, tag == 1);
}

void FrequencyGeneratorViewController::applyRecordBalance(int64_t id) {
    const int64_t c = store().integerForKey(key(id, "Channel"));
    const float b = c == 0 ? 0.0f : c == 1 ? -1.0f : c == 2 ? 1.0f : BalanceRules::usable(store().floatForKey(key(id, "Balance")));
    if (c >= -1 && c <= 2) store().setFloat(b, "QovAppBalanceValue");
    updateLeftRightButtons();
}

void FrequencyGeneratorViewController::handlePlaySequence(const ohm::Notification& n) {
    playPauseButton_->setChecked(!playPauseButton_->isChecked());
    int64_t id = 0;
    if (const auto* p = n.info<int64_t>("index")) id = *p;
    else if (const auto* q = n.info<int>("index")) id = *q;
    const int kind = SavedConfigurations::kindOf(id).value_or(-1);
    auto& s = store();
    if (isPlaying() && page_ <= 1) {
        const ohm::Value object = s.objectForKey(key(id, "Frequency"));
        const double hz = object.toDouble();
        frequency_ = hz;
        textField1_->setText(MyConvert::getTextFieldValueForFrequency(hz));
        textField1_->setStyleSheet(QovRangeCheck::isFrequencyWithinRange(float(hz)) ? QString() : "color: rgb(255, 59, 48);");
        setChannelFrequency(hz);
        storeFrequencyKeys();
        updateFrequencySlider();
        s.setInteger(DualRules::playedWaveform(s.integerForKey(key(id, "Waveform"))), "QovAppSelectedWaveformIndex");
        updateWaveformButtons();
        applyRecordBalance(id);
        const bool bpm = s.boolForKey(key(id, "bpmStateKey"));
        s.setBool(bpm, "QovAppBPMSwitch");
        if (bpm) s.setInteger(BpmRules::usableTempo(s.integerForKey(key(id, "bpmValue"))), "QovAppBMPIntegerValue");
        updateBPMSwitchText();
        const double l = PhaseRules::usable(s.doubleForKey(key(id, "PhaseL")));
        const double r = PhaseRules::usable(s.doubleForKey(key(id, "PhaseR")));
        generator_->channel(0).phaseOffset = r - l;
        s.setDouble(l, "LeftPhaseSliderValue");
        s.setDouble(r, "RightPhaseSliderValue");
        updatePhaseButton();
    }
    if (isPlaying() && page_ == 1) {
        const int64_t sweepType = s.integerForKey(key(id, "sweepTypeKey"));
        s.setInteger(sweepType, "frequencyOrVolumeSweepSegmentedControlIndex");
        sweepKind_->setSelectedSegmentIndex(sweepType == 0 ? 0 : 1);
        const int64_t fixOrVar = s.integerForKey(key(id, "fixOrVariableSweepTypeKey"));
        s.setInteger(fixOrVar, "fixOrVariableSweepSegmentedControlIndex");
        fixOrVariable_->setSelectedSegmentIndex(fixOrVar == 0 ? 0 : 1);
        const float stepSize = s.floatForKey(key(id, "sweepStepSizeKey"));
        const float stepDuration = s.floatForKey(key(id, "sweepStepDurationKey"));
        s.setFloat(stepSize, "ExtendedSweepTextField1");
        s.setFloat(stepDuration, "ExtendedSweepTextField2");
        stepField1_->setText(MyConvert::getTextFieldValueForFrequency(stepSize));
        stepField2_->setText(MyConvert::getTextFieldValueForFrequency(stepDuration));
        fixOrVariableSweepChanged();
        const double start = s.doubleForKey(key(id, "sweepStartKey")), stop = s.doubleForKey(key(id, "sweepStopKey"));
        sweepStartFrequencyLabel_->setText(QString::asprintf("%4.1f Hz", start));
        s.setDouble(start, "CalcStartSweepFrequency");
        sweepStopFrequencyLabel_->setText(QString::asprintf("%4.1f Hz", stop));
        s.setDouble(stop, "CalcStopSweepFrequency");
        const double t = s.doubleForKey(key(id, "sweepTimeKey"));
        sweepTimeLabel_->setText(QString::asprintf("%1.1f s", t));
        s.setDouble(t, "CalcSweepTimeValue");
        sweepSlider_->blockSignals(true);
        sweepSlider_->setValue(t);
        sweepSlider_->blockSignals(false);
        const int64_t rep = s.integerForKey(key(id, "repeatButtonStateIDKey"));
        const bool siren = rep == 2;
        const bool repeat = rep == 1 || rep == 2 || (rep != 0 && s.boolForKey(key(id, "repeatStateKey")));
        s.setBool(siren, "QovAppSirenSweepEnabled");
        s.setBool(repeat, "repeatIsOn");
        s.setInteger(rep, "QovRepeatButtonStateID");
        styleRepeatButton();
    }
    if (isPlaying() && page_ == 2) {
        s.setInteger(s.integerForKey(key(id, "noiseTypeKey")), "SelectedNoise");
        doNoiseButtonAnimation();
        const float cut = s.floatForKey(key(id, "noiseFilterValueKey"));
        s.setFloat(cut, "JupnoiseFilterSliderCurrentValue");
        noiseSlider_->blockSignals(true);
        noiseSlider_->setValue(cut);
        noiseSlider_->blockSignals(false);
        cutOffFrequencyLabel_->setText(ConvertFrequency::ConvertForFrequency(cut));
        applyRecordBalance(id);
        const bool lowPass = s.boolForKey(key(id, "noiseFilterIsLowPassKey"));
        s.setBool(lowPass, "JupnoiseFilterTypeIsLowPass");
        noiseType_->setSelectedSegmentIndex(lowPass ? 0 : 1);
    }
    if (isPlaying()) {
        // Only a record of this page's kind sounds; any other starts nothing.
        if (kind == page_ && page_ == 2) playNoise();
        else if (kind == page_) startPlaying();
        else playPauseButton_->setChecked(false);
    } else if (page_ == 2) {
        stopNoise();
    } else {
        stopPlaybackWithDelay();
    }
    if (id != SavedConfigurationRules::scratchIdentifier && isPlaying()) SaveToHistoryViewController::save();
    ohm::UserInfo info{{"index", std::any(isPlaying())}};
    ohm::NotificationCenter::defaultCenter().post("playStateNotification", this, info);
}
