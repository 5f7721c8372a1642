// The list screen through the harness: wheels, stored rows, restart,
// hand-over, datasheet, pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <QThreadPool>
#include <QUrl>
#include <future>

#include "ListFixture.h"
#include "ScreenHarness.h"
#include "core/services/ScreenFactory.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Resources.h"
#include "platform/net/Reachability.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/WheelPicker.h"
#include "platform/ui/ZoomOverlay.h"
#include "tools/lists/ListTableView.h"
#include "tools/lists/ReferenceListScreen.h"

using namespace lists;
using namespace lists::test;
using ohm::test::ScreenHarness;

namespace {

ReferenceListScreen* openList(ScreenHarness& h, int group, ohm::Idiom idiom) {
    return dynamic_cast<ReferenceListScreen*>(h.openWith([group, idiom] { return ohm::ScreenFactory::create(group, 0, idiom); }));
}

int64_t key(const char* k) { return ohm::SettingsStore::standard().integerForKey(k); }
std::string text(const char* k) { return ohm::SettingsStore::standard().stringForKey(k).value_or("<none>"); }

std::vector<Rec> regulators() {
    std::vector<Rec> r;
    for (int i = 0; i < 3; ++i)
        r.push_back({{"FullName", "REG" + std::to_string(i)}, {"NumberOfPackages", "#3"}, {"Package1", "A"}, {"Package2", "B"},
                     {"Package3", "C"}, {"Weblink", "https://example.com/reg" + std::to_string(i) + ".pdf"}});
    r[2].erase("Weblink");
    return r;
}

void writeCmos(ListFixture& f) {
    f.write("4000-series", {{{"FullName", "CD4001B"}, {"NumberOfPackages", "#2"}, {"Package1", "E"}, {"Package2", "M"}},
                            {{"FullName", "CD4011B"}, {"NumberOfPackages", "#2"}, {"Package1", "E"}, {"Package2", "M"}}});
}

}  // namespace

// The selection rules of the three-, two- and four-column forms, the
// resynchronising case included: a wheel above that shows another row than
// the stored one wins and the columns below it start again.
TEST(ListScreen, SelectionRulesAndResync) {
    for (auto idiom : {ohm::Idiom::Pad, ohm::Idiom::Phone}) {
        ListFixture f;
        f.write("power-linear", regulators());
        writeCmos(f);
        ScreenHarness h(ScreenHarness::Mode::Touch, idiom);
        auto* s = openList(h, 18, idiom);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->stored(), (Selection{0, 0, 0}));  // first visit
        s->picker()->selectRow(1, 1, false, true);
        EXPECT_EQ(s->stored(), (Selection{0, 1, 0}));
        EXPECT_EQ(key("C18Col1"), 1);
        s->picker()->selectRow(2, 2, false, true);
        EXPECT_EQ(key("C18Col2"), 2);
        s->picker()->selectRow(0, 1, false, true);  // another part: package back to 0
        EXPECT_EQ(s->stored(), (Selection{0, 0, 0}));
        EXPECT_EQ(s->picker()->selectedRow(2), 0);
        // The part wheel turned on to row 2 without its report; the package pick finds it.
        s->picker()->selectRow(2, 1, false);
        s->didSelectRow(1, 2);
        EXPECT_EQ(s->stored(), (Selection{0, 2, 0}));
        EXPECT_EQ(key("C18Col1"), 2);
        EXPECT_EQ(key("C18Col2"), 0);
        EXPECT_EQ(text("RefToolsWebLink"), "<none>");  // the third part has no link
        EXPECT_EQ(text("RefToolsComponentName"), "REG2.pdf");
        // The same through the wheel's own report, which then reloads that wheel.
        s->picker()->selectRow(1, 1, false);
        s->picker()->wheel(2)->setCurrentRow(2);
        h.settle();
        EXPECT_EQ(s->stored(), (Selection{0, 1, 0}));
        EXPECT_EQ(s->picker()->selectedRow(2), 0);
        h.close();

        auto* c = openList(h, 40, idiom);
        c->picker()->selectRow(1, 0, false);  // two-column form
        c->didSelectRow(1, 1);
        EXPECT_EQ(c->stored(), (Selection{1, 0, 0}));
        EXPECT_EQ(key("C40Col0"), 1);
        c->didSelectRow(0, 2);  // the empty column changes nothing
        EXPECT_EQ(c->stored(), (Selection{1, 0, 0}));
        h.close();
    }
}

