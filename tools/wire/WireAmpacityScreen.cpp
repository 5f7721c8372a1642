#include "tools/wire/WireAmpacityScreen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/keyboards/UnitListKeyboard.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "platform/ui/SegmentedControl.h"
#include "tools/wire/FieldRow.h"
#include "tools/wire/formulas/AwgConvert.h"
#include "tools/wire/formulas/WireFormulas.h"

using WireFormulas::SizeInput;

namespace {

const QStringList kCurrent = {" ", " ", "pA", "nA", "µA", "mA", "A", " ", " "};
const QStringList kLength = {" ", "µm", "mm", "cm", "m", "mil", "inch", "foot", " "};
const QStringList kVolts = {" ", " ", "µV", "mV", "V", "kV", " ", " ", " "};
const QStringList kArea = {" ", " ", " ", "mm2", "cm2", "mil2", "inch2", " ", " "};
const QStringList kNone = {" ", " ", " ", " ", " ", " ", " ", " ", " "};

const LangText kCable{"Cable Length", "Kabellänge"};
const LangText kDiameter{"Diameter", "Durchmesser"};
const LangText kAreaText{"Cross Section Area", "Querschnittsfläche"};
const LangText kOutOfRange{"out of range!", "Bereichsüberschreitung!"};

int materialRows() { return std::max(1, int(ohm::Resources::propertyList("MaterialResistivities").size())); }

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C26S1";
    s.heading = {"Wire Ampacity Calculator", "Leitungsdicken"};
    // Three calculations over one material: the cross-section for a drop, a
    // wire's resistance, a wire's drop.
    s.parts = {{"Required Cross Section Area", "Erforderliche Querschnittsfläche"},
               {"Resistivity", "Widerstandsgröße"},
               {"Voltage Drop", "Spannungsabfall"}};
    s.fields = {
        inPart(1, FieldDecl::generic({"Current", "Strom"}, kCurrent, "A", 1)),
        inPart(1, FieldDecl::generic(kCable, kLength, "m", 2)),
        inPart(1, FieldDecl::generic({"Voltage Drop", "Spannungsabfall"}, kVolts, "V", 3)),
        inPart(2, FieldDecl::generic("AWG", kLength, "m", 4)),
        inPart(2, FieldDecl::generic(kCable, kLength, "m", 5)),
        inPart(3, FieldDecl::generic("AWG", kLength, "m", 6)),
        inPart(3, FieldDecl::generic(kCable, kLength, "m", 7)),
        inPart(3, FieldDecl::generic({"Current", "Strom"}, kCurrent, "A", 8)),
        FieldDecl::generic({"Custom Value (nΩm)", "Beliebiger Wert (nΩm)"}, kNone, "", 0),
    };
    s.results = {inPart(1, {Quantity::Area, {"Required Cross Section Area", "Erforderliche Querschnittsfläche"}}),
                 inPart(1, {Quantity::Length, kDiameter}),
                 inPart(2, {Quantity::Resistance, {"Resistance", "Widerstand"}}),
                 inPart(3, {Quantity::Voltage, {"Voltage Drop", "Spannungsabfall"}}),
                 inPart(1, {Quantity::None, {"AWG (at least)", "AWG (mindestens)"}, false, {}})};
    const auto ex = [](const char* d, const char* u, double r, const char* base, double f) {
        return ExampleDecl{.dVal = d, .dUnit = u, .rVal = r, .rUnit = base, .rF = f, .sndVal = std::nullopt};
    };
    s.example = {ex("2", "A", 2, "A", 1),         ex("5", "m", 5, "m", 1),     ex("0.5", "V", 0.5, "V", 1),
                 ex("0.65407", "mm", 0.00065407, "m", 0.001),
                 ex("50", "m", 50, "m", 1),       ex("5", "mm", 0.005, "m", 0.001),
                 ex("10", "m", 10, "m", 1),       ex("1", "A", 1, "A", 1),
                 {.dVal = "18", .rVal = 18, .rF = 1, .sndVal = std::nullopt}};
    s.pictures = {{.name = "Calc26_pic01", .voltageLetter = true}, {.name = "Calc26_pic02"},
                  {.name = "Calc26_pic07", .voltageLetter = true}};
    s.choice = ChoiceDecl{.suffix = "Picker", .button = {"Select Material", "Material auswählen"},
                          .plist = "MaterialResistivities", .rows = materialRows(), .endsEditing = true};
    s.resultTexts = {{"out of range", "unzulässiger Bereich"}};
    return s;
}

