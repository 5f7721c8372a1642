#pragma once
// The colour-code screens of the RLC Codes group, by their class names.
#include "tools/codes/ColourCodeScreen.h"

class Calc24ViewControllerSub1IPAD : public ColourCodeScreen {  // four-band resistor, "C24S1"
public:
    explicit Calc24ViewControllerSub1IPAD(QWidget* parent = nullptr);
};

class Calc24ViewControllerSub2IPAD : public ColourCodeScreen {  // five-band resistor, "C24S2"
public:
    explicit Calc24ViewControllerSub2IPAD(QWidget* parent = nullptr);
};

class Calc24ViewControllerSub3IPAD : public ColourCodeScreen {  // four-band capacitor, "C24S3"
public:
    explicit Calc24ViewControllerSub3IPAD(QWidget* parent = nullptr);
};

class Calc24ViewControllerSub4IPAD : public ColourCodeScreen {  // five-band capacitor with voltage, "C24S4"
public:
    explicit Calc24ViewControllerSub4IPAD(QWidget* parent = nullptr);
};

class Calc24ViewControllerSub5IPAD : public ColourCodeScreen {  // four-band inductor, "C24S5"
public:
    explicit Calc24ViewControllerSub5IPAD(QWidget* parent = nullptr);
};
