#pragma once
// Kirchhoff's laws on one fixed network: the first-law screen shows every
// current (voltages and powers in a text block), the second-law screen every
// voltage (currents and powers in the block). One screen class for both, and
// the tool's host with its two segments.
#include "tools/basics/attenuators/SegmentHost.h"
#include "tools/basics/stardelta/ValueTexts.h"

class QLabel;

enum class KirchhoffLaw { Currents, Voltages };

class KirchhoffScreen : public ValueTextScreen {
public:
    explicit KirchhoffScreen(KirchhoffLaw law, QWidget* parent = nullptr);
    KirchhoffLaw law() const { return law_; }
    void doCalculation() override;
    // The block of the quantities the result fields do not show.
    QLabel* textBlock() const { return block_; }

protected:
    void loadScreenKeys() override;

private:
    KirchhoffLaw law_;
    QLabel* block_ = nullptr;
};

class Calc1ViewControllerSub19aIPAD : public KirchhoffScreen {
public:
    explicit Calc1ViewControllerSub19aIPAD(QWidget* parent = nullptr);
};

class Calc1ViewControllerSub19bIPAD : public KirchhoffScreen {
public:
    explicit Calc1ViewControllerSub19bIPAD(QWidget* parent = nullptr);
};

class Calc1ViewControllerSub19IPAD : public SegmentHost {
public:
    explicit Calc1ViewControllerSub19IPAD(QWidget* parent = nullptr);
};
