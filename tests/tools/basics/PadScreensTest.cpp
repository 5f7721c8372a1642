#include <gtest/gtest.h>

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>

#include <string>

#include "LayoutRequests.h"
#include "ScreenHarness.h"
#include "platform/ui/PageKit.h"
#include "core/services/RetrieveStorageString.h"
#include "platform/foundation/AppState.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/TextField.h"
#include "tools/basics/attenuators/PadScreens.h"

using ohm::test::ScreenHarness;

namespace {

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

template <class S> ohm::ViewController* make() { return new S(); }

void typeInto(ScreenHarness& h, ohm::TextField* f, const QString& text) {
    h.clear(f);
    if (!text.isEmpty()) h.type(f, text);
}

void expectTexts(CalculatorScreen* s, const std::vector<const char*>& results, const std::vector<const char*>& labels) {
    for (size_t t = 0; t < results.size(); ++t)
        EXPECT_EQ(s->resultTextField(int(t))->text(), results[t]) << s->prefix().toStdString() << " result " << t;
    for (size_t tag = 0; tag < labels.size(); ++tag)
        EXPECT_EQ(s->rLabel(int(tag))->text(), QString::fromUtf8(labels[tag])) << s->prefix().toStdString() << " label " << tag;
}

}  // namespace

TEST(PadScreens, ExamplesOfTheDesignedPads) {
    struct Case { std::function<ohm::ViewController*()> make; std::vector<const char*> results, labels; };
    const Case cases[] = {
        {make<Calc1ViewControllerSub7aIPAD>, {"64.14", "12.37", "38.64"}, {"64.14 Ω", "12.37 Ω", "38.64 Ω"}},
        {make<Calc1ViewControllerSub8aIPAD>, {"97.05", "303.12", "58.46"}, {"97.05 Ω", "303.12 Ω", "58.46 Ω"}},
        {make<Calc1ViewControllerSub7bIPAD>, {"61.36", "15.15"}, {"61.36 Ω", "15.15 Ω", "61.36 Ω"}},
        {make<Calc1ViewControllerSub8bIPAD>, {"91.67", "371.25"}, {"91.67 Ω", "371.25 Ω", "91.67 Ω"}},
    };
    for (const auto& c : cases) {
        ScreenHarness h;
        auto* s = static_cast<PadDesignScreen*>(h.openWith(c.make));
        expectTexts(s, c.results, c.labels);
        EXPECT_EQ(s->hint(), "");
        EXPECT_EQ(s->resultUnitButton(0)->text(), "Ω");
    }
}

TEST(PadScreens, LossesThePadCannotGiveShowAHintAndNoResults) {
    ohm::AppState::setLanguageCode("en");
    struct Case { std::function<ohm::ViewController*()> make; int field; const char* text; const char* hint; };
    const char* least = "These impedances need an attenuation above the least loss of 5.72 dB.";
    const Case cases[] = {
        // 75 Ω to 50 Ω at 3 dB: the T's output arm would be -23.35 Ω.
        {make<Calc1ViewControllerSub7aIPAD>, 3, "3", least},
        {make<Calc1ViewControllerSub8aIPAD>, 3, "5.7", least},
        {make<Calc1ViewControllerSub7aIPAD>, 3, "", least},
        {make<Calc1ViewControllerSub8aIPAD>, 2, "", "Enter impedances above 0 Ω."},
        {make<Calc1ViewControllerSub7bIPAD>, 2, "", "Enter an attenuation above 0 dB."},
        {make<Calc1ViewControllerSub8bIPAD>, 2, "0", "Enter an attenuation above 0 dB."},
        {make<Calc1ViewControllerSub8bIPAD>, 1, "", "Enter an impedance above 0 Ω."},
    };
    for (const auto& c : cases) {
        ScreenHarness h;
        auto* s = static_cast<PadDesignScreen*>(h.openWith(c.make));
        typeInto(h, s->textField(c.field), c.text);
        EXPECT_EQ(s->hint(), QString::fromUtf8(c.hint)) << s->prefix().toStdString() << " " << c.text;
        EXPECT_TRUE(s->hintLabel()->isVisibleTo(s));
        for (int t = 0; t < s->numberOfTextFields(); ++t)
            EXPECT_EQ(s->resultTextField(t)->text(), "") << s->prefix().toStdString() << " " << t;
        for (int tag = 0; tag < 3; ++tag) EXPECT_EQ(s->rLabel(tag)->text(), "");
        // Back to a loss the pad can give.
        typeInto(h, s->textField(c.field), c.field == 3 || (c.field == 2 && s->numberOfTextFields() == 2) ? "20" : "50");
        EXPECT_EQ(s->hint(), "");
        EXPECT_TRUE(ohm::PageKit::fadedOut(s->hintLabel()));  // where it stood
        EXPECT_FALSE(s->resultTextField(0)->text().isEmpty());
    }
    ohm::AppState::setLanguageCode("de");
    ScreenHarness h;
    auto* s = static_cast<PadDesignScreen*>(h.openWith(make<Calc1ViewControllerSub7aIPAD>));
    typeInto(h, s->textField(3), "3");
    EXPECT_EQ(s->hint(), QString::fromUtf8("Diese Impedanzen brauchen eine Dämpfung über der Mindestdämpfung von 5.72 dB."));
    ohm::AppState::setLanguageCode("en");
}

