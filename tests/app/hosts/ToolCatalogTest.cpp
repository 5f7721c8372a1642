#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "app/hosts/CalcHeadings.h"
#include "app/hosts/IconTextMainView.h"
#include "app/hosts/Language.h"
#include "core/services/ToolHasSubtools.h"
#include "platform/foundation/AppState.h"
#include "CatalogCoverage.h"

namespace {

using namespace ohm;

// Sets the language code for one test and puts the previous one back.
class LanguageCode {
public:
    explicit LanguageCode(const std::string& code) : saved_(AppState::languageCode()) {
        AppState::setLanguageCode(code);
    }
    ~LanguageCode() { AppState::setLanguageCode(saved_); }
    void set(const std::string& code) { AppState::setLanguageCode(code); }

private:
    std::string saved_;
};

// A title as callers show it: present, no stray blanks, valid UTF-8.
void expectShowable(const QString& title, const QString& where) {
    EXPECT_FALSE(title.isEmpty()) << where.toStdString();
    EXPECT_EQ(title, title.trimmed()) << where.toStdString();
    EXPECT_FALSE(title.contains(QChar::ReplacementCharacter)) << where.toStdString();
}

void expectShowable(const QStringList& titles, const QString& where) {
    for (qsizetype i = 0; i < titles.size(); ++i)
        expectShowable(titles[i], where + QStringLiteral("[%1]").arg(i));
}

template <class H>
concept HasMainHeading = requires { H::mainHeading(); };
template <class H>
concept HasShortNames = requires { H::calcNamesShort(); };
template <class H>
concept HasPhoneNames = requires { H::calcNamesPhone(); };

// The groups that have a group title of their own (those with several subtools).
constexpr int multiSubtoolGroups[] = {1,  2,  3,  4,  5,  6,  8,  9,  10, 12, 14, 22,
                                      23, 24, 25, 32, 33, 34, 35, 36, 37, 38, 39};

template <int G>
void checkGroup(const char* code) {
    using H = CalcHeadings<G>;
    const QString where = QStringLiteral("group %1 (%2)").arg(G).arg(QString::fromLatin1(code));
    const int n = ToolCatalog::subtoolCount(G);

    const QStringList names = H::calcNames();
    EXPECT_EQ(names.size(), n) << where.toStdString();
    expectShowable(names, where + QStringLiteral(" calcNames"));

    const bool listed = std::ranges::find(multiSubtoolGroups, G) != std::end(multiSubtoolGroups);
    EXPECT_EQ(HasMainHeading<H>, listed) << where.toStdString();
    EXPECT_EQ(listed, n > 1) << where.toStdString();
    if constexpr (HasMainHeading<H>) {
        const QStringList heading = H::mainHeading();
        ASSERT_EQ(heading.size(), 1) << where.toStdString();
        expectShowable(heading[0], where + QStringLiteral(" mainHeading"));
    }
    if constexpr (HasShortNames<H>) {
        const QStringList shortNames = H::calcNamesShort();
        EXPECT_EQ(shortNames.size(), n) << where.toStdString();
        expectShowable(shortNames, where + QStringLiteral(" calcNamesShort"));
    }
    if constexpr (HasPhoneNames<H>) {
        const QStringList labels = H::calcNamesPhone();
        EXPECT_EQ(labels.size(), n) << where.toStdString();
        // Two lines each, the first possibly empty; the last two carry none.
        for (qsizetype i = 0; i < labels.size(); ++i) {
            if (i >= 8)
                EXPECT_EQ(labels[i], QString()) << where.toStdString() << " label " << i;
            else
                EXPECT_EQ(labels[i].count(QLatin1Char('\n')), 1) << where.toStdString() << " label " << i;
        }
    }
}

template <int... I>
void checkAllGroups(const char* code, std::integer_sequence<int, I...>) {
    (checkGroup<I + 1>(code), ...);
}

TEST(ToolCatalog, EveryGroupHasOneTitlePerSubtoolInBothLanguages) {
    LanguageCode language("en");
    for (const char* code : {"en", "de"}) {
        language.set(code);
        checkAllGroups(code, std::make_integer_sequence<int, ToolCatalog::groupCount>());
    }
    EXPECT_EQ(ToolCatalog::subtoolTotal(), ohm::test::subtoolTotal());
    static_assert(HasShortNames<Calc3Headings> && HasShortNames<Calc6Headings> && HasShortNames<Calc38Headings>);
    static_assert(!HasShortNames<Calc24Headings> && HasPhoneNames<Calc24Headings> && !HasPhoneNames<Calc25Headings>);
}

// The hosts size their strips and swipes by the services' table and index the
// titles with it, so the two must never differ.
TEST(ToolCatalog, CountsAgreeWithTheServicesTable) {
    for (int group = -1; group <= ToolCatalog::groupCount + 1; ++group)
        EXPECT_EQ(ToolCatalog::subtoolCount(group), ToolHasSubtools::nrOfToolsForCalc(group)) << group;
}

TEST(ToolCatalog, OutsideTheFortyGroupsThereIsNothing) {
    for (int group : {0, -1, 41}) {
        EXPECT_EQ(ToolCatalog::subtoolCount(group), 0);
        EXPECT_TRUE(ToolCatalog::names(group).empty());
        EXPECT_STREQ(ToolCatalog::groupTitle(group).english, "");
    }
}

TEST(ToolCatalog, TitlesFollowTheLanguageCodeAtEachCall) {
    struct Case {
        const char* what;
        std::function<QStringList()> list;
        qsizetype index;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {"Calc2 names", &Calc2Headings::calcNames, 6, "Find R or C for given fc", "Finde R oder C für fc"},
        {"Calc4 names", &Calc4Headings::calcNames, 11, "The 555 Timer IC", "Der 555 Timer IC"},
        {"Calc1 names", &Calc1Headings::calcNames, 18, "Kirchhoff's circuit laws", "Kirchhoffsche Regeln"},
        {"Calc36 names", &Calc36Headings::calcNames, 3, "Output: Open Drain", "Ausgang: Open Drain"},
        {"Calc22 names", &Calc22Headings::calcNames, 8, "micro:bit", "micro:bit"},
        {"Calc13 names", &Calc13Headings::calcNames, 0, "Ohm's Law Calculator", "Ohmsches Gesetz"},
        {"Calc9 heading", &Calc9Headings::mainHeading, 0, "Non-Linear Resistors", "Nichtlineare Widerstände"},
        {"Calc35 heading", &Calc35Headings::mainHeading, 0, "Capacitor Charge and Energy", "Q und E eines Kondensators"},
        {"Calc6 short", &Calc6Headings::calcNamesShort, 10, "Fourier series", "Fourierreihe"},
        {"Calc3 short", &Calc3Headings::calcNamesShort, 8, "Hysteresis (inv)", "Hysterese (inv)"},
        {"Calc38 short", &Calc38Headings::calcNamesShort, 3, "Active LP (Non-Inv.)", "Aktiver LP (Nicht-Inv.)"},
        {"Calc24 phone", &Calc24Headings::calcNamesPhone, 0, "Resistor\n4-Band", "Widerstand\n4-Band"},
        {"Calc24 phone", &Calc24Headings::calcNamesPhone, 5, "\nR Code", "\nR Code"},
        {"Calc24 phone", &Calc24Headings::calcNamesPhone, 9, "", ""},
        // A group of several subtools has one name: its catalog title, in the
        // title bar and under its icon alike.
        {"calcTitles", &Language::calcTitles, 0, "Basics", "Grundlagen"},
        {"icon texts", &IconTextMainView::iconTextArray, 0, "Basics", "Grundlagen"},
        {"calcTitles", &Language::calcTitles, 8, "Non-Linear Resistors", "Nichtlineare Widerstände"},
        {"calcTitles", &Language::calcTitles, 12, "Ohm's Law Calculator", "Ohmsches Gesetz"},
        {"calcTitles", &Language::calcTitles, 40, "Settings", "Einstellungen"},
        {"calcTitles", &Language::calcTitles, 41, "iCloud", "iCloud"},
        {"calcTitles", &Language::calcTitles, 42, "About Ohmquill", "Über das Ohmquill"},
        {"icon texts", &IconTextMainView::iconTextArray, 4, "Single Board Computer", "Single Board Computer"},
        // A group of one subtool is named by it, the same way everywhere.
        {"icon texts", &IconTextMainView::iconTextArray, 9, "Ohm's Law Calculator", "Ohmsches Gesetz"},
        {"icon texts", &IconTextMainView::iconTextArray, 17, "Nanometer to Color Calculator", "Nanometer zu Farbe"},
        {"calcTitles", &Language::calcTitles, 17, "Linear Regulators", "Linearregler"},
        {"common", &Language::commonTitles, 0, "Done", "Zurück"},
    };
    LanguageCode language("en");
    for (const Case& c : cases) {
        for (const auto& [code, expected] : {std::pair{"en", c.english}, std::pair{"de", c.german}}) {
            language.set(code);
            const QStringList list = c.list();
            ASSERT_GT(list.size(), c.index) << c.what;
            EXPECT_EQ(list[c.index], QString::fromUtf8(expected)) << c.what << " " << c.index << " " << code;
        }
    }
}

// One name per group, of one subtool or of several: the title bar and the
// main screen's icon both show the group's catalog title.
TEST(ToolCatalog, TitleBarAndIconNameEveryGroupAlike) {
    LanguageCode language("en");
    for (const char* code : {"en", "de"}) {
        language.set(code);
        const QStringList titles = Language::calcTitles(), icons = IconTextMainView::iconTextArray();
        const auto order = ToolCatalog::mainScreenOrder();
        for (int pos = 0; pos < ToolCatalog::groupCount; ++pos) {
            const int g = order[size_t(pos)];
            const ToolCatalog::Text t = ToolCatalog::groupTitle(g);
            const QString name = QString::fromUtf8(std::string(code) == "de" ? t.german : t.english);
            EXPECT_FALSE(name.isEmpty()) << g;
            EXPECT_EQ(icons.value(pos), name) << "group " << g << " " << code;
            EXPECT_EQ(titles.value(g - 1), name) << "group " << g << " " << code;
        }
    }
}

TEST(ToolCatalog, BoardNamesAreTheSameInBothLanguages) {
    LanguageCode language("en");
    const QStringList english = Calc22Headings::calcNames();
    language.set("de");
    EXPECT_EQ(Calc22Headings::calcNames(), english);
}

TEST(ToolCatalog, ShellListsHaveTheirLengthsInBothLanguages) {
    LanguageCode language("en");
    for (const char* code : {"en", "de"}) {
        language.set(code);
        const QStringList titles = Language::calcTitles();
        ASSERT_EQ(titles.size(), 43) << code;
        expectShowable(titles, QStringLiteral("calcTitles"));
        const QStringList icons = IconTextMainView::iconTextArray();
        ASSERT_EQ(icons.size(), 40) << code;
        expectShowable(icons, QStringLiteral("iconTextArray"));
        EXPECT_EQ(Language::commonTitles().size(), 3) << code;
    }
    // A code that is neither shows the English titles rather than no list at all.
    language.set("fr");
    EXPECT_EQ(Language::calcTitles().value(0), QStringLiteral("Basics"));
}

TEST(ToolCatalog, MainScreenShowsEveryGroupOnce) {
    auto order = ToolCatalog::mainScreenOrder();
    EXPECT_EQ(order[0], 1);
    EXPECT_EQ(order[8], 24);
    EXPECT_EQ(order[20], 35);  // first icon of the second pad page
    EXPECT_EQ(order[39], 21);
    std::ranges::sort(order);
    for (int i = 0; i < ToolCatalog::groupCount; ++i)
        EXPECT_EQ(order[static_cast<size_t>(i)], i + 1);

    // Only the groups that have a dark picture of their own are marked so.
    for (const ToolCatalog::Icon& icon : ToolCatalog::mainScreenIcons)
        EXPECT_EQ(icon.dark == ToolCatalog::IconLook::DarkPicture, icon.group == 6 || icon.group == 22) << icon.group;
}

}  // namespace
