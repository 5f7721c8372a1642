#include "tools/regulators/AdjustableScreen.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "core/keyboards/CustomView.h"
#include "core/keyboards/InvertImage.h"
#include "core/values/ValueConvert.h"
#include "platform/foundation/Lang.h"
#include "platform/ui/ButtonName.h"
#include "platform/ui/FitPicture.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/NumberText.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/ui/Animations.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ZoomOverlay.h"
#include "platform/ui/PageKit.h"
#include "tools/basics/formulas/TargetSearchFormulas.h"
#include "tools/regulators/formulas/AdjustableFormulas.h"
#include "platform/ui/SharedIcons.h"

using namespace RegulatorTexts;

namespace {

// The regulator picked from the list and whether its line is chosen (1), R3
// in the circuit (true unless switched off), and the method: 0 works out R2,
// anything else (or none stored) R1.
constexpr ohm::schema::ScreenInt kPicker{{"Picker"}};
constexpr ohm::schema::ScreenInt kLdoSelected{{"LDOSelected"}};
constexpr ohm::schema::ScreenBool kUseR3{{"SwitchState", true}};
constexpr ohm::schema::ScreenInt kMethod{{"CalculationMethod", 1, 0, 0}};

// The circuit picture's drawing size: the overlays and labels sit at its coordinates.
constexpr double kW = 480, kH = 260;

QString plistOf(Polarity p) { return p == Polarity::Positive ? "PositiveLDO" : "NegativeLDO"; }
QString picturePrefix(Polarity p) { return p == Polarity::Positive ? "Calc23_sub03_pic" : "Calc23_sub04_pic"; }

// Unit buttons 1-3, E-series buttons 4-6, tolerance buttons 7-9.
FieldDecl resistor(int k) {
    FieldDecl f = FieldDecl::component(KeyboardClass::ResistorWithTolerance, sub("R", std::to_string(k)), 1);
    f.unitTag = k;
    f.eTag = 3 + k;
    f.tTag = 6 + k;
    f.tolerance = true;
    return f;
}

std::string captionForMethod(int method) {
    return volt("REF") + " (" + volt(method == 0 ? "R2" : "R1") + ")";
}
// The caption the screen opens with names R2 until a method is stored.
int storedMethodCaption(const QString& prefix) {
    const ohm::ScreenSettings keys(prefix.toStdString());
    return keys.has(kMethod) ? int(keys.get(kMethod)) : 0;
}

ExampleDecl kiloOhms(const char* text, double ohms, double decade, const std::string& eVal2, const std::string& series) {
    return {.dVal = text, .dUnit = "kΩ", .rVal = ohms, .rUnit = "Ω", .eVal2 = eVal2, .dF = decade, .rF = 1000,
            .sndVal = TargetSearch::seriesPosition(ohms / 1000 / decade, series)};
}

ScreenDecl declare(Polarity p) {
    const bool pos = p == Polarity::Positive;
    const std::string series = ohm::settings().get(ohm::Key::PreferredESeries);
    const QString prefix = pos ? "C23S3" : "C23S4";
    ScreenDecl s;
    s.prefix = prefix;
    s.heading = pos ? LangText{"Adjustable positive voltage regulator", "Einstellbarer positiver Spannungsregler"}
                    : LangText{"Adjustable negative voltage regulator", "Einstellbarer negativer Spannungsregler"};
    FieldDecl vref = FieldDecl::component(KeyboardClass::VoltageWithTolerance,
                                          captionForMethod(storedMethodCaption(prefix)), 10,
                                          false);
    vref.unitTag = 10;
    vref.tTag = 11;
    vref.tolerance = false;  // the example gives the reference its own 1 %
    vref.minus = !pos;       // shown with its sign on the negative regulator
    s.fields = {resistor(1), resistor(2), resistor(3), vref,
                FieldDecl::generic(sub("I", "ADJ"), currentUnits(), "A", 12, !pos)};
    s.results = {{Quantity::Voltage, volt("OUT")}, {Quantity::Voltage, minCaption()}, {Quantity::Voltage, maxCaption()}};
    s.example = {kiloOhms("2.2", 2200, 1, "1-10", series), kiloOhms("3.3", 3300, 1, "1-10", series),
                 kiloOhms("330", 330000, 100, "100-1000", series),
                 {.dVal = "1.25", .dUnit = "V", .rVal = 1.25, .rUnit = "V", .rF = 1, .sndVal = std::nullopt},
                 {.dVal = "50.0", .dUnit = "µA", .rVal = 5e-5, .rUnit = "A", .rF = 1e-6, .sndVal = std::nullopt}};
    s.pictures = {{.name = picturePrefix(p) + "01", .resistors = true, .voltageLetter = true, .schematic = true,
                   .labels = {{0, 225 / kW, 92 / kH}, {1, 225 / kW, 175 / kH}, {2, 370 / kW, 26 / kH}}}};
    s.resultTexts = {kNoValue};
    return s;
}

void setOpacity(QWidget* w, double a) { ohm::Animations::fade(w, a, a, 0); }
QImage picture(const QString& name, ohm::Resources::Variant v = {}) {
    QImage img = ohm::Resources::image(name, v);
    if (!img.isNull() && ohm::AppState::useDarkMode()) img = InvertImage::inverseColor(img);
    return img;
}
ohm::Resources::Variant letterVariant() {
    ohm::Resources::Variant v;
    v.voltageLetter = letter() == "V" ? 'v' : 'u';
    return v;
}
ohm::Resources::Variant symbolVariant() {
    ohm::Resources::Variant v;
    v.usSymbol = ohm::settings().get(ohm::Key::ResistorSymbolType) == "US";
    return v;
}

// A label that answers a click (the zoom of its picture).
class ClickLabel : public ohm::MeasuredLabel {
public:
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        ohm::MeasuredLabel::mouseReleaseEvent(e);
        if (onClick && rect().contains(e->position().toPoint())) onClick();
    }
};

