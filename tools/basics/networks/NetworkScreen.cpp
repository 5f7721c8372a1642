#include "tools/basics/networks/NetworkScreen.h"

#include <QLabel>
#include <array>
#include <string>

#include "platform/foundation/Lang.h"

using NetworkFormulas::Combination;
using NetworkFormulas::Component;

namespace {

// Result and caption texts of one component and topology; built once and
// kept, since declarations hold plain text pointers.
struct Texts {
    std::string total, minEn, minDe, maxEn, maxDe, part1, part2;
};

const Texts& textsFor(Component c, Topology t) {
    static const std::array<Texts, 6> all = [] {
        std::array<Texts, 6> a;
        const char* letters[] = {"R", "C", "L"};
        for (int ci = 0; ci < 3; ++ci)
            for (int ti = 0; ti < 2; ++ti) {
                const std::string sym = std::string(letters[ci]) + "<sub>" + (ti == 0 ? "SER" : "PAR") + "</sub>";
                auto& x = a[size_t(ci * 2 + ti)];
                x.total = sym;
                x.minEn = "Min. " + sym + " including tolerances";
                x.minDe = "Min. " + sym + " inklusive Toleranzen";
                x.maxEn = "Max. " + sym + " including tolerances";
                x.maxDe = "Max. " + sym + " inklusive Toleranzen";
                x.part1 = std::string(letters[ci]) + "<sub>1</sub>";
                x.part2 = std::string(letters[ci]) + "<sub>2</sub>";
            }
        return a;
    }();
    return all[size_t(int(c) * 2 + int(t))];
}

struct Kind {
    KeyboardClass keyboard;
    Quantity quantity;
    const char* unitPage;
    const char* ePage;
    const char* tPage;
};

Kind kindOf(Component c) {
    switch (c) {
        case Component::Resistor: return {KeyboardClass::ResistorWithTolerance, Quantity::Resistance, "Ω", "ΩE", "ΩT"};
        case Component::Capacitor: return {KeyboardClass::CapacitorWithTolerance, Quantity::Capacitance, "F", "FE", "FT"};
        case Component::Inductor: return {KeyboardClass::InductorWithTolerance, Quantity::Inductance, "H", "HE", "HT"};
    }
    return {};
}

ScreenDecl declare(const NetworkDecl& n) {
    const Texts& tx = textsFor(n.component, n.topology);
    const Kind kind = kindOf(n.component);
    ScreenDecl s;
    s.prefix = n.prefix;
    s.headingEn = n.headingEn;
    s.headingDe = n.headingDe;
    for (int k = 1; k <= 2; ++k) {
        FieldDecl f;
        f.keyboard = kind.keyboard;
        f.captionEn = f.captionDe = (k == 1 ? tx.part1 : tx.part2).c_str();
        f.unitTag = k;
        f.unitPage = kind.unitPage;
        f.eTag = k + 2;
        f.ePage = kind.ePage;
        f.tTag = k + 4;
        f.tPage = kind.tPage;
        f.slider = true;
        f.tolerance = true;
        s.fields.push_back(f);
        ExampleDecl ex;
        ex.dVal = "10";
        ex.dUnit = n.exampleUnit;
        ex.rVal = n.exampleValue;
        ex.rUnit = n.exampleRealUnit;
        ex.eVal2 = "10-100";
        ex.dF = 10;
        ex.rF = n.exampleFactor;
        ex.sndVal = n.exampleResetsSliders ? 0 : -1;
        s.example.push_back(ex);
    }
    s.results = {{kind.quantity, tx.total.c_str(), tx.total.c_str()},
                 {kind.quantity, "", ""},
                 {kind.quantity, "", ""},
                 {kind.quantity, tx.minEn.c_str(), tx.minDe.c_str()},
                 {kind.quantity, tx.maxEn.c_str(), tx.maxDe.c_str()}};
    // The repeated inputs sit below their parts in the drawing.
    PictureDecl pic;
    pic.name = n.picture;
    pic.resistors = n.component == Component::Resistor;
    pic.schematic = true;
    if (n.topology == Topology::Series) pic.labels = {{1, 1.0 / 3, 0.64}, {2, 2.0 / 3, 0.64}};
    else pic.labels = {{1, 0.5, 0.37}, {2, 0.5, 0.76}};
    s.pictures = {pic};
    ChoiceDecl choice;
    choice.suffix = "Picker";
    choice.buttonEn = "Next lower/higher E series setting";
    choice.buttonDe = "Nächstkleinere/größere E-Reihe Einstellung";
    choice.plist = "LowerHigherESeries";
    choice.rows = 5;
    choice.endsEditing = n.seriesListEndsEditing;
    s.choice = choice;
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
    const auto n = NetworkFormulas::neighbours(network_.component, t.total, NetworkFormulas::seriesForRow(pickerVal_));
    setResult(0, t.total);
    setResult(1, n.lower);
    setResult(2, n.higher);
    setResult(3, t.min);
    setResult(4, t.max);
    setRLabel(1, repeatText(1));
    setRLabel(2, repeatText(2));
}
