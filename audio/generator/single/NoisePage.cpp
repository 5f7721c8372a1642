#include "audio/generator/single/NoisePage.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "audio/generator/FrequencyGeneratorViewController.h"
#include "audio/generator/GeneratorModel.h"
#include "audio/generator/GeneratorStrings.h"
#include "audio/generator/ZelkTimerLabel.h"
#include "audio/generator/extras/GeneratorRecords.h"
#include "audio/generator/single/SinglePageParts.h"
#include "platform/ui/ButtonName.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/GroundKeptButton.h"
#include "platform/ui/SharedIcons.h"
#include "platform/store/Settings.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"

using GeneratorStrings::text;

namespace {
const char* kNoiseKeys[7] = {"whiteText", "pinkText", "brownText", "blueText", "violetText", "greyText", "customText"};
constexpr int kCustomTag = 6;
}  // namespace

void NoisePage::build(QVBoxLayout* column) {
    auto* grid = new QGridLayout;
    for (int t = 0; t < 7; ++t) {
        // The colour's picture with its name under it, so four share a phone's row.
        auto* b = new QToolButton(&screen_);
        b->setText(text(kNoiseKeys[t]));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setObjectName(QStringLiteral("noiseButton%1").arg(t));
        b->setCheckable(true);
        noiseButtons[t] = b;
        grid->addWidget(b, t / 4, t % 4);
        ohm::nameButton(b, text(kNoiseKeys[t]));
        QString pic = GetNoiseData::filenameForTag(t);
        pic.chop(4);
        const QIcon icon = ohm::AppState::useDarkMode()
                               ? ohm::SharedIcons::derived(QStringLiteral("inverted:") + pic,
                                                           [pic] { return ohm::ImageOps::invertedImage(ohm::Resources::image(pic)); })
                               : ohm::SharedIcons::named(pic);
        if (!icon.isNull()) {
            b->setIcon(icon);
            b->setIconSize(SinglePage::narrowPhone() ? QSize(50, 15) : QSize(60, 18));
        }
        QObject::connect(b, &QPushButton::clicked, &screen_, [this, t] { noiseButtonPressed(t); });
    }
    // The description wraps: a column gives it the height its lines need,
    // where a grid row gave it the height of one width and cut the second line.
    column->addLayout(grid);
    noiseDescription_ = new QLabel(&screen_);
    noiseDescription_->setObjectName("noiseDescription");
    noiseDescription_->setWordWrap(true);
    column->addWidget(noiseDescription_);
    grid = new QGridLayout;
    noiseType = new ohm::SegmentedControl({text("lowPassText"), text("highPassText")}, &screen_);
    noiseType->setObjectName("segmentedControlCustomNoise");
    noiseType->setSelectedSegmentIndex(ohm::settings().get(ohm::Key::JupnoiseFilterTypeIsLowPass) ? 0 : 1);
    grid->addWidget(noiseType, 3, 0, 1, 4);
    const auto lim = Generator::state().limits();
    minButton = new ohm::GroundKeptButton(SinglePage::limitTitle(lim.minFrequency), &screen_);
    minButton->setObjectName("noiseSliderMinFrequencyButton");
    maxButton = new ohm::GroundKeptButton(SinglePage::limitTitle(lim.maxFrequency), &screen_);
    maxButton->setObjectName("noiseSliderMaxFrequencyButton");
    noiseSlider = new ohm::Slider(&screen_);
    noiseSlider->setObjectName("noiseSlider");
    noiseSlider->setMinimumValue(lim.minFrequency);
    noiseSlider->setMaximumValue(lim.maxFrequency);
    noiseSlider->setValue(std::clamp(double(float(ohm::settings().get(ohm::Key::JupnoiseFilterSliderCurrentValue))), lim.minFrequency, lim.maxFrequency));
    cutOffFrequencyLabel_ = new QLabel(ConvertFrequency::ConvertForFrequency(float(noiseSlider->value())), &screen_);
    cutOffFrequencyLabel_->setObjectName("cutOffFrequencyLabel");
    grid->addWidget(minButton, 4, 0);
    grid->addWidget(noiseSlider, 4, 1, 1, 2);
    grid->addWidget(maxButton, 4, 3);
    grid->addWidget(new QLabel(text("cutOffFrequencyText"), &screen_), 5, 0, 1, 2);
    grid->addWidget(cutOffFrequencyLabel_, 5, 2, 1, 2);
    int toolRow = 6;
    screen_.buildTools(grid, toolRow, false, false);
    column->addLayout(grid);
    QObject::connect(noiseType, &ohm::SegmentedControl::valueChanged, &screen_, [this](int i) { filterTypeChosen(i); });
    QObject::connect(noiseSlider, &ohm::Slider::valueChanged, &screen_, [this](double v) { cutOffChanged(v); });
    QObject::connect(minButton, &QPushButton::clicked, &screen_, [this] { screen_.showLimitsPopover(0); });
    QObject::connect(maxButton, &QPushButton::clicked, &screen_, [this] { screen_.showLimitsPopover(1); });
    markSelected();
}

