#pragma once
// The template's private parts, shared by its source files: the widgets of a
// field and a result, the keyboards' delegate bridge and small helpers.
#include "core/calculator/CalculatorScreen.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/keyboards/AnimateTextField.h"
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
#include "core/services/USPopupViewController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/ScreenTimer.h"
#include "core/keyboards/CustomView.h"
#include "core/keyboards/InvertImage.h"
#include "core/services/ManageStorageString.h"
#include "core/services/UnitChoices.h"
#include "core/values/EngineeringInput.h"
#include "core/values/Units.h"
#include "core/values/ESeriesTables.h"
#include "core/values/ResultConvert.h"
#include "core/values/ValueConvert.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Value.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/NumberText.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/ClickableLabel.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/InputPanel.h"
#include "platform/ui/KeptFrameButton.h"
#include "platform/ui/ModalPopup.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/Popover.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ZoomOverlay.h"

namespace calcscreen {
// A phone screen is narrow: tighter margins and buttons sized to their titles.
inline bool phonePage() { return ohm::DeviceProfile::current().isPhone(); }
inline int columnGap() { return phonePage() ? 4 : 8; }
// The grid of a group of the page's rows (see PageKit::addGroup), in a
// widget of its own under `page`, spaced as the page's layout `v`.
inline QGridLayout* rowGroup(QWidget* page, const QVBoxLayout* v) {
    auto* grid = new QGridLayout(ohm::PageKit::groundFillingGroup(page));
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(v->spacing());
    grid->setHorizontalSpacing(columnGap());
    return grid;
}

inline QString fromStd(const std::string& s) { return QString::fromStdString(s); }
// What the store holds under a key, absent when nothing is stored (not a default).
inline ohm::Value storedValue(const std::string& key) {
    const ohm::SettingsStore& store = ohm::SettingsStore::standard();
    return store.hasObject(key) ? store.objectForKey(key) : ohm::Value();
}
// A damaged saved calculation may hold a row outside the list: the nearest row.
inline ohm::schema::ScreenInt choiceKey(const ChoiceDecl& c) { return {{c.suffix, 0, 0, std::max(0, c.rows - 1), true}}; }
inline QString fromOpt(const std::optional<std::string>& s) { return s ? fromStd(*s) : QString(); }
// A field that already shows `text` as setText would leave it (nothing
// selected, the cursor at the end, no edits to undo) is left alone: setText
// lays the line out anew for nothing.
inline void showText(ohm::TextField* f, const QString& text) {
    if (f->text() == text && !f->hasSelectedText() && f->cursorPosition() == text.size() && !f->isModified() &&
        !f->isUndoAvailable() && !f->isRedoAvailable())
        return;
    f->setText(text);
}

// A picture with labels over it: a new value repaints the picture under the
// label, and a tall part drawn in one piece is handed to Qt's threads, which
// costs more than the copy; it is drawn in bands of rows instead.
class PictureLabel final : public ohm::ClickableLabel {
public:
    // Its margins are its own, not the window's safe area: the texts over
    // it ask for its contents on every key.
    explicit PictureLabel(QWidget* parent = nullptr) : ClickableLabel(parent) {
        setAttribute(Qt::WA_ContentsMarginsRespectsSafeArea, false);
    }

protected:
    void paintEvent(QPaintEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // Whether it paints a plain picture (else QLabel paints), and where
    // QLabel would place it.
    bool plainPicture(QRect* at) const;
    // The picture over its page's ground, the label's size, where the ground
    // is one known colour: copied on every paint, the label opaque.
    const QImage* grounded(const QImage& picture, const QRect& at);
    QImage grounded_;
    qint64 groundedFrom_ = 0;
    QRgb groundedOn_ = 0;
    QRect groundedAt_;
};
}  // namespace calcscreen

// ---- Bridge -------------------------------------------------------------------

// Takes every keyboard's and popup's delegate interface for the screen, so
// the screen's header needs none of them.
class CalculatorScreen::Bridge final : public ResistorKeyboardDelegate,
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
public:
    explicit Bridge(CalculatorScreen* s) : s_(s) {}
    void displayedValue(double value, const QString& displayedUnit, double realValue, const QString& realUnit) override {
        s_->displayedValue(value, displayedUnit, realValue, realUnit);
    }
    void mainKeyboardDisplayedValue(double value, const QString& displayedUnit, double realValue,
                                    const QString& realUnit, double rFactor) override {
        s_->mainKeyboardDisplayedValue(value, displayedUnit, realValue, realUnit, rFactor);
    }
    void mainKeyboardDisplayedValue(double value, const QString& displayedUnit, double realValue,
                                    const QString& realUnit) override {
        s_->mainKeyboardDisplayedValue(value, displayedUnit, realValue, realUnit, 1.0);
    }
    void ESeriesSetting(const QString& series, const QString& usedGranularity) override {
        s_->ESeriesSetting(series, usedGranularity);
    }
    void ToleranceSetting(const QString& tolerance, double toleranceValue) override {
        s_->ToleranceSetting(tolerance, toleranceValue);
    }
    void sliderMinValue(double min, double sliderMaxValue, std::span<const double> list, double dFactor,
                        double rFactor) override {
        s_->sliderMinValue(min, sliderMaxValue, list, dFactor, rFactor);
    }
    void keyboardHideButtonPressed() override {}
    void returnFromFMHelper(FMHelperViewController*, const QString& withString) override { s_->returnFromFMHelper(withString); }
    void cancelButtonFMClicked(FMHelperViewController*) override { s_->cancelButtonFMClicked(); }
    void returnFromPopup(USPopupViewController*) override { s_->returnFromPopup(); }

private:
    CalculatorScreen* s_;
};

