#include "audio/generator/single/SweepPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "audio/generator/FrequencyGeneratorViewController.h"
#include "audio/generator/GeneratorModel.h"
#include "audio/generator/GeneratorStrings.h"
#include "audio/generator/SweepStepper.h"
#include "audio/generator/extras/GeneratorRecords.h"
#include "audio/generator/pages/formulas/PageFormulas.h"
#include "audio/generator/single/SinglePageParts.h"
#include "core/keyboards/CustomView.h"
#include "core/values/Units.h"
#include "platform/ui/ButtonName.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/ui/Alert.h"
#include "platform/ui/GroundKeptButton.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"

using namespace Generator;
using namespace SinglePage;
using GeneratorStrings::text;

namespace {
const ohm::schema::RealKey* const kEndKeys[2] = {&ohm::Key::CalcStartSweepFrequency, &ohm::Key::CalcStopSweepFrequency};
const ohm::schema::RealKey* const kStepKeys[2] = {&ohm::Key::ExtendedSweepTextField1, &ohm::Key::ExtendedSweepTextField2};
// An end of the sweep is kept to the tenth of a hertz, and shown in the
// prefix of its size (20.0 kHz, not 20000.0 Hz).
double toTenth(double hz) { return std::round(hz * 10) / 10; }
QString endText(double hz) { return QString::fromStdString(Quantities::label(Quantity::Frequency, toTenth(hz))); }
QString repeatText(int64_t rep) { return rep == 1 ? text("repeatOnText") : rep == 2 ? text("sirenOnText") : text("repeatOffText"); }
}  // namespace

SweepPage::SweepPage(FrequencyGeneratorViewController& screen) : GeneratorPage(screen) {
    sweepTimer_ = new ohm::ScreenTimer(&screen_, [this] { tick(); });
    volumeRestartTimer_ = new ohm::ScreenTimer(&screen_, [this] {
        if (stepper_) stepper_->finishRelease();
        state().amplitude = 0;
    });
}

SweepPage::~SweepPage() = default;

bool SweepPage::running() const { return sweepTimer_->isActive(); }

void SweepPage::build(QVBoxLayout* column) {
    auto* grid = new QGridLayout;
    int row = 0;
    grid->addWidget(screen_.makeHeader(1), row++, 0, 1, 4);
    entry_.build(grid, row);
    screen_.buildTools(grid, row, true, false);
    grid->addWidget(screen_.makeHeader(3), row++, 0, 1, 4);
    // Start and stop stored below 1 Hz take the absolute limits.
    if (ohm::settings().get(*kEndKeys[0]) <= 0) ohm::settings().set(*kEndKeys[0], absoluteMinFrequency);
    if (ohm::settings().get(*kEndKeys[1]) <= 0) ohm::settings().set(*kEndKeys[1], absoluteMaxFrequency);
    buildKindRows(grid, row);
    buildEndsAndTime(grid, row);
    buildStepPanel(grid, row);
    column->addLayout(grid);
    connectControls();
    kindChanged();
    repeatButton->setText(repeatText(ohm::settings().get(ohm::Key::QovRepeatButtonStateID)));
    styleRepeatButton();
}

