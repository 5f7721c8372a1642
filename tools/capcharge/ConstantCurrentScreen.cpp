#include "tools/capcharge/ConstantCurrentScreen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui/MeasuredLabel.h"
#include "tools/capcharge/CapChargeTexts.h"
#include "tools/capcharge/formulas/CapChargeFormulas.h"
#include "core/values/Units.h"

namespace {

ScreenDecl declare() {
    using namespace CapChargeTexts;
    ScreenDecl s;
    s.prefix = "C35S4";
    s.heading = {"Charging a capacitor with constant current", "Laden eines Kondensators mit Konstantstrom"};
    s.fields = {component(KeyboardClass::Resistor, "R<sub>E</sub>", 1, 3),
                component(KeyboardClass::Capacitor, "C", 2, 4),
                FieldDecl::generic(voltageSymbol("BE"), voltageUnits(), "V", 5),
                FieldDecl::generic(voltageSymbol("D"), voltageUnits(), "V", 6)};
    s.results = {{Quantity::Voltage, voltageSymbol("R1")},
                 {Quantity::Current, "I<sub>D</sub>"},
                 {Quantity::Current, "I<sub>RE</sub>"},
                 {Quantity::SlewRate, (voltageLetter() + "/t").toStdString()}};
    // The slider positions follow from the values in whatever series is preferred.
    s.example = {{.dVal = "1.8", .dUnit = "kΩ", .rVal = 1800, .rUnit = "Ω", .eVal2 = "1-10", .dF = 1, .rF = 1000,
                  .sndVal = std::nullopt},
                 {.dVal = "220", .dUnit = "nF", .rVal = 2.2e-7, .rUnit = "F", .eVal2 = "100-1000", .dF = 100,
                  .rF = 1e-9, .sndVal = std::nullopt},
                 {.dVal = "0.7", .dUnit = "V", .rVal = 0.7, .rUnit = "V", .rF = 1, .sndVal = std::nullopt},
                 {.dVal = "0.6", .dUnit = "V", .rVal = 0.6, .rUnit = "V", .rF = 1, .sndVal = std::nullopt}};
    s.pictures = {{.name = "Calc35Sub4_pic01", .resistors = true, .voltageLetter = true, .schematic = true},
                  {.name = "Calc35Sub4_pic02"},
                  {.name = "Calc35Sub4_pic03", .voltageLetter = true}};
    s.resultTexts = {"∞", "-∞"};
    return s;
}

QString warningText(bool vbe, bool vd) {
    if (vbe && vd)
        return LangText{"Values out of range: for silicon transistors and diodes, Vbe and Vd (Vf) should be within a "
                        "range of 0.6V to 0.8V",
                        "Ungültige Bereiche: Ube und Ud (Uf) sollten bei Silizium Transistoren und Dioden zwischen "
                        "0.6V und 0.8V liegen."}
            .text();
    if (vbe)
        return LangText{"Value out of range: for silicon transistors, Vbe should be within a range of 0.6V to 0.8V",
                        "Ungültiger Bereich: Ube sollte bei Silizium Transistoren zwischen 0.6V und 0.8V liegen."}
            .text();
    if (vd)
        return LangText{"Value out of range: for silicon diodes, Vd should be within a range of 0.6V to 0.8V",
                        "Ungültiger Bereich: Ud (Uf) sollte bei Silizium Dioden zwischen 0.6V und 0.8V liegen."}
            .text();
    return {};
}

}  // namespace

Calc35ViewControllerSub4IPAD::Calc35ViewControllerSub4IPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {}

void Calc35ViewControllerSub4IPAD::exampleButtonPressed() {
    CapChargeTexts::storeExamplePositions(*this, {{1, 1.8}, {2, 2.2}});
    CalculatorScreen::exampleButtonPressed();
}

void Calc35ViewControllerSub4IPAD::viewDidLoad() {
    CalculatorScreen::viewDidLoad();
    if (QVBoxLayout* area = extraArea()) {
        time_ = new QLabel;
        time_->setObjectName("timeUntilFullyChargedLabel");
        note_ = new ohm::WrapLabel;  // keeps its sizes: asked them many times per opening
        note_->setObjectName("reachNote");
        warning_ = CapChargeTexts::warningLabel("warningTextView");
        area->addWidget(time_);
        area->addWidget(note_);
        area->addWidget(warning_);
    }
    doCalculation();
}

void Calc35ViewControllerSub4IPAD::doCalculation() {
    using CapChargeFormulas::kTargetVoltage;
    const auto r = CapChargeFormulas::constantCurrent(value(1), value(2), value(3), value(4));
    const auto valued = [&r](double v) {
        return r.diodesAboveSupply ? Checked::none(CapChargeFormulas::kDiodesAboveSupply) : Checked(v);
    };
    setResult(0, valued(r.vr1));
    setResult(1, valued(r.id));
    setResult(2, valued(r.ire));
    setResult(3, valued(r.slope));
    if (!time_ || !warning_ || !note_) return;
    const QString target = QString::fromStdString(Quantities::label(Quantity::Voltage, kTargetVoltage));
    const bool noCurrent = r.noCurrent || r.diodesAboveSupply;
    time_->setText(LangText{"Time to ", "Zeit bis "}.text() + target + ": " +
                   (noCurrent ? QString() : CapChargeTexts::timeText(r.time)));
    // The collector stops short of the rail by the drop over RE (and VCE(sat)),
    // which can leave the target out of reach: say so beside the time.
    const bool unreachable = !noCurrent && r.reachable < kTargetVoltage;
    note_->setText(unreachable ? LangText{"The capacitor reaches at most %1 less VCE(sat), so it never gets to %2; "
                                          "the time is that of the constant slope.",
                                          "Der Kondensator erreicht höchstens %1 abzüglich UCE(sat) und damit nie "
                                          "%2; die Zeit gilt für den konstanten Anstieg."}
                                     .text()
                                     .arg(QString::fromStdString(Quantities::label(Quantity::Voltage, r.reachable)), target)
                               : QString());
    note_->setVisible(unreachable);
    warning_->setText(warningText(r.vbeOutOfRange, r.vdOutOfRange));
    warning_->setVisible(!warning_->text().isEmpty());
}

OHM_SCREEN(Calc35ViewControllerSub4IPAD, 35, 4);
