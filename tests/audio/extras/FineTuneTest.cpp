// The fine-tune board and its step settings on the manual timer clock.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "ScreenHarness.h"
#include "TempDataDir.h"
#include "audio/generator/GeneratorModel.h"
#include "audio/generator/extras/FineTunePanels.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TextField.h"

namespace {
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

// The harness's: it leaves the manual clock on, as every test program runs.
using ohm::test::ManualClock;

void type(ohm::TextField* f, const char* t) {
    for (const char* c = t; *c; ++c) QTest::keyClick(f, *c);
}

struct Board {
    ohm::test::TempDataDir dir;
    ManualClock clock;
    std::unique_ptr<FinetuneControlViewController> panel;
    std::vector<float> amplitudes, frequencies;
    Board(double amplitude, float gain, int mode = 0, int page = 0) {
        store().setDouble(amplitude, "AmplitudeSlider");
        store().setInteger(mode, "JupRemotePlayPercentOrdBConfig");
        store().setFloat(1.0f, "JupRemotePlayStepSize");
        store().setFloat(1.0f, "JupRemotePlayFrequencyStepSize");
        Generator::generatorOutputVolume = gain;
        Generator::currentGeneratorPage = page;
        panel = std::make_unique<FinetuneControlViewController>();
        panel->finetuneViewUpdateAmplitudeButtonClicked = [this](auto*, float v) { amplitudes.push_back(v); };
        panel->finetuneViewUpdateFrequencyButtonClicked = [this](auto*, float v) { frequencies.push_back(v); };
        panel->show();
    }
    ~Board() { Generator::currentGeneratorPage = 0; }
};
}  // namespace

TEST(FineTunePanel, LevelTextsInPercentAndDecibels) {
    {
        Board b(0.5, 0.5f);
        EXPECT_EQ(b.panel->amplitudeLabel()->text(), "50%");
        EXPECT_EQ(b.panel->volumeLabel()->text(), "50%");
        EXPECT_TRUE(b.panel->outputVolumeLabel()->text().endsWith("\n25% [-12.04dB]"));
    }
    Board b(0.0, 0.5f, 1);
    EXPECT_EQ(b.panel->amplitudeLabel()->text(), "-inf dB");
    EXPECT_EQ(b.panel->volumeLabel()->text(), "-6.02dB");
    EXPECT_TRUE(b.panel->outputVolumeLabel()->text().endsWith("\n0% [-inf dB]"));  // one percent sign
}

TEST(FineTunePanel, AmplitudeHoldRepeatsFasterStopsAtFullAndOnRelease) {
    Board b(0.97, 1.0f);
    QPushButton* plus = b.panel->button('a', 1);
    QTest::mousePress(plus, Qt::LeftButton);
    ohm::ScreenTimer::advance(249);
    EXPECT_TRUE(b.amplitudes.empty());
    ohm::ScreenTimer::advance(1);
    ASSERT_EQ(b.amplitudes.size(), 1u);
    EXPECT_NEAR(b.amplitudes[0], 98.0f, 1e-3);
    EXPECT_NEAR(b.panel->repeat('a')->interval(), 0.24f, 1e-6);
    ohm::ScreenTimer::advance(240 + 230 + 220);
    EXPECT_EQ(b.amplitudes.size(), 4u);
    EXPECT_NEAR(b.amplitudes.back(), 100.0f, 1e-3);  // held at full scale, still reported
    for (int i = 0; i < 40; ++i) ohm::ScreenTimer::advance(250);
    EXPECT_NEAR(b.panel->repeat('a')->interval(), 0.05f, 1e-6);
    const size_t held = b.amplitudes.size();
    QTest::mouseRelease(plus, Qt::LeftButton);
    EXPECT_EQ(b.amplitudes.size(), held + 1);  // release inside adds one step
    EXPECT_FALSE(b.panel->repeat('a')->isActive());
    EXPECT_FLOAT_EQ(float(store().doubleForKey("AmplitudeSlider")), 1.0f);

    // A short tap: exactly one step; a release outside: none.
    b.amplitudes.clear();
    QTest::mouseClick(b.panel->button('a', 0), Qt::LeftButton);
    EXPECT_EQ(b.amplitudes.size(), 1u);
    QTest::mousePress(b.panel->button('a', 0), Qt::LeftButton);
    QTest::mouseRelease(b.panel->button('a', 0), Qt::LeftButton, {}, QPoint(-40, -40));
    EXPECT_EQ(b.amplitudes.size(), 1u);
    EXPECT_FALSE(b.panel->repeat('a')->isActive());
}

