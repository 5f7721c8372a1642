// The saved configurations through the harness on the null output: saved on
// pages 0-3, listed per page with the others counted, played and stopped
// (the record's frequency in the rendered buffer), dragged, dropped on the
// bin, deleted all, and damaged lists that still open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

#include "ContractChecks.h"
#include "PageTestSupport.h"
#include "ScreenHarness.h"
#include "TestClock.h"
#include "audio/engine/AudioOutput.h"
#include "audio/engine/ToneGenerator.h"
#include "audio/generator/FrequencyGeneratorViewController.h"
#include "audio/generator/FunctionGeneratorContainer.h"
#include "audio/generator/GeneratorModel.h"
#include "audio/generator/extras/GeneratorRecords.h"
#include "audio/generator/pages/JupViewController.h"
#include "audio/generator/pages/PageStrings.h"
#include "audio/generator/pages/SequenceViewController.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TextField.h"

using ohm::ScreenTimer;
using ohm::test::ScreenHarness;

using namespace pagetest;

namespace {
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

SequenceViewController* listOf(ohm::Popover* p) { return p ? dynamic_cast<SequenceViewController*>(p->content()) : nullptr; }


void sendMouse(QWidget* w, QEvent::Type t, QPoint global, Qt::MouseButtons held) {
    QMouseEvent e(t, w->mapFromGlobal(global), w->mapFromGlobal(global), global, Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
// A press on card `from` and a drag to `to` (global), then the release.
void drag(SequenceViewController* list, int from, QPoint to) {
    QWidget* card = list->card(from);
    const QPoint start = card->mapToGlobal(card->rect().center());
    sendMouse(card, QEvent::MouseButtonPress, start, Qt::LeftButton);
    sendMouse(card, QEvent::MouseMove, start + QPoint(30, 30), Qt::LeftButton);
    sendMouse(card, QEvent::MouseMove, to, Qt::LeftButton);
    sendMouse(card, QEvent::MouseButtonRelease, to, Qt::NoButton);
}
QPoint centreOf(QWidget* w) { return w->mapToGlobal(w->rect().center()); }
}  // namespace

TEST(SavedConfigurations, SavedOnEachPageListedThereWithTheOthersCounted) {
    ScreenHarness h;
    auto* c = openOn(h, 0);
    store().setString("880", "QovTF_1_dVal");
    c->segmentedControlClicked(0);
    h.press(c->generatorPage()->saveSequencesButton());
    auto* list = listOf(c->generatorPage()->sequencePopover());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->cardCount(), 1);
    EXPECT_TRUE(list->card(0)->mainText()->text().startsWith("880Hz\n")) << list->card(0)->mainText()->text().toStdString();
    EXPECT_EQ(list->card(0)->headerLabel()->text(), PageStrings::text("sineText"));
    EXPECT_TRUE(list->savedMessage()->isVisibleTo(list));
    EXPECT_EQ(list->savedMessage()->text(), "Configuration saved");
    EXPECT_EQ(PageStrings::text("configurationSavedText", "de"), "Konfiguration gespeichert");
    c->generatorPage()->sequencePopover()->dismiss(false);
    h.settle();
    h.press(c->generatorPage()->openSequencesButton());
    list = listOf(c->generatorPage()->sequencePopover());
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->savedMessage()->isVisibleTo(list)) << "opened, not saved: nothing to confirm";
    for (int page : {1, 2, 2, 3}) {
        c->segmentedControlClicked(page);
        if (page == 3) h.press(c->dualPage()->saveSequencesButton());
        else h.press(c->generatorPage()->saveSequencesButton());
    }
    EXPECT_EQ(SavedConfigurations::identifiers(), (std::vector<int64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(SavedConfigurations::identifiersOfKind(2), (std::vector<int64_t>{3, 4}));
    auto* dual = listOf(c->dualPage()->sequencePopover());
    ASSERT_EQ(dual->cardCount(), 1);
    EXPECT_EQ(dual->card(0)->headerLabel()->text(), PageStrings::text("dualToneText"));
    EXPECT_TRUE(dual->card(0)->mainText()->text().startsWith("L 440Hz, ")) << dual->card(0)->mainText()->text().toStdString();
    const QString info = dual->infoText()->text();
    EXPECT_TRUE(info.contains("<b>4 " + PageStrings::text("savedAdditionalText")));
    EXPECT_TRUE(info.contains("2 " + PageStrings::text("noiseText") + " " + PageStrings::text("configurationsText")));
    EXPECT_TRUE(info.contains("1 " + PageStrings::text("sweepText") + " " + PageStrings::text("configurationText")));

    // A page without a card of its own says so first.
    store().setInteger(0, "FuncGenTabBarSetting");
    SavedConfigurations::removeAllOfKind(0);
    c->segmentedControlClicked(0);
    h.press(c->generatorPage()->openSequencesButton());
    auto* empty = listOf(c->generatorPage()->sequencePopover());
    EXPECT_EQ(empty->cardCount(), 0);
    EXPECT_TRUE(empty->infoText()->text().startsWith(PageStrings::text("noSavedConfigurationsText").toHtmlEscaped()));
}

TEST(SavedConfigurations, AClickPlaysTheRecordASecondStopsAndClosingStops) {
    ohm::test::ManualClock clock;
    for (auto mode : {ScreenHarness::Mode::Mac, ScreenHarness::Mode::Touch}) {
        ScreenHarness h(mode);
        auto* c = openOn(h, 0);
        auto* g = c->generatorPage();
        h.clear(g->textField1());
        h.type(g->textField1(), "2000");
        h.press(g->saveSequencesButton());
        g->sequencePopover()->dismiss(false);  // a click outside a popover only closes it
        h.clear(g->textField1());
        h.type(g->textField1(), "500");
        h.press(g->openSequencesButton());
        auto* list = listOf(g->sequencePopover());
        ASSERT_EQ(list->cardCount(), 1);
        list->tapCard(0);
        EXPECT_TRUE(g->isPlaying());
        EXPECT_TRUE(list->playState());
        EXPECT_FALSE(list->card(0)->playSymbol()->isHidden());
        auto* s = dynamic_cast<ohm::audio::NullStream*>(g->generator().stream());
        ASSERT_NE(s, nullptr);
        s->pull(16384);
        EXPECT_NEAR(peak(s->channel(0)), 2000, 11) << "the record's frequency sounds, not the field's";
        EXPECT_EQ(g->textField1()->text(), "2000");
        list->tapCard(0);
        EXPECT_FALSE(g->isPlaying());
        EXPECT_TRUE(list->card(0)->playSymbol()->isHidden());
        list->tapCard(0);
        ASSERT_TRUE(g->isPlaying());
        g->sequencePopover()->dismiss(false);
        EXPECT_FALSE(g->isPlaying()) << "closing the list stops its record";
        ScreenTimer::advance(300);
        EXPECT_FALSE(g->generator().getPlayState());
    }
}

TEST(SavedConfigurations, DragMovesBinAsksDeleteAllAsks) {
    ScreenHarness h;
    auto* c = openOn(h, 0);
    for (int i = 0; i < 4; ++i) SaveToSequenceViewController::save();
    c->segmentedControlClicked(2);
    SaveToSequenceViewController::save();  // 5, a noise record
    c->segmentedControlClicked(0);
    h.press(c->generatorPage()->openSequencesButton());
    auto* list = listOf(c->generatorPage()->sequencePopover());
    ASSERT_EQ(list->cardCount(), 4);
    h.settle();
    // No bin until a card is dragged; then it slides in at the top right of
    // the cards, and it goes once the card is dropped.
    const auto binShown = [list] { auto* bin = qobject_cast<QLabel*>(list->trashArea());
        return bin && bin->isVisibleTo(list) && !bin->pixmap().isNull(); };
    EXPECT_FALSE(binShown());
    QWidget* first = list->card(0);
    sendMouse(first, QEvent::MouseButtonPress, centreOf(first), Qt::LeftButton);
    sendMouse(first, QEvent::MouseMove, centreOf(first) + QPoint(30, 30), Qt::LeftButton);
    EXPECT_TRUE(binShown());
    const int startY = list->trashArea()->y();
    ohm::test::runFor(600);
    EXPECT_GT(list->trashArea()->y(), startY) << "it slides down into place";
    EXPECT_GT(list->trashArea()->x(), list->width() * 2 / 3) << "at the right";
    EXPECT_LT(list->trashArea()->mapTo(list, QPoint()).y(), list->card(0)->mapTo(list, QPoint()).y() + 40)
        << "by the cards' top";
    sendMouse(first, QEvent::MouseMove, centreOf(list->card(2)), Qt::LeftButton);
    sendMouse(first, QEvent::MouseButtonRelease, centreOf(list->card(2)), Qt::NoButton);
    ohm::test::runFor(600);
    EXPECT_FALSE(binShown());
    EXPECT_EQ(SavedConfigurations::identifiers(), (std::vector<int64_t>{2, 3, 1, 4, 5}));
    EXPECT_EQ(list->orderArrayFiltered(), (std::vector<int64_t>{2, 3, 1, 4}));
    drag(list, 1, centreOf(list->card(1)));
    EXPECT_EQ(SavedConfigurations::identifiers(), (std::vector<int64_t>{2, 3, 1, 4, 5})) << "its own place stores nothing";

    // A reorder over the first row does not delete; a drop on the bin asks first.
    drag(list, 3, centreOf(list->card(0)) - QPoint(0, list->card(0)->height() / 3));
    EXPECT_EQ(SavedConfigurations::identifiers(), (std::vector<int64_t>{4, 2, 3, 1, 5}));
    EXPECT_EQ(list->lastAlert(), nullptr);
    QWidget* card = list->card(0);
    const QPoint start = centreOf(card);
    sendMouse(card, QEvent::MouseButtonPress, start, Qt::LeftButton);
    sendMouse(card, QEvent::MouseMove, start + QPoint(20, 20), Qt::LeftButton);
    ASSERT_TRUE(list->isDragging());
    const QPoint bin = centreOf(list->trashArea());
    sendMouse(card, QEvent::MouseMove, bin, Qt::LeftButton);
    EXPECT_TRUE(list->confirmDelete());
    sendMouse(card, QEvent::MouseButtonRelease, bin, Qt::NoButton);
    ASSERT_NE(list->lastAlert(), nullptr);
    list->lastAlert()->button(0)->click();  // cancel
    EXPECT_EQ(SavedConfigurations::identifiers().size(), 5u);
    drag(list, 0, centreOf(list->trashArea()));
    list->lastAlert()->button(1)->click();
    EXPECT_EQ(SavedConfigurations::identifiers(), (std::vector<int64_t>{2, 3, 1, 5}));
    EXPECT_TRUE(store().hasObject("4Type")) << "a removed record's fields stay";

    ohm::Alert* all = list->deleteConfigurationAction();
    all->button(0)->click();
    EXPECT_EQ(list->cardCount(), 3);
    list->deleteConfigurationAction()->button(1)->click();
    EXPECT_EQ(list->cardCount(), 0);
    EXPECT_EQ(SavedConfigurations::identifiers(), (std::vector<int64_t>{5})) << "the other pages keep theirs";
}

TEST(SavedConfigurations, SteppedSweepCardLastsAsItsPanelSays) {
    ScreenHarness h;
    auto* c = openOn(h, 1);
    store().setDouble(100, "CalcStartSweepFrequency");
    store().setDouble(1000, "CalcStopSweepFrequency");
    store().setInteger(0, "frequencyOrVolumeSweepSegmentedControlIndex");
    store().setInteger(1, "fixOrVariableSweepSegmentedControlIndex");
    store().setFloat(100, "ExtendedSweepTextField1");
    store().setFloat(0.5f, "ExtendedSweepTextField2");
    store().setBool(false, "repeatIsOn");
    c->segmentedControlClicked(1);
    h.press(c->generatorPage()->saveSequencesButton());
    auto* list = listOf(c->generatorPage()->sequencePopover());
    ASSERT_EQ(list->cardCount(), 1);
    const QStringList lines = list->card(0)->mainText()->text().split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "100Hz-1kHz");
    EXPECT_TRUE(lines[2].startsWith("5.0s, ")) << lines[2].toStdString();
    // Repeat and step in words every font here draws.
    EXPECT_TRUE(lines[2].endsWith(", Repeat OFF")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith("Step 100Hz every ")) << lines[3].toStdString();
    EXPECT_TRUE(ohm::test::contract::glyphProblems(*list).empty());
    EXPECT_EQ(list->card(0)->headerLabel()->text(), PageStrings::text("varSweepText"));
}

TEST(SavedConfigurations, DamagedListsStillOpenAtOnce) {
    ScreenHarness h;
    auto* c = openOn(h, 0);
    ohm::Array ids;
    for (const char* t : {"1", "x", "-3", "1", "2", "3", ""}) ids.emplace_back(std::string(t));
    store().setObject(ohm::Value(std::move(ids)), "NumberOfSequences");
    store().setInteger(0, "1Type");
    store().setInteger(9, "2Type");            // no page of this system
    store().setString("zero", "3Type");        // no number
    store().setString("abc", "1Frequency");    // no frequency
    h.press(c->generatorPage()->openSequencesButton());
    auto* list = listOf(c->generatorPage()->sequencePopover());
    EXPECT_EQ(list->orderArray(), (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(list->cardCount(), 1);
    list->tapCard(0);
    EXPECT_FALSE(c->generatorPage()->generator().channel(0).frequency.load() == 0.0) << "never asks for 0 Hz";
    list->tapCard(0);

    // A thousand records over all pages.
    ohm::Array many;
    {
        ohm::BatchWrite batch(store());
        for (int i = 1; i <= 1000; ++i) {
            many.emplace_back(std::to_string(i));
            store().setInteger(i % 4, std::to_string(i) + "Type");
            store().setString("440", std::to_string(i) + "Frequency");
        }
        store().setObject(ohm::Value(std::move(many)), "NumberOfSequences");
    }
    c->generatorPage()->sequencePopover()->dismiss(false);
    h.press(c->generatorPage()->openSequencesButton());
    list = listOf(c->generatorPage()->sequencePopover());
    EXPECT_EQ(list->cardCount(), 250);
    EXPECT_TRUE(list->infoText()->text().contains("750"));
}

// An identifier given out again never carries an older record's fields into a replay.
TEST(SavedConfigurations, AReusedIdentifierStartsClean) {
    ScreenHarness h;
    auto* c = openOn(h, 1);
    store().setBool(true, "1bpmStateKey");  // left by a tone record 1 that was removed
    store().setDouble(1.0, "1PhaseR");
    store().setInteger(7, "OverallStoredSequences");
    store().setBool(true, "QovAppBPMSwitch");
    c->segmentedControlClicked(1);
    h.press(c->generatorPage()->saveSequencesButton());
    EXPECT_EQ(SavedConfigurations::identifiers(), (std::vector<int64_t>{1}));
    EXPECT_FALSE(store().hasObject("1bpmStateKey"));
    auto* list = listOf(c->generatorPage()->sequencePopover());
    list->tapCard(0);
    EXPECT_TRUE(c->generatorPage()->isPlaying());
    EXPECT_FALSE(store().boolForKey("QovAppBPMSwitch")) << "a sweep record holds no gate";
    EXPECT_EQ(store().doubleForKey("RightPhaseSliderValue"), 0.0);
    list->tapCard(0);
}
