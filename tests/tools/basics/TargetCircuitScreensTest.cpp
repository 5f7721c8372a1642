#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <string>
#include <vector>

#include "LayoutRequests.h"
#include "ScreenHarness.h"
#include "platform/foundation/AppState.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TextField.h"
#include "tools/basics/search/FurtherCircuitsList.h"
#include "tools/basics/search/TargetScreens.h"

using ohm::test::ScreenHarness;
using TargetSearch::Combination;

namespace {

void expectRows(TargetCircuitScreen* s, const std::vector<const char*>& values, const std::vector<const char*>& errors) {
    for (size_t t = 0; t < values.size(); ++t) {
        EXPECT_EQ(s->resultTextField(int(t))->text(), values[t]) << s->prefix().toStdString() << " result " << t;
        EXPECT_EQ(s->resultTextField(6 + int(t))->text(), errors[t]) << s->prefix().toStdString() << " error " << t;
    }
}

FurtherCircuitsList* list(TargetCircuitScreen* s) {
    return s->morePopover() ? dynamic_cast<FurtherCircuitsList*>(s->morePopover()->content()) : nullptr;
}

void typeInto(ScreenHarness& h, ohm::TextField* f, const QString& text) {
    h.clear(f);
    if (!text.isEmpty()) h.type(f, text);
}

}  // namespace

TEST(TargetCircuitScreens, ExamplesForResistorsAndCapacitors) {
    {
        ScreenHarness h;
        auto* s = h.open<Calc1ViewControllerSub17IPAD>();
        // Series E6, E12, E24, then parallel.
        expectRows(s, {"35.2", "35.7", "35.7", "35.79", "35.79", "35.7"}, {"1.4", "0.0", "0.0", "0.243", "0.243", "3.1e-3"});
        EXPECT_EQ(s->resultUnitButton(0)->text(), "Ω");
        EXPECT_EQ(s->availabilityLine()->text(), "");
        const QString e6 = s->pairLabel(Combination::Sum, 0)->text();
        EXPECT_TRUE(e6 == "R1: 2.2Ω   R2: 33Ω" || e6 == "R1: 33Ω   R2: 2.2Ω") << e6.toStdString();
        EXPECT_EQ(s->tLabel(0)->text(), "Serial Value (E6):");
        EXPECT_EQ(s->tLabel(3)->text(), "Parallel Value (E6):");
    }
    {
        ScreenHarness h;
        auto* s = h.open<Calc1ViewControllerSub18IPAD>();
        // Parallel (the sum) E6, E12, E24, then series; in the unit keys' order.
        expectRows(s, {"18.3", "18.2", "18.0", "18.03", "18.03", "18.0"}, {"1.67", "1.11", "0.0", "0.182", "0.182", "0.0"});
        EXPECT_EQ(s->resultUnitButton(3)->text(), "µF");
        EXPECT_EQ(s->availabilityLine()->text(), "This value is available in the E12, E24 series.");
        EXPECT_EQ(s->tLabel(0)->text(), "Parallel Value (E6):");
        // A fixed unit on the E6 parallel result.
        h.press(s->resultUnitButton(0));
        s->updateUnitAfterExitFromSelector(2);
        EXPECT_EQ(ohm::SettingsStore::standard().integerForKey("C1S19US_0"), 2);
        EXPECT_EQ(s->resultTextField(0)->text(), "18300.0");
        EXPECT_EQ(s->resultUnitButton(0)->text(), "nF");
    }
}

TEST(TargetCircuitScreens, TargetsOnAPowerOfTenAndWithoutAValue) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = h.open<Calc1ViewControllerSub18IPAD>();
    // 100 nF and 0.1 µF search alike, both decade windows: E12 18 nF + 82 nF exactly.
    typeInto(h, s->textField(1), "100");
    ASSERT_TRUE(h.pressKey(s->textField(1), "nF"));
    const QString nf = s->resultTextField(7)->text();
    typeInto(h, s->textField(1), "0.1");
    ASSERT_TRUE(h.pressKey(s->textField(1), "µF"));
    EXPECT_EQ(s->resultTextField(7)->text(), nf);
    EXPECT_EQ(nf, "0.0");
    // Nothing typed: no pairs, no errors, no availability.
    h.clear(s->textField(1));
    for (int t = 0; t < 12; ++t) EXPECT_EQ(s->resultTextField(t)->text(), "") << t;
    EXPECT_EQ(s->pairLabel(Combination::Sum, 1)->text(), "");
    s->showMoreOverlayView(0);
    ASSERT_NE(list(s), nullptr);
    EXPECT_TRUE(list(s)->rows(0).isEmpty());
    s->closeMoreOverlayView();
}

