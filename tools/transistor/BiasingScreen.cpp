#include "tools/transistor/BiasingScreen.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "core/values/ResultConvert.h"
#include "platform/ui/TextField.h"
#include "tools/transistor/formulas/TransistorFormulas.h"

using TransistorTexts::symbol;

namespace {

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C8S4";
    s.heading = {"Transistor Biasing", "Transistor Arbeitspunkteinstellung"};
    const QStringList amps = TransistorTexts::currentUnits();
    s.fields = {FieldDecl::generic(symbol("SS"), TransistorTexts::voltageUnits(), "V", 1),
                FieldDecl::generic("I<sub>C</sub>", amps, "A", 2),
                FieldDecl::generic({"β (DC current gain)", "β (Gleichstromverstärkung)"}, TransistorTexts::noUnits(), "", 0),
                FieldDecl::generic("k<sub>E</sub> (R<sub>E</sub> = k<sub>E</sub> · R<sub>C</sub>)", TransistorTexts::noUnits(), "", 0),
                FieldDecl::generic("k<sub>BIAS</sub> (I<sub>BIAS</sub> = k<sub>BIAS</sub> · I<sub>B</sub>)",
                                   TransistorTexts::noUnits(), "", 0),
                FieldDecl::generic("I<sub>S</sub>", amps, "A", 6),
                FieldDecl::generic("T<sub>C</sub>", {" ", " ", "°C", "F", "K", " ", " ", " ", " "}, "°C", 7, true)};
    s.results = {{Quantity::Current, "I<sub>B</sub>", true, {}},     {Quantity::Current, "I<sub>E</sub>", true, {}},
                 {Quantity::Current, "I<sub>BIAS</sub>", true, {}},  {Quantity::Voltage, symbol("C"), true, {}},
                 {Quantity::Resistance, "R<sub>C</sub>", true, {}},  {Quantity::Resistance, "R<sub>E</sub>", true, {}},
                 {Quantity::Voltage, symbol("E"), true, {}},         {Quantity::Voltage, symbol("BE"), true, {}},
                 {Quantity::Voltage, symbol("B"), true, {}},         {Quantity::Resistance, "R<sub>1</sub>", true, {}},
                 {Quantity::Resistance, "R<sub>2</sub>", true, {}}};
    auto plain = [](const char* d, double r) {
        return ExampleDecl{.dVal = d, .dUnit = {}, .rVal = r, .rUnit = {}, .eVal1 = {}, .eVal2 = {}, .maxVal = {},
                           .dF = 0, .rF = 1, .sndVal = std::nullopt};
    };
    auto unit = [](const char* d, const char* u, double r, double f) {
        return ExampleDecl{.dVal = d, .dUnit = u, .rVal = r, .rUnit = u, .eVal1 = {}, .eVal2 = {}, .maxVal = {},
                           .dF = 0, .rF = f, .sndVal = std::nullopt};
    };
    s.example = {unit("12", "V", 12, 1),      unit("5", "mA", 0.005, 0.001), plain("100", 100), plain("0.1", 0.1),
                 plain("5", 5),               unit("0.0001", "pA", 1e-16, 1e-12), unit("25", "°C", 25, 1)};
    // RC, RE, R1 and R2 beside their resistors.
    s.pictures = {{.name = "Calc8_sub04_pic01", .resistors = true, .voltageLetter = true, .schematic = true,
                   .labels = {{0, 315 / 420.0, 75 / 340.0}, {1, 315 / 420.0, 265 / 340.0},
                              {2, 165 / 420.0, 100 / 340.0}, {3, 165 / 420.0, 245 / 340.0}}},
                  {.name = "Calc8_sub04_pic02", .voltageLetter = true, .labels = {}}};
    s.resultTexts = {{TransistorTexts::kDash}};
    return s;
}


}  // namespace

Calc8ViewControllerSub4IPAD::Calc8ViewControllerSub4IPAD(QWidget* parent) : TransistorScreen(declare(), parent) {}

QString Calc8ViewControllerSub4IPAD::exponentText(double v) {
    if (!std::isfinite(v)) return QString::fromUtf8(TransistorTexts::kDash);
    // The power of ten the results write past their prefixes, up to three places.
    return QString::fromStdString(ResultConvert::numberText(v, true, 1e15, 3, 0, 0));
}

void Calc8ViewControllerSub4IPAD::viewDidLoad() {
    TransistorScreen::viewDidLoad();
    if (auto* area = extraArea()) {
        warning_ = new QLabel;
        warning_->setObjectName("temperatureWarning");
        warning_->setStyleSheet("color: #d00000;");
        area->addWidget(warning_);
        sci_ = new QLabel;
        sci_->setObjectName("sciLabel");
        area->addWidget(sci_);
    }
    // IB, IE, IBIAS, VC, VE, VBE, VB, VSS, IC.
    addAnnotations(0,
                   {{195 / 420.0, 160 / 340.0}, {315 / 420.0, 215 / 340.0}, {165 / 420.0, 140 / 340.0},
                    {318 / 420.0, 135 / 340.0}, {318 / 420.0, 296 / 340.0}, {205 / 420.0, 205 / 340.0},
                    {60 / 420.0, 160 / 340.0}, {385 / 420.0, 50 / 340.0}, {205 / 420.0, 50 / 340.0}});
    doCalculation();
}

void Calc8ViewControllerSub4IPAD::doCalculation() {
    using namespace TransistorFormulas;
    const QString unit = fieldText(ohm::FieldKey::dUnit, 7);
    const TemperatureUnit tu = unit == "F" ? TemperatureUnit::Fahrenheit
                               : unit == "K" ? TemperatureUnit::Kelvin
                                             : TemperatureUnit::Celsius;
    const double t = celsius(tu == TemperatureUnit::Celsius ? value(7) : shownNumber(7), tu);
    const Biasing b = biasing(value(1), value(2), value(3), value(4), value(5), value(6), t);
    const double values[] = {b.ib, b.ie, b.ibias, b.vc, b.rc, b.re, b.ve, b.vbe, b.vb, b.r1, b.r2};
    for (int i = 0; i < 11; ++i) show(i, values[i]);
    if (b.belowAbsoluteZero)
        for (int i : {7, 8, 9, 10}) setResultText(i, QString());
    if (warning_)
        warning_->setText(b.belowAbsoluteZero ? LangText{"The temperature lies below absolute zero.",
                                                         "Die Temperatur liegt unter dem absoluten Nullpunkt."}
                                                    .text()
                                              : QString());
    if (sci_) {
        const QString text = textField(6)->text(), unit = shownUnit(6);
        const double is = value(6);
        if (!sciShown_.made || text != sciShown_.text || unit != sciShown_.unit ||
            !TransistorTexts::sameBits(is, sciShown_.value)) {
            sciShown_ = {true, text, unit, is};
            // Without a value nothing to write out (never the text as typed beside a unit).
            sci_->setText(std::isnan(is) ? QString() : QString("(%1 = %2 A)").arg(repeatText(6), exponentText(is)));
        }
    }
    const int shown[] = {0, 1, 2, 3, 6, 7, 8};
    for (int tag = 0; tag < 7; ++tag) setAnnotation(tag, resultAnnotation(shown[tag]));
    setAnnotation(7, fieldAnnotation(1));
    setAnnotation(8, fieldAnnotation(2));
    const int resistors[] = {4, 5, 9, 10};
    for (int tag = 0; tag < 4; ++tag) setRLabel(tag, resultAnnotation(resistors[tag]));
}

OHM_SCREEN(Calc8ViewControllerSub4IPAD, 8, 4);
