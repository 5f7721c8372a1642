// Page services: opening the saved-calculations list over 5,000 and 50,000 records
// (and shown in Edit mode), a long list (50,000 and 200,000 rows) opened and
// scrolled to its end, its last row deleted and renamed there,
// the global series rewrite over every stored input, one saved string
// written and read back, and a megabyte of mixed scripts pasted into a note.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QTextEdit>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <thread>
#include <unistd.h>

#include "core/services/ApplyGlobalSetting.h"
#include "core/services/FMHelperViewController.h"
#include "core/services/ManageStorageString.h"
#include "core/services/NotesHelperViewController.h"
#include "core/services/RetrieveStorageString.h"
#include "core/services/ToolHasSubtools.h"
#include "platform/foundation/Paths.h"
#include "platform/store/ObjectStore.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Alert.h"
#include "platform/ui/TableView.h"

namespace {

struct DataDir {
    QTemporaryDir dir;
    DataDir() {
        ohm::Paths::setDataDirectory(dir.path().toStdString());
        ohm::SettingsStore::openStandard(dir.path().toStdString());
    }
    ~DataDir() { ohm::SettingsStore::closeStandard(); }
};

std::string snapshot(const std::string& prefix) {
    std::string s;
    const auto tokens = *RetrieveStorageString::getArrayForCalc(prefix);
    for (size_t i = 0; i < tokens.size(); ++i) s += (i ? ";" : "") + tokens[i];
    return s;
}

// Every laid-out field as a resistance field with series, tolerance and slider.
void storeEveryInput() {
    ohm::BatchWrite batch;
    for (int g = 1; g <= 40; ++g)
        for (int n = 1; n <= 20; ++n) {
            const std::string p = "C" + std::to_string(g) + "S" + std::to_string(n);
            ohm::ScreenSettings keys(p);
            for (int k = 1; k <= RetrieveStorageString::numberOfTxtFieldsForCalc(p); ++k) {
                keys.set(ohm::FieldKey::dUnit, k, "kΩ");
                keys.set(ohm::FieldKey::EVal1, k, "E96");
                keys.set(ohm::FieldKey::TVal, k, "1%");
                keys.set(ohm::SliderKey::SndVal, k, 80);
            }
        }
}

// The records are saved a while before the list is opened: a file written
// in the last seconds is checked again at every opening.
void storeSavedCalculations(int count) {
    {
        ohm::ObjectStore s;
        const std::string saved = snapshot("C2S1");
        for (int i = 0; i < count; ++i) s.insert("Example " + std::to_string(i), saved);
    }
    std::this_thread::sleep_for(std::chrono::seconds(3));
}

// A store of `count` records is written once per size and copied into each
// benchmark's data folder: 200,000 saves take a while.
void copyLongStore(int count) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> made;
    namespace fs = std::filesystem;
    // The store file with its journal and marks.
    const auto copyStore = [](const fs::path& from, const fs::path& to) {
        for (const auto& e : fs::directory_iterator(from))
            if (e.path().filename().string().rfind("Ohmquill.sqlite", 0) == 0)
                fs::copy_file(e.path(), to / e.path().filename(), fs::copy_options::overwrite_existing);
    };
    auto& kept = made[count];
    const fs::path here = ohm::ObjectStore::defaultFile().parent_path();
    if (!kept) {
        kept = std::make_unique<QTemporaryDir>();
        storeSavedCalculations(count);
        copyStore(here, kept->path().toStdString());
    } else {
        copyStore(kept->path().toStdString(), here);
        std::this_thread::sleep_for(std::chrono::seconds(3));
    }
}

double medianMs(std::vector<double> seconds) {
    if (seconds.empty()) return 0;
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2] * 1000;
}