// "%.2f %@" of a resistance in its automatic unit.
QString ohms(double r) {
    return labelFor(Quantity::Resistance, r, 2, 2);
}

const ohm::Dictionary* entry(const ohm::Dictionary& list, int row) {
    auto it = list.find(std::to_string(row));
    return it == list.end() ? nullptr : it->second.dictionary();
}
QString textOf(const ohm::Dictionary* d, const char* key) {
    if (!d) return {};
    auto it = d->find(key);
    if (it == d->end()) return {};
    const auto t = it->second.toText();
    return t ? QString::fromStdString(*t) : QString();
}

}  // namespace

AdjustableScreen::AdjustableScreen(Polarity polarity, QWidget* parent)
    : RegulatorScreen(declare(polarity), parent), polarity_(polarity) {
    hintTimer_ = makeTimer([this] {
        if (hint_) ohm::Animations::fade(hint_, 1, 0, 0.5);
    });
}

AdjustableScreen::~AdjustableScreen() = default;


QString AdjustableScreen::methodZeroPart(Polarity p) { return p == Polarity::Positive ? "LP2951" : "TPS723"; }

JupPickerHelperViewController* AdjustableScreen::pickerHelper() const { return picker_.data(); }

QString AdjustableScreen::formulaPictureName() const {
    const char* n = method_ == 0 ? (useR3_ ? "08" : "06") : (useR3_ ? "07" : "05");
    return picturePrefix(polarity_) + n + (letter() == "V" ? "-v" : "-u");
}

// The layers over the circuit and the formula, decoded ahead as the declared pictures are.
void AdjustableScreen::decodePicturesAhead() const {
    RegulatorScreen::decodePicturesAhead();
    ohm::Resources::decodeAhead(picturePrefix(polarity_) + "04", symbolVariant());
    ohm::Resources::decodeAhead(picturePrefix(polarity_) + "03", letterVariant());
    ohm::Resources::decodeAhead(formulaPictureName(), {});
}

