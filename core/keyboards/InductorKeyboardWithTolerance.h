#pragma once
#include "core/keyboards/ComponentKeyboard.h"

class InductorKeyboardWithToleranceDelegate {
public:
    virtual ~InductorKeyboardWithToleranceDelegate() = default;
    virtual void displayedValue(double /*value*/, const QString& /*displayedUnit*/, double /*realValue*/,
                                const QString& /*realUnit*/) {}
    virtual void ESeriesSetting(const QString& /*series*/, const QString& /*usedGranularity*/) {}
    virtual void ToleranceSetting(const QString& /*tolerance*/, double /*toleranceValue*/) {}
    virtual void sliderMinValue(double /*min*/, double /*sliderMaxValue*/, std::span<const double> /*EArray*/,
                                double /*dFactor*/, double /*rFactor*/) {}
    virtual void keyboardHideButtonPressed() {}
};

// Inductance fields with a tolerance: pages "H", "HE" and "HT".
class InductorKeyboardWithTolerance : public ComponentKeyboardFor<InductorKeyboardWithToleranceDelegate> {
public:
    explicit InductorKeyboardWithTolerance(QWidget* parent = nullptr);
    void setOhmKeyboard() { showUnitPage(); }

    // This keyboard's names for the shared unit list and selection.
    QStringList& unitArray_H = unitArray_O;
};
