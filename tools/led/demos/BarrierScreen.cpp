#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <cmath>

#include "platform/ui/ButtonName.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Lang.h"
#include "platform/store/Settings.h"
#include "platform/ui/Animations.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/Switch.h"
#include "tools/led/demos/BarrierView.h"
#include "tools/led/demos/LedCalcScreens.h"
#include "tools/led/demos/LedDemoKit.h"
#include "tools/led/demos/formulas/LedDemoFormulas.h"
#include "tools/led/demos/formulas/LedDemoPictures.h"

namespace P = LedDemoPictures;
using namespace LedDemoFormulas;

namespace LedDemo {

BarrierView::BarrierView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    anim_ = new QVariantAnimation(this);
    anim_->setEasingCurve(QEasingCurve::Linear);
    connect(anim_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        scale_ = v.toDouble();
        update();
    });
}

void BarrierView::scaleTo(double to, double seconds) {
    target_ = to;
    anim_->stop();
    if (seconds <= 0) {
        scale_ = to;
        update();
        return;
    }
    anim_->setDuration(ohm::Animations::clampInterval(seconds));
    anim_->setStartValue(scale_);
    anim_->setEndValue(to);
    anim_->start();
}

void BarrierView::setColour(const QColor& c) {
    colour_ = c;
    update();
}

void BarrierView::paintEvent(QPaintEvent*) {
    if (scale_ <= 0) return;
    QPainter p(this);
    const QSizeF s(width() * scale_, height() * scale_);
    p.fillRect(QRectF(QPointF(width() / 2.0 - s.width() / 2, height() / 2.0 - s.height() / 2), s), colour_);
}

}  // namespace LedDemo

namespace {

// The IR LED's switch and the barrier's.
constexpr ohm::schema::ScreenBool kSwitch{{"SwitchState"}};
constexpr ohm::schema::ScreenBool kBarrier{{"BarrierSwitchState"}};
QString letter() { return QString::fromStdString(ohm::voltageLetter()); }
std::string symbol(const char* rest) { return ohm::voltageSymbol(rest); }

FieldDecl resistor(int k) {
    FieldDecl f = FieldDecl::component(KeyboardClass::ResistorWithTolerance, "R<sub>" + std::to_string(k) + "</sub>", 0);
    f.unitTag = k;      // 1, 2
    f.eTag = k + 2;     // 3, 4
    f.tTag = k + 4;     // 5, 6
    f.tolerance = true;
    return f;
}

ExampleDecl kilohms47() {
    return {.dVal = "47", .dUnit = "kΩ", .rVal = 47000, .rUnit = "kΩ", .eVal2 = "10-100", .dF = 10, .rF = 1000, .sndVal = 8};
}

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C10S8";
    s.heading = {"Infrared Light Barrier", "Infrarot Lichtschranke"};
    s.fields = {resistor(1), resistor(2),
                FieldDecl::generic(symbol("CE (sat)"), {" ", " ", "µV", "mV", "V", "kV", " ", " ", " "}, "V", 7)};
    s.example = {kilohms47(), kilohms47(),
                 {.dVal = "0.4", .dUnit = "V", .rVal = 0.4, .rUnit = "V", .rF = 1, .sndVal = std::nullopt}};
    // Label 0: the IR LED's state beside it.
    s.pictures = {{.name = "Calc10_sub08_pic01", .resistors = true, .voltageLetter = true, .schematic = true,
                   .labels = {{0, 60 / P::kBarrierW, 300 / P::kBarrierH}}},
                  {.name = "Calc10_sub08_pic02", .voltageLetter = true}};
    return s;
}

QString line(const char* sub, double v) {
    // No divider ratio, no reference: a dash, never "nan".
    const QString value = std::isfinite(v) ? labelFor(Quantity::Voltage, v, 2, 2, "") : QStringLiteral("–");
    return QStringLiteral("%1<sub>%2</sub> = %3").arg(letter(), sub, value);
}

}  // namespace

Calc10ViewControllerSub8IPAD::Calc10ViewControllerSub8IPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {}

QWidget* Calc10ViewControllerSub8IPAD::barrierSwitch() const { return barrierSwitch_; }