TEST(ListScreen, FourColumnFormResyncsFromTheTypeColumnOnly) {
    ListFixture f;
    std::vector<Rec> hc, hct;
    for (int i = 0; i < 3; ++i) {
        hc.push_back({{"Logic", "HC"}, {"Type", std::to_string(i)}, {"FullName", "74HC" + std::to_string(i)},
                      {"NumberOfPackages", "#2"}, {"Package1", "D"}, {"Package2", "PW"}});
        hct.push_back({{"Logic", "HCT"}, {"Type", std::to_string(i)}, {"FullName", "74HCT" + std::to_string(i)},
                       {"NumberOfPackages", "#2"}, {"Package1", "D"}, {"Package2", "PW"}});
    }
    f.write("74xxHCData", hc);
    f.write("74xxHCTData", hct);
    ScreenHarness h(ScreenHarness::Mode::Touch, ohm::Idiom::Pad);
    auto* s = openList(h, 15, ohm::Idiom::Pad);
    s->picker()->selectRow(2, 1, false, true);
    s->picker()->selectRow(2, 2, false, true);
    EXPECT_EQ(s->stored(), (Selection{0, 2, 2, 0}));
    s->picker()->selectRow(3, 1, false);  // family wheel still turning
    s->didSelectRow(1, 3);                // a package pick does not look up
    EXPECT_EQ(s->stored(), (Selection{0, 2, 2, 1}));
    s->didSelectRow(1, 2);                // a type pick does
    EXPECT_EQ(s->stored(), (Selection{0, 3, 0, 0}));
    EXPECT_EQ(key("C15Col1"), 3);
    EXPECT_EQ(s->table().values.value(0), "74HCT0D");
    EXPECT_FALSE(ohm::SettingsStore::standard().hasObject("C15Col0"));
}

TEST(ListScreen, StoredRowsAreHeldToTheListsAndComeBackAfterRestart) {
    ListFixture f;
    f.write("power-linear", regulators());
    ScreenHarness h(ScreenHarness::Mode::Touch, ohm::Idiom::Phone);
    auto& st = ohm::SettingsStore::standard();
    st.setInteger(999, "C18Col1");
    st.setInteger(-1, "C18Col2");
    st.setInteger(7, "C18Col0");
    auto* s = openList(h, 18, ohm::Idiom::Phone);
    EXPECT_EQ(s->stored(), (Selection{0, 2, 0}));
    EXPECT_EQ(key("C18Col1"), 2);
    EXPECT_EQ(key("C18Col2"), 0);
    EXPECT_EQ(key("C18Col0"), 0);
    EXPECT_EQ(s->table().values.value(0), "REG2A");

    s->picker()->selectRow(1, 1, false, true);
    s->picker()->selectRow(2, 2, false, true);
    s = dynamic_cast<ReferenceListScreen*>(h.restart());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->stored(), (Selection{0, 1, 2}));
    EXPECT_EQ(s->picker()->selectedRow(1), 1);
    EXPECT_EQ(s->picker()->selectedRow(2), 2);
    EXPECT_EQ(s->table().values.value(0), "REG1C");
    EXPECT_EQ(text("RefToolsWebLink"), "https://example.com/reg1.pdf");

    // Families beyond the thirteen: the last family.
    ohm::SettingsStore::standard().setInteger(13, "C17Col0");
    h.close();
    auto* m = openList(h, 17, ohm::Idiom::Phone);
    EXPECT_EQ(m->stored()[0], 12);
    EXPECT_EQ(key("C17Col0"), 12);
}

