#include <gtest/gtest.h>

#include "app/shell/ShellState.h"
#include "app/shell/StartUp.h"
#include "platform/foundation/AppState.h"
#include "platform/store/SettingsStore.h"
#include "TempDataDir.h"

using namespace ohm;

namespace {
SettingsStore& store() { return SettingsStore::standard(); }
StartUpEnvironment env(const char* locale, SystemScheme scheme = SystemScheme::Light, bool mac = false) {
    StartUpEnvironment e;
    e.localeName = locale;
    e.scheme = scheme;
    e.macMode = mac;
    return e;
}
}  // namespace

TEST(LanguageRule, StoredChoiceElseLocaleElseEnglishStored) {
    struct Case {
        std::optional<std::string> stored;
        std::string locale, code;
        bool store;
    } cases[] = {
        {std::nullopt, "fr_FR", "en", true}, {std::nullopt, "de_AT", "de", false}, {std::nullopt, "en_GB", "en", false},
        {"de", "en_US", "de", false},        {"en", "de_DE", "en", false},        {"fr", "de_DE", "en", true},
        {"", "de_DE", "en", true},           {std::nullopt, "", "en", true},      {std::nullopt, "C", "en", true},
    };
    for (const Case& c : cases) {
        LanguageChoice r = chooseLanguage(c.stored, c.locale);
        EXPECT_EQ(r.code, c.code) << c.locale;
        EXPECT_EQ(r.store, c.store) << c.locale;
    }
}

TEST(StartUp, FrenchDeviceStoresEnglishSoGermanLaterIsIgnored) {
    test::TempDataDir dir;
    AppDelegate::initialize(env("fr_FR"));
    EXPECT_EQ(AppState::languageCode(), "en");
    EXPECT_EQ(store().stringForKey("UserConfiguredLanguage"), "en");
    AppDelegate::initialize(env("de_DE"));
    EXPECT_EQ(AppState::languageCode(), "en");
}

TEST(StartUp, GermanDeviceFollowsLocaleUntilChosen) {
    test::TempDataDir dir;
    AppDelegate::initialize(env("de_AT"));
    EXPECT_EQ(AppState::languageCode(), "de");
    EXPECT_FALSE(store().hasObject("UserConfiguredLanguage"));
    AppDelegate::initialize(env("en_US"));
    EXPECT_EQ(AppState::languageCode(), "en");
    StartUpEnvironment forced = env("en_US");
    forced.language = "de";
    AppDelegate::initialize(forced);
    EXPECT_EQ(AppState::languageCode(), "de");
    EXPECT_FALSE(store().hasObject("UserConfiguredLanguage"));
    LanguageBundle::setLanguage("en");
}

TEST(StartUp, FirstRunAppearanceFollowsSystemWhileAuto) {
    test::TempDataDir dir;
    AppDelegate::initialize(env("en_US", SystemScheme::Dark));
    EXPECT_TRUE(store().boolForKey("UseDarkModeAuto"));
    EXPECT_TRUE(store().boolForKey("UseDarkMode"));
    EXPECT_EQ(store().stringForKey("FirstTimeAppearanceCheckEnd2019"), "YES");
    AppDelegate::applyGlobalLook();
    EXPECT_EQ(Shell::barColour(), QColor(Qt::black));

    // Auto off and dark on survive a light system, in Mac mode as well.
    store().setBool(false, "UseDarkModeAuto");
    AppDelegate::initialize(env("en_US", SystemScheme::Light, true));
    EXPECT_TRUE(store().boolForKey("UseDarkMode"));
    EXPECT_TRUE(AppState::macMode());
    // A help text view does not undo the explicit choice either.
    UIModeInit::doInit(SystemScheme::Light);
    EXPECT_TRUE(store().boolForKey("UseDarkMode"));
    EXPECT_EQ(store().stringForKey("FirstTimeAppearanceCheckMid2021"), "YES");

    store().setBool(true, "UseDarkModeAuto");
    AppDelegate::initialize(env("en_US", SystemScheme::Light, false));
    EXPECT_FALSE(store().boolForKey("UseDarkMode"));
    EXPECT_FALSE(AppState::macMode());
    AppDelegate::applyGlobalLook();
    EXPECT_EQ(Shell::barColour(), QColor(Qt::white));
}

TEST(StartUp, UnknownSchemeWritesNothing) {
    test::TempDataDir dir;
    store().setBool(true, "UseDarkMode");
    AppDelegate::initialize(env("en_US", SystemScheme::Unknown));
    EXPECT_TRUE(store().boolForKey("UseDarkMode"));
}

