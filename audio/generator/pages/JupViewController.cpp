#include "audio/generator/pages/JupViewController.h"

#include <QGridLayout>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "audio/engine/ToneGenerator.h"
#include "audio/generator/GeneratorModel.h"
#include "audio/generator/ZelkTimerLabel.h"
#include "audio/generator/extras/FineTunePanels.h"
#include "audio/generator/extras/GeneratorRecords.h"
#include "audio/generator/extras/HistoryPopover.h"
#include "audio/generator/extras/PhasePopover.h"
#include "audio/generator/extras/formulas/GeneratorExtrasFormulas.h"
#include "audio/generator/pages/GeneratorLimitsPopover.h"
#include "audio/generator/pages/PageLook.h"
#include "audio/generator/pages/PageStrings.h"
#include "audio/generator/pages/SequenceViewController.h"
#include "audio/generator/pages/formulas/PageFormulas.h"
#include "platform/ui/ButtonName.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/NumberText.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "core/services/ScreenFactory.h"
#include "core/values/Units.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/GroundKeptButton.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/Popover.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "platform/ui/PageKit.h"

using namespace Generator;
using PageStrings::text;

using namespace PageLook;

namespace {
constexpr double kPi = 3.14159265358979323846;

// Per side: frequency text, waveform, amplitude, phase.
const ohm::schema::TextKey* const kFrequencyKey[2] = {&ohm::Key::QovTFDF1DVal, &ohm::Key::QovTFDF2DVal};
const auto& kWaveformKey = ohm::Key::DFSelectedWaveforms;
const ohm::schema::RealKey* const kAmplitudeKey[2] = {&ohm::Key::AmplitudeDualFGenLeftChannel,
                                                     &ohm::Key::AmplitudeDualFGenRightChannel};
const auto& kPhaseKey = ohm::Key::PhaseSliderValues;
const char* const kWaveNames[4] = {"sineText", "squareText", "triangleText", "sawtoothText"};

// Kept for the app's run; every build reloads them from the store.
double amplitudes[2] = {1.0, 1.0};

double usableAmplitude(double a) { return std::isfinite(a) ? std::clamp(a, 0.0, 1.0) : 0.0; }
bool& startDone(int side) { return side ? state().delayedStartDoneRight : state().delayedStartDoneLeft; }
}  // namespace

JupViewController::JupViewController(QWidget* parent)
    : ohm::ViewController(parent), generator_(std::make_unique<ohm::audio::ToneGenerator>(2)) {
    setObjectName("JupViewController");
    generator_->mode = ohm::audio::DualTone;
    generator_->filterIsOn = ohm::settings().get(ohm::Key::QovAppFilterSwitch);
    generator_->setAttack(0.05);
    generator_->setDecay(0.05);
    generator_->onInterruption = [this] {
        for (int s = 0; s < 2; ++s) {
            playButtons_[s]->setChecked(false);
            if (countdowns_[s]) countdowns_[s]->reset();
            countdownLabels_[s]->hide();
        }
        stopTimer_->stop();
        startCheckTimer_->stop();
    };
    stopTimer_ = new ohm::ScreenTimer(this, [this] { generator_->stop(); });
    startCheckTimer_ = new ohm::ScreenTimer(this, [this] {
        if (playButtons_[0]->isChecked() || playButtons_[1]->isChecked()) startPlaying();
    });
    resumeTimer_ = new ohm::ScreenTimer(this, [this] { resumePlaybackAfterFrequencyUpdated(); });
}

JupViewController::~JupViewController() { generator_->stop(); }

double JupViewController::amplitude(int side) { return amplitudes[side ? 1 : 0]; }

JupFinetuneControlViewController* JupViewController::finetunePanel() const {
    return finetunePopover_ ? dynamic_cast<JupFinetuneControlViewController*>(finetunePopover_->content()) : nullptr;
}

// ---- build

