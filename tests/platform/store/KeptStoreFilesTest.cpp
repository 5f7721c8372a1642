#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "ReadOnlyFolder.h"
#include "platform/foundation/Value.h"
#include "platform/store/ObjectStore.h"
#include "platform/store/SettingsStore.h"

using namespace ohm;
namespace fs = std::filesystem;

namespace {

fs::path tempPath(const QTemporaryDir& d) { return fs::path(d.path().toStdString()); }

void writeFile(const fs::path& f, const std::string& bytes) { std::ofstream(f, std::ios::binary) << bytes; }

std::string readFile(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The contents of every kept file whose name starts with `prefix`.
std::multiset<std::string> kept(const fs::path& dir, const std::string& prefix) {
    std::multiset<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm")) out.insert(readFile(e.path()));
    }
    return out;
}

bool mentions(const std::vector<std::string>& notices, const std::string& word) {
    for (const auto& n : notices)
        if (n.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace

// Two unreadable files set aside within one second both stay, byte for byte.
TEST(KeptStoreFiles, UnreadableSettingsNeverOverwriteAKeptOne) {
    QTemporaryDir dir;
    const fs::path file = tempPath(dir) / "settings.sqlite";
    const std::string first(8192, 'a'), second(8192, 'b');
    writeFile(file, first);
    { SettingsStore s(file); }
    fs::remove(file);
    writeFile(file, second);
    SettingsStore s(file);
    EXPECT_EQ(s.takeNotices().size(), 1u);
    EXPECT_EQ(kept(tempPath(dir), "settings.sqlite.unreadable-"), (std::multiset<std::string>{first, second}));
}

// A data folder this process cannot write: both stores show what they hold,
// say once that changes will not be kept, and leave the files as they were.
TEST(KeptStoreFiles, ReadOnlyFolderOpensBothStoresReadOnly) {
    QTemporaryDir dir;
    const fs::path settingsFile = tempPath(dir) / "settings.sqlite";
    const fs::path calcFile = tempPath(dir) / "Ohmquill.sqlite";
    {
        SettingsStore s(settingsFile);
        s.setString("4.7", "C1S1TF_1_dVal");
        s.setString("NO", "showIntroductionAtStartupV10");
        ObjectStore c(calcFile);
        c.insert("kept", "C1S1;TEXTFIELD1;4.7;");
    }
    const std::string settingsBytes = readFile(settingsFile), calcBytes = readFile(calcFile);
    {
        test::ReadOnlyFolder readOnly(tempPath(dir));
        if (!readOnly.holds()) GTEST_SKIP() << "the folder stays writable here";

        SettingsStore s(settingsFile);
        EXPECT_EQ(s.stringForKey("C1S1TF_1_dVal"), "4.7");
        EXPECT_EQ(s.stringForKey("showIntroductionAtStartupV10"), "NO");
        auto notices = s.takeNotices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_TRUE(mentions(notices, "read-only")) << notices[0];
        EXPECT_FALSE(s.setString("5.6", "C1S1TF_1_dVal"));  // not durable, and says so
        EXPECT_EQ(s.stringForKey("C1S1TF_1_dVal"), "5.6");  // kept for this run
        EXPECT_TRUE(s.takeNotices().empty());               // told once

        ObjectStore c(calcFile);
        EXPECT_TRUE(c.isOpen());
        EXPECT_TRUE(c.isReadOnly());
        ASSERT_EQ(c.allRecords().size(), 1u);
        EXPECT_EQ(c.allRecords()[0].savedName, "kept");
        EXPECT_TRUE(mentions(c.takeNotices(), "read-only"));
        EXPECT_FALSE(c.insert("new", "C1S1;"));
        EXPECT_FALSE(c.remove(1));
        EXPECT_FALSE(c.rename(1, "x"));
        EXPECT_FALSE(c.takeNotices().empty());
        EXPECT_EQ(c.allRecords().size(), 1u);
    }
    EXPECT_EQ(readFile(settingsFile), settingsBytes);
    EXPECT_EQ(readFile(calcFile), calcBytes);
    EXPECT_TRUE(kept(tempPath(dir), "settings.sqlite.unreadable-").empty());
    EXPECT_TRUE(kept(tempPath(dir), "Ohmquill.sqlite.damaged-").empty());
    // Writable again: the stores work as before.
    SettingsStore s(settingsFile);
    EXPECT_TRUE(s.takeNotices().empty());
    EXPECT_EQ(s.stringForKey("C1S1TF_1_dVal"), "4.7");
}

// A read-only folder without any store file: nothing to show, nothing created.
TEST(KeptStoreFiles, ReadOnlyEmptyFolderStartsInMemory) {
    QTemporaryDir dir;
    test::ReadOnlyFolder readOnly(tempPath(dir));
    if (!readOnly.holds()) GTEST_SKIP() << "the folder stays writable here";
    SettingsStore s(tempPath(dir) / "settings.sqlite");
    EXPECT_EQ(s.takeNotices().size(), 1u);
    EXPECT_FALSE(s.setString("x", "k"));
    EXPECT_EQ(s.stringForKey("k"), "x");
    ObjectStore c(tempPath(dir) / "Ohmquill.sqlite");
    EXPECT_TRUE(c.allRecords().empty());
    EXPECT_FALSE(c.takeNotices().empty());
    EXPECT_TRUE(fs::is_empty(tempPath(dir)));
}

namespace {

void sql(const fs::path& file, const char* statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

fs::path onlyKept(const fs::path& dir, const std::string& prefix) {
    fs::path found;
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm")) found = e.path(), ++n;
    }
    EXPECT_EQ(n, 1) << prefix;
    return found;
}

std::string columnText(sqlite3_stmt* q, int i) {
    const char* t = reinterpret_cast<const char*>(sqlite3_column_text(q, i));
    return t ? std::string(t, size_t(sqlite3_column_bytes(q, i))) : std::string();
}

// What the kept file still answers when asked for one key.
std::optional<std::string> lookUp(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<std::string> out;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &q, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(q, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(q) == SQLITE_ROW) {
                const void* b = sqlite3_column_blob(q, 0);
                out = std::string(static_cast<const char*>(b), b ? size_t(sqlite3_column_bytes(q, 0)) : 0);
            }
        }
        sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return out;
}

}  // namespace

// A settings file with garbled bytes: before a fresh store starts, every row
// the kept file still answers is taken over, and the notice says how many.
TEST(KeptStoreFiles, DamagedSettingsGiveUpEveryRowThatStillReads) {
    QTemporaryDir source;
    const fs::path sound = tempPath(source) / "settings.sqlite";
    std::vector<std::string> keys;
    {
        SettingsStore s(sound);
        for (int g = 1; g <= 40; ++g)
            for (int f = 1; f <= 11; ++f) {
                keys.push_back("C" + std::to_string(g) + "S1TF_" + std::to_string(f) + "_dVal");
                s.setString(std::to_string(g * 100 + f) + ".47", keys.back());
            }
        keys.push_back("C1S1Notes");
        s.setString(std::string(1500, 'n'), "C1S1Notes");
    }
    sql(sound, "PRAGMA wal_checkpoint(TRUNCATE)");
    const std::string bytes = readFile(sound);
    // The table's leaf pages (index b-tree leaves: the rows).
    std::vector<size_t> leaves;
    for (size_t page = 1; page * 4096 < bytes.size(); ++page)
        if (bytes[page * 4096] == 0x0a) leaves.push_back(page);
    ASSERT_GE(leaves.size(), 3u);

    struct Case {
        const char* name;
        size_t page;  // 512 garbled bytes from its start
    };
    const Case cases[] = {{"first leaf", leaves.front()}, {"a middle leaf", leaves[leaves.size() / 2]},
                          {"last leaf", leaves.back()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const fs::path file = tempPath(dir) / "settings.sqlite";
        std::string damaged = bytes;
        damaged.replace(c.page * 4096, 512, std::string(512, '\xa5'));
        writeFile(file, damaged);

        SettingsStore s(file);
        const auto notices = s.takeNotices();
        ASSERT_EQ(notices.size(), 1u);
        const fs::path kept = onlyKept(tempPath(dir), "settings.sqlite.unreadable-");
        EXPECT_EQ(readFile(kept), damaged);
        size_t answered = 0;
        for (const std::string& key : keys) {
            const auto stored = lookUp(kept, key);
            bool ok = false;
            const Value v = stored ? Value::decode(*stored, &ok) : Value();
            if (!ok) continue;
            ++answered;
            EXPECT_EQ(s.objectForKey(key), v) << key;
        }
        EXPECT_GT(answered, keys.size() / 2);
        EXPECT_LT(answered, keys.size());
        // Nothing else: no row the file lost, no key it never held.
        for (const std::string& key : s.allKeys())
            EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
        EXPECT_NE(notices[0].find(std::to_string(s.allKeys().size()) + " settings were recovered"), std::string::npos)
            << notices[0];
        SettingsStore again(file);  // taken over for good
        EXPECT_TRUE(again.takeNotices().empty());
        EXPECT_EQ(again.allKeys().size(), s.allKeys().size());
    }
}

// A saved-calculations file cut short or with garbled bytes: every record
// the kept file still answers goes into the fresh one, and the notice says how many.
TEST(KeptStoreFiles, DamagedCalculationsGiveUpEveryRecordThatStillReads) {
    QTemporaryDir source;
    const fs::path sound = tempPath(source) / "Ohmquill.sqlite";
    constexpr int kRecords = 3000;
    const auto savedOf = [](int i) { return "C" + std::to_string(i % 40 + 1) + "S1;" + std::to_string(i) + ";4.7;kΩ"; };
    {
        ObjectStore o(sound);
        for (int i = 1; i <= kRecords; ++i) ASSERT_EQ(o.insert("Example " + std::to_string(i), savedOf(i)), i);
    }
    sql(sound, "PRAGMA wal_checkpoint(TRUNCATE)");
    const std::string bytes = readFile(sound);
    std::vector<size_t> leaves;  // the table's leaf pages
    for (size_t page = 1; page * 4096 < bytes.size(); ++page)
        if (bytes[page * 4096] == 0x0d) leaves.push_back(page);
    ASSERT_GE(leaves.size(), 3u);

    struct Case {
        const char* name;
        size_t cutAt;   // the file ends there
        size_t page;    // else 512 garbled bytes from its start
    };
    const Case cases[] = {{"cut in half", bytes.size() / 2, 0},
                          {"first leaf garbled", 0, leaves.front()},
                          {"a middle leaf garbled", 0, leaves[leaves.size() / 2]}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const fs::path file = tempPath(dir) / "Ohmquill.sqlite";
        std::string damaged = c.cutAt ? bytes.substr(0, c.cutAt) : bytes;
        if (!c.cutAt) damaged.replace(c.page * 4096, 512, std::string(512, '\xa5'));
        writeFile(file, damaged);

        ObjectStore o(file);
        const auto notices = o.takeNotices();
        ASSERT_EQ(notices.size(), 1u);
        const fs::path kept = onlyKept(tempPath(dir), "Ohmquill.sqlite.damaged-");
        EXPECT_EQ(readFile(kept), damaged);
        std::map<int64_t, CalcRecord> got;
        for (CalcRecord& r : o.allRecords()) got.emplace(r.identifier, std::move(r));
        // Every record the kept file answers whole when asked for it alone, and
        // nothing else (a page cut in two reads as zeros past the cut).
        for (const auto& [id, r] : got) {
            EXPECT_EQ(r.savedName, "Example " + std::to_string(id));
            EXPECT_EQ(o.savedData(id), savedOf(int(id)));
        }
        size_t answered = 0;
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(kept.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        // Read up to its end although its header says it is longer.
        sqlite3_exec(db, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
        sqlite3_stmt* q = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT savedName, savedData FROM CalcData WHERE id = ?1", -1, &q, nullptr),
                  SQLITE_OK);
        for (int i = 1; i <= kRecords; ++i) {
            sqlite3_bind_int64(q, 1, i);
            const bool whole = sqlite3_step(q) == SQLITE_ROW && columnText(q, 0) == "Example " + std::to_string(i) &&
                               columnText(q, 1) == savedOf(i);
            sqlite3_reset(q);
            if (!whole) continue;
            ++answered;
            EXPECT_TRUE(got.count(i)) << i;
        }
        sqlite3_finalize(q);
        sqlite3_close(db);
        EXPECT_GT(answered, size_t(kRecords / 3));
        EXPECT_LT(answered, size_t(kRecords));
        EXPECT_EQ(got.size(), answered);
        EXPECT_NE(notices[0].find(std::to_string(got.size()) + " calculations were recovered"), std::string::npos)
            << notices[0];
        EXPECT_EQ(o.identifiersOf("C2S1").size(), size_t(std::count_if(got.begin(), got.end(), [](const auto& kv) {
                      return kv.second.identifier % 40 == 1;
                  })));
        ObjectStore again(file);  // taken over for good
        EXPECT_TRUE(again.takeNotices().empty());
        EXPECT_EQ(again.allRecords().size(), got.size());
    }
}

// A database that is not ours stands where a store belongs: it is set aside
// untouched, the notice says so, and a store of ours starts in its place.
TEST(KeptStoreFiles, ForeignDatabasesAreSetAsideNotWrittenInto) {
    struct Case {
        const char* name;
        const char* file;
        const char* schema;
    };
    const Case cases[] = {
        {"settings: a stranger's table", "settings.sqlite", "CREATE TABLE photos (id INTEGER, path TEXT)"},
        {"settings: our table in another layout", "settings.sqlite", "CREATE TABLE settings (name TEXT, v TEXT)"},
        {"calculations: a stranger's table", "Ohmquill.sqlite", "CREATE TABLE photos (id INTEGER, path TEXT)"},
        {"calculations: our table in another layout", "Ohmquill.sqlite",
         "CREATE TABLE CalcData (id INTEGER PRIMARY KEY, payload BLOB)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const fs::path file = tempPath(dir) / c.file;
        sql(file, c.schema);
        const std::string before = readFile(file);
        const bool settings = std::string(c.file) == "settings.sqlite";
        std::vector<std::string> notices;
        if (settings) {
            SettingsStore s(file);
            notices = s.takeNotices();
            EXPECT_TRUE(s.setString("4.7", "C1S1TF_1_dVal"));
        } else {
            ObjectStore o(file);
            notices = o.takeNotices();
            EXPECT_EQ(o.insert("mine", "C1S1;"), 1);
        }
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].find("not one of Ohmquill's"), std::string::npos) << notices[0];
        const fs::path kept = onlyKept(tempPath(dir), std::string(c.file) + (settings ? ".unreadable-" : ".damaged-"));
        EXPECT_EQ(readFile(kept), before);
        EXPECT_NE(notices[0].find(kept.filename().string()), std::string::npos) << notices[0];
        // The next start finds a store of ours.
        if (settings) {
            SettingsStore s(file);
            EXPECT_TRUE(s.takeNotices().empty());
            EXPECT_EQ(s.stringForKey("C1S1TF_1_dVal"), "4.7");
        } else {
            ObjectStore o(file);
            EXPECT_TRUE(o.takeNotices().empty());
            EXPECT_EQ(o.allRecords().size(), 1u);
        }
    }
}

// A read-only store file in a writable folder: the notice names the file.
TEST(KeptStoreFiles, ReadOnlyFileIsNamedNotItsFolder) {
    QTemporaryDir dir;
    const fs::path settingsFile = tempPath(dir) / "settings.sqlite";
    const fs::path calcFile = tempPath(dir) / "Ohmquill.sqlite";
    {
        SettingsStore s(settingsFile);
        s.setString("4.7", "C1S1TF_1_dVal");
        ObjectStore c(calcFile);
        c.insert("kept", "C1S1;");
    }
    // Nothing left in a journal: the files alone hold everything.
    sql(settingsFile, "PRAGMA journal_mode=DELETE");
    sql(calcFile, "PRAGMA journal_mode=DELETE");
    test::ReadOnlyFolder settingsReadOnly(settingsFile), calcReadOnly(calcFile);
    if (!settingsReadOnly.holds()) GTEST_SKIP() << "the file stays writable here";
    SettingsStore s(settingsFile);
    EXPECT_EQ(s.stringForKey("C1S1TF_1_dVal"), "4.7");
    const auto notices = s.takeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("The settings file " + settingsFile.string() + " is read-only"), std::string::npos)
        << notices[0];
    // Told on the write-failure line as long as changes cannot be kept.
    EXPECT_TRUE(s.writeState().failing);
    EXPECT_FALSE(s.setString("5.6", "C1S1TF_1_dVal"));
    EXPECT_EQ(s.unsavedCount(), 1u);
    EXPECT_FALSE(s.retryUnsaved());
    EXPECT_TRUE(s.writeState().failing);
    ObjectStore c(calcFile);
    EXPECT_TRUE(c.isReadOnly());
    const auto calcNotices = c.takeNotices();
    ASSERT_EQ(calcNotices.size(), 1u);
    EXPECT_NE(calcNotices[0].find("their file " + calcFile.string()), std::string::npos) << calcNotices[0];
    EXPECT_EQ(calcNotices[0].find("folder"), std::string::npos) << calcNotices[0];
}

// Changes made while the file was read-only are written once it may be
// written again, and the line saying they cannot be kept goes.
TEST(KeptStoreFiles, ReadOnlyFileTakesTheChangesOnceItMayBeWritten) {
    QTemporaryDir dir;
    const fs::path file = tempPath(dir) / "settings.sqlite";
    {
        SettingsStore s(file);
        s.setString("4.7", "C1S1TF_1_dVal");
    }
    sql(file, "PRAGMA journal_mode=DELETE");
    std::optional<SettingsStore> s;
    {
        test::ReadOnlyFolder readOnly(file);
        if (!readOnly.holds()) GTEST_SKIP() << "the file stays writable here";
        s.emplace(file);
        EXPECT_TRUE(s->writeState().failing);
        EXPECT_FALSE(s->setString("5.6", "C1S1TF_1_dVal"));
        EXPECT_FALSE(s->setString("12", "C1S2TF_1_dVal"));
        EXPECT_EQ(s->unsavedCount(), 2u);
        EXPECT_FALSE(s->retryUnsaved());
    }
    EXPECT_TRUE(s->retryUnsaved());
    EXPECT_FALSE(s->writeState().failing);
    EXPECT_EQ(s->unsavedCount(), 0u);
    s.reset();
    SettingsStore reread(file);
    EXPECT_EQ(reread.stringForKey("C1S1TF_1_dVal"), "5.6");
    EXPECT_EQ(reread.stringForKey("C1S2TF_1_dVal"), "12");
}
