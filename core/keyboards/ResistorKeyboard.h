#pragma once
#include "core/keyboards/ComponentKeyboard.h"

class ResistorKeyboardDelegate {
public:
    virtual ~ResistorKeyboardDelegate() = default;
    virtual void displayedValue(double /*value*/, const QString& /*displayedUnit*/, double /*realValue*/,
                                const QString& /*realUnit*/) {}
    virtual void ESeriesSetting(const QString& /*series*/, const QString& /*usedGranularity*/) {}
    virtual void ToleranceSetting(const QString& /*tolerance*/, double /*toleranceValue*/) {}
    virtual void sliderMinValue(double /*min*/, double /*sliderMaxValue*/, std::span<const double> /*EArray*/,
                                double /*dFactor*/, double /*rFactor*/) {}
    virtual void keyboardHideButtonPressed() {}
    // Optional: the page name just stored by the page key.
    virtual void getKeyboardType(const QString& /*page*/) {}
};

// Resistance fields: unit page "Ω" and E page "ΩE"; reports the page
// after each page-key press. The tolerance report is declared, never sent.
class ResistorKeyboard : public ComponentKeyboardFor<ResistorKeyboardDelegate> {
public:
    explicit ResistorKeyboard(QWidget* parent = nullptr);
    void setOhmKeyboard() { showUnitPage(); }
};
