#include "audio/generator/FrequencyGeneratorViewController.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

#include "audio/engine/AudioOutput.h"
#include "audio/engine/ToneGenerator.h"
#include "audio/generator/GeneratorModel.h"
#include "audio/generator/GeneratorStrings.h"
#include "audio/generator/SweepStepper.h"
#include "audio/generator/ZelkTimerLabel.h"
#include "audio/generator/extras/BpmGate.h"
#include "audio/generator/extras/ExtrasStrings.h"
#include "audio/generator/pages/PageStrings.h"
#include "audio/generator/extras/FineTunePanels.h"
#include "audio/generator/extras/NotesPopover.h"
#include "audio/generator/extras/NoticePopover.h"
#include "audio/generator/extras/formulas/GeneratorExtrasFormulas.h"
#include "audio/generator/single/FrequencyEntry.h"
#include "audio/generator/single/NoisePage.h"
#include "audio/generator/single/SinglePageParts.h"
#include "core/keyboards/CustomView.h"
#include "audio/generator/single/SweepPage.h"
#include "audio/generator/single/TonePage.h"
#include "platform/ui/ButtonName.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Popover.h"
#include "platform/ui/GroundKeptButton.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"

using namespace Generator;
using GeneratorStrings::text;

FrequencyGeneratorViewController::FrequencyGeneratorViewController(QWidget* parent)
    : ohm::ViewController(parent), pageIndex_(std::clamp(state().page, 0, 2)),
      generator_(std::make_unique<ohm::audio::ToneGenerator>(2)) {
    // It paints nothing of its own: its fields and slider stand on the ground below it.
    ohm::PageKit::paintsOnlyChildren(&staticMetaObject);
    generator_->filterIsOn = ohm::settings().get(ohm::Key::QovAppFilterSwitch);
    generator_->setAttack(0.05);
    generator_->setDecay(0.05);
    generator_->onInterruption = [this] { engineLost(); };
    stopTimer_ = new ohm::ScreenTimer(this, [this] {
        generator_->stop();
        page_->streamEnded();
    });
    if (pageIndex_ == 0) page_ = std::unique_ptr<GeneratorPage>(tone_ = new TonePage(*this));
    else if (pageIndex_ == 1) page_ = std::unique_ptr<GeneratorPage>(sweep_ = new SweepPage(*this));
    else page_ = std::unique_ptr<GeneratorPage>(noise_ = new NoisePage(*this));
}

FrequencyGeneratorViewController::~FrequencyGeneratorViewController() {
    closeAllPopovers();
    generator_->stop();
    // The controls outlive the page controller their signals call into.
    for (QObject* o : findChildren<QObject*>()) o->blockSignals(true);
}

// ---- what the tests reach

