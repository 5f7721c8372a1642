#include "tools/codes/CodeConverterScreens.h"

Calc24ViewControllerSub6aIPAD::Calc24ViewControllerSub6aIPAD(QWidget* parent)
    : CodeConverterScreen(CodeKind::Resistor3, "C24S6", parent) {}
Calc24ViewControllerSub6bIPAD::Calc24ViewControllerSub6bIPAD(QWidget* parent)
    : CodeConverterScreen(CodeKind::Resistor4, "C24S11", parent) {}
Calc24ViewControllerSub7IPAD::Calc24ViewControllerSub7IPAD(QWidget* parent)
    : CodeConverterScreen(CodeKind::Capacitor, "C24S7", parent) {}
Calc24ViewControllerSub8IPAD::Calc24ViewControllerSub8IPAD(QWidget* parent)
    : CodeConverterScreen(CodeKind::Inductor, "C24S8", parent) {}

// The two resistor code screens live in the R code converter host; their
// layout names reach them for the contract.
OHM_SCREEN_LAYOUT(Calc24ViewControllerSub6aIPAD, "Calc24ViewSub6a_iphone");
OHM_SCREEN_LAYOUT(Calc24ViewControllerSub6bIPAD, "Calc24ViewSub6b_iphone");
OHM_SCREEN(Calc24ViewControllerSub7IPAD, 24, 7);
OHM_SCREEN(Calc24ViewControllerSub8IPAD, 24, 8);
