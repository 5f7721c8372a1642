#pragma once
// The calculator screen template. A screen is a declaration (storage prefix,
// fields, results, examples, texts, pictures) plus doCalculation(); the
// template builds the widgets, attaches one keyboard per field, stores every
// input the moment it changes under the screen's keys, restores them when the
// screen is opened again, and shows the results in their chosen units.
//
// Light on purpose: every screen includes it, so keyboards and popovers stay
// in the template's source and reach the screen through a bridge object.
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/calculator/NumberLabels.h"
#include "core/calculator/ScreenDecl.h"
#include "core/services/FieldValue.h"
#include "core/values/Domain.h"
#include "core/services/ScreenFactory.h"
#include "core/services/ToolScreen.h"
#include "platform/ui/ViewController.h"

class QLabel;
class QPushButton;
class QVBoxLayout;
class QGridLayout;
class QScrollArea;
class FMHelperViewController;
class KeyboardBase;
namespace ohm {
class TextField;
class Slider;
class Popover;
class Observation;
class ScreenTimer;
class ScreenSettings;
class BatchWrite;
namespace PageKit {
class RepaintsInOrder;
}
namespace schema {
struct FieldText;
}
}  // namespace ohm

class CalculatorScreen : public ohm::ViewController, public ToolScreen {
    Q_OBJECT
public:
    explicit CalculatorScreen(ScreenDecl decl, QWidget* parent = nullptr);
    ~CalculatorScreen() override;

    const ScreenDecl& declaration() const { return decl_; }
    // Its pictures decoded beside the program while a host holds them, before it opens.
    // A screen that shows pictures of its own beside the declared ones adds them.
    void decodePicturesAhead() const override;
    const QString& prefix() const { return decl_.prefix; }
    int numberOfTextFields() const { return int(decl_.fields.size()); }

    // What hosts call.
    void exampleButtonPressed() override;
    // The example, undoable with Ctrl+Z until the next change (a note says so).
    void loadExample() override;
    bool undoExample();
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
    // Made when first asked for (with our keyboards, also when its field's
    // editing begins).
    QWidget* customKeyboard(int k);
    // The keyboard if it was made already; one made later is preset from the store.
    QWidget* madeKeyboard(int k) const;
    ohm::TextField* resultTextField(int t) const;
    QPushButton* resultUnitButton(int t) const;
    QLabel* resultFixedUnit(int t) const;  // the unit text of a result without a unit button
    QLabel* tLabel(int t) const;
    QLabel* rLabel(int tag) const;  // a label over a picture, by tag
    QLabel* mainHeading() const { return mainHeading_; }
    ohm::Popover* unitPopoverController() const;
    ohm::Popover* macUnitPopover() const;
    FMHelperViewController* savedCalculationsPopup() const;
    int unitBtn() const { return unitBtn_; }
    // What a field takes, shown for a while after it refused a key.
    QLabel* inputHint() const { return inputHint_; }
    // Below the fields: why results show no value, one line per reason.
    QLabel* warningLine() const { return warningLine_; }
    // The reason result t has no value, or none.
    const DomainWarning* resultWarning(int t) const;
    // The value result t shows, in its base unit; NaN for none or a text of the screen's own.
    double resultValue(int t) const;
    // Timers the screen owns: stopped in its disappear step.
    const std::vector<ohm::ScreenTimer*>& timers() const { return timers_; }
    // Every input is stored the moment it changes, and the timers it
    // stops as it leaves start again as it appears.
    bool showsAgainAsLeft() const override { return !runsAnything(timers_); }
    // Its fields show the texts and units stored for them: screens sharing
    // keys (two rectifiers) write them for each other.
    bool standsAsStored() const override;

    // The field value in its base unit and the field tolerance (fraction).
    // A field whose text is empty or cannot be read has no value (NaN).
    double value(int k) const;
    // The number field k shows, in the unit its button shows; NaN when its
    // text cannot be read.
    double shownNumber(int k) const;
    // The unit that number is in: the button's, or while typed the one read
    // ("4k" typed beside "Ω" is 4 kΩ; the button changes once typing ends).
    QString shownUnit(int k) const;
    // Mac mode: the field's text cannot be read; its line says what it takes.
    bool isUnreadable(int k) const;
    QLabel* fieldHint(int k) const;
    // Shows field k as the store has it (text, value, buttons, slider).
    void initField(int k);
    // The door every screen writes field k through (a value it worked out,
    // one picked from a list, its example): stored under the field's keys,
    // with the unit and factors it names, and shown as initField shows a
    // stored field, without reading back what was just written. A text
    // that does not read back is unreadable, with no value; the slider
    // follows unless `v.slides` is false.
    void writeField(int k, const ohm::FieldValue& v);
    double tol(int k) const;
    const std::vector<double>& EArray(int k) const;

    // Settings key of field k or its slider.
    QString key(TF name, int k) const;
    QString key(SL name, int k) const;
    // The screen's keys in the store: its own under its prefix and its fields'.
    ohm::ScreenSettings keys() const;
    // Whether the screen was opened before (its first visit writes the example).
    bool visitedBefore() const;
    int resultUnitId(int t) const;
    int shownUnitId(int t) const;

