// The favorites grid: its order, the drop on the trash can (and only
// there), delete-all with its question, and stored lists it cannot use.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "ContractChecks.h"
#include "ScreenHarness.h"
#include "TempDataDir.h"
#include "app/library/FavoritesGrid.h"
#include "app/shell/ShellState.h"
#include "core/services/Favorites.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Popover.h"
#include "core/services/ToolGroups.h"

using namespace ohm;
using Pair = FavoritesSequenceViewController::Pair;
using Pairs = std::vector<Pair>;

namespace {
SettingsStore& store() { return SettingsStore::standard(); }

Value pairs(std::initializer_list<Value> items) { return Value(Array(items)); }
Value pair(Value g, Value s) { return Value(Array{std::move(g), std::move(s)}); }

Pairs storedPairs() { return FavoritesSequenceViewController::shownPairs(store().objectForKey("SelectedFavToolsForAllCalcs")); }

void mark(const Pairs& ps) {
    for (const auto& [g, s] : ps) Favorites::toggleFavoriteForTool(g, s);
}

void mouse(QWidget* w, QEvent::Type t, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent e(t, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Press on tile `from`, move to `to` (grid coordinates) and lift there.
void drag(FavoritesSequenceViewController* s, int from, QPoint to) {
    auto* g = s->grid();
    const QPoint start = g->tileRect(from).center();
    mouse(g, QEvent::MouseButtonPress, start, Qt::LeftButton);
    mouse(g, QEvent::MouseMove, start + QPoint(20, 0), Qt::LeftButton);
    mouse(g, QEvent::MouseMove, to, Qt::LeftButton);
    mouse(g, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

FavoritesSequenceViewController* open(test::ScreenHarness& h) {
    return static_cast<FavoritesSequenceViewController*>(h.openWith([] { return new FavoritesSequenceViewController; }));
}
}  // namespace

TEST(FavoritesPairs, DamagedListsShowOnlyGoodFirstCopies) {
    const int beyond = ohm::ToolGroups::subtoolCount(1), last = beyond - 1;  // group 1's subtools, 0-based
    const Value stored = pairs({pair(2, 3), pair(2, 3), Value("junk"), pair(0, 0), pair(41, 0), pair(1, beyond),
                                pair(1, last), Value(Array{Value(5)}), pair(Value("3"), 1), pair(Value(4.0), Value(0)),
                                Value(Array{Value(6), Value(0), Value(1)}), pair(3, -1)});
    EXPECT_EQ(FavoritesSequenceViewController::shownPairs(stored), (Pairs{{2, 3}, {1, last}, {4, 0}}));
    EXPECT_TRUE(FavoritesSequenceViewController::shownPairs(Value("x")).empty());
}

TEST(FavoritesGrid, ClickOpensAndReorderKeepsTheRest) {
    test::ScreenHarness h;
    mark({{1, 0}, {2, 3}, {13, 0}, {24, 1}});
    std::vector<int> opened;
    Observation o = NotificationCenter::defaultCenter().observe("openToolFromFavoriteView", [&](const Notification& n) {
        if (const Array* a = n.info<Array>("subtool")) opened = {int((*a)[0].toInteger()), int((*a)[1].toInteger())};
    });
    Shell::setOpenedFromFormulaSearch(true);
    auto* s = open(h);
    ASSERT_EQ(s->orderArray().size(), 4u);
    const QPoint tile = s->grid()->tileRect(1).center();
    mouse(s->grid(), QEvent::MouseButtonPress, tile, Qt::LeftButton);
    mouse(s->grid(), QEvent::MouseButtonRelease, tile, Qt::NoButton);
    EXPECT_EQ(opened, (std::vector<int>{2, 3}));
    EXPECT_FALSE(Shell::openedFromFormulaSearch());

    drag(s, 0, s->grid()->tileRect(3).center());  // the first tile to the last place
    EXPECT_EQ(storedPairs(), (Pairs{{2, 3}, {13, 0}, {24, 1}, {1, 0}}));
    EXPECT_TRUE(Favorites::isFavoriteForTool(1, 0));
    EXPECT_FALSE(s->dropDownVisible());
    EXPECT_EQ(FavoritesSequenceViewController::tileTitle(24, 1).count('\n'), 1);
    EXPECT_EQ(FavoritesSequenceViewController::tileTitle(1, 0), "Serial Resistor Calculator");
}

// A tile shows its tool's name under its picture (a group's short caption
// where it has one) and names it for tooltips, in both languages.
TEST(FavoritesGrid, EveryTileNamesItsTool) {
    test::ScreenHarness h;
    mark({{1, 2}, {13, 0}, {22, 1}, {38, 0}, {24, 1}});
    const struct {
        const char* lang;
        QStringList names, titles;
    } cases[] = {
        {"en",
         {"Voltage Divider Calculator", "Ohm's Law Calculator", "Raspberry Pi", "Active Low-Pass Filter (Inv.)",
          "5 Band Resistor Color Code"},
         {"Voltage Divider Calculator", "Ohm's Law Calculator", "Raspberry Pi", "Active LP (Inv.)"}},
        {"de",
         {"Spannungsteiler", "Ohmsches Gesetz", "Raspberry Pi", "Aktiver Tiefpassfilter (Inv.)"},
         {"Spannungsteiler", "Ohmsches Gesetz", "Raspberry Pi", "Aktiver LP (Inv.)"}},
    };
    for (const auto& c : cases) {
        AppState::setLanguageCode(c.lang);
        auto* s = open(h);
        for (const auto& problem : test::contract::tileNameProblems(*s)) ADD_FAILURE() << c.lang << ": " << problem;
        const QStringList names = s->grid()->property("tileNames").toStringList();
        ASSERT_EQ(names.size(), 5);
        for (int i = 0; i < c.names.size(); ++i) EXPECT_EQ(names[i], c.names[i]) << c.lang << " " << i;
        for (int i = 0; i < c.titles.size(); ++i) {
            const auto [g, sub] = s->orderArray()[size_t(i)];
            EXPECT_EQ(FavoritesSequenceViewController::tileTitle(g, sub), c.titles[i]) << c.lang << " " << i;
        }
    }
    AppState::setLanguageCode("en");
}

TEST(FavoritesGrid, OnlyTheTrashCanDeletesAndEveryCopyGoes) {
    test::ScreenHarness h;
    mark({{1, 0}, {2, 3}, {13, 0}});
    // A second copy and a mark that reads 0 already: the drop still removes all of it.
    store().setObject(pairs({pair(1, 0), pair(2, 3), pair(13, 0), pair(2, 3)}), "SelectedFavToolsForAllCalcs");
    Favorites::clearFavoriteForTool(2, 3);
    auto* s = open(h);
    h.window()->resize(768, 900);
    s->resize(768, 900);
    // Into the first row, below the can's own corner: a move, nothing deleted.
    const QRect first = s->grid()->tileRect(0);
    drag(s, 2, first.center());
    EXPECT_EQ(storedPairs(), (Pairs{{13, 0}, {1, 0}, {2, 3}}));

    // Onto the can: armed while over it, removed at the drop.
    const QPoint can = s->grid()->mapFrom(s, s->trashRect().center().toPoint());
    auto* g = s->grid();
    const QPoint start = g->tileRect(2).center();
    mouse(g, QEvent::MouseButtonPress, start, Qt::LeftButton);
    mouse(g, QEvent::MouseMove, start + QPoint(20, 0), Qt::LeftButton);
    mouse(g, QEvent::MouseMove, can, Qt::LeftButton);
    EXPECT_TRUE(s->favoritesConfirmDelete());
    mouse(g, QEvent::MouseButtonRelease, can, Qt::NoButton);
    EXPECT_EQ(storedPairs(), (Pairs{{13, 0}, {1, 0}}));
    EXPECT_EQ(store().arrayForKey("SelectedFavToolsForAllCalcs")->size(), 2u);
    EXPECT_FALSE(Favorites::isFavoriteForTool(2, 3));
    EXPECT_FALSE(s->favoritesConfirmDelete());
}

TEST(FavoritesGrid, DeleteAllAsksAndCancelKeeps) {
    test::ScreenHarness h;
    mark({{1, 0}, {5, 2}});
    auto* s = open(h);
    ASSERT_TRUE(s->deleteAllButton()->isVisibleTo(s));
    auto answer = [&](int button) {
        s->deleteAllConfigurations();
        Alert* a = nullptr;
        for (Alert* c : s->findChildren<Alert*>())
            if (c->isVisible()) a = c;
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->windowTitle(), "Are you sure you want to delete all favorites?");
        EXPECT_EQ(a->buttonCount(), 2);
        a->button(button)->click();
        QCoreApplication::processEvents();
    };
    answer(0);  // "Cancel"
    EXPECT_EQ(storedPairs().size(), 2u);
    answer(1);  // "Delete"
    EXPECT_TRUE(storedPairs().empty());
    EXPECT_FALSE(Favorites::isFavoriteForTool(5, 2));
    EXPECT_EQ(s->emptyText(), "No saved favorites.");
    EXPECT_FALSE(s->deleteAllButton()->isVisibleTo(s));
}

// On a fresh data folder, opened as the main screen opens it: in a popover
// that sizes the page after it has loaded.
TEST(FavoritesGrid, EmptyStateShowsInThePopover) {
    test::TempDataDir dir;
    QWidget win;
    win.resize(1180, 820);
    win.show();
    auto* grid = new FavoritesSequenceViewController;
    grid->setPreferredContentSize(QSize(1170, 780));
    auto* pop = new Popover(grid, &win);
    pop->setPreferredContentSize(QSize(1170, 780));
    pop->presentFromRect(QRect(5, 20, 1170, 780), &win, Popover::Arrow::None, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->emptyText(), "No saved favorites.");
    QLabel* empty = nullptr;
    for (QLabel* l : grid->grid()->findChildren<QLabel*>())
        if (l->text() == "No saved favorites.") empty = l;
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isVisible());
    // Inside the grid's own area and on the screen, not clipped away.
    EXPECT_TRUE(grid->grid()->rect().contains(empty->geometry()));
    const QRect onWindow(empty->mapTo(&win, QPoint()), empty->size());
    EXPECT_TRUE(win.rect().contains(onWindow));
    EXPECT_GT(onWindow.top(), 200);
    pop->dismiss(false);
}

TEST(FavoritesGrid, BadPairsNeitherShownNorOpenedButKept) {
    test::ScreenHarness h;
    const Value stored = pairs({pair(99, 1), pair(1, 0), pair(1, 0), Value("x")});
    store().setObject(stored, "SelectedFavToolsForAllCalcs");
    auto* s = open(h);
    EXPECT_EQ(s->orderArray(), (Pairs{{1, 0}}));
    EXPECT_EQ(s->grid()->count(), 1);
    EXPECT_TRUE(store().objectForKey("SelectedFavToolsForAllCalcs") == stored);
    int opened = 0;
    Observation o = NotificationCenter::defaultCenter().observe("openToolFromFavoriteView", [&](const Notification&) { ++opened; });
    s->openFavorite(1);
    EXPECT_EQ(opened, 0);
}
