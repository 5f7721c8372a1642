#include "tools/physics/NmColorScreen.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

#include "platform/foundation/Lang.h"
#include "platform/foundation/NumberText.h"
#include "platform/store/Settings.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "tools/physics/formulas/PhysicsFormulas.h"

namespace {

const QStringList kNone = {" ", " ", " ", " ", " ", " ", " ", " ", " "};

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C29S1";
    s.heading = {"Nanometer to Color Calculator", "Nanometer zu Farbe"};
    s.fields = {FieldDecl::generic({"Wavelength (nm)", "Wellenlänge (nm)"}, kNone, "", 0)};
    s.example = {{.dVal = "580", .rVal = 580, .rF = 1, .sndVal = std::nullopt}};
    return s;
}

// The wavelength on the slider (whole nm).
constexpr ohm::schema::ScreenInt kSlider{{"Slider"}};

}  // namespace

Calc29ViewControllerIPAD::Calc29ViewControllerIPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {}

void Calc29ViewControllerIPAD::viewDidLoad() {
    slider_ = new ohm::Slider(this);
    slider_->setObjectName("NanometerSlider");
    slider_->setMinimumValue(NmColor::kMinNm);
    slider_->setMaximumValue(NmColor::kMaxNm);
    connect(slider_, &ohm::Slider::valueChanged, this, [this](double v) { NanometerSliderValueChanged(v); });
    swatch_ = new QWidget(this);
    swatch_->setObjectName("colorView");
    swatch_->setMinimumHeight(80);
    swatch_->setAutoFillBackground(true);
    // Measured: each key sets them anew, to a value or to nothing.
    for (auto*& l : rgb_) l = new ohm::MeasuredLabel(this);
    outOfRange_ = new ohm::MeasuredLabel(this);
    outOfRange_->setStyleSheet("color: red;");
    CalculatorScreen::viewDidLoad();
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(Lang::text("Color Slider", "Farbslider"), this), 0, 0);
    grid->addWidget(slider_, 0, 1);
    grid->addWidget(swatch_, 1, 0, 1, 2);
    const char* names[3][2] = {{"Red", "Rot"}, {"Green", "Grün"}, {"Blue", "Blau"}};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(Lang::text(names[i][0], names[i][1]), this), 2 + i, 0);
        grid->addWidget(rgb_[i], 2 + i, 1);
    }
    grid->addWidget(outOfRange_, 5, 0, 1, 2);
    extraArea()->addLayout(grid);
    loadScreenKeys();
    doCalculation();
}

void Calc29ViewControllerIPAD::loadScreenKeys() {
    if (!slider_) return;
    QSignalBlocker block(slider_);
    slider_->setValue(double(keys().get(kSlider)));
}

void Calc29ViewControllerIPAD::exampleButtonPressed() {
    keys().set(kSlider, 580);
    CalculatorScreen::exampleButtonPressed();
}

void Calc29ViewControllerIPAD::doCalculation() {
    const double nm = value(1);
    if (!outOfRange_) return;
    if (!NmColor::inRange(nm)) {
        // No colour rather than the last one beside a wavelength it is not; an
        // empty field needs no message.
        ohm::PageKit::setTextKeepingRoom(outOfRange_, std::isnan(nm) ? QString()
                                            : Lang::text("Out of Range! Use 380 - 780.", "Unzulässiger Bereich! Verwende 380 - 780."));
        for (auto* l : rgb_) ohm::PageKit::setTextKeepingRoom(l, QString());
        swatch_->setAutoFillBackground(false);
        swatch_->update();
        return;
    }
    ohm::PageKit::setTextKeepingRoom(outOfRange_, QString());
    swatch_->setAutoFillBackground(true);
    {
        QSignalBlocker block(slider_);
        slider_->setValue(nm);
    }
    keys().set(kSlider, static_cast<long long>(std::trunc(nm)));
    doNanometerToRGB(nm);
}

void Calc29ViewControllerIPAD::doNanometerToRGB(double nm) {
    const NmColor::Rgb c = NmColor::rgbOf(nm);
    const int v[3] = {c.r, c.g, c.b};
    // Each keeps the room it has taken: a value and none in turn, as a key
    // leaves the range and comes back, laid the page out on every key.
    for (int i = 0; i < 3; ++i) ohm::PageKit::setTextKeepingRoom(rgb_[i], QString::fromStdString(NmColor::componentText(v[i])));
    QPalette pal = swatch_->palette();
    pal.setColor(QPalette::Window, QColor(c.r, c.g, c.b));
    swatch_->setPalette(pal);
}

void Calc29ViewControllerIPAD::NanometerSliderValueChanged(double v) {
    if (std::isnan(v)) return;
    ohm::PageKit::setTextKeepingRoom(outOfRange_, QString());
    const double nm = std::trunc(v);
    const QString text = QString::fromStdString(ohm::NumberText::format(nm, {0, 0, 10}));
    if (auto* f = textField(1)) f->setText(text);
    // Stored and taken as the field's value from what is written, not read back.
    writeField(1, {.text = text, .value = nm});
    keys().set(ohm::FieldKey::rF, 1, 1);
    keys().set(kSlider, static_cast<long long>(nm));
    doNanometerToRGB(nm);
}

OHM_SCREEN(Calc29ViewControllerIPAD, 29, 1);
