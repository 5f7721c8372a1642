#include "tools/rlc/RlcScreens.h"

using RlcFormulas::Component;
using RlcFormulas::Connection;

Calc2ViewControllerSub1IPAD::Calc2ViewControllerSub1IPAD(QWidget* parent)
    : TwoPartScreen({.prefix = "C2S1", .inductor = false, .connection = Connection::Series,
                     .heading = {"RC Series Circuit Calculator", "RC Serienschaltung"},
                     .picture = "Calc2_sub01_pic01", .formulaPicture = "Calc2_sub01_pic02",
                     .frequencyUnit = "MHz", .frequency = 1e6},
                    parent) {}

Calc2ViewControllerSub2IPAD::Calc2ViewControllerSub2IPAD(QWidget* parent)
    : TwoPartScreen({.prefix = "C2S2", .inductor = false, .connection = Connection::Parallel,
                     .heading = {"RC Parallel Circuit Calculator", "RC Parallelschaltung"},
                     .picture = "Calc2_sub02_pic01", .formulaPicture = "Calc2_sub02_pic02",
                     .frequencyUnit = "kHz", .frequency = 1e3},
                    parent) {}

Calc2ViewControllerSub3IPAD::Calc2ViewControllerSub3IPAD(QWidget* parent)
    : TwoPartScreen({.prefix = "C2S3", .inductor = true, .connection = Connection::Series,
                     .heading = {"RL Series Circuit Calculator", "RL Serienschaltung"},
                     .picture = "Calc2_sub03_pic01", .formulaPicture = "Calc2_sub03_pic02",
                     .frequencyUnit = "kHz", .frequency = 1e3},
                    parent) {}

Calc2ViewControllerSub4IPAD::Calc2ViewControllerSub4IPAD(QWidget* parent)
    : TwoPartScreen({.prefix = "C2S4", .inductor = true, .connection = Connection::Parallel,
                     .heading = {"RL Parallel Circuit Calculator", "RL Parallelschaltung"},
                     .picture = "Calc2_sub04_pic01", .formulaPicture = "Calc2_sub04_pic02",
                     .frequencyUnit = "MHz", .frequency = 1e6},
                    parent) {}

Calc2ViewControllerSub5IPAD::Calc2ViewControllerSub5IPAD(QWidget* parent)
    : ResonanceScreen({.prefix = "C2S5", .connection = Connection::Series,
                       .heading = {"RLC Series Circuit Calculator", "RLC Serienschaltung"},
                       .picture = "Calc2_sub05_pic01", .formulaPictures = {"Calc2_sub05_pic02", "Calc2_sub05_pic03"}},
                      parent) {}

Calc2ViewControllerSub6IPAD::Calc2ViewControllerSub6IPAD(QWidget* parent)
    : ResonanceScreen({.prefix = "C2S6", .connection = Connection::Parallel,
                       .heading = {"RLC Parallel Circuit Calculator", "RLC Parallelschaltung"},
                       .picture = "Calc2_sub06_pic01", .formulaPictures = {"Calc2_sub06_pic02", "Calc2_sub06_pic03"}},
                      parent) {}

Calc2ViewControllerSub7IPAD::Calc2ViewControllerSub7IPAD(QWidget* parent)
    : CutOffFinderScreen({.prefix = "C2S7", .sub = 7, .first = Component::Resistance, .second = Component::Capacitance,
                          .heading = {"Search R or C for given cut-off frequency",
                                      "Suche R oder C für eine bestimmte Grenzfrequenz"}},
                         parent) {}

Calc2ViewControllerSub8IPAD::Calc2ViewControllerSub8IPAD(QWidget* parent)
    : CutOffFinderScreen({.prefix = "C2S8", .sub = 8, .first = Component::Resistance, .second = Component::Inductance,
                          .heading = {"Search R or L for given cut-off frequency",
                                      "Suche R oder L für eine bestimmte Grenzfrequenz"}},
                         parent) {}

Calc2ViewControllerSub9IPAD::Calc2ViewControllerSub9IPAD(QWidget* parent)
    : CutOffFinderScreen({.prefix = "C2S9", .sub = 9, .first = Component::Capacitance, .second = Component::Inductance,
                          .heading = {"Search C or L for given cut-off frequency",
                                      "Suche C oder L für eine bestimmte Grenzfrequenz"}},
                         parent) {}

OHM_SCREEN(Calc2ViewControllerSub1IPAD, 2, 1);
OHM_SCREEN(Calc2ViewControllerSub2IPAD, 2, 2);
OHM_SCREEN(Calc2ViewControllerSub3IPAD, 2, 3);
OHM_SCREEN(Calc2ViewControllerSub4IPAD, 2, 4);
OHM_SCREEN(Calc2ViewControllerSub5IPAD, 2, 5);
OHM_SCREEN(Calc2ViewControllerSub6IPAD, 2, 6);
OHM_SCREEN(Calc2ViewControllerSub7IPAD, 2, 7);
OHM_SCREEN(Calc2ViewControllerSub8IPAD, 2, 8);
OHM_SCREEN(Calc2ViewControllerSub9IPAD, 2, 9);
