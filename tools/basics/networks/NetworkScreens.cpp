#include "tools/basics/networks/NetworkScreens.h"

#include "core/services/ScreenFactory.h"

using NetworkFormulas::Component;

Calc1ViewControllerSub1IPAD::Calc1ViewControllerSub1IPAD(QWidget* parent)
    : NetworkScreen({.prefix = "C1S1", .component = Component::Resistor, .topology = Topology::Series,
                     .headingEn = "Serial Resistor Calculator", .headingDe = "Serienwiderstand",
                     .picture = "Calc1_sub01_pic01", .exampleUnit = "Ω", .exampleValue = 10, .exampleRealUnit = "Ω",
                     .exampleFactor = 1, .exampleResetsSliders = true, .seriesListEndsEditing = true},
                    parent) {}

Calc1ViewControllerSub2IPAD::Calc1ViewControllerSub2IPAD(QWidget* parent)
    : NetworkScreen({.prefix = "C1S2", .component = Component::Resistor, .topology = Topology::Parallel,
                     .headingEn = "Parallel Resistor Calculator", .headingDe = "Parallelwiderstand",
                     .picture = "Calc1_sub02_pic01", .exampleUnit = "Ω", .exampleValue = 10, .exampleRealUnit = "Ω",
                     .exampleFactor = 1},
                    parent) {}

Calc1ViewControllerSub10IPAD::Calc1ViewControllerSub10IPAD(QWidget* parent)
    : NetworkScreen({.prefix = "C1S10", .component = Component::Capacitor, .topology = Topology::Series,
                     .headingEn = "Serial Capacitor Calculator", .headingDe = "Serienschaltung von Kondensatoren",
                     .picture = "Calc1_sub10_pic01", .exampleUnit = "µF", .exampleValue = 1e-5, .exampleRealUnit = "µF",
                     .exampleFactor = 1e-6},
                    parent) {}

Calc1ViewControllerSub11IPAD::Calc1ViewControllerSub11IPAD(QWidget* parent)
    : NetworkScreen({.prefix = "C1S11", .component = Component::Capacitor, .topology = Topology::Parallel,
                     .headingEn = "Parallel Capacitor Calculator", .headingDe = "Parallelschaltung von Kondensatoren",
                     .picture = "Calc1_sub11_pic01", .exampleUnit = "µF", .exampleValue = 1e-05, .exampleRealUnit = "F",
                     .exampleFactor = 1e-06},
                    parent) {}

Calc1ViewControllerSub12IPAD::Calc1ViewControllerSub12IPAD(QWidget* parent)
    : NetworkScreen({.prefix = "C1S12", .component = Component::Inductor, .topology = Topology::Series,
                     .headingEn = "Serial Inductor Calculator", .headingDe = "Serienschaltung von Spulen",
                     .picture = "Calc1_sub12_pic01", .exampleUnit = "µH", .exampleValue = 1e-05, .exampleRealUnit = "H",
                     .exampleFactor = 1e-06, .exampleResetsSliders = false},
                    parent) {}

Calc1ViewControllerSub13IPAD::Calc1ViewControllerSub13IPAD(QWidget* parent)
    : NetworkScreen({.prefix = "C1S13", .component = Component::Inductor, .topology = Topology::Parallel,
                     .headingEn = "Parallel Inductor Calculator", .headingDe = "Parallelschaltung von Spulen",
                     .picture = "Calc1_sub13_pic01", .exampleUnit = "µH", .exampleValue = 1e-5, .exampleRealUnit = "µH",
                     .exampleFactor = 1e-6, .exampleResetsSliders = false},
                    parent) {}

// Phone layouts serve both idioms; the pad hosts ask by their own names.
OHM_REGISTER_SCREEN(Calc1ViewControllerSub1IPAD, 1, 0, "Calc1ViewSub1_iphone");
OHM_REGISTER_SCREEN_FOR(Calc1ViewControllerSub1IPAD, 1, 0, "Calc1ViewPortraitSub1_ipad", ohm::Idiom::Pad);
OHM_REGISTER_SCREEN_FOR(Calc1ViewControllerSub1IPAD, 1, 0, "Calc1ViewLandscapeSub1_ipad", ohm::Idiom::Pad);
OHM_REGISTER_SCREEN(Calc1ViewControllerSub2IPAD, 1, 1, "Calc1ViewSub2_iphone");
OHM_REGISTER_SCREEN_FOR(Calc1ViewControllerSub2IPAD, 1, 1, "Calc1ViewPortraitSub2_ipad", ohm::Idiom::Pad);
OHM_REGISTER_SCREEN_FOR(Calc1ViewControllerSub2IPAD, 1, 1, "Calc1ViewLandscapeSub2_ipad", ohm::Idiom::Pad);
OHM_REGISTER_SCREEN(Calc1ViewControllerSub10IPAD, 1, 9, "Calc1ViewSub10_iphone");
OHM_REGISTER_SCREEN_FOR(Calc1ViewControllerSub10IPAD, 1, 9, "Calc1ViewPortraitSub10_ipad", ohm::Idiom::Pad);
OHM_REGISTER_SCREEN_FOR(Calc1ViewControllerSub10IPAD, 1, 9, "Calc1ViewLandscapeSub10_ipad", ohm::Idiom::Pad);
OHM_REGISTER_SCREEN(Calc1ViewControllerSub11IPAD, 1, 10, "Calc1ViewSub11_iphone");
OHM_REGISTER_SCREEN_FOR(Calc1ViewControllerSub11IPAD, 1, 10, "Calc1ViewPortraitSub11_ipad", ohm::Idiom::Pad);
OHM_REGISTER_SCREEN_FOR(Calc1ViewControllerSub11IPAD, 1, 10, "Calc1ViewLandscapeSub11_ipad", ohm::Idiom::Pad);
OHM_REGISTER_SCREEN(Calc1ViewControllerSub12IPAD, 1, 11, "Calc1ViewSub12_iphone");
OHM_REGISTER_SCREEN_FOR(Calc1ViewControllerSub12IPAD, 1, 11, "Calc1ViewPortraitSub12_ipad", ohm::Idiom::Pad);
OHM_REGISTER_SCREEN_FOR(Calc1ViewControllerSub12IPAD, 1, 11, "Calc1ViewLandscapeSub12_ipad", ohm::Idiom::Pad);
OHM_REGISTER_SCREEN(Calc1ViewControllerSub13IPAD, 1, 12, "Calc1ViewSub13_iphone");
OHM_REGISTER_SCREEN_FOR(Calc1ViewControllerSub13IPAD, 1, 12, "Calc1ViewPortraitSub13_ipad", ohm::Idiom::Pad);
OHM_REGISTER_SCREEN_FOR(Calc1ViewControllerSub13IPAD, 1, 12, "Calc1ViewLandscapeSub13_ipad", ohm::Idiom::Pad);
