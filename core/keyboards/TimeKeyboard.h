#pragma once
#include "core/keyboards/ComponentKeyboard.h"

class TimeKeyboardDelegate {
public:
    virtual ~TimeKeyboardDelegate() = default;
    virtual void displayedValue(double /*value*/, const QString& /*displayedUnit*/, double /*realValue*/,
                                const QString& /*realUnit*/) {}
    virtual void ESeriesSetting(const QString& /*series*/, const QString& /*usedGranularity*/) {}
    virtual void sliderMinValue(double /*min*/, double /*sliderMaxValue*/, std::span<const double> /*EArray*/,
                                double /*dFactor*/, double /*rFactor*/) {}
    virtual void keyboardHideButtonPressed() {}
};

// Time fields: unit page "Sec" ("ms", "s"; base unit "Sec") and E page "SecE".
class TimeKeyboard : public ComponentKeyboardFor<TimeKeyboardDelegate> {
public:
    explicit TimeKeyboard(QWidget* parent = nullptr);
    void setHzKeyboard() { showUnitPage(); }

    // This keyboard's names for the shared unit list and selection.
    QStringList& unitArray_Sec = unitArray_O;
    int64_t& selUnitSec = selUnit;
};
