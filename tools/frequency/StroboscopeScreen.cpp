#include "tools/frequency/StroboscopeScreen.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "platform/ui/ButtonName.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Animations.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/PageKit.h"
#include "tools/frequency/formulas/FrequencyFormulas.h"
#include "tools/led/PwmWaveformView.h"
#include "core/values/Units.h"
#include "platform/ui/SharedIcons.h"

namespace Strobe = FrequencyFormulas::Strobe;

namespace {

Calc6ViewControllerSub7IPAD::TorchFactory& torchFactory() {
    static Calc6ViewControllerSub7IPAD::TorchFactory make;
    return make;
}
// Once per run: the alert for a missing torch, the notice about flashing light.
bool gFlashlightAlertShown = false;
bool gFlashNoticeShown = false;

// The button's face while the values are in range, and while they are not.
const char* switchPicture(bool enabled) { return enabled ? "C6S7_switch_off" : "C6S7_switch_disabled"; }

// The on-screen stand-in for the torch: a small area, bright while lit.
class ScreenLamp : public QWidget, public StrobeTorch {
public:
    explicit ScreenLamp(QWidget* parent) : QWidget(parent) {
        setObjectName("strobeLamp");
        setFixedSize(160, 90);
    }
    bool available() const override { return true; }
    void setOn(bool on) override {
        if (on == on_) return;
        on_ = on;
        repaint();  // at once: the phase is the light, not the next frame
    }
    bool isOn() const override { return on_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(120, 120, 120), 2));
        p.setBrush(on_ ? QColor(255, 250, 215) : QColor(28, 28, 30));
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 12, 12);
    }

private:
    bool on_ = false;
};

// The lamp's owner is the screen's widget tree; the torch pointer only
// switches it.
class LampHandle : public StrobeTorch {
public:
    explicit LampHandle(ScreenLamp* lamp) : lamp_(lamp) {}
    bool available() const override { return lamp_ != nullptr; }
    void setOn(bool on) override {
        if (lamp_) lamp_->setOn(on);
    }
    bool isOn() const override { return lamp_ && lamp_->isOn(); }

private:
    QPointer<ScreenLamp> lamp_;
};

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C6S7";
    s.heading = {"Flashlight Stroboscope", "Taschenlampe Stroboskop"};
    s.fields = {FieldDecl::component(KeyboardClass::Time, {"τ-on", "τ-ein"}, 1),
                FieldDecl::component(KeyboardClass::Time, {"τ-off", "τ-aus"}, 3)};
    // Slider positions 0 and 40 are 1.0 s (1-10) and 500 ms (100-1000) of the step list.
    s.example = {{.dVal = "1", .dUnit = "s", .rVal = 1.0, .rUnit = "s", .eVal1 = "0.1", .eVal2 = "1-10", .maxVal = 89,
                  .dF = 1, .rF = 1, .sndVal = 0},
                 {.dVal = "500", .dUnit = "ms", .rVal = 0.5, .rUnit = "ms", .eVal1 = "0.1", .eVal2 = "100-1000",
                  .maxVal = 89, .dF = 100, .rF = 0.001, .sndVal = 40}};
    return s;
}

double opacityOf(QWidget* w) {
    auto* e = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
    return e ? e->opacity() : 1.0;
}

}  // namespace

void Calc6ViewControllerSub7IPAD::setTorchFactory(TorchFactory make) { torchFactory() = std::move(make); }

Calc6ViewControllerSub7IPAD::Calc6ViewControllerSub7IPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {
    if (torchFactory()) torch_ = torchFactory()();
}

// Both faces of the button: the stored values decide which it opens with.
void Calc6ViewControllerSub7IPAD::decodePicturesAhead() const {
    CalculatorScreen::decodePicturesAhead();
    for (bool enabled : {true, false}) ohm::Resources::decodeAhead(switchPicture(enabled), {});
}

Calc6ViewControllerSub7IPAD::~Calc6ViewControllerSub7IPAD() {
    if (torch_) torch_->setOn(false);
}

