#include "tools/reference/SensorTableScreen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>

#include <cmath>

#include "core/services/ScreenFactory.h"
#include "core/values/Units.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/store/Settings.h"
#include "platform/ui/LastingPalette.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WheelPicker.h"
#include "tools/reference/formulas/ReferenceFormulas.h"

namespace {
// The sensor shown; a damaged row shows the first.
constexpr ohm::schema::IntKey kRow{"C9S4_LastSavedRow_0", 0, 0, SensorFormulas::kSensorCount - 1};
constexpr ohm::schema::TextKey kFirstTime{"C9S4TF_FirstTime-V2", ""};

int storedRow() { return int(ohm::settings().get(kRow)); }
}  // namespace

Calc9ViewControllerSub4IPAD::Calc9ViewControllerSub4IPAD(QWidget* parent) : RefPage(parent) {
    setObjectName("Calc9ViewControllerSub4IPAD");
}

QString Calc9ViewControllerSub4IPAD::resistanceText(int row, double t) {
    const double r = SensorFormulas::resistance(row, t);
    if (!std::isfinite(r)) return {};
    return QString::fromStdString(Quantities::label(::Quantity::Resistance, r, 2, " ", 2));
}

QString Calc9ViewControllerSub4IPAD::temperatureText(double t) {
    QString c = QString::asprintf("%.0f°C\n(%.0f F)", t, SensorFormulas::fahrenheit(t));
    return c.replace("-0°", "0°").replace("(-0 F)", "(0 F)");
}

void Calc9ViewControllerSub4IPAD::viewDidLoad() {
    buildFrame({"Temperature Sensors", "Temperatursensoren"}, true);
    const bool dark = ohm::AppState::useDarkMode();
    const bool pad = ohm::DeviceProfile::current().isPad();

    addText({"Choose a sensor and a temperature:", "Wähle einen Sensor und eine Temperatur:"}, "inputLabel");
    picker_ = new ohm::WheelPicker(column());
    picker_->setObjectName("pickerView");
    QStringList names;
    for (int i = 0; i < SensorFormulas::kSensorCount; ++i) names << QString::fromLatin1(SensorFormulas::name(i));
    picker_->setWheels({names});
    picker_->setFixedHeight(5 * 30);
    if (QListWidget* w = picker_->wheel(0)) {
        w->setFont(ohm::RichTextView::fontFor("HelveticaNeue-Bold", pad ? 22 : 18));
        w->setStyleSheet(QStringLiteral("QListWidget { background: %1; color: rgb(71,196,255); }"
                                        "QListWidget::item { min-height: 30px; }")
                             .arg(dark ? "#404040" : "black"));
        ohm::drawViewportPlain(w);
    }
    columnLayout()->addWidget(picker_);
    connect(picker_, &ohm::WheelPicker::didSelectRow, this, [this](int row, int) { didSelectRow(row); });

    slider_ = new ohm::Slider(column());
    slider_->setObjectName("tempSlider");
    slider_->setMinimumValue(-40);
    slider_->setMaximumValue(150);
    slider_->setValue(kStartTemperature);
    columnLayout()->addWidget(slider_);
    connect(slider_, &ohm::Slider::valueChanged, this, [this](double v) { tempSliderValueChanged(v); });

    result_ = new QLabel(column());
    result_->setObjectName("resultLabel");
    temp_ = new QLabel(column());
    temp_->setObjectName("tempLabel");
    temp_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* l : {result_, temp_}) {
        l->setFont(ohm::RichTextView::fontFor("HelveticaNeue-Light", pad ? 28 : 22));
        l->setStyleSheet(QStringLiteral("color: %1;").arg(inkColour()));
    }
    addRow({result_, temp_});
    addText({"Pt100/Pt500/Pt1000 per IEC 60751, NI1000 per DIN 43760 (6180 ppm/K); KTY81/82-1 and KTY83 are 1 kΩ at 25 °C, "
             "KTY81/82-2 2 kΩ at 25 °C, KTY84/130 1 kΩ at 100 °C. Nominal values, without tolerance.",
             "Pt100/Pt500/Pt1000 nach IEC 60751, NI1000 nach DIN 43760 (6180 ppm/K); KTY81/82-1 und KTY83 haben 1 kΩ bei 25 °C, "
             "KTY81/82-2 2 kΩ bei 25 °C, KTY84/130 1 kΩ bei 100 °C. Nennwerte, ohne Toleranz."},
            "noteLabel", 13);
    columnLayout()->addStretch(1);

    if (!ohm::settings().has(kFirstTime)) ohm::settings().set(kFirstTime, "NO");
    updatePicker();
    showResult();
}

void Calc9ViewControllerSub4IPAD::viewWillDisappear(bool) {
    // Shown again it starts as a new visit does: at the start temperature, on the stored sensor.
    slider_->setValue(kStartTemperature);
    updatePicker();
    showResult();
}

void Calc9ViewControllerSub4IPAD::updatePicker() { picker_->selectRow(storedRow(), 0, true); }

void Calc9ViewControllerSub4IPAD::didSelectRow(int row) {
    ohm::settings().set(kRow, row);
    showResult();
}

void Calc9ViewControllerSub4IPAD::tempSliderValueChanged(double value) {
    slider_->setValue(SensorFormulas::wholeDegree(value));
    showResult();
}

void Calc9ViewControllerSub4IPAD::showResult() {
    const int row = std::max(0, picker_->selectedRow(0));
    const double t = slider_->value();
    result_->setText(resistanceText(row, t));
    temp_->setText(temperatureText(t));
}

OHM_SCREEN(Calc9ViewControllerSub4IPAD, 9, 4);
