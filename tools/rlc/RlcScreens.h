#pragma once
// The RLC Circuits group: RC and RL circuits, series and parallel RLC, and
// the cut-off component finders, each a thin class over its shared screen.
#include "tools/rlc/CutOffFinderScreen.h"
#include "tools/rlc/ResonanceScreen.h"
#include "tools/rlc/TwoPartScreen.h"

class Calc2ViewControllerSub1IPAD : public TwoPartScreen {
public:
    explicit Calc2ViewControllerSub1IPAD(QWidget* parent = nullptr);
};
class Calc2ViewControllerSub2IPAD : public TwoPartScreen {
public:
    explicit Calc2ViewControllerSub2IPAD(QWidget* parent = nullptr);
};
class Calc2ViewControllerSub3IPAD : public TwoPartScreen {
public:
    explicit Calc2ViewControllerSub3IPAD(QWidget* parent = nullptr);
};
class Calc2ViewControllerSub4IPAD : public TwoPartScreen {
public:
    explicit Calc2ViewControllerSub4IPAD(QWidget* parent = nullptr);
};
class Calc2ViewControllerSub5IPAD : public ResonanceScreen {
public:
    explicit Calc2ViewControllerSub5IPAD(QWidget* parent = nullptr);
};
class Calc2ViewControllerSub6IPAD : public ResonanceScreen {
public:
    explicit Calc2ViewControllerSub6IPAD(QWidget* parent = nullptr);
};
class Calc2ViewControllerSub7IPAD : public CutOffFinderScreen {
public:
    explicit Calc2ViewControllerSub7IPAD(QWidget* parent = nullptr);
};
class Calc2ViewControllerSub8IPAD : public CutOffFinderScreen {
public:
    explicit Calc2ViewControllerSub8IPAD(QWidget* parent = nullptr);
};
class Calc2ViewControllerSub9IPAD : public CutOffFinderScreen {
public:
    explicit Calc2ViewControllerSub9IPAD(QWidget* parent = nullptr);
};