void JupViewController::viewDidLoad() {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(12, 8, 12, 8);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    v->addLayout(grid);

    readStore();
    for (int s = 0; s < 2; ++s) {
        buildSide(s, grid, s);
        sideFromStore(s);
    }

    auto* bottom = new QHBoxLayout;
    openButton_ = new ohm::GroundKeptButton(this);
    openButton_->setObjectName("openSequencesButton");
    SinglePage::setFace(openButton_, dark() ? "load-icon_white" : "load-icon", text("openConfigurationsText"), {26, 26});
    saveButton_ = new ohm::GroundKeptButton(this);
    saveButton_->setObjectName("saveSequencesButton");
    SinglePage::setFace(saveButton_, dark() ? "save-icon_white" : "save-icon", text("saveConfigurationText"), {26, 26});
    historyButton_ = new ohm::GroundKeptButton(this);
    historyButton_->setObjectName("historyButton");
    SinglePage::setFace(historyButton_, "HistoryIcon", text("historyText"), {26, 26}, true);
    for (QPushButton* b : {openButton_, saveButton_, historyButton_}) {
        b->setFixedSize(44, 36);
        bottom->addWidget(b);
    }
    bottom->addStretch(1);
    v->addLayout(bottom);
    v->addStretch(1);
    connect(openButton_, &QPushButton::clicked, this, [this] { openOrSaveSequencesButtonPressed(0); });
    connect(saveButton_, &QPushButton::clicked, this, [this] { openOrSaveSequencesButtonPressed(1); });
    connect(historyButton_, &QPushButton::clicked, this, [this] { openHistoryPopover(); });

    updateFrequencySliders();
    updateWaveformButtons(0);
    updateWaveformButtons(1);
    updateLabels();
    applyStyle();
}

void JupViewController::readStore() {
    if (!ohm::settings().has(*kFrequencyKey[0])) ohm::settings().set(*kFrequencyKey[0], "440");
    if (!ohm::settings().has(*kFrequencyKey[1])) ohm::settings().set(*kFrequencyKey[1], "1000");
    state().loadLimits();
    if (!ohm::settings().get(ohm::Key::AmplitudeDualFGenIsSet)) {
        ohm::settings().set(ohm::Key::AmplitudeDualFGenIsSet, true);
        ohm::settings().set(*kAmplitudeKey[0], 1.0);
        ohm::settings().set(*kAmplitudeKey[1], 1.0);
    }
    logSliders_ = ohm::settings().get(ohm::Key::LinOrLogFrequencySliderSegmentedControlIndex) == 1;
    state().frequencyStepSize = logSliders_ ? 0.01 : state().limits().stepSize;
    stepValue_ = state().frequencyStepSize;
}

void JupViewController::sideFromStore(int s) {
    const QString stored = QString::fromStdString(ohm::settings().get(*kFrequencyKey[s]));
    const double hz = readNumber(stored);
    (s ? frequency02_ : frequency01_) = hz;
    fields_[s]->setText(MyConvert::getTextFieldValueForFrequency(hz));
    markField(s);
    amplitudes[s] = usableAmplitude(ohm::settings().get(*kAmplitudeKey[s]));
    amplitudeSliders_[s]->setValue(amplitudes[s]);
    auto& c = generator_->channel(unsigned(s));
    c.waveform = DualRules::playedWaveform(ohm::settings().get(kWaveformKey[s]));
    c.phaseOffset = ohm::settings().get(kPhaseKey[s]);
    c.amplitude = amplitudes[s];
    c.envelopeState = ohm::audio::Release;
    if (QovRangeCheck::isFrequencyWithinRange(float(hz))) c.frequency = hz;
}

void JupViewController::standAsNew() {
    generator_->reset();
    generator_->mode = ohm::audio::DualTone;
    generator_->filterIsOn = ohm::settings().get(ohm::Key::QovAppFilterSwitch);
    readStore();
    for (int s = 0; s < 2; ++s) {
        sideFromStore(s);
        if (!countdownLabels_[s]->text().isEmpty()) countdownLabels_[s]->clear();
    }
    updateFrequencySliders();
    updateWaveformButtons(0);
    updateWaveformButtons(1);
    updateLabels();
}

