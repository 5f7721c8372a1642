// Component lists: opening a list screen (lists parsed or taken from the
// cache), parsing the largest list, and a wheel pick to the rebuilt table.
#include "bench_stage.h"

#include "core/services/ScreenFactory.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/WheelPicker.h"
#include "tools/lists/ListData.h"
#include "tools/lists/ListModels.h"
#include "tools/lists/ListTableView.h"
#include "tools/lists/ReferenceListScreen.h"

namespace {

ohm::ViewController* openGroup(bench::Stage& stage, int group) {
    auto* s = ohm::ScreenFactory::create(group, 0, ohm::Idiom::Pad);
    stage.window->layout()->addWidget(s);
    s->loadViewIfNeeded();
    s->appear(false);
    QCoreApplication::processEvents();
    return s;
}

// Every iteration starts without parsed lists or pictures: the cold open.
// The resources loader keeps what it read until its search folders change,
// so each iteration names the same folder another way.
void OpenListScreenCold(benchmark::State& state) {
    bench::Stage stage(true);
    const int group = int(state.range(0));
    const QByteArray before = qgetenv("OHMQUILL_RESOURCES");
    const QByteArray folder = ohm::Resources::searchDirectories().last().toLocal8Bit();
    bool other = false;
    for (auto _ : state) {
        qputenv("OHMQUILL_RESOURCES", (other = !other) ? folder + "/." : folder);
        lists::clearListCache();
        lists::ListTableView::clearPictureCache();
        const auto start = std::chrono::steady_clock::now();
        auto* s = openGroup(stage, group);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        s->disappear(false);
        delete s;
    }
    if (before.isEmpty()) qunsetenv("OHMQUILL_RESOURCES");
    else qputenv("OHMQUILL_RESOURCES", before);
}
BENCHMARK(OpenListScreenCold)->Arg(15)->Arg(19)->Arg(17)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)
    ->Repetitions(3)->ReportAggregatesOnly(true);

void OpenListScreenAgain(benchmark::State& state) {
    bench::Stage stage(true);
    const int group = int(state.range(0));
    delete openGroup(stage, group);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto* s = openGroup(stage, group);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        s->disappear(false);
        delete s;
    }
}
BENCHMARK(OpenListScreenAgain)->Arg(15)->Arg(19)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)
    ->Repetitions(3)->ReportAggregatesOnly(true);

// Records are built as they are first read: the largest list, every record of it.
void ParseLargestList(benchmark::State& state) {
    for (auto _ : state) {
        lists::clearListCache();
        benchmark::DoNotOptimize(lists::loadList("74xxHCData").column("Type").size());
    }
}
BENCHMARK(ParseLargestList)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// A screen's lists read from their files (records built as a screen first
// reads them), nothing kept.
void LoadScreenListsCold(benchmark::State& state) {
    auto model = lists::makeModel(int(state.range(0)));
    for (auto _ : state) {
        lists::clearListCache();
        model->load();
        model->release();
    }
}
BENCHMARK(LoadScreenListsCold)->Arg(15)->Arg(17)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// A pick in the part wheel, through the stored keys to the rebuilt table.
void WheelPickToTable(benchmark::State& state) {
    bench::Stage stage(true);
    auto* s = dynamic_cast<lists::ReferenceListScreen*>(openGroup(stage, int(state.range(0))));
    const int column = s->model().keyed.size() > 2 ? s->model().keyed[1] : s->model().keyed[0];
    const int rows = s->picker()->numberOfRows(column);
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % std::max(1, rows);
        s->picker()->selectRow(row, column, false, true);
    }
    delete s;
}
BENCHMARK(WheelPickToTable)->Arg(15)->Arg(16)->Arg(19)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

