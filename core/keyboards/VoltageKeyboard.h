#pragma once
#include "core/keyboards/ComponentKeyboard.h"

class VoltageKeyboardDelegate {
public:
    virtual ~VoltageKeyboardDelegate() = default;
    virtual void displayedValue(double /*value*/, const QString& /*displayedUnit*/, double /*realValue*/,
                                const QString& /*realUnit*/) {}
    virtual void ESeriesSetting(const QString& /*series*/, const QString& /*usedGranularity*/) {}
    virtual void sliderMinValue(double /*min*/, double /*sliderMaxValue*/, std::span<const double> /*EArray*/,
                                double /*dFactor*/, double /*rFactor*/) {}
    virtual void keyboardHideButtonPressed() {}
    // Optional: the page name just stored by the page key.
    virtual void getKeyboardType(const QString& /*page*/) {}
};

// Voltage fields: unit page "V" and E page "VE" (step list and decades only);
// reports the page after each page-key press.
class VoltageKeyboard : public ComponentKeyboardFor<VoltageKeyboardDelegate> {
public:
    explicit VoltageKeyboard(QWidget* parent = nullptr);
    void setHzKeyboard() { showUnitPage(); }

    // This keyboard's names for the shared unit list and selection.
    QStringList& unitArray_V = unitArray_O;
    int64_t& selUnitV = selUnit;
};