void JupViewController::buildSide(int s, QGridLayout* grid, int col) {
    int row = 0;
    headings_[s] = new QLabel(text(s ? "rightChannelFrequencyText" : "leftChannelFrequencyText"), this);
    headings_[s]->setObjectName(QStringLiteral("heading%1").arg(s));
    QFont hf = headings_[s]->font();
    // Half a 320-point phone holds "Rechter Kanal" a size smaller.
    hf.setPointSize(SinglePage::narrowPhone() ? 13 : 16);
    headings_[s]->setFont(hf);
    grid->addWidget(headings_[s], row++, col);
    grid->addWidget(new QLabel(text(s ? "rightFrequencyText" : "leftFrequencyText"), this), row++, col);

    auto* entry = new QHBoxLayout;
    auto* f = new ohm::TextField(this);
    f->setObjectName(QStringLiteral("textField%1").arg(s + 1));
    f->setClearButtonShown(true);
    SinglePage::takeTypedNumbers(f);
    fields_[s] = f;
    if (!ohm::AppState::macMode()) {
        keyboards_[s] = new MainKeyboard(this);
        keyboards_[s]->hide();
        keyboards_[s]->setDelegate(this);
        keyboards_[s]->setUnits(QStringList(9, " "), QString());
        keyboards_[s]->setTextView(f);
    }
    connect(f, &ohm::TextField::editingChanged, this, [this] { editingChanged(); });
    connect(f, &QLineEdit::returnPressed, f, [f] { f->resignFirstResponder(); });
    entry->addWidget(f, 1);
    entry->addWidget(new QLabel("Hz", this));
    finetuneButtons_[s] = new ohm::GroundKeptButton(this);
    finetuneButtons_[s]->setObjectName(QStringLiteral("finetuneButton%1").arg(s));
    SinglePage::setFace(finetuneButtons_[s], "Tuning_fork", text("fineTuneText"), {22, 22}, true);
    entry->addWidget(finetuneButtons_[s]);
    connect(finetuneButtons_[s], &QPushButton::clicked, this, [this, s] { finetuneButtonPressed(s); });
    grid->addLayout(entry, row++, col);

    auto* sliderRow = new QHBoxLayout;
    minButtons_[s] = new ohm::GroundKeptButton(this);
    minButtons_[s]->setObjectName(QStringLiteral("CalcMinFrequencyLabelButton0%1").arg(s + 1));
    minButtons_[s]->setFlat(true);
    maxButtons_[s] = new ohm::GroundKeptButton(this);
    maxButtons_[s]->setObjectName(QStringLiteral("CalcMaxFrequencyLabelButton0%1").arg(s + 1));
    maxButtons_[s]->setFlat(true);
    frequencySliders_[s] = new ohm::Slider(this);
    frequencySliders_[s]->setObjectName(s ? "frequencySliderChR" : "frequencySliderChL");
    if (ohm::DeviceProfile::current().isPhone()) {
        // Half a phone's width leaves the slider no room between its range
        // titles: it takes the whole column, the titles stand under its ends.
        grid->addWidget(frequencySliders_[s], row++, col);
        sliderRow->addWidget(minButtons_[s]);
        sliderRow->addStretch(1);
        sliderRow->addWidget(maxButtons_[s]);
    } else {
        sliderRow->addWidget(minButtons_[s]);
        sliderRow->addWidget(frequencySliders_[s], 1);
        sliderRow->addWidget(maxButtons_[s]);
    }
    grid->addLayout(sliderRow, row++, col);
    connect(frequencySliders_[s], &ohm::Slider::valueChanged, this, [this, s](double p) { frequencySliderChanged(s, p); });
    connect(minButtons_[s], &QPushButton::clicked, this, [this] { minMaxFrequencyLabelButtonPressed(0); });
    connect(maxButtons_[s], &QPushButton::clicked, this, [this] { minMaxFrequencyLabelButtonPressed(1); });

    amplitudeSliders_[s] = new ohm::Slider(this);
    amplitudeSliders_[s]->setObjectName(s ? "amplitudeSliderChR" : "amplitudeSliderChL");
    amplitudeSliders_[s]->setMinimumValue(0);
    amplitudeSliders_[s]->setMaximumValue(1);
    grid->addWidget(amplitudeSliders_[s], row++, col);
    connect(amplitudeSliders_[s], &ohm::Slider::valueChanged, this, [this, s](double a) { amplitudeSliderChanged(s, a); });

    auto* waves = new QHBoxLayout;
    for (int t = 0; t < 4; ++t) {
        auto* b = new ohm::GroundKeptButton(this);
        b->setObjectName(QStringLiteral("waveformButton%1_%2").arg(s).arg(t));
        ohm::nameButton(b, text(kWaveNames[t]));
        b->setCheckable(true);
        waveButtons_[s][t] = b;
        waves->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, s, t] { waveformButtonPressed(s, t); });
    }
    phaseButtons_[s] = new ohm::GroundKeptButton(this);
    phaseButtons_[s]->setObjectName(QStringLiteral("phaseButton%1").arg(s + 1));
    phaseButtons_[s]->setFlat(true);
    {
        // As wide as its widest phase needs, in the type its title takes.
        QFont f = phaseButtons_[s]->font();
        f.setPixelSize(18);
        phaseButtons_[s]->setMinimumWidth(QFontMetrics(f).horizontalAdvance(QString::fromUtf8("-180.0°")) + 8);
    }
    ohm::nameButton(phaseButtons_[s], text("phaseSettingText"));
    connect(phaseButtons_[s], &QPushButton::clicked, this, [this, s] { showPopoverPhaseView(s); });
    grid->addLayout(waves, row++, col);
    // Half a phone's width holds the four waveforms; the phase goes under them there.
    if (ohm::DeviceProfile::current().isPhone()) grid->addWidget(phaseButtons_[s], row++, col, Qt::AlignRight);
    else waves->addWidget(phaseButtons_[s]);

    infoLines_[s] = new QLabel(this);
    infoLines_[s]->setObjectName(QStringLiteral("infoLine%1").arg(s));
    // Half a 320-point phone breaks "Rechts: 1.0 kHz @ 100%" in two lines; the
    // grid keeps room for both, as it asks no label its height for a width.
    if (SinglePage::narrowPhone()) {
        infoLines_[s]->setWordWrap(true);
        infoLines_[s]->setMinimumHeight(2 * infoLines_[s]->fontMetrics().lineSpacing());
    }
    grid->addWidget(infoLines_[s], row++, col);

    auto* play = new QHBoxLayout;
    playButtons_[s] = new ohm::GroundKeptButton(this);
    playButtons_[s]->setObjectName(s ? "playPauseButtonR" : "playPauseButtonL");
    playButtons_[s]->setCheckable(true);
    playButtons_[s]->setMinimumSize(80, 44);
    countdownLabels_[s] = new QLabel(this);
    countdownLabels_[s]->setObjectName(s ? "lblTimedPlaybackLabelR" : "lblTimedPlaybackLabelL");
    countdownLabels_[s]->setAlignment(Qt::AlignCenter);
    countdownLabels_[s]->setStyleSheet(QString("%1 font-weight: bold;").arg(ohm::PageKit::warningSheet()));
    countdownLabels_[s]->hide();
    play->addWidget(playButtons_[s]);
    play->addWidget(countdownLabels_[s], 1);
    grid->addLayout(play, row++, col);
    connect(playButtons_[s], &QPushButton::clicked, this, [this, s] {
        // The handler reads the state before the click and decides itself.
        playButtons_[s]->setChecked(!playButtons_[s]->isChecked());
        playPause(s);
    });
    {
        // Play while off, pause while on; dark pages draw them light.
        QIcon face;
        for (const auto& [picture, on] : {std::pair{"PlayImage", QIcon::Off}, std::pair{"PauseImage", QIcon::On}}) {
            QImage img = ohm::Resources::image(picture);
            if (dark()) img = ohm::ImageOps::invertedImage(img);
            face.addPixmap(QPixmap::fromImage(img), QIcon::Normal, on);
        }
        playButtons_[s]->setIcon(face);
        playButtons_[s]->setIconSize({26, 26});
    }
    const auto name = [this, s] { ohm::nameButton(playButtons_[s], text(playButtons_[s]->isChecked() ? "pauseText" : "playText")); };
    connect(playButtons_[s], &QPushButton::toggled, this, name);
    name();

    countdowns_[s] = std::make_unique<ZelkTimerLabel>(this, countdownLabels_[s]);
    countdowns_[s]->tag = s;
    countdowns_[s]->finished = [this, s](double) { timerFinished(s); };
}

