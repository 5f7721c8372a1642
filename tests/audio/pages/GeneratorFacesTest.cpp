// What the generator pages show: on their buttons a drawn picture that says
// what it does, or a text the shipped fonts can draw, never an empty box;
// their title once.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>

#include "PageTestSupport.h"
#include "ScreenHarness.h"
#include "audio/generator/FrequencyGeneratorViewController.h"
#include "audio/generator/FunctionGeneratorContainer.h"
#include "audio/generator/pages/JupViewController.h"
#include "platform/foundation/AppState.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Switch.h"

using ohm::test::ScreenHarness;

namespace {

bool fontDraws(const QFont& font, const QString& text) {
    const QFontMetrics fm(font);
    for (char32_t u : text.toUcs4())
        if (!QChar::isSpace(u) && !fm.inFontUcs4(u)) return false;
    return true;
}

// Every button shown in the window, popovers included.
void expectDrawnFaces(QWidget* window) {
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        // A switch draws its own face; its caption is a label beside it.
        if (!b->isVisibleTo(window) || qobject_cast<ohm::Switch*>(b)) continue;
        SCOPED_TRACE(b->objectName().toStdString() + " \"" + b->text().toStdString() + "\"");
        if (!b->text().isEmpty()) {
            EXPECT_TRUE(fontDraws(b->font(), b->text()));
            continue;
        }
        // A bare hit area over a popover's title row has labels of its own.
        if (b->icon().isNull() && !b->findChildren<QWidget*>().isEmpty()) continue;
        EXPECT_FALSE(b->icon().isNull());
        EXPECT_FALSE(b->toolTip().isEmpty());
        EXPECT_FALSE(b->toolTip().endsWith("Text")) << "a key, not its text";
        EXPECT_EQ(b->accessibleName(), b->toolTip());
    }
}

}  // namespace

TEST(GeneratorFaces, EveryButtonShowsAPictureOrADrawableText) {
    ohm::test::ManualClock clock;
    const std::string savedLanguage = ohm::AppState::languageCode();
    for (const char* lang : {"en", "de"})
        for (bool dark : {false, true}) {
            SCOPED_TRACE(std::string(lang) + (dark ? " dark" : " light"));
            ohm::AppState::setLanguageCode(lang);
            ScreenHarness h;
            ohm::SettingsStore::standard().setBool(dark, "UseDarkMode");
            auto* c = pagetest::openOn(h, 0);
            for (int page : {0, 1, 2, 4}) {
                SCOPED_TRACE(page);
                c->segmentedControlClicked(page);
                h.settle();
                expectDrawnFaces(h.window());
            }
            c->segmentedControlClicked(0);
            c->generatorPage()->showPopoverMusicalNotes();
            h.settle();
            expectDrawnFaces(h.window());
            c->segmentedControlClicked(3);
            JupViewController* d = c->dualPage();
            d->openHistoryPopover();
            h.settle();
            expectDrawnFaces(h.window());
            d->openOrSaveSequencesButtonPressed(1);
            h.settle();
            expectDrawnFaces(h.window());
            d->finetuneButtonPressed(1);
            h.settle();
            expectDrawnFaces(h.window());
        }
    ohm::AppState::setLanguageCode(savedLanguage);
}

TEST(GeneratorFaces, ThePageTitleShowsOnce) {
    ohm::test::ManualClock clock;
    const std::string savedLanguage = ohm::AppState::languageCode();
    for (const char* lang : {"en", "de"}) {
        ohm::AppState::setLanguageCode(lang);
        ScreenHarness h;
        auto* c = pagetest::openOn(h, 0);
        for (int page = 0; page < 5; ++page) {
            SCOPED_TRACE(std::string(lang) + " page " + std::to_string(page));
            c->segmentedControlClicked(page);
            h.settle();
            const QString title = Calc6ViewControllerSub4IPAD::titleForPage(page);
            int shown = 0;
            for (QLabel* l : h.window()->findChildren<QLabel*>())
                if (l->isVisibleTo(h.window()) && l->text() == title) ++shown;
            EXPECT_EQ(shown, 1) << title.toStdString();
        }
    }
    ohm::AppState::setLanguageCode(savedLanguage);
}