bool FrequencyGeneratorViewController::isPlaying() const { return playPauseButton_ && playPauseButton_->isChecked(); }
FrequencyEntry* FrequencyGeneratorViewController::entry() const { return page_->entry(); }
double FrequencyGeneratorViewController::frequency() const { return entry() ? entry()->frequency() : 1000; }
ohm::TextField* FrequencyGeneratorViewController::textField1() const { return entry() ? entry()->field : nullptr; }
ohm::Slider* FrequencyGeneratorViewController::frequencySlider() const { return entry() ? entry()->slider : nullptr; }
ohm::SegmentedControl* FrequencyGeneratorViewController::linLogControl() const { return entry() ? entry()->linLog : nullptr; }
QLabel* FrequencyGeneratorViewController::outOfRangeLabel() const { return entry() ? entry()->outOfRangeLabel : nullptr; }
QPushButton* FrequencyGeneratorViewController::minFrequencyButton() const {
    return noise_ ? noise_->minButton : entry()->minButton;
}
QPushButton* FrequencyGeneratorViewController::maxFrequencyButton() const {
    return noise_ ? noise_->maxButton : entry()->maxButton;
}
QPushButton* FrequencyGeneratorViewController::waveformButton(int t) const {
    return tone_ && t >= 0 && t < 5 ? tone_->waveformButtons[t] : nullptr;
}
QPushButton* FrequencyGeneratorViewController::leftRightButton(int t) const { return t >= 0 && t < 3 ? leftRightButtons_[t] : nullptr; }
QAbstractButton* FrequencyGeneratorViewController::noiseButton(int t) const {
    return noise_ && t >= 0 && t < 7 ? noise_->noiseButtons[t] : nullptr;
}
ohm::SegmentedControl* FrequencyGeneratorViewController::fineTuneControl() const { return tone_ ? tone_->fineTune : nullptr; }
GeneratorWaveformView* FrequencyGeneratorViewController::waveformView() const { return tone_ ? tone_->waveformView : nullptr; }
PresetsView* FrequencyGeneratorViewController::presetsView() const { return tone_ ? tone_->presetsView : nullptr; }
QPushButton* FrequencyGeneratorViewController::customPresetsButton() const { return tone_ ? tone_->customPresetsButton : nullptr; }
BpmGate* FrequencyGeneratorViewController::bpmGate() const { return tone_ ? tone_->bpmGate : nullptr; }
QLabel* FrequencyGeneratorViewController::sweepTimeLabel() const { return sweep_ ? sweep_->sweepTimeLabel : nullptr; }
ohm::Slider* FrequencyGeneratorViewController::sweepSlider() const { return sweep_ ? sweep_->sweepSlider : nullptr; }
ohm::SegmentedControl* FrequencyGeneratorViewController::sweepKindControl() const { return sweep_ ? sweep_->sweepKind : nullptr; }
ohm::SegmentedControl* FrequencyGeneratorViewController::fixOrVariableControl() const {
    return sweep_ ? sweep_->fixOrVariable : nullptr;
}
QPushButton* FrequencyGeneratorViewController::repeatButton() const { return sweep_ ? sweep_->repeatButton : nullptr; }
const Generator::SweepStepper* FrequencyGeneratorViewController::sweep() const { return sweep_ ? sweep_->stepper() : nullptr; }
bool FrequencyGeneratorViewController::sweepRunning() const { return sweep_ && sweep_->running(); }
ohm::Slider* FrequencyGeneratorViewController::noiseSlider() const { return noise_ ? noise_->noiseSlider : nullptr; }
ohm::SegmentedControl* FrequencyGeneratorViewController::noiseTypeControl() const { return noise_ ? noise_->noiseType : nullptr; }
ohm::Popover* FrequencyGeneratorViewController::popover(Pop kind) const { return popovers_[int(kind)]; }
WYNotesButtonPopoverViewController* FrequencyGeneratorViewController::notesViewController() const { return notesViewController_; }
FinetuneControlViewController* FrequencyGeneratorViewController::finetuneViewController() const { return finetuneViewController_; }

// ---- the pages' commands, where the page has them

void FrequencyGeneratorViewController::frequencySliderChanged(double p) {
    if (auto* e = entry()) e->sliderChanged(p);
}
// The key also changed the field, and the field's change reads it: once.
void FrequencyGeneratorViewController::mainKeyboardDisplayedValue(double, const QString&, double, const QString&, double) {}
void FrequencyGeneratorViewController::changeFineTuningSegment(int segment) {
    if (auto* e = entry()) e->fineTuneStep(segment);
}
void FrequencyGeneratorViewController::playNoteButtonClicked(double hz) {
    if (auto* e = entry()) e->playNote(hz);
}
void FrequencyGeneratorViewController::presetsButtonPressed(float hz) {
    if (auto* e = entry()) e->preset(hz);
}
void FrequencyGeneratorViewController::finetuneViewUpdateFrequency(float hz) {
    if (auto* e = entry()) e->fromFinetune(hz);
}
void FrequencyGeneratorViewController::waveformButtonPressed(int t) {
    if (tone_) tone_->waveformButtonPressed(t);
}
void FrequencyGeneratorViewController::setSweepStartButtonPressed() {
    if (sweep_) sweep_->setSweepEnd(false);
}
void FrequencyGeneratorViewController::setSweepStopButtonPressed() {
    if (sweep_) sweep_->setSweepEnd(true);
}
void FrequencyGeneratorViewController::repeatButtonPressed() {
    if (sweep_) sweep_->repeatButtonPressed();
}
void FrequencyGeneratorViewController::noiseButtonPressed(int tag) {
    if (noise_) noise_->noiseButtonPressed(tag);
}
void FrequencyGeneratorViewController::noiseSliderValueChanged(double hz) {
    if (noise_) noise_->cutOffChanged(hz);
}
void FrequencyGeneratorViewController::noiseSegmentedControlAction(int i) {
    if (noise_) noise_->filterTypeChosen(i);
}
void FrequencyGeneratorViewController::waveChanged() { page_->waveChanged(); }

