#include "tools/decibel/CrossConverterScreen.h"

#include <QGridLayout>
#include <cmath>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/keyboards/InvertImage.h"
#include "core/keyboards/UnitListKeyboard.h"
#include "platform/ui/FitPicture.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Lang.h"
#include "core/values/ResultConvert.h"
#include "core/values/Units.h"
#include "platform/foundation/NumberText.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ImageOps.h"
#include "tools/basics/search/ResultGrid.h"
#include "tools/decibel/formulas/DecibelFormulas.h"

using namespace DecibelFormulas;

namespace {

const QStringList kWatts = {" ", " ", "µW", "mW", "W", "kW", "MW", " ", " "};
const QStringList kOhms = {" ", " ", "mΩ", "Ω", "kΩ", "MΩ", "GΩ", " ", " "};
const QStringList kNone = {" ", " ", " ", " ", " ", " ", " ", " ", " "};
constexpr double kVoltFactor[5] = {1, 1e-6, 1e-3, 1, 1e3};  // by selector id; Auto is read as V

// The field the others are worked out from.
constexpr ohm::schema::ScreenInt kSource{{"TF_SelField"}};
bool letterV() { return ohm::settings().get(ohm::Key::VoltageCharacterType) == "V"; }

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C32S1";
    s.heading = {"Decibel Cross Converter", "Dezibel Querkonverter"};
    // The level fields take a sign; power, impedance and voltages do not.
    s.fields = {
        FieldDecl::generic({"Power", "Leistung"}, kWatts, "W", 1),
        FieldDecl::generic("dBW", kNone, "", 0, true),
        FieldDecl::generic("dBm (1mW)", kNone, "", 0, true),
        FieldDecl::generic({"Impedance", "Impedanz"}, kOhms, "Ω", 4),
        FieldDecl::generic({"Voltage (RMS)", "Spannung (Effektivwert)"}, kNone, "", 0),
        FieldDecl::generic({"Voltage (peak-to-peak)", "Spannung (Spitze-Spitze)"}, kNone, "", 0),
        FieldDecl::generic("dBµV", kNone, "", 0, true),
        FieldDecl::generic("dBV", kNone, "", 0, true),
        FieldDecl::generic("dBu", kNone, "", 0, true),
    };
    // The voltage fields' unit selectors are those of the two voltage results.
    s.results = {{Quantity::Voltage, {"Voltage (RMS)", "Spannung (Effektivwert)"}},
                 {Quantity::Voltage, {"Voltage (peak-to-peak)", "Spannung (Spitze-Spitze)"}},
                 {Quantity::None, "I<sub>eff</sub>", false, "A"}};
    s.example = {{.dVal = "5", .dUnit = "W", .rVal = 5, .rUnit = "W", .rF = 1, .sndVal = std::nullopt}};
    for (int k = 2; k <= 9; ++k) s.example.push_back({.dVal = "", .rVal = 0, .rF = 1, .sndVal = std::nullopt});
    s.example[3] = {.dVal = "50", .dUnit = "Ω", .rVal = 50, .rUnit = "Ω", .rF = 1, .sndVal = std::nullopt};
    return s;
}

// The fraction digits of the setting, as every other field here; no level
// of nothing (-∞ dB) or of an infinite power: an empty field and the reason.
QString number(double v) {
    if (!std::isfinite(v)) return QString();
    return resultTextFor(Quantity::None, v, 0).value_or(QString());
}

const char* const kInfo[10][2] = {
    {"", ""},
    {"Now the Power and the Impedance are the input fields", "Die Leistung und die Impedanz sind jetzt die Eingabewerte"},
    {"Now dBW and the Impedance are the input fields", "dBW und die Impedanz sind jetzt die Eingabewerte"},
    {"Now dBm (1mW) and the Impedance are the input fields", "dBm (1mW) und die Impedanz sind jetzt die Eingabewerte"},
    {"", ""},
    {"Now the Voltage (RMS) and the Impedance are the input fields", "Die Spannung (Effektivwert) und die Impedanz sind jetzt die Eingabewerte"},
    {"Now the Voltage (peak-to-peak) and the Impedance are the input fields", "Die Spannung (Spitze-Spitze) und die Impedanz sind jetzt die Eingabewerte"},
    {"Now dBµV and the Impedance are the input fields", "dBµV und die Impedanz sind jetzt die Eingabewerte"},
    {"Now dBV and the Impedance are the input fields", "dBV und die Impedanz sind jetzt die Eingabewerte"},
    {"Now dBu and the Impedance are the input fields", "dBu und die Impedanz sind jetzt die Eingabewerte"},
};

}  // namespace

Calc32ViewControllerSub1IPAD::Calc32ViewControllerSub1IPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {}

