#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include "TempDataDir.h"
#include "TestClock.h"
#include "core/services/Favorites.h"
#include "core/services/ToolHasSubtools.h"
#include "platform/store/SettingsStore.h"
#include "CatalogCoverage.h"

namespace {

using ohm::Array;
using ohm::Value;

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

Value pair(int g, int s) { return Value(Array{Value(g), Value(s)}); }

Array ordered() { return store().arrayForKey("SelectedFavToolsForAllCalcs").value_or(Array{}); }

class FavoritesTest : public ::testing::Test {
protected:
    ohm::test::TempDataDir dir;
};

TEST_F(FavoritesTest, InitCreatesZeroListsOnce) {
    EXPECT_TRUE(Favorites::initFavorites());
    size_t total = 0;
    for (int g = 1; g <= 40; ++g) {
        auto flags = Favorites::getFavoritesFromTool(g);
        ASSERT_TRUE(flags) << g;
        EXPECT_EQ(flags->size(), static_cast<size_t>(ToolHasSubtools::nrOfToolsForCalc(g)));
        for (const Value& f : *flags) EXPECT_EQ(f.toInteger(), 0);
        total += flags->size();
    }
    EXPECT_EQ(total, size_t(ohm::test::subtoolTotal()));
    EXPECT_EQ(store().stringForKey("InitFavoriteStates"), "OK");

    Favorites::toggleFavoriteForTool(3, 2);
    Favorites::initFavorites();  // a later run keeps the marks
    EXPECT_TRUE(Favorites::isFavoriteForTool(3, 2));
}

TEST_F(FavoritesTest, ToggleKeepsFlagsAndOrderedListTogether) {
    store().setObject(Value(Array{pair(1, 0)}), "SelectedFavToolsForAllCalcs");
    Favorites::toggleFavoriteForTool(3, 2);
    auto flags = *Favorites::getFavoritesFromTool(3);
    ASSERT_EQ(flags.size(), 11u);
    EXPECT_EQ(flags[2].toInteger(), 1);
    EXPECT_EQ(ordered(), (Array{pair(1, 0), pair(3, 2)}));
    EXPECT_TRUE(Favorites::isFavoriteForTool(3, 2));

    // Switching off removes every equal pair and keeps the others in order.
    store().setObject(Value(Array{pair(1, 0), pair(3, 2), pair(3, 2), pair(5, 4), pair(3, 2)}),
                      "SelectedFavToolsForAllCalcs");
    Favorites::toggleFavoriteForTool(3, 2);
    EXPECT_EQ(ordered(), (Array{pair(1, 0), pair(5, 4)}));
    EXPECT_FALSE(Favorites::isFavoriteForTool(3, 2));
}

TEST_F(FavoritesTest, MisSizedListIsRebuiltAndAnyNonZeroFlagCounts) {
    Favorites::setFavoritesForTool(3, Array{Value(1), Value(1), Value(1)});
    store().setObject(Value(Array{pair(3, 1)}), "SelectedFavToolsForAllCalcs");
    for (int s = 0; s < 11; ++s) EXPECT_FALSE(Favorites::isFavoriteForTool(3, s));
    EXPECT_EQ(Favorites::getFavoritesFromTool(3)->size(), 11u);
    EXPECT_EQ(ordered(), Array{pair(3, 1)});  // not repaired

    Array flags(11, Value(0));
    flags[4] = Value(2);
    Favorites::setFavoritesForTool(3, flags);
    EXPECT_TRUE(Favorites::isFavoriteForTool(3, 4));
}

TEST_F(FavoritesTest, OutOfRangeChangesNothing) {
    Favorites::initFavorites();
    Favorites::toggleFavoriteForTool(3, 11);
    Favorites::toggleFavoriteForTool(3, -1);
    Favorites::toggleFavoriteForTool(41, 0);
    Favorites::clearFavoriteForTool(0, 0);
    EXPECT_TRUE(ordered().empty());
    EXPECT_FALSE(Favorites::isFavoriteForTool(41, 0));
    EXPECT_FALSE(store().hasObject("FavoriteToolsForCalc41"));
    EXPECT_EQ(Favorites::getFavoritesFromTool(3)->size(), 11u);
}

TEST_F(FavoritesTest, ClearOneAndClearAll) {
    Favorites::initFavorites();
    Favorites::toggleFavoriteForTool(3, 2);
    Favorites::toggleFavoriteForTool(10, 13);
    Favorites::clearFavoriteForTool(3, 2);
    EXPECT_FALSE(Favorites::isFavoriteForTool(3, 2));
    EXPECT_EQ(ordered(), (Array{pair(3, 2), pair(10, 13)}));  // ordered list untouched

    Favorites::clearAllFavorites();
    for (int g = 1; g <= 40; ++g) {
        const Array flags = Favorites::getFavoritesFromTool(g).value_or(Array{Value(9)});
        for (const Value& f : flags) EXPECT_EQ(f.toInteger(), 0) << g;
    }
    EXPECT_TRUE(store().hasObject("SelectedFavToolsForAllCalcs"));
    EXPECT_TRUE(ordered().empty());
    Favorites::initFavorites();  // still marked as initialised: nothing happens
    EXPECT_TRUE(ordered().empty());
    dir.reopen();  // the batch reached the file
    EXPECT_FALSE(Favorites::isFavoriteForTool(10, 13));
    EXPECT_TRUE(ordered().empty());
}

}  // namespace

// Adding or removing a favorite says so for a moment, then the message goes.
TEST_F(FavoritesTest, ToggleSaysWhatHappenedForAMoment) {
    ASSERT_TRUE(Favorites::initFavorites());
    QWidget window;
    window.resize(600, 400);
    auto* button = new QWidget(&window);
    window.show();
    auto toast = [&] { return window.findChild<QLabel*>("toast"); };
    ASSERT_TRUE(Favorites::toggleFavoriteForToolSaying(button, 3, 1));
    ASSERT_NE(toast(), nullptr);
    EXPECT_EQ(toast()->text(), "Added to Favorites");
    EXPECT_TRUE(toast()->isVisible());
    ASSERT_TRUE(Favorites::toggleFavoriteForToolSaying(button, 3, 1));
    EXPECT_EQ(window.findChildren<QLabel*>("toast").size(), 1);  // the new one replaces the old
    EXPECT_EQ(toast()->text(), "Removed from Favorites");
    ohm::test::runFor(2100);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(toast(), nullptr);
}
