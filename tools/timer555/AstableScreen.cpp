#include "tools/timer555/AstableScreen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

#include "core/keyboards/InvertImage.h"
#include "platform/ui/FitPicture.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/ui/Switch.h"
#include "tools/timer555/Timer555Led.h"
#include "tools/timer555/formulas/Timer555Formulas.h"
#include "platform/store/Settings.h"

namespace {

constexpr double kW = 500, kH = 350;

FieldDecl field(KeyboardClass k, const char* caption, int unitTag, int eTag) {
    FieldDecl f = FieldDecl::component(k, caption, 0);
    f.unitTag = unitTag;
    f.eTag = eTag;
    f.tolerance = true;  // no tolerance page, but the example copies the preferred one
    return f;
}

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C4S3";
    s.heading = {"Astable Operation", "Astabile Kippstufe"};
    s.fields = {field(KeyboardClass::Resistor, "R<sub>1</sub>", 1, 2), field(KeyboardClass::Resistor, "R<sub>2</sub>", 3, 4),
                field(KeyboardClass::Capacitor, "C", 5, 6)};
    s.results = {{Quantity::Time, {"LED1 (ON)", "LED1 (EIN)"}},
                 {Quantity::Time, {"LED2 (ON)", "LED2 (EIN)"}},
                 // The frequency before the duty cycle: its unit key is "C4S3US_2"
                 // and the template numbers unit keys by result.
                 {Quantity::Frequency, {"Frequency", "Frequenz"}},
                 {Quantity::None, {"Duty Cycle", "Tastgrad"}, false, {"%", "%"}}};
    s.example = {{.dVal = "82", .dUnit = "kΩ", .rVal = 82000, .rUnit = "kΩ", .eVal2 = "10-100", .dF = 10, .rF = 1000, .sndVal = 11},
                 {.dVal = "10", .dUnit = "kΩ", .rVal = 10000, .rUnit = "kΩ", .eVal2 = "10-100", .dF = 10, .rF = 1000, .sndVal = 0},
                 {.dVal = "10", .dUnit = "µF", .rVal = 1e-5, .rUnit = "µF", .eVal2 = "10-100", .dF = 10, .rF = 1e-6, .sndVal = 0}};
    s.pictures = {{.name = "Calc4_sub03_pic01", .resistors = true, .schematic = true,
                   .labels = {{0, 225 / kW, 60 / kH}, {1, 225 / kW, 133 / kH}, {2, 225 / kW, 290 / kH}}}};
    return s;
}

QImage pictureImage(const char* name) {
    QImage img = ohm::Resources::image(name);
    if (!img.isNull() && ohm::AppState::useDarkMode()) img = InvertImage::inverseColor(img);
    return img;
}

QPixmap picture(const char* name) { return QPixmap::fromImage(pictureImage(name)); }

// The diode over the circuit and the two formulas, without and with it.
constexpr const char* kDiode = "Calc4_sub03_pic04";
constexpr const char* kFormula = "Calc4_sub03_pic02";
constexpr const char* kDiodeFormula = "Calc4_sub03_pic03";

}  // namespace

void Calc4ViewControllerSub3IPAD::decodePicturesAhead() const {
    CalculatorScreen::decodePicturesAhead();
    for (const char* name : {kDiode, kFormula, kDiodeFormula}) ohm::Resources::decodeAhead(name, {});
    Timer555Led::decodeAhead();
}

Calc4ViewControllerSub3IPAD::Calc4ViewControllerSub3IPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {
    // Dark for tH, then lit for tL; the end of tL recomputes and starts anew.
    timer01_ = makeTimer([this] {
        timer02_->start(timing02_, false);
        setLED(true);
    });
    timer02_ = makeTimer([this] {
        setLED(false);
        doCalculation();
    });
}

