#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStringDecoder>

#include "ScreenHarness.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Resources.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/RichTextView.h"
#include "tools/boards/BoardScreens.h"
#include "tools/reference/GpioScreens.h"
#include "tools/reference/NonLinearScreens.h"
#include "tools/reference/RefPage.h"
#include "tools/reference/SwitchKindScreens.h"
#include "tools/reference/formulas/ReferenceFormulas.h"

using ohm::test::ScreenHarness;
using reference::NonLinearPage;

TEST(NonLinearTopics, RememberedPagePerTopicDamagedValuesShowPageOne) {
    ScreenHarness h;
    auto store = [] () -> ohm::SettingsStore& { return ohm::SettingsStore::standard(); };  // a restart reopens it
    for (int64_t bad : {9, -3}) {
        store().setInteger(bad, "nCalc09PreviousCalcSub1");
        auto* s = h.open<Calc9ViewControllerSub1IPAD>();
        ASSERT_NE(s->shownPage(), nullptr);
        EXPECT_EQ(s->shownPage()->pageId(), "1a") << bad;
        EXPECT_EQ(store().integerForKey("nCalc09PreviousCalcSub1"), 1);
    }
    auto* ntc = h.open<Calc9ViewControllerSub2IPAD>();
    h.press(ntc->buttons()[3]);
    EXPECT_EQ(ntc->shownPage()->pageId(), "2d");
    EXPECT_EQ(ntc->subViewLabel()->text(), "- application example: temperature control -");
    // The topic screen owns its pages: the one replaced is gone, the next one shown.
    QPointer<NonLinearPage> before = ntc->shownPage();
    h.press(ntc->buttons()[4]);
    EXPECT_TRUE(before.isNull());
    auto* again = static_cast<Calc9ViewControllerSub2IPAD*>(h.restart());
    EXPECT_EQ(again->shownPage()->pageId(), "2e");
    EXPECT_EQ(store().integerForKey("nCalc09PreviousCalcSub1"), 1);  // topics remember independently
}

TEST(NonLinearTopics, OnlyThePageOnShowHasItsLineLit) {
    ScreenHarness h;
    auto* s = h.open<Calc9ViewControllerSub1IPAD>();
    auto lit = [s] {
        std::vector<int> on;
        for (int i = 1; i <= 6; ++i)
            if (s->lineAlpha(i) > 0) on.push_back(i);
        return on;
    };
    s->finishLineFade();
    EXPECT_EQ(lit(), std::vector<int>{1});
    for (int page : {3, 1, 5, 5, 2}) {
        h.press(s->buttons()[size_t(page - 1)]);
        s->finishLineFade();
        EXPECT_EQ(lit(), std::vector<int>{page});
        EXPECT_DOUBLE_EQ(s->lineAlpha(page), 1.0);
    }
    // A page chosen while the last line still fades in: that fade stops dark.
    s->showPage(4);
    s->showPage(6);
    s->finishLineFade();
    EXPECT_EQ(lit(), std::vector<int>{6});
}

// A topic left while its page and line still fade in comes back whole.
TEST(NonLinearTopics, LeftWhileFadingItIsShownAgainWhole) {
    ScreenHarness h;
    auto* s = h.open<Calc9ViewControllerSub2IPAD>();
    h.press(s->buttons()[2]);
    QWidget* page = s->shownPage()->parentWidget();
    ASSERT_NE(page->graphicsEffect(), nullptr);
    ASSERT_LT(s->lineAlpha(3), 1.0);
    s->disappear(false);
    EXPECT_EQ(page->graphicsEffect(), nullptr);
    EXPECT_DOUBLE_EQ(s->lineAlpha(3), 1.0);
    s->appear(false);
    EXPECT_EQ(page->graphicsEffect(), nullptr);
    EXPECT_EQ(s->shownPage()->pageId(), "2c");
}

// Built ahead (shown once with its updates off, hidden again), a topic's
// first showing is whole too, not the tail of the fade begun as it was built.
TEST(NonLinearTopics, BuiltAheadItIsFirstShownWhole) {
    ScreenHarness h;
    auto* s = new Calc9ViewControllerSub3IPAD;
    s->setUpdatesEnabled(false);
    s->setParent(h.window());
    s->loadViewIfNeeded();
    s->show();
    QWidget* page = s->shownPage()->parentWidget();
    ASSERT_NE(page->graphicsEffect(), nullptr);
    s->hide();
    s->setUpdatesEnabled(true);
    EXPECT_EQ(page->graphicsEffect(), nullptr);
    EXPECT_DOUBLE_EQ(s->lineAlpha(s->rememberedPage()), 1.0);
    // Hidden as any screen is, it keeps its fade.
    s->showPage(2);
    s->show();
    s->hide();
    EXPECT_NE(page->graphicsEffect(), nullptr);
    delete s;
}

TEST(NonLinearTopics, PhoneStripStartsOnPageOneAndFollowsTheIndicator) {
    ScreenHarness h(ScreenHarness::Mode::Touch, ohm::Idiom::Phone);
    auto* s = h.open<Calc9_3_ViewController>();
    ASSERT_EQ(s->pageCount(), 4);
    EXPECT_EQ(s->currentPage(), 0);
    h.press(s->indicator()[2]);
    EXPECT_EQ(s->currentPage(), 2);
    QPointer<NonLinearPage> p = s->page(0);
    h.close();
    EXPECT_TRUE(p.isNull());  // the pages die with their topic screen, nothing is left in a slot
}

