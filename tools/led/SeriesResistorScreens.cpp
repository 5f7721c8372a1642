#include "tools/led/SeriesResistorScreens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/values/Units.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/store/Settings.h"
#include "platform/ui/ModalPopup.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "tools/led/LedScreenKit.h"
#include "tools/led/formulas/LedFormulas.h"

namespace {

// The series of the resistor; the number of LEDs in a chain, held to the slider's range.
constexpr ohm::schema::ScreenInt kSeries{{"SegControl"}};
constexpr ohm::schema::ScreenInt kCount{{"SliderValue", 0, 0, LedSeriesResistorScreen::kMaxChain, true}};

// The reason stands in the screen's own line, with the number of LEDs.
constexpr DomainWarning kAboveSupply{"ledsAboveSupply", "", ""};

int number(LedChain c) { return c == LedChain::One ? 1 : c == LedChain::Two ? 2 : 3; }

ScreenDecl declare(LedChain chain) {
    const int sub = number(chain);
    ScreenDecl s;
    s.prefix = QStringLiteral("C10S%1").arg(sub);
    s.heading = chain == LedChain::One   ? LangText{"Single LED Resistor Calculator",
                                                  "Berechnung des Vorwiderstands für eine einzelne LED"}
                : chain == LedChain::Two ? LangText{"Dual LEDs Resistor Calculator",
                                                    "Berechnung des Vorwiderstands für zwei serielle LEDs"}
                                         : LangText{"Serial LEDs Resistor Calculator",
                                                    "Berechnung des Vorwiderstands für serielle LEDs"};
    s.fields = {FieldDecl::generic(LedKit::symbol("IN"), LedKit::voltageUnits(), "V", 1),
                FieldDecl::generic(LedKit::symbol("F"), LedKit::voltageUnits(), "V", 2),
                FieldDecl::generic("I<sub>F</sub>", LedKit::currentUnits(), "A", 3)};
    s.results = {{Quantity::Resistance, "R", true, {}},
                 {Quantity::Resistance, "R", true, {}},
                 {Quantity::Power, "P", true, {}},
                 {Quantity::Power, "P (LED)", true, {}},
                 {Quantity::Current, {"I (LED, actual)", "I (LED, tatsächlich)"}, true, {}},
                 {Quantity::Power, {"P (total)", "P (gesamt)"}, true, {}}};
    auto field = [](const char* d, const char* unit, double r, const char* base, double f) {
        return ExampleDecl{.dVal = d, .dUnit = unit, .rVal = r, .rUnit = base, .eVal1 = {}, .eVal2 = {},
                           .maxVal = {}, .dF = 0, .rF = f, .sndVal = std::nullopt};
    };
    s.example = {field("10", "V", 10, "V", 1), field("3.3", "V", 3.3, "V", 1), field("20", "mA", 0.02, "mA", 0.001)};
    const QString pic = QStringLiteral("Calc10_sub%1_pic").arg(sub, 2, 10, QChar('0'));
    s.pictures = {{.name = pic + "01", .resistors = true, .voltageLetter = true, .schematic = true,
                   .labels = {{0, 0.42, 0.04}}},
                  {.name = pic + "02", .voltageLetter = true, .labels = {}}};
    s.resultTexts = {{LedKit::kDash}};
    return s;
}

QString twoDecimalsWithUnit(double ohms) {
    if (!std::isfinite(ohms)) return {};
    return labelFor(Quantity::Resistance, ohms, 2, 2);
}

}  // namespace

LedSeriesResistorScreen::LedSeriesResistorScreen(LedChain chain, QWidget* parent)
    : CalculatorScreen(declare(chain), parent), chain_(chain) {}

LedSeriesResistorScreen::~LedSeriesResistorScreen() { closePicker(); }


int LedSeriesResistorScreen::ledCount() const { return chain_ == LedChain::Many ? n_ : number(chain_); }

