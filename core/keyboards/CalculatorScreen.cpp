#include "core/keyboards/CalculatorScreen.h"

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
#include "platform/foundation/Lang.h"
#include "platform/foundation/NumberText.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/InputPanel.h"
#include "platform/ui/ModalPopup.h"
#include "platform/ui/Popover.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ZoomOverlay.h"

using ohm::SettingsStore;

namespace {
QString fromStd(const std::string& s) { return QString::fromStdString(s); }
// A damaged saved calculation may hold a row outside the list: the nearest row.
ohm::schema::ScreenInt choiceKey(const ChoiceDecl& c) { return {{c.suffix, 0, 0, std::max(0, c.rows - 1), true}}; }
QString fromOpt(const std::optional<std::string>& s) { return s ? fromStd(*s) : QString(); }

// A picture label that reports clicks, for zooming.
class PictureLabel : public QLabel {
public:
    std::function<void()> onClick;
    using QLabel::QLabel;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (onClick && e->button() == Qt::LeftButton && rect().contains(e->pos())) onClick();
        QLabel::mouseReleaseEvent(e);
    }
};
}  // namespace

// ---- Free helpers -------------------------------------------------------

QStringList unitListFor(Quantity q) {
    QStringList out;
    for (std::string_view u : Quantities::resultUnits(q)) out << QString::fromUtf8(u.data(), qsizetype(u.size()));
    return out;
}

std::optional<QString> resultTextFor(Quantity q, double v, int id) {
    auto s = Quantities::resultText(q, v, id);
    if (!s) return std::nullopt;
    return fromStd(*s);
}

QString autoUnitFor(Quantity q, double v) { return fromStd(Quantities::autoUnit(q, v)); }

QString labelNumber(double v) { return fromStd(ResultConvert::numberText(v, false, 1e6, 2, 0, 2)); }

QString labelFor(Quantity q, double v, int maxDigits, int minDigits, const char* separator) {
    return fromStd(Quantities::label(q, v, maxDigits, separator, minDigits));
}

bool acceptsFieldChange(const QString& current, int start, int length, const QString& replacement,
                        bool resultFieldEditing, bool allowMinus) {
    if (resultFieldEditing) return false;
    if (replacement.isEmpty()) return true;
    QString after = current;
    after.replace(std::clamp(start, 0, int(after.size())), std::max(0, length), replacement);
    // Only number texts: digits with at most one ".", a leading "-" where the
    // field's keyboard has a minus key. Pasted text is held to the same rule.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]*\\.?[0-9]*$"));
    if (!number.match(after).hasMatch()) return false;
    return allowMinus || !after.startsWith(QLatin1Char('-'));
}

std::optional<std::vector<double>> valueListForSeries(const QString& series) {
    if (series == "0.1") {
        std::vector<double> steps;
        for (int i = 10; i < 100; ++i) steps.push_back(i / 10.0);
        return steps;
    }
    auto table = ESeriesTables::table(ESeriesTables::seriesIndex(series.toStdString()));
    if (table.empty()) return std::nullopt;
    return std::vector<double>(table.begin(), table.end());
}

// ---- Declarations -------------------------------------------------------------

QString LangText::text() const { return Lang::pointing(QString::fromStdString(ohm::AppState::isGerman() ? de : en)); }

KeyboardPages pagesOf(KeyboardClass k) {
    switch (k) {
        case KeyboardClass::Resistor: return {"Ω", "ΩE", ""};
        case KeyboardClass::ResistorWithTolerance: return {"Ω", "ΩE", "ΩT"};
        case KeyboardClass::Capacitor: return {"F", "FE", ""};
        case KeyboardClass::CapacitorWithTolerance: return {"F", "FE", "FT"};
        case KeyboardClass::Inductor: return {"H", "HE", ""};
        case KeyboardClass::InductorWithTolerance: return {"H", "HE", "HT"};
        case KeyboardClass::Voltage: return {"V", "VE", ""};
        case KeyboardClass::VoltageWithTolerance: return {"V", "", "VT"};
        case KeyboardClass::Frequency: return {"Hz", "HzE", ""};
        case KeyboardClass::Time: return {"Sec", "SecE", ""};
        default: return {};
    }
}

FieldDecl FieldDecl::component(KeyboardClass keyboard, LangText caption, int firstTag, bool slider) {
    FieldDecl f;
    f.keyboard = keyboard;
    f.caption = std::move(caption);
    const KeyboardPages p = pagesOf(keyboard);
    int tag = firstTag;
    if (!p.unit.empty()) f.unitTag = tag++;
    if (!p.e.empty()) f.eTag = tag++;
    if (!p.t.empty()) {
        f.tTag = tag++;
        f.tolerance = true;
    }
    f.slider = slider;
    return f;
}

FieldDecl FieldDecl::generic(LangText caption, QStringList units, std::string unitFamily, int unitTag, bool minus) {
    FieldDecl f;
    f.keyboard = minus ? KeyboardClass::MainMinus : KeyboardClass::Main;
    f.caption = std::move(caption);
    f.units = std::move(units);
    f.unitFamily = std::move(unitFamily);
    f.unitTag = unitTag;
    return f;
}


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

// ---- Screen ---------------------------------------------------------------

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
    // The unit a text being typed is read in: the one shown when typing
    // began, so that "1e3" read as 1 kΩ is not read again in kΩ.
    std::optional<QString> editUnit;
    QString readingUnit() const { return editUnit ? *editUnit : unit ? unit->text() : QString(); }
    std::optional<EngineeringInput::Reading> read(const QString& typed) const {
        const std::string current = readingUnit().toStdString();
        const QByteArray t = typed.toUtf8();
        return EngineeringInput::read(std::string_view(t.constData(), size_t(t.size())),
                                      {options, current, negative, prefixes});
    }
    bool incomplete(const QString& typed) const {
        const std::string current = readingUnit().toStdString();
        const QByteArray t = typed.toUtf8();
        return EngineeringInput::isIncomplete(std::string_view(t.constData(), size_t(t.size())),
                                              {options, current, negative, prefixes});
    }
};

struct CalculatorScreen::Result {
    ResultDecl decl;
    QLabel* title = nullptr;
    ohm::TextField* text = nullptr;
    QPushButton* unit = nullptr;
    QLabel* fixedUnit = nullptr;
    const DomainWarning* warning = nullptr;  // why the result has no value
};

CalculatorScreen::CalculatorScreen(ScreenDecl decl, QWidget* parent)
    : ohm::ViewController(parent), decl_(std::move(decl)), bridge_(std::make_unique<Bridge>(this)) {
    // First in the tab chain (but not taken by clicks): a window shown or
    // activated gives the focus here, not to the first field, whose keyboard
    // would come up unasked.
    setFocusPolicy(Qt::TabFocus);
    // Page names left empty are the keyboard's own.
    for (auto& f : decl_.fields) {
        const KeyboardPages p = pagesOf(f.keyboard);
        if (f.unitTag && f.unitPage.empty()) f.unitPage = p.unit;
        if (f.eTag && f.ePage.empty()) f.ePage = p.e;
        if (f.tTag && f.tPage.empty()) f.tPage = p.t;
    }
}

CalculatorScreen::~CalculatorScreen() {
    // The saved-calculations popup lives over the window, not in the screen:
    // it must not outlive the screen it reports to.
    if (auto* p = savedCalculationsPopup()) FMHelperViewController::dismiss(p, false);
    if (fmPopup_) delete fmPopup_.data();
}

FMHelperViewController* CalculatorScreen::savedCalculationsPopup() const {
    return qobject_cast<FMHelperViewController*>(fmPopup_.data());
}

ohm::ScreenTimer* CalculatorScreen::makeTimer(std::function<void()> onTimeout) {
    auto* t = new ohm::ScreenTimer(this, std::move(onTimeout));
    timers_.push_back(t);
    return t;
}

void CalculatorScreen::addOverPicture(int picture, QWidget* widget, double x, double y) {
    if (picture < 0 || picture >= int(pictures_.size()) || !widget) return;
    QLabel* pic = pictures_[size_t(picture)];
    // Widgets over the picture sit at fixed places of it, as labels do.
    if (!pic->pixmap().isNull()) pic->setFixedSize(pic->pixmap().size());
    widget->setParent(pic);
    widget->setProperty("fx", x);
    widget->setProperty("fy", y);
    widget->adjustSize();
    placeOverPicture(pic);
    widget->show();
}

ohm::Popover* CalculatorScreen::unitPopoverController() const { return unitPopover_.data(); }
ohm::Popover* CalculatorScreen::macUnitPopover() const { return macUnitPopover_.data(); }

QString CalculatorScreen::key(TF name, int k) const {
    return QString::fromStdString(ohm::schema::fieldKey(decl_.prefix.toStdString(), name, k));
}
QString CalculatorScreen::key(SL name, int k) const {
    return QString::fromStdString(ohm::schema::fieldKey(decl_.prefix.toStdString(), name, k));
}
QString CalculatorScreen::storedText(const QString& key) {
    return fromOpt(SettingsStore::standard().stringForKey(key.toStdString()));
}
ohm::ScreenSettings CalculatorScreen::keys() const { return ohm::ScreenSettings(decl_.prefix.toStdString()); }
bool CalculatorScreen::visitedBefore() const {
    const std::string firstVisit = decl_.firstVisitSuffix.toStdString();
    return keys().has(ohm::schema::ScreenText{{firstVisit}});
}

