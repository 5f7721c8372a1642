#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>
#include <QRegularExpression>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "FailingDisk.h"
#include "ScreenHarness.h"
#include "TempDataDir.h"
#include "TestClock.h"
#include "core/calculator/CalculatorScreen.h"
#include "core/services/FMHelperViewController.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/store/ObjectStore.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Alert.h"
#include "platform/ui/TableView.h"
#include "tests/platform/store/ReadOnlyFolder.h"
#include "tools/basics/networks/NetworkScreens.h"

namespace {

ohm::SettingsStore& settings() { return ohm::SettingsStore::standard(); }

struct Delegate : FMHelperViewControllerDelegate {
    QStringList loaded;
    int cancels = 0;
    void returnFromFMHelper(FMHelperViewController*, const QString& s) override { loaded << s; }
    void cancelButtonFMClicked(FMHelperViewController*) override { ++cancels; }
};

class SavedCalculationsPopup : public ::testing::Test {
protected:
    void SetUp() override {
        ohm::DeviceProfile::setCurrent({});
        host.resize(800, 700);
        host.show();
    }
    void open(const QString& prefix = "C2S1") {
        popup = FMHelperViewController::presentOver(&host, prefix, &delegate, false);
        ASSERT_NE(popup, nullptr);
    }
    ohm::Alert* alert() { return popup->findChild<ohm::Alert*>(); }
    // The alert in sight, if any (a closed one goes at the next loop turn).
    ohm::Alert* shownAlert() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (ohm::Alert* a : popup->findChildren<ohm::Alert*>())
            if (a->isVisible()) return a;
        return nullptr;
    }
    // Answers the open alert: types `text` into its field (when it has one) and presses button `index`.
    void answer(int index, const QString* text = nullptr) {
        ohm::Alert* a = alert();
        ASSERT_NE(a, nullptr);
        if (text) {
            a->textField(0)->clear();
            bool ascii = true;
            for (QChar c : *text) ascii = ascii && c.unicode() < 128;
            if (ascii)
                QTest::keyClicks(a->textField(0), *text);
            else
                a->textField(0)->insert(*text);  // key simulation knows only ASCII
        }
        QTest::mouseClick(a->button(index), Qt::LeftButton);
        QApplication::processEvents();
        delete alert();  // closed alerts go at the next event loop turn
    }
    void save(const QString& name) {
        QTest::mouseClick(popup->saveButton, Qt::LeftButton);
        answer(1, &name);
    }
    QStringList titles() {
        QStringList t;
        for (int i = 0; i < popup->tableView->numberOfRows(); ++i) t << popup->tableView->row(i).title;
        return t;
    }
    void pressOnRow(int row, int key) {
        popup->tableView->list()->setFocus();
        popup->tableView->list()->setCurrentIndex(popup->tableView->list()->model()->index(row, 0));
        QTest::keyClick(popup->tableView->list(), Qt::Key(key));
    }

    ohm::test::TempDataDir dir;
    QWidget host;
    Delegate delegate;
    FMHelperViewController* popup = nullptr;
};

TEST_F(SavedCalculationsPopup, SaveListsNewestFirstWithDefaultNames) {
    settings().setString("4.7", "C2S1TF_1_dVal");
    {
        ohm::ObjectStore other;  // another calculator's record is never listed
        other.insert("theirs", "C3S1;TEXTFIELD1;");
    }
    open();
    EXPECT_EQ(popup->numberOfRows(), 0);
    EXPECT_EQ(popup->defaultName(), "Example 1");

    save("first");
    save("");  // an empty name takes the default
    const QString tricky = QString::fromUtf8("x'); DROP TABLE CalcData;-- «Ω» \"q\"");
    save(tricky);
    EXPECT_EQ(titles(), (QStringList{tricky, "Example 2", "first"}));
    EXPECT_TRUE(popup->savedStringAt(2).startsWith("C2S1;TEXTFIELD1;4.7;"));
    EXPECT_TRUE(popup->savedStringAt(2).endsWith(";VERSION;V1.0;"));
    EXPECT_EQ(popup->identifierAt(0), 4);  // one above the highest of all calculators

    ohm::ObjectStore check;
    const auto all = check.allRecords();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(QString::fromStdString(all[0].savedName), tricky);
}

