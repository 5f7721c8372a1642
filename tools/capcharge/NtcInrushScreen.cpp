#include "tools/capcharge/NtcInrushScreen.h"

#include <QVBoxLayout>

#include "tools/capcharge/CapChargeTexts.h"
#include "tools/capcharge/NtcInrushGraphView.h"

namespace {

ExampleDecl generic(const char* d, const char* unit, double v, const char* base, double rF) {
    ExampleDecl e;
    e.dVal = d;
    e.dUnit = unit;
    e.rVal = v;
    e.rUnit = base;
    e.rF = rF;
    e.sndVal = std::nullopt;
    return e;
}

ScreenDecl declare() {
    using namespace CapChargeTexts;
    const QStringList ohms = {" ", " ", "mΩ", "Ω", "kΩ", "MΩ", "GΩ", " ", " "};
    ScreenDecl s;
    s.prefix = "C35S5";
    s.heading = {"Inrush Current Limiter using NTC", "Einschaltstrombegrenzer mit NTC"};
    s.fields = {component(KeyboardClass::Capacitor, "C", 1, 2),
                FieldDecl::generic(voltageSymbol("0"), voltageUnits(), "V", 3),
                FieldDecl::generic("R<sub>0</sub>", ohms, "Ω", 4),
                FieldDecl::generic("R<sub>hot</sub>", ohms, "Ω", 5),
                FieldDecl::generic("τ<sub>th</sub>", timeUnits(), "Time", 6)};
    ExampleDecl c;
    c.dVal = "4.7";
    c.dUnit = "mF";
    c.rVal = 4.7e-3;
    c.rUnit = "F";
    c.eVal2 = "1-10";
    c.dF = 1;
    c.rF = 0.001;
    c.sndVal = std::nullopt;
    s.example = {c, generic("9", "V", 9, "V", 1), generic("4.7", "Ω", 4.7, "Ω", 1), generic("0.1", "Ω", 0.1, "Ω", 1),
                 generic("20.0", "s", 20, "s", 1)};
    s.pictures = {{.name = "Calc35Sub5_pic01", .resistors = true, .voltageLetter = true, .schematic = true},
                  {.name = "Calc35Sub5_pic02", .voltageLetter = true}};
    return s;
}

}  // namespace

Calc35ViewControllerSub5IPAD::Calc35ViewControllerSub5IPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {}

void Calc35ViewControllerSub5IPAD::exampleButtonPressed() {
    CapChargeTexts::storeExamplePositions(*this, {{1, 4.7}});
    CalculatorScreen::exampleButtonPressed();
}

void Calc35ViewControllerSub5IPAD::viewDidLoad() {
    CalculatorScreen::viewDidLoad();
    if (QVBoxLayout* area = extraArea()) {
        graph_ = new NtcInrushGraphView;
        area->addWidget(graph_);
    }
    doCalculation();
}

void Calc35ViewControllerSub5IPAD::doCalculation() {
    if (graph_) graph_->setInputs({value(2), value(1), value(3), value(4), value(5)});
}

OHM_SCREEN(Calc35ViewControllerSub5IPAD, 35, 5);
