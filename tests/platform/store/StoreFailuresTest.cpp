// The stores on a disk that fills up or breaks, and on files that are damaged,
// foreign or empty: nothing typed is lost, nothing sound is set aside, and
// the user is told what happened and where a kept file lies.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <iterator>

#include "FailingDisk.h"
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
        bool setAside;
        const char* notice;   // a word the notice holds; empty: no notice
    };
    const Case cases[] = {
        {"damaged", true, false, false, false, true, "It was kept as"},
        {"broken disk", false, true, false, false, false, "cannot be read"},
        {"empty on first start", false, false, true, false, false, ""},
        {"empty beside other data", false, false, true, true, false, "are lost"},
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
        const std::string before = readFile(file);

        std::vector<std::string> notices;
        {
            FailingDisk disk;
            if (c.brokenDisk) disk.set(FailingDisk::State::Broken);
            SettingsStore s(file);
            notices = s.takeNotices();
            if (c.brokenDisk) EXPECT_FALSE(s.setString("YES", "showIntroductionAtStartupV10"));  // not durable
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
    // Empty: unremarkable alone, a loss beside a settings file.
    for (bool besideSettings : {false, true}) {
        QTemporaryDir other;
        if (besideSettings) SettingsStore(tempPath(other) / "settings.sqlite").setString("NO", "k");
        std::ofstream(tempPath(other) / "Ohmquill.sqlite", std::ios::binary);
        ObjectStore store(tempPath(other) / "Ohmquill.sqlite");
        EXPECT_TRUE(store.isOpen());
        EXPECT_EQ(store.takeNotices().size(), besideSettings ? 1u : 0u) << besideSettings;
    }
}
