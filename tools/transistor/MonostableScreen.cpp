#include "tools/transistor/MonostableScreen.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/ui/ImageOps.h"
#include "tools/transistor/formulas/TransistorFormulas.h"

namespace {

constexpr int kLedPx = 30;

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C8S5";
    s.heading = {"Monostable Transistor Circuit", "Monostabile Transistor Schaltung"};
    FieldDecl r = FieldDecl::component(KeyboardClass::Resistor, "R<sub>2</sub>", 1);
    FieldDecl c = FieldDecl::component(KeyboardClass::Capacitor, "C<sub>1</sub>", 3);
    r.tolerance = c.tolerance = true;
    s.fields = {r, c};
    s.results = {{Quantity::Time, {"Time (ON)", "Zeit (EIN)"}, true, {}}};
    s.example = {{.dVal = "47", .dUnit = "kΩ", .rVal = 47000, .rUnit = "kΩ", .eVal1 = {}, .eVal2 = "10-100",
                  .maxVal = {}, .dF = 10, .rF = 1000, .sndVal = 8},
                 {.dVal = "47", .dUnit = "µF", .rVal = 4.7e-5, .rUnit = "µF", .eVal1 = {}, .eVal2 = "10-100",
                  .maxVal = {}, .dF = 10, .rF = 1e-6, .sndVal = 8}};
    s.pictures = {{.name = "Calc8_sub05_pic01", .resistors = true, .voltageLetter = true, .schematic = true, .labels = {}},
                  {.name = "Calc8_sub05_pic03", .labels = {}}};
    s.resultTexts = {{TransistorTexts::kDash}};
    return s;
}

}  // namespace

Calc8ViewControllerSub5IPAD::Calc8ViewControllerSub5IPAD(QWidget* parent) : TransistorScreen(declare(), parent) {}

void Calc8ViewControllerSub5IPAD::viewDidLoad() {
    TransistorScreen::viewDidLoad();
    // LEDs keep their colours in the dark appearance; the unlit one is a grey copy.
    lit_ = ohm::Resources::image("Calc4_LEDon").scaled(kLedPx, kLedPx, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    unlit_ = ohm::ImageOps::grayScale(lit_);
    left_ = new QLabel;
    right_ = new QLabel;
    left_->setObjectName("ledLeft");
    right_->setObjectName("ledRight");
    for (QLabel* l : {left_, right_}) {
        l->setFixedSize(kLedPx, kLedPx);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    addOverPicture(0, left_, 100 / 440.0, 130 / 330.0);
    addOverPicture(0, right_, 340 / 440.0, 130 / 330.0);
    timer_ = makeTimer([this] { setTimed(false); });
    if (auto* area = extraArea()) {
        tact_ = new QPushButton(LangText{"Tact button (S)", "Taster (S)"}.text());
        tact_->setObjectName("tactButton");
        area->addWidget(tact_, 0, Qt::AlignLeft);
        connect(tact_, &QPushButton::pressed, this, [this] { tactButtonTouchDown(); });
        // Qt reports a press dragged off the button as released too.
        connect(tact_, &QPushButton::released, this, [this] { tactButtonPressed(); });
    }
    setTimed(false);
}

void Calc8ViewControllerSub5IPAD::viewWillDisappear(bool animated) {
    TransistorScreen::viewWillDisappear(animated);
    // Left mid-pulse the circuit rests: no state waits for a timer that is gone.
    if (timer_) timer_->stop();
    setTimed(false);
}

void Calc8ViewControllerSub5IPAD::setTimed(bool timed) {
    timed_ = timed;
    if (!left_ || !right_) return;
    left_->setPixmap(QPixmap::fromImage(timed ? unlit_ : lit_));
    right_->setPixmap(QPixmap::fromImage(timed ? lit_ : unlit_));
}

void Calc8ViewControllerSub5IPAD::tactButtonTouchDown() { setTimed(true); }

void Calc8ViewControllerSub5IPAD::tactButtonPressed() {
    setTimed(true);
    // Retriggerable: the pulse ends T after the last release; a zero T waits a frame.
    if (timer_) timer_->start(t_, false);
}

void Calc8ViewControllerSub5IPAD::doCalculation() {
    t_ = TransistorFormulas::halfPeriod(value(1), value(2));
    show(0, t_);
}

OHM_SCREEN(Calc8ViewControllerSub5IPAD, 8, 5);
