// The tone page's panels through the harness, on the null output and the
// manual clock: every button opens its popover once, each answer reaches the
// engine and the store, notices close on time, and nothing runs after leaving.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <complex>

#include "ScreenHarness.h"
#include "audio/engine/AudioOutput.h"
#include "audio/engine/ToneGenerator.h"
#include "audio/generator/FrequencyGeneratorViewController.h"
#include "audio/generator/FunctionGeneratorContainer.h"
#include "audio/generator/GeneratorModel.h"
#include "audio/generator/extras/BpmGate.h"
#include "audio/generator/extras/BpmPopover.h"
#include "audio/generator/extras/FineTunePanels.h"
#include "audio/generator/extras/GeneratorRecords.h"
#include "audio/generator/extras/HistoryPopover.h"
#include "audio/generator/extras/NotesPopover.h"
#include "audio/generator/extras/NoticePopover.h"
#include "audio/generator/extras/PhasePopover.h"
#include "audio/generator/extras/PresetsPanels.h"
#include "audio/generator/single/SinglePageParts.h"
#include "core/keyboards/CustomView.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Alert.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/Popover.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"

using ohm::ScreenTimer;
using ohm::test::ManualClock;
using ohm::test::ScreenHarness;
using Pop = FrequencyGeneratorViewController::Pop;

namespace {
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }
constexpr double kPi = 3.14159265358979323846;

FrequencyGeneratorViewController* openTone(ScreenHarness& h, int page = 0) {
    auto* c = h.open<Calc6ViewControllerSub4IPAD>();
    if (page != 0) c->segmentedControlClicked(page);
    return c->generatorPage();
}

ohm::audio::NullStream* nullStream(FrequencyGeneratorViewController* g) {
    return dynamic_cast<ohm::audio::NullStream*>(g->generator().stream());
}

// One channel's last `n` samples seen at `hz`: their DFT term.
std::complex<double> termAt(const std::vector<float>& x, double hz, size_t n) {
    std::complex<double> acc;
    const size_t start = x.size() - n;
    for (size_t j = 0; j < n; ++j) acc += double(x[start + j]) * std::polar(1.0, -2 * kPi * hz * double(j) / 44100.0);
    return acc / double(n);
}
double phaseAt(const std::vector<float>& x, double hz, size_t n) { return std::arg(termAt(x, hz, n)); }

int shownPopovers(QWidget* window) {
    int n = 0;
    for (auto* p : window->findChildren<ohm::Popover*>())
        if (p->isPresented()) ++n;
    return n;
}

template <class T> T* contentOf(FrequencyGeneratorViewController* g, Pop kind) {
    ohm::Popover* p = g->popover(kind);
    return p ? dynamic_cast<T*>(p->content()) : nullptr;
}
}  // namespace

TEST(GeneratorPanels, EveryButtonOpensOnePopoverWithoutTouchingTheTone) {
    for (auto mode : {ScreenHarness::Mode::Mac, ScreenHarness::Mode::Touch}) {
        ManualClock clock;
        ScreenHarness h(mode);
        auto* g = openTone(h);
        EXPECT_EQ(g->headerLabel(1)->text(), "Frequency");
        EXPECT_EQ(g->headerLabel(2)->text(), "Frequency Settings");
        EXPECT_EQ(g->headerLabel(4)->text(), QString::fromUtf8("Presets ①"));
        ASSERT_NE(g->presetsView(), nullptr) << "the strip comes when the page shows";
        h.press(g->playPauseButton());
        nullStream(g)->pull(4410, 441);
        ASSERT_EQ(g->generator().channel(0).envelopeState.load(), 1);

        const struct {
            QPushButton* button;
            Pop kind;
        } cases[] = {{g->waveformButton(4), Pop::Notes},       {g->customPresetsButton(), Pop::Presets},
                     {g->phaseButton(), Pop::Phase},           {g->leftRightButton(1), Pop::Notice},
                     {g->finetuneButton(), Pop::Finetune},     {g->bpmButton(), Pop::Bpm}};
        for (const auto& c : cases) {
            ASSERT_NE(c.button, nullptr) << int(c.kind);
            h.press(c.button);
            // Once more, as the keyboard would (a mouse click there is a click outside).
            c.button->click();
            h.settle();
            ASSERT_NE(g->popover(c.kind), nullptr) << int(c.kind);
            EXPECT_TRUE(g->popover(c.kind)->isPresented()) << int(c.kind);
            EXPECT_EQ(shownPopovers(h.window()), 1) << "a second press shows no second popover " << int(c.kind);
            EXPECT_TRUE(g->isPlaying()) << int(c.kind);
            EXPECT_EQ(g->generator().channel(0).envelopeState.load(), 1) << "not restarted " << int(c.kind);
            g->popover(c.kind)->dismiss(false);
        }
        // The history stops the tone before it opens.
        h.press(g->historyButton());
        EXPECT_TRUE(g->popover(Pop::History)->isPresented());
        EXPECT_FALSE(g->isPlaying());

        // Leaving closes every popover and runs no timer of the page.
        g->bpmButton()->click();
        auto* c = static_cast<Calc6ViewControllerSub4IPAD*>(h.screen());
        c->segmentedControlClicked(4);
        h.settle();
        EXPECT_EQ(shownPopovers(h.window()), 0);
        EXPECT_FALSE(WYBPMButtonPopoverViewController::bpmPopoverIsOpen());
    }
}

