#pragma once
// The Active Filters group, by the class names its hosts create.
#include "tools/filters/FilterScreen.h"

class Calc38ViewControllerSub1IPAD : public FilterScreen {  // inverting low-pass, "C38S1"
public:
    explicit Calc38ViewControllerSub1IPAD(QWidget* parent = nullptr);
};
class Calc38ViewControllerSub2IPAD : public FilterScreen {  // inverting high-pass, "C38S2"
public:
    explicit Calc38ViewControllerSub2IPAD(QWidget* parent = nullptr);
};
class Calc38ViewControllerSub3IPAD : public FilterScreen {  // inverting band-pass, "C38S3"
public:
    explicit Calc38ViewControllerSub3IPAD(QWidget* parent = nullptr);
};
class Calc38ViewControllerSub4IPAD : public FilterScreen {  // non-inverting low-pass, "C38S4"
public:
    explicit Calc38ViewControllerSub4IPAD(QWidget* parent = nullptr);
};
class Calc38ViewControllerSub5IPAD : public FilterScreen {  // non-inverting high-pass, "C38S5"
public:
    explicit Calc38ViewControllerSub5IPAD(QWidget* parent = nullptr);
};
class Calc38ViewControllerSub6IPAD : public FilterScreen {  // non-inverting band-pass, "C38S6"
public:
    explicit Calc38ViewControllerSub6IPAD(QWidget* parent = nullptr);
};