// Names are shown without bidirectional controls: an override cannot make
// "\u202Eexe.gnp-rlo" read as "olr-png.exe". The record keeps what was typed.
TEST_F(SavedCalculationsPopup, NamesShowNoBidirectionalControls) {
    const QString given = QString::fromUtf8("\u202Eexe.gnp-rlo");
    const QString isolated = QString::fromUtf8("a\u2067b\u2069\u200Fc\u202Ad\u202C");
    {
        ohm::ObjectStore s;
        s.insert(given.toStdString(), "C2S1;");
        s.insert(isolated.toStdString(), "C2S1;");
    }
    open();
    EXPECT_EQ(titles(), (QStringList{"abcd", "exe.gnp-rlo"}));
    EXPECT_EQ(QString::fromStdString(ohm::ObjectStore().allRecords()[1].savedName), given);
}

// Names another program wrote, of any length: shown without controls and
// cut as typed ones are, never half a character.
TEST_F(SavedCalculationsPopup, NamesFromAnotherFileAreShownCutAsTypedOnes) {
    std::string smiles;
    for (int i = 0; i < 300; ++i) smiles += "\xF0\x9F\x98\x80";
    {
        ohm::ObjectStore s;
        s.insert(std::string(5'000'000, 'y'), "C2S1;");
        s.insert(smiles, "C2S1;");
    }
    open();
    QString hundred;
    for (int i = 0; i < 100; ++i) hundred += QString::fromUtf8("\U0001F600");
    EXPECT_EQ(titles(), (QStringList{hundred, QString(200, 'y')}));
}

// A name takes no control characters and at most 200 characters: a paste cut
// short says so under the field until the next edit; names kept before with
// control characters are shown without them.
TEST_F(SavedCalculationsPopup, NamesTakeNoControlsAndAtMost200Characters) {
    { ohm::ObjectStore s; s.insert(std::string("old\0na\x01me", 10), "C2S1;"); }
    open();
    EXPECT_EQ(titles(), QStringList{"oldname"});
    const QString smile = QString::fromUtf8("\U0001F600");
    struct Case {
        QString pasted, kept;
        bool told;
    };
    const Case cases[] = {
        {QString("12") + QChar(0) + "34\t\n5", "12345", false},
        {QString(1000000, 'x'), QString(200, 'x'), true},
        {QString(199, 'a') + smile, QString(199, 'a'), true},  // never half a character
        {QString(198, 'a') + smile, QString(198, 'a') + smile, false},
    };
    for (const bool rename : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.kept.left(12).toStdString());
            if (rename) {
                popup->tableView->selectRow(0);
                pressOnRow(0, Qt::Key_F2);
            } else {
                QTest::mouseClick(popup->saveButton, Qt::LeftButton);
            }
            ohm::Alert* a = shownAlert();
            ASSERT_NE(a, nullptr);
            a->textField(0)->selectAll();
            QApplication::clipboard()->setText(c.pasted);
            a->textField(0)->paste();
            EXPECT_EQ(a->textOfField(0), c.kept);
            EXPECT_EQ(a->fieldNote().contains("at most 200 characters"), c.told) << a->fieldNote().toStdString();
            if (c.told) {
                QTest::keyClick(a->textField(0), Qt::Key_Backspace);  // the note goes with the next edit
                EXPECT_TRUE(a->fieldNote().isEmpty());
                QTest::keyClick(a->textField(0), Qt::Key_A);
            }
            QTest::mouseClick(a->button(1), Qt::LeftButton);
            ASSERT_EQ(shownAlert(), nullptr);
            const QString expected = c.told ? c.kept.chopped(1) + "a" : c.kept;
            EXPECT_EQ(popup->savedNameAt(0), expected);
            EXPECT_EQ(QString::fromStdString(ohm::ObjectStore().allRecords()[0].savedName), expected);
        }
    }
}

