#pragma once
// The calculator screen template. A screen is a declaration (storage prefix,
// fields, results, examples, texts, pictures) plus doCalculation(); the
// template builds the widgets, attaches one keyboard per field, stores every
// input the moment it changes under the screen's keys, restores them when the
// screen is opened again, and shows the results in their chosen units.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "core/keyboards/CapacitorKeyboard.h"
#include "core/keyboards/CapacitorKeyboardWithTolerance.h"
#include "core/keyboards/FrequencyKeyboard.h"
#include "core/keyboards/HexOctDecBinKeyboard.h"
#include "core/keyboards/InductorKeyboard.h"
#include "core/keyboards/InductorKeyboardWithTolerance.h"
#include "core/keyboards/MainKeyboard.h"
#include "core/keyboards/MainKeyboardMinus.h"
#include "core/keyboards/RLCCodeKeyboard.h"
#include "core/keyboards/ResistorKeyboard.h"
#include "core/keyboards/ResistorKeyboardWithTolerance.h"
#include "core/keyboards/TimeKeyboard.h"
#include "core/keyboards/VoltageKeyboard.h"
#include "core/keyboards/VoltageKeyboardWithTolerance.h"
#include "core/services/FMHelperViewController.h"
#include "core/services/ToolScreen.h"
#include "core/services/USPopupViewController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/ViewController.h"

class QLabel;
class QPushButton;
class QGridLayout;
class QVBoxLayout;
namespace ohm {
class TextField;
class Slider;
class Popover;
}  // namespace ohm

enum class KeyboardClass {
    Main, MainMinus, Resistor, ResistorWithTolerance, Capacitor, CapacitorWithTolerance, Inductor,
    InductorWithTolerance, Voltage, VoltageWithTolerance, Frequency, Time, HexOctDecBin, RLCCode
};

// The quantity of a result: its unit list, automatic unit and text operation.
enum class Quantity {
    None, Resistance, Voltage, Current, Frequency, Time, Capacitance, Inductance, Length, Area, Power, Speed,
    SlewRate, CapacitancePerLength, InductancePerLength
};

// Unit list of a quantity, "Auto" first where it has one.
QStringList unitListFor(Quantity q);
// Number text of a value in the quantity's base unit for a unit id; none for
// an id outside the list. Quantity::None formats the plain number.
std::optional<QString> resultTextFor(Quantity q, double value, int unitId);
// The automatic unit text for a value; empty for quantities without one.
QString autoUnitFor(Quantity q, double value);

// Whether a field accepts an edit: range [start, start+length) of `current`
// becomes `replacement`. A result field being edited refuses everything.
bool acceptsFieldChange(const QString& current, int start, int length, const QString& replacement,
                        bool resultFieldEditing, bool allowMinus = false);

// The value list behind a slider: the step list 1.0 .. 9.9 for "0.1", one
// decade of a series for "E6" .. "E96"; none for any other text.
std::optional<std::vector<double>> valueListForSeries(const QString& series);

struct FieldDecl {
    KeyboardClass keyboard = KeyboardClass::Main;
    const char* captionEn = "";
    const char* captionDe = "";
    // Tags of the field's page buttons (unique on the screen) and their
    // page names; 0 means the field has no such button.
    int unitTag = 0;
    const char* unitPage = "";
    int eTag = 0;
    const char* ePage = "";
    int tTag = 0;
    const char* tPage = "";
    bool slider = false;
    // Generic keyboards: the nine unit titles (" " for an empty key) and the
    // unit family the Mac-mode popover offers.
    QStringList units;
    const char* unitFamily = "";
    // Whether the example copies the preferred tolerance into this field.
    bool tolerance = false;
};

// One field of the example; absent members are not written.
struct ExampleDecl {
    const char* dVal = "";
    const char* dUnit = nullptr;
    double rVal = 0;
    const char* rUnit = nullptr;
    const char* eVal1 = nullptr;  // null: the preferred series (fields with an E page)
    const char* eVal2 = nullptr;
    double maxVal = -1;           // -1: the preferred series' range
    double dF = 0;
    double rF = 0;                // SL rF on component keyboards, TF rF on generic ones
    int sndVal = 0;               // -1: the slider keeps its stored position
};

