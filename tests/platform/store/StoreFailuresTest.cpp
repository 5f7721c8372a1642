// The stores on a disk that fills up or breaks, and on files that are damaged,
// foreign or empty: nothing typed is lost, nothing sound is set aside, and
// the user is told what happened and where a kept file lies.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sqlite3.h>

#include <fstream>
#include <optional>
#include <iterator>

#include "FailingDisk.h"
#include "ScreenHarness.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/ObjectStore.h"
#include "platform/store/SettingsStore.h"

using namespace ohm;
using test::FailingDisk;
namespace fs = std::filesystem;

namespace {

fs::path tempPath(const QTemporaryDir& d) { return fs::path(d.path().toStdString()); }

std::string readFile(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<fs::path> keptFiles(const fs::path& dir, const std::string& prefix) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm")) out.push_back(e.path());
    }
    return out;
}

std::string joined(const std::vector<std::string>& notices) {
    std::string out;
    for (const auto& n : notices) out += n + "\n";
    return out;
}

}  // namespace

// Values typed while the disk is full stay in memory and reach the file once
// space returns: by the next write that works, by a retry, or after a batch.
TEST(StoreFailures, FullDiskKeepsTypedValuesUntilSpaceReturns) {
    enum class Recovery { NextWrite, Retry, RetryAfterBatch };
    for (Recovery way : {Recovery::NextWrite, Recovery::Retry, Recovery::RetryAfterBatch}) {
        SCOPED_TRACE(int(way));
        QTemporaryDir dir;
        const fs::path file = tempPath(dir) / "settings.sqlite";
        FailingDisk disk;
        SettingsStore s(file);
        std::vector<SettingsStore::WriteState> states;
        s.setWriteStateHandler([&](const SettingsStore::WriteState& w) { states.push_back(w); });
        ASSERT_TRUE(s.setString("4.7", "C1S1TF_1_dVal"));
        ASSERT_TRUE(s.setString("old", "C1S1Notes"));

        disk.set(FailingDisk::State::Full);
        const std::string note(256 * 1024, 'n');
        if (way == Recovery::RetryAfterBatch) {
            BatchWrite batch(s);
            s.setString("5.6", "C1S1TF_1_dVal");
            s.setString(note, "C1S1NotesText");
            s.removeObjectForKey("C1S1Notes");
        } else {
            EXPECT_FALSE(s.setString("5.6", "C1S1TF_1_dVal"));
            EXPECT_FALSE(s.setString(note, "C1S1NotesText"));
            EXPECT_FALSE(s.removeObjectForKey("C1S1Notes"));
        }
        ASSERT_FALSE(states.empty());
        EXPECT_TRUE(states.back().failing);
        EXPECT_TRUE(states.back().diskFull) << states.back().why;
        EXPECT_EQ(s.stringForKey("C1S1TF_1_dVal"), "5.6");  // still shown
        EXPECT_FALSE(s.retryUnsaved());                     // still full
        EXPECT_TRUE(s.writeState().failing);

        disk.set(FailingDisk::State::Healthy);
        if (way == Recovery::NextWrite) EXPECT_TRUE(s.setString("x", "C1S2TF_1_dVal"));
        else EXPECT_TRUE(s.retryUnsaved());
        EXPECT_FALSE(s.writeState().failing);
        EXPECT_FALSE(states.back().failing);

        SettingsStore reread(file);
        EXPECT_EQ(reread.stringForKey("C1S1TF_1_dVal"), "5.6");
        EXPECT_EQ(reread.stringForKey("C1S1NotesText"), note);
        EXPECT_FALSE(reread.hasObject("C1S1Notes"));
        EXPECT_TRUE(reread.takeNotices().empty());
    }
}