TEST(StartUp, MissingDefaultsAreWrittenOnlyWhenAbsent) {
    test::TempDataDir dir;
    LanguageBundle::setLanguage("de");
    registerMissingDefaults();
    EXPECT_EQ(store().stringForKey("ResistorSymbolType"), "EU");
    EXPECT_EQ(store().stringForKey("VoltageCharacterType"), "U");
    EXPECT_EQ(store().objectForKey("PreferredESeries"), Value("E12"));
    EXPECT_EQ(store().objectForKey("PreferredESeriesRange"), Value(11.0));
    EXPECT_EQ(store().objectForKey("PreferredResistorTolerance"), Value("5%"));
    EXPECT_EQ(store().objectForKey("PreferredResistorToleranceDouble"), Value(0.05));
    // A later change of language keeps what was registered.
    LanguageBundle::setLanguage("en");
    registerMissingDefaults();
    EXPECT_EQ(store().stringForKey("ResistorSymbolType"), "EU");

    test::TempDataDir fresh;
    store().setString("E24", "PreferredESeries");
    store().setString("1%", "PreferredResistorTolerance");
    registerMissingDefaults();
    EXPECT_EQ(store().stringForKey("ResistorSymbolType"), "US");
    EXPECT_EQ(store().stringForKey("VoltageCharacterType"), "V");
    EXPECT_FALSE(store().hasObject("PreferredESeriesRange"));
    EXPECT_FALSE(store().hasObject("PreferredResistorToleranceDouble"));
    EXPECT_EQ(store().stringForKey("PreferredESeries"), "E24");
}

TEST(StartUp, DecimalPointsTwoOnFirstRunOnly) {
    test::TempDataDir dir;
    EXPECT_TRUE(Init::initializeSliders());
    EXPECT_EQ(store().objectForKey("DecimalPointsGlobal"), Value(2));
    EXPECT_EQ(store().stringForKey("SliderInitialCheck"), "YES");
    store().setInteger(5, "DecimalPointsGlobal");
    dir.reopen();
    EXPECT_FALSE(Init::initializeSliders());
    EXPECT_EQ(store().integerForKey("DecimalPointsGlobal"), 5);
    store().setString("NO", "SliderInitialCheck");
    EXPECT_TRUE(Init::initializeSliders());
    EXPECT_EQ(store().integerForKey("DecimalPointsGlobal"), 2);
}

TEST(StartUp, IntroductionShownWhileYesOrAbsent) {
    test::TempDataDir dir;
    EXPECT_TRUE(IntroView::showIntroductionView());
    store().setString("YES", "showIntroductionAtStartupV10");
    EXPECT_TRUE(IntroView::showIntroductionView());
    store().setString("maybe", "showIntroductionAtStartupV10");
    EXPECT_FALSE(IntroView::showIntroductionView());
    IntroView::resetIntroductionView();
    EXPECT_TRUE(IntroView::showIntroductionView());
    IntroView::setIntroductionViewDone();
    EXPECT_EQ(store().stringForKey("showIntroductionAtStartupV10"), "NO");
    EXPECT_FALSE(IntroView::showIntroductionView());
}

TEST(ScreenMetrics, PadStripAndCentring) {
    struct Case {
        float w, h, strip, hc, vc;
    } cases[] = {
        {1024, 768, 71, 0, 0}, {1366, 1024, 120, 171, 128}, {834, 1194, 120, 33, 85}, {768, 1024, 120, 0, 0},
        {1180, 820, 71, 78, 26}, {800, 600, 71, 0, 0},  // a window below the canvas starts at its edge
    };
    for (const Case& c : cases) {
        measurePadScreen(c.w, c.h, 0, 0);
        EXPECT_FLOAT_EQ(Shell::layoutMetrics().stripHeight, c.strip) << c.w;
        EXPECT_FLOAT_EQ(Shell::layoutMetrics().horizontalCentring, c.hc) << c.w;
        EXPECT_FLOAT_EQ(Shell::layoutMetrics().verticalCentring, c.vc) << c.w;
        EXPECT_FLOAT_EQ(AppState::screenMetrics().width, c.w);
    }
}

TEST(ScreenMetrics, PhoneSurplusesAndNotch) {
    AppState::screenMetrics() = {};
    Shell::layoutMetrics() = {};
    struct Case {
        float w, surplus, layout;
    } cases[] = {{390, 70, 15}, {428, 108, 14}, {320, 0, 0}, {375, 55, 0}};
    for (const Case& c : cases) {
        measurePhoneScreen(c.w, 844, 20, 0);
        EXPECT_FLOAT_EQ(AppState::screenMetrics().widthSurplus, c.surplus);
        EXPECT_FLOAT_EQ(Shell::layoutMetrics().layoutWidthSurplus, c.layout);
        EXPECT_FLOAT_EQ(Shell::layoutMetrics().heightSurplus, 364);
    }
    EXPECT_FALSE(AppState::screenMetrics().notch);
    measurePhoneScreen(390, 844, 47, 34);
    EXPECT_TRUE(AppState::screenMetrics().notch);
    measurePhoneScreen(390, 844, 0, 0);
    EXPECT_TRUE(AppState::screenMetrics().notch);  // never cleared
    AppState::screenMetrics() = {};
    Shell::layoutMetrics() = {};
}
