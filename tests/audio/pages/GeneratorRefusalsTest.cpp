// Values out of range on the tone page's step settings and BPM popover: the
// refusal is told, and the last valid value stays in the field, the store
// and the next opening.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "PageTestSupport.h"
#include "ScreenHarness.h"
#include "audio/generator/FrequencyGeneratorViewController.h"
#include "audio/generator/extras/BpmPopover.h"
#include "audio/generator/extras/FineTunePanels.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TextField.h"

using ohm::test::ScreenHarness;
using Pop = FrequencyGeneratorViewController::Pop;

namespace {
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

template <class T> T* contentOf(FrequencyGeneratorViewController* g, Pop kind) {
    ohm::Popover* p = g->popover(kind);
    return p ? dynamic_cast<T*>(p->content()) : nullptr;
}

FineTuneSettingsControlViewController* openSteps(ScreenHarness& h, FrequencyGeneratorViewController* g) {
    if (!g->popover(Pop::Finetune) || !g->popover(Pop::Finetune)->isPresented()) h.press(g->finetuneButton());
    auto* board = contentOf<FinetuneControlViewController>(g, Pop::Finetune);
    if (!board) return nullptr;
    board->settingsButtonTouchUpInside();
    h.settle();
    return board->settingsPanel();
}

WYBPMButtonPopoverViewController* openBpm(ScreenHarness& h, FrequencyGeneratorViewController* g) {
    h.press(g->bpmButton());
    return contentOf<WYBPMButtonPopoverViewController>(g, Pop::Bpm);
}

// Typed whole, then Return: the message it raised, or empty.
QString typeAndReturn(ScreenHarness& h, QWidget* owner, ohm::TextField* f, const QString& t) {
    h.tap(f);
    h.clear(f);
    h.type(f, t);
    QTest::keyClick(f, Qt::Key_Return);
    h.settle();
    auto* a = owner->findChild<ohm::Alert*>();
    if (!a) return {};
    QString said;
    for (QLabel* l : a->findChildren<QLabel*>()) said += l->text() + "|";
    a->button(0)->click();
    h.settle();
    return said;
}
}  // namespace

TEST(GeneratorRefusals, StepsOutOfRangeAreToldAndTheLastValidStays) {
    struct Case {
        bool level;
        const char* typed;
        const char* range;
    } cases[] = {{false, "500", "> 0; <= 100"}, {true, "0", "> 0; <= 10"}, {true, "11", "> 0; <= 10"}};
    for (const Case& c : cases) {
        ohm::test::ManualClock clock;
        ScreenHarness h;
        auto* g = pagetest::openOn(h, 0)->generatorPage();
        store().setFloat(2.5f, "JupRemotePlayStepSize");  // after the first-run defaults
        store().setFloat(7.0f, "JupRemotePlayFrequencyStepSize");
        auto* s = openSteps(h, g);
        ASSERT_NE(s, nullptr) << c.typed;
        ohm::TextField* f = c.level ? s->levelStepField() : s->frequencyStepField();
        const char* key = c.level ? "JupRemotePlayStepSize" : "JupRemotePlayFrequencyStepSize";
        const QString kept = c.level ? "2.5" : "7";
        const QString said = typeAndReturn(h, s, f, c.typed);
        EXPECT_TRUE(said.contains("Out of range") && said.contains(c.range)) << c.typed << ": " << said.toStdString();
        EXPECT_EQ(f->text(), kept) << c.typed;
        EXPECT_FLOAT_EQ(store().floatForKey(key), kept.toFloat()) << c.typed;
        // Typed again and closed without Return: kept too, and the next opening shows it.
        h.clear(f);
        h.type(f, c.typed);
        g->popover(Pop::Finetune)->dismiss(false);
        h.settle();
        s = openSteps(h, g);
        ASSERT_NE(s, nullptr) << c.typed;
        EXPECT_EQ((c.level ? s->levelStepField() : s->frequencyStepField())->text(), kept) << c.typed;
        EXPECT_FLOAT_EQ(store().floatForKey(key), kept.toFloat()) << c.typed;
    }
}

TEST(GeneratorRefusals, TempoOutOfRangeIsToldAndPlusStepsFromTheLastValid) {
    for (const char* typed : {"900", "0"}) {
        ohm::test::ManualClock clock;
        ScreenHarness h;
        auto* g = pagetest::openOn(h, 0)->generatorPage();
        store().setInteger(60, "QovAppBMPIntegerValue");
        store().setBool(true, "QovAppBPMSwitch");
        auto* b = openBpm(h, g);
        ASSERT_NE(b, nullptr);
        const QString said = typeAndReturn(h, b, b->textField(), typed);
        EXPECT_TRUE(said.contains("Out of range") && said.contains("1 - 600")) << typed << ": " << said.toStdString();
        EXPECT_EQ(b->textField()->text(), "60") << typed;
        EXPECT_EQ(store().integerForKey("QovAppBMPIntegerValue"), 60) << typed;
        h.press(b->findChild<QPushButton*>("bpmPlusButton"));
        EXPECT_EQ(b->textField()->text(), "61") << typed;
        EXPECT_EQ(g->bpmStateLabelMain()->text(), "61 BPM") << typed;
        h.clear(b->textField());
        h.type(b->textField(), typed);
        g->popover(Pop::Bpm)->dismiss(false);
        h.settle();
        b = openBpm(h, g);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->textField()->text(), "61") << typed;
        EXPECT_EQ(store().integerForKey("QovAppBMPIntegerValue"), 61) << typed;
    }
}
