#include "tools/decibel/NomogramScreens.h"

#include <QFrame>
#include <QVBoxLayout>
#include <cmath>

#include "platform/foundation/AppState.h"
#include "platform/foundation/NumberText.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "tools/decibel/formulas/DecibelFormulas.h"

using namespace DecibelFormulas;

namespace {

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

ScreenDecl dbmDecl() {
    ScreenDecl s;
    s.prefix = "C32S3";
    s.heading = {"Decibel Nomogram", "Dezibel Nomogramm"};
    // The five unit selectors come first, as the saved layout numbers them.
    s.results = {{Quantity::Power, {"Power", "Leistung"}},
                 {Quantity::Voltage, "U (50 Ω)"},
                 {Quantity::Voltage, "U (60 Ω)"},
                 {Quantity::Voltage, "U (75 Ω)"},
                 {Quantity::Voltage, "U (240 Ω)"},
                 {Quantity::None, "dBW", false, {}},
                 {Quantity::None, "dBm", false, {}},
                 {Quantity::None, "dBµV (50 Ω)", false, {}},
                 {Quantity::None, "dBµV (60 Ω)", false, {}},
                 {Quantity::None, "dBµV (75 Ω)", false, {}},
                 {Quantity::None, "dBµV (240 Ω)", false, {}}};
    s.pictures = {{.name = "Calc32Sub3_pic01", .zoomable = false}};
    return s;
}

ScreenDecl ratioDecl() {
    ScreenDecl s;
    s.prefix = "C32S4";
    s.heading = {"Decibel Voltage and Power Nomogram", "Dezibel Spannungs- und Leistungsnomogramm"};
    s.results = {{Quantity::None, {"Decibel", "Dezibel"}, false, {}},
                 {Quantity::None, {"Power Ratio", "Leistungsverhältnis"}, false, {}},
                 {Quantity::None, {"Voltage Ratio", "Spannungsverhältnis"}, false, {}}};
    s.pictures = {{.name = "Calc32Sub4_pic01", .voltageLetter = true, .zoomable = false}};
    return s;
}

}  // namespace

NomogramScreen::NomogramScreen(ScreenDecl decl, NomogramDecl nomogram, QWidget* parent)
    : CalculatorScreen(std::move(decl), parent), nomogram_(nomogram), level_(nomogram.defaultLevel) {}

void NomogramScreen::viewDidLoad() {
    slider_ = new ohm::Slider(this);
    slider_->setObjectName("slider1");
    slider_->setMinimumValue(nomogram_.min);
    slider_->setMaximumValue(nomogram_.max);
    connect(slider_, &ohm::Slider::valueChanged, this, [this](double v) { sliderValueChanged(v); });
    marker_ = new QFrame;
    marker_->setObjectName("markerLine");
    marker_->setFixedSize(2, 300);
    marker_->setStyleSheet(ohm::AppState::useDarkMode() ? "background: white;" : "background: black;");
    CalculatorScreen::viewDidLoad();
    extraArea()->insertWidget(0, slider_);
    loadScreenKeys();
    doCalculation();
    drawMarkerLine();
}

void NomogramScreen::loadScreenKeys() {
    // A damaged or missing level stays on the scale.
    const ohm::Value v = store().objectForKey(key(SL::SndVal, 1).toStdString());
    level_ = v.isAbsent() ? nomogram_.defaultLevel
                          : levelFromSlider(v.toDouble(), nomogram_.min, nomogram_.max, nomogram_.defaultLevel);
    if (slider_) {
        QSignalBlocker block(slider_);
        slider_->setValue(level_);
    }
    drawMarkerLine();
}

void NomogramScreen::exampleButtonPressed() {
    store().setInteger(nomogram_.defaultLevel, key(SL::SndVal, 1).toStdString());
    for (size_t t = 0; t < declaration().results.size(); ++t) store().setInteger(0, usKey(int(t)).toStdString());
    initCalc();
    loadScreenKeys();
    doCalculation();
}

void NomogramScreen::sliderValueChanged(double v) {
    level_ = levelFromSlider(v, nomogram_.min, nomogram_.max, level_);
    store().setInteger(level_, key(SL::SndVal, 1).toStdString());
    doCalculation();
    drawMarkerLine();
}

double NomogramScreen::markerFraction() const {
    const double width = 2 * nomogram_.margin + (nomogram_.max - nomogram_.min) * nomogram_.pointsPerStep;
    return (nomogram_.margin + offsetForLevel(level_, nomogram_.pointsPerStep, nomogram_.min)) / width;
}

void NomogramScreen::drawMarkerLine() {
    if (marker_) addOverPicture(0, marker_, markerFraction(), 0.5);
}

void NomogramScreen::setNumber(int t, double v) {
    setResultText(t, QString::fromStdString(ohm::NumberText::format(v, {1, 1, 10})));
}

Calc32ViewControllerSub3IPAD::Calc32ViewControllerSub3IPAD(QWidget* parent)
    : NomogramScreen(dbmDecl(), {kNomogramMinLevel, kNomogramMaxLevel, kNomogramDefaultLevel, kNomogramPointsPerDb}, parent) {}

void Calc32ViewControllerSub3IPAD::doCalculation() {
    const NomogramRow r = nomogramRow(level());
    setResult(0, r.power);
    for (int i = 0; i < 4; ++i) {
        setResult(1 + i, r.volts[i]);
        setNumber(7 + i, r.dbuv[i]);
    }
    setNumber(5, r.dbw);
    setNumber(6, r.dbm);
}

Calc32ViewControllerSub4IPAD::Calc32ViewControllerSub4IPAD(QWidget* parent)
    : NomogramScreen(ratioDecl(), {kRatioMinStep, kRatioMaxStep, 0, kRatioPointsPerStep}, parent) {}

void Calc32ViewControllerSub4IPAD::doCalculation() {
    const double db = ratioStepDb(level());
    setNumber(0, db);
    setNumber(1, powerRatioOfGain(db));
    setNumber(2, voltageRatioOfGain(db));
}

OHM_SCREEN(Calc32ViewControllerSub3IPAD, 32, 3);
OHM_SCREEN(Calc32ViewControllerSub4IPAD, 32, 4);