void AdjustableScreen::buildOwnWidgets() {
    QVBoxLayout* area = extraArea();
    if (built_ || !area || !rLabel(0)) return;
    built_ = true;
    QWidget* pic = rLabel(0)->parentWidget();

    // Over the circuit: R3 in parallel with R1, a layer the size of the
    // picture, and the reference marking at its two places.
    r3Image_ = new QLabel;
    r3Image_->setObjectName("r3ImageView");
    r3Image_->setAttribute(Qt::WA_TransparentForMouseEvents);
    r3Image_->setScaledContents(true);
    r3Image_->setPixmap(QPixmap::fromImage(picture(picturePrefix(polarity_) + "04", symbolVariant())));
    addOverPicture(0, r3Image_, 0.5, 0.5);
    if (pic) {
        r3Image_->setFixedSize(pic->size());
        r3Image_->move(0, 0);
        r3Image_->lower();
    }
    const double scale = pic && pic->width() > 0 ? pic->width() / kW : 1.0;
    const QImage marker = picture(picturePrefix(polarity_) + "03", letterVariant());
    auto makeMarker = [&](const char* name, double y) {
        auto* b = new QPushButton;
        b->setObjectName(name);
        b->setFlat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet("QPushButton { border: none; background: transparent; padding: 0; }");
        b->setIcon(ohm::SharedIcons::ofPicture(marker));
        const QSize sz = marker.isNull() ? QSize(40, 40) : (QSizeF(marker.size()) * scale).toSize();
        b->setIconSize(sz);
        b->setFixedSize(sz);
        connect(b, &QPushButton::clicked, this, [this] { runLDOCalculationMethodButtonRoutine(); });
        addOverPicture(0, b, 337 / kW, y / kH);
        return b;
    };
    vrefR1_ = makeMarker("vrefImageViewPosition01", 100);
    vrefR2_ = makeMarker("vrefImageViewPosition02", 182.5);
    for (QPushButton* b : {vrefR1_, vrefR2_})
        ohm::nameButton(b, ::Lang::text("Calculation method", "Berechnungsmethode"));

    const bool dark = ohm::AppState::useDarkMode();
    const QString accent = dark ? QColor::fromRgbF(0.28f, 0.77f, 1.0f).name() : QStringLiteral("blue");
    const QString ink = dark ? "white" : "black";

    auto* pickRow = new QHBoxLayout;
    pickerButton_ = new QPushButton(LangText{"Select Example (optional)", "Beispiel Auswählen (optional)"}.text());
    pickerButton_->setObjectName("selectPickerButton");
    pickerButton_->setFlat(true);
    pickerButton_->setCursor(Qt::PointingHandCursor);
    pickerButton_->setFocusPolicy(Qt::NoFocus);
    pickerButton_->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; text-align: left; }").arg(accent));
    connect(pickerButton_, &QPushButton::clicked, this, [this] { showPickerHelperView(); });
    selectedLine_ = new ohm::MeasuredLabel;
    selectedLine_->setObjectName("currentlySelectedLDO");
    selectedLine_->setStyleSheet(QStringLiteral("color: %1;").arg(dark ? "white" : "darkgray"));
    selectedLine_->setWordWrap(true);
    pickRow->addWidget(pickerButton_);
    pickRow->addWidget(selectedLine_, 1);
    area->addLayout(pickRow);

    auto* r3Row = new QHBoxLayout;
    auto* r3Caption = new ohm::MeasuredLabel(LangText{"Use R3 for finetuning", "R3 für Feineinstellung"}.text());
    r3Caption->setObjectName("useR3forFinetuneLabel");
    r3Caption->setStyleSheet(QStringLiteral("color: %1;").arg(ink));
    r3Switch_ = new ohm::Switch;
    r3Switch_->setObjectName("r3Switch");
    ohm::Switch::Look look;
    if (dark) look.onTint = QColor::fromRgbF(0.28f, 0.77f, 1.0f);
    look.border = dark ? QColor(Qt::lightGray) : QColor(Qt::blue);
    look.borderWidth = 1;
    r3Switch_->setLook(look);
    connect(r3Switch_, &ohm::Switch::valueChanged, this, [this](bool) { toggleEnabledForR3Switch(); });
    r3NotUsed_ = new ohm::MeasuredLabel(LangText{"! R3 is currently not used !", "! R3 wird im Moment nicht verwendet !"}.text());
    r3NotUsed_->setObjectName("r3NotUsedLabel");
    r3NotUsed_->setStyleSheet("color: red;");
    setOpacity(r3NotUsed_, 0);
    // The notice wraps beside the switch on a narrow page.
    r3NotUsed_->setWordWrap(true);
    r3Row->addWidget(r3Caption);
    r3Row->addWidget(r3Switch_);
    r3Row->addWidget(r3NotUsed_, 1);
    area->addLayout(r3Row);

    hint_ = new ohm::MeasuredLabel;
    hint_->setObjectName("tapOnSchematicToTextView");
    hint_->setStyleSheet(QStringLiteral("color: %1;").arg(dark ? "green" : ink));
    hint_->setWordWrap(true);
    area->addWidget(hint_);

    // Shrinks to the page; the zoom shows it whole.
    auto* formula = new ohm::FitPicture;
    formula->setObjectName("formula01");
    formula->onClick = [this] {
        zoom(ohm::ImageOps::fillTransparency(formula_->property("image").value<QImage>(),
                                             ohm::PageKit::zoomGround()));
    };
    formula_ = formula;
    area->addWidget(formula_);

    auto* nearby = new ClickLabel;
    nearby->setObjectName("alternativeResultsTextView");
    nearby->setAlignment(Qt::AlignCenter);
    nearby->setTextFormat(Qt::RichText);
    nearby->setWordWrap(true);
    nearby->onClick = [this] {
        zoom(ohm::ImageOps::grabForZoom(nearby_, {}, ohm::PageKit::zoomGround()));
    };
    nearby_ = nearby;
    nearbyShownFrom_.clear();
    area->addWidget(nearby_);

    // The sign shows once the entry is done.
    if (polarity_ == Polarity::Negative)
        for (int k : {4, 5})
            if (ohm::TextField* f = textField(k)) connect(f, &QLineEdit::editingFinished, this, [this] { doCalculation(); });

    // Editing any field by hand drops the chosen part: the figures are no longer its own.
    for (int k = 1; k <= numberOfTextFields(); ++k)
        if (ohm::TextField* f = textField(k))
            connect(f, &ohm::TextField::editingChanged, this, [this] {
                keys().set(kLdoSelected, 0);
                setSelectedLine(false);
            });

    // The reference caption changes with the method.
    const QString captions[] = {QString::fromStdString(captionForMethod(0)), QString::fromStdString(captionForMethod(1))};
    const QString r3 = QString::fromStdString(sub("R", "3"));
    for (QLabel* l : findChildren<QLabel*>()) {
        if (!vrefCaption_ && (l->text() == captions[0] || l->text() == captions[1])) vrefCaption_ = l;
        if (!r3Caption_ && l->text() == r3) r3Caption_ = l;
    }

    const int picked = int(keys().get(kPicker));
    selectedLine_->setText(LangText{"currently selected: %1", "ausgewählte Type: %1"}.text().arg(
        textOf(entry(ohm::Resources::propertyList(plistOf(polarity_)), picked), "en")));
    setSelectedLine(keys().get(kLdoSelected) == 1);
}