    // Keyboard reports, as the keyboards' delegate interfaces name them.
    void displayedValue(double value, const QString& displayedUnit, double realValue, const QString& realUnit);
    void mainKeyboardDisplayedValue(double value, const QString& displayedUnit, double realValue,
                                    const QString& realUnit, double rFactor);
    void ESeriesSetting(const QString& series, const QString& usedGranularity);
    void ToleranceSetting(const QString& tolerance, double toleranceValue);
    void sliderMinValue(double min, double sliderMaxValue, std::span<const double> EArray, double dFactor,
                        double rFactor);

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* e) override;
    void hideEvent(QHideEvent* e) override;

    // For doCalculation: shows result t for a value in its base unit. A
    // value a never-negative quantity cannot have shows as no value, and the
    // warning line says why.
    void setResult(int t, double value);
    void setResult(int t, const Checked& result);
    // Several results, shown as setResult shows each in turn: all their
    // texts worked out first, then the units' titles set, then the fields,
    // so that each kind of setting runs while its code is warm.
    struct ShownResult {
        int t = -1;
        Checked result{std::numeric_limits<double>::quiet_NaN()};
    };
    void setResults(std::span<const ShownResult> results);
    // Shows a text of the screen's own (a warning, a value without unit).
    void setResultText(int t, const QString& text);
    // Texts over the schematic that repeat inputs: "%@ %@" of field k.
    QString repeatText(int k) const;
    void setRLabel(int tag, const QString& text);
    // A damaged stored slider of field k (its end or position past the list
    // it slides over) is brought back within the list.
    void holdSliderWithin(int k, const std::vector<double>& list);
    // A damaged stored result unit (an id past its list) reads as Auto again;
    // runs before every reading of the screen's keys.
    void holdResultUnitsWithin();
    // Where a screen adds widgets of its own below the results.
    QVBoxLayout* extraArea() const { return extra_; }
    // Where a screen of several calculations adds widgets of calculation
    // `part`'s own: under its heading, above its fields; null for no such part.
    QVBoxLayout* partArea(int part) const;
    // Calculation `part`'s heading (null without one) and field k's caption,
    // for a screen whose words follow a choice.
    QLabel* partHeading(int part) const;
    QLabel* fieldCaption(int k) const;
    // Where a screen says what is wrong with its inputs: below the fields and
    // the warning line, above the results.
    QVBoxLayout* inputNotes() const { return inputNotes_; }
    // A widget of the screen's own over picture `picture` (LEDs, buttons), at
    // fractions of the picture's size; the zoom capture includes it. A property
    // "fw" (a fraction of the picture's width) sizes it with the picture.
    void addOverPicture(int picture, QWidget* widget, double x, double y);
    // Where a text of size `size` laid over a picture at `at` stands clear of
    // what the picture draws: `at`, or the nearest place a few points away.
    static QPoint offTheDrawing(const QLabel* picture, const QLabel* text, QPoint at, QSize size);
    // A text over its picture (its parent) given new words: sized as they
    // ask and placed at fractions `at` of the picture, centred across and
    // hanging from the place or centred on it, off the drawing. One change of
    // its geometry: a resize and a move would each mark the picture for
    // repainting, and on every key.
    static void relabel(QLabel* text, const QString& words, QPointF at, bool hangs);
    // A timer owned by the screen (see ScreenTimer): stopped when the screen
    // leaves, never firing after.
    ohm::ScreenTimer* makeTimer(std::function<void()> onTimeout);
    // What answers the screen's question (a result, a label, a drawing): kept
    // above the keys with the field being typed where both fit. None: the
    // first result below the field.
    virtual QWidget* answer() const { return nullptr; }
    // Reads the screen's own keys into its state: on loading (widgets built,
    // before the first-visit example), on every reload and after a choice.
    virtual void loadScreenKeys() {}
    // Mac mode: the unit-selector popover for a field's unit button.
    virtual void presentMacUnitPopover(QPushButton* button, int field);
    void closeMacUnitPopover();
    // The stored text of field k's key `name` ("" when none is stored).
    QString fieldText(const ohm::schema::FieldText& name, int k) const;
    // A field with a notation of its own (a wire gauge): read whole or not at
    // all. `own` false: the field reads engineering notation. For an empty
    // text, `text` says what the field takes.
    struct OwnReading {
        bool own = false;
        bool takes = false;
        double value = 0;
        QString text;  // as the field shows it once editing ends; refused: why, or empty
    };
    virtual OwnReading readOwnNotation(int k, const QString& text) const;

public:
    // Takes the keyboards' and popups' delegate interfaces for the screen
    // (the keyboard table makes each keyboard with it).
    class Bridge;