void NoisePage::reload() {
    noiseType->setSelectedSegmentIndex(ohm::settings().get(ohm::Key::JupnoiseFilterTypeIsLowPass) ? 0 : 1);
    limitsChanged();
    const auto lim = Generator::state().limits();
    noiseSlider->setValue(std::clamp(double(float(ohm::settings().get(ohm::Key::JupnoiseFilterSliderCurrentValue))), lim.minFrequency, lim.maxFrequency));
    cutOffFrequencyLabel_->setText(ConvertFrequency::ConvertForFrequency(float(noiseSlider->value())));
    markSelected();
}

void NoisePage::play() {
    auto& engine = screen_.generator();
    engine.noise = GetNoiseData::engineNoiseForTag(int(ohm::settings().get(ohm::Key::SelectedNoise)));
    engine.balance = double(float(ohm::settings().get(ohm::Key::QovAppBalanceValue)));
    // A cut-off never stored reads 0 Hz; the engine keeps it within 1 Hz .. 21 kHz.
    engine.setCutOffFilterFrequency(float(ohm::settings().get(ohm::Key::JupnoiseFilterSliderCurrentValue)));
    engine.setCutOffFilterType(ohm::settings().get(ohm::Key::JupnoiseFilterTypeIsLowPass) ? ohm::audio::LowPass : ohm::audio::HighPass);
    screen_.startPlaying();
}

void NoisePage::halt() {
    screen_.timedPlayback()->reset();
    screen_.stopPlaybackWithDelay();
}

void NoisePage::noiseButtonPressed(int tag) {
    ohm::settings().set(ohm::Key::SelectedNoise, tag);
    if (screen_.isPlaying()) screen_.playPauseButton()->setChecked(false);
    markSelected();
    halt();
}

void NoisePage::chooseCustom() {
    if (ohm::settings().get(ohm::Key::SelectedNoise) == kCustomTag) return;
    halt();
    ohm::settings().set(ohm::Key::SelectedNoise, kCustomTag);
    markSelected();
}

void NoisePage::filterTypeChosen(int i) {
    ohm::settings().set(ohm::Key::JupnoiseFilterTypeIsLowPass, i != 1);
    auto& engine = screen_.generator();
    engine.setCutOffFilterFrequency(float(ohm::settings().get(ohm::Key::JupnoiseFilterSliderCurrentValue)));
    engine.setCutOffFilterType(i == 0 ? ohm::audio::LowPass : ohm::audio::HighPass);
    chooseCustom();
}

void NoisePage::cutOffChanged(double hz) {
    ohm::settings().set(ohm::Key::JupnoiseFilterSliderCurrentValue, float(hz));
    cutOffFrequencyLabel_->setText(ConvertFrequency::ConvertForFrequency(float(hz)));
    screen_.generator().setCutOffFilterFrequency(float(hz));
    chooseCustom();
}

void NoisePage::markSelected() {
    const int sel = int(ohm::settings().get(ohm::Key::SelectedNoise));
    for (int t = 0; t < 7; ++t) noiseButtons[t]->setChecked(t == sel);
    noiseDescription_->setText(GetNoiseData::longTextForTag(sel));
}

void NoisePage::limitsChanged() {
    const auto lim = Generator::state().limits();
    minButton->setText(SinglePage::limitTitle(lim.minFrequency));
    maxButton->setText(SinglePage::limitTitle(lim.maxFrequency));
    noiseSlider->blockSignals(true);
    noiseSlider->setMinimumValue(lim.minFrequency);
    noiseSlider->setMaximumValue(lim.maxFrequency);
    noiseSlider->blockSignals(false);
}

QWidget* NoisePage::limitAnchor(int type) { return type == 0 ? minButton : type == 1 ? maxButton : nullptr; }

void NoisePage::applyRecord(int64_t id) {
    namespace Record = ohm::Key::Record;
    auto s = ohm::settings();
    s.set(ohm::Key::SelectedNoise, s.get(Record::NoiseType, id));
    markSelected();
    const float cut = float(s.get(Record::NoiseFilterValue, id));
    ohm::settings().set(ohm::Key::JupnoiseFilterSliderCurrentValue, cut);
    noiseSlider->blockSignals(true);
    noiseSlider->setValue(cut);
    noiseSlider->blockSignals(false);
    cutOffFrequencyLabel_->setText(ConvertFrequency::ConvertForFrequency(cut));
    screen_.applyRecordBalance(id);
    const bool lowPass = s.get(Record::NoiseFilterIsLowPass, id);
    ohm::settings().set(ohm::Key::JupnoiseFilterTypeIsLowPass, lowPass);
    noiseType->setSelectedSegmentIndex(lowPass ? 0 : 1);
}