struct ResultDecl {
    Quantity quantity = Quantity::None;
    const char* titleEn = "";
    const char* titleDe = "";
    bool hasUnitButton = true;  // false: a plain number, or a fixed unit text below
    const char* fixedUnit = "";
};

// A label over a picture that the screen fills (an input repeated beside its
// part): its tag and its place as fractions of the picture's width and height.
struct PictureLabelDecl {
    int tag = 0;
    double x = 0, y = 0;
};

struct PictureDecl {
    QString name;               // resource name
    bool resistors = false;     // "-us" variant with US symbols
    bool voltageLetter = false; // "-u"/"-v" variants
    bool zoomable = true;
    bool schematic = false;     // tag 100: zoom captures the labels over it too
    std::vector<PictureLabelDecl> labels;
};

// A list the user picks one row of, kept as an integer under prefix + suffix
// (a series for the neighbours, say). A link-style button above the results
// opens it; rows come from a property list of entries "0", "1", ... with
// "en" and "de" texts.
struct ChoiceDecl {
    const char* suffix = "";
    const char* buttonEn = "";
    const char* buttonDe = "";
    QString plist;
    int rows = 0;
    bool endsEditing = false;   // the fields' keyboards go down when it opens
};

struct ScreenDecl {
    QString prefix;  // "C1S1"
    const char* headingEn = "";
    const char* headingDe = "";
    std::vector<FieldDecl> fields;
    std::vector<ResultDecl> results;
    std::vector<ExampleDecl> example;
    std::vector<PictureDecl> pictures;
    std::optional<ChoiceDecl> choice;
    QString firstVisitSuffix = "TF_FirstTime-V2";
};