void SweepPage::reload() {
    // A sweep run left its stepper, the elapsed time and the field at its last step.
    stepper_.reset();
    entry_.reload();
    if (ohm::settings().get(*kEndKeys[0]) <= 0) ohm::settings().set(*kEndKeys[0], absoluteMinFrequency);
    if (ohm::settings().get(*kEndKeys[1]) <= 0) ohm::settings().set(*kEndKeys[1], absoluteMaxFrequency);
    sweepKind->setSelectedSegmentIndex(ohm::settings().get(ohm::Key::FrequencyOrVolumeSweepSegmentedControlIndex) == 0 ? 0 : 1);
    fixOrVariable->setSelectedSegmentIndex(ohm::settings().get(ohm::Key::FixOrVariableSweepSegmentedControlIndex) == 0 ? 0 : 1);
    for (int e = 0; e < 2; ++e) endLabels_[e]->setText(endText(ohm::settings().get(*kEndKeys[e])));
    const double longest = state().limits().maxSweepTime;
    sweepSlider->setMaximumValue(longest);
    sweepSlider->setValue(std::clamp(ohm::settings().get(ohm::Key::CalcSweepTimeValue), 0.1, longest));
    timeForSweepSliderButton_->setText(seconds(longest));
    // A step typed that does not read stays out of the store: the field shows the stored one again.
    for (int i = 0; i < 2; ++i)
        stepFields_[i]->setText(MyConvert::getTextFieldValueForFrequency(float(ohm::settings().get(*kStepKeys[i]))));
    syncStepPanel();
    kindChanged();
    repeatButton->setText(repeatText(ohm::settings().get(ohm::Key::QovRepeatButtonStateID)));
    styleRepeatButton();
}

void SweepPage::buildKindRows(QGridLayout* grid, int& row) {
    sweepKind = new ohm::SegmentedControl({text("frequencySweepText"), text("volumeSweepText")}, &screen_);
    sweepKind->setObjectName("frequencyOrVolumeSweep");
    sweepKind->setSelectedSegmentIndex(ohm::settings().get(ohm::Key::FrequencyOrVolumeSweepSegmentedControlIndex) == 0 ? 0 : 1);
    fixOrVariable = new ohm::SegmentedControl({text("continuousText"), text("fixedStepsText")}, &screen_);
    fixOrVariable->setObjectName("fixOrVariableSweep");
    fixOrVariable->setSelectedSegmentIndex(ohm::settings().get(ohm::Key::FixOrVariableSweepSegmentedControlIndex) == 0 ? 0 : 1);
    grid->addWidget(sweepKind, row, 0, 1, 2);
    grid->addWidget(fixOrVariable, row++, 2, 1, 2);
    sweepTypeLabel_ = new QLabel(text("logSweepExplanationText"), &screen_);
    volumeSweepExplanationLabel_ = new QLabel(text("volumeSweepExplanationText"), &screen_);
    volumeSweepExplanationLabel_->setWordWrap(true);
    grid->addWidget(sweepTypeLabel_, row, 0, 1, 2);
    grid->addWidget(volumeSweepExplanationLabel_, row++, 2, 1, 2);
}

void SweepPage::buildEndsAndTime(QGridLayout* grid, int& row) {
    const char* names[2] = {"setSweepStartButton", "setSweepStopButton"};
    const char* titles[2] = {"sweepStartText", "sweepStopText"};
    for (int e = 0; e < 2; ++e) {
        endButtons_[e] = new ohm::GroundKeptButton(text(titles[e]), &screen_);
        endButtons_[e]->setObjectName(names[e]);
    }
    for (int e = 0; e < 2; ++e) endLabels_[e] = new QLabel(endText(ohm::settings().get(*kEndKeys[e])), &screen_);
    grid->addWidget(screen_.makeHeader(2), row++, 0, 1, 4);
    for (int e = 0; e < 2; ++e) {
        grid->addWidget(endButtons_[e], row, 2 * e);
        grid->addWidget(endLabels_[e], row, 2 * e + 1);
    }
    ++row;
    const double longest = state().limits().maxSweepTime;
    sweepTimeLabel = new QLabel(seconds(ohm::settings().get(ohm::Key::CalcSweepTimeValue)), &screen_);
    sweepTimeLabel->setObjectName("sweepTimeLabel");
    QFont big = sweepTimeLabel->font();
    big.setPointSize(28);
    sweepTimeLabel->setFont(big);
    sweepSlider = new ohm::Slider(&screen_);
    sweepSlider->setObjectName("sweepSlider");
    sweepSlider->setMinimumValue(0.1);
    sweepSlider->setMaximumValue(longest);
    sweepSlider->setValue(std::clamp(ohm::settings().get(ohm::Key::CalcSweepTimeValue), 0.1, longest));
    timeForSweepSliderButton_ = new ohm::GroundKeptButton(seconds(longest), &screen_);
    timeForSweepSliderButton_->setObjectName("timeForSweepSliderButton");
    // In its large type the time needs more than a 320-point column: it
    // takes the row above its slider there.
    if (SinglePage::narrowPhone()) {
        grid->addWidget(sweepTimeLabel, row++, 0, 1, 4);
        grid->addWidget(sweepSlider, row, 0, 1, 3);
    } else {
        grid->addWidget(sweepTimeLabel, row, 0);
        grid->addWidget(sweepSlider, row, 1, 1, 2);
    }
    grid->addWidget(timeForSweepSliderButton_, row++, 3);
    repeatButton = new ohm::GroundKeptButton(&screen_);
    repeatButton->setObjectName("repeatButton");
    grid->addWidget(repeatButton, row++, 0);
}

