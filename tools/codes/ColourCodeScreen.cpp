#include "tools/codes/ColourCodeScreen.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <cmath>

#include "core/values/Units.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/ModalPopup.h"
#include "platform/ui/PageKit.h"
#include "tools/bands/BandedDrawing.h"
#include "tools/bands/ColourBandPickers.h"
#include "tools/bands/formulas/CreateCapacitor.h"
#include "tools/bands/formulas/CreateEIA96Code.h"
#include "tools/bands/formulas/CreateInductor.h"
#include "tools/bands/formulas/CreateResistor.h"
#include "tools/codes/DrawnPart.h"
#include "tools/codes/formulas/CodeTexts.h"

namespace {

// The five-band capacitor's rated voltage (V), as stored.
constexpr ohm::schema::ScreenReal kVoltage{{"TF_1_Voltage", 0, false, -1e308, 1e308, true}};

bool isResistor(ColourCodeKind k) { return k == ColourCodeKind::Resistor4 || k == ColourCodeKind::Resistor5; }
bool isCapacitor(ColourCodeKind k) { return k == ColourCodeKind::Capacitor4 || k == ColourCodeKind::Capacitor5; }

codes::Component componentOf(ColourCodeKind k) {
    if (isResistor(k)) return codes::Component::Resistor;
    if (isCapacitor(k)) return codes::Component::Capacitor;
    return codes::Component::Inductor;
}

struct KindTexts {
    LangText heading, codeHeading, hint, range;
    const char* caption;
    const char* baseUnit;
};

KindTexts textsOf(ColourCodeKind k) {
    const LangText rHint{"tap on the resistor to open the picker", "drücke auf den Widerstand um den Picker zu laden"};
    const LangText rRange{"supported input range:\n>= 1Ω and < 1GΩ", "Unterstützte Eingabewerte:\n>= 1Ω und < 1GΩ"};
    const LangText cHint{"tap on the capacitor to open the picker", "drücke auf den Kondensator um den Picker zu laden"};
    const LangText cRange{"supported input range:\n>= 10pF and < 1mF", "Unterstützte Eingabewerte:\n>= 10pF und < 1mF"};
    const LangText cCode{"Ceramic Capacitor Code", "Keramikkondensator Code"};
    switch (k) {
    case ColourCodeKind::Resistor4:
        return {{"4 Band Resistor Color Code", "4-Band Widerstands Farbcode"},
                {"3-digit SMD value", "SMD Code (3 Ziffern)"}, rHint, rRange, "R", "Ω"};
    case ColourCodeKind::Resistor5:
        return {{"5 Band Resistor Color Code", "5-Band Widerstands Farbcode"},
                {"4-digit SMD value", "SMD Code (4 Ziffern)"}, rHint, rRange, "R", "Ω"};
    case ColourCodeKind::Capacitor4:
        return {{"4 Band Capacitor Color Code", "4-Band Kondensator Farbcode"}, cCode, cHint, cRange, "C", "F"};
    case ColourCodeKind::Capacitor5:
        return {{"5 Band Capacitor Color Code", "5-Band Kondensator Farbcode"}, cCode, cHint, cRange, "C", "F"};
    case ColourCodeKind::Inductor4:
        break;
    }
    return {{"Inductor Color Code", "Induktivitäts Farbcode"},
            {"SMD Inductor Code", "SMD Code (3 Ziffern)"},
            {"tap on the inductor to open the picker", "drücke auf die Spule um den Picker zu laden"},
            {"supported input range:\n>= 10nH and < 1H", "Unterstützte Eingabewerte:\n>= 10nH und < 1H"},
            "L",
            "H"};
}

ScreenDecl declare(ColourCodeKind kind, QString prefix) {
    const KindTexts t = textsOf(kind);
    ScreenDecl s;
    s.prefix = std::move(prefix);
    s.heading = t.heading;
    const KeyboardClass keyboard = isResistor(kind)    ? KeyboardClass::ResistorWithTolerance
                                   : isCapacitor(kind) ? KeyboardClass::CapacitorWithTolerance
                                                       : KeyboardClass::InductorWithTolerance;
    FieldDecl field = FieldDecl::component(keyboard, t.caption, 1, true);
    field.tolerance = true;
    s.fields = {field};
    // 10 kΩ, 10 µF or 10 µH on the first position of the slider
    const double factor = isResistor(kind) ? 1000 : 1e-6;
    const char* unit = isResistor(kind) ? "kΩ" : isCapacitor(kind) ? "µF" : "µH";
    s.example = {{.dVal = "10", .dUnit = unit, .rVal = 10 * factor, .rUnit = t.baseUnit, .eVal1 = std::nullopt, .eVal2 = "10-100", .maxVal = std::nullopt,
                  .dF = 10, .rF = factor, .sndVal = 0}};
    return s;
}

using codes_ui::setAlpha;

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Receives the picker's reports: a pick is applied at once, a closing
// report only when it is not the echo of a pick just applied.
class ColourCodeScreen::Bridge final : public QObject,
                                       public ResistorPicker4BandViewControllerDelegate,
                                       public ResistorPicker5BandViewControllerDelegate,
                                       public CapacitorPicker4BandViewControllerDelegate,
                                       public CapacitorPicker5BandViewControllerDelegate,
                                       public InductorPicker4BandViewControllerDelegate {
public:
    explicit Bridge(ColourCodeScreen* s) : s_(s) {}
    bool echoPending = false;

    void returnFromResistorPicker(ResistorPicker4BandViewController*, double v, double t) override { picked(v, t, 0); }
    void returnFromResistorPicker(ResistorPicker5BandViewController*, double v, double t) override { picked(v, t, 0); }
    void returnFromCapacitorPicker(CapacitorPicker4BandViewController*, double v, double t) override { picked(v, t, 0); }
    void returnFromCapacitorPicker(CapacitorPicker5BandViewController*, double v, double t, double u) override {
        picked(v, t, u);
    }
    void returnFromInductorPicker(InductorPicker4BandViewController*, double v, double t) override { picked(v, t, 0); }
    void resistorPickerViewDismissedWithValue(double v, double t) override { dismissed(v, t, 0); }
    void capacitorPickerViewDismissedWithValue(double v, double t) override { dismissed(v, t, 0); }
    void capacitorPickerViewDismissedWithValue(double v, double t, double u) override { dismissed(v, t, u); }
    void inductorPickerViewDismissedWithValue(double v, double t) override { dismissed(v, t, 0); }
    void cancelButtonClicked(ResistorPicker4BandViewController*) override { s_->closePicker(); }
    void cancelButtonClicked(ResistorPicker5BandViewController*) override { s_->closePicker(); }
    void cancelButtonClicked(CapacitorPicker4BandViewController*) override { s_->closePicker(); }
    void cancelButtonClicked(CapacitorPicker5BandViewController*) override { s_->closePicker(); }
    void cancelButtonClicked(InductorPicker4BandViewController*) override { s_->closePicker(); }

private:
    void picked(double v, double t, double u) {
        echoPending = true;
        s_->closePicker();
        s_->doReturnFromPicker(v, t, u);
    }
    void dismissed(double v, double t, double u) {
        if (echoPending) {
            echoPending = false;
            return;
        }
        s_->doReturnFromPicker(v, t, u);
    }
    ColourCodeScreen* s_;
};

ColourCodeScreen::ColourCodeScreen(ColourCodeKind kind, QString prefix, QWidget* parent)
    : CalculatorScreen(declare(kind, std::move(prefix)), parent), kind_(kind), bridge_(std::make_unique<Bridge>(this)) {
    if (kind_ != ColourCodeKind::Capacitor5) voltage_ = 0;
}

ColourCodeScreen::~ColourCodeScreen() {
    // Reports of a picker closing with the screen go nowhere.
    bridge_.reset();
    if (picker_) picker_->dismiss(false);
}

void ColourCodeScreen::viewDidLoad() {
    startFlag_ = true;
    CalculatorScreen::viewDidLoad();  // builds the extras in its first loadScreenKeys
    rangeLabel_->setText(textsOf(kind_).hint.text());
    setAlpha(rangeLabel_, 1);
    hintTimer_ = makeTimer([this] { startupAnimation(); });
    finishTimer_ = makeTimer([this] { finishAnimation(); });
    hintTimer_->start(2.0, false);
}

void ColourCodeScreen::buildExtras() {
    QVBoxLayout* v = extraArea();
    auto* page = v->parentWidget() ? v->parentWidget() : this;
    const bool dark = ohm::AppState::useDarkMode();
    codeHeading_ = new QLabel(textsOf(kind_).codeHeading.text(), page);
    codeHeading_->setProperty("tag", 0);
    v->addWidget(codeHeading_);

    auto* row = new QHBoxLayout;
    codeLabel_ = new ohm::MeasuredLabel(page);
    codeLabel_->setObjectName("codeLabel");
    codeLabel_->setAlignment(Qt::AlignCenter);
    codeLabel_->setMinimumSize(120, 44);
    QFont f = codeLabel_->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    codeLabel_->setFont(f);
    // The code on its part: white on a black chip, black on a ceramic disc.
    codeLabel_->setStyleSheet(isCapacitor(kind_)
                                  ? "QLabel { color: black; background: rgb(232,150,62); border-radius: 18px; }"
                                  : "QLabel { color: white; background: rgb(28,28,30); border-radius: 4px; }");
    row->addWidget(codeLabel_);
    if (kind_ == ColourCodeKind::Capacitor5) {
        voltageLabel_ = new QLabel(page);
        voltageLabel_->setObjectName("voltageLabel");
        voltageLabel_->setFont(f);
        voltageLabel_->setStyleSheet("QLabel { color: black; background: rgb(232,150,62); border-radius: 18px; "
                                     "padding: 0 10px; }");
        voltageLabel_->setMinimumHeight(44);
        row->addWidget(voltageLabel_);
    }
    row->addStretch(1);
    v->addLayout(row);
    if (kind_ == ColourCodeKind::Resistor5) {
        eia96Label_ = new ohm::MeasuredLabel(page);
        eia96Label_->setObjectName("eia96Label");
        v->addWidget(eia96Label_);
    }

    holder_ = new QWidget(page);
    holder_->setObjectName("drawingHolder");
    holder_->setFixedHeight(codes_ui::holderHeight());
    holder_->setMinimumWidth(0);
    holder_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    v->addWidget(holder_);

    const int lines = isCapacitor(kind_) ? 3 : 2;
    for (int t = 0; t < lines; ++t) {
        auto* l = new ohm::MeasuredLabel(page);
        l->setProperty("tag", t);
        l->setObjectName(QStringLiteral("conversion%1").arg(t));
        if (dark) l->setStyleSheet("color: red;");
        conversions_.push_back(l);
        v->addWidget(l);
    }
    twoDigitsNote_ = new ohm::WrapLabel(page);
    twoDigitsNote_->setObjectName("twoDigitsNote");
    ohm::PageKit::showAsError(twoDigitsNote_);
    twoDigitsNote_->hide();
    ohm::PageKit::keepsPlaceWhenHidden(twoDigitsNote_);
    if (inputNotes()) inputNotes()->addWidget(twoDigitsNote_);
    rangeLabel_ = new ohm::WrapLabel(page);
    rangeLabel_->setObjectName("rangeLabel");
    if (dark) rangeLabel_->setStyleSheet("color: red;");
    v->addWidget(rangeLabel_);
}

void ColourCodeScreen::exampleButtonPressed() {
    if (kind_ == ColourCodeKind::Capacitor5) keys().set(kVoltage, 100);
    CalculatorScreen::exampleButtonPressed();
}

void ColourCodeScreen::loadScreenKeys() {
    // The template's widgets exist from here on: the screen's own go below them.
    if (!holder_) buildExtras();
    if (kind_ == ColourCodeKind::Capacitor5) voltage_ = keys().get(kVoltage);
}

QLabel* ColourCodeScreen::conversionLabel(int tag) const {
    return tag >= 0 && tag < int(conversions_.size()) ? conversions_[size_t(tag)] : nullptr;
}

QPushButton* ColourCodeScreen::tapButton() const {
    return holder_ ? holder_->findChild<QPushButton*>("tapButton", Qt::FindDirectChildrenOnly) : nullptr;
}

double ColourCodeScreen::alpha(const QWidget* w) { return codes_ui::alpha(w); }

ohm::ModalPopup* ColourCodeScreen::pickerPopup() const { return picker_.data(); }

bool ColourCodeScreen::inRange(double v) const {
    if (isResistor(kind_)) return codes::kResistorBands.contains(v);
    if (isCapacitor(kind_)) return codes::kCapacitorCodes.contains(v);
    return codes::kInductorCodes.contains(v);
}

void ColourCodeScreen::doCalculation() {
    if (!holder_) return;
    const double typed = value(1);
    const double t = tol(1);
    // Four bands and three code digits show two digits: bands, code and lines
    // all show the nearest such value, and the note says so.
    const bool four = kind_ != ColourCodeKind::Resistor5 && kind_ != ColourCodeKind::Capacitor5;
    const double v = four ? codes::twoDigitValue(typed) : typed;
    const bool rounded = std::isfinite(typed) && std::fabs(v - typed) > 1e-9 * std::fabs(typed);
    if (twoDigitsNote_) {
        // Written only when shown: most values need no note.
        QString note;
        if (rounded) {
            const Quantity qty = isResistor(kind_)    ? Quantity::Resistance
                                 : isCapacitor(kind_) ? Quantity::Capacitance
                                                      : Quantity::Inductance;
            const QString nearest = resultTextFor(qty, v, 0).value_or(QString()) + " " + autoUnitFor(qty, v);
            note = LangText{"Four bands show only two digits: shown is the nearest value they can give, %1.",
                            "Vier Ringe zeigen nur zwei Ziffern: gezeigt ist der nächste Wert, den sie darstellen, %1."}
                       .text()
                       .arg(nearest);
        }
        // Hidden, it keeps its last text and so its place; once shown, it
        // fades out and in there, and the page is not laid out for it.
        if (rounded) ohm::PageKit::setTextInPlace(twoDigitsNote_, note);
        ohm::PageKit::showInPlace(twoDigitsNote_, rounded);
    }
    BandedDrawing part;
    switch (kind_) {
    case ColourCodeKind::Resistor4: part = CreateResistor::for4BandTPTfromValue(v, t, 1.0, 1.0); break;
    case ColourCodeKind::Resistor5: part = CreateResistor::for5BandTPTfromValue(v, t, 1.0, 1.0); break;
    case ColourCodeKind::Capacitor4: part = CreateCapacitor::for4BandTPTfromValue(v, t); break;
    case ColourCodeKind::Capacitor5: part = CreateCapacitor::for5BandTPTfromValue(v, t, voltage_); break;
    case ColourCodeKind::Inductor4: part = CreateInductor::for4BandTPTfromValue(v, t); break;
    }
    codes_ui::showDrawnPart(holder_, std::move(part), [this] { showPickerView(); });

    const bool german = ohm::AppState::isGerman();
    switch (kind_) {
    case ColourCodeKind::Resistor4: ohm::PageKit::setTextInPlace(codeLabel_, q(CreateResistor::for3DigitSMDfromValue(v))); break;
    case ColourCodeKind::Resistor5:
        ohm::PageKit::setTextInPlace(codeLabel_, q(CreateResistor::for4DigitSMDfromValue(v)));
        // A code and the words for a value the series lacks, in turn: each
        // laid the page out again, as the lines under it keep their room.
        ohm::PageKit::setTextKeepingRoom(eia96Label_, q(CreateEIA96Code::createEIA96CodeforValue(v, german)));
        break;
    case ColourCodeKind::Capacitor4:
    case ColourCodeKind::Capacitor5:
        ohm::PageKit::setTextInPlace(codeLabel_, q(CreateCapacitor::for3DigitSMDfromValue(v) + CreateCapacitor::toleranceFor3DigitSMDfromValue(v, t)));
        break;
    case ColourCodeKind::Inductor4: ohm::PageKit::setTextInPlace(codeLabel_, q(CreateInductor::for3DigitSMDfromValue(v))); break;
    }
    if (voltageLabel_)
        ohm::PageKit::setTextInPlace(voltageLabel_, QString::fromStdString(
            Quantities::label(Quantity::Voltage, std::isfinite(voltage_) ? voltage_ : 0.0, 0, " ", 0)));
    const auto lines = codes::conversionLines(componentOf(kind_), v);
    for (size_t i = 0; i < conversions_.size() && i < lines.size(); ++i) ohm::PageKit::setTextKeepingRoom(conversions_[i], q(lines[i]));

    if (!startFlag_) {
        const bool ok = inRange(v);
        setAlpha(rangeLabel_, ok ? 0 : 1);
        if (voltageLabel_) setAlpha(voltageLabel_, ok ? 1 : 0);
        if (kind_ == ColourCodeKind::Inductor4) setAlpha(codeLabel_, ok ? 1 : 0);
    }
}

void ColourCodeScreen::startupAnimation() {
    codes_ui::fadeOut(rangeLabel_, 0.5);
    finishTimer_->start(0.5, false);
}

void ColourCodeScreen::finishAnimation() {
    if (!startFlag_) return;
    startFlag_ = false;
    // a fade still running would hide the range text the value asks for
    for (auto* a : rangeLabel_->findChildren<QVariantAnimation*>()) a->stop();
    if (hintTimer_) hintTimer_->stop();
    if (finishTimer_) finishTimer_->stop();
    rangeLabel_->setText(textsOf(kind_).range.text());
    doCalculation();
}

void ColourCodeScreen::showPickerView() {
    finishAnimation();
    closePicker();
    bridge_->echoPending = false;
    ColourBandPicker* picker = nullptr;
    int heights[3] = {490, 460, 360};  // phones from 414, 375 and 320 points
    switch (kind_) {
    case ColourCodeKind::Resistor4: {
        auto* p = new ResistorPicker4BandViewController;
        p->setDelegate(bridge_.get());
        picker = p;
        break;
    }
    case ColourCodeKind::Resistor5: {
        auto* p = new ResistorPicker5BandViewController;
        p->setDelegate(bridge_.get());
        picker = p;
        heights[0] = 520, heights[1] = 485, heights[2] = 390;
        break;
    }
    case ColourCodeKind::Capacitor4: {
        auto* p = new CapacitorPicker4BandViewController;
        p->setDelegate(bridge_.get());
        picker = p;
        heights[0] = 680, heights[1] = 640, heights[2] = 560;
        break;
    }
    case ColourCodeKind::Capacitor5: {
        auto* p = new CapacitorPicker5BandViewController;
        p->setDelegate(bridge_.get());
        p->setVoltage(voltage_);
        picker = p;
        heights[0] = 680, heights[1] = 640, heights[2] = 560;
        break;
    }
    case ColourCodeKind::Inductor4: {
        auto* p = new InductorPicker4BandViewController;
        p->setDelegate(bridge_.get());
        picker = p;
        heights[0] = 600, heights[1] = 560, heights[2] = 490;
        break;
    }
    }
    // Four bands open on the value they show.
    const bool four = kind_ != ColourCodeKind::Resistor5 && kind_ != ColourCodeKind::Capacitor5;
    picker->setValue(four ? codes::twoDigitValue(value(1)) : value(1));
    picker->setTolerance(tol(1));
    const auto& device = ohm::DeviceProfile::current();
    if (device.isPhone()) {
        const double w = ohm::AppState::screenMetrics().width;
        if (w >= 414) picker->setPreferredContentSize(QSize(int(w + 55), heights[0]));
        else if (w >= 375) picker->setPreferredContentSize(QSize(int(w + 28), heights[1]));
        else if (w >= 320) picker->setPreferredContentSize(QSize(int(w - 15), heights[2]));
    }
    picker_ = ohm::ModalPopup::present(picker, this, true);
}

void ColourCodeScreen::closePicker() {
    if (picker_ && !picker_->isClosing()) picker_->dismiss(true);
}

void ColourCodeScreen::doReturnFromPicker(double v, double t, double u) {
    const auto entry = codes::fieldEntryFor(componentOf(kind_), v);
    if (!entry) return;
    ohm::ScreenSettings own = keys();
    const auto set = [&own](ohm::schema::FieldText name, const std::string& text) { own.set(name, 1, text); };
    set(ohm::FieldKey::EVal2, entry->decade);
    keys().set(ohm::SliderKey::dF, 1, entry->decadeFactor);
    writeField(1, {.text = QString::fromStdString(entry->text),
                   .value = v,
                   .unit = QString::fromStdString(entry->unit),
                   .base = QString::fromUtf8(textsOf(kind_).baseUnit),
                   .sliderFactor = entry->unitFactor});
    keys().set(ohm::FieldKey::TrVal, 1, t);
    if (const auto text = codes::toleranceText(t)) set(ohm::FieldKey::TVal, *text);
    else keys().remove(ohm::FieldKey::TVal, 1);
    if (kind_ == ColourCodeKind::Capacitor5) keys().set(kVoltage, u);
    applyManualLoadChanges();
}

void ColourCodeScreen::viewDidAppear(bool animated) {
    CalculatorScreen::viewDidAppear(animated);
    hideObservation_ = std::make_unique<ohm::Observation>(ohm::NotificationCenter::defaultCenter().observe(
        "hidePopupNotification", [this](const ohm::Notification&) { closePicker(); }));
    // Back on screen after the hint was cut short by leaving: the range text.
    if (startFlag_ && hintTimer_ && !hintTimer_->isActive() && !finishTimer_->isActive()) finishAnimation();
}

void ColourCodeScreen::viewWillDisappear(bool animated) {
    CalculatorScreen::viewWillDisappear(animated);
    hideObservation_.reset();
    closePicker();
}

QWidget* ColourCodeScreen::answer() const { return conversionLabel(0); }