// A name counts as taken as it is shown, and only among this calculator's rows.
TEST_F(SavedCalculationsPopup, DefaultNameAvoidsAnExistingOne) {
    struct Case {
        std::vector<std::string> own, others;
        const char* expected;
    };
    const Case cases[] = {
        {{"Example 3", "x"}, {}, "Example 3-3"},
        {{"Exa\u200Bmple 3", "x"}, {}, "Example 3-3"},
        {{"Example 33", "x"}, {}, "Example 3"},
        {{"Example 1", "Example 2"}, {}, "Example 3"},
        {{"x"}, {"Example 2"}, "Example 2"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string prefix = "C2S" + std::to_string(++n);
        {
            ohm::ObjectStore s;
            for (const std::string& name : c.own) s.insert(name, prefix + ";");
            for (const std::string& name : c.others) s.insert(name, "C3S" + std::to_string(n) + ";");
        }
        open(QString::fromStdString(prefix));
        EXPECT_EQ(popup->defaultName(), QString(c.expected)) << n;
        FMHelperViewController::dismiss(popup, false);
    }
}

TEST_F(SavedCalculationsPopup, RenameAndDeleteByKeysAndMenu) {
    open();
    save("a");
    save("b");
    save("c");
    ASSERT_EQ(titles(), (QStringList{"c", "b", "a"}));

    pressOnRow(1, Qt::Key_F2);
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->textOfField(0), "b");  // pre-filled
    const QString renamed = "renamed";
    answer(1, &renamed);
    EXPECT_EQ(titles(), (QStringList{"c", "renamed", "a"}));

    pressOnRow(0, Qt::Key_F2);
    const QString empty;
    answer(1, &empty);  // an empty name stays empty
    EXPECT_EQ(titles(), (QStringList{"", "renamed", "a"}));

    pressOnRow(2, Qt::Key_F2);
    answer(0);  // cancel
    EXPECT_EQ(titles(), (QStringList{"", "renamed", "a"}));

    pressOnRow(1, Qt::Key_Delete);
    EXPECT_EQ(titles(), (QStringList{"", "renamed", "a"}));  // asks first
    answer(0);                                               // cancel keeps it
    EXPECT_EQ(titles(), (QStringList{"", "renamed", "a"}));
    pressOnRow(1, Qt::Key_Delete);
    answer(1);
    EXPECT_EQ(titles(), (QStringList{"", "a"}));

    QPointer<QMenu> menu = popup->tableView->openActionMenu(0, QPoint(10, 10));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[1]->text(), "Rename");
    menu->actions()[0]->trigger();
    answer(1);
    EXPECT_EQ(titles(), (QStringList{"a"}));
    if (menu) menu->close();  // the confirmation may have closed it
}

