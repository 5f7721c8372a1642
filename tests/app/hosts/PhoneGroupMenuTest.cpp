// The phone group menus: the two-column tile grid on each phone width, the
// groups' tile extras, and the ways in from the main screen.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QRegularExpression>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "ContractChecks.h"
#include "PhoneHostTestSupport.h"
#include "app/hosts/CalcHeadings.h"
#include "core/keyboards/SelectorButton.h"
#include "app/hosts/PhoneGroupMenu.h"
#include "app/hosts/PhoneHosts.h"
#include "app/hosts/PhonePresenter.h"
#include "app/hosts/PhoneToolHosts.h"
#include "core/services/ToolHasSubtools.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Resources.h"
#include "platform/store/SettingsStore.h"

using namespace ohm;

namespace {
void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
}  // namespace

TEST(PhoneGroupMenu, TileGridOnEachPhoneWidth) {
    test::TempDataDir dir;
    for (int width : {320, 375, 390, 414, 428}) {
        test::Phone phone(width);
        AppState::screenMetrics().bottomInset = 34;
        for (int group : {1, 12, 25}) {
            auto* menu = static_cast<PhoneGroupMenu*>(openPhoneGroup(group, &phone.window));
            ASSERT_NE(menu, nullptr);
            const double d = (width - 320) / 2.0;
            const int n = int(menu->tiles().size());
            EXPECT_EQ(n, ToolCatalog::subtoolCount(group));
            for (int i = 0; i < n; ++i) {
                const QRect r = menu->tiles()[i]->geometry();
                SCOPED_TRACE("width " + std::to_string(width) + " group " + std::to_string(group) + " tile " + std::to_string(i));
                EXPECT_NEAR(r.x(), i % 2 == 0 ? 8 : 164 + d, 0.5);
                EXPECT_NEAR(r.y(), 8 + (i / 2) * (108 + d), 0.5);
                EXPECT_NEAR(r.width(), 148 + d, 0.5);
                EXPECT_NEAR(r.height(), 100 + d, 0.5);
                EXPECT_EQ(buttonTag(menu->tiles()[i]), i);
            }
            const int rows = (n - 1) / 2 + 1;
            // The full width: the right column and its margin are not cut.
            EXPECT_NEAR(menu->contentSize().width(), 320 + 2 * d, 0.5);
            EXPECT_LE(menu->tiles().back()->geometry().right(), menu->contentSize().width());
            EXPECT_NEAR(menu->contentSize().height(), rows * (108 + d) + 10 + 34, 0.5);
            menu->viewDone();
        }
        flush();
    }
    test::Phone phone(375);
    auto* basics = static_cast<PhoneGroupMenu*>(openPhoneGroup(1, &phone.window));
    EXPECT_NEAR(basics->tiles()[18]->y(), 1227.5, 0.5);
    EXPECT_EQ(basics->tiles()[18]->x(), 8);
    basics->viewDone();
    flush();
}

