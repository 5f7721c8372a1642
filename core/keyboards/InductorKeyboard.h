#pragma once
#include "core/keyboards/ComponentKeyboard.h"

class InductorKeyboardDelegate {
public:
    virtual ~InductorKeyboardDelegate() = default;
    virtual void displayedValue(double /*value*/, const QString& /*displayedUnit*/, double /*realValue*/,
                                const QString& /*realUnit*/) {}
    virtual void ESeriesSetting(const QString& /*series*/, const QString& /*usedGranularity*/) {}
    virtual void sliderMinValue(double /*min*/, double /*sliderMaxValue*/, std::span<const double> /*EArray*/,
                                double /*dFactor*/, double /*rFactor*/) {}
    virtual void keyboardHideButtonPressed() {}
};

// Inductance fields: unit page "H" and E page "HE". Shows its unit page when
// created only if "H" is stored already; the set-up loads it anyway.
class InductorKeyboard : public ComponentKeyboardFor<InductorKeyboardDelegate> {
public:
    explicit InductorKeyboard(QWidget* parent = nullptr);
    void setHKeyboard() { showUnitPage(); }

    // This keyboard's names for the shared unit list and selection.
    QStringList& unitArray_H = unitArray_O;
    int64_t& selUnitH = selUnit;
};
