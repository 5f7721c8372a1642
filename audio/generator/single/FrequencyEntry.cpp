#include "audio/generator/single/FrequencyEntry.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "audio/engine/ToneGenerator.h"
#include "audio/generator/FrequencyGeneratorViewController.h"
#include "audio/generator/GeneratorModel.h"
#include "audio/generator/GeneratorStrings.h"
#include "audio/generator/extras/BpmPopover.h"
#include "audio/generator/single/GeneratorPage.h"
#include "audio/generator/single/SinglePageParts.h"
#include "core/keyboards/CustomView.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "platform/ui/GroundKeptButton.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/PageKit.h"

using namespace SinglePage;
using GeneratorStrings::text;

namespace {
bool inRangeHz(double hz) { return QovRangeCheck::isFrequencyWithinRange(float(hz)); }
// A text that cannot be read is no frequency: 0 Hz, out of every range.
double typedHz(const QString& text) {
    const double hz = readNumber(text);
    return std::isfinite(hz) ? hz : 0.0;
}
QString fieldText(double hz) { return MyConvert::getTextFieldValueForFrequency(hz); }
}  // namespace

bool FrequencyEntry::inRange() const { return inRangeHz(frequency_); }

void FrequencyEntry::build(QGridLayout* grid, int& row) {
    field = new ohm::TextField(&screen_);
    field->setObjectName("textField1");
    field->setClearButtonShown(true);
    CustomView::setInputFieldMode(field);
    keyboard_ = numberField(field, &screen_, &screen_);
    QObject::connect(field, &ohm::TextField::editingChanged, &screen_, [this] { editingChanged(); });
    // Once typing ends the field shows the frequency as read ("1k": 1000).
    QObject::connect(field, &ohm::TextField::editingDidEnd, &screen_, [this] {
        const double hz = readNumber(field->text());
        if (!std::isfinite(hz) || field->text() == fieldText(hz)) return;
        field->setText(fieldText(hz));
        storeKeys();
    });
    QObject::connect(field, &ohm::TextField::editingDidBegin, &screen_, [this] {
        if (WYBPMButtonPopoverViewController::bpmPopoverIsOpen() && screen_.isPlaying()) screen_.stopPlaybackWithDelay();
    });
    hzLabel_ = new ohm::MeasuredLabel("Hz", &screen_);
    outOfRangeLabel = new ohm::MeasuredLabel(&screen_);
    outOfRangeLabel->setObjectName("outOfRangeLabel");
    outOfRangeLabel->setStyleSheet(ohm::PageKit::warningSheet());
    outOfRangeLabel->hide();  // until a frequency is out of range
    grid->addWidget(field, row, 0, 1, 2);
    grid->addWidget(hzLabel_, row, 2);
    grid->addWidget(outOfRangeLabel, row, 3);
    ++row;
    minButton = new ohm::GroundKeptButton(&screen_);
    minButton->setObjectName("minFrequencyForSliderButton");
    maxButton = new ohm::GroundKeptButton(&screen_);
    maxButton->setObjectName("maxFrequencyForSliderButton");
    slider = new ohm::Slider(&screen_);
    slider->setObjectName("frequencySlider");
    grid->addWidget(minButton, row, 0);
    grid->addWidget(slider, row, 1, 1, 2);
    grid->addWidget(maxButton, row, 3);
    ++row;
    QObject::connect(minButton, &QPushButton::clicked, &screen_, [this] { screen_.showLimitsPopover(0); });
    QObject::connect(maxButton, &QPushButton::clicked, &screen_, [this] { screen_.showLimitsPopover(1); });
    QObject::connect(slider, &ohm::Slider::valueChanged, &screen_, [this](double p) { sliderChanged(p); });
    linLog = new ohm::SegmentedControl({text("linearText"), text("logarithmicText")}, &screen_);
    linLog->setObjectName("linOrLogFrequencySlider");
    grid->addWidget(linLog, row, 1, 1, 2);
    ++row;
    QObject::connect(linLog, &ohm::SegmentedControl::valueChanged, &screen_, [this](int i) {
        ohm::settings().set(ohm::Key::LinOrLogFrequencySliderSegmentedControlIndex, i);
        Generator::state().loadLimits();
        if (i == 1) Generator::state().frequencyStepSize = 0.01;
        configureSlider();
        updateSlider();
    });

    fromStore();
}

