#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/foundation/AppState.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "TempDataDir.h"

using namespace ohm;
namespace fs = std::filesystem;

namespace {
fs::path tempPath(const QTemporaryDir& d) { return fs::path(d.path().toStdString()); }
}  // namespace

// What each typed read gives for each stored value.
TEST(SettingsStore, CoercionTable) {
    SettingsStore s;
    struct Row {
        Value stored;
        bool b;
        int64_t i;
        double d;
        std::optional<std::string> text;
    };
    const Row rows[] = {
        {Value(), false, 0, 0.0, std::nullopt},
        {Value(true), true, 1, 1.0, "1"},
        {Value(false), false, 0, 0.0, "0"},
        {Value(42), true, 42, 42.0, "42"},
        {Value(0), false, 0, 0.0, "0"},
        {Value(-2.9), true, -2, -2.9, "-2.9"},
        {Value(4700.0), true, 4700, 4700.0, "4700"},
        {Value(0.25f), true, 0, 0.25, "0.25"},
        {Value("12abc"), true, 12, 12.0, "12abc"},
        {Value("abc"), false, 0, 0.0, "abc"},
        {Value("YES"), true, 0, 0.0, "YES"},
        {Value("NO"), false, 0, 0.0, "NO"},
        {Value("true"), true, 0, 0.0, "true"},
        {Value("0.5"), false, 0, 0.5, "0.5"},
        {Value(""), false, 0, 0.0, ""},
        {Value(Array{Value(1)}), false, 0, 0.0, std::nullopt},
    };
    int n = 0;
    for (const auto& r : rows) {
        std::string key = "k" + std::to_string(n++);
        s.setObject(r.stored, key);
        EXPECT_EQ(s.boolForKey(key), r.b) << key;
        EXPECT_EQ(s.integerForKey(key), r.i) << key;
        EXPECT_DOUBLE_EQ(s.doubleForKey(key), r.d) << key;
        EXPECT_EQ(s.stringForKey(key), r.text) << key;
        EXPECT_EQ(s.hasObject(key), !r.stored.isAbsent()) << key;
    }
}

TEST(SettingsStore, AbsentIsDistinctAndDefaultsAreNotStored) {
    QTemporaryDir dir;
    {
        SettingsStore s(tempPath(dir) / "settings.sqlite");
        s.registerDefaults({{"PreferredESeries", Value("E12")}, {"PreferredESeriesRange", Value(11.0)}});
        EXPECT_EQ(*s.stringForKey("PreferredESeries"), "E12");
        EXPECT_FALSE(s.hasObject("PreferredESeries"));
        s.setString("NO", "KeyBoardCallViaButton");
        EXPECT_TRUE(s.hasObject("KeyBoardCallViaButton"));
        EXPECT_FALSE(s.boolForKey("KeyBoardCallViaButton"));
        EXPECT_FALSE(s.hasObject("SliderInitialCheck"));
        s.setString("E24", "PreferredESeries");
        s.removeObjectForKey("KeyBoardCallViaButton");
    }
    SettingsStore again(tempPath(dir) / "settings.sqlite");
    EXPECT_EQ(*again.stringForKey("PreferredESeries"), "E24");
    EXPECT_FALSE(again.hasObject("PreferredESeriesRange"));
    EXPECT_FALSE(again.hasObject("KeyBoardCallViaButton"));
}

TEST(SettingsStore, ValuesComeBackExactlyAfterReopen) {
    QTemporaryDir dir;
    const double tricky = 0.1 + 0.2;
    const float f = 1.0f / 3.0f;
    {
        SettingsStore s(tempPath(dir) / "settings.sqlite");
        s.setDouble(tricky, "C1S1TF_1_rVal");
        s.setDouble(-0.0, "neg0");
        s.setFloat(f, "NotesBrushSliderValue");
        s.setString("ΩE", "KeyBoardType");
        s.setObject(Array{Value(1), Value(0), Value(Array{Value(2), Value(3)})}, "FavoriteToolsForCalc1");
        s.setObject(Dictionary{{"en", Value("Copper")}, {"de", Value("Kupfer")}}, "dict");
        s.setObject(Data{std::string("\0\x01\xff", 3)}, "data");
        s.setInteger(std::numeric_limits<int64_t>::min(), "min");
    }
    SettingsStore s(tempPath(dir) / "settings.sqlite");
    double back = s.doubleForKey("C1S1TF_1_rVal");
    EXPECT_EQ(std::memcmp(&back, &tricky, sizeof back), 0);
    EXPECT_TRUE(std::signbit(s.doubleForKey("neg0")));
    EXPECT_EQ(s.floatForKey("NotesBrushSliderValue"), f);
    EXPECT_EQ(s.objectForKey("NotesBrushSliderValue").type(), Value::Type::Float);
    EXPECT_EQ(*s.stringForKey("KeyBoardType"), "ΩE");
    auto fav = s.arrayForKey("FavoriteToolsForCalc1");
    ASSERT_TRUE(fav);
    EXPECT_EQ(fav->at(2).array()->at(1).toInteger(), 3);
    EXPECT_EQ(*s.dictionaryForKey("dict")->at("de").toText(), "Kupfer");
    EXPECT_EQ(s.objectForKey("data").data()->bytes, std::string("\0\x01\xff", 3));
    EXPECT_EQ(s.integerForKey("min"), std::numeric_limits<int64_t>::min());
    EXPECT_FALSE(s.arrayForKey("KeyBoardType"));
}

