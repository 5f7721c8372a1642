#pragma once
// Output voltage of a switching regulator set by its feedback divider, with
// the bounds over the resistor tolerances: the buck (TPS54231) and the boost
// (TPS61070) converter, one screen class for both.
#include "tools/regulators/RegulatorScreen.h"

enum class Converter { Buck, Boost };

class FeedbackDividerScreen : public RegulatorScreen {
public:
    explicit FeedbackDividerScreen(Converter kind, QWidget* parent = nullptr);
    Converter kind() const { return kind_; }
    void doCalculation() override;

private:
    Converter kind_;
};

class Calc23ViewControllerSub5IPAD : public FeedbackDividerScreen {
public:
    explicit Calc23ViewControllerSub5IPAD(QWidget* parent = nullptr) : FeedbackDividerScreen(Converter::Buck, parent) {}
};
class Calc23ViewControllerSub6IPAD : public FeedbackDividerScreen {
public:
    explicit Calc23ViewControllerSub6IPAD(QWidget* parent = nullptr) : FeedbackDividerScreen(Converter::Boost, parent) {}
};
