#include "tools/capcharge/InrushScreen.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "platform/foundation/Lang.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/TextField.h"
#include "tools/capcharge/CapChargeTexts.h"
#include "tools/capcharge/formulas/CapChargeFormulas.h"

namespace {

ScreenDecl declare() {
    using namespace CapChargeTexts;
    ScreenDecl s;
    s.prefix = "C35S3";
    s.heading = {"Managing Inrush Current", "Einschaltstrom begrenzen"};
    s.fields = {component(KeyboardClass::Resistor, "R<sub>L</sub>", 1, 3),
                component(KeyboardClass::Capacitor, "C<sub>L</sub>", 2, 4),
                FieldDecl::generic(CapChargeTexts::voltageSymbol("IN"), voltageUnits(), "V", 5),
                FieldDecl::generic("R<sub>ON</sub>", {" ", " ", "mΩ", "Ω", "kΩ", "MΩ", "GΩ", " ", " "}, "Ω", 6),
                FieldDecl::generic("I<sub>INRUSH (max)</sub>", {" ", " ", "pA", "nA", "µA", "mA", "A", " ", " "}, "A",
                                   7)};
    s.results = {{Quantity::Voltage, CapChargeTexts::voltageSymbol("OUT")},
                 {Quantity::Current, "I<sub>LOAD</sub>"},
                 {Quantity::Voltage, CapChargeTexts::voltageSymbol("DROP")},
                 {Quantity::Time, {"Minimum Rise Time", "Minimale Anstiegszeit"}}};
    s.example = {{.dVal = "10", .dUnit = "Ω", .rVal = 10, .rUnit = "Ω", .eVal2 = "10-100", .dF = 10, .rF = 1},
                 {.dVal = "4.7", .dUnit = "µF", .rVal = 4.7e-6, .rUnit = "F", .eVal2 = "1-10", .dF = 1, .rF = 1e-6,
                  .sndVal = std::nullopt},
                 {.dVal = "3.3", .dUnit = "V", .rVal = 3.3, .rUnit = "V", .rF = 1, .sndVal = std::nullopt},
                 {.dVal = "10", .dUnit = "mΩ", .rVal = 0.01, .rUnit = "Ω", .rF = 0.001, .sndVal = std::nullopt},
                 {.dVal = "200", .dUnit = "mA", .rVal = 0.2, .rUnit = "A", .rF = 0.001, .sndVal = std::nullopt}};
    s.pictures = {{.name = "Calc35Sub3_pic01", .resistors = true, .voltageLetter = true, .schematic = true},
                  {.name = "Calc35Sub3_pic02", .voltageLetter = true}};
    s.resultTexts = {"∞", "-∞"};
    return s;
}

QString adviceText(double t, const QString& limit) {
    const bool de = Lang::isGerman();
    if (std::isnan(t)) return {};
    if (std::isinf(t))
        return de ? QStringLiteral("Ohne zulässigen Einschaltstrom hält keine Anstiegszeit die Grenze ein.")
                  : QStringLiteral("With no inrush current allowed, no rise time keeps within the limit.");
    const QString rise = CapChargeTexts::timeText(t);
    return de ? QStringLiteral("Um einen Einschaltstrom von weniger als %1 zu gewährleisten muss ein Lastregler mit "
                               "kontrollierter Anstiegszeit größer als %2 verwendet werden. Falls der Lastregler eine "
                               "schnellere Anstiegszeit als %2 hat, dann führt dies zu einem größeren Einschaltstrom "
                               "als gewünscht.")
                    .arg(limit, rise)
              : QStringLiteral("To ensure an inrush current of less than %1, a Load Switch with a controlled rise time "
                               "greater than %2 must be used. If the Load Switch has a faster rise time than %2, this "
                               "would result in an inrush current larger than desired.")
                    .arg(limit, rise);
}

QString warningText(const CapChargeFormulas::Inrush& r) {
    QString w;
    if (r.inputOutOfRange)
        w += LangText{"Please make sure that Vin meets the requirements of the selected IC (the TPS2292x supports an "
                      "input voltage of 0.9 V to 3.6 V). ",
                      "Bitte beachte, dass Uin der Spezifikation des gewählten Bauteils entspricht (der TPS2292x "
                      "unterstützt eine Eingangsspannung von 0.9 V bis 3.6 V). "}
                 .text();
    if (r.unlimited)
        w += LangText{"With RL and RON both 0 nothing limits the load current.",
                      "Mit RL und RON gleich 0 begrenzt nichts den Laststrom."}
                 .text();
    else if (r.loadTooHigh)
        w += LangText{"Please make sure that I(LOAD) is not higher than the maximum specified current (the TPS2292x "
                      "supports a 2A maximum continuous switch current).",
                      "Bitte beachte, dass I(LOAD) nicht größer sein darf als der maximal spezifizierte Strom des "
                      "Bauteils (der TPS2292x unterstützt 2A kontinuierlichen Strom)."}
                 .text();
    return w;
}

}  // namespace

Calc35ViewControllerSub3IPAD::Calc35ViewControllerSub3IPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {}

void Calc35ViewControllerSub3IPAD::exampleButtonPressed() {
    CapChargeTexts::storeExamplePositions(*this, {{2, 4.7}});
    CalculatorScreen::exampleButtonPressed();
}

void Calc35ViewControllerSub3IPAD::viewDidLoad() {
    CalculatorScreen::viewDidLoad();
    if (QVBoxLayout* area = extraArea()) {
        info_ = new ohm::WrapLabel;  // keeps its sizes: asked them many times per opening
        info_->setObjectName("infoTextView");
        warning_ = CapChargeTexts::warningLabel("warningTextView");
        area->addWidget(info_);
        area->addWidget(warning_);
    }
    doCalculation();
}

void Calc35ViewControllerSub3IPAD::doCalculation() {
    const auto r = CapChargeFormulas::inrush(value(1), value(2), value(3), value(4), value(5));
    // "∞" only with nothing to limit the current (no resistance, or no
    // current accepted); any other infinity is beyond doubles.
    using Domain::finiteOrBeyond;
    setResult(0, finiteOrBeyond(r.vout));
    setResult(1, finiteOrBeyond(r.iload, r.unlimited));
    setResult(2, finiteOrBeyond(r.vdrop));
    const Checked rise = finiteOrBeyond(r.riseTime, value(5) == 0);
    setResult(3, rise);
    if (!info_ || !warning_) return;
    const auto* limit = textField(5);
    const auto* unit = unitButton(5);
    ohm::PageKit::setTextInPlace(info_, adviceText(rise.value, (limit ? limit->text() : QString()) + (unit ? unit->text() : QString())));
    ohm::PageKit::setTextInPlace(warning_, warningText(r));
    warning_->setVisible(!warning_->text().isEmpty());
}

OHM_SCREEN(Calc35ViewControllerSub3IPAD, 35, 3);
