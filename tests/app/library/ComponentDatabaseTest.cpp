// The user's component list: the seed row, changes that address exactly
// their row (equal entries and filters included), damaged stored lists, and
// which links open where.
#include <QLabel>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QAbstractItemView>
#include <QMouseEvent>
#include <QTest>
#include <QPushButton>

#include "LibraryTestSupport.h"
#include "ScreenHarness.h"
#include "app/library/ComponentDatabase.h"
#include "app/library/DatasheetViewer.h"
#include "app/library/ExportSlot.h"
#include "platform/foundation/AppState.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Alert.h"
#include "platform/ui/TableView.h"

using namespace ohm;
using Entry = CustomDatabaseViewController::Entry;

namespace {
SettingsStore& store() { return SettingsStore::standard(); }

CustomDatabaseViewController* open(test::ScreenHarness& h) {
    return static_cast<CustomDatabaseViewController*>(h.openWith([] { return new CustomDatabaseViewController; }));
}

QStringList titles(CustomDatabaseViewController* d) {
    QStringList out;
    for (int r = 0; r < d->numberOfRows(); ++r) out << d->entryAtRow(r).title;
    return out;
}

Value entry(const char* title, const char* project) {
    return Value(Dictionary{{"title", title}, {"project", project}, {"pdfLink", ""}, {"notes", ""}});
}
}  // namespace

TEST(ComponentDatabase, SeedRowShownButNotStoredAndEmptyListStaysEmpty) {
    test::ScreenHarness h;
    AppState::setLanguageCode("en");
    auto* d = open(h);
    ASSERT_EQ(d->numberOfRows(), 1);
    EXPECT_EQ(d->entryAtRow(0).title, "NE555");
    EXPECT_EQ(d->detailText(0), "Project: LED Timer | Notes: My Notes");
    EXPECT_FALSE(store().hasObject("PDFTableData"));
    // The row is ours, not the user's: a note says it is an example.
    auto* note = d->findChild<QLabel*>("sampleNote");
    ASSERT_TRUE(note);
    EXPECT_FALSE(note->isHidden());
    EXPECT_TRUE(note->text().contains("example"));
    d->deleteRow(0);
    EXPECT_EQ(store().arrayForKey("PDFTableData")->size(), 0u);
    EXPECT_TRUE(note->isHidden());
    d = static_cast<CustomDatabaseViewController*>(h.restart());
    EXPECT_EQ(d->numberOfRows(), 0);
}

TEST(ComponentDatabase, EqualEntriesAndFilteredRowsChangeExactlyTheirEntry) {
    test::ScreenHarness h;
    store().setObject(Value(Array{entry("LM317", "PSU"), entry("BC547", "Amp"), entry("LM317", "PSU"), entry("TL072", "Amp")}),
                      "PDFTableData");
    auto* d = open(h);
    EXPECT_EQ(d->detailText(0), "Project: PSU");
    d->deleteRow(2);  // the second of two equal entries
    EXPECT_EQ(titles(d), (QStringList{"LM317", "BC547", "TL072"}));

    d->applyFilterForProject("Amp");
    EXPECT_EQ(titles(d), (QStringList{"BC547", "TL072"}));
    d->updateEntry(1, {"TL074", "PSU", "", "quad"});
    EXPECT_EQ(titles(d), (QStringList{"BC547", "TL074"}));  // shown until the filter is set again
    d->deleteRow(0);
    EXPECT_EQ(titles(d), QStringList{"TL074"});
    d->resetFilter();
    EXPECT_EQ(titles(d), (QStringList{"LM317", "TL074"}));
    EXPECT_EQ(d->detailText(1), "Project: PSU | Notes: quad");

    d->addEntry({"LM317", "PSU", "", ""});
    d = static_cast<CustomDatabaseViewController*>(h.restart());
    EXPECT_EQ(titles(d), (QStringList{"LM317", "TL074", "LM317"}));
    EXPECT_EQ(d->projects(), (QStringList{"PSU"}));
}

