#include "tools/basics/search/ClosestEScreen.h"

#include <QLabel>
#include <limits>
#include <string>

#include "platform/foundation/Lang.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/TextField.h"
#include "tools/basics/formulas/TargetSearchFormulas.h"
#include "tools/basics/search/ResultGrid.h"

using TargetSearch::kAllSeries;

namespace {

// Results 0..4 the lower neighbours in E6 .. E96, 5..9 the higher ones; their
// distances follow as 10..19 and sit beside them.
constexpr int kSeries = int(kAllSeries.size());
constexpr int kDistance = 2 * kSeries;

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C1S9";
    s.heading = {"Closest E Series Resistor Values", "E-Reihe Widerstandswerte"};
    s.fields = {FieldDecl::generic("R", {" ", " ", "mΩ", "Ω", "kΩ", "MΩ", "GΩ", " ", " "}, "Ω", 1)};
    s.example = {{.dVal = "36", .dUnit = "Ω", .rVal = 36, .rUnit = "Ω", .rF = 1}};
    for (int side = 0; side < 2; ++side)
        for (const char* name : kAllSeries)
            s.results.push_back({Quantity::Resistance, {std::string(name) + " Series:", std::string(name) + "-Reihe:"}});
    for (int i = 0; i < 2 * kSeries; ++i) s.results.push_back({Quantity::None, {"Error:", "Fehler:"}, false, "%"});
    return s;
}

}  // namespace

Calc1ViewControllerSub9IPAD::Calc1ViewControllerSub9IPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {}

void Calc1ViewControllerSub9IPAD::loadScreenKeys() {
    if (availability_ || !ResultGrid::of(*this)) return;
    QWidget* page = resultTextField(0)->parentWidget();
    // A heading above each side, the distances beside their values.
    const LangText headings[] = {{"Next lower E series values", "Nächstkleinere E-Reihe Werte"},
                                 {"Next higher E series values", "Nächstgrößere E-Reihe Werte"}};
    for (int side = 0; side < 2; ++side) {
        const int top = side * (kSeries + 1);
        auto* h = new QLabel(QStringLiteral("<b>%1</b>").arg(headings[side].text()), page);
        h->setObjectName(side == 0 ? "lowerHeading" : "higherHeading");
        ResultGrid::add(*this, h, top, 0, 6);
        for (int i = 0; i < kSeries; ++i) {
            const int t = side * kSeries + i;
            ResultGrid::place(*this, t, top + 1 + i, 0);
            ResultGrid::place(*this, kDistance + t, top + 1 + i, 3);
        }
    }
    // Measured: its words come and go on most keys, and the page's layout
    // asks it its height each time.
    availability_ = new ohm::WrapLabel(page);
    availability_->setObjectName("availabilityLine");
    ohm::PageKit::sizedByItsRow(availability_);  // it comes and goes on most keys
    ResultGrid::add(*this, availability_, 2 * (kSeries + 1), 0, 6);
}

void Calc1ViewControllerSub9IPAD::doCalculation() {
    const double x = value(1);
    // All twenty results together: each kind of setting runs while its code
    // is warm. A missing neighbour (above the top of the series, or no value
    // typed) shows nothing.
    const double none = std::numeric_limits<double>::quiet_NaN();
    ShownResult results[2 * kDistance];
    for (int i = 0; i < kSeries; ++i) {
        const auto n = TargetSearch::neighbour(NetworkFormulas::Component::Resistor, x, kAllSeries[size_t(i)]);
        results[i] = {i, Checked(n.lower > 0 ? n.lower : none)};
        results[kSeries + i] = {kSeries + i, Checked(n.higher > 0 ? n.higher : none)};
        results[kDistance + i] = {kDistance + i, Checked(n.lowerDeviation.value_or(none))};
        results[kDistance + kSeries + i] = {kDistance + kSeries + i, Checked(n.higherDeviation.value_or(none))};
    }
    setResults(results);
    if (!availability_) return;
    const std::string list = TargetSearch::availability(x, kSeries);
    ohm::PageKit::setTextInPlace(availability_, list.empty() ? QString()
                                                             : Lang::text("This value is available in the %1 series.",
                                                                          "Dieser Wert kommt in der %1 E-Reihe vor.")
                                                                   .arg(QString::fromStdString(list)));
}

OHM_SCREEN(Calc1ViewControllerSub9IPAD, 1, 9);