void Calc10ViewControllerSub8IPAD::viewDidLoad() {
    if (!visitedBefore()) keys().set(kBarrier, false);
    CalculatorScreen::viewDidLoad();
    // Over the circuit: the IR LED's switch (two pictures cross-fading, a
    // button to tap), the barrier and the indicator LED.
    const QLabel* pic = nullptr;
    if (auto* l = rLabel(0)) pic = qobject_cast<QLabel*>(l->parentWidget());
    const double scale = pic ? pic->width() / P::kBarrierW : 1.0;
    auto over = [&](QWidget* w, P::Pt at, double width, double height) {
        w->setFixedSize(std::max(1, int(std::lround(width * scale))), std::max(1, int(std::lround(height * scale))));
        addOverPicture(0, w, at.x / P::kBarrierW, at.y / P::kBarrierH);
    };
    auto switchPicture = [&](bool on, const char* name) {
        auto* l = new QLabel;
        l->setObjectName(name);
        l->setScaledContents(true);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setPixmap(QPixmap::fromImage(LedDemo::switchImage(on)));
        over(l, P::kBarrierSwitch, 56, 31);
        return l;
    };
    // The switch is drawn upright in the circuit: closed green, open red.
    closed_ = switchPicture(true, "switchClosed");
    opened_ = switchPicture(false, "switchOpened");
    switchButton_ = new QPushButton;
    switchButton_->setObjectName("switchButton");
    ohm::nameButton(switchButton_, ::Lang::text("Switch", "Schalter"));
    switchButton_->setFlat(true);
    switchButton_->setFocusPolicy(Qt::NoFocus);
    switchButton_->setCursor(Qt::PointingHandCursor);
    switchButton_->setStyleSheet("QPushButton { background: transparent; border: none; }");
    over(switchButton_, P::kBarrierSwitch, 64, 52);
    connect(switchButton_, &QPushButton::clicked, this, [this] { doSwitchAction(); });
    barrier_ = new LedDemo::BarrierView;
    barrier_->setObjectName("barrierView");
    barrier_->setColour(ohm::AppState::useDarkMode() ? Qt::white : Qt::black);
    const P::Box b = P::kBarrierBeam;
    over(barrier_, {b.x + b.w / 2, b.y + b.h / 2}, b.w, b.h);
    led_ = new QLabel;
    led_->setObjectName("led01");
    led_->setScaledContents(true);
    led_->setAttribute(Qt::WA_TransparentForMouseEvents);
    over(led_, P::kBarrierLed, 30, 30);
    for (QLabel* l : {closed_, opened_}) ohm::Animations::fade(l, 0, 0, 0);

    if (QVBoxLayout* area = extraArea()) {
        vref_ = new ohm::MeasuredLabel;
        vref_->setObjectName("vrefLabel");
        vce_ = new ohm::MeasuredLabel;
        vce_->setObjectName("vceResultLabel");
        area->addWidget(vref_);
        area->addWidget(vce_);
        auto* row = new QHBoxLayout;
        auto* caption = new QLabel(Lang::text("simulate barrier", "Barriere simulieren"));
        caption->setObjectName("simulBarrierLabel");
        auto* sw = new ohm::Switch;
        sw->setObjectName("barrierSwitch");
        ohm::Switch::Look look;
        const auto a = ohm::AppState::accentColour;
        look.onTint = ohm::AppState::useDarkMode() ? QColor::fromRgbF(a.r, a.g, a.b) : QColor(0, 122, 255);
        sw->setLook(look);
        sw->setOn(barrierState_);
        connect(sw, &ohm::Switch::valueChanged, this, [this](bool on) { doBarrierSwitchAction(on); });
        barrierSwitch_ = sw;
        row->addWidget(caption);
        row->addWidget(sw);
        row->addStretch(1);
        area->addLayout(row);
    }
    doCalculation();
    doSwitchAnimation();
    doBarrierSwitchAnimation();
}

void Calc10ViewControllerSub8IPAD::loadScreenKeys() {
    switchState_ = keys().get(kSwitch);
    barrierState_ = keys().get(kBarrier);
    // A loaded calculation shows both states, with their animations.
    if (!led_) return;
    doSwitchAnimation();
    if (auto* sw = qobject_cast<ohm::Switch*>(barrierSwitch_)) sw->setOn(barrierState_);
    doBarrierSwitchAnimation();
}

void Calc10ViewControllerSub8IPAD::exampleButtonPressed() {
    keys().set(kSwitch, true);
    CalculatorScreen::exampleButtonPressed();
}

void Calc10ViewControllerSub8IPAD::doSwitchAction() {
    switchState_ = !switchState_;
    keys().set(kSwitch, switchState_);
    doSwitchAnimation();
    doCalculation();
}

void Calc10ViewControllerSub8IPAD::doSwitchAnimation() {
    setRLabel(0, QStringLiteral("IR LED = %1").arg(switchState_ ? Lang::text("ON", "EIN") : Lang::text("OFF", "AUS")));
    if (!closed_ || !opened_) return;
    // The picture of the new state fades in over the other one.
    QLabel* in = switchState_ ? closed_ : opened_;
    QLabel* out = switchState_ ? opened_ : closed_;
    auto* outEffect = qobject_cast<QGraphicsOpacityEffect*>(out->graphicsEffect());
    ohm::Animations::fade(in, 0, 1, 0.5);
    ohm::Animations::fade(out, outEffect ? outEffect->opacity() : 1.0, 0, 0.5);
}

void Calc10ViewControllerSub8IPAD::doBarrierSwitchAction(bool on) {
    barrierState_ = on;
    keys().set(kBarrier, on);
    doBarrierSwitchAnimation();
    doCalculation();
}

void Calc10ViewControllerSub8IPAD::doBarrierSwitchAnimation() {
    if (barrier_) barrier_->scaleTo(barrierState_ ? 1.0 : 0.0, 0.4);
}

void Calc10ViewControllerSub8IPAD::doCalculation() {
    if (!vref_) return;
    const Barrier b = lightBarrier(value(1), value(2), value(3), switchState_, barrierState_);
    // The lines span the page: a new width of a voltage, on most keys, laid
    // the page out again for nothing. They keep the room they have taken.
    ohm::PageKit::setTextKeepingRoom(vref_, line("REF", b.vref));
    ohm::PageKit::setTextKeepingRoom(vce_, line("CE", b.vce));
    LedDemo::showLED(led_, b.ledOn);
}

OHM_SCREEN(Calc10ViewControllerSub8IPAD, 10, 8);