TEST(ComponentDatabase, DamagedListShowsReadableEntriesAndDropsNothing) {
    test::ScreenHarness h;
    Dictionary odd{{"title", "NE556"}, {"extra", 5}};  // missing fields read as empty
    const Array stored{Value("junk"), entry("LM317", "PSU"), Value(Dictionary(odd)), Value(7)};
    store().setObject(Value(stored), "PDFTableData");
    auto* d = open(h);
    EXPECT_EQ(titles(d), (QStringList{"LM317", "NE556"}));
    d->updateEntry(1, {"NE556", "Timer", "", ""});
    const auto after = store().arrayForKey("PDFTableData");
    ASSERT_EQ(after->size(), 4u);
    EXPECT_TRUE((*after)[0] == Value("junk"));
    EXPECT_TRUE((*after)[3] == Value(7));
    EXPECT_EQ((*after)[2].dictionary()->at("extra").toInteger(), 5);
}

TEST(ComponentDatabase, LinksOpenOnlyAsWebOrFromTheDocumentsFolder) {
    test::FakeNet net;
    test::ScreenHarness h;
    QFile f(QDir(library::ExportSlot::documentsFolder()).filePath("sheet.pdf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(test::goodPdf());
    f.close();
    const QString failure = "PDF download failed. Please check your internet connection or the PDF link.";
    struct Case {
        QString link;
        bool browser, local;
    } cases[] = {
        {"https://www.ti.com/lit/ds/symlink/ne555.pdf", true, false},
        {"http://example.com/a.pdf", true, false},
        {"sheet.pdf", false, true},
        {"file://" + f.fileName(), false, true},
        {"file:///etc/passwd", false, false},
        {"javascript:alert(1)", false, false},
        {"../settings.sqlite", false, false},
        {"https://", false, false},
    };
    for (const Case& c : cases) {
        store().setObject(Value(Array{Value(Dictionary{{"title", "X"}, {"pdfLink", c.link.toStdString()}})}), "PDFTableData");
        auto* d = open(h);
        const size_t before = net.opened.size();
        d->openPDFAtIndex(0);
        auto* viewer = h.window()->findChild<DocumentViewerViewController*>();
        EXPECT_EQ(net.opened.size() - before, c.browser ? 1u : 0u) << c.link.toStdString();
        EXPECT_EQ(viewer != nullptr && viewer->showsDocument(), c.local) << c.link.toStdString();
        EXPECT_EQ(d->statusText(), c.browser || c.local ? QString() : failure) << c.link.toStdString();
        for (QWidget* w : h.window()->findChildren<DocumentViewerViewController*>()) delete w;
        for (QWidget* w : h.window()->findChildren<MyPDFViewController*>()) delete w;
    }
}

TEST(ComponentDatabase, HostileListOpensFiltersAndKeepsEveryOtherEntry) {
    test::ScreenHarness h;
    Array stored;
    for (int i = 0; i < 10000; ++i) {
        const std::string n = std::to_string(i);
        switch (i % 4) {
        case 0: stored.push_back(Value(Dictionary{{"title", "T" + n}, {"project", "P" + std::to_string(i % 40)}})); break;
        case 1: stored.push_back(Value(Dictionary{{"title", i}, {"project", Array{Value(1)}}, {"notes", 2.5}})); break;
        case 2: stored.push_back(Value(i % 8 == 2 ? Value("junk") : Value(Array{Value("x")}))); break;
        default: stored.push_back(Value(Dictionary{{"title", "Q" + n}, {"project", "P" + std::to_string(i % 40)}})); break;
        }
    }
    const std::string huge(1'000'000, 'x');
    stored.push_back(Value(Dictionary{{"title", huge}, {"project", huge}, {"notes", huge}, {"pdfLink", huge}}));
    store().setObject(Value(stored), "PDFTableData");

    auto* d = open(h);
    EXPECT_EQ(d->numberOfRows(), 7501);
    EXPECT_EQ(d->projects().size(), 22);  // P0, P3, P4 ... P39, the unreadable one as empty, the huge one
    h.window()->grab();                    // painted with the huge row among the others

    // Many projects: the menu still fits the window.
    d->showFilterMenu();
    h.settle();
    auto* menu = h.window()->findChild<Alert*>();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->buttonCount(), 23);
    EXPECT_LE(menu->sizeHint().width(), h.window()->width());
    EXPECT_LE(menu->sizeHint().height(), h.window()->height());
    EXPECT_EQ(menu->button(2)->text(), "P3");
    menu->button(2)->click();
    ASSERT_EQ(d->numberOfRows(), 250);
    EXPECT_EQ(d->entryAtRow(0).title, "Q3");
    d->applyFilterForProject("");  // the wrongly typed fields read as empty
    EXPECT_EQ(d->numberOfRows(), 2500);
    d->applyFilterForProject("P4");
    ASSERT_EQ(d->numberOfRows(), 250);
    EXPECT_EQ(d->entryAtRow(0).title, "T4");

    // One change stores the whole list again, every other element as it was.
    d->deleteRow(0);
    d = static_cast<CustomDatabaseViewController*>(h.restart());
    const auto after = store().arrayForKey("PDFTableData");
    ASSERT_EQ(after->size(), stored.size() - 1);
    for (size_t i = 0, j = 0; i < stored.size(); ++i) {
        if (i == 4) continue;
        EXPECT_TRUE((*after)[j++] == stored[i]) << i;
    }
    EXPECT_EQ(d->entryAtRow(d->numberOfRows() - 1).notes.size(), qsizetype(huge.size()));
}

// On the desktop a click only selects (so Delete and F2 have a row), a double
// click or Enter opens; the Delete key asks before anything is gone for good.
TEST(ComponentDatabase, DesktopClickSelectsDoubleClickOpensDeleteAsksFirst) {
    test::FakeNet net;
    test::ScreenHarness h;
    AppState::setLanguageCode("en");
    store().setObject(Value(Array{Value(Dictionary{{"title", "A"}, {"pdfLink", "https://example.com/a.pdf"}}),
                                  Value(Dictionary{{"title", "B"}, {"pdfLink", "https://example.com/b.pdf"}})}),
                      "PDFTableData");
    auto* d = open(h);
    QAbstractItemView* list = d->tableView()->list();
    QWidget* rows = list->viewport();
    const QPoint second = list->visualRect(list->model()->index(1, 0)).center();
    QTest::mouseClick(rows, Qt::LeftButton, {}, second);
    h.settle();
    EXPECT_EQ(d->tableView()->selectedRow(), 1);
    EXPECT_TRUE(net.opened.empty());

    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    h.settle();
    auto* ask = d->findChild<Alert*>();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(d->numberOfRows(), 2);  // nothing gone while it asks
    ask->button(1)->click();          // Cancel
    h.settle();
    EXPECT_EQ(titles(d), (QStringList{"A", "B"}));
    QTest::keyClick(list, Qt::Key_Delete);
    h.settle();
    ask = d->findChild<Alert*>();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->button(0)->text(), "Delete");
    ask->button(0)->click();
    h.settle();
    EXPECT_EQ(titles(d), (QStringList{"A"}));
    EXPECT_EQ(store().arrayForKey("PDFTableData")->size(), 1u);

    // A double click as the mouse sends it: press, release, double click, release.
    const QPointF first = list->visualRect(list->model()->index(0, 0)).center();
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                           QEvent::MouseButtonRelease}) {
        const bool down = t != QEvent::MouseButtonRelease;
        QMouseEvent e(t, first, rows->mapToGlobal(first), Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(rows, &e);
    }
    h.settle();
    EXPECT_EQ(net.opened.size(), 1u);
    for (QWidget* w : h.window()->findChildren<MyPDFViewController*>()) delete w;
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Return);
    h.settle();
    EXPECT_EQ(net.opened.size(), 2u);
}