TEST(GeneratorPanels, NotesAndPresetsPlayAndStoreTheirFrequency) {
    ManualClock clock;
    ScreenHarness h;
    auto* g = openTone(h);
    h.press(g->waveformButton(4));
    auto* notes = g->notesViewController();
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(store().integerForKey("QovAppSelectedWaveformIndex"), 0) << "the notes button selects the sine";
    h.press(notes->noteButton(57));  // A4 on the 440 Hz table
    EXPECT_TRUE(g->isPlaying());
    EXPECT_DOUBLE_EQ(g->generator().channel(0).frequency.load(), 440.0);
    EXPECT_EQ(h.storedText("QovTF_1_dVal"), "440");
    auto* s = nullStream(g);
    s->pull(8820, 441);
    EXPECT_GT(std::abs(termAt(s->channel(0), 440.0, 4410)), 20 * std::abs(termAt(s->channel(0), 1000.0, 4410)))
        << "the buffer holds 440 Hz";
    // The notes' own play/pause drives the page's.
    h.press(notes->playPauseButton());
    EXPECT_FALSE(g->isPlaying());
    h.press(notes->playPauseButton());
    EXPECT_TRUE(g->isPlaying());

    // Presets: a click plays; a damaged preset outside the range is shown red and stops.
    g->popover(Pop::Notes)->dismiss(false);
    g->presetsButtonPressed(PresetHelperQov::getSegmentValueForRow(0, 6));
    EXPECT_DOUBLE_EQ(g->generator().channel(0).frequency.load(), 1000.0);
    EXPECT_EQ(g->textField1()->text(), "1000.0");
    ASSERT_TRUE(PresetHelperQov::setPresetText(0, 7, "99999"));
    g->presetsView()->updateContent();
    emit g->presetsView()->row(0)->valueChanged(7);
    EXPECT_FALSE(g->isPlaying());
    EXPECT_TRUE(SinglePage::isMarkedWarning(g->textField1()));
    EXPECT_TRUE(g->outOfRangeLabel()->isVisibleTo(g));
    EXPECT_FALSE(ohm::PageKit::fadedOut(g->outOfRangeLabel()));
    EXPECT_DOUBLE_EQ(g->generator().channel(0).frequency.load(), 1000.0) << "never played";

    // The editor's reset reaches the strip.
    h.press(g->customPresetsButton());
    auto* editor = contentOf<WYPresetButtonPopoverViewController>(g, Pop::Presets);
    ASSERT_NE(editor, nullptr);
    editor->changePresetsToDefault();
    EXPECT_FLOAT_EQ(PresetHelperQov::getSegmentValueForRow(0, 7), 2000.0f);
    // The strip's set names the heading.
    g->presetsView()->rightButtonPressed();
    h.settle();
    ScreenTimer::advance(600);
    EXPECT_EQ(g->headerLabel(4)->text(), QString::fromUtf8("Presets ②"));
}

