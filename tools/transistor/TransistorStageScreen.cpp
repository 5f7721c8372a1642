#include "tools/transistor/TransistorStageScreen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui/Animations.h"
#include "tools/transistor/formulas/TransistorFormulas.h"

using TransistorTexts::symbol;

namespace {

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C8S1";
    s.heading = {"Transistor Calculator", "Transistor Berechnung"};
    s.fields = {FieldDecl::component(KeyboardClass::Resistor, "R<sub>1</sub>", 1),
                FieldDecl::component(KeyboardClass::Resistor, "R<sub>2</sub>", 3),
                FieldDecl::generic(symbol("SS"), TransistorTexts::voltageUnits(), "V", 5),
                FieldDecl::generic(symbol("B"), TransistorTexts::voltageUnits(), "V", 6),
                FieldDecl::generic("β", TransistorTexts::noUnits(), "", 0)};
    s.results = {{Quantity::Voltage, symbol("C"), true, {}},
                 {Quantity::Voltage, symbol("E"), true, {}},
                 {Quantity::Current, "I<sub>B</sub>", true, {}},
                 {Quantity::Current, "I<sub>C</sub>", true, {}},
                 {Quantity::Current, "I<sub>E</sub>", true, {}},
                 {Quantity::Power, "P", true, {}},
                 // Last, so that the unit keys US_0..US_5 are the six buttons in order.
                 {Quantity::None, "α", false, {}}};
    const ExampleDecl r{.dVal = "15", .dUnit = "kΩ", .rVal = 15000, .rUnit = "kΩ", .eVal2 = "10-100", .dF = 10,
                        .rF = 1000, .sndVal = 2};
    s.example = {r, r,
                 {.dVal = "10", .dUnit = "V", .rVal = 10, .rUnit = "V", .rF = 1, .sndVal = std::nullopt},
                 {.dVal = "1", .dUnit = "V", .rVal = 1, .rUnit = "V", .rF = 1, .sndVal = std::nullopt},
                 {.dVal = "50", .rVal = 50, .rF = 1, .sndVal = std::nullopt}};
    // The resistor values right of R1 and R2.
    s.pictures = {{.name = "Calc8_sub01_pic01", .resistors = true, .voltageLetter = true, .schematic = true,
                   .labels = {{0, 300 / 420.0, 80 / 330.0}, {1, 300 / 420.0, 245 / 330.0}}},
                  {.name = "Calc8_sub01_pic02", .voltageLetter = true, .labels = {}}};
    s.resultTexts = {{TransistorTexts::kDash}};
    return s;
}

}  // namespace

Calc8ViewControllerSub1IPAD::Calc8ViewControllerSub1IPAD(QWidget* parent) : TransistorScreen(declare(), parent) {}

void Calc8ViewControllerSub1IPAD::viewDidLoad() {
    TransistorScreen::viewDidLoad();
    if (auto* area = extraArea()) {
        saturation_ = new QLabel(LangText{"Saturation!", "Sättigung!"}.text());
        saturation_->setObjectName("saturationLabel");
        saturation_->setStyleSheet("color: #d00000; font-weight: bold;");
        area->addWidget(saturation_);
    }
    // Tags as the diagram numbers them: VC (beside the collector), VE, IB,
    // IC, IE, VBE, VSS, VB, the drop across R1, VCE. IC sits left of the
    // collector wire, VC right of it, so the two never cover each other.
    addAnnotations(0,
                   {{272 / 420.0, 128 / 330.0}, {285 / 420.0, 205 / 330.0}, {160 / 420.0, 150 / 330.0},
                    {205 / 420.0, 122 / 330.0}, {285 / 420.0, 290 / 330.0}, {200 / 420.0, 200 / 330.0},
                    {370 / 420.0, 50 / 330.0}, {40 / 420.0, 270 / 330.0}, {320 / 420.0, 20 / 330.0},
                    {330 / 420.0, 165 / 330.0}});
    doCalculation();
}

void Calc8ViewControllerSub1IPAD::doCalculation() {
    const auto st = TransistorFormulas::stage(value(1), value(2), value(3), value(4), value(5));
    const double values[] = {st.vc, st.ve, st.ib, st.ic, st.ie, st.p};
    for (int t = 0; t < 6; ++t) {
        if (st.outside) setResult(t, Checked::none(*st.outside));
        else show(t, values[t]);
    }
    show(6, st.alpha);
    // Faded only when it changes: each fade makes and drops an opacity effect.
    const int saturated = st.saturated && !st.outside ? 1 : 0;
    if (saturation_ && saturated != saturationShown_) {
        ohm::Animations::fade(saturation_, 0, saturated, 0);
        saturationShown_ = saturated;
    }
    setRLabel(0, repeatText(1));
    setRLabel(1, repeatText(2));
    for (int tag = 0; tag < 5; ++tag) setAnnotation(tag, resultAnnotation(tag));
    setAnnotation(5, QStringLiteral("0.7V"));
    setAnnotation(6, fieldAnnotation(3));
    setAnnotation(7, fieldAnnotation(4));
    const QString dash = QString::fromUtf8(TransistorTexts::kDash);
    const auto volts = [&](double v) { return st.outside || !std::isfinite(v) ? dash : labelFor(Quantity::Voltage, v, 2, 2, ""); };
    setAnnotation(8, volts(st.vR1));
    setAnnotation(9, volts(st.vCE));
}

OHM_SCREEN(Calc8ViewControllerSub1IPAD, 8, 1);
