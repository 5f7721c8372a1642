// The phone tool hosts: which screen layout each address loads, where the
// screen sits on each phone width, titles, zoom while on screen, datasheets
// and the component search's wide-popover flag.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QUrl>

#include "PhoneHostTestSupport.h"
#include "app/hosts/CalcHeadings.h"
#include "core/keyboards/SelectorButton.h"
#include "app/hosts/PhoneHosts.h"
#include "app/hosts/PhonePresenter.h"
#include "app/hosts/PhoneToolHosts.h"
#include "app/hosts/ToolHostTable.h"
#include "app/shell/InfoViewControllers.h"
#include "app/shell/ShellLook.h"
#include "app/shell/ShellState.h"
#include "core/services/NotesHelperViewController.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/ModalPopup.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/ZoomOverlay.h"
#include "TestClock.h"
#include "CatalogCoverage.h"

using namespace ohm;
using ohm::ToolHostTable::Placement;

namespace {
void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

ToolHost* present(ToolHost* h, int g, int s, QWidget* window) {
    h->setSelectedTool(g);
    h->setSelectedSubtool(s);
    PhonePresenter::present(h, window, false);
    return h;
}
}  // namespace

TEST(PhoneToolTable, RowsFollowTheNamingRulesAndTheirDepartures) {
    const auto& rows = ToolHostTable::rows();
    std::vector<std::pair<int, int>> addresses;
    for (const auto& r : rows) addresses.emplace_back(r.group, r.subtool);
    EXPECT_EQ(ohm::test::missingSubtools([](int g, int s) { return ToolHostTable::row(g, s).has_value(); }), "")
        << "subtools without a phone host row";
    EXPECT_EQ(ohm::test::rowsBeyond(addresses), "") << "phone host rows beyond the catalog";
    int departures = 0;
    for (const auto& r : rows) {
        const bool single = ToolCatalog::subtoolCount(r.group) == 1;
        const QString layout = single ? QString("Calc%1View_iphone").arg(r.group)
                                      : QString("Calc%1ViewSub%2_iphone").arg(r.group).arg(r.subtool + 1);
        const QString cls = single ? QString("Calc%1ViewControllerIPAD").arg(r.group)
                                   : QString("Calc%1ViewControllerSub%2IPAD").arg(r.group).arg(r.subtool + 1);
        if (r.layout != layout || r.screenClass != cls || !r.suffix || r.placement != Placement::Centred) ++departures;
        EXPECT_EQ(r.slot.left(1), r.slot.left(1).toLower());
    }
    EXPECT_EQ(departures, 38);

    struct Want { int g, s; const char* layout; bool suffix; const char* cls; const char* slot; Placement at; };
    for (const Want& w : {
             Want{2, 0, "Calc2ViewSub1_iphone", true, "Calc2ViewControllerSub1IPAD", "calc2ViewControllerSub1IPAD", Placement::Centred},
             Want{10, 13, "Calc10ViewSub14_iphone", true, "Calc10ViewControllerSub14IPAD", "calc10ViewControllerSub14IPAD", Placement::Centred},
             Want{1, 2, "Calc1ViewSub3_iphone", true, "Calc1ViewControllerSub3IPHONE", "calc1ViewControllerSub3IPHONE", Placement::LeftEdge},
             Want{6, 3, "Calc6ViewSub4_iphone", false, "Calc6ViewControllerSub4IPHONE", "calc6ViewControllerSub4IPHONE", Placement::LeftEdge},
             Want{9, 0, "Calc9_1_View", false, "Calc9_1_ViewController", "calc9_1ViewControllerIPAD", Placement::LeftEdge},
             Want{9, 3, "Calc9ViewSub4_iphone", true, "Calc9ViewControllerSub4IPAD", "calc9ViewControllerSub4IPAD", Placement::Centred},
             Want{11, 0, "Calc11View", false, "Calc11ViewControllerIPAD", "calc11ViewControllerIPAD", Placement::LeftEdge},
             Want{7, 0, "Calc7View_iphone", true, "Calc7ViewControllerIPAD", "calc7ViewControllerIPAD", Placement::Centred},
             Want{17, 0, "Calc17View_iphone", false, "Calc17ViewControllerIPAD", "calc17ViewController", Placement::LeftEdge},
             Want{22, 10, "Calc22ViewControllerSub11_iphone", false, "Calc22ViewControllerSub11IPHONE", "calc22ViewControllerSub11IPHONE", Placement::LeftEdge},
             Want{24, 5, "Calc24ViewSub6_iphone", true, "Calc24ViewControllerSub6IPHONE", "calc24ViewControllerSub6IPHONE", Placement::LeftEdge},
             Want{34, 4, "Calc34ViewSub5_iphone", false, "Calc34ViewControllerSub5IPAD", "calc34ViewControllerSub5IPAD", Placement::HalfSurplus},
         }) {
        const auto r = ToolHostTable::row(w.g, w.s);
        ASSERT_TRUE(r) << w.g << "," << w.s;
        EXPECT_EQ(r->layout, w.layout);
        EXPECT_EQ(r->suffix, w.suffix) << w.layout;
        EXPECT_EQ(r->screenClass, w.cls);
        EXPECT_EQ(r->slot, w.slot);
        EXPECT_EQ(r->placement, w.at) << w.layout;
    }
    EXPECT_EQ(ToolHostTable::row(22, 10)->identifier, "Calc22ViewControllerSub11IPHONE");
    EXPECT_FALSE(ToolHostTable::row(4, 12));
    EXPECT_FALSE(ToolHostTable::row(41, 0));
}

