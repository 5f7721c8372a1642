// One program per data folder: a second one on the same folder never opens
// its stores, so it cannot write stale values over the first one's.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTimer>
#include <QTemporaryDir>
#include <csignal>
#include <future>
#include <sys/wait.h>
#include <unistd.h>

#include "ReadOnlyFolder.h"
#include "platform/store/DataFolderLock.h"

using namespace ohm;
namespace fs = std::filesystem;

namespace {

fs::path tempPath(const QTemporaryDir& d) { return fs::path(d.path().toStdString()); }

struct ProgramRun {
    int exitCode = -1;
    QString err;
    QString out;
};

// The program on the folder, to its end; the events of this process (the
// holder's socket) keep being served meanwhile.
ProgramRun startProgram(const fs::path& data) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(qEnvironmentVariable("OHM_BUILD_DIR") + "/ohmquill",
            {"--data-dir", QString::fromStdString(data.string()), "--exit-after-show", "--audio", "null"});
    const QDeadlineTimer deadline(60000);  // only against a hung program
    while (p.state() != QProcess::NotRunning && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (p.state() != QProcess::NotRunning) p.kill(), p.waitForFinished();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError()),
            QString::fromLocal8Bit(p.readAllStandardOutput())};
}

}  // namespace

TEST(DataFolderLock, OneHolderPerFolder) {
    QTemporaryDir dir, other;
    {
        DataFolderLock first(tempPath(dir));
        EXPECT_FALSE(first.inUse());
        DataFolderLock second(tempPath(dir));
        EXPECT_TRUE(second.inUse());
        DataFolderLock elsewhere(tempPath(other));
        EXPECT_FALSE(elsewhere.inUse());
    }
    EXPECT_FALSE(DataFolderLock(tempPath(dir)).inUse());  // free again

    // A holder that died (no destructor ran) leaves its lock file: taken over.
    const pid_t pid = fork();
    if (pid == 0) {
        new DataFolderLock(tempPath(dir));
        _exit(0);
    }
    waitpid(pid, nullptr, 0);
    ASSERT_TRUE(fs::exists(DataFolderLock::lockFile(tempPath(dir))));
    EXPECT_FALSE(DataFolderLock(tempPath(dir)).inUse());
}

// The folder removed while the program runs: the lock is taken again on a
// new file, so a later start still finds the folder held.
TEST(DataFolderLock, HeldAgainAfterTheFolderWasRemoved) {
    QTemporaryDir root;
    const fs::path dir = tempPath(root) / "data";
    DataFolderLock holder(dir);
    ASSERT_FALSE(holder.inUse());
    EXPECT_TRUE(holder.holdAgain());  // nothing changed
    fs::remove_all(dir);
    EXPECT_TRUE(holder.holdAgain());
    EXPECT_TRUE(DataFolderLock(dir).inUse());
}

// While the folder was deleted, another program took it, listened in this
// one's place and ended: taking the folder again, this one listens again, so
// a later start raises it.
TEST(DataFolderLock, HolderListensAgainAfterAnotherTookTheFolderAndEnded) {
    QTemporaryDir root;
    const fs::path dir = tempPath(root) / "data";
    DataFolderLock holder(dir);
    int raised = 0;
    holder.onRaiseRequest([&] { ++raised; });
    fs::remove_all(dir);
    {
        DataFolderLock other(dir);
        ASSERT_FALSE(other.inUse());
        other.onRaiseRequest([] {});
        EXPECT_FALSE(holder.holdAgain());  // held by the other
    }
    EXPECT_TRUE(holder.holdAgain());
    // Asked from a thread of its own: this one's events answer it.
    auto asked = std::async(std::launch::async, [&] { return DataFolderLock::askHolderToRaise(dir); });
    while (asked.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_TRUE(asked.get());
    EXPECT_EQ(raised, 1);
}

// A folder where no lock can be made is not "in use": the stores open it read-only.
TEST(DataFolderLock, ReadOnlyFolderIsNotInUse) {
    QTemporaryDir dir;
    test::ReadOnlyFolder readOnly(tempPath(dir));
    if (!readOnly.holds()) GTEST_SKIP() << "the folder stays writable here";
    EXPECT_FALSE(DataFolderLock(tempPath(dir)).inUse());
}

// A second program on the folder asks the first to raise its window and ends;
// when nobody answers it says the folder is in use. It opens no store either way.
TEST(DataFolderLock, SecondProgramRaisesTheFirstOrSaysTheFolderIsInUse) {
    if (qEnvironmentVariable("OHM_BUILD_DIR").isEmpty()) GTEST_SKIP() << "OHM_BUILD_DIR not set";
    // A holder that begins to listen a moment after the second start (both
    // started at the same instant) is still found.
    enum class Holder { Listens, ListensLate, Silent };
    for (Holder h : {Holder::Listens, Holder::ListensLate, Holder::Silent}) {
        const bool answers = h != Holder::Silent;
        SCOPED_TRACE(int(h));
        QTemporaryDir dir;
        DataFolderLock holder(tempPath(dir));
        ASSERT_FALSE(holder.inUse());
        int raised = 0;
        if (h == Holder::Listens) holder.onRaiseRequest([&] { ++raised; });
        if (h == Holder::ListensLate)
            QTimer::singleShot(700, [&] { holder.onRaiseRequest([&] { ++raised; }); });
        const ProgramRun second = startProgram(tempPath(dir));
        EXPECT_EQ(second.exitCode, answers ? 0 : 1) << second.err.toStdString();
        EXPECT_EQ(raised, answers ? 1 : 0);
        if (!answers) {
            EXPECT_TRUE(second.err.contains("is in use by another Ohmquill")) << second.err.toStdString();
        }
        EXPECT_FALSE(fs::exists(tempPath(dir) / "settings.sqlite"));
        EXPECT_FALSE(fs::exists(tempPath(dir) / "Ohmquill.sqlite"));
    }
    // Free: the program starts and stores its settings.
    QTemporaryDir dir;
    const ProgramRun only = startProgram(tempPath(dir));
    EXPECT_EQ(only.exitCode, 0) << only.err.toStdString();
    EXPECT_TRUE(fs::exists(tempPath(dir) / "settings.sqlite"));
}

// The program that runs on a folder (killed at the end), once it listens.
struct RunningProgram {
    QProcess p;
    explicit RunningProgram(const fs::path& data) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.start(qEnvironmentVariable("OHM_BUILD_DIR") + "/ohmquill",
                {"--data-dir", QString::fromStdString(data.string()), "--audio", "null"});
        p.waitForStarted();
        const QDeadlineTimer deadline(60000);  // only against a hung program
        while (!DataFolderLock::askHolderToRaise(data) && !deadline.hasExpired() && p.state() == QProcess::Running) {
        }
    }
    ~RunningProgram() {
        p.kill();
        p.waitForFinished();
    }
    bool runs() { return p.state() == QProcess::Running && !p.waitForFinished(0); }
};