TEST(SettingsStore, BatchWriteCommitsAllTogether) {
    QTemporaryDir dir;
    {
        SettingsStore s(tempPath(dir) / "settings.sqlite");
        BatchWrite outer(s);
        for (int i = 0; i < 500; ++i) s.setInteger(i, "batch" + std::to_string(i));
        BatchWrite inner(s);  // joins the outer transaction
        s.setString("x", "inner");
    }
    SettingsStore s(tempPath(dir) / "settings.sqlite");
    EXPECT_EQ(s.integerForKey("batch499"), 499);
    EXPECT_EQ(*s.stringForKey("inner"), "x");
}

// What a screen's one store update per key press is counted by.
TEST(SettingsStore, CommitsCountTransactionsNotKeys) {
    QTemporaryDir dir;
    SettingsStore s(tempPath(dir) / "settings.sqlite");
    const uint64_t start = s.commits();
    s.setInteger(1, "a");
    EXPECT_EQ(s.commits(), start + 1);
    s.setInteger(1, "a");  // the same value: nothing written
    EXPECT_EQ(s.commits(), start + 1);
    {
        BatchWrite outer(s);
        s.setInteger(2, "a");
        BatchWrite inner(s);
        s.setString("x", "b");
        s.removeObjectForKey("a");
    }
    EXPECT_EQ(s.commits(), start + 2);
    { BatchWrite empty(s); }
    EXPECT_EQ(s.commits(), start + 2);
}

// A child writes and acknowledges each value, then is killed without any
// chance to flush; every acknowledged value must be there afterwards.
TEST(SettingsStore, AcknowledgedWritesSurviveSigkill) {
    QTemporaryDir dir;
    const fs::path file = tempPath(dir) / "settings.sqlite";
    int pipeFd[2];
    ASSERT_EQ(pipe(pipeFd), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(pipeFd[0]);
        SettingsStore s(file);
        for (int i = 0;; ++i) {
            s.setDouble(i * 0.5, "key" + std::to_string(i));
            int32_t ack = i;
            if (write(pipeFd[1], &ack, sizeof ack) != sizeof ack) _exit(1);
        }
    }
    close(pipeFd[1]);
    int32_t last = -1, v = 0;
    while (last < 300 && read(pipeFd[0], &v, sizeof v) == sizeof v) last = v;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(pipeFd[0]);
    ASSERT_GE(last, 300);

    SettingsStore s(file);
    for (int i = 0; i <= last; ++i) {
        ASSERT_TRUE(s.hasObject("key" + std::to_string(i))) << i;
        EXPECT_EQ(s.doubleForKey("key" + std::to_string(i)), i * 0.5);
    }
    EXPECT_TRUE(s.takeNotices().empty());
}

TEST(SettingsStore, CorruptFileIsSetAsideAndFreshStoreStarts) {
    QTemporaryDir dir;
    const fs::path file = tempPath(dir) / "settings.sqlite";
    {
        std::ofstream out(file, std::ios::binary);
        out << std::string(8192, 'x');
    }
    SettingsStore s(file);
    auto notices = s.takeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(s.takeNotices().empty());  // told once
    EXPECT_TRUE(s.setString("ok", "after"));
    int aside = 0;
    for (const auto& e : fs::directory_iterator(tempPath(dir)))
        if (e.path().filename().string().find("settings.sqlite.unreadable-") == 0 &&
            e.path().extension() != ".sqlite-wal" && fs::file_size(e.path()) == 8192)
            ++aside;
    EXPECT_EQ(aside, 1);
    SettingsStore again(file);
    EXPECT_EQ(*again.stringForKey("after"), "ok");
}

// Another process holding the write lock: a value typed is kept in the side
// log (it outlives the program), the flush that cannot write the file is
// reported, and the file takes the value once the lock goes.
TEST(SettingsStore, FailedWriteIsReportedNotFatal) {
    QTemporaryDir dir;
    const fs::path file = tempPath(dir) / "settings.sqlite";
    SettingsStore s(file);
    std::string reported;
    s.setErrorHandler([&](const std::string& m) { reported = m; });
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_TRUE(s.setString("later", "w"));
    EXPECT_FALSE(s.synchronize());
    EXPECT_FALSE(reported.empty());
    EXPECT_EQ(*s.stringForKey("w"), "later");
    EXPECT_TRUE(s.writeState().failing);
    const auto notices = s.takeNotices();
    EXPECT_TRUE(notices.empty()) << notices.front();  // told at once by the handlers, not at the next start
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The same value again is written now: it never reached the file.
    EXPECT_TRUE(s.setString("later", "w"));
    EXPECT_FALSE(s.writeState().failing);
    SettingsStore reread(file);
    EXPECT_EQ(*reread.stringForKey("w"), "later");
}

