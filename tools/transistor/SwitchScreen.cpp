#include "tools/transistor/SwitchScreen.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "core/values/ValueConvert.h"
#include "platform/foundation/AppState.h"
#include "platform/store/Settings.h"
#include "tools/basics/search/ResultGrid.h"
#include "tools/transistor/formulas/TransistorFormulas.h"

using TransistorTexts::symbol;

namespace {

// The safety factor, 2 (1.5 when 1); the drawing's E12 values, "ON" or "OFF".
constexpr ohm::schema::ScreenInt kSafety{{"SafetyFactor"}};
constexpr ohm::schema::ScreenText kE12{{"SwitchSetting", ""}};

QStringList ohms() { return {" ", " ", "mΩ", "Ω", "kΩ", "MΩ", "GΩ", " ", " "}; }

ScreenDecl declare(SwitchKind kind) {
    const bool npn = kind == SwitchKind::NPN;
    const std::string type = npn ? "NPN" : "PNP";
    ScreenDecl s;
    s.prefix = npn ? "C8S2" : "C8S3";
    s.heading = {type + " Transistor as a Switch", type + " Transistor als Schalter"};
    s.fields = {FieldDecl::generic(symbol("SS"), TransistorTexts::voltageUnits(), "V", 1),
                FieldDecl::generic("R<sub>LOAD</sub>", ohms(), "Ω", 2),
                FieldDecl::generic("I<sub>B (max)</sub>", TransistorTexts::currentUnits(), "A", 3),
                FieldDecl::generic(symbol("SW"), TransistorTexts::voltageUnits(), "V", 4),
                FieldDecl::generic(symbol("BE"), TransistorTexts::voltageUnits(), "V", 5),
                FieldDecl::generic(symbol("CE"), TransistorTexts::voltageUnits(), "V", 6)};
    // The six results with a unit first, so that their keys US_0..US_5 are
    // the unit buttons in order; the two plain gains after them.
    s.results = {{Quantity::Current, "I<sub>C</sub>", true, {}},
                 {Quantity::Resistance, "R<sub>B</sub>", true, {}},
                 {Quantity::Resistance, "R<sub>BE</sub>", true, {}},
                 {Quantity::Power, "P<sub>DISS (LOAD)</sub>", true, {}},
                 {Quantity::Current, "I<sub>C (" + type + ")</sub>", true, {}},
                 {Quantity::Power, "P<sub>DISS (" + type + ")</sub>", true, {}},
                 {Quantity::None, {"Minimum current gain", "Minimale Stromverstärkung"}, false, {}},
                 {Quantity::None, {"Current gain to look for (5 × minimum)", "Gesuchte Stromverstärkung (5 × Minimum)"},
                  false, {}}};
    auto field = [](const char* d, const char* unit, double r, double f) {
        return ExampleDecl{.dVal = d, .dUnit = unit, .rVal = r, .rUnit = unit, .eVal1 = {}, .eVal2 = {}, .maxVal = {},
                           .dF = 0, .rF = f, .sndVal = std::nullopt};
    };
    s.example = {field("12", "V", 12, 1), field("100", "Ω", 100, 1), field("5", "mA", 0.005, 0.001),
                 field("5", "V", 5, 1), field(npn ? "0.7" : "0.9", "V", npn ? 0.7 : 0.9, 1), field("0.6", "V", 0.6, 1)};
    const QString pic = npn ? "Calc8_sub02_pic01" : "Calc8_sub03_pic01";
    // RB and RBE beside the base resistors, RLOAD beside the load.
    s.pictures = {{.name = pic, .resistors = true, .voltageLetter = true, .schematic = true,
                   .labels = std::vector<PictureLabelDecl>{{0, 150 / 420.0, 208 / 330.0},
                                                           {1, 235 / 420.0, (npn ? 240 : 90) / 330.0},
                                                           {2, 365 / 420.0, (npn ? 80 : 245) / 330.0}}}};
    s.resultTexts = {{TransistorTexts::kDash}};
    return s;
}

// "%.2f %@" in the resistor's own unit; the dash for no value.
QString resistorLabel(double r) {
    if (!std::isfinite(r)) return QString::fromUtf8(TransistorTexts::kDash);
    return labelFor(Quantity::Resistance, r, 2, 2);
}

}  // namespace

SwitchScreen::SwitchScreen(SwitchKind kind, QWidget* parent) : TransistorScreen(declare(kind), parent), kind_(kind) {}

double SwitchScreen::safetyFactor() const {
    return keys().get(kSafety) == 1 ? 1.5 : 2.0;
}

