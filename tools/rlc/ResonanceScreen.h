#pragma once
// The series and parallel RLC calculators: one screen class for both. R, C,
// L and f give Z, both reactances, the resonance frequency, the impedance
// angle, Q, the bandwidth and the -3 dB band edges.
#include "tools/rlc/RlcScreen.h"
#include "tools/rlc/formulas/RlcFormulas.h"

struct ResonanceDecl {
    QString prefix;
    RlcFormulas::Connection connection = RlcFormulas::Connection::Series;
    LangText heading;
    QString picture;
    QString formulaPictures[2];
};

class ResonanceScreen : public RlcScreen {
public:
    explicit ResonanceScreen(const ResonanceDecl& decl, QWidget* parent = nullptr);
    void doCalculation() override;

private:
    ResonanceDecl resonance_;
};