// ---- building

void FrequencyGeneratorViewController::viewDidLoad() {
    readStore();
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(12, 8, 12, 8);
    // The tool's title above names the page: the heading of tag 0 would say it twice.
    page_->build(v);
    buildPlayRow(v);
    v->addStretch(1);
    setTexts();
    applyStyle();
    // What the page builds as it first shows is built with the page: a page
    // built ahead of its showing then shows without building.
    page_->load();
}

void FrequencyGeneratorViewController::readStore() {
    clearAllFlags();
    auto& st = state();
    st.loadLimits();
    if (ohm::settings().get(ohm::Key::LinOrLogFrequencySliderSegmentedControlIndex) == 1) st.frequencyStepSize = 0.01;
    st.amplitude = ohm::settings().get(ohm::Key::AmplitudeSlider);
    {
        const int64_t bpm = ohm::settings().get(ohm::Key::QovAppBMPIntegerValue);
        if (bpm < 1 || bpm > 600) ohm::settings().set(ohm::Key::QovAppBMPIntegerValue, 1);
        const int64_t rep = ohm::settings().get(ohm::Key::QovRepeatButtonStateID);
        ohm::settings().set(ohm::Key::RepeatIsOn, rep == 1 || rep == 2);
    }
}

QLabel* FrequencyGeneratorViewController::makeHeader(int tag) {
    auto* l = new ohm::MeasuredLabel(this);
    l->setObjectName(QStringLiteral("headerLabel%1").arg(tag));
    QFont f = l->font();
    f.setPointSize(14);
    l->setFont(f);
    headerLabels_[tag] = l;
    return l;
}

QPushButton* FrequencyGeneratorViewController::addToolButton(const QString& title, const char* name) {
    auto* b = new ohm::GroundKeptButton(title, this);
    b->setObjectName(name);
    b->setMinimumHeight(32);
    SinglePage::fitToText(b);
    return b;
}

void FrequencyGeneratorViewController::buildTools(QGridLayout* grid, int& row, bool phase, bool bpm) {
    auto* tools = new QHBoxLayout;
    if (phase) {
        phaseButton_ = addToolButton(QString::fromUtf8("Δφ"), "phaseButton");
        ohm::nameButton(phaseButton_, ExtrasStrings::text("phaseSettingText"));
        connect(phaseButton_, &QPushButton::clicked, this, [this] { phaseButtonPressed(); });
        tools->addWidget(phaseButton_);
    }
    finetuneButton_ = addToolButton(ExtrasStrings::text("fineTuneText"), "finetuneButton");
    connect(finetuneButton_, &QPushButton::clicked, this, [this] { finetuneButtonPressed(); });
    tools->addWidget(finetuneButton_);
    if (bpm) {
        bpmButton_ = addToolButton("BPM", "bpmButton");
        ohm::nameButton(bpmButton_, ExtrasStrings::text("enterBPMText"));
        connect(bpmButton_, &QPushButton::clicked, this, [this] { bpmButtonPressed(); });
        bpmStateLabelMain_ = new ohm::MeasuredLabel(this);
        bpmStateLabelMain_->setObjectName("bpmStateLabelMain");
        bpmStateLabelMain_->setMinimumWidth(50);
    }
    // A 320-point row holds the phase, fine-tuning and history buttons; the
    // tempo and its state go under them there.
    QHBoxLayout* tempo = bpm && SinglePage::narrowPhone() ? new QHBoxLayout : tools;
    if (bpm) {
        tempo->addWidget(bpmButton_);
        tempo->addWidget(bpmStateLabelMain_);
    }
    if (tempo != tools) tempo->addStretch(1);
    tools->addStretch(1);
    historyButton_ = addToolButton(ExtrasStrings::text("historyText"), "historyButton");
    connect(historyButton_, &QPushButton::clicked, this, [this] { openHistoryPopover(); });
    tools->addWidget(historyButton_);
    grid->addLayout(tools, row++, 0, 1, 4);
    if (tempo != tools) grid->addLayout(tempo, row++, 0, 1, 4);
    updateBPMSwitchText();
}

