#include "audio/generator/single/TonePage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "audio/generator/FrequencyGeneratorViewController.h"
#include "audio/generator/GeneratorModel.h"
#include "audio/generator/GeneratorStrings.h"
#include "audio/generator/GeneratorWaveformView.h"
#include "audio/generator/extras/BpmGate.h"
#include "audio/generator/extras/ExtrasStrings.h"
#include "audio/generator/extras/GeneratorRecords.h"
#include "audio/generator/extras/PresetsPanels.h"
#include "audio/generator/single/SinglePageParts.h"
#include "platform/ui/ButtonName.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/store/Settings.h"
#include "platform/ui/GroundKeptButton.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/SegmentedControl.h"

using GeneratorStrings::text;

namespace {
const char* kWaveTitles[4] = {"sin", "sq", "tri", "saw"};
}  // namespace

void TonePage::build(QVBoxLayout* column) {
    const bool phone = ohm::DeviceProfile::current().isPhone();
    auto* grid = new QGridLayout;
    int row = 0;
    grid->addWidget(screen_.makeHeader(1), row++, 0, 1, 4);
    entry_.build(grid, row);
    grid->addWidget(screen_.makeHeader(2), row++, 0, 1, 4);
    buildWaveRow(grid, row);
    screen_.buildTools(grid, row, true, true);
    bpmGate = new BpmGate(&screen_, &screen_.generator(), [this] { return screen_.isPlaying(); }, [this] { waveChanged(); });
    fineTune = new ohm::SegmentedControl({"-100", "-10", "-1", "-0.1", "+0.1", "+1", "+10", "+100"}, &screen_);
    fineTune->setObjectName("fineTuneSegmentedControl");
    fineTune->setMomentary(true);
    // Beside its heading where the width has room for both, under it on the phone.
    auto* fineRow = new QBoxLayout(phone ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    fineRow->addWidget(screen_.makeHeader(3));
    fineRow->addWidget(fineTune, 1);
    // Eight steps in a phone's width: a smaller type keeps each one whole.
    if (phone) SinglePage::compactSegments(fineTune, 11);
    grid->addLayout(fineRow, row++, 0, 1, 4);
    buildPresetsRow(grid, row);
    QObject::connect(fineTune, &ohm::SegmentedControl::valueChanged, &screen_, [this](int i) { entry_.fineTuneStep(i); });
    column->addLayout(grid);
    buildScope(column);
    updateWaveformButtons();
    screen_.updateLeftRightButtons();
}

void TonePage::reload() {
    entry_.reload();
    updateWaveformButtons();
}

void TonePage::buildWaveRow(QGridLayout* grid, int& row) {
    auto* waves = new QHBoxLayout;
    for (int t = 0; t < 4; ++t) {
        auto* b = new ohm::GroundKeptButton(QString::fromUtf8(kWaveTitles[t]), &screen_);
        b->setObjectName(QStringLiteral("waveformButton%1").arg(t));
        const QString names[4] = {::Lang::text("Sine", "Sinus"), ::Lang::text("Square", "Rechteck"), ::Lang::text("Triangle", "Dreieck"), ::Lang::text("Sawtooth", "Sägezahn")};
        ohm::nameButton(b, names[t]);
        b->setCheckable(true);
        waveformButtons[t] = b;
        waves->addWidget(b);
        QObject::connect(b, &QPushButton::clicked, &screen_, [this, t] { waveformButtonPressed(t); });
    }
    auto* notes = new ohm::GroundKeptButton(QString::fromUtf8("♪"), &screen_);
    notes->setObjectName("waveformButton4");
    ohm::nameButton(notes, ExtrasStrings::text("selectMusicalNoteText"));
    waveformButtons[4] = notes;
    waves->addWidget(notes);
    QObject::connect(notes, &QPushButton::clicked, &screen_, [this] { waveformButtonPressed(4); });
    grid->addLayout(waves, row++, 0, 1, 4);
    // The output buttons follow the waveforms, on a row of their own on the phone.
    if (ohm::DeviceProfile::current().isPhone()) {
        auto* outputs = new QHBoxLayout;
        screen_.buildBalanceButtons(outputs);
        grid->addLayout(outputs, row++, 0, 1, 4);
    } else {
        waves->addSpacing(20);
        screen_.buildBalanceButtons(waves);
    }
}

void TonePage::buildPresetsRow(QGridLayout* grid, int& row) {
    auto* presetsRow = new QHBoxLayout;
    presetsRow->addWidget(screen_.makeHeader(4), 1);
    customPresetsButton = new ohm::GroundKeptButton(QString::fromUtf8("✎"), &screen_);
    customPresetsButton->setObjectName("customPresetsButton");
    ohm::nameButton(customPresetsButton, ExtrasStrings::text("changePresetsForSetText"));
    QObject::connect(customPresetsButton, &QPushButton::clicked, &screen_, [this] { screen_.customPresetsButtonPressed(); });
    presetsRow->addWidget(customPresetsButton);
    grid->addLayout(presetsRow, row++, 0, 1, 4);
    // The strip itself comes when the page is shown.
    presetsSlot_ = new QVBoxLayout;
    presetsSlot_->setContentsMargins(0, 0, 0, 0);
    grid->addLayout(presetsSlot_, row++, 0, 1, 4);
    if (!PresetHelperQov::isInitialized()) PresetHelperQov::changePresetsToDefault();
}

void TonePage::buildScope(QVBoxLayout* column) {
    waveformView = new GeneratorWaveformView(&screen_);
    waveformView->setObjectName("waveformView");
    waveformView->setScaleIndex(int(ohm::settings().get(ohm::Key::QovAppScopeScaleIndex)));
    waveformView->setPhaseShift(float(ohm::settings().get(ohm::Key::QovAppScrollViewContentOffset)));
    waveformView->setAuto(float(ohm::settings().get(ohm::Key::QovAppScopeScaleFactor)) < 0);
    QObject::connect(waveformView, &GeneratorWaveformView::phaseShiftChanged, &screen_,
                     [](double f) { ohm::settings().set(ohm::Key::QovAppScrollViewContentOffset, float(f)); });
    column->addWidget(waveformView, 1);
    auto* scale = new QHBoxLayout;
    QStringList titles;
    for (double s : GeneratorWaveformView::timeScales())
        titles << (s < 1e-3 ? QString::asprintf("%.0fµ", s * 1e6) : QString::asprintf("%.0fm", s * 1e3));
    timeDiv_ = new ohm::SegmentedControl(titles, &screen_);
    timeDiv_->setObjectName("timeDivPicker");
    timeDiv_->setSelectedSegmentIndex(waveformView->scaleIndex());
    autoButton_ = new ohm::GroundKeptButton(text("autoText"), &screen_);
    autoButton_->setObjectName("autoButton");
    autoButton_->setCheckable(true);
    autoButton_->setChecked(waveformView->isAuto());
    scale->addWidget(new ohm::MeasuredLabel(text("timeDivText"), &screen_));
    if (ohm::DeviceProfile::current().isPhone()) {
        // Fourteen scales are wider than a phone: the strip scrolls sideways.
        auto* strip = new QScrollArea(&screen_);
        strip->setObjectName("timeDivStrip");
        strip->setProperty("scrollsSideways", true);
        strip->setFrameShape(QFrame::NoFrame);
        strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        strip->setWidgetResizable(true);
        strip->setWidget(timeDiv_);
        strip->setFixedHeight(timeDiv_->sizeHint().height());
        strip->setStyleSheet("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }");
        scale->addWidget(strip, 1);
    } else {
        scale->addWidget(timeDiv_, 1);
    }
    scale->addWidget(autoButton_);
    column->addLayout(scale);
    QObject::connect(timeDiv_, &ohm::SegmentedControl::valueChanged, &screen_, [this](int i) {
        waveformView->setScaleIndex(i);
        ohm::settings().set(ohm::Key::QovAppScopeScaleIndex, waveformView->scaleIndex());
    });
    QObject::connect(autoButton_, &QPushButton::clicked, &screen_, [this](bool on) {
        waveformView->setAuto(on);
        ohm::settings().set(ohm::Key::QovAppScopeScaleFactor, on ? -1.0f : 1.0f);
    });
}

void TonePage::load() { buildPresetsView(); }

void TonePage::buildPresetsView() {
    if (presetsView) return;
    presetsView = new PresetsView(&screen_);
    presetsView->setFixedHeight(70);
    presetsView->presetsButtonPressed = [this](PresetsView*, float hz) { entry_.preset(hz); };
    presetsView->viewGotUpdated = [this](PresetsView*) { screen_.setTexts(); };
    presetsSlot_->addWidget(presetsView);  // made with its rows filled
    screen_.setTexts();
}

int TonePage::presetsSet() const { return presetsView ? presetsView->currentPage() : 0; }

void TonePage::stop() {
    if (bpmGate) bpmGate->cancel();
}

void TonePage::playPressed(bool) {
    if (bpmGate && ohm::settings().get(ohm::Key::QovAppBPMSwitch)) bpmGate->cancel();
}

void TonePage::starting() {
    if (bpmGate && ohm::settings().get(ohm::Key::QovAppBPMSwitch)) bpmGate->start();
}

void TonePage::stopping() {
    // A gate tick still pending would open the envelope again during the release.
    if (bpmGate) bpmGate->cancel();
}

void TonePage::limitsChanged() {
    entry_.limitsChanged();
    entry_.configureSlider();
}

QWidget* TonePage::limitAnchor(int type) { return type == 0 ? entry_.minButton : type == 1 ? entry_.maxButton : nullptr; }

void TonePage::applyRecord(int64_t id) {
    screen_.applyFrequencyRecord(id);
    updateWaveformButtons();
}

void TonePage::waveformButtonPressed(int t) {
    ohm::settings().set(ohm::Key::QovAppSelectedWaveformIndex, t == 4 ? 0 : t);
    screen_.generator().channel(0).waveform = (t >= 1 && t <= 3) ? t : 0;
    updateWaveformButtons();
    if (t == 4) screen_.showPopoverMusicalNotes();
}

void TonePage::updateWaveformButtons() {
    const int w = screen_.playStoredWaveform();
    const QString normal = ohm::AppState::useDarkMode() ? "white" : "black";
    for (int t = 0; t < 4; ++t) {
        waveformButtons[t]->setChecked(t == w);
        SinglePage::setPicture(waveformButtons[t], QStringLiteral("Calc_pic0%1_%2").arg(t + 1).arg(t == w ? "blue" : normal), QSize(32, 32));
    }
    waveChanged();
}

void TonePage::waveChanged() {
    if (!waveformView) return;
    const auto& state = Generator::state();
    auto& engine = screen_.generator();
    GeneratorWaveformView::Wave w;
    w.frequency = entry_.lastValid();
    const bool gated = bpmGate && bpmGate->isGateClosed();
    w.amplitude = entry_.inRange() && !gated ? state.amplitude * double(state.outputVolume) : 0.0;
    w.waveform = engine.channel(0).waveform.load();
    w.bandLimit = engine.filterIsOn;
    w.balance = engine.balance;
    waveformView->setWave(w);
}
