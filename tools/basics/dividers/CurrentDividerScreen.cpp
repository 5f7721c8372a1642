#include "tools/basics/dividers/CurrentDividerScreen.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "core/values/Domain.h"
#include "platform/foundation/DeviceProfile.h"
#include "tools/basics/dividers/DividerTexts.h"
#include "tools/basics/dividers/ResistorFields.h"
#include "tools/basics/formulas/DividerFormulas.h"

namespace {

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C1S4";
    s.heading = {"Current Divider Calculator", "Stromteiler"};
    // Unit buttons 1, 2; E-series 3, 4; tolerances 5, 6; the voltage's unit 7.
    s.fields = {DividerTexts::resistor("R<sub>1</sub>", 1, 2), DividerTexts::resistor("R<sub>2</sub>", 2, 2),
                DividerTexts::voltage(DividerTexts::voltageSymbol("IN"), 7)};
    s.example = {DividerTexts::kiloOhms("12"), DividerTexts::kiloOhms("10"), DividerTexts::volts("5")};
    s.results = {{Quantity::Current, "I<sub>tot</sub>"},
                 {Quantity::Current, "I<sub>R1</sub>"},
                 {Quantity::Current, "I<sub>R2</sub>"},
                 {Quantity::Current, {"Min. Current I(tot) including tolerances", "Min. Strom I(tot) inklusive Toleranzen"}},
                 {Quantity::Current, {"Max. Current I(tot) including tolerances", "Max. Strom I(tot) inklusive Toleranzen"}},
                 {Quantity::Power, "P<sub>R1</sub>"},
                 {Quantity::Power, "P<sub>R2</sub>"},
                 {Quantity::Power, "P<sub>tot</sub>"}};
    // Values over the circuit: R1, R2, the voltage and the three currents.
    s.pictures = {{.name = "Calc1_sub4_pic01", .resistors = true, .schematic = true,
                   .labels = {{0, 0.64, 0.60}, {1, 0.93, 0.60}, {2, 0.14, 0.90},
                              {3, 0.32, 0.0}, {4, 0.41, 0.25}, {5, 0.72, 0.25}}}};
    if (!ohm::DeviceProfile::current().isPhone())
        s.pictures.push_back({.name = "Calc1_sub4_pic03", .voltageLetter = true});
    s.resultTexts = {{"∞"}};
    return s;
}

}  // namespace

Calc1ViewControllerSub4IPAD::Calc1ViewControllerSub4IPAD(QWidget* parent) : DividerScreen(declare(), parent) {}

void Calc1ViewControllerSub4IPAD::decodePicturesAhead() const {
    DividerScreen::decodePicturesAhead();
    ResistorFields::decodeSwapPictureAhead();
}

void Calc1ViewControllerSub4IPAD::loadScreenKeys() {
    if (built_) return;
    built_ = true;
    extraArea()->addWidget(ResistorFields::makeSwapButton(*this, 1, 2), 0, Qt::AlignLeft);
}

void Calc1ViewControllerSub4IPAD::doCalculation() {
    const auto c = DividerFormulas::currentDivider(value(1), tol(1), value(2), tol(2), value(3));
    // "∞" only through a shorted branch (at its lower limit for the maximum);
    // any other infinity is a current or power beyond doubles.
    const bool short1 = value(1) == 0, short2 = value(2) == 0;
    const bool low1 = value(1) * (1 - tol(1)) == 0, low2 = value(2) * (1 - tol(2)) == 0;
    const Checked values[] = {Domain::finiteOrBeyond(c.itot, short1 || short2), Domain::finiteOrBeyond(c.i1, short1),
                              Domain::finiteOrBeyond(c.i2, short2),            Domain::finiteOrBeyond(c.imin, short1 || short2),
                              Domain::finiteOrBeyond(c.imax, low1 || low2),    Domain::finiteOrBeyond(c.p1, short1),
                              Domain::finiteOrBeyond(c.p2, short2),            Domain::finiteOrBeyond(c.ptot, short1 || short2)};
    for (int t = 0; t < 8; ++t) {
        if (values[t].hasValue() && std::isnan(values[t].value)) setResultText(t, QString());
        else setResult(t, values[t]);
    }
    setRLabel(0, repeatText(1));
    setRLabel(1, repeatText(2));
    setRLabel(2, repeatText(3));
    setRLabel(3, currentLabel(c.itot));
    setRLabel(4, currentLabel(c.i1));
    setRLabel(5, currentLabel(c.i2));
}

OHM_SCREEN(Calc1ViewControllerSub4IPAD, 1, 4);