void FrequencyGeneratorViewController::buildBalanceButtons(QHBoxLayout* row) {
    const char* lr[3] = {"L+R", "L", "R"};
    for (int t = 0; t < 3; ++t) {
        auto* b = new ohm::GroundKeptButton(lr[t], this);
        b->setObjectName(QStringLiteral("leftRightButton%1").arg(t));
        b->setCheckable(true);
        SinglePage::fitToText(b);
        leftRightButtons_[t] = b;
        if (t == 0) {
            // The balance line sits over the "both" button, as wide as it.
            auto* col = new QVBoxLayout;
            col->setSpacing(3);
            const float balance = float(ohm::settings().get(ohm::Key::QovAppBalanceValue));
            balancedLineView_ = new BalancedLinesViewHelper(double(balance), this);
            balancedLineView_->setObjectName("balancedLineView");
            balancedLineView_->setFixedHeight(9);
            col->addWidget(balancedLineView_);
            col->addWidget(b);
            row->addLayout(col);
        } else {
            row->addWidget(b);
        }
        connect(b, &QPushButton::clicked, this, [this, t] { leftRightButtonPressed(t); });
    }
}

void FrequencyGeneratorViewController::buildPlayRow(QVBoxLayout* column) {
    auto* row = new QHBoxLayout;
    playPauseButton_ = new ohm::GroundKeptButton(this);
    playPauseButton_->setObjectName("playPauseButton");
    playPauseButton_->setCheckable(true);
    playPauseButton_->setMinimumSize(80, 44);
    timedPlaybackLabel_ = new QLabel(this);
    timedPlaybackLabel_->setObjectName("lblTimedPlaybackLabel");
    timedPlaybackLabel_->setAlignment(Qt::AlignCenter);
    timedPlaybackLabel_->hide();
    row->addWidget(playPauseButton_);
    // What keeps the tone from sounding stands beside Play, where the user looks on pressing it.
    noticeLabel_ = new ohm::MeasuredLabel(this);
    noticeLabel_->setObjectName("noticeLabel");
    noticeLabel_->setWordWrap(true);
    noticeLabel_->hide();
    row->addWidget(noticeLabel_, 1);
    row->addWidget(timedPlaybackLabel_, 1);
    const bool dark = ohm::AppState::useDarkMode();
    openSequencesButton_ = new ohm::GroundKeptButton(this);
    openSequencesButton_->setObjectName("openSequencesButton");
    SinglePage::setFace(openSequencesButton_, dark ? "load-icon_white" : "load-icon", PageStrings::text("openConfigurationsText"), {26, 26});
    saveSequencesButton_ = new ohm::GroundKeptButton(this);
    saveSequencesButton_->setObjectName("saveSequencesButton");
    SinglePage::setFace(saveSequencesButton_, dark ? "save-icon_white" : "save-icon", PageStrings::text("saveConfigurationText"), {26, 26});
    for (int tag = 0; tag < 2; ++tag) {
        QPushButton* b = tag ? saveSequencesButton_ : openSequencesButton_;
        b->setFixedSize(44, 36);
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, tag] { openOrSaveSequencesButtonPressed(tag); });
    }
    column->addLayout(row);
    if (ohm::audio::backend() == ohm::audio::Backend::Null && ohm::audio::backendChosen())
        showNotice(text("nullDeviceText"));
    timedPlayback_ = std::make_unique<ZelkTimerLabel>(this, timedPlaybackLabel_);
    timedPlayback_->finished = [this](double) { timerFinished(); };
    // The button toggles itself: the tone follows what it now shows.
    connect(playPauseButton_, &QPushButton::clicked, this, [this](bool on) { setPlaying(on); });
    auto setPlayTitle = [this] { playPauseButton_->setText(playPauseButton_->isChecked() ? "❚❚" : "▶"); };
    connect(playPauseButton_, &QPushButton::toggled, this, setPlayTitle);
    setPlayTitle();
}

