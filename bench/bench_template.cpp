// The calculator screen template: one key press through value report, store
// writes, doCalculation and result texts; and opening a screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "core/calculator/CalculatorScreen.h"
#include "core/keyboards/KeyboardBase.h"
#include "core/keyboards/KeyboardKey.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Paths.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/TextField.h"

namespace {

const ScreenDecl& decl() {
    static const ScreenDecl d = [] {
        ScreenDecl s;
        s.prefix = "C98S1";
        // Designated, not assigned member by member: GCC 12 takes the short
        // strings assigned into a default-made field for uninitialised.
        const FieldDecl r{.keyboard = KeyboardClass::Resistor, .unitTag = 1, .unitPage = "Ω", .eTag = 2, .ePage = "ΩE", .slider = true};
        const FieldDecl c{.keyboard = KeyboardClass::Capacitor, .unitTag = 3, .unitPage = "F", .eTag = 4, .ePage = "FE", .slider = true};
        const FieldDecl f{.keyboard = KeyboardClass::Frequency, .unitTag = 5, .unitPage = "Hz", .eTag = 6, .ePage = "HzE", .slider = true};
        s.fields = {r, c, f};
        s.results = {{Quantity::Resistance, "Z"}, {Quantity::Time, "Tau"}, {Quantity::Frequency, "fc"}};
        s.example = {{.dVal = "33", .dUnit = "Ω", .rVal = 33, .rUnit = "Ω", .eVal2 = "10-100", .dF = 10, .rF = 1, .sndVal = 6},
                     {.dVal = "68", .dUnit = "nF", .rVal = 6.8e-8, .rUnit = "nF", .eVal2 = "10-100", .dF = 10, .rF = 1e-9, .sndVal = 10},
                     {.dVal = "1", .dUnit = "MHz", .rVal = 1e6, .rUnit = "MHz", .eVal1 = "0.1", .eVal2 = "1-10", .maxVal = 89, .dF = 1, .rF = 1e6, .sndVal = 0}};
        return s;
    }();
    return d;
}

class BenchScreen : public CalculatorScreen {
public:
    BenchScreen() : CalculatorScreen(decl()) {}
    void doCalculation() override {
        const double r = value(1), c = value(2), f = value(3);
        const double xc = 1 / (2 * 3.141592653589793 * f * c);
        setResult(0, std::sqrt(r * r + xc * xc));
        setResult(1, r * c);
        setResult(2, 1 / (2 * 3.141592653589793 * r * c));
    }
};

struct Env {
    QTemporaryDir dir;
    QWidget window;
    Env() {
        ohm::Paths::setDataDirectory(dir.path().toStdString());
        ohm::SettingsStore::openStandard(dir.path().toStdString());
        ohm::AppState::setMacMode(false);
        new QVBoxLayout(&window);
        window.resize(1180, 820);
        window.show();
    }
};

// A screen shown in the window, its first field editing.
BenchScreen* showScreen(Env& env) {
    auto* s = new BenchScreen();
    env.window.layout()->addWidget(s);
    s->loadViewIfNeeded();
    s->appear(false);
    s->textField(1)->becomeFirstResponder();
    return s;
}

}  // namespace

static void KeyPressToResults(benchmark::State& state) {
    Env env;
    auto* s = showScreen(env);
    ohm::TextField* field = s->textField(1);
    auto* kb = qobject_cast<KeyboardBase*>(field->inputView());
    KeyboardKey* one = kb->characterKeys().at(0);
    KeyboardKey* del = kb->deleteButton();
    bool type = true;
    for (auto _ : state) {
        (type ? one : del)->click();
        type = !type;
    }
    delete s;
}
BENCHMARK(KeyPressToResults)->Unit(benchmark::kMicrosecond);

// The same on the system keyboard: a key event into the field, read as typed.
static void MacKeyPressToResults(benchmark::State& state) {
    Env env;
    ohm::AppState::setMacMode(true);
    auto* s = showScreen(env);
    ohm::TextField* field = s->textField(1);
    field->setFocus();
    field->setCursorPosition(int(field->text().size()));
    QKeyEvent seven(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    bool type = true;
    for (auto _ : state) {
        QApplication::sendEvent(field, type ? &seven : &back);
        type = !type;
    }
    delete s;
    ohm::AppState::setMacMode(false);
}
BENCHMARK(MacKeyPressToResults)->Unit(benchmark::kMicrosecond);

static void OpenScreen(benchmark::State& state) {
    Env env;
    for (auto _ : state) {
        auto* s = new BenchScreen();
        env.window.layout()->addWidget(s);
        s->loadViewIfNeeded();
        s->appear(false);
        QCoreApplication::processEvents();
        state.PauseTiming();
        s->disappear(false);
        delete s;
        state.ResumeTiming();
    }
}
BENCHMARK(OpenScreen)->Unit(benchmark::kMillisecond);

