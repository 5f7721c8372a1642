#pragma once
// A calculator screen with one validity warning under its results: hidden
// before the first computation and at once when the inputs are back in
// range, faded in over half a second (ease-out, from where it stands) on
// every computation out of range. Red in the dark appearance.
#include "core/calculator/CalculatorScreen.h"

class QGraphicsOpacityEffect;

class WarningScreen : public CalculatorScreen {
public:
    explicit WarningScreen(ScreenDecl decl, QWidget* parent = nullptr);

    QLabel* warningLabel() const { return warning_; }
    double warningAlpha() const;

protected:
    void viewDidLoad() override;
    // Empty text: in range.
    void animateWarningLabel(const QString& text);

private:
    void tick();

    QLabel* warning_ = nullptr;
    QGraphicsOpacityEffect* effect_ = nullptr;
    ohm::ScreenTimer* fade_ = nullptr;
    double from_ = 0;
    int elapsedMs_ = 0;
};
