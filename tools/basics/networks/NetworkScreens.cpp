#include "tools/basics/networks/NetworkScreens.h"

using NetworkFormulas::Component;

Calc1ViewControllerSub1IPAD::Calc1ViewControllerSub1IPAD(QWidget* parent)
    : NetworkScreen({.prefix = "C1S1", .component = Component::Resistor, .topology = Topology::Series,
                     .heading = {"Serial Resistor Calculator", "Serienwiderstand"},
                     .picture = "Calc1_sub01_pic01", .exampleUnit = "Ω", .exampleValue = 10, .exampleRealUnit = "Ω",
                     .exampleFactor = 1, .exampleResetsSliders = true, .seriesListEndsEditing = true},
                    parent) {}

Calc1ViewControllerSub2IPAD::Calc1ViewControllerSub2IPAD(QWidget* parent)
    : NetworkScreen({.prefix = "C1S2", .component = Component::Resistor, .topology = Topology::Parallel,
                     .heading = {"Parallel Resistor Calculator", "Parallelwiderstand"},
                     .picture = "Calc1_sub02_pic01", .exampleUnit = "Ω", .exampleValue = 10, .exampleRealUnit = "Ω",
                     .exampleFactor = 1},
                    parent) {}

Calc1ViewControllerSub10IPAD::Calc1ViewControllerSub10IPAD(QWidget* parent)
    : NetworkScreen({.prefix = "C1S10", .component = Component::Capacitor, .topology = Topology::Series,
                     .heading = {"Serial Capacitor Calculator", "Serienschaltung von Kondensatoren"},
                     .picture = "Calc1_sub10_pic01", .exampleUnit = "µF", .exampleValue = 1e-5, .exampleRealUnit = "µF",
                     .exampleFactor = 1e-6},
                    parent) {}

Calc1ViewControllerSub11IPAD::Calc1ViewControllerSub11IPAD(QWidget* parent)
    : NetworkScreen({.prefix = "C1S11", .component = Component::Capacitor, .topology = Topology::Parallel,
                     .heading = {"Parallel Capacitor Calculator", "Parallelschaltung von Kondensatoren"},
                     .picture = "Calc1_sub11_pic01", .exampleUnit = "µF", .exampleValue = 1e-05, .exampleRealUnit = "F",
                     .exampleFactor = 1e-06},
                    parent) {}

Calc1ViewControllerSub12IPAD::Calc1ViewControllerSub12IPAD(QWidget* parent)
    : NetworkScreen({.prefix = "C1S12", .component = Component::Inductor, .topology = Topology::Series,
                     .heading = {"Serial Inductor Calculator", "Serienschaltung von Spulen"},
                     .picture = "Calc1_sub12_pic01", .exampleUnit = "µH", .exampleValue = 1e-05, .exampleRealUnit = "H",
                     .exampleFactor = 1e-06, .exampleResetsSliders = false},
                    parent) {}

Calc1ViewControllerSub13IPAD::Calc1ViewControllerSub13IPAD(QWidget* parent)
    : NetworkScreen({.prefix = "C1S13", .component = Component::Inductor, .topology = Topology::Parallel,
                     .heading = {"Parallel Inductor Calculator", "Parallelschaltung von Spulen"},
                     .picture = "Calc1_sub13_pic01", .exampleUnit = "µH", .exampleValue = 1e-5, .exampleRealUnit = "µH",
                     .exampleFactor = 1e-6, .exampleResetsSliders = false},
                    parent) {}

OHM_SCREEN(Calc1ViewControllerSub1IPAD, 1, 1);
OHM_SCREEN(Calc1ViewControllerSub2IPAD, 1, 2);
OHM_SCREEN(Calc1ViewControllerSub10IPAD, 1, 10);
OHM_SCREEN(Calc1ViewControllerSub11IPAD, 1, 11);
OHM_SCREEN(Calc1ViewControllerSub12IPAD, 1, 12);
OHM_SCREEN(Calc1ViewControllerSub13IPAD, 1, 13);