void AdjustableScreen::loadScreenKeys() {
    RegulatorScreen::loadScreenKeys();  // the warning line beside the inputs
    // The example stores R3 in use; a never written state reads the same.
    useR3_ = keys().get(kUseR3);
    method_ = int(keys().get(kMethod));
    buildOwnWidgets();
    if (!built_) return;
    if (r3Switch_->isOn() != useR3_) {
        const QSignalBlocker block(r3Switch_);
        r3Switch_->setOn(useR3_);
    }
    // Fades only where they can be seen: not while loading.
    animateR3View(isOnDisplay());
    updateLDOView(isOnDisplay());
}

void AdjustableScreen::exampleButtonPressed() {
    keys().set(kUseR3, true);
    keys().set(kMethod, 1);
    keys().set(ohm::FieldKey::TVal, 4, "1%");
    keys().set(ohm::FieldKey::TrVal, 4, 0.01);
    RegulatorScreen::exampleButtonPressed();
}

QString AdjustableScreen::namedPart() const {
    if (keys().get(kLdoSelected) == 1)
        return textOf(entry(ohm::Resources::propertyList(plistOf(polarity_)),
                            int(keys().get(kPicker))),
                      "en");
    return polarity_ == Polarity::Positive ? QStringLiteral("LM317") : QStringLiteral("LM337");
}

