#include "tools/timer555/Timer555DatasheetPage.h"

#include "core/services/ScreenFactory.h"

Calc4ViewControllerSub13IPAD::Calc4ViewControllerSub13IPAD(QWidget* parent)
    : DatasheetPage({}, {}, "/datasheets/NXP/ICM7555.pdf", parent) {
    setObjectName("Calc4ViewControllerSub13IPAD");
}

OHM_SCREEN_LAYOUT(Calc4ViewControllerSub13IPAD, "Calc4ViewPortraitSub13_ipad");
OHM_SCREEN_LAYOUT(Calc4ViewControllerSub13IPAD, "Calc4ViewLandscapeSub13_ipad");
