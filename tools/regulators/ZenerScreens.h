#pragma once
// The Zener shunt reference and the Zener-referenced emitter follower.
#include "tools/regulators/RegulatorScreen.h"

class Calc23ViewControllerSub1IPAD : public RegulatorScreen {
public:
    explicit Calc23ViewControllerSub1IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
};

class Calc23ViewControllerSub2IPAD : public RegulatorScreen {
public:
    explicit Calc23ViewControllerSub2IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
};
