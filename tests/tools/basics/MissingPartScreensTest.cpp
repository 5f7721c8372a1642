#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

#include "LayoutRequests.h"
#include "SameFrame.h"
#include "ScreenHarness.h"
#include "core/services/RetrieveStorageString.h"
#include "platform/foundation/AppState.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Popover.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "tools/basics/search/SearchScreens.h"

using ohm::test::ScreenHarness;

namespace {

using Make = std::function<ohm::ViewController*()>;
template <class S> Make make() { return [] { return static_cast<ohm::ViewController*>(new S()); }; }

MissingPartScreen* openScreen(ScreenHarness& h, const Make& m) { return static_cast<MissingPartScreen*>(h.openWith(m)); }

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

// The six values (text, unit) and the four deviations, series side first.
struct Shown {
    std::vector<std::pair<const char*, const char*>> values;
    std::vector<const char*> deviations;
};

void expectShown(MissingPartScreen* s, const Shown& want) {
    const std::string p = s->prefix().toStdString();
    for (size_t t = 0; t < want.values.size(); ++t) {
        EXPECT_EQ(s->resultTextField(int(t))->text(), want.values[t].first) << p << " result " << t;
        if (*want.values[t].first) {
            EXPECT_EQ(s->resultUnitButton(int(t))->text(), QString::fromUtf8(want.values[t].second)) << p << " result " << t;
        }
    }
    for (size_t i = 0; i < want.deviations.size(); ++i)
        EXPECT_EQ(s->resultTextField(6 + int(i))->text(), want.deviations[i]) << p << " deviation " << i;
}

void pickSeries(ScreenHarness& h, MissingPartScreen* s, int row) {
    h.press(s->choiceButton());
    ASSERT_NE(s->choicePopover(), nullptr);
    auto* b = s->choicePopover()->findChild<QPushButton*>(QStringLiteral("choiceRow%1").arg(row));
    ASSERT_NE(b, nullptr);
    h.press(b);
}

void typeInto(ScreenHarness& h, ohm::TextField* f, const QString& text) {
    h.clear(f);
    if (!text.isEmpty()) h.type(f, text);
}

}  // namespace

TEST(MissingPartScreens, FirstVisitShowsTheExampleWithTheBuildableSide) {
    struct Case { Make make; const char* prefix; bool seriesWarns; Shown shown; };
    const Case cases[] = {
        {make<Calc1ViewControllerSub14IPAD>(), "C1S14", false,
         {{{"2.0", "Ω"}, {"1.8", "Ω"}, {"2.2", "Ω"}, {"", ""}, {"", ""}, {"", ""}}, {"10.0", "10.0", "", ""}}},
        {make<Calc1ViewControllerSub16IPAD>(), "C1S16", false,
         {{{"35.0", "µH"}, {"33.0", "µH"}, {"39.0", "µH"}, {"", ""}, {"", ""}, {"", ""}}, {"5.71", "11.43", "", ""}}},
        // Capacitors: the series side cannot reach 68 nF from 12 nF.
        {make<Calc1ViewControllerSub15IPAD>(), "C1S15", true,
         {{{"", ""}, {"", ""}, {"", ""}, {"56.0", "nF"}, {"47.0", "nF"}, {"68.0", "nF"}}, {"", "", "16.07", "21.43"}}},
    };
    for (const auto& c : cases) {
        ScreenHarness h;
        auto* s = openScreen(h, c.make);
        EXPECT_EQ(s->prefix(), c.prefix);
        expectShown(s, c.shown);
        EXPECT_EQ(ohm::test::readable(s->seriesWarning(), s), c.seriesWarns) << c.prefix;
        EXPECT_EQ(ohm::test::readable(s->parallelWarning(), s), !c.seriesWarns) << c.prefix;
        // Neighbours from the preferred series (E12), kept as the screen's own choice.
        EXPECT_EQ(s->tLabel(1)->text(), "The next lower E12 series value");
        EXPECT_EQ(store().integerForKey(std::string(c.prefix) + "Picker"), 1);
        // The example's stored base unit, and slider positions in the preferred E12.
        EXPECT_EQ(h.storedText(QString(c.prefix) + "TF_1_rUnit"), s->prefix() == "C1S15" ? "F" : s->prefix() == "C1S16" ? "H" : "Ω");
        EXPECT_EQ(store().integerForKey(std::string(c.prefix) + "SL_2_SndVal"),
                  s->prefix() == "C1S15" ? 10 : s->prefix() == "C1S16" ? 8 : 1);
    }
}

