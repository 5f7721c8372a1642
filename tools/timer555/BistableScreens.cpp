#include "tools/timer555/BistableScreens.h"

#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include "core/calculator/ScreenDecl.h"
#include "core/services/ScreenFactory.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "tools/timer555/Timer555Led.h"

namespace {
constexpr int kLedPx = 36;
// Places in the circuit pictures (500 × 330), as the drawing program puts them.
constexpr QPoint kSetResetLed(430, 247), kSet(70, 195), kReset(480, 170);
constexpr QPoint kToggleLed(440, 247), kToggle(200, 210);
}  // namespace

// The circuit, its timing picture and the two LEDs.
std::vector<OpAmpPage::PagePicture> Timer555BistablePage::pagePictures() const {
    const QString base = kind_ == Kind::Toggle ? "Calc4_sub04_pic0%1" : "Calc4_sub02_pic0%1";
    return {{base.arg(1), true, false}, {base.arg(2), false, true}, {"Calc4_LEDon"}, {"Calc4_LEDoff"}};
}

void Timer555BistablePage::viewDidLoad() {
    const bool toggle = kind_ == Kind::Toggle;
    const std::vector<PagePicture> pictures = pagePictures();
    QWidget* page = makePage();
    addText(page,
            (toggle ? LangText{"Bistable Multivibrator", "Bistabiler Multivibrator"}
                    : LangText{"Bistable Operation", "Bistabile Kippstufe"})
                .text(),
            "mainHeading", 1.5);
    // The circuit zooms as it is shown, LED included.
    QLabel* circuit = addPicture(page, pictures[0], true, true);
    circuit->setProperty("tag", 100);
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    layout->setAlignment(circuit, Qt::AlignHCenter);
    addPicture(page, pictures[1], true, false);
    layout->addStretch();

    // LED pictures keep their colours in the dark appearance.
    on_ = ohm::Resources::image(pictures[2].name).scaled(kLedPx, kLedPx, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    off_ = ohm::Resources::image(pictures[3].name).scaled(kLedPx, kLedPx, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    led_ = addLedOver(circuit, "ledView", toggle ? kToggleLed : kSetResetLed, kLedPx);
    if (toggle) {
        auto* self = static_cast<Calc4ViewControllerSub4IPAD*>(this);
        first_ = addButtonOver(circuit, "S", kToggle, [self] { self->switch01Pressed(); });
        showLed(ohm::settings().get(ohm::Key::Calc4Sub4Toggle) == 1);
    } else {
        first_ = addButtonOver(circuit, "S1", kSet, [this] { showLed(true); });
        second_ = addButtonOver(circuit, "S2", kReset, [this] { showLed(false); });
        showLed(false);
    }
}

void Timer555BistablePage::showLed(bool lit) {
    if (!led_) return;
    led_->setProperty("lit", lit);
    led_->setPixmap(QPixmap::fromImage(lit ? on_ : off_));
}

bool Timer555BistablePage::ledLit() const { return led_ && led_->property("lit").toBool(); }

void Calc4ViewControllerSub4IPAD::switch01Pressed() {
    // Any stored number but 1 reads as dark, so a damaged key still toggles to lit.
    const int now = ledLit() ? 0 : 1;
    showLed(now == 1);
    ohm::settings().set(ohm::Key::Calc4Sub4Toggle, now);
}

namespace {
int (*tossForTests)() = nullptr;
constexpr QPoint kCoinL1(580, 185), kCoinL2(540, 275), kCoinS(235, 57);
}  // namespace

void Calc4ViewControllerSub8IPAD::setTossForTests(int (*toss)()) { tossForTests = toss; }

// The circuit, and the LEDs over it.
std::vector<OpAmpPage::PagePicture> Calc4ViewControllerSub8IPAD::pagePictures() const {
    return {{"Calc4_sub08_pic01", true, false}, {"Calc4_LEDon"}, {"Calc4_LEDoff"}};
}

void Calc4ViewControllerSub8IPAD::viewDidLoad() {
    QWidget* page = makePage();
    addText(page, LangText{"Heads or Tails", "Kopf oder Zahl (Heads or Tails)"}.text(), "mainHeading", 1.5);
    QLabel* circuit = addPicture(page, pagePictures()[0], true, true);
    circuit->setProperty("tag", 100);
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    layout->setAlignment(circuit, Qt::AlignHCenter);
    layout->addStretch();
    l1_ = addLedOver(circuit, "view01", kCoinL1, kLedPx);
    l2_ = addLedOver(circuit, "view02", kCoinL2, kLedPx);
    for (QLabel* l : {l1_, l2_}) l->setScaledContents(true);
    toss_ = addButtonOver(circuit, "S", kCoinS, [this] { switch01Pressed(); });
    // Any number whose integer part is not 0 reads as 1.
    show(ohm::settings().get(ohm::Key::Calc4Sub8Coin) >= 1 || ohm::settings().get(ohm::Key::Calc4Sub8Coin) <= -1 ? 1 : 0);
}

void Calc4ViewControllerSub8IPAD::show(int outcome) {
    outcome_ = outcome;
    Timer555Led::show(l1_, outcome == 1);
    Timer555Led::show(l2_, outcome == 0);
}

void Calc4ViewControllerSub8IPAD::switch01Pressed() {
    // A seeded generator: an unseeded one would toss the same sequence at every launch.
    const int r = (tossForTests ? tossForTests() : int(QRandomGenerator::global()->bounded(2))) != 0 ? 1 : 0;
    show(r);
    ohm::settings().set(ohm::Key::Calc4Sub8Coin, r);
}

OHM_SCREEN(Calc4ViewControllerSub2IPAD, 4, 2);
OHM_SCREEN(Calc4ViewControllerSub4IPAD, 4, 4);
OHM_SCREEN(Calc4ViewControllerSub8IPAD, 4, 8);
