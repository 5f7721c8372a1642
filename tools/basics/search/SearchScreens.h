#pragma once
// The Basics finders of a standard part: the missing resistor, capacitor or
// inductor of a pair, by their class names.
#include "tools/basics/search/MissingPartScreen.h"

class Calc1ViewControllerSub14IPAD : public MissingPartScreen {  // Find Rx, "C1S14"
public:
    explicit Calc1ViewControllerSub14IPAD(QWidget* parent = nullptr);
};

class Calc1ViewControllerSub15IPAD : public MissingPartScreen {  // Find Cx, "C1S15"
public:
    explicit Calc1ViewControllerSub15IPAD(QWidget* parent = nullptr);
};

class Calc1ViewControllerSub16IPAD : public MissingPartScreen {  // Find Lx, "C1S16"
public:
    explicit Calc1ViewControllerSub16IPAD(QWidget* parent = nullptr);
};