TEST(MissingPartScreens, TheOtherSideAndItsWarning) {
    ScreenHarness h;
    auto* s = openScreen(h, make<Calc1ViewControllerSub15IPAD>());
    typeInto(h, s->textField(1), "68");
    typeInto(h, s->textField(2), "12");
    expectShown(s, {{{"14.57", "nF"}, {"12.0", "nF"}, {"15.0", "nF"}, {"", ""}, {"", ""}, {"", ""}}, {"17.65", "2.94", "", ""}});
    EXPECT_FALSE(ohm::test::readable(s->seriesWarning(), s));
    EXPECT_TRUE(ohm::test::readable(s->parallelWarning(), s));
    EXPECT_EQ(s->parallelWarning()->text(), "Ctotal must be greater than C1!");
    EXPECT_EQ(s->rLabel(1)->text(), "14.57 nF");
    EXPECT_EQ(s->rLabel(4)->text(), "");

    // Equal values: both capacitor circuits warn and every result is empty.
    typeInto(h, s->textField(2), "68");
    EXPECT_TRUE(ohm::test::readable(s->seriesWarning(), s));
    EXPECT_TRUE(ohm::test::readable(s->parallelWarning(), s));
    for (int t = 0; t < 10; ++t) EXPECT_EQ(s->resultTextField(t)->text(), "") << t;
}

TEST(MissingPartScreens, ExactValuesAndEqualTotals) {
    ScreenHarness h;
    auto* s = openScreen(h, make<Calc1ViewControllerSub14IPAD>());
    pickSeries(h, s, 1);
    // 2.2 - 1 is 1.2000000000000002: still E12's 1.2, never its own neighbour.
    typeInto(h, s->textField(1), "1");
    typeInto(h, s->textField(2), "2.2");
    expectShown(s, {{{"1.2", "Ω"}, {"1.0", "Ω"}, {"1.5", "Ω"}}, {"16.67", "25.0"}});
    // Rtot = R1: Rx 0 without neighbours or deviations; the parallel side warns.
    typeInto(h, s->textField(2), "1");
    expectShown(s, {{{"0.0", "Ω"}, {"", ""}, {"", ""}}, {"", ""}});
    EXPECT_TRUE(ohm::test::readable(s->parallelWarning(), s));
    // R1 100 Ω, Rtot 50 Ω: the parallel Rx is 100 Ω, which is not its own neighbour.
    typeInto(h, s->textField(1), "100");
    typeInto(h, s->textField(2), "50");
    expectShown(s, {{{"", ""}, {"", ""}, {"", ""}, {"100.0", "Ω"}, {"82.0", "Ω"}, {"120.0", "Ω"}},
                    {"", "", "18.0", "20.0"}});
    EXPECT_TRUE(ohm::test::readable(s->seriesWarning(), s));
}

TEST(MissingPartScreens, SeriesChoiceChangesOnlyNeighboursAndCaptions) {
    ScreenHarness h;
    auto* s = openScreen(h, make<Calc1ViewControllerSub16IPAD>());
    pickSeries(h, s, 1);
    EXPECT_EQ(store().integerForKey("C1S16Picker"), 1);
    expectShown(s, {{{"35.0", "µH"}, {"33.0", "µH"}, {"39.0", "µH"}}, {"5.71", "11.43"}});
    EXPECT_EQ(s->tLabel(2)->text(), "The next higher E12 series value");
    EXPECT_EQ(s->tLabel(5)->text(), "The next higher E12 series value");
    // Reopened after a restart with the same series.
    s = static_cast<MissingPartScreen*>(h.restart());
    EXPECT_STREQ(s->series(), "E12");
    EXPECT_EQ(s->resultTextField(2)->text(), "39.0");
}

TEST(MissingPartScreens, DamagedSeriesRowIsE6) {
    ScreenHarness h;
    auto* s = openScreen(h, make<Calc1ViewControllerSub14IPAD>());
    for (int damaged : {9, -2}) {
        store().setInteger(damaged, "C1S14Picker");
        s = static_cast<MissingPartScreen*>(h.restart());
        EXPECT_STREQ(s->series(), "E6") << damaged;
        EXPECT_EQ(s->resultTextField(2)->text(), "2.2") << damaged;
    }
}

