#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "TempDataDir.h"
#include "app/hosts/PadGroupHost.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/store/SettingsStore.h"

namespace {

using namespace ohm;

class BlankHost : public PadGroupHost {
public:
    using PadGroupHost::PadGroupHost;

protected:
    ViewController* makeScreen(int) override { return new ViewController; }
    ViewController* makeDatasheetPage() override { return new ViewController; }
};

// A tile the strip shows only in part: a click on its visible part selects
// it and brings it whole into view, in touch and in Mac mode (arrows at the edges).
TEST(SubtoolStrip, ClickOnAPartlyShownTileSelectsItAndShowsItWhole) {
    for (bool mac : {false, true}) {
        test::TempDataDir dir;
        DeviceProfile p;
        p.width = 1180;
        p.height = 820;
        p.macMode = mac;
        DeviceProfile::setCurrent(p);
        AppState::setMacMode(mac);
        QWidget window;
        window.resize(p.width, p.height);
        auto* host = new BlankHost(1);
        host->setParent(&window);
        host->setGeometry(0, 0, p.width, p.height - 50);
        host->loadViewIfNeeded();  // as the main screen does: built, then shown
        window.show();
        host->appear(false);
        QWidget* strip = host->findChild<QWidget*>("scrollViewButtons");
        ASSERT_NE(strip, nullptr);
        QPushButton* partly = nullptr;
        for (QPushButton* b : host->stripButtons()) {
            const QRect r(b->mapTo(strip, QPoint()), b->size());
            if (r.left() < strip->width() && r.right() >= strip->width()) partly = b;
        }
        ASSERT_NE(partly, nullptr) << "mac " << mac;
        const int index = int(host->stripButtons().indexOf(partly));
        const QRect r(partly->mapTo(strip, QPoint()), partly->size());
        const QPoint at((r.left() + strip->width()) / 2 - 1 - 2, r.center().y());  // inside the shown part
        QWidget* hit = window.childAt(strip->mapTo(&window, at));
        ASSERT_NE(hit, nullptr);
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&window, strip->mapTo(&window, at)));
        EXPECT_EQ(SettingsStore::standard().integerForKey("Calc1PreviousTool"), index) << "mac " << mac;
        const QRect after(partly->mapTo(strip, QPoint()), partly->size());
        const int arrows = mac ? 40 : 0;  // clear of the Mac arrows too
        EXPECT_TRUE(strip->rect().adjusted(arrows, 0, -arrows, 0).contains(after)) << "mac " << mac;
        AppState::setMacMode(true);
    }
}

}  // namespace
