// The formula search: which tool a "calc" opens, which picture variants
// show, the search itself, and the shipped database against the screens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>

#include "LibraryTestSupport.h"
#include "ScreenHarness.h"
#include "app/hosts/ToolCatalog.h"
#include "app/library/FormulaSearch.h"
#include "app/library/SearchIndex.h"
#include "app/library/SearchListView.h"
#include "app/shell/ShellState.h"
#include "core/calculator/CalculatorScreen.h"
#include "core/services/ScreenFactory.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/Resources.h"
#include "platform/store/SettingsStore.h"
#include "core/services/ToolGroups.h"

using namespace ohm;
using library::choosePictures;

namespace {
SettingsStore& store() { return SettingsStore::standard(); }

QByteArray formulaRecord(const char* en, const char* de, int g, int n, QStringList diagrams, QStringList formulas) {
    QByteArray x = "<dict><key>name</key><array><string>" + QByteArray(en) + "</string><string>" + QByteArray(de) +
                   "</string></array><key>calc</key><array><integer>" + QByteArray::number(g) + "</integer><integer>" +
                   QByteArray::number(n) + "</integer></array><key>diagram</key><array>";
    for (const QString& d : diagrams) x += "<string>" + d.toUtf8() + "</string>";
    x += "</array><key>formula</key><array>";
    for (const QString& f : formulas) x += "<string>" + f.toUtf8() + "</string>";
    return x + "</array></dict>";
}

void writeDatabase(test::FixtureResources& r) {
    QByteArray x = "<plist version=\"1.0\"><dict>";
    const QByteArray recs[] = {
        formulaRecord("Zener diode voltage reference", "Spannungsreferenz mit Z-Diode", 23, 1, {"D1", "D1-us", "D1-v", "D1-us-v"}, {"F1", "F1-v"}),
        formulaRecord("Zener reference with transistor", "Z-Diode Referenz mit Transistor", 23, 3, {}, {}),
        formulaRecord("Signal propagation delay", "Signallaufzeit", 7, 0, {}, {"F7"}),
        formulaRecord("Nowhere", "Nirgends", 99, 1, {}, {}),
    };
    for (int i = 0; i < 4; ++i) x += "<key>" + QByteArray::number(i) + "</key>" + recs[i];
    r.write("formula_database.plist", x + "</dict></plist>");
    for (const char* p : {"D1", "D1-us", "D1-v", "D1-us-v", "F1", "F1-v", "F7"}) r.picture(p);
}
}  // namespace