int CalculatorScreen::resultUnitId(int t) const {
    return int(keys().get(ohm::TemplateKey::US, t));
}

int CalculatorScreen::shownUnitId(int t) const {
    // A stored id outside the list (damaged or older data) reads as Auto.
    const int n = t >= 0 && t < int(results_.size()) ? int(unitListFor(results_[size_t(t)]->decl.quantity).size()) : 0;
    const int id = resultUnitId(t);
    return id >= 0 && id < n ? id : 0;
}

ohm::TextField* CalculatorScreen::textField(int k) const { return k >= 1 && k <= int(fields_.size()) ? fields_[k - 1]->text : nullptr; }
QPushButton* CalculatorScreen::unitButton(int k) const { return k >= 1 && k <= int(fields_.size()) ? fields_[k - 1]->unit : nullptr; }
QPushButton* CalculatorScreen::EButton(int k) const { return k >= 1 && k <= int(fields_.size()) ? fields_[k - 1]->e : nullptr; }
QPushButton* CalculatorScreen::TButton(int k) const { return k >= 1 && k <= int(fields_.size()) ? fields_[k - 1]->t : nullptr; }
ohm::Slider* CalculatorScreen::slider(int k) const { return k >= 1 && k <= int(fields_.size()) ? fields_[k - 1]->slider : nullptr; }
QWidget* CalculatorScreen::customKeyboard(int k) const { return k >= 1 && k <= int(fields_.size()) ? fields_[k - 1]->keyboard : nullptr; }
ohm::TextField* CalculatorScreen::resultTextField(int t) const { return t >= 0 && t < int(results_.size()) ? results_[t]->text : nullptr; }
QPushButton* CalculatorScreen::resultUnitButton(int t) const { return t >= 0 && t < int(results_.size()) ? results_[t]->unit : nullptr; }
QLabel* CalculatorScreen::resultFixedUnit(int t) const { return t >= 0 && t < int(results_.size()) ? results_[t]->fixedUnit : nullptr; }
QLabel* CalculatorScreen::tLabel(int t) const { return t >= 0 && t < int(results_.size()) ? results_[t]->title : nullptr; }
double CalculatorScreen::value(int k) const { return k >= 1 && k <= int(fields_.size()) ? fields_[k - 1]->value : 0.0; }
double CalculatorScreen::tol(int k) const { return k >= 1 && k <= int(fields_.size()) ? fields_[k - 1]->tol : 0.0; }
const std::vector<double>& CalculatorScreen::EArray(int k) const {
    static const std::vector<double> none;
    return k >= 1 && k <= int(fields_.size()) ? fields_[k - 1]->EArray : none;
}

bool CalculatorScreen::isGeneric(int k) const {
    auto c = fields_[k - 1]->decl.keyboard;
    return c == KeyboardClass::Main || c == KeyboardClass::MainMinus;
}

int CalculatorScreen::fieldOfTag(int tag) const {
    for (size_t i = 0; i < fields_.size(); ++i) {
        const auto& d = fields_[i]->decl;
        if (tag != 0 && (d.unitTag == tag || d.eTag == tag || d.tTag == tag)) return int(i) + 1;
    }
    return 0;
}

QString CalculatorScreen::pageOfTag(int tag) const {
    for (const auto& f : fields_) {
        const auto& d = f->decl;
        if (tag == 0) continue;
        if (d.unitTag == tag) return QString::fromStdString(d.unitPage);
        if (d.eTag == tag) return QString::fromStdString(d.ePage);
        if (d.tTag == tag) return QString::fromStdString(d.tPage);
    }
    return {};
}

int CalculatorScreen::editingField() const {
    int found = 0;
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i]->text->isEditing()) found = int(i) + 1;
    return found;
}

// ---- Set-up -----------------------------------------------------------------

void CalculatorScreen::viewDidLoad() {
    buildWidgets();
    loadScreenKeys();
    // First visit: the example values, before the keyboards exist.
    if (!visitedBefore()) {
        const std::string firstVisit = decl_.firstVisitSuffix.toStdString();
        keys().set(ohm::schema::ScreenText{{firstVisit}}, "NO");
        exampleButtonPressed();
    }
    fillUpArrays();
    createKeyboards();
    initCalc();
    doCalculation();
    setUIMode();
}

