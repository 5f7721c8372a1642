// The component search: what a keystroke finds and in which order, the
// sections, and that a pick opens exactly the record of its row.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QListView>
#include <QStyledItemDelegate>
#include <QTest>

#include "LibraryTestSupport.h"
#include "ScreenHarness.h"
#include "app/library/ComponentCatalog.h"
#include "app/library/ComponentSearch.h"
#include "app/library/SearchIndex.h"
#include "app/library/SearchListView.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/store/SettingsStore.h"

using namespace ohm;
using ohm::library::SearchEntry;
using ohm::library::SearchIndex;

namespace {
SettingsStore& store() { return SettingsStore::standard(); }

std::vector<QString> texts(const SearchIndex& ix, const std::vector<int>& rows) {
    std::vector<QString> out;
    for (int r : rows) out.push_back(ix.entry(r).text);
    return out;
}

// Group 15, 19 and 21 lists in the record format of the list screens.
void writeLists(test::FixtureResources& r) {
    // Every list empty but those the test fills: the shipped lists stay out of it.
    for (const QString& name : library::ComponentCatalog::allListNames()) r.plist(name, {});
    r.plist("74xxHCData", {{{"FullName", "74HC00"}, {"Description", "Quad 2-input NAND gate"}},
                           {{"FullName", "74HC04"}, {"Description", "Hex inverter"}}});
    r.plist("74xxAHCData", {{{"FullName", "74AHC00"}, {"Description", "Quad 2-input NAND gate"}}});
    r.plist("diodes_zener_top", {{{"FullName", "BZX84"}}, {{"FullName", "1N4148"}}});
    r.plist("diodes_zener_bzx84", {{{"FullName", "BZX84-C3V3"}}, {{"FullName", "BZX84-C5V1"}}});
    r.plist("diodes_switching_top", {{{"FullName", "BAV99"}}});
    for (const char* kind : {"resistor-packages", "capacitor-packages", "inductor-packages"})
        r.plist(kind, {{{"InchCode", "0402"}}, {{"InchCode", "0603"}}});
    r.plist("ic-packages", {{{"PackageName", "SOIC-8"}, {"FullName", "SOIC8"}}});
}

// Painted straight into an image, as into a window's, where a pixmap's painter would not let a view
// read or write the pixels it paints on.
QImage renderedInImage(QWidget& w) {
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    w.render(&image);
    return image;
}
}  // namespace