TEST(ListScreen, DatasheetGoesToTheBrowserOrTheOfflineDocument) {
    ListFixture f;
    f.write("power-linear", regulators());
    ScreenHarness h(ScreenHarness::Mode::Mac, ohm::Idiom::Pad);
    auto* s = openList(h, 18, ohm::Idiom::Pad);
    std::vector<QUrl> opened;
    ReferenceListScreen::setLinkOpener([&](const QUrl& u) {
        opened.push_back(u);
        return true;
    });
    std::vector<std::string> asked;
    bool up = true;
    ohm::Reachability::setChecker([&](const std::string& host, int port, int) {
        asked.push_back(host + ":" + std::to_string(port));
        return up;
    });
    const QString offline = ohm::Resources::pdfPath("internet_not_available");
    s->openDatasheet();
    h.settle();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl("https://example.com/reg0.pdf"));
    EXPECT_EQ(asked, std::vector<std::string>{"example.com:443"});
    up = false;
    s->openDatasheet();
    h.settle();
    ASSERT_EQ(opened.size(), offline.isEmpty() ? 1u : 2u);
    if (!offline.isEmpty()) { EXPECT_EQ(opened[1], QUrl::fromLocalFile(offline)); }
    // Anything but a web address never reaches the browser.
    ohm::SettingsStore::standard().setString("file:///etc/passwd", "RefToolsWebLink");
    up = true;
    s->openDatasheet();
    h.settle();
    for (const auto& u : opened) EXPECT_NE(u, QUrl("file:///etc/passwd"));
    ohm::Reachability::setChecker({});
    ReferenceListScreen::setLinkOpener({});
}

TEST(ListScreen, PictureRowsSizeZoomAndBorder) {
    ListFixture f;
    QImage pic(400, 200, QImage::Format_ARGB32);
    pic.fill(Qt::transparent);
    ASSERT_TRUE(pic.save(f.dir() + "/TI-TEST-package.png"));
    f.write("power-linear", {{{"FullName", "R"}, {"PackageRef", "TI"}, {"NumberOfPackages", "#2"}, {"Package1", "A"},
                              {"Package2", "B"}, {"PackageCode", "#12"}, {"PackageType1", "TEST"}, {"PackageType2", "NONE"}}});
    for (auto idiom : {ohm::Idiom::Pad, ohm::Idiom::Phone}) {
        ScreenHarness h(ScreenHarness::Mode::Touch, idiom);
        auto* s = openList(h, 18, idiom);
        ListTableView* t = s->tableView();
        const int row = int(s->table().headers.indexOf("IMAGE"));
        ASSERT_GE(row, 0);
        // Half the table's width, the picture's own proportions, 10 points above and below.
        const int w = t->width();
        EXPECT_EQ(t->pictureRect(row), QRect(std::lround(w * 0.25), t->pictureRect(row).top(), std::lround(w * 0.5), std::lround(w * 0.25)));
        EXPECT_EQ(t->rowHeight(row), std::lround(w * 0.25) + 20);
        ListTableView alone;
        alone.resize(768, 600);
        alone.setRows(s->table().headers, s->table().values, false);
        EXPECT_EQ(alone.rowHeight(row), 212);
        EXPECT_EQ(alone.pictureRect(row).size(), QSize(384, 192));
        // Never painted, the table still hands its picture over when asked (it decodes it then).
        EXPECT_EQ(alone.picture(row).size(), QSize(400, 200));
        EXPECT_EQ(alone.rowHeight(0), 44);
        std::vector<QImage> zoomed;
        auto seen = ohm::NotificationCenter::defaultCenter().observe("genericZoomNotification", [&](const ohm::Notification& n) {
            if (const QImage* img = n.info<QImage>("image")) zoomed.push_back(*img);
        });
        emit t->pictureTapped(t->picture(row));
        h.settle();
        if (idiom == ohm::Idiom::Phone) EXPECT_EQ(zoomed.size(), 1u);
        else EXPECT_FALSE(h.window()->findChildren<ohm::ZoomOverlay*>().isEmpty());
        // The second package names a picture that does not exist: an empty 44-point row.
        s->picker()->selectRow(1, 2, false, true);
        EXPECT_EQ(t->rowHeight(row), 44);
        EXPECT_TRUE(t->pictureRect(row).isEmpty());
    }
    // The border follows the appearance; the passive SMD drawings have none.
    const QImage light = ListTableView::shownPicture("TI-TEST-package.jpg", false, false);
    const QImage dark = ListTableView::shownPicture("TI-TEST-package.jpg", true, false);
    const QImage none = ListTableView::shownPicture("TI-TEST-package.jpg", false, true);
    const QPoint edge(light.width() / 2, 0);
    EXPECT_LT(qGray(light.pixel(edge)), 64);
    EXPECT_GT(qGray(dark.pixel(edge)), 192);
    EXPECT_GT(qGray(none.pixel(edge)), 192);  // white ground, no black line
}

