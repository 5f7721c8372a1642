#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

#include <filesystem>
#include <fstream>

#include "FailingDisk.h"
#include "ScreenHarness.h"
#include "TempDataDir.h"
#include "app/shell/QuitGuard.h"
#include "app/shell/WriteFailureLine.h"
#include "platform/ui/Alert.h"
#include "platform/foundation/AppState.h"
#include "platform/store/SettingsStore.h"

using namespace ohm;

// A value typed on a full disk: the line says so at once and stays while the
// disk is full; freed space lets the retry write the value and the line goes.
TEST(WriteFailureLine, ShownAtOnceUntilARetryWrites) {
    test::FailingDisk disk;
    test::TempDataDir dir;
    test::ManualClock clock;
    AppState::setLanguageCode("en");
    SettingsStore& store = SettingsStore::standard();
    QWidget window;
    window.resize(400, 300);
    auto* line = new WriteFailureLine(store, &window);
    EXPECT_TRUE(line->isHidden());

    disk.set(test::FailingDisk::State::Full);
    EXPECT_FALSE(store.setString("5.6", "C1S1TF_1_dVal"));
    EXPECT_FALSE(line->isHidden());
    EXPECT_EQ(line->text(), "Changes cannot be saved: the disk is full. Free some space; Ohmquill keeps trying.");
    EXPECT_EQ(line->geometry().bottom(), window.rect().bottom());
    ScreenTimer::advance(int(WriteFailureLine::kRetrySeconds * 1000) * 3);
    EXPECT_FALSE(line->isHidden());  // still full

    disk.set(test::FailingDisk::State::Healthy);
    ScreenTimer::advance(int(WriteFailureLine::kRetrySeconds * 1000));
    EXPECT_TRUE(line->isHidden());
    EXPECT_EQ(ScreenTimer::activeCount(), 0);  // no retry once written
    delete line;
    dir.reopen();
    EXPECT_EQ(SettingsStore::standard().stringForKey("C1S1TF_1_dVal"), "5.6");
}

// A data folder with a file in its place: the line names it and says what to
// do, never that a retry will get there; in German too.
TEST(WriteFailureLine, NamesADataFolderThatIsNone) {
    test::ManualClock clock;
    QTemporaryDir dir;
    const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "data";
    std::ofstream(folder) << "a file";
    SettingsStore store(folder / "settings.sqlite");
    store.setString("5.6", "C1S1TF_1_dVal");
    QWidget window;
    for (const char* lang : {"en", "de"}) {
        AppState::setLanguageCode(lang);
        WriteFailureLine line(store, &window);
        EXPECT_FALSE(line.isHidden());
        EXPECT_TRUE(line.text().contains(QString::fromStdString(folder.string()))) << lang;
        EXPECT_FALSE(line.text().contains("keeps trying") || line.text().contains("versucht es weiter")) << lang;
        EXPECT_TRUE(line.text().contains(lang[0] == 'e' ? "is a file, not a folder. Nothing can be kept until another "
                                                         "data folder is chosen"
                                                       : "ist eine Datei, kein Ordner. Nichts kann behalten werden"))
            << line.text().toStdString();
    }
    AppState::setLanguageCode("en");
}

namespace {
// A window that closes only when the guard lets it.
struct GuardedWindow : QWidget {
    SettingsStore* store = nullptr;
    int closes = 0;
    void closeEvent(QCloseEvent* e) override {
        if (!QuitGuard::mayClose(this, *store)) return e->ignore();
        ++closes;
        e->accept();
    }
};
}  // namespace

// Quitting while changes cannot be saved asks first; keeping on trying keeps
// the window, quitting says how many changes are lost, and with the disk
// back the last try saves them and the window closes without asking.
TEST(QuitGuard, AsksOnlyWhileChangesCannotBeSaved) {
    test::FailingDisk disk;
    test::TempDataDir dir;
    test::ManualClock clock;
    AppState::setLanguageCode("en");
    SettingsStore& store = SettingsStore::standard();
    GuardedWindow window;
    window.store = &store;
    window.resize(400, 300);
    window.show();
    EXPECT_TRUE(window.close());  // nothing waiting
    window.show();
    window.closes = 0;

    disk.set(test::FailingDisk::State::Full);
    store.setString("5.6", "C1S1TF_1_dVal");
    store.setString("12", "C1S2TF_1_dVal");
    EXPECT_FALSE(window.close());
    auto alerts = window.findChildren<Alert*>();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_NE(alerts[0]->findChild<QLabel*>() , nullptr);
    ASSERT_EQ(alerts[0]->buttonCount(), 2);
    EXPECT_EQ(alerts[0]->button(1)->text(), "Quit and Lose 2 Changes");
    EXPECT_FALSE(window.close());  // asked once
    EXPECT_EQ(window.findChildren<Alert*>().size(), 1);
    alerts[0]->button(0)->click();  // keep trying
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.closes, 0);

    EXPECT_FALSE(window.close());
    alerts = window.findChildren<Alert*>();
    ASSERT_EQ(alerts.size(), 1);
    alerts[0]->button(1)->click();  // quit and lose them
    ScreenTimer::advance(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.closes, 1);
    EXPECT_FALSE(window.isVisible());

    // Space freed: the last try saves, nothing is asked.
    GuardedWindow again;
    again.store = &store;
    again.show();
    store.setString("7", "C1S3TF_1_dVal");
    disk.set(test::FailingDisk::State::Healthy);
    EXPECT_TRUE(again.close());
    EXPECT_TRUE(again.findChildren<Alert*>().isEmpty());
    dir.reopen();
    EXPECT_EQ(SettingsStore::standard().stringForKey("C1S3TF_1_dVal"), "7");
}
