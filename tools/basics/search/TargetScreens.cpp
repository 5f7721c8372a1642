#include "tools/basics/search/TargetScreens.h"

using NetworkFormulas::Component;

Calc1ViewControllerSub17IPAD::Calc1ViewControllerSub17IPAD(QWidget* parent)
    : TargetCircuitScreen({.prefix = "C1S17", .component = Component::Resistor,
                           .heading = {"Find resistor circuit for target value", "Widerstands-Schaltung für Zielwert finden"},
                           .units = {" ", " ", "mΩ", "Ω", "kΩ", "MΩ", "GΩ", " ", " "}, .family = "Ω",
                           .sumPicture = "Calc1_sub01_pic01", .reciprocalPicture = "Calc1_sub02_pic01",
                           .exampleText = "35.7", .exampleUnit = "Ω", .exampleFactor = 1},
                          parent) {}

Calc1ViewControllerSub18IPAD::Calc1ViewControllerSub18IPAD(QWidget* parent)
    : TargetCircuitScreen({.prefix = "C1S19", .component = Component::Capacitor,
                           .heading = {"Find capacitor circuit for target value", "Kondensator-Schaltung für Zielwert finden"},
                           .units = {" ", " ", "pF", "nF", "µF", "mF", " ", " ", " "}, .family = "F",
                           .sumPicture = "Calc1_sub11_pic01", .reciprocalPicture = "Calc1_sub10_pic01",
                           .exampleText = "18", .exampleUnit = "µF", .exampleFactor = 1e-6},
                          parent) {}

OHM_SCREEN(Calc1ViewControllerSub17IPAD, 1, 17);
OHM_SCREEN(Calc1ViewControllerSub18IPAD, 1, 18);