// The pictures of the rows in view are made on the resources' pool: one made
// there is the picture made here, and one still queued behind busy threads is
// made by the paint that needs it, which does not wait for them.
TEST(ListScreen, PicturesMadeAheadAreTheSameAndNeverWaitedForInTheQueue) {
    ListFixture f;
    QImage pic(300, 120, QImage::Format_ARGB32);
    pic.fill(QColor(30, 120, 200));
    ASSERT_TRUE(pic.save(f.dir() + "/ahead-test.png"));
    const QStringList headers{"Name", "IMAGE"}, values{"X", "ahead-test.jpg"};
    ListTableView::clearPictureCache();
    const QImage here = ListTableView::shownPicture("ahead-test.jpg", false, false);
    ASSERT_FALSE(here.isNull());
    ListTableView::clearPictureCache();
    QThreadPool& pool = ohm::Resources::aheadPool();
    pool.waitForDone();
    {
        ListTableView made;
        made.resize(768, 600);
        made.setRows(headers, values, false);
        pool.waitForDone();
        EXPECT_EQ(made.picture(1), here);
    }
    std::promise<void> go;
    const std::shared_future<void> released = go.get_future().share();
    for (int i = 0; i < pool.maxThreadCount(); ++i) pool.start([released] { released.wait(); });
    {
        ListTableView queued;
        queued.resize(768, 600);
        queued.setRows(headers, values, false);
        EXPECT_EQ(queued.picture(1), here);
        go.set_value();
        pool.waitForDone();
    }
}

// Every list on the shipped data, both idioms: a pick in the part column is
// stored at once, handed over, and found again after a restart; dark look.
TEST(ListScreen, EveryListPicksStoresAndRestarts) {
    struct Case {
        int group;
        int column;    // the part column
        const char* key;
    };
    const Case cases[] = {{15, 2, "C15Col2"}, {16, 1, "C16Col1"}, {17, 1, "C17Col1"}, {18, 1, "C18Col1"},
                          {19, 1, "C19Col1"}, {20, 1, "C20Col1"}, {21, 1, "C21Col1"}, {40, 0, "C40Col0"}};
    for (auto idiom : {ohm::Idiom::Pad, ohm::Idiom::Phone})
        for (const auto& c : cases) {
            SCOPED_TRACE(c.group);
            ScreenHarness h(ScreenHarness::Mode::Touch, idiom);
            ohm::SettingsStore::standard().setBool(true, "UseDarkMode");
            auto* s = openList(h, c.group, idiom);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->picker()->palette().color(QPalette::Window), QColor(Qt::darkGray));
            ASSERT_GE(s->picker()->numberOfRows(c.column), 2);
            s->picker()->selectRow(1, c.column, false, true);
            EXPECT_EQ(key(c.key), 1);
            const QStringList headers = s->table().headers, values = s->table().values;
            EXPECT_EQ(QString::fromStdString(text("RefToolsComponentName")), s->table().componentName);
            EXPECT_TRUE(s->table().componentName.endsWith(".pdf"));
            EXPECT_EQ(headers.last(), "");  // the closing row
            s = dynamic_cast<ReferenceListScreen*>(h.restart());
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->picker()->selectedRow(c.column), 1);
            EXPECT_EQ(s->table().headers, headers);
            EXPECT_EQ(s->table().values, values);
        }
}

