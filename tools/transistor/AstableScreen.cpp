#include "tools/transistor/AstableScreen.h"

#include <QLabel>
#include <QPixmap>

#include <cmath>

#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/PageKit.h"
#include "tools/transistor/formulas/TransistorFormulas.h"

namespace {

constexpr int kLedPx = 30;

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C8S7";
    s.heading = {"Astable Multivibrator", "Astabiler Multivibrator"};
    auto part = [](KeyboardClass k, const char* caption, int tag) {
        FieldDecl f = FieldDecl::component(k, caption, tag);
        f.tolerance = true;
        return f;
    };
    s.fields = {part(KeyboardClass::Resistor, "R<sub>2</sub>", 1), part(KeyboardClass::Capacitor, "C<sub>1</sub>", 3),
                part(KeyboardClass::Resistor, "R<sub>3</sub>", 5), part(KeyboardClass::Capacitor, "C<sub>2</sub>", 7)};
    s.results = {{Quantity::Time, "t<sub>1</sub> (LED 1)", false, {}}, {Quantity::Time, "t<sub>2</sub> (LED 2)", false, {}}};
    auto ex = [](const char* d, const char* u, double r, const char* e2, double dF, double rF, int snd) {
        return ExampleDecl{.dVal = d, .dUnit = u, .rVal = r, .rUnit = u, .eVal1 = {}, .eVal2 = e2, .maxVal = {},
                           .dF = dF, .rF = rF, .sndVal = snd};
    };
    s.example = {ex("22", "kΩ", 22000, "10-100", 10, 1000, 4), ex("47", "µF", 4.7e-5, "10-100", 10, 1e-6, 8),
                 ex("150", "kΩ", 150000, "100-1000", 100, 1000, 2), ex("33", "µF", 3.3e-5, "10-100", 10, 1e-6, 6)};
    s.pictures = {{.name = "Calc8_sub07_pic01", .resistors = true, .voltageLetter = true, .schematic = true, .labels = {}},
                  {.name = "Calc8_sub07_pic02", .labels = {}}};
    s.resultTexts = {{TransistorTexts::kDash}};
    return s;
}

// The number in its automatic unit; the unit goes into the result's title.
QString timeText(double t) {
    if (!std::isfinite(t)) return QString::fromUtf8(TransistorTexts::kDash);
    return resultTextFor(Quantity::Time, t, 0).value_or(QString::fromUtf8(TransistorTexts::kDash));
}

QString timeTitle(int phase, const QString& unit) {
    return QString("t<sub>%1</sub> (LED %1)").arg(phase) + (unit.isEmpty() ? QString() : " [" + unit + "]");
}

QString timeTitle(int phase, double t) {
    return timeTitle(phase, std::isfinite(t) ? autoUnitFor(Quantity::Time, t) : QString());
}

}  // namespace

Calc8ViewControllerSub7IPAD::Calc8ViewControllerSub7IPAD(QWidget* parent) : TransistorScreen(declare(), parent) {}

void Calc8ViewControllerSub7IPAD::viewDidLoad() {
    TransistorScreen::viewDidLoad();
    // LEDs keep their colours in the dark appearance; the unlit one is a grey
    // copy, made once.
    const QImage lit = ohm::Resources::image("Calc4_LEDon").scaled(kLedPx, kLedPx, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    lit_ = QPixmap::fromImage(lit);
    unlit_ = QPixmap::fromImage(ohm::ImageOps::grayScale(lit));
    led1_ = new QLabel;
    led2_ = new QLabel;
    led1_->setObjectName("led1");
    led2_->setObjectName("led2");
    for (QLabel* l : {led1_, led2_}) {
        l->setFixedSize(kLedPx, kLedPx);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    addOverPicture(0, led1_, 100 / 440.0, 130 / 330.0);
    addOverPicture(0, led2_, 340 / 440.0, 130 / 330.0);
    // The titles name the times' units: their column is as wide as the widest
    // unit makes it, and a new unit moves no field.
    for (int phase : {1, 2}) {
        QStringList forms{timeTitle(phase, NAN)};
        for (const QString& u : autoUnitsFor(Quantity::Time)) forms << timeTitle(phase, u);
        if (QLabel* l = tLabel(phase - 1)) ohm::PageKit::holdWidestText(l, forms);
    }
    timer_ = makeTimer([this] { enterPhase(phase_ == 1 ? 2 : 1); });
    doCalculation();
}

void Calc8ViewControllerSub7IPAD::viewDidAppear(bool animated) {
    TransistorScreen::viewDidAppear(animated);
    // The template stopped the timer when the screen left: start again at phase 1.
    doCalculation();
}

void Calc8ViewControllerSub7IPAD::showLit(QLabel* l, bool lit) {
    // A key restarts the phases: an LED already so is left alone, and so is
    // the picture under it (a pixmap set again repaints both).
    if (!l) return;
    const QVariant was = l->property("lit");
    if (was.isValid() && was.toBool() == lit) return;
    l->setProperty("lit", lit);
    l->setPixmap(lit ? lit_ : unlit_);
}

bool Calc8ViewControllerSub7IPAD::ledLit(int phase) const {
    const QLabel* l = led(phase);
    return l && l->property("lit").toBool();
}

void Calc8ViewControllerSub7IPAD::enterPhase(int phase) {
    phase_ = phase;
    for (int p : {1, 2}) showLit(led(p), p == phase);
    // Zero or unreadable times wait one frame; the timer clamps long ones.
    if (timer_) timer_->start(phase == 1 ? t1_ : t2_, false);
}

void Calc8ViewControllerSub7IPAD::doCalculation() {
    t1_ = TransistorFormulas::halfPeriod(value(1), value(2));
    t2_ = TransistorFormulas::halfPeriod(value(3), value(4));
    setResultText(0, timeText(t1_));
    setResultText(1, timeText(t2_));
    if (QLabel* l = tLabel(0)) ohm::PageKit::setTextInPlace(l, timeTitle(1, t1_));
    if (QLabel* l = tLabel(1)) ohm::PageKit::setTextInPlace(l, timeTitle(2, t2_));
    if (timer_ && isOnDisplay()) enterPhase(1);
    else if (led1_) {
        // Not on display: the LEDs rest at phase 1 without a timer.
        phase_ = 1;
        showLit(led1_, true);
        showLit(led2_, false);
    }
}

OHM_SCREEN(Calc8ViewControllerSub7IPAD, 8, 7);
