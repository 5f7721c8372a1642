#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>

#include "TempDataDir.h"
#include "platform/store/ObjectStore.h"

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
        if (e.path().filename().string().starts_with("Ohmquill.sqlite.damaged-")) out.push_back(e.path());
    return out;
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
    EXPECT_GE(store.takeNotices().size(), 2u);  // opening, then the failed save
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
        EXPECT_TRUE(store.allRecords().empty()) << int(damage);
        EXPECT_EQ(setAside(folder).size(), 1u) << int(damage);
    }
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
    sql(file(), "INSERT INTO CalcData VALUES (9223372036854775807, 'max', 'C1S1;', 0);");
    std::vector<std::string> reported;
    store.setErrorHandler([&](const std::string& m) { reported.push_back(m); });
    EXPECT_FALSE(store.insert("overflow", "C1S1;"));
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_EQ(store.takeNotices().size(), 1u);
    EXPECT_EQ(store.allRecords().size(), 2u);
}

}  // namespace