void SweepPage::buildStepPanel(QGridLayout* grid, int& row) {
    stepPanel_ = new QWidget(&screen_);
    auto* pg = new QGridLayout(stepPanel_);
    for (int i = 0; i < 2; ++i) {
        stepFields_[i] = new ohm::TextField(stepPanel_);
        stepFields_[i]->setObjectName(QStringLiteral("extendedSweepTextField%1").arg(i + 1));
        CustomView::setInputFieldMode(stepFields_[i]);
    }
    fullLabel_ = new QLabel(stepPanel_);
    fullLabel_->setObjectName("fullLabel");
    pg->addWidget(new QLabel(text("fStepsText"), stepPanel_), 0, 0);
    pg->addWidget(stepFields_[0], 0, 1);
    pg->addWidget(new QLabel("Hz", stepPanel_), 0, 2);
    pg->addWidget(new QLabel(text("stepDurationText"), stepPanel_), 1, 0);
    pg->addWidget(stepFields_[1], 1, 1);
    pg->addWidget(new QLabel("s", stepPanel_), 1, 2);
    pg->addWidget(fullLabel_, 2, 0, 1, 3);
    numberField(stepFields_[0], &screen_);
    numberField(stepFields_[1], &screen_, nullptr, "s");
    for (int i = 0; i < 2; ++i)
        stepFields_[i]->setText(MyConvert::getTextFieldValueForFrequency(float(ohm::settings().get(*kStepKeys[i]))));
    grid->addWidget(stepPanel_, row++, 0, 1, 4);
}

void SweepPage::theme() {
    entry_.theme();
    for (auto* f : stepFields_) inputLook(f);
}

void SweepPage::connectControls() {
    for (int i = 0; i < 2; ++i)
        QObject::connect(stepFields_[i], &ohm::TextField::editingChanged, &screen_, [this, i] {
            // Only a number that reads is stored; the panel says the rest.
            const double x = readNumber(stepFields_[i]->text(), i == 1 ? "s" : "Hz");
            if (std::isfinite(x)) ohm::settings().set(*kStepKeys[i], float(x));
            syncStepPanel();
        });
    syncStepPanel();
    const std::pair<ohm::SegmentedControl*, const ohm::schema::IntKey*> kinds[2] = {
        {sweepKind, &ohm::Key::FrequencyOrVolumeSweepSegmentedControlIndex},
        {fixOrVariable, &ohm::Key::FixOrVariableSweepSegmentedControlIndex}};
    for (const auto& [control, k] : kinds)
        QObject::connect(control, &ohm::SegmentedControl::valueChanged, &screen_, [this, k = k](int i) {
            ohm::settings().set(*k, i);
            if (screen_.isPlaying()) screen_.remoteStop();
            kindChanged();
        });
    QObject::connect(sweepSlider, &ohm::Slider::valueChanged, &screen_, [this](double v) {
        sweepTimeLabel->setText(seconds(v));
        ohm::settings().set(ohm::Key::CalcSweepTimeValue, v);
    });
    QObject::connect(timeForSweepSliderButton_, &QPushButton::clicked, &screen_, [this] { screen_.showLimitsPopover(2); });
    for (int e = 0; e < 2; ++e)
        QObject::connect(endButtons_[e], &QPushButton::clicked, &screen_, [this, e] { setSweepEnd(e == 1); });
    QObject::connect(repeatButton, &QPushButton::clicked, &screen_, [this] { repeatButtonPressed(); });
}

