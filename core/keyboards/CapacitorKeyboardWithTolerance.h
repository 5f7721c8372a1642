#pragma once
#include "core/keyboards/ComponentKeyboard.h"

class CapacitorKeyboardWithToleranceDelegate {
public:
    virtual ~CapacitorKeyboardWithToleranceDelegate() = default;
    virtual void displayedValue(double /*value*/, const QString& /*displayedUnit*/, double /*realValue*/,
                                const QString& /*realUnit*/) {}
    virtual void ESeriesSetting(const QString& /*series*/, const QString& /*usedGranularity*/) {}
    virtual void ToleranceSetting(const QString& /*tolerance*/, double /*toleranceValue*/) {}
    virtual void sliderMinValue(double /*min*/, double /*sliderMaxValue*/, std::span<const double> /*EArray*/,
                                double /*dFactor*/, double /*rFactor*/) {}
    virtual void keyboardHideButtonPressed() {}
};

// Capacitance fields with a tolerance: pages "F", "FE" and "FT" (0.5% to 20%).
class CapacitorKeyboardWithTolerance : public ComponentKeyboardFor<CapacitorKeyboardWithToleranceDelegate> {
public:
    explicit CapacitorKeyboardWithTolerance(QWidget* parent = nullptr);
    void setOhmKeyboard() { showUnitPage(); }

    // This keyboard's names for the shared unit list and selection.
    QStringList& unitArray_F = unitArray_O;
};
