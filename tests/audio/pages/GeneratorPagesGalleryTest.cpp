// The dual-tone page, the settings page and the saved configurations open in
// both languages, both appearances and both idioms without a Qt warning, and
// leave their pictures in the build tree (gallery/) for a look by eye.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "ContractChecks.h"
#include "ScreenHarness.h"
#include "audio/generator/FunctionGeneratorContainer.h"
#include "audio/generator/extras/GeneratorRecords.h"
#include "audio/generator/pages/JupViewController.h"
#include "platform/foundation/AppState.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Popover.h"

namespace contract = ohm::test::contract;

TEST(GeneratorPagesGallery, DualSettingsAndConfigurations) {
    const QString buildDir = qEnvironmentVariable("OHM_BUILD_DIR", QDir::currentPath());
    QDir out(buildDir + "/gallery");
    ASSERT_TRUE(out.mkpath("."));
    contract::WarningTrap::install();
    const std::string savedLanguage = ohm::AppState::languageCode();
    for (const char* lang : {"en", "de"})
        for (bool dark : {false, true})
            for (ohm::Idiom idiom : {ohm::Idiom::Pad, ohm::Idiom::Phone}) {
                const QString name = QStringLiteral("C6S4_%1_%2_%3").arg(lang, dark ? "dark" : "light",
                                                                         idiom == ohm::Idiom::Pad ? "pad" : "phone");
                SCOPED_TRACE(name.toStdString());
                ohm::AppState::setLanguageCode(lang);
                ohm::test::ScreenHarness h(ohm::test::ScreenHarness::Mode::Touch, idiom);
                ohm::SettingsStore::standard().setBool(dark, "UseDarkMode");
                auto* c = idiom == ohm::Idiom::Pad ? h.open<Calc6ViewControllerSub4IPAD>()
                                                   : h.open<Calc6ViewControllerSub4IPHONE>();
                c->segmentedControlClicked(4);
                h.settle();
                EXPECT_TRUE(h.window()->grab().toImage().save(out.filePath(name + "_settings.png")));
                c->segmentedControlClicked(3);
                h.settle();
                EXPECT_TRUE(h.window()->grab().toImage().save(out.filePath(name + "_dual.png")));
                c->dualPage()->openOrSaveSequencesButtonPressed(1);
                c->dualPage()->openOrSaveSequencesButtonPressed(1);
                h.settle();
                EXPECT_TRUE(h.window()->grab().toImage().save(out.filePath(name + "_configurations.png")));
                for (const auto& w : contract::WarningTrap::take()) ADD_FAILURE() << "Qt warning: " << w;
            }
    ohm::AppState::setLanguageCode(savedLanguage);
    contract::WarningTrap::remove();
}