// The limits popover's field and the presets editor's have the input look of
// a field in a popover (black on white in either appearance), and keep its
// frame marked out of range and once the mark goes.
TEST(GeneratorPanels, PopoverFieldsKeepTheirInputFrame) {
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        ScreenHarness h;
        store().setBool(dark, "UseDarkMode");
        QovInit::initializeAtStart();
        auto* g = openTone(h);
        QLineEdit drawn;
        CustomView::setInputFieldMode(&drawn, true);
        const auto check = [&](ohm::TextField* f) {
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->frameSheet(), drawn.styleSheet());
            EXPECT_EQ(f->palette().color(QPalette::Base), QColor(Qt::white));
            h.clear(f);
            h.type(f, "25000");
            EXPECT_TRUE(SinglePage::isMarkedWarning(f));
            EXPECT_EQ(f->frameSheet(), drawn.styleSheet());
            h.clear(f);
            h.type(f, "440");
            EXPECT_FALSE(SinglePage::isMarkedWarning(f));
            EXPECT_EQ(f->frameSheet(), drawn.styleSheet());
            EXPECT_EQ(f->palette().color(QPalette::Text), QColor(Qt::black));
        };
        h.press(g->maxFrequencyButton());
        ASSERT_NE(g->limitsPopover(), nullptr);
        SCOPED_TRACE("limits");
        check(g->limitsPopover()->content()->findChild<ohm::TextField*>("limitsField"));
        g->limitsPopover()->dismiss(false);
        h.settle();
        h.press(g->customPresetsButton());
        auto* editor = contentOf<WYPresetButtonPopoverViewController>(g, Pop::Presets);
        ASSERT_NE(editor, nullptr);
        SCOPED_TRACE("presets");
        check(editor->findChild<ohm::TextField*>("presetsEditorField"));
    }
    store().setBool(false, "UseDarkMode");
}

TEST(GeneratorPanels, PhaseReachesTheEngineAndTheButton) {
    ManualClock clock;
    ScreenHarness h;
    auto* g = openTone(h);
    const QString accentSheet = g->phaseButton()->styleSheet();
    h.press(g->playPauseButton());
    h.press(g->phaseButton());
    auto* ph = contentOf<WYPhaseButtonPopoverViewController>(g, Pop::Phase);
    ASSERT_NE(ph, nullptr);
    EXPECT_TRUE(WYPhaseButtonPopoverViewController::phasePopoverIsOpen());
    h.press(ph->presetButton(1, 90));
    EXPECT_NEAR(g->generator().channel(0).phaseOffset.load(), kPi / 2, 1e-6);
    EXPECT_NEAR(store().doubleForKey("RightPhaseSliderValue"), kPi / 2, 1e-6);
    EXPECT_TRUE(g->phaseButton()->styleSheet().contains("255, 59, 48"));
    auto* s = nullStream(g);
    s->pull(8820, 441);
    double d = phaseAt(s->channel(0), 1000, 4410) - phaseAt(s->channel(1), 1000, 4410);
    d = std::remainder(d, 2 * kPi);
    EXPECT_NEAR(std::fabs(d), kPi / 2, 0.02) << "the two outputs lie a quarter period apart";

    // The stepper holds at the ends, yet stores and reports.
    h.press(ph->presetButton(0, 180));
    emit ph->stepper(0)->valueChanged(1);
    EXPECT_EQ(ph->readOut(0)->text(), QString::fromUtf8("180°"));
    emit ph->stepper(0)->valueChanged(0);
    EXPECT_EQ(ph->readOut(0)->text(), QString::fromUtf8("179°"));
    EXPECT_NEAR(g->generator().channel(0).phaseOffset.load(), kPi / 2 - 179 * kPi / 180, 1e-6);

    // The preview glides, then its frame timer stops.
    EXPECT_TRUE(ph->preview(0)->isAnimating());
    ScreenTimer::advance(400);
    EXPECT_FALSE(ph->preview(0)->isAnimating());
    EXPECT_NEAR(ph->preview(0)->phase(), 179 * kPi / 180, 1e-6);

    h.press(ph->resetButton());
    EXPECT_EQ(g->generator().channel(0).phaseOffset.load(), 0.0);
    EXPECT_EQ(g->phaseButton()->styleSheet(), accentSheet);
    h.press(ph->presetButton(0, -90));
    auto* again = static_cast<Calc6ViewControllerSub4IPAD*>(h.restart())->generatorPage();
    EXPECT_NEAR(store().doubleForKey("LeftPhaseSliderValue"), -kPi / 2, 1e-6);
    h.press(again->playPauseButton());
    EXPECT_NEAR(again->generator().channel(0).phaseOffset.load(), kPi / 2, 1e-6) << "the phase survives a restart";
}

