#include <gtest/gtest.h>

#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

#include "LayoutRequests.h"
#include "ScreenHarness.h"
#include "platform/foundation/AppState.h"
#include "platform/ui/TextField.h"
#include "tools/basics/search/ClosestEScreen.h"

using ohm::test::ScreenHarness;

namespace {

void expectColumn(Calc1ViewControllerSub9IPAD* s, int first, const std::vector<const char*>& texts,
                  const std::vector<const char*>& units = {}) {
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(s->resultTextField(first + int(i))->text(), texts[i]) << "result " << first + int(i);
        if (i < units.size()) {
            EXPECT_EQ(s->resultUnitButton(first + int(i))->text(), QString::fromUtf8(units[i])) << "result " << first + int(i);
        }
    }
}

void typeInto(ScreenHarness& h, ohm::TextField* f, const QString& text) {
    h.clear(f);
    if (!text.isEmpty()) h.type(f, text);
}

}  // namespace

TEST(ClosestEScreen, ExampleNeighboursDistancesAndAvailability) {
    ScreenHarness h;
    auto* s = h.open<Calc1ViewControllerSub9IPAD>();
    expectColumn(s, 0, {"33.0", "33.0", "33.0", "34.8", "35.7"});
    expectColumn(s, 5, {"47.0", "39.0", "39.0", "36.5", "36.5"}, {"Ω", "Ω", "Ω", "Ω", "Ω"});
    expectColumn(s, 10, {"8.33", "8.33", "8.33", "3.33", "0.833"});
    expectColumn(s, 15, {"30.56", "8.33", "8.33", "1.39", "1.39"});
    EXPECT_EQ(s->availabilityLine()->text(), "This value is available in the E24 series.");
    EXPECT_EQ(s->tLabel(0)->text(), "E6 Series:");
}

TEST(ClosestEScreen, ValuesInEverySeriesNoneAndOutOfRange) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = h.open<Calc1ViewControllerSub9IPAD>();
    typeInto(h, s->textField(1), "1");
    ASSERT_TRUE(h.pressKey(s->textField(1), "kΩ"));
    EXPECT_EQ(s->availabilityLine()->text(), "This value is available in the E6, E12, E24, E48, E96 series.");
    // Still strictly lower and higher; Auto units follow each value.
    expectColumn(s, 0, {"680.0"}, {"Ω"});
    expectColumn(s, 5, {"1.5"}, {"kΩ"});
    expectColumn(s, 10, {"32.0"});
    expectColumn(s, 15, {"50.0"});

    typeInto(h, s->textField(1), "1.234");
    EXPECT_EQ(s->availabilityLine()->text(), "");

    // Every series repeats in each decade, far above 1e20 Ω too.
    typeInto(h, s->textField(1), "11000000000000000");
    ASSERT_TRUE(h.pressKey(s->textField(1), "GΩ"));
    expectColumn(s, 0, {"1.0e25"}, {"Ω"});
    expectColumn(s, 5, {"1.5e25"}, {"Ω"});
    expectColumn(s, 10, {"9.09"});
    expectColumn(s, 15, {"36.36"});
    EXPECT_EQ(s->availabilityLine()->text(), "This value is available in the E24, E48, E96 series.");

    // Nothing typed: nothing to divide by.
    h.clear(s->textField(1));
    for (int t = 0; t < 20; ++t) EXPECT_EQ(s->resultTextField(t)->text(), "") << t;
    EXPECT_EQ(s->availabilityLine()->text(), "");
}

TEST(ClosestEScreen, GermanTexts) {
    const std::string saved = ohm::AppState::languageCode();
    ohm::AppState::setLanguageCode("de");
    {
        ScreenHarness h;
        auto* s = h.open<Calc1ViewControllerSub9IPAD>();
        EXPECT_EQ(s->availabilityLine()->text(), "Dieser Wert kommt in der E24 E-Reihe vor.");
        EXPECT_EQ(s->tLabel(6)->text(), "E12-Reihe:");
        EXPECT_EQ(s->mainHeading()->text(), "E-Reihe Widerstandswerte");
    }
    ohm::AppState::setLanguageCode(saved);
}

// The line comes and goes on most keys. It takes the grid's width and the
// height of its lines there, so its words never widen a column: the page is
// not laid out for it while it keeps its number of lines, and every widget
// stands where the line's own sizes, counted, would put it.
TEST(ClosestEScreen, AvailabilityLineMovesNoColumn) {
    const std::string saved = ohm::AppState::languageCode();
    for (const char* language : {"en", "de"})
        for (const auto idiom : {ohm::Idiom::Pad, ohm::Idiom::Phone}) {
            ohm::AppState::setLanguageCode(language);
            ScreenHarness h(ScreenHarness::Mode::Mac, idiom);
            auto* s = h.open<Calc1ViewControllerSub9IPAD>();
            const std::string at = std::string(language) + (idiom == ohm::Idiom::Pad ? " pad" : " phone");
            QLabel* line = s->availabilityLine();
            // 1000 is in every series: the longest line.
            typeInto(h, s->textField(1), "1000");
            ASSERT_FALSE(line->text().isEmpty()) << at;
            EXPECT_EQ(ohm::test::shownPlaces(s), ohm::test::placesWithSizesCounted(h, s, line)) << at;
            if (idiom == ohm::Idiom::Pad) {
                typeInto(h, s->textField(1), "91");
                const QString some = line->text();
                // 911 and 91 in turn.
                typeInto(h, s->textField(1), "9");
                const auto keys = ohm::test::typeInTurn(h, s->textField(1), line, s->resultTextField(19));
                EXPECT_EQ(keys.shown, QStringList({"", some, "", some})) << at;
                EXPECT_EQ(keys.laid, 0) << at;
            }
        }
    ohm::AppState::setLanguageCode(saved);
}

// The line coming and going repaints where its words paint: the page under
// its whole width, and the line across it, were painted on every such key.
TEST(ClosestEScreen, AvailabilityLineRepaintsWhereItsWordsPaint) {
    ScreenHarness h;
    auto* s = h.open<Calc1ViewControllerSub9IPAD>();
    QLabel* line = s->availabilityLine();
    typeInto(h, s->textField(1), "91");
    QTest::keyClick(s->textField(1), Qt::Key_1);
    h.settle();
    struct Painted : QObject {
        QRegion region;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) region |= static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } onLine, onPage;
    line->installEventFilter(&onLine);
    line->parentWidget()->installEventFilter(&onPage);
    QString shown;
    for (int key = 0; key < 2; ++key) {
        QTest::keyClick(s->textField(1), key % 2 ? Qt::Key_1 : Qt::Key_Backspace);
        h.settle();
        EXPECT_EQ(line->text().isEmpty(), key % 2 == 1) << key;
        if (!line->text().isEmpty()) shown = line->text();
    }
    // A glyph's overhang past the words' advance is allowed.
    const int words = line->fontMetrics().horizontalAdvance(shown) + 2 * line->fontMetrics().height();
    EXPECT_FALSE(onLine.region.isEmpty());
    EXPECT_LE(onLine.region.boundingRect().right(), words) << line->width();
    EXPECT_FALSE(onPage.region.intersects(line->geometry()));
}
