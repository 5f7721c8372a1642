#include "tools/codes/ColourCodeScreens.h"

Calc24ViewControllerSub1IPAD::Calc24ViewControllerSub1IPAD(QWidget* parent)
    : ColourCodeScreen(ColourCodeKind::Resistor4, "C24S1", parent) {}
Calc24ViewControllerSub2IPAD::Calc24ViewControllerSub2IPAD(QWidget* parent)
    : ColourCodeScreen(ColourCodeKind::Resistor5, "C24S2", parent) {}
Calc24ViewControllerSub3IPAD::Calc24ViewControllerSub3IPAD(QWidget* parent)
    : ColourCodeScreen(ColourCodeKind::Capacitor4, "C24S3", parent) {}
Calc24ViewControllerSub4IPAD::Calc24ViewControllerSub4IPAD(QWidget* parent)
    : ColourCodeScreen(ColourCodeKind::Capacitor5, "C24S4", parent) {}
Calc24ViewControllerSub5IPAD::Calc24ViewControllerSub5IPAD(QWidget* parent)
    : ColourCodeScreen(ColourCodeKind::Inductor4, "C24S5", parent) {}

OHM_SCREEN(Calc24ViewControllerSub1IPAD, 24, 1);
OHM_SCREEN(Calc24ViewControllerSub2IPAD, 24, 2);
OHM_SCREEN(Calc24ViewControllerSub3IPAD, 24, 3);
OHM_SCREEN(Calc24ViewControllerSub4IPAD, 24, 4);
OHM_SCREEN(Calc24ViewControllerSub5IPAD, 24, 5);