void Calc6ViewControllerSub7IPAD::viewDidLoad() {
    timer01_ = makeTimer([this] { onTimerTick01(); });
    timer02_ = makeTimer([this] { onTimerTick02(); });
    for (auto* t : {timer01_, timer02_}) t->setMinimumInterval(1);
    CalculatorScreen::viewDidLoad();

    frequency_ = new ohm::MeasuredLabel(this);
    frequency_->setObjectName("frequencyLabel");
    duty_ = new ohm::MeasuredLabel(this);
    duty_->setObjectName("dutyCycleLabel");
    // Its lines laid out once: each frame of its fade paints it again.
    message_ = new ohm::WrapLabel(this);
    message_->setObjectName("outOfRangeTextView");
    // The limits as the formatter writes them (25.0 ms, not a rounded 0.03 s).
    const auto time = [](double s) { return QString::fromStdString(Quantities::label(Quantity::Time, s)); };
    message_->setText(Lang::text("Values out of range!\n\nτ-on and τ-off must be greater than %1 and smaller than %2",
                                 "Ungültiger Bereich!\n\nτ-ein und τ-aus müssen größer als %1 und kleiner als %2 sein")
                          .arg(time(Strobe::kShortest), time(Strobe::kLongest)));
    if (ohm::AppState::useDarkMode()) message_->setStyleSheet("color: red;");
    ohm::Animations::fade(message_, 0, 0, 0);
    pwm_ = new PwmWaveformView(this);
    pwm_->setObjectName("pwmView");
    pwm_->setMinimumHeight(200);
    button_ = new QPushButton(this);
    button_->setObjectName("onOffButton");
    ohm::nameButton(button_, ::Lang::text("On/Off", "Ein/Aus"));
    button_->setCheckable(true);
    button_->setFlat(true);
    button_->setIconSize(QSize(64, 64));
    connect(button_, &QPushButton::clicked, this, [this] { onOffButtonPressed(); });
    notice_ = new ohm::WrapLabel(Lang::text("This screen flashes light: the area beside the button blinks while the strobe runs. "
                                    "Flashing light can cause seizures in people with photosensitive epilepsy.",
                                    "Diese Seite blinkt: die Fläche neben dem Knopf leuchtet, solange das Stroboskop "
                                    "läuft. Blinkendes Licht kann bei Menschen mit fotosensitiver Epilepsie Anfälle "
                                    "auslösen."),
                         this);
    notice_->setObjectName("flashNotice");
    notice_->hide();

    auto* row = new QHBoxLayout;
    row->addWidget(button_);
    if (!torch_) {
        auto* lamp = new ScreenLamp(this);
        lamp_ = lamp;
        torch_ = std::make_unique<LampHandle>(lamp);
        row->addWidget(lamp);
    }
    row->addStretch(1);
    extraArea()->addWidget(frequency_);
    extraArea()->addWidget(duty_);
    extraArea()->addWidget(message_);
    extraArea()->addLayout(row);
    extraArea()->addWidget(notice_);
    extraArea()->addWidget(pwm_);
    checkFlashlight();
    // Standing as the page is built where its first appearance will show it,
    // so a page built ahead lays it out then, not at the tap.
    notice_->setVisible(lamp_ && available_ && !gFlashNoticeShown);
    doCalculation();
}

void Calc6ViewControllerSub7IPAD::checkFlashlight() {
    available_ = torch_ && torch_->available();
    button_->setChecked(false);
    button_->setEnabled(available_);
}

bool Calc6ViewControllerSub7IPAD::areValuesInRange() const { return Strobe::inRange(value(1), value(2)); }
bool Calc6ViewControllerSub7IPAD::isRunning() const {
    return (timer01_ && timer01_->isActive()) || (timer02_ && timer02_->isActive());
}

void Calc6ViewControllerSub7IPAD::setButtonImage(bool enabled) {
    // Every key asks for a look; a range crossed turns it, and each picture
    // is read from its file once.
    if (shownIcon_ == int(enabled)) return;
    shownIcon_ = int(enabled);
    auto& icon = icons_[size_t(enabled)];
    if (!icon) {
        const QImage img = ohm::Resources::image(switchPicture(enabled));
        icon = std::make_unique<QIcon>(img.isNull() ? QIcon() : ohm::SharedIcons::ofPicture(img));
    }
    // Both pictures are of a size: a key crossing the range lays nothing out.
    ohm::PageKit::setIconInPlace(button_, *icon);
    if (icon->isNull()) ohm::PageKit::setTextInPlace(button_, Lang::text("On / Off", "Ein / Aus"));
}

void Calc6ViewControllerSub7IPAD::turnTorchOn(bool on) {
    if (torch_ && torch_->available()) torch_->setOn(on);
}

void Calc6ViewControllerSub7IPAD::stopStrobe() {
    if (timer01_) timer01_->stop();
    if (timer02_) timer02_->stop();
    turnTorchOn(false);
}

