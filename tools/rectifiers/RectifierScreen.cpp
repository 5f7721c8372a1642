#include "tools/rectifiers/RectifierScreen.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "core/keyboards/CustomView.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/LastingPalette.h"
#include "platform/ui/Popover.h"
#include "tools/pcb/WarningScreen.h"
#include "platform/store/Settings.h"
#include "tools/rectifiers/formulas/RectifierFormulas.h"

namespace {

// The half-wave rectifier's safety factor row.
constexpr ohm::schema::ScreenInt kSafetyRow{{"Picker"}};

const QStringList kVolts = {" ", " ", "µV", "mV", "V", "kV", " ", " ", " "};
const QStringList kOhms = {" ", " ", "mΩ", "Ω", "kΩ", "MΩ", "GΩ", " ", " "};
const QStringList kFarads = {" ", " ", "pF", "nF", "µF", "mF", " ", " ", " "};
const QStringList kHertz = {" ", " ", "mHz", "Hz", "kHz", "MHz", "GHz", " ", " "};

// Voltage names take the letter the settings choose.
std::string letter() {
    return ohm::settings().get(ohm::Key::VoltageCharacterType) == "V" ? "V" : "U";
}
LangText volts(const char* sub) { return letter() + "<sub>" + sub + "</sub>"; }
LangText volts(const char* en, const char* de) { return {letter() + "<sub>" + en + "</sub>", letter() + "<sub>" + de + "</sub>"}; }

ExampleDecl ex(const char* text, const char* unit, double value, double factor) {
    return {.dVal = text, .dUnit = unit, .rVal = value, .rUnit = unit, .rF = factor, .sndVal = std::nullopt};
}

int safetyRows() { return int(ohm::Resources::propertyList("SafetyFactor").size()); }

QString safetyTitle(int row) {
    const ohm::Dictionary rows = ohm::Resources::propertyList("SafetyFactor");
    auto it = rows.find(std::to_string(row));
    if (it == rows.end()) return QString::number(row);
    if (const auto* d = it->second.dictionary()) {
        auto t = d->find(ohm::AppState::isGerman() ? "de" : "en");
        if (t != d->end()) return QString::fromStdString(t->second.toText().value_or(""));
    }
    return QString::number(row);
}

const LangText kPower{"Load Power (P)", "Lastleistung (P)"};

ScreenDecl declare(RectifierKind kind) {
    ScreenDecl s;
    const int sub = int(kind) + 1;
    s.fields = {FieldDecl::generic(volts("IN (pk)"), kVolts, "V", 1),
                FieldDecl::generic(volts("F (diode)"), kVolts, "V", 2),
                FieldDecl::generic("R<sub>LOAD</sub>", kOhms, "Ω", 3)};
    s.example = {ex("12", "V", 12, 1), ex("0.7", "V", 0.7, 1)};
    s.pictures = {{.name = QString("Calc39_sub%1_pic01").arg(sub), .resistors = true, .schematic = true},
                  {.name = QString("Calc39_sub%1_pic03").arg(sub), .voltageLetter = true},
                  {.name = QString("Calc39_sub%1_pic02").arg(sub)}};
    if (kind == RectifierKind::HalfWave) {
        s.prefix = "C39S1";
        s.heading = {"Half Wave Rectifier", "Halbwellengleichrichter"};
        s.results = {{Quantity::Voltage, volts("OUT (pk)")},
                     {Quantity::Voltage, volts("DC")},
                     {Quantity::Voltage, volts("RIPPLE")},
                     {Quantity::Current, "I<sub>DC</sub>"},
                     {Quantity::Power, kPower}};
        s.example.push_back(ex("100", "Ω", 100, 1));
        return s;
    }
    s.fields.push_back(FieldDecl::generic({"Capacitance (C)", "Kapazität (C)"}, kFarads, "F", 4));
    s.fields.push_back(FieldDecl::generic({"Frequency (f)", "Frequenz (f)"}, kHertz, "Hz", 5));
    s.results = {{Quantity::Voltage, volts("OUT (pk)")},
                 {Quantity::Voltage, volts("DC (no C)", "DC (ohne C)")},
                 {Quantity::Voltage, volts("PP (C)")},
                 {Quantity::Voltage, volts("DC (with C)", "DC (mit C)")},
                 {Quantity::Current, "I<sub>DC</sub>"},
                 {Quantity::Power, kPower}};
    switch (kind) {
    case RectifierKind::HalfWaveSmoothed:
        s.prefix = "C39S2";
        s.heading = {"Half Wave Rectifier with Smoothing Capacitor", "Halbwellengleichrichter mit Glättungskondensator"};
        s.example.push_back(ex("220", "Ω", 220, 1));
        break;
    case RectifierKind::Bridge:
        s.prefix = "C39S3";
        s.heading = {"Full Wave Rectifier with Smoothing Capacitor", "Vollwellengleichrichter mit Glättungskondensator"};
        s.example.push_back(ex("470", "Ω", 470, 1));
        break;
    default:
        s.prefix = "C39S3";
        s.heading = {"Full Wave Rectifier with Center Tap and Smoothing Capacitor",
                     "Mittelpunktgleichrichter mit Glättungskondensator"};
        s.example.push_back(ex("470", "Ω", 470, 1));
        break;
    }
    s.example.push_back(ex("22", "µF", 2.2e-5, 1e-6));
    s.example.push_back(ex("1000", "Hz", 1000, 1));
    return s;
}

}  // namespace