void LedSeriesResistorScreen::viewDidLoad() {
    CalculatorScreen::viewDidLoad();
    mainHeading()->setWordWrap(true);  // long German headings fit a phone
    auto* area = extraArea();
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(Lang::text("E series:", "E-Reihe:"));
    caption->setStyleSheet(LedKit::darkAwareStyle());
    segment_ = new ohm::SegmentedControl({"E6", "E12", "E24"});
    segment_->setObjectName("segmentedControl");
    connect(segment_, &ohm::SegmentedControl::valueChanged, this, [this](int i) { segmentedControlChanged(i); });
    LedKit::applyDarkTint(segment_);
    row->addWidget(caption);
    row->addWidget(segment_);
    row->addStretch(1);
    area->addLayout(row);

    if (chain_ == LedChain::Many) {
        countLabel_ = new QLabel;
        countLabel_->setObjectName("numberOfLEDsLabel");
        countLabel_->setStyleSheet(LedKit::darkAwareStyle());
        ledSlider_ = new ohm::Slider;
        ledSlider_->setObjectName("C10S3Slider");
        ledSlider_->setMinimumValue(0);
        ledSlider_->setMaximumValue(kMaxChain);
        connect(ledSlider_, &ohm::Slider::valueChanged, this, [this](double v) { C10S3SliderValueChanged(v); });
        area->addWidget(countLabel_);
        area->addWidget(ledSlider_);
    }

    const QString vf = LedKit::letter() + "f";
    pickerButton_ = LedKit::linkButton(Lang::text(QStringLiteral("[load typical %1 for color]").arg(vf),
                                                  QStringLiteral("[Lade typ. %1 für Farbe]").arg(vf)));
    pickerButton_->setObjectName("ledPickerButton");
    connect(pickerButton_, &QPushButton::clicked, this, [this] { showLEDPickerView(); });
    area->addWidget(pickerButton_, 0, Qt::AlignLeft);

    error_ = new QLabel;
    error_->setObjectName("errorLabel");
    error_->setWordWrap(true);
    error_->setStyleSheet(ohm::AppState::useDarkMode() ? "color: red;" : "color: #c00000;");
    error_->hide();
    inputNotes()->addWidget(error_);

    // Beside the package picture on the page's width: smaller on a narrow phone.
    const int room = ohm::DeviceProfile::current().pageWidth() - 16 - 150;
    resistor_ = new ResistorHolder(std::clamp(room / 700.0, 0.15, 0.3));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(resistor_, 0, Qt::AlignLeft | Qt::AlignVCenter);
    bottom->addStretch(1);
    bottom->addWidget(LedKit::ledPackagePicture());
    area->addLayout(bottom);

    loadScreenKeys();
    doCalculation();
}

void LedSeriesResistorScreen::loadScreenKeys() {
    if (segment_) {
        const auto s = keys().get(kSeries);
        segment_->setSelectedSegmentIndex(s >= 0 && s <= 2 ? int(s) : -1);
    }
    if (chain_ == LedChain::Many) {
        n_ = int(keys().get(kCount));
        if (ledSlider_) ledSlider_->setValue(n_);
        if (countLabel_)
            countLabel_->setText(Lang::text(QStringLiteral("Number of LEDs: %1").arg(n_),
                                            QStringLiteral("Anzahl der LEDs: %1").arg(n_)));
    }
}

void LedSeriesResistorScreen::exampleButtonPressed() {
    keys().set(kSeries, 0);
    if (chain_ == LedChain::Many) keys().set(kCount, 2);
    CalculatorScreen::exampleButtonPressed();
}

void LedSeriesResistorScreen::segmentedControlChanged(int index) {
    keys().set(kSeries, index);
    doCalculation();
}

void LedSeriesResistorScreen::C10S3SliderValueChanged(double v) {
    if (chain_ != LedChain::Many) return;
    n_ = int(std::clamp(std::trunc(std::isfinite(v) ? v : 0), 0.0, double(kMaxChain)));
    keys().set(kCount, n_);
    if (countLabel_)
        countLabel_->setText(Lang::text(QStringLiteral("Number of LEDs: %1").arg(n_),
                                        QStringLiteral("Anzahl der LEDs: %1").arg(n_)));
    doCalculation();
}

