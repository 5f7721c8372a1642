#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <set>

#include "ReadOnlyFolder.h"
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