TEST(MissingPartScreens, SavedCalculationBringsItsSeriesBack) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = openScreen(h, make<Calc1ViewControllerSub15IPAD>());
    pickSeries(h, s, 4);
    typeInto(h, s->textField(1), "1");
    ASSERT_TRUE(h.pressKey(s->textField(1), "µF"));
    typeInto(h, s->textField(2), "2");
    ASSERT_TRUE(h.pressKey(s->textField(2), "µF"));
    const QString lower = s->resultTextField(4)->text();
    auto tokens = RetrieveStorageString::getArrayForCalc("C1S15");
    ASSERT_TRUE(tokens);
    std::string saved;
    for (size_t i = 0; i < tokens->size(); ++i) saved += (i ? ";" : "") + (*tokens)[i];

    pickSeries(h, s, 0);
    s->exampleButtonPressed();
    ASSERT_EQ(s->unitButton(1)->text(), "nF");

    s->returnFromFMHelper(QString::fromStdString(saved));
    EXPECT_STREQ(s->series(), "E96");
    EXPECT_EQ(s->tLabel(4)->text(), "The next lower E96 series value");
    EXPECT_EQ(s->unitButton(1)->text(), "µF");
    EXPECT_DOUBLE_EQ(s->value(2), 2e-6);
    // 1 µF on an exact decade has neighbours, never 0: E96 976 nF.
    EXPECT_EQ(s->resultTextField(4)->text(), lower);
    EXPECT_EQ(lower, "976.0");
}

// Typed from 12 nF to 121 nF and back, the two circuits' warnings trade
// places: on the pad beside the results without laying the page out or
// moving a widget, and the results show as on a screen opened anew with the
// same values; on a phone too, where the German warning takes two lines and
// its row grows with it.
TEST(MissingPartScreens, WarningsTradePlacesAsOnAScreenOpenedAnew) {
    const std::string saved = ohm::AppState::languageCode();
    for (const char* language : {"en", "de"})
        for (const auto idiom : {ohm::Idiom::Pad, ohm::Idiom::Phone}) {
            ohm::AppState::setLanguageCode(language);
            const std::string at = std::string(language) + (idiom == ohm::Idiom::Pad ? " pad" : " phone");
            ScreenHarness h(ScreenHarness::Mode::Mac, idiom);
            auto* s = openScreen(h, make<Calc1ViewControllerSub15IPAD>());
            QWidget* results = s->resultTextField(0)->parentWidget();
            ohm::TextField* field = s->textField(1);
            field->setFocus();
            field->end(false);
            h.settle();
            const auto places = ohm::test::shownPlaces(results);
            ohm::test::LayoutRequests requests;
            results->installEventFilter(&requests);
            for (int key = 0; key < 3; ++key) {
                if (key % 2 == 0) QTest::keyClick(field, '1');
                else QTest::keyClick(field, Qt::Key_Backspace);
                h.settle();
                const bool series = key % 2 == 1;
                EXPECT_EQ(ohm::test::readable(s->seriesWarning(), s), series) << at << key;
                EXPECT_EQ(ohm::test::readable(s->parallelWarning(), s), !series) << at << key;
                if (idiom == ohm::Idiom::Pad) {
                    EXPECT_EQ(ohm::test::shownPlaces(results), places) << at << key;
                }
            }
            results->removeEventFilter(&requests);
            if (idiom == ohm::Idiom::Pad) {
                EXPECT_EQ(requests.laid, 0) << at;
            }
            // A phone's keyboard goes with the editing, over the results.
            h.endEditing(field);
            const QImage typed = ohm::test::shownIn(*h.window(), results);
            // The field's slider, moved by the keys across its track and back.
            ASSERT_TRUE(s->slider(1));
            const QImage slid = ohm::test::shownIn(*h.window(), s->slider(1));
            const auto typedPlaces = ohm::test::shownPlaces(results);
            s = static_cast<MissingPartScreen*>(h.restart());
            ASSERT_EQ(s->textField(1)->text(), "121") << at;
            results = s->resultTextField(0)->parentWidget();
            EXPECT_TRUE(ohm::test::shownIn(*h.window(), results) == typed) << at;
            EXPECT_TRUE(ohm::test::shownIn(*h.window(), s->slider(1)) == slid) << at;
            EXPECT_EQ(ohm::test::shownPlaces(results), typedPlaces) << at;
        }
    ohm::AppState::setLanguageCode(saved);
}
