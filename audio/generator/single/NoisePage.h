#pragma once
// The noise page: seven colours, the custom colour's low- or high-pass
// filter and its cut-off between the frequency limits.
#include "audio/generator/single/GeneratorPage.h"

class QLabel;
class QPushButton;
class QToolButton;
namespace ohm {
class Slider;
class SegmentedControl;
}  // namespace ohm

class NoisePage : public GeneratorPage {
public:
    using GeneratorPage::GeneratorPage;

    void build(QVBoxLayout* column) override;
    void reload() override;
    ohm::audio::ToneMode mode() const override { return ohm::audio::NoiseOnly; }
    void play() override;
    void halt() override;
    void limitsChanged() override;
    void applyRecord(int64_t id) override;
    QWidget* limitAnchor(int type) override;

    void noiseButtonPressed(int tag);
    void filterTypeChosen(int segment);
    void cutOffChanged(double hz);

    QToolButton* noiseButtons[7] = {};
    ohm::SegmentedControl* noiseType = nullptr;
    ohm::Slider* noiseSlider = nullptr;
    QPushButton* minButton = nullptr;
    QPushButton* maxButton = nullptr;

private:
    // The custom colour becomes the chosen one (the filter was touched).
    void chooseCustom();
    void markSelected();

    QLabel* cutOffFrequencyLabel_ = nullptr;
    QLabel* noiseDescription_ = nullptr;
};