TEST(PhoneGroupMenu, CaptionsInsetsAndDarkPictures) {
    test::TempDataDir dir;
    auto insets = [](QPushButton* b) { return b->property("imageInsets").value<QList<int>>(); };
    {
        test::Phone phone(320);
        auto* opamp = static_cast<PhoneGroupMenu*>(openPhoneGroup(3, &phone.window));
        EXPECT_EQ(insets(opamp->tiles()[0]), (QList<int>{10, 25, 20, 20}));
        ASSERT_EQ(opamp->captions().size(), 11);
        const QRect t = opamp->tiles()[2]->geometry();
        EXPECT_EQ(opamp->captions()[2]->geometry(), QRect(t.x(), t.y() + t.height() - t.height() / 5, t.width(), t.height() / 5));
        opamp->viewDone();
    }
    {
        test::Phone phone(375);
        // Every group names its tiles; the picture keeps clear of the name
        // over the tile's bottom fifth.
        for (int g : {3, 38, 39, 6, 1}) {
            auto* m = static_cast<PhoneGroupMenu*>(openPhoneGroup(g, &phone.window));
            const int clear = m->tiles()[0]->height() / 5 + 2;
            EXPECT_EQ(insets(m->tiles()[0]), (QList<int>{3, 8, clear, 6})) << g;
            EXPECT_EQ(m->captions().size(), m->tiles().size()) << g;
            m->viewDone();
        }
        auto* basics = static_cast<PhoneGroupMenu*>(openPhoneGroup(1, &phone.window));
        EXPECT_EQ(basics->captions()[0]->text(), "Serial Resistor Calculator");
        basics->viewDone();

        AppState::setLanguageCode("de");
        auto* codes = static_cast<PhoneGroupMenu*>(openPhoneGroup(24, &phone.window));
        EXPECT_EQ(codes->captions()[0]->text(), "Widerstand\n4-Band");
        EXPECT_EQ(codes->captions()[9]->text(), "");
        // Each label takes its tile's lower half, over the tile, the picture
        // the upper half; every word of the longer German labels fits.
        for (int i = 0; i < 9; ++i) {
            QLabel* c = codes->captions()[i];
            QPushButton* t = codes->tiles()[i];
            EXPECT_EQ(c->parentWidget(), t);
            EXPECT_GE(c->y(), t->height() / 2);
            EXPECT_LE(t->iconSize().height(), t->height() / 2);
            for (const QString& w : c->text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
                EXPECT_LE(QFontMetrics(c->font()).horizontalAdvance(w), c->width()) << w.toStdString();
        }
        codes->viewDone();
        AppState::setLanguageCode("en");

        SettingsStore::standard().setBool(true, "UseDarkMode");
        // A tile with its own dark picture shows it; where the resources lack it the
        // tile keeps its usual picture, never an empty frame.
        auto ownDark = [](PhoneGroupMenu* m, int tile, const QString& picture) {
            const bool exists = !Resources::image(picture).isNull();
            EXPECT_EQ(m->tiles()[size_t(tile)]->property("picture").toString(), exists ? picture : QString()) << picture.toStdString();
            EXPECT_FALSE(m->tiles()[size_t(tile)]->icon().isNull()) << picture.toStdString();
        };
        auto* timer = static_cast<PhoneGroupMenu*>(openPhoneGroup(4, &phone.window));
        ownDark(timer, 11, "Calc4Item12_dark");
        EXPECT_FALSE(timer->tiles()[10]->property("picture").isValid());
        timer->viewDone();
        auto* boards = static_cast<PhoneGroupMenu*>(openPhoneGroup(22, &phone.window));
        for (int tile : {3, 6, 10}) ownDark(boards, tile, QStringLiteral("Calc22Item%1_dark").arg(tile + 1));
        boards->viewDone();
        SettingsStore::standard().setBool(false, "UseDarkMode");
    }
    flush();
}

// The caption is a label beside the button: every tile names itself too, by
// the catalog's title, in both languages; on the narrowest phone and a usual
// one each caption shows its name whole ("LED with const. current source").
TEST(PhoneGroupMenu, EveryTileNamesItsSubtool) {
    test::TempDataDir dir;
    for (int width : {320, 375}) {
        test::Phone phone(width);
        for (const char* lang : {"en", "de"}) {
            AppState::setLanguageCode(lang);
            for (int g = 1; g <= 40; ++g) {
                if (ToolHasSubtools::nrOfToolsForCalc(g) < 2) continue;
                SCOPED_TRACE(std::string(lang) + " group " + std::to_string(g) + " width " + std::to_string(width));
                auto* m = static_cast<PhoneGroupMenu*>(openPhoneGroup(g, &phone.window));
                ASSERT_NE(m, nullptr);
                for (const auto& problem : test::contract::tileNameProblems(*m)) ADD_FAILURE() << problem;
                for (const auto& problem : test::contract::labelTextProblems(*m)) ADD_FAILURE() << problem;
                const QStringList names = ToolCatalog::inAppLanguage(ToolCatalog::tileNames(g));
                for (int i = 0; i < int(m->tiles().size()); ++i) EXPECT_EQ(m->tiles()[i]->toolTip(), names.value(i)) << i;
                if (g == 5) {  // titled by number: named by its heading
                    EXPECT_EQ(m->tiles()[1]->accessibleName(),
                              QString(std::string(lang) == "de" ? "Impedanz einer differenziellen Leitungsstruktur"
                                                                : "Edge-Coupled Surface Microstrip Impedance"));
                }
                m->viewDone();
                flush();
            }
        }
    }
    AppState::setLanguageCode("en");
}

// A long subtool name stands whole in its host's bar too, on the narrowest phone.
TEST(PhoneGroupMenu, TheHostsBarShowsALongNameWhole) {
    test::TempDataDir dir;
    for (int width : {320, 375})
        for (const char* lang : {"en", "de"}) {
            SCOPED_TRACE(std::string(lang) + " width " + std::to_string(width));
            AppState::setLanguageCode(lang);
            test::Phone phone(width);
            auto* menu = static_cast<PhoneGroupMenu*>(openPhoneGroup(10, &phone.window));
            menu->tiles()[3]->click();
            auto* host = dynamic_cast<ToolHost*>(PhonePresenter::topPage(&phone.window));
            ASSERT_NE(host, nullptr);
            EXPECT_EQ(host->titleText(), ToolCatalog::inAppLanguage(ToolCatalog::names(10)).value(3));
            for (QLabel* l : host->findChildren<QLabel*>())
                if (l->text() == host->titleText())
                    for (const auto& problem : test::contract::labelTextProblems(*l->parentWidget())) ADD_FAILURE() << problem;
            host->viewDone();
            menu->viewDone();
            flush();
        }
    AppState::setLanguageCode("en");
}

TEST(PhoneGroupMenu, TilesOpenTheGroupHostAndTheMainScreenOpensMenusOrHosts) {
    test::TempDataDir dir;
    test::Phone phone(375);
    test::RecordingHooks rec;
    auto& store = SettingsStore::standard();
    EXPECT_EQ(openPhoneGroup(0, &phone.window), nullptr);
    EXPECT_EQ(openPhoneGroup(41, &phone.window), nullptr);

    auto* menu = static_cast<PhoneGroupMenu*>(openPhoneGroup(3, &phone.window));
    EXPECT_EQ(store.integerForKey("SelectedCalculator"), 3);
    EXPECT_EQ(menu->titleText(), Calc3Headings::mainHeading().value(0));
    menu->tiles()[2]->click();
    auto* host = dynamic_cast<Calc3SubViewController*>(PhonePresenter::topPage(&phone.window));
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->selectedTool(), 3);
    EXPECT_EQ(host->selectedSubtool(), 2);
    EXPECT_EQ(host->titleName(), ToolCatalog::inAppLanguage(ToolCatalog::names(3)).value(2));
    host->viewDone();
    EXPECT_EQ(PhonePresenter::topPage(&phone.window), menu);
    menu->viewDone();
    flush();
    EXPECT_EQ(PhonePresenter::topPage(&phone.window), nullptr);

    ViewController* single = openPhoneGroup(16, &phone.window);
    EXPECT_NE(dynamic_cast<Calc16SubViewController*>(single), nullptr);
    EXPECT_EQ(store.integerForKey("SelectedCalculator"), 16);
    static_cast<ToolHost*>(single)->viewDone();

    bool finished = false;
    FavoritesViewController* fav = openToolFromFavorite(38, 4, &phone.window, [&] { finished = true; });
    EXPECT_EQ(fav->selectedTool(), 38);
    EXPECT_EQ(fav->screenLayoutName(), "Calc38ViewSub5_iphone_4_7");
    fav->viewDone();
    EXPECT_FALSE(finished);
    flush();
    EXPECT_TRUE(finished);
}
