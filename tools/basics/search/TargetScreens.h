#pragma once
// The Basics target-value searches for resistor and capacitor circuits, by their class names.
#include "tools/basics/search/TargetCircuitScreen.h"

class Calc1ViewControllerSub17IPAD : public TargetCircuitScreen {  // Find R circuit, "C1S17"
public:
    explicit Calc1ViewControllerSub17IPAD(QWidget* parent = nullptr);
};

class Calc1ViewControllerSub18IPAD : public TargetCircuitScreen {  // Find C circuit, "C1S19"
public:
    explicit Calc1ViewControllerSub18IPAD(QWidget* parent = nullptr);
};
