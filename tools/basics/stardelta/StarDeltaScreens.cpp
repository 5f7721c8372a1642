#include "tools/basics/stardelta/StarDeltaScreens.h"

#include "platform/foundation/DeviceProfile.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "tools/basics/formulas/TargetSearchFormulas.h"

using StarDeltaFormulas::Direction;

namespace {

struct Names {
    const char* in[3];   // inputs, as sub-scripted captions
    const char* out[3];  // results 0..2
};

ScreenDecl declare(Direction d) {
    const bool toDelta = d == Direction::StarToDelta;
    const Names n = toDelta ? Names{{"1", "2", "3"}, {"AC", "AB", "BC"}} : Names{{"1", "2", "3"}, {"A", "B", "C"}};
    ScreenDecl s;
    s.prefix = toDelta ? "C1S5" : "C1S6";
    s.heading = toDelta ? LangText{"Star to Delta Converter", "Stern-Dreieck Transformation"}
                        : LangText{"Delta to Star Converter", "Dreieck-Stern Transformation"};
    // The example's thumbs stand on its values in the preferred series.
    const std::string series = ohm::settings().get(ohm::Key::PreferredESeries);
    const char* const dVals[3] = {"22", "10", "47"};
    const double mantissas[3] = {2.2, 1.0, 4.7};
    for (int k = 1; k <= 3; ++k) {
        // Unit buttons 1-3, E-series 4-6, tolerances 7-9.
        FieldDecl f = FieldDecl::component(KeyboardClass::ResistorWithTolerance,
                                           std::string("R<sub>") + n.in[k - 1] + "</sub>", 0);
        f.unitTag = k;
        f.eTag = k + 3;
        f.tTag = k + 6;
        s.fields.push_back(f);
        s.example.push_back({.dVal = dVals[k - 1], .dUnit = "kΩ", .rVal = mantissas[k - 1] * 1e4, .rUnit = "Ω",
                             .eVal2 = "10-100", .dF = 10, .rF = 1000,
                             .sndVal = TargetSearch::seriesPosition(mantissas[k - 1], series)});
    }
    for (const char* out : n.out) s.results.push_back({Quantity::Resistance, std::string("R<sub>") + out + "</sub>"});
    for (const char* bound : {"Min.", "Max."})
        for (const char* out : n.out) {
            const std::string name = std::string(bound) + " R<sub>" + out + "</sub> ";
            s.results.push_back({Quantity::Resistance, {name + "including tolerances", name + "inklusive Toleranzen"}});
        }
    // Places of the value texts in the drawing (resources/draw/basics_pads.cpp).
    PictureDecl circuit{.name = toDelta ? "Calc1_sub5_pic01" : "Calc1_sub6_pic01", .resistors = true, .schematic = true};
    if (toDelta)
        circuit.labels = {{0, 0.275, 0.27}, {1, 0.067, 0.86}, {2, 0.3, 0.86},
                          {3, 0.9, 0.4},  {4, 0.567, 0.4},  {5, 0.75, 0.86}};
    else
        circuit.labels = {{0, 0.425, 0.4}, {1, 0.075, 0.4}, {2, 0.25, 0.86},
                          {3, 0.913, 0.27}, {4, 0.7, 0.86},  {5, 0.9, 0.86}};
    s.pictures = {circuit};
    // The template puts the pictures in one row; a phone has room for the circuit only.
    if (!ohm::DeviceProfile::current().isPhone())
        s.pictures.push_back({.name = toDelta ? "Calc1_sub5_pic02" : "Calc1_sub6_pic02"});
    s.resultTexts = {{"∞"}};
    return s;
}

}  // namespace

StarDeltaScreen::StarDeltaScreen(Direction direction, QWidget* parent)
    : ValueTextScreen(declare(direction), parent), direction_(direction) {}

void StarDeltaScreen::doCalculation() {
    const StarDeltaFormulas::Triple r{value(1), value(2), value(3)};
    const auto b = StarDeltaFormulas::withTolerances(direction_, r, {tol(1), tol(2), tol(3)});
    for (int k = 1; k <= 3; ++k) setRLabel(k - 1, repeatText(k));
    // A delta side is unbounded only over a star arm of zero (the arm at its
    // lower limit for the bounds); any other infinity is beyond doubles.
    const bool star = direction_ == Direction::StarToDelta;
    const int arm[3] = {2, 3, 1};
    for (int i = 0; i < 3; ++i) {
        const int k = arm[i];
        const bool open = star && value(k) == 0, lowOpen = star && value(k) * (1 - tol(k)) == 0;
        const Checked nominal = Domain::finiteOrBeyond(b.nominal[size_t(i)], open);
        showResult(i, nominal);
        showResult(i + 3, Domain::finiteOrBeyond(b.min[size_t(i)], lowOpen));
        showResult(i + 6, Domain::finiteOrBeyond(b.max[size_t(i)], lowOpen));
        setRLabel(i + 3, fixedTwo(nominal.value, Quantity::Resistance));
    }
}

Calc1ViewControllerSub5IPAD::Calc1ViewControllerSub5IPAD(QWidget* parent)
    : StarDeltaScreen(Direction::StarToDelta, parent) {}

Calc1ViewControllerSub6IPAD::Calc1ViewControllerSub6IPAD(QWidget* parent)
    : StarDeltaScreen(Direction::DeltaToStar, parent) {}

OHM_SCREEN(Calc1ViewControllerSub5IPAD, 1, 5);
OHM_SCREEN(Calc1ViewControllerSub6IPAD, 1, 6);
