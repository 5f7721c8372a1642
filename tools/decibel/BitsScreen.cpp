#include "tools/decibel/BitsScreen.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/keyboards/InvertImage.h"
#include "core/services/ScreenFactory.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "platform/ui/Slider.h"
#include "platform/ui/PageKit.h"
#include "tools/decibel/formulas/DecibelFormulas.h"
#include "core/values/ResultConvert.h"

using namespace DecibelFormulas;

namespace {
// The slider's position; a first visit, or a stored value that is no
// position, starts at 16 bits.
constexpr ohm::schema::RealKey kBits{"C32S6SliderValue", kBitsDefault, true, kBitsMin, kBitsMax};
constexpr const char* kFormula = "Calc32Sub6_pic01";
}  // namespace

Calc32ViewControllerSub6IPAD::Calc32ViewControllerSub6IPAD(QWidget* parent) : ohm::ViewController(parent) {}

void Calc32ViewControllerSub6IPAD::decodePicturesAhead() const { ohm::Resources::decodeAhead(kFormula, {}); }

void Calc32ViewControllerSub6IPAD::viewDidLoad() {
    auto* v = new QVBoxLayout(this);
    auto* heading = ohm::PageKit::heading(Lang::text("Bit to dB", "Bit zu dB"), this);
    v->addWidget(heading);
    slider_ = new ohm::Slider(this);
    slider_->setObjectName("slider");
    slider_->setMinimumValue(kBitsMin);
    slider_->setMaximumValue(kBitsMax);
    bitLabel_ = new QLabel(this);
    noiseLabel_ = new QLabel(this);
    dynamicRangeLabel_ = new QLabel(this);
    v->addWidget(bitLabel_);
    v->addWidget(slider_);
    v->addWidget(noiseLabel_);
    v->addWidget(dynamicRangeLabel_);
    auto* formula = new QLabel(this);
    QImage img = ohm::Resources::image(kFormula);
    if (ohm::AppState::useDarkMode()) img = InvertImage::inverseColor(img);
    formula->setPixmap(QPixmap::fromImage(img));
    v->addWidget(formula);
    v->addStretch(1);
    const double pos = ohm::settings().get(kBits);
    slider_->setValue(pos);
    connect(slider_, &ohm::Slider::valueChanged, this, [this](double x) { sliderValueChanged(x); });
    bitLabel_->setText(QString("%1 Bit").arg(levelFromSlider(pos, kBitsMin, kBitsMax, kBitsDefault)));
    doCalculation();
}

void Calc32ViewControllerSub6IPAD::sliderValueChanged(double x) {
    const int n = levelFromSlider(x, kBitsMin, kBitsMax, kBitsDefault);
    bitLabel_->setText(QString("%1 Bit").arg(n));
    if (std::isfinite(x)) ohm::settings().set(kBits, float(x));
    doCalculation();
}

void Calc32ViewControllerSub6IPAD::doCalculation() {
    const int n = levelFromSlider(slider_->value(), kBitsMin, kBitsMax, kBitsDefault);
    // The value texts keep their English words in both languages.
    // Levels in the fraction digits of the setting, as every result.
    const auto db = [](double v) { return QString::fromStdString(ResultConvert::numberText(v)) + " dB"; };
    noiseLabel_->setText(Lang::text("dB (noise)", "dB (Rauschen)") + " = " + db(bitsNoiseDb(n)));
    dynamicRangeLabel_->setText(Lang::text("Dynamic Range", "Dynamikbereich") + ": " + db(bitsDynamicRangeDb(n)));
}

OHM_SCREEN(Calc32ViewControllerSub6IPAD, 32, 6);
