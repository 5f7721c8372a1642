// The tone, sweep and noise pages' popovers: at most one of each kind, and
// what the screen does on their answers.
#include <algorithm>

#include <QLabel>
#include <QPushButton>

#include "audio/engine/ToneGenerator.h"
#include "audio/generator/FrequencyGeneratorViewController.h"
#include "audio/generator/GeneratorModel.h"
#include "audio/generator/extras/BpmGate.h"
#include "audio/generator/extras/BpmPopover.h"
#include "audio/generator/extras/ExtrasStrings.h"
#include "audio/generator/extras/FineTunePanels.h"
#include "audio/generator/extras/GeneratorRecords.h"
#include "audio/generator/extras/HistoryPopover.h"
#include "audio/generator/extras/NotesPopover.h"
#include "audio/generator/extras/NoticePopover.h"
#include "audio/generator/extras/PhasePopover.h"
#include "audio/generator/extras/PresetsPanels.h"
#include "audio/generator/extras/formulas/GeneratorExtrasFormulas.h"
#include "audio/generator/single/FrequencyEntry.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/store/Settings.h"
#include "platform/ui/Popover.h"
#include "platform/ui/PageKit.h"

using namespace Generator;

namespace {
}  // namespace

void FrequencyGeneratorViewController::clearAllFlags() {
    WYPhaseButtonPopoverViewController::phasePopoverIsOpen() = false;
    WYBPMButtonPopoverViewController::bpmPopoverIsOpen() = false;
}

void FrequencyGeneratorViewController::cancelButtonAndClearFlags() {
    clearAllFlags();
    if (limitsPopover_) limitsPopover_->dismiss(false);
    if (sequencePopover_) sequencePopover_->dismiss(false);
}

QWidget* FrequencyGeneratorViewController::popoverHost(Pop kind) {
    // One popover of a kind: a second press replaces the first.
    closePopover(kind);
    static const char* names[] = {"notesPopover", "presetsPopover", "phasePopover", "notificationPopover",
                                  "finetunePopover", "bpmPopover", "historyPopover"};
    auto* p = new ohm::Popover(nullptr, window());
    p->setObjectName(QString(names[int(kind)]) + "Controller");
    p->didDismiss = [this, kind] {
        // A click outside closed it.
        clearAllFlags();
        if (popovers_[int(kind)]) popovers_[int(kind)]->deleteLater();
    };
    popovers_[int(kind)] = p;
    return p;
}

ohm::Popover* FrequencyGeneratorViewController::presentPopover(Pop kind, QWidget* content, QSize size, QWidget* anchor) {
    ohm::Popover* p = popovers_[int(kind)];
    if (!p || p->content() || content->parentWidget() != p) p = static_cast<ohm::Popover*>(popoverHost(kind));
    p->setContent(content);
    p->setPreferredContentSize(size);
    if (!anchor) anchor = this;
    p->presentFromRect(QRect(anchor->rect().center(), QSize(1, 1)), anchor, ohm::Popover::Arrow::None, false);
    return p;
}

void FrequencyGeneratorViewController::closePopover(Pop kind) {
    QPointer<ohm::Popover>& p = popovers_[int(kind)];
    if (!p) return;
    ohm::Popover* old = p;
    p = nullptr;
    old->dismiss(false);
    // Later: the close may come from the popover's own button.
    old->deleteLater();
}

void FrequencyGeneratorViewController::closeAllPopovers() {
    for (int k = 0; k < int(Pop::Count); ++k) closePopover(Pop(k));
}

void FrequencyGeneratorViewController::saveToHistory() { SaveToHistoryViewController::save(); }

namespace {
QSize screenSize() {
    const auto& d = ohm::DeviceProfile::current();
    return {d.width, d.height};
}
int verticalInsets() {
    const auto& d = ohm::DeviceProfile::current();
    return int(d.safeArea.top + d.safeArea.bottom);
}
bool pad() { return ohm::DeviceProfile::current().isPad(); }
}  // namespace

void FrequencyGeneratorViewController::showPopoverMusicalNotes() {
    const QSize S = screenSize();
    // Within the window too: a landscape window is lower than the device.
    const QSize size(std::min(S.width(), window()->width()) - 10,
                     std::min(S.height() - verticalInsets(), window()->height()) - 40);
    auto* n = new WYNotesButtonPopoverViewController(size, isPlaying(), isPlaying() ? frequency() : 0.0,
                                                    popoverHost(Pop::Notes));
    n->exitNotesButtonClicked = [this](WYNotesButtonPopoverViewController*) {
        cancelButtonAndClearFlags();
        closePopover(Pop::Notes);
    };
    n->playNoteButtonClicked = [this](WYNotesButtonPopoverViewController*, double hz) { playNoteButtonClicked(hz); };
    n->playPauseButtonFromNotesClicked = [this](WYNotesButtonPopoverViewController*, bool) {
        setPlaying(!isPlaying());
        if (notesViewController_) {
            notesViewController_->setPlayState(isPlaying());
            notesViewController_->updatePlayPauseButton();
        }
    };
    notesViewController_ = n;
    presentPopover(Pop::Notes, n, size, parentWidget());
}

