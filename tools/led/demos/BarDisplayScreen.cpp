#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/services/ScreenFactory.h"
#include "platform/ui/ButtonName.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Lang.h"
#include "platform/store/Settings.h"
#include "platform/ui/Slider.h"
#include "tools/led/demos/LedDemoScreens.h"
#include "tools/led/demos/formulas/LedDemoFormulas.h"
#include "core/values/Units.h"

namespace P = LedDemoPictures;
using namespace LedDemo;
using namespace LedDemoFormulas;

namespace {
// The input voltage and bar (true) or dot mode.
constexpr ohm::schema::RealKey kVsig{"C10S13SliderValue", 0, true};
constexpr ohm::schema::BoolKey kMode{"C10S13SwitchState"};
constexpr ohm::schema::TextKey kFirstTime{"C10S13TF_FirstTime", ""};
const char* kLit = "QWidget { background: rgb(255, 0, 0); border-radius: 2px; }";
const char* kDark = "QWidget { background: rgb(216, 219, 229); border-radius: 2px; }";
}  // namespace

Calc10ViewControllerSub13IPAD::Calc10ViewControllerSub13IPAD(QWidget* parent) : DemoPage(parent) {}

namespace {
constexpr PictureName kCircuit{"Calc10_sub13_pic01", true}, kModes{"Calc10_sub13_pic02"};
}  // namespace

void Calc10ViewControllerSub13IPAD::decodePicturesAhead() const {
    for (const PictureName& p : {kCircuit, kModes}) pictureAhead(p);
    ledAhead();
    switchAhead();
}

void Calc10ViewControllerSub13IPAD::viewDidLoad() {
    buildPage(Lang::text("Bar LED Display", "Bar LED Anzeige"));
    const Picture circuit = addPicture(body(), kCircuit.name, P::kBarW, P::kBarH, kCircuit.resistors, kCircuit.letter, true);
    vSig_ = new QLabel;
    vSig_->setObjectName("vSigLabel");
    mode_ = new QLabel;
    mode_->setObjectName("modeLabel");
    slider_ = new ohm::Slider;
    slider_->setObjectName("slider");
    slider_->setMinimumValue(0);
    slider_->setMaximumValue(kVsigMax);
    slider_->setMaximumWidth(int(P::kBarW * circuit.scale));
    switch_ = new QPushButton;
    switch_->setObjectName("switchButton");
    ohm::nameButton(switch_, ::Lang::text("Switch", "Schalter"));
    switch_->setFlat(true);
    switch_->setFocusPolicy(Qt::NoFocus);
    switch_->setCursor(Qt::PointingHandCursor);
    switch_->setFixedSize(84, 48);
    switch_->setIconSize(QSize(80, 44));
    switch_->setStyleSheet("QPushButton { background: transparent; border: none; }");
    body()->addWidget(vSig_);
    body()->addWidget(slider_);
    body()->addWidget(mode_);
    body()->addWidget(switch_);
    addPicture(body(), kModes.name, P::kBarModeW, P::kBarModeH, kModes.resistors, kModes.letter, false);
    body()->addStretch(1);
    // The panel behind the LEDs, then the LED views over the LED symbols, tag = position.
    auto* panel = new QWidget;
    panel->setObjectName("ledBackView");
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    panel->setStyleSheet(ohm::AppState::useDarkMode() ? "QWidget { background: rgb(60, 60, 64); border-radius: 5px; }"
                                                      : "QWidget { background: rgb(236, 236, 240); border-radius: 5px; }");
    place(circuit, panel, {P::kBarLedX0 + P::kBarLedStep * 4.5, P::kBarLedY}, P::kBarLedStep * 10 + 4, P::kBarLedH + 10);
    for (int i = 0; i < kBarLEDs; ++i) {
        auto* led = new QWidget;
        led->setObjectName(QStringLiteral("ledView%1").arg(i));
        led->setAttribute(Qt::WA_StyledBackground);
        led->setAttribute(Qt::WA_TransparentForMouseEvents);
        place(circuit, led, {P::kBarLedX0 + P::kBarLedStep * i, P::kBarLedY}, P::kBarLedW, P::kBarLedH);
        leds_[i] = led;
    }

    if (!ohm::settings().has(kFirstTime)) {
        ohm::settings().set(kFirstTime, "NO");
        ohm::settings().set(kMode, true);
    }
    // A stored voltage outside the slider's range (or none) starts within it.
    slider_->setValue(clampVsig(float(ohm::settings().get(kVsig))));
    switch_->setProperty("selected", ohm::settings().get(kMode));
    connect(slider_, &ohm::Slider::valueChanged, this, [this](double v) { sliderValueChanged(v); });
    connect(switch_, &QPushButton::clicked, this, [this] { SwitchButtonTouchUpInside(); });
    updateLEDs();
    manuallySetSwitchButton();
}

bool Calc10ViewControllerSub13IPAD::ledLit(int tag) const {
    return tag >= 0 && tag < kBarLEDs && leds_[tag]->property("lit").toBool();
}

void Calc10ViewControllerSub13IPAD::sliderValueChanged(double v) {
    ohm::settings().set(kVsig, float(v));
    updateLEDs();
}

void Calc10ViewControllerSub13IPAD::SwitchButtonTouchUpInside() {
    const bool bar = !switch_->property("selected").toBool();
    switch_->setProperty("selected", bar);
    ohm::settings().set(kMode, bar);
    manuallySetSwitchButton();
    updateLEDs();
}

void Calc10ViewControllerSub13IPAD::updateLEDs() {
    const bool bar = switch_->property("selected").toBool();
    const float vsig = float(slider_->value());
    const auto lit = barLEDs(vsig, bar);
    for (int i = 0; i < kBarLEDs; ++i) {
        leds_[i]->setProperty("lit", lit[size_t(i)]);
        leds_[i]->setStyleSheet(lit[size_t(i)] ? kLit : kDark);
    }
    mode_->setText(bar ? Lang::text("Bar Mode", "Balkenmodus") : Lang::text("Dot Mode", "Punktmodus"));
    vSig_->setText("VSIG = " + QString::fromStdString(Quantities::label(Quantity::Voltage, double(clampVsig(vsig)))));
}

void Calc10ViewControllerSub13IPAD::manuallySetSwitchButton() { showSwitch(switch_, switch_->property("selected").toBool()); }

OHM_SCREEN(Calc10ViewControllerSub13IPAD, 10, 13);