void JupViewController::applyStyle() {
    // The light look's labels are black by the palette: no page-wide sheet there.
    if (dark()) setStyleSheet("QLabel { color: white; }");
    else if (!styleSheet().isEmpty()) setStyleSheet(QString());
    for (int s = 0; s < 2; ++s) {
        countdownLabels_[s]->setStyleSheet(QString("%1 font-weight: bold;").arg(ohm::PageKit::warningSheet()));
        for (QPushButton* b : {minButtons_[s], maxButtons_[s]}) b->setStyleSheet(QString("color: %1;").arg(accent()));
    }
}

void JupViewController::viewWillAppear(bool) {
    playSequenceObservation_ = ohm::NotificationCenter::defaultCenter().observe(
        "playSequenceNotification", [this](const ohm::Notification& n) { handlePlaySequence(n); });
    const char* notices[3] = {"goToBackgroundAndStopAudioNotification", "pauseCommandFromLockScreenNotification",
                              "playCommandFromLockScreenNotification"};
    for (int i = 0; i < 3; ++i)
        noticeObservations_[i] = ohm::NotificationCenter::defaultCenter().observe(
            notices[i], [this](const ohm::Notification& n) { handleNotice(n.name); });
}

void JupViewController::handleNotice(const std::string& name) {
    const auto& was = ohm::Key::PlayPauseButtonWasPlaying;
    if (name == "playCommandFromLockScreenNotification") {
        for (int s = 0; s < 2; ++s)
            if (ohm::settings().get(was[s])) {
                playButtons_[s]->setChecked(true);
                ohm::settings().set(was[s], false);
            }
        return startPlaying();
    }
    if (name == "pauseCommandFromLockScreenNotification")
        for (int s = 0; s < 2; ++s) ohm::settings().set(was[s], playButtons_[s]->isChecked());
    playButtons_[0]->setChecked(false);
    playButtons_[1]->setChecked(false);
    stopPlayBackWithDelay();
}

void JupViewController::viewDidAppear(bool) { updatePhaseButton(); }

