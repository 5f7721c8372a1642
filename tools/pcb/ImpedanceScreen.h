#pragma once
// The seven trace impedance structures: one screen class; a structure names
// its prefix, heading, fields and example, the formula and warning follow.
#include "tools/pcb/WarningScreen.h"
#include "tools/pcb/formulas/ImpedanceFormulas.h"

class ImpedanceScreen : public WarningScreen {
public:
    ImpedanceScreen(ImpedanceFormulas::Structure structure, QWidget* parent = nullptr);

    ImpedanceFormulas::Structure structure() const { return structure_; }
    ImpedanceFormulas::Geometry geometry() const;
    void doCalculation() override;

private:
    ImpedanceFormulas::Structure structure_;
};

#define OHM_IMPEDANCE_SCREEN(Name)                    \
    class Name : public ImpedanceScreen {             \
    public:                                           \
        explicit Name(QWidget* parent = nullptr);     \
    }

OHM_IMPEDANCE_SCREEN(Calc5ViewControllerSub1IPAD);  // surface microstrip, "C5S1"
OHM_IMPEDANCE_SCREEN(Calc5ViewControllerSub2IPAD);  // edge-coupled surface microstrip, "C5S2"
OHM_IMPEDANCE_SCREEN(Calc5ViewControllerSub3IPAD);  // embedded microstrip, "C5S3"
OHM_IMPEDANCE_SCREEN(Calc5ViewControllerSub4IPAD);  // symmetric stripline, "C5S4"
OHM_IMPEDANCE_SCREEN(Calc5ViewControllerSub5IPAD);  // asymmetric stripline, "C5S5"
OHM_IMPEDANCE_SCREEN(Calc5ViewControllerSub6IPAD);  // differential stripline, "C5S6"
OHM_IMPEDANCE_SCREEN(Calc5ViewControllerSub7IPAD);  // dual stripline, "C5S7"
