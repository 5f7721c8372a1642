#include "tools/basics/kirchhoff/KirchhoffScreens.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

#include "core/services/ScreenFactory.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/store/Settings.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/PageKit.h"
#include "tools/basics/formulas/KirchhoffFormulas.h"
#include "tools/basics/formulas/TargetSearchFormulas.h"

using namespace KirchhoffFormulas;

namespace {


std::string voltageLetter() { return ohm::voltageLetter(); }

const char* const kElements[ElementCount] = {"RIN", "R1", "R2", "R3", "R4", "RL"};

std::string sub(const std::string& letter, const char* index) { return letter + "<sub>" + index + "</sub>"; }

ScreenDecl declare(KirchhoffLaw law) {
    const bool currents = law == KirchhoffLaw::Currents;
    const std::string u = voltageLetter();
    const std::string series = ohm::settings().get(ohm::Key::PreferredESeries);
    ScreenDecl s;
    s.prefix = currents ? "C1S25" : "C1S26";
    const char* const dVals[4] = {"47", "68", "68", "47"};
    for (int k = 1; k <= 4; ++k) {
        // Unit button 2k - 1, E-series button 2k.
        FieldDecl f = FieldDecl::component(KeyboardClass::Resistor, sub("R", std::to_string(k).c_str()), 2 * k - 1);
        f.tolerance = true;
        s.fields.push_back(f);
        const double mantissa = std::atof(dVals[k - 1]) / 10;
        s.example.push_back({.dVal = dVals[k - 1], .dUnit = "kΩ", .rVal = mantissa * 1e4, .rUnit = "Ω", .eVal2 = "10-100",
                             .dF = 10, .rF = 1000, .sndVal = TargetSearch::seriesPosition(mantissa, series)});
    }
    s.fields.push_back(FieldDecl::generic(sub(u, "IN"), {" ", " ", "µV", "mV", "V", "kV", " ", " ", " "}, "V", 9));
    s.example.push_back({.dVal = "5", .dUnit = "V", .rVal = 5, .rUnit = "V", .rF = 1, .sndVal = std::nullopt});
    for (const char* e : kElements)
        s.results.push_back({currents ? Quantity::Current : Quantity::Voltage, sub(currents ? "I" : u, e)});
    // Places of the value texts over the network (resources/draw/basics_pads.cpp).
    s.pictures = {{.name = currents ? "Calc1_sub19_pic01" : "Calc1_sub19_pic02", .resistors = true,
                   .voltageLetter = true, .schematic = true,
                   .labels = {{0, 0.347, 0.57}, {1, 0.419, 0.36}, {2, 0.645, 0.485}, {3, 0.677, 0.7}, {4, 0.065, 0.91}}}};
    // The template puts the pictures in one row; a phone has room for the circuit only.
    if (!ohm::DeviceProfile::current().isPhone())
        s.pictures.push_back({.name = currents ? "Calc1_sub19_pic03" : "Calc1_sub19_pic04", .voltageLetter = !currents});
    return s;
}

}  // namespace

KirchhoffScreen::KirchhoffScreen(KirchhoffLaw law, QWidget* parent) : ValueTextScreen(declare(law), parent), law_(law) {}

void KirchhoffScreen::loadScreenKeys() {
    syncGenericFactor(5);
    if (!block_ && extraArea()) {
        // Keeps its sizes: the rich text was laid out for every size question.
        block_ = new ohm::MeasuredLabel;
        block_->setObjectName("resultTextView");
        block_->setAlignment(Qt::AlignCenter);
        block_->setTextFormat(Qt::RichText);
        block_->setTextInteractionFlags(Qt::NoTextInteraction);
        extraArea()->addWidget(block_);
    }
}

void KirchhoffScreen::doCalculation() {
    const Network n = solve(value(1), value(2), value(3), value(4), value(5));
    const bool currents = law_ == KirchhoffLaw::Currents;
    const auto& shown = currents ? n.current : n.voltage;
    for (int e = 0; e < ElementCount; ++e) showResult(e, shown[size_t(e)]);
    for (int k = 1; k <= 4; ++k) setRLabel(k - 1, repeatText(k));
    setRLabel(4, repeatText(5));
    if (!block_) return;
    // The other quantity and the power of every element, always with two
    // decimals; nothing while the network's split is undefined.
    // Built as one UTF-8 text: a QString per piece cost a sixth of the key.
    std::string html;
    if (!std::isnan(n.current[RIN])) {
        const std::string first = currents ? voltageLetter() : "I";
        const auto& other = currents ? n.voltage : n.current;
        html.reserve(64 * ElementCount);
        for (int e = 0; e < ElementCount; ++e) {
            html += sub(first, kElements[e]);
            html += " = ";
            html += fixedTwoText(other[size_t(e)], currents ? Quantity::Voltage : Quantity::Current);
            html += "<br>";
            html += sub("P", kElements[e]);
            html += " = ";
            html += fixedTwoText(n.power[size_t(e)], Quantity::Power);
            html += "<br><br>";
        }
    }
    ohm::PageKit::setTextInPlace(block_, QString::fromStdString(html));
}

Calc1ViewControllerSub19aIPAD::Calc1ViewControllerSub19aIPAD(QWidget* parent)
    : KirchhoffScreen(KirchhoffLaw::Currents, parent) {}

Calc1ViewControllerSub19bIPAD::Calc1ViewControllerSub19bIPAD(QWidget* parent)
    : KirchhoffScreen(KirchhoffLaw::Voltages, parent) {}

namespace {
template <class S> ohm::ViewController* make() { return new S(); }
}  // namespace

Calc1ViewControllerSub19IPAD::Calc1ViewControllerSub19IPAD(QWidget* parent)
    : SegmentHost({.prefix = "C1S19",
                   .heading = {"Kirchhoff's circuit laws", "Kirchhoffsche Regeln"},
                   .titles = {{"1st law", "1. Gesetz"}, {"2nd law", "2. Gesetz"}},
                   .screens = {make<Calc1ViewControllerSub19aIPAD>, make<Calc1ViewControllerSub19bIPAD>}},
                  parent) {}

OHM_SCREEN(Calc1ViewControllerSub19IPAD, 1, 19);
// The host makes its screens itself; the layout names let the contract
// checks reach both.
OHM_SCREEN_LAYOUT(Calc1ViewControllerSub19aIPAD, "Calc1ViewSub19a_iphone");
OHM_SCREEN_LAYOUT(Calc1ViewControllerSub19bIPAD, "Calc1ViewSub19b_iphone");
