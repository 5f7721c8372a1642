#include "tools/basics/search/MissingPartScreen.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVarLengthArray>
#include <string>

#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/store/Settings.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/TextField.h"
#include "tools/basics/NoteLine.h"
#include "tools/basics/PreferredSeries.h"
#include "platform/foundation/NumberText.h"
#include "tools/basics/search/ResultGrid.h"

using NetworkFormulas::Component;

namespace {


struct Kind {
    KeyboardClass keyboard;
    Quantity quantity;
    std::string letter;
};

Kind kindOf(Component c) {
    switch (c) {
        case Component::Resistor: return {KeyboardClass::Resistor, Quantity::Resistance, "R"};
        case Component::Capacitor: return {KeyboardClass::Capacitor, Quantity::Capacitance, "C"};
        case Component::Inductor: return {KeyboardClass::Inductor, Quantity::Inductance, "L"};
    }
    return {};
}

// Result rows: the series circuit's part with its two neighbours, then the
// parallel circuit's; the four deviations follow (no unit buttons) and are
// laid out beside their neighbours.
constexpr int kSeriesX = 0, kParallelX = 3;
constexpr int kDeviation = 6;  // 6, 7 series lower/higher; 8, 9 parallel

std::string sub(const std::string& letter, const std::string& s) { return letter + "<sub>" + s + "</sub>"; }

ScreenDecl declare(const MissingPartDecl& m) {
    const Kind kind = kindOf(m.component);
    const std::string L = kind.letter;
    ScreenDecl s;
    s.prefix = m.prefix;
    s.heading = m.heading;
    for (int k = 1; k <= 2; ++k) {
        // Unit buttons 1, 2; E-series 3, 4; no tolerance page.
        FieldDecl f = FieldDecl::component(kind.keyboard, sub(L, k == 1 ? "1" : "tot"), 0);
        f.unitTag = k;
        f.eTag = k + 2;
        f.tTag = 0;
        s.fields.push_back(f);
    }
    // Example slider positions in the series the user prefers, so the first
    // move steps from the shown value.
    const auto preferred = ohm::settings().get(ohm::Key::PreferredESeries);
    for (const std::string& text : {m.part, m.total}) {
        const double shown = ohm::NumberText::leadingDouble(text);
        s.example.push_back({.dVal = text, .dUnit = m.unit, .rVal = shown * m.factor, .rUnit = pagesOf(kind.keyboard).unit,
                             .eVal2 = "10-100", .dF = 10, .rF = m.factor,
                             .sndVal = TargetSearch::seriesPosition(shown / 10, preferred)});
    }
    s.results = {{kind.quantity, sub(L, "x") + " (ser)"}, {kind.quantity, ""}, {kind.quantity, ""},
                 {kind.quantity, sub(L, "x") + " (par)"}, {kind.quantity, ""}, {kind.quantity, ""}};
    for (int i = 0; i < 4; ++i) s.results.push_back({Quantity::None, {"Error", "Fehler"}, false, "%"});

    // Values over the circuits: part, missing part and total of each.
    PictureDecl circuits{.name = m.circuits, .resistors = m.component == Component::Resistor, .schematic = true,
                         .labels = {{0, 1.0 / 3, 0.184}, {1, 2.0 / 3, 0.184}, {2, 0.5, 0.374},
                                    {3, 0.5, 0.584}, {4, 0.5, 0.768}, {5, 0.5, 0.921}}};
    s.pictures = {circuits};
    // A phone has the width of one picture only.
    if (!ohm::DeviceProfile::current().isPhone()) s.pictures.push_back({.name = m.formulas});
    s.choice = ChoiceDecl{.suffix = "Picker",
                          .button = {"Next lower/higher E series setting", "Nächstkleinere/größere E-Reihe Einstellung"},
                          .plist = "LowerHigherESeries",
                          .rows = 5};
    return s;
}

LangText warningFor(Component c, bool seriesSide) {
    const std::string L = kindOf(c).letter;
    const std::string one = L + "1", total = L + "total";
    // A capacitor pair in series only lowers the total; a resistor or inductor pair raises it.
    const bool totalAbove = (c == Component::Capacitor) != seriesSide;
    const std::string big = totalAbove ? total : one, small = totalAbove ? one : total;
    return {big + " must be greater than " + small + "!", big + " muss größer als " + small + " sein!"};
}

}  // namespace

MissingPartScreen::MissingPartScreen(const MissingPartDecl& d, QWidget* parent)
    : CalculatorScreen(declare(d), parent), missing_(d) {}

const char* MissingPartScreen::series() const { return TargetSearch::seriesForPicker(pickerVal_); }

void MissingPartScreen::loadScreenKeys() {
    if (!warnings_[0]) buildOwnWidgets();
    PreferredSeries::keepAsChoice(keys());
    // Read unclamped: a damaged row outside the list means E6.
    pickerVal_ = int(keys().get(PreferredSeries::kPicker));
    setHeadingLabels();
}