// Only a damaged settings file is set aside, and the notice says where it is;
// a sound file on a broken disk or in a read-only state is kept untouched.
TEST(StoreFailures, SettingsStartUpOnDamagedBrokenAndEmptyFiles) {
    struct Case {
        const char* name;
        bool garbage;         // the file is no database
        bool brokenDisk;      // reads and writes fail
        bool emptyFile;       // 0 bytes
        bool otherData;       // the data folder holds more of ours
        bool held;            // the store has held data before (its mark is there)
        bool setAside;
        const char* notice;   // a word the notice holds; empty: no notice
    };
    const Case cases[] = {
        {"damaged", true, false, false, false, true, true, "It was kept as"},
        {"broken disk", false, true, false, false, true, false, "cannot be read"},
        {"empty on first start", false, false, true, false, false, false, ""},
        {"empty beside other data, never held any", false, false, true, true, false, false, ""},
        {"empty after holding settings", false, false, true, false, true, false, "are lost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const fs::path file = tempPath(dir) / "settings.sqlite";
        {
            SettingsStore s(file);
            s.setString("NO", "showIntroductionAtStartupV10");
        }
        if (c.garbage) std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(8192, 'x');
        if (c.emptyFile) std::ofstream(file, std::ios::binary | std::ios::trunc);
        if (c.otherData) std::ofstream(tempPath(dir) / "Ohmquill.sqlite", std::ios::binary) << "records";
        ASSERT_TRUE(fs::exists(tempPath(dir) / "settings.sqlite.held"));
        if (!c.held) fs::remove(tempPath(dir) / "settings.sqlite.held");
        const std::string before = readFile(file);

        std::vector<std::string> notices;
        {
            FailingDisk disk;
            if (c.brokenDisk) disk.set(FailingDisk::State::Broken);
            SettingsStore s(file);
            notices = s.takeNotices();
            if (c.brokenDisk) { EXPECT_FALSE(s.setString("YES", "showIntroductionAtStartupV10")); }  // not durable
        }
        if (*c.notice) {
            ASSERT_EQ(notices.size(), 1u) << joined(notices);
            EXPECT_NE(notices[0].find(c.notice), std::string::npos) << notices[0];
        } else {
            EXPECT_TRUE(notices.empty()) << joined(notices);
        }
        const auto kept = keptFiles(tempPath(dir), "settings.sqlite.unreadable-");
        ASSERT_EQ(kept.size(), c.setAside ? 1u : 0u);
        if (c.setAside) {
            EXPECT_EQ(readFile(kept[0]), before);
            EXPECT_NE(notices[0].find(kept[0].filename().string()), std::string::npos) << notices[0];
            EXPECT_NE(notices[0].find(tempPath(dir).string()), std::string::npos) << notices[0];
        }
        if (c.brokenDisk) {
            // The disk mended, the settings are all there.
            SettingsStore s(file);
            EXPECT_TRUE(s.takeNotices().empty());
            EXPECT_EQ(s.stringForKey("showIntroductionAtStartupV10"), "NO");
        }
    }
}

// The saved calculations: a file with a foreign table is set aside like a
// damaged one, a sound file on a broken disk is left alone, an empty one
// beside other data is reported lost.
TEST(StoreFailures, CalculationsStartUpOnForeignBrokenAndEmptyFiles) {
    QTemporaryDir dir;
    const fs::path file = tempPath(dir) / "Ohmquill.sqlite";
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        sqlite3_exec(db, "CREATE TABLE CalcData (id INTEGER PRIMARY KEY, payload BLOB); PRAGMA user_version = 2;",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    const std::string foreign = readFile(file);
    {
        ObjectStore store(file);
        ASSERT_TRUE(store.isOpen());
        const auto notices = store.takeNotices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(store.insert("kept", "C1S1;TEXTFIELD1;4.7;"), 1);
        const auto kept = keptFiles(tempPath(dir), "Ohmquill.sqlite.damaged-");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(readFile(kept[0]), foreign);
        EXPECT_NE(notices[0].find(kept[0].filename().string()), std::string::npos) << notices[0];
    }
    {
        FailingDisk disk;
        disk.set(FailingDisk::State::Broken);
        ObjectStore store(file);
        EXPECT_FALSE(store.takeNotices().empty());
        EXPECT_FALSE(store.insert("lost", "C1S1;"));
    }
    EXPECT_EQ(keptFiles(tempPath(dir), "Ohmquill.sqlite.damaged-").size(), 1u);  // none more
    {
        ObjectStore store(file);
        EXPECT_TRUE(store.takeNotices().empty());
        ASSERT_EQ(store.allRecords().size(), 1u);
        EXPECT_EQ(store.allRecords()[0].savedName, "kept");
    }
    // Empty: a loss only where a calculation was saved before, not merely
    // beside a settings file.
    for (bool saved : {false, true}) {
        QTemporaryDir other;
        const fs::path calcs = tempPath(other) / "Ohmquill.sqlite";
        SettingsStore(tempPath(other) / "settings.sqlite").setString("NO", "k");
        if (saved) ObjectStore(calcs).insert("kept", "C1S1;");
        else ObjectStore{calcs};
        std::ofstream(calcs, std::ios::binary | std::ios::trunc);
        ObjectStore store(calcs);
        EXPECT_TRUE(store.isOpen());
        const auto notices = store.takeNotices();
        ASSERT_EQ(notices.size(), saved ? 1u : 0u) << saved;
        if (saved) { EXPECT_NE(notices[0].find("are lost"), std::string::npos) << notices[0]; }
    }
}

// The first start on a new folder with the disk full: both stores say so, the
// red line's state is set from the start, no empty file is left behind, and
// everything typed reaches the disk once space returns (by a retry, by the
// next write, or when the program quits), and the next start tells no loss.
TEST(StoreFailures, FullDiskAtTheFirstStartKeepsTryingAndWritesEverything) {
    enum class Recovery { Retry, NextWrite, Quit };
    for (Recovery way : {Recovery::Retry, Recovery::NextWrite, Recovery::Quit}) {
        SCOPED_TRACE(int(way));
        QTemporaryDir dir;
        const fs::path file = tempPath(dir) / "settings.sqlite";
        const fs::path calcs = tempPath(dir) / "Ohmquill.sqlite";
        FailingDisk disk;
        disk.set(FailingDisk::State::Full);
        {
            SettingsStore s(file);
            const auto notices = s.takeNotices();
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_NE(notices[0].find("the disk is full"), std::string::npos) << notices[0];
            EXPECT_TRUE(s.writeState().failing);
            EXPECT_TRUE(s.writeState().diskFull) << s.writeState().why;
            EXPECT_FALSE(s.setString("4.7", "C1S1TF_1_dVal"));
            {
                BatchWrite batch(s);
                s.setString("10", "C1S1TF_2_dVal");
                s.setString("2.2", "C1S1TF_3_dVal");
            }
            EXPECT_FALSE(s.setString("my note", "C1S1Notes"));
            EXPECT_FALSE(s.retryUnsaved());
            EXPECT_EQ(s.stringForKey("C1S1Notes"), "my note");

            ObjectStore c(calcs);
            const auto calcNotices = c.takeNotices();
            ASSERT_EQ(calcNotices.size(), 1u);
            EXPECT_NE(calcNotices[0].find("the disk is full"), std::string::npos) << calcNotices[0];
            EXPECT_FALSE(c.insert("full", "C1S1;"));
            const auto failed = c.takeNotices();
            ASSERT_EQ(failed.size(), 1u);
            EXPECT_NE(failed[0].find("the disk is full"), std::string::npos) << failed[0];
            EXPECT_TRUE(fs::is_empty(tempPath(dir)));  // nothing half-made left behind

            disk.set(FailingDisk::State::Healthy);
            if (way == Recovery::Retry) { EXPECT_TRUE(s.retryUnsaved()); }
            if (way == Recovery::NextWrite) { EXPECT_TRUE(s.setString("x", "C1S2TF_1_dVal")); }
            if (way != Recovery::Quit) { EXPECT_FALSE(s.writeState().failing); }
            EXPECT_EQ(c.insert("saved", "C1S1;TEXTFIELD1;4.7;"), 1);
        }
        SettingsStore s(file);
        EXPECT_TRUE(s.takeNotices().empty());
        EXPECT_EQ(s.stringForKey("C1S1TF_1_dVal"), "4.7");
        EXPECT_EQ(s.stringForKey("C1S1TF_2_dVal"), "10");
        EXPECT_EQ(s.stringForKey("C1S1TF_3_dVal"), "2.2");
        EXPECT_EQ(s.stringForKey("C1S1Notes"), "my note");
        ObjectStore c(calcs);
        EXPECT_TRUE(c.takeNotices().empty());
        ASSERT_EQ(c.allRecords().size(), 1u);
    }
}

// A store that was open when the disk filled names the full disk.
TEST(StoreFailures, CalculationsOnAFullDiskNameIt) {
    QTemporaryDir dir;
    FailingDisk disk;
    ObjectStore c(tempPath(dir) / "Ohmquill.sqlite");
    ASSERT_EQ(c.insert("first", "C1S1;"), 1);
    disk.set(FailingDisk::State::Full);
    EXPECT_FALSE(c.insert("second", std::string(64 * 1024, 'x')));
    const auto notices = c.takeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("the disk is full"), std::string::npos) << notices[0];
    disk.set(FailingDisk::State::Healthy);
    EXPECT_EQ(c.insert("second", "C1S1;"), 2);
}

// Every key press adds a page to the journal: once typing pauses it is folded
// into the file and cut back, and it stays bounded while typing goes on.
TEST(StoreFailures, JournalIsCheckpointedWhenTypingPauses) {
    test::ManualClock clock;
    QTemporaryDir dir;
    const fs::path file = tempPath(dir) / "settings.sqlite";
    // What is written but not yet in the file: the side log and SQLite's journal.
    const auto journal = [&] {
        uintmax_t n = 0;
        for (const char* side : {"-keys", "-wal"}) {
            fs::path p = file;
            p += side;
            std::error_code ec;
            const uintmax_t size = fs::file_size(p, ec);
            if (!ec) n += size;
        }
        return n;
    };
    SettingsStore s(file);
    const uintmax_t empty = journal();
    for (int i = 0; i < 40; ++i) s.setString(std::to_string(i), "C1S1TF_1_dVal");
    EXPECT_GT(journal(), empty);
    ScreenTimer::advance(int(SettingsStore::checkpointPauseSeconds() * 1000) - 100);
    EXPECT_GT(journal(), empty);  // still typing
    ScreenTimer::advance(100);
    EXPECT_EQ(journal(), 0u);
    EXPECT_EQ(SettingsStore(file).stringForKey("C1S1TF_1_dVal"), "39");
    EXPECT_EQ(ScreenTimer::activeCount(), 0);  // the store's timer is no screen's

    // Typing without a pause: the journal never grows past its bound.
    uintmax_t largest = 0;
    for (int i = 0; i < 6000; ++i) {  // unbounded, the journal would pass 20 MiB
        s.setString(std::to_string(i) + std::string(4000, 'x'), "C1S1TF_" + std::to_string(i % 7) + "_dVal");
        largest = std::max(largest, journal());
    }
    EXPECT_LT(largest, 11u * 1024 * 1024);

    // A key's writes go in one batch: its commit waits for the pause as a single write does.
    ScreenTimer::advance(int(SettingsStore::checkpointPauseSeconds() * 1000));
    ASSERT_EQ(journal(), 0u);
    {
        BatchWrite batch(s);
        s.setString("a", "C1S1TF_1_dVal");
        s.setString("b", "C1S1TF_2_dVal");
    }
    EXPECT_GT(journal(), 0u);
    ScreenTimer::advance(int(SettingsStore::checkpointPauseSeconds() * 1000));
    EXPECT_EQ(journal(), 0u);

    // The pause is counted from the last write, not the first.
    const int pauseMs = int(SettingsStore::checkpointPauseSeconds() * 1000);
    s.setString("c", "C1S1TF_1_dVal");
    ScreenTimer::advance(pauseMs - 100);
    s.setString("d", "C1S1TF_1_dVal");
    ScreenTimer::advance(200);
    EXPECT_GT(journal(), 0u);
    ScreenTimer::advance(pauseMs - 200);
    EXPECT_EQ(journal(), 0u);
    EXPECT_EQ(SettingsStore(file).stringForKey("C1S1TF_1_dVal"), "d");
}

// The file removed (with its folder) or another copy put in its place while
// the store is open: the next write, a check when the window comes to the
// front, or closing the store makes a fresh file with every value held, keeps
// the copy put there aside and tells what happened.
TEST(StoreFailures, FileRemovedOrReplacedWhileOpenGetsEveryValueBack) {
    enum class Change { FolderRemoved, CopiedOver, MovedOver };
    enum class Noticed { NextWrite, Check, Close };
    for (Change change : {Change::FolderRemoved, Change::CopiedOver, Change::MovedOver})
        for (Noticed noticed : {Noticed::NextWrite, Noticed::Check, Noticed::Close}) {
            SCOPED_TRACE(int(change) * 10 + int(noticed));
            QTemporaryDir root;
            const fs::path dir = tempPath(root) / "data";
            const fs::path file = dir / "settings.sqlite";
            const fs::path older = tempPath(root) / "older.sqlite";
            std::vector<std::string> told;
            {
                SettingsStore s(file);
                s.setFileHandler([&](const std::string& m) { told.push_back(m); });
                ASSERT_TRUE(s.setString("old", "C1S1TF_1_dVal"));
                {
                    SettingsStore copy(older);
                    copy.setString("old", "C1S1TF_1_dVal");
                    copy.setString("gone", "C2S1TF_1_dVal");
                }
                ASSERT_TRUE(s.setString("4.7", "C1S1TF_1_dVal"));
                ASSERT_TRUE(s.setString("12", "C1S2TF_1_dVal"));
                EXPECT_FALSE(s.checkFile());  // nothing changed yet
                std::error_code ec;
                if (change == Change::FolderRemoved) fs::remove_all(dir, ec);
                else if (change == Change::CopiedOver)
                    fs::copy_file(older, file, fs::copy_options::overwrite_existing, ec);
                else fs::rename(older, file, ec);
                ASSERT_FALSE(ec) << ec.message();
                if (noticed == Noticed::NextWrite) {
                    EXPECT_TRUE(s.setString("3", "C1S3TF_1_dVal"));
                }
                if (noticed == Noticed::Check) {
                    EXPECT_TRUE(s.checkFile());
                }
                if (noticed != Noticed::Close) {
                    ASSERT_EQ(told.size(), 1u);
                    EXPECT_NE(told[0].find(change == Change::FolderRemoved ? "was removed" : "was replaced"),
                              std::string::npos)
                        << told[0];
                    EXPECT_EQ(s.unsavedCount(), 0u);
                    EXPECT_FALSE(s.writeState().failing);
                    EXPECT_TRUE(s.setString("5", "C1S4TF_1_dVal"));  // the fresh file takes writes
                    EXPECT_FALSE(s.checkFile());
                }
            }
            SettingsStore reread(file);
            EXPECT_EQ(reread.stringForKey("C1S1TF_1_dVal"), "4.7");
            EXPECT_EQ(reread.stringForKey("C1S2TF_1_dVal"), "12");
            EXPECT_FALSE(reread.hasObject("C2S1TF_1_dVal"));  // only what was held
            if (noticed == Noticed::NextWrite) {
                EXPECT_EQ(reread.stringForKey("C1S3TF_1_dVal"), "3");
            }
            if (noticed != Noticed::Close) {
                EXPECT_EQ(reread.stringForKey("C1S4TF_1_dVal"), "5");
            }
            EXPECT_EQ(keptFiles(dir, "settings.sqlite.replaced-").size(), change == Change::FolderRemoved ? 0u : 1u);
        }
}

// Another file moved over the settings file while closing writes the last
// values: the closing still sees it, keeps it aside whole and puts every
// value into a fresh file.
TEST(StoreFailures, FileReplacedDuringTheLastWriteAtClosingIsSeen) {
    QTemporaryDir root;
    const fs::path file = tempPath(root) / "settings.sqlite";
    const fs::path older = tempPath(root) / "older.sqlite";
    {
        SettingsStore copy(older);
        copy.setString("old", "C1S1TF_1_dVal");
    }
    {
        test::FailingDisk disk;
        std::optional<SettingsStore> s(std::in_place, file);
        ASSERT_TRUE(s->setString("4.7", "C1S1TF_1_dVal"));
        ASSERT_TRUE(s->setString("12", "C1S2TF_1_dVal"));
        bool moved = false;
        disk.onWrite([&](const std::string& name) {
            if (moved || !name.ends_with("settings.sqlite-wal")) return;
            moved = true;
            std::error_code ec;
            fs::rename(older, file, ec);
            EXPECT_FALSE(ec) << ec.message();
        });
        s.reset();  // closing: its last write moves the other file over
        EXPECT_TRUE(moved);
    }
    SettingsStore reread(file);
    EXPECT_EQ(reread.stringForKey("C1S1TF_1_dVal"), "4.7");
    EXPECT_EQ(reread.stringForKey("C1S2TF_1_dVal"), "12");
    const auto kept = keptFiles(tempPath(root), "settings.sqlite.replaced-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(SettingsStore(kept[0]).stringForKey("C1S1TF_1_dVal"), "old");
}

// A settings file another program holds locked: the store opens at once
// without it (the window must not wait), says so, keeps what is typed and
// reads the file with the first retry after the lock goes, the typed values
// over it.
TEST(StoreFailures, LockedFileAtStartIsReadOnceTheLockGoes) {
    QTemporaryDir dir;
    const fs::path file = tempPath(dir) / "settings.sqlite";
    {
        SettingsStore s(file);
        s.setString("4.7", "C1S1TF_1_dVal");
        s.setString("12", "C1S2TF_1_dVal");
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    std::optional<SettingsStore> s(std::in_place, file);
    EXPECT_TRUE(s->writeState().failing);
    EXPECT_NE(joined(s->takeNotices()).find("locked"), std::string::npos);
    EXPECT_FALSE(s->setString("5.6", "C1S1TF_1_dVal"));
    EXPECT_FALSE(s->retryUnsaved());

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(s->retryUnsaved());
    EXPECT_FALSE(s->writeState().failing);
    EXPECT_EQ(s->stringForKey("C1S1TF_1_dVal"), "5.6");
    EXPECT_EQ(s->stringForKey("C1S2TF_1_dVal"), "12");
    s.reset();
    SettingsStore reread(file);
    EXPECT_EQ(reread.stringForKey("C1S1TF_1_dVal"), "5.6");
    EXPECT_EQ(reread.stringForKey("C1S2TF_1_dVal"), "12");
}

// A data folder that can never be one (a file in its place, a link to
// nothing, a link loop) is named for what it is: no retry can keep anything
// there, and the values stay in memory.
TEST(StoreFailures, DataFolderThatCannotBeOneSaysWhatItIs) {
    struct Case {
        const char* name;
        SettingsStore::FolderFault fault;
        const char* said;
    };
    for (const Case c : {Case{"file", SettingsStore::FolderFault::File, "is a file, not a folder"},
                         Case{"dangling", SettingsStore::FolderFault::DanglingLink, "is a link to something that does not exist"},
                         Case{"loop", SettingsStore::FolderFault::LinkLoop, "is a link that leads back to itself"}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const fs::path folder = tempPath(dir) / "data";
        const std::string name = c.name;
        if (name == "file") std::ofstream(folder) << "not a folder";
        if (name == "dangling") fs::create_symlink(tempPath(dir) / "gone", folder);
        if (name == "loop") fs::create_symlink(folder, folder);
        EXPECT_EQ(SettingsStore::folderFault(folder), c.fault);
        SettingsStore s(folder / "settings.sqlite");
        s.setString("kept in memory", "k");
        EXPECT_EQ(*s.stringForKey("k"), "kept in memory");
        EXPECT_TRUE(s.writeState().failing);
        EXPECT_EQ(s.writeState().folderFault, c.fault);
        EXPECT_EQ(s.writeState().folder, folder.string());
        const auto notices = s.takeNotices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].find(folder.string() + " " + c.said), std::string::npos) << notices[0];
        EXPECT_NE(notices[0].find("another data folder"), std::string::npos) << notices[0];
    }
    // A folder not made yet, or a link to one, is no fault.
    QTemporaryDir dir;
    EXPECT_EQ(SettingsStore::folderFault(tempPath(dir) / "later"), SettingsStore::FolderFault::None);
    fs::create_symlink(tempPath(dir), tempPath(dir) / "link");
    EXPECT_EQ(SettingsStore::folderFault(tempPath(dir) / "link"), SettingsStore::FolderFault::None);
}