void FrequencyEntry::fromStore() {
    // The stored frequency, as the field last showed it.
    const QString stored = QString::fromStdString(ohm::settings().get(ohm::Key::QovTF1DVal));
    field->setText(stored);
    frequency_ = typedHz(stored);
    lastValidFrequency_ = inRange() ? frequency_ : 1000;
    configureSlider();
    limitsChanged();
}

void FrequencyEntry::reload() {
    mark(true);
    ohm::PageKit::fadeOut(outOfRangeLabel, false);
    outOfRangeLabel->hide();
    fromStore();
}

void FrequencyEntry::theme() {
    // Set again, the same sheet polishes the label again, on every appearance.
    if (outOfRangeLabel->styleSheet() != QLatin1String(ohm::PageKit::warningSheet()))
        outOfRangeLabel->setStyleSheet(ohm::PageKit::warningSheet());
    inputLook(field);
}

void FrequencyEntry::configureSlider() {
    const auto lim = Generator::state().limits();
    logSlider_ = ohm::settings().get(ohm::Key::LinOrLogFrequencySliderSegmentedControlIndex) == 1;
    stepValue_ = logSlider_ ? 0.01 : lim.stepSize;
    linLog->setSelectedSegmentIndex(logSlider_ ? 1 : 0);
    slider->blockSignals(true);
    slider->setMinimumValue(logSlider_ ? std::log10(lim.minFrequency) : lim.minFrequency);
    slider->setMaximumValue(logSlider_ ? std::log10(lim.maxFrequency) : lim.maxFrequency);
    const double f = std::clamp(frequency_, lim.minFrequency, lim.maxFrequency);
    slider->setValue(logSlider_ ? std::log10(f) : f);
    slider->blockSignals(false);
}

void FrequencyEntry::limitsChanged() {
    const auto lim = Generator::state().limits();
    minButton->setText(limitTitle(lim.minFrequency));
    maxButton->setText(limitTitle(lim.maxFrequency));
}

void FrequencyEntry::show(double hz) {
    frequency_ = hz;
    field->setText(fieldText(hz));
}

void FrequencyEntry::mark(bool ok) { markWarning(field, !ok); }

void FrequencyEntry::setChannel(double hz) {
    if (!inRangeHz(hz)) return;
    lastValidFrequency_ = hz;
    screen_.generator().channel(0).frequency = hz;
}

void FrequencyEntry::toChannel(double hz) {
    if (!inRangeHz(hz)) return;
    setChannel(hz);
    screen_.waveChanged();
}

void FrequencyEntry::storeKeys() { storeKeys(readNumber(field->text())); }

void FrequencyEntry::storeKeys(double read) {
    // The store keeps the last frequency that could be read.
    if (!std::isfinite(read)) return;
    ohm::settings().set(ohm::Key::CalcFrequencySliderValue, frequency_);
    ohm::settings().set(ohm::Key::QovTF1DVal, field->text().toStdString());
    ohm::settings().set(ohm::Key::QovTF1RVal, read);
}

void FrequencyEntry::updateOutOfRangeLabel() {
    // Once shown, the line keeps its place, faded out while in range: shown
    // and hidden, it laid the page out on every key that crossed the range's end.
    const bool out = !inRange();
    if (out && outOfRangeLabel->isHidden()) outOfRangeLabel->show();
    if (!outOfRangeLabel->isHidden()) ohm::PageKit::fadeOut(outOfRangeLabel, !out);
}

void FrequencyEntry::updateSlider() {
    if (!inRange()) frequency_ = Generator::absoluteMinFrequency;
    configureSlider();
    field->setText(fieldText(frequency_));
    storeKeys();
    updateOutOfRangeLabel();
}