private:
    struct Field;
    struct Result;
    using Reading = ohm::FieldValue;
    class Report;
    void beginReport();
    void endReport();
    void buildWidgets();
    QVBoxLayout* buildPage();
    void buildPictures(QWidget* page, QVBoxLayout* v);
    void buildFields(QWidget* page, QVBoxLayout* v);
    void buildParts(QWidget* page, QVBoxLayout* v);
    void placeField(size_t i, QWidget* page, QGridLayout* inputs, int& row);
    void placeResult(size_t t, QWidget* page, QGridLayout* outputs, int& row);
    void buildField(Field& f, int k, QWidget* page, QGridLayout* inputs, int& row);
    void filterField(Field& f, int k);
    void connectField(Field& f, int k);
    void chainFieldKeys();
    void buildNotes(QWidget* page, QVBoxLayout* v);
    void buildChoice(QWidget* page, QVBoxLayout* v);
    void buildResults(QWidget* page, QVBoxLayout* v);
    void createKeyboards();
    KeyboardBase* makeKeyboard(Field& f);
    void preselectKeyboards();
    void preselectKeyboard(int k);
    void storeReport(const std::function<void(int k)>& store);
    int editingField() const;
    int fieldOfTag(int tag) const;
    QString pageOfTag(int tag) const;
    bool isGeneric(int k) const;
    bool readsNotation(int k) const;
    void setUpNotation(int k);
    void readTypedField(int k, bool finished);
    void takeReading(int k, const Reading& reading);
    void keepBefore(Field& f);
    void takeKeyReport(int k, Reading r, double realValue);
    void keepRefused(int k, const QString& text, bool mark);
    bool readsBack(int k, const QString& text) const;
    std::optional<Reading> readingOf(int k, const QString& text) const;
    QString refusalOf(int k, const QString& text) const;
    bool acceptsTyped(int k, const QString& text) const;
    void markUnreadable(int k, bool on);
    bool keepsTyped(const Field& f, int k, const QString& stored) const;
    void showStored(Field& f, int k, const QString& text, double value, bool retext = true);
    void showField(Field& f, int k, const QString& text, double value, bool retext = true);
    void followWithSlider(int k);
    void applyPicture(int index);
    void showRefusedHint(int field);
    void showWarnings();
    void avoidKeyboard(QWidget* keyboard);
    int pictureRow() const;
    QSize pictureBox(int index) const;
    void placeOverPicture(QLabel* picture);
    void sizeTextsOverPicture(QLabel* picture, QSize own, int shownWidth);

    ScreenDecl decl_;
    std::string prefixKey_;  // the prefix as the store's keys take it, asked for many times a key
    std::unique_ptr<Bridge> bridge_;
    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<std::unique_ptr<Result>> results_;
    std::vector<QVBoxLayout*> partAreas_;  // by part, from 1
    std::vector<QLabel*> partHeadings_;
    // Where the warning line stands: below the fields (0), or in the part
    // (from 1) of the first result it speaks of, between its fields and results.
    std::vector<QVBoxLayout*> warningSlots_;
    int warningPart_ = 0;
    QLabel* mainHeading_ = nullptr;
    std::vector<QLabel*> pictures_;
    // Labels over the pictures with their tags and places (fractions of the
    // picture), kept beside the labels' properties: looking those up by name
    // on every key took a tenth of a key.
    struct ValueLabel {
        QLabel* label;
        int tag;
        QPointF at;
    };
    std::vector<ValueLabel> rLabels_;
    QVBoxLayout* extra_ = nullptr;
    QPointer<ohm::Popover> unitPopover_;
    QPointer<ohm::Popover> choicePopover_;
    QPushButton* choiceButton_ = nullptr;
    QPointer<QWidget> fmPopup_;
    QPointer<ohm::Popover> macUnitPopover_;
    int unitBtn_ = 0;
    std::unique_ptr<ohm::Observation> hidePopupObservation_;
    std::unique_ptr<ohm::Observation> keyboardObservation_;
    QPointer<QScrollArea> scroll_;
    std::vector<ohm::ScreenTimer*> timers_;
    std::vector<ohm::ScreenTimer*> cutShort_;  // running as it left
    QLabel* inputHint_ = nullptr;
    ohm::ScreenTimer* hintTimer_ = nullptr;
    int hintField_ = 0;  // the field the refused-edit hint speaks of
    int pasted_ = 0;  // the field a paste was just taken into: a whole edit, shown as kept at once
    QString refusedPaste_;  // why the last paste was refused, when its number is past a double's range
    int shownRow_ = 0;  // the row width the pictures were last scaled to
    QLabel* warningLine_ = nullptr;
    QVBoxLayout* inputNotes_ = nullptr;
    // The user action being reported (see Report).
    int reportDepth_ = 0;
    bool keyboardKey_ = false;  // a key of our keyboards: its reports read the field
    bool reportCalculates_ = false;
    bool warningsPending_ = false;  // shown once the report ends
    std::unique_ptr<ohm::BatchWrite> reportBatch_;
    std::unique_ptr<ohm::PageKit::RepaintsInOrder> reportRepaints_;
    std::optional<std::string> beforeExample_;  // the inputs the example replaced, while it can be undone
};