void FrequencyGeneratorViewController::setTexts() {
    // The presets heading names the set the strip shows (the first before it exists).
    const int presetsPage = page_->presetsSet();
    for (int tag = 0; tag < 6; ++tag)
        if (headerLabels_[tag]) headerLabels_[tag]->setText(GetTextForHeaderLabels::textForTag(tag, presetsPage, pageIndex_));
    if (auto* e = entry()) {
        e->outOfRangeLabel->setText(text("outOfRangeText"));
        e->updateOutOfRangeLabel();
    }
}

void FrequencyGeneratorViewController::applyStyle() {
    const bool dark = ohm::AppState::useDarkMode();
    // In dark the fields get a ground and a frame of their own: the system's
    // black field on the black page was not to be seen. The light look needs
    // no sheet: its labels are black by the palette (a page-wide sheet would
    // put every control of the page under the style-sheet style, about 40 %
    // of an opening).
    const QString sheet = dark ? "QLabel { color: white; }"
                                 " QLineEdit { color: white; background: rgb(44, 44, 46); border: 1px solid rgb(142, 142, 147);"
                                 " border-radius: 5px; padding: 2px; }"
                               : QString();
    // Set again, the same sheet polishes every widget of the page again: on
    // every appearance, right after loading had set it.
    if (styleSheet() != sheet) ohm::PageKit::setSheet(this, sheet);
    page_->theme();
}

void FrequencyGeneratorViewController::viewWillAppear(bool) {
    playSequenceObservation_ = ohm::NotificationCenter::defaultCenter().observe(
        "playSequenceNotification", [this](const ohm::Notification& n) { handlePlaySequence(n); });
    applyStyle();
    page_->load();
    updatePhaseButton();
    updateLeftRightButtons();
    updateBPMSwitchText();
    if (auto* e = entry()) e->updateOutOfRangeLabel();
}

void FrequencyGeneratorViewController::viewWillDisappear(bool) {
    // Leaving stops everything at once: no stream, sweep, countdown, popover or timer outlives the page.
    closeAllPopovers();
    clearAllFlags();
    page_->stop();
    if (timedPlayback_) {
        timedPlayback_->pause();
        timedPlayback_->reset();
    }
    stopTimer_->stop();
    if (playPauseButton_) playPauseButton_->setChecked(false);
    generator_->channel(0).envelopeState = ohm::audio::Release;
    generator_->stop();
    if (limitsPopover_) limitsPopover_->dismiss(false);
    playSequenceObservation_.reset();
    if (sequencePopover_) sequencePopover_->dismiss(false);
    standAsNew();
}

void FrequencyGeneratorViewController::standAsNew() {
    readStore();
    generator_->reset();
    generator_->filterIsOn = ohm::settings().get(ohm::Key::QovAppFilterSwitch);
    lastBalanceState_ = std::nanf("");
    timedPlaybackLabel_->hide();
    if (!timedPlaybackLabel_->text().isEmpty()) timedPlaybackLabel_->clear();
    // The notice a new page shows, if any. Shown again, the same one stays:
    // hidden and shown, the word-wrapped line laid the page out twice.
    const bool nullChosen = ohm::audio::backend() == ohm::audio::Backend::Null && ohm::audio::backendChosen();
    const QString notice = nullChosen ? text("nullDeviceText") : QString();
    if (!notice.isEmpty()) {
        if (noticeLabel_->isHidden() || noticeLabel_->text() != notice) showNotice(notice);
    } else {
        noticeLabel_->hide();
        if (!noticeLabel_->text().isEmpty()) noticeLabel_->clear();
    }
    page_->reload();
}

// ---- balance and waveform, which every page plays

void FrequencyGeneratorViewController::leftRightButtonPressed(int t) {
    const float b = float(ohm::settings().get(ohm::Key::QovAppBalanceValue));
    if (t == 0 && std::fabs(b) >= 1) ohm::settings().set(ohm::Key::QovAppBalanceValue, 0.0f);
    if (t == 1) ohm::settings().set(ohm::Key::QovAppBalanceValue, -1.0f);
    if (t == 2) ohm::settings().set(ohm::Key::QovAppBalanceValue, 1.0f);
    updateLeftRightButtons();
    showNotificationPopoverWithID(1);
}