void JupViewController::viewWillDisappear(bool) {
    // Nothing outlives the page: countdowns, timers, popovers and the stream end here.
    playSequenceObservation_.reset();
    for (auto& o : noticeObservations_) o.reset();
    for (int s = 0; s < 2; ++s) {
        countdowns_[s]->pause();
        countdowns_[s]->reset();
        countdownLabels_[s]->hide();
        playButtons_[s]->setChecked(false);
        generator_->channel(unsigned(s)).envelopeState = ohm::audio::Release;
    }
    for (ohm::Popover* p : {sequencePopover_.data(), finetunePopover_.data(), historyPopover_.data(), rangePopover_.data(),
                            phasePopover_.data()})
        if (p) p->dismiss(false);
    stopTimer_->stop();
    startCheckTimer_->stop();
    resumeTimer_->stop();
    generator_->stop();
    standAsNew();
}

// ---- entry

bool JupViewController::frequencyPlayable(int s) const {
    return QovRangeCheck::isFrequencyWithinRange(float(frequency(s)));
}

void JupViewController::markField(int s) {
    fields_[s]->setStyleSheet(frequencyPlayable(s) ? QString() : ohm::PageKit::warningSheet());
}

void JupViewController::setFrequencyFromText(int s) { (s ? frequency02_ : frequency01_) = readNumber(fields_[s]->text()); }

void JupViewController::editingChanged() {
    playButtons_[0]->setChecked(false);
    playButtons_[1]->setChecked(false);
    stopPlayBackWithDelay();
    for (int s = 0; s < 2; ++s) {
        setFrequencyFromText(s);
        markField(s);
        // A text that cannot be read is not stored: the last frequency stays.
        if (std::isfinite(readNumber(fields_[s]->text())))
            ohm::settings().set(*kFrequencyKey[s], fields_[s]->text().toStdString());
    }
    scheduleResume(1.0);
    updateFrequencySliders();
    updateLabels();
}

void JupViewController::mainKeyboardDisplayedValue(double, const QString&, double realValue, const QString&, double) {
    for (int s = 0; s < 2; ++s)
        if (fields_[s]->isEditing()) {
            ohm::settings().set(*kFrequencyKey[s], fields_[s]->text().toStdString());
            (s ? frequency02_ : frequency01_) = realValue;
        }
}

void JupViewController::frequencySliderChanged(int s, double position) {
    if (!frequencyPlayable(s)) fields_[s]->setStyleSheet(QString());
    fields_[0]->resignFirstResponder();
    fields_[1]->resignFirstResponder();
    ohm::Slider* sl = frequencySliders_[s];
    // Snapped within the slider's ends: never below the lowest frequency (never 0 Hz).
    const double snapped = DualRules::snapped(position, stepValue_, sl->minimumValue(), sl->maximumValue());
    const auto lim = state().limits();
    const double f = std::clamp(logSliders_ ? std::pow(10.0, snapped) : snapped, lim.minFrequency, lim.maxFrequency);
    (s ? frequency02_ : frequency01_) = f;
    stopPlayBackWithDelay();
    scheduleResume(0.5);
    fields_[s]->setText(MyConvert::getTextFieldValueForFrequency(f));
    ohm::settings().set(*kFrequencyKey[s], fields_[s]->text().toStdString());
    markField(s);
    updateLabels();
}

void JupViewController::updateFrequencySliders() {
    const auto lim = state().limits();
    const auto pos = [this](double hz) { return logSliders_ ? std::log10(hz) : hz; };
    for (int s = 0; s < 2; ++s) {
        ohm::Slider* sl = frequencySliders_[s];
        sl->blockSignals(true);
        sl->setMinimumValue(pos(lim.minFrequency));
        sl->setMaximumValue(pos(lim.maxFrequency));
        sl->setValue(pos(std::clamp(frequency(s), lim.minFrequency, lim.maxFrequency)));
        sl->blockSignals(false);
        minButtons_[s]->setText(QString::fromStdString(DualRules::rangeTitle(lim.minFrequency)));
        maxButtons_[s]->setText(QString::fromStdString(DualRules::rangeTitle(lim.maxFrequency)));
    }
}

void JupViewController::amplitudeSliderChanged(int s, double a) {
    amplitudes[s] = usableAmplitude(a);
    generator_->channel(unsigned(s)).amplitude = amplitudes[s];
    ohm::settings().set(*kAmplitudeKey[s], amplitudes[s]);
    updateLabels();
}

void JupViewController::waveformButtonPressed(int s, int tag) {
    ohm::settings().set(kWaveformKey[s], tag);
    generator_->channel(unsigned(s)).waveform = DualRules::playedWaveform(tag);
    updateWaveformButtons(s);
}