// How each wire's size is given, 0..2 (a damaged one reads as the first).
constexpr ohm::schema::ScreenInt kType1{{"SEG_1", 0, 0, 2}};
constexpr ohm::schema::ScreenInt kType2{{"SEG_2", 0, 0, 2}};
std::string lang() { return Lang::isGerman() ? "de" : "en"; }

// The input type's default size: written only when the user picks the type.
struct Default {
    const char* dVal;
    const char* dUnit;
    double rVal;
    const char* rUnit;
    double rF;
};
Default defaultOf(int section, int type) {
    const bool first = section == 1;
    switch (type) {
    case 1: return first ? Default{"10", "mm", 0.01, "m", 0.001} : Default{"5", "mm", 0.005, "m", 0.001};
    case 2: return first ? Default{"78.5398", "mm2", 7.85398e-05, "m2", 1e-06}
                         : Default{"19.63495", "mm2", 1.963495e-05, "m2", 1e-06};
    default: return {"1", "", 1.0, "", 1.0};
    }
}

}  // namespace

Calc26ViewControllerIPAD::Calc26ViewControllerIPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {}

void Calc26ViewControllerIPAD::viewDidLoad() {
    const QStringList titles = {"AWG", kDiameter.text(), kAreaText.text()};
    segment1_ = new ohm::SegmentedControl(titles, this);
    segment2_ = new ohm::SegmentedControl(titles, this);
    segment1_->setObjectName("valueInputTypeSegment01");
    segment2_->setObjectName("valueInputTypeSegment02");
    connect(segment1_, &ohm::SegmentedControl::valueChanged, this, [this](int i) { changeValueInputTypeSegment(1, i); });
    connect(segment2_, &ohm::SegmentedControl::valueChanged, this, [this](int i) { changeValueInputTypeSegment(2, i); });
    range1_ = new QLabel(kOutOfRange.text(), this);
    range2_ = new QLabel(kOutOfRange.text(), this);
    for (QLabel* l : {range1_, range2_}) {
        l->setStyleSheet("color: red;");
        l->setVisible(false);
    }
    range1_->setObjectName("outOfRangeLabel1");
    range2_->setObjectName("outOfRangeLabel2");
    CalculatorScreen::viewDidLoad();
    // Each wire's choice of size stands in its own calculation, over its field.
    auto row = [&](int part, ohm::SegmentedControl* segment, QLabel* range) {
        auto* r = new QHBoxLayout;
        r->addWidget(segment);
        r->addWidget(range);
        r->addStretch(1);
        partArea(part)->addLayout(r);
    };
    row(2, segment1_, range1_);
    row(3, segment2_, range2_);
    loadScreenKeys();
    doCalculation();
}

void Calc26ViewControllerIPAD::loadScreenKeys() {
    type1_ = int(keys().get(kType1));
    type2_ = int(keys().get(kType2));
    if (!segment1_) return;
    applyInputType(1, false);
    applyInputType(2, false);
}

void Calc26ViewControllerIPAD::exampleButtonPressed() {
    // The example's sizes are diameters.
    keys().set(kType1, 1);
    keys().set(kType2, 1);
    CalculatorScreen::exampleButtonPressed();
}

void Calc26ViewControllerIPAD::changeValueInputTypeSegment(int section, int t) {
    if (t < 0 || t > 2) return;
    keys().set(section == 1 ? kType1 : kType2, t);
    (section == 1 ? type1_ : type2_) = t;
    applyInputType(section, true);
    doCalculation();
}

// The field's unit list, caption and unit button for its type; the type's
// default size only when the user has just chosen it.
void Calc26ViewControllerIPAD::applyInputType(int section, bool writeDefault) {
    const int k = section == 1 ? 4 : 6;
    const int t = type(section);
    if (writeDefault) {
        const Default d = defaultOf(section, t);
        writeField(k, {.text = QString::fromUtf8(d.dVal),
                       .value = d.rVal,
                       .unit = QString::fromUtf8(d.dUnit),
                       .base = QString::fromUtf8(d.rUnit),
                       .fieldFactor = d.rF});
        initCalc();
    }
    if (auto* kb = qobject_cast<UnitListKeyboard*>(customKeyboard(k)))
        kb->setUnits(t == 0 ? kNone : t == 1 ? kLength : kArea, fieldText(ohm::FieldKey::dUnit, k));
    if (auto* c = wire::fieldCaption(this, k)) c->setText(t == 0 ? "AWG" : t == 1 ? kDiameter.text() : kAreaText.text());
    if (auto* u = unitButton(k)) {
        u->setVisible(t != 0);
        u->setEnabled(t != 0);
    }
    if (auto* seg = inputTypeSegment(section)) {
        QSignalBlocker block(seg);
        seg->setSelectedSegmentIndex(t);
    }
}

