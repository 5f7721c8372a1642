#include "tools/physics/PassiveCoolingScreen.h"

#include "tools/physics/formulas/PhysicsFormulas.h"

namespace {

const QStringList kTemperature = {" ", " ", "°C", "F", "K", " ", " ", " ", " "};
const QStringList kWatts = {" ", " ", "µW", "mW", "W", "kW", "MW", " ", " "};
const QStringList kNone = {" ", " ", " ", " ", " ", " ", " ", " ", " "};

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C31S1";
    s.heading = {"Passive Cooling Calculator", "Passive Kühlung"};
    s.fields = {
        FieldDecl::generic("T<sub>J</sub>", kTemperature, "°C", 1, true),
        FieldDecl::generic("T<sub>A</sub>", kTemperature, "°C", 2, true),
        FieldDecl::generic("θ<sub>JC</sub> (°C/W)", kNone, "", 0),
        FieldDecl::generic("θ<sub>CS</sub> (°C/W)", kNone, "", 0),
        underHeading({"Required PCB Area to dissipated an expected power of: (using the above values and h = 0.001 W/cm2°C)",
                      "Erforderliche PCB Fläche um diese zu erwartende Leistung abzuführen: (obige Werte werden verwendet "
                      "und h = 0.001 W/cm2°C)"},
                     FieldDecl::generic({"P<sub>d (expected)</sub>", "P<sub>d (erwartet)</sub>"}, kWatts, "W", 5)),
    };
    s.results = {{Quantity::Power, {"Max. Power Dissipation", "Max. Leistungsabgabe"}},
                 {Quantity::Area, {"PCB copper area", "PCB Kupferfläche"}}};
    s.example = {{.dVal = "120", .dUnit = "°C", .rVal = 120, .rUnit = "°C", .rF = 1, .sndVal = std::nullopt},
                 {.dVal = "25", .dUnit = "°C", .rVal = 25, .rUnit = "°C", .rF = 1, .sndVal = std::nullopt},
                 {.dVal = "10", .rVal = 10, .rF = 1, .sndVal = std::nullopt},
                 {.dVal = "5", .rVal = 5, .rF = 1, .sndVal = std::nullopt},
                 {.dVal = "0.5", .dUnit = "W", .rVal = 0.5, .rUnit = "W", .rF = 1, .sndVal = std::nullopt}};
    s.pictures = {{.name = "Calc31_pic01", .resistors = true, .schematic = true},
                  {.name = "Calc31_formula01"}, {.name = "Calc31_formula02"},
                  {.name = "Calc31_formula03"}, {.name = "Calc31_formula04"}};
    return s;
}

}  // namespace

Calc31ViewControllerIPAD::Calc31ViewControllerIPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {}

void Calc31ViewControllerIPAD::doCalculation() {
    // "F" and "K" arrive as typed (factor 1); the conversion is made here.
    const double tj = SoundSpeed::toCelsius(value(1), fieldText(ohm::FieldKey::dUnit, 1).toStdString());
    const double ta = SoundSpeed::toCelsius(value(2), fieldText(ohm::FieldKey::dUnit, 2).toStdString());
    setResult(0, PassiveCooling::maxPower(tj, ta, value(3), value(4)));
    setResult(1, PassiveCooling::copperArea(tj, ta, value(3), value(4), value(5)));
}

OHM_SCREEN(Calc31ViewControllerIPAD, 31, 1);