TEST(ReferenceResources, EveryPageTextAndPictureExistsInBothLanguages) {
    QStringList problems;
    auto utf8 = [&](const QString& name) {
        const QString path = ohm::Resources::path(name);
        QFile f(path);
        if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) return problems << "missing " + name, QString();
        QStringDecoder d(QStringDecoder::Utf8);
        const QString s = d(f.readAll());
        if (d.hasError()) problems << "not UTF-8: " + name;
        return s;
    };
    auto checkMarkup = [&](const QString& name, const QString& text) {
        for (const auto& run : ohm::RichTextView::parse(text)) {
            if (!run.image.isEmpty()) {
                // circuits with resistors come in both symbol sets; the curves have none
                QStringList names{run.image};
                if (!run.image.endsWith("a_pic01")) names << run.image + "-us";
                for (const QString& v : names)
                    if (ohm::Resources::image(v).isNull()) problems << name + ": picture " + v;
            }
            if (!run.url.isEmpty() && !run.url.startsWith("https://")) problems << name + ": link " + run.url;
        }
    };
    for (int topic = 1; topic <= 3; ++topic)
        for (int page = 0; page < NonLinearPage::pageCount(topic); ++page)
            for (const QString& lang : {QString(), QString("_de")}) {
                const QString name = NonLinearPage::textName(topic, page) + lang + ".txt";
                checkMarkup(name, utf8(name));
            }
    for (int i = 1; i <= 7; ++i)
        for (const QString& v : {QString(""), QString("-us")})
            if (ohm::Resources::image(QStringLiteral("Calc36Sub%1_pic01%2").arg(i).arg(v)).isNull()) problems << QString("GPIO picture %1").arg(i);
    // Every maker list that ships: topic-table keys present, boards 0..n-1, https links, pictures and texts there.
    for (int m = 1; m <= BoardTopics::kMakerCount; ++m) {
        const QString plist = "boards/" + QString::fromLatin1(BoardTopics::maker(m)->plist);
        if (ohm::Resources::path(plist, {"plist"}).isEmpty()) continue;
        const boards::MakerList list = boards::loadMakerList(plist);
        EXPECT_EQ(list.toc.size(), BoardTopics::rowCount(m)) << plist.toStdString();
        EXPECT_FALSE(list.boards.empty()) << plist.toStdString();
        for (const auto& b : list.boards) {
            if (b.name.isEmpty()) problems << plist + ": a board without a name";
            for (int i = 0; i < 2; ++i)
                if (!b.pictures[i].isEmpty() && ohm::Resources::image(b.pictures[i]).isNull()) problems << plist + ": " + b.pictures[i];
            for (int row = 1; row < BoardTopics::rowCount(m); ++row) {
                const auto t = BoardTopics::topic(m, row);
                const QString v = b.value(QString::fromLatin1(t.key));
                if (v.isEmpty()) continue;  // a document the maker does not publish
                if (t.kind == BoardTopics::Kind::Link && !v.startsWith("https://")) problems << plist + ": " + v;
                if (t.kind == BoardTopics::Kind::Text)
                    for (const QString& lang : {QString(".txt"), QString("_de.txt")}) checkMarkup(v + lang, utf8(v + lang));
            }
        }
    }
    for (const char* icon : {"Calc22-Features", "adobe_icon", "Calc22-PinHeader", "Calc22-Browser", "Calc22-Power", "Calc22-Links", "backButton"})
        if (ohm::Resources::image(icon).isNull()) problems << icon;
    EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

TEST(GpioAndSwitchKinds, MendedGermanTextsAndCaptions) {
    ohm::AppState::setLanguageCode("de");
    const QString p4 = reference::GpioPage::text(4).get(), p5 = reference::GpioPage::text(5).get();
    EXPECT_FALSE(p4.contains("nicht ausgeschalten"));
    EXPECT_TRUE(p4.contains("nicht angesteuert"));
    EXPECT_FALSE(p5.contains("Aushang"));
    EXPECT_FALSE(p5.contains("wir er"));
    EXPECT_TRUE(reference::GpioPage::text(6).get().contains(QString::fromUtf8("20k – 50kΩ")));
    ScreenHarness h;
    auto* kinds = h.open<Calc37ViewControllerSub4IPAD>();
    ASSERT_EQ(kinds->tLabels().size(), 8u);
    EXPECT_EQ(kinds->tLabels()[6]->text(), "Drehschalter");
    EXPECT_TRUE(reference::SwitchKindPage::specialCaption(8).get().isEmpty());
    auto* gpio = h.open<Calc36ViewControllerSub5IPAD>();
    EXPECT_EQ(gpio->mainHeading()->text(), "Ausgang: Push-Pull");
    ASSERT_NE(gpio->schematicImage01(), nullptr);
    EXPECT_FALSE(gpio->schematicImage01()->image().isNull());
    ohm::AppState::setLanguageCode("en");
}

// A table's heights are kept per width for its font: a new font measures
// the cells again, as a table made in that font does.
TEST(ReferenceTable, HeightsFollowTheFont) {
    const reference::Table t{{"Pin", "Function"},
                             {{"1", "Supply voltage for the whole board and its sensors"}, {"2", "Ground"}}};
    reference::TableWidget kept(t), fresh(t);
    for (int w : {120, 400}) (void)kept.heightForWidth(w);
    QFont big = kept.font();
    big.setPixelSize(big.pixelSize() * 2);
    kept.setFont(big);
    fresh.setFont(big);
    for (int w : {120, 400}) {
        EXPECT_EQ(kept.heightForWidth(w), fresh.heightForWidth(w)) << w;
        EXPECT_GT(kept.heightForWidth(w), reference::TableWidget(t).heightForWidth(w)) << w;
    }
}