// A bold heading over the rows of a section.
static QLabel* sectionHeading(const LangText& text, QWidget* page) {
    auto* l = new QLabel(text.text(), page);
    l->setObjectName("sectionHeading");
    l->setWordWrap(true);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

void CalculatorScreen::buildWidgets() {
    auto* scroll = new QScrollArea(this);
    scroll_ = scroll;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // A click on the page (a button without focus, empty space) leaves the
    // field being edited as it is.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto* page = new QWidget;
    scroll->setWidget(page);
    auto* v = new QVBoxLayout(page);
    // A phone screen is narrow: tighter margins and buttons sized to their titles.
    const bool phone = ohm::DeviceProfile::current().isPhone();
    const int gap = phone ? 4 : 8;
    v->setContentsMargins(phone ? 8 : 16, 12, phone ? 8 : 16, 12);
    v->setSpacing(10);

    mainHeading_ = new QLabel(decl_.heading.text(), page);
    mainHeading_->setObjectName("mainHeading");
    mainHeading_->setWordWrap(true);  // a long title wraps on a narrow page
    QFont hf = mainHeading_->font();
    hf.setPointSizeF(hf.pointSizeF() * 1.5);
    mainHeading_->setFont(hf);
    v->addWidget(mainHeading_);

    if (!decl_.pictures.empty()) {
        // A phone stacks its pictures, each the width of the screen.
        QBoxLayout* row = phone ? static_cast<QBoxLayout*>(new QVBoxLayout) : new QHBoxLayout;
        for (size_t i = 0; i < decl_.pictures.size(); ++i) {
            auto* pic = new PictureLabel(page);
            pic->setAlignment(Qt::AlignCenter);
            pic->setProperty("tag", decl_.pictures[i].schematic ? 100 : int(i));
            if (decl_.pictures[i].zoomable) {
                const int index = int(i);
                pic->onClick = [this, index] { showZoomableImage(index); };
                pic->setCursor(Qt::PointingHandCursor);
            }
            pic->setObjectName(QStringLiteral("picture%1").arg(i));
            pictures_.push_back(pic);
            if (decl_.pictures[i].caption.empty()) {
                row->addWidget(pic);
            } else {
                auto* column = new QVBoxLayout;
                auto* caption = new QLabel(decl_.pictures[i].caption.text(), page);
                caption->setObjectName("pictureCaption");
                caption->setWordWrap(true);
                caption->setAlignment(Qt::AlignCenter);
                column->addWidget(caption);
                column->addWidget(pic, 1);
                row->addLayout(column);
            }
            for (const auto& ld : decl_.pictures[i].labels) {
                auto* l = new QLabel(pic);
                l->setProperty("tag", ld.tag);
                l->setProperty("fx", ld.x);
                l->setProperty("fy", ld.y);
                l->setAttribute(Qt::WA_TransparentForMouseEvents);
                rLabels_.push_back(l);
            }
            applyPicture(int(i));
        }
        v->addLayout(row);
    }

    auto* inputs = new QGridLayout;
    inputs->setHorizontalSpacing(gap);
    int row = 0;
    for (size_t i = 0; i < decl_.fields.size(); ++i) {
        auto f = std::make_unique<Field>();
        f->decl = decl_.fields[i];
        const int k = int(i) + 1;
        f->caption = new QLabel(f->decl.caption.text(), page);
        f->text = new ohm::TextField(page);
        f->text->setMinimumWidth(40);
        f->text->setObjectName(QStringLiteral("textField%1").arg(k));
        f->text->setClearButtonShown(true);
        {
            const KeyboardClass kind = f->decl.keyboard;
            ohm::TextField* field = f->text;
            // The text before the change: typed keys reach the filter when the
            // field already shows the new text, the keyboards before they change it.
            auto before = std::make_shared<QString>();
            // (Read from the field: a refused edit's late signal still carries the refused text.)
            connect(field, &QLineEdit::textChanged, this, [before, field] { *before = field->text(); });
            field->setChangeFilter([this, kind, before, k](int start, int length, const QString& replacement) {
                bool resultEditing = false;
                for (const auto& r : results_)
                    if (r->text->hasFocus()) resultEditing = true;
                if (readsNotation(k)) {
                    // A typed key always stands (the field says when its text
                    // cannot be read); a paste is taken whole or not at all.
                    if (resultEditing) return false;
                    if (replacement.size() <= 1) return true;
                    QString after = *before;
                    after.replace(std::clamp(start, 0, int(after.size())), std::max(0, length), replacement);
                    return acceptsTyped(k, after);
                }
                if (kind == KeyboardClass::HexOctDecBin || kind == KeyboardClass::RLCCode) {
                    // Codes and other bases: letters and digits; the keyboard's mode narrows them.
                    static const QRegularExpression code(QStringLiteral("^[0-9A-Za-z.]*$"));
                    return !resultEditing && code.match(replacement).hasMatch();
                }
                return acceptsFieldChange(*before, start, length, replacement, resultEditing,
                                          kind == KeyboardClass::MainMinus);
            });
        }
        if (!f->decl.section.empty()) inputs->addWidget(sectionHeading(f->decl.section, page), row++, 0, 1, -1);
        if (f->decl.keyboard != KeyboardClass::HexOctDecBin && f->decl.keyboard != KeyboardClass::RLCCode)
            f->text->setDecimalComma(true);
        connect(f->text, &ohm::TextField::editRefused, this, [this, k] { showRefusedHint(k); });
        inputs->addWidget(f->caption, row, 0);
        inputs->addWidget(f->text, row, 1);
        int col = 2;
        auto makeButton = [&](int tag, const char* name) {
            auto* b = new QPushButton(page);
            b->setObjectName(QStringLiteral("%1%2").arg(name).arg(k));
            b->setProperty("tag", tag);
            // A phone's buttons still take their longest title ("GΩ", "20%").
            b->setMinimumWidth(phone ? 38 : 64);
            connect(b, &QPushButton::clicked, this, [this, b] { unitButtonPressed(b); });
            inputs->addWidget(b, row, col++);
            return b;
        };
        if (f->decl.unitTag) f->unit = makeButton(f->decl.unitTag, "unitButton");
        if (f->decl.eTag) f->e = makeButton(f->decl.eTag, "EButton");
        if (f->decl.tTag) f->t = makeButton(f->decl.tTag, "TButton");
        ++row;
        f->hint = new QLabel(page);
        f->hint->setObjectName(QStringLiteral("fieldHint%1").arg(k));
        f->hint->setWordWrap(true);
        f->hint->setTextFormat(Qt::PlainText);
        f->hint->setStyleSheet("color: #d03030;");
        f->hint->hide();
        inputs->addWidget(f->hint, row++, 1, 1, -1);
        if (f->decl.slider) {
            f->slider = new ohm::Slider(page);
            f->slider->setObjectName(QStringLiteral("slider%1").arg(k));
            connect(f->slider, &ohm::Slider::valueChanged, this, [this, k] { sliderValueChanged(k); });
            inputs->addWidget(f->slider, row++, 1, 1, 4);
        }
        connect(f->text, &ohm::TextField::editingChanged, this, [this, k] {
            if (!readsNotation(k)) return editingChanged();
            readTypedField(k, false);
            doCalculation();
        });
        connect(f->text, &ohm::TextField::editingDidBegin, this, [this, k] { textFieldDidBeginEditing(k); });
        connect(f->text, &ohm::TextField::editingDidEnd, this, [this, k] { textFieldDidEndEditing(k); });
        // Enter ends this field's editing and goes on to the next field (the
        // last one keeps the focus), so the keyboard user is never dropped.
        connect(f->text, &QLineEdit::returnPressed, this, [this, k] {
            if (readsNotation(k)) readTypedField(k, true);
            auto* t = textField(k);
            auto* next = textField(k + 1);
            if (next && next->isEnabled()) {
                t->resignFirstResponder();
                next->becomeFirstResponder();
                next->selectAll();
            } else {
                t->selectAll();
            }
        });
        fields_.push_back(std::move(f));
        setUpNotation(k);
    }
    v->addLayout(inputs);
    // Says what a field takes when it refuses a key, instead of a silent skip.
    inputHint_ = new QLabel(page);
    inputHint_->setObjectName("inputHint");
    inputHint_->setWordWrap(true);
    inputHint_->setStyleSheet("color: #d03030;");
    inputHint_->hide();
    v->addWidget(inputHint_);
    hintTimer_ = makeTimer([this] { if (inputHint_) inputHint_->hide(); });
    // Why results have no value, beside the inputs that cause it, so that it
    // is in sight while typing (a page of many results puts its foot below
    // the fold).
    warningLine_ = new QLabel(page);
    warningLine_->setObjectName("warningLine");
    warningLine_->setWordWrap(true);
    warningLine_->setTextFormat(Qt::PlainText);
    warningLine_->setStyleSheet("color: #d03030;");
    warningLine_->hide();
    v->addWidget(warningLine_);
    inputNotes_ = new QVBoxLayout;
    v->addLayout(inputNotes_);

    if (decl_.choice) {
        choiceButton_ = new QPushButton(decl_.choice->button.text(), page);
        choiceButton_->setObjectName("choiceButton");
        choiceButton_->setFlat(true);
        choiceButton_->setCursor(Qt::PointingHandCursor);
        // Opening the list leaves the field being edited (and its keyboard) as it is.
        choiceButton_->setFocusPolicy(Qt::NoFocus);
        connect(choiceButton_, &QPushButton::clicked, this, [this] { showChoiceList(); });
        v->addWidget(choiceButton_, 0, Qt::AlignLeft);
    }

    auto* outputs = new QGridLayout;
    outputs->setHorizontalSpacing(gap);
    int resultRow = 0;
    for (size_t t = 0; t < decl_.results.size(); ++t) {
        auto r = std::make_unique<Result>();
        r->decl = decl_.results[t];
        if (!r->decl.section.empty()) outputs->addWidget(sectionHeading(r->decl.section, page), resultRow++, 0, 1, -1);
        const int rrow = resultRow++;
        r->title = new QLabel(r->decl.title.text(), page);
        if (phone) r->title->setWordWrap(true);  // long titles wrap instead of squeezing the units
        r->title->setProperty("tag", int(t));
        r->text = new ohm::TextField(page);
        r->text->setMinimumWidth(40);
        r->text->setObjectName(QStringLiteral("result%1").arg(t));
        r->text->setResultField(true);
        outputs->addWidget(r->title, rrow, 0);
        outputs->addWidget(r->text, rrow, 1);
        if (r->decl.hasUnitButton && r->decl.quantity != Quantity::None) {
            r->unit = new QPushButton(page);
            r->unit->setProperty("tag", int(t));
            r->unit->setMinimumWidth(phone ? 46 : 72);
            connect(r->unit, &QPushButton::clicked, this, [this, b = r->unit] { showUnitSelectorPopover(b); });
            outputs->addWidget(r->unit, rrow, 2);
        } else if (!r->decl.fixedUnit.empty()) {
            r->fixedUnit = new QLabel(r->decl.fixedUnit.text(), page);
            outputs->addWidget(r->fixedUnit, rrow, 2);
        }
        // Copied as shown: the number with the unit beside it.
        r->text->setUnitForCopy([u = QPointer<QPushButton>(r->unit), l = QPointer<QLabel>(r->fixedUnit)] {
            return u ? u->text() : l ? l->text() : QString();
        });
        results_.push_back(std::move(r));
    }
    v->addLayout(outputs);
    extra_ = new QVBoxLayout;
    v->addLayout(extra_);
    v->addStretch(1);
}

// The room a picture may take: its share of a row that fits the page's
// width, and at most 560 x 320. Before the page is shown its width is the
// room its host gives it: the window on a phone, the pad host's canvas
// (1024 points wide in landscape, 768 upright; a narrower window's own width
// down to 800) within the window.
QSize CalculatorScreen::pictureBox() const {
    const auto& p = ohm::DeviceProfile::current();
    const int n = p.isPhone() ? 1 : std::max<int>(1, int(decl_.pictures.size()));
    const int margins = p.isPhone() ? 16 : 32;
    int page = p.pageWidth();
    // Shown: the page's own width. Either way less a scroll bar, whether it
    // shows or not, so that the pictures never grow and shrink with the bar.
    if (scroll_ && isVisible() && scroll_->width() > 100) page = scroll_->width();
    page -= style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int width = std::clamp((page - margins) / n - 8, 80, 560);
    return {width, 320};
}

void CalculatorScreen::resizeEvent(QResizeEvent* e) {
    ohm::ViewController::resizeEvent(e);
    // Pictures follow the page's width: they shrink before anything is cut.
    if (pictures_.empty() || pictureBox() == shownBox_) return;
    for (int i = 0; i < int(pictures_.size()); ++i) applyPicture(i);
}

// A text over the picture stands on its ground: where its glyphs would cover
// a line or symbol of the drawing (a phone shrinks the drawing, not the
// text), it moves the least it can, a few points, to where they cover none
// and no other text either.
QPoint CalculatorScreen::offTheDrawing(const QLabel* pic, const QLabel* l, QPoint at) {
    const QPixmap pm = pic->pixmap();
    if (pm.isNull() || l->text().trimmed().isEmpty()) return at;
    const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    const double dpr = pm.devicePixelRatio();
    const QRect drawn = ohm::ImageOps::pixmapRect(pic);
    const QRgb ground = img.pixel(0, 0);
    auto ink = [ground](QRgb c) { return ohm::ImageOps::isInk(c, ground); };
    const QRect glyphs = ohm::ImageOps::glyphBox(l);
    std::vector<QRect> others;
    for (const QLabel* o : pic->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (o != l && o->isVisibleTo(pic) && !o->text().trimmed().isEmpty()) others.push_back(o->geometry());
    auto clear = [&](QPoint p) {
        const QRect box = glyphs.translated(p);
        if (!drawn.contains(box)) return false;
        for (const QRect& o : others)
            if (o.intersects(QRect(p, l->size()))) return false;
        const QRect px = QRectF(QPointF(box.topLeft() - drawn.topLeft()) * dpr, QSizeF(box.size()) * dpr).toRect() &
                         img.rect();
        for (int y = px.top(); y <= px.bottom(); ++y)
            for (int x = px.left(); x <= px.right(); ++x)
                if (ink(img.pixel(x, y))) return false;
        return true;
    };
    if (clear(at)) return at;
    std::vector<QPoint> steps;
    for (int dy = -24; dy <= 24; dy += 2)
        for (int dx = -36; dx <= 36; dx += 2) steps.push_back({dx, dy});
    std::stable_sort(steps.begin(), steps.end(), [](QPoint a, QPoint b) {
        return a.x() * a.x() + a.y() * a.y() < b.x() * b.x() + b.y() * b.y();
    });
    for (QPoint d : steps)
        if (clear(at + d)) return at + d;
    return at;
}

void CalculatorScreen::placeOverPicture(QLabel* pic) {
    for (QWidget* w : pic->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QVariant fx = w->property("fx");
        if (!fx.isValid()) continue;
        const double x = fx.toDouble() * pic->width(), y = w->property("fy").toDouble() * pic->height();
        // A part of the drawing (an LED) is as wide as the drawing makes it.
        const QVariant fw = w->property("fw");
        if (fw.isValid()) {
            const int side = std::max(4, int(std::lround(fw.toDouble() * pic->width())));
            w->setFixedSize(side, w->height() > 0 && w->width() > 0 ? side * w->height() / w->width() : side);
        }
        // Labels of values hang from their place; widgets are centred on it.
        const bool label = std::find(rLabels_.begin(), rLabels_.end(), w) != rLabels_.end();
        const QPoint at(int(x - w->width() / 2.0), int(label ? y : y - w->height() / 2.0));
        auto* text = qobject_cast<QLabel*>(w);
        w->move(text && text->pixmap().isNull() ? offTheDrawing(pic, text, at) : at);
    }
}

void CalculatorScreen::applyPicture(int index) {
    const auto& d = decl_.pictures[size_t(index)];
    ohm::Resources::Variant variant;
    variant.usSymbol = d.resistors && ohm::settings().get(ohm::Key::ResistorSymbolType) == "US";
    if (d.voltageLetter) variant.voltageLetter = ohm::settings().get(ohm::Key::VoltageCharacterType) == "V" ? 'v' : 'u';
    QImage img = ohm::Resources::image(d.name, variant);
    if (!img.isNull() && ohm::AppState::useDarkMode()) img = InvertImage::inverseColor(img);
    QLabel* pic = pictures_[size_t(index)];
    pic->setProperty("image", img);
    if (img.isNull()) {
        pic->setText(QString());
        pic->setMinimumHeight(0);
    } else {
        const QPixmap pm = QPixmap::fromImage(
            img.scaled(img.size().boundedTo(pictureBox()), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        pic->setPixmap(pm);
        // Labels and widgets over the picture sit at fixed places of it.
        const bool over = !d.labels.empty() || pic->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        if (over) {
            pic->setFixedSize(pm.size());
            placeOverPicture(pic);
        }
    }
    shownBox_ = pictureBox();
}

template <class K> static K* makeKeyboard(QWidget* parent) { return new K(parent); }

void CalculatorScreen::createKeyboards() {
    const bool mac = ohm::AppState::macMode();
    for (size_t i = 0; i < fields_.size(); ++i) {
        auto& f = *fields_[i];
        KeyboardBase* kb = nullptr;
        switch (f.decl.keyboard) {
            case KeyboardClass::Main: { auto* k = new MainKeyboard(this); k->setDelegate(static_cast<MainKeyboardDelegate*>(bridge_.get())); kb = k; break; }
            case KeyboardClass::MainMinus: { auto* k = new MainKeyboardMinus(this); k->setDelegate(static_cast<MainKeyboardMinusDelegate*>(bridge_.get())); kb = k; break; }
            case KeyboardClass::Resistor: { auto* k = new ResistorKeyboard(this); k->setDelegate(static_cast<ResistorKeyboardDelegate*>(bridge_.get())); kb = k; break; }
            case KeyboardClass::ResistorWithTolerance: { auto* k = new ResistorKeyboardWithTolerance(this); k->setDelegate(static_cast<ResistorKeyboardWithToleranceDelegate*>(bridge_.get())); kb = k; break; }
            case KeyboardClass::Capacitor: { auto* k = new CapacitorKeyboard(this); k->setDelegate(static_cast<CapacitorKeyboardDelegate*>(bridge_.get())); kb = k; break; }
            case KeyboardClass::CapacitorWithTolerance: { auto* k = new CapacitorKeyboardWithTolerance(this); k->setDelegate(static_cast<CapacitorKeyboardWithToleranceDelegate*>(bridge_.get())); kb = k; break; }
            case KeyboardClass::Inductor: { auto* k = new InductorKeyboard(this); k->setDelegate(static_cast<InductorKeyboardDelegate*>(bridge_.get())); kb = k; break; }
            case KeyboardClass::InductorWithTolerance: { auto* k = new InductorKeyboardWithTolerance(this); k->setDelegate(static_cast<InductorKeyboardWithToleranceDelegate*>(bridge_.get())); kb = k; break; }
            case KeyboardClass::Voltage: { auto* k = new VoltageKeyboard(this); k->setDelegate(static_cast<VoltageKeyboardDelegate*>(bridge_.get())); kb = k; break; }
            case KeyboardClass::VoltageWithTolerance: { auto* k = new VoltageKeyboardWithTolerance(this); k->setDelegate(static_cast<VoltageKeyboardWithToleranceDelegate*>(bridge_.get())); kb = k; break; }
            case KeyboardClass::Frequency: { auto* k = new FrequencyKeyboard(this); k->setDelegate(static_cast<FrequencyKeyboardDelegate*>(bridge_.get())); kb = k; break; }
            case KeyboardClass::Time: { auto* k = new TimeKeyboard(this); k->setDelegate(static_cast<TimeKeyboardDelegate*>(bridge_.get())); kb = k; break; }
            case KeyboardClass::HexOctDecBin: { auto* k = new HexOctDecBinKeyboard(this); k->setDelegate(static_cast<HexOctDecBinKeyboardDelegate*>(bridge_.get())); kb = k; break; }
            case KeyboardClass::RLCCode: { auto* k = new RLCCodeKeyboard(this); k->setDelegate(static_cast<RLCCodeKeyboardDelegate*>(bridge_.get())); kb = k; break; }
        }
        kb->hide();
        f.keyboard = kb;
        if (!mac) kb->setTextView(f.text);
    }
    preselectKeyboards();
}

void CalculatorScreen::preselectKeyboards() {
    for (size_t i = 0; i < fields_.size(); ++i) {
        auto& f = *fields_[i];
        const int k = int(i) + 1;
        if (auto* c = qobject_cast<ComponentKeyboard*>(f.keyboard)) {
            c->setKeyboardWithUnit(storedText(key(TF::dUnit, k)), storedText(key(TF::EVal1, k)),
                                   storedText(key(TF::EVal2, k)), storedText(key(TF::TVal, k)));
        } else if (auto* g = qobject_cast<UnitListKeyboard*>(f.keyboard)) {
            g->setUnits(f.decl.units, storedText(key(TF::dUnit, k)));
        }
    }
}

void CalculatorScreen::fillUpArrays() {
    for (size_t i = 0; i < fields_.size(); ++i) {
        auto& f = *fields_[i];
        if (!f.decl.slider) continue;
        const int k = int(i) + 1;
        const bool hasEPage = f.decl.eTag != 0 && QString::fromStdString(f.decl.ePage).endsWith('E') &&
                              f.decl.keyboard != KeyboardClass::Frequency && f.decl.keyboard != KeyboardClass::Time &&
                              f.decl.keyboard != KeyboardClass::Voltage;
        auto list = valueListForSeries(hasEPage ? storedText(key(TF::EVal1, k)) : QStringLiteral("0.1"));
        if (list) f.EArray = std::move(*list);
    }
}

void CalculatorScreen::initCalc() {
    for (int k = 1; k <= int(fields_.size()); ++k) initField(k);
    for (size_t t = 0; t < results_.size(); ++t) {
        auto& r = *results_[t];
        if (!r.unit) continue;
        CustomView::forButtonPickerView(r.unit);
        const QStringList list = unitListFor(r.decl.quantity);
        r.unit->setText(list.value(shownUnitId(int(t))));
    }
}

void CalculatorScreen::initField(int k) {
    if (k < 1 || k > int(fields_.size())) return;
    auto& f = *fields_[size_t(k - 1)];
    {
        const QString stored = storedText(key(TF::dVal, k));
        // A field being typed keeps its text while the store still holds what
        // it last read from it: a refresh never replaces the keys under the cursor.
        const bool keep = readsNotation(k) && f.text->isEditing() && stored == f.shown &&
                          (!f.unit || f.unit->text() == storedText(key(TF::dUnit, k)));
        if (!keep) {
            f.text->setText(stored);
            f.shown = stored;
            f.editUnit.reset();
            markUnreadable(k, false);
            f.value = readsNotation(k) && stored.trimmed().isEmpty()
                          ? std::numeric_limits<double>::quiet_NaN()
                          : keys().get(ohm::FieldKey::rVal, k);
        }
        if (f.unit) f.unit->setText(storedText(key(TF::dUnit, k)));
        if (f.e) f.e->setText(QStringLiteral("%1: %2").arg(storedText(key(TF::EVal1, k)), storedText(key(TF::EVal2, k))));
        if (f.t) f.t->setText(storedText(key(TF::TVal, k)));
        f.tol = keys().get(ohm::FieldKey::TrVal, k);
        if (f.slider) {
            QSignalBlocker block(f.slider);
            f.slider->setMinimumValue(float(keys().get(ohm::SliderKey::MinVal, k)));
            f.slider->setMaximumValue(float(keys().get(ohm::SliderKey::MaxVal, k)));
            f.slider->setValue(double(keys().get(ohm::SliderKey::SndVal, k)));
        }
        for (QPushButton* b : {f.unit, f.e, f.t})
            if (b) CustomView::forInputButtonView(b);
        if (f.box) CustomView::forInputBackgroundView(f.box);
    }
}

// ---- Reports --------------------------------------------------------------

void CalculatorScreen::storeReport(const std::function<void(int k)>& storeField) {
    for (int k = 1; k <= int(fields_.size()); ++k)
        if (fields_[size_t(k - 1)]->text->isEditing()) storeField(k);
    doCalculation();
}

void CalculatorScreen::displayedValue(double, const QString& displayedUnit, double realValue, const QString& realUnit) {
    storeReport([&](int k) {
        auto& f = *fields_[size_t(k - 1)];
        keys().set(ohm::FieldKey::dVal, k, f.text->text().toStdString());
        keys().set(ohm::FieldKey::rVal, k, realValue);
        if (f.unit) {
            keys().set(ohm::FieldKey::dUnit, k, displayedUnit.toStdString());
            keys().set(ohm::FieldKey::rUnit, k, realUnit.toStdString());
            f.unit->setText(displayedUnit);
        }
        f.value = realValue;
    });
}

void CalculatorScreen::mainKeyboardDisplayedValue(double, const QString& displayedUnit, double realValue,
                                                  const QString& realUnit, double rFactor) {
    storeReport([&](int k) {
        auto& f = *fields_[size_t(k - 1)];
        keys().set(ohm::FieldKey::dVal, k, f.text->text().toStdString());
        keys().set(ohm::FieldKey::rVal, k, realValue);
        keys().set(ohm::FieldKey::rF, k, rFactor);
        if (f.unit) {
            keys().set(ohm::FieldKey::dUnit, k, displayedUnit.toStdString());
            keys().set(ohm::FieldKey::rUnit, k, realUnit.toStdString());
            f.unit->setText(displayedUnit);
        }
        f.value = realValue;
    });
}


void CalculatorScreen::ESeriesSetting(const QString& series, const QString& usedGranularity) {
    storeReport([&](int k) {
        auto& f = *fields_[size_t(k - 1)];
        keys().set(ohm::FieldKey::EVal1, k, series.toStdString());
        keys().set(ohm::FieldKey::EVal2, k, usedGranularity.toStdString());
        if (f.e) f.e->setText(QStringLiteral("%1: %2").arg(series, usedGranularity));
    });
}

void CalculatorScreen::ToleranceSetting(const QString& tolerance, double toleranceValue) {
    // A keyboard set up with a tolerance it does not offer reports a blank key:
    // the stored tolerance stays.
    if (tolerance.trimmed().isEmpty() && toleranceValue == 0) {
        doCalculation();
        return;
    }
    storeReport([&](int k) {
        auto& f = *fields_[size_t(k - 1)];
        keys().set(ohm::FieldKey::TVal, k, tolerance.toStdString());
        keys().set(ohm::FieldKey::TrVal, k, toleranceValue);
        f.tol = toleranceValue;
        if (f.t) f.t->setText(tolerance);
    });
}

void CalculatorScreen::sliderMinValue(double min, double sliderMaxValue, std::span<const double> list, double dFactor,
                                      double rFactor) {
    storeReport([&](int k) {
        auto& f = *fields_[size_t(k - 1)];
        f.EArray.assign(list.begin(), list.end());
        keys().set(ohm::SliderKey::MinVal, k, min);
        keys().set(ohm::SliderKey::MaxVal, k, sliderMaxValue);
        keys().set(ohm::SliderKey::dF, k, dFactor);
        keys().set(ohm::SliderKey::rF, k, rFactor);
        if (f.slider) {
            QSignalBlocker block(f.slider);
            f.slider->setMinimumValue(float(keys().get(ohm::SliderKey::MinVal, k)));
            f.slider->setMaximumValue(float(keys().get(ohm::SliderKey::MaxVal, k)));
        }
    });
}

// ---- Input events -----------------------------------------------------------

void CalculatorScreen::sliderValueChanged(int k) {
    auto& f = *fields_[size_t(k - 1)];
    if (!f.slider) return;
    // Held within the list: a stored range wider than the list reads its last value.
    // Truncated, with room for the track's own rounding (6.99996 is notch 7).
    int p = int(std::floor(f.slider->value() + 1e-6));
    double E = 0;
    if (!f.EArray.empty()) E = f.EArray[size_t(std::clamp(p, 0, int(f.EArray.size()) - 1))];
    const double dF = keys().get(ohm::SliderKey::dF, k);
    const double rF = keys().get(ohm::SliderKey::rF, k);
    f.value = dF * (rF * E);
    const QString text = fromStd(ohm::NumberText::format(dF * E, {0, 0, 10}));
    f.text->setText(text);
    f.shown = text;
    if (readsNotation(k)) markUnreadable(k, false);
    keys().set(ohm::SliderKey::SndVal, k, p);
    keys().set(ohm::FieldKey::dVal, k, text.toStdString());
    keys().set(ohm::FieldKey::rVal, k, f.value);
    doCalculation();
}

void CalculatorScreen::editingChanged() {
    for (size_t i = 0; i < fields_.size(); ++i) {
        auto& f = *fields_[i];
        const int k = int(i) + 1;
        if (readsNotation(k)) continue;  // read as it is typed
        const double factor = isGeneric(k) ? keys().get(ohm::FieldKey::rF, k)
                                           : keys().get(ohm::SliderKey::rF, k);
        f.value = ohm::NumberText::leadingDouble(f.text->text().toStdString()) * factor;
        keys().set(ohm::FieldKey::dVal, k, f.text->text().toStdString());
        keys().set(ohm::FieldKey::rVal, k, f.value);
    }
    doCalculation();
}

void CalculatorScreen::textFieldDidBeginEditing(int k) {
    const auto& d = fields_[size_t(k - 1)]->decl;
    if (isGeneric(k) || d.unitTag == 0) return;
    if (unitBtn_ != d.unitTag && unitBtn_ != d.eTag && unitBtn_ != d.tTag) unitBtn_ = d.unitTag;
    ohm::settings().set(ohm::Key::KeyBoardType, pageOfTag(unitBtn_).toStdString());
}

void CalculatorScreen::textFieldDidEndEditing(int k) {
    if (readsNotation(k)) {
        readTypedField(k, true);
        doCalculation();
    }
    if (!editingField()) avoidKeyboard(nullptr);
}

// ---- Typed numbers (Mac mode) ---------------------------------------------

bool CalculatorScreen::readsNotation(int k) const {
    if (!ohm::AppState::macMode() || k < 1 || k > int(fields_.size())) return false;
    const KeyboardClass c = fields_[size_t(k - 1)]->decl.keyboard;
    return c != KeyboardClass::HexOctDecBin && c != KeyboardClass::RLCCode;
}

void CalculatorScreen::setUpNotation(int k) {
    auto& f = *fields_[size_t(k - 1)];
    std::vector<double> factors;
    if (isGeneric(k)) {
        for (const QString& u : f.decl.units)
            if (!u.trimmed().isEmpty()) {
                f.titles.push_back(u.toStdString());
                factors.push_back(Units::factor(f.titles.back()).value_or(1));
            }
        f.negative = f.decl.keyboard == KeyboardClass::MainMinus;
    } else if (const UnitChoices::Page* p = UnitChoices::page(f.decl.unitPage); p && p->kind == UnitChoices::Kind::Units) {
        for (const UnitChoices::Choice& c : p->choices) {
            f.titles.emplace_back(c.title);
            factors.push_back(c.value);
        }
    }
    f.negative = f.negative || f.decl.minus;
    for (size_t i = 0; i < f.titles.size(); ++i) {
        const std::string& t = f.titles[i];
        f.options.push_back({t, factors[i]});
        const Units::Unit* u = Units::find(t);
        if (u && f.base.empty()) f.base = std::string(u->base);
        // Degrees and levels take no SI prefix: "20m" is no temperature.
        if ((u && (u->base == "°C" || u->base == "dBW")) || t.rfind("dB", 0) == 0 || t == "%") f.prefixes = false;
    }
}

CalculatorScreen::OwnReading CalculatorScreen::readOwnNotation(int, const QString&) const { return {}; }

bool CalculatorScreen::acceptsTyped(int k, const QString& text) const {
    if (text.trimmed().isEmpty()) return true;
    const OwnReading own = readOwnNotation(k, text);
    if (own.own) return own.takes;
    return fields_[size_t(k - 1)]->read(text).has_value();
}

void CalculatorScreen::markUnreadable(int k, bool on) {
    auto& f = *fields_[size_t(k - 1)];
    if (!on && !f.unreadable) return;
    if (f.unreadable != on) CustomView::setUnreadableFieldMode(f.text, on);
    f.unreadable = on;
    if (!on) {
        f.hint->hide();
        return;
    }
    QString caption = f.decl.caption.text();
    caption.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    caption = caption.trimmed();
    if (caption.isEmpty()) caption = Lang::text("This field", "Dieses Feld");
    const QString unit = f.unit ? f.unit->text().trimmed() : QString();
    const OwnReading own = readOwnNotation(k, QString());
    QString hint;
    if (own.own) {
        hint = own.text;  // the screen's own words for its notation
    } else {
        const QString examples = f.prefixes ? Lang::text("4.7, 4k7, 1e3", "4,7, 4k7, 1e3") : Lang::text("4.7, 1e3", "4,7, 1e3");
        hint = unit.isEmpty() || f.options.empty()
                   ? Lang::text("%1 takes a number such as %2", "%1 nimmt eine Zahl wie %2").arg(caption, examples)
                   : Lang::text("%1 takes a number such as %2 or 4.7 %3", "%1 nimmt eine Zahl wie %2 oder 4,7 %3")
                         .arg(caption, examples, unit);
        hint += f.negative ? QStringLiteral(".") : Lang::text(", not below zero.", ", nicht unter null.");
    }
    f.hint->setText(hint);
    f.hint->show();
}

void CalculatorScreen::readTypedField(int k, bool finished) {
    auto& f = *fields_[size_t(k - 1)];
    const QString text = f.text->text();
    if (!f.editUnit) f.editUnit = f.unit ? f.unit->text() : QString();
    // The next edit reads in the unit this one ends in.
    struct EndEdit {
        Field& f;
        bool finished;
        ~EndEdit() {
            if (finished) f.editUnit.reset();
        }
    } endEdit{f, finished};
    // Written only when changed: a key press costs one row, not five.
    ohm::ScreenSettings s = keys();
    auto putText = [&s, k](ohm::schema::FieldText name, const QString& v) {
        const std::string t = v.toStdString();
        if (!s.has(name, k) || s.get(name, k) != t) s.set(name, k, t);
    };
    auto putNumber = [&s, k](auto name, double v) {
        if (!s.has(name, k) || s.get(name, k) != v) s.set(name, k, v);
    };
    if (text.trimmed().isEmpty()) {
        // Cleared: no value, so the results that need it show none.
        markUnreadable(k, false);
        f.value = std::numeric_limits<double>::quiet_NaN();
        putText(ohm::FieldKey::dVal, QString());
        putNumber(ohm::FieldKey::rVal, 0);
        f.shown = QString();
        return;
    }
    QString normal;
    double value = 0;
    const OwnReading own = readOwnNotation(k, text);
    if (own.own) {
        if (!own.takes) {
            f.value = std::numeric_limits<double>::quiet_NaN();
            markUnreadable(k, true);
            return;
        }
        normal = own.text;
        value = own.value;
    } else {
        const auto r = f.read(text);
        if (!r) {
            // The store keeps the last value that could be read; the results
            // show none. Half an exponent ("1e") is not marked while typed.
            f.value = std::numeric_limits<double>::quiet_NaN();
            markUnreadable(k, finished || !f.incomplete(text));
            return;
        }
        normal = QString::fromStdString(r->text);
        value = r->value;
        if (f.options.empty()) {
            // A plain number keeps the field's own scale.
            value *= isGeneric(k) ? s.get(ohm::FieldKey::rF, k) : s.get(ohm::SliderKey::rF, k);
        } else {
            if (r->unit == "dBm") value = r->number - 30;  // the level in dBW, as the keyboard gives it
            const QString unit = QString::fromStdString(r->unit);
            if (f.unit) {
                putText(ohm::FieldKey::dUnit, unit);
                putText(ohm::FieldKey::rUnit, QString::fromStdString(f.base));
                if (f.unit->text() != unit) f.unit->setText(unit);
            }
            if (isGeneric(k)) putNumber(ohm::FieldKey::rF, r->factor);
            else putNumber(ohm::SliderKey::rF, r->factor);
        }
    }
    markUnreadable(k, false);
    f.value = value;
    putText(ohm::FieldKey::dVal, normal);
    putNumber(ohm::FieldKey::rVal, value);
    f.shown = normal;
    if (!own.own) followWithSlider(k);
    // Once typing ends the field shows the number as read ("4k7": 4.7 kΩ).
    if (finished && text != normal) f.text->setText(normal);
}

// The slider stands where its list comes nearest to the typed value.
void CalculatorScreen::followWithSlider(int k) {
    auto& f = *fields_[size_t(k - 1)];
    if (!f.slider || f.EArray.empty()) return;
    const double scale = keys().get(ohm::SliderKey::dF, k) * keys().get(ohm::SliderKey::rF, k);
    const double x = f.value / scale;
    if (!(x > 0) || !std::isfinite(x)) return;
    const int last = std::min(int(f.EArray.size()) - 1, int(std::floor(f.slider->maximumValue() + 1e-6)));
    const int first = std::clamp(int(std::ceil(f.slider->minimumValue() - 1e-6)), 0, std::max(0, last));
    int best = first;
    for (int i = first; i <= last; ++i)
        if (std::fabs(std::log(f.EArray[size_t(i)] / x)) < std::fabs(std::log(f.EArray[size_t(best)] / x))) best = i;
    QSignalBlocker block(f.slider);
    f.slider->setValue(best);
    ohm::ScreenSettings s = keys();
    if (!s.has(ohm::SliderKey::SndVal, k) || s.get(ohm::SliderKey::SndVal, k) != best) s.set(ohm::SliderKey::SndVal, k, best);
}

double CalculatorScreen::shownNumber(int k) const {
    if (k < 1 || k > int(fields_.size())) return std::numeric_limits<double>::quiet_NaN();
    const auto& f = *fields_[size_t(k - 1)];
    const QString text = f.text->text();
    if (readsNotation(k) && !readOwnNotation(k, text).own) {
        const auto r = f.read(text);
        return r ? r->number : std::numeric_limits<double>::quiet_NaN();
    }
    return ohm::NumberText::leadingDouble(text.toStdString());
}

bool CalculatorScreen::isUnreadable(int k) const {
    return k >= 1 && k <= int(fields_.size()) && fields_[size_t(k - 1)]->unreadable;
}

QLabel* CalculatorScreen::fieldHint(int k) const {
    return k >= 1 && k <= int(fields_.size()) ? fields_[size_t(k - 1)]->hint : nullptr;
}

// The docked keyboard covers the window's bottom: the page gets room below
// its content and the field being edited scrolls into view above the keys.
void CalculatorScreen::avoidKeyboard(QWidget* keyboard) {
    if (!scroll_ || !scroll_->widget() || !scroll_->widget()->layout()) return;

    QLayout* l = scroll_->widget()->layout();
    QMargins m = l->contentsMargins();
    int cover = 0;
    if (keyboard && keyboard->isVisible()) {
        const QRect kb(keyboard->mapTo(window(), QPoint(0, 0)), keyboard->size());
        const QRect page(scroll_->mapTo(window(), QPoint(0, 0)), scroll_->size());
        cover = std::max(0, page.bottom() - kb.top());
    }
    if (m.bottom() != 12 + cover) {
        m.setBottom(12 + cover);
        l->setContentsMargins(m);
        // The room must exist before the scroll: lay out now, not later.
        l->activate();
    }
    // Every pending layout first: the field's place must be the real one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int k = editingField();
    if (cover <= 0 || !k) return;
    // The field's bottom just above the keys (its top kept in view first).
    ohm::TextField* f = textField(k);
    const QRect r(f->mapTo(scroll_->widget(), QPoint(0, 0)), f->size());
    QScrollBar* bar = scroll_->verticalScrollBar();
    const int visible = scroll_->viewport()->height() - cover;
    int value = bar->value();
    if (r.bottom() + 16 > value + visible) value = r.bottom() + 16 - visible;
    if (r.top() - 8 < value) value = r.top() - 8;
    bar->setValue(std::clamp(value, bar->minimum(), bar->maximum()));
}

void CalculatorScreen::unitButtonPressed(QPushButton* sender) {
    const int tag = sender->property("tag").toInt();
    const int k = fieldOfTag(tag);
    if (k == 0) return;
    unitBtn_ = tag;
    auto& f = *fields_[size_t(k - 1)];
    if (isGeneric(k)) {
        ohm::settings().set(ohm::Key::KeyBoardType, f.decl.unitFamily);
        f.text->becomeFirstResponder();
    } else {
        f.text->resignFirstResponder();
        ohm::settings().set(ohm::Key::KeyBoardType, pageOfTag(tag).toStdString());
        f.text->becomeFirstResponder();
    }
    ohm::settings().set(ohm::Key::KeyBoardCallViaButton, "YES");
    if (ohm::AppState::macMode()) presentMacUnitPopover(sender, editingField() ? editingField() : k);
}

void CalculatorScreen::presentMacUnitPopover(QPushButton* button, int field) {
    closeMacUnitPopover();
    QStringList units;  // a generic keyboard offers its own keys; component keyboards their pages
    if (auto* g = qobject_cast<UnitListKeyboard*>(customKeyboard(field))) units = g->unitArray;
    for (auto& f : fields_) f->text->deselect();
    macUnitPopover_ = USPopupViewController::presentForField(this, button, decl_.prefix, field, bridge_.get(), units);
    if (macUnitPopover_)
        macUnitPopover_->didDismiss = [p = QPointer<ohm::Popover>(macUnitPopover_)] {
            if (p) p->deleteLater();  // closed by an outside click
        };
}

void CalculatorScreen::closeMacUnitPopover() {
    // Later: the button that chose sits inside the popover.
    if (macUnitPopover_) {
        macUnitPopover_->dismiss(false);
        macUnitPopover_->deleteLater();
    }
}

void CalculatorScreen::returnFromPopup() {
    closeMacUnitPopover();
    fillUpArrays();
    applyManualLoadChanges();
}

void CalculatorScreen::hideKeyboards() {
    for (auto& f : fields_) f->text->resignFirstResponder();
}

void CalculatorScreen::applyManualLoadChanges() {
    preselectKeyboards();
    loadScreenKeys();
    fillUpArrays();
    initCalc();
    doCalculation();
    animateTextFieldValues();
}

void CalculatorScreen::showRefusedHint(int k) {
    if (!inputHint_ || k < 1 || k > int(fields_.size())) return;
    const KeyboardClass kind = fields_[size_t(k - 1)]->decl.keyboard;
    QString hint;
    if (readsNotation(k))
        hint = Lang::text("Not pasted: the text is not a number this field can read.",
                          "Nicht eingefügt: Der Text ist keine Zahl, die dieses Feld lesen kann.");
    else if (kind == KeyboardClass::HexOctDecBin || kind == KeyboardClass::RLCCode)
        hint = Lang::text("This field takes letters and digits only.", "Dieses Feld nimmt nur Buchstaben und Ziffern.");
    else if (kind == KeyboardClass::MainMinus)
        hint = Lang::text("This field takes a number: digits, one decimal point and a leading minus.",
                          "Dieses Feld nimmt eine Zahl: Ziffern, ein Dezimalpunkt und ein führendes Minus.");
    else
        hint = Lang::text("This field takes a number: digits and one decimal point.",
                          "Dieses Feld nimmt eine Zahl: Ziffern und ein Dezimalpunkt.");
    inputHint_->setText(hint);
    inputHint_->show();
    hintTimer_->start(3.0, false);
}

// ---- Output -----------------------------------------------------------------

void CalculatorScreen::setResult(int t, double v) { setResult(t, Checked(v)); }

void CalculatorScreen::setResult(int t, const Checked& result) {
    if (t < 0 || t >= int(results_.size())) return;
    auto& r = *results_[size_t(t)];
    const Quantity q = r.decl.quantity;
    const Checked c = result.hasValue() ? Domain::nonNegative(q, result.value) : result;
    r.warning = c.warning;
    const double v = c.value;
    // No value (0/0 and kin): an empty result, never "NaN".
    if (std::isnan(v)) {
        r.text->setText(QString());
        showWarnings();
        return;
    }
    const int id = r.unit ? shownUnitId(t) : 0;
    const QStringList list = unitListFor(q);
    auto text = r.unit ? resultTextFor(q, v, id) : resultTextFor(Quantity::None, v, 0);
    // A tiny negative of a never-negative quantity that rounds to zero shows no minus, and one
    // that does not is no value.
    if (text && text->startsWith('-') && Domain::neverNegative(q)) {
        r.warning = &Domain::negativeWarning(q);
        text.reset();
    } else if (r.unit && id == 0 && !list.isEmpty() && list.first() == "Auto") {
        r.unit->setText(autoUnitFor(q, v));
    }
    r.text->setText(text.value_or(QString()));
    showWarnings();
}

void CalculatorScreen::setResultText(int t, const QString& text) {
    if (t < 0 || t >= int(results_.size())) return;
    results_[size_t(t)]->text->setText(text);
    results_[size_t(t)]->warning = nullptr;
    showWarnings();
}

const DomainWarning* CalculatorScreen::resultWarning(int t) const {
    return t >= 0 && t < int(results_.size()) ? results_[size_t(t)]->warning : nullptr;
}

// Each reason once, in the order of the results.
void CalculatorScreen::showWarnings() {
    if (!warningLine_) return;
    QStringList lines;
    std::vector<const DomainWarning*> seen;
    for (const auto& r : results_) {
        // An empty reason is one the screen shows in a label of its own.
        if (!r->warning || r->warning->en.empty() || std::find(seen.begin(), seen.end(), r->warning) != seen.end())
            continue;
        seen.push_back(r->warning);
        const std::string_view w = ohm::AppState::languageCode() == "de" ? r->warning->de : r->warning->en;
        lines << QString::fromUtf8(w.data(), qsizetype(w.size()));
    }
    warningLine_->setText(lines.join('\n'));
    warningLine_->setVisible(!lines.isEmpty());
}

QString CalculatorScreen::repeatText(int k) const {
    auto* f = textField(k);
    auto* u = unitButton(k);
    return QStringLiteral("%1 %2").arg(f ? f->text() : QString(), u ? u->text() : QString());
}

QLabel* CalculatorScreen::rLabel(int tag) const {
    for (auto* l : rLabels_)
        if (l->property("tag").toInt() == tag) return l;
    return nullptr;
}

void CalculatorScreen::setRLabel(int tag, const QString& text) {
    auto* l = rLabel(tag);
    if (!l) return;
    l->setText(text);
    const QVariant fx = l->property("fx");
    if (!fx.isValid() || !l->parentWidget()) return;
    // Centred on its place over the picture.
    l->adjustSize();
    const QSize s = l->parentWidget()->size();
    const QPoint at(int(fx.toDouble() * s.width() - l->width() / 2.0), int(l->property("fy").toDouble() * s.height()));
    auto* pic = qobject_cast<QLabel*>(l->parentWidget());
    l->move(pic ? offTheDrawing(pic, l, at) : at);
}

void CalculatorScreen::showUnitSelectorPopover(QPushButton* sender) {
    const int b = sender->property("tag").toInt();
    keys().set(ohm::TemplateKey::USMB, b);
    const QStringList list = unitListFor(results_[size_t(b)]->decl.quantity);
    const int n = int(list.size());
    const double h = 35.0 * n + 12.5;
    auto* content = new QWidget;
    content->setFixedSize(100, int(std::ceil(h)));
    const auto bg = ohm::AppState::popoverBackgroundColour();
    const auto hi = ohm::AppState::popoverHighlightColour();
    content->setAutoFillBackground(true);
    QPalette pal = content->palette();
    pal.setColor(QPalette::Window, QColor::fromRgbF(bg.r, bg.g, bg.b, bg.a));
    content->setPalette(pal);
    const int current = shownUnitId(b);
    for (int i = 0; i < n; ++i) {
        auto* btn = new QPushButton(list[i], content);
        btn->setProperty("tag", i);
        btn->setGeometry(10, 10 + 35 * i, 80, 30);
        CustomView::forButtonPickerPopoverView(btn);
        if (i == current) {
            QPalette p = btn->palette();
            p.setColor(QPalette::ButtonText, QColor::fromRgbF(hi.r, hi.g, hi.b, hi.a));
            btn->setPalette(p);
            btn->setStyleSheet(btn->styleSheet() + QStringLiteral(" QPushButton { color: %1; }")
                                                       .arg(QColor::fromRgbF(hi.r, hi.g, hi.b).name()));
        }
        connect(btn, &QPushButton::clicked, this, [this, i] { updateUnitAfterExitFromSelector(i); });
    }
    if (unitPopover_) unitPopover_->dismiss(true);
    auto* pop = new ohm::Popover(content, this);
    pop->setPreferredContentSize(content->size());
    unitPopover_ = pop;
    const QRect br(sender->mapTo(this, QPoint(0, 0)), sender->size());
    const int y = int(br.y() - h / 2 + br.height() / 2.0);
    const bool pad = ohm::DeviceProfile::current().isPad();
    const QRect anchor(pad ? br.right() - 100 : br.left(), y, 100, int(h));
    pop->presentFromRect(anchor, this, pad ? ohm::Popover::Arrow::Left : ohm::Popover::Arrow::Right, true);
}

void CalculatorScreen::updateUnitAfterExitFromSelector(int i) {
    const int b = int(keys().get(ohm::TemplateKey::USMB));
    if (b < 0 || b >= int(results_.size())) return;
    const QStringList list = unitListFor(results_[size_t(b)]->decl.quantity);
    if (i < 0 || i >= list.size()) return;
    if (auto* u = results_[size_t(b)]->unit) u->setText(list[i]);
    keys().set(ohm::TemplateKey::US, b, i);
    if (unitPopover_) unitPopover_->dismiss(true);
    doCalculation();
}

void CalculatorScreen::exampleButtonPressed() {
    const QString series = QString::fromStdString(ohm::settings().get(ohm::Key::PreferredESeries));
    const double range = ohm::settings().get(ohm::Key::PreferredESeriesRange);
    const QString tolText = QString::fromStdString(ohm::settings().get(ohm::Key::PreferredResistorTolerance));
    const double tolValue = ohm::settings().get(ohm::Key::PreferredResistorToleranceDouble);
    for (size_t i = 0; i < decl_.fields.size(); ++i) {
        const auto& fd = decl_.fields[i];
        const int k = int(i) + 1;
        if (fd.eTag) {
            keys().set(ohm::FieldKey::EVal1, k, series.toStdString());
            keys().set(ohm::SliderKey::MaxVal, k, range);
        }
        if (fd.tolerance) {
            keys().set(ohm::FieldKey::TVal, k, tolText.toStdString());
            keys().set(ohm::FieldKey::TrVal, k, tolValue);
        }
        if (i >= decl_.example.size()) continue;
        const auto& ex = decl_.example[i];
        const bool generic = fd.keyboard == KeyboardClass::Main || fd.keyboard == KeyboardClass::MainMinus;
        keys().set(ohm::FieldKey::dVal, k, ex.dVal);
        if (ex.dUnit) keys().set(ohm::FieldKey::dUnit, k, *ex.dUnit);
        keys().set(ohm::FieldKey::rVal, k, ex.rVal);
        if (ex.rUnit) keys().set(ohm::FieldKey::rUnit, k, *ex.rUnit);
        if (ex.eVal1) keys().set(ohm::FieldKey::EVal1, k, *ex.eVal1);
        if (ex.eVal2) keys().set(ohm::FieldKey::EVal2, k, *ex.eVal2);
        if (fd.slider || fd.eTag) {
            keys().set(ohm::SliderKey::MinVal, k, 0.0);
            if (ex.maxVal) keys().set(ohm::SliderKey::MaxVal, k, *ex.maxVal);
            keys().set(ohm::SliderKey::dF, k, ex.dF);
            if (ex.sndVal) keys().set(ohm::SliderKey::SndVal, k, *ex.sndVal);
        }
        if (generic) keys().set(ohm::FieldKey::rF, k, ex.rF);
        else keys().set(ohm::SliderKey::rF, k, ex.rF);
    }
    for (size_t t = 0; t < decl_.results.size(); ++t)
        if (decl_.results[t].saved) keys().set(ohm::TemplateKey::US, int(t), 0);
    if (!fields_.empty()) applyManualLoadChanges();
}

void CalculatorScreen::animateTextFieldValues() {
    QList<QLineEdit*> texts;
    for (auto& f : fields_) texts << f->text;
    AnimateTextField::forTextFieldArray(texts);
    QList<QAbstractButton*> buttons;
    for (auto& r : results_)
        if (r->unit) buttons << r->unit;
    AnimateTextField::forUnitButtonArray(buttons);
}

void CalculatorScreen::setUIMode() {
    for (auto& f : fields_) CustomView::setInputFieldMode(f->text);
    for (auto& r : results_) CustomView::setOutputFieldMode(r->text);
    if (ohm::AppState::useDarkMode())
        for (auto* l : rLabels_) l->setStyleSheet("color: white;");
    if (choiceButton_) {
        // Link style: the platform blue, the accent colour in the dark appearance.
        const auto a = ohm::AppState::accentColour;
        const QColor c = ohm::AppState::useDarkMode() ? QColor::fromRgbF(a.r, a.g, a.b) : QColor(0, 122, 255);
        choiceButton_->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; text-align: left; }").arg(c.name()));
    }
}

// ---- Page services ----------------------------------------------------------

void CalculatorScreen::showFMHelperView() {
    // After a load or a cancel the keys go on in the field being edited (else the first).
    QPointer<ohm::TextField> back = textField(std::max(1, editingField()));
    hideKeyboards();
    if (fmPopup_) return;
    fmPopup_ = FMHelperViewController::presentOver(this, decl_.prefix, bridge_.get(), true);
    auto* modal = fmPopup_ ? qobject_cast<ohm::ModalPopup*>(fmPopup_->parentWidget()) : nullptr;
    if (!modal) return;
    if (ohm::AppState::macMode() && back) modal->setReturnFocus(back);
    // The circuit stays in sight while its calculations are saved or chosen.
    modal->setKeepClear([self = QPointer<CalculatorScreen>(this)] {
        QRect drawing;
        if (self)
            for (QLabel* p : self->pictures_)
                if (p->isVisible()) drawing |= QRect(p->mapTo(p->window(), QPoint(0, 0)), p->size());
        return drawing;
    });
}
void CalculatorScreen::returnFromFMHelper(const QString& savedString) {
    if (auto* p = savedCalculationsPopup()) FMHelperViewController::dismiss(p, true);
    ManageStorageString::setStringForCalc(decl_.prefix.toStdString(), savedString.toStdString(), numberOfTextFields());
    applyManualLoadChanges();
}
void CalculatorScreen::cancelButtonFMClicked() {
    if (auto* p = savedCalculationsPopup()) FMHelperViewController::dismiss(p, true);
}

void CalculatorScreen::hidePopupHandler() {
    if (auto* p = savedCalculationsPopup()) FMHelperViewController::dismiss(p, false);
    if (unitPopover_) unitPopover_->dismiss(true);
    if (choicePopover_) choicePopover_->dismiss(false);
    closeMacUnitPopover();
}

// ---- List choice --------------------------------------------------------------

ohm::Popover* CalculatorScreen::choicePopover() const { return choicePopover_.data(); }

int CalculatorScreen::choiceValue() const {
    if (!decl_.choice) return 0;
    return int(keys().get(choiceKey(*decl_.choice)));
}

void CalculatorScreen::showChoiceList() {
    if (!decl_.choice || !choiceButton_) return;
    const auto& c = *decl_.choice;
    if (c.endsEditing) hideKeyboards();
    const ohm::Dictionary rows = ohm::Resources::propertyList(c.plist);
    const std::string lang = ohm::AppState::isGerman() ? "de" : "en";
    auto* content = new QWidget;
    const auto bg = ohm::AppState::popoverBackgroundColour();
    const auto hi = ohm::AppState::popoverHighlightColour();
    content->setAutoFillBackground(true);
    QPalette pal = content->palette();
    pal.setColor(QPalette::Window, QColor::fromRgbF(bg.r, bg.g, bg.b, bg.a));
    content->setPalette(pal);
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(10, 10, 10, 10);
    const int current = choiceValue();
    for (int i = 0; i < c.rows; ++i) {
        QString title = QString::number(i);
        auto it = rows.find(std::to_string(i));
        if (it != rows.end())
            if (const auto* d = it->second.dictionary()) {
                auto t = d->find(lang);
                if (t != d->end()) title = fromOpt(t->second.toText());
            }
        auto* b = new QPushButton(title, content);
        b->setObjectName(QStringLiteral("choiceRow%1").arg(i));
        CustomView::forButtonPickerPopoverView(b);
        if (i == current)
            b->setStyleSheet(b->styleSheet() + QStringLiteral(" QPushButton { color: %1; }")
                                                   .arg(QColor::fromRgbF(hi.r, hi.g, hi.b).name()));
        connect(b, &QPushButton::clicked, this, [this, i] { returnFromChoiceList(i); });
        v->addWidget(b);
    }
    if (choicePopover_) choicePopover_->dismiss(false);
    auto* pop = new ohm::Popover(content, this);
    choicePopover_ = pop;
    const QRect br(choiceButton_->mapTo(this, QPoint(0, 0)), choiceButton_->size());
    pop->presentFromRect(br, this, ohm::Popover::Arrow::Up, true);
}

void CalculatorScreen::returnFromChoiceList(int row) {
    if (choicePopover_) choicePopover_->dismiss(true);
    if (!decl_.choice || row < 0 || row >= decl_.choice->rows) return;
    keys().set(choiceKey(*decl_.choice), row);
    loadScreenKeys();
    doCalculation();
}

void CalculatorScreen::showZoomableImage(int index) {
    if (index < 0 || index >= int(pictures_.size())) return;
    QLabel* pic = pictures_[size_t(index)];
    const QImage picture = pic->property("image").value<QImage>();
    // The page's ground: a dark picture's light lines vanished on white.
    const QColor ground = ohm::AppState::useDarkMode() ? Qt::black : Qt::white;
    QImage img = ohm::ImageOps::fillTransparency(picture, ground);
    if (pic->property("tag").toInt() == 100) img = ohm::ImageOps::zoomedWithChildren(pic, picture, ground);
    if (img.isNull()) return;
    if (ohm::DeviceProfile::current().isPad()) {
        (new ohm::ZoomOverlay(img))->showInView(window());
    } else {
        ohm::NotificationCenter::defaultCenter().post("genericZoomNotification", this, {{"image", img}});
    }
}

void CalculatorScreen::viewDidAppear(bool animated) {
    ohm::ViewController::viewDidAppear(animated);
    hidePopupObservation_ = std::make_unique<ohm::Observation>(ohm::NotificationCenter::defaultCenter().observe(
        "hidePopupNotification", [this](const ohm::Notification& n) {
            if (n.name == "hidePopupNotification") hidePopupHandler();
        }));
    keyboardObservation_ = std::make_unique<ohm::Observation>(ohm::NotificationCenter::defaultCenter().observe(
        ohm::kKeyboardDidShowNotification, [this](const ohm::Notification& n) {
            for (int k = 1; k <= numberOfTextFields(); ++k)
                if (customKeyboard(k) == n.sender) avoidKeyboard(customKeyboard(k));
        }));
}

void CalculatorScreen::viewWillDisappear(bool animated) {
    ohm::ViewController::viewWillDisappear(animated);
    hidePopupObservation_.reset();
    keyboardObservation_.reset();
    // Popups and popovers of a screen that leaves go with it.
    hidePopupHandler();
    // Nothing the screen scheduled runs once it has left.
    for (auto* t : timers_) t->stop();
}
