#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

#include "TempDataDir.h"
#include "app/shell/CommandLine.h"
#include "app/shell/StartUp.h"
#include "platform/store/SettingsStore.h"

using namespace ohm;
namespace fs = std::filesystem;

TEST(CommandLine, AnswersHelpAndVersionAndRefusesWrongOptions) {
    struct Case {
        QStringList args;
        bool run;
        int exitCode;
        const char* inOutput;
        const char* inErrors;
    };
    const Case cases[] = {
        {{"--help"}, false, 0, "--data-dir <folder>", ""},
        {{"-h"}, false, 0, "--lang <en|de>", ""},
        {{"--version"}, false, 0, "Ohmquill " OHM_VERSION, ""},
        {{"--frobnicate"}, false, 2, "", "Unknown option 'frobnicate'"},
        {{"--lang"}, false, 2, "", "Missing value after '--lang'"},
        {{"--lang", "fr"}, false, 2, "", "unknown language: fr"},
        {{"--size", "10x10"}, false, 2, "", "bad size"},
        {{"stray"}, false, 2, "", "unexpected argument 'stray'"},
        {{"--idiom", "phone", "--touch", "-platform", "offscreen", "--lang=de"}, true, 0, "", ""},
    };
    for (const Case& c : cases) {
        const CommandLine line = readCommandLine(QStringList{"/some/path/ohmquill"} + c.args);
        const std::string what = c.args.join(' ').toStdString();
        EXPECT_EQ(line.run, c.run) << what;
        EXPECT_EQ(line.exitCode, c.exitCode) << what;
        EXPECT_TRUE(line.output.contains(c.inOutput)) << what << ": " << line.output.toStdString();
        EXPECT_TRUE(line.errors.contains(c.inErrors)) << what << ": " << line.errors.toStdString();
        if (c.exitCode == 2) {
            EXPECT_TRUE(line.errors.contains("--help")) << what;
        }
    }
    const CommandLine run = readCommandLine({"ohmquill", "--idiom", "phone", "--data-dir", "/tmp/x", "--lang", "de"});
    EXPECT_TRUE(run.options.profile.isPhone());
    EXPECT_EQ(run.options.profile.width, 390);
    EXPECT_EQ(run.options.dataDir, "/tmp/x");
    EXPECT_EQ(run.options.language, "de");
    const CommandLine help = readCommandLine({"/some/path/ohmquill", "--help"});
    EXPECT_TRUE(help.output.startsWith("Usage: ohmquill [options]\n")) << help.output.toStdString();
    EXPECT_FALSE(help.output.contains("platform"));  // Qt's own options stay out of the list
}

// The program itself: --help and a wrong option end before a data folder exists.
TEST(CommandLine, ProgramEndsBeforeMakingTheDataFolder) {
    const QByteArray build = qgetenv("OHM_BUILD_DIR");
    if (build.isEmpty()) GTEST_SKIP() << "OHM_BUILD_DIR not set";
    QTemporaryDir dir;
    const QString data = dir.path() + "/data";
    struct Run {
        QStringList args;
        int exitCode;
        const char* stdoutHas;
        const char* stderrHas;
    };
    for (const Run& r : {Run{{"--help"}, 0, "--idiom <phone|pad>", ""}, Run{{"--version"}, 0, "Ohmquill ", ""},
                         Run{{"--no-such-option"}, 2, "", "Unknown option 'no-such-option'"}}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("OHMQUILL_DATA_DIR", data);
        env.remove("QT_QPA_PLATFORM");  // no window system is needed to answer
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        p.setProcessEnvironment(env);
        p.start(QString::fromLocal8Bit(build) + "/ohmquill", r.args);
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), r.exitCode) << err.toStdString();
        EXPECT_TRUE(out.contains(r.stdoutHas)) << out.toStdString();
        EXPECT_TRUE(err.contains(r.stderrHas)) << err.toStdString();
        EXPECT_FALSE(fs::exists(data.toStdString())) << r.args.join(' ').toStdString();
    }
}

// A damaged saved-calculations file is set aside at start-up and the user is told then.
TEST(StartUpNotices, DamagedSavedCalculationsAreToldOnce) {
    test::TempDataDir dir;
    std::ofstream(dir.path() / "Ohmquill.sqlite", std::ios::binary) << std::string(8192, 'z');
    const auto notices = startUpNotices(SettingsStore::standard());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("saved calculations could not be read"), std::string::npos) << notices[0];
    EXPECT_TRUE(startUpNotices(SettingsStore::standard()).empty());
}