// Once shown, the hint keeps its place when it goes: shown and hidden on
// alternate keys, it laid the page out on each.
TEST(PadScreens, AShownHintStandsBelowTheResultsAndKeepsItsPlace) {
    ohm::AppState::setLanguageCode("en");
    ScreenHarness h;
    auto* s = static_cast<PadDesignScreen*>(h.openWith(make<Calc1ViewControllerSub7aIPAD>));
    h.settle();
    QWidget* page = s->findChild<QScrollArea*>()->widget();
    const QSize without = page->layout()->sizeHint();
    typeInto(h, s->textField(3), "3");
    h.settle();
    QLabel* hint = s->hintLabel();
    const QRect at(hint->mapTo(page, QPoint(0, 0)), hint->size());
    const QWidget* last = s->resultTextField(2);
    EXPECT_GT(at.top(), last->mapTo(page, QPoint(0, last->height())).y());
    EXPECT_EQ(at.height(), hint->heightForWidth(at.width()));
    EXPECT_GE(at.width(), last->width());
    const QSize with = page->layout()->sizeHint();
    EXPECT_GT(with.height(), without.height() + at.height());
    ohm::test::LayoutRequests requests;
    page->installEventFilter(&requests);
    for (const char* loss : {"20", "3", "20"}) {
        typeInto(h, s->textField(3), loss);
        h.settle();
        EXPECT_TRUE(hint->isVisibleTo(s)) << loss;
        EXPECT_EQ(ohm::PageKit::fadedOut(hint), loss[0] == '2') << loss;
        EXPECT_EQ(QRect(hint->mapTo(page, QPoint(0, 0)), hint->size()), at) << loss;
    }
    EXPECT_EQ(page->layout()->sizeHint(), with);
    EXPECT_EQ(requests.laid, 0);
}

TEST(PadScreens, ADamagedNegativeAttenuationGivesTheHint) {
    ohm::AppState::setLanguageCode("en");
    ScreenHarness h;
    h.open<Calc1ViewControllerSub8bIPAD>();
    store().setString("-6", "C1S23TF_2_dVal");
    store().setDouble(-6, "C1S23TF_2_rVal");
    auto* s = static_cast<PadDesignScreen*>(h.restart());
    EXPECT_EQ(s->hint(), "Enter an attenuation above 0 dB.");
    EXPECT_EQ(s->resultTextField(0)->text(), "");
    EXPECT_EQ(s->resultTextField(1)->text(), "");
}

TEST(PadScreens, TheAttenuationIsTypedInDecibelsWhateverTheStoredFactor) {
    ScreenHarness h;
    h.open<Calc1ViewControllerSub7bIPAD>();
    // A store without the factor (or a damaged one) must not make every dB 0.
    store().removeObjectForKey("C1S21TF_2_rF");
    auto* s = static_cast<PadDesignScreen*>(h.restart());
    typeInto(h, s->textField(2), "20");
    EXPECT_DOUBLE_EQ(s->value(2), 20);
    EXPECT_EQ(s->resultTextField(0)->text(), "61.36");
    store().setDouble(1000, "C1S21TF_2_rF");
    s = static_cast<PadDesignScreen*>(h.restart());
    typeInto(h, s->textField(2), "6");
    EXPECT_DOUBLE_EQ(s->value(2), 6);
}

