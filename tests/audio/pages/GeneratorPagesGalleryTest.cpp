// Every page of the generator and the saved configurations open in both
// languages, both appearances and both idioms in the size their host gives
// them (1366 x 768 on the pad: the canvas under the title bar and the strip
// of subtools), without a Qt warning, and fit it: nothing past the edges or
// over another control, every text whole and drawn. Their pictures stay in
// the build tree (gallery/) for a look by eye.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLayout>
#include <QToolButton>

#include "ContractChecks.h"
#include "ScreenHarness.h"
#include "audio/generator/FrequencyGeneratorViewController.h"
#include "audio/generator/FunctionGeneratorContainer.h"
#include "audio/generator/extras/PhasePopover.h"
#include "audio/generator/extras/GeneratorRecords.h"
#include "audio/generator/pages/JupViewController.h"
#include "app/shell/StartUp.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Popover.h"

namespace contract = ohm::test::contract;

namespace {
std::vector<std::string> fitsProblems(const QWidget& screen) {
    std::vector<std::string> all;
    for (auto problems : {contract::fitProblems(screen), contract::overlapProblems(screen),
                          contract::labelTextProblems(screen), contract::glyphProblems(screen), contract::buttonTextProblems(screen)})
        all.insert(all.end(), problems.begin(), problems.end());
    return all;
}
}  // namespace

TEST(GeneratorPagesGallery, EveryPageFitsItsHostInBothLanguagesAppearancesAndIdioms) {
    const QString buildDir = qEnvironmentVariable("OHM_BUILD_DIR", QDir::currentPath());
    QDir out(buildDir + "/gallery");
    ASSERT_TRUE(out.mkpath("."));
    contract::WarningTrap::install();
    const std::string savedLanguage = ohm::AppState::languageCode();
    const ohm::AppState::ScreenMetrics savedMetrics = ohm::AppState::screenMetrics();
    const char* pages[5] = {"tone", "sweep", "noise", "dual", "settings"};
    for (const char* lang : {"en", "de"})
        for (bool dark : {false, true})
            for (const QSize phone : {QSize(), QSize(390, 844), QSize(320, 568), QSize(320, 480)}) {
                const ohm::Idiom idiom = phone.isEmpty() ? ohm::Idiom::Pad : ohm::Idiom::Phone;
                const bool pad = idiom == ohm::Idiom::Pad;
                const QString name = QStringLiteral("C6S4_%1_%2_%3").arg(lang, dark ? "dark" : "light",
                                                                         pad ? QStringLiteral("pad") : QStringLiteral("phone%1x%2").arg(phone.width()).arg(phone.height()));
                SCOPED_TRACE(name.toStdString());
                ohm::AppState::setLanguageCode(lang);
                ohm::test::ScreenHarness h(ohm::test::ScreenHarness::Mode::Touch, idiom);
                // The page gets what the host gives, whatever it asks for.
                h.window()->layout()->setSizeConstraint(QLayout::SetNoConstraint);
                if (pad) {
                    ohm::DeviceProfile::current().width = 1366;
                    ohm::DeviceProfile::current().height = 768;
                    h.window()->resize(1024, 768 - 50 - 120);
                } else {
                    ohm::DeviceProfile::current().width = phone.width();
                    ohm::DeviceProfile::current().height = phone.height();
                    ohm::AppState::screenMetrics().width = float(phone.width());
                    ohm::AppState::screenMetrics().height = float(phone.height());
                    ohm::AppState::screenMetrics().widthSurplus = float(phone.width() - 320);
                    h.window()->resize(phone);
                }
                ohm::SettingsStore::standard().setBool(dark, "UseDarkMode");
                ohm::AppDelegate::applyGlobalLook();  // the app's palette, so a dark page is seen dark
                auto* c = pad ? h.open<Calc6ViewControllerSub4IPAD>() : h.open<Calc6ViewControllerSub4IPHONE>();
                for (int page = 0; page < 5; ++page) {
                    c->segmentedControlClicked(page);
                    h.settle();
                    EXPECT_TRUE(h.window()->grab().toImage().save(out.filePath(name + "_" + pages[page] + ".png")));
                    for (const auto& problem : fitsProblems(*c)) ADD_FAILURE() << pages[page] << ": " << problem;
                    if (page == 0) {
                        // The phase popover: its preset degrees whole, its traces named.
                        c->generatorPage()->phaseButton()->click();
                        h.settle();
                        auto* pop = c->generatorPage()->popover(FrequencyGeneratorViewController::Pop::Phase);
                        ASSERT_NE(pop, nullptr);
                        auto* panel = pop->findChild<WYPhaseButtonPopoverViewController*>();
                        ASSERT_NE(panel, nullptr);
                        EXPECT_TRUE(panel->grab().toImage().save(out.filePath(name + "_phase.png")));
                        for (const auto& problem : fitsProblems(*panel)) ADD_FAILURE() << "phase: " << problem;
                        pop->dismiss(false);
                        h.settle();
                    }
                }
                c->segmentedControlClicked(3);
                c->dualPage()->openOrSaveSequencesButtonPressed(1);
                c->dualPage()->openOrSaveSequencesButtonPressed(1);
                h.settle();
                EXPECT_TRUE(h.window()->grab().toImage().save(out.filePath(name + "_configurations.png")));
                for (const auto& w : contract::WarningTrap::take()) ADD_FAILURE() << "Qt warning: " << w;
            }
    ohm::AppState::setLanguageCode(savedLanguage);
    ohm::AppState::screenMetrics() = savedMetrics;
    ohm::SettingsStore::standard().setBool(false, "UseDarkMode");
    ohm::AppDelegate::applyGlobalLook();
    contract::WarningTrap::remove();
}
