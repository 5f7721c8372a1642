// The smallest phone we lay out for (375 points) and the largest (430): every
// phone page fits the smallest without a sideways scroll bar, and the pages
// whose pictures, tables and hints were once too wide fit both, in both
// languages.
#include <gtest/gtest.h>

#include <vector>

#include "ContractChecks.h"
#include "ScreenHarness.h"
#include "app/shell/ShellState.h"
#include "app/shell/StartUp.h"
#include "core/services/ScreenFactory.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/ui/ViewController.h"

using ohm::test::ScreenHarness;
namespace contract = ohm::test::contract;

namespace {

std::vector<QString> everyPhonePage() {
    std::vector<QString> pages;
    for (const auto& e : ohm::ScreenFactory::entries())
        if (!e.idiom || *e.idiom == ohm::Idiom::Phone) pages.push_back(e.layout);
    return pages;
}

void expectFit(int width, const std::vector<QString>& pages) {
    const auto savedMetrics = ohm::AppState::screenMetrics();
    const auto savedLayout = ohm::Shell::layoutMetrics();
    const std::string savedLanguage = ohm::AppState::languageCode();
    for (const char* language : {"en", "de"})
        for (const QString& layout : pages) {
            SCOPED_TRACE(layout.toStdString() + " " + language + " " + std::to_string(width));
            ohm::AppState::setLanguageCode(language);
            ScreenHarness h(ScreenHarness::Mode::Touch, ohm::Idiom::Phone);
            ohm::DeviceProfile::current().width = width;
            ohm::measurePhoneScreen(float(width), 844, 0, 0);
            h.window()->resize(width, 844);
            auto* vc = h.openWith([layout] { return ohm::ScreenFactory::createByLayout(layout); });
            ASSERT_NE(vc, nullptr);
            h.settle();
            for (const auto& problem : contract::fitProblems(*vc)) ADD_FAILURE() << problem;
        }
    ohm::AppState::screenMetrics() = savedMetrics;
    ohm::Shell::layoutMetrics() = savedLayout;
    ohm::AppState::setLanguageCode(savedLanguage);
}

}  // namespace

TEST(PhoneNarrowWidth, EveryPageFitsTheSmallestPhone) { expectFit(375, everyPhonePage()); }

TEST(PhoneNarrowWidth, OnceTooWidePagesFitTheLargestPhone) {
    expectFit(430, {"Calc1ViewSub3b_iphone", "Calc35ViewSub1_iphone", "Calc12ViewSub1_iphone",
                    "Calc4ViewSub12_iphone", "Calc24ViewSub10_iphone", "Calc13ViewSub1_iphone",
                    "Calc3ViewSub8_iphone", "Calc3ViewSub9_iphone", "Calc3ViewSub10_iphone",
                    "Calc10ViewSub6_iphone", "Calc14ViewSub2_iphone"});
}
