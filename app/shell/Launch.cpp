#include "app/shell/Launch.h"
#include "app/shell/WindowPlace.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLocale>
#include <QMessageBox>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>

#include "app/hosts/GroupHosts.h"
#include "app/shell/FirstFrame.h"
#include "app/shell/FontWarmUp.h"
#include "platform/ui/PageKit.h"
#include "app/shell/CommandLine.h"
#include "audio/engine/AudioOutput.h"
#include "app/hosts/PhoneGroupMenu.h"
#include "app/hosts/PhoneHosts.h"
#include "app/hosts/CalcHeadings.h"
#include "app/hosts/ToolCatalog.h"
#include "app/hosts/ToolHost.h"
#include "app/library/LibraryScreens.h"
#include "app/shell/GroupPages.h"
#include "core/services/NotesHelperViewController.h"
#include "core/services/NotesSummaryHelperViewController.h"
#include "platform/ui/KeyNavigation.h"
#include "app/shell/WindowKeys.h"
#include "platform/ui/ModalPopup.h"
#include "app/shell/MainScreenParts.h"
#include "app/shell/MainViewController_pad.h"
#include "app/shell/MainViewController_phone.h"
#include "app/shell/MemoryUse.h"
#include "app/shell/NoticeLine.h"
#include "app/shell/ShellState.h"
#include "app/shell/StartUp.h"
#include "app/shell/QuitGuard.h"
#include "app/shell/WriteFailureLine.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/Lang.h"
#include "platform/store/DataFolderLock.h"
#include "platform/store/ObjectStore.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/SharedIcons.h"
#include "platform/ui/StartPictures.h"
#include "platform/foundation/VectorState.h"

namespace ohm {

namespace {
// Shows the first window's timing once it is really on screen.
// With --exit-after-show: says when the window was first shown (from the
// start) and first painted (from the event loop's start), then quits.
class FirstShowWatcher : public QObject {
public:
    FirstShowWatcher(std::chrono::steady_clock::time_point start, bool quit) : start_(start), quit_(quit) {}
    void loopStarts() { loop_ = std::chrono::steady_clock::now(); }
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (!quit_) return false;
        if (e->type() == QEvent::Expose && !shown_) {
            shown_ = true;
            std::printf("first window shown after %.1f ms\n", since(start_));
            std::fflush(stdout);
        } else if (e->type() == QEvent::Paint && !painted_ && obj->isWidgetType()) {
            painted_ = true;
            // Once this paint and its flush are done.
            QTimer::singleShot(0, qApp, [this] {
                std::printf("first paint after exec %.1f ms\n", since(loop_));
                std::fflush(stdout);
                // After the work that waited for the first paint.
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            });
        }
        return QObject::eventFilter(obj, e);
    }

private:
    static double since(std::chrono::steady_clock::time_point t) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
    }
    std::chrono::steady_clock::time_point start_, loop_;
    bool quit_;
    bool shown_ = false;
    bool painted_ = false;
};
// The window keeps its start-up screen filling it.
class RootWindow : public QWidget {
public:
    QWidget* splash = nullptr;
    SettingsStore* store = nullptr;
    DataFolderLock* folderLock = nullptr;

protected:
    void resizeEvent(QResizeEvent*) override {
        // A larger window's picture is made anew: its memory is asked for
        // while the pages are laid out for it (the first step to a larger
        // window otherwise wrote its thousand new pages one by one).
        if (isVisible()) FirstFrame::readyPicture(this);
        if (splash) splash->setGeometry(rect());
    }
    void closeEvent(QCloseEvent* e) override {
        if (store && !QuitGuard::mayClose(this, *store)) return e->ignore();
        e->accept();
    }
    // Back at the front: the folder may have been taken by another program
    // that has gone since, the settings file removed or replaced meanwhile.
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::ActivationChange && isActiveWindow() && store) {
            if (folderLock) folderLock->holdAgain();
            store->checkFile();
        }
        QWidget::changeEvent(e);
    }
};
}  // namespace

namespace {
// Closes the modal popup around a notes page when the page asks to close.
struct PopupCloser : NotesHelperViewControllerDelegate, NotesSummaryHelperViewControllerDelegate {
    static void closeAround(QWidget* page) {
        for (QWidget* w = page; w; w = w->parentWidget())
            if (auto* popup = qobject_cast<ModalPopup*>(w)) {
                popup->dismiss(true);
                return;
            }
    }
    void cancelButtonNotesClicked(NotesHelperViewController* p) override { closeAround(p); }
    void returnFromNotesHelper(NotesHelperViewController* p, const QString&) override { closeAround(p); }
    void cancelButtonNotesSummaryHelperClicked(NotesSummaryHelperViewController* p) override { closeAround(p); }
    void returnFromNotesSummaryHelper(NotesSummaryHelperViewController* p, const QString&) override { closeAround(p); }
};
}  // namespace

