#pragma once
#include "core/keyboards/ComponentKeyboard.h"

class ResistorKeyboardWithToleranceDelegate {
public:
    virtual ~ResistorKeyboardWithToleranceDelegate() = default;
    virtual void displayedValue(double /*value*/, const QString& /*displayedUnit*/, double /*realValue*/,
                                const QString& /*realUnit*/) {}
    virtual void ESeriesSetting(const QString& /*series*/, const QString& /*usedGranularity*/) {}
    virtual void ToleranceSetting(const QString& /*tolerance*/, double /*toleranceValue*/) {}
    virtual void sliderMinValue(double /*min*/, double /*sliderMaxValue*/, std::span<const double> /*EArray*/,
                                double /*dFactor*/, double /*rFactor*/) {}
    virtual void keyboardHideButtonPressed() {}
};

// Resistance fields with a tolerance: pages "Ω", "ΩE" and "ΩT".
class ResistorKeyboardWithTolerance : public ComponentKeyboardFor<ResistorKeyboardWithToleranceDelegate> {
public:
    explicit ResistorKeyboardWithTolerance(QWidget* parent = nullptr);
    void setOhmKeyboard() { showUnitPage(); }
};
