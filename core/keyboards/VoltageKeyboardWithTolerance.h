#pragma once
#include "core/keyboards/ComponentKeyboard.h"

class VoltageKeyboardWithToleranceDelegate {
public:
    virtual ~VoltageKeyboardWithToleranceDelegate() = default;
    virtual void displayedValue(double /*value*/, const QString& /*displayedUnit*/, double /*realValue*/,
                                const QString& /*realUnit*/) {}
    virtual void ESeriesSetting(const QString& /*series*/, const QString& /*usedGranularity*/) {}
    virtual void ToleranceSetting(const QString& /*tolerance*/, double /*toleranceValue*/) {}
    virtual void sliderMinValue(double /*min*/, double /*sliderMaxValue*/, std::span<const double> /*EArray*/,
                                double /*dFactor*/, double /*rFactor*/) {}
    virtual void keyboardHideButtonPressed() {}
};

// Reference-voltage fields: unit page "V" and tolerance page "VT" (0.05% to 1%),
// no E page: value, tolerance and hide reports only.
class VoltageKeyboardWithTolerance : public ComponentKeyboardFor<VoltageKeyboardWithToleranceDelegate> {
public:
    explicit VoltageKeyboardWithTolerance(QWidget* parent = nullptr);
    void setVoltageKeyboard() { showUnitPage(); }

    // This keyboard's names for the shared unit list and selection.
    QStringList& unitArray_V = unitArray_O;
};