bool SweepPage::showSweepDuration() {
    const float step = float(readNumber(stepFields_[0]->text())), dur = float(readNumber(stepFields_[1]->text(), "s"));
    if (!(step > 0) || !(dur > 0)) return false;
    const double s = ohm::settings().get(*kEndKeys[0]), e = ohm::settings().get(*kEndKeys[1]);
    fullLabel_->setText(text("sweepDurationText") + ": " + seconds(SequenceRules::steppedSweepDuration(s, e, step, dur)));
    return true;
}

void SweepPage::syncStepPanel() {
    if (!showSweepDuration()) fullLabel_->clear();
    const float step = float(readNumber(stepFields_[0]->text())), dur = float(readNumber(stepFields_[1]->text(), "s"));
    const double s = ohm::settings().get(*kEndKeys[0]), e = ohm::settings().get(*kEndKeys[1]);
    const bool ok1 = QovRangeCheck::isExtendedSweepFrequencyStepInRange(step, float(s), float(e));
    const bool ok2 = QovRangeCheck::isExtendedSweepDurationStepInRange(dur);
    markWarning(stepFields_[0], !ok1);
    markWarning(stepFields_[1], !ok2);
    fullLabel_->setVisible(ok1 && ok2);
}

void SweepPage::kindChanged() {
    const bool volume = ohm::settings().get(ohm::Key::FrequencyOrVolumeSweepSegmentedControlIndex) != 0;
    const bool fixed = ohm::settings().get(ohm::Key::FixOrVariableSweepSegmentedControlIndex) != 0;
    const bool log = ohm::settings().get(ohm::Key::LinOrLogFrequencySweepSegmentedControlIndex) == 1;
    sweepTimeLabel->setText(seconds(ohm::settings().get(ohm::Key::CalcSweepTimeValue)));
    volumeSweepExplanationLabel_->setVisible(volume);
    sweepTypeLabel_->setVisible(!volume && log);
    fixOrVariable->setVisible(!volume && !log);
    for (QWidget* w : std::initializer_list<QWidget*>{endButtons_[0], endButtons_[1], endLabels_[0], endLabels_[1]}) w->setVisible(!volume);
    const bool panel = !volume && fixed && !log;
    stepPanel_->setVisible(panel);
    for (QWidget* w : std::initializer_list<QWidget*>{sweepTimeLabel, sweepSlider, timeForSweepSliderButton_}) w->setVisible(!panel);
}

void SweepPage::styleRepeatButton() {
    const int64_t rep = ohm::settings().get(ohm::Key::QovRepeatButtonStateID);
    const bool dark = ohm::AppState::useDarkMode();
    const QString name = QString(dark ? "repeat_white" : "repeat_black") + (rep == 2 ? "_siren" : "");
    ohm::nameButton(repeatButton, repeatText(rep));
    repeatButton->setCheckable(true);
    repeatButton->setChecked(rep == 1 || rep == 2);
    setPicture(repeatButton, name, QSize(28, 28));
}

void SweepPage::repeatButtonPressed() {
    const int64_t s = ohm::settings().get(ohm::Key::QovRepeatButtonStateID);
    const int next = s > 1 || s < 0 ? 0 : int(s) + 1;
    ohm::settings().set(ohm::Key::RepeatIsOn, next == 1);
    ohm::settings().set(ohm::Key::QovAppSirenSweepEnabled, next == 2);
    if (next == 2) ohm::settings().set(ohm::Key::RepeatIsOn, true);
    ohm::settings().set(ohm::Key::QovRepeatButtonStateID, next);
    repeatButton->setText(repeatText(next));
    styleRepeatButton();
    screen_.showNotificationPopoverWithID(0);
}