void AdjustableScreen::setSelectedLine(bool shown) {
    if (selectedLine_) setOpacity(selectedLine_, shown ? 1 : 0);
}

void AdjustableScreen::showPickerHelperView() {
    if (picker_) JupPickerHelperViewController::dismiss(picker_, false);
    picker_ = JupPickerHelperViewController::presentOver(
        this, plistOf(polarity_), LangText{"Some LDO Examples ...", "Einige LDO Beispiele ..."}.text(),
        keys().get(kPicker), this);
}

void AdjustableScreen::returnFromJupPickerHelper(JupPickerHelperViewController* picker, int64_t row) {
    JupPickerHelperViewController::dismiss(picker);
    returnFromJupPickerHelper(int(row));
}

void AdjustableScreen::cancelButtonJupClicked(JupPickerHelperViewController* picker) {
    JupPickerHelperViewController::dismiss(picker);
}

void AdjustableScreen::returnFromJupPickerHelper(int row) {
    const ohm::Dictionary list = ohm::Resources::propertyList(plistOf(polarity_));
    const ohm::Dictionary* d = entry(list, row);
    if (!d) return;
    keys().set(kPicker, row);
    const QString name = textOf(d, "en"), vref = textOf(d, "vrefTypInV"), iadj = textOf(d, "iadjTypInuA");
    if (selectedLine_)
        selectedLine_->setText(LangText{"currently selected: %1", "ausgewählte Type: %1"}.text().arg(name));
    setSelectedLine(true);
    keys().set(kLdoSelected, 1);
    method_ = name == methodZeroPart(polarity_) ? 0 : 1;
    keys().set(kMethod, method_);
    updateLDOView(true);
    // The template reads the typed factor of a component field from its slider key.
    writeField(4, {.text = vref,
                   .value = ohm::NumberText::leadingDouble(vref.toStdString()),
                   .unit = "V",
                   .base = "V",
                   .fieldFactor = 1.0,
                   .sliderFactor = 1.0});
    writeField(5, {.text = iadj,
                   .value = ohm::NumberText::leadingDouble(iadj.toStdString()) / 1e6,
                   .unit = "µA",
                   .base = "A",
                   .fieldFactor = 1e-6});
    initCalc();
    doCalculation();
}

void AdjustableScreen::runLDOCalculationMethodButtonRoutine() {
    method_ = method_ == 0 ? 1 : 0;
    updateLDOView(true);
    keys().set(kMethod, method_);
    setSelectedLine(false);
    keys().set(kLdoSelected, 0);
    doCalculation();
}

