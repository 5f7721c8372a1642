#pragma once
// The sweep page: a frequency or level sweep from the stored start to stop,
// continuous or in fixed steps, once, repeated or as a siren, run on the
// page's own timer while the tone plays.
#include <memory>

#include "audio/generator/single/FrequencyEntry.h"
#include "audio/generator/single/GeneratorPage.h"

class QGridLayout;
class QWidget;
namespace ohm {
class ScreenTimer;
}
namespace Generator {
class SweepStepper;
}

class SweepPage : public GeneratorPage {
public:
    explicit SweepPage(FrequencyGeneratorViewController& screen);
    ~SweepPage() override;

    void build(QVBoxLayout* column) override;
    void theme() override;
    void stop() override;
    void reload() override;
    void playPressed(bool) override { interrupted(); }
    void interrupted() override;
    void starting() override;
    void stopping() override;
    void streamEnded() override;
    void limitsChanged() override;
    void applyRecord(int64_t id) override;
    FrequencyEntry* entry() override { return &entry_; }
    QWidget* limitAnchor(int type) override;

    // The start (false) or stop (true) of the sweep becomes the field's frequency.
    void setSweepEnd(bool stop);
    void repeatButtonPressed();
    bool running() const;
    const Generator::SweepStepper* stepper() const { return stepper_.get(); }

    ohm::SegmentedControl* sweepKind = nullptr;
    ohm::SegmentedControl* fixOrVariable = nullptr;
    QLabel* sweepTimeLabel = nullptr;
    ohm::Slider* sweepSlider = nullptr;
    QPushButton* repeatButton = nullptr;

private:
    void buildKindRows(QGridLayout* grid, int& row);
    void buildEndsAndTime(QGridLayout* grid, int& row);
    void buildStepPanel(QGridLayout* grid, int& row);
    void connectControls();
    void syncStepPanel();
    // "Sweep duration: 12.5 s" of the stepped sweep; false (nothing shown) while a step or its duration is 0.
    bool showSweepDuration();
    void kindChanged();
    void styleRepeatButton();
    void startIfValid();
    void tick();

    FrequencyEntry entry_{screen_};
    QPushButton* timeForSweepSliderButton_ = nullptr;
    QPushButton* endButtons_[2] = {};  // start, stop
    QLabel* endLabels_[2] = {};
    QLabel* volumeSweepExplanationLabel_ = nullptr;
    QLabel* sweepTypeLabel_ = nullptr;
    QWidget* stepPanel_ = nullptr;
    ohm::TextField* stepFields_[2] = {};  // step size, step duration
    QLabel* fullLabel_ = nullptr;
    std::unique_ptr<Generator::SweepStepper> stepper_;
    ohm::ScreenTimer* sweepTimer_ = nullptr;
    ohm::ScreenTimer* volumeRestartTimer_ = nullptr;  // 0.1 s of a volume repeat
};
