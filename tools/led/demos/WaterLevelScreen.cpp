#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

#include "core/services/ScreenFactory.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/ui/Slider.h"
#include "tools/led/demos/LedDemoScreens.h"
#include "tools/led/demos/LiquidView.h"
#include "tools/led/demos/formulas/LedDemoFormulas.h"

namespace P = LedDemoPictures;
using namespace LedDemo;
using namespace LedDemoFormulas;

namespace {
// The two tanks' levels, 0..1; a damaged one reads within.
constexpr ohm::schema::RealKey kLevel1{"C10S10SliderValue", 0, true, 0, 1};
constexpr ohm::schema::RealKey kLevel2{"C10S10SliderValue2", 0, true, 0, 1};
constexpr ohm::schema::TextKey kFirstTime{"C10S10TF_FirstTime-V2", ""};
float level(const ohm::schema::RealKey& key) { return float(ohm::settings().get(key)); }
constexpr float kFirstLevel = 0.5f;  // both tanks' before the page was first opened
constexpr PictureName kLevelTank{"Calc10_sub10_pic01", true, true}, kNumericTank{"Calc10_sub10_pic02"};
QString digitName(int digit) { return QString::fromStdString(digitPicture(digit)); }
QString levelText(float v) {
    return QStringLiteral("%1: %2%").arg(Lang::text("Water Level", "Wasserstand")).arg(levelPercent(v));
}
}  // namespace

Calc10ViewControllerSub10IPAD::Calc10ViewControllerSub10IPAD(QWidget* parent) : DemoPage(parent) {}

Calc10ViewControllerSub10IPAD::~Calc10ViewControllerSub10IPAD() { stopLiquids(); }

// The tanks, the LEDs and the digit the second tank's level shows.
void Calc10ViewControllerSub10IPAD::decodePicturesAhead() const {
    for (const PictureName& p : {kLevelTank, kNumericTank}) pictureAhead(p);
    ledAhead();
    const float shown = ohm::settings().has(kFirstTime) ? level(kLevel2) : kFirstLevel;
    ohm::Resources::decodeAhead(digitName(levelDigit(shown)), {});
}

void Calc10ViewControllerSub10IPAD::viewDidLoad() {
    buildPage(Lang::text("Water Level Sensors", "Füllstandsanzeigen"));
    const bool phone = ohm::DeviceProfile::current().isPhone();
    QBoxLayout* row = phone ? static_cast<QBoxLayout*>(new QVBoxLayout) : new QHBoxLayout;
    body()->addLayout(row);
    const double room = pictureRoom(phone ? 1 : 2);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    row->addLayout(left);
    row->addLayout(right);
    addSubHeading(left, Lang::text("4-LED Water Level Sensor", "4-LED Füllstandsanzeige"));
    addSubHeading(right, Lang::text("Numeric Water Level Sensor", "Numerische Füllstandsanzeige"));
    tank1_ = addPicture(left, kLevelTank.name, P::kLevelW, P::kLevelH, kLevelTank.resistors, kLevelTank.letter, true, false, room);
    tank2_ = addPicture(right, kNumericTank.name, P::kNumericW, P::kNumericH, kNumericTank.resistors, kNumericTank.letter, true, false, room);
    tank2_.label->setProperty("tag", 101);
    label1_ = new QLabel;
    label1_->setObjectName("waterLevelLabel");
    label2_ = new QLabel;
    label2_->setObjectName("waterLevelLabel2");
    slider_ = new ohm::Slider;
    slider_->setObjectName("slider");
    slider2_ = new ohm::Slider;
    slider2_->setObjectName("slider2");
    for (auto* s : {slider_, slider2_}) {
        s->setMinimumValue(0);
        s->setMaximumValue(1);
        s->setMaximumWidth(int(room));
    }
    left->addWidget(label1_);
    left->addWidget(slider_);
    right->addWidget(label2_);
    right->addWidget(slider2_);
    left->addStretch(1);
    right->addStretch(1);
    body()->addStretch(1);
    for (int i = 0; i < 4; ++i) {
        leds_[i] = addLED(tank1_, P::kLevelLeds[i]);
        leds_[i]->setObjectName(QStringLiteral("led0%1").arg(i + 1));
    }
    digit_ = new QLabel;
    digit_->setObjectName("sevenSegmentDisplay");
    digit_->setScaledContents(true);
    digit_->setAttribute(Qt::WA_TransparentForMouseEvents);
    const P::Box d = P::kNumericDigit;
    place(tank2_, digit_, {d.x + d.w / 2, d.y + d.h / 2}, d.w, d.h);

    if (!ohm::settings().has(kFirstTime)) {
        ohm::settings().set(kFirstTime, "NO");
        ohm::settings().set(kLevel1, kFirstLevel);
        ohm::settings().set(kLevel2, kFirstLevel);
    }
    connect(slider_, &ohm::Slider::valueChanged, this, [this](double v) { SliderValueChanged(v); });
    connect(slider2_, &ohm::Slider::valueChanged, this, [this](double v) { Slider2ValueChanged(v); });
    controlLEDs();
    setSevenSegmentDisplay();
}

