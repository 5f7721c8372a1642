#pragma once
#include "core/keyboards/ComponentKeyboard.h"

class CapacitorKeyboardDelegate {
public:
    virtual ~CapacitorKeyboardDelegate() = default;
    virtual void displayedValue(double /*value*/, const QString& /*displayedUnit*/, double /*realValue*/,
                                const QString& /*realUnit*/) {}
    virtual void ESeriesSetting(const QString& /*series*/, const QString& /*usedGranularity*/) {}
    virtual void ToleranceSetting(const QString& /*tolerance*/, double /*toleranceValue*/) {}
    virtual void sliderMinValue(double /*min*/, double /*sliderMaxValue*/, std::span<const double> /*EArray*/,
                                double /*dFactor*/, double /*rFactor*/) {}
    virtual void keyboardHideButtonPressed() {}
};

// Capacitance fields: unit page "F" and E page "FE". The tolerance report
// is declared, never sent.
class CapacitorKeyboard : public ComponentKeyboardFor<CapacitorKeyboardDelegate> {
public:
    explicit CapacitorKeyboard(QWidget* parent = nullptr);
    void setFKeyboard() { showUnitPage(); }

    // This keyboard's names for the shared unit list and selection.
    QStringList& unitArray_F = unitArray_O;
    int64_t& selUnitF = selUnit;
};
