#include "tools/basics/search/SearchScreens.h"

using NetworkFormulas::Component;

Calc1ViewControllerSub14IPAD::Calc1ViewControllerSub14IPAD(QWidget* parent)
    : MissingPartScreen({.prefix = "C1S14", .component = Component::Resistor,
                         .heading = {"Find resistor Rx for given total resistance Rtot", "Suche Rx bei Gesamtwiderstand Rtot"},
                         .circuits = "Calc1_sub14_pic05", .formulas = "Calc1_sub14_pic06",
                         .part = "10", .total = "12", .unit = "Ω", .factor = 1},
                        parent) {}

Calc1ViewControllerSub15IPAD::Calc1ViewControllerSub15IPAD(QWidget* parent)
    : MissingPartScreen({.prefix = "C1S15", .component = Component::Capacitor,
                         .heading = {"Find capacitor Cx for given total capacitance Ctot", "Suche Cx für die Gesamtkapazität Ctot"},
                         .circuits = "Calc1_sub15_pic05", .formulas = "Calc1_sub15_pic06",
                         .part = "12", .total = "68", .unit = "nF", .factor = 1e-9},
                        parent) {}

Calc1ViewControllerSub16IPAD::Calc1ViewControllerSub16IPAD(QWidget* parent)
    : MissingPartScreen({.prefix = "C1S16", .component = Component::Inductor,
                         .heading = {"Find inductor Lx for given total inductance Ltot", "Suche Lx für die Gesamtinduktivität Ltot"},
                         .circuits = "Calc1_sub16_pic05", .formulas = "Calc1_sub16_pic06",
                         .part = "12", .total = "47", .unit = "µH", .factor = 1e-6},
                        parent) {}

OHM_SCREEN(Calc1ViewControllerSub14IPAD, 1, 14);
OHM_SCREEN(Calc1ViewControllerSub15IPAD, 1, 15);
OHM_SCREEN(Calc1ViewControllerSub16IPAD, 1, 16);