void AdjustableScreen::toggleEnabledForR3Switch() {
    // The stored state leads; the switch has flipped by itself.
    useR3_ = !useR3_;
    keys().set(kUseR3, useR3_);
    if (r3Switch_ && r3Switch_->isOn() != useR3_) {
        const QSignalBlocker block(r3Switch_);
        r3Switch_->setOn(useR3_);
    }
    animateR3View(true);
    updateVREFText();
    updateFormulas(true);
    doCalculation();
}

void AdjustableScreen::animateR3View(bool animated) {
    if (!built_) return;
    QWidget* controls[] = {textField(3), slider(3), unitButton(3), TButton(3), EButton(3)};
    for (QWidget* w : controls)
        if (w) {
            w->setEnabled(useR3_);
            setOpacity(w, useR3_ ? 1.0 : 0.5);
        }
    if (r3Caption_) setOpacity(r3Caption_, useR3_ ? 1.0 : 0.5);
    if (useR3_) {
        setOpacity(r3NotUsed_, 0);
        ohm::Animations::fade(r3Image_, 0, 1, animated ? 0.6 : 0);
        if (rLabel(2)) ohm::Animations::fade(rLabel(2), 0, 1, animated ? 0.6 : 0);
    } else {
        setOpacity(r3Image_, 0);
        if (rLabel(2)) setOpacity(rLabel(2), 0);
        ohm::Animations::fade(r3NotUsed_, 0, 1, animated ? 0.3 : 0);
    }
}

void AdjustableScreen::updateVREFText() {
    if (vrefCaption_) vrefCaption_->setText(QString::fromStdString(captionForMethod(method_)));
}

QLabel* AdjustableScreen::formulaView() const { return formula_; }

void AdjustableScreen::updateFormulas(bool animated) {
    if (!formula_) return;
    const QImage img = picture(formulaPictureName());
    formula_->setProperty("image", img);
    const int most = 720;  // the pad's column
    formula_->setImage(img.width() > most ? img.scaledToWidth(most, Qt::SmoothTransformation) : img);
    ohm::Animations::fade(formula_, 0, 1, animated ? 0.8 : 0);
}

void AdjustableScreen::updateLDOView(bool animated) {
    if (!built_) return;
    updateVREFText();
    updateFormulas(animated);
    // The marking shows where the reference lies: across R1 (method 1) or R2.
    QPushButton* shown = method_ == 0 ? vrefR2_ : vrefR1_;
    QPushButton* hidden = method_ == 0 ? vrefR1_ : vrefR2_;
    setOpacity(hidden, 0);
    hidden->setEnabled(false);
    shown->setEnabled(true);
    ohm::Animations::fade(shown, 0, 1, animated ? 0.8 : 0);
}

void AdjustableScreen::viewDidAppear(bool animated) {
    RegulatorScreen::viewDidAppear(animated);
    if (!hint_) return;
    hint_->setText(LangText{"tap on %1 to change the calculation method ...",
                            "drücke auf %1 um die Art der Berechnung zu ändern ..."}
                       .text()
                       .arg(letter() == "V" ? "Vref" : "Uref"));
    setOpacity(hint_, 1);
    hintTimer_->start(3.0, false);
}