TEST(TargetCircuitScreens, PairTextsFollowTheTargetThroughNoTarget) {
    ScreenHarness h;
    auto* s = h.open<Calc1ViewControllerSub17IPAD>();
    QLabel* e6 = s->pairLabel(Combination::Sum, 0);
    const QString example = e6->text();
    typeInto(h, s->textField(1), "4");
    const QString other = e6->text();
    EXPECT_NE(other, example);
    h.clear(s->textField(1));
    EXPECT_EQ(e6->text(), "");
    // The same parts as before the target was cleared, at the first key.
    h.type(s->textField(1), "4");
    EXPECT_EQ(e6->text(), other);
    typeInto(h, s->textField(1), "35.7");
    EXPECT_EQ(e6->text(), example);
}

TEST(TargetCircuitScreens, ShowMoreListsFurtherCircuitsFirstRowTheScreens) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = h.open<Calc1ViewControllerSub17IPAD>();
    typeInto(h, s->textField(1), "4.7");
    ASSERT_TRUE(h.pressKey(s->textField(1), "kΩ"));
    EXPECT_EQ(s->availabilityLine()->text(), "This value is available in the E6, E12, E24 series.");
    h.press(s->showMoreButton(0));
    ASSERT_NE(list(s), nullptr);
    EXPECT_EQ(list(s)->heading()->text().remove(QRegularExpression("<[^>]*>")),
              "Equivalent circuits for 4.70 kΩ (using E6 values)");
    const QStringList ser = list(s)->rows(0), par = list(s)->rows(1);
    ASSERT_EQ(ser.size(), 3);
    EXPECT_TRUE(ser[0].endsWith("→ Rser: 4.8kΩ Error: 2.13%")) << ser[0].toStdString();
    EXPECT_TRUE(ser[1].endsWith("→ Rser: 4.85kΩ Error: 3.19%")) << ser[1].toStdString();
    EXPECT_TRUE(ser[2].endsWith("→ Rser: 4.92kΩ Error: 4.68%")) << ser[2].toStdString();
    ASSERT_EQ(par.size(), 3);
    EXPECT_TRUE(par[0].endsWith("→ Rpar: 4.679kΩ Error: 0.45%")) << par[0].toStdString();
    EXPECT_TRUE(par[2].endsWith("→ Rpar: 4.653kΩ Error: 0.99%")) << par[2].toStdString();
    // The list's first rows are the screen's circuits.
    EXPECT_EQ(s->resultTextField(0)->text(), "4.8");
    EXPECT_EQ(s->resultTextField(3)->text(), "4.68");
    // Its own button closes it and leaves the screen as it was.
    h.press(list(s)->closeButton());
    h.settle();
    EXPECT_EQ(s->morePopover(), nullptr);
    EXPECT_EQ(s->textField(1)->text(), "4.7");
}

// New parts on a key are shown in the room their lines keep: the page is
// not laid out again while no size changed.
TEST(TargetCircuitScreens, NewPartsLeaveThePageLayoutAlone) {
    ScreenHarness h;
    auto* s = h.open<Calc1ViewControllerSub18IPAD>();
    typeInto(h, s->textField(1), "181");
    h.settle();
    QLabel* pair = s->pairLabel(Combination::Sum, 0);
    ohm::test::LayoutRequests requests;
    pair->parentWidget()->installEventFilter(&requests);
    for (const char* typed : {"1", "2", "3"}) {
        const QString before = pair->text();
        h.type(s->textField(1), typed);
        h.settle();
        EXPECT_NE(pair->text(), before) << typed;
        EXPECT_EQ(requests.laid, 0) << typed;
        for (auto side : {Combination::Sum, Combination::Reciprocal})
            for (int k = 0; k < 3; ++k) {
                QLabel* l = s->pairLabel(side, k);
                EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << typed;
            }
    }
}

// The availability line comes and goes on most keys, laying nothing out
// while it keeps its number of lines; its words widen no column.
TEST(TargetCircuitScreens, AvailabilityLineMovesNoColumn) {
    const std::string saved = ohm::AppState::languageCode();
    for (const char* language : {"en", "de"})
        for (const auto idiom : {ohm::Idiom::Pad, ohm::Idiom::Phone}) {
            ohm::AppState::setLanguageCode(language);
            ScreenHarness h(ScreenHarness::Mode::Mac, idiom);
            auto* s = h.open<Calc1ViewControllerSub18IPAD>();
            const std::string at = std::string(language) + (idiom == ohm::Idiom::Pad ? " pad" : " phone");
            QLabel* line = s->availabilityLine();
            typeInto(h, s->textField(1), "1");  // 1 µF, in every series: the longest line
            ASSERT_FALSE(line->text().isEmpty()) << at;
            EXPECT_EQ(ohm::test::shownPlaces(s), ohm::test::placesWithSizesCounted(h, s, line)) << at;
            if (idiom == ohm::Idiom::Pad) {
                typeInto(h, s->textField(1), "91");
                const QString some = line->text();
                // 911 and 91 in turn.
                typeInto(h, s->textField(1), "9");
                const auto keys = ohm::test::typeInTurn(h, s->textField(1), line, s->resultTextField(11));
                EXPECT_EQ(keys.shown, QStringList({"", some, "", some})) << at;
                EXPECT_EQ(keys.laid, 0) << at;
            }
        }
    ohm::AppState::setLanguageCode(saved);
}
