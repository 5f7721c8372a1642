// Every subtool with a screen opens in both languages, both appearances and
// both idioms without a crash or a Qt warning, and leaves its picture in the
// build tree (gallery/) for a look by eye (not with OHM_GALLERY_FILES=0).
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ScreenHarness.h"
#include "app/hosts/PhonePageLook.h"
#include "app/shell/ShellLook.h"
#include "app/shell/StartUp.h"
#include "core/services/ScreenFactory.h"
#include "platform/foundation/AppState.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/ViewController.h"

namespace {

std::vector<std::string>* warnings = nullptr;

// The screen as the user sees it: over its host's page background (the pad
// main screen's gradient, the phone host's radial page), in the app's palette.
QImage shotInHost(QWidget* window, bool pad) {
    QImage img(window->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    if (pad) {
        ohm::GradientBackground::paint(p, QRectF(img.rect()));
    } else {
        QWidget page;
        page.resize(window->size());
        ohm::PhonePageLook::applyBackground(&page);
        page.render(&p);
    }
    window->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

void failOnWarnings(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (type != QtWarningMsg && type != QtCriticalMsg && type != QtFatalMsg) return;
    // The offscreen platform says this for every top-level window.
    if (msg == QLatin1String("This plugin does not support propagateSizeHints()")) return;
    if (warnings) warnings->push_back(msg.toStdString());
}

using Tool = std::pair<int, int>;

std::vector<Tool> tools() {
    std::set<Tool> all;
    for (const auto& e : ohm::ScreenFactory::entries())
        if (e.group >= 1 && e.group <= 40) all.insert({e.group, e.subtool});
    return {all.begin(), all.end()};
}

// One case per subtool, so a failure names it and the cases run in parallel.
class Gallery : public ::testing::TestWithParam<Tool> {};

TEST_P(Gallery, OpensInEveryLanguageAppearanceAndIdiom) {
    const auto [group, subtool] = GetParam();
    const QString buildDir = qEnvironmentVariable("OHM_BUILD_DIR", QDir::currentPath());
    QDir out(buildDir + "/gallery");
    const bool writeFiles = qEnvironmentVariable("OHM_GALLERY_FILES") != QLatin1String("0");
    ASSERT_TRUE(!writeFiles || out.mkpath("."));

    std::vector<std::string> seen;
    warnings = &seen;
    QtMessageHandler previous = qInstallMessageHandler(failOnWarnings);
    const std::string savedLanguage = ohm::AppState::languageCode();
    for (const char* lang : {"en", "de"})
        for (bool dark : {false, true})
            for (ohm::Idiom idiom : {ohm::Idiom::Pad, ohm::Idiom::Phone}) {
                const bool pad = idiom == ohm::Idiom::Pad;
                const QString name = QStringLiteral("C%1S%2_%3_%4_%5")
                                         .arg(group)
                                         .arg(subtool + 1)
                                         .arg(lang, dark ? "dark" : "light", pad ? "pad" : "phone");
                SCOPED_TRACE(name.toStdString());
                ohm::AppState::setLanguageCode(lang);
                {
                    ohm::test::ScreenHarness h(ohm::test::ScreenHarness::Mode::Touch, idiom);
                    ohm::SettingsStore::standard().setBool(dark, "UseDarkMode");
                    ohm::AppDelegate::applyGlobalLook();
                    auto* screen = h.openWith([g = group, s = subtool, idiom] {
                        return ohm::ScreenFactory::create(g, s, idiom);
                    });
                    ASSERT_NE(screen, nullptr);
                    const QImage shot = shotInHost(h.window(), pad);
                    EXPECT_FALSE(shot.isNull());
                    // The fast end of PNG's compression: the pictures are for a look, and
                    // their writing was most of the case's time. CI asks for none.
                    if (writeFiles) {
                        EXPECT_TRUE(shot.save(out.filePath(name + ".png"), "PNG", 80));
                    }
                }
                for (const auto& w : seen) ADD_FAILURE() << "Qt warning: " << w;
                seen.clear();
            }
    ohm::AppState::setLanguageCode(savedLanguage);
    ohm::SettingsStore::standard().setBool(false, "UseDarkMode");
    ohm::AppDelegate::applyGlobalLook();
    qInstallMessageHandler(previous);
    warnings = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Every, Gallery, ::testing::ValuesIn(tools()), [](const ::testing::TestParamInfo<Tool>& i) {
    return "C" + std::to_string(i.param.first) + "S" + std::to_string(i.param.second + 1);
});
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Gallery);

}  // namespace