LiquidView* Calc10ViewControllerSub10IPAD::makeLiquid(const Picture& pic, P::Box tank, float v) {
    auto* view = new LiquidView;
    view->setSpeed(4);
    // Inside the tank's walls.
    place(pic, view, {tank.x + tank.w / 2, tank.y + tank.h / 2 - 1}, tank.w - 5, tank.h - 3);
    view->setDepthPercent(clampLevel(v));
    view->wave();
    return view;
}

void Calc10ViewControllerSub10IPAD::stopLiquids() {
    for (LiquidView** v : {&aView_, &aView2_}) {
        if (!*v) continue;
        (*v)->stop();
        delete *v;
        *v = nullptr;
    }
}

bool Calc10ViewControllerSub10IPAD::showsAgainAsLeft() const {
    std::vector<ohm::ScreenTimer*> liquids;
    for (const LiquidView* v : {aView_, aView2_})
        if (v)
            for (ohm::ScreenTimer* t : v->findChildren<ohm::ScreenTimer*>()) liquids.push_back(t);
    return !runsAnything(liquids);
}

void Calc10ViewControllerSub10IPAD::viewWillAppear(bool animated) {
    DemoPage::viewWillAppear(animated);
    // One running liquid per tank: the pair of an earlier visit goes first.
    stopLiquids();
    aView_ = makeLiquid(tank1_, P::kLevelTank, level(kLevel1));
    aView2_ = makeLiquid(tank2_, P::kNumericTank, level(kLevel2));
    slider_->setValue(clampLevel(level(kLevel1)));
    slider2_->setValue(clampLevel(level(kLevel2)));
}

void Calc10ViewControllerSub10IPAD::viewWillDisappear(bool animated) {
    DemoPage::viewWillDisappear(animated);
    stopLiquids();
}

void Calc10ViewControllerSub10IPAD::SliderValueChanged(double v) {
    ohm::settings().set(kLevel1, float(v));
    if (aView_) aView_->setDepthPercent(clampLevel(level(kLevel1)));
    controlLEDs();
}

void Calc10ViewControllerSub10IPAD::Slider2ValueChanged(double v) {
    ohm::settings().set(kLevel2, float(v));
    if (aView2_) aView2_->setDepthPercent(clampLevel(level(kLevel2)));
    setSevenSegmentDisplay();
}

void Calc10ViewControllerSub10IPAD::controlLEDs() {
    const float v = level(kLevel1);
    const auto lit = levelLEDs(v);
    for (int i = 0; i < 4; ++i) showLED(leds_[i], lit[size_t(i)]);
    label1_->setText(levelText(v));
}

void Calc10ViewControllerSub10IPAD::setSevenSegmentDisplay() {
    const float v = level(kLevel2);
    shownDigit_ = levelDigit(v);
    // The digit pictures are never inverted.
    digit_->setPixmap(QPixmap::fromImage(ohm::Resources::image(digitName(shownDigit_))));
    label2_->setText(levelText(v));
}

OHM_SCREEN(Calc10ViewControllerSub10IPAD, 10, 10);
