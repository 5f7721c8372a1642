#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "core/keyboards/CustomView.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "tools/led/demos/LedCalcScreens.h"
#include "tools/led/demos/SpectrumView.h"
#include "tools/led/demos/formulas/LedDemoFormulas.h"
#include "tools/led/demos/formulas/LedDemoPictures.h"
#include "platform/store/Settings.h"

namespace P = LedDemoPictures;
using namespace LedDemoFormulas;

namespace LedDemo {

namespace {
// The dark appearance has a picture of its own (white scale), not an inverted one.
const char* const kSpectrum = "Calc10_sub07_pic01";
const char* const kSpectrumDark = "Calc10Sub7_pic01_dark";
}  // namespace

void SpectrumView::decodePicturesAhead() {
    ohm::Resources::decodeAhead(QString::fromLatin1(ohm::AppState::useDarkMode() ? kSpectrumDark : kSpectrum), {});
}

SpectrumView::SpectrumView(QWidget* parent) : QWidget(parent) {
    if (ohm::AppState::useDarkMode()) image_ = ohm::Resources::image(kSpectrumDark);
    if (image_.isNull()) image_ = ohm::Resources::image(kSpectrum);
    marker_ = new QWidget(this);
    marker_->setObjectName("marker");
    marker_->setAttribute(Qt::WA_StyledBackground);
    marker_->setStyleSheet(ohm::AppState::useDarkMode() ? "background: rgba(211, 211, 211, 204); border-radius: 0px;"
                                                        : "background: rgba(0, 0, 0, 204);");
    phone_ = ohm::DeviceProfile::current().isPhone();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (phone_) setFixedHeight(int(P::kSpectrumH));
}

QSize SpectrumView::sizeHint() const { return {int(P::kSpectrumW), int(P::kSpectrumH)}; }
int SpectrumView::heightForWidth(int w) const { return phone_ ? int(P::kSpectrumH) : int(w * P::kSpectrumH / P::kSpectrumW); }

double SpectrumView::bandX0() const { return phone_ ? offset_ + P::kSpectrumX0 : P::kSpectrumX0 * width() / P::kSpectrumW; }
double SpectrumView::bandWidth() const { return phone_ ? P::kSpectrumSpan : P::kSpectrumSpan * width() / P::kSpectrumW; }

void SpectrumView::setWavelength(double nm) {
    nm_ = nm;
    placeMarker();
}

void SpectrumView::placeMarker() {
    if (phone_) {
        // The marker stays 70 points in (90 on phones from 375 points), 280
        // (340) high; the picture moves so that the wavelength lies under it.
        const bool wide = ohm::DeviceProfile::current().width >= 375;
        const int x = wide ? 90 : 70;
        offset_ = x - (P::kSpectrumX0 + (clampWavelength(nm_) - kLambdaMin) * (P::kSpectrumSpan / (kLambdaMax - kLambdaMin)));
        marker_->setGeometry(x, 0, 1, std::min(height(), wide ? 340 : 280));
        update();
        return;
    }
    // One marker, moved: the band of the picture runs from 400 to 740 nm.
    const int x = markerX(bandX0(), bandWidth(), nm_);
    const int top = int(30.0 * height() / P::kSpectrumH), bottom = int(250.0 * height() / P::kSpectrumH);
    marker_->setGeometry(x, top, 1, std::max(1, bottom - top));
}

void SpectrumView::resizeEvent(QResizeEvent*) { placeMarker(); }

void SpectrumView::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (phone_)
        p.drawImage(QRectF(offset_, 0, P::kSpectrumW, P::kSpectrumH), image_);
    else
        p.drawImage(rect(), image_);
}

}  // namespace LedDemo

namespace {
// The slider's wavelength (nm), kept as a float; a damaged one reads within the strip.
constexpr ohm::schema::RealKey kWavelength{"C10S7SL_1_SndVal", kLambdaMin, true, kLambdaMin, kLambdaMax};
double storedWavelength() { return float(ohm::settings().get(kWavelength)); }

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C10S7";
    s.heading = {"Visible Light Spectrum", "Sichtbares Lichtspektrum"};
    return s;
}
}  // namespace

Calc10ViewControllerSub7IPAD::Calc10ViewControllerSub7IPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {}

void Calc10ViewControllerSub7IPAD::decodePicturesAhead() const {
    CalculatorScreen::decodePicturesAhead();
    LedDemo::SpectrumView::decodePicturesAhead();
}

void Calc10ViewControllerSub7IPAD::viewDidLoad() {
    CalculatorScreen::viewDidLoad();
    QVBoxLayout* area = extraArea();
    if (!area) return;
    spectrum_ = new LedDemo::SpectrumView;
    spectrum_->setMaximumWidth(int(P::kSpectrumW));
    area->addWidget(spectrum_);
    // The slider spans the band of the picture.
    auto* row = new QHBoxLayout;
    slider1_ = new ohm::Slider;
    slider1_->setObjectName("slider1");
    slider1_->setMinimumValue(kLambdaMin);
    slider1_->setMaximumValue(kLambdaMax);
    row->addSpacing(int(P::kSpectrumX0) - 6);
    row->addWidget(slider1_, 1);
    row->addSpacing(int(P::kSpectrumW - P::kSpectrumX0 - P::kSpectrumSpan) - 6);
    auto* sliderBox = new QWidget;
    sliderBox->setMaximumWidth(int(P::kSpectrumW));
    sliderBox->setLayout(row);
    row->setContentsMargins(0, 0, 0, 0);
    area->addWidget(sliderBox);
    field_ = new ohm::TextField;
    field_->setObjectName("result0");
    field_->setResultField(true);
    field_->setMaximumWidth(160);
    area->addWidget(field_);
    CustomView::setOutputFieldMode(field_);
    // A clear field; red text in the dark appearance.
    field_->setStyleSheet(field_->styleSheet() + QStringLiteral(" QLineEdit { background: transparent; %1 }")
                                                     .arg(ohm::AppState::useDarkMode() ? "color: red;" : ""));
    connect(slider1_, &ohm::Slider::valueChanged, this, [this](double v) { sliderValue1Changed(v); });
    loadScreenKeys();
    doCalculation();
}

void Calc10ViewControllerSub7IPAD::loadScreenKeys() {
    if (slider1_) slider1_->setValue(storedWavelength());
}

void Calc10ViewControllerSub7IPAD::exampleButtonPressed() {
    ohm::settings().set(kWavelength, float(kLambdaExample));
    applyManualLoadChanges();
}

void Calc10ViewControllerSub7IPAD::sliderValue1Changed(double v) {
    ohm::settings().set(kWavelength, float(v));
    doCalculation();
}

void Calc10ViewControllerSub7IPAD::doCalculation() {
    if (!slider1_) return;
    const double nm = slider1_->value();
    spectrum_->setWavelength(nm);
    field_->setText(QString::fromStdString(wavelengthText(nm)));
}

OHM_SCREEN(Calc10ViewControllerSub7IPAD, 10, 7);
