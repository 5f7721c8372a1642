#include "app/shell/StartUp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleHints>

#include <algorithm>
#include <QTranslator>

#include "app/shell/ShellState.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Resources.h"
#include "platform/store/ObjectStore.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"

namespace ohm {

namespace {


void followScheme(SystemScheme scheme) {
    if (scheme == SystemScheme::Dark) settings().set(Key::UseDarkMode, true);
    else if (scheme == SystemScheme::Light) settings().set(Key::UseDarkMode, false);
}
}  // namespace

SystemScheme currentSystemScheme() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    if (auto* hints = QGuiApplication::styleHints()) {
        switch (hints->colorScheme()) {
        case Qt::ColorScheme::Dark: return SystemScheme::Dark;
        case Qt::ColorScheme::Light: return SystemScheme::Light;
        default: return SystemScheme::Light;
        }
    }
#endif
    return SystemScheme::Light;
}

LanguageChoice chooseLanguage(const std::optional<std::string>& stored, const std::string& localeName) {
    std::string candidate = stored ? *stored : localeName.substr(0, 2);
    if (candidate == "en" || candidate == "de") return {candidate, false};
    return {"en", true};
}

void LanguageBundle::setLanguage(const std::string& code) {
    AppState::setLanguageCode(code);
    static QTranslator* installed = nullptr;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    const QString file = Resources::path(QString::fromStdString(code) + ".lproj/Localizable.qm");
    if (file.isEmpty() || !QCoreApplication::instance()) return;
    auto* t = new QTranslator;
    if (t->load(file)) {
        QCoreApplication::installTranslator(t);
        installed = t;
    } else {
        delete t;
    }
}

void AppDelegate::initialize(const StartUpEnvironment& env) {
    // Language.
    std::string code;
    if (env.language) {
        code = *env.language;
    } else {
        // Checked and repaired by chooseLanguage, so read as stored.
        Value stored = SettingsStore::standard().objectForKey(Key::UserConfiguredLanguage.name);
        std::optional<std::string> text;
        if (!stored.isAbsent()) text = stored.toText().value_or("");
        LanguageChoice choice = chooseLanguage(text, env.localeName);
        if (choice.store) settings().set(Key::UserConfiguredLanguage, choice.code);
        code = choice.code;
    }
    LanguageBundle::setLanguage(code);

    // First-run appearance mark.
    if (!settings().has(Key::FirstTimeAppearanceCheckEnd2019)) {
        settings().set(Key::FirstTimeAppearanceCheckEnd2019, "YES");
        if (!settings().get(Key::UseDarkMode)) settings().set(Key::UseDarkMode, false);
        settings().set(Key::UseDarkModeAuto, true);
    }
    // Follow the desktop's scheme while the user leaves the choice to it. In
    // Mac mode too: an explicit "Light" or "Dark" survives the next launch.
    if (settings().get(Key::UseDarkModeAuto)) followScheme(env.scheme);
    SettingsStore::standard().synchronize();

    AppState::setMacMode(env.macMode);
}

void AppDelegate::applyGlobalLook() {
    const bool dark = AppState::useDarkMode();
    Shell::setBarColour(dark ? Qt::black : Qt::white);
    AppState::setPopoverColours(dark ? Rgba{0, 0, 0, 1} : Rgba{1, 1, 1, 1},
                                dark ? AppState::accentColour : Rgba{0.0f, 122 / 255.0f, 1.0f, 1.0f});
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    QPalette p = QApplication::style() ? QApplication::style()->standardPalette() : QPalette();
    if (dark) {
        p.setColor(QPalette::Window, QColor(30, 30, 30));
        p.setColor(QPalette::WindowText, Qt::white);
        p.setColor(QPalette::Base, QColor(20, 20, 20));
        p.setColor(QPalette::AlternateBase, QColor(40, 40, 40));
        p.setColor(QPalette::Text, Qt::white);
        p.setColor(QPalette::Button, QColor(45, 45, 45));
        p.setColor(QPalette::ButtonText, Qt::white);
        p.setColor(QPalette::ToolTipBase, Qt::black);
        p.setColor(QPalette::ToolTipText, Qt::white);
        p.setColor(QPalette::PlaceholderText, Qt::gray);
    }
    p.setColor(QPalette::Highlight, dark ? Shell::accentDark() : Shell::systemBlue());
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, dark ? Shell::accentDark() : Shell::systemBlue());
    QApplication::setPalette(p);
}