void FrequencyGeneratorViewController::customPresetsButtonPressed() {
    const QSize S = screenSize();
    const QSize size = pad() ? QSize(600, 275) : QSize(S.width() - 20, 260);
    auto* e = new WYPresetButtonPopoverViewController(size, popoverHost(Pop::Presets));
    e->exitPresetButtonClicked = [this](WYPresetButtonPopoverViewController*) { closePopover(Pop::Presets); };
    e->changePresetsToDefaultButtonClicked = [this](WYPresetButtonPopoverViewController*) {
        PresetHelperQov::changePresetsToDefault();
        if (auto* v = presetsView()) v->updateContent();
    };
    e->updatePresetsOnMainView = [this](WYPresetButtonPopoverViewController*, int, int) {
        if (auto* v = presetsView()) v->updateContent();
    };
    presentPopover(Pop::Presets, e, size, this);
}

void FrequencyGeneratorViewController::phaseButtonPressed() {
    const QSize size = pad() ? QSize(500, 360) : QSize(window()->width() - 10, 330);
    auto* ph = new WYPhaseButtonPopoverViewController(size, popoverHost(Pop::Phase));
    ph->exitPhaseButtonClicked = [this](WYPhaseButtonPopoverViewController*) {
        cancelButtonAndClearFlags();
        closePopover(Pop::Phase);
    };
    ph->sliderLeftPhaseChanged = [this](WYPhaseButtonPopoverViewController* p) {
        generator_->channel(0).phaseOffset = ohm::settings().get(ohm::Key::RightPhaseSliderValue) - p->leftPhaseValue;
        updatePhaseButton();
    };
    ph->sliderRightPhaseChanged = [this](WYPhaseButtonPopoverViewController* p) {
        generator_->channel(0).phaseOffset = p->rightPhaseValue - ohm::settings().get(ohm::Key::LeftPhaseSliderValue);
        updatePhaseButton();
    };
    presentPopover(Pop::Phase, ph, size, parentWidget());
}

void FrequencyGeneratorViewController::updatePhaseButton() {
    if (!phaseButton_) return;
    const auto deg = [](const ohm::schema::RealKey& key) { return QString::asprintf("%.1f°", ohm::settings().get(key) * 90 * 0.6366197723675814); };
    const QString zero = QString::fromUtf8("0.0°");
    const bool centred = deg(ohm::Key::LeftPhaseSliderValue) == zero && deg(ohm::Key::RightPhaseSliderValue) == zero;
    const QString colour = centred ? (ohm::AppState::useDarkMode() ? "rgb(71, 196, 255)" : "rgb(0, 122, 255)") : ohm::PageKit::warningRgb();
    // Set again, the same sheet polishes the button again, on every appearance.
    const QString sheet = QString("QPushButton { color: %1; font-size: %2px; }").arg(colour).arg(pad() ? 22 : 18);
    if (phaseButton_->styleSheet() != sheet) phaseButton_->setStyleSheet(sheet);
}

void FrequencyGeneratorViewController::showNotificationPopoverWithID(int id) {
    closePopover(Pop::Notice);
    int type = -1, index = 0, height = 150;
    if (id == 1) {
        const float b = float(ohm::settings().get(ohm::Key::QovAppBalanceValue));
        type = 1;
        index = b <= -1 ? 1 : b >= 1 ? 2 : 0;
    } else if (id == 0) {
        const int64_t r = ohm::settings().get(ohm::Key::QovRepeatButtonStateID);
        if (r < 0 || r > 2) return;  // an unknown mode has nothing to announce
        type = 0;
        index = int(r);
        height = 50;
    }
    if (type < 0) return;
    const QSize size(260, height);
    auto* n = new WYNotificationPopoverViewController(type, index, size, popoverHost(Pop::Notice));
    n->closePopupAction = [this](WYNotificationPopoverViewController*) { closePopover(Pop::Notice); };
    n->returnBalanceValue = [this](WYNotificationPopoverViewController*, float v) { returnBalanceValue(v); };
    ohm::Popover* p = presentPopover(Pop::Notice, n, size, this);
    // While it counts down to its own close, a click beside the notice goes to what it meant;
    // once touched, a click outside closes it.
    QPointer<WYNotificationPopoverViewController> notice = n;
    p->shouldDismiss = [notice] { return !(notice && notice->isCountingDown()); };
}

