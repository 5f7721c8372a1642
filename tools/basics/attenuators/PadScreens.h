#pragma once
// The attenuator pad screens, T and Pi alike: pad 1 designs a pad between an
// input and an output impedance, pad 2 a symmetric pad for one impedance,
// pad 3 analyses a symmetric pad built from given resistors.
#include "tools/basics/formulas/AttenuatorFormulas.h"
#include "tools/basics/stardelta/ValueTexts.h"

class QLabel;

// Pads 1 and 2: the resistors for a wanted loss, or a hint when the loss
// cannot be had.
class PadDesignScreen : public ValueTextScreen {
public:
    PadDesignScreen(AttenuatorFormulas::Pad pad, bool symmetric, QWidget* parent = nullptr);
    void doCalculation() override;
    // The hint shown instead of results; empty while the pad can be built.
    QString hint() const;
    QLabel* hintLabel() const { return hint_; }

protected:
    void loadScreenKeys() override;

private:
    AttenuatorFormulas::Pad pad_;
    bool symmetric_;
    QLabel* hint_ = nullptr;
};

// Pad 3: return loss and attenuation of a pad of R1, R2 between Z0 ends.
class PadAnalysisScreen : public ValueTextScreen {
public:
    explicit PadAnalysisScreen(AttenuatorFormulas::Pad pad, QWidget* parent = nullptr);
    void doCalculation() override;

protected:
    void loadScreenKeys() override;

private:
    AttenuatorFormulas::Pad pad_;
};

class Calc1ViewControllerSub7aIPAD : public PadDesignScreen {
public:
    explicit Calc1ViewControllerSub7aIPAD(QWidget* parent = nullptr);
};
class Calc1ViewControllerSub8aIPAD : public PadDesignScreen {
public:
    explicit Calc1ViewControllerSub8aIPAD(QWidget* parent = nullptr);
};
class Calc1ViewControllerSub7bIPAD : public PadDesignScreen {
public:
    explicit Calc1ViewControllerSub7bIPAD(QWidget* parent = nullptr);
};
class Calc1ViewControllerSub8bIPAD : public PadDesignScreen {
public:
    explicit Calc1ViewControllerSub8bIPAD(QWidget* parent = nullptr);
};
class Calc1ViewControllerSub7cIPAD : public PadAnalysisScreen {
public:
    explicit Calc1ViewControllerSub7cIPAD(QWidget* parent = nullptr);
};
class Calc1ViewControllerSub8cIPAD : public PadAnalysisScreen {
public:
    explicit Calc1ViewControllerSub8cIPAD(QWidget* parent = nullptr);
};