void JupViewController::updateWaveformButtons(int s) {
    const int64_t w = ohm::settings().get(kWaveformKey[s]);
    for (int t = 0; t < 4; ++t) {
        waveButtons_[s][t]->setChecked(t == w);
        SinglePage::setPicture(waveButtons_[s][t], QStringLiteral("Calc_pic0%1_%2").arg(t + 1).arg(t == w ? "blue" : dark() ? "white" : "black"),
                               QSize(32, 32));
    }
}

void JupViewController::updateLabels() {
    for (int s = 0; s < 2; ++s)
        infoLines_[s]->setText(QString("%1: %2 @ %3%")
                                   .arg(text(s ? "rightText" : "leftText"),
                                        QString::fromStdString(Quantities::label(Quantity::Frequency, frequency(s))),
                                        QString::asprintf("%.f", amplitudes[s] * 100.0)));
}

void JupViewController::updatePhaseButton() {
    for (int s = 0; s < 2; ++s) {
        const QString t = QString::asprintf("%.1f", ohm::settings().get(kPhaseKey[s]) * 180.0 / kPi) + QString::fromUtf8("°");
        phaseButtons_[s]->setText(t);
        phaseButtons_[s]->setStyleSheet(QString("font-size: 18px; color: %1;").arg(t == QString::fromUtf8("0.0°") ? accent() : ohm::PageKit::warningRgb()));
    }
}

// ---- playback

void JupViewController::stopPlayBackWithDelay() {
    for (int s = 0; s < 2; ++s) generator_->channel(unsigned(s)).envelopeState = ohm::audio::Release;
    if (generator_->getPlayState()) stopTimer_->start(0.1, false);
}

void JupViewController::startPlaying() {
    // A start within 0.1 s of a stop: the pending stop would end the new output.
    stopTimer_->stop();
    generator_->outputGain = double(state().outputVolume);
    for (int s = 0; s < 2; ++s) {
        auto& c = generator_->channel(unsigned(s));
        if (playButtons_[s]->isChecked() && frequencyPlayable(s)) {
            c.frequency = frequency(s);
            c.amplitude = amplitudes[s];
            c.envelopeState = ohm::audio::Attack;
        } else {
            c.envelopeState = ohm::audio::Release;
        }
    }
    if (!generator_->play()) {
        for (int s = 0; s < 2; ++s) playButtons_[s]->setChecked(false);
    }
}

void JupViewController::triggerPlayPause() {
    updateLabels();
    for (int s = 0; s < 2; ++s)
        if (frequencyPlayable(s)) generator_->channel(unsigned(s)).frequency = frequency(s);
    stopPlayBackWithDelay();
    startCheckTimer_->start(0.2, false);
}

void JupViewController::scheduleResume(double seconds) { resumeTimer_->start(seconds, false); }

void JupViewController::resumePlaybackAfterFrequencyUpdated() {
    bool changed = false;
    for (int s = 0; s < 2; ++s) {
        auto& c = generator_->channel(unsigned(s));
        if (frequencyPlayable(s)) c.frequency = frequency(s);
        c.phase = 0.0;
        if (playButtons_[s]->isChecked() && !frequencyPlayable(s)) {
            playButtons_[s]->setChecked(false);
            changed = true;
        }
    }
    startPlaying();
    if (changed) triggerPlayPause();
}

void JupViewController::playPause(int s) {
    const float typed = float(readNumber(fields_[s]->text()));
    if (!QovRangeCheck::isFrequencyWithinRange(typed))
        fields_[s]->setText(MyConvert::getTextFieldValueForFrequency(QovRangeCheck::checkAndCorrectToMinForInputValue(typed)));
    setFrequencyFromText(s);
    ohm::settings().set(*kFrequencyKey[s], fields_[s]->text().toStdString());
    markField(0);
    markField(1);
    countdownLabels_[s]->hide();
    ZelkTimerLabel& cd = *countdowns_[s];
    if (playButtons_[s]->isChecked()) {
        playButtons_[s]->setChecked(false);
        if (cd.counting()) {
            cd.pause();
            cd.reset();
        }
        triggerPlayPause();
    } else if (ohm::settings().get(ohm::Key::QovAppDelayedPlaybackStartSwitch)) {
        if (cd.counting()) {
            cd.pause();
            cd.reset();
        } else {
            startDone(s) = false;
            cd.reset();
            cd.setCountDownTime(ConvertTime::getDelayedPlaybackStartTimeInSeconds());
            cd.start();
            fadeInTimerLabel(s);
        }
    } else {
        fullStart(s);
    }
    updateFrequencySliders();
    updateLabels();
    if (playButtons_[0]->isChecked() || playButtons_[1]->isChecked()) SaveToHistoryViewController::save();
}

