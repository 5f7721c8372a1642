#pragma once
// What the RLC Circuits screens share beyond the template: results that are
// not a number show empty, damaged result units and slider ranges are held
// within their lists, and the example's slider thumbs stand on the example
// values in whatever series is preferred.
#include <utility>
#include <vector>

#include "core/calculator/CalculatorScreen.h"

class RlcScreen : public CalculatorScreen {
public:
    // examplePoints: (field, mantissa 1..10) of the example's E-series fields.
    RlcScreen(ScreenDecl decl, std::vector<std::pair<int, double>> examplePoints, QWidget* parent = nullptr);

    void exampleButtonPressed() override;

    // An R, C or L field: its example also stores the preferred tolerance,
    // which travels with the field though its keyboard has no such page.
    static FieldDecl componentField(KeyboardClass keyboard, LangText caption, int firstTag);

protected:
    // setResult, but an undefined value shows an empty text (its Auto unit
    // the quantity's base unit) instead of "NaN".
    void showResult(int t, const Checked& value);
    void loadScreenKeys() override;

private:
    std::vector<std::pair<int, double>> examplePoints_;
};