void Calc6ViewControllerSub7IPAD::doCalculation() {
    if (!button_) return;  // the template computes once before the screen's own widgets exist
    const double on = value(1), off = value(2);
    if (available_ && Strobe::inRange(on, off)) {
        outOfRangeAnimation(true);
        setButtonImage(true);
    } else {
        // Out of range: the strobe stops and stays stopped.
        outOfRangeAnimation(false);
        button_->setChecked(false);
        setButtonImage(false);
        stopStrobe();
    }
    const double f = Strobe::frequency(on, off), d = Strobe::dutyCycle(on, off);
    const QString name = Lang::text("Frequency", "Frequenz");
    const auto show = ohm::PageKit::setTextKeepingRoom;
    if (std::isnan(f)) {
        show(frequency_, name + " = –");
        show(duty_, Lang::text("Duty Cycle", "Tastgrad") + QString::fromUtf8(": –"));
    } else {
        show(frequency_, name + " = " + QString::fromStdString(Quantities::label(Quantity::Frequency, f)));
        show(duty_, Lang::text("Duty Cycle", "Tastgrad") + QString::asprintf(": %.3f (%.1f%%)", d, 100 * d));
    }
    updatePWM();
}

void Calc6ViewControllerSub7IPAD::updatePWM() {
    if (!pwm_) return;
    pwm_->setFrequency(0.05);
    pwm_->setAmplitude(80);
    pwm_->setDutycycle(Strobe::pwmParameter(Strobe::dutyCycle(value(1), value(2))));
}

// A new request turns the fade towards the latest look from wherever it
// stands, so a time corrected quickly never leaves the message up.
void Calc6ViewControllerSub7IPAD::outOfRangeAnimation(bool usable) {
    if (lookSet_ && usable == usableLook_) return;
    const bool first = !lookSet_;
    lookSet_ = true;
    usableLook_ = usable;
    const double seconds = first ? 0.0 : 0.5;
    ohm::Animations::fade(message_, opacityOf(message_), usable ? 0 : 1, seconds);
    ohm::Animations::fade(frequency_, opacityOf(frequency_), usable ? 1 : 0, seconds);
    ohm::Animations::fade(duty_, opacityOf(duty_), usable ? 1 : 0, seconds);
}

void Calc6ViewControllerSub7IPAD::onOffButtonPressed() {
    const bool selected = button_->isChecked();
    if (selected && available_ && areValuesInRange()) {
        // Dark for the whole τ-off first.
        timer02_->stop();
        timer01_->start(value(2), false);
    } else if (selected) {
        button_->setChecked(false);
        outOfRangeAnimation(false);
    } else {
        stopStrobe();
    }
}

void Calc6ViewControllerSub7IPAD::onTimerTick01() {
    turnTorchOn(true);
    timer02_->start(Strobe::onInterval(value(1)), false);
}

void Calc6ViewControllerSub7IPAD::onTimerTick02() {
    turnTorchOn(false);
    timer01_->start(Strobe::offInterval(value(2)), false);
}

void Calc6ViewControllerSub7IPAD::viewDidAppear(bool animated) {
    CalculatorScreen::viewDidAppear(animated);
    if (pwm_) pwm_->show();
    if (!available_) {
        const QString title = Lang::text("Flashlight not available!", "Taschenlampe nicht verfügbar!");
        const QString text = Lang::text("Your device does not have a flashlight (LED flash) or it is currently not available.",
                                        "Ihr Gerät hat keine Taschenlampe (LED-Blitzlicht) oder es ist im Moment nicht "
                                        "verfügbar.");
        if (!gFlashlightAlertShown) {
            gFlashlightAlertShown = true;
            auto* alert = new ohm::Alert(title, text, this);
            alert->addButton("OK");
            alert->present();
        }
        message_->setText(title + "\n\n" + text);
        outOfRangeAnimation(false);
        return;
    }
    if (!lamp_) return;
    notice_->setVisible(!gFlashNoticeShown);
    gFlashNoticeShown = true;
}

void Calc6ViewControllerSub7IPAD::viewWillDisappear(bool animated) {
    CalculatorScreen::viewWillDisappear(animated);
    // Leaving always darkens the lamp; the button no longer claims a running strobe.
    stopStrobe();
    if (button_) button_->setChecked(false);
    // The wave's glide ends with its view hidden; it shows again on the next visit.
    if (pwm_) pwm_->hide();
}

OHM_SCREEN(Calc6ViewControllerSub7IPAD, 6, 7);
