#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>

#include <optional>

#include "ScreenHarness.h"
#include "core/services/ScreenFactory.h"
#include "platform/net/Reachability.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/PdfView.h"
#include "tools/regulators/RegulatorDatasheetPage.h"

using ohm::test::ScreenHarness;

namespace {

struct Hooks {
    std::vector<QUrl> opened;
    std::string host;
    explicit Hooks(bool reachable) {
        ohm::SettingsStore::standard().setString("https://sheets.example", "DatasheetSiteAddress");
        ohm::Reachability::setChecker([this, reachable](const std::string& h, int, int) {
            host = h;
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

void waitFor(ScreenHarness& h, Calc23PDFViewControllerIPAD* page) {
    QElapsedTimer t;
    t.start();
    while (page->busy()->isVisible() && t.elapsed() < 30000) h.settle();  // the check runs on a worker thread; the bound is only against a hang
}

}  // namespace

TEST(RegulatorDatasheetPage, OpensTheSubtoolsDatasheetWhenTheHostAnswers) {
    struct Case { std::optional<int> tool; const char* path; };
    const Case cases[] = {{4, "/datasheets/TI/tps54231.pdf"}, {5, "/datasheets/TI/tps61070.pdf"},
                          {6, "/datasheets/TI/tl431.pdf"}, {std::nullopt, "/datasheets/TI/tps54231.pdf"},
                          {9, "/datasheets/TI/tps54231.pdf"}};
    for (const auto& c : cases) {
        ScreenHarness h;
        Hooks hooks(true);
        if (c.tool) ohm::SettingsStore::standard().setInteger(*c.tool, "Calc23PreviousTool");
        auto* page = static_cast<Calc23PDFViewControllerIPAD*>(
            h.openWith([] { return ohm::ScreenFactory::createByLayout("Calc23PDFViewPortrait_ipad"); }));
        ASSERT_NE(page, nullptr);
        waitFor(h, page);
        ASSERT_EQ(hooks.opened.size(), 1u);
        EXPECT_EQ(hooks.opened[0].path().toStdString(), c.path);
        EXPECT_EQ(hooks.opened[0].scheme(), "https");
        EXPECT_EQ(hooks.host, hooks.opened[0].host().toStdString());  // the check asks the documents' host
        EXPECT_TRUE(page->message()->isVisible());
        EXPECT_FALSE(page->offline()->isVisible());
    }
}

TEST(RegulatorDatasheetPage, UnreachableShowsTheOfflineDocument) {
    ScreenHarness h;
    Hooks hooks(false);
    ohm::SettingsStore::standard().setInteger(6, "Calc23PreviousTool");
    auto* page = static_cast<Calc23PDFViewControllerIPAD*>(
        h.openWith([] { return ohm::ScreenFactory::createByLayout("Calc23PDFViewLandscape_ipad"); }));
    ASSERT_NE(page, nullptr);
    waitFor(h, page);
    EXPECT_TRUE(hooks.opened.empty());
    EXPECT_FALSE(page->busy()->isVisible());
    EXPECT_TRUE(page->offline()->isVisible());
    EXPECT_GT(page->offline()->pageCount(), 0);
}
