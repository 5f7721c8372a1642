#pragma once
// The generic keyboards: one page of up to nine unit keys handed over by the
// screen, a fixed title table from unit to base unit, no page names.
#include "core/keyboards/KeyboardBase.h"

class UnitListKeyboard : public KeyboardBase {
    Q_OBJECT
public:
    // Gives the unit keys their titles and selects the key titled savedUnit
    // (the last one when several are); an unknown title selects none.
    void setUnits(const QStringList& units, const QString& savedUnit);

    // The report sequence: marking, then the value report for the selected unit.
    void calculateReturnValues(const QString& displayedUnit);

    void loadUnitsWithArray(const QStringList& titles) override;
    void doButtonMarking() override;

    // The factor a generic keyboard reports for a unit title (1 for a title
    // it does not know), so code outside a keyboard can restore it.
    static double unitFactor(const QString& title);

    QStringList unitArray;
    int64_t selUnit = 0;

protected:
    UnitListKeyboard(int characterKeys, bool signedValues, QWidget* parent);
    virtual void reportValue(double value, const QString& displayedUnit, double realValue, const QString& realUnit,
                             double rFactor) = 0;

    void topLinePressed(int tag, const QString& title) override;
    void runReportSequence() override;
    void applyTextRules() override;

private:
    void markKey(int index, bool on);
    bool signed_;
};
