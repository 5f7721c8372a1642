#pragma once
// The app-wide settings: language, resistor symbol, voltage letter,
// appearance, preferred E-series and tolerance, maximum fraction digits.
// Every change is written at once.
#include <QStringList>

#include "platform/ui/ViewController.h"

class QLabel;
class QScrollArea;

namespace ohm {
class SegmentedControl;
class Slider;
class TitleBar;
}

class GlobalSettingsViewController;

class GlobalSettingsViewControllerDelegate {
public:
    virtual ~GlobalSettingsViewControllerDelegate() = default;
    virtual void globalSettingsViewControllerDidFinish(GlobalSettingsViewController*) {}
    // After the language changed, so a bar outside the screen can take the new titles.
    virtual void globalSettingsViewControllerDidChangeLanguage(GlobalSettingsViewController*) {}
};

class GlobalSettingsText {
public:
    static QStringList settingsNames();
};

class GlobalSettingsViewController : public ohm::ViewController {
    Q_OBJECT
public:
    // withBar: the screen is presented full screen and brings its own bar.
    explicit GlobalSettingsViewController(bool withBar = false, QWidget* parent = nullptr);

    GlobalSettingsViewControllerDelegate* delegate = nullptr;

    void changeSegmentLanguage(int segment);
    void changeSegmentResistorSymbolType(int segment);
    void changeSegmentVoltageCharacterType(int segment);
    void changeSegmentUiMode(int segment);
    void changePreferredESeries(int segment);
    void changePreferredResistorTolerance(int segment);
    void decimalPointSliderChanged(double value);
    void outputExampleNumber();
    void viewDone();
    void updateLanguages();
    void setUIMode();

    ohm::SegmentedControl* SegmentLanguage = nullptr;
    ohm::SegmentedControl* SegmentResistorSymbolType = nullptr;
    ohm::SegmentedControl* SegmentVoltageCharacterType = nullptr;
    ohm::SegmentedControl* SegmentUiMode = nullptr;
    ohm::SegmentedControl* SegmentESeries = nullptr;
    ohm::SegmentedControl* SegmentResistorTolerance = nullptr;
    ohm::Slider* decimalSlider = nullptr;
    QLabel* decimalLabel = nullptr;
    QLabel* exampleDecimalNumber = nullptr;
    QList<QLabel*> textLabels;  // the seven panel titles

    // The example text for a number of fraction digits: "Example: 27.35".
    static QString exampleText(int digits);
    // Tolerance segment titles and the panel title for a screen width.
    static QStringList toleranceTitles(float screenWidth);

protected:
    void viewDidLoad() override;
    void paintEvent(QPaintEvent*) override;

private:
    void styleControls();
    bool withBar_;
    ohm::TitleBar* bar_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QList<QWidget*> panels_;
};