void FrequencyGeneratorViewController::updateLeftRightButtons() {
    float b = float(ohm::settings().get(ohm::Key::QovAppBalanceValue));
    if (!std::isfinite(b)) b = 0;
    int marked = 0;
    if (b >= 1) b = 1, marked = 2;
    else if (b <= -1) b = -1, marked = 1;
    for (int t = 0; t < 3; ++t)
        if (leftRightButtons_[t]) leftRightButtons_[t]->setChecked(t == marked);
    generator_->balance = double(b);
    ohm::settings().set(ohm::Key::QovAppBalanceValue, b);
    if (balancedLineView_) balancedLineView_->updateWithBalance(double(b));
    waveChanged();
}

int FrequencyGeneratorViewController::playStoredWaveform() {
    int w = int(ohm::settings().get(ohm::Key::QovAppSelectedWaveformIndex));
    if (w < 0 || w > 3) w = 0;  // a damaged index plays and marks the sine
    generator_->channel(0).waveform = w;
    return w;
}

// ---- playback

void FrequencyGeneratorViewController::setPlaying(bool start) {
    if (playPauseButton_->isChecked() != start) playPauseButton_->setChecked(start);
    if (start) saveToHistory();
    if (!start)
        if (auto* e = entry()) e->showLowestIfOutOfRange();
    page_->playPressed(start);
    auto& st = state();
    st.outputVolume = ohm::settings().has(ohm::Key::GeneratorOutputGain) ? float(ohm::settings().get(ohm::Key::GeneratorOutputGain)) : 1.0f;
    st.amplitude = ohm::settings().get(ohm::Key::AmplitudeSlider);
    if (timedPlayback_->counting()) timedPlayback_->reset();
    if (start) {
        if (auto* e = entry()) e->resetIfOutOfRange();
        if (ohm::settings().get(ohm::Key::QovAppDelayedPlaybackStartSwitch)) {
            st.delayedStartDone = false;
            timedPlayback_->reset();
            timedPlayback_->setCountDownTime(ConvertTime::getDelayedPlaybackStartTimeInSeconds());
            timedPlayback_->start();
            timedPlaybackLabel_->show();
        } else {
            page_->play();
        }
    } else {
        stopPlaybackWithDelay();
        if (timedPlayback_->counting()) {
            timedPlayback_->pause();
            timedPlayback_->reset();
        }
        timedPlaybackLabel_->hide();
    }
}

void GeneratorPage::play() { screen_.startPlaying(); }
void GeneratorPage::halt() { screen_.stopPlaybackWithDelay(); }

void FrequencyGeneratorViewController::startPlaying() {
    auto& st = state();
    st.delayedStartDone = true;
    // Whoever starts the tone, its button says it sounds.
    if (!playPauseButton_->isChecked()) playPauseButton_->setChecked(true);
    // A start cancels a stop still pending from an earlier pause.
    stopTimer_->stop();
    if (auto* e = entry()) e->updateOutOfRangeLabel();
    if (ohm::settings().get(ohm::Key::QovAppDelayedPlaybackStopSwitch)) {
        timedPlayback_->reset();
        timedPlayback_->setCountDownTime(ConvertTime::getDelayedPlaybackStopTimeInSeconds());
        timedPlayback_->start();
        timedPlaybackLabel_->show();
    } else {
        timedPlaybackLabel_->hide();
    }
    auto& c = generator_->channel(0);
    const double f = frequency();
    if (QovRangeCheck::isFrequencyWithinRange(float(f))) c.frequency = f;
    c.envelopeState = ohm::audio::Attack;
    c.amplitude = st.amplitude;
    c.phaseOffset = ohm::settings().get(ohm::Key::RightPhaseSliderValue) - ohm::settings().get(ohm::Key::LeftPhaseSliderValue);
    generator_->outputGain = double(st.outputVolume);
    generator_->mode = page_->mode();
    page_->starting();
    if (!playPauseButton_->isChecked()) playPauseButton_->setChecked(true);
    if (!generator_->play()) {
        // No device: the screen goes on without sound and says so.
        showNotice(text("noDeviceText"));
        playPauseButton_->setChecked(false);
        page_->interrupted();
        timedPlayback_->reset();
        timedPlaybackLabel_->hide();
    }
}

void FrequencyGeneratorViewController::stopPlaybackWithDelay() {
    playPauseButton_->setChecked(false);
    page_->stopping();
    generator_->channel(0).envelopeState = ohm::audio::Release;
    timedPlaybackLabel_->hide();
    if (generator_->getPlayState()) stopTimer_->start(0.2, false);
}

