#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QPalette>
#include <QTextEdit>

#include <QApplication>
#include <QAbstractItemView>
#include <QListWidget>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <filesystem>

#include "ScreenHarness.h"
#include "TempDataDir.h"
#include "TestClock.h"
#include "platform/foundation/ScreenTimer.h"
#include "core/services/JupPickerHelperViewController.h"
#include "core/services/NotesHelperViewController.h"
#include "core/services/NotesSummaryHelperViewController.h"
#include "platform/ui/TableView.h"
#include "core/services/Picture_Processing.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Alert.h"
#include "platform/ui/ModalPopup.h"
#include "platform/ui/Popover.h"
#include "platform/ui/WheelPicker.h"
#include "FailingDisk.h"
#include "app/shell/WriteFailureLine.h"
#include "tests/platform/store/ReadOnlyFolder.h"

namespace {

ohm::SettingsStore& settings() { return ohm::SettingsStore::standard(); }

class Notes : public ::testing::Test {
protected:
    void SetUp() override {
        ohm::DeviceProfile::setCurrent({});
        host.resize(800, 800);
        host.show();
    }
    NotesHelperViewController* open(const QString& prefix = "C2S1") {
        auto* n = new NotesHelperViewController;
        n->setCalcName(prefix);
        modal = ohm::ModalPopup::present(n, &host, false);
        return n;
    }
    void close() { modal->dismiss(false); }
    // A drag across the board with the mouse.
    void drag(NotesHelperViewController* n, QPoint from, QPoint to) {
        QWidget* board = reinterpret_cast<QWidget*>(n->mainDrawView);
        QTest::mousePress(board, Qt::LeftButton, {}, from);
        QTest::mouseMove(board, (from + to) / 2);
        QTest::mouseMove(board, to);
        QTest::mouseRelease(board, Qt::LeftButton, {}, to);
    }