bool Init::initializeSliders() {
    if (settings().get(Key::SliderInitialCheck) == "YES") return false;
    settings().set(Key::SliderInitialCheck, "YES");
    settings().set(Key::DecimalPointsGlobal, 2);
    SettingsStore::standard().synchronize();
    return true;
}

bool Init::resetToDefaults() {
    SettingsStore& all = SettingsStore::standard();
    BatchWrite batch(all);
    for (const std::string& key : all.allKeys()) all.removeObjectForKey(key);
    return true;
}

void UIModeInit::doInit(SystemScheme scheme) {
    if (!settings().has(Key::FirstTimeAppearanceCheckMid2021)) {
        settings().set(Key::FirstTimeAppearanceCheckMid2021, "YES");
        if (!settings().get(Key::UseDarkMode)) settings().set(Key::UseDarkMode, false);
        // A choice the user made before the first help text stays.
        if (!settings().has(Key::UseDarkModeAuto)) settings().set(Key::UseDarkModeAuto, true);
    }
    // Only while the appearance is left to the system: opening a help text
    // must not undo the user's explicit choice.
    if (settings().get(Key::UseDarkModeAuto)) followScheme(scheme);
    SettingsStore::standard().synchronize();
}

bool IntroView::showIntroductionView() {
    return settings().get(Key::ShowIntroductionAtStartup) == "YES";
}

void IntroView::setIntroductionViewDone() {
    settings().set(Key::ShowIntroductionAtStartup, "NO");
    SettingsStore::standard().synchronize();
}

void IntroView::resetIntroductionView() {
    settings().set(Key::ShowIntroductionAtStartup, "YES");
    SettingsStore::standard().synchronize();
}

void registerMissingDefaults() {
    const bool de = AppState::isGerman();
    BatchWrite batch(SettingsStore::standard());
    if (!settings().has(Key::ResistorSymbolType)) settings().set(Key::ResistorSymbolType, de ? "EU" : "US");
    if (!settings().has(Key::VoltageCharacterType)) settings().set(Key::VoltageCharacterType, de ? "U" : "V");
    if (!settings().has(Key::PreferredESeries)) {
        settings().set(Key::PreferredESeries, "E12");
        settings().set(Key::PreferredESeriesRange, 11);
    }
    if (!settings().has(Key::PreferredResistorTolerance)) {
        settings().set(Key::PreferredResistorTolerance, "5%");
        settings().set(Key::PreferredResistorToleranceDouble, 0.05);
    }
}

void measurePadScreen(float width, float height, float topInset, float bottomInset) {
    auto& m = AppState::screenMetrics();
    m.topInset = topInset;
    m.bottomInset = bottomInset;
    m.width = width;
    m.height = height;
    const bool landscape = width > height;
    auto& l = Shell::layoutMetrics();
    l.stripHeight = 120;
    if (landscape) l.stripHeight = 71;
    if (width >= 1366 || height >= 1366) l.stripHeight = 120;
    // A desktop window may be smaller than the layout canvas: the page area
    // then starts at the window's edge instead of outside it.
    l.horizontalCentring = std::max(0.0f, landscape ? (width - 1024) / 2 : (width - 768) / 2);
    l.verticalCentring = std::max(0.0f, landscape ? (height - 768) / 2 : (height - 1024) / 2);
}

void measurePhoneScreen(float width, float height, float topInset, float bottomInset) {
    auto& m = AppState::screenMetrics();
    m.topInset = topInset;
    m.bottomInset = bottomInset;
    if (topInset > 20) m.notch = true;
    m.width = width;
    m.height = height;
    m.widthSurplus = width - 320;
    auto& l = Shell::layoutMetrics();
    l.heightSurplus = height - 480;
    if (width >= 414) l.layoutWidthSurplus = width - 414;
    else if (width >= 375) l.layoutWidthSurplus = width - 375;
    else if (width >= 320) l.layoutWidthSurplus = width - 320;
}

std::vector<std::string> startUpNotices(SettingsStore& settings) {
    std::vector<std::string> notices = settings.takeNotices();
    ObjectStore calculations;
    for (std::string& n : calculations.takeNotices()) notices.push_back(std::move(n));
    return notices;
}

}  // namespace ohm