void FrequencyGeneratorViewController::remoteStop() {
    playPauseButton_->setChecked(false);
    timedPlayback_->reset();
    page_->interrupted();
    stopPlaybackWithDelay();
}

void FrequencyGeneratorViewController::engineLost() {
    showNotice(text("deviceLostText"));
    page_->interrupted();
    stopTimer_->stop();
    timedPlayback_->reset();
    timedPlaybackLabel_->hide();
    playPauseButton_->setChecked(false);
}

void FrequencyGeneratorViewController::showNotice(const QString& t) {
    noticeLabel_->setText(t);
    noticeLabel_->show();
}

void FrequencyGeneratorViewController::timerFinished() {
    timedPlaybackLabel_->hide();
    if (state().delayedStartDone) return page_->halt();
    state().delayedStartDone = true;
    page_->play();  // on the sweep page this runs the one checked sweep start
}

void FrequencyGeneratorViewController::volumeAdjustedWithValue(float volume) {
    auto& st = state();
    st.outputVolume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    generator_->outputGain = double(st.outputVolume);
    if (finetuneViewController_) finetuneViewController_->updateMasterVolumeWithValue(st.outputVolume);
    waveChanged();
}

// ---- limits popover

void FrequencyGeneratorViewController::showLimitsPopover(int type) {
    if (limitsPopover_) limitsPopover_->dismiss(false);
    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);
    auto* field = new ohm::TextField(content);
    field->setObjectName("limitsField");
    CustomView::setInputFieldMode(field, true);
    const char* unit = type == 2 ? "s" : "Hz";
    SinglePage::numberField(field, content, nullptr, unit);
    field->setText(MyConvert::getTextFieldValueForFrequency(ohm::settings().get(Generator::limitKey(type))));
    auto* row = new QHBoxLayout;
    row->addWidget(field);
    row->addWidget(new QLabel(type == 2 ? text("secText") : QStringLiteral("Hz"), content));
    v->addLayout(row);
    auto* save = new QPushButton(text("saveAndExitText"), content);
    save->setObjectName("saveAndExitButton");
    v->addWidget(save);
    connect(field, &ohm::TextField::editingChanged, field, [field, type, unit] {
        const float x = float(SinglePage::readNumber(field->text(), unit));
        const bool ok = type == 2 ? QovRangeCheck::isSweepTimeWithinRange(x) : QovRangeCheck::isFrequencyWithinRange(x);
        SinglePage::markWarning(field, !ok);
    });
    limitsPopover_ = new ohm::Popover(content, window());
    limitsPopover_->setObjectName("limitsPopover");
    limitsPopover_->setPreferredContentSize(QSize(250, 120));
    QPointer<ohm::Popover> pop = limitsPopover_;
    connect(save, &QPushButton::clicked, this, [this, field, type, pop, unit] {
        limitsPopoverClosed(type, SinglePage::readNumber(field->text(), unit));
        if (pop) pop->dismiss(true);
    });
    QWidget* anchor = page_->limitAnchor(type);
    if (!anchor) anchor = this;
    limitsPopover_->presentFromRect(anchor->rect(), anchor, ohm::Popover::Arrow::Up, false);
}

void FrequencyGeneratorViewController::limitsPopoverClosed(int type, double value) {
    const auto verdict = QovRangeCheck::checkPopoverValue(type, value, ohm::settings().get(ohm::Key::MinFrequencyUser),
                                                          ohm::settings().get(ohm::Key::MaxFrequencyUser));
    auto& st = state();
    if (!verdict.ok) {
        auto* a = new ohm::Alert(text("outOfRangeText"), verdict.message, this);
        a->addButton("OK");
        a->present();
    } else if (type == 0) {
        st.minFrequency = value;
        ohm::settings().set(ohm::Key::MinFrequencyUser, value);
    } else if (type == 1) {
        st.maxFrequency = value;
        ohm::settings().set(ohm::Key::MaxFrequencyUser, value);
    } else {
        st.maxSweepTime = value;
        ohm::settings().set(ohm::Key::MaxSweepTimeUser, value);
    }
    ohm::SettingsStore::standard().synchronize();
    page_->limitsChanged();
}