TEST(PadScreens, SavedImpedanceUnitComesBackWithItsFactor) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = static_cast<PadDesignScreen*>(h.openWith(make<Calc1ViewControllerSub7aIPAD>));
    typeInto(h, s->textField(1), "0.075");
    ASSERT_TRUE(h.pressKey(s->textField(1), "kΩ"));
    EXPECT_EQ(s->resultTextField(0)->text(), "64.14");
    auto tokens = RetrieveStorageString::getArrayForCalc("C1S7");
    ASSERT_TRUE(tokens);
    std::string saved;
    for (size_t i = 0; i < tokens->size(); ++i) saved += (i ? ";" : "") + (*tokens)[i];
    typeInto(h, s->textField(1), "75");
    ASSERT_TRUE(h.pressKey(s->textField(1), "Ω"));
    ASSERT_DOUBLE_EQ(h.storedDouble("C1S7TF_1_rF"), 1);

    s->returnFromFMHelper(QString::fromStdString(saved));
    EXPECT_EQ(s->textField(1)->text(), "0.075");
    EXPECT_EQ(s->unitButton(1)->text(), "kΩ");
    EXPECT_DOUBLE_EQ(h.storedDouble("C1S7TF_1_rF"), 1000);
    // Typing anywhere recomputes every field from its text and its factor.
    s->editingChanged();
    EXPECT_DOUBLE_EQ(s->value(1), 75);
    EXPECT_EQ(s->resultTextField(0)->text(), "64.14");
}

TEST(PadScreens, AnalysisShowsAPositiveReturnLoss) {
    struct Case { std::function<ohm::ViewController*()> make; const char* rl; const char* a; };
    for (const Case& c : {Case{make<Calc1ViewControllerSub7cIPAD>, "24.92", "9.57"},
                          Case{make<Calc1ViewControllerSub8cIPAD>, "5.42", "16.66"}}) {
        ScreenHarness h;
        auto* s = static_cast<PadAnalysisScreen*>(h.openWith(c.make));
        expectTexts(s, {c.rl, c.a}, {"22 Ω", "22 Ω", "33 Ω"});
    }
}

TEST(PadScreens, AnalysisEdges) {
    ohm::AppState::setLanguageCode("en");
    {
        ScreenHarness h;
        auto* s = h.open<Calc1ViewControllerSub7cIPAD>();
        EXPECT_EQ(s->tLabel(0)->text(), "Return Loss");
        typeInto(h, s->textField(2), "0");  // the shunt shorts the output
        EXPECT_EQ(s->resultTextField(1)->text(), QString::fromUtf8("∞"));
        EXPECT_EQ(s->resultTextField(0)->text(), "8.2");
        typeInto(h, s->textField(1), "0");  // and no series arms either
        EXPECT_EQ(s->resultTextField(0)->text(), "");
        EXPECT_EQ(s->resultTextField(1)->text(), "");
    }
    {
        ScreenHarness h;
        auto* s = h.open<Calc1ViewControllerSub8cIPAD>();
        typeInto(h, s->textField(1), "0");  // shorted input shunt
        EXPECT_EQ(s->resultTextField(1)->text(), QString::fromUtf8("∞"));
        EXPECT_EQ(s->resultTextField(0)->text(), "0.0");
        typeInto(h, s->textField(1), "22");
        typeInto(h, s->textField(3), "0");
        EXPECT_EQ(s->resultTextField(0)->text(), "");
        EXPECT_EQ(s->resultTextField(1)->text(), "");
        // 0.05 kΩ is 50 Ω.
        typeInto(h, s->textField(3), "50");
        const QString rl = s->resultTextField(0)->text();
        store().setString("kΩ", "C1S24TF_3_dUnit");
        store().setString("0.05", "C1S24TF_3_dVal");
        store().setDouble(50, "C1S24TF_3_rVal");
        s->applyManualLoadChanges();
        s->editingChanged();
        EXPECT_DOUBLE_EQ(s->value(3), 50);
        EXPECT_EQ(s->resultTextField(0)->text(), rl);
    }
    ohm::AppState::setLanguageCode("de");
    ScreenHarness h;
    auto* s = h.open<Calc1ViewControllerSub7cIPAD>();
    EXPECT_EQ(s->tLabel(0)->text(), QString::fromUtf8("Rückflussdämpfung"));
    ohm::AppState::setLanguageCode("en");
}
