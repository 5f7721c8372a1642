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

Calc38ViewControllerSub4IPAD::Calc38ViewControllerSub4IPAD(QWidget* parent)
    : FilterScreen({.sub = 4, .kind = FilterKind::NonInvertingLowPass,
                    .heading = {"Active Low-Pass Filter (Non-Inv.)", "Aktiver Tiefpassfilter (Nicht-Inv.)"}},
                   parent) {}

Calc38ViewControllerSub5IPAD::Calc38ViewControllerSub5IPAD(QWidget* parent)
    : FilterScreen({.sub = 5, .kind = FilterKind::NonInvertingHighPass,
                    .heading = {"Active High-Pass Filter (Non-Inv.)", "Aktiver Hochpassfilter (Nicht-Inv.)"}},
                   parent) {}

OHM_SCREEN(Calc38ViewControllerSub4IPAD, 38, 4);
OHM_SCREEN(Calc38ViewControllerSub5IPAD, 38, 5);

Calc38ViewControllerSub3IPAD::Calc38ViewControllerSub3IPAD(QWidget* parent)
    : FilterScreen({.sub = 3, .kind = FilterKind::InvertingBandPass,
                    .heading = {"Active Band-Pass Filter (Inv.)", "Aktiver Bandpassfilter (Inv.)"}},
                   parent) {}

Calc38ViewControllerSub6IPAD::Calc38ViewControllerSub6IPAD(QWidget* parent)
    : FilterScreen({.sub = 6, .kind = FilterKind::NonInvertingBandPass,
                    .heading = {"Active Band-Pass Filter (Non-Inv.)", "Aktiver Bandpassfilter (Nicht-Inv.)"}},
                   parent) {}

OHM_SCREEN(Calc38ViewControllerSub3IPAD, 38, 3);
OHM_SCREEN(Calc38ViewControllerSub6IPAD, 38, 6);
