#pragma once
#include "core/calculator/CalculatorScreen.h"
#include "platform/foundation/Value.h"

class QPushButton;
namespace ohm {
class Popover;
}

// The speed of sound in air by its temperature; the time sound takes over a
// distance in one medium and the distance it covers in a time in another.
class Calc30ViewControllerIPAD : public CalculatorScreen {
public:
    explicit Calc30ViewControllerIPAD(QWidget* parent = nullptr);
    void doCalculation() override;
    void exampleButtonPressed() override;

    // Medium 1 (time for a distance) and medium 2 (distance for a time).
    QPushButton* velocityButton(int medium) const { return medium == 1 ? velocity1_ : velocity2_; }
    ohm::Popover* pickerPopover() const { return picker_; }
    void showPickerHelperView(int medium);
    void returnFromJupPickerHelper(int medium, int row);

protected:
    void viewDidLoad() override;
    void loadScreenKeys() override;

private:
    void updateMaterialSelector(int medium);
    // The media list, read once per screen: every key reads two media of it.
    const ohm::Dictionary& media();
    double celsius() const;  // the temperature field in °C
    QPushButton* velocity1_ = nullptr;
    QPushButton* velocity2_ = nullptr;
    ohm::Popover* picker_ = nullptr;  // cleared when it goes
    int pickerVal01_ = 0, pickerVal02_ = 0;
    ohm::Dictionary media_;
    bool mediaRead_ = false;
};