void FrequencyEntry::resetIfOutOfRange() {
    if (inRange()) return;
    show(Generator::absoluteMinFrequency);
    mark(true);
    updateSlider();
}

void FrequencyEntry::showLowestIfOutOfRange() {
    if (!inRangeHz(readNumber(field->text()))) field->setText(fieldText(1.0));
}

// One key: one reading of the field, one wave change.
void FrequencyEntry::editingChanged() {
    const ohm::BatchWrite batch;  // the key's writes in one go
    double read = readNumber(field->text());
    frequency_ = std::isfinite(read) ? read : 0.0;
    const bool ok = inRange();
    mark(ok);
    if (screen_.isPlaying() && !ok) {
        // Past the range the tone pauses (which may put the lowest frequency in the field).
        const QString typed = field->text();
        screen_.setPlaying(false);
        if (field->text() != typed) read = readNumber(field->text());
    }
    takeFrequency(read);
    screen_.waveChanged();
}

void FrequencyEntry::takeFrequency(double read) {
    configureSlider();
    setChannel(frequency_);
    storeKeys(read);
    updateOutOfRangeLabel();
}

void FrequencyEntry::sliderChanged(double position) {
    mark(true);
    double snapped = std::round(position / stepValue_) * stepValue_;
    // Snapped within the slider's own ends: the left end is the lowest frequency, never 0 Hz.
    snapped = std::clamp(snapped, slider->minimumValue(), slider->maximumValue());
    double f = logSlider_ ? double(float(std::pow(10.0, snapped))) : snapped;
    const auto lim = Generator::state().limits();
    f = std::clamp(f, lim.minFrequency, lim.maxFrequency);
    frequency_ = f;
    toChannel(f);
    field->setText(fieldText(f));
    storeKeys();
    updateOutOfRangeLabel();
}

void FrequencyEntry::playIfInRange(bool ok) {
    if (ok) {
        if (!screen_.isPlaying()) screen_.startPlaying();
    } else if (screen_.isPlaying()) {
        screen_.stopPlaybackWithDelay();
    }
    if (screen_.isPlaying()) screen_.saveToHistory();
    screen_.waveChanged();
}

void FrequencyEntry::fineTuneStep(int segment) {
    static const double steps[8] = {-100, -10, -1, -0.1, 0.1, 1, 10, 100};
    if (segment >= 0 && segment < 8) frequency_ += steps[segment];
    // Whole hundredths, so repeated tenths do not drift.
    show(std::round(frequency_ * 100.0) / 100.0);
    const bool ok = inRange();
    mark(ok);
    takeFrequency(readNumber(field->text()));
    playIfInRange(ok);
}

void FrequencyEntry::preset(float hz) {
    frequency_ = double(hz);
    field->setText(QString::asprintf("%.1f", double(hz)));
    takeFrequency(readNumber(field->text()));
    mark(inRangeHz(hz));
    playIfInRange(inRangeHz(hz));
}

void FrequencyEntry::playNote(double hz) {
    show(hz);
    storeKeys();
    // A note outside the range (only a damaged table gives one) is shown, never played.
    const bool ok = inRangeHz(hz);
    mark(ok);
    updateOutOfRangeLabel();
    if (!ok) {
        if (screen_.isPlaying()) screen_.stopPlaybackWithDelay();
        return;
    }
    toChannel(hz);
    if (!screen_.isPlaying()) {
        screen_.startPlaying();
    } else {
        screen_.saveToHistory();
    }
    screen_.waveChanged();
    updateSlider();
}

void FrequencyEntry::fromFinetune(float hz) {
    frequency_ = double(hz);
    configureSlider();
    field->setText(fieldText(frequency_));
    storeKeys();
    mark(inRangeHz(hz));
    toChannel(frequency_);
    updateOutOfRangeLabel();
    if (screen_.isPlaying()) screen_.saveToHistory();
    screen_.waveChanged();
}