TEST(PhoneToolHost, LayoutAndPlacementOnEachPhoneWidth) {
    test::TempDataDir dir;
    test::RecordingHooks rec;
    struct Case { int width; bool generic; int g, s; const char* layout; double x; int extra; };
    for (const Case& c : {
             Case{320, false, 2, 4, "Calc2ViewSub5_iphone", 0, 10},
             Case{375, false, 2, 4, "Calc2ViewSub5_iphone_4_7", 0, 10},
             Case{390, true, 2, 0, "Calc2ViewSub1_iphone_4_7", 7.5, 10},
             Case{414, false, 3, 0, "Calc3ViewSub1_iphone_4_7", 19.5, 10},
             Case{428, true, 2, 0, "Calc2ViewSub1_iphone_4_7", 26.5, 10},
             Case{414, true, 34, 0, "Calc34ViewSub1_iphone", 47, 10},
             Case{375, false, 34, 1, "Calc34ViewSub2_iphone", 27.5, 10},
             Case{414, false, 1, 6, "Calc1ViewSub7_iphone_4_7", 0, 10},
             Case{414, true, 1, 2, "Calc1ViewSub3_iphone_4_7", 0, 10},
             Case{414, false, 9, 0, "Calc9_1_View", 0, 10},
             Case{414, false, 9, 3, "Calc9ViewSub4_iphone_4_7", 19.5, 10},
             Case{414, false, 6, 3, "Calc6ViewSub4_iphone", 0, 10},
             Case{414, true, 22, 3, "Calc22ViewControllerSub4_iphone", 0, 10},
             Case{390, false, 7, 0, "Calc7View_iphone_4_7", 7.5, 0},
             Case{390, true, 7, 0, "Calc7View_iphone_4_7", 7.5, 10},
             Case{414, false, 13, 0, "Calc13View_iphone_4_7", 19.5, 0},
             Case{390, false, 15, 0, "Calc15View_iphone", 0, 0},
             Case{414, false, 11, 0, "Calc11View", 0, 0},
             Case{414, false, 24, 5, "Calc24ViewSub6_iphone_4_7", 0, 10},
         }) {
        test::Phone phone(c.width);
        ToolHost* h = c.generic ? new FavoritesViewController : makePhoneToolHost(c.g);
        present(h, c.g, c.s, &phone.window);
        SCOPED_TRACE(std::to_string(c.width) + " " + c.layout);
        EXPECT_EQ(h->screenLayoutName(), c.layout);
        EXPECT_DOUBLE_EQ(h->screenOffset(), c.x);
        EXPECT_EQ(h->screen()->x(), int(std::lround(c.x)));
        EXPECT_EQ(h->contentSize().height(), h->screen()->height() + c.extra);
        h->viewDone();
        flush();
    }
}