TEST(SearchIndexFilter, CaseMidNameEmptyAndOrder) {
    const SearchIndex ix({{"BC547"}, {"2N3904"}, {"bav99"}, {"74HC00 (Quad 2-input NAND gate)"}, {"BZX84-C5V1"}, {""}});
    struct Case {
        const char* text;
        std::vector<QString> found;
    } cases[] = {
        {"bc5", {"BC547"}},                              // small letters find capitals
        {"3904", {"2N3904"}},                            // from the middle of a name
        {"nand", {"74HC00 (Quad 2-input NAND gate)"}},   // in a description
        {"B", {"BC547", "bav99", "BZX84-C5V1"}},          // entry order, not alphabetical
        {"", {}},                                        // an empty text finds nothing
        {"zzz", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(texts(ix, ix.filter(c.text)), c.found) << c.text;
}

// The texts are searched end to end: a match never runs from one text into
// the next, and a narrowed search finds what a fresh one finds among its rows.
TEST(SearchIndexFilter, NoMatchAcrossNeighbouringTexts) {
    const SearchIndex ix({{"ab"}, {"cd"}, {""}, {"abAB"}, {"xa"}, {"b"}, {"Straße"}});
    struct Case {
        const char* text;
        std::vector<int> rows, found, narrowed;
    } cases[] = {
        {"bc", {0, 1, 2, 3, 4, 5, 6}, {}, {}},           // "ab" then "cd"
        {"ab", {0, 1, 2, 3, 4, 5, 6}, {0, 3}, {0, 3}},    // found once in "abAB"
        {"ba", {0, 1, 2, 3, 4, 5, 6}, {3}, {3}},
        {"ab", {5, 3, 0}, {0, 3}, {3, 0}},                // rows in their own order
        {"b", {1, 3, 3, 5}, {0, 3, 5}, {3, 3, 5}},
        {"ab", {-1, 0, 9}, {0, 3}, {0}},
        {"xab", {0, 1, 2, 3, 4, 5, 6}, {}, {}},           // "xa" then "b"
        {"TRAß", {0, 1, 2, 3, 4, 5, 6}, {6}, {6}},        // both folded
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ix.filter(c.text), c.found) << c.text;
        EXPECT_EQ(ix.filter(c.text, c.rows), c.narrowed) << c.text << " over " << c.rows.size() << " rows";
    }
}

// Within a section letter case does not decide the order (a small "bav99" among the capitals).
TEST(SearchIndexSections, HashFirstThenLettersWithoutRegardToCase) {
    const SearchIndex ix({{"bav99"}, {"2N3904"}, {"BZX84"}, {"Äther"}, {"BC547"}, {""}, {"+5V"}});
    std::vector<QString> titles;
    for (const auto& s : ix.sections()) titles.push_back(s.title);
    EXPECT_EQ(titles, (std::vector<QString>{"#", "A", "B"}));
    EXPECT_EQ(texts(ix, ix.sections()[0].rows), (std::vector<QString>{"", "+5V", "2N3904"}));
    EXPECT_EQ(texts(ix, ix.sections()[2].rows), (std::vector<QString>{"bav99", "BC547", "BZX84"}));
}

TEST(ComponentCatalogEntries, KindsSeriesMembersAndGaps) {
    test::FixtureResources r;
    writeLists(r);
    // Record "1" missing: the gap is skipped, the list goes on.
    r.write("npn_transistors.plist", "<plist><dict><key>0</key><dict><key>FullName</key><string>BC547</string></dict>"
                                     "<key>2</key><dict><key>FullName</key><string>2N3904</string></dict></dict></plist>");
    AppState::setLanguageCode("en");
    const auto g21 = library::ComponentCatalog::entries(21);
    ASSERT_GE(g21.size(), 7u);
    EXPECT_EQ(g21[1].text, "0603 (Resistors)");
    EXPECT_EQ(g21[3].text, "0603 (Capacitors)");
    EXPECT_EQ(g21[5].text, "0603 (Inductors)");
    EXPECT_EQ(g21[6].text, "SOIC-8 (ICs)");

    const auto g19 = library::ComponentCatalog::entries(19);
    std::vector<QString> t19;
    for (const auto& e : g19) t19.push_back(e.text);
    EXPECT_EQ(t19, (std::vector<QString>{"BZX84", "BZX84-C3V3", "BZX84-C5V1", "1N4148", "BAV99"}));
    EXPECT_EQ(g19[2].list, 2);
    EXPECT_EQ(g19[2].record, 0);
    EXPECT_EQ(g19[2].member, 1);

    // The phone searches every microcontroller family, the last included.
    r.plist("PICAXE", {{{"FullName", "PICAXE-08M2"}}});
    library::ComponentCatalog::clearCache();
    const auto g17 = library::ComponentCatalog::entries(17);
    ASSERT_EQ(g17.size(), 1u);
    EXPECT_EQ(g17[0].list, 12);

    const auto g16 = library::ComponentCatalog::entries(16);
    ASSERT_EQ(g16.size(), 1u);  // "1" is missing, so "2" lies beyond the count of two
    EXPECT_EQ(g16[0].text, "BC547");
    EXPECT_TRUE(library::ComponentCatalog::entries(22).empty());
}

TEST(ComponentCatalogPick, WritesTheKeysOfThePickedRecord) {
    test::TempDataDir dir;
    struct Case {
        int group;
        SearchEntry e;
        std::vector<std::pair<const char*, int>> keys;
    } cases[] = {
        {15, {"", 2, 1}, {{"C15Col1", 2}, {"C15Col2", 1}, {"C15Col3", 0}}},
        {19, {"", 2, 0, 1}, {{"C19Col0", 2}, {"C19Col1", 0}, {"C19Col2", 1}}},
        {19, {"", 3, 4, -1}, {{"C19Col0", 3}, {"C19Col1", 4}, {"C19Col2", 0}}},
        {21, {"", 1, 1}, {{"C21Col0", 1}, {"C21Col1", 1}}},
        {17, {"", 12, 3}, {{"C17Col0", 12}, {"C17Col1", 3}, {"C17Col2", 0}}},
        {40, {"", 0, 7}, {{"C40Col0", 7}, {"C40Col1", 0}}},
    };
    for (const Case& c : cases) {
        for (const auto& [k, v] : c.keys) store().setInteger(99, k);
        library::ComponentCatalog::writePick(c.group, c.e);
        for (const auto& [k, v] : c.keys) EXPECT_EQ(store().integerForKey(k), v) << c.group << " " << k;
    }
}

TEST(ComponentSearchScreen, EqualTextsOpenTheirOwnRecordAndKeysPick) {
    test::FixtureResources r;
    writeLists(r);
    test::ScreenHarness h(test::ScreenHarness::Mode::Mac, Idiom::Phone);
    store().setInteger(21, "SelectedCalculator");
    int loads = 0;
    Observation o = NotificationCenter::defaultCenter().observe("closeComponentSearchViewAndLoadView",
                                                                [&](const Notification&) { ++loads; });
    auto* s = static_cast<ComponentSequenceViewController*>(h.openWith([] { return new ComponentSequenceViewController; }));
    auto* view = s->searchView();
    QTest::keyClicks(view->field(), "0603");
    ASSERT_EQ(view->rowCount(), 3);
    EXPECT_EQ(store().stringForKey("ComponentSearchString21").value_or("?"), "0603");
    // Down, Down, Enter: the capacitor, not the last equal code.
    QTest::keyClick(view->field(), Qt::Key_Down);
    QTest::keyClick(view->field(), Qt::Key_Down);
    QTest::keyClick(view->field(), Qt::Key_Return);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(store().integerForKey("C21Col0"), 1);
    EXPECT_EQ(store().integerForKey("C21Col1"), 1);
}

TEST(ComponentSearchScreen, SeriesMemberAndTextKeptPerGroup) {
    test::FixtureResources r;
    writeLists(r);
    test::ScreenHarness h(test::ScreenHarness::Mode::Mac, Idiom::Phone);
    store().setInteger(19, "SelectedCalculator");
    auto make = [] { return new ComponentSequenceViewController; };
    auto* s = static_cast<ComponentSequenceViewController*>(h.openWith(make));
    EXPECT_EQ(s->searchView()->rowCount(), 5 + 2);  // with empty text: five texts under "#" and "B"
    EXPECT_EQ(s->searchView()->textAt(0), "#");
    QTest::keyClicks(s->searchView()->field(), "c5v1");
    ASSERT_EQ(s->searchView()->rowCount(), 1);
    s->searchView()->pickRow(0);
    EXPECT_EQ(store().integerForKey("C19Col0"), 2);
    EXPECT_EQ(store().integerForKey("C19Col2"), 1);

    // Reopened for the same group: the text and its results; another group starts empty.
    s = static_cast<ComponentSequenceViewController*>(h.openWith(make));
    EXPECT_EQ(s->searchView()->text(), "c5v1");
    EXPECT_TRUE(s->searchView()->showingResults());
    store().setInteger(15, "SelectedCalculator");
    s = static_cast<ComponentSequenceViewController*>(h.openWith(make));
    EXPECT_EQ(s->searchView()->text(), "");
    EXPECT_TRUE(store().hasObject("ComponentSearchString15"));
    QTest::keyClicks(s->searchView()->field(), "nand");
    ASSERT_EQ(s->searchView()->rowCount(), 2);
    EXPECT_EQ(s->searchView()->textAt(1), "74AHC00 (Quad 2-input NAND gate)");
    s->searchView()->pickRow(1);
    EXPECT_EQ(store().integerForKey("C15Col1"), 4);
    EXPECT_EQ(store().integerForKey("C15Col2"), 0);
}

TEST(ComponentSearchScreen, HugePasteAndWronglyStoredTextAreHarmless) {
    test::FixtureResources r;
    writeLists(r);
    test::ScreenHarness h(test::ScreenHarness::Mode::Mac, Idiom::Phone);
    store().setInteger(19, "SelectedCalculator");
    store().setObject(Value(Array{Value(7)}), "ComponentSearchString19");  // not a text: opens empty
    auto make = [] { return new ComponentSequenceViewController; };
    auto* s = static_cast<ComponentSequenceViewController*>(h.openWith(make));
    EXPECT_EQ(s->searchView()->text(), "");
    const QString huge = "BC" + QString(10000, QChar(0x00E9));
    QGuiApplication::clipboard()->setText(huge);
    s->searchView()->field()->setFocus();
    s->searchView()->field()->selectAll();
    QTest::keyClick(s->searchView()->field(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(s->searchView()->rowCount(), 0);
    EXPECT_TRUE(s->searchView()->showingResults());
    s = static_cast<ComponentSequenceViewController*>(h.openWith(make));
    EXPECT_EQ(s->searchView()->text(), huge);
    s->searchView()->field()->selectAll();
    QTest::keyClick(s->searchView()->field(), Qt::Key_Backspace);
    EXPECT_EQ(s->searchView()->rowCount(), 5 + 2);
}

TEST(ComponentSearchScreen, DoneClosesWithoutWritingKeys) {
    test::FixtureResources r;
    writeLists(r);
    test::ScreenHarness h;
    store().setInteger(40, "SelectedCalculator");  // no list here: an empty search that still works
    int closes = 0;
    Observation o = NotificationCenter::defaultCenter().observe("closeComponentSearchView", [&](const Notification&) { ++closes; });
    auto* s = static_cast<ComponentSequenceViewController*>(h.openWith([] { return new ComponentSequenceViewController; }));
    EXPECT_EQ(s->index().size(), 0);
    s->viewDone();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(store().hasObject("C40Col0"));
}

TEST(SearchListViewTyping, NarrowingAndWideningAgreeWithAFreshFilter) {
    test::ScreenHarness h;
    const SearchIndex ix({{"BC547"}, {"BC557"}, {"BZX84-C5V1"}, {"bav99"}, {"2N3904"}});
    library::SearchListView view;
    view.setIndex(&ix);
    auto shown = [&] {
        std::vector<int> rows;
        for (int r = 0; r < view.rowCount(); ++r) rows.push_back(view.entryAt(r));
        return rows;
    };
    for (const char* t : {"b", "bc", "bc5", "bc55", "bc5", "b", "", "5", "57", "C5V", "c5v1x"}) {
        view.setText(t);
        if (*t) EXPECT_EQ(shown(), ix.filter(t)) << t;
        else EXPECT_FALSE(view.showingResults());
    }
}

// The rows draw as the style draws them: headings, a selected row, a text
// cut short, both looks, with and without a scroll bar, from kept texts.
TEST(SearchListViewRows, DrawnAsTheStyleDrawsThem) {
    test::ScreenHarness h;
    std::vector<library::SearchEntry> entries;
    for (int i = 0; i < 40; ++i) entries.push_back({QStringLiteral("BC%1 general purpose transistor").arg(500 + i)});
    entries.push_back({"74HC00 (Quad 2-input NAND gate with a name far too long for the row it is shown in)"});
    entries.push_back({"2N3904"});
    const SearchIndex ix(std::move(entries));
    auto grab = [&](bool styled, bool dark, const char* text) {
        library::SearchListView view;
        if (styled) view.list()->setItemDelegate(new QStyledItemDelegate(view.list()));
        view.resize(300, 400);
        view.setLook(dark, 14);
        view.setIndex(&ix);
        view.setText(text);
        view.list()->setCurrentIndex(view.list()->model()->index(2, 0));
        view.grab();  // lays the list out and shows its scroll bar
        return view.grab().toImage();
    };
    for (bool dark : {false, true})
        for (const char* text : {"", "bc5", "74", "zz"})
            EXPECT_EQ(grab(false, dark, text), grab(true, dark, text)) << dark << " '" << text << "'";
}

// Rows and the scroll bar kept as the pixels they drew stand for them only
// while nothing they were drawn from changed: through changes of text,
// selection, focus, scrolling, size and look, each drawn twice into an image,
// as the style draws it.
TEST(SearchListViewRows, KeptRowsDrawAsTheStyleDrawsThem) {
    test::ScreenHarness h;
    std::vector<library::SearchEntry> entries;
    for (int i = 0; i < 40; ++i) entries.push_back({QStringLiteral("BC%1 general purpose transistor").arg(500 + i)});
    entries.push_back({"74HC00 (Quad 2-input NAND gate with a name far too long for the row it is shown in)"});
    const SearchIndex ix(std::move(entries));
    library::SearchListView kept, plain;
    plain.list()->setItemDelegate(new QStyledItemDelegate(plain.list()));
    plain.field()->setStyle(QApplication::style());
    plain.list()->setStyle(QApplication::style());
    plain.list()->verticalScrollBar()->setStyle(QApplication::style());
    struct Step {
        bool dark;
        QSize size;
        const char* text;
        int current;
        bool focus;
        int scrolled = 0;
    };
    const Step steps[] = {{false, {300, 400}, "", 2, false},     {false, {300, 400}, "bc5", 2, false},
                          {false, {300, 400}, "bc5", 3, false},  {false, {300, 400}, "", 2, false},
                          {false, {300, 400}, "", 2, false, 10}, {false, {300, 400}, "", 2, false},
                          {false, {300, 400}, "bc5", 3, true},   {false, {300, 400}, "bc5", 3, false},
                          {true, {300, 400}, "bc5", 3, true},    {true, {300, 400}, "", 2, false},
                          {true, {240, 400}, "", 2, false},      {true, {240, 90}, "74", 0, false},
                          {true, {300, 400}, "bc5", 1, false},   {false, {300, 400}, "bc5", 1, false}};
    for (auto* v : {&kept, &plain}) {
        v->setIndex(&ix);
        v->setLook(false, 14);
        v->show();
    }
    int n = 0;
    for (const Step& s : steps) {
        QImage shots[3];
        for (auto* v : {&kept, &plain}) {
            if (n > 0 && s.dark != steps[n - 1].dark) v->setLook(s.dark, 14);
            v->resize(s.size);
            v->setText(s.text);
            v->list()->setCurrentIndex(v->list()->model()->index(s.current, 0));
            QApplication::setActiveWindow(v);
            if (s.focus) v->list()->setFocus();
            else v->field()->setFocus();
            renderedInImage(*v);  // lays the list out and shows its scroll bar
            if (s.scrolled) {
                v->list()->doItemsLayout();  // else the pending layout scrolls back
                v->list()->verticalScrollBar()->setValue(s.scrolled);
            }
            if (v == &kept) shots[1] = renderedInImage(*v);
            shots[v == &plain ? 2 : 0] = renderedInImage(*v);
        }
        EXPECT_EQ(shots[1], shots[2]) << "step " << n << ", first";
        EXPECT_EQ(shots[0], shots[2]) << "step " << n << ", again";
        ++n;
    }
}

// The field's panel and the list's frame are drawn from what the style drew
// before: again and again, and after the look, the size, the focus, the
// scroll bar or what lies under the field changed, they stay as the style
// draws them.
TEST(SearchListViewFrames, DrawnAsTheStyleDrawsThem) {
    test::ScreenHarness h;
    std::vector<library::SearchEntry> entries;
    for (int i = 0; i < 40; ++i) entries.push_back({QStringLiteral("BC%1").arg(500 + i)});
    const SearchIndex ix(std::move(entries));
    struct Under : QWidget {
        QColor colour;
        library::SearchListView view{this};
        void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour); }
    } kept, plain;
    plain.view.field()->setStyle(QApplication::style());
    plain.view.list()->setStyle(QApplication::style());
    plain.view.list()->verticalScrollBar()->setStyle(QApplication::style());
    struct Step {
        bool dark;
        QSize size;
        const char* text;
        bool focus;
        QColor under;
    };
    const QColor grey(236, 236, 236), red(200, 30, 30);
    const Step steps[] = {{false, {300, 400}, "", false, grey},   {false, {300, 400}, "bc5", false, grey},
                          {false, {300, 400}, "bc53", false, grey}, {false, {300, 400}, "bc5", true, grey},
                          {false, {300, 400}, "bc5", true, red},    {false, {300, 400}, "zz", true, red},
                          {true, {300, 400}, "zz", true, grey},     {true, {300, 400}, "", false, grey},
                          {true, {260, 120}, "b", false, grey},     {true, {260, 120}, "b", false, grey}};
    for (auto* u : {&kept, &plain}) {
        u->view.setIndex(&ix);
        u->show();
    }
    int n = 0;
    for (const Step& s : steps) {
        QImage shots[2], images[2];
        for (auto* u : {&kept, &plain}) {
            u->colour = s.under;
            u->view.setLook(s.dark, 14);
            u->resize(s.size);
            u->view.resize(s.size);
            u->view.setText(s.text);
            QApplication::setActiveWindow(u);
            if (s.focus) u->view.field()->setFocus();
            else u->view.list()->setFocus();
            u->grab();
            shots[u == &plain] = u->grab().toImage();
            renderedInImage(*u);
            images[u == &plain] = renderedInImage(*u);
        }
        EXPECT_EQ(shots[0], shots[1]) << "step " << n;
        EXPECT_EQ(images[0], images[1]) << "step " << n++ << ", in an image";
    }
}
