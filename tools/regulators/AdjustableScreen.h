#pragma once
// Output voltage of an adjustable linear regulator set by R1/R2, with R3 in
// parallel with R1 for fine tuning, its bounds over the tolerances and the
// four nearby E-series pairs; the reference and pin current come from a list
// of regulators or by hand. One class for the positive regulator and the
// negative one, which works with a negative reference and pin current.
#include <string>

#include "core/services/JupPickerHelperViewController.h"
#include "tools/regulators/RegulatorScreen.h"

class QLabel;
class QPushButton;
namespace ohm {
class FitPicture;
class Switch;
}  // namespace ohm

enum class Polarity { Positive, Negative };

class AdjustableScreen : public RegulatorScreen, public JupPickerHelperViewControllerDelegate {
public:
    explicit AdjustableScreen(Polarity polarity, QWidget* parent = nullptr);
    ~AdjustableScreen() override;
    Polarity polarity() const { return polarity_; }

    void doCalculation() override;
    void exampleButtonPressed() override;
    void decodePicturesAhead() const override;

    // The list of example regulators: open it, a row picked from it (applied
    // by the int form), or closed.
    void showPickerHelperView();
    void returnFromJupPickerHelper(JupPickerHelperViewController* picker, int64_t row) override;
    void cancelButtonJupClicked(JupPickerHelperViewController* picker) override;
    void returnFromJupPickerHelper(int row);
    // A click on the reference marking flips the calculation method.
    void runLDOCalculationMethodButtonRoutine();
    void toggleEnabledForR3Switch();

    int calculationMethod() const { return method_; }
    bool r3Used() const { return useR3_; }
    // The formula picture's resource name for the method, R3 and letter.
    QString formulaPictureName() const;
    // The part name that selects the method with the reference across R2.
    static QString methodZeroPart(Polarity polarity);
    // The part the screen names: the one picked from the list, else the drawn one.
    QString namedPart() const;

    QPushButton* selectPickerButton() const { return pickerButton_; }
    QLabel* currentlySelectedLDO() const { return selectedLine_; }
    ohm::Switch* r3Switch() const { return r3Switch_; }
    QLabel* r3NotUsedLabel() const { return r3NotUsed_; }
    QLabel* hintLabel() const { return hint_; }
    QLabel* formulaView() const;
    QLabel* alternativeResultsTextView() const { return nearby_; }
    QLabel* r3ImageView() const { return r3Image_; }
    // The reference marking across R1 (0) and across R2 (1).
    QPushButton* vrefMarker(int position) const { return position == 0 ? vrefR1_ : vrefR2_; }
    QLabel* vrefCaption() const { return vrefCaption_; }
    JupPickerHelperViewController* pickerHelper() const;

protected:
    void viewDidAppear(bool animated) override;
    void loadScreenKeys() override;

private:
    void buildOwnWidgets();
    void animateR3View(bool animated);
    void updateLDOView(bool animated);
    void updateVREFText();
    void updateFormulas(bool animated);
    void setSelectedLine(bool shown);
    void showNearby(double vref, double iadj);
    void zoom(const QImage& image);

    Polarity polarity_;
    int method_ = 1;
    bool useR3_ = true;
    bool built_ = false;
    QPushButton* pickerButton_ = nullptr;
    QLabel* selectedLine_ = nullptr;
    ohm::Switch* r3Switch_ = nullptr;
    QLabel* r3NotUsed_ = nullptr;
    QLabel* hint_ = nullptr;
    ohm::FitPicture* formula_ = nullptr;
    QLabel* nearby_ = nullptr;
    // What the nearby results were written from: the same pairs, language and
    // look write the same text, and most keys leave the nearest pairs as they were.
    std::string nearbyShownFrom_;
    QLabel* r3Image_ = nullptr;
    QPushButton* vrefR1_ = nullptr;
    QPushButton* vrefR2_ = nullptr;
    QLabel* vrefCaption_ = nullptr;
    QLabel* r3Caption_ = nullptr;
    QPointer<JupPickerHelperViewController> picker_;
    ohm::ScreenTimer* hintTimer_ = nullptr;
};

class Calc23ViewControllerSub3IPAD : public AdjustableScreen {
public:
    explicit Calc23ViewControllerSub3IPAD(QWidget* parent = nullptr) : AdjustableScreen(Polarity::Positive, parent) {}
};
class Calc23ViewControllerSub4IPAD : public AdjustableScreen {
public:
    explicit Calc23ViewControllerSub4IPAD(QWidget* parent = nullptr) : AdjustableScreen(Polarity::Negative, parent) {}
};
