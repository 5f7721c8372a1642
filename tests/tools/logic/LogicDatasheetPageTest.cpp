#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>

#include <optional>

#include "ScreenHarness.h"
#include "core/services/ScreenFactory.h"
#include "platform/net/Reachability.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/PdfView.h"
#include "tools/logic/LogicDatasheetPages.h"

using ohm::test::ScreenHarness;

namespace {

struct Hooks {
    std::vector<QUrl> opened;
    int checks = 0;
    explicit Hooks(bool reachable) {
        ohm::Reachability::setChecker([this, reachable](const std::string&, int, int) {
            ++checks;
            return reachable;
        });
        DatasheetPage::setLinkOpener([this](const QUrl& u) {
            opened.push_back(u);
            return true;
        });
    }
    ~Hooks() {
        ohm::Reachability::setChecker({});
        DatasheetPage::setLinkOpener({});
    }
};

DatasheetPage* openPage(ScreenHarness& h, const char* layout) {
    auto* page = static_cast<DatasheetPage*>(h.openWith([layout] { return ohm::ScreenFactory::createByLayout(layout); }));
    QElapsedTimer t;
    t.start();
    while (page && page->busy()->isVisible() && t.elapsed() < 30000) h.settle();  // the check runs on a worker thread; the bound is only against a hang
    return page;
}

struct Table {
    const char* layout;
    const char* key;
    std::vector<std::pair<int, const char*>> rows;
};

const Table kTables[] = {
    {"Calc34PDFViewPortrait", "Calc34_Component_LogicGates",
     {{1, "/datasheets/NXP/74LVC/74LVC1G34.pdf"}, {2, "/datasheets/NXP/74AHC_AHCT/74AHC_AHCT1G04.pdf"},
      {3, "/datasheets/NXP/74AHC_AHCT/74AHC_AHCT1G08.pdf"}, {4, "/datasheets/NXP/74AHC_AHCT/74AHC_AHCT1G32.pdf"},
      {5, "/datasheets/NXP/74AHC_AHCT/74AHC_AHCT1G00.pdf"}, {6, "/datasheets/NXP/74AHC_AHCT/74AHC_AHCT1G02.pdf"},
      {7, "/datasheets/NXP/74AHC_AHCT/74AHC_AHCT1G86.pdf"}, {8, "/datasheets/NXP/HEF4077B.pdf"}}},
    {"Calc33ViewLandscapePDFView_ipad", "Calc33_Component_SequentialLogicICs",
     {{0, "/datasheets/NXP/HEF4043B.pdf"}, {1, "/datasheets/NXP/74HC_HCT/74HC73.pdf"},
      {2, "/datasheets/NXP/74HC_HCT/74HC_HCT74.pdf"}, {3, "/datasheets/NXP/74HC_HCT/74HC73.pdf"},
      {4, "/datasheets/NXP/74HC_HCT/74HC_HCT74.pdf"}, {5, "/datasheets/NXP/74HC_HCT/74HC_HCT74.pdf"},
      {6, "/datasheets/NXP/74HC_HCT/74HC_HCT74.pdf"}, {7, "/datasheets/NXP/74HC_HCT/74HC_HCT595.pdf"}}},
};

}  // namespace

TEST(LogicDatasheetPages, EveryKeyOpensItsChipWhenTheSiteAnswers) {
    for (const auto& t : kTables)
        for (const auto& [key, path] : t.rows) {
            SCOPED_TRACE(std::string(t.layout) + " " + std::to_string(key));
            ScreenHarness h;
            Hooks hooks(true);
            ohm::SettingsStore::standard().setString("https://sheets.example", "DatasheetSiteAddress");
            ohm::SettingsStore::standard().setInteger(key, t.key);
            auto* page = openPage(h, t.layout);
            ASSERT_NE(page, nullptr);
            ASSERT_EQ(hooks.opened.size(), 1u);
            EXPECT_EQ(hooks.opened[0].toString().toStdString(), std::string("https://sheets.example") + path);
            EXPECT_TRUE(page->message()->isVisible());
            EXPECT_FALSE(page->busy()->isVisible());
            page->disappear(false);
            page->appear(false);  // appearing again builds nothing more
            h.settle();
            EXPECT_EQ(hooks.opened.size(), 1u);
        }
}

TEST(LogicDatasheetPages, UnreachableOrWithoutSiteShowsTheOfflineDocument) {
    for (bool withSite : {true, false}) {
        ScreenHarness h;
        Hooks hooks(false);
        if (withSite) ohm::SettingsStore::standard().setString("https://sheets.example", "DatasheetSiteAddress");
        ohm::SettingsStore::standard().setInteger(3, "Calc34_Component_LogicGates");
        auto* page = openPage(h, "Calc34PDFViewLandscape");
        EXPECT_TRUE(hooks.opened.empty());
        EXPECT_FALSE(page->busy()->isVisible());
        EXPECT_TRUE(page->offline()->isVisible());
        EXPECT_GT(page->offline()->pageCount(), 0);
    }
}

TEST(LogicDatasheetPages, KeyOutsideTheTableOpensNothing) {
    struct Case { const char* layout; const char* key; std::optional<int> value; };
    const Case cases[] = {{"Calc34PDFViewPortrait", "Calc34_Component_LogicGates", std::nullopt},
                          {"Calc34PDFViewPortrait", "Calc34_Component_LogicGates", -1},
                          {"Calc34PDFViewPortrait", "Calc34_Component_LogicGates", 9},
                          {"Calc33ViewPortraitPDFView_ipad", "Calc33_Component_SequentialLogicICs", 8},
                          {"Calc33ViewPortraitPDFView_ipad", "Calc33_Component_SequentialLogicICs", -1}};
    for (const auto& c : cases) {
        ScreenHarness h;
        Hooks hooks(true);
        ohm::SettingsStore::standard().setString("https://sheets.example", "DatasheetSiteAddress");
        if (c.value) ohm::SettingsStore::standard().setInteger(*c.value, c.key);
        auto* page = openPage(h, c.layout);
        EXPECT_TRUE(hooks.opened.empty());
        EXPECT_EQ(hooks.checks, 0);
        EXPECT_FALSE(page->busy()->isVisible());
        EXPECT_FALSE(page->offline()->isVisible());
        EXPECT_EQ(page->message()->text(), "No datasheet for this screen");
    }
}
