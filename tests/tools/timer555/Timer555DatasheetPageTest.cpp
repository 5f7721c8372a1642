#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>

#include "ScreenHarness.h"
#include "core/services/ScreenFactory.h"
#include "platform/net/Reachability.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/PdfView.h"
#include "tools/timer555/Timer555DatasheetPage.h"
#include "tools/timer555/Timer555ReferencePage.h"
#include "platform/foundation/AppState.h"

using ohm::test::ScreenHarness;

TEST(Timer555DatasheetPage, OpensTheIcm7555OrTheOfflineDocument) {
    for (bool reachable : {true, false}) {
        ScreenHarness h;
        ohm::SettingsStore::standard().setString("https://sheets.example", "DatasheetSiteAddress");
        std::vector<QUrl> opened;
        ohm::Reachability::setChecker([reachable](const std::string&, int, int) { return reachable; });
        DatasheetPage::setLinkOpener([&opened](const QUrl& u) {
            opened.push_back(u);
            return true;
        });
        auto* page = static_cast<DatasheetPage*>(
            h.openWith([] { return ohm::ScreenFactory::createByLayout("Calc4ViewPortraitSub13_ipad"); }));
        ASSERT_NE(page, nullptr);
        QElapsedTimer t;
        t.start();
        while (page->busy()->isVisible() && t.elapsed() < 30000) h.settle();  // the check runs on a worker thread; the bound is only against a hang
        EXPECT_FALSE(page->busy()->isVisible());
        if (reachable) {
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[0].toString(), "https://sheets.example/datasheets/NXP/ICM7555.pdf");
        } else {
            EXPECT_TRUE(opened.empty());
            EXPECT_TRUE(page->offline()->isVisible());
        }
        ohm::Reachability::setChecker({});
        DatasheetPage::setLinkOpener({});
    }
}


TEST(Timer555ReferencePage, SectionsByLanguageAndTheVoltageLetterOfTheSetting) {
    for (const char* lang : {"en", "de"}) {
        ScreenHarness h;
        ohm::SettingsStore::standard().setString("V", "VoltageCharacterType");
        ohm::AppState::setLanguageCode(lang);
        auto* s = h.open<Calc4ViewControllerSub12IPAD>();
        ASSERT_NE(s->sectionTitle(3), nullptr);
        ASSERT_NE(s->table(0), nullptr);
        EXPECT_TRUE(s->table(0)->text().contains("V<sub>CC</sub>"));
        EXPECT_FALSE(s->table(0)->text().contains("@"));
        ASSERT_NE(s->picture(0), nullptr);
        EXPECT_FALSE(s->picture(0)->pixmap().isNull());
        EXPECT_EQ(s->sectionTitle(0)->text(), std::string(lang) == "de" ? "Funktionstabelle" : "Functional Table");
    }
    ohm::AppState::setLanguageCode("en");
}