TEST_F(SavedCalculationsPopup, EnterInTheNameFieldSaves) {
    open();
    QTest::mouseClick(popup->saveButton, Qt::LeftButton);
    ASSERT_NE(alert(), nullptr);
    QTest::keyClicks(alert()->textField(0), "by key");
    QTest::keyClick(alert()->textField(0), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(titles(), (QStringList{"by key"}));
}

// Edit mode puts Rename and Delete on every row; Done takes them away.
TEST_F(SavedCalculationsPopup, EditModeRowsCarryRenameAndDelete) {
    open();
    save("a");
    save("b");
    auto rowButtons = [&](int row) {
        QWidget* w = popup->tableView->rowWidget(row);
        return w ? w->findChildren<QPushButton*>() : QList<QPushButton*>{};
    };
    EXPECT_TRUE(rowButtons(0).isEmpty());
    QTest::mouseClick(popup->editButton, Qt::LeftButton);
    EXPECT_EQ(popup->editButton->text(), "Done");
    ASSERT_EQ(rowButtons(1).size(), 2);
    EXPECT_EQ(rowButtons(1)[0]->text(), "Rename");

    QTest::mouseClick(rowButtons(0)[1], Qt::LeftButton);  // Delete "b", asked first
    EXPECT_EQ(titles(), (QStringList{"b", "a"}));
    answer(1);
    EXPECT_EQ(titles(), (QStringList{"a"}));
    ASSERT_EQ(rowButtons(0).size(), 2);  // the rebuilt list keeps its buttons
    QTest::mouseClick(rowButtons(0)[0], Qt::LeftButton);
    const QString name = "c";
    answer(1, &name);
    EXPECT_EQ(titles(), (QStringList{"c"}));

    QTest::mouseClick(popup->editButton, Qt::LeftButton);
    EXPECT_TRUE(rowButtons(0).isEmpty());
    EXPECT_FALSE(FMHelperViewController::sharedEditFlag());
}

// A save refused by a full disk is tried again at every press of Save, and the
// first one after space returns is kept: whether the disk filled while the
// list was open or was full when it opened (a file of the version before,
// which the full disk does not let it bring up to date, so it opens it
// read-only for now).
TEST_F(SavedCalculationsPopup, SaveAfterAFailedSaveTriesAgain) {
    for (const bool fullAtOpening : {false, true}) {
        SCOPED_TRACE(fullAtOpening);
        const std::filesystem::path file = ohm::ObjectStore::defaultFile();
        for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + end);
        if (fullAtOpening) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(db,
                                   "CREATE TABLE CalcData (id INTEGER PRIMARY KEY NOT NULL, savedName TEXT NOT NULL"
                                   " DEFAULT '', savedData TEXT NOT NULL DEFAULT '', timeStamp INTEGER NOT NULL"
                                   " DEFAULT 0); INSERT INTO CalcData VALUES (1, 'kept', 'C2S1;', 0);"
                                   " PRAGMA user_version = 2;",
                                   nullptr, nullptr, nullptr),
                      SQLITE_OK);
            sqlite3_close(db);
        } else {
            ohm::ObjectStore().insert("kept", "C2S1;");
        }
        ohm::test::FailingDisk disk;
        if (fullAtOpening) disk.set(ohm::test::FailingDisk::State::Full);
        open();
        if (fullAtOpening) {
            ohm::Alert* told = shownAlert();  // cannot be written now
            ASSERT_NE(told, nullptr);
            QTest::mouseClick(told->button(0), Qt::LeftButton);
            EXPECT_TRUE(popup->editButton->isEnabled());
        }
        disk.set(ohm::test::FailingDisk::State::Full);
        const QStringList kept = titles();
        ASSERT_EQ(kept, QStringList{"kept"});
        for (int attempt = 0; attempt < 2; ++attempt) {
            ASSERT_TRUE(popup->saveButton->isEnabled());
            QTest::mouseClick(popup->saveButton, Qt::LeftButton);
            ohm::Alert* name = shownAlert();
            ASSERT_NE(name, nullptr) << attempt;
            ASSERT_EQ(name->textFieldCount(), 1);
            QTest::mouseClick(name->button(1), Qt::LeftButton);
            ohm::Alert* told = shownAlert();
            ASSERT_NE(told, nullptr) << attempt;  // the save failed, and says so
            EXPECT_EQ(told->textFieldCount(), 0);
            QTest::mouseClick(told->button(0), Qt::LeftButton);
            EXPECT_EQ(titles(), kept);
        }
        ASSERT_EQ(shownAlert(), nullptr);
        disk.set(ohm::test::FailingDisk::State::Healthy);
        save("after");
        EXPECT_EQ(titles(), QStringList{"after"} + kept);
        EXPECT_EQ(shownAlert(), nullptr);
        EXPECT_EQ(ohm::ObjectStore().allRecords().size(), size_t(kept.size() + 1));
        // The popup's store closes before the disk layer goes.
        QPointer<FMHelperViewController> gone = popup;
        FMHelperViewController::dismiss(popup, false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(gone.isNull());
    }
}

// A read-only data folder: the saved calculations are listed, saving is off
// and the popup says why.
TEST_F(SavedCalculationsPopup, ReadOnlyStoreListsAndSaysChangesAreNotKept) {
    { ohm::ObjectStore s; s.insert("kept", "C2S1;"); }
    ohm::test::ReadOnlyFolder readOnly(dir.path());
    if (!readOnly.holds()) GTEST_SKIP() << "the folder stays writable here";
    open();
    EXPECT_EQ(titles(), (QStringList{"kept"}));
    EXPECT_FALSE(popup->saveButton->isEnabled());
    ASSERT_NE(alert(), nullptr);
    bool said = false;
    for (QLabel* l : alert()->findChildren<QLabel*>()) said = said || l->text().contains("read-only");
    EXPECT_TRUE(said);
    answer(0);
    pressOnRow(0, Qt::Key_Delete);  // refused and told at once
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->buttonCount(), 1);
    answer(0);
    EXPECT_EQ(titles(), (QStringList{"kept"}));
}

