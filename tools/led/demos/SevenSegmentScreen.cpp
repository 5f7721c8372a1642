#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/services/ScreenFactory.h"
#include "platform/ui/ButtonName.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "platform/ui/Slider.h"
#include "tools/led/demos/LedDemoScreens.h"
#include "tools/led/demos/formulas/LedDemoFormulas.h"

namespace P = LedDemoPictures;
using namespace LedDemo;
using namespace LedDemoFormulas;

namespace {
// The decoder's input code, held to 0..15.
constexpr ohm::schema::IntKey kCode{"C10S12SwitchValue", 0, 0, 15, true};
constexpr ohm::schema::TextKey kFirstTime{"C10S12TF_FirstTime", ""};
}  // namespace

Calc10ViewControllerSub12IPAD::Calc10ViewControllerSub12IPAD(QWidget* parent) : DemoPage(parent) {}

namespace {
constexpr PictureName kDecoder{"Calc10_sub12_pic01", true}, kSegments{"Calc10_sub12_pic02"};
QString digitName(int code) { return QString::fromStdString(digitPicture(code)); }
}  // namespace

// The circuit, the segments' names, the switches and the stored code's digit.
void Calc10ViewControllerSub12IPAD::decodePicturesAhead() const {
    for (const PictureName& p : {kDecoder, kSegments}) pictureAhead(p);
    switchAhead();
    ohm::Resources::decodeAhead(digitName(int(ohm::settings().get(kCode))), {});
}

void Calc10ViewControllerSub12IPAD::viewDidLoad() {
    buildPage(Lang::text("7-Segment Display", "7-Segment Anzeige"));
    const Picture circuit = addPicture(body(), kDecoder.name, P::kDecoderW, P::kDecoderH, kDecoder.resistors, kDecoder.letter, true);
    binary_ = new QLabel;
    binary_->setObjectName("binaryLabel");
    QFont f = binary_->font();
    f.setPointSizeF(f.pointSizeF() * 1.3);
    binary_->setFont(f);
    body()->addWidget(binary_);
    slider_ = new ohm::Slider;
    slider_->setObjectName("slider");
    slider_->setMinimumValue(0);
    slider_->setMaximumValue(15);
    slider_->setMaximumWidth(int(P::kDecoderW * circuit.scale));
    body()->addWidget(slider_);
    addPicture(body(), kSegments.name, P::kSegmentsW, P::kSegmentsH, kSegments.resistors, kSegments.letter, false);
    body()->addStretch(1);

    // The box behind the switches, below them.
    auto* box = new QWidget;
    box->setObjectName("bcdBackView");
    box->setAttribute(Qt::WA_StyledBackground);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setStyleSheet(ohm::AppState::useDarkMode() ? "QWidget { border: 1px solid darkgray; border-radius: 3px; }"
                                                    : "QWidget { background: rgba(0, 0, 0, 18); border-radius: 5px; }");
    place(circuit, box, {P::kDecoderSwitches[0].x, (P::kDecoderSwitches[0].y + P::kDecoderSwitches[3].y) / 2}, 100,
          P::kDecoderSwitches[0].y - P::kDecoderSwitches[3].y + 56);
    for (int tag = 0; tag < 4; ++tag) {
        auto* b = new QPushButton;
        b->setObjectName(QStringLiteral("switchButton%1").arg(tag));
        ohm::nameButton(b, ::Lang::text("Switch %1", "Schalter %1").arg(tag + 1));
        b->setProperty("tag", tag);
        b->setFlat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet("QPushButton { background: transparent; border: none; }");
        place(circuit, b, P::kDecoderSwitches[tag], 80, 44);
        b->setIconSize(b->size());
        connect(b, &QPushButton::clicked, this, [this, tag] { SwitchButtonsTouchUpInside(tag); });
        switches_[tag] = b;
    }
    display_ = new QLabel;
    display_->setObjectName("ledDisplay");
    display_->setScaledContents(true);
    display_->setAttribute(Qt::WA_TransparentForMouseEvents);
    const P::Box d = P::kDecoderDigit;
    place(circuit, display_, {d.x + d.w / 2, d.y + d.h / 2}, d.w, d.h);

    if (!ohm::settings().has(kFirstTime)) ohm::settings().set(kFirstTime, "NO");
    // A damaged stored code reads within 0..15, so picture, buttons, slider and label agree.
    switchValue_ = int(ohm::settings().get(kCode));
    slider_->setValue(switchValue_);
    connect(slider_, &ohm::Slider::valueChanged, this, [this](double v) { sliderValueChanged(v); });
    manuallySetSwitchButtons();
}

void Calc10ViewControllerSub12IPAD::viewWillDisappear(bool animated) {
    DemoPage::viewWillDisappear(animated);
    // Between two codes the slider stands where it was let go; a new page puts it on the code.
    slider_->setValue(switchValue_);
}

void Calc10ViewControllerSub12IPAD::SwitchButtonsTouchUpInside(int tag) {
    if (tag < 0 || tag > 3) return;
    switchValue_ ^= 1 << tag;
    ohm::settings().set(kCode, switchValue_);
    slider_->setValue(switchValue_);
    showSwitch(switches_[tag], switchValue_ & (1 << tag));
    updateLEDDisplay();
}

void Calc10ViewControllerSub12IPAD::sliderValueChanged(double v) {
    switchValue_ = clampCode(v);
    ohm::settings().set(kCode, switchValue_);
    updateLEDDisplay();
    manuallySetSwitchButtons();
}

void Calc10ViewControllerSub12IPAD::manuallySetSwitchButtons() {
    for (int i = 0; i < 4; ++i) showSwitch(switches_[i], switchValue_ & (1 << i));
    updateLEDDisplay();
}

void Calc10ViewControllerSub12IPAD::updateLEDDisplay() {
    shownPicture_ = digitName(switchValue_);
    // The display is never inverted.
    display_->setPixmap(QPixmap::fromImage(ohm::Resources::image(shownPicture_)));
    binary_->setText(QString::fromStdString(decToBinary(unsigned(switchValue_))) + "b");
}

OHM_SCREEN(Calc10ViewControllerSub12IPAD, 10, 12);