void Calc4ViewControllerSub3IPAD::viewDidLoad() {
    CalculatorScreen::viewDidLoad();
    // Absent or anything but "OFF" is on; the effective state is written back.
    diode_ = ohm::settings().get(ohm::Key::Calc4Sub3DiodeSwitch) != "OFF";
    ohm::settings().set(ohm::Key::Calc4Sub3DiodeSwitch, diode_ ? "ON" : "OFF");

    led_ = Timer555Led::make("led1View");
    addOverPicture(0, led_, 480 / kW, 100 / kH);  // beside LED1

    // The diode is a layer the size of the circuit.
    diodeView_ = new QLabel;
    diodeView_->setObjectName("diodeView");
    diodeView_->setAttribute(Qt::WA_TransparentForMouseEvents);
    diodeView_->setScaledContents(true);
    diodeView_->setPixmap(picture(kDiode));
    addOverPicture(0, diodeView_, 0.5, 0.5);
    if (QWidget* pic = diodeView_->parentWidget()) {
        diodeView_->setFixedSize(pic->size());
        diodeView_->move(0, 0);
        // Shrinks with the circuit on a narrow page.
        diodeView_->setProperty("fw", 1.0);
    }

    if (QVBoxLayout* area = extraArea()) {
        auto* row = new QHBoxLayout;
        auto* caption = new QLabel(LangText{"Diode Enabled:", "Diode Aktiv:"}.text());
        caption->setObjectName("diodeLabel");
        switch_ = new ohm::Switch;
        switch_->setObjectName("diodeSwitch");
        switch_->setOn(diode_);
        connect(switch_, &ohm::Switch::valueChanged, this, [this](bool on) { diodeSwitchChanged(on); });
        row->addWidget(caption);
        row->addWidget(switch_);
        row->addStretch();
        area->addLayout(row);
        formula_ = new ohm::FitPicture;  // shrinks to a narrow page
        formula_->setObjectName("formulaView");
        area->addWidget(formula_);
    }
    showDiode();
    setLED(false);
    doCalculation();
}

void Calc4ViewControllerSub3IPAD::diodeSwitchChanged(bool on) {
    diode_ = on;
    ohm::settings().set(ohm::Key::Calc4Sub3DiodeSwitch, on ? "ON" : "OFF");
    showDiode();
    doCalculation();
}

void Calc4ViewControllerSub3IPAD::showDiode() {
    if (diodeView_) diodeView_->setVisible(diode_);
    if (formula_) formula_->setImage(pictureImage(diode_ ? kDiodeFormula : kFormula));
}

void Calc4ViewControllerSub3IPAD::doCalculation() {
    const auto a = Timer555Formulas::astable(value(1), value(2), value(3), diode_);
    timing01_ = a.tHigh;
    timing02_ = a.tLow;
    // The times are products: any "∞" is beyond doubles; the frequency has
    // no bound only with no R·C at all.
    setResult(0, Domain::finiteOrBeyond(a.tLow));
    setResult(1, Domain::finiteOrBeyond(a.tHigh));
    setResult(2, Domain::finiteOrBeyond(a.frequency, a.tHigh == 0 && a.tLow == 0));
    if (std::isnan(a.frequency)) setResultText(2, QString());
    if (std::isnan(a.dutyPercent)) setResultText(3, QString());
    else setResult(3, a.dutyPercent);
    for (int k = 1; k <= 3; ++k) setRLabel(k - 1, repeatText(k));
    restartChain();
}

void Calc4ViewControllerSub3IPAD::restartChain() {
    // Only a screen on display runs its clock; the appearance starts it.
    if (!isOnDisplay()) return;
    timer02_->stop();
    // Every wait is at least a frame (the timer clamps), so C = 0 cannot spin.
    timer01_->start(timing01_, false);
}

void Calc4ViewControllerSub3IPAD::setLED(bool on) {
    ledLit_ = on;
    Timer555Led::show(led_, on);
}

// The host keeps the screen in its slot: the clock starts again on every
// appearance instead of standing still until an input changes.
void Calc4ViewControllerSub3IPAD::viewDidAppear(bool animated) {
    CalculatorScreen::viewDidAppear(animated);
    setLED(false);
    restartChain();
}

void Calc4ViewControllerSub3IPAD::viewWillDisappear(bool animated) {
    CalculatorScreen::viewWillDisappear(animated);
    timer01_->stop();
    timer02_->stop();
}

void Calc4ViewControllerSub3IPAD::hideEvent(QHideEvent* e) {
    CalculatorScreen::hideEvent(e);
    timer01_->stop();
    timer02_->stop();
}

OHM_SCREEN(Calc4ViewControllerSub3IPAD, 4, 3);