class CalculatorScreen : public ohm::ViewController,
                         public ToolScreen,
                         public ResistorKeyboardDelegate,
                         public ResistorKeyboardWithToleranceDelegate,
                         public CapacitorKeyboardDelegate,
                         public CapacitorKeyboardWithToleranceDelegate,
                         public InductorKeyboardDelegate,
                         public InductorKeyboardWithToleranceDelegate,
                         public VoltageKeyboardDelegate,
                         public VoltageKeyboardWithToleranceDelegate,
                         public FrequencyKeyboardDelegate,
                         public TimeKeyboardDelegate,
                         public MainKeyboardDelegate,
                         public MainKeyboardMinusDelegate,
                         public HexOctDecBinKeyboardDelegate,
                         public RLCCodeKeyboardDelegate,
                         public FMHelperViewControllerDelegate,
                         public USPopupViewControllerDelegate {
    Q_OBJECT
public:
    explicit CalculatorScreen(const ScreenDecl& decl, QWidget* parent = nullptr);
    ~CalculatorScreen() override;

    const ScreenDecl& declaration() const { return decl_; }
    const QString& prefix() const { return decl_.prefix; }
    int numberOfTextFields() const { return int(decl_.fields.size()); }

    // What hosts call.
    void exampleButtonPressed() override;
    void showFMHelperView() override;

    // Input side.
    void initCalc();
    void fillUpArrays();
    void applyManualLoadChanges();
    void hideKeyboards();
    void unitButtonPressed(QPushButton* sender);
    void returnFromPopup();
    void editingChanged();
    void sliderValueChanged(int field);
    void textFieldDidBeginEditing(int field);
    void textFieldDidEndEditing(int field);

    // Output side.
    virtual void doCalculation() = 0;
    void showUnitSelectorPopover(QPushButton* sender);
    void updateUnitAfterExitFromSelector(int unitId);
    void animateTextFieldValues();
    void setUIMode();

    // Saved calculations and popups.
    void returnFromFMHelper(const QString& savedString);
    void cancelButtonFMClicked();
    void hidePopupHandler();

    // The screen's list choice: its button, the stored row (held within the
    // list), the list itself and a row picked from it.
    QPushButton* choiceButton() const { return choiceButton_; }
    int choiceValue() const;
    void showChoiceList();
    void returnFromChoiceList(int row);
    ohm::Popover* choicePopover() const;
    void showZoomableImage(int picture);

    // Widgets, 1-based fields and 0-based results as the keys number them.
    ohm::TextField* textField(int k) const;
    QPushButton* unitButton(int k) const;
    QPushButton* EButton(int k) const;
    QPushButton* TButton(int k) const;
    ohm::Slider* slider(int k) const;
    QWidget* customKeyboard(int k) const;
    ohm::TextField* resultTextField(int t) const;
    QPushButton* resultUnitButton(int t) const;
    QLabel* tLabel(int t) const;
    QLabel* rLabel(int tag) const;  // a label over a picture, by tag
    QLabel* mainHeading() const { return mainHeading_; }
    ohm::Popover* unitPopoverController() const;
    ohm::Popover* macUnitPopover() const;
    FMHelperViewController* savedCalculationsPopup() const { return fmPopup_.data(); }
    int unitBtn() const { return unitBtn_; }

    // The field value in its base unit and the field tolerance (fraction).
    double value(int k) const;
    double tol(int k) const;
    const std::vector<double>& EArray(int k) const;

    // Settings key of field k: prefix + "TF_" + k + "_" + name (or "SL_").
    QString fieldKey(int k, const char* name) const;
    QString slKey(int k, const char* name) const;
    int resultUnitId(int t) const;
    int shownUnitId(int t) const;

    // Keyboard reports (every delegate interface the screen adopts).
    void displayedValue(double value, const QString& displayedUnit, double realValue, const QString& realUnit) override;
    void mainKeyboardDisplayedValue(double value, const QString& displayedUnit, double realValue,
                                    const QString& realUnit, double rFactor) override;
    void mainKeyboardDisplayedValue(double value, const QString& displayedUnit, double realValue,
                                    const QString& realUnit) override;
    void ESeriesSetting(const QString& series, const QString& usedGranularity) override;
    void ToleranceSetting(const QString& tolerance, double toleranceValue) override;
    void sliderMinValue(double min, double sliderMaxValue, std::span<const double> EArray, double dFactor,
                        double rFactor) override;
    void keyboardHideButtonPressed() override {}

    // Saved-calculations popup and Mac-mode unit popover.
    void returnFromFMHelper(FMHelperViewController*, const QString& withString) override { returnFromFMHelper(withString); }
    void cancelButtonFMClicked(FMHelperViewController*) override { cancelButtonFMClicked(); }
    void returnFromPopup(USPopupViewController*) override { returnFromPopup(); }

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // For doCalculation: shows result t for a value in its base unit.
    void setResult(int t, double value);
    // Shows a text of the screen's own (a warning, a value without unit).
    void setResultText(int t, const QString& text);
    // Texts over the schematic that repeat inputs: "%@ %@" of field k.
    QString repeatText(int k) const;
    void setRLabel(int tag, const QString& text);
    // Where a screen adds widgets of its own below the results.
    QVBoxLayout* extraArea() const { return extra_; }
    // Reads the screen's own keys into its state: on loading (widgets built,
    // before the first-visit example), on every reload and after a choice.
    virtual void loadScreenKeys() {}
    // Mac mode: the unit-selector popover for a field's unit button.
    virtual void presentMacUnitPopover(QPushButton* button, int field);
    void closeMacUnitPopover();
    // Reads from the store for a key of this screen.
    static QString storedText(const QString& key);

private:
    struct Field;
    struct Result;
    void buildWidgets();
    void createKeyboards();
    void preselectKeyboards();
    void storeReport(const std::function<void(int k)>& store);
    int editingField() const;
    int fieldOfTag(int tag) const;
    QString pageOfTag(int tag) const;
    bool isGeneric(int k) const;
    void applyPicture(int index);

    ScreenDecl decl_;
    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<std::unique_ptr<Result>> results_;
    QLabel* mainHeading_ = nullptr;
    std::vector<QLabel*> pictures_;
    std::vector<QLabel*> rLabels_;
    QVBoxLayout* extra_ = nullptr;
    QPointer<ohm::Popover> unitPopover_;
    QPointer<ohm::Popover> choicePopover_;
    QPushButton* choiceButton_ = nullptr;
    QPointer<FMHelperViewController> fmPopup_;
    QPointer<ohm::Popover> macUnitPopover_;
    int unitBtn_ = 0;
    ohm::Observation hidePopupObservation_;
};
