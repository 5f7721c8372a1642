#include "tools/filters/FilterScreens.h"

Calc38ViewControllerSub1IPAD::Calc38ViewControllerSub1IPAD(QWidget* parent)
    : FilterScreen({.sub = 1, .kind = FilterKind::InvertingLowPass,
                    .heading = {"Active Low-Pass Filter (Inv.)", "Aktiver Tiefpassfilter (Inv.)"}},
                   parent) {}

OHM_SCREEN(Calc38ViewControllerSub1IPAD, 38, 1);

Calc38ViewControllerSub2IPAD::Calc38ViewControllerSub2IPAD(QWidget* parent)
    : FilterScreen({.sub = 2, .kind = FilterKind::InvertingHighPass,
                    .heading = {"Active High-Pass Filter (Inv.)", "Aktiver Hochpassfilter (Inv.)"}},
                   parent) {}

OHM_SCREEN(Calc38ViewControllerSub2IPAD, 38, 2);