void Calc32ViewControllerSub1IPAD::viewDidLoad() {
    info_ = new QLabel(this);
    info_->setObjectName("infoTextLabel");
    info_->setWordWrap(true);
    // Shrinks to a narrow page's width.
    formula_ = new ohm::FitPicture(this);
    formula_->setObjectName("formulaPicture");
    CalculatorScreen::viewDidLoad();
    extraArea()->addWidget(info_);
    extraArea()->addWidget(formula_);
    // Each voltage field's unit selector stands in the field's own row; the
    // result rows that would repeat both voltages give way.
    for (int t = 0; t < 2; ++t) {
        QGridLayout* inputs = nullptr;
        for (auto* g : findChildren<QGridLayout*>())
            if (g->indexOf(textField(Vrms + t)) >= 0) inputs = g;
        QPushButton* selector = resultUnitButton(t);
        if (!inputs || !selector) continue;
        int row = 0, col = 0, rs = 0, cs = 0;
        inputs->getItemPosition(inputs->indexOf(textField(Vrms + t)), &row, &col, &rs, &cs);
        if (QGridLayout* results = ResultGrid::of(*this)) results->removeWidget(selector);
        inputs->addWidget(selector, row, col + 1);
        for (QWidget* w : {static_cast<QWidget*>(tLabel(t)), static_cast<QWidget*>(resultTextField(t))})
            if (w) w->hide();
    }
    alignCurrentRow();
    for (int k = 1; k <= 9; ++k) {
        ohm::TextField* f = textField(k);
        connect(f, &ohm::TextField::editingDidBegin, this, [this, k] { editing_ = k; });
        connect(f, &ohm::TextField::editingDidEnd, this, [this, k] {
            if (editing_ == k) editing_ = 0;
        });
    }
    loadScreenKeys();
    doCalculation();
}

// The current is the one result left in view: its label, field and unit go
// into the fields' grid below the last field (and its hint row), in the
// columns of the rows above.
void Calc32ViewControllerSub1IPAD::alignCurrentRow() {
    QGridLayout* inputs = nullptr;
    for (auto* g : findChildren<QGridLayout*>())
        if (g->indexOf(textField(DBu)) >= 0) inputs = g;
    if (!inputs) return;
    int row = 0, col = 0, rs = 0, cs = 0;
    inputs->getItemPosition(inputs->indexOf(textField(DBu)), &row, &col, &rs, &cs);
    const int below = inputs->rowCount();
    QWidget* parts[] = {tLabel(2), resultTextField(2), resultFixedUnit(2)};
    QGridLayout* results = ResultGrid::of(*this);
    for (int i = 0; i < 3; ++i) {
        if (!parts[i] || col - 1 + i < 0) continue;
        if (results) results->removeWidget(parts[i]);
        inputs->addWidget(parts[i], below, col - 1 + i);
    }
    if (QLabel* unit = resultFixedUnit(2)) unit->setAlignment(Qt::AlignCenter);  // as the unit buttons' titles
}

void Calc32ViewControllerSub1IPAD::loadScreenKeys() {
    // A stored source no field can be (0, 4, 12) is the power field.
    selectedField_ = sourceField(int(keys().get(kSource)));
    keys().set(kSource, selectedField_);
}

void Calc32ViewControllerSub1IPAD::exampleButtonPressed() {
    keys().set(kSource, 1);
    selectedField_ = 1;
    CalculatorScreen::exampleButtonPressed();
}

