#include "tools/wire/AwgScreen.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "core/values/Units.h"
#include "platform/foundation/Lang.h"
#include "platform/store/Settings.h"
#include "platform/ui/SegmentedControl.h"
#include "tools/wire/FieldRow.h"
#include "tools/wire/formulas/AwgConvert.h"

namespace {

const QStringList kLength = {" ", "µm", "mm", "cm", "m", "mil", "inch", "foot", " "};
const QStringList kArea = {" ", " ", " ", "mm2", "cm2", "mil2", "inch2", " ", " "};
const QStringList kNone = {" ", " ", " ", " ", " ", " ", " ", " ", " "};
const LangText kNotAvailable{"value not available", "Wert nicht verfügbar"};
const LangText kDiameter{"Diameter", "Durchmesser"};
const LangText kArea_{"Cross Section Area", "Querschnittsfläche"};

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C27S1";
    s.heading = {"AWG Calculator", "AWG - American Wire Gauge"};
    s.parts = {{"Diameter / Cross Section Area to AWG", "Querschnitt / Querschnittsfläche zu AWG"},
               {"AWG to Diameter Conversion", "AWG zu Querschnitt Konvertierung"}};
    s.fields = {inPart(1, FieldDecl::generic(kDiameter, kLength, "m", 1)), inPart(2, FieldDecl::generic("AWG", kNone, "", 0)),
                inPart(1, FieldDecl::generic(kArea_, kArea, "m2", 3))};
    const LangText air{"Max. Current (Ampere), free air", "Max. Strom (Ampere), freiliegend"};
    const LangText conduit{"Max. Current (Ampere), conduit", "Max. Strom (Ampere), geschlossen"};
    // The unit selectors 0..5 belong to results 0..5; the gauge text has none.
    s.results = {inPart(1, {Quantity::Current, air}),
                 inPart(1, {Quantity::Current, conduit}),
                 inPart(2, {Quantity::Length, kDiameter}),
                 inPart(2, {Quantity::Area, kArea_}),
                 inPart(2, {Quantity::Current, air}),
                 inPart(2, {Quantity::Current, conduit}),
                 inPart(1, {Quantity::None, "AWG", false, {}})};
    s.example = {{.dVal = "1", .dUnit = "mm", .rVal = 0.001, .rUnit = "m", .rF = 0.001, .sndVal = std::nullopt},
                 {.dVal = "5", .rVal = 5, .rF = 1, .sndVal = std::nullopt},
                 {.dVal = "1", .dUnit = "mm2", .rVal = 1e-6, .rUnit = "m2", .rF = 1e-6, .sndVal = std::nullopt}};
    s.pictures = {{.name = "Calc27_pic01"}, {.name = "Calc27_formula01"}};
    s.firstVisitSuffix = "TF_FirstTime2";
    s.resultTexts = {kNotAvailable, {"out of range", "unzulässiger Bereich"}};
    return s;
}

// The conversion's direction, 0 or 1 (anything else reads as 0).
constexpr ohm::schema::ScreenInt kMode{{"SEG_1", 0, 0, 1}};
std::string lang() { return Lang::isGerman() ? "de" : "en"; }

}  // namespace

Calc27ViewControllerIPAD::Calc27ViewControllerIPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {}

void Calc27ViewControllerIPAD::viewDidLoad() {
    segment_ = new ohm::SegmentedControl({kDiameter.text(), kArea_.text()}, this);
    segment_->setObjectName("valueInputTypeSegment");
    connect(segment_, &ohm::SegmentedControl::valueChanged, this, [this](int i) { changeValueInputTypeSegment(i); });
    CalculatorScreen::viewDidLoad();
    partArea(1)->addWidget(segment_);
    textFieldSpecialCaseHandling();
}

void Calc27ViewControllerIPAD::loadScreenKeys() {
    mode_ = int(keys().get(kMode));
    if (segment_) {
        QSignalBlocker block(segment_);
        segment_->setSelectedSegmentIndex(mode_);
    }
    textFieldSpecialCaseHandling();
}

void Calc27ViewControllerIPAD::exampleButtonPressed() {
    keys().set(kMode, 0);
    mode_ = 0;
    CalculatorScreen::exampleButtonPressed();
}