void SweepPage::setSweepEnd(bool stop) {
    if (!entry_.inRange()) {
        entry_.show(stop ? absoluteMaxFrequency : absoluteMinFrequency);
        entry_.storeKeys();
    } else {
        entry_.toChannel(entry_.frequency());
    }
    const double hz = entry_.frequency();
    endLabels_[stop]->setText(endText(hz));
    ohm::settings().set(*kEndKeys[stop], toTenth(hz));
    // The field now holds a frequency in range: its mark and line go (a sheet
    // cleared took the mark of a field that keeps its frame nowhere).
    entry_.mark(true);
    entry_.updateOutOfRangeLabel();
}

void SweepPage::applyRecord(int64_t id) {
    screen_.applyFrequencyRecord(id);
    namespace Record = ohm::Key::Record;
    const auto s = ohm::settings();
    const int64_t sweepType = s.get(Record::SweepType, id);
    ohm::settings().set(ohm::Key::FrequencyOrVolumeSweepSegmentedControlIndex, sweepType);
    sweepKind->setSelectedSegmentIndex(sweepType == 0 ? 0 : 1);
    const int64_t fixOrVar = s.get(Record::FixOrVariableSweep, id);
    ohm::settings().set(ohm::Key::FixOrVariableSweepSegmentedControlIndex, fixOrVar);
    fixOrVariable->setSelectedSegmentIndex(fixOrVar == 0 ? 0 : 1);
    const float steps[2] = {float(s.get(Record::SweepStepSize, id)), float(s.get(Record::SweepStepDuration, id))};
    for (int i = 0; i < 2; ++i) ohm::settings().set(*kStepKeys[i], steps[i]);
    for (int i = 0; i < 2; ++i) stepFields_[i]->setText(MyConvert::getTextFieldValueForFrequency(steps[i]));
    kindChanged();
    const double ends[2] = {s.get(Record::SweepStart, id), s.get(Record::SweepStop, id)};
    for (int e = 0; e < 2; ++e) {
        endLabels_[e]->setText(endText(ends[e]));
        ohm::settings().set(*kEndKeys[e], ends[e]);
    }
    const double t = s.get(Record::SweepTime, id);
    sweepTimeLabel->setText(seconds(t));
    ohm::settings().set(ohm::Key::CalcSweepTimeValue, t);
    sweepSlider->blockSignals(true);
    sweepSlider->setValue(t);
    sweepSlider->blockSignals(false);
    const int64_t rep = s.get(Record::RepeatButtonState, id);
    const bool siren = rep == 2;
    const bool repeat = rep == 1 || rep == 2 || (rep != 0 && s.get(Record::RepeatState, id));
    ohm::settings().set(ohm::Key::QovAppSirenSweepEnabled, siren);
    ohm::settings().set(ohm::Key::RepeatIsOn, repeat);
    ohm::settings().set(ohm::Key::QovRepeatButtonStateID, rep);
    styleRepeatButton();
}

// ---- running

void SweepPage::stop() {
    sweepTimer_->stop();
    volumeRestartTimer_->stop();
}

void SweepPage::interrupted() { sweepTimer_->stop(); }

void SweepPage::starting() {
    if (ohm::settings().get(ohm::Key::FrequencyOrVolumeSweepSegmentedControlIndex) == 0) {
        const double start = ohm::settings().get(*kEndKeys[0]);
        entry_.toChannel(start);
        entry_.show(start);
    }
    startIfValid();
}

void SweepPage::stopping() { showSweepDuration(); }

void SweepPage::streamEnded() {
    if (!stepper_) return;
    const double start = ohm::settings().get(*kEndKeys[0]);
    entry_.toChannel(start);
    entry_.show(start);
    sweepTimer_->stop();
    sweepTimeLabel->setText(seconds(ohm::settings().get(ohm::Key::CalcSweepTimeValue)));
}

