#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include "FailingDisk.h"
#include "TempDataDir.h"
#include "platform/store/ObjectStore.h"
#include "tests/platform/store/ReadOnlyFolder.h"

namespace {

using ohm::ObjectStore;
namespace fs = std::filesystem;

std::vector<int64_t> ids(const ObjectStore& s) {
    std::vector<int64_t> out;
    for (const auto& r : s.allRecords()) out.push_back(r.identifier);
    return out;
}

void sql(const fs::path& file, const char* statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

std::vector<fs::path> setAside(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (const std::string name = e.path().filename().string();
            name.starts_with("Ohmquill.sqlite.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
            out.push_back(e.path());
    return out;
}

int userVersion(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr);
    const int version = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return version;
}

std::string readFile(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Records whose saved strings begin in every way that matters for the
// calculator they belong to: the text before the first ";".
struct Saved {
    int64_t id;
    const char* name;
    const char* data;
    const char* prefix;
};
const Saved kSaved[] = {
    {1, "plain", "C2S1;TEXTFIELD1;4.7;", "C2S1"},
    {2, "bare", "C2S1", "C2S1"},
    {3, "begins alike", "C2S10;TEXTFIELD1;", "C2S10"},
    {4, "letter case", "c2s1;", "c2s1"},
    {5, "empty first field", ";C2S1;", ""},
    {6, "empty", "", ""},
    {9, "it's «Ω»", "C2S1;x;Ω;", "C2S1"},
    {12, "other", "C3S1;", "C3S1"},
    {13, "wide", "CΩS1;x", "CΩS1"},
};
// What each prefix lists, newest first.
const std::pair<const char*, std::vector<int64_t>> kListed[] = {
    {"C2S1", {9, 2, 1}}, {"C2S10", {3}}, {"c2s1", {4}}, {"", {6, 5}}, {"C2S", {}}, {"CΩS1", {13}}, {"C3S1", {12}},
};
std::chrono::system_clock::time_point savedAt(int64_t id) {
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(1709647629000 + id));
}

// Lists each prefix as kListed says, with names and times and without saved strings.
void expectListed(const ObjectStore& store, const std::vector<int64_t>& removed = {}) {
    for (const auto& [prefix, listed] : kListed) {
        SCOPED_TRACE(prefix);
        std::vector<int64_t> expected;
        for (int64_t id : listed)
            if (std::find(removed.begin(), removed.end(), id) == removed.end()) expected.push_back(id);
        EXPECT_EQ(store.identifiersOf(prefix), expected);
        std::vector<int64_t> got;
        for (const auto& r : store.recordsWithoutDataOf(prefix)) {
            got.push_back(r.identifier);
            const auto saved = std::find_if(std::begin(kSaved), std::end(kSaved),
                                            [&](const Saved& s) { return s.id == r.identifier; });
            ASSERT_NE(saved, std::end(kSaved));
            EXPECT_EQ(r.savedName, saved->name);
            EXPECT_EQ(r.timeStamp, savedAt(r.identifier));
            EXPECT_TRUE(r.savedData.empty());
        }
        EXPECT_EQ(got, expected);
    }
}

// The prefix column of each record, read past the store.
std::vector<std::pair<int64_t, std::string>> prefixColumn(const fs::path& file) {
    std::vector<std::pair<int64_t, std::string>> out;
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT id, prefix FROM CalcData ORDER BY id", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            out.emplace_back(sqlite3_column_int64(st, 0), reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

std::vector<std::pair<int64_t, std::string>> expectedPrefixes(const std::vector<int64_t>& removed = {}) {
    std::vector<std::pair<int64_t, std::string>> out;
    for (const Saved& s : kSaved)
        if (std::find(removed.begin(), removed.end(), s.id) == removed.end()) out.emplace_back(s.id, s.prefix);
    return out;
}

// kSaved as a file of version 2 wrote it: no prefix column.
void writeVersion2(const fs::path& file) {
    sql(file,
        "CREATE TABLE CalcData (id INTEGER PRIMARY KEY NOT NULL, savedName TEXT NOT NULL DEFAULT '',"
        " savedData TEXT NOT NULL DEFAULT '', timeStamp INTEGER NOT NULL DEFAULT 0);"
        "PRAGMA user_version = 2;");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO CalcData VALUES (?1, ?2, ?3, ?4)", -1, &st, nullptr);
    for (const Saved& s : kSaved) {
        sqlite3_bind_int64(st, 1, s.id);
        sqlite3_bind_text(st, 2, s.name, -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 3, s.data, -1, SQLITE_STATIC);
        sqlite3_bind_int64(st, 4, savedAt(s.id).time_since_epoch() / std::chrono::milliseconds(1));
        EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}

void expectAllKept(const ObjectStore& store) {
    const auto all = store.allRecords();
    ASSERT_EQ(all.size(), std::size(kSaved));
    for (size_t i = 0; i < all.size(); ++i) {
        const Saved& s = kSaved[std::size(kSaved) - 1 - i];
        EXPECT_EQ(all[i].identifier, s.id);
        EXPECT_EQ(all[i].savedName, s.name);
        EXPECT_EQ(all[i].savedData, s.data);
        EXPECT_EQ(all[i].timeStamp, savedAt(s.id));
    }
}

class ObjectStoreTest : public ::testing::Test {
protected:
    ohm::test::TempDataDir dir;
    fs::path file() const { return dir.path() / "Ohmquill.sqlite"; }
};

TEST_F(ObjectStoreTest, InsertListRenameDelete) {
    ObjectStore store;
    ASSERT_TRUE(store.isOpen());
    EXPECT_EQ(store.file(), file());
    EXPECT_TRUE(store.allRecords().empty());

    const auto when = std::chrono::system_clock::time_point(std::chrono::milliseconds(1709647629123));
    EXPECT_EQ(store.insert("Example 1", "C2S1;TEXTFIELD1;x;", when), 1);
    EXPECT_EQ(store.insert("it's; \"quoted\" ' OR 1=1 --", "C3S1;", when), 2);
    EXPECT_EQ(store.insert("Beispiel 3", "C2S1;"), 3);
    EXPECT_EQ(ids(store), (std::vector<int64_t>{3, 2, 1}));

    auto records = store.allRecords();
    EXPECT_EQ(records[1].savedName, "it's; \"quoted\" ' OR 1=1 --");
    EXPECT_EQ(records[2].savedData, "C2S1;TEXTFIELD1;x;");
    EXPECT_EQ(records[2].timeStamp, when);

    EXPECT_TRUE(store.rename(2, ""));
    EXPECT_TRUE(store.remove(3));
    EXPECT_TRUE(store.remove(42));  // nothing to delete is no failure
    ObjectStore reopened(file());
    records = reopened.allRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].savedName, "");
    EXPECT_EQ(records[1].savedName, "Example 1");
    EXPECT_TRUE(reopened.takeNotices().empty());
}

TEST_F(ObjectStoreTest, NextIdentifierIsOneAboveTheHighest) {
    ObjectStore store;
    for (int i = 0; i < 5; ++i) store.insert("n", "C1S1;");
    store.remove(3);
    store.remove(4);
    EXPECT_EQ(store.insert("n", "C1S1;"), 6);  // 1, 2, 5 left
    store.remove(6);
    store.remove(5);
    EXPECT_EQ(store.insert("n", "C1S1;"), 3);  // never reserved
}

TEST_F(ObjectStoreTest, ChangesReachEveryStoreOnTheFile) {
    ObjectStore a;
    ObjectStore b(file());
    ObjectStore other(dir.path() / "other.sqlite");
    int seenA = 0, seenB = 0, seenOther = 0;
    auto oa = a.observeChanges([&] { ++seenA; });
    auto ob = b.observeChanges([&] { ++seenB; });
    auto oo = other.observeChanges([&] { ++seenOther; });
    auto id = a.insert("x", "C1S1;");
    EXPECT_EQ(b.allRecords().size(), 1u);
    b.rename(*id, "y");
    a.remove(*id);
    a.remove(*id);  // nothing changed, nothing announced
    EXPECT_EQ(seenA, 3);
    EXPECT_EQ(seenB, 3);
    EXPECT_EQ(seenOther, 0);
    ob.reset();
    a.insert("x", "C1S1;");
    EXPECT_EQ(seenB, 3);
}

TEST_F(ObjectStoreTest, OlderVersionIsMigratedForward) {
    sql(file(),
        "CREATE TABLE CalcData (id INTEGER PRIMARY KEY, savedName TEXT, savedData TEXT, timeStamp REAL);"
        "INSERT INTO CalcData VALUES (4, 'old', 'C2S1;', 1709647629.5);"
        "INSERT INTO CalcData VALUES (7, NULL, 'C3S1;', NULL);"
        "PRAGMA user_version = 1;");
    ObjectStore store;
    ASSERT_TRUE(store.isOpen());
    auto records = store.allRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].identifier, 7);
    EXPECT_EQ(records[0].savedName, "");
    EXPECT_EQ(records[1].savedName, "old");
    EXPECT_EQ(records[1].timeStamp, std::chrono::system_clock::time_point(std::chrono::milliseconds(1709647629500)));
    EXPECT_EQ(store.insert("new", "C2S1;"), 8);

    sqlite3* db = nullptr;
    sqlite3_open(file().string().c_str(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), ObjectStore::schemaVersion);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST_F(ObjectStoreTest, NewerVersionIsLeftUntouched) {
    sql(file(), "CREATE TABLE CalcData (id INTEGER PRIMARY KEY, future BLOB); PRAGMA user_version = 99;");
    const auto size = fs::file_size(file());
    ObjectStore store;
    EXPECT_FALSE(store.isOpen());
    EXPECT_FALSE(store.insert("x", "C1S1;"));
    const auto notices = store.takeNotices();
    ASSERT_GE(notices.size(), 2u);  // opening, then the failed save, which says why
    EXPECT_EQ(notices.back(), "The calculation could not be saved: the saved calculations were written by a newer "
                              "version and are left untouched");
    EXPECT_EQ(fs::file_size(file()), size);
    EXPECT_TRUE(setAside(dir.path()).empty());
}

TEST_F(ObjectStoreTest, DamagedFileIsSetAsideAndAFreshOneStarted) {
    const std::string junk(8192, '\x5a');
    std::ofstream(file(), std::ios::binary) << junk;
    std::vector<std::string> reported;
    ObjectStore store;
    ASSERT_TRUE(store.isOpen());
    EXPECT_EQ(store.takeNotices().size(), 1u);
    EXPECT_TRUE(store.allRecords().empty());
    EXPECT_EQ(store.insert("x", "C1S1;"), 1);

    auto aside = setAside(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream in(aside[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), junk);  // kept, byte for byte
}

// A sound file is checked once per run; a file changed after that check
// is checked again, however the change leaves its size and time.
TEST_F(ObjectStoreTest, DamageAfterACheckedOpenIsFound) {
    enum class Damage { InPlace, ReplacedAlike };
    for (const Damage damage : {Damage::InPlace, Damage::ReplacedAlike}) {
        const fs::path folder = dir.path() / (damage == Damage::InPlace ? "in-place" : "replaced");
        fs::create_directories(folder);
        const fs::path f = folder / "Ohmquill.sqlite";
        {
            ObjectStore store(f);
            for (int i = 0; i < 200; ++i) store.insert("Example " + std::to_string(i), std::string(100, 'x'));
        }
        // Saved a while ago: only then is the check remembered.
        const auto saved = fs::file_time_type::clock::now() - std::chrono::minutes(5);
        fs::last_write_time(f, saved);
        {
            ObjectStore store(f);
            ASSERT_TRUE(store.isOpen());
            ASSERT_TRUE(store.takeNotices().empty());
        }
        ASSERT_EQ(fs::last_write_time(f), saved);  // the check was remembered for this very file
        const std::string junk(512, '\xa5');
        if (damage == Damage::InPlace) {
            std::fstream(f, std::ios::binary | std::ios::in | std::ios::out).seekp(2 * 4096).write(junk.data(), 512);
        } else {
            std::ifstream in(f, std::ios::binary);
            std::string bytes(std::istreambuf_iterator<char>(in), {});
            bytes.replace(2 * 4096, 512, junk);
            const fs::path copy = folder / "copy";
            std::ofstream(copy, std::ios::binary) << bytes;
            fs::last_write_time(copy, saved);
            fs::rename(copy, f);
        }
        ObjectStore store(f);
        EXPECT_TRUE(store.isOpen());
        EXPECT_EQ(store.takeNotices().size(), 1u) << int(damage);
        // The garbled page is the index's: every record still reads, and is taken.
        EXPECT_EQ(store.allRecords().size(), 200u) << int(damage);
        EXPECT_EQ(setAside(folder).size(), 1u) << int(damage);
    }
}

// The whole file is read once, beside the start: not by an opening meanwhile
// or after this process's own writes, again after another program's write,
// and damage the background check finds is set aside by the next opening.
TEST_F(ObjectStoreTest, TheWholeFileIsCheckedBesideTheStartNotInOpenings) {
    const auto fill = [](const fs::path& f) {
        {
            ObjectStore store(f);
            for (int i = 0; i < 200; ++i) store.insert("Example " + std::to_string(i), std::string(100, 'x'));
        }
        fs::last_write_time(f, fs::file_time_type::clock::now() - std::chrono::minutes(5));
    };
    const auto checked = [](const fs::path& f) {
        ObjectStore::checkInBackground(f);
        QThreadPool::globalInstance()->waitForDone();
    };
    std::atomic<int>& checks = ObjectStore::wholeFileChecks();
    const fs::path f = dir.path() / "sound.sqlite";
    fill(f);
    const int before = checks.load();
    checked(f);
    EXPECT_EQ(checks.load(), before + 1);
    {
        ObjectStore store(f);
        ASSERT_TRUE(store.isOpen());
        const auto id = store.insert("new", "C1S1;");
        ASSERT_TRUE(id);
        EXPECT_TRUE(store.rename(*id, "renamed"));
        EXPECT_TRUE(store.remove(1));
    }
    {
        ObjectStore again(f);
        EXPECT_EQ(again.allRecords().size(), 200u);
    }
    EXPECT_EQ(checks.load(), before + 1);  // none on the openings

    sql(f, "UPDATE CalcData SET savedName = 'changed elsewhere' WHERE id = 2");
    {
        ObjectStore store(f);
        EXPECT_TRUE(store.isOpen());
    }
    EXPECT_EQ(checks.load(), before + 2);

    const fs::path g = dir.path() / "damaged.sqlite";
    fill(g);
    const std::string junk(512, '\xa5');
    std::fstream(g, std::ios::binary | std::ios::in | std::ios::out).seekp(2 * 4096).write(junk.data(), 512);
    checked(g);
    ObjectStore store(g);
    EXPECT_TRUE(store.isOpen());
    EXPECT_EQ(store.takeNotices().size(), 1u);
    EXPECT_EQ(store.allRecords().size(), 200u);  // the garbled page is the index's
}

TEST_F(ObjectStoreTest, UnopenablePathIsSetAside) {
    fs::create_directories(file() / "sub");
    ObjectStore store;
    EXPECT_TRUE(store.isOpen());
    EXPECT_EQ(store.insert("x", "C1S1;"), 1);
    auto aside = setAside(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(fs::is_directory(aside[0] / "sub"));
}

TEST_F(ObjectStoreTest, FailedWriteIsReported) {
    ObjectStore store;
    store.insert("x", "C1S1;");
    sql(file(), "INSERT INTO CalcData (id, savedName, savedData, timeStamp) VALUES (9223372036854775807, 'max', 'C1S1;', 0);");
    std::vector<std::string> reported;
    store.setErrorHandler([&](const std::string& m) { reported.push_back(m); });
    EXPECT_FALSE(store.insert("overflow", "C1S1;"));
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_EQ(store.takeNotices().size(), 1u);
    EXPECT_EQ(store.allRecords().size(), 2u);
}

// Saves give each record its calculator's prefix, renames and deletes keep
// them, and every prefix lists its own records.
TEST_F(ObjectStoreTest, EachRecordListsUnderItsPrefix) {
    {
        ObjectStore store;
        int64_t next = 1;
        for (const Saved& s : kSaved) {
            for (; next < s.id; ++next) store.insert("gap", "C2S1;");  // taken out below
            ASSERT_EQ(store.insert(s.name, s.data, savedAt(s.id)), s.id);
            ++next;
        }
        for (int64_t gap : {7, 8, 10, 11}) ASSERT_TRUE(store.remove(gap));
        EXPECT_EQ(prefixColumn(file()), expectedPrefixes());
        expectListed(store);

        ASSERT_TRUE(store.rename(9, "renamed"));
        ASSERT_TRUE(store.rename(9, kSaved[6].name));
        ASSERT_TRUE(store.remove(2));
        EXPECT_EQ(prefixColumn(file()), expectedPrefixes({2}));
        expectListed(store, {2});
        std::vector<int64_t> between;
        for (const auto& r : store.recordsWithoutDataOf("C2S1", 8, 1)) between.push_back(r.identifier);
        EXPECT_EQ(between, (std::vector<int64_t>{1}));
    }
    EXPECT_EQ(userVersion(file()), ObjectStore::schemaVersion);
}

// A list read again over a file unchanged since it was read may be the one
// read before; after any write, this program's or another's (its times put
// back), it is read anew.
TEST_F(ObjectStoreTest, AListReadAgainSeesEveryWrite) {
    const fs::path f = file();
    // As if written minutes ago: a file written just now is never taken as unchanged.
    const auto settle = [&] {
        for (const fs::path& p : {f, fs::path(f.string() + "-wal")})
            if (fs::exists(p)) fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::minutes(5));
    };
    {
        ObjectStore s;
        s.insert("a", "C2S1;1");
        s.insert("b", "C3S1;2");
        s.insert("c", "C2S1;3");
    }
    settle();
    ObjectStore reader;
    EXPECT_EQ(reader.identifiersOf("C2S1"), (std::vector<int64_t>{3, 1}));
    EXPECT_EQ(ObjectStore().identifiersOf("C2S1"), (std::vector<int64_t>{3, 1}));
    EXPECT_EQ(reader.identifiersOf("C3S1"), (std::vector<int64_t>{2}));

    ObjectStore().insert("d", "C2S1;4");
    EXPECT_EQ(reader.identifiersOf("C2S1"), (std::vector<int64_t>{4, 3, 1}));
    settle();
    EXPECT_EQ(reader.identifiersOf("C2S1"), (std::vector<int64_t>{4, 3, 1}));
    ASSERT_TRUE(reader.remove(3));
    EXPECT_EQ(ObjectStore().identifiersOf("C2S1"), (std::vector<int64_t>{4, 1}));

    settle();
    EXPECT_EQ(reader.identifiersOf("C2S1"), (std::vector<int64_t>{4, 1}));
    const fs::path wal = f.string() + "-wal";
    const auto dbTime = fs::last_write_time(f), walTime = fs::last_write_time(wal);
    sql(f, "INSERT INTO CalcData (id, savedName, savedData, timeStamp, prefix) VALUES (9, 'x', 'C2S1;9', 0, 'C2S1')");
    fs::last_write_time(f, dbTime);
    fs::last_write_time(wal, walTime);
    EXPECT_EQ(reader.identifiersOf("C2S1"), (std::vector<int64_t>{9, 4, 1}));
}

// The background check leaves every list of the file known, and this
// program's own writes keep them so: no opening reads the index again until
// another program writes the file.
TEST_F(ObjectStoreTest, ListsKnownAfterTheCheckTakeThisProgramsWrites) {
    const fs::path f = file();
    {
        ObjectStore s(f);
        s.insert("a", "C2S1;1");
        s.insert("b", "C3S1;2");
        s.insert("c", "C2S1;3");
    }
    for (const fs::path& p : {f, fs::path(f.string() + "-wal")})
        if (fs::exists(p)) fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::minutes(5));
    ObjectStore::checkInBackground(f);
    QThreadPool::globalInstance()->waitForDone();
    const int reads = ObjectStore::listReads().load();
    using Ids = std::vector<int64_t>;
    {
        ObjectStore s(f);
        EXPECT_EQ(s.identifiersOf("C2S1"), (Ids{3, 1}));
        EXPECT_EQ(s.identifiersOf("C3S1"), (Ids{2}));
        EXPECT_EQ(s.identifiersOf("C9S9"), Ids{});
        EXPECT_EQ(s.insert("d", "C2S1;4"), 4);
        EXPECT_EQ(s.identifiersOf("C2S1"), (Ids{4, 3, 1}));
        EXPECT_EQ(s.insert("e", "C5S1;"), 5);
        EXPECT_EQ(s.identifiersOf("C5S1"), (Ids{5}));
        ASSERT_TRUE(s.remove(3));
        ASSERT_TRUE(s.rename(1, "renamed"));
        EXPECT_EQ(s.identifiersOf("C2S1"), (Ids{4, 1}));
        EXPECT_EQ(ObjectStore(f).identifiersOf("C3S1"), (Ids{2}));
    }
    // Its closing folded the journal into the file: still known.
    EXPECT_EQ(ObjectStore(f).identifiersOf("C2S1"), (Ids{4, 1}));
    EXPECT_EQ(ObjectStore::listReads().load(), reads);

    sql(f, "INSERT INTO CalcData (id, savedName, savedData, timeStamp, prefix) VALUES (9, 'x', 'C2S1;9', 0, 'C2S1')");
    EXPECT_EQ(ObjectStore(f).identifiersOf("C2S1"), (Ids{9, 4, 1}));
    EXPECT_EQ(ObjectStore(f).identifiersOf("C5S1"), (Ids{5}));
    EXPECT_GT(ObjectStore::listReads().load(), reads);
}

// A long list is read in parts side by side: the same list as one reading,
// every part's first and last id in it, and the whole-file check started
// beside it (which gives way while a list is read) still comes to its end.
TEST_F(ObjectStoreTest, ALongListReadInPartsIsTheWholeList) {
    const fs::path f = file();
    { ObjectStore created(f); }
    constexpr int64_t kLast = 300000;
    // Every seventh another calculator's, every thousandth deleted.
    sql(f, "WITH RECURSIVE n(id) AS (SELECT 5 UNION ALL SELECT id + 1 FROM n WHERE id < 300000)"
           " INSERT INTO CalcData SELECT id, 'n', p || ';', 0, p"
           " FROM (SELECT id, CASE WHEN id % 7 = 3 THEN 'C3S1' ELSE 'C2S1' END AS p FROM n WHERE id % 1000 != 500)");
    // As if written minutes ago: what the check finds of a file written just now is not kept.
    for (const fs::path& p : {f, fs::path(f.string() + "-wal")})
        if (fs::exists(p)) fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::minutes(5));
    const auto listed = [](const char* prefix, int64_t upTo) {
        std::vector<int64_t> out;
        for (int64_t id = upTo; id >= 5; --id)
            if (id % 1000 != 500 && (id % 7 == 3) == (std::string(prefix) == "C3S1")) out.push_back(id);
        return out;
    };
    const int checksBefore = ObjectStore::checksDone().load();
    const int begun = ObjectStore::wholeFileChecks().load();
    ObjectStore::checkInBackground(f);
    // The reads below come while it runs.
    while (ObjectStore::wholeFileChecks().load() == begun) std::this_thread::yield();
    ObjectStore store(f);
    EXPECT_EQ(store.identifiersOf("C2S1"), listed("C2S1", kLast));
    EXPECT_EQ(store.identifiersOf("C3S1"), listed("C3S1", kLast));
    EXPECT_TRUE(store.identifiersOf("C4S1").empty());
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_GE(ObjectStore::checksDone().load(), checksBefore + 1);
    // Stopped by the reads and run again, it found the file sound: no
    // opening checks it.
    const int checks = ObjectStore::wholeFileChecks().load();
    EXPECT_TRUE(ObjectStore(f).isOpen());
    EXPECT_EQ(ObjectStore::wholeFileChecks().load(), checks);
    ASSERT_TRUE(store.remove(kLast));
    ASSERT_TRUE(store.remove(6));
    std::vector<int64_t> without = listed("C2S1", kLast - 1);
    without.erase(std::find(without.begin(), without.end(), 6));
    EXPECT_EQ(store.identifiersOf("C2S1"), without);
}

// A file of the version before the prefix column: migrated on opening, or,
// where it cannot be written, listed as it is.
TEST_F(ObjectStoreTest, FileWithoutPrefixColumnListsTheSame) {
    enum class Place { Writable, ReadOnlyFolder, FullDisk };
    for (const Place place : {Place::Writable, Place::ReadOnlyFolder, Place::FullDisk}) {
        SCOPED_TRACE(int(place));
        const fs::path folder = dir.path() / std::to_string(int(place));
        fs::create_directories(folder);
        const fs::path f = folder / "Ohmquill.sqlite";
        writeVersion2(f);
        const std::string bytes = readFile(f);
        std::optional<ohm::test::ReadOnlyFolder> readOnly;
        std::optional<ohm::test::FailingDisk> disk;
        if (place == Place::ReadOnlyFolder && !readOnly.emplace(folder).holds()) continue;
        if (place == Place::FullDisk) disk.emplace().set(ohm::test::FailingDisk::State::Full);
        {
            ObjectStore store(f);
            EXPECT_EQ(store.isReadOnly(), place != Place::Writable);
            EXPECT_EQ(store.takeNotices().empty(), place == Place::Writable);
            expectAllKept(store);
            expectListed(store);
            if (disk) {
                // Space again: the next save migrates the file first.
                disk->set(ohm::test::FailingDisk::State::Healthy);
                EXPECT_EQ(store.insert("new", "C2S1;", savedAt(14)), 14);
                EXPECT_EQ(store.identifiersOf("C2S1"), (std::vector<int64_t>{14, 9, 2, 1}));
                EXPECT_TRUE(store.remove(14));
            }
        }
        readOnly.reset();
        if (place == Place::ReadOnlyFolder) {
            EXPECT_EQ(readFile(f), bytes);
        } else {
            EXPECT_EQ(userVersion(f), 3);
            EXPECT_EQ(prefixColumn(f), expectedPrefixes());
        }
    }
}

}  // namespace
