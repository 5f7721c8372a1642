#include "tools/transistor/BistableScreen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/calculator/ScreenDecl.h"
#include "core/services/ScreenFactory.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/ImageOps.h"

namespace {
constexpr int kLedPx = 30;
// Places in the circuit picture (440 × 330): the LEDs in the collectors, the
// switch S1 at the right base, S2 at the left base. Pulling a base low turns
// that transistor off, which turns the other one and its LED on.
constexpr QPoint kLeftLed(100, 130), kRightLed(340, 130);
constexpr QPoint kSwitch1(260, 278), kSwitch2(180, 278);
}  // namespace

// The circuit, its explanation and the LED.
std::vector<OpAmpPage::PagePicture> Calc8ViewControllerSub6IPAD::pagePictures() const {
    return {{"Calc8_sub06_pic01", true, true}, {"Calc8_sub06_pic02"}, {"Calc4_LEDon"}};
}

void Calc8ViewControllerSub6IPAD::viewDidLoad() {
    const std::vector<PagePicture> pictures = pagePictures();
    QWidget* page = makePage();
    addText(page, LangText{"Bistable Transistor Circuit", "Bistabile Transistor Schaltung"}.text(), "mainHeading", 1.5);
    // The circuit zooms as it is shown, LEDs included.
    QLabel* circuit = addPicture(page, pictures[0], true, true);
    circuit->setProperty("tag", 100);
    static_cast<QVBoxLayout*>(page->layout())->setAlignment(circuit, Qt::AlignHCenter);
    addPicture(page, pictures[1], true, false);
    static_cast<QVBoxLayout*>(page->layout())->addStretch();

    // LEDs keep their colours in the dark appearance; the unlit one is a grey copy.
    lit_ = ohm::Resources::image(pictures[2].name).scaled(kLedPx, kLedPx, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    unlit_ = ohm::ImageOps::grayScale(lit_);
    left_ = addLedOver(circuit, "Calc086LEDLeft", kLeftLed, kLedPx);
    right_ = addLedOver(circuit, "Calc086LEDRight", kRightLed, kLedPx);
    switch1_ = addButtonOver(circuit, "S1", kSwitch1, [this] { runCalc086TactSwitchPosition1Routine(); });
    switch2_ = addButtonOver(circuit, "S2", kSwitch2, [this] { runCalc086TactSwitchPosition2Routine(); });
    light(left_, false);
    light(right_, true);
}

void Calc8ViewControllerSub6IPAD::light(QLabel* led, bool lit) {
    if (!led) return;
    led->setProperty("lit", lit);
    led->setPixmap(QPixmap::fromImage(lit ? lit_ : unlit_));
}

bool Calc8ViewControllerSub6IPAD::ledLit(bool left) const {
    const QLabel* l = led(left);
    return l && l->property("lit").toBool();
}

void Calc8ViewControllerSub6IPAD::runCalc086TactSwitchPosition1Routine() {
    light(left_, true);
    light(right_, false);
}

void Calc8ViewControllerSub6IPAD::runCalc086TactSwitchPosition2Routine() {
    light(left_, false);
    light(right_, true);
}

OHM_SCREEN(Calc8ViewControllerSub6IPAD, 8, 6);