void LedSeriesResistorScreen::doCalculation() {
    if (!segment_) return;  // the template's first pass, before this screen's widgets exist
    const int n = ledCount();
    const std::string name = LedFormulas::seriesName(keys().get(kSeries));
    const auto r = LedFormulas::seriesResistor(value(1), value(2), value(3), n, name);

    if (r.warning) {
        // The voltages named with the chosen letter ("Uf", "Uin" with "U").
        const QString v = LedKit::letter();
        const QString what = chain_ == LedChain::One ? v + "f" : QStringLiteral("%1*%2f").arg(n).arg(v);
        ohm::PageKit::setTextInPlace(error_, Lang::text(what + " cannot be larger than " + v + "in!!!",
                                   what + " kann nicht größer als " + v + "in sein!!!"));
    } else if (!error_->text().isEmpty()) {
        // Clearing an empty label still marks it and its layout anew.
        ohm::PageKit::setTextInPlace(error_, QString());
    }
    error_->setVisible(r.warning);
    const double values[] = {r.r, r.re, r.pr, r.pled, r.ia, r.pt};
    for (int t = 0; t < 6; ++t) {
        if (r.warning) setResult(t, Checked::none(kAboveSupply));
        else setResult(t, values[t]);
        if (!r.warning && !std::isfinite(values[t])) setResultText(t, QString::fromUtf8(LedKit::kDash));
    }
    setRLabel(0, twoDecimalsWithUnit(r.r));

    // Titles name the series and the resistor with its own digits ("1.5 kΩ").
    // The first row holds the exact resistor; the series value it is rounded
    // up to, in the second, is the one the rows below are calculated with.
    const QString n8 = QString::fromStdString(name);
    const bool number = std::isfinite(r.re);
    const QString v = QString::fromStdString(LedFormulas::seriesValueText(r.re));
    const QString unit = number ? QString::fromStdString(Quantities::autoUnit(Quantity::Resistance, r.re)) : QString();
    // The first two titles change with the series (and language) alone:
    // built again only then, not on every key.
    const bool german = Lang::isGerman();
    if (!titled_ || name != titledSeries_ || german != titledGerman_) {
        titled_ = true;
        titledSeries_ = name;
        titledGerman_ = german;
        const QString named = n8.isEmpty() ? QString() : n8 + " ";
        if (auto* l = tLabel(0)) ohm::PageKit::setTextInPlace(l, Lang::text("Resistor (exact value)", "Widerstand (genauer Wert)"));
        if (auto* l = tLabel(1))
            ohm::PageKit::setTextInPlace(l, Lang::text("Calculation using the next higher " + named + "resistor",
                                  "Berechnung unter Verwendung des nächst größeren " + named + "Widerstands"));
    }
    const QString inner = number ? v + " " + unit + " " : QString();
    if (auto* l = tLabel(2)) {
        const QString title = Lang::text("P (" + inner + "Resistor)", "P (" + inner + "Widerstand)");
        // Its resistor changes on most keys, and each new width laid the page
        // out again under a wider title: it keeps the room it has taken.
        ohm::PageKit::setTextKeepingRoom(l, title);
    }

    resistor_->showResistor(number ? r.re : 0);
}

LEDPickerViewController* LedSeriesResistorScreen::ledPicker() const {
    return picker_ ? qobject_cast<LEDPickerViewController*>(picker_->content()) : nullptr;
}

void LedSeriesResistorScreen::showLEDPickerView() {
    closePicker();
    auto* p = new LEDPickerViewController;
    p->setValue(value(2));
    const auto& dev = ohm::DeviceProfile::current();
    double w = 590, h = 460;
    if (dev.isPhone()) {
        w = dev.width / 320.0 * 310;
        h = dev.width / 320.0 * 240;
    }
    p->setViewWidth(w);
    p->setViewHeight(h);
    p->setPreferredContentSize(QSize(int(w), int(h)));
    p->setDelegate(this);
    picker_ = ohm::ModalPopup::present(p, this, true);
}

void LedSeriesResistorScreen::closePicker() {
    if (picker_) picker_->dismiss(false);
    picker_.clear();
}

void LedSeriesResistorScreen::returnFromLEDPicker(LEDPickerViewController*, double x) {
    closePicker();
    // The close key hands back the value it was given: the field stays as typed.
    if (!std::isfinite(x) || x == value(2)) return;
    const QString text = QString::asprintf("%.1f", x);
    // text and value agree
    writeField(2, {.text = text, .value = text.toDouble(), .unit = "V", .base = "V", .fieldFactor = 1.0});
    applyManualLoadChanges();
}

void LedSeriesResistorScreen::cancelButtonClicked(LEDPickerViewController*) { closePicker(); }

void LedSeriesResistorScreen::viewDidAppear(bool animated) {
    CalculatorScreen::viewDidAppear(animated);
    hideObservation_ = std::make_unique<ohm::Observation>(ohm::NotificationCenter::defaultCenter().observe(
        "hidePopupNotification", [this](const ohm::Notification&) { closePicker(); }));
}

void LedSeriesResistorScreen::viewWillDisappear(bool animated) {
    hideObservation_.reset();
    closePicker();
    CalculatorScreen::viewWillDisappear(animated);
}

OHM_SCREEN(Calc10ViewControllerSub1IPAD, 10, 1);
OHM_SCREEN(Calc10ViewControllerSub2IPAD, 10, 2);
OHM_SCREEN(Calc10ViewControllerSub3IPAD, 10, 3);