TEST(FormulaCalc, PairsTheToolOpens) {
    const int count1 = ohm::ToolGroups::subtoolCount(1);
    struct Case {
        int g, n;
        std::optional<std::pair<int, int>> pair;
    } cases[] = {{23, 1, {{23, 0}}}, {23, 3, {{23, 2}}}, {7, 0, {{7, 0}}}, {1, count1, {{1, count1 - 1}}},
                 {1, count1 + 1, std::nullopt}, {0, 1, std::nullopt}, {41, 1, std::nullopt}, {23, -1, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(library::toolPairForCalc(c.g, c.n), c.pair) << c.g << "," << c.n;
}

TEST(FormulaPictures, ExactVariantsForSymbolAndLetter) {
    const QStringList diagram{"D1", "D1-us", "D1-v", "D1-us-v"};
    const QStringList onlyU{"F2", "F2-u", "F2-v", "Plain"};
    struct Case {
        bool us;
        char letter;
        QStringList d, f;
    } cases[] = {
        {false, 'u', {"D1"}, {"F2-u", "Plain"}},
        {false, 'v', {"D1-v"}, {"F2-v", "Plain"}},
        {true, 'u', {"D1-us"}, {"F2-u", "Plain"}},
        {true, 'v', {"D1-us-v"}, {"F2-v", "Plain"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(choosePictures(diagram, c.us, c.letter), c.d) << c.us << c.letter;
        EXPECT_EQ(choosePictures(onlyU, c.us, c.letter), c.f) << c.us << c.letter;
    }
    // European users never get a US picture, even when it is the only one marked.
    EXPECT_EQ(choosePictures({"Busbar-us", "Busbar"}, false, 'u'), QStringList{"Busbar"});
    EXPECT_EQ(choosePictures({"Plus-v"}, false, 'u'), QStringList{"Plus-v"});
}

TEST(FormulaSearchScreen, SearchDetailAndOpenTool) {
    test::FixtureResources r;
    writeDatabase(r);
    test::ScreenHarness h;
    AppState::setLanguageCode("de");
    store().setString("US", "ResistorSymbolType");
    store().setString("V", "VoltageCharacterType");
    std::vector<int> opened;
    Observation o = NotificationCenter::defaultCenter().observe("openToolFromFavoriteView", [&](const Notification& n) {
        if (const Array* a = n.info<Array>("subtool")) opened = {int((*a)[0].toInteger()), int((*a)[1].toInteger())};
    });
    auto make = [] { return new FormulaSequenceViewController; };
    auto* s = static_cast<FormulaSequenceViewController*>(h.openWith(make));
    QTest::keyClicks(s->searchView()->field(), "z-diode");
    ASSERT_EQ(s->searchView()->rowCount(), 2);  // German names only
    EXPECT_EQ(s->searchView()->textAt(1), "Z-Diode Referenz mit Transistor");
    QTest::keyClick(s->searchView()->field(), Qt::Key_Return);
    ASSERT_NE(s->detail(), nullptr);
    EXPECT_EQ(s->detail()->shownPictures(), (QStringList{"D1-us-v", "F1-v"}));
    s->detail()->buttonClicked();
    EXPECT_EQ(opened, (std::vector<int>{23, 0}));
    EXPECT_TRUE(Shell::openedFromFormulaSearch());

    s = static_cast<FormulaSequenceViewController*>(h.openWith(make));
    EXPECT_EQ(s->searchView()->text(), "z-diode");  // kept for the next opening
    s->pickEntry(s->searchView()->entryAt(1));
    s->detail()->buttonClicked();
    EXPECT_EQ(opened, (std::vector<int>{23, 2}));

    s->goBack();
    s->searchView()->setText("signal");  // a word's beginning, not its middle
    s->searchView()->pickRow(0);
    s->detail()->buttonClicked();
    EXPECT_EQ(opened, (std::vector<int>{7, 0}));
    EXPECT_FALSE(s->detail()->toolButton()->icon().isNull());  // the group icon

    s->searchView()->setText("nirgends");
    s->searchView()->pickRow(0);
    EXPECT_FALSE(s->detail()->toolButton()->isEnabled());
    AppState::setLanguageCode("en");
}

TEST(FormulaSearchScreen, NoDatabaseIsAnEmptyList) {
    test::FixtureResources r;
    r.write("formula_database.plist", "<plist><dict><key>0</key><string>broken</string></dict></plist>");
    test::ScreenHarness h;
    auto* s = static_cast<FormulaSequenceViewController*>(h.openWith([] { return new FormulaSequenceViewController; }));
    EXPECT_EQ(s->index().size(), 0);
    s->searchView()->setText("a");
    EXPECT_EQ(s->searchView()->rowCount(), 0);
}

// The shipped database: every formula opens a subtool that exists, names are
// unique in each language, every picture is there.
TEST(FormulaDatabaseData, CalcsNamesAndPictures) {
    library::clearFormulaCache();
    const Value top(Resources::propertyList("formula_database"));
    ASSERT_TRUE(top.dictionary() && !top.dictionary()->empty());
    const auto records = library::parseFormulaDatabase(top);
    EXPECT_EQ(records.size(), top.dictionary()->size());  // none unreadable
    EXPECT_GE(records.size(), 150u);
    std::set<QString> en, de;
    std::set<std::pair<int, int>> covered;
    for (const auto& r : records) {
        EXPECT_TRUE(en.insert(r.english.toLower()).second) << r.english.toStdString();
        EXPECT_TRUE(de.insert(r.german.toLower()).second) << r.german.toStdString();
        const auto pair = library::toolPairForCalc(r.group, r.number);
        ASSERT_TRUE(pair) << r.english.toStdString();
        EXPECT_TRUE(ScreenFactory::has(pair->first, pair->second, Idiom::Pad)) << r.english.toStdString();
        covered.insert(*pair);
        // An entry shows its formula or is not listed.
        EXPECT_FALSE((r.diagrams + r.formulas).isEmpty()) << r.english.toStdString();
        for (const QString& p : r.diagrams + r.formulas) EXPECT_TRUE(Resources::hasImage(p)) << p.toStdString();
    }
    // Each row of the keyword table reaches a formula and has words in both languages.
    library::clearFormulaCache();
    QFile table(Resources::path("formula_keywords", {"tsv"}));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    const auto keywords = library::parseFormulaKeywords(QString::fromUtf8(table.readAll()));
    EXPECT_GE(keywords.size(), 5u);
    for (const auto& k : keywords) {
        EXPECT_FALSE(k.english.isEmpty() || k.german.isEmpty()) << k.group << "," << k.number;
        EXPECT_TRUE(std::any_of(records.begin(), records.end(), [&k](const library::FormulaRecord& r) {
            return r.group == k.group && (k.number == 0 || r.number == k.number);
        })) << k.group << "," << k.number;
    }
    // Calculators that came after the database was written are named here, to
    // be added by the writer below; they do not fail the build of others.
    QStringList missing;
    for (const auto& e : ScreenFactory::entries()) {
        if (e.group < 1 || e.group > 40 || covered.count({e.group, e.subtool})) continue;
        std::unique_ptr<ViewController> s(ScreenFactory::create(e.group, e.subtool, Idiom::Pad));
        if (dynamic_cast<CalculatorScreen*>(s.get())) missing << QStringLiteral("%1:%2").arg(e.group).arg(e.subtool + 1);
    }
    if (!missing.isEmpty()) std::printf("calculators without a formula yet: %s\n", qPrintable(missing.join(' ')));
}

// Writes resources/formula_database.plist from the registered calculators'
// own pictures, resources/tools/formula_names.tsv and, for the tools that
// choose their pictures themselves, resources/tools/formula_pictures.tsv; a
// tool without a formula picture gets no record; OHM_FORMULA_DATABASE_OUT
// names another file to write (scripts/check-generated compares it). Run
// with --gtest_also_run_disabled_tests --gtest_filter='*WriteFormulaDatabase*'.
TEST(FormulaDatabaseData, DISABLED_WriteFormulaDatabase) {
    const QString src = QStringLiteral(OHM_SOURCE_RESOURCES);
    std::map<std::pair<int, int>, std::vector<std::pair<QString, QString>>> names;
    {
        QFile f(src + "/tools/formula_names.tsv");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
            if (line.startsWith('#') || line.trimmed().isEmpty()) continue;
            const QStringList c = line.split('\t');
            ASSERT_EQ(c.size(), 4) << line.toStdString();
            names[{c[0].toInt(), c[1].toInt()}].push_back({c[2], c[3]});
        }
    }
    std::map<std::pair<int, int>, std::pair<QStringList, QStringList>> ownPictures;  // diagrams, formulas
    {
        QFile f(src + "/tools/formula_pictures.tsv");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
            if (line.startsWith('#') || line.trimmed().isEmpty()) continue;
            const QStringList c = line.split('\t');
            ASSERT_EQ(c.size(), 4) << line.toStdString();
            ownPictures[{c[0].toInt(), c[1].toInt()}] = {c[2].split(' ', Qt::SkipEmptyParts), c[3].split(' ', Qt::SkipEmptyParts)};
        }
    }
    test::TempDataDir dir;
    auto variants = [&](const PictureDecl& p) {
        QStringList out;
        for (const char* suffix : {"", "-us", "-u", "-v", "-us-u", "-us-v"})
            if (Resources::hasImage(p.name + suffix)) out << p.name + suffix;
        return out;
    };
    std::set<std::pair<int, int>> seen;
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                   "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n";
    int n = 0;
    std::set<QString> usedEn, usedDe;
    for (const auto& e : ScreenFactory::entries()) {
        if (e.group < 1 || e.group > 40 || !seen.insert({e.group, e.subtool}).second) continue;
        std::unique_ptr<ViewController> s(ScreenFactory::create(e.group, e.subtool, Idiom::Pad));
        auto* calc = dynamic_cast<CalculatorScreen*>(s.get());
        if (!calc && names.count({e.group, e.subtool + 1})) {
            // A host of variants: the pictures of the one it shows first.
            s->loadViewIfNeeded();
            calc = s->findChild<CalculatorScreen*>();
        }
        const auto own = ownPictures.find({e.group, e.subtool + 1});
        if (!calc && own == ownPictures.end()) continue;
        QStringList diagrams, formulas;
        if (own != ownPictures.end()) {
            for (const QString& p : own->second.first) diagrams << variants(PictureDecl{p});
            for (const QString& p : own->second.second) formulas << variants(PictureDecl{p});
        } else {
            const auto& pics = calc->declaration().pictures;
            for (size_t i = 0; i < pics.size(); ++i) {
                const bool diagram = pics[i].schematic || pics[i].resistors || i == 0;
                (diagram ? diagrams : formulas) << variants(pics[i]);
            }
        }
        // An entry shows its formula or is not listed.
        if (diagrams.isEmpty() && formulas.isEmpty()) continue;
        auto rows = names[{e.group, e.subtool + 1}];
        if (rows.empty()) {
            const auto cat = ToolCatalog::names(e.group);
            QString en, de;
            if (calc) en = QString::fromStdString(calc->declaration().heading.en), de = QString::fromStdString(calc->declaration().heading.de);
            if (en.isEmpty() || usedEn.count(en.toLower()) || usedDe.count(de.toLower())) {
                en = QString::fromUtf8(cat[size_t(e.subtool)].english);
                de = QString::fromUtf8(cat[size_t(e.subtool)].german);
            }
            rows.push_back({en, de});
        }
        for (const auto& [en, de] : rows) {
            ASSERT_TRUE(usedEn.insert(en.toLower()).second) << en.toStdString();
            ASSERT_TRUE(usedDe.insert(de.toLower()).second) << de.toStdString();
            auto arr = [](const QStringList& l) {
                QByteArray a = "<array>";
                for (const QString& s : l) a += "<string>" + s.toHtmlEscaped().toUtf8() + "</string>";
                return a + "</array>";
            };
            x += "\t<key>" + QByteArray::number(n++) + "</key>\n\t<dict><key>name</key>" + arr({en, de}) +
                 "<key>calc</key><array><integer>" + QByteArray::number(e.group) + "</integer><integer>" +
                 QByteArray::number(e.subtool + 1) + "</integer></array><key>diagram</key>" + arr(diagrams) +
                 "<key>formula</key>" + arr(formulas) + "</dict>\n";
        }
    }
    x += "</dict>\n</plist>\n";
    QFile out(qEnvironmentVariable("OHM_FORMULA_DATABASE_OUT", src + "/formula_database.plist"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(x);
    std::printf("%d formulas\n", n);
}

// On the desktop the box has the keys as the search opens; Down and Up walk
// the hits from it and Enter opens the one shown.
TEST(FormulaSearchScreen, KeysWalkTheHitsFromTheBoxAndEnterOpensTheOneShown) {
    test::FixtureResources r;
    writeDatabase(r);
    test::ScreenHarness h;
    AppState::setLanguageCode("en");
    QApplication::setActiveWindow(h.window());
    auto* s = static_cast<FormulaSequenceViewController*>(h.openWith([] { return new FormulaSequenceViewController; }));
    QLineEdit* box = s->searchView()->field();
    EXPECT_EQ(h.window()->focusWidget(), box);
    QTest::keyClicks(h.window()->focusWidget(), "zener");
    ASSERT_EQ(s->searchView()->rowCount(), 2);
    const struct {
        int key;
        int row;
    } walk[] = {{Qt::Key_Down, 0}, {Qt::Key_Down, 1}, {Qt::Key_Down, 1}, {Qt::Key_Up, 0}, {Qt::Key_Down, 1}};
    for (const auto& k : walk) {
        QTest::keyClick(h.window()->focusWidget(), Qt::Key(k.key));
        EXPECT_EQ(s->searchView()->currentRow(), k.row) << k.key;
        EXPECT_EQ(h.window()->focusWidget(), box);  // typing goes on in the box
    }
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_NE(s->detail(), nullptr);
    EXPECT_EQ(s->detail()->nameText(), "Zener reference with transistor");
    s->goBack();
    EXPECT_EQ(h.window()->focusWidget(), box);
}

// The names that hold the text, case ignored, in entry order; after them the
// hits by words and their beginnings (marks ignored, every word of an
// alternative found, the row's own text first), never in place of one.
TEST(FormulaSearchWords, SubstringsFirstThenWordHits) {
    using library::SearchIndex;
    const SearchIndex index({{"Buck converter feedback divider", 0, 0, -1, "Voltage Regulators"},
                             {"Decibel conversion", 1, 1, -1, "Decibel Tools dB"},
                             {"Voltage standing wave ratio (VSWR)", 2, 2, -1, "Decibel Tools dB"},
                             {"Resistors in series", 3, 3, -1, "Basics"},
                             {"Resistors in parallel", 4, 4, -1, "Basics"},
                             {QString::fromUtf8("Binär-, Oktal- und Hexadezimalzahlen"), 5, 5, -1, "Zahlensysteme"},
                             {"Spannungsteiler", 6, 6, -1, "Grundlagen"},
                             {"Stromteiler", 7, 7, -1, "Grundlagen"}},
                            SearchIndex::Match::SubstringThenWords);
    const struct {
        const char* query;
        std::vector<int> rows;
    } cases[] = {
        {"teiler", {6, 7}},           // inside compounds
        {"TEIL", {6, 7}},
        {"in", {2, 3, 4, 5}},         // inside words, in entry order
        {"dB", {0, 1, 2}},            // "feedback" holds it; the tools' keyword after it
        {"back", {0}},
        {"DECIBEL", {1, 2}},          // the name first, the tool's word after
        {"volt", {2, 0}},
        {"ratio decib", {2}},         // words found in the name and beside it
        {"decibel series", {}},       // every word must be found
        {"series or parallel", {3, 4}},
        {"series or", {3}},           // "or" may still be a word being typed
        {"or", {3, 4}},
        {"binar", {5}},               // by words only: marks ignored
        {"BINÄR", {5}},
        {"-", {5}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(index.filter(QString::fromUtf8(c.query)), c.rows) << c.query;
    EXPECT_FALSE(index.narrowsAsTyped());
    EXPECT_EQ(index.filter("series or parallel", {4, 0}), (std::vector<int>{4}));
}

// The shipped formulas as a user looks for them, in both languages: the
// first hit of each query, its page with a formula, and the empty case.
TEST(FormulaSearchScreen, FirstHitsOfTheShippedDatabase) {
    library::clearFormulaCache();
    test::ScreenHarness h;
    const struct {
        const char* lang;
        const char* query;
        const char* first;  // "": nothing found
    } cases[] = {
        {"en", "decibel", "Decibel conversion"},
        {"en", "hex", "Binary, octal, decimal and hexadecimal numbers"},
        {"en", "binary", "Binary, octal, decimal and hexadecimal numbers"},
        {"en", "E24", "Closest E series resistor"},
        {"en", "E-series", "Closest E series resistor"},
        {"en", "ohm", "Ohm's law"},
        {"en", "voltage divider", "Voltage divider"},
        {"en", "xyzzy", ""},
        {"de", "Dezibel", "Dezibel-Umrechnung"},
        {"de", "binär", "Binär-, Oktal-, Dezimal- und Hexadezimalzahlen"},
        {"de", "hex", "Binär-, Oktal-, Dezimal- und Hexadezimalzahlen"},
        {"de", "E-Reihe", "Nächster E-Reihen-Widerstand"},
        {"de", "teiler", "Stromteiler"},
        {"de", "divider", ""},  // only names in the app language
        {"de", "xyzzy", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " \"" + c.query + "\"");
        AppState::setLanguageCode(c.lang);
        library::clearFormulaCache();
        auto* s = static_cast<FormulaSequenceViewController*>(h.openWith([] { return new FormulaSequenceViewController; }));
        s->searchView()->setText(QString::fromUtf8(c.query));
        if (!*c.first) {
            EXPECT_EQ(s->searchView()->rowCount(), 0);
            EXPECT_TRUE(s->searchView()->showingNoResults());
            const auto* note = s->searchView()->findChild<QLabel*>("noResults");
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(note->text(), std::string(c.lang) == "de" ? "Keine Formeln gefunden" : "No formulas found");
            continue;
        }
        EXPECT_FALSE(s->searchView()->showingNoResults());
        ASSERT_GT(s->searchView()->rowCount(), 0);
        EXPECT_EQ(s->searchView()->textAt(0), QString::fromUtf8(c.first));
        s->searchView()->pickRow(0);
        ASSERT_NE(s->detail(), nullptr);
        EXPECT_FALSE(s->detail()->shownPictures().isEmpty());
    }
    AppState::setLanguageCode("en");
    library::clearFormulaCache();
    auto* s = static_cast<FormulaSequenceViewController*>(h.openWith([] { return new FormulaSequenceViewController; }));
    const auto& db = library::formulaDatabase();
    auto hits = [&](const char* query) {
        s->searchView()->setText(query);
        std::vector<const library::FormulaRecord*> out;
        for (int row = 0; row < s->searchView()->rowCount(); ++row)
            out.push_back(&db[size_t(s->index().entry(s->searchView()->entryAt(row)).record)]);
        return out;
    };
    // "dB": every name that holds it first, in record order; after them
    // only the decibel tools, all five of them found.
    std::set<int> decibelTools;
    bool holding = true;
    int last = -1;
    for (const auto* r : hits("dB")) {
        const bool holds = r->english.contains("db", Qt::CaseInsensitive);
        EXPECT_TRUE(!holds || holding) << r->english.toStdString() << " after a hit by words";
        if (holds) {
            EXPECT_GT(r - &db[0], last) << r->english.toStdString();
            last = int(r - &db[0]);
        } else {
            holding = false;
            EXPECT_EQ(r->group, 32) << r->english.toStdString();
        }
        if (r->group == 32) decibelTools.insert(r->number);
    }
    EXPECT_EQ(decibelTools, (std::set<int>{1, 2, 3, 4, 5}));
    // Either word; those whose names hold one come before those found by their tool.
    bool byName = true;
    QStringList names;
    for (const auto* r : hits("series or parallel")) {
        const QStringList words = library::SearchIndex::words(r->english);
        const bool own = words.contains("series") || words.contains("parallel");
        EXPECT_TRUE(!own || byName) << r->english.toStdString() << " after a hit by its tool";
        if (!own) byName = false;
        names << r->english;
    }
    EXPECT_TRUE(names.contains("Resistors in series") && names.contains("Capacitors in parallel")) << names.join(", ").toStdString();
}
