#include "tools/pcb/TraceScreens.h"

#include "platform/store/Settings.h"
#include "tools/pcb/PcbFields.h"
#include "tools/pcb/WarningScreen.h"

using namespace PcbFields;
using TraceFormulas::Layer;

namespace {

const QStringList kAmps = {" ", " ", "pA", "nA", "µA", "mA", "A", " ", " "};
const QStringList kVolts = {" ", " ", "µV", "mV", "V", "kV", " ", " ", " "};

const LangText kThickness{"Cu Thickness (H)", "Kupferdicke (H)"};
const LangText kAmbient{"Ambient Temp", "Umgebungstemperatur"};
const LangText kLengthText{"Trace Length (L)", "Leitungslänge (L)"};
const LangText kRho{"Resistivity ρ (Ω·mm²/m)", "Spez. Widerstand ρ (Ω·mm²/m)"};
const LangText kResistance{"Resistance", "Widerstand"};

FieldDecl temperature(LangText caption, int tag) {
    return FieldDecl::generic(std::move(caption), kTemperature, "°C", tag, true);
}

ScreenDecl widthDecl(Layer layer) {
    ScreenDecl s;
    const bool outer = layer == Layer::External;
    s.prefix = outer ? "C25S1" : "C25S2";
    s.heading = outer ? LangText{"Minimum required PCB Trace Width (External)", "Minimal erforderliche PCB Leitungsbreite (Extern)"}
                      : LangText{"Minimum required PCB Trace Width (Internal)", "Minimal erforderliche PCB Leitungsbreite (Intern)"};
    s.fields = {FieldDecl::generic({"Current", "Strom"}, kAmps, "A", 1),
                thickness(kThickness, 2),
                temperature({"Temp Rise", "Temperaturanstieg"}, 3),
                temperature(kAmbient, 4),
                length(kLengthText, 5),
                FieldDecl::generic({"Peak Voltage", "Spitzenspannung"}, kVolts, "V", 6),
                plain(kRho)};
    s.results = {{Quantity::Length, {"Min Trace Width (W)", "Min Leitungsbreite (W)"}},
                 {Quantity::Resistance, kResistance},
                 {Quantity::Voltage, {"Voltage Drop", "Spannungsabfall"}},
                 {Quantity::Power, {"Power Loss", "Verlust"}},
                 {Quantity::Length, {"Min Clearance", "Mindestabstand"}}};
    s.example = {ex("500", "mA", 0.5, 0.001), ex("43", "µm", 4.3e-5, 1e-6), ex("20", "°C", 20, 1),
                 ex("25", "°C", 25, 1),       ex("10", "cm", 0.1, 0.01),    ex("24", "V", 24, 1),
                 exPlain("0.0168", 0.0168)};
    s.pictures = {{.name = outer ? "Calc25Sub1_pic03" : "Calc25Sub2_pic01"},
                  {.name = outer ? "Calc25Sub1_formula01" : "Calc25Sub2_formula01"}};
    // A current past the charts' comes and goes as it is typed.
    s.warningKeepsPlace = true;
    return s;
}

ScreenDecl resistanceDecl() {
    ScreenDecl s;
    s.prefix = "C25S3";
    s.heading = {"PCB Trace Resistance", "PCB Leitungswiderstand"};
    s.fields = {length({"Trace Width (W)", "Leitungsbreite (W)"}, 1), thickness(kThickness, 2), length(kLengthText, 3),
                temperature(kAmbient, 4), plain(kRho)};
    s.results = {{Quantity::Resistance, kResistance}};
    s.example = {ex("1", "mm", 0.001, 0.001), ex("43", "µm", 0.000043, 0.000001), ex("100", "mm", 0.1, 0.001),
                 ex("25", "°C", 25, 1), exPlain("0.0168", 0.0168)};
    s.pictures = {{.name = "Calc25Sub1_pic03"}, {.name = "Calc25Sub3_pic02"}};
    return s;
}

}  // namespace

TraceWidthScreen::TraceWidthScreen(Layer layer, QWidget* parent) : CalculatorScreen(widthDecl(layer), parent), layer_(layer) {}

void TraceWidthScreen::doCalculation() {
    using namespace TraceFormulas;
    // "F" and "K" arrive as typed (factor 1); the conversion is made here.
    // The units as the store holds them, read as they are (no key or text made twice).
    const ohm::ScreenSettings own = keys();
    const double rise = riseCelsius(value(3), own.get(ohm::FieldKey::dUnit, 3).c_str());
    const double ambient = celsius(value(4), own.get(ohm::FieldKey::dUnit, 4).c_str());
    // The relation wants mils: 25.4 µm each, and 1.378 mil for an ounce.
    const bool ounces = own.get(ohm::FieldKey::dUnit, 2) == "oz";
    const double hMil = ounces ? value(2) / Units::factor("oz").value_or(3.4798e-5) * kMilPerOunce : value(2) / kMetresPerMil;
    const Width w = traceWidth(layer_, value(1), value(2), hMil, rise, ambient, value(5), value(6), value(7));
    setResult(0, w.width);
    setResult(1, w.resistance);
    setResult(2, w.drop);
    setResult(3, w.loss);
    setResult(4, w.spacing);
}

Calc25ViewControllerSub1IPAD::Calc25ViewControllerSub1IPAD(QWidget* p) : TraceWidthScreen(Layer::External, p) {}
Calc25ViewControllerSub2IPAD::Calc25ViewControllerSub2IPAD(QWidget* p) : TraceWidthScreen(Layer::Internal, p) {}

Calc25ViewControllerSub3IPAD::Calc25ViewControllerSub3IPAD(QWidget* parent) : CalculatorScreen(resistanceDecl(), parent) {}

void Calc25ViewControllerSub3IPAD::doCalculation() {
    const double t = TraceFormulas::celsius(value(4), keys().get(ohm::FieldKey::dUnit, 4).c_str());
    setResult(0, TraceFormulas::resistance(value(5), value(3), value(1), value(2), t));
}

OHM_SCREEN(Calc25ViewControllerSub1IPAD, 25, 1);
OHM_SCREEN(Calc25ViewControllerSub2IPAD, 25, 2);
OHM_SCREEN(Calc25ViewControllerSub3IPAD, 25, 3);
