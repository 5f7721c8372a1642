// Every side-bar position of every tool address, in a group's own host and in
// the generic host, does what the host tables say, and full-screen pages wait
// for the side bar to close.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "PhoneHostTestSupport.h"
#include "app/hosts/PhoneHosts.h"
#include "app/hosts/PhoneToolHosts.h"
#include "app/hosts/ToolCatalog.h"
#include "app/hosts/ToolHostTable.h"
#include "app/shell/ShellState.h"
#include "app/shell/SideBarRules.h"
#include "core/services/Favorites.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/SideBar.h"
#include "TestClock.h"

using namespace ohm;
using ohm::ToolHostTable::HostKind;

namespace {

bool in(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// F favorite, S saved calculations, N notes, E examples, I information,
// D chip datasheet, C component search, K datasheet of the component on
// show; "+": once the side bar has gone.
std::vector<std::string> expectedItems(HostKind kind, int g, int s) {
    const std::string n = kind == HostKind::Group && in(g, {4, 6, 8}) ? "N+" : "N";
    if (in(g, {15, 16, 17, 18, 19, 20, 21, 40})) return {"F", "C", "N", "K+"};
    if (in(g, {9, 14, 22, 36, 37}) || (g == 3 && s == 10)) return {"F", "N"};
    if (g == 33 || (g == 10 && in(s, {8, 9, 11, 12}))) return {"F", "N", "I+", "D+"};
    if ((g == 4 && s == 11) || (g == 34 && s > 0)) return {"F", n, "D+"};
    if (g == 11 || (g == 3 && s == 4) || (g == 4 && in(s, {1, 3, 7})) || (g == 6 && in(s, {3, 4, 5, 10})) ||
        (g == 8 && s == 5) || (g == 10 && s == 10) || (g == 24 && in(s, {8, 9})) || (g == 32 && s == 5) ||
        (g == 34 && s == 0))
        return {"F", n, "I+"};
    std::vector<std::string> five{"F", "S", "N", "E", "I+"};
    if ((g == 10 && s == 4) || (g == 23 && s >= 4)) five.push_back("D+");
    return five;
}

ToolHost* makeHost(HostKind kind, int g, int s, QWidget* window) {
    ToolHost* h = kind == HostKind::Group ? makePhoneToolHost(g) : new FavoritesViewController;
    h->setSelectedTool(g);
    h->setSelectedSubtool(s);
    h->setTitleName("t");
    h->setParent(window);
    h->loadViewIfNeeded();
    h->setGeometry(window->rect());
    h->show();
    return h;
}

void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

TEST(PhoneSideBar, EveryPositionOfEveryAddressInBothHosts) {
    test::TempDataDir dir;
    test::Phone phone(375);
    test::RecordingHooks rec;
    ToolHost::setSideBarAnimated(false);
    auto& store = SettingsStore::standard();
    std::vector<std::string> wrong;
    for (HostKind kind : {HostKind::Group, HostKind::Generic}) {
        for (const auto& row : ToolHostTable::rows()) {
            const int g = row.group, s = row.subtool;
            const auto expected = expectedItems(kind, g, s);
            for (int i = 0; i <= int(expected.size()); ++i) {
                ToolHost* host = makeHost(kind, g, s, &phone.window);
                rec.host = host;
                const bool favBefore = Favorites::isFavoriteForTool(g, s);
                store.setString("-", "RefToolsComponentName");
                host->showMenu();
                rec.log.clear();
                host->sidebarDidTapItemAtIndex(i);
                std::string got;
                if (Favorites::isFavoriteForTool(g, s) != favBefore) got = "F";
                for (const auto& e : rec.log) {
                    std::string t;
                    const std::string& w = e.what;
                    if (w == "saved") t = "S";
                    else if (w == "examples") t = "E";
                    else if (w == "search") t = "C";
                    else if (w == "notes C" + std::to_string(g) + "S" + std::to_string(s + 1)) t = "N";
                    else if (w == "info " + std::to_string(g) + " " + std::to_string(ToolCatalog::subtoolCount(g) == 1 ? 0 : s + 1))
                        t = "I";
                    else if (w == "datasheet") t = store.stringForKey("RefToolsComponentName").value_or("") == "-" ? "K" : "D";
                    else t = "?" + w;
                    got += t + (e.sideBarShowing ? "" : "+");
                }
                const std::string want = i < int(expected.size()) ? expected[size_t(i)] : "";
                if (got != want)
                    wrong.push_back((kind == HostKind::Group ? "group " : "generic ") + std::to_string(g) + "," +
                                    std::to_string(s) + " #" + std::to_string(i) + ": " + got + " want " + want);
                rec.host = nullptr;
                delete host;
                flush();
            }
        }
    }
    ToolHost::setSideBarAnimated(true);
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " wrong, first: " << (wrong.empty() ? "" : wrong.front());
    EXPECT_FALSE(Shell::fullSizePopover());
}

TEST(PhoneSideBar, PostsHidePopupBeforeTheSideBarShowsAndRebuildsTheFavoritePicture) {
    test::TempDataDir dir;
    test::Phone phone(320);
    test::RecordingHooks rec;
    ToolHost::setSideBarAnimated(false);
    ToolHost* host = makeHost(HostKind::Group, 2, 0, &phone.window);
    bool barAtPost = true;
    int posts = 0;
    auto obs = NotificationCenter::defaultCenter().observe("hidePopupNotification", [&](const Notification&) {
        ++posts;
        barAtPost = phone.window.findChild<SideBar*>() != nullptr;
    });
    host->showMenu();
    EXPECT_EQ(posts, 1);
    EXPECT_FALSE(barAtPost);
    ASSERT_NE(host->sideBar(), nullptr);
    EXPECT_EQ(host->sideBar()->itemCount(), 5);
    host->sidebarDidTapItemAtIndex(0);
    flush();
    EXPECT_TRUE(Favorites::isFavoriteForTool(2, 0));
    EXPECT_EQ(GetSideBarArray::forImagesWithTool(2, 0).value(0), "favorites_filled_iphone");
    delete host;
    flush();
    ToolHost::setSideBarAnimated(true);
}

// The information screen (and a datasheet) open only once the side bar has
// gone, also where a host used to open it while the side bar was closing.
TEST(PhoneSideBar, InformationWaitsForTheSideBarToClose) {
    test::TempDataDir dir;
    test::Phone phone(375);
    test::RecordingHooks rec;
    struct Case { int group, subtool, index; std::string info; };
    for (const Case& c : {Case{24, 8, 2, "info 24 9"}, Case{24, 9, 2, "info 24 10"}, Case{2, 0, 4, "info 2 1"},
                          Case{13, 0, 4, "info 13 0"}}) {
        ToolHost* host = makeHost(HostKind::Group, c.group, c.subtool, &phone.window);
        rec.host = host;
        host->showMenu();
        test::runFor(400);  // slid in
        rec.log.clear();
        host->sidebarDidTapItemAtIndex(c.index);
        EXPECT_TRUE(rec.log.empty()) << c.group << "," << c.subtool << " opened while the side bar was closing";
        test::runFor(400);  // slid out
        ASSERT_EQ(rec.log.size(), 1u);
        EXPECT_EQ(rec.log[0].what, c.info);
        EXPECT_FALSE(rec.log[0].sideBarShowing);
        rec.host = nullptr;
        delete host;
        flush();
    }
}
