#pragma once
// The Frequency group's plain calculators: wavelength, parts per million,
// frequency and time, centre frequency and crystal load capacitors.
#include "core/calculator/CalculatorScreen.h"

class QLabel;
namespace ohm {
class SegmentedControl;
}

class Calc6ViewControllerSub2IPAD : public CalculatorScreen {
public:
    explicit Calc6ViewControllerSub2IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    void exampleButtonPressed() override;
    ohm::SegmentedControl* velocitySegmentedControl() const { return segment_; }
    QLabel* currentVelocityLabel() const { return current_; }
    void velocitySegmentedControlChanged(int index);
    double velocity() const { return velocity_; }

protected:
    void viewDidLoad() override;
    void loadScreenKeys() override;

private:
    void doTextUpdate();
    ohm::SegmentedControl* segment_ = nullptr;
    QLabel* current_ = nullptr;
    double velocity_ = 299792458.0;
    int medium_ = 2;
};

class Calc6ViewControllerSub3IPAD : public CalculatorScreen {
public:
    explicit Calc6ViewControllerSub3IPAD(QWidget* parent = nullptr);
    void doCalculation() override;

protected:
    void viewDidLoad() override;

private:
    QLabel* toPpmHeading_ = nullptr;
};

class Calc6ViewControllerSub8IPAD : public CalculatorScreen {
public:
    explicit Calc6ViewControllerSub8IPAD(QWidget* parent = nullptr);
    void doCalculation() override;

protected:
    void viewDidLoad() override;
};

class Calc6ViewControllerSub9IPAD : public CalculatorScreen {
public:
    explicit Calc6ViewControllerSub9IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    QLabel* errorLabel01() const { return error1_; }
    QLabel* errorLabel02() const { return error2_; }

protected:
    void viewDidLoad() override;

private:
    QLabel* error1_ = nullptr;
    QLabel* error2_ = nullptr;
};

class Calc6ViewControllerSub10IPAD : public CalculatorScreen {
public:
    explicit Calc6ViewControllerSub10IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    QLabel* errorLabel() const { return error_; }
    int pickerVal() const { return pickerVal_; }

protected:
    void viewDidLoad() override;
    void loadScreenKeys() override;

private:
    void setHeadingLabels();
    QLabel* error_ = nullptr;
    int pickerVal_ = 0;
};
