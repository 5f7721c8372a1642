// Page services: opening the saved-calculations list over 5,000 and 50,000 records
// (and shown in Edit mode),
// the global series rewrite over every stored input, and one saved string
// written and read back.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <thread>

#include "core/services/ApplyGlobalSetting.h"
#include "core/services/FMHelperViewController.h"
#include "core/services/ManageStorageString.h"
#include "core/services/RetrieveStorageString.h"
#include "core/services/ToolHasSubtools.h"
#include "platform/foundation/Paths.h"
#include "platform/store/ObjectStore.h"
#include "platform/store/SettingsStore.h"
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
    ohm::SettingsStore& st = ohm::SettingsStore::standard();
    ohm::BatchWrite batch(st);
    for (int g = 1; g <= 40; ++g)
        for (int n = 1; n <= 20; ++n) {
            const std::string p = "C" + std::to_string(g) + "S" + std::to_string(n);
            for (int k = 1; k <= RetrieveStorageString::numberOfTxtFieldsForCalc(p); ++k) {
                st.setString("kΩ", ManageStorageString::fieldKey(p, "TF", k, "dUnit"));
                st.setString("E96", ManageStorageString::fieldKey(p, "TF", k, "EVal1"));
                st.setString("1%", ManageStorageString::fieldKey(p, "TF", k, "TVal"));
                st.setInteger(80, ManageStorageString::fieldKey(p, "SL", k, "SndVal"));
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

// Opens and shows the list in Edit mode, where the rows carry their buttons.
static void SavedCalculationsShowEditing50000(benchmark::State& state) {
    DataDir d;
    storeSavedCalculations(50000);
    for (auto _ : state) {
        FMHelperViewController popup;
        popup.setCalcName("C2S1");
        popup.setEditing(true, false);
        popup.resize(popup.preferredContentSize());
        popup.loadViewIfNeeded();
        popup.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(popup.tableView->numberOfRows());
    }
    FMHelperViewController().setEditing(false, false);
}
BENCHMARK(SavedCalculationsShowEditing50000)->Unit(benchmark::kMillisecond)->Iterations(3);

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
    for (int k = 1; k <= 5; ++k) {
        for (const char* suffix : {"dVal", "dUnit", "rUnit", "EVal1", "EVal2", "TVal"})
            ohm::SettingsStore::standard().setString("x", ManageStorageString::fieldKey("C39S3", "TF", k, suffix));
        for (const char* suffix : {"MinVal", "MaxVal", "dF", "rF", "SndVal"})
            ohm::SettingsStore::standard().setDouble(7, ManageStorageString::fieldKey("C39S3", "SL", k, suffix));
        for (const char* suffix : {"rVal", "TrVal"})
            ohm::SettingsStore::standard().setDouble(7, ManageStorageString::fieldKey("C39S3", "TF", k, suffix));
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