long residentKb() {
    std::ifstream f("/proc/self/statm");
    long pages = 0, resident = 0;
    f >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The list of C2S1 in Edit mode, shown.
void showEditing(FMHelperViewController& popup) {
    popup.setCalcName("C2S1");
    popup.setEditing(true, false);
    popup.resize(popup.preferredContentSize());
    popup.loadViewIfNeeded();
    popup.show();
    QApplication::processEvents();
}

// The list in Edit mode, shown and scrolled to its end.
struct LongList {
    FMHelperViewController popup;
    LongList() {
        showEditing(popup);
        popup.tableView->list()->scrollToBottom();
        QApplication::processEvents();
    }
    ~LongList() { popup.setEditing(false, false); }
    // Presses the last row's button (0 Rename, 1 Delete), then the dialog's
    // second button (Delete, Save) after `answer` has had the dialog.
    void pressOnLastRow(int button, const std::function<void(ohm::Alert&)>& answer = {}) {
        QWidget* w = popup.tableView->rowWidget(popup.numberOfRows() - 1);
        if (!w) return;
        w->findChildren<QPushButton*>()[button]->click();
        ohm::Alert* a = popup.findChild<ohm::Alert*>();
        if (!a) return;
        if (answer) answer(*a);
        a->button(1)->click();
        delete a;
        QApplication::processEvents();
        // What the event loop deletes once back at its top: the dropped row buttons.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

double secondsOf(const std::function<void()>& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

// Opens the list over `count` records of this calculator.
static void openSavedCalculations(benchmark::State& state, int count) {
    DataDir d;
    storeSavedCalculations(count);
    for (auto _ : state) {
        FMHelperViewController popup;
        popup.setCalcName("C2S1");
        popup.loadViewIfNeeded();
        benchmark::DoNotOptimize(popup.tableView->numberOfRows());
    }
}

static void SavedCalculationsOpen5000(benchmark::State& state) { openSavedCalculations(state, 5000); }
BENCHMARK(SavedCalculationsOpen5000)->Unit(benchmark::kMillisecond);

static void SavedCalculationsOpen50000(benchmark::State& state) { openSavedCalculations(state, 50000); }
BENCHMARK(SavedCalculationsOpen50000)->Unit(benchmark::kMillisecond);

// Opens and shows the list in Edit mode, where the rows carry their buttons,
// and closes it again. A window is up before, as the program's is when the
// list is opened: the fonts and the style are loaded then. Besides the mean,
// the median opening.
static void SavedCalculationsShowEditing50000(benchmark::State& state) {
    DataDir d;
    storeSavedCalculations(50000);
    QLabel window("Ohmquill");
    window.show();
    QApplication::processEvents();
    std::vector<double> times;
    for (auto _ : state) {
        times.push_back(secondsOf([] {
            FMHelperViewController popup;
            showEditing(popup);
            benchmark::DoNotOptimize(popup.tableView->numberOfRows());
        }));
        state.SetIterationTime(times.back());
    }
    state.counters["median_ms"] = medianMs(times);
    FMHelperViewController().setEditing(false, false);
}
BENCHMARK(SavedCalculationsShowEditing50000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

// Opens the list in Edit mode and scrolls it to its end.
static void openLongListAtItsEnd(benchmark::State& state, int count) {
    DataDir d;
    copyLongStore(count);
    std::vector<double> times;
    for (auto _ : state) {
        times.push_back(secondsOf([] {
            LongList l;
            benchmark::DoNotOptimize(l.popup.numberOfRows());
        }));
    }
    state.counters["median_ms"] = medianMs(times);
}
static void SavedCalculationsOpenAtTheEnd50000(benchmark::State& state) { openLongListAtItsEnd(state, 50000); }
BENCHMARK(SavedCalculationsOpenAtTheEnd50000)->Unit(benchmark::kMillisecond)->Iterations(5);
static void SavedCalculationsOpenAtTheEnd200000(benchmark::State& state) { openLongListAtItsEnd(state, 200000); }
BENCHMARK(SavedCalculationsOpenAtTheEnd200000)->Unit(benchmark::kMillisecond)->Iterations(5);

// Deletes the last row of the list scrolled to its end (the Delete button,
// then the confirmation) until the list shows the store's rows again. The
// resident memory's growth over the deletes is a counter, over all and per
// delete after the first five (which fill the file's page cache).
static void deleteAtTheEnd(benchmark::State& state, int count) {
    DataDir d;
    copyLongStore(count);
    LongList l;
    const long before = residentKb();
    long warm = before;
    int deleted = 0;
    std::vector<double> times;
    for (auto _ : state) {
        times.push_back(secondsOf([&] { l.pressOnLastRow(1); }));
        state.SetIterationTime(times.back());
        if (++deleted == 5) warm = residentKb();
    }
    state.counters["median_ms"] = medianMs(times);
    state.counters["rss_growth_kb"] = double(residentKb() - before);
    if (deleted > 5) state.counters["rss_kb_per_delete_warm"] = double(residentKb() - warm) / (deleted - 5);
    state.counters["rows_left"] = l.popup.numberOfRows();
    if (l.popup.numberOfRows() != count - deleted) state.SkipWithError("the list does not show the store's rows");
}
static void SavedCalculationsDeleteAtTheEnd50000(benchmark::State& state) { deleteAtTheEnd(state, 50000); }
BENCHMARK(SavedCalculationsDeleteAtTheEnd50000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);
static void SavedCalculationsDeleteAtTheEnd200000(benchmark::State& state) { deleteAtTheEnd(state, 200000); }
BENCHMARK(SavedCalculationsDeleteAtTheEnd200000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);

// Renames the last row of the list scrolled to its end.
static void renameAtTheEnd(benchmark::State& state, int count) {
    DataDir d;
    copyLongStore(count);
    LongList l;
    const long before = residentKb();
    int k = 0;
    std::vector<double> times;
    for (auto _ : state) {
        const QString name = QStringLiteral("Renamed %1").arg(++k);
        times.push_back(secondsOf([&] {
            l.pressOnLastRow(0, [&](ohm::Alert& a) { a.textField(0)->setText(name); });
        }));
        state.SetIterationTime(times.back());
    }
    state.counters["median_ms"] = medianMs(times);
    state.counters["rss_growth_kb"] = double(residentKb() - before);
    if (l.popup.savedNameAt(l.popup.numberOfRows() - 1) != QStringLiteral("Renamed %1").arg(k))
        state.SkipWithError("the list does not show the new name");
}
static void SavedCalculationsRenameAtTheEnd50000(benchmark::State& state) { renameAtTheEnd(state, 50000); }
BENCHMARK(SavedCalculationsRenameAtTheEnd50000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
static void SavedCalculationsRenameAtTheEnd200000(benchmark::State& state) { renameAtTheEnd(state, 200000); }
BENCHMARK(SavedCalculationsRenameAtTheEnd200000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

static void GlobalSeriesRewrite(benchmark::State& state) {
    DataDir d;
    storeEveryInput();
    bool flip = false;
    for (auto _ : state) ApplyGlobalSetting::setGobalESeries((flip = !flip) ? "E6" : "E96");
}
BENCHMARK(GlobalSeriesRewrite)->Unit(benchmark::kMillisecond);

// Writes the snapshot and reads it back over inputs it already holds.
static void SavedStringWriteAndRead(benchmark::State& state) {
    DataDir d;
    storeEveryInput();
    for (auto _ : state) ManageStorageString::setStringForCalc("C39S3", snapshot("C39S3"), 5);
}
BENCHMARK(SavedStringWriteAndRead)->Unit(benchmark::kMicrosecond);

// Reads alternately two snapshots that differ in every field key.
static void SavedStringReadChangingEveryKey(benchmark::State& state) {
    DataDir d;
    storeEveryInput();
    const std::string a = snapshot("C39S3");
    ohm::ScreenSettings keys("C39S3");
    for (int k = 1; k <= 5; ++k) {
        using namespace ohm;
        for (auto text : {FieldKey::dVal, FieldKey::dUnit, FieldKey::rUnit, FieldKey::EVal1, FieldKey::EVal2, FieldKey::TVal})
            keys.set(text, k, "x");
        for (auto number : {SliderKey::MinVal, SliderKey::MaxVal, SliderKey::dF, SliderKey::rF}) keys.set(number, k, 7.0);
        keys.set(SliderKey::SndVal, k, 7);
        for (auto number : {FieldKey::rVal, FieldKey::TrVal}) keys.set(number, k, 7.0);
    }
    const std::string b = snapshot("C39S3");
    bool flip = false;
    for (auto _ : state) ManageStorageString::setStringForCalc("C39S3", (flip = !flip) ? a : b, 5);
}
BENCHMARK(SavedStringReadChangingEveryKey)->Unit(benchmark::kMicrosecond);


static void SavedStringWriteOnly(benchmark::State& state) {
    DataDir d;
    storeEveryInput();
    for (auto _ : state) benchmark::DoNotOptimize(snapshot("C39S3"));
}
BENCHMARK(SavedStringWriteOnly)->Unit(benchmark::kMicrosecond);

// The list's first opening in a run, on a file this process has not seen:
// as the program has it, with the whole-file check started beside the start
// ("beside"), as before that check moved there ("inline"), and the opening
// right after a save once the start's check is over ("after_save").
enum class FirstOpening { Inline, Beside, AfterSave };
static void firstOpening(benchmark::State& state, int count, FirstOpening how) {
    std::vector<double> times, closings;
    for (auto _ : state) {
        DataDir d;
        copyLongStore(count);
        if (how != FirstOpening::Inline) ohm::ObjectStore::checkInBackground();
        if (how == FirstOpening::AfterSave) {
            QThreadPool::globalInstance()->waitForDone();
            ohm::ObjectStore s;
            s.insert("Saved now", snapshot("C2S1"));
        }
        // Open until its rows are there; its closing, timed apart, comes
        // when the user closes it.
        std::optional<FMHelperViewController> popup;
        times.push_back(secondsOf([&] {
            popup.emplace();
            popup->setCalcName("C2S1");
            popup->loadViewIfNeeded();
            benchmark::DoNotOptimize(popup->tableView->numberOfRows());
        }));
        state.SetIterationTime(times.back());
        closings.push_back(secondsOf([&] { popup.reset(); }));
        QThreadPool::globalInstance()->waitForDone();
    }
    state.counters["median_ms"] = medianMs(times);
    state.counters["closing_ms"] = medianMs(closings);
}
static void SavedCalculationsFirstOpeningInline50000(benchmark::State& s) { firstOpening(s, 50000, FirstOpening::Inline); }
static void SavedCalculationsFirstOpening50000(benchmark::State& s) { firstOpening(s, 50000, FirstOpening::Beside); }
static void SavedCalculationsOpeningAfterASave50000(benchmark::State& s) { firstOpening(s, 50000, FirstOpening::AfterSave); }
static void SavedCalculationsFirstOpeningInline200000(benchmark::State& s) { firstOpening(s, 200000, FirstOpening::Inline); }
static void SavedCalculationsFirstOpening200000(benchmark::State& s) { firstOpening(s, 200000, FirstOpening::Beside); }
static void SavedCalculationsOpeningAfterASave200000(benchmark::State& s) { firstOpening(s, 200000, FirstOpening::AfterSave); }
BENCHMARK(SavedCalculationsFirstOpeningInline50000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(SavedCalculationsFirstOpening50000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(SavedCalculationsOpeningAfterASave50000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(SavedCalculationsFirstOpeningInline200000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(SavedCalculationsFirstOpening200000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(SavedCalculationsOpeningAfterASave200000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// A megabyte of Latin, Hebrew, Arabic, Chinese, Devanagari, Greek and emoji
// pasted into an open note: the paste and the paint that shows it, which is
// as long as the window stops answering.
static void NotePasteMixedScripts(benchmark::State& state) {
    DataDir data;
    QString big;
    const QString words = QString::fromUtf8("Ohm שלום مرحبا 你好 नमस्ते Ωμέγα 😀 ");
    while (big.size() < 1000000) big += words;
    QApplication::clipboard()->setText(big);
    for (auto _ : state) {
        NotesHelperViewController notes;
        notes.setCalcName("C2S1");
        notes.resize(600, 600);
        notes.loadViewIfNeeded();
        notes.show();
        QApplication::processEvents();
        state.SetIterationTime(secondsOf([&] {
            notes.textView->paste();
            notes.repaint();
            QApplication::processEvents();
        }));
        notes.textView->clear();
    }
}
BENCHMARK(NotePasteMixedScripts)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