void JupViewController::fullStart(int s) {
    countdownLabels_[s]->hide();
    startDone(s) = true;
    if (ohm::settings().get(ohm::Key::QovAppDelayedPlaybackStopSwitch)) {
        countdowns_[s]->reset();
        countdowns_[s]->setCountDownTime(ConvertTime::getDelayedPlaybackStopTimeInSeconds());
        countdowns_[s]->start();
        fadeInTimerLabel(s);
    }
    playButtons_[s]->setChecked(true);
    triggerPlayPause();
}

void JupViewController::timerFinished(int s) {
    countdownLabels_[s]->hide();
    if (startDone(s)) {
        playButtons_[s]->setChecked(false);
        triggerPlayPause();
    } else {
        fullStart(s);
    }
}

void JupViewController::fadeInTimerLabel(int s) {
    countdowns_[s]->updateLabel();
    countdownLabels_[s]->show();
}

// ---- saved configurations and history

void JupViewController::handlePlaySequence(const ohm::Notification& n) {
    for (QPushButton* b : playButtons_) b->setChecked(!b->isChecked());
    int64_t id = 0;
    if (const auto* p = n.info<int64_t>("index")) id = *p;
    else if (const auto* q = n.info<int>("index")) id = *q;
    namespace Record = ohm::Key::Record;
    const auto record = ohm::settings();
    if (id == SavedConfigurationRules::scratchIdentifier)
        for (int s = 0; s < 2; ++s) playButtons_[s]->setChecked(record.get(Record::PlayState[s], id));
    for (int s = 0; s < 2; ++s) {
        if (!playButtons_[s]->isChecked()) continue;
        const ohm::Value object = record.get(Record::DualFrequency[s], id);
        if (object.isAbsent()) {
            // Not a dual record: this side starts nothing and the page keeps its keys.
            playButtons_[s]->setChecked(false);
            continue;
        }
        const double hz = object.toDouble();
        (s ? frequency02_ : frequency01_) = hz;
        fields_[s]->setText(MyConvert::getTextFieldValueForFrequency(hz));
        ohm::settings().set(*kFrequencyKey[s], fields_[s]->text().toStdString());
        const int w = DualRules::playedWaveform(record.get(Record::DualWaveform[s], id));
        auto& c = generator_->channel(unsigned(s));
        c.waveform = w;
        ohm::settings().set(kWaveformKey[s], w);
        amplitudes[s] = usableAmplitude(record.get(Record::DualAmplitude[s], id));
        amplitudeSliders_[s]->blockSignals(true);
        amplitudeSliders_[s]->setValue(amplitudes[s]);
        amplitudeSliders_[s]->blockSignals(false);
        ohm::settings().set(*kAmplitudeKey[s], amplitudes[s]);
        double phase = record.get(Record::Phase[s], id);
        if (!std::isfinite(phase)) phase = 0;
        c.phaseOffset = phase;
        ohm::settings().set(kPhaseKey[s], phase);
        markField(s);
        // A frequency outside the limits never plays: the side stays off, its field red.
        if (!frequencyPlayable(s)) playButtons_[s]->setChecked(false);
        else c.frequency = hz;
    }
    updateFrequencySliders();
    updateWaveformButtons(0);
    updateWaveformButtons(1);
    updateLabels();
    updatePhaseButton();
    const bool playing = playButtons_[0]->isChecked() || playButtons_[1]->isChecked();
    if (playing) startPlaying();
    else stopPlayBackWithDelay();
    ohm::UserInfo info{{"index", std::any(playButtons_[0]->isChecked() || playButtons_[1]->isChecked())}};
    ohm::NotificationCenter::defaultCenter().post("playStateNotification", this, info);
}

void JupViewController::openOrSaveSequencesButtonPressed(int tag) {
    playButtons_[0]->setChecked(false);
    playButtons_[1]->setChecked(false);
    stopPlayBackWithDelay();
    if (sequencePopover_) sequencePopover_->dismiss(false);
    sequencePopover_ = SequenceViewController::present(this, tag == 1);
}

void JupViewController::openHistoryPopover() {
    playButtons_[0]->setChecked(false);
    playButtons_[1]->setChecked(false);
    stopPlayBackWithDelay();
    if (historyPopover_) historyPopover_->dismiss(false);
    QWidget* host = window();
    const QSize size(std::max(320, host->width() - 10), std::max(300, host->height() - 40));
    auto* content = new WYHistoryPopoverViewController(size);
    historyPopover_ = new ohm::Popover(content, host);
    historyPopover_->setObjectName("historyPopover");
    historyPopover_->setPreferredContentSize(size);
    QPointer<ohm::Popover> pop = historyPopover_;
    content->exitHistoryClicked = [pop](WYHistoryPopoverViewController*) {
        if (pop) pop->dismiss(true);
    };
    historyPopover_->presentFromRect(QRect(host->width() / 2, host->height() / 2, 0, 0), host, ohm::Popover::Arrow::None, false);
}

