// The example screen of docs/adding-a-screen.md: the guide quotes the parts
// between the marks, and a test compares them, so the guide cannot drift.
#include "tests/tools/guide/LoadPowerScreen.h"

#include <QVBoxLayout>

#include "platform/store/Settings.h"
#include "platform/ui/SegmentedControl.h"
#include "tests/tools/guide/formulas/LoadPowerFormulas.h"

namespace {

// [declaration]
const QStringList kVolts = {" ", " ", "µV", "mV", "V", "kV", " ", " ", " "};
const QStringList kAmperes = {" ", " ", "µA", "mA", "A", "kA", " ", " ", " "};

// A key of the screen's own, declared once with its type: stored under the
// screen's prefix ("C99S1Peaks"), read and written through keys().
constexpr ohm::schema::ScreenInt kPeaks{{"Peaks"}};

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C99S1";
    s.heading = {"Power of a Load", "Leistung einer Last"};
    // App-level settings are read through ohm::settings() and their typed keys.
    const std::string u = ohm::settings().get(ohm::Key::VoltageCharacterType) == "V" ? "V" : "U";
    // generic(caption, nine unit titles, the unit family, the unit button's tag)
    s.fields = {FieldDecl::generic(u, kVolts, "V", 1), FieldDecl::generic("I", kAmperes, "A", 2)};
    s.results = {{Quantity::Power, {"Power (P)", "Leistung (P)"}},
                 {Quantity::Resistance, {"Resistance (R)", "Widerstand (R)"}}};
    // What the side menu's Example loads: the texts shown and the values in base units.
    s.example = {{.dVal = "12", .dUnit = "V", .rVal = 12, .rUnit = "V", .rF = 1, .sndVal = std::nullopt},
                 {.dVal = "500", .dUnit = "mA", .rVal = 0.5, .rUnit = "A", .rF = 1e-3, .sndVal = std::nullopt}};
    return s;
}
// [declaration]

}  // namespace

// [screen]
LoadPowerScreen::LoadPowerScreen(QWidget* parent) : CalculatorScreen(declare(), parent) {}

void LoadPowerScreen::viewDidLoad() {
    kind_ = new ohm::SegmentedControl({LangText{"DC"}.text(), LangText{"AC peaks", "AC Scheitelwerte"}.text()}, this);
    kind_->setObjectName("loadKindControl");
    connect(kind_, &ohm::SegmentedControl::valueChanged, this, [this](int i) {
        keys().set(kPeaks, i);
        doCalculation();
    });
    CalculatorScreen::viewDidLoad();
    if (QVBoxLayout* area = extraArea()) area->addWidget(kind_);
    loadScreenKeys();
}

// The screen's own keys, read again at a restart and after a saved calculation is loaded.
void LoadPowerScreen::loadScreenKeys() {
    if (kind_) kind_->setSelectedSegmentIndex(int(keys().get(kPeaks)));
}

void LoadPowerScreen::doCalculation() {
    // value(k): field k in base units; NaN while it is empty or cannot be read,
    // and a result set from NaN shows no number.
    const auto load = LoadPowerFormulas::load(value(1), value(2), keys().get(kPeaks) != 0);
    setResult(0, load.power);  // in the unit the user chose for it
    setResult(1, load.resistance);
}
// [screen]

// A screen of the app is registered with its tool address, e.g.
//     OHM_SCREEN(Calc31ViewControllerIPAD, 31, 1);
// This one is not: it lives in the tests only.
