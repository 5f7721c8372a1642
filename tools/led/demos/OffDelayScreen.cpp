#include <QGraphicsOpacityEffect>
#include <QHideEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/keyboards/InvertImage.h"
#include "platform/ui/FitPicture.h"
#include "platform/ui/ButtonName.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/ZoomOverlay.h"
#include "platform/ui/PageKit.h"
#include "tools/led/demos/LedCalcScreens.h"
#include "tools/led/demos/LedDemoKit.h"
#include "tools/led/demos/formulas/LedDemoFormulas.h"
#include "tools/led/demos/formulas/LedDemoPictures.h"

namespace P = LedDemoPictures;
using namespace LedDemoFormulas;

namespace {

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C10S14";
    s.heading = {"LED Off Delay", "LED Verzögerungsschalter"};
    FieldDecl r = FieldDecl::component(KeyboardClass::Resistor, "R<sub>1</sub>", 1);   // tags 1, 2
    FieldDecl c = FieldDecl::component(KeyboardClass::Capacitor, "C<sub>1</sub>", 3);  // tags 3, 4
    r.tolerance = c.tolerance = true;
    s.fields = {r, c};
    s.example = {{.dVal = "10", .dUnit = "kΩ", .rVal = 10000, .rUnit = "kΩ", .eVal2 = "10-100", .dF = 10, .rF = 1000, .sndVal = 0},
                 {.dVal = "100", .dUnit = "µF", .rVal = 1e-4, .rUnit = "µF", .eVal2 = "100-1000", .dF = 100, .rF = 1e-6, .sndVal = 0}};
    // Labels: 0 R1's value, 1 C1's value, 2 the capacitor voltage.
    s.pictures = {{.name = "Calc10_sub14_pic01", .resistors = true, .schematic = true,
                   .labels = {{0, P::kDelayR1Label.x / P::kDelayW, P::kDelayR1Label.y / P::kDelayH},
                              {1, P::kDelayC1Label.x / P::kDelayW, P::kDelayC1Label.y / P::kDelayH},
                              {2, 397 / P::kDelayW, 70 / P::kDelayH}}}};
    return s;
}

constexpr const char* kLed = "Calc4_LEDon";
constexpr const char* kCharging = "Calc35Sub1_pic03";
constexpr const char* kDischarging = "Calc35Sub1_pic04";

ohm::Resources::Variant formulaVariant() {
    ohm::Resources::Variant v;
    const auto letter = ohm::settings().get(ohm::Key::VoltageCharacterType);
    v.voltageLetter = letter == "V" ? 'v' : 'u';
    return v;
}

// A formula picture with its caption, zoomed on a tap.
QImage formulaImage(const QString& name) {
    QImage img = ohm::Resources::image(name, formulaVariant());
    if (!img.isNull() && ohm::AppState::useDarkMode()) img = InvertImage::inverseColor(img);
    return img;
}

// A formula that zooms at a tap, narrower on a narrow page.
ohm::FitPicture* formulaPicture(const QImage& img) {
    auto* f = new ohm::FitPicture;
    // At its own size until laid out: fitted first to a new widget's size,
    // it was scaled down only to be fitted again at the layout's width.
    f->resize(ohm::ImageOps::pointSize(img).toSize());
    f->setImage(img);
    f->setCursor(Qt::PointingHandCursor);
    f->onClick = [f] {
        if (!f->image().isNull()) ohm::PageKit::zoom(f, ohm::ImageOps::fillTransparency(f->image(), ohm::PageKit::zoomGround()));
    };
    return f;
}

}  // namespace

Calc10ViewControllerSub14IPAD::Calc10ViewControllerSub14IPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {
    timer01_ = makeTimer([this] { onTimer01Tick(); });
}

// Its LED, the switch and both formulas, with its declared pictures.
void Calc10ViewControllerSub14IPAD::decodePicturesAhead() const {
    CalculatorScreen::decodePicturesAhead();
    ohm::Resources::decodeAhead(QString::fromLatin1(kLed), {});
    LedDemo::switchAhead();
    for (const char* name : {kCharging, kDischarging}) ohm::Resources::decodeAhead(QString::fromLatin1(name), formulaVariant());
}

