#pragma once
// The tone page: frequency, waveform, channel buttons, fine tuning, the
// presets strip, the drawing of the wave and the BPM gate.
#include "audio/generator/single/FrequencyEntry.h"
#include "audio/generator/single/GeneratorPage.h"

class QGridLayout;
class QPushButton;
class QVBoxLayout;
class BpmGate;
class GeneratorWaveformView;
class PresetsView;

class TonePage : public GeneratorPage {
public:
    using GeneratorPage::GeneratorPage;

    void build(QVBoxLayout* column) override;
    void load() override;
    void theme() override { entry_.theme(); }
    void stop() override;
    void reload() override;
    void playPressed(bool start) override;
    void starting() override;
    void stopping() override;
    void limitsChanged() override;
    void applyRecord(int64_t id) override;
    void waveChanged() override;
    FrequencyEntry* entry() override { return &entry_; }
    QWidget* limitAnchor(int type) override;
    int presetsSet() const override;

    void waveformButtonPressed(int tag);
    // The stored waveform: the engine plays it, its button is marked.
    void updateWaveformButtons();

    QPushButton* waveformButtons[5] = {};  // tag 4 opens the musical notes
    ohm::SegmentedControl* fineTune = nullptr;
    QPushButton* customPresetsButton = nullptr;
    PresetsView* presetsView = nullptr;
    GeneratorWaveformView* waveformView = nullptr;
    BpmGate* bpmGate = nullptr;

private:
    void buildWaveRow(QGridLayout* grid, int& row);
    void buildPresetsRow(QGridLayout* grid, int& row);
    void buildScope(QVBoxLayout* column);
    void buildPresetsView();

    FrequencyEntry entry_{screen_};
    QVBoxLayout* presetsSlot_ = nullptr;
    ohm::SegmentedControl* timeDiv_ = nullptr;
    QPushButton* autoButton_ = nullptr;
};