void MissingPartScreen::buildOwnWidgets() {
    if (!ResultGrid::of(*this)) return;
    // Each circuit under its caption: part and neighbours, the deviations
    // beside the neighbours, the warning beside the part and its own series
    // button below.
    const std::string L = kindOf(missing_.component).letter;
    QWidget* parent = resultTextField(0)->parentWidget();
    for (int side = 0; side < 2; ++side) {
        const int top = side == 0 ? 0 : 5, first = side == 0 ? kSeriesX : kParallelX;
        auto* caption = new QLabel(side == 0 ? LangText{L + "x calculation for a series circuit", L + "x Berechnung serielle Schaltung"}.text()
                                             : LangText{L + "x calculation for a parallel circuit", L + "x Berechnung parallele Schaltung"}.text(),
                                   parent);
        caption->setObjectName(side == 0 ? "seriesCaption" : "parallelCaption");
        QFont f = caption->font();
        f.setBold(true);
        caption->setFont(f);
        ResultGrid::add(*this, caption, top, 0, 6);
        captions_[side] = caption;
        for (int i = 0; i < 3; ++i) ResultGrid::place(*this, first + i, top + 1 + i);
        for (int i = 0; i < 2; ++i) ResultGrid::place(*this, kDeviation + 2 * side + i, top + 2 + i, 3);
        auto* l = new ohm::WrapLabel(warningFor(missing_.component, side == 0).text(), parent);
        l->setObjectName(side == 0 ? "seriesWarning" : "parallelWarning");
        l->setStyleSheet("color: red;");
        ResultGrid::add(*this, NoteLine::placeInRow(l, parent), top + 1, 3, 3);
        warnings_[side] = l;
        QPushButton* button = choiceButton();
        if (side == 1 && button) {
            // The parallel circuit's own button to the same list.
            auto* second = new QPushButton(button->text(), parent);
            second->setObjectName("choiceButton2");
            second->setFlat(true);
            second->setCursor(Qt::PointingHandCursor);
            second->setFocusPolicy(Qt::NoFocus);
            connect(second, &QPushButton::clicked, this, [this] { showChoiceList(); });
            button = second;
            seriesButton2_ = second;
        } else if (button && button->parentWidget() && button->parentWidget()->layout()) {
            button->parentWidget()->layout()->removeWidget(button);
        }
        if (button) ResultGrid::add(*this, button, top + 4, 0, 6);
    }
}

void MissingPartScreen::setHeadingLabels() {
    const QString s = QString::fromLatin1(series());
    for (int t : {1, 4})
        if (auto* l = tLabel(t)) l->setText(Lang::text("The next lower %1 series value", "Der nächst kleinere Wert der %1-Reihe").arg(s));
    for (int t : {2, 5})
        if (auto* l = tLabel(t)) l->setText(Lang::text("The next higher %1 series value", "Der nächst größere Wert der %1-Reihe").arg(s));
}

void MissingPartScreen::doCalculation() {
    const auto m = TargetSearch::findMissing(missing_.component, value(1), value(2), series());
    // For capacitors the series circuit adds reciprocals; for R and L it adds values.
    const bool capacitor = missing_.component == Component::Capacitor;
    const TargetSearch::MissingSide* sides[2] = {capacitor ? &m.reciprocal : &m.sum, capacitor ? &m.sum : &m.reciprocal};
    // All ten results set together; no value shows as an empty field.
    QVarLengthArray<ShownResult, 10> shown;
    const auto none = [&shown](int t) { shown.push_back({t}); };
    for (int side = 0; side < 2; ++side) {
        const auto& s = *sides[side];
        const int first = side == 0 ? kSeriesX : kParallelX;
        const int dev = kDeviation + 2 * side;
        if (warnings_[side]) NoteLine::show(warnings_[side], !s.buildable);
        if (!s.buildable) {
            for (int t : {first, first + 1, first + 2, dev, dev + 1}) none(t);
            continue;
        }
        // A series value past the largest double is no "∞": it has none here.
        using Domain::finiteOrBeyond;
        shown.push_back({first, s.value});
        const auto& n = s.neighbours;
        if (n.lower > 0) shown.push_back({first + 1, n.lower}); else none(first + 1);
        if (n.higher > 0) shown.push_back({first + 2, finiteOrBeyond(n.higher)}); else none(first + 2);
        if (n.lowerDeviation) shown.push_back({dev, *n.lowerDeviation}); else none(dev);
        if (n.higherDeviation) shown.push_back({dev + 1, finiteOrBeyond(*n.higherDeviation)});
        else none(dev + 1);
    }
    setResults(shown);
    auto shownWithUnit = [this](int t) {
        const QString text = resultTextField(t)->text();
        return text.isEmpty() ? QString() : text + " " + resultUnitButton(t)->text();
    };
    setRLabel(0, repeatText(1));
    setRLabel(1, shownWithUnit(kSeriesX));
    setRLabel(2, repeatText(2));
    setRLabel(3, repeatText(1));
    setRLabel(4, shownWithUnit(kParallelX));
    setRLabel(5, repeatText(2));
}
