#pragma once
// The code converter screens of the RLC Codes group, by their class names.
#include "tools/codes/CodeConverterScreen.h"

class Calc24ViewControllerSub6aIPAD : public CodeConverterScreen {  // 3-character resistor codes, "C24S6"
public:
    explicit Calc24ViewControllerSub6aIPAD(QWidget* parent = nullptr);
};

class Calc24ViewControllerSub6bIPAD : public CodeConverterScreen {  // 4-character resistor codes, "C24S11"
public:
    explicit Calc24ViewControllerSub6bIPAD(QWidget* parent = nullptr);
};

class Calc24ViewControllerSub7IPAD : public CodeConverterScreen {  // capacitor codes, "C24S7"
public:
    explicit Calc24ViewControllerSub7IPAD(QWidget* parent = nullptr);
};

class Calc24ViewControllerSub8IPAD : public CodeConverterScreen {  // inductor codes, "C24S8"
public:
    explicit Calc24ViewControllerSub8IPAD(QWidget* parent = nullptr);
};