void SwitchScreen::viewDidLoad() {
    TransistorScreen::viewDidLoad();
    if (auto* area = extraArea()) {
        error_ = new QLabel;
        error_->setObjectName("errorLabel");
        error_->setWordWrap(true);
        error_->setStyleSheet("color: #d00000;");
        area->addWidget(error_);
        safety_ = new QPushButton;
        safety_->setObjectName("safetyFactorButton");
        safety_->setFlat(true);
        area->addWidget(safety_);
        connect(safety_, &QPushButton::clicked, this, [this] {
            keys().set(kSafety, keys().get(kSafety) == 1 ? 2 : 1);
            doSafetyButtonText();
            doCalculation();
        });
        e12_ = addSwitchRow({"Circuit Diagram shows next lower E12 Series resistor values:",
                             "Die Schaltung zeigt die nächst niedrigeren E12 Widerstandswerte:"},
                            "switchE12");
        e12_->setChecked(keys().get(kE12) != "OFF");
        connect(e12_, &QCheckBox::toggled, this, [this](bool on) {
            keys().set(kE12, on ? "ON" : "OFF");
            doCalculation();
        });
    }
    doSafetyButtonText();
    // VSS, IB (max), VSW, VBE, VCE and the collector current.
    const bool npn = kind_ == SwitchKind::NPN;
    addAnnotations(0,
                   {{380 / 420.0, 50 / 330.0}, {100 / 420.0, 120 / 330.0}, {50 / 420.0, 232 / 330.0},
                    {160 / 420.0, (npn ? 270 : 60) / 330.0}, {318 / 420.0, 165 / 330.0},
                    {300 / 420.0, (npn ? 138 : 192) / 330.0}});
    // The switching condition below the input and the note on the diode,
    // in the empty corner beside the load.
    const std::string sw = symbol("SW"), level = npn ? " = HIGH" : " = 0";
    auto over = [this](const QString& text, const char* name, int width, double x, double y) {
        auto* l = new QLabel(text);
        l->setObjectName(name);
        l->setWordWrap(true);
        l->setFixedWidth(width);
        QFont small;  // only the size, as in the annotations
        small.setPixelSize(12);
        l->setFont(small);
        addOverPicture(0, l, x, y);
    };
    over(LangText{"ON if " + sw + level, "EIN wenn " + sw + level}.text(), "switchingCondition", 160, 110 / 420.0,
         187 / 330.0);
    over(LangText{"protection diode if required", "Freilaufdiode (Schutzdiode) falls erforderlich"}.text(), "diodeNote",
         150, 105 / 420.0, (npn ? 65 : 265) / 330.0);
    // The three values to choose a transistor by follow their note.
    if (auto* grid = ResultGrid::of(*this); grid && !recommended_) {
        recommended_ = new QLabel(LangText{"Use these recommended values to find a matching transistor type",
                                           "Verwende diese empfohlenen Werte um einen passenden Transistortyp zu finden"}
                                      .text());
        recommended_->setObjectName("recommendedNote");
        recommended_->setWordWrap(true);
        // Result t to its row: IC, the minimum gain, RB, RBE, PLOAD, the note,
        // IC and gain to look for, PDISS of the transistor.
        const int rows[] = {0, 2, 3, 4, 6, 8, 1, 7};
        for (int t = 0; t < 8; ++t) ResultGrid::place(*this, t, rows[t]);
        ResultGrid::add(*this, recommended_, 5, 0, 3);
    }
    doCalculation();
}

void SwitchScreen::doSafetyButtonText() {
    if (!safety_) return;
    const QString f = QString::number(safetyFactor(), 'f', 1);
    safety_->setText(LangText{"Safety Factor: ", "Sicherheitsfaktor: "}.text() + f);
}

const QString& SwitchScreen::resistorText(int tag, double ohms) {
    ResistorText& kept = resistorTexts_[tag];
    if (!kept.made || !TransistorTexts::sameBits(kept.ohms, ohms))
        kept = {true, ohms, resistorLabel(ohms)};
    return kept.text;
}

void SwitchScreen::doCalculation() {
    const auto sw = TransistorFormulas::bjtSwitch(value(1), value(2), value(3), value(4), value(5), value(6), safetyFactor());
    show(0, sw.ic);
    show(1, sw.rb);
    show(2, sw.rbe);
    show(3, sw.pLoad);
    show(4, sw.icRated);
    show(5, sw.pTransistor);
    show(6, sw.gain);
    show(7, sw.gain5);
    if (error_) error_->setText(QString::fromStdString(TransistorFormulas::warningLine(sw, ohm::AppState::languageCode() == "de")));
    const bool e12 = keys().get(kE12) != "OFF";
    setRLabel(0, resistorText(0, TransistorFormulas::diagramResistor(sw.rb, e12)));
    setRLabel(1, resistorText(1, TransistorFormulas::diagramResistor(sw.rbe, e12)));
    setRLabel(2, resistorText(2, value(2)));
    const int fields[] = {1, 3, 4, 5, 6};
    for (int tag = 0; tag < 5; ++tag) setAnnotation(tag, fieldAnnotation(fields[tag]));
    setAnnotation(5, resultAnnotation(0));
}

OHM_SCREEN(Calc8ViewControllerSub2IPAD, 8, 2);
OHM_SCREEN(Calc8ViewControllerSub3IPAD, 8, 3);
