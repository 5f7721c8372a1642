// The contract every registered screen keeps, checked over all of them in
// both idioms, on the system keyboard and on our own: its declaration agrees
// with the saved-calculation layout, the first visit shows the example, a
// restart and a saved calculation bring back what was typed, nothing it
// scheduled outlives it, every key it stores is its own or in the settings
// schema, no input makes a result a word or a number no one
// would trust, and a seeded monkey cannot crash it, make Qt warn or
// put garbage in a result.
#include <gtest/gtest.h>


#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLayout>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "ContractChecks.h"
#include "ScreenHarness.h"
#include "TestClock.h"
#include "core/calculator/CalculatorScreen.h"
#include "core/services/ManageStorageString.h"
#include "core/services/RetrieveStorageString.h"
#include "core/services/ScreenFactory.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "app/shell/MainScreenParts.h"

using ohm::test::ScreenHarness;
namespace contract = ohm::test::contract;

namespace {


struct Config {
    ScreenHarness::Mode mode;
    ohm::Idiom idiom;
    const char* name;
};
// Both idioms and both keyboards, in two runs.
const Config kConfigs[] = {{ScreenHarness::Mode::Mac, ohm::Idiom::Pad, "MacPad"},
                           {ScreenHarness::Mode::Touch, ohm::Idiom::Phone, "TouchPhone"}};

struct Param {
    const ohm::ScreenFactory::Entry* entry;
    Config config;
};

std::vector<Param> params() {
    std::vector<Param> all;
    for (const auto& e : ohm::ScreenFactory::entries())
        for (const auto& c : kConfigs) {
            // An idiom's own class runs in its idiom only.
            if (e.idiom && *e.idiom != c.idiom) continue;
            all.push_back({&e, c});
        }
    return all;
}

std::string paramName(const ::testing::TestParamInfo<Param>& info) {
    std::string n = info.param.entry->layout.toStdString() + "_" + info.param.config.name;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

class ScreenContract : public ::testing::TestWithParam<Param> {
protected:
    void SetUp() override {
        contract::WarningTrap::install();
        savedLanguage_ = ohm::AppState::languageCode();
        ohm::AppState::setLanguageCode("en");
    }
    void TearDown() override {
        ohm::AppState::setLanguageCode(savedLanguage_);
        for (const auto& w : contract::WarningTrap::take()) ADD_FAILURE() << "Qt warning: " << w;
        contract::WarningTrap::remove();
    }
    ohm::ViewController* open(ScreenHarness& h) {
        const auto* e = GetParam().entry;
        return h.openWith([e] { return e->make(); });
    }
    std::string savedLanguage_;
};

// Buttons that are only a picture say what they do, in both languages.
TEST_P(ScreenContract, IconButtonsAreNamed) {
    const auto& p = GetParam();
    if (p.config.mode != ScreenHarness::Mode::Mac) GTEST_SKIP() << "the same widgets as on the pad";
    ScreenHarness h(p.config.mode, p.config.idiom);
    for (const char* lang : {"en", "de"}) {
        ohm::AppState::setLanguageCode(lang);
        auto* vc = lang[0] == 'e' ? open(h) : h.restart();
        ASSERT_NE(vc, nullptr);
        for (const auto& problem : contract::iconButtonProblems(*vc)) ADD_FAILURE() << lang << ": " << problem;
    }
}

TEST_P(ScreenContract, LayoutExampleRestartSaveLoadTimers) {
    const auto& p = GetParam();
    ScreenHarness h(p.config.mode, p.config.idiom);
    auto* vc = open(h);
    ASSERT_NE(vc, nullptr);
    auto* s = dynamic_cast<CalculatorScreen*>(vc);
    if (s) {
        for (const auto& problem : contract::layoutProblems(*s)) ADD_FAILURE() << problem;
        for (const auto& problem : contract::declarationProblems(*s)) ADD_FAILURE() << problem;
        for (const auto& problem : contract::partProblems(*s)) ADD_FAILURE() << problem;
        for (const auto& problem : contract::resultUnitProblems(*s)) ADD_FAILURE() << problem;
        for (const auto& problem : contract::resultProblems(*s)) ADD_FAILURE() << "first visit: " << problem;
        for (const auto& problem : contract::wordProblems(*s)) ADD_FAILURE() << "first visit: " << problem;
        for (const auto& problem : contract::sliderProblems(*s, "first visit")) ADD_FAILURE() << problem;

        // Typed inputs come back after a restart, with the same results and keys.
        std::mt19937 rng(unsigned(qHash(p.entry->layout)));
        contract::typeValidInputs(h, *s, rng);
        for (const auto& problem : contract::sliderProblems(*s, "typed")) ADD_FAILURE() << problem;
        // Results the saved string keeps a unit for show a fixed one, chosen as the user does.
        const auto* layout = RetrieveStorageString::layoutForCalc(s->prefix().toStdString());
        std::vector<int> fixed;
        for (int t = 0; layout && t < std::min(layout->unitSelectors, int(s->declaration().results.size())); ++t) {
            auto* b = s->resultUnitButton(t);
            if (!b || !b->isVisibleTo(s) || unitListFor(s->declaration().results[size_t(t)].quantity).size() < 2) continue;
            s->showUnitSelectorPopover(b);
            s->updateUnitAfterExitFromSelector(1);
            fixed.push_back(t);
        }
        auto unitsShown = [&] {
            ohm::test::runFor(1100);  // past the flash of a reload
            std::vector<QString> u;
            for (int t : fixed) u.push_back(s->resultUnitButton(t)->text());
            return u;
        };
        const auto units = unitsShown();
        const auto before = contract::snapshot(*s);
        s = dynamic_cast<CalculatorScreen*>(h.restart());
        ASSERT_NE(s, nullptr);
        for (const auto& problem : contract::differences(before, contract::snapshot(*s))) ADD_FAILURE() << "restart: " << problem;

        // Save, change everything, load: the same again, and nothing written outside the prefix.
        if (RetrieveStorageString::layoutForCalc(s->prefix().toStdString())) {
            const QString saved = contract::savedString(*s);
            contract::typeValidInputs(h, *s, rng);
            for (int t : fixed) {
                s->showUnitSelectorPopover(s->resultUnitButton(t));
                s->updateUnitAfterExitFromSelector(0);
            }
            const auto outside = contract::keysOutside(s->prefix());
            ManageStorageString::setStringForCalc(s->prefix().toStdString(), saved.toStdString(), s->numberOfTextFields());
            for (const auto& [key, value] : contract::keysOutside(s->prefix())) {
                auto it = outside.find(key);
                if (it == outside.end() || !(it->second == value))
                    ADD_FAILURE() << "the saved string wrote " << key << " outside " << s->prefix().toStdString();
            }
            s->returnFromFMHelper(saved);
            h.settle();
            for (const auto& problem : contract::differences(before, contract::snapshot(*s))) ADD_FAILURE() << "load: " << problem;
            for (const auto& problem : contract::sliderProblems(*s, "load")) ADD_FAILURE() << problem;
            s->loadExample();
            h.settle();
            for (const auto& problem : contract::sliderProblems(*s, "example")) ADD_FAILURE() << problem;
            s->undoExample();
            h.settle();
            for (const auto& problem : contract::sliderProblems(*s, "example undone")) ADD_FAILURE() << problem;
            const auto loaded = unitsShown();
            for (size_t i = 0; i < fixed.size(); ++i)
                EXPECT_EQ(loaded[i], units[i]) << "load: the unit of result " << fixed[i];
        }
        // Left with a unit popover open: it must close and go.
        if (!s->declaration().results.empty())
            if (auto* b = s->resultUnitButton(0)) {
                s->showUnitSelectorPopover(b);
                h.settle();
            }
        vc = s;
    }
    for (const auto& problem : contract::timerProblemsAfterLeaving(h, *vc)) ADD_FAILURE() << problem;
    for (const auto& problem : contract::unknownKeyProblems()) ADD_FAILURE() << problem;
}

// The page fits what its host gives it, in both languages: on a 1366 x 768
// window the pad host's 1024-point canvas under the title bar and the strip
// of subtools, on the phone its screen. As in the hosts, the pad's page gets
// that size whatever it asks for (a window grown to the page's wish would hide
// a page too tall to fit); the phone's host gives a page the height it asks
// where that is more and scrolls it, as here. Nothing on it covers another
// widget, no label or button cuts its text and every character shown is one a
// font draws.
TEST_P(ScreenContract, FitsItsWidth) {
    const auto& p = GetParam();
    // The phone as most are, a narrower one, and the narrowest two: the tall
    // one and the short one.
    const std::vector<QSize> phones = {{390, 844}, {360, 640}, {320, 568}, {320, 480}};
    const std::vector<QSize> sizes = p.config.idiom == ohm::Idiom::Pad ? std::vector<QSize>{{1366, 768}} : phones;
    for (const QSize size : sizes)
        for (const char* language : {"en", "de"}) {
            const std::string where = std::string(language) + " " + std::to_string(size.width()) + "x" + std::to_string(size.height()) + ": ";
            ohm::AppState::setLanguageCode(language);
            ScreenHarness h(p.config.mode, p.config.idiom);
            h.window()->layout()->setSizeConstraint(QLayout::SetNoConstraint);
            ohm::DeviceProfile::current().width = size.width();
            ohm::DeviceProfile::current().height = size.height();
            // As start-up measures the screen, whatever an earlier case left.
            const ohm::AppState::ScreenMetrics before = ohm::AppState::screenMetrics();
            ohm::AppState::screenMetrics().width = float(size.width());
            ohm::AppState::screenMetrics().height = float(size.height());
            ohm::AppState::screenMetrics().widthSurplus = p.config.idiom == ohm::Idiom::Phone ? float(size.width() - 320) : 0.0f;
            struct Restore {
                ohm::AppState::ScreenMetrics m;
                ~Restore() { ohm::AppState::screenMetrics() = m; }
            } restore{before};
            if (p.config.idiom == ohm::Idiom::Pad) {
                constexpr int titleBar = 50, largeStrip = 120;
                h.window()->resize(1024, 768 - titleBar - largeStrip);
            } else {
                h.window()->resize(size);
            }
            auto* vc = open(h);
            ASSERT_NE(vc, nullptr);
            h.settle();
            // A page scrolling itself asks little.
            if (p.config.idiom == ohm::Idiom::Phone) {
                int asked = vc->sizeHint().height();
                if (vc->hasHeightForWidth()) asked = std::max(asked, vc->heightForWidth(size.width()));
                if (asked > size.height()) {
                    h.window()->resize(size.width(), asked);
                    h.settle();
                }
            }
            for (const auto& problem : contract::fitProblems(*vc)) ADD_FAILURE() << where << problem;
            for (const auto& problem : contract::overlapProblems(*vc)) ADD_FAILURE() << where << problem;
            for (const auto& problem : contract::labelTextProblems(*vc)) ADD_FAILURE() << where << problem;
            for (const auto& problem : contract::buttonTextProblems(*vc)) ADD_FAILURE() << where << problem;
            for (const auto& problem : contract::labelInkProblems(*vc)) ADD_FAILURE() << where << problem;
            for (const auto& problem : contract::glyphProblems(*vc)) ADD_FAILURE() << where << problem;
        }
}

// In German no text reads as in English unless German writes it so too.
TEST_P(ScreenContract, GermanShowsNoEnglishLeftovers) {
    const auto& p = GetParam();
    std::vector<QString> shown[2];
    for (int i = 0; i < 2; ++i) {
        ohm::AppState::setLanguageCode(i ? "de" : "en");
        ScreenHarness h(p.config.mode, p.config.idiom);
        auto* vc = open(h);
        ASSERT_NE(vc, nullptr);
        h.settle();
        shown[i] = contract::shownTexts(*vc);
        for (QString& row : contract::listRowTexts(*vc, i == 1)) shown[i].push_back(std::move(row));
        for (QString& opened : contract::openedTexts(h, *vc)) shown[i].push_back(std::move(opened));
    }
    for (const auto& problem : contract::untranslatedProblems(shown[0], shown[1])) ADD_FAILURE() << problem;
}

// The introduction's panels too.
TEST(GermanTexts, IntroductionShowsNoEnglishLeftovers) {
    std::vector<QString> shown[2];
    ScreenHarness h(ScreenHarness::Mode::Mac, ohm::Idiom::Pad);
    for (int i = 0; i < 2; ++i) {
        ohm::AppState::setLanguageCode(i ? "de" : "en");
        ohm::IntroWalkthrough intro;
        for (int panel = 0; panel < 5; ++panel) {
            intro.showPanel(panel);
            for (QString& t : contract::shownTexts(intro)) shown[i].push_back(std::move(t));
        }
    }
    ohm::AppState::setLanguageCode("en");
    EXPECT_GT(shown[1].size(), 10u);
    for (const auto& problem : contract::untranslatedProblems(shown[0], shown[1])) ADD_FAILURE() << problem;
}

TEST_P(ScreenContract, SeededMonkey) {
    const auto& p = GetParam();
    const int actions = contract::monkeyActions(30);
    const unsigned seed = contract::monkeySeed(unsigned(qHash(p.entry->layout)) ^ unsigned(p.config.mode));
    SCOPED_TRACE("monkey seed " + std::to_string(seed) + " (OHM_MONKEY_SEED replays it)");
    ScreenHarness h(p.config.mode, p.config.idiom);
    ASSERT_NE(open(h), nullptr);
    for (const auto& problem : contract::runMonkey(h, actions, seed)) ADD_FAILURE() << problem;
    // Whatever the monkey left open, leaving closes it.
    if (h.screen())
        for (const auto& problem : contract::timerProblemsAfterLeaving(h, *h.screen())) ADD_FAILURE() << "after the monkey: " << problem;
}

// Longer monkeys that once found a fault, kept as cases: a preview's glide
// timer running on after the generator's pad page was left, a Kirchhoff
// current of "-∞" after a pasted 1e308, a via resistance of "∞e-324" after a
// restart over a stored subnormal, and thirty nines as a wire gauge computed
// as infinity and stored as 0.
TEST(ScreenContractSeeds, MonkeysThatFoundFaults) {
    struct Case {
        const char* layout;
        unsigned seed;
        int actions;
    };
    const Case cases[] = {{"Calc6ViewPortraitSub4_5_ipad", 987654321u, 200}, {"Calc1ViewSub19a_iphone", 20261227u, 1000},
                          {"Calc5ViewSub8_iphone", 424242u, 1000}, {"Calc27ViewSub1_iphone", 31122026u, 500}};
    contract::WarningTrap::install();
    ohm::AppState::setLanguageCode("en");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        const ohm::ScreenFactory::Entry* entry = nullptr;
        for (const auto& e : ohm::ScreenFactory::entries())
            if (e.layout == QLatin1String(c.layout)) entry = &e;
        ASSERT_NE(entry, nullptr);
        ScreenHarness h(ScreenHarness::Mode::Mac, ohm::Idiom::Pad);
        ASSERT_NE(h.openWith([entry] { return entry->make(); }), nullptr);
        for (const auto& problem : contract::runMonkey(h, c.actions, c.seed)) ADD_FAILURE() << problem;
        if (h.screen())
            for (const auto& problem : contract::timerProblemsAfterLeaving(h, *h.screen()))
                ADD_FAILURE() << "after the monkey: " << problem;
    }
    for (const auto& w : contract::WarningTrap::take()) ADD_FAILURE() << "Qt warning: " << w;
    contract::WarningTrap::remove();
}

// Zero, a negative, 1e300 and 1e-300 in every field: no result a user cannot
// trust. The results do not depend on the idiom, so the Mac run does.
class ScreenDomain : public ScreenContract {};

TEST_P(ScreenDomain, ZeroNegativeHugeAndTinyInputs) {
    const auto& p = GetParam();
    ScreenHarness h(p.config.mode, p.config.idiom);
    auto* s = dynamic_cast<CalculatorScreen*>(open(h));
    if (!s) GTEST_SKIP() << "not a calculator";
    for (const auto& problem : contract::sweepProblems(h, *s)) ADD_FAILURE() << problem;
}

// A field near the largest double: "∞" only where a quantity has no bound.
TEST_P(ScreenDomain, OverflowIsNoInfinity) {
    const auto& p = GetParam();
    ScreenHarness h(p.config.mode, p.config.idiom);
    auto* s = dynamic_cast<CalculatorScreen*>(open(h));
    if (!s) GTEST_SKIP() << "not a calculator";
    for (const auto& problem : contract::overflowProblems(h, *s)) ADD_FAILURE() << problem;
}

// A field that cannot be read (typed on the system keyboard) or is emptied
// (on both keyboards) drives no number: the results and the texts over the
// pictures that depend on it show none. An unreadable text comes back as it
// was typed after a restart, a load and an example undone.
TEST_P(ScreenContract, UnreadableOrEmptyFieldDrivesNoResult) {
    const auto& p = GetParam();
    ScreenHarness h(p.config.mode, p.config.idiom);
    auto* s = dynamic_cast<CalculatorScreen*>(open(h));
    if (!s) GTEST_SKIP() << "not a calculator";
    for (const auto& problem : contract::unreadableFieldProblems(h, *s)) ADD_FAILURE() << problem;
    for (const auto& problem : contract::keptTextProblems(h, *s)) ADD_FAILURE() << problem;
}

// Each field above and below each other field of its kind: no result that
// cannot be true.
TEST_P(ScreenDomain, FieldsAboveAndBelowEachOther) {
    const auto& p = GetParam();
    ScreenHarness h(p.config.mode, p.config.idiom);
    auto* s = dynamic_cast<CalculatorScreen*>(open(h));
    if (!s) GTEST_SKIP() << "not a calculator";
    for (const auto& problem : contract::pairSweepProblems(h, *s)) ADD_FAILURE() << problem;
}

// What a field shows is what it keeps, at a double's ends and across a
// paste that moves it to another unit: text, unit button, store and the
// value the results use, as pasted and after a restart.
TEST_P(ScreenDomain, ShownEqualsKeptAtTheExtremes) {
    const auto& p = GetParam();
    ScreenHarness h(p.config.mode, p.config.idiom);
    auto* s = dynamic_cast<CalculatorScreen*>(open(h));
    if (!s) GTEST_SKIP() << "not a calculator";
    for (const auto& problem : contract::shownEqualsKeptProblems(h, *s)) ADD_FAILURE() << problem;
}

std::vector<Param> macParams() {
    std::vector<Param> mac;
    for (const auto& p : params())
        if (p.config.mode == ScreenHarness::Mode::Mac) mac.push_back(p);
    return mac;
}

INSTANTIATE_TEST_SUITE_P(Every, ScreenContract, ::testing::ValuesIn(params()), paramName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ScreenContract);
INSTANTIATE_TEST_SUITE_P(Every, ScreenDomain, ::testing::ValuesIn(macParams()), paramName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ScreenDomain);

// A result unit stored past its list (a damaged store or saved string) reads
// as Auto on every calculator, not only on those that once mended it themselves.
TEST(ScreenRegistry, EveryCalculatorReadsADamagedResultUnitAsAuto) {
    int checked = 0;
    for (const auto& e : ohm::ScreenFactory::entries()) {
        if (e.idiom && *e.idiom != ohm::Idiom::Pad) continue;
        std::vector<int> damaged;
        QString prefix, firstVisit;
        {
            ScreenHarness h;
            auto* s = dynamic_cast<CalculatorScreen*>(h.openWith([&e] { return e.make(); }));
            if (!s) continue;
            prefix = s->prefix();
            firstVisit = s->declaration().firstVisitSuffix;
            const auto& results = s->declaration().results;
            for (int t = 0; t < int(results.size()); ++t)
                if (!unitListFor(results[size_t(t)].quantity).isEmpty()) damaged.push_back(t);
        }
        if (damaged.empty()) continue;
        ScreenHarness h;
        // Visited before, so the example does not set the units anew.
        ohm::ScreenSettings own(prefix.toStdString());
        own.set(ohm::schema::ScreenText{{firstVisit.toStdString()}}, "NO");
        for (int t : damaged) own.set(ohm::TemplateKey::US, t, 999);
        auto* s = dynamic_cast<CalculatorScreen*>(h.openWith([&e] { return e.make(); }));
        ASSERT_NE(s, nullptr);
        for (int t : damaged) EXPECT_EQ(s->resultUnitId(t), 0) << e.layout.toStdString() << " result " << t;
        ++checked;
    }
    EXPECT_GT(checked, 50);
}

// The screens of several independent calculations lay each out under its
// heading (the decibel one has no heading texts: its parts stand apart).
TEST(ScreenRegistry, ScreensOfSeveralCalculationsShowThemApart) {
    const struct {
        int group, subtool, parts;
    } sectioned[] = {{26, 0, 3}, {27, 0, 2}, {32, 4, 4}, {7, 0, 3}, {30, 0, 3}, {28, 0, 3}, {6, 8, 2}};
    for (const auto& c : sectioned)
        for (ohm::Idiom idiom : {ohm::Idiom::Pad, ohm::Idiom::Phone})
            for (const char* lang : {"en", "de"}) {
                SCOPED_TRACE(std::to_string(c.group) + "/" + std::to_string(c.subtool) + " " + lang);
                ohm::AppState::setLanguageCode(lang);
                ScreenHarness h(ScreenHarness::Mode::Touch, idiom);
                auto* s = dynamic_cast<CalculatorScreen*>(
                    h.openWith([&c, idiom] { return ohm::ScreenFactory::create(c.group, c.subtool, idiom); }));
                ASSERT_NE(s, nullptr);
                EXPECT_EQ(int(s->declaration().parts.size()), c.parts);
                for (const auto& problem : contract::partProblems(*s)) ADD_FAILURE() << problem;
            }
    ohm::AppState::setLanguageCode("en");
}

TEST(ScreenRegistry, NoAddressOrLayoutTwice) {
    for (const auto& e : ohm::ScreenFactory::refused())
        ADD_FAILURE() << "refused registration: " << e.layout.toStdString() << " (" << e.group << ", " << e.subtool + 1 << ")";
    std::map<QString, int> layouts;
    for (const auto& e : ohm::ScreenFactory::entries()) EXPECT_EQ(++layouts[e.layout], 1) << e.layout.toStdString();
}

TEST(ScreenRegistry, RefusesATakenAddress) {
    const auto make = [] { return static_cast<ohm::ViewController*>(nullptr); };
    const size_t n = ohm::ScreenFactory::entries().size();
    ASSERT_TRUE(ohm::ScreenFactory::add({99, 0, "ContractProbeA", std::nullopt, make}));
    EXPECT_FALSE(ohm::ScreenFactory::add({99, 0, "ContractProbeB", std::nullopt, make}));  // same address
    EXPECT_FALSE(ohm::ScreenFactory::add({99, 1, "ContractProbeA", std::nullopt, make}));  // same layout
    EXPECT_TRUE(ohm::ScreenFactory::add({99, 0, "ContractProbeC", ohm::Idiom::Phone, make}));  // an idiom's own
    // Pages known by layout only have no address to share.
    EXPECT_TRUE(ohm::ScreenFactory::add({0, -1, "ContractProbeD", std::nullopt, make}));
    EXPECT_TRUE(ohm::ScreenFactory::add({0, -1, "ContractProbeE", std::nullopt, make}));
    EXPECT_EQ(ohm::ScreenFactory::entries().size(), n + 4);
    EXPECT_EQ(ohm::ScreenFactory::layoutName(1, 10), "Calc1ViewSub10_iphone");
    EXPECT_EQ(ohm::ScreenFactory::layoutName(14, 3, ohm::Idiom::Pad), "Calc14ViewSub3_ipad");
    EXPECT_EQ(ohm::ScreenFactory::layoutName(40, 1, ohm::Idiom::Phone), "Calc40ViewSub1_iphone");
}

}  // namespace