TEST(PhoneToolHost, TitlesAndTheAddressAHostKeeps) {
    test::TempDataDir dir;
    test::Phone phone(375);
    test::RecordingHooks rec;
    auto& store = SettingsStore::standard();
    store.setInteger(5, "SelectedCalculator");

    auto* menuHost = makePhoneToolHost(3);
    menuHost->setTitleName("Differential Amplifier");
    present(menuHost, 3, 2, &phone.window);
    EXPECT_EQ(menuHost->titleText(), "Differential Amplifier");
    EXPECT_EQ(store.integerForKey("SelectedCalculator"), 5);  // only the generic host writes it
    menuHost->viewDone();

    ToolHost* single = makePhoneToolHost(13);
    present(single, 99, 7, &phone.window);  // a one-subtool host fixes its own address
    EXPECT_EQ(single->selectedTool(), 13);
    EXPECT_EQ(single->selectedSubtool(), 0);
    EXPECT_EQ(single->titleText(), ToolCatalog::inAppLanguage(ToolCatalog::names(13)).value(0));
    single->viewDone();

    auto* generic = new FavoritesViewController;
    present(generic, 4, 12, &phone.window);  // a catalog title but no screen
    EXPECT_EQ(store.integerForKey("SelectedCalculator"), 4);
    EXPECT_EQ(generic->titleText(), ToolCatalog::inAppLanguage(ToolCatalog::names(4)).value(12));
    EXPECT_FALSE(generic->hasScreen());
    generic->viewDone();

    store.setBool(true, "UseDarkMode");
    // A maker's own dark title picture where the resources hold one, else its usual tile.
    const char* fourth = Resources::image("Calc22Item4_dark").isNull() ? "Calc22Item4" : "Calc22Item4_dark";
    for (auto [s, picture] : {std::pair{3, fourth}, std::pair{8, "Calc22Item9 inverted"}, std::pair{0, "Calc22Item1"}}) {
        auto* boards = new FavoritesViewController;
        present(boards, 22, s, &phone.window);
        EXPECT_EQ(boards->titleText(), "");
        EXPECT_EQ(boards->titlePictureName(), picture);
        boards->viewDone();
    }
    store.setBool(false, "UseDarkMode");
    flush();
}

TEST(PhoneToolHost, ZoomOnlyWhileTheHostIsOnScreen) {
    test::TempDataDir dir;
    test::Phone phone(375);
    test::RecordingHooks rec;
    QPointer<ViewController> info;
    ToolHostHooks::current().information = [&](int, int) { return (info = new ViewController).data(); };
    QImage img(20, 20, QImage::Format_ARGB32);
    img.fill(Qt::red);
    auto zoom = [&](const QImage& i) {
        NotificationCenter::defaultCenter().post("genericZoomNotification", nullptr, {{"image", i}});
        const int n = int(phone.window.findChildren<ZoomOverlay*>().size());
        for (auto* z : phone.window.findChildren<ZoomOverlay*>()) delete z;
        return n;
    };
    ToolHost* host = present(new FavoritesViewController, 2, 0, &phone.window);
    EXPECT_EQ(zoom(img), 1);
    EXPECT_EQ(zoom(QImage()), 0);
    host->loadInfoView();
    ASSERT_TRUE(info);
    EXPECT_EQ(zoom(img), 0);
    Presenter::dismiss(info);  // closed by the page's own presenter
    EXPECT_EQ(zoom(img), 1);
    host->viewDone();
    flush();
    ToolHost* colour = present(makePhoneToolHost(29), 29, 0, &phone.window);
    EXPECT_EQ(zoom(img), 0);
    colour->viewDone();
    flush();
}

TEST(PhoneToolHost, ChipDatasheetsWriteTheLinkAndTheNameOfTheLinkedPart) {
    test::TempDataDir dir;
    test::Phone phone(375);
    test::RecordingHooks rec;
    auto& store = SettingsStore::standard();
    store.setString("https://sheets.example", "DatasheetSiteAddress");
    struct Case { int g, s; const char* name; const char* path; };
    for (const Case& c : {Case{33, 0, "HEF4043B.pdf", "/datasheets/NXP/HEF4043B.pdf"},
                          Case{33, 3, "74HC73.pdf", "/datasheets/NXP/74HC_HCT/74HC73.pdf"},
                          Case{4, 11, "ICM7555.pdf", "/datasheets/NXP/ICM7555.pdf"},
                          Case{10, 8, "AT42QT1012.pdf", "/datasheets/Microchip/TouchSensor/AT42QT1012.pdf"},
                          Case{23, 6, "TL431.pdf", "/datasheets/TI/tl431.pdf"},
                          Case{34, 8, "HEF4077B.pdf", "/datasheets/NXP/HEF4077B.pdf"}}) {
        ToolHost* h = present(makePhoneToolHost(c.g), c.g, c.s, &phone.window);
        rec.log.clear();
        h->openDatasheet();
        EXPECT_EQ(store.stringForKey("RefToolsComponentName").value_or(""), c.name);
        EXPECT_EQ(store.stringForKey("RefToolsWebLink").value_or(""), std::string("https://sheets.example") + c.path);
        EXPECT_EQ(rec.log.size(), 1u);
        h->viewDone();
    }
    ToolHost* usb = present(makePhoneToolHost(14), 14, 1, &phone.window);
    usb->openDatasheetButtonClicked(nullptr);
    EXPECT_EQ(store.stringForKey("RefToolsComponentName").value_or(""), "Introduction to USB-C.pdf");
    EXPECT_EQ(store.stringForKey("RefToolsWebLink").value_or(""),
              "https://sheets.example/datasheets/Microchip/Microchip_Introduction_To_USB-C.pdf");
    usb->viewDone();
    flush();
}