// A program ended without a word leaves its last writes in the side log: the
// next start reads every whole record in order (a removal too), stops at a
// torn one, puts them into the file and cuts the log.
TEST(SettingsStore, TheSideLogIsReadBackAtTheNextStart) {
    QTemporaryDir dir;
    const fs::path file = tempPath(dir) / "settings.sqlite";
    fs::path log = file;
    log += "-keys";
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        SettingsStore s(file);
        s.setString("old", "a");
        s.setDouble(4.7, "b");
        {
            BatchWrite batch(s);
            s.removeObjectForKey("a");
            s.setString("12", "c");
        }
        _exit(0);  // no destructor: nothing folded
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_GT(fs::file_size(log), 0u);
    {
        std::ofstream torn(log, std::ios::binary | std::ios::app);
        torn << std::string("\x30\0\0\0\x01\x02", 6);  // the start of a record the kill cut off
    }
    {
        SettingsStore s(file);
        EXPECT_FALSE(s.hasObject("a"));
        EXPECT_EQ(s.doubleForKey("b"), 4.7);
        EXPECT_EQ(*s.stringForKey("c"), "12");
        EXPECT_TRUE(s.takeNotices().empty());
        EXPECT_EQ(fs::file_size(log), 0u);
    }
    EXPECT_FALSE(fs::exists(log));  // an empty log is not left behind
    SettingsStore again(file);
    EXPECT_EQ(*again.stringForKey("c"), "12");
    EXPECT_FALSE(again.hasObject("a"));
}

TEST(SettingsStore, ProgramStartsOnCorruptStore) {
    const QByteArray build = qgetenv("OHM_BUILD_DIR");
    if (build.isEmpty()) GTEST_SKIP() << "OHM_BUILD_DIR not set";
    QTemporaryDir dir;
    {
        std::ofstream out(tempPath(dir) / "settings.sqlite", std::ios::binary);
        out << "garbage that is not a database, long enough to be read as a header.............";
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QString::fromLocal8Bit(build) + "/ohmquill",
            {"--data-dir", dir.path(), "--exit-after-show"});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString out = QString::fromUtf8(p.readAll());
    EXPECT_EQ(p.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("first window shown")) << out.toStdString();
    EXPECT_TRUE(out.contains("could not be read")) << out.toStdString();
    EXPECT_TRUE(fs::exists(tempPath(dir) / "settings.sqlite"));
}

TEST(TempDataDir, OpensTheStandardStore) {
    test::TempDataDir d;
    SettingsStore::standard().setInteger(7, "DecimalPointsGlobal");
    d.reopen();
    EXPECT_EQ(SettingsStore::standard().integerForKey("DecimalPointsGlobal"), 7);
}

// Result texts ask for the digits several times a key and get a kept answer:
// it must follow every way the store can change under it.
TEST(AppState, DecimalDigitsFollowEveryChangeOfTheStore) {
    test::TempDataDir d;
    auto store = []() -> SettingsStore& { return SettingsStore::standard(); };
    EXPECT_EQ(AppState::decimalPointsGlobal(), 2);  // unset
    store().setInteger(5, "DecimalPointsGlobal");
    EXPECT_EQ(AppState::decimalPointsGlobal(), 5);
    settings().set(Key::DecimalPointsGlobal, 3);
    EXPECT_EQ(AppState::decimalPointsGlobal(), 3);
    store().removeObjectForKey("DecimalPointsGlobal");
    EXPECT_EQ(AppState::decimalPointsGlobal(), 2);
    store().registerDefaults({{"DecimalPointsGlobal", Value(6)}});
    EXPECT_EQ(AppState::decimalPointsGlobal(), 6);
    store().setInteger(4, "DecimalPointsGlobal");
    EXPECT_EQ(AppState::decimalPointsGlobal(), 4);

    // Another folder's store, holding 8, taking the place of this one.
    QTemporaryDir other;
    { SettingsStore(tempPath(other) / "settings.sqlite").setInteger(8, "DecimalPointsGlobal"); }
    EXPECT_EQ(AppState::decimalPointsGlobal(), 4);
    SettingsStore::openStandard(tempPath(other));
    EXPECT_EQ(AppState::decimalPointsGlobal(), 8);
    SettingsStore::closeStandard();
    EXPECT_EQ(AppState::decimalPointsGlobal(), 2);  // the in-memory store
}