TEST(GeneratorPanels, NoticesCloseOnTimeAndTheBalanceReachesTheEngine) {
    ManualClock clock;
    ScreenHarness h;
    auto* g = openTone(h);
    h.press(g->leftRightButton(2));
    auto* n = contentOf<WYNotificationPopoverViewController>(g, Pop::Notice);
    ASSERT_NE(n, nullptr);
    ScreenTimer::advance(2400);
    EXPECT_TRUE(g->popover(Pop::Notice)->isPresented());
    ScreenTimer::advance(200);
    EXPECT_EQ(g->popover(Pop::Notice), nullptr) << "closed after 2.5 s";

    h.press(g->leftRightButton(0));
    n = contentOf<WYNotificationPopoverViewController>(g, Pop::Notice);
    n->balanceSliderChanged(0.03f);  // snaps to the centre
    EXPECT_FLOAT_EQ(float(g->generator().balance.load()), 0.0f);
    n->balanceSliderChanged(-0.6f);
    EXPECT_FLOAT_EQ(float(g->generator().balance.load()), -0.6f);
    EXPECT_TRUE(g->leftRightButton(0)->isChecked());
    n->balanceSliderChanged(-1.0f);
    EXPECT_TRUE(g->leftRightButton(1)->isChecked()) << "full left marks the left button";
    ScreenTimer::advance(10000);
    EXPECT_TRUE(g->popover(Pop::Notice)->isPresented()) << "a touched notice stays";

    auto* c = static_cast<Calc6ViewControllerSub4IPAD*>(h.screen());
    c->segmentedControlClicked(1);
    h.settle();
    auto* sweep = c->generatorPage();
    EXPECT_EQ(sweep->headerLabel(3)->text(), "Sweep Settings");
    h.press(sweep->repeatButton());
    ASSERT_NE(sweep->popover(Pop::Notice), nullptr);
    ScreenTimer::advance(1400);
    EXPECT_TRUE(sweep->popover(Pop::Notice)->isPresented());
    ScreenTimer::advance(200);
    EXPECT_EQ(sweep->popover(Pop::Notice), nullptr) << "the repeat notice closes after 1.5 s";
}

TEST(GeneratorPanels, FineTuneHoldRepeatsAndStops) {
    ManualClock clock;
    ScreenHarness h;
    auto* g = openTone(h);
    store().setDouble(0.5, "AmplitudeSlider");
    store().setFloat(1.0f, "JupRemotePlayStepSize");
    store().setFloat(1.0f, "JupRemotePlayFrequencyStepSize");
    store().setInteger(0, "JupRemotePlayPercentOrdBConfig");
    h.press(g->playPauseButton());
    h.press(g->finetuneButton());
    auto* f = g->finetuneViewController();
    ASSERT_NE(f, nullptr);
    h.press(f->button('a', 1));
    EXPECT_NEAR(g->generator().channel(0).amplitude.load(), 0.51, 1e-6);
    EXPECT_NEAR(store().doubleForKey("AmplitudeSlider"), 0.51, 1e-6);

    const double f0 = g->generator().channel(0).frequency.load();
    QTest::mousePress(f->button('f', 1), Qt::LeftButton);
    EXPECT_TRUE(f->repeat('f')->isActive());
    ScreenTimer::advance(1000);
    const double held = g->generator().channel(0).frequency.load();
    EXPECT_GE(held, f0 + 3.0) << "holding repeats the step";
    EXPECT_EQ(h.storedDouble("QovTF_1_rVal"), held);
    QTest::mouseRelease(f->button('f', 1), Qt::LeftButton);
    EXPECT_FALSE(f->repeat('f')->isActive());

    QTest::mousePress(f->button('v', 0), Qt::LeftButton);
    EXPECT_TRUE(f->repeat('v')->isActive());
    const float gain = float(g->generator().outputGain.load());
    ScreenTimer::advance(300);
    EXPECT_LT(float(g->generator().outputGain.load()), gain) << "the gain row steps the engine's output gain";
    f->settingsButtonTouchUpInside();
    ASSERT_NE(f->settingsPanel(), nullptr);
    // Leaving with a hold and the step settings open: nothing stays behind.
    static_cast<Calc6ViewControllerSub4IPAD*>(h.screen())->segmentedControlClicked(4);
    h.settle();
    EXPECT_EQ(shownPopovers(h.window()), 0);
    EXPECT_EQ(ScreenTimer::activeCount(), 0);
}