// ---- phase, fine-tune, range and volume

void JupViewController::showPopoverPhaseView(int side) {
    if (phasePopover_) phasePopover_->dismiss(false);
    const QSize size = ohm::DeviceProfile::current().isPad() ? QSize(500, 360) : QSize(window()->width() - 10, 330);
    auto* panel = new WYPhaseButtonPopoverViewController(size);
    // Each output takes its own phase: the two channels' offsets hold against each other.
    panel->sliderLeftPhaseChanged = [this](WYPhaseButtonPopoverViewController* p) {
        generator_->channel(0).phaseOffset = p->leftPhaseValue;
        updatePhaseButton();
    };
    panel->sliderRightPhaseChanged = [this](WYPhaseButtonPopoverViewController* p) {
        generator_->channel(1).phaseOffset = p->rightPhaseValue;
        updatePhaseButton();
    };
    panel->exitPhaseButtonClicked = [this](WYPhaseButtonPopoverViewController*) {
        WYPhaseButtonPopoverViewController::phasePopoverIsOpen() = false;
        if (phasePopover_) phasePopover_->dismiss(true);
    };
    phasePopover_ = new ohm::Popover(panel, window());
    phasePopover_->setObjectName("phaseButtonPopover");
    phasePopover_->setPreferredContentSize(size);
    QWidget* host = window();
    phasePopover_->presentFromRect(QRect(host->width() / 2, host->height() / 2, 0, 0), host, ohm::Popover::Arrow::None, false);
    // The pressed channel's slider takes the keys.
    panel->slider(side)->setFocus();
}

void JupViewController::finetuneButtonPressed(int c) {
    if (finetunePopover_) finetunePopover_->dismiss(false);
    auto* panel = new JupFinetuneControlViewController(c);
    panel->finetuneViewUpdateAmplitudeButtonClicked = [this](FinetuneControlViewController* p, float a) {
        const int s = p->channel();
        amplitudes[s] = usableAmplitude(a);
        generator_->channel(unsigned(s)).amplitude = amplitudes[s];
        amplitudeSliders_[s]->blockSignals(true);
        amplitudeSliders_[s]->setValue(amplitudes[s]);
        amplitudeSliders_[s]->blockSignals(false);
        updateLabels();
    };
    panel->finetuneViewUpdateFrequencyButtonClicked = [this](FinetuneControlViewController* p, float f) {
        const int s = p->channel();
        stopPlayBackWithDelay();
        scheduleResume(0.5);
        (s ? frequency02_ : frequency01_) = double(f);
        generator_->channel(unsigned(s)).frequency = double(f);
        const auto keys = ohm::settings();
        fields_[s]->setText(QString::fromStdString(keys.has(*kFrequencyKey[s]) ? keys.get(*kFrequencyKey[s]) : std::string()));
        markField(s);
        updateFrequencySliders();
        updateLabels();
    };
    panel->outputGainChanged = [this](FinetuneControlViewController*, float v) { volumeAdjustedWithValue(v); };
    panel->finetuneViewExitButtonClicked = [this](FinetuneControlViewController*) {
        if (finetunePopover_) finetunePopover_->dismiss(true);
    };
    finetunePopover_ = new ohm::Popover(panel, window());
    finetunePopover_->setObjectName("finetunePopover");
    finetunePopover_->setPreferredContentSize(QSize(300, 330));
    finetunePopover_->presentFromRect(QRect(width() / 2, height() / 2, 0, 0), this, ohm::Popover::Arrow::None, false);
}

void JupViewController::minMaxFrequencyLabelButtonPressed(int tag) {
    if (rangePopover_) rangePopover_->dismiss(false);
    QPushButton* anchor = tag == 0 ? minButtons_[0] : maxButtons_[0];
    rangePopover_ = GeneratorLimitsPopover::present(
        tag, text(tag == 0 ? "sliderStartFrequencyText" : "sliderStopFrequencyText"), anchor, this, [this](int, double) {
            state().loadLimits();
            updateFrequencySliders();
        });
}

void JupViewController::volumeAdjustedWithValue(float v) {
    state().outputVolume = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
    generator_->outputGain = double(state().outputVolume);
    if (auto* p = finetunePanel()) p->updateMasterVolumeWithValue(state().outputVolume);
}

// The container builds it for page 3; also reachable by its layout name.
OHM_SCREEN_LAYOUT(JupViewController, "Calc6ViewPortraitSub4_5_ipad");