TEST(FineTunePanel, FrequencyStepsWithinRangeAndGainRow) {
    Board b(1.0, 0.5f);
    store().setDouble(20999.5, "CalcFrequencySliderValue");
    QTest::mouseClick(b.panel->button('f', 1), Qt::LeftButton);  // 21000.5: refused
    EXPECT_TRUE(b.frequencies.empty());
    EXPECT_TRUE(b.panel->frequencyLabel()->styleSheet().contains("255, 59, 48"));
    EXPECT_DOUBLE_EQ(store().doubleForKey("CalcFrequencySliderValue"), 20999.5);
    QTest::mouseClick(b.panel->button('f', 0), Qt::LeftButton);
    EXPECT_EQ(b.frequencies, std::vector<float>{20998.5f});
    EXPECT_FALSE(b.panel->frequencyLabel()->styleSheet().contains("255, 59, 48"));
    EXPECT_EQ(b.panel->frequencyLabel()->text(), "20998.5 Hz");
    // The gain row steps the stored output gain.
    QTest::mouseClick(b.panel->button('v', 1), Qt::LeftButton);
    EXPECT_NEAR(store().floatForKey("GeneratorOutputGain"), 0.51f, 1e-6);
    EXPECT_NEAR(Generator::generatorOutputVolume, 0.51f, 1e-6);
    // A damaged step of 0 still moves by 1.
    store().setFloat(0.0f, "JupRemotePlayFrequencyStepSize");
    QTest::mouseClick(b.panel->button('f', 0), Qt::LeftButton);
    EXPECT_EQ(b.frequencies.back(), 20997.5f);
    EXPECT_FALSE(FinetuneControlViewController::volumePopoverEnabled());
    b.panel->hide();
    EXPECT_TRUE(FinetuneControlViewController::volumePopoverEnabled());
    EXPECT_EQ(ohm::ScreenTimer::activeCount(), 0);
}

TEST(FineTunePanel, NoisePageHasNoFrequencyRows) {
    Board b(1.0, 1.0f, 0, 2);
    EXPECT_FALSE(b.panel->frequencyRowsEnabled());
    EXPECT_FALSE(b.panel->button('f', 1)->isEnabled());
    EXPECT_FALSE(b.panel->frequencyLabel()->isVisible());
    b.panel->settingsButtonTouchUpInside();
    ASSERT_NE(b.panel->settingsPanel(), nullptr);
    EXPECT_EQ(b.panel->settingsPanel()->frequencyStepField(), nullptr);
}

TEST(FineTuneSettings, StepFieldsModeAndClosing) {
    ohm::test::TempDataDir dir;
    store().setFloat(2.0f, "JupRemotePlayStepSize");
    store().setFloat(7.0f, "JupRemotePlayFrequencyStepSize");
    store().setInteger(0, "JupRemotePlayPercentOrdBConfig");
    {
        FineTuneSettingsControlViewController p(300, 380, 0.5f, true);
        p.show();
        EXPECT_TRUE(p.noteText().contains("50.0% [-6.0 dB]")) << p.noteText().toStdString();
        p.levelStepField()->clear();
        type(p.levelStepField(), "5");
        EXPECT_FLOAT_EQ(store().floatForKey("JupRemotePlayStepSize"), 5.0f);
        type(p.levelStepField(), "5");  // 55: marked and not stored
        EXPECT_EQ(p.levelStepField()->text(), "55");
        EXPECT_FLOAT_EQ(store().floatForKey("JupRemotePlayStepSize"), 5.0f);
        p.levelStepField()->clear();
        type(p.levelStepField(), "10");
        EXPECT_FLOAT_EQ(store().floatForKey("JupRemotePlayStepSize"), 10.0f);
        type(p.levelStepField(), ".5");
        EXPECT_EQ(p.levelStepField()->text(), "10.5");
        p.levelStepField()->clear();
        p.modeControl()->segment(1)->click();
        EXPECT_EQ(p.unitLabel()->text(), "dB");
        EXPECT_EQ(store().integerForKey("JupRemotePlayPercentOrdBConfig"), 1);
        EXPECT_FLOAT_EQ(store().floatForKey("JupRemotePlayStepSize"), 10.0f);
        p.frequencyStepField()->clear();
        p.hide();
        EXPECT_FLOAT_EQ(store().floatForKey("JupRemotePlayStepSize"), 1.0f);
        EXPECT_FLOAT_EQ(store().floatForKey("JupRemotePlayFrequencyStepSize"), 1.0f);
    }
    store().setFloat(7.0f, "JupRemotePlayFrequencyStepSize");
    FineTuneSettingsControlViewController noise(300, 380, 0.0f, false);
    noise.show();
    EXPECT_TRUE(noise.noteText().contains("0.0% [-inf dB]")) << noise.noteText().toStdString();
    noise.hide();
    EXPECT_FLOAT_EQ(store().floatForKey("JupRemotePlayFrequencyStepSize"), 7.0f);
}

TEST(FineTunePanel, DestroyedWithItsStepSettingsOpen) {
    ohm::test::TempDataDir dir;
    for (bool inWindow : {false, true}) {
        QWidget window;
        window.resize(800, 600);
        window.show();
        auto* board = new FinetuneControlViewController(inWindow ? &window : nullptr);
        board->show();
        board->settingsButtonTouchUpInside();
        QPointer<FineTuneSettingsControlViewController> settings = board->settingsPanel();
        ASSERT_FALSE(settings.isNull());
        int calls = 0;
        auto boardsOwn = settings->didDisappear;
        settings->didDisappear = [&calls, boardsOwn](FineTuneSettingsControlViewController* p) {
            ++calls;
            if (boardsOwn) boardsOwn(p);
        };
        delete board;
        EXPECT_TRUE(settings.isNull()) << "the step settings go with the board, in a window: " << inWindow;
        EXPECT_EQ(calls, 0) << "their closing calls nothing on the destroyed board, in a window: " << inWindow;
    }
}