void Calc26ViewControllerIPAD::presentMacUnitPopover(QPushButton* button, int field) {
    // The size fields offer lengths or areas by their type.
    if (field == 4 || field == 6) ohm::settings().set(ohm::Key::KeyBoardType, type(field == 4 ? 1 : 2) == 2 ? "m2" : "m");
    CalculatorScreen::presentMacUnitPopover(button, field);
}

void Calc26ViewControllerIPAD::doCalculation() {
    // Each size field's diameter and whether its gauge lies in the tables.
    auto diameter = [this](int section, bool* outOfRange) {
        const int k = section == 1 ? 4 : 6;
        const int t = type(section);
        *outOfRange = false;
        if (t != 0) return WireFormulas::diameterOf(SizeInput(t), value(k), "");
        ohm::TextField* f = textField(k);
        QString text = f ? f->text() : QString();
        if (text == "0000000") {
            f->setText("0");
            *outOfRange = true;
            return 0.0;
        }
        *outOfRange = WireFormulas::gaugeOutOfRange(text.toStdString());
        return AwgConvert::awgToDiameter(text.toStdString());
    };
    bool out1 = false, out2 = false;
    const double d4 = diameter(1, &out1), d6 = diameter(2, &out2);
    if (range1_) range1_->setVisible(out1);
    if (range2_) range2_->setVisible(out2);

    // The material's resistivity, or the typed one for the custom entry.
    const ohm::Dictionary list = ohm::Resources::propertyList("MaterialResistivities");
    const auto it = list.find(std::to_string(choiceValue()));
    const ohm::Dictionary* rec = it != list.end() ? it->second.dictionary() : nullptr;
    auto field = [rec](const char* name) -> const ohm::Value* {
        if (!rec) return nullptr;
        auto f = rec->find(name);
        return f != rec->end() ? &f->second : nullptr;
    };
    const ohm::Value* stored = field("resistivityAt20");
    const double listed = stored ? stored->toDouble() : 0;
    const bool custom = !(listed > 0);
    const double nOhmM = custom ? value(9) : listed;
    if (auto* f = textField(9)) f->setEnabled(custom);
    if (auto* c = wire::fieldCaption(this, 9)) c->setEnabled(custom);
    auto text = [&field](const char* name) {
        const ohm::Value* v = field(name);
        return v ? QString::fromStdString(v->toText().value_or("")) : QString();
    };
    if (auto* b = choiceButton()) {
        const QString name = text(Lang::isGerman() ? "de" : "en");
        b->setText(custom ? QString("%1 (%2 nΩm)").arg(name, textField(9) ? textField(9)->text() : QString())
                          : QString("%1 (%2 %3 @ 20°C)").arg(name, text("resistivityAt20"), text("unit")));
    }

    const double rho = WireFormulas::resistivityFromNanoOhmMetres(nOhmM);
    const double area = WireFormulas::requiredArea(rho, value(1), value(2), value(3));
    // "∞" only for no drop allowed or a wire of no diameter; any other is beyond doubles.
    using Domain::finiteOrBeyond;
    const bool noDrop = value(3) == 0;
    setResult(0, finiteOrBeyond(area, noDrop));
    setResult(1, finiteOrBeyond(AwgConvert::areaToDiameter(area), noDrop));
    if (area > 0) setResultText(4, QString::fromStdString(AwgConvert::requiredAwg(AwgConvert::areaToDiameter(area), lang())));
    else setResult(4, Checked::none(AwgConvert::kNoSize));
    if (out1) setResultText(2, QString());
    else setResult(2, finiteOrBeyond(WireFormulas::conductorResistance(rho, value(5), d4), d4 == 0));
    if (out2) setResultText(3, QString());
    else setResult(3, finiteOrBeyond(WireFormulas::cableVoltageDrop(rho, value(8), value(7), d6), d6 == 0));
}

OHM_SCREEN(Calc26ViewControllerIPAD, 26, 1);