TEST(PhoneToolHost, DatasheetLinksOpenInTheBrowserOnlyWhenWebAndReachable) {
    test::TempDataDir dir;
    test::RecordingHooks rec;
    auto& h = ToolHostHooks::current();
    bool up = true;
    int asked = 0;
    h.reachable = [&](const QUrl&) { ++asked; return up; };
    h.openUrl = [](const QUrl&) { return true; };
    auto& store = SettingsStore::standard();
    struct Case { const char* link; bool reachable; bool opened; int asks; };
    for (const Case& c : {Case{"https://a.example/x.pdf", true, true, 1}, Case{"HTTP://a.example/x.pdf", true, true, 1},
                          Case{"https://a.example/x.pdf", false, false, 1}, Case{"file:///etc/passwd", true, false, 0},
                          Case{"javascript:alert(1)", true, false, 0}, Case{"", true, false, 0},
                          Case{"ftp://a.example/x.pdf", true, false, 0}}) {
        up = c.reachable;
        asked = 0;
        store.setString(c.link, "RefToolsWebLink");
        const QUrl opened = openStoredDatasheet();
        EXPECT_EQ(opened.isValid() && opened.scheme().startsWith("http"), c.opened) << c.link;
        EXPECT_EQ(asked, c.asks) << c.link;
        if (!c.opened) {
            EXPECT_TRUE(opened.isEmpty() || opened.isLocalFile()) << c.link;
        }
    }
}

// The component search raises the wide-popover flag; however the popover
// closes, the flag comes down, and a pick makes the list read its keys again.
TEST(PhoneToolHost, ComponentSearchLowersTheWidePopoverFlagOnEveryClose) {
    test::TempDataDir dir;
    test::Phone phone(375, 667);
    test::RecordingHooks rec;
    int listAppearances = 0;
    struct List : ViewController {
        int* n;
        explicit List(int* c) : n(c) {}
        void viewWillAppear(bool) override { ++*n; }
    };
    ToolHostHooks::current().makeScreen = [&](int, int) { return static_cast<ViewController*>(new List(&listAppearances)); };
    ToolHost* host = present(makePhoneToolHost(16), 16, 0, &phone.window);
    EXPECT_EQ(listAppearances, 1);

    host->showComponentSearchView();
    ASSERT_NE(host->componentPopoverController(), nullptr);
    EXPECT_TRUE(Shell::fullSizePopover());
    EXPECT_EQ(host->componentPopoverController()->preferredContentSize(), QSize(365, 627));
    QTest::mousePress(&phone.window, Qt::LeftButton, {}, QPoint(1, 1));  // outside the popover
    EXPECT_FALSE(host->componentPopoverController()->isPresented());
    EXPECT_FALSE(Shell::fullSizePopover());

    host->showComponentSearchView();
    EXPECT_TRUE(Shell::fullSizePopover());
    NotificationCenter::defaultCenter().post("closeComponentSearchView");
    EXPECT_FALSE(Shell::fullSizePopover());
    EXPECT_EQ(listAppearances, 1);

    host->showComponentSearchView();
    NotificationCenter::defaultCenter().post("closeComponentSearchViewAndLoadView");
    EXPECT_FALSE(Shell::fullSizePopover());
    EXPECT_EQ(listAppearances, 2);

    host->showComponentSearchView();
    host->viewDone();
    flush();
    EXPECT_FALSE(Shell::fullSizePopover());
}

TEST(PhoneToolHost, InformationAndNotesPagesOfTheShellAndThePageServices) {
    test::TempDataDir dir;
    test::Phone phone(375);
    const ToolHostHooks saved = ToolHostHooks::current();
    ToolHostHooks::current() = ToolHostHooks::defaults();
    ToolHost* host = present(makePhoneToolHost(3), 3, 7, &phone.window);
    host->loadInfoView();
    auto* info = dynamic_cast<InfoViewController*>(PhonePresenter::topPage(&phone.window));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->selectedMainTool, 3);
    EXPECT_EQ(info->selectedSubTool, 8);
    EXPECT_FALSE(host->isOnDisplay());
    info->viewDone();
    EXPECT_TRUE(host->isOnDisplay());

    host->showNotesHelperView();
    ModalPopup* popup = ModalPopup::presentedOver(host);
    ASSERT_NE(popup, nullptr);
    auto* notes = dynamic_cast<NotesHelperViewController*>(popup->content());
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->calcName(), "C3S8");
    notes->closePopup();
    EXPECT_TRUE(popup->isClosing());
    host->viewDone();
    test::runFor(400);
    flush();
    ToolHostHooks::current() = saved;
}