void Calc27ViewControllerIPAD::changeValueInputTypeSegment(int index) {
    if (index < 0 || index > 1) return;
    keys().set(kMode, index);
    mode_ = index;
    hideKeyboards();
    textFieldSpecialCaseHandling();
    doCalculation();
}

void Calc27ViewControllerIPAD::textFieldSpecialCaseHandling() {
    if (!segment_) return;
    wire::setFieldRowVisible(this, 1, mode_ == 0);
    wire::setFieldRowVisible(this, 3, mode_ == 1);
}

void Calc27ViewControllerIPAD::doCalculation() {
    const double d = mode_ == 1 ? AwgConvert::areaToDiameter(value(3)) : value(1);
    // A seventh zero is no gauge: the field starts again from "0".
    QString gauge = textField(2) ? textField(2)->text() : QString();
    if (gauge == "0000000") {
        textField(2)->setText("0");
        gauge = "0";
    }
    // A gauge that cannot be read, or none, gives no gauge results, never
    // those of a part of it or of 0.
    const auto read = AwgConvert::readGauge(gauge.toStdString());
    const bool noGauge = isUnreadable(2) || !read;
    const std::string g = read ? *read : std::string();
    // Only the tables' gauges carry a current; no diameter, none at all.
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    const double raw = AwgConvert::diameterToAwgRaw(d);
    const bool rawInTables = raw >= -4 && raw < 33;
    if (std::isnan(d)) {
        setResult(0, kNone);
        setResult(1, kNone);
    } else {
        showCurrent(0, AwgConvert::maxOpenAirAmpForRawAWG(d), rawInTables);
        showCurrent(1, AwgConvert::maxConduitAmpForRawAWG(d), rawInTables);
    }
    if (noGauge) {
        for (int t = 2; t <= 5; ++t) setResult(t, kNone);
    } else {
        setResult(2, AwgConvert::awgToDiameter(g));
        setResult(3, AwgConvert::awgToArea(g));
        const double n = AwgConvert::decimalValue(g);
        const bool gaugeInTables = !(n < 0 || n >= 33 || g == "00000" || g == "000000");
        showCurrent(4, AwgConvert::maxOpenAirAmpForAWG(g), gaugeInTables);
        showCurrent(5, AwgConvert::maxConduitAmpForAWG(g), gaugeInTables);
    }
    if (d > 0) setResultText(6, QString::fromStdString(AwgConvert::diameterToAwg(d, lang())));
    else setResult(6, Checked::none(AwgConvert::kNoSize));
}

// A current the tables do not give shows that at once: its number set first
// and replaced was laid out and fitted twice in each of four fields on every
// key. An automatic unit selector still takes its unit from the number.
void Calc27ViewControllerIPAD::showCurrent(int t, double amps, bool inTables) {
    if (inTables) {
        setResult(t, amps);
        return;
    }
    const auto units = Quantities::resultUnits(Quantity::Current);
    if (QPushButton* u = resultUnitButton(t); u && !units.empty() && units.front() == "Auto" && shownUnitId(t) == 0)
        u->setText(autoUnitFor(Quantity::Current, amps));
    setResultText(t, kNotAvailable.text());
}

CalculatorScreen::OwnReading Calc27ViewControllerIPAD::readOwnNotation(int k, const QString& text) const {
    if (k != 2) return {};
    OwnReading r;
    r.own = true;
    if (text.isEmpty()) {
        r.text = LangText{"AWG takes a gauge such as 12, 0, 000 or 4/0.",
                          "AWG nimmt eine Drahtstärke wie 12, 0, 000 oder 4/0."}.text();
        return r;
    }
    const auto g = AwgConvert::readGauge(text.toStdString());
    r.takes = g.has_value();
    if (g && AwgConvert::gaugeNumber(*g) > AwgConvert::kThinnestGauge) {
        r.takes = false;
        r.text = LangText{"AWG takes gauges up to 3000: a thinner wire's area is nearer zero than this program can hold.",
                          "AWG nimmt Drahtstärken bis 3000: Die Fläche eines dünneren Drahts liegt näher an null, als "
                          "dieses Programm darstellen kann."}
                     .text();
    } else if (g) {
        r.text = QString::fromStdString(*g);
        r.value = AwgConvert::gaugeNumber(*g);
    }
    return r;
}

OHM_SCREEN(Calc27ViewControllerIPAD, 27, 1);
