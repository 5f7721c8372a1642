#pragma once
// The resistance, capacitance, inductance, voltage, frequency and time
// keyboards: a unit page, and an E page (series and decade keys) and/or a
// tolerance page, each page named in the settings store. They differ only in
// data, held in a Design; the named classes pick theirs and their delegate.
#include <span>
#include <vector>

#include "core/keyboards/KeyboardBase.h"

class ComponentKeyboard : public KeyboardBase {
    Q_OBJECT
public:
    struct UnitFactor {
        const char* title;
        double factor;
    };
    struct Design {
        QString unitPage, ePage, tolerancePage;  // empty: the keyboard has no such page
        QStringList units, eList, tolerances;    // nine titles each, " " a hidden key
        std::vector<UnitFactor> factors;         // every other title: 1, no base unit
        QString baseUnit;
        // Shows the unit page when created, or only when its name is stored already.
        bool unitPageOnCreation = true;
        // On appearing, the tolerance page needs a button call first, as the E page does.
        bool tolerancePageNeedsCall = false;
    };

    // Preselects the keys of every page by title (an absent or unknown text
    // leaves its index), last page first; ends with the unit page name stored
    // and the unit titles on the top line. Sends no report.
    void setKeyboardWithUnit(const QString& unit, const QString& ESeriesSetting, const QString& GranularitySetting,
                             const QString& Tolerance);

    // Page setters: titles and background of a page; they store no name.
    void setESeriesKeyboard();
    void setToleranceKeyboard();

    void changeTopLinePressed() override;
    void loadUnitsWithArray(const QStringList& titles) override;
    void doButtonMarking() override;
    // The report sequence: value, series (E page), tolerance (tolerance page), slider.
    void sendReturnValues();

    const Design& design() const { return design_; }

    QStringList unitArray;  // the list last loaded by the set-up
    QStringList unitArray_O;
    QStringList unitArray_E;
    QStringList unitArray_T;
    int64_t selUnit = 0;
    int64_t selUnitE1 = 0;
    int64_t selUnitE2 = 0;
    int64_t selUnitT = 0;

protected:
    ComponentKeyboard(const Design& design, QWidget* parent);
    void showUnitPage();

    virtual void reportValue(double value, const QString& displayedUnit, double realValue, const QString& realUnit) = 0;
    virtual void reportSeries(const QString& series, const QString& usedGranularity) = 0;
    virtual void reportTolerance(const QString& tolerance, double toleranceValue) = 0;
    virtual void reportSlider(double min, double max, std::span<const double> EArray, double dFactor,
                              double rFactor) = 0;
    virtual void reportPage(const QString& page) = 0;

    void keyboardDidShow() override;
    void topLinePressed(int tag, const QString& title) override;
    void runReportSequence() override { sendReturnValues(); }

private:
    enum class Page { None, Unit, E, Tolerance };
    Page pageOf(const QString& name) const;
    Page actingPage() const;
    void showPage(Page page);
    void preselect(Page page, const QStringList& list, const QString& a, int64_t* ia, const QString& b, int64_t* ib);

    const Design& design_;
    Page topLinePage_ = Page::None;  // whose titles the top line shows
};

// Sends each report to the delegate when its interface declares it.
template <class Delegate>
class ComponentKeyboardFor : public ComponentKeyboard {
public:
    void setDelegate(Delegate* d) { delegate_ = d; }
    Delegate* delegate() const { return delegate_; }

protected:
    using ComponentKeyboard::ComponentKeyboard;

    void reportValue(double v, const QString& u, double r, const QString& ru) override {
        if (delegate_) delegate_->displayedValue(v, u, r, ru);
    }
    void reportSeries(const QString& s, const QString& g) override {
        if constexpr (requires(Delegate& d) { d.ESeriesSetting(s, g); })
            if (delegate_) delegate_->ESeriesSetting(s, g);
    }
    void reportTolerance(const QString& t, double f) override {
        if constexpr (requires(Delegate& d) { d.ToleranceSetting(t, f); })
            if (delegate_) delegate_->ToleranceSetting(t, f);
    }
    void reportSlider(double min, double max, std::span<const double> a, double dF, double rF) override {
        if constexpr (requires(Delegate& d) { d.sliderMinValue(min, max, a, dF, rF); })
            if (delegate_) delegate_->sliderMinValue(min, max, a, dF, rF);
    }
    void reportPage(const QString& page) override {
        if constexpr (requires(Delegate& d) { d.getKeyboardType(page); })
            if (delegate_) delegate_->getKeyboardType(page);
    }
    void reportHide() override {
        if (delegate_) delegate_->keyboardHideButtonPressed();
    }

private:
    Delegate* delegate_ = nullptr;
};
