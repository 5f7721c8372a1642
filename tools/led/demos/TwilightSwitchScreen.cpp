#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/services/ScreenFactory.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/ui/Animations.h"
#include "tools/led/demos/LedDemoScreens.h"

namespace P = LedDemoPictures;
using namespace LedDemo;

namespace {
constexpr PictureName kLight{"Calc10_sub11_pic01", true, true}, kDark{"Calc10_sub11_pic02", true, true};
constexpr const char* kFlashlightOn = "Calc10_sub11_pic03";
constexpr const char* kFlashlightOff = "Calc10_sub11_pic04";

void showFlashlight(QLabel* l, bool on) {
    if (!l) return;
    static const QImage onImage = ohm::Resources::image(kFlashlightOn);
    static const QImage offImage = ohm::Resources::image(kFlashlightOff);
    l->setPixmap(QPixmap::fromImage(on ? onImage : offImage));
    l->setProperty("on", on);
}
}  // namespace

Calc10ViewControllerSub11IPAD::Calc10ViewControllerSub11IPAD(QWidget* parent) : DemoPage(parent) {
    // Owned by the screen: it dies with it and stops when it leaves.
    fadeTimer_ = new ohm::ScreenTimer(this, [this] { animateFlashlightText(); });
}

// Both sensors' circuits, the LEDs and the flashlight on and off (decoded together).
void Calc10ViewControllerSub11IPAD::decodePicturesAhead() const {
    for (const PictureName& p : {kLight, kDark}) pictureAhead(p);
    ledAhead();
    for (const char* name : {kFlashlightOn, kFlashlightOff}) ohm::Resources::decodeAhead(QString::fromLatin1(name), {});
}

void Calc10ViewControllerSub11IPAD::viewDidLoad() {
    buildPage(Lang::text("Twilight Switch", "Dämmerungsschalter"));
    const bool phone = ohm::DeviceProfile::current().isPhone();
    info_ = new QLabel(Lang::text("Tap a flashlight to switch it on or off.",
                                  "Tippe auf eine Taschenlampe, um sie ein- oder auszuschalten."));
    info_->setObjectName("flashlightInfoText");
    info_->setWordWrap(true);
    body()->addWidget(info_);
    QBoxLayout* row = phone ? static_cast<QBoxLayout*>(new QVBoxLayout) : new QHBoxLayout;
    body()->addLayout(row);
    const double room = pictureRoom(phone ? 1 : 2);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    row->addLayout(left);
    row->addLayout(right);
    addSubHeading(left, Lang::text("Light Sensor", "Helligkeitssensor"));
    addSubHeading(right, Lang::text("Darkness Sensor", "Dunkelsensor"));
    const Picture light = addPicture(left, kLight.name, P::kTwilightW, P::kTwilightH, kLight.resistors, kLight.letter, true, false, room);
    const Picture dark = addPicture(right, kDark.name, P::kTwilightW, P::kTwilightH, kDark.resistors, kDark.letter, true, false, room);
    dark.label->setProperty("tag", 101);
    left->addStretch(1);
    right->addStretch(1);
    body()->addStretch(1);

    constexpr ohm::schema::TextKey kFirstTime{"C10S11TF_FirstTime", ""};
    if (!ohm::settings().has(kFirstTime)) ohm::settings().set(kFirstTime, "NO");

    led01_ = addLED(light, P::kTwilightLed);
    led01_->setObjectName("led01");
    led02_ = addLED(dark, P::kTwilightLed);
    led02_->setObjectName("led02");
    auto flashlight = [&](const Picture& pic, P::Pt at, const char* name, const char* buttonName) {
        auto* l = new QLabel;
        l->setObjectName(name);
        l->setScaledContents(true);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        place(pic, l, at, P::kFlashlightW, P::kFlashlightH);
        auto* b = new QPushButton;
        b->setObjectName(buttonName);
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus);
        b->setStyleSheet("QPushButton { background: transparent; border: none; }");
        place(pic, b, at, P::kFlashlightW + 8, P::kFlashlightH + 8);
        return std::pair{l, b};
    };
    std::tie(flash01_, button01_) = flashlight(light, P::kTwilightLightFlash, "flashlight01", "button01");
    std::tie(flash02_, button02_) = flashlight(dark, P::kTwilightDarkFlash, "flashlight02", "button02");
    connect(button01_, &QPushButton::clicked, this, [this] { Button01TouchUpInside(); });
    connect(button02_, &QPushButton::clicked, this, [this] { Button02TouchUpInside(); });
    updateStates();
}

void Calc10ViewControllerSub11IPAD::Button01TouchUpInside() {
    toggle01_ = toggle01_ == 1 ? 0 : 1;
    updateStates();
}

void Calc10ViewControllerSub11IPAD::Button02TouchUpInside() {
    toggle02_ = toggle02_ == 1 ? 0 : 1;
    updateStates();
}

void Calc10ViewControllerSub11IPAD::updateStates() {
    const bool on1 = toggle01_ == 1, on2 = toggle02_ == 1;
    showFlashlight(flash01_, on1);
    showLED(led01_, on1);   // light sensor: lit in the light
    showFlashlight(flash02_, on2);
    showLED(led02_, !on2);  // darkness sensor: lit in the dark
}

void Calc10ViewControllerSub11IPAD::animateFlashlightText() { ohm::Animations::fade(info_, 1, 0, 1.0); }

// The host keeps the page between visits: each visit starts as a new load,
// with the information shown again and its fade scheduled anew.
void Calc10ViewControllerSub11IPAD::viewWillAppear(bool animated) {
    DemoPage::viewWillAppear(animated);
    toggle01_ = 1;
    toggle02_ = 0;
    updateStates();
    ohm::Animations::fade(info_, 1, 1, 0);
    fadeTimer_->start(5.0, false);
}

void Calc10ViewControllerSub11IPAD::viewWillDisappear(bool animated) {
    DemoPage::viewWillDisappear(animated);
    fadeTimer_->stop();
}

void Calc10ViewControllerSub11IPAD::hideEvent(QHideEvent* e) {
    DemoPage::hideEvent(e);
    fadeTimer_->stop();
}

OHM_SCREEN(Calc10ViewControllerSub11IPAD, 10, 11);