void AdjustableScreen::doCalculation() {
    AdjustableFormulas::Inputs in;
    in.r1 = value(1);
    in.r2 = value(2);
    in.r3 = value(3);
    in.t1 = tol(1);
    in.t2 = tol(2);
    in.t3 = tol(3);
    in.vref = value(4);
    in.tVref = tol(4);
    in.iadj = value(5);
    in.method = method_;
    in.useR3 = useR3_;
    if (polarity_ == Polarity::Negative) {
        // A positive reference or pin current is meant as its negative: shown
        // with its sign and used negated. On the system keyboard the store
        // takes the sign too, so that the field holds what it shows.
        for (int k : {4, 5}) {
            double& v = k == 4 ? in.vref : in.iadj;
            if (v > 0) {
                v = -v;
                // Not under the user's fingers: a text being typed stays as typed.
                ohm::TextField* f = textField(k);
                if (f && !f->isEditing() && !f->text().startsWith('-')) {
                    if (ohm::AppState::macMode()) {
                        writeField(k, {.text = "-" + f->text(), .value = v});
                    } else {
                        f->setText("-" + f->text());
                    }
                }
            }
        }
    }
    const auto o = AdjustableFormulas::outputs(in);
    show(0, o.vout);
    show(1, o.voutMin);
    show(2, o.voutMax);
    // The part the screen names (the one picked, else the one drawn) gives
    // no output past its datasheet's range: say so beside the inputs.
    const QString part = namedPart();
    const auto limit = AdjustableFormulas::maxOutput(part.toStdString());
    const double worst = std::max(std::fabs(o.vout), std::max(std::fabs(o.voutMin), std::fabs(o.voutMax)));
    setWarning(limit && worst > *limit
                   ? LangText{"The %1 gives at most %2 V at its output (datasheet); this divider asks for more.",
                              "Der %1 liefert laut Datenblatt höchstens %2 V am Ausgang; dieser Teiler verlangt mehr."}
                         .text()
                         .arg(part, QString::number(polarity_ == Polarity::Negative ? -*limit : *limit))
                   : QString());
    for (int k = 1; k <= 3; ++k) setRLabel(k - 1, QStringLiteral("R%1 = ").arg(k) + repeatText(k));
    showNearby(in.vref, in.iadj);
}

void AdjustableScreen::showNearby(double vref, double iadj) {
    if (!nearby_) return;
    AdjustableFormulas::Inputs in;
    in.r1 = value(1);
    in.r2 = value(2);
    in.r3 = value(3);
    in.vref = vref;
    in.iadj = iadj;
    in.method = method_;
    in.useR3 = useR3_;
    const auto pairs = AdjustableFormulas::nearbyPairs(in, fieldText(ohm::FieldKey::EVal1, 1).toStdString(),
                                                       fieldText(ohm::FieldKey::EVal1, 2).toStdString());
    const int pt = ohm::DeviceProfile::current().isPad() ? 13 : 11;
    const bool dark = ohm::AppState::useDarkMode();
    std::string from(1, char(pt));
    from += dark ? 'd' : 'l';
    from += ohm::AppState::isGerman() ? 'g' : 'e';
    const QString vout = QString::fromStdString(ohm::voltageLetter()) + "out";
    from += vout.at(0).toLatin1();
    if (pairs) from.append(reinterpret_cast<const char*>(pairs->data()), sizeof(*pairs));
    if (from == nearbyShownFrom_) return;
    nearbyShownFrom_ = std::move(from);
    QString body;
    if (pairs)
        for (const auto& p : *pairs) {
            // A pair without a finite output (R3 of 0 ohms, say) shows no number.
            const QString v = std::isfinite(p.vout)
                                  ? labelFor(Quantity::Voltage, p.vout, 2, 2)
                                  : QString::fromUtf8(kNoValue);
            body += QStringLiteral("R1: %1, R2: %2, %3: %4 \n").arg(ohms(p.r1), ohms(p.r2), vout, v);
        }
    const QString ink = dark ? "white" : "black";
    nearby_->setProperty("plainText", LangText{"Nearby results\n", "Ergebnisse in der Nähe\n"}.text() + body);
    nearby_->setText(QStringLiteral("<div style=\"color:%1; font-size:%2pt;\"><b>%3</b><br>%4</div>")
                         .arg(ink)
                         .arg(pt)
                         .arg(LangText{"Nearby results", "Ergebnisse in der Nähe"}.text().toHtmlEscaped(),
                              body.toHtmlEscaped().replace("\n", "<br>")));
}

void AdjustableScreen::zoom(const QImage& image) {
    ohm::PageKit::zoom(this, image);
}

OHM_SCREEN(Calc23ViewControllerSub3IPAD, 23, 3);
OHM_SCREEN(Calc23ViewControllerSub4IPAD, 23, 4);