void SweepPage::startIfValid() {
    SweepConfig c;
    c.start = ohm::settings().get(*kEndKeys[0]);
    c.stop = ohm::settings().get(*kEndKeys[1]);
    c.time = ohm::settings().get(ohm::Key::CalcSweepTimeValue);
    c.volume = ohm::settings().get(ohm::Key::FrequencyOrVolumeSweepSegmentedControlIndex) != 0;
    c.logarithmic = ohm::settings().get(ohm::Key::LinOrLogFrequencySweepSegmentedControlIndex) == 1;
    c.fixedSteps = ohm::settings().get(ohm::Key::FixOrVariableSweepSegmentedControlIndex) != 0;
    c.stepSize = float(ohm::settings().get(*kStepKeys[0]));
    c.stepDuration = float(ohm::settings().get(*kStepKeys[1]));
    c.repeat = ohm::settings().get(ohm::Key::RepeatIsOn);
    c.siren = ohm::settings().get(ohm::Key::QovAppSirenSweepEnabled);
    stepper_ = std::make_unique<SweepStepper>(c);
    if (!stepper_->stepsValid()) {
        const bool stepBad = !QovRangeCheck::isExtendedSweepFrequencyStepInRange(float(c.stepSize), float(c.start), float(c.stop));
        auto* a = new ohm::Alert(text("invalidInputText"), text(stepBad ? "invalidInputMessage1Text" : "invalidInputMessage2Text"), &screen_);
        a->addButton("OK");
        a->present();
        stepper_.reset();
        return;  // the tone plays at the start frequency, without a sweep
    }
    stepper_->begin();
    if (c.volume) {
        state().amplitude = 0;
        screen_.generator().channel(0).amplitude = 0.0;
    } else {
        entry_.setFrequency(stepper_->frequency);
        entry_.toChannel(stepper_->frequency);
    }
    sweepTimer_->start(1.0 / stepper_->tickRate(), true);
}

void SweepPage::tick() {
    if (!stepper_) return sweepTimer_->stop();
    const auto step = stepper_->tick(screen_.isPlaying());
    if (stepper_->tickCount % 10 != 0 || stepper_->tickCount == 0) sweepTimeLabel->setText(seconds(stepper_->elapsed()));
    auto& c = screen_.generator().channel(0);
    if (stepper_->config().volume) {
        if (step == SweepStepper::Step::Release) {
            c.envelopeState = ohm::audio::Release;
            volumeRestartTimer_->start(0.1, false);
            return;
        }
        state().amplitude = stepper_->amplitude * ohm::settings().get(ohm::Key::AmplitudeSlider);
        c.amplitude = state().amplitude;
        if (c.envelopeState.load() != ohm::audio::Sustain) c.envelopeState = ohm::audio::Attack;
    } else {
        entry_.show(stepper_->frequency);
        entry_.toChannel(stepper_->frequency);
        if (entry_.slider->isVisible()) entry_.configureSlider();
    }
    if (step == SweepStepper::Step::Stop) {
        sweepTimer_->stop();
        if (screen_.isPlaying()) screen_.stopPlaybackWithDelay();
        if (stepper_->config().volume) {
            state().amplitude = ohm::settings().get(ohm::Key::AmplitudeSlider);
            c.amplitude = state().amplitude;
        }
    }
}

void SweepPage::limitsChanged() {
    entry_.limitsChanged();
    entry_.configureSlider();
    const double longest = state().limits().maxSweepTime;
    sweepSlider->blockSignals(true);
    sweepSlider->setMaximumValue(longest);
    sweepSlider->blockSignals(false);
    timeForSweepSliderButton_->setText(seconds(longest));
}

QWidget* SweepPage::limitAnchor(int type) {
    return type == 0 ? entry_.minButton : type == 1 ? entry_.maxButton : static_cast<QWidget*>(timeForSweepSliderButton_);
}