TEST(GeneratorPanels, BpmGatePulsesWhilePlayingAndStopsOnPauseAndLeave) {
    ManualClock clock;
    ScreenHarness h;
    store().setInteger(60, "QovAppBMPIntegerValue");
    BpmGate::bpmGatePhase() = 0;
    auto* g = openTone(h);
    EXPECT_EQ(g->bpmStateLabelMain()->text(), "OFF");
    h.press(g->bpmButton());
    auto* b = contentOf<WYBPMButtonPopoverViewController>(g, Pop::Bpm);
    ASSERT_NE(b, nullptr);
    b->gateSwitch()->setOn(true);
    b->toggleBPMSwitch();
    EXPECT_TRUE(store().boolForKey("QovAppBPMSwitch"));
    EXPECT_EQ(g->bpmStateLabelMain()->text(), "60 BPM");
    g->popover(Pop::Bpm)->dismiss(false);
    h.press(g->playPauseButton());
    EXPECT_TRUE(g->bpmGate()->isPending());
    EXPECT_EQ(g->bpmGate()->pendingIntervalMs(), 500);
    auto& ch = g->generator().channel(0);
    ScreenTimer::advance(500);
    EXPECT_NE(ch.envelopeState.load(), 2) << "on for the first second";
    ScreenTimer::advance(500);
    EXPECT_EQ(ch.envelopeState.load(), 2) << "then off for half a beat";
    ScreenTimer::advance(500);
    EXPECT_EQ(ch.envelopeState.load(), 0);
    h.press(g->playPauseButton());
    EXPECT_FALSE(g->bpmGate()->isPending()) << "pause ends the chain";
    h.press(g->playPauseButton());
    EXPECT_TRUE(g->bpmGate()->isPending());
    static_cast<Calc6ViewControllerSub4IPAD*>(h.screen())->segmentedControlClicked(4);
    h.settle();
    EXPECT_EQ(ScreenTimer::activeCount(), 0) << "leaving ends the chain and every timer";
}

TEST(GeneratorPanels, HistoryWrittenByPlayingReplayedDeletedCleared) {
    ManualClock clock;
    ScreenHarness h;
    auto* g = openTone(h);
    GeneratorHistory::clear(0);
    h.press(g->playPauseButton());
    ASSERT_EQ(GeneratorHistory::load(0).size(), 1u);
    g->presetsButtonPressed(440.0f);
    EXPECT_EQ(GeneratorHistory::load(0).size(), 1u) << "saves within 2 s fold into one";
    EXPECT_EQ(GeneratorHistory::load(0)[0].fields.at("Frequency").toDouble(), 440.0);

    h.clear(g->textField1());
    h.type(g->textField1(), "1234");
    h.press(g->historyButton());
    EXPECT_FALSE(g->isPlaying());
    auto* pop = contentOf<WYHistoryPopoverViewController>(g, Pop::History);
    ASSERT_NE(pop, nullptr);
    ASSERT_EQ(pop->tableView()->numberOfRows(), 1);
    emit pop->tableView()->didSelectRow(0);
    h.settle();
    EXPECT_TRUE(g->isPlaying()) << "a click replays the entry";
    EXPECT_DOUBLE_EQ(g->generator().channel(0).frequency.load(), 440.0);
    EXPECT_EQ(g->textField1()->text(), "440");
    EXPECT_EQ(g->popover(Pop::History), nullptr) << "the replay closes the history";
    EXPECT_EQ(GeneratorHistory::load(0).size(), 1u) << "a replay writes no entry of its own";

    h.press(g->historyButton());
    pop = contentOf<WYHistoryPopoverViewController>(g, Pop::History);
    emit pop->tableView()->actionTriggered(0, 0);
    EXPECT_TRUE(GeneratorHistory::load(0).empty());
    g->playPauseButton()->click();  // a mouse click there would only close the history
    ASSERT_EQ(GeneratorHistory::load(0).size(), 1u);
    g->historyButton()->click();
    pop = contentOf<WYHistoryPopoverViewController>(g, Pop::History);
    ohm::Alert* alert = pop->clearHistoryButtonPressed();
    alert->button(0)->click();
    EXPECT_TRUE(GeneratorHistory::load(0).empty());
    EXPECT_TRUE(pop->showsEmptyState());
}
