#pragma once
// The star to delta and delta to star converters: three resistors with
// sliders and tolerances give the three resistors of the other form with
// their lowest and highest values. One screen class for both directions.
#include "tools/basics/formulas/StarDeltaFormulas.h"
#include "tools/basics/stardelta/ValueTexts.h"

class StarDeltaScreen : public ValueTextScreen {
public:
    StarDeltaScreen(StarDeltaFormulas::Direction direction, QWidget* parent = nullptr);
    StarDeltaFormulas::Direction direction() const { return direction_; }
    void doCalculation() override;

private:
    StarDeltaFormulas::Direction direction_;
};

class Calc1ViewControllerSub5IPAD : public StarDeltaScreen {
public:
    explicit Calc1ViewControllerSub5IPAD(QWidget* parent = nullptr);
};

class Calc1ViewControllerSub6IPAD : public StarDeltaScreen {
public:
    explicit Calc1ViewControllerSub6IPAD(QWidget* parent = nullptr);
};
