#include "tools/basics/networks/NetworkScreen.h"

#include <cmath>

#include <QLabel>
#include <string>

#include "platform/foundation/Lang.h"
#include "tools/basics/PreferredSeries.h"

using NetworkFormulas::Combination;
using NetworkFormulas::Component;

namespace {

struct Kind {
    KeyboardClass keyboard;
    Quantity quantity;
    const char* letter;
};

Kind kindOf(Component c) {
    switch (c) {
        case Component::Resistor: return {KeyboardClass::ResistorWithTolerance, Quantity::Resistance, "R"};
        case Component::Capacitor: return {KeyboardClass::CapacitorWithTolerance, Quantity::Capacitance, "C"};
        case Component::Inductor: return {KeyboardClass::InductorWithTolerance, Quantity::Inductance, "L"};
    }
    return {};
}

ScreenDecl declare(const NetworkDecl& n) {
    const Kind kind = kindOf(n.component);
    const std::string letter = kind.letter;
    const std::string total = letter + "<sub>" + (n.topology == Topology::Series ? "SER" : "PAR") + "</sub>";
    ScreenDecl s;
    s.prefix = n.prefix;
    s.heading = n.heading;
    for (int k = 1; k <= 2; ++k) {
        // Unit buttons 1, 2; E-series 3, 4; tolerances 5, 6.
        FieldDecl f = FieldDecl::component(kind.keyboard, letter + "<sub>" + std::to_string(k) + "</sub>", 0);
        f.unitTag = k;
        f.eTag = k + 2;
        f.tTag = k + 4;
        s.fields.push_back(f);
        s.example.push_back({.dVal = "10", .dUnit = n.exampleUnit, .rVal = n.exampleValue, .rUnit = n.exampleRealUnit,
                             .eVal2 = "10-100", .dF = 10, .rF = n.exampleFactor,
                             .sndVal = n.exampleResetsSliders ? std::optional<int>(0) : std::nullopt});
    }
    s.results = {{kind.quantity, total},
                 {kind.quantity, ""},
                 {kind.quantity, ""},
                 {kind.quantity, {"Min. " + total + " including tolerances", "Min. " + total + " inklusive Toleranzen"}},
                 {kind.quantity, {"Max. " + total + " including tolerances", "Max. " + total + " inklusive Toleranzen"}}};
    // The repeated inputs sit below their parts in the drawing.
    PictureDecl pic;
    pic.name = n.picture;
    pic.resistors = n.component == Component::Resistor;
    pic.schematic = true;
    if (n.topology == Topology::Series) pic.labels = {{1, 1.0 / 3, 0.64}, {2, 2.0 / 3, 0.64}};
    else pic.labels = {{1, 0.71, 0.2}, {2, 0.71, 0.6}};  // beside the parts, above their wires
    s.pictures = {pic};
    s.choice = ChoiceDecl{.suffix = "Picker",
                          .button = {"Next lower/higher E series setting", "Nächstkleinere/größere E-Reihe Einstellung"},
                          .plist = "LowerHigherESeries",
                          .rows = 5,
                          .endsEditing = n.seriesListEndsEditing};
    return s;
}

}  // namespace

NetworkScreen::NetworkScreen(const NetworkDecl& network, QWidget* parent)
    : CalculatorScreen(declare(network), parent), network_(network) {}

Combination NetworkScreen::combination() const {
    // Capacitors add in parallel; resistors and inductors in series.
    const bool adds = (network_.component == Component::Capacitor) == (network_.topology == Topology::Parallel);
    return adds ? Combination::Sum : Combination::Reciprocal;
}

void NetworkScreen::loadScreenKeys() {
    PreferredSeries::keepAsChoice(keys());
    pickerVal_ = choiceValue();
    setHeadingLabels();
}

void NetworkScreen::setHeadingLabels() {
    const QString series = QString::fromLatin1(NetworkFormulas::seriesForRow(pickerVal_));
    if (auto* l = tLabel(1)) l->setText(Lang::text("The next lower %1 series value", "Der nächst kleinere Wert der %1-Reihe").arg(series));
    if (auto* l = tLabel(2)) l->setText(Lang::text("The next higher %1 series value", "Der nächst größere Wert der %1-Reihe").arg(series));
}

void NetworkScreen::doCalculation() {
    const auto t = NetworkFormulas::totals(combination(), value(1), tol(1), value(2), tol(2));
    const auto n = NetworkFormulas::neighbours(network_.component, t.total.value, NetworkFormulas::seriesForRow(pickerVal_));
    setResult(0, t.total);
    // A neighbour the series tables do not hold (0) shows empty, never as a value.
    setResult(1, n.lower > 0 ? n.lower : std::nan(""));
    setResult(2, n.higher > 0 ? n.higher : std::nan(""));
    setResult(3, t.min);
    setResult(4, t.max);
    setRLabel(1, repeatText(1));
    setRLabel(2, repeatText(2));
}
