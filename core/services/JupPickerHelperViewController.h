#pragma once
// A one-wheel picker over a property list of the app's resources (rows "0"
// to "n-1", each with "en" and "de" labels). It reports only the chosen row;
// it never closes itself.
#include <QString>
#include <cstdint>

#include "platform/foundation/Value.h"
#include "platform/ui/ViewController.h"

class QLabel;
class QPushButton;
namespace ohm {
class WheelPicker;
}
class JupPickerHelperViewController;

class JupPickerHelperViewControllerDelegate {
public:
    virtual ~JupPickerHelperViewControllerDelegate() = default;
    virtual void returnFromJupPickerHelper(JupPickerHelperViewController* /*picker*/, int64_t /*withValue*/) {}
    virtual void cancelButtonJupClicked(JupPickerHelperViewController* /*picker*/) {}
};

class JupPickerHelperViewController : public ohm::ViewController {
    Q_OBJECT
public:
    explicit JupPickerHelperViewController(QWidget* parent = nullptr);

    // Set up before the view loads.
    void setPlistName(const QString& name) { plistName_ = name; }
    void setHeadingString(const QString& heading) { headingString_ = heading; }
    void setValue(int64_t row) { value_ = row; }
    void setDelegate(JupPickerHelperViewControllerDelegate* d) { delegate_ = d; }
    int64_t value() const { return value_; }
    const ohm::Dictionary& data() const { return data_; }

    void returnFromJupPicker();  // confirm
    void closePopup();           // cancel

    // The label of row r in the current language; empty when missing.
    QString titleForRow(int row) const;

    QLabel* mainHeading = nullptr;
    ohm::WheelPicker* pickerView = nullptr;
    QPushButton* pickAndCloseButton = nullptr;
    QPushButton* closeButton = nullptr;

    static JupPickerHelperViewController* presentOver(QWidget* over, const QString& plistName, const QString& heading,
                                                      int64_t value, JupPickerHelperViewControllerDelegate* delegate,
                                                      bool animated = true);
    static void dismiss(JupPickerHelperViewController* picker, bool animated = true);

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void rowSelected(int row);
    JupPickerHelperViewControllerDelegate* delegate_ = nullptr;
    ohm::Dictionary data_;
    int64_t value_ = 0;
    QString plistName_;
    QString headingString_;
};