void FrequencyGeneratorViewController::returnBalanceValue(float x) {
    if (balancedLineView_) balancedLineView_->updateWithBalance(double(x));
    generator_->balance = double(x);
    const float snapped = BalanceRules::snapped(x);
    // Not a number at load, so the first report always re-marks the buttons.
    if (!(snapped == lastBalanceState_)) {
        lastBalanceState_ = snapped;
        updateLeftRightButtons();
    }
    waveChanged();
}

void FrequencyGeneratorViewController::finetuneButtonPressed() {
    const QSize size(300, 330);
    // The board steps from the frequency the page plays.
    if (textField1() && QovRangeCheck::isFrequencyWithinRange(float(frequency()))) ohm::settings().set(ohm::Key::CalcFrequencySliderValue, frequency());
    auto* f = new FinetuneControlViewController(popoverHost(Pop::Finetune));
    f->finetuneViewExitButtonClicked = [this](FinetuneControlViewController*) { closePopover(Pop::Finetune); };
    f->finetuneViewUpdateAmplitudeButtonClicked = [this](FinetuneControlViewController*, float percent) {
        state().amplitude = double(percent) / 100.0;
        generator_->channel(0).amplitude = state().amplitude;
        waveChanged();
    };
    f->outputGainChanged = [this](FinetuneControlViewController*, float gain) {
        generator_->outputGain = double(gain);
        waveChanged();
    };
    f->finetuneViewUpdateFrequencyButtonClicked = [this](FinetuneControlViewController*, float hz) { finetuneViewUpdateFrequency(hz); };
    finetuneViewController_ = f;
    ohm::Popover* p = presentPopover(Pop::Finetune, f, size, this);
    // Clicks in the board's own step settings are no clicks outside the board.
    QPointer<FinetuneControlViewController> board = f;
    p->shouldDismiss = [board] {
        auto* s = board ? board->settingsPanel() : nullptr;
        return !(s && s->isVisible());
    };
}

void FrequencyGeneratorViewController::bpmButtonPressed() {
    const QSize S = screenSize();
    const QSize size = pad() ? QSize(500, 300) : QSize(S.width() - 10, 270);
    auto* b = new WYBPMButtonPopoverViewController(size, popoverHost(Pop::Bpm));
    b->exitBPMButtonClicked = [this](WYBPMButtonPopoverViewController*) {
        cancelButtonAndClearFlags();
        closePopover(Pop::Bpm);
    };
    b->updateBPMValue = [this](WYBPMButtonPopoverViewController*, float v) { updateBPMValue(v); };
    presentPopover(Pop::Bpm, b, size, parentWidget());
}

void FrequencyGeneratorViewController::updateBPMValue(float tempo) {
    updateBPMSwitchText();
    if (bpmGate() && ohm::settings().get(ohm::Key::QovAppBPMSwitch)) bpmGate()->updateBPMValue(tempo);
}

void FrequencyGeneratorViewController::updateBPMSwitchText() {
    if (!bpmStateLabelMain_) return;
    const bool dark = ohm::AppState::useDarkMode();
    QString sheet;
    if (ohm::settings().get(ohm::Key::QovAppBPMSwitch)) {
        const int64_t tempo = ohm::settings().get(ohm::Key::QovAppBMPIntegerValue);
        bpmStateLabelMain_->setText(QString("%1 BPM").arg(BpmRules::usableTempo(tempo)));
        sheet = QString("color: %1; font-weight: bold;").arg(dark ? "yellow" : "rgb(0, 107, 117)");
    } else {
        bpmStateLabelMain_->setText(ExtrasStrings::text("capitalOFFText"));
        sheet = QString("%1 font-weight: normal;").arg(ohm::PageKit::warningSheet());
    }
    // Set again, the same sheet polishes the label again, on every appearance.
    if (bpmStateLabelMain_->styleSheet() != sheet) bpmStateLabelMain_->setStyleSheet(sheet);
}

void FrequencyGeneratorViewController::openHistoryPopover() {
    if (isPlaying()) stopPlaybackWithDelay();
    const QSize size(window()->width() - 10, screenSize().height() - verticalInsets() - 40);
    auto* h = new WYHistoryPopoverViewController(size, popoverHost(Pop::History));
    h->exitHistoryClicked = [this](WYHistoryPopoverViewController*) { closePopover(Pop::History); };
    presentPopover(Pop::History, h, size, parentWidget());
}

