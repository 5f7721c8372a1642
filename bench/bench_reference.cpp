// Reference pages and board lists: opening the pages, the USB page in the
// dark appearance, a maker list, a row fill with its icon and the largest
// text topic laid out.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>

#include "platform/store/Settings.h"
#include "bench_stage.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/RichTextView.h"
#include "tools/boards/BoardScreens.h"
#include "tools/reference/ConnectorScreens.h"
#include "tools/reference/GpioScreens.h"
#include "tools/reference/NonLinearScreens.h"
#include "tools/reference/SensorTableScreen.h"
#include "tools/reference/SwitchDemoScreens.h"
#include "tools/reference/SwitchKindScreens.h"
#include "tools/reference/RefPage.h"
#include "core/services/Picture_Processing.h"

namespace {

OHM_BENCH_OPEN(Calc9ViewControllerSub1IPAD);
OHM_BENCH_OPEN(Calc9ViewControllerSub2IPAD);
OHM_BENCH_OPEN(Calc9ViewControllerSub4IPAD);
OHM_BENCH_OPEN(Calc14ViewControllerSub1IPAD);
OHM_BENCH_OPEN(Calc14ViewControllerSub2IPAD);
OHM_BENCH_OPEN(Calc14ViewControllerSub4IPAD);
OHM_BENCH_OPEN(Calc14ViewControllerSub7IPAD);
OHM_BENCH_OPEN(Calc36ViewControllerSub5IPAD);
OHM_BENCH_OPEN(Calc37ViewControllerSub3IPAD);
OHM_BENCH_OPEN(Calc37ViewControllerSub6IPAD);
OHM_BENCH_OPEN(Calc37ViewControllerSub8IPAD);
OHM_BENCH_OPEN(Calc22ViewControllerSub2IPHONE);

// The USB page in the dark appearance: every picture inverted.
void UsbPageDark(benchmark::State& state) {
    bench::Stage stage(false);
    ohm::settings().set(ohm::Key::UseDarkMode, true);
    for (auto _ : state) {
        auto* s = stage.open<Calc14ViewControllerSub2IPAD>();
        benchmark::DoNotOptimize(s);
        delete s;
    }
}
BENCHMARK(UsbPageDark)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// One row of a board list filled again, its icon fitted from the cache of pictures.
void BoardRowFill(benchmark::State& state) {
    bench::Stage stage(false);
    const QImage icon = ohm::Resources::image("boards/board_rpi4b");
    QListWidget list;
    auto* item = new QListWidgetItem("Raspberry Pi 4 Model B");
    list.addItem(item);
    for (auto _ : state) {
        item->setText("Raspberry Pi 4 Model B");
        item->setIcon(QIcon(QPixmap::fromImage(Resize_Image::fitImage(icon, QSize(41, 41), Qt::white))));
        benchmark::DoNotOptimize(item);
    }
}
BENCHMARK(BoardRowFill)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The largest text topic: the Raspberry Pi pin header, parsed and laid out at a phone's width.
void LargestTextLayout(benchmark::State& state) {
    bench::Stage stage(false);
    const QString markup = boards::BoardTextPage::textForView("boards/RPi4B_PinHeader");
    ohm::RichTextView view;
    view.setStyles(reference::richTextStyles());
    view.resize(355, 100);
    for (auto _ : state) {
        view.setText(markup);
        benchmark::DoNotOptimize(view.heightForWidth(355));
    }
}
BENCHMARK(LargestTextLayout)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

