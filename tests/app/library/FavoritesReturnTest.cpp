// On the phone, a tool opened from the favorites grid brings the grid back
// when it closes; one opened from a formula does not.
#include <gtest/gtest.h>

#include <QTest>

#include "PhoneProfile.h"
#include "TempDataDir.h"
#include "app/hosts/PhoneHosts.h"
#include "app/hosts/PhoneToolHosts.h"
#include "app/hosts/ToolHost.h"
#include "app/library/FavoritesGrid.h"
#include "app/library/LibraryScreens.h"
#include "app/shell/GroupPages.h"
#include "app/shell/MainViewController_phone.h"
#include "app/shell/ShellState.h"
#include "app/shell/StartUp.h"
#include "core/services/Favorites.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Popover.h"
#include "TestClock.h"

using namespace ohm;

TEST(FavoritesReturn, PhoneGridComesBackOnlyAfterAGridPick) {
    test::TempDataDir dir;
    const ShellScreens saved = shellScreens();
    library::installScreens();
    IntroView::setIntroductionViewDone();
    test::usePhoneProfile();
    QWidget win;
    win.resize(390, 844);
    auto* splash = new SplashViewController_phone(&win);
    splash->setGeometry(win.rect());
    splash->appear(false);
    win.show();
    Favorites::toggleFavoriteForTool(13, 0);
    auto grids = [&] {
        int n = 0;
        for (auto* g : win.findChildren<FavoritesSequenceViewController*>()) n += g->isVisible();
        return n;
    };
    for (bool fromFormula : {false, true}) {
        SCOPED_TRACE(fromFormula);
        Shell::setOpenedFromFormulaSearch(fromFormula);
        NotificationCenter::defaultCenter().post("openToolFromFavoriteView", nullptr, {{"subtool", Array{Value(13), Value(0)}}});
        test::runFor(400);
        auto* host = win.findChild<FavoritesViewController*>();
        ASSERT_NE(host, nullptr);
        for (auto* g : win.findChildren<FavoritesSequenceViewController*>()) delete g;
        host->viewDone();
        test::runFor(600);
        EXPECT_EQ(grids(), fromFormula ? 0 : 1);
        for (auto* p : win.findChildren<Popover*>()) p->dismiss(false);
        test::runFor(100);
    }
    shellScreens() = saved;
    DeviceProfile::setCurrent(DeviceProfile());
    AppState::screenMetrics() = {};
}
