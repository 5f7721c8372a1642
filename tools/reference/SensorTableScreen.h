#pragma once
// The temperature sensor table: ten resistive sensors on a wheel, a
// temperature from -40 to 150 °C on a slider, the sensor's resistance and the
// temperature in °C and °F. The chosen sensor is kept under
// "C9S4_LastSavedRow_0"; the temperature starts at 25 °C on every visit.
#include "tools/reference/RefPage.h"

namespace ohm {
class WheelPicker;
class Slider;
}  // namespace ohm

class Calc9ViewControllerSub4IPAD : public reference::RefPage {
    Q_OBJECT
public:
    explicit Calc9ViewControllerSub4IPAD(QWidget* parent = nullptr);
    // The temperature on its slider is not stored: leaving puts it back.
    bool showsAgainAsLeft() const override { return !runsAnything(); }

    ohm::WheelPicker* pickerView() const { return picker_; }
    ohm::Slider* tempSlider() const { return slider_; }
    QLabel* resultLabel() const { return result_; }
    QLabel* tempLabel() const { return temp_; }

    void tempSliderValueChanged(double value);
    void didSelectRow(int row);
    void showResult();
    void updatePicker();

    // The label texts for a row and temperature, as the page shows them.
    static QString resistanceText(int row, double t);
    static QString temperatureText(double t);
    static constexpr double kStartTemperature = 25;

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    ohm::WheelPicker* picker_ = nullptr;
    ohm::Slider* slider_ = nullptr;
    QLabel* result_ = nullptr;
    QLabel* temp_ = nullptr;
};
