// Every library screen, and the settings page, opens in both languages, both appearances and both
// idioms without a Qt warning, and leaves its picture in the build tree
// (gallery/library-*.png) for a look by eye.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "LibraryTestSupport.h"
#include "ScreenHarness.h"
#include "app/library/ComponentDatabase.h"
#include "app/library/ComponentSearch.h"
#include "app/library/DatasheetViewer.h"
#include "app/library/Documents.h"
#include "app/library/ExportSlot.h"
#include "app/library/FavoritesGrid.h"
#include "app/library/FormulaSearch.h"
#include "app/library/SearchListView.h"
#include "app/shell/GlobalSettingsViewController.h"
#include "app/shell/StartUp.h"
#include "core/services/Favorites.h"
#include "platform/foundation/AppState.h"
#include "platform/store/SettingsStore.h"

using namespace ohm;

namespace {

std::vector<std::string>* warnings = nullptr;
void collect(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (type != QtWarningMsg && type != QtCriticalMsg && type != QtFatalMsg) return;
    if (msg == QLatin1String("This plugin does not support propagateSizeHints()")) return;
    if (warnings) warnings->push_back(msg.toStdString());
}

struct Page {
    const char* name;
    std::function<ViewController*()> make;
    std::function<void(ViewController*)> then = {};
};

std::vector<Page> pages() {
    return {
        {"Favorites", [] { return new FavoritesSequenceViewController; }},
        {"ComponentSearch", [] { return new ComponentSequenceViewController; }},
        {"FormulaSearch", [] { return new FormulaSequenceViewController; }},
        {"FormulaDetail", [] { return new FormulaSequenceViewController; },
         [](ViewController* v) {
             auto* s = static_cast<FormulaSequenceViewController*>(v);
             s->searchView()->setText(AppState::languageCode() == "de" ? "Spannungsteiler" : "Voltage divider");
             s->searchView()->pickRow(0);
             EXPECT_NE(s->detail(), nullptr);
         }},
        {"FormulaHits", [] { return new FormulaSequenceViewController; },
         [](ViewController* v) { static_cast<FormulaSequenceViewController*>(v)->searchView()->setText("dB"); }},
        {"FormulaNotFound", [] { return new FormulaSequenceViewController; },
         [](ViewController* v) { static_cast<FormulaSequenceViewController*>(v)->searchView()->setText("xyzzy"); }},
        {"Datasheet", [] { return new MyPDFViewController; }},
        {"Settings", [] { return new GlobalSettingsViewController; }},
        {"ComponentDatabase", [] { return new CustomDatabaseViewController; }},
        {"Documents", [] { return new DropboxViewControllerIPAD; }},
        {"DocumentViewer",
         [] {
             const QString p = QDir(library::ExportSlot::documentsFolder()).filePath("sheet.pdf");
             QFile f(p);
             f.open(QIODevice::WriteOnly);
             f.write(test::goodPdf());
             f.close();
             auto* v = new DocumentViewerViewController;
             v->setFile(p);
             return v;
         }},
    };
}

class LibraryGallery : public ::testing::TestWithParam<int> {};

TEST_P(LibraryGallery, OpensInEveryLanguageAppearanceAndIdiom) {
    const Page page = pages()[size_t(GetParam())];
    const QString buildDir = qEnvironmentVariable("OHM_BUILD_DIR", QDir::currentPath());
    QDir out(buildDir + "/gallery");
    ASSERT_TRUE(out.mkpath("."));
    std::vector<std::string> seen;
    warnings = &seen;
    QtMessageHandler previous = qInstallMessageHandler(collect);
    const std::string savedLanguage = AppState::languageCode();
    test::FakeNet net;
    net.reachable = false;
    for (const char* lang : {"en", "de"})
        for (bool dark : {false, true})
            for (Idiom idiom : {Idiom::Pad, Idiom::Phone}) {
                const QString name = QStringLiteral("library-%1_%2_%3_%4")
                                         .arg(page.name, lang, dark ? "dark" : "light", idiom == Idiom::Pad ? "pad" : "phone");
                SCOPED_TRACE(name.toStdString());
                AppState::setLanguageCode(lang);
                {
                    test::ScreenHarness h(test::ScreenHarness::Mode::Touch, idiom);
                    auto& st = SettingsStore::standard();
                    st.setBool(dark, "UseDarkMode");
                    st.setInteger(19, "SelectedCalculator");
                    st.setString("https://www.ti.com/lit/ds/symlink/ne555.pdf", "RefToolsWebLink");
                    AppDelegate::applyGlobalLook();
                    for (auto [g, s] : {std::pair{1, 0}, {2, 3}, {13, 0}, {24, 1}, {3, 2}}) Favorites::toggleFavoriteForTool(g, s);
                    ViewController* screen = h.openWith(page.make);
                    ASSERT_NE(screen, nullptr);
                    if (page.then) page.then(screen);
                    h.settle();
                    EXPECT_TRUE(h.window()->grab().save(out.filePath(name + ".png")));
                }
                for (const auto& w : seen) ADD_FAILURE() << "Qt warning: " << w;
                seen.clear();
            }
    AppState::setLanguageCode(savedLanguage);
    SettingsStore::standard().setBool(false, "UseDarkMode");
    AppDelegate::applyGlobalLook();
    qInstallMessageHandler(previous);
    warnings = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Every, LibraryGallery, ::testing::Range(0, int(pages().size())),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(pages()[size_t(i.param)].name); });

}  // namespace