TEST_F(SavedCalculationsPopup, LoadNeedsASelectedRowAndCloseReports) {
    open();
    save("one");
    popup->tableView->selectRow(-1);
    QTest::mouseClick(popup->loadButton, Qt::LeftButton);
    ASSERT_NE(alert(), nullptr);  // "Select saved configuration!"
    EXPECT_TRUE(delegate.loaded.isEmpty());
    answer(0);

    popup->tableView->selectRow(0);
    QTest::mouseClick(popup->loadButton, Qt::LeftButton);
    ASSERT_EQ(delegate.loaded.size(), 1);
    EXPECT_EQ(delegate.loaded[0], popup->savedStringAt(0));

    QTest::mouseClick(popup->exitButton, Qt::LeftButton);
    EXPECT_EQ(delegate.cancels, 1);
    FMHelperViewController::dismiss(popup, false);
}

// A long list makes its rows as they are shown: the oldest rows, reached by
// scrolling and by the End key, show their own names and times, and Load
// hands over their own strings.
constexpr int kLongList = 300;
std::chrono::system_clock::time_point longListTime(int i) {
    const auto first = std::chrono::system_clock::time_point(std::chrono::milliseconds(1711756800000));  // 2024-03-30
    return first + std::chrono::minutes(17 * i);  // over a clock change
}
void storeLongList() {
    ohm::ObjectStore s;
    for (int i = 0; i < kLongList; ++i) {
        s.insert("n" + std::to_string(i), "C2S1;" + std::to_string(i) + ";", longListTime(i));
        if (i % 7 == 0) s.insert("other" + std::to_string(i), "C2S10;", longListTime(i));  // never listed
    }
}
bool inSight(ohm::TableView* table, int row) {
    return table->list()->viewport()->rect().intersects(table->rowRect(row));
}

TEST_F(SavedCalculationsPopup, LongListShowsAndLoadsItsOldestRows) {
    storeLongList();
    open();
    ASSERT_EQ(popup->numberOfRows(), kLongList);
    QAbstractItemView* list = popup->tableView->list();
    ASSERT_EQ(list->model()->rowCount(), kLongList);
    auto shownAt = [&](int row) {
        const ohm::TableView::Row& r = popup->tableView->row(row);
        const QDateTime time = QDateTime::fromMSecsSinceEpoch(
            std::chrono::duration_cast<std::chrono::milliseconds>(longListTime(kLongList - 1 - row).time_since_epoch())
                .count());
        EXPECT_EQ(r.title, QString("n%1").arg(kLongList - 1 - row)) << row;
        EXPECT_EQ(r.subtitle, FMHelperViewController::timeStampText(time)) << row;
    };

    QApplication::processEvents();
    ASSERT_FALSE(inSight(popup->tableView, kLongList - 1));
    list->scrollToBottom();
    QApplication::processEvents();
    list->viewport()->grab();  // draws the rows in sight
    EXPECT_TRUE(inSight(popup->tableView, kLongList - 1));
    for (int row : {kLongList - 1, kLongList - 2, 150, 0}) shownAt(row);

    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_End);
    ASSERT_EQ(popup->tableView->selectedRow(), kLongList - 1);
    QTest::mouseClick(popup->loadButton, Qt::LeftButton);
    EXPECT_EQ(delegate.loaded, QStringList{"C2S1;0;"});
}

