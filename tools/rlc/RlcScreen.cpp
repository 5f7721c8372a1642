#include "tools/rlc/RlcScreen.h"

#include <algorithm>
#include <cmath>

#include <QPushButton>

#include "platform/store/Settings.h"

namespace {


// The index of the list value nearest to m.
int nearestIndex(const std::vector<double>& list, double m) {
    int best = 0;
    for (int i = 1; i < int(list.size()); ++i)
        if (std::fabs(list[size_t(i)] - m) < std::fabs(list[size_t(best)] - m)) best = i;
    return best;
}

}  // namespace

RlcScreen::RlcScreen(ScreenDecl decl, std::vector<std::pair<int, double>> examplePoints, QWidget* parent)
    : CalculatorScreen(std::move(decl), parent), examplePoints_(std::move(examplePoints)) {}

FieldDecl RlcScreen::componentField(KeyboardClass keyboard, LangText caption, int firstTag) {
    FieldDecl f = FieldDecl::component(keyboard, std::move(caption), firstTag);
    f.tolerance = true;
    return f;
}

void RlcScreen::exampleButtonPressed() {
    // The declared example leaves these thumbs alone; they go where the
    // example's value lies in the preferred series (E12's 6 and 10 lie
    // beyond an E6 slider).
    if (const auto list = valueListForSeries(QString::fromStdString(ohm::settings().get(ohm::Key::PreferredESeries))))
        for (const auto& [k, m] : examplePoints_) keys().set(ohm::SliderKey::SndVal, k, nearestIndex(*list, m));
    CalculatorScreen::exampleButtonPressed();
}

void RlcScreen::loadScreenKeys() {
    // A damaged store or an older version: a slider range or position beyond
    // its value list is held at its last value (the frequency list has 90
    // steps whatever is stored). Runs before the lists are filled and the
    // fields restored.
    const auto& d = declaration();
    for (size_t i = 0; i < d.fields.size(); ++i) {
        const auto& f = d.fields[i];
        if (!f.slider) continue;
        const int k = int(i) + 1;
        const bool steps = f.keyboard == KeyboardClass::Frequency;
        // An unknown series keeps the list the field has, or takes the steps.
        if (!steps && !valueListForSeries(fieldText(ohm::FieldKey::EVal1, k)) && EArray(k).empty())
            keys().set(ohm::FieldKey::EVal1, k, "0.1");
        const auto list = valueListForSeries(steps ? QStringLiteral("0.1") : fieldText(ohm::FieldKey::EVal1, k));
        if (!list) continue;
        holdSliderWithin(k, *list);
    }
}

void RlcScreen::showResult(int t, const Checked& value) {
    setResult(t, value);
    if (!std::isnan(value.value)) return;
    if (value.hasValue()) setResultText(t, QString());
    // Auto names the base unit for a result without a value (1 in base units shows in it).
    auto* b = resultUnitButton(t);
    if (b && shownUnitId(t) == 0) b->setText(autoUnitFor(declaration().results[size_t(t)].quantity, 1.0));
}
