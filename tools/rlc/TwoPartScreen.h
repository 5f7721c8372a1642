#pragma once
// The RC and RL circuit calculators, in series and in parallel: one screen
// class for the four. R, C or L and f give Z, the reactance, fc, tau and
// the impedance angle.
#include "tools/rlc/RlcScreen.h"
#include "tools/rlc/formulas/RlcFormulas.h"

struct TwoPartDecl {
    QString prefix;
    bool inductor = false;  // RL instead of RC
    RlcFormulas::Connection connection = RlcFormulas::Connection::Series;
    LangText heading;
    QString picture;
    QString formulaPicture;
    // The example frequency: "1" in this unit.
    std::string frequencyUnit;
    double frequency = 0;
};

class TwoPartScreen : public RlcScreen {
public:
    explicit TwoPartScreen(const TwoPartDecl& decl, QWidget* parent = nullptr);
    void doCalculation() override;

private:
    TwoPartDecl twoPart_;
};