// In Edit mode the rows scrolled into sight carry their buttons, and they act
// on their own rows.
TEST_F(SavedCalculationsPopup, LongListInEditModeGivesRowsInSightTheirButtons) {
    storeLongList();
    open();
    QTest::mouseClick(popup->editButton, Qt::LeftButton);
    QAbstractItemView* list = popup->tableView->list();
    auto buttonsOf = [&](int row) {
        QWidget* w = popup->tableView->rowWidget(row);
        return w ? w->findChildren<QPushButton*>() : QList<QPushButton*>{};
    };
    ASSERT_EQ(buttonsOf(0).size(), 2);
    list->scrollToBottom();
    QApplication::processEvents();
    ASSERT_TRUE(inSight(popup->tableView, kLongList - 1));
    ASSERT_EQ(buttonsOf(kLongList - 1).size(), 2);
    QTest::mouseClick(buttonsOf(kLongList - 1)[1], Qt::LeftButton);  // Delete "n0", asked first
    ASSERT_NE(alert(), nullptr);
    bool named = false;
    for (QLabel* l : alert()->findChildren<QLabel*>()) named = named || l->text().contains("\"n0\"");
    EXPECT_TRUE(named);
    answer(1);
    ASSERT_EQ(popup->numberOfRows(), kLongList - 1);
    EXPECT_EQ(popup->savedNameAt(kLongList - 2), "n1");

    list->scrollToBottom();
    QApplication::processEvents();
    ASSERT_EQ(buttonsOf(kLongList - 2).size(), 2);  // the rebuilt list's last row
    list->scrollToTop();
    QApplication::processEvents();
    ASSERT_EQ(buttonsOf(0).size(), 2);
    QTest::mouseClick(buttonsOf(0)[0], Qt::LeftButton);  // Rename the newest
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->textOfField(0), QString("n%1").arg(kLongList - 1));
    answer(0);
    QTest::mouseClick(popup->editButton, Qt::LeftButton);
    EXPECT_TRUE(buttonsOf(0).isEmpty());
}

// A list far longer than its window, in Edit mode: only the rows in sight
// carry buttons, also after a delete rebuilt the list; a delete at its end
// takes exactly that row from list and store; a rename in its middle names
// that row; a row that another program removed goes from the list when it is
// deleted or renamed again.
TEST_F(SavedCalculationsPopup, LongListEditsAtAnyScrollPosition) {
    constexpr int kRows = 2000;
    {
        ohm::ObjectStore s;
        for (int i = 0; i < kRows; ++i) s.insert("n" + std::to_string(i), "C2S1;");
    }
    open();
    QTest::mouseClick(popup->editButton, Qt::LeftButton);
    QAbstractItemView* list = popup->tableView->list();
    auto buttonBoxes = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return list->viewport()->findChildren<QWidget*>("FMRowButtons", Qt::FindDirectChildrenOnly).size();
    };
    const int fits = list->viewport()->height() / popup->tableView->rowRect(0).height() + 2;
    auto press = [&](int row, int button) {
        QWidget* w = popup->tableView->rowWidget(row);
        ASSERT_NE(w, nullptr) << row;
        QTest::mouseClick(w->findChildren<QPushButton*>()[button], Qt::LeftButton);
    };
    auto storedNames = [] {
        QStringList names;
        for (const auto& r : ohm::ObjectStore().allRecords()) names << QString::fromStdString(r.savedName);
        return names;
    };
    EXPECT_LE(buttonBoxes(), fits);

    list->scrollToBottom();
    QApplication::processEvents();
    EXPECT_LE(buttonBoxes(), fits);
    press(kRows - 1, 1);  // Delete "n0"
    answer(1);
    QApplication::processEvents();
    EXPECT_LE(buttonBoxes(), fits);
    ASSERT_EQ(popup->numberOfRows(), kRows - 1);
    EXPECT_EQ(popup->savedNameAt(kRows - 2), "n1");
    QStringList names = storedNames();
    EXPECT_EQ(names.size(), kRows - 1);
    EXPECT_FALSE(names.contains("n0"));
    EXPECT_EQ(names.last(), "n1");

    const int middle = kRows / 2;  // "n999"
    list->scrollTo(list->model()->index(middle, 0), QAbstractItemView::PositionAtCenter);
    QApplication::processEvents();
    EXPECT_LE(buttonBoxes(), fits);
    press(middle, 0);
    EXPECT_EQ(alert()->textOfField(0), "n999");
    const QString renamed = "renamed";
    answer(1, &renamed);
    EXPECT_EQ(popup->savedNameAt(middle), "renamed");
    names = storedNames();
    EXPECT_EQ(names.indexOf("renamed"), middle);
    EXPECT_FALSE(names.contains("n999"));

    // Removed by another program: the store announces nothing.
    for (const int button : {1, 0}) {
        const int64_t id = popup->identifierAt(middle);
        press(middle, button);
        {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(ohm::ObjectStore::defaultFile().c_str(), &db), SQLITE_OK);
            const std::string sql = "DELETE FROM CalcData WHERE id = " + std::to_string(id);
            EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
        answer(1, button == 0 ? &renamed : nullptr);
        EXPECT_NE(popup->identifierAt(middle), id) << button;
        EXPECT_EQ(popup->numberOfRows(), int(storedNames().size()));
        EXPECT_EQ(shownAlert(), nullptr);
    }
    EXPECT_LE(buttonBoxes(), fits);
    QTest::mouseClick(popup->editButton, Qt::LeftButton);
}

