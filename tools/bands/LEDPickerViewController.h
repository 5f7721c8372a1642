#pragma once
// A popup listing ten LED colours with material, wavelength and forward
// voltage; a tap on a colour hands its typical forward voltage back. The
// picker never closes itself: the opener closes it on either report.
#include <QString>

#include "platform/ui/ViewController.h"

class QAbstractButton;
class LEDPickerViewController;

class LEDPickerViewControllerDelegate {
public:
    virtual ~LEDPickerViewControllerDelegate() = default;
    virtual void returnFromLEDPicker(LEDPickerViewController*, double /*withValue*/) {}
    virtual void cancelButtonClicked(LEDPickerViewController*) {}
};

class LEDPickerViewController : public ohm::ViewController {
    Q_OBJECT
public:
    explicit LEDPickerViewController(QWidget* parent = nullptr);

    void setValue(double volts) { value_ = volts; }
    double value() const { return value_; }
    void setViewWidth(double w) { viewWidth_ = w; }
    void setViewHeight(double h) { viewHeight_ = h; }
    void setDelegate(LEDPickerViewControllerDelegate* d);
    LEDPickerViewControllerDelegate* delegate() const { return delegate_; }

    // A colour button (its tag is the row).
    void doCalculation(int tag);
    void returnFromPicker();
    void closePopup();

    QAbstractButton* colourButton(int row) const;
    QAbstractButton* closeButton() const { return closeButton_; }

    static QString getColorForRow(int row);  // the colour's name
    static QString getMaterialForRow(int row);
    static QString getWavelengthForRow(int row);
    static QString getForwardVoltageForRow(int row);
    static QString getTypicalVfForRow(int row);

protected:
    void viewDidLoad() override;
    void paintEvent(QPaintEvent*) override;

private:
    LEDPickerViewControllerDelegate* delegate_ = nullptr;
    QPointer<QObject> watchedDelegate_;
    bool watched_ = false;
    double value_ = 0;
    double viewWidth_ = 590;
    double viewHeight_ = 460;
    QAbstractButton* closeButton_ = nullptr;
};