RectifierScreen::RectifierScreen(RectifierKind kind, QWidget* parent) : CalculatorScreen(declare(kind), parent), kind_(kind) {}

void RectifierScreen::viewDidLoad() {
    CalculatorScreen::viewDidLoad();
    if (kind_ != RectifierKind::HalfWave) return;
    safetyButton_ = ohm::lastingButton(Lang::text("Safety Factor ...", "Sicherheitsfaktor ..."), this);
    safetyButton_->setObjectName("safetyFactorButton");
    connect(safetyButton_, &QPushButton::clicked, this, [this] { showPickerHelperView(); });
    extraArea()->addWidget(safetyButton_);
}

void RectifierScreen::loadScreenKeys() {
    if (kind_ != RectifierKind::HalfWave) return;
    // A damaged row opens the list at its first entry; the key stays as stored.
    const auto row = keys().get(kSafetyRow);
    pickerVal_ = row >= 0 && row < safetyRows() ? int(row) : 0;
}

void RectifierScreen::showPickerHelperView() {
    if (!safetyButton_) return;
    hideKeyboards();
    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(10, 10, 10, 10);
    const auto hi = ohm::AppState::popoverHighlightColour();
    for (int i = 0; i < safetyRows(); ++i) {
        auto* b = new QPushButton(safetyTitle(i), content);
        b->setObjectName(QStringLiteral("safetyRow%1").arg(i));
        CustomView::forButtonPickerPopoverView(b);
        if (i == pickerVal_)
            b->setStyleSheet(b->styleSheet() + QStringLiteral(" QPushButton { color: %1; }")
                                                   .arg(QColor::fromRgbF(hi.r, hi.g, hi.b).name()));
        connect(b, &QPushButton::clicked, this, [this, i] { returnFromJupPickerHelper(i); });
        v->addWidget(b);
    }
    if (picker_) picker_->dismiss(false);
    picker_ = new ohm::Popover(content, this);
    const QRect br(safetyButton_->mapTo(this, QPoint(0, 0)), safetyButton_->size());
    picker_->presentFromRect(br, this, ohm::Popover::Arrow::Up, true);
}

void RectifierScreen::returnFromJupPickerHelper(int row) {
    if (picker_) picker_->dismiss(true);
    if (row < 0 || row >= safetyRows()) return;
    pickerVal_ = row;
    keys().set(kSafetyRow, row);
    doCalculation();
}

void RectifierScreen::doCalculation() {
    using namespace RectifierFormulas;
    if (kind_ == RectifierKind::HalfWave) {
        const Plain p = halfWave(value(1), value(2), value(3));
        const Checked r[] = {p.voutPeak, p.vdc, p.vripple, p.idc, p.power};
        for (int t = 0; t < 5; ++t) setResult(t, r[t]);
        return;
    }
    const Kind k = kind_ == RectifierKind::HalfWaveSmoothed ? Kind::HalfWave
                   : kind_ == RectifierKind::Bridge         ? Kind::Bridge
                                                            : Kind::CentreTap;
    const Smoothed s = smoothed(k, value(1), value(2), value(3), value(4), value(5));
    const Checked r[] = {s.voutPeak, s.vdcNoC, s.vpp, s.vdc, s.current, s.power};
    for (int t = 0; t < 6; ++t) setResult(t, r[t]);
}

Calc39ViewControllerSub1IPAD::Calc39ViewControllerSub1IPAD(QWidget* p) : RectifierScreen(RectifierKind::HalfWave, p) {}
Calc39ViewControllerSub2IPAD::Calc39ViewControllerSub2IPAD(QWidget* p) : RectifierScreen(RectifierKind::HalfWaveSmoothed, p) {}
Calc39ViewControllerSub3IPAD::Calc39ViewControllerSub3IPAD(QWidget* p) : RectifierScreen(RectifierKind::Bridge, p) {}
Calc39ViewControllerSub4IPAD::Calc39ViewControllerSub4IPAD(QWidget* p) : RectifierScreen(RectifierKind::CentreTap, p) {}

OHM_SCREEN(Calc39ViewControllerSub1IPAD, 39, 1);
OHM_SCREEN(Calc39ViewControllerSub2IPAD, 39, 2);
OHM_SCREEN(Calc39ViewControllerSub3IPAD, 39, 3);
OHM_SCREEN(Calc39ViewControllerSub4IPAD, 39, 4);