void Calc32ViewControllerSub1IPAD::doCalculation() {
    // Typing makes a field the source; the impedance is only the load.
    if (editing_ && editing_ != Impedance && editing_ != selectedField_) {
        selectedField_ = editing_;
        keys().set(kSource, selectedField_);
    }
    const int src = selectedField_;
    // A typed voltage is never read in "Auto": its selector turns to V.
    if ((src == Vrms || src == Vpp) && resultUnitId(src - Vrms) == 0) {
        keys().set(ohm::TemplateKey::US, src - Vrms, 3);
        initCalc();
    }
    double input = value(src);
    if (src == Vrms || src == Vpp) {
        const int id = std::clamp(resultUnitId(src - Vrms), 0, 4);
        input *= kVoltFactor[id];
    }
    const Levels l = fromSource(src, input, value(Impedance));

    // Computed fields are stored as they show: the field goes on with what
    // it shows and a restart brings it back.
    const double levels[10] = {0, l.power, l.dbw, l.dbm, 0, 0, 0, l.dbuv, l.dbv, l.dbu};
    for (int k : {2, 3, 7, 8, 9})
        if (k != src) writeField(k, {.text = number(levels[k]), .value = levels[k]});
    if (src != Power) {
        // The computed power in the prefix of its size (1 mW, not "0.0" W at two
        // digits), where the field's keyboard has that unit; watts otherwise.
        QString unit = autoUnitFor(Quantity::Power, l.power);
        if (!kWatts.contains(unit) || unit.trimmed().isEmpty() || !std::isfinite(l.power)) unit = "W";
        const double factor = Units::factor(unit.toStdString()).value_or(1);
        const QString shown = std::isfinite(l.power)
                                  ? QString::fromStdString(ResultConvert::numberText(l.power / factor, false, 1e6))
                                  : QString();
        writeField(Power, {.text = shown, .value = l.power});
        if (fieldText(ohm::FieldKey::dUnit, 1) != unit || keys().get(ohm::FieldKey::rF, 1) != factor) {
            keys().set(ohm::FieldKey::dUnit, 1, unit.toStdString());
            keys().set(ohm::FieldKey::rUnit, 1, "W");
            keys().set(ohm::FieldKey::rF, 1, factor);
            if (auto* u = unitButton(1)) u->setText(unit);
            if (auto* kb = qobject_cast<UnitListKeyboard*>(customKeyboard(1))) kb->setUnits(kWatts, unit);
        }
    }
    // The voltage fields show their voltage in the unit of their selector.
    for (int k : {Vrms, Vpp}) {
        if (k == src) continue;
        const double v = k == Vrms ? l.vrms : l.vpp;
        const int id = std::clamp(resultUnitId(k - Vrms), 0, 4);
        const QString text = resultTextFor(Quantity::Voltage, v, id).value_or(QString());
        writeField(k, {.text = text, .value = ohm::NumberText::leadingDouble(text.toStdString())});
    }
    // The voltage results stand hidden behind the voltage fields; the first
    // carries the reason for the levels a field cannot show.
    bool levelsShown = true;
    for (double v : {l.power, l.dbw, l.dbm, l.dbuv, l.dbv, l.dbu, l.vrms}) levelsShown = levelsShown && std::isfinite(v);
    // A given field without a value (emptied, or its line says what it
    // takes) is no power or voltage out of range: no reason of the levels'.
    const bool given = !std::isnan(value(src)) && !std::isnan(value(Impedance));
    showVoltageResult(0, levelsShown || !given ? Checked(l.vrms) : Checked::none(kNoLevel));
    showVoltageResult(1, l.vpp);
    setResultText(2, number(l.ieff));

    // Given fields in the input colour, computed ones in the result colour;
    // the palette keeps the field's frame.
    const bool dark = ohm::AppState::useDarkMode();
    for (int k = 1; k <= 9; ++k) {
        const QColor colour = isInput(k) ? (dark ? QColor(Qt::white) : QColor(Qt::black))
                                 : (dark ? QColor(Qt::yellow) : QColor(127, 0, 0));
        if (ohm::TextField* f = textField(k); f && f->palette().color(QPalette::Text) != colour) {
            QPalette pal = f->palette();
            pal.setColor(QPalette::Text, colour);
            f->setPalette(pal);
        }
    }
    animateFormula();
}

// A voltage result hidden behind its field keeps no text: it was laid out on
// every key for nobody to see. Its automatic selector, in the field's row,
// still takes its unit from the voltage, and a reason still goes to the
// warning line.
void Calc32ViewControllerSub1IPAD::showVoltageResult(int t, const Checked& v) {
    ohm::TextField* f = resultTextField(t);
    if (!f || !f->isHidden() || !v.hasValue() || !(v.value >= 0)) {
        setResult(t, v);
        return;
    }
    setResultText(t, QString());
    const auto units = Quantities::resultUnits(Quantity::Voltage);
    if (QPushButton* u = resultUnitButton(t); u && !units.empty() && units.front() == "Auto" && shownUnitId(t) == 0)
        u->setText(autoUnitFor(Quantity::Voltage, v.value));
}

void Calc32ViewControllerSub1IPAD::animateFormula() {
    if (!info_ || shownSource_ == selectedField_) return;
    shownSource_ = selectedField_;
    const int s = selectedField_;
    info_->setText(Lang::text("For this tool, a value can be entered in any of the fields. All the other values will "
                              "then be calculated accordingly.",
                              "Bei diesem Tool kann in jedes beliebige Feld ein Wert eingetragen werden. Die anderen "
                              "Werte werden dann entsprechend berechnet.") +
                   "\n\n" + Lang::text(kInfo[s][0], kInfo[s][1]) + ".");
    // One formula picture per source: fields 1-3 are pictures 1-3, fields 5-9 pictures 4-8.
    const int pic = s <= 3 ? s : s - 1;
    ohm::Resources::Variant variant;
    variant.voltageLetter = letterV() ? 'v' : 'u';
    QImage img = ohm::Resources::image(QString("Calc32Sub1_pic0%1").arg(pic), variant);
    if (ohm::AppState::useDarkMode()) img = InvertImage::inverseColor(img);
    // Until laid out it stands at its own size: fitted first to a new widget's
    // size, it was scaled down only to be fitted again at the layout's width.
    if (!formula_->testAttribute(Qt::WA_Resized) && !img.isNull()) formula_->resize(ohm::ImageOps::pointSize(img).toSize());
    formula_->setImage(img);
}

QLabel* Calc32ViewControllerSub1IPAD::formulaPicture() const { return formula_; }

OHM_SCREEN(Calc32ViewControllerSub1IPAD, 32, 1);
