#pragma once
#include "core/keyboards/ComponentKeyboard.h"

class FrequencyKeyboardDelegate {
public:
    virtual ~FrequencyKeyboardDelegate() = default;
    virtual void displayedValue(double /*value*/, const QString& /*displayedUnit*/, double /*realValue*/,
                                const QString& /*realUnit*/) {}
    virtual void ESeriesSetting(const QString& /*series*/, const QString& /*usedGranularity*/) {}
    virtual void sliderMinValue(double /*min*/, double /*sliderMaxValue*/, std::span<const double> /*EArray*/,
                                double /*dFactor*/, double /*rFactor*/) {}
    virtual void keyboardHideButtonPressed() {}
};

// Frequency fields: unit page "Hz" and E page "HzE" (step list and decades only).
class FrequencyKeyboard : public ComponentKeyboardFor<FrequencyKeyboardDelegate> {
public:
    explicit FrequencyKeyboard(QWidget* parent = nullptr);
    void setHzKeyboard() { showUnitPage(); }

    // This keyboard's names for the shared unit list and selection.
    QStringList& unitArray_Hz = unitArray_O;
    int64_t& selUnitHz = selUnit;
};