    ohm::test::TempDataDir dir;
    QWidget host;
    ohm::ModalPopup* modal = nullptr;
};

TEST_F(Notes, TextIsStoredAtEveryChange) {
    auto* n = open();
    EXPECT_TRUE(n->textView->toPlainText().isEmpty());
    EXPECT_FALSE(n->drawingPaneShown());
    EXPECT_EQ(n->brush(), 1.0);
    EXPECT_EQ(n->penColour(), QColor(Qt::black));
    n->textView->setFocus();
    QTest::keyClicks(n->textView, "R1");
    EXPECT_EQ(settings().stringForKey("C2S1Notes"), "R1");
    QTest::keyClick(n->textView, Qt::Key_Backspace);
    EXPECT_EQ(settings().stringForKey("C2S1Notes"), "R");
    close();
    EXPECT_EQ(open()->textView->toPlainText(), "R");
}

// Typing right after the notes open goes into the note, after its text, not
// into the page below; back from the drawing with the pen the keys are in the text again.
TEST_F(Notes, TypingAfterOpeningGoesIntoTheNoteAndThePenStartsEditing) {
    auto* below = new QLineEdit(&host);
    below->show();
    QApplication::setActiveWindow(&host);
    below->setFocus();
    settings().setString("R1 = 4.7k", "C2S1Notes");
    auto* n = open();
    QTest::keyClicks(host.focusWidget(), ", R2");
    EXPECT_EQ(settings().stringForKey("C2S1Notes"), "R1 = 4.7k, R2");
    EXPECT_TRUE(below->text().isEmpty());

    QTest::mouseClick(n->topDrawButton, Qt::LeftButton);
    ASSERT_TRUE(n->drawingPaneShown());
    QTest::keyClicks(host.focusWidget(), "x");  // nothing typed under the drawing
    EXPECT_EQ(settings().stringForKey("C2S1Notes"), "R1 = 4.7k, R2");
    QTest::mouseClick(n->topDrawButton, Qt::LeftButton);
    ASSERT_FALSE(n->drawingPaneShown());
    QTest::keyClicks(host.focusWidget(), "!");
    EXPECT_EQ(settings().stringForKey("C2S1Notes"), "R1 = 4.7k, R2!");
    close();
    EXPECT_EQ(host.focusWidget(), below);  // the keys go back below
}

// A long note (a pasted megabyte) is written once typing pauses, and at once
// when the notes close before that; short ones keep being written per key.
TEST_F(Notes, LongNoteIsWrittenWhenTypingPausesOrOnClose) {
    ohm::test::ManualClock clock;
    auto* n = open();
    const QString big(200 * 1024, QChar('x'));
    n->textView->setPlainText(big);
    EXPECT_EQ(settings().stringForKey("C2S1Notes").value_or(""), "");
    n->textView->setFocus();
    QTest::keyClicks(n->textView, "ab");
    ohm::ScreenTimer::advance(400);
    EXPECT_EQ(settings().stringForKey("C2S1Notes").value_or(""), "");  // still typing
    ohm::ScreenTimer::advance(200);
    EXPECT_EQ(settings().stringForKey("C2S1Notes").value_or("").size(), size_t(big.size() + 2));
    QTest::keyClick(n->textView, Qt::Key_Backspace);
    close();
    EXPECT_EQ(settings().stringForKey("C2S1Notes").value_or("").size(), size_t(big.size() + 1));
    EXPECT_EQ(ohm::ScreenTimer::activeCount(), 0);
}

TEST_F(Notes, DrawingIsWrittenOnCloseAndRemovedByDelete) {
    const auto file = NotesHelperViewController::drawingFile("C2S1");
    auto* n = open();
    // While the text pane shows, touches draw nothing.
    n->touchBegan({20, 20});
    n->touchMoved({40, 40});
    n->touchEnded();
    EXPECT_EQ(n->strokeCount(), 0);

    QTest::mouseClick(n->topDrawButton, Qt::LeftButton);
    ASSERT_TRUE(n->drawingPaneShown());
    EXPECT_EQ(settings().boolForKey("C2S1NotesSwitch"), true);
    n->colorButtonPressed(2);
    drag(n, {30, 30}, {120, 90});
    EXPECT_EQ(n->strokeCount(), 1);
    EXPECT_EQ(NotesHelperViewController::alphaOf(n->undoButton), 1.0);
    close();
    ASSERT_TRUE(std::filesystem::exists(file));
    QImage saved(QString::fromStdString(file.string()));
    EXPECT_EQ(saved.pixelColor(75, 60).red(), 255);   // on the red stroke
    EXPECT_EQ(saved.pixelColor(300, 20).alpha(), 0);  // transparent elsewhere

    n = open();  // the pane comes back as it was left
    EXPECT_TRUE(n->drawingPaneShown());
    EXPECT_FALSE(n->picture().isNull());
    QTest::mouseClick(n->deleteButton, Qt::LeftButton);
    ohm::Alert* alert = n->findChild<ohm::Alert*>();
    ASSERT_NE(alert, nullptr);
    QTest::mouseClick(alert->button(1), Qt::LeftButton);
    EXPECT_FALSE(std::filesystem::exists(file));  // at once
    close();
    EXPECT_FALSE(std::filesystem::exists(file));  // and nothing left to write
}

// A drawing made while the disk is full stays in memory (the notes show it
// again), the red line says so, and it is written once space returns.
TEST_F(Notes, DrawingOnAFullDiskIsKeptAndWrittenLater) {
    const auto file = NotesHelperViewController::drawingFile("C2S1");
    {
        ohm::test::FailingDisk disk;
        dir.reopen();  // the store now writes through the failing disk
        {
            ohm::WriteFailureLine line(settings(), &host);
            disk.set(ohm::test::FailingDisk::State::Full);
            {
                // The drawing's file goes past SQLite: its folder refuses it.
                ohm::test::ReadOnlyFolder full(file.parent_path());
                if (!full.holds()) GTEST_SKIP() << "the folder stays writable here";
                auto* n = open();
                n->drawButtonPressed();
                drag(n, {30, 30}, {120, 90});
                close();
                EXPECT_FALSE(std::filesystem::exists(file));
                EXPECT_TRUE(settings().writeState().failing);
                EXPECT_TRUE(line.isVisible());
                n = open();
                ASSERT_FALSE(n->picture().isNull());
                EXPECT_GT(n->picture().pixelColor(75, 60).alpha(), 0);  // on the stroke
                EXPECT_EQ(n->picture().pixelColor(300, 20).alpha(), 0);
                close();
                EXPECT_FALSE(settings().retryUnsaved());
            }
            EXPECT_FALSE(settings().retryUnsaved());  // the drawing goes, the settings are still refused
            EXPECT_TRUE(std::filesystem::exists(file));
            disk.set(ohm::test::FailingDisk::State::Healthy);
            EXPECT_TRUE(settings().retryUnsaved());
            EXPECT_FALSE(line.isVisible());
        }
        ohm::SettingsStore::closeStandard();
    }
    dir.reopen();
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(QImage(QString::fromStdString(file.string())).pixelColor(75, 60).alpha(), 0);
    EXPECT_TRUE(settings().boolForKey("C2S1NotesSwitch"));
}

// The open note's strokes reach the disk a second after the last change, so
// a crash or a kill loses at most that second; undone strokes go again.
TEST_F(Notes, StrokesAreWrittenASecondAfterTheLastChange) {
    ohm::test::ManualClock clock;
    const auto file = NotesHelperViewController::drawingFile("C2S1");
    const auto inkAt = [&](int x, int y) { return QImage(QString::fromStdString(file.string())).pixelColor(x, y).alpha(); };
    auto* n = open();
    n->drawButtonPressed();
    drag(n, {30, 30}, {120, 90});
    ohm::ScreenTimer::advance(900);
    drag(n, {30, 150}, {120, 150});  // the second begins the wait anew
    ohm::ScreenTimer::advance(900);
    EXPECT_FALSE(std::filesystem::exists(file));
    ohm::ScreenTimer::advance(200);
    ASSERT_TRUE(std::filesystem::exists(file));  // the note still open
    EXPECT_GT(inkAt(75, 60), 0);
    EXPECT_GT(inkAt(75, 150), 0);
    n->undoLastLine();
    ohm::ScreenTimer::advance(1100);
    EXPECT_GT(inkAt(75, 60), 0);
    EXPECT_EQ(inkAt(75, 150), 0);
    n->undoLastLine();
    ohm::ScreenTimer::advance(1100);
    EXPECT_FALSE(std::filesystem::exists(file));  // nothing drawn is left of this visit
    n->redoLastLine();
    close();  // written at once
    EXPECT_GT(inkAt(75, 60), 0);
}

// A drawing's temporary file that a kill left: at the next start it takes the
// drawing's place when it is whole and newer, and is removed otherwise.
TEST_F(Notes, DrawingLeftBehindByAKillIsTakenWhenWholeAndNewer) {
    QByteArray png;
    {
        QImage img(8, 8, QImage::Format_ARGB32);
        img.fill(Qt::red);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, "PNG");
    }
    struct Case {
        const char* what;
        bool whole, newer, drawingThere, taken;
    };
    const Case cases[] = {
        {"whole and newer", true, true, true, true},
        {"whole, no drawing yet", true, true, false, true},
        {"whole but older", true, false, true, false},
        {"cut short", false, true, true, false},
    };
    const auto write = [](const std::filesystem::path& p, const QByteArray& bytes) {
        QFile f(QString::fromStdString(p.string()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const auto read = [](const std::filesystem::path& p) {
        QFile f(QString::fromStdString(p.string()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = NotesHelperViewController::drawingFile("C2S1");
        auto tmp = file;
        tmp += ".tmp-4242";
        std::filesystem::remove(file);
        const auto now = std::filesystem::file_time_type::clock::now();
        if (c.drawingThere) {
            write(file, "earlier");
            std::filesystem::last_write_time(file, now);
        }
        write(tmp, c.whole ? png : png.left(png.size() / 2));
        std::filesystem::last_write_time(tmp, now + std::chrono::seconds(c.newer ? 10 : -10));
        NotesHelperViewController::settleInterruptedDrawings();
        EXPECT_FALSE(std::filesystem::exists(tmp));
        EXPECT_EQ(read(file), c.taken ? png : c.drawingThere ? QByteArray("earlier") : QByteArray());
    }
}

// Control characters (shown as boxes) are kept out of a note, whether stored
// before or pasted; line breaks and tabs stay. One paste adds at most so much
// that laying it out keeps the window answering, and says so when cut.
TEST_F(Notes, NoteTextHasNoControlCharactersAndOnePasteIsCapped) {
    settings().setString(std::string("a\0\x01" "b\tc\nd\x1b\x7f\x07", 11), "C2S1Notes");
    auto* n = open();
    EXPECT_EQ(n->textView->toPlainText(), "ab\tc\nd");
    n->textView->setFocus();
    n->textView->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QString::fromUtf8("x\0y\x1bz\r\n", 7));
    n->textView->paste();
    EXPECT_EQ(settings().stringForKey("C2S1Notes"), "ab\tc\ndxyz\n");
    EXPECT_TRUE(n->pasteNote->isHidden());

    // Cut between characters: the last one kept is a whole pair of surrogates.
    const int room = NotesHelperViewController::kLongestPaste;
    QApplication::clipboard()->setText(QString(room - 1, QChar('w')) + QString::fromUtf8("😀😀") + "tail");
    n->textView->paste();
    const QString text = n->textView->toPlainText();
    EXPECT_EQ(text.size(), 10 + room - 1);
    EXPECT_TRUE(text.endsWith('w'));
    EXPECT_TRUE(n->pasteNote->isVisibleTo(n));
    EXPECT_TRUE(n->pasteNote->text().contains(QString::number(room))) << n->pasteNote->text().toStdString();
    EXPECT_LE(n->pasteNote->geometry().bottom(), n->textView->geometry().top());
    QTest::keyClick(n->textView, Qt::Key_A);  // the next edit takes the note away
    EXPECT_TRUE(n->pasteNote->isHidden());
}

TEST_F(Notes, UndoneStrokesAreNotSavedAndRedoComesBackOnTop) {
    auto* n = open("C4S1");
    n->drawButtonPressed();
    drag(n, {10, 10}, {50, 50});
    n->undoLastLine();
    EXPECT_EQ(n->strokeCount(), 0);
    EXPECT_EQ(NotesHelperViewController::alphaOf(n->undoButton), 0.5);
    drag(n, {60, 10}, {90, 50});
    n->redoLastLine();
    ASSERT_EQ(n->strokeCount(), 2);
    EXPECT_EQ(n->strokes().last().points.first(), QPointF(10, 10));
    n->undoLastLine();
    n->undoLastLine();
    close();
    EXPECT_FALSE(std::filesystem::exists(NotesHelperViewController::drawingFile("C4S1")));
}

TEST_F(Notes, SummaryListsNotesInMainScreenOrder) {
    settings().setString("text of 4", "C4S1Notes");
    settings().setString("  ", "C2S2Notes");  // spaces count as text
    settings().setString("", "C2S1Notes");    // empty does not
    std::filesystem::create_directories(NotesHelperViewController::drawingFile("C8S1").parent_path());
    for (const char* q : {"C8S1", "C2S2"}) {
        std::FILE* f = std::fopen(NotesHelperViewController::drawingFile(q).c_str(), "w");
        std::fclose(f);
    }
    const auto notes = NotesReporter::getAllNotes();
    ASSERT_EQ(notes.size(), 3);
    EXPECT_EQ(notes[0], (QStringList{"C2S2", "Drawing and Text"}));
    EXPECT_EQ(notes[1], (QStringList{"C8S1", "Drawing"}));
    EXPECT_EQ(notes[2], (QStringList{"C4S1", "text of 4"}));

    auto* summary = new NotesSummaryHelperViewController;
    ohm::ModalPopup* m = ohm::ModalPopup::present(summary, &host, false);
    summary->deleteNote(0);
    EXPECT_EQ(summary->rows().size(), 2);
    EXPECT_EQ(settings().stringForKey("C2S2Notes"), "");
    EXPECT_FALSE(settings().boolForKey("C2S2NotesSwitch"));
    EXPECT_FALSE(std::filesystem::exists(NotesHelperViewController::drawingFile("C2S2")));
    summary->showNotesHelperView(1);
    ASSERT_NE(summary->openNote(), nullptr);
    EXPECT_EQ(summary->openNote()->calcName(), "C4S1");
    QTest::mouseClick(summary->openNote()->exitButton, Qt::LeftButton);
    EXPECT_EQ(summary->openNote(), nullptr);
    m->dismiss(false);
}

// A note opened from the summary, by a click or by a drag across a row,
// closes with its ×, with Escape and with a click outside it.
TEST_F(Notes, NoteOpenedFromTheSummaryCloses) {
    settings().setString("first", "C4S1Notes");
    settings().setString("second", "C2S2Notes");
    enum class Open { Click, Drag };
    enum class Close { Cross, Escape, Outside };
    for (const Open how : {Open::Click, Open::Drag})
        for (const Close way : {Close::Cross, Close::Escape, Close::Outside}) {
            SCOPED_TRACE(int(how) * 10 + int(way));
            auto* summary = new NotesSummaryHelperViewController;
            ohm::ModalPopup* m = ohm::ModalPopup::present(summary, &host, false);
            ohm::test::runFor(100);
            QWidget* rows = summary->tableView->list()->viewport();
            const QPoint first = summary->tableView->rowRect(0).center();
            const QPoint second = summary->tableView->rowRect(1).center();
            if (how == Open::Click) {
                QTest::mouseClick(rows, Qt::LeftButton, {}, first);
            } else {
                QTest::mousePress(rows, Qt::LeftButton, {}, first);
                QTest::mouseMove(rows, (first + second) / 2);
                QTest::mouseMove(rows, second);
                QTest::mouseRelease(rows, Qt::LeftButton, {}, second);
            }
            ohm::test::runFor(400);
            NotesHelperViewController* note = summary->openNote();
            ASSERT_NE(note, nullptr);
            ASSERT_TRUE(note->isVisible());
            EXPECT_EQ(note->calcName(), how == Open::Click ? "C2S2" : "C4S1");
            switch (way) {
            case Close::Cross: QTest::mouseClick(note->exitButton, Qt::LeftButton); break;
            case Close::Escape: {
                QWidget* focus = QApplication::focusWidget();
                QTest::keyClick(focus ? focus : note, Qt::Key_Escape);
                break;
            }
            case Close::Outside: QTest::mouseClick(&host, Qt::LeftButton, {}, QPoint(3, 3)); break;
            }
            ohm::test::runFor(400);
            EXPECT_EQ(summary->openNote(), nullptr);
            for (auto* p : host.findChildren<ohm::Popover*>()) EXPECT_FALSE(p->isVisible());
            EXPECT_TRUE(summary->isVisible());  // only the note closed
            m->dismiss(false);
            ohm::test::runFor(100);
        }
}

// Each row names the tool whose note it is; the note, or what it holds, stands below.
TEST_F(Notes, SummaryRowsNameTheirTool) {
    settings().setString("first line\nsecond", "C4S1Notes");
    settings().setString("both", "C2S2Notes");
    std::filesystem::create_directories(NotesHelperViewController::drawingFile("C2S2").parent_path());
    std::fclose(std::fopen(NotesHelperViewController::drawingFile("C2S2").c_str(), "w"));
    NotesSummaryHelperViewController::setToolTitles(
        [](int g, int n) { return g == 4 ? QString() : QStringLiteral("Tool %1.%2").arg(g).arg(n); });
    auto* summary = new NotesSummaryHelperViewController;
    ohm::ModalPopup* m = ohm::ModalPopup::present(summary, &host, false);
    ASSERT_EQ(summary->tableView->numberOfRows(), 2);
    EXPECT_EQ(summary->tableView->row(0).title, "Tool 2.2");
    EXPECT_EQ(summary->tableView->row(0).subtitle, "Drawing and Text");
    EXPECT_EQ(summary->tableView->row(1).title, "first line\nsecond");  // no title known: the note alone
    NotesSummaryHelperViewController::setToolTitles({});
    m->dismiss(false);
}

// A note's first line stands in the summary without bidirectional controls
// or control characters (NUL, tabs), which a list shows as boxes.
TEST_F(Notes, SummaryShowsNoBidirectionalControls) {
    settings().setString("\u202Eexe.gnp-rlo\nsec\tond\x7f", "C4S1Notes");
    settings().setString(std::string("\u2066\u202Etxt\0.t\x01on\u2069\x1b", 19), "C2S2Notes");
    NotesSummaryHelperViewController::setToolTitles(
        [](int g, int n) { return g == 4 ? QString() : QStringLiteral("Tool %1.%2").arg(g).arg(n); });
    auto* summary = new NotesSummaryHelperViewController;
    ohm::ModalPopup* m = ohm::ModalPopup::present(summary, &host, false);
    ASSERT_EQ(summary->tableView->numberOfRows(), 2);
    EXPECT_EQ(summary->tableView->row(0).subtitle, "txt.ton");
    EXPECT_EQ(summary->tableView->row(1).title, "exe.gnp-rlo\nsecond");
    NotesSummaryHelperViewController::setToolTitles({});
    m->dismiss(false);
}

// The note pane keeps black ink on its light paper in the dark appearance.
TEST_F(Notes, TextPaneReadsInTheDarkAppearance) {
    settings().setBool(true, "UseDarkMode");
    QPalette dark = QApplication::palette();
    const QPalette saved = dark;
    dark.setColor(QPalette::Base, QColor(50, 50, 50));
    dark.setColor(QPalette::Text, Qt::white);
    QApplication::setPalette(dark);
    NotesHelperViewController* n = open();
    QApplication::processEvents();
    QImage shot = n->textView->viewport()->grab().toImage();
    EXPECT_EQ(n->textView->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_GT(qGray(shot.pixel(shot.width() / 2, shot.height() / 2)), 200);  // light paper, not the dark base
    close();
    QApplication::setPalette(saved);
}

struct PickerDelegate : JupPickerHelperViewControllerDelegate {
    QList<int64_t> values;
    int cancels = 0;
    void returnFromJupPickerHelper(JupPickerHelperViewController*, int64_t v) override { values << v; }
    void cancelButtonJupClicked(JupPickerHelperViewController*) override { ++cancels; }
};

TEST_F(Notes, PickerReportsTheChosenRowOrNothing) {
    PickerDelegate d;
    auto* picker = JupPickerHelperViewController::presentOver(&host, "SafetyFactor", "Safety Factor ...", 3, &d, false);
    ASSERT_GT(picker->pickerView->numberOfRows(0), 5);
    EXPECT_EQ(picker->pickerView->selectedRow(0), 3);
    QTest::mouseClick(picker->pickAndCloseButton, Qt::LeftButton);
    ASSERT_EQ(d.values, QList<int64_t>{3});

    QListWidget* wheel = picker->pickerView->wheel(0);
    wheel->scrollToItem(wheel->item(5));
    QTest::mouseClick(wheel->viewport(), Qt::LeftButton, {}, wheel->visualItemRect(wheel->item(5)).center());
    EXPECT_TRUE(wheel->item(5)->font().bold());
    QTest::mouseClick(picker->pickAndCloseButton, Qt::LeftButton);
    EXPECT_EQ(d.values, (QList<int64_t>{3, 5}));
    JupPickerHelperViewController::dismiss(picker, false);

    picker = JupPickerHelperViewController::presentOver(&host, "SafetyFactor", "", 2, &d, false);
    QTest::mouseClick(picker->closeButton, Qt::LeftButton);
    EXPECT_EQ(d.cancels, 1);
    EXPECT_EQ(d.values.size(), 2);
    JupPickerHelperViewController::dismiss(picker, false);
}

TEST(PictureHelpers, ScaleAndFit) {
    auto img = [](int w, int h) {
        QImage i(w, h, QImage::Format_ARGB32);
        i.fill(Qt::red);
        return i;
    };
    struct Scale { QSize in, out; } scales[] = {{{800, 600}, {400, 300}}, {{300, 200}, {300, 200}}, {{600, 800}, {300, 400}}};
    for (const Scale& s : scales) EXPECT_EQ(Resize_Image::scaleImage(img(s.in.width(), s.in.height()), 400).size(), s.out);
    EXPECT_EQ(Resize_Image::fitImage(img(100, 50), {200, 200}, Qt::blue).deviceIndependentSize(), QSizeF(200, 100));
    const QImage boxed = Resize_Image::fitImage(img(100, 50), {200, 40}, Qt::blue);
    EXPECT_EQ(boxed.deviceIndependentSize(), QSizeF(200, 40));
    EXPECT_EQ(boxed.pixelColor(5, 20), QColor(Qt::blue));
    EXPECT_EQ(boxed.pixelColor(100, 20), QColor(Qt::red));
}

}  // namespace

// The text and the drawing are one note: with the pen put away the drawing
// stays in sight under the text, and while drawing the text shows under it.
TEST_F(Notes, TheDrawingAndTheTextShowTogether) {
    auto* n = open();
    n->textView->setPlainText("WWWWWWWWWWWWWWWWWWWW");
    QTest::mouseClick(n->topDrawButton, Qt::LeftButton);
    n->colorButtonPressed(2);  // red
    drag(n, {30, 200}, {220, 200});
    const auto reddish = [](const QImage& img, int y) {
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y).red() - img.pixelColor(x, y).green() > 60) return true;
        return false;
    };
    const auto inked = [](const QImage& img, int rows) {  // dark text pixels near the top
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y).lightness() < 90) return true;
        return false;
    };
    const int top = n->textView->y();
    QImage whole = n->grab().toImage();
    EXPECT_TRUE(inked(whole.copy(0, top, whole.width(), 40), 40)) << "the text is hidden while drawing";
    QTest::mouseClick(n->topDrawButton, Qt::LeftButton);
    ASSERT_FALSE(n->drawingPaneShown());
    whole = n->grab().toImage();
    EXPECT_TRUE(reddish(whole, top + 200)) << "the drawing is hidden with the text shown";
}