void Calc10ViewControllerSub14IPAD::viewDidLoad() {
    CalculatorScreen::viewDidLoad();
    const QLabel* pic = rLabel(0) ? qobject_cast<QLabel*>(rLabel(0)->parentWidget()) : nullptr;
    const double scale = pic ? pic->width() / P::kDelayW : 1.0;
    switch_ = new QPushButton;
    switch_->setObjectName("switchButton");
    ohm::nameButton(switch_, ::Lang::text("Switch", "Schalter"));
    switch_->setFlat(true);
    switch_->setFocusPolicy(Qt::NoFocus);
    switch_->setCursor(Qt::PointingHandCursor);
    switch_->setStyleSheet("QPushButton { background: transparent; border: none; }");
    switch_->setFixedSize(int(std::lround(84 * scale)), int(std::lround(48 * scale)));
    switch_->setIconSize(QSize(int(std::lround(80 * scale)), int(std::lround(44 * scale))));
    addOverPicture(0, switch_, P::kDelaySwitch.x / P::kDelayW, P::kDelaySwitch.y / P::kDelayH);
    connect(switch_, &QPushButton::clicked, this, [this] { SwitchButtonTouchUpInside(); });
    // The lit LED, never inverted; its opacity is the brightness.
    ledView_ = new QLabel;
    ledView_->setObjectName("ledView");
    ledView_->setScaledContents(true);
    ledView_->setAttribute(Qt::WA_TransparentForMouseEvents);
    ledView_->setPixmap(QPixmap::fromImage(ohm::Resources::image(kLed)));
    ledView_->setFixedSize(int(std::lround(30 * scale)), int(std::lround(30 * scale)));
    ledView_->setGraphicsEffect(new QGraphicsOpacityEffect(ledView_));
    addOverPicture(0, ledView_, P::kDelayLed.x / P::kDelayW, P::kDelayLed.y / P::kDelayH);
    if (QVBoxLayout* area = extraArea()) {
        const bool german = ohm::AppState::isGerman();
        area->addWidget(new QLabel(german ? "Laden des Kondensators" : "Charging the capacitor"));
        area->addWidget(formulaPicture(formulaImage(kCharging)), 0, Qt::AlignLeft);
        area->addWidget(new QLabel(german ? "Entladen des Kondensators" : "Discharging the capacitor"));
        area->addWidget(formulaPicture(formulaImage(kDischarging)), 0, Qt::AlignLeft);
    }
    manuallySetSwitchButton();
    doCalculation();
}

// Every input change, every visit: switch off, 0.00V, LED dark, no timer.
void Calc10ViewControllerSub14IPAD::doCalculation() {
    timer01_->stop();
    tauCounter_ = 0;
    showVoltage(0);
    on_ = false;
    manuallySetSwitchButton();
    setLedOpacity(0);
    setRLabel(0, repeatText(1));
    setRLabel(1, repeatText(2));
}

void Calc10ViewControllerSub14IPAD::SwitchButtonTouchUpInside() {
    on_ = !on_;
    manuallySetSwitchButton();
    timer01_->stop();
    tauCounter_ = 0;
    if (on_) {
        capVoltage_ = chargedVoltage(value(1));
        showVoltage(capVoltage_);
        // No voltage to charge to (R1 + 100 Ω = 0, or no number): the LED stays dark.
        setLedOpacity(std::isfinite(capVoltage_) ? 1 : 0);
        return;
    }
    fiveTau_ = value(1) * 5 * value(2);
    if (std::isfinite(capVoltage_)) timer01_->start(kTick, false);
}

void Calc10ViewControllerSub14IPAD::onTimer01Tick() {
    const DischargeTick t = dischargeTick(tauCounter_, capVoltage_, fiveTau_);
    if (t.computes) {
        timer01_->start(kTick, false);
        showVoltage(t.voltage);
        if (t.setsOpacity) setLedOpacity(t.opacity);
    }
    ++tauCounter_;
}

void Calc10ViewControllerSub14IPAD::manuallySetSwitchButton() { LedDemo::showSwitch(switch_, on_); }

void Calc10ViewControllerSub14IPAD::setLedOpacity(double o) {
    opacity_ = o;
    if (!ledView_) return;
    if (auto* e = qobject_cast<QGraphicsOpacityEffect*>(ledView_->graphicsEffect())) e->setOpacity(o);
}

void Calc10ViewControllerSub14IPAD::showVoltage(double v) {
    setRLabel(2, std::isfinite(v) ? labelFor(Quantity::Voltage, v, 2, 2, "") : QStringLiteral("–"));
}

void Calc10ViewControllerSub14IPAD::viewWillAppear(bool animated) {
    CalculatorScreen::viewWillAppear(animated);
    doCalculation();
}

// Hidden, the demonstration rests: no discharge goes on unseen.
void Calc10ViewControllerSub14IPAD::hideEvent(QHideEvent* e) {
    CalculatorScreen::hideEvent(e);
    timer01_->stop();
    if (switch_) doCalculation();
}

OHM_SCREEN(Calc10ViewControllerSub14IPAD, 10, 14);
