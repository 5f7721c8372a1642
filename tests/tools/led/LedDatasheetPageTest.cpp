#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <optional>

#include "ScreenHarness.h"
#include "core/services/ScreenFactory.h"
#include "platform/net/Reachability.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/PdfView.h"
#include "tools/led/LedDatasheetPage.h"

using ohm::test::ScreenHarness;

namespace {

// Reachability and the browser, both ours.
struct Hooks {
    std::vector<QUrl> opened;
    bool opens = true;
    explicit Hooks(bool reachable, bool opens = true) : opens(opens) {
        ohm::SettingsStore::standard().setString("https://sheets.example", "DatasheetSiteAddress");
        ohm::Reachability::setChecker([reachable](const std::string&, int, int) { return reachable; });
        DatasheetPage::setLinkOpener([this](const QUrl& u) {
            opened.push_back(u);
            return this->opens;
        });
    }
    ~Hooks() {
        ohm::Reachability::setChecker({});
        DatasheetPage::setLinkOpener({});
    }
};

Calc10PDFViewControllerIPAD* openPage(ScreenHarness& h, const char* layout = "Calc10PDFViewPortrait_ipad") {
    auto* page = static_cast<Calc10PDFViewControllerIPAD*>(
        h.openWith([layout] { return ohm::ScreenFactory::createByLayout(layout); }));
    QElapsedTimer t;
    t.start();
    while (page && page->busy()->isVisible() && t.elapsed() < 30000) h.settle();  // the check runs on a worker thread; the bound is only against a hang
    return page;
}

}  // namespace

TEST(LedDatasheetPage, EachRememberedSubtoolOpensItsDatasheet) {
    struct Case {
        std::optional<int> tool;
        const char* path;
    };
    const Case cases[] = {{8, "/datasheets/Microchip/TouchSensor/AT42QT1012.pdf"},
                          {9, "/datasheets/TI/74HC147.pdf"},
                          {11, "/datasheets/TI/74HC4511.pdf"},
                          {12, "/datasheets/TI/LM3914.pdf"},
                          {10, "/datasheets/TI/tps61165.pdf"},
                          {4, "/datasheets/TI/tps61165.pdf"},
                          {std::nullopt, "/datasheets/TI/tps61165.pdf"},
                          {-7, "/datasheets/TI/tps61165.pdf"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ScreenHarness h;
        Hooks hooks(true);
        if (c.tool) ohm::SettingsStore::standard().setInteger(*c.tool, "Calc10PreviousTool");
        auto* page = openPage(h);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(hooks.opened.size(), 1u);
        EXPECT_EQ(hooks.opened[0].path().toStdString(), c.path);
        EXPECT_EQ(hooks.opened[0].scheme(), "https");
        EXPECT_EQ(hooks.opened[0].host(), "sheets.example");
        EXPECT_FALSE(page->busy()->isVisible());
        EXPECT_TRUE(page->message()->isVisible());
    }
}

TEST(LedDatasheetPage, UnreachableOrFailingEndsOnTheOfflineDocument) {
    for (bool reachable : {false, true}) {
        SCOPED_TRACE(reachable);
        ScreenHarness h;
        Hooks hooks(reachable, /*opens=*/false);  // reachable but the browser fails
        auto* page = openPage(h, "Calc10PDFViewLandscape_ipad");
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(hooks.opened.size(), reachable ? 1u : 0u);
        EXPECT_FALSE(page->busy()->isVisible());  // the busy line never keeps turning
        EXPECT_TRUE(page->offline()->isVisible());
        EXPECT_GT(page->offline()->pageCount(), 0);
    }
}
