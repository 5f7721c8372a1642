#pragma once
// The six network calculators of the Basics group, by their class names.
#include "tools/basics/networks/NetworkScreen.h"

class Calc1ViewControllerSub1IPAD : public NetworkScreen {  // two resistors in series, "C1S1"
public:
    explicit Calc1ViewControllerSub1IPAD(QWidget* parent = nullptr);
};

class Calc1ViewControllerSub2IPAD : public NetworkScreen {  // two resistors in parallel, "C1S2"
public:
    explicit Calc1ViewControllerSub2IPAD(QWidget* parent = nullptr);
};

class Calc1ViewControllerSub10IPAD : public NetworkScreen {  // two capacitors in series, "C1S10"
public:
    explicit Calc1ViewControllerSub10IPAD(QWidget* parent = nullptr);
};

class Calc1ViewControllerSub11IPAD : public NetworkScreen {  // two capacitors in parallel, "C1S11"
public:
    explicit Calc1ViewControllerSub11IPAD(QWidget* parent = nullptr);
};

class Calc1ViewControllerSub12IPAD : public NetworkScreen {  // two inductors in series, "C1S12"
public:
    explicit Calc1ViewControllerSub12IPAD(QWidget* parent = nullptr);
};

class Calc1ViewControllerSub13IPAD : public NetworkScreen {  // two inductors in parallel, "C1S13"
public:
    explicit Calc1ViewControllerSub13IPAD(QWidget* parent = nullptr);
};