TEST_F(SavedCalculationsPopup, TimeStampsShowMonthBeforeDay) {
    const QDateTime t(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(FMHelperViewController::timeStampText(t), "2024-03-05 14:07:09");
    settings().setString("US", "ResistorSymbolType");
    EXPECT_EQ(FMHelperViewController::timeStampText(t), "2024-03-05 02:07:09 PM");
}

// The save, rename and delete dialogs look as the app does, dark or light,
// and Enter gives the answer the dialog was opened for.
TEST_F(SavedCalculationsPopup, DialogsFollowTheAppearanceAndTakeEnter) {
    struct Case {
        const char* dialog;
        std::function<void()> open;
        QStringList after;  // the rows once Enter is pressed
    };
    { ohm::ObjectStore s; s.insert("kept", "C2S1;"); }
    for (bool dark : {true, false}) {
        settings().setBool(dark, "UseDarkMode");
        open();
        const Case cases[] = {
            {"save", [&] { QTest::mouseClick(popup->saveButton, Qt::LeftButton); }, {"Example 2", "kept"}},
            {"rename", [&] { pressOnRow(0, Qt::Key_F2); }, {"Example 2x", "kept"}},
            {"delete", [&] { pressOnRow(0, Qt::Key_Delete); }, {"kept"}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.dialog) + (dark ? " dark" : " light"));
            c.open();
            ohm::Alert* a = alert();
            ASSERT_NE(a, nullptr);
            QApplication::processEvents();
            // Mostly the appearance's background, with its text in the other tone.
            const QImage img = a->grab().toImage();
            long sum = 0, contrast = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const int l = qGray(img.pixel(x, y));
                    sum += l;
                    contrast += dark ? l > 180 : l < 80;
                }
            const long mean = sum / std::max(1LL, (long long)img.width() * img.height());
            if (dark) EXPECT_LT(mean, 90);
            else EXPECT_GT(mean, 170);
            EXPECT_GT(contrast, 50);
            if (std::string(c.dialog) == "rename") {
                QTest::keyClick(a->textField(0), Qt::Key_End);
                QTest::keyClicks(a->textField(0), "x");
            }
            QWidget* keys = a->focusWidget() ? a->focusWidget() : a;
            QTest::keyClick(keys, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(titles(), c.after);
            delete alert();
        }
        FMHelperViewController::dismiss(popup, false);
        QApplication::processEvents();
    }
    settings().setBool(false, "UseDarkMode");
}

// In Edit mode a row's buttons stand below its name and time, also with the
// longer German titles.
TEST_F(SavedCalculationsPopup, RowButtonsLeaveNameAndTimeInSight) {
    ohm::AppState::setLanguageCode("de");
    { ohm::ObjectStore s; s.insert("Spannungsteiler Eingang 12 V", "C2S1;"); s.insert("b", "C2S1;"); }
    open();
    QTest::mouseClick(popup->editButton, Qt::LeftButton);
    QApplication::processEvents();
    QAbstractItemView* list = popup->tableView->list();
    for (int row = 0; row < popup->tableView->numberOfRows(); ++row) {
        QWidget* box = popup->tableView->rowWidget(row);
        ASSERT_NE(box, nullptr);
        box->layout()->activate();
        const QRect texts = popup->tableView->textRect(row);
        ASSERT_TRUE(texts.isValid());
        const auto buttons = box->findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 2);
        for (QPushButton* b : buttons) {
            const QRect at(b->mapTo(list->viewport(), QPoint(0, 0)), b->size());
            EXPECT_FALSE(at.intersects(texts)) << b->text().toStdString() << " over row " << row;
            EXPECT_TRUE(popup->tableView->rowRect(row).contains(at)) << b->text().toStdString();
        }
    }
    QTest::mouseClick(popup->editButton, Qt::LeftButton);
    ohm::AppState::setLanguageCode("en");
}