// A first program stopped (or busy) while a second start asks it: the second
// says the folder is in use, and the first, going on, answers a caller that
// is gone without dying of it, and still answers the next one.
TEST(DataFolderLock, LateAnswerToAGoneCallerIsHarmless) {
    if (qEnvironmentVariable("OHM_BUILD_DIR").isEmpty()) GTEST_SKIP() << "OHM_BUILD_DIR not set";
    QTemporaryDir dir;
    RunningProgram first(tempPath(dir));
    ASSERT_TRUE(first.runs()) << first.p.readAllStandardError().toStdString();

    ::kill(pid_t(first.p.processId()), SIGSTOP);
    const ProgramRun second = startProgram(tempPath(dir));
    ::kill(pid_t(first.p.processId()), SIGCONT);
    EXPECT_EQ(second.exitCode, 1) << second.err.toStdString();
    EXPECT_TRUE(second.err.contains("is in use by another Ohmquill")) << second.err.toStdString();
    // Twice: by the second answer the gone caller's request was served too.
    EXPECT_TRUE(DataFolderLock::askHolderToRaise(tempPath(dir)));
    EXPECT_TRUE(DataFolderLock::askHolderToRaise(tempPath(dir)));
    EXPECT_TRUE(first.runs()) << "exit code " << first.p.exitCode();
}

// The folder deleted under a running program: it takes the folder again at
// once, with the channel that raises it and its settings in a fresh file, so
// a later start raises it instead of opening a second program on the folder.
TEST(DataFolderLock, FolderDeletedUnderTheProgramIsTakenAgainAtOnce) {
    if (qEnvironmentVariable("OHM_BUILD_DIR").isEmpty()) GTEST_SKIP() << "OHM_BUILD_DIR not set";
    QTemporaryDir root;
    const fs::path dir = tempPath(root) / "data";
    RunningProgram first(dir);
    ASSERT_TRUE(first.runs()) << first.p.readAllStandardError().toStdString();
    // Once its start has written everything: no later write of its own finds the folder gone.
    const auto empty = [&](const char* name) {
        std::error_code ec;
        return fs::file_size(dir / name, ec) == 0;  // or not there
    };
    const QDeadlineTimer settled(20000);
    while (!(fs::exists(dir / "settings.sqlite-keys") && empty("settings.sqlite-keys") &&
             empty("settings.sqlite-wal")) &&
           !settled.hasExpired())
        ::usleep(2000);
    // Gone at once, as one step: a removal file by file races the program
    // making its lock file again.
    fs::rename(dir, tempPath(root) / "trash");
    fs::remove_all(tempPath(root) / "trash");
    const QDeadlineTimer deadline(20000);  // only against a program that never notices
    while (!(fs::exists(DataFolderLock::lockFile(dir)) && fs::exists(dir / "settings.sqlite")) &&
           !deadline.hasExpired())
        ::usleep(2000);
    ASSERT_TRUE(fs::exists(dir / "settings.sqlite"));

    const ProgramRun second = startProgram(dir);
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_FALSE(second.out.contains("first window shown")) << "a second window opened on the folder";
    EXPECT_TRUE(DataFolderLock::askHolderToRaise(dir));  // the first still answers
    EXPECT_TRUE(first.runs());
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_FALSE(e.path().filename().string().starts_with("settings.sqlite.replaced-")) << e.path();

    // The settings file alone removed: made again at once, not at the next write.
    fs::remove(dir / "settings.sqlite");
    const QDeadlineTimer again(20000);
    while (!fs::exists(dir / "settings.sqlite") && !again.hasExpired()) ::usleep(2000);
    EXPECT_TRUE(fs::exists(dir / "settings.sqlite"));
}
