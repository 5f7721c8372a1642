#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/services/ScreenFactory.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/store/Settings.h"
#include "tools/led/demos/LedDemoScreens.h"

namespace P = LedDemoPictures;
using namespace LedDemo;

namespace {
constexpr PictureName kResistive{"Calc10_sub09_pic01", true, true}, kCapacitive{"Calc10_sub09_pic02", true};
}  // namespace

Calc10ViewControllerSub9IPAD::Calc10ViewControllerSub9IPAD(QWidget* parent) : DemoPage(parent) {}

void Calc10ViewControllerSub9IPAD::decodePicturesAhead() const {
    for (const PictureName& p : {kResistive, kCapacitive}) pictureAhead(p);
    ledAhead();
}

void Calc10ViewControllerSub9IPAD::viewDidLoad() {
    buildPage(Lang::text("Touch Sensor", "Berührungssensor"));
    const bool phone = ohm::DeviceProfile::current().isPhone();
    QBoxLayout* row = phone ? static_cast<QBoxLayout*>(new QVBoxLayout) : new QHBoxLayout;
    body()->addLayout(row);
    const double room = pictureRoom(phone ? 1 : 2);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    row->addLayout(left);
    row->addLayout(right);
    addSubHeading(left, Lang::text("Resistive Touch Sensor", "Resistiver Berührungssensor"));
    addSubHeading(right, Lang::text("Capacitive Touch Sensor", "Kapazitiver Berührungssensor"));
    const Picture resistive = addPicture(left, kResistive.name, P::kTouchW, P::kTouchH, kResistive.resistors, kResistive.letter, true, false, room);
    const Picture capacitive = addPicture(right, kCapacitive.name, P::kChipW, P::kChipH, kCapacitive.resistors, kCapacitive.letter, true, false, room);
    left->addStretch(1);
    right->addStretch(1);
    body()->addStretch(1);

    constexpr ohm::schema::TextKey kFirstTime{"C10S9TF_FirstTime-V2", ""};
    if (!ohm::settings().has(kFirstTime)) ohm::settings().set(kFirstTime, "NO");

    led01_ = addLED(resistive, P::kTouchLed);
    led01_->setObjectName("led01");
    led02_ = addLED(capacitive, P::kChipLed);
    led02_->setObjectName("led02");
    button_ = new TouchPad;
    button_->setObjectName("button");
    place(resistive, button_, P::kTouchPad, 56, 48);
    connect(button_, &QPushButton::pressed, this, [this] { ButtonTouchDown(); });
    connect(button_, &TouchPad::pressEnded, this, [this] { ButtonTouchUpInside(); });
    at42button_ = new QPushButton;
    at42button_->setObjectName("at42button");
    at42button_->setFlat(true);
    at42button_->setCursor(Qt::PointingHandCursor);
    at42button_->setFocusPolicy(Qt::NoFocus);
    place(capacitive, at42button_, P::kChipPad, 44, 44);
    connect(at42button_, &QPushButton::clicked, this, [this] { AT42ButtonTouchUpInside(); });
    reset();
}

void Calc10ViewControllerSub9IPAD::reset() {
    toggle_ = 0;
    showLED(led01_, button_ && button_->isHeld());
    showLED(led02_, false);
}

void Calc10ViewControllerSub9IPAD::ButtonTouchDown() { showLED(led01_, true); }

// Any end of the press darkens it: released inside or outside, dragged off, cancelled.
void Calc10ViewControllerSub9IPAD::ButtonTouchUpInside() { showLED(led01_, false); }

void Calc10ViewControllerSub9IPAD::AT42ButtonTouchUpInside() {
    const bool wasDark = toggle_ == 0;
    toggle_ = wasDark ? 1 : 0;
    showLED(led02_, wasDark);
}

// The host keeps the page between visits: each visit starts as a new load.
void Calc10ViewControllerSub9IPAD::viewWillAppear(bool animated) {
    DemoPage::viewWillAppear(animated);
    reset();
}

void Calc10ViewControllerSub9IPAD::viewWillDisappear(bool animated) {
    DemoPage::viewWillDisappear(animated);
    showLED(led01_, false);
}

OHM_SCREEN(Calc10ViewControllerSub9IPAD, 10, 9);