// The sheet opens beside the circuit, not over it, where the window has room.
// On the narrowest phone the heading between "Bearbeiten" and the close
// button is read whole, in both languages.
TEST_F(SavedCalculationsPopup, HeadingReadsWholeOnTheNarrowestPhone) {
    ohm::DeviceProfile phone;
    phone.idiom = ohm::Idiom::Phone;
    phone.width = 320;
    phone.height = 568;
    phone.macMode = false;
    ohm::DeviceProfile::setCurrent(phone);
    host.resize(320, 568);
    for (const char* language : {"en", "de"}) {
        ohm::AppState::setLanguageCode(language);
        open();
        ohm::test::runFor(300);
        const QLabel* heading = popup->mainHeading;
        EXPECT_GE(heading->contentsRect().width(), heading->fontMetrics().horizontalAdvance(heading->text())) << language;
        for (QPushButton* b : {popup->editButton, popup->exitButton})
            EXPECT_FALSE(b->geometry().intersects(heading->geometry())) << language;
        FMHelperViewController::dismiss(popup, false);
        ohm::test::runFor(300);
    }
    ohm::AppState::setLanguageCode("en");
    ohm::DeviceProfile::setCurrent({});
}

TEST(SavedCalculationsSheet, LeavesTheDrawingInSight) {
    for (QSize window : {QSize(1024, 718), QSize(1366, 768)}) {
        ohm::test::ScreenHarness h;
        h.window()->resize(window);
        auto* s = static_cast<CalculatorScreen*>(h.open<Calc1ViewControllerSub2IPAD>());
        h.settle();
        s->showFMHelperView();
        ohm::test::runFor(400);
        FMHelperViewController* popup = s->savedCalculationsPopup();
        ASSERT_NE(popup, nullptr);
        const QRect sheet(popup->mapTo(h.window(), QPoint(0, 0)), popup->size());
        int drawings = 0;
        for (QLabel* pic : s->findChildren<QLabel*>(QRegularExpression("^picture\\d+$"))) {
            if (!pic->isVisible()) continue;
            ++drawings;
            EXPECT_FALSE(sheet.intersects(QRect(pic->mapTo(h.window(), QPoint(0, 0)), pic->size())))
                << window.width() << " x " << window.height();
        }
        EXPECT_GT(drawings, 0);
        s->cancelButtonFMClicked();
        ohm::test::runFor(400);
    }
}

// A save cut off by a kill leaves whole records only, and the store opens again.
TEST(ObjectStoreDurability, KillDuringSavesLeavesNoHalfRecord) {
    ohm::test::TempDataDir dir;
    const auto file = dir.path() / "Ohmquill.sqlite";
    { ohm::ObjectStore create(file); }
    const std::string payload(20000, 'x');
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ohm::ObjectStore s(file);
        for (int i = 0;; ++i) s.insert("n" + std::to_string(i), "C2S1;" + std::to_string(i) + ";" + payload);
    }
    // Let it write for a while, then kill it in the middle of its inserts.
    for (int tries = 0; tries < 400; ++tries) {
        usleep(5000);
        ohm::ObjectStore peek(file);
        if (peek.allRecords().size() > 20) break;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    ohm::ObjectStore s(file);
    ASSERT_TRUE(s.isOpen());
    const auto records = s.allRecords();
    EXPECT_GT(records.size(), 20u);
    for (const auto& r : records) {
        const int i = std::stoi(r.savedName.substr(1));
        EXPECT_EQ(r.identifier, i + 1);
        EXPECT_EQ(r.savedData, "C2S1;" + std::to_string(i) + ";" + payload);
    }
    EXPECT_TRUE(s.insert("after", "C2S1;").has_value());
}

}  // namespace