struct CalculatorScreen::Field {
    FieldDecl decl;
    QWidget* box = nullptr;
    QLabel* caption = nullptr;
    ohm::TextField* text = nullptr;
    QPushButton* unit = nullptr;
    QPushButton* e = nullptr;
    QPushButton* t = nullptr;
    ohm::Slider* slider = nullptr;
    QWidget* keyboard = nullptr;  // child of the screen
    std::vector<double> EArray;
    double value = 0;
    double tol = 0;
    // Mac mode: the units the field reads typed text against.
    std::vector<std::string> titles;  // owns the options' titles
    std::vector<EngineeringInput::UnitOption> options;
    std::string base;  // the unit table's base unit, stored as "rUnit"
    bool negative = false;
    bool prefixes = true;
    bool unreadable = false;
    QLabel* hint = nullptr;  // what the field takes, while its text cannot be read
    QString shown;           // the stored "dVal" the text stands for
    QString shownUnit;       // and the stored "dUnit" it is in (the button's once typing ends)
    // The value keys as they stood when this edit began: a text that cannot
    // be read keeps them, never the value of a part of it read on the way.
    std::optional<std::vector<std::pair<std::string, ohm::Value>>> before;
    bool follows = false;    // the slider is to follow the value once the action's reports are in
    // The unit a text being typed is read in: the one shown when typing
    // began, so that "1e3" read as 1 kΩ is not read again in kΩ.
    std::optional<QString> editUnit;
    QString readingUnit() const { return editUnit ? *editUnit : unit ? unit->text() : QString(); }
    std::optional<EngineeringInput::Reading> read(const QString& typed, EngineeringInput::Refusal* why = nullptr) const {
        const std::string current = readingUnit().toStdString();
        const QByteArray t = typed.toUtf8();
        return EngineeringInput::read(std::string_view(t.constData(), size_t(t.size())),
                                      {options, current, negative, prefixes}, why);
    }
    // What a field says of a number a double cannot hold; empty for any other refusal.
    QString outOfRange(const QString& typed) const;
    // A number field whose text holds no digit (empty, "-", ".") has no
    // value, whatever its keyboard or the store last held: no result is
    // worked out from a 0 in its place. Codes are read by their screens.
    double valueOfText(double v) const {
        if (decl.keyboard == KeyboardClass::HexOctDecBin || decl.keyboard == KeyboardClass::RLCCode) return v;
        for (QChar c : text->text())
            if (c.isDigit()) return v;
        return std::numeric_limits<double>::quiet_NaN();
    }
    bool incomplete(const QString& typed) const {
        const std::string current = readingUnit().toStdString();
        const QByteArray t = typed.toUtf8();
        return EngineeringInput::isIncomplete(std::string_view(t.constData(), size_t(t.size())),
                                              {options, current, negative, prefixes});
    }
};

// One user action (a key with every report its keyboard sends for it, a
// slider move, a paste) is one report: its writes reach the store in one
// transaction and the results are computed once, when the outermost report
// ends. A report opened meanwhile joins it.
class CalculatorScreen::Report {
public:
    explicit Report(CalculatorScreen* s) : s_(s) { s_->beginReport(); }
    ~Report() { s_->endReport(); }
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;
    // The action changes what the results read: compute them at its end.
    void calculate() { s_->reportCalculates_ = true; }

private:
    CalculatorScreen* s_;
};

struct CalculatorScreen::Result {
    ResultDecl decl;
    QLabel* title = nullptr;
    ohm::TextField* text = nullptr;
    QPushButton* unit = nullptr;
    QLabel* fixedUnit = nullptr;
    const DomainWarning* warning = nullptr;  // why the result has no value
    double value = std::numeric_limits<double>::quiet_NaN();  // what the text shows, in the base unit
};