int launch(int argc, char** argv, FontSettingsWarmUp& fontSettings) {
    const auto start = std::chrono::steady_clock::now();
    // A peer that went away (a later start that stopped waiting, a closed
    // output pipe) shows as a failed write, never ends the program.
    std::signal(SIGPIPE, SIG_IGN);
    // Answered before any window or data folder exists.
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = readCommandLine(args);
    std::fputs(line.output.toLocal8Bit().constData(), stdout);
    std::fputs(line.errors.toLocal8Bit().constData(), stderr);
    if (!line.run) {
        fontSettings.finish();
        return line.exitCode;
    }
    const LaunchOptions& opts = line.options;
    if (opts.dataDir) Paths::setDataDirectory(*opts.dataDir);
    // What the last start's first frame was made of; its own may be the same.
    // Made of those, it needs no font: the font settings are read after it.
    const bool keptPictures = StartPictures::open(Paths::dataDirectory() / "start-pictures");
    if (!keptPictures) fontSettings.readNow();

    PageKit::paintMovedWidgetsAnew();
    QApplication app(argc, argv);
    FontWarmUp fonts(fontSettings);
    setUpThreadPools();
    setUpPixmapCache();
    clearUpperVectorState();
    QApplication::setApplicationName("Ohmquill");
    audio::chooseBackend(line.audioNull ? audio::Backend::Null : audio::Backend::Device);

    // One program per data folder: a second start brings the first one's
    // window forward, or says the folder is in use, and opens nothing.
    DataFolderLock folderLock(Paths::dataDirectory());
    if (folderLock.inUse()) {
        if (DataFolderLock::askHolderToRaise(Paths::dataDirectory())) return 0;
        if (opts.language) AppState::setLanguageCode(*opts.language);
        const QString text = Lang::text("The data folder %1 is in use by another Ohmquill. Close that one first.",
                                        "Der Datenordner %1 wird von einem anderen Ohmquill benutzt. Bitte zuerst "
                                        "jenes beenden.")
                                 .arg(QString::fromStdString(Paths::dataDirectory().string()));
        std::fprintf(stderr, "ohmquill: %s\n", text.toLocal8Bit().constData());
        if (!opts.exitAfterShow) QMessageBox::warning(nullptr, "Ohmquill", text);
        return 1;
    }
    // Listening at once: a start at the same instant waits for the answer,
    // which comes once the window exists.
    std::function<void()> raiseWindow;
    folderLock.onRaiseRequest([&raiseWindow] {
        if (raiseWindow) raiseWindow();
    });
    SettingsStore& store = SettingsStore::openStandard(Paths::dataDirectory());
    // No group reopens after a restart.
    ohm::Settings(store).set(ohm::Key::SelectedCalculator, 0);
    DeviceProfile::setCurrent(opts.profile);

    StartUpEnvironment env;
    env.localeName = QLocale::system().name().toStdString();
    env.scheme = currentSystemScheme();
    env.macMode = opts.profile.isPad() && opts.profile.macMode;
    env.language = opts.language;
    AppDelegate::initialize(env);
    AppDelegate::applyGlobalLook();
    prefetchGroupIconPictures();
    // The grid's bar buttons, decoded while the grid is built unless the last start kept them.
    SharedIcons::decodeAhead({"burger", "favorites_filled"});
    KeyNavigation::install();

    // The main screens' notes and notes summary; their close buttons close the
    // modal popup that shows them.
    static PopupCloser closer;
    shellScreens().notes = [](const QString& prefix) -> ViewController* {
        auto* notes = new NotesHelperViewController;
        notes->setCalcName(prefix);
        notes->setDelegate(&closer);
        return notes;
    };
    NotesSummaryHelperViewController::setToolTitles([](int group, int subtool1Based) {
        return ToolCatalog::inAppLanguage(ToolCatalog::names(group)).value(subtool1Based - 1);
    });
    shellScreens().notesSummary = []() -> ViewController* {
        auto* summary = new NotesSummaryHelperViewController;
        summary->setDelegate(&closer);
        return summary;
    };

    library::installScreens();

    // The group hosts stand in for the shell's empty title pages.
    GroupPages::setFactory([](int group, bool phone) -> ViewController* {
        if (!phone) return makePadGroupPage(group);
        if (PhoneGroupMenu* menu = makePhoneGroupMenu(group)) return menu;
        return makePhoneToolHost(group);
    });

    // The first frame shows the grid's first page; the other pages follow it.
    Shell::otherPagesAfterFirstFrame() = true;
    RootWindow window;
    window.setWindowTitle("Ohmquill");
    installWindowKeys(&window);
    ViewController* splash = opts.profile.isPad() ? static_cast<ViewController*>(new SplashViewController_pad(&window))
                                                  : new SplashViewController_phone(&window);
    window.splash = splash;
    if (opts.profile.isPad()) {
        window.setMinimumSize(640, 480);
        window.resize(opts.profile.width, opts.profile.height);
        // Where the window was last time, unless this run asks for a size.
        if (!opts.sizeGiven) WindowPlace::restore(window);
        WindowPlace::keep(window);
    } else {
        window.setFixedSize(opts.profile.width, opts.profile.height);
    }
    splash->setGeometry(window.rect());
    splash->loadViewIfNeeded();
    // A failed write is told at once, not at the next start.
    new WriteFailureLine(store, &window);
    window.store = &store;
    window.folderLock = &folderLock;
    QuitGuard::watchSessionEnd(&window, store);
    store.setFileHandler([&window, &folderLock](const std::string& message) {
        // The folder may have gone with its lock: a later start must still find it held.
        folderLock.holdAgain();
        std::fprintf(stderr, "ohmquill: %s\n", message.c_str());
        // Not asked for: it must not take the keys typed into a field meanwhile.
        NoticeLine::tell(&window, QString::fromStdString(message));
    });
    // The folder deleted under the running program: its lock, the channel
    // that raises this window and the settings file are made again at once,
    // so a later start finds this program instead of taking the folder; the
    // settings file removed or replaced alone is seen at once too.
    folderLock.watch([&store] { store.checkFile(); });
    raiseWindow = [&window] {
        window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window.raise();
        window.activateWindow();
    };

    FirstShowWatcher watcher(start, opts.exitAfterShow);
    window.windowHandle();
    // The grid measures its titles as it is built, unless the last start kept them.
    if (!keptPictures) fontSettings.wait();
    // Before what follows the first frame, which measures texts.
    if (keptPictures) FirstFrame::whenPainted(&window, [&fontSettings] { fontSettings.wait(); });
    splash->beginAppearanceTransition(true, false);
    window.show();
    // Its memory handed over while the grid is built.
    FirstFrame::readyPicture(&window);
    splash->endAppearanceTransition();

    // The start's texts are drawn; later ones go to the pool, whose threads end when idle.
    FirstFrame::whenPainted(&window, [&fonts] { fonts.done(); });
    // Tell the user once about a store that had to be set aside or is read-only:
    // after the first frame, which does not need the calculations' store.
    FirstFrame::whenPainted(&window, [&store, &window, quiet = opts.exitAfterShow] {
        // The saved calculations' whole-file check runs beside the start, not in an opening.
        ObjectStore::checkInBackground();
        // A drawing being written when the last program was killed; the folder is ours alone now.
        NotesHelperViewController::settleInterruptedDrawings();
        std::vector<std::string> notices = startUpNotices(store);
        if (!notices.empty() && !quiet) {
            for (const auto& n : notices) NoticeLine::tell(&window, QString::fromStdString(n));
        } else {
            for (const auto& n : notices) std::fprintf(stderr, "ohmquill: %s\n", n.c_str());
        }
    });
    // The start's pictures are composed, its glide over and its late work done by then.
    QTimer::singleShot(500, &app, [] {
        StartPictures::handBackPages();
        handBackStartCode();
        giveBackFreeMemorySoon();
    });
    // Every widget's events: the main screen paints over the window, which then
    // paints nothing itself. Installed last, it sees the first paint first and
    // says so before the work that waits for that paint runs.
    if (opts.exitAfterShow) app.installEventFilter(&watcher);
    watcher.loopStarts();
    const int rc = app.exec();
    // The window is gone: a file replaced under the closing is still told.
    store.setFileHandler([](const std::string& message) { std::fprintf(stderr, "ohmquill: %s\n", message.c_str()); });
    return rc;
}

}  // namespace ohm