TEST(ListScreen, AHiddenListStoresNothing) {
    ListFixture f;
    f.write("power-linear", regulators());
    ScreenHarness h(ScreenHarness::Mode::Touch, ohm::Idiom::Pad);
    auto* s = openList(h, 18, ohm::Idiom::Pad);
    s->picker()->selectRow(2, 1, false, true);
    s->disappear(false);
    s->didSelectRow(1, 1);
    EXPECT_EQ(key("C18Col1"), 2);
    EXPECT_EQ(key("C18Col2"), 0);
    s->appear(false);
    EXPECT_EQ(s->stored(), (Selection{0, 2, 0}));
}

// A list built before it is shown (the pad rebuilds the group after a search
// pick): every wheel long enough to have a middle shows its chosen row there,
// and the row under the mouse gets no band of its own.
TEST(ListScreen, ChosenRowsSitInTheWheelsMiddle) {
    for (auto idiom : {ohm::Idiom::Pad, ohm::Idiom::Phone}) {
        ScreenHarness h(ScreenHarness::Mode::Mac, idiom);
        auto& st = ohm::SettingsStore::standard();
        st.setInteger(2, "C15Col1");
        st.setInteger(30, "C15Col2");
        auto* s = openList(h, 15, idiom);
        ASSERT_NE(s, nullptr);
        h.settle();
        QListWidget* parts = s->picker()->wheel(2);
        ASSERT_GT(parts->count(), 40);
        EXPECT_EQ(parts->currentRow(), 30);
        const QPoint middle(parts->viewport()->width() / 2, parts->viewport()->height() / 2);
        EXPECT_EQ(parts->indexAt(middle).row(), 30);
    }
}

// Every wheel shows whole rows only, and a wheel with more rows than it
// shows carries its scroll bar while one that holds all of its rows has none.
TEST(ListScreen, WheelsShowWholeRowsAndSayWhenTheyScroll) {
    for (auto idiom : {ohm::Idiom::Pad, ohm::Idiom::Phone})
        for (int group : {15, 19}) {
            SCOPED_TRACE(group);
            ScreenHarness h(ScreenHarness::Mode::Touch, idiom);
            auto* s = openList(h, group, idiom);
            ASSERT_NE(s, nullptr);
            h.settle();
            bool some = false, none = false;
            for (int c = 0; c < s->picker()->numberOfWheels(); ++c) {
                QListWidget* w = s->picker()->wheel(c);
                ASSERT_GT(w->count(), 0);
                const int row = w->visualItemRect(w->item(0)).height(), view = w->viewport()->height();
                ASSERT_GT(row, 0);
                EXPECT_EQ(view % row, 0) << "wheel " << c << ": " << view << " px for rows of " << row;
                const bool scrolls = w->count() * row > view;
                EXPECT_EQ(w->verticalScrollBar()->isVisible(), scrolls) << "wheel " << c << " of " << w->count();
                (scrolls ? some : none) = true;
            }
            EXPECT_TRUE(some && none);  // both kinds are on each screen
        }
}

// The lists of two keyed columns (MOSFETs, SMD packages) keep a third column
// of one empty row: it takes no room, and no empty black box stands beside
// the wheels, which share the picker's width.
TEST(ListScreen, AColumnWithNothingToShowTakesNoRoom) {
    for (auto idiom : {ohm::Idiom::Pad, ohm::Idiom::Phone})
        for (int group : {20, 21}) {
            SCOPED_TRACE(group);
            ScreenHarness h(ScreenHarness::Mode::Touch, idiom);
            auto* s = openList(h, group, idiom);
            ASSERT_NE(s, nullptr);
            h.settle();
            ohm::WheelPicker* p = s->picker();
            ASSERT_EQ(p->numberOfWheels(), 3);
            EXPECT_EQ(p->numberOfRows(2), 1);
            EXPECT_FALSE(p->wheel(2)->isVisibleTo(s));
            for (int c = 0; c < 2; ++c) {
                EXPECT_TRUE(p->wheel(c)->isVisibleTo(s)) << c;
                EXPECT_GT(p->wheel(c)->width(), p->width() * 2 / 5) << c;
            }
            p->selectRow(1, 0, false, true);  // another channel type or kind: still none
            EXPECT_FALSE(p->wheel(2)->isVisibleTo(s));
        }
}
